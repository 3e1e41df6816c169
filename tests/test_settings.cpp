// The settings file "config.ini": 14 little-endian integers.

#include "UIntFile.h"
#include "UOption.h"
#include "USettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() /
                 ("plenko-settings-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        path = (folder / "config.ini").string();
    }
    void TearDown() override
    {
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }

    void WriteWords(const std::vector<std::int32_t> &words) const
    {
        std::ofstream out(path, std::ios::binary);
        for (std::int32_t w : words)
            for (int b = 0; b < 4; ++b)
                out.put(static_cast<char>(static_cast<std::uint32_t>(w) >> (8 * b) & 0xFF));
    }
    static std::string Bytes(const std::vector<std::int32_t> &words)
    {
        std::string bytes;
        for (std::int32_t w : words)
            for (int b = 0; b < 4; ++b)
                bytes.push_back(static_cast<char>(static_cast<std::uint32_t>(w) >> (8 * b) & 0xFF));
        return bytes;
    }
    static void WriteBytes(const std::string &file, const std::string &bytes)
    {
        std::ofstream out(file, std::ios::binary);
        out << bytes;
        ASSERT_TRUE(out.flush()) << file;
    }
    // Empty for anything but a file (a folder, a link that leads nowhere).
    static std::string ReadBytes(const std::string &file)
    {
        std::error_code error;
        if (!fs::is_regular_file(file, error))
            return {};
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<std::int32_t> ReadWords() const
    {
        std::ifstream in(path, std::ios::binary);
        std::vector<std::int32_t> words;
        unsigned char b[4];
        while (in.read(reinterpret_cast<char *>(b), 4))
            words.push_back(static_cast<std::int32_t>(b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t{b[3]} << 24));
        return words;
    }

    fs::path folder;
    std::string path;
};

// magic, RecordLines, RecordScore, Width, Height, Speed, Level, RotateLeft,
// LevelChange, Invisible, Limited, Skill, NextCount, FigureLimit
using TWords = std::vector<std::int32_t>;

TEST_F(SettingsFile, WritesTheFiftySixBytesInTheirOrder)
{
    TMenuOptions options;
    options.SetRecordLines(12);
    options.SetRecordScore(3400);
    options.SetWidth(10);
    options.SetHeight(15);
    options.SetSpeed(3);
    options.SetLevel(2);
    options.SetRotateLeft(true);
    options.SetLevelChange(false);
    options.SetInvisible(true);
    options.SetLimited(false);
    options.SetSkill(4);
    options.SetNextCount(3);
    options.SetFigureLimit(250);
    SaveSettings(path, options);
    EXPECT_EQ(fs::file_size(path), 56u);
    EXPECT_EQ(ReadWords(), (TWords{123456789, 12, 3400, 10, 15, 3, 2, 1, 0, 1, 0, 4, 3, 250}));
}

// Two windows on one folder: the record written is the better of the one on
// disk and this window's, by the menu's rule, with this window's options; the
// window then shows it. Guards the record that was whatever window closed
// last (400 became 100).
TEST_F(SettingsFile, WriteKeepsTheBetterRecordAnotherWindowWrote)
{
    struct TCase {
        const char *what;
        std::int32_t diskScore, diskLines, myScore, myLines, score, lines;
    };
    const TCase cases[] = {
        {"a higher score on disk stays", 400, 9, 100, 3, 400, 9},
        {"this window's higher score replaces it", 100, 3, 400, 9, 400, 9},
        {"the same score in fewer rows on disk stays", 400, 5, 400, 9, 400, 5},
        {"this window's same score in fewer rows replaces it", 400, 9, 400, 5, 400, 5},
        {"a negative record on disk counts as none", -5, -5, 0, 0, 0, 0},
    };
    for (const TCase &c : cases) {
        WriteWords({123456789, c.diskLines, c.diskScore, 10, 15, 3, 2, 1, 0, 1, 0, 4, 3, 250});
        TMenuOptions options;
        options.SetRecordScore(c.myScore);
        options.SetRecordLines(c.myLines);
        SaveSettings(path, options);
        EXPECT_EQ(ReadWords(), (TWords{123456789, c.lines, c.score, 12, 22, 8, 0, 0, 0, 0, 1, 0, 1, 10})) << c.what;
        EXPECT_EQ(options.RecordScore(), c.score) << c.what;
        EXPECT_EQ(options.RecordLines(), c.lines) << c.what;
    }
}

TEST_F(SettingsFile, DefaultOptionsWriteTheFirstStartValues)
{
    TMenuOptions options;
    SaveSettings(path, options);
    EXPECT_EQ(ReadWords(), (TWords{123456789, 0, 0, 12, 22, 8, 0, 0, 0, 0, 1, 0, 1, 10}));
}

TEST_F(SettingsFile, ReadsEveryValueThroughItsSetter)
{
    struct TCase {
        TWords stored;
        TWords expected; // as written back
    };
    const std::vector<TCase> cases{
        {{123456789, 12, 3400, 10, 15, 3, 2, 1, 0, 1, 0, 4, 3, 250},
         {123456789, 12, 3400, 10, 15, 3, 2, 1, 0, 1, 0, 4, 3, 250}},
        // width 20 gives 12, then a speed of 9 gives 8
        {{123456789, 0, 0, 20, 22, 9, 0, 0, 0, 0, 1, 0, 1, 10}, {123456789, 0, 0, 12, 22, 8, 0, 0, 0, 0, 1, 0, 1, 10}},
        // stored width 8 bounds the speed, height 8 the level
        {{123456789, 0, 0, 8, 8, 7, 5, 0, 0, 0, 1, 0, 1, 10}, {123456789, 0, 0, 8, 8, 4, 0, 0, 0, 0, 1, 0, 1, 10}},
        // booleans are true only for exactly 1
        {{123456789, 0, 0, 12, 22, 8, 0, 2, -1, 1, 7, 0, 1, 10}, {123456789, 0, 0, 12, 22, 8, 0, 0, 0, 1, 0, 0, 1, 10}},
        // figure limit 5 and 10000, negative records, skill and next count out of range
        {{123456789, -3, -100, 12, 22, 8, 0, 0, 0, 0, 1, 9, 0, 5}, {123456789, 0, 0, 12, 22, 8, 0, 0, 0, 0, 1, 7, 1, 10}},
        {{123456789, 0, 0, 12, 22, 8, 0, 0, 0, 0, 1, -1, 5, 10000},
         {123456789, 0, 0, 12, 22, 8, 0, 0, 0, 0, 1, 0, 4, 9990}},
        // a wrong magic number leaves every option at its default, records included
        {{5, 12, 3400, 10, 15, 3, 2, 1, 0, 1, 0, 4, 3, 250}, {123456789, 0, 0, 12, 22, 8, 0, 0, 0, 0, 1, 0, 1, 10}},
        // integers after the fourteenth are never read
        {{123456789, 1, 2, 12, 22, 8, 0, 0, 0, 0, 1, 0, 1, 10, 99, 98}, {123456789, 1, 2, 12, 22, 8, 0, 0, 0, 0, 1, 0, 1, 10}},
    };
    for (const TCase &c : cases) {
        WriteWords(c.stored);
        auto options = LoadStartSettings(path).Options;
        SaveSettings(path, *options);
        EXPECT_EQ(ReadWords(), c.expected) << "stored width " << c.stored[3];
    }
}

TEST_F(SettingsFile, MissingFileIsAFirstStart)
{
    auto options = LoadStartSettings(path).Options;
    EXPECT_EQ(*options, TMenuOptions());
}

TEST_F(SettingsFile, ShortOrEmptyFileWithoutAllValuesIsRefused)
{
    for (std::size_t words : {0u, 1u, 5u, 13u}) {
        TWords stored{123456789, 0, 0, 12, 22, 8, 0, 0, 0, 0, 1, 0, 1, 10};
        stored.resize(words);
        WriteWords(stored);
        EXPECT_THROW(ReadSettingsFile(path), EInOutError) << words << " words";
    }
}

// A damaged file must not lock the player out of the game, and must not be
// confused with one the game cannot open at all, which has to stay an error:
// setting aside a file that was only out of reach for a moment would throw
// away the player's options and record for nothing.
TEST_F(SettingsFile, DamagedFileIsKeptAsideAndTheGameStartsWithDefaults)
{
    enum class TOutcome { Loaded, Defaults, DamagedKept, Refused };
    struct TCase {
        std::string name;
        // Makes the folder's contents; gives the bytes it wrote to config.ini.
        std::function<std::string()> make;
        TOutcome outcome;
    };
    const std::string kept = DamagedSettingsPath(path);
    // Options and a record far from the defaults, so that any value taken from
    // a damaged file would show.
    const std::string whole = Bytes({123456789, 12, 3400, 10, 15, 3, 2, 1, 0, 1, 0, 4, 3, 250});
    const auto file = [this](const std::string &bytes) {
        return [this, bytes] {
            WriteBytes(path, bytes);
            return bytes;
        };
    };
    std::vector<TCase> cases;
    for (std::size_t length = 0; length < whole.size(); ++length)
        cases.push_back(
            {std::to_string(length) + " bytes of a whole file", file(whole.substr(0, length)), TOutcome::DamagedKept});
    cases.push_back({"whole file", file(whole), TOutcome::Loaded});
    cases.push_back({"whole file and more", file(whole + "more"), TOutcome::Loaded});
    // Another magic number is a file of no use to the game, not damage: the
    // defaults, and the file is overwritten at close as it always was.
    cases.push_back({"8 bytes, another magic number", file(Bytes({5, 12})), TOutcome::Defaults});
    cases.push_back({"missing", [] { return std::string(); }, TOutcome::Defaults});
    cases.push_back({"an older damaged file is replaced",
                     [&] {
                         WriteBytes(kept, "older");
                         return file(whole.substr(0, 3))();
                     },
                     TOutcome::DamagedKept});
    cases.push_back({"a folder named config.ini",
                     [this] {
                         fs::create_directory(path);
                         return std::string();
                     },
                     TOutcome::Refused});
    cases.push_back({"a link to itself",
                     [this] {
                         fs::create_symlink("config.ini", path);
                         return std::string();
                     },
                     TOutcome::Refused});
    // The damaged file cannot be moved aside: it must stay where it is.
    cases.push_back({"config.ini.damaged is a folder with a file in it",
                     [&] {
                         fs::create_directories(fs::path(kept) / "inside");
                         return file(whole.substr(0, 3))();
                     },
                     TOutcome::Refused});
    // Permissions do not stop root, so these two run only for other users (the
    // link and the folders above fail to open or rename for root too).
    if (::geteuid() != 0) {
        cases.push_back({"unreadable file",
                         [&] {
                             const std::string bytes = file(whole.substr(0, 3))();
                             fs::permissions(path, fs::perms::none);
                             return bytes;
                         },
                         TOutcome::Refused});
        cases.push_back({"damaged file in a folder that cannot be written",
                         [&] {
                             const std::string bytes = file(whole.substr(0, 3))();
                             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
                             return bytes;
                         },
                         TOutcome::Refused});
    }

    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        fs::permissions(folder, fs::perms::owner_all);
        for (const auto &entry : fs::directory_iterator(folder))
            fs::remove_all(entry.path());
        const std::string written = c.make();

        TStartSettings settings;
        std::string refusal;
        try {
            settings = LoadStartSettings(path);
        } catch (const EInOutError &error) {
            refusal = error.what();
        }
        fs::permissions(folder, fs::perms::owner_all);
        std::error_code error;
        if (fs::is_regular_file(path, error))
            fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);

        if (c.outcome == TOutcome::Refused) {
            // The player is told which file is at fault, and nothing moves.
            EXPECT_NE(refusal.find("\"" + path + "\""), std::string::npos)
                << (refusal.empty() ? "the game started" : refusal);
            EXPECT_EQ(ReadBytes(path), written);
            EXPECT_FALSE(fs::is_regular_file(kept));
            continue;
        }
        ASSERT_EQ(refusal, "");
        ASSERT_TRUE(settings.Options);
        EXPECT_EQ(settings.DamagedKeptAs, c.outcome == TOutcome::DamagedKept ? kept : "");
        if (c.outcome == TOutcome::Loaded) {
            EXPECT_EQ(settings.Options->RecordScore(), 3400);
            EXPECT_EQ(settings.Options->FigureLimit(), 250);
        } else {
            EXPECT_EQ(*settings.Options, TMenuOptions());
        }
        if (c.outcome == TOutcome::DamagedKept) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
            EXPECT_EQ(ReadBytes(kept), written);
        } else {
            EXPECT_EQ(ReadBytes(path), written);
            EXPECT_FALSE(fs::exists(kept));
        }
    }
}

TEST_F(SettingsFile, ReadOnlyFileStillLoads)
{
    WriteWords({123456789, 4, 500, 11, 20, 2, 1, 0, 0, 0, 1, 0, 1, 30});
    fs::permissions(path, fs::perms::owner_read);
    auto options = LoadStartSettings(path).Options;
    EXPECT_EQ(options->RecordScore(), 500);
    EXPECT_EQ(options->FigureLimit(), 30);
}

TEST_F(SettingsFile, FailedWriteLeavesTheEarlierFileIntact)
{
    WriteWords({123456789, 4, 500, 11, 20, 2, 1, 0, 0, 0, 1, 0, 1, 30});
    const TWords before = ReadWords();
    // A folder without write permission refuses the temporary file (root
    // ignores permissions, so the failure is made another way there too).
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    TMenuOptions options;
    if (::geteuid() != 0) {
        EXPECT_THROW(SaveSettings(path, options), EInOutError);
    }
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_THROW(ReplaceFile(path,
                             [](TIntWriter &file) {
                                 file.Write(123456789);
                                 throw EInOutError("disk full");
                             }),
                 EInOutError);
    EXPECT_EQ(ReadWords(), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1); // no temporary left
}

} // namespace
