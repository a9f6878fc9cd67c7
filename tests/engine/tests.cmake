# A small program that runs one command through the process runner, for tests that kill it outright.
add_executable(runnerHost ${CMAKE_CURRENT_LIST_DIR}/runnerHost.cpp)
target_link_libraries(runnerHost PRIVATE quelvid_engine)
set_target_properties(runnerHost PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_dependencies(tst_DosCommand runnerHost)
target_compile_definitions(tst_DosCommand PRIVATE QUELVID_RUNNER_HOST="$<TARGET_FILE:runnerHost>")

# The batch driver's tests listen on the loopback to prove the encoder never connects anywhere.
find_package(Qt6 REQUIRED COMPONENTS Network)
target_link_libraries(tst_command PRIVATE Qt6::Network)

# A stand-in encoder that takes a set amount of memory, for the job count's memory guard.
add_executable(memoryHog ${CMAKE_CURRENT_LIST_DIR}/memoryHog.cpp)
set_target_properties(memoryHog PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_dependencies(tst_jobs memoryHog)
target_compile_definitions(tst_jobs PRIVATE QUELVID_MEMORY_HOG="$<TARGET_FILE:memoryHog>")
add_dependencies(tst_DosCommand memoryHog)
target_compile_definitions(tst_DosCommand PRIVATE QUELVID_MEMORY_HOG="$<TARGET_FILE:memoryHog>")
# The Automatic tests end a converting console program with SIGTERM.
add_dependencies(tst_jobs quelvid-cli quelvid-guard)
# The real sizes of tst_sizeFit are all ffmpeg's work, which no sanitizer looks into: a sanitizer
# build leaves them out (the plan's rules still run).
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    target_compile_definitions(tst_sizeFit PRIVATE QUELVID_SANITIZED=1)
endif()
