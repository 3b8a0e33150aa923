#pragma once
// Whole-file reads and writes for tests that prepare or inspect a program folder, and the
// pieces of the local agent's answers that tests serve.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace test_files {

inline std::string ReadWhole(const std::filesystem::path& AFile) {
    std::ifstream in(AFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes AText as the whole file, making its folders.
inline void WriteWhole(const std::filesystem::path& AFile, const std::string& AText) {
    std::filesystem::create_directories(AFile.parent_path());
    std::ofstream(AFile, std::ios::binary | std::ios::trunc) << AText;
}

// Dates the file at noon of 1 January of AYear, local time.
inline void SetLocalMTime(const std::filesystem::path& AFile, int AYear) {
    std::tm local{};
    local.tm_year = AYear - 1900;
    local.tm_mday = 1;
    local.tm_hour = 12;
    local.tm_isdst = -1;
    const time_t when = std::mktime(&local);
    timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, AFile.c_str(), times, 0), 0);
}

// The agent's answer frame of a text result.
inline std::string Result(const std::string& AText) {
    return "{\"result\":[\"" + AText + "\"]}";
}

// Bytes as upper-case hexadecimal digits, as the agent sends file contents.
inline std::string Hex(const std::string& ABytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char c : ABytes) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

}  // namespace test_files
