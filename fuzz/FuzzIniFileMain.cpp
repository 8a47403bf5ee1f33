/*
 * Entry point for the fuzzing engine: each input goes to the shared routine.
 */
#include "FuzzIniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return FuzzIniFileOneInput(data, size);
}
