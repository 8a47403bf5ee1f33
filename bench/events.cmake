# The command line's event list and the details window's month calendar.
qorva_bench(bench_events SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_events.cpp LIBS qorva_cli)
