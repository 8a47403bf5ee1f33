# The sky of one instant: where the Moon is and its next rise, transit and set.
qorva_bench(bench_sky SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_sky.cpp LIBS qorva_sky)
