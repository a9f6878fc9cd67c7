# Desktop tests of the real executable under a virtual X server (skipped when Xvfb, xdotool or
# ImageMagick are missing). Screenshots are kept in <build>/tests/desktop-<name>/.
add_test(NAME desktop_smoke
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/desktop_smoke.sh $<TARGET_FILE:quelvid>
                 ${CMAKE_BINARY_DIR}/tests/desktop-smoke)
set_tests_properties(desktop_smoke PROPERTIES SKIP_RETURN_CODE 77 LABELS shell TIMEOUT 120)

# SIGTERM and SIGKILL during a conversion, and Export past a file size limit.
add_test(NAME desktop_signals
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/desktop_signals.sh $<TARGET_FILE:quelvid>
                 ${CMAKE_BINARY_DIR}/tests/desktop-signals ${QUELVID_FFMPEG})
set_tests_properties(desktop_signals PROPERTIES SKIP_RETURN_CODE 77 LABELS shell TIMEOUT 180)

# A file dragged from another program onto the item list. The drag source is a small window of ours
# that acts as an ordinary XDND source.
add_executable(quelvid-drag-source ${CMAKE_CURRENT_LIST_DIR}/dragSource.cpp)
target_link_libraries(quelvid-drag-source PRIVATE Qt6::Widgets)
set_target_properties(quelvid-drag-source PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_test(NAME desktop_drop
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/desktop_drop.sh $<TARGET_FILE:quelvid>
                 ${CMAKE_BINARY_DIR}/tests/desktop-drop $<TARGET_FILE:quelvid-drag-source>)
set_tests_properties(desktop_drop PROPERTIES SKIP_RETURN_CODE 77 LABELS shell TIMEOUT 120)

# Inhibitor, notification and taskbar progress of a run, over private buses with stand-in services.
add_test(NAME desktop_session
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/desktop_session.sh $<TARGET_FILE:quelvid>
                 ${CMAKE_BINARY_DIR}/tests/desktop-session ${QUELVID_FFMPEG})
set_tests_properties(desktop_session PROPERTIES SKIP_RETURN_CODE 77 LABELS shell TIMEOUT 180)

# kill -KILL during a run: the next start brings the list back and Convert goes on with the rows left.
add_test(NAME desktop_recovery
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/desktop_recovery.sh $<TARGET_FILE:quelvid>
                 ${CMAKE_BINARY_DIR}/tests/desktop-recovery ${QUELVID_FFMPEG})
set_tests_properties(desktop_recovery PROPERTIES SKIP_RETURN_CODE 77 LABELS shell TIMEOUT 180)

# The translations are compiled in: the test loads each language from the resources.
target_link_libraries(tst_translatedWindow PRIVATE quelvid_i18n)

# The program started in a German locale: Qt's dialogs and ours speak German.
add_test(NAME desktop_german
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/desktop_german.sh $<TARGET_FILE:quelvid>
                 ${CMAKE_BINARY_DIR}/tests/desktop-german)
set_tests_properties(desktop_german PROPERTIES SKIP_RETURN_CODE 77 LABELS shell TIMEOUT 120)

# The window by keyboard alone: add a clip, choose its format, convert it, open its Properties.
add_test(NAME desktop_keyboard
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/desktop_keyboard.sh $<TARGET_FILE:quelvid>
                 ${CMAKE_BINARY_DIR}/tests/desktop-keyboard ${QUELVID_FFMPEG})
set_tests_properties(desktop_keyboard PROPERTIES SKIP_RETURN_CODE 77 LABELS shell TIMEOUT 180)

# tst_artwork renders the artwork sources again and compares the result with the committed pictures.
add_dependencies(tst_artwork quelvid-render-art)
target_compile_definitions(tst_artwork PRIVATE QUELVID_RENDER_ART="$<TARGET_FILE:quelvid-render-art>")

# What a screen reader reads and does: the accessible tree of the window and of the Add Files
# dialog, and a file added, converted and stopped through the accessibility bus alone.
add_test(NAME desktop_a11y
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/desktop_a11y.sh $<TARGET_FILE:quelvid>
                 ${CMAKE_BINARY_DIR}/tests/desktop-a11y ${QUELVID_FFMPEG})
set_tests_properties(desktop_a11y PROPERTIES SKIP_RETURN_CODE 77 LABELS shell TIMEOUT 240)
