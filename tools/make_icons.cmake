# Scales one of the game's pictures into its desktop icons; desktop/install.cmake runs it at
# build time, so the icons are never committed.
add_executable(brambix_make_icons ${CMAKE_CURRENT_LIST_DIR}/make_icons.cpp)
target_link_libraries(brambix_make_icons PRIVATE Qt6::Gui brambix_warnings)
