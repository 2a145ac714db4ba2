# Runs SCRIPTS (paths joined by "|") one after another on the store STORE, as launches of
# the game one after another; each must pass. Needs SIM, SCRIPTS and STORE.
file(REMOVE "${STORE}" "${STORE}-wal" "${STORE}-shm" "${STORE}.store-service")
string(REPLACE "|" ";" scripts "${SCRIPTS}")
foreach(script ${scripts})
  execute_process(COMMAND ${SIM} --store ${STORE} ${script} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${script} failed:\n${err}")
  endif()
endforeach()
