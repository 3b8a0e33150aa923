#pragma once
// Whole-file reads and writes for tests that prepare or inspect a program folder.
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

}  // namespace test_files
