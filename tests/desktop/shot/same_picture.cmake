# A picture of the headless driver is the window's picture of the same state:
# the town after 120 frames by `zuvo --screenshot` and by `zuvo-sim shot`, and
# the map after one script by `zuvo --script` and by `zuvo-sim`. Needs ZUVO,
# SIM, HERE (this folder) and DIR.
function(run what dir)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${dir}" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${err}")
  endif()
endfunction()
function(same a b)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${a}" "${b}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${a} and ${b} differ: the driver does not draw what the window draws")
  endif()
endfunction()

set(desk "${DIR}/desk")
set(sim "${DIR}/sim")
file(REMOVE_RECURSE "${desk}" "${sim}")
file(MAKE_DIRECTORY "${desk}" "${sim}")
set(window ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "${ZUVO}" --lang en)
# The desktop reports the platform SDL names, which the game takes for Android.
set(driver "${SIM}" --os Linux)

file(WRITE "${desk}/seen_opening.sim" "store s_tutorial flag true\n")
run("zuvo-sim preparing the store" "${desk}" "${SIM}" --store town.db seen_opening.sim)
run("zuvo --screenshot" "${desk}" ${window} --store town.db --screenshot town.png --frames 120)
run("zuvo-sim town_after_120.sim" "${sim}" ${driver} "${HERE}/town_after_120.sim")
same("${desk}/town.png" "${sim}/town.png")

run("zuvo --script map.sim" "${desk}" ${window} --store map.db --script "${HERE}/map.sim" --screenshot after.png --frames 1)
run("zuvo-sim map.sim" "${sim}" ${driver} "${HERE}/map.sim")
same("${desk}/map.png" "${sim}/map.png")
