# Tests of the window layer: layouts, controls, the window manager, the pause, pictures.
brambix_test(test_platform_windows SOURCES test_platform_windows.cpp LIBS brambix_platform brambix_test_support OFFSCREEN)
brambix_test(test_platform_pause SOURCES test_platform_pause.cpp LIBS brambix_platform brambix_test_support OFFSCREEN)

add_executable(picture_probe picture_probe.cpp)
target_link_libraries(picture_probe PRIVATE brambix_platform brambix_warnings)
brambix_test(test_platform_pictures SOURCES test_platform_pictures.cpp LIBS brambix_platform OFFSCREEN)
target_compile_definitions(test_platform_pictures PRIVATE PICTURE_PROBE="$<TARGET_FILE:picture_probe>")
add_dependencies(test_platform_pictures picture_probe)
brambix_test(test_platform_announcer SOURCES test_platform_announcer.cpp LIBS brambix_platform brambix_test_support OFFSCREEN)

# The M key turning the sound off and on in any window.
brambix_test(test_platform_mute_key SOURCES test_platform_mute_key.cpp LIBS brambix_platform brambix_test_support OFFSCREEN)
brambix_test(test_platform_small_screen SOURCES test_platform_small_screen.cpp LIBS brambix_platform brambix_test_support
  OFFSCREEN ENV QT_SCALE_FACTOR=1.6)
