#pragma once
// The reference data in tests/sky/data (see its README): CSV rows and their
// UTC instants.

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

// "2011-01-07T10:53:02Z" as POSIX seconds.
inline double UnixFromIso(const std::string& iso) {
    std::tm tm{};
    std::istringstream in(iso);
    in >> std::get_time(&tm, "%Y-%m-%dT%H:%M:%SZ");
    EXPECT_FALSE(in.fail()) << iso;
    return static_cast<double>(timegm(&tm));
}

// Reference instants are whole seconds: "2011-01-07T10:53:02Z" and back.
inline std::int64_t IsoSeconds(const std::string& iso) {
    return static_cast<std::int64_t>(UnixFromIso(iso));
}
inline std::string Iso(std::int64_t t) {
    const std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    gmtime_r(&tt, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

// The rows of a data file, header left out, each split at its commas.
inline std::vector<std::vector<std::string>> ReadCsv(const std::string& name) {
    std::ifstream in(std::string(QORVA_SKY_DATA) + "/" + name);
    EXPECT_TRUE(in) << name;
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        std::string cell;
        while (std::getline(cells, cell, ',')) {
            fields.push_back(cell);
        }
        rows.push_back(fields);
    }
    return rows;
}
