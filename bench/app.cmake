# The main window's full refresh, on the offscreen platform.
qorva_bench(bench_refresh SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_refresh.cpp LIBS qorva_app)

# The toolkit's floor for start-up and memory: a bare frameless window that
# bench/startup.sh compares the gadget with. Not a benchmark program itself.
add_executable(qorva_bare_window ${CMAKE_CURRENT_SOURCE_DIR}/bare_window.cpp)
target_link_libraries(qorva_bare_window PRIVATE Qt6::Widgets)

# Waits for a program's first painted window under X; used by bench/startup.sh.
add_executable(qorva_first_paint ${CMAKE_CURRENT_SOURCE_DIR}/first_paint.cpp)
target_link_libraries(qorva_first_paint PRIVATE X11::X11)
set_target_properties(qorva_first_paint PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
# The same at twice the desktop's scale.
qorva_bench(bench_refresh_2x SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_refresh.cpp LIBS qorva_app)
target_compile_definitions(bench_refresh_2x PRIVATE QORVA_BENCH_SCALE=2)
