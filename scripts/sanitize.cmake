# Cache preload for the AddressSanitizer and UndefinedBehaviorSanitizer build that
# `./test.sh --sanitize` makes in build-asan:
#   cmake -C scripts/sanitize.cmake -S . -B build-asan -G Ninja
# Any undefined behaviour ends the program (no recovery), so a test cannot pass over it.
set(QUELVID_SANITIZE_FLAGS "-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined")
set(CMAKE_CXX_FLAGS "${QUELVID_SANITIZE_FLAGS}" CACHE STRING "Sanitizer build" FORCE)
foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS "-fsanitize=address,undefined" CACHE STRING "Sanitizer build" FORCE)
endforeach()
