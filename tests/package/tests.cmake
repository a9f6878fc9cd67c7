# The program as a user gets it: its command line, one window per session, the Debian package
# (built with CPack, unpacked, checked, and run by an unprivileged user under a virtual X server),
# and a Slurm job array converting one list.
foreach(name tst_commandLine tst_singleInstance)
    add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE quelvid_shell Qt6::Test)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${QUELVID_TEST_ENV}" LABELS package TIMEOUT 300)
endforeach()

add_test(NAME package_command_line
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/command_line.sh $<TARGET_FILE:quelvid> ${PROJECT_VERSION})
add_test(NAME package_second_instance
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/second_instance.sh $<TARGET_FILE:quelvid>
                 ${CMAKE_BINARY_DIR}/tests/package-second-instance)
add_test(NAME package_metadata
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/validate_metadata.sh ${PROJECT_SOURCE_DIR}/packaging
                 ${CMAKE_BINARY_DIR}/packaging)

set(QUELVID_DEB_DIR ${CMAKE_BINARY_DIR}/tests/package-deb)
add_test(NAME package_build
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/package_build.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION} ${QUELVID_DEB_DIR})
add_test(NAME package_layout
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/package_layout.sh ${QUELVID_DEB_DIR} ${PROJECT_VERSION})
add_test(NAME package_run
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/package_run.sh ${QUELVID_DEB_DIR} ${PROJECT_VERSION}
                 ${CMAKE_BINARY_DIR}/tests/package-run)
# Four Slurm array tasks share one list with --shard, on a single-node Slurm the test starts as root.
add_test(NAME slurm_array COMMAND ${CMAKE_CURRENT_LIST_DIR}/slurm_array.sh $<TARGET_FILE:quelvid>)
set_tests_properties(package_build PROPERTIES FIXTURES_SETUP quelvid_deb)
set_tests_properties(package_layout package_run PROPERTIES FIXTURES_REQUIRED quelvid_deb)
set_tests_properties(package_command_line package_second_instance package_metadata package_build
                     package_layout package_run slurm_array PROPERTIES SKIP_RETURN_CODE 77 LABELS package
                     TIMEOUT 600)
