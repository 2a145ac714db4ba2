# Takes a screenshot with the desktop program on a fresh store and checks it.
# Needs ZUVO, CHECK and DIR.
file(REMOVE "${DIR}/shot_store.db" "${DIR}/shot.png")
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
