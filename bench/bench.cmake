# The benchmarks behind bench/run.sh's table of figures; never run by CTest.
find_package(X11 REQUIRED)

add_library(brambix_bench_figures INTERFACE)
target_include_directories(brambix_bench_figures INTERFACE ${CMAKE_CURRENT_LIST_DIR})

# bench_<name>(<source> <libraries...>)
function(brambix_bench name source)
  add_executable(bench_${name} ${CMAKE_CURRENT_LIST_DIR}/${source})
  target_link_libraries(bench_${name} PRIVATE ${ARGN} brambix_bench_figures brambix_warnings)
endfunction()

# The yardstick: a bare Qt window like the first splash window; and the same with its one label.
brambix_bench(bare_window bare_window.cpp Qt6::Widgets)
brambix_bench(label_window label_window.cpp Qt6::Widgets)
# Process start to the window on the screen, for the game and the yardsticks.
brambix_bench(startup startup.cpp X11::X11)
brambix_bench(peak_rss peak_rss.cpp)
# The game's own parts: box clicks, pauses, sounds and deals.
brambix_bench(clicks clicks.cpp brambix_screens)
brambix_bench(pause_cpu pause_cpu.cpp brambix_screens brambix_sdl_sound)
brambix_bench(sound sound.cpp brambix_sdl_sound brambix_rules ${CMAKE_DL_LIBS})
brambix_bench(deals deals.cpp brambix_rules)
# The measurements of the game read its files from the run folder.
add_dependencies(bench_startup brambix brambix_assets)
add_dependencies(bench_clicks brambix_assets)
