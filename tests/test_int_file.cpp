// The files of 32-bit integers (UIntFile): the words as bytes, a file that
// ends early or is missing, and what a replacement leaves beside its target.

#include "UIntFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string ReadWholeFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The saved games and config.ini of earlier versions hold these bytes: a word
// is four bytes, lowest first, negative numbers in two's complement.
struct TWordCase {
    std::int32_t Value;
    std::string Bytes;
};

const TWordCase WordCases[] = {
    {0, std::string("\x00\x00\x00\x00", 4)},
    {1, std::string("\x01\x00\x00\x00", 4)},
    {0x12345678, std::string("\x78\x56\x34\x12", 4)},
    {-1, std::string("\xFF\xFF\xFF\xFF", 4)},
    {-200, std::string("\x38\xFF\xFF\xFF", 4)},
    {INT32_MIN, std::string("\x00\x00\x00\x80", 4)},
    {INT32_MAX, std::string("\xFF\xFF\xFF\x7F", 4)},
};

TEST(IntFile, WordsAreFourLittleEndianBytesInTwosComplement)
{
    for (const TWordCase &c : WordCases) {
        std::ostringstream out;
        TIntWriter writer(out);
        writer.Write(c.Value);
        EXPECT_EQ(out.str(), c.Bytes) << c.Value;

        std::istringstream in(c.Bytes);
        TIntReader reader(in);
        EXPECT_EQ(reader.Read(), c.Value) << c.Value;
    }
}

// A word cut short is not a word: none of its bytes read as a smaller number.
TEST(IntFile, AWordCutShortIsAnInOutError)
{
    for (std::size_t left = 0; left < 4; ++left) {
        std::istringstream in(std::string("\x05\x00\x00\x00", 4) + std::string(left, '\x01'));
        TIntReader reader(in);
        EXPECT_EQ(reader.Read(), 5);
        EXPECT_THROW(reader.Read(), EInOutError) << left << " bytes left";
    }
}

TEST(IntFile, MissingFileIsAnInOutError)
{
    TTempFolder folder;
    EXPECT_THROW(TIntReader(folder.File("nothing.sav")), EInOutError);
}

// A write killed before its rename leaves its temporary file hidden beside the
// target; the next write of that file removes it, and so does the sweep at the
// start (regression guard: leftovers stayed until the next write of the same
// file). Anything else beside it stays: names that only resemble the pattern,
// other files' temporaries, a folder, and a temporary that a living writer
// still holds.
TEST(IntFile, NextWriteOrTheStartRemovesTheTemporariesOfKilledWritesAndNothingElse)
{
    const struct {
        const char *Name;
        void (*Remove)(const std::string &path);
    } ways[] = {
        {"the next write", [](const std::string &path) { ReplaceFile(path, [](TIntWriter &file) { file.Write(42); }); }},
        {"the start",
         [](const std::string &path) {
             RemoveLeftoverTemporaries(path);
             std::ofstream(path, std::ios::binary) << "a game";
         }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.Name);
        TTempFolder folder;
        const std::vector<std::string> leftovers{".game.sav.AbC123", ".game.sav.zzzzzz", ".game.sav.000000"};
        const std::vector<std::string> foreign{
            ".game.sav.AbC12",   ".game.sav.AbC1234", ".game.sav.AbC-23",      ".game.sav.AbC12 ",  "game.sav.AbC123",
            ".game.sav.AbC123~", ".game.sav..AbC12",  ".game.sav.AbC123.bak", ".other.sav.AbC123", ".game.sav2.AbC12",
            ".game.sa.AbC123",   "game.sav.bak",      ".game.sav.",            "..game.sav.AbC123",
        };
        for (const std::string &name : leftovers)
            std::ofstream(folder.File(name), std::ios::binary) << "half a game";
        for (const std::string &name : foreign)
            std::ofstream(folder.File(name), std::ios::binary) << "not ours";
        fs::create_directory(folder.File(".game.sav.Folder"));
        fs::create_symlink("game.sav.bak", folder.File(".game.sav.Link00"));
        // A writer still at work holds its temporary locked.
        std::ofstream(folder.File(".game.sav.Busy00"), std::ios::binary) << "being written";
        const int busy = ::open(folder.File(".game.sav.Busy00").c_str(), O_RDONLY);
        ASSERT_GE(busy, 0);
        ASSERT_EQ(::flock(busy, LOCK_EX), 0);

        way.Remove(folder.File("game.sav"));
        ::close(busy);

        std::vector<std::string> expected = foreign;
        expected.insert(expected.end(), {"game.sav", ".game.sav.Folder", ".game.sav.Link00", ".game.sav.Busy00"});
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(folder.Names(), expected);
        for (const std::string &name : foreign)
            EXPECT_EQ(ReadWholeFile(folder.File(name)), "not ours") << name;
    }
}

} // namespace
