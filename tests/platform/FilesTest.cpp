/*
 * Checks that ReadWholeFile returns the exact bytes, and that an empty file gives an empty string
 * while a missing file or a folder gives no value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Files.h"
#include "testkit/HeadlessWorld.h"

using Vantry::Platform::ReadWholeFile;

TEST(FilesTest, ReadsEveryByteOrSaysItCannot) {
    Scour::Testing::HeadlessWorld world;
    const auto dir = world.DataFolder();
    // Larger than one read, with a zero byte in it.
    std::string big(200000, 'x');
    big[70000] = '\0';
    // The temporary stream closes at the semicolon, so the bytes are on file before the read.
    std::ofstream(dir / "big.bin", std::ios::binary) << big;
    std::ofstream(dir / "empty.txt").close();
    std::filesystem::create_directories(dir / "folder");

    EXPECT_EQ(ReadWholeFile(dir / "big.bin"), big);
    EXPECT_EQ(ReadWholeFile(dir / "empty.txt"), std::string());
    EXPECT_FALSE(ReadWholeFile(dir / "missing.txt").has_value());
    EXPECT_FALSE(ReadWholeFile(dir / "folder").has_value());
}
