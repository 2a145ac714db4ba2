# Takes a screenshot with the desktop program and checks it. The store is
# made by the headless driver first with the opening already seen, so the
# picture is the town a returning player sees. Needs ZUVO, SIM, CHECK and DIR.
file(REMOVE "${DIR}/shot_store.db" "${DIR}/shot_store.db-wal" "${DIR}/shot_store.db-shm" "${DIR}/shot.png")
file(WRITE "${DIR}/seen_opening.sim" "store s_tutorial flag true\n")
execute_process(COMMAND "${SIM}" --store "${DIR}/shot_store.db" "${DIR}/seen_opening.sim" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zuvo-sim could not prepare the store: ${rc}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
          "${ZUVO}" --store "${DIR}/shot_store.db" --screenshot "${DIR}/shot.png" --frames 120
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zuvo --screenshot failed: ${rc}")
endif()
execute_process(COMMAND "${CHECK}" "${DIR}/shot.png" 960 640 RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the screenshot did not pass its check")
endif()
