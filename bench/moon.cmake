# The moon age and the phase picture.
qorva_bench(bench_moon SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_moon.cpp LIBS qorva_moon qorva_clock)
