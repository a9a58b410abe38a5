# Draws the game's pictures and synthesises its sounds; the committed files in assets/ and
# platform/pictures/ are its output (tests/assets checks they still match).
add_executable(brambix_make_assets ${CMAKE_CURRENT_LIST_DIR}/make_assets.cpp)
target_link_libraries(brambix_make_assets PRIVATE brambix_warnings)
