#include <gtest/gtest.h>

#include "FuzzIniFile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

void Replay(const std::string& bytes) {
    FuzzIniFileOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// Every regular file of a folder but its README, through the fuzzer's own
// entry; returns how many were replayed.
int ReplayFolder(const std::filesystem::path& dir) {
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().filename() == "README")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        EXPECT_TRUE(in) << entry.path();
        SCOPED_TRACE(entry.path().string());
        Replay(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        ++replayed;
    }
    return replayed;
}

// Every input kept as a file: those that once went wrong (the folder may hold
// none) and the kept corpus (hand-made seeds and a minimised fuzzing run),
// which reaches every branch the fuzzer found, so the replay always proves
// something.
TEST(FuzzIniFileRegressions, ReplayEverySavedInput) {
    const std::filesystem::path regressions = QORVA_FUZZ_REGRESSIONS "/fuzz_ini_file";
    const std::filesystem::path corpus = QORVA_FUZZ_CORPUS "/fuzz_ini_file";
    ASSERT_TRUE(std::filesystem::is_directory(regressions)) << regressions;
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    const int fromRegressions = ReplayFolder(regressions);
    const int fromCorpus = ReplayFolder(corpus);
    EXPECT_GT(fromCorpus, 0) << "no inputs in " << corpus;
    RecordProperty("replayed", fromRegressions + fromCorpus);
}

// Awkward shapes the entry must take in its stride.
TEST(FuzzIniFileRegressions, HandMadeInputs) {
    const std::vector<std::string> inputs = {
        "",
        "\xFF\xFE",
        "\xFE\xFF",
        "\xEF\xBB\xBF",
        std::string("\xFF\xFE\x00\xD8=\0", 6), // lone surrogate as a name
        std::string("\xFF\xFE"
                    "=\0",
                    4),
        "\xFF",
        "=\r\n=\r\n",
        "\r\r\n\n",
        "\xC3",
        std::string("a=b\0c=d", 7),
        "Qorva=1e400\r\nTop=99999999999999999999\r\nMoonHeight=-\r\n",
        std::string(100000, '='),
        "a=" + std::string(70000, 'x'),
    };
    for (const std::string& input : inputs)
        Replay(input);
}

} // namespace
