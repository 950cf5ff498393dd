# Generates a fresh copy of the sample model into OUT, as scripts/demo does,
# for the runs of its programs: cmake -DSOURCE=... -DKB_DIR=... -DQNGEN=...
# -DOUT=... -P sample.cmake
file(REMOVE_RECURSE ${OUT})
file(COPY ${SOURCE}/examples/sample-model/ DESTINATION ${OUT})
file(REMOVE ${OUT}/kb.txt)
file(COPY ${KB_DIR}/PEFILES ${KB_DIR}/knowledge.db DESTINATION ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=QNUSER ${QNGEN} --user DEMO ${OUT} 1 1
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT EXISTS ${OUT}/com/demo/sample/ainvlines.java)
  message(FATAL_ERROR "the generation of the sample model failed (${status}):\n${out}\n${err}")
endif()
