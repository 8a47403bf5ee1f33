#pragma once
// Feeds arbitrary bytes to the settings store as a file: load, read, write,
// save and load again. Shared by the fuzzer and the regression test, which
// replays every saved input through it.

#include <cstddef>
#include <cstdint>

int FuzzIniFileOneInput(const std::uint8_t* data, std::size_t size);
