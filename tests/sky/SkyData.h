#pragma once
// The reference data in tests/sky/data (see its README): CSV rows and their
// UTC instants.

#include <gtest/gtest.h>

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
