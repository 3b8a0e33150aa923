#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Base64.hpp"
#include "framework/Digests.hpp"

namespace digestsTest {

namespace fs = std::filesystem;

// A file of the given bytes in a folder of this test run, removed at the end.
class TTempFile {
public:
    explicit TTempFile(const std::string& ABytes)
        : FPath(fs::temp_directory_path() /
                ("digests_test_" + std::to_string(::getpid()) + "_" + std::to_string(++FCount))) {
        std::ofstream(FPath, std::ios::binary) << ABytes;
    }
    ~TTempFile() {
        std::error_code ignored;
        fs::remove(FPath, ignored);
    }
    std::string Path() const { return FPath.string(); }

private:
    static inline int FCount = 0;
    fs::path FPath;
};

// Bytes 0 to 255 over and over: every byte value, and longer than one read block.
std::string AllBytes(size_t ALength) {
    std::string bytes(ALength, '\0');
    for (size_t i = 0; i < ALength; ++i) bytes[i] = static_cast<char>(i % 256);
    return bytes;
}

TEST(DigestsTest, Md5OfTheRfc1321TestSuite) {
    struct TCase {
        std::string text, digest;
    };
    const std::vector<TCase> cases = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TLibFunctions::Md5(c.text), c.digest) << c.text;
        EXPECT_EQ(TLibFunctions::GetMD5(c.text), c.digest) << c.text;
        TTempFile file(c.text);
        EXPECT_EQ(TLibFunctions::GetMd5File(file.Path()), c.digest) << c.text;
    }
}

TEST(DigestsTest, Md5OfFilesAcrossReadBlocksAndMissingFiles) {
    const std::string bytes = AllBytes(200 * 1024 + 7);
    TTempFile file(bytes);
    EXPECT_EQ(TLibFunctions::GetMd5File(file.Path()), TLibFunctions::Md5(bytes));
    for (const std::string& path :
         {std::string(), file.Path() + ".nao_existe", fs::temp_directory_path().string()})
        EXPECT_THROW(TLibFunctions::GetMd5File(path), std::runtime_error) << path;
}

TEST(DigestsTest, Base64OfTheRfc4648Vectors) {
    struct TCase {
        std::string text, base64;
    };
    const std::vector<TCase> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff", "+/8="},  // the two letters that differ from the URL alphabet
        {"ação", "YcOnw6Nv"},  // UTF-8 bytes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TLibFunctions::EncodeBase64(c.text), c.base64) << c.text;
        EXPECT_EQ(TLibFunctions::DecodeBase64(c.base64), c.text) << c.base64;
        EXPECT_TRUE(TLibFunctions::isBase64(c.base64)) << c.base64;
    }
}

TEST(DigestsTest, Base64KeepsLongValuesOnOneLine) {
    const std::string bytes = AllBytes(100000);
    const std::string encoded = TLibFunctions::EncodeBase64(bytes);
    EXPECT_EQ(encoded.size(), (bytes.size() + 2) / 3 * 4);
    EXPECT_EQ(encoded.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(TLibFunctions::DecodeBase64(encoded), bytes);

    TTempFile file(bytes);
    EXPECT_EQ(TLibFunctions::EncodeBase64Arquivo(file.Path()), encoded);
    TTempFile empty("");
    EXPECT_EQ(TLibFunctions::EncodeBase64Arquivo(empty.Path()), "");
}

TEST(DigestsTest, Base64RefusesWhatIsNotBase64) {
    struct TCase {
        std::string text;
        bool decodes;  // DecodeBase64 accepts it (isBase64 may still refuse a non-canonical form)
    };
    const std::vector<TCase> cases = {
        {"Zm9v!", false}, {"Zm9v-_", false},   {"Zm9vY", false},       {"Zg=", false},
        {"Zg===", false}, {"Z===", false},     {"=Zg=", false},        {"Zg==Zg==", false},
        {"Zm9vÃ", false}, {"Zm9v\x01", false}, {"Zm9v\r\nYmFy", true},  // MIME line breaks are
                                                                        // skipped, but the form is
                                                                        // not canonical
        {" Zm9v ", true}, {"Zh==", true},  // stray bits in the last character
    };
    for (const auto& c : cases) {
        if (c.decodes)
            EXPECT_NO_THROW(TLibFunctions::DecodeBase64(c.text)) << c.text;
        else
            EXPECT_THROW(TLibFunctions::DecodeBase64(c.text), std::invalid_argument) << c.text;
        EXPECT_FALSE(TLibFunctions::isBase64(c.text)) << c.text;
    }
    EXPECT_EQ(TLibFunctions::DecodeBase64("Zm9v\r\nYmFy"), "foobar");
}

TEST(DigestsTest, Base64OfAFileNeedsAnExistingFile) {
    for (const std::string& path :
         {std::string(), std::string("   "), std::string("/nao/existe/arquivo.txt"),
          fs::temp_directory_path().string()}) {
        try {
            TLibFunctions::EncodeBase64Arquivo(path);
            ADD_FAILURE() << "no failure for '" << path << "'";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "O Arquivo informado não é válido") << path;
        }
    }
}

}  // namespace digestsTest
