# The owner-drawn button: one face with a caption, and one full paint.
qorva_bench(bench_button SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_button.cpp LIBS qorva_ui)
