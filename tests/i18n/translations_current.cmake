# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when lupdate would change translations/qxlink.ts: a text was added,
# changed or removed in the sources and `cmake --build <build> --target lupdate`
# was not run.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
configure_file(${TEMPLATE} ${WORK}/qxlink.ts COPYONLY)
set(folders ${FOLDERS})
list(TRANSFORM folders PREPEND ${SOURCE_DIR}/)
execute_process(COMMAND ${LUPDATE} ${OPTIONS} ${folders}
                        -ts ${WORK}/qxlink.ts
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${result}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TEMPLATE} ${WORK}/qxlink.ts
                RESULT_VARIABLE differs)
if(differs)
  execute_process(COMMAND diff -u ${TEMPLATE} ${WORK}/qxlink.ts)
  message(FATAL_ERROR "translations/qxlink.ts is out of date: build the lupdate target")
endif()
