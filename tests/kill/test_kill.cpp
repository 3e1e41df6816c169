// A write killed at any moment must leave the file as it was before or as the
// new write made it, never in between. The writer program alternates between
// two contents as fast as it can; it is killed with SIGKILL after a random
// short time, many times over, and the file is checked after every kill.
//
// PLENKO_KILL_SEED sets the seed of the delays (printed on every run),
// PLENKO_KILL_ROUNDS the number of kills per file kind.

#include "../EngineFixtures.h"
#include "UBestGames.h"
#include "UCore.h"
#include "../GameParts.h"
#include "../TempFolder.h"
#include "UIntFile.h"
#include "UOption.h"
#include "UPuzzleGames.h"
#ifdef PLENKO_WITH_SETTINGS
#include "USettings.h"
#endif

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::uint64_t EnvNumber(const char *name, std::uint64_t fallback)
{
    const char *value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return fallback;
    return std::stoull(value, nullptr, 0);
}

struct TFolder : TScratchFolder {
    TFolder() : TScratchFolder("plenko-kill-") {}
    std::string operator/(const std::string &name) const { return path + "/" + name; }
};

// What the writer has done when it was killed.
struct TKilledWriter {
    bool KilledBySignal = false;
    int Status = 0;
    long WritesDone = 0;
};

// Starts the writer, waits until it begins writing, lets it run for `delay`
// and kills it.
TKilledWriter RunAndKill(const std::vector<std::string> &arguments, std::chrono::microseconds delay,
                         const char *program = PLENKO_KILL_WRITER)
{
    int output[2];
    if (::pipe(output) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        ::close(output[0]);
        ::close(output[1]);
        std::vector<char *> argv;
        argv.push_back(const_cast<char *>(program));
        for (const std::string &argument : arguments)
            argv.push_back(const_cast<char *>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(program, argv.data());
        ::_exit(127);
    }
    ::close(output[1]);

    // "ready\n" first; a writer that fails to start closes the pipe instead.
    std::string announced;
    char c = 0;
    while (announced.size() < 6 && ::read(output[0], &c, 1) == 1)
        announced += c;
    if (announced == "ready\n")
        std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }

    TKilledWriter result;
    result.KilledBySignal = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    result.Status = status;
    char buffer[4096];
    for (ssize_t n; (n = ::read(output[0], buffer, sizeof buffer)) > 0;)
        for (ssize_t i = 0; i < n; ++i)
            result.WritesDone += buffer[i] == '.' ? 1 : 0;
    ::close(output[0]);
    if (announced != "ready\n")
        result.KilledBySignal = false;
    return result;
}

// Temporary files that a killed write left next to the target.
std::vector<std::string> StrayFiles(const TFolder &folder, const std::vector<std::string> &known)
{
    std::vector<std::string> stray;
    for (const auto &entry : std::filesystem::directory_iterator(folder.path)) {
        const std::string name = entry.path().filename().string();
        bool isKnown = false;
        for (const std::string &k : known)
            isKnown = isKnown || k == name;
        if (!isKnown)
            stray.push_back(name);
    }
    return stray;
}

// One file kind: how to write a content with the game's own writer and how to
// read a file back the way the game does.
struct TFileKind {
    const char *Name;
    const char *WriterKind;
    const char *Target;
    // Writes content 0 or 1 to the path.
    void (*Write)(const std::string &path, int which);
    // Loads the file the way the game does and says whether it is content 0 or 1;
    // -1 when it loads but matches neither. A damaged file raises.
    int (*Identify)(const std::string &path);
};

// ---- saved games ----

const std::unique_ptr<TCore> &SampleGame(int which)
{
    static const std::unique_ptr<TCore> games[2] = {
        [] {
            TMenuOptions options;
            options.SetLimited(true);
            options.SetFigureLimit(120);
            return TCore::Create(options.Settings(), TChance(0x5A4E1));
        }(),
        [] {
            TMenuOptions options;
            options.SetLimited(false);
            options.SetWidth(8);
            options.SetHeight(11);
            options.SetLevel(2);
            options.SetNextCount(3);
            // A fixed seed: from a fresh one, some games end on the second
            // drop, and a game that is over is not saved.
            auto game = TCore::Create(options.Settings(), TChance(0x5A4E2));
            TGameParts::Drop(*game);
            TGameParts::Drop(*game);
            return game;
        }(),
    };
    return games[which];
}

using fixtures::SavedGameBytes;

void WriteGame(const std::string &path, int which) { SaveGameFile(path, *SampleGame(which)); }

int IdentifyGame(const std::string &path)
{
    TIntReader file(path);
    if (file.Read() != SavedGameMagic)
        throw EInvalidSave("no magic number");
    const std::string loaded = SavedGameBytes(*TCore::Load(file));
    for (int which = 0; which < 2; ++which)
        if (loaded == SavedGameBytes(*SampleGame(which)))
            return which;
    return -1;
}

// ---- settings ----

#ifdef PLENKO_WITH_SETTINGS
std::unique_ptr<TMenuOptions> SampleSettings(int which)
{
    auto made = std::make_unique<TMenuOptions>();
    TMenuOptions &options = *made;
    if (which == 0) {
        options.SetRecordScore(12300);
        options.SetRecordLines(45);
        options.SetFigureLimit(250);
        options.SetSkill(3);
    } else {
        options.SetWidth(9);
        options.SetHeight(14);
        options.SetSpeed(4);
        options.SetLevel(5);
        options.SetLimited(false);
        options.SetRotateLeft(true);
        options.SetInvisible(true);
        options.SetLevelChange(true);
        options.SetNextCount(4);
        // The same record as the other: a write keeps the better record it
        // finds on disk, so two records would not alternate.
        options.SetRecordScore(12300);
        options.SetRecordLines(45);
    }
    return made;
}

bool SameSettings(const TMenuOptions &a, const TMenuOptions &b)
{
    return a.RecordLines() == b.RecordLines() && a.RecordScore() == b.RecordScore() && a.Width() == b.Width() &&
           a.Height() == b.Height() && a.Speed() == b.Speed() && a.Level() == b.Level() &&
           a.RotateLeft() == b.RotateLeft() && a.LevelChange() == b.LevelChange() &&
           a.Invisible() == b.Invisible() && a.Limited() == b.Limited() && a.Skill() == b.Skill() &&
           a.NextCount() == b.NextCount() && a.FigureLimit() == b.FigureLimit();
}

void WriteSettings(const std::string &path, int which) { SaveSettings(path, *SampleSettings(which)); }

int IdentifySettings(const std::string &path)
{
    // A file that the game would silently replace by the defaults (wrong magic
    // number) counts as damaged here.
    std::ifstream file(path, std::ios::binary);
    TIntReader reader(file);
    if (reader.Read() != SettingsMagic)
        throw EInvalidSave("no magic number");
    TStartSettings read = LoadStartSettings(path);
    if (!read.DamagedKeptAs.empty())
        throw EInvalidSave("damaged");
    const std::unique_ptr<TMenuOptions> loaded = std::move(read.Options);
    for (int which = 0; which < 2; ++which)
        if (SameSettings(*loaded, *SampleSettings(which)))
            return which;
    return -1;
}
#endif

std::vector<TFileKind> FileKinds()
{
    std::vector<TFileKind> kinds{{"SavedGame", "game", "game.sav", WriteGame, IdentifyGame}};
#ifdef PLENKO_WITH_SETTINGS
    kinds.push_back({"Settings", "settings", SettingsFileName, WriteSettings, IdentifySettings});
#endif
    return kinds;
}

void PrintTo(const TFileKind &kind, std::ostream *os) { *os << kind.Name; }

class KillDuringWrite : public ::testing::TestWithParam<TFileKind> {};

TEST_P(KillDuringWrite, FileIsAlwaysOneWholeContentAndTheNextWriteWorks)
{
    const TFileKind &kind = GetParam();
    const std::uint64_t seed = EnvNumber("PLENKO_KILL_SEED", std::random_device{}());
    const long rounds = static_cast<long>(EnvNumber("PLENKO_KILL_ROUNDS", 200));
    std::cout << kind.Name << ": seed " << seed << ", " << rounds << " kills (PLENKO_KILL_SEED, PLENKO_KILL_ROUNDS)"
              << std::endl;
    std::mt19937_64 random(seed);

    TFolder folder;
    const std::string first = folder / (std::string("first-") + kind.Target);
    const std::string second = folder / (std::string("second-") + kind.Target);
    const std::string target = folder / kind.Target;
    const std::vector<std::string> known{kind.Target, std::string("first-") + kind.Target,
                                         std::string("second-") + kind.Target};
    kind.Write(first, 0);
    kind.Write(second, 1);
    const std::string contents[2] = {FileText(first), FileText(second)};
    ASSERT_NE(contents[0], contents[1]);
    ASSERT_EQ(kind.Identify(first), 0);
    ASSERT_EQ(kind.Identify(second), 1);
    kind.Write(target, 0);

    long writes = 0;
    long endedAs[2] = {0, 0};
    std::size_t strayAfterKills = 0;
    for (long round = 0; round < rounds; ++round) {
        const std::chrono::microseconds delay(std::uniform_int_distribution<int>(0, 20000)(random));
        const TKilledWriter writer = RunAndKill({kind.WriterKind, target, first, second}, delay);
        ASSERT_TRUE(writer.KilledBySignal) << "the writer stopped on its own, status " << writer.Status
                                           << ", round " << round << ", seed " << seed;
        writes += writer.WritesDone;

        // The file must be one whole content; loading it the game's way must
        // give that content back.
        const std::string bytes = FileText(target);
        const int which = bytes == contents[0] ? 0 : bytes == contents[1] ? 1 : -1;
        ASSERT_NE(which, -1) << "the file is neither content after the kill (" << bytes.size() << " bytes), round "
                             << round << ", " << writer.WritesDone << " writes done, seed " << seed;
        int loaded = -1;
        EXPECT_NO_THROW(loaded = kind.Identify(target)) << "round " << round << ", seed " << seed;
        ASSERT_EQ(loaded, which) << "the file does not load as what it holds, round " << round;
        ++endedAs[which];

        // A killed write may leave its temporary file behind. It must neither
        // be taken for the file nor keep the next write from replacing it, and
        // the next write removes it.
        const std::vector<std::string> stray = StrayFiles(folder, known);
        for (const std::string &name : stray)
            ASSERT_EQ(name.rfind(std::string(".") + kind.Target + ".", 0), 0u) << "unexpected file " << name;
        strayAfterKills += stray.size();
        const int other = 1 - which;
        ASSERT_NO_THROW(kind.Write(target, other)) << "round " << round << ", seed " << seed;
        ASSERT_EQ(FileText(target), contents[other]) << "the write after a kill did not replace the file";
        const std::vector<std::string> left = StrayFiles(folder, known);
        ASSERT_TRUE(left.empty()) << left.size() << " temporary files survived the write after a kill, the first "
                                  << left.front() << ", round " << round << ", seed " << seed;
    }
    std::cout << kind.Name << ": " << writes << " writes completed before the kills; the file ended as the first"
              << " content " << endedAs[0] << " times and as the second " << endedAs[1] << " times; "
              << strayAfterKills << " temporary files left by killed writes, all removed by the next write"
              << std::endl;
    // Without a single completed write the kills would not have tested anything.
    EXPECT_GT(writes, 0);
}

// ---- a game's end ----

// Runs one start of the end's program in `folder` to its end, or to the kill
// at its step `stop`; gives the wait status.
int RunEnd(const TFolder &folder, int stop)
{
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        const std::string stopText = std::to_string(stop);
        ::execl(PLENKO_KILL_END, PLENKO_KILL_END, folder.path.c_str(), stopText.c_str(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// The end's program plays the puzzle of the day when this is set in its
// environment, which the forked runs inherit.
constexpr const char *PuzzleSwitch = "PLENKO_KILL_PUZZLE";
bool PlaysPuzzle() { return std::getenv(PuzzleSwitch) != nullptr; }

// The statistics line of the one kind of game the program plays, or "": for
// the puzzle, of its one day's table in the puzzles' file.
std::string EndStats(const TFolder &folder)
{
    TBestGames table = ReadBestGames(FileText(folder / BestGamesFileName)).Table;
    if (PlaysPuzzle()) {
        if (!table.Categories.empty())
            return "counted in the best games";
        const TPuzzleGames puzzles = ReadPuzzleGames(FileText(folder / PuzzleGamesFileName)).Table;
        if (puzzles.Days.size() > 1 || (puzzles.Days.size() == 1 && puzzles.Days.begin()->first != 20820))
            return "counted under another day";
        table = puzzles.Days.empty() ? TBestGames{} : puzzles.Days.begin()->second;
    }
    if (table.Categories.size() != 1)
        return table.Categories.empty() ? "" : "several kinds";
    const TGameStats &stats = table.Categories.begin()->second.Stats;
    return std::to_string(stats.Played) + " " + std::to_string(stats.Finished) + " " + std::to_string(stats.Rows) +
           " " + std::to_string(stats.ScoreSum) + " " + std::to_string(stats.Best);
}

// What the folder holds once the end is counted and settled, and the next
// start changes nothing: counted once (never zero, never two), the record
// set, and neither the game nor its notes left.
void ExpectCountedOnce(const TFolder &folder, const std::string &what)
{
    EXPECT_EQ(EndStats(folder), "1 1 2 400 400") << what;
    const std::string settings = FileText(folder / "config.ini");
    ASSERT_GE(settings.size(), 12u) << what;
    std::int32_t recordScore = 0;
    std::memcpy(&recordScore, settings.data() + 8, 4);
    EXPECT_EQ(recordScore, 400) << what;
    EXPECT_FALSE(std::filesystem::exists(folder / "current.sav")) << what;
    EXPECT_FALSE(std::filesystem::exists(folder / "current.txt")) << what;
}

// Regression guard for a game counted twice, or not at all: a kill between
// the removal of the kept game and the write of the statistics lost the
// game's count, and in the other order brought the ended game back to be
// counted again. Killed at each step of the end, and at each step of the
// start after that too, the game is counted exactly once by the start that
// follows, and the start after that counts nothing more.
// A puzzle of the day's end lands, once, in the puzzles' file under its day.
class KillAtAGamesEnd : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (GetParam())
            ::setenv(PuzzleSwitch, "1", 1);
    }
    void TearDown() override { ::unsetenv(PuzzleSwitch); }
};

TEST_P(KillAtAGamesEnd, EachStepCountsTheGameExactlyOnce)
{
    // The clean run: its steps, so that every one of them is tried.
    int stepsOfARun = 0;
    {
        TFolder folder;
        ASSERT_EQ(RunEnd(folder, 0), 0);
        ExpectCountedOnce(folder, "without a kill");
        for (int stop = 1; stop < 20; ++stop) {
            TFolder tried;
            const int status = RunEnd(tried, stop);
            if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL))
                break;
            stepsOfARun = stop;
        }
    }
    ASSERT_EQ(stepsOfARun, 7) << "the end has another number of steps than these cases were written for";
    for (int first = 1; first <= stepsOfARun; ++first)
        for (int second = 0; second <= stepsOfARun; ++second) {
            TFolder folder;
            const std::string what = "killed at step " + std::to_string(first) +
                                     (second ? ", the next start at step " + std::to_string(second) : "");
            ASSERT_TRUE(WIFSIGNALED(RunEnd(folder, first))) << what;
            if (second != 0)
                RunEnd(folder, second);
            ASSERT_EQ(RunEnd(folder, 0), 0) << what;
            ASSERT_EQ(RunEnd(folder, 0), 0) << what;
            ExpectCountedOnce(folder, what);
        }
}

// The same at random moments, within the writes themselves.
TEST_P(KillAtAGamesEnd, AKillAtARandomMomentCountsTheGameExactlyOnce)
{
    const std::uint64_t seed = EnvNumber("PLENKO_KILL_SEED", std::random_device{}());
    const long rounds = static_cast<long>(EnvNumber("PLENKO_KILL_ROUNDS", 200));
    std::cout << "seed " << seed << ", " << rounds << " kills (PLENKO_KILL_SEED, PLENKO_KILL_ROUNDS)" << std::endl;
    std::mt19937_64 random(seed);
    long killed = 0;
    for (long round = 0; round < rounds; ++round) {
        TFolder folder;
        const std::chrono::microseconds delay(std::uniform_int_distribution<int>(0, 6000)(random));
        killed += RunAndKill({folder.path}, delay, PLENKO_KILL_END).KilledBySignal ? 1 : 0;
        ASSERT_EQ(RunEnd(folder, 0), 0) << "round " << round << ", seed " << seed;
        ASSERT_EQ(RunEnd(folder, 0), 0) << "round " << round << ", seed " << seed;
        ExpectCountedOnce(folder, "round " + std::to_string(round) + ", seed " + std::to_string(seed));
        if (HasFatalFailure() || HasNonfatalFailure())
            return;
    }
    std::cout << killed << " of " << rounds << " runs were killed before they ended" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Games, KillAtAGamesEnd, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "Puzzle" : "Game"; });

INSTANTIATE_TEST_SUITE_P(FileKinds, KillDuringWrite, ::testing::ValuesIn(FileKinds()),
                         [](const ::testing::TestParamInfo<TFileKind> &info) { return info.param.Name; });

} // namespace
