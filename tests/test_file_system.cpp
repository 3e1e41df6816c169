// Saved games and the settings file against what a real folder may hold under
// their names: things that are not files, links, permissions and owners, and
// names as long as a folder takes.

#include "CaseName.h"
#include "TempFolder.h"
#include "UCore.h"
#include "UIntFile.h"
#include "UOption.h"
#include "USettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A saved game or the settings file, saved and loaded the way the game does.
// Each save carries a number, its mark, so that a test can tell which save a
// file holds.
struct TFileKind : TNamedCase {
    const char *FileName;
    int Marks[2];
    void (*Save)(const std::string &path, int mark);
    // Raises as the game's load does.
    int (*Load)(const std::string &path);
};

void SaveGame(const std::string &path, int mark)
{
    TMenuOptions options;
    options.SetWidth(mark);
    SaveGameFile(path, *TCore::Create(options.Settings()));
}

int LoadGame(const std::string &path)
{
    TIntReader file(path);
    if (file.Read() != SavedGameMagic)
        throw EInvalidSave("no magic number");
    return TCore::Load(file)->Settings().Width;
}

void SaveOptions(const std::string &path, int mark)
{
    TMenuOptions options;
    options.SetRecordScore(mark);
    SaveSettings(path, options);
}

// As the game starts. None of these files is damaged: one set aside as damaged
// counts as a failed load.
int LoadOptions(const std::string &path)
{
    const TStartSettings settings = LoadStartSettings(path);
    if (!settings.DamagedKeptAs.empty())
        throw EInvalidSave("set aside as damaged");
    return settings.Options->RecordScore();
}

constexpr TFileKind SavedGame{"SavedGame", "my.sav", {8, 11}, SaveGame, LoadGame};
constexpr TFileKind Settings{"Settings", "config.ini", {1200, 3400}, SaveOptions, LoadOptions};
constexpr TFileKind FileKinds[] = {SavedGame, Settings};

std::vector<std::string> NamesIn(const fs::path &folder) { return TTempFolder::NamesIn(folder); }

// "SavedGame_NamedPipe": the kind of file, then the case, for the tables that
// try every case on both kinds.
template <typename TCase>
std::string KindAndCaseName(const testing::TestParamInfo<std::tuple<TFileKind, TCase>> &info)
{
    return std::string(std::get<0>(info.param).Name) + "_" + std::get<1>(info.param).Name;
}

// The file's type and permission bits, not following a link.
mode_t ModeOf(const std::string &path)
{
    struct stat found {};
    return ::lstat(path.c_str(), &found) == 0 ? found.st_mode : 0;
}

// ---------------------------------------------------------------- not a file

struct TNotAFile : TNamedCase {
    // What the refusal says was found.
    const char *Found;
    // Makes it at `path`; false if it cannot be made here.
    bool (*Make)(const std::string &path);
};

bool MakeSocket(const std::string &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

constexpr TNotAFile NotAFileCases[] = {
    {"NamedPipe", "a named pipe, not a file", [](const std::string &path) { return ::mkfifo(path.c_str(), 0666) == 0; }},
    // The same device as /dev/zero, which reads for ever. A node of its own,
    // never a link to /dev/zero, which a faulty save would replace.
    {"CharacterDevice", "a character device, not a file",
     [](const std::string &path) { return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0; }},
    {"Socket", "a socket, not a file", MakeSocket},
    {"Folder", "a folder, not a file", [](const std::string &path) { return ::mkdir(path.c_str(), 0777) == 0; }},
};

using NotAFile = testing::TestWithParam<std::tuple<TFileKind, TNotAFile>>;

// Regression: a named pipe chosen in the Load dialog, or named config.ini,
// held the game in `open` until another program wrote to it; a device or a
// folder read as a file that ends at once or never.
TEST_P(NotAFile, IsRefusedAtOnceAndLeftAsItWas)
{
    const auto &[kind, thing] = GetParam();
    TTempFolder folder;
    const std::string path = folder.File(kind.FileName);
    if (!thing.Make(path))
        GTEST_SKIP() << "cannot make a " << thing.Name << " here: " << std::strerror(errno);
    const mode_t made = ModeOf(path);

    auto load = std::async(std::launch::async, [&kind, &path]() -> std::string {
        try {
            kind.Load(path);
            return "loaded";
        } catch (const EInOutError &error) {
            return error.what();
        } catch (const std::exception &error) {
            return std::string("not an in-out error: ") + error.what();
        }
    });
    if (load.wait_for(std::chrono::seconds(1)) != std::future_status::ready) {
        // Still at it after a second. A writer can open the pipe only while a
        // reader waits in it: then it releases the load, which has failed.
        const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) {
            ADD_FAILURE() << "the load waited for a writer on the pipe";
            ::close(writer);
        }
    }
    const std::string answer = load.get();
    EXPECT_NE(answer.find(thing.Found), std::string::npos) << answer;
    EXPECT_NE(answer.find(path), std::string::npos) << "the answer does not name the file: " << answer;

    // A save does not put a file in its place either.
    EXPECT_THROW(kind.Save(path, kind.Marks[0]), EInOutError);
    EXPECT_EQ(ModeOf(path), made);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{kind.FileName});

    // Nor through a link to it: the save is refused and the link stays.
    const fs::path play = folder.path / "play";
    fs::create_directory(play);
    const std::string linked = (play / kind.FileName).string();
    fs::create_symlink(path, linked);
    EXPECT_THROW(kind.Save(linked, kind.Marks[0]), EInOutError);
    EXPECT_TRUE(fs::is_symlink(linked));
    EXPECT_EQ(fs::read_symlink(linked).string(), path);
    EXPECT_EQ(ModeOf(path), made);
    EXPECT_EQ(NamesIn(play), std::vector<std::string>{kind.FileName});
}

INSTANTIATE_TEST_SUITE_P(FileKinds, NotAFile, testing::Combine(testing::ValuesIn(FileKinds), testing::ValuesIn(NotAFileCases)),
                         KindAndCaseName<TNotAFile>);

// ---------------------------------------------------------------- links

struct TLinkCase : TNamedCase {
    // Makes the links in play/ that lead from `name` to dotfiles/`name`.
    void (*Make)(const fs::path &play, const fs::path &dotfiles, const std::string &name);
    bool FileThereBefore;
};

constexpr TLinkCase LinkCases[] = {
    {"Relative",
     [](const fs::path &play, const fs::path &, const std::string &name) {
         fs::create_symlink(fs::path("..") / "dotfiles" / name, play / name);
     },
     true},
    {"Absolute",
     [](const fs::path &play, const fs::path &dotfiles, const std::string &name) {
         fs::create_symlink(dotfiles / name, play / name);
     },
     true},
    {"ChainOfTwo",
     [](const fs::path &play, const fs::path &dotfiles, const std::string &name) {
         fs::create_symlink("middle", play / name);
         fs::create_symlink(dotfiles / name, play / "middle");
     },
     true},
    // A link made before the first save: the save makes the file it names.
    {"ToAFileNotThereYet",
     [](const fs::path &play, const fs::path &, const std::string &name) {
         fs::create_symlink(fs::path("..") / "dotfiles" / name, play / name);
     },
     false},
};

using ThroughALink = testing::TestWithParam<std::tuple<TFileKind, TLinkCase>>;

// Regression: a save replaced the link with a file of its own and left the
// file the link names, in the player's dotfiles, stale.
TEST_P(ThroughALink, SaveKeepsTheLinkAndUpdatesTheFileItNames)
{
    const auto &[kind, links] = GetParam();
    TTempFolder folder;
    const fs::path play = folder.path / "play";
    const fs::path dotfiles = folder.path / "dotfiles";
    fs::create_directories(play);
    fs::create_directories(dotfiles);
    const std::string name = kind.FileName;
    if (links.FileThereBefore)
        kind.Save((dotfiles / name).string(), kind.Marks[0]);
    links.Make(play, dotfiles, name);
    const std::vector<std::string> linkNames = NamesIn(play);
    std::vector<std::string> linkTexts;
    for (const std::string &link : linkNames)
        linkTexts.push_back(fs::read_symlink(play / link).string());

    kind.Save((play / name).string(), kind.Marks[1]);

    EXPECT_EQ(NamesIn(play), linkNames);
    for (std::size_t i = 0; i < linkNames.size(); ++i) {
        ASSERT_TRUE(fs::is_symlink(play / linkNames[i])) << linkNames[i];
        EXPECT_EQ(fs::read_symlink(play / linkNames[i]).string(), linkTexts[i]);
    }
    EXPECT_EQ(NamesIn(dotfiles), std::vector<std::string>{name});
    EXPECT_EQ(kind.Load((dotfiles / name).string()), kind.Marks[1]);
    EXPECT_EQ(kind.Load((play / name).string()), kind.Marks[1]);
}

INSTANTIATE_TEST_SUITE_P(FileKinds, ThroughALink, testing::Combine(testing::ValuesIn(FileKinds), testing::ValuesIn(LinkCases)),
                         KindAndCaseName<TLinkCase>);

// Regression guard: a damaged settings file behind a link was renamed where
// the link led, outside the player's folder. The link itself is set aside; the
// file it leads to stays as it was, and the next save makes a file of its own.
TEST(SettingsThroughALink, DamagedFileBehindALinkIsLeftAloneAndTheLinkSetAside)
{
    TTempFolder folder;
    const fs::path play = folder.path / "play";
    const fs::path dotfiles = folder.path / "dotfiles";
    fs::create_directories(play);
    fs::create_directories(dotfiles);
    std::ofstream(dotfiles / "config.ini", std::ios::binary) << "cut";
    const fs::path link = fs::path("..") / "dotfiles" / "config.ini";
    fs::create_symlink(link, play / "config.ini");

    const TStartSettings settings = LoadStartSettings((play / "config.ini").string());

    EXPECT_EQ(settings.DamagedKeptAs, (play / "config.ini.damaged").string());
    EXPECT_EQ(NamesIn(play), std::vector<std::string>{"config.ini.damaged"});
    ASSERT_TRUE(fs::is_symlink(play / "config.ini.damaged"));
    EXPECT_EQ(fs::read_symlink(play / "config.ini.damaged"), link);
    EXPECT_EQ(NamesIn(dotfiles), std::vector<std::string>{"config.ini"});

    SaveOptions((play / "config.ini").string(), 900);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(play / "config.ini")));
    EXPECT_EQ(LoadOptions((play / "config.ini").string()), 900);
    std::ifstream left(dotfiles / "config.ini", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(left), {}), "cut");
}

// ---------------------------------------------------------------- permissions and owners

// The unprivileged user the refusals are tried as: the player themself, or,
// when the tests run as the superuser, whom no permission binds, "nobody".
struct TPlayer {
    uid_t User;
    gid_t Group;
    bool Switch;
};

std::optional<TPlayer> UnprivilegedPlayer()
{
    if (::geteuid() != 0)
        return TPlayer{::geteuid(), ::getegid(), false};
    const passwd *nobody = ::getpwnam("nobody");
    if (nobody == nullptr || nobody->pw_uid == 0)
        return std::nullopt;
    return TPlayer{nobody->pw_uid, nobody->pw_gid, true};
}

// Runs `save` in a child process as `player`, a member of `shared` too when
// given; its result: 0 saved, 1 refused with EInOutError, anything else a fault.
int SaveAs(const TPlayer &player, const std::function<void()> &save, std::optional<gid_t> shared = std::nullopt)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const gid_t groups[] = {shared.value_or(0)};
        if (player.Switch && (::setgroups(shared ? 1 : 0, groups) != 0 || ::setgid(player.Group) != 0 ||
                              ::setuid(player.User) != 0))
            ::_exit(3);
        try {
            save();
            ::_exit(0);
        } catch (const EInOutError &) {
            ::_exit(1);
        } catch (...) {
            ::_exit(2);
        }
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

struct TOwnerCase : TNamedCase {
    mode_t Mode;
    // Who owns the file before the save: the player, or the superuser (in the
    // player's group), which needs the tests to run as the superuser.
    bool PlayersOwn;
    // Whether the player may write it, so the save replaces it.
    bool Replaced;
};

constexpr TOwnerCase OwnerCases[] = {
    {"OwnPrivate0600", 0600, true, true},
    {"OwnGroupReadable0640", 0640, true, true},
    {"OwnReadOnly0444", 0444, true, false},
    {"OthersReadOnlyToThePlayer0644", 0644, false, false},
    // Writable through the group: replaced, with the mode and group kept; the
    // player may not give a file to another user, so it becomes theirs.
    {"OthersGroupWritable0664", 0664, false, true},
};

using OwnerAndMode = testing::TestWithParam<std::tuple<TFileKind, TOwnerCase>>;

// Regression: the rename replaced read-only files and files of other users
// after the dialog's plain question, and gave every new file mode 0644 and the
// player as owner.
TEST_P(OwnerAndMode, SaveKeepsWhatTheOldFilePromisedOrIsRefused)
{
    const auto &[kind, owner] = GetParam();
    const std::optional<TPlayer> player = UnprivilegedPlayer();
    if (!player)
        GTEST_SKIP() << "running as the superuser and no user \"nobody\" to try this as";
    if (!owner.PlayersOwn && ::geteuid() != 0)
        GTEST_SKIP() << "a file of another user can be made only by the superuser";

    TTempFolder folder;
    // The player may write the folder, so only the file's own permissions
    // stand between them and the rename.
    ASSERT_EQ(::chown(folder.path.c_str(), player->User, player->Group), 0) << std::strerror(errno);
    const std::string path = folder.File(kind.FileName);
    kind.Save(path, kind.Marks[0]);
    const uid_t fileOwner = owner.PlayersOwn ? player->User : 0;
    ASSERT_EQ(::chown(path.c_str(), fileOwner, player->Group), 0) << std::strerror(errno);
    ASSERT_EQ(::chmod(path.c_str(), owner.Mode), 0);
    const int before = kind.Load(path);

    const int result = SaveAs(*player, [&kind, &path] { kind.Save(path, kind.Marks[1]); });

    EXPECT_EQ(result, owner.Replaced ? 0 : 1) << "0 saved, 1 refused";
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, owner.Mode);
    EXPECT_EQ(after.st_gid, player->Group);
    EXPECT_EQ(after.st_uid, owner.Replaced ? player->User : fileOwner);
    EXPECT_EQ(kind.Load(path), owner.Replaced ? kind.Marks[1] : before);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{kind.FileName});
}

INSTANTIATE_TEST_SUITE_P(FileKinds, OwnerAndMode, testing::Combine(testing::ValuesIn(FileKinds), testing::ValuesIn(OwnerCases)),
                         KindAndCaseName<TOwnerCase>);

// The superuser may give the file back to its owner: a file of another user
// that the superuser saves stays that user's, with its group and mode.
TEST(OwnerAndModeOfTheSuperuser, FileOfAnotherUserKeepsItsOwner)
{
    const std::optional<TPlayer> player = UnprivilegedPlayer();
    if (::geteuid() != 0 || !player)
        GTEST_SKIP() << "needs the superuser and a user \"nobody\"";
    TTempFolder folder;
    const std::string path = folder.File("my.sav");
    SaveGame(path, 8);
    ASSERT_EQ(::chown(path.c_str(), player->User, player->Group), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

    SaveGame(path, 11);

    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, player->User);
    EXPECT_EQ(after.st_gid, player->Group);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(LoadGame(path), 11);
}

// A group the player shares with others, not their own: the file's group is
// a number of its own, so a save that gave the file the owner's number as its
// group, or the player's own group, shows.
struct TSharedGroupCase : TNamedCase {
    // Who owns the file before the save: the player, or the superuser.
    bool PlayersOwn;
    // Who saves: the player, or the superuser.
    bool PlayerSaves;
};

constexpr TSharedGroupCase SharedGroupCases[] = {
    {"PlayerSavesTheirOwnFile", true, true},
    {"PlayerSavesTheSuperusersGroupWritableFile", false, true},
    {"SuperuserSavesThePlayersFile", true, false},
};

using SharedGroup = testing::TestWithParam<std::tuple<TFileKind, TSharedGroupCase>>;

// Regression: the owner's id was passed as the group, so a save over a file
// of a shared group gave it the group numbered as its owner.
TEST_P(SharedGroup, SaveKeepsTheFilesGroup)
{
    const auto &[kind, shared] = GetParam();
    const std::optional<TPlayer> player = UnprivilegedPlayer();
    if (::geteuid() != 0 || !player || !player->Switch)
        GTEST_SKIP() << "needs the superuser and a user \"nobody\"";
    // Any number other than both users' and the player's own group.
    constexpr gid_t Group = 4242;
    ASSERT_NE(Group, player->Group);
    ASSERT_NE(Group, player->User);

    TTempFolder folder;
    ASSERT_EQ(::chown(folder.path.c_str(), player->User, Group), 0) << std::strerror(errno);
    ASSERT_EQ(::chmod(folder.path.c_str(), 0775), 0);
    const std::string path = folder.File(kind.FileName);
    kind.Save(path, kind.Marks[0]);
    const uid_t fileOwner = shared.PlayersOwn ? player->User : 0;
    ASSERT_EQ(::chown(path.c_str(), fileOwner, Group), 0) << std::strerror(errno);
    ASSERT_EQ(::chmod(path.c_str(), 0664), 0);

    const auto save = [&kind, &path] { kind.Save(path, kind.Marks[1]); };
    if (shared.PlayerSaves)
        ASSERT_EQ(SaveAs(*player, save, Group), 0) << "0 saved, 1 refused";
    else
        save();

    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_gid, Group);
    // Only the superuser may give a file to another user.
    EXPECT_EQ(after.st_uid, shared.PlayerSaves ? player->User : fileOwner);
    EXPECT_EQ(after.st_mode & 07777, 0664u);
    EXPECT_EQ(kind.Load(path), kind.Marks[1]);
}

INSTANTIATE_TEST_SUITE_P(FileKinds, SharedGroup,
                         testing::Combine(testing::ValuesIn(FileKinds), testing::ValuesIn(SharedGroupCases)),
                         KindAndCaseName<TSharedGroupCase>);

// ---------------------------------------------------------------- long names

struct TNameCase : TNamedCase {
    std::string (*Make)();
};

// Names of 1, 200 and 255 bytes (the longest a folder takes), and names of
// 255 bytes in two-, three- and four-byte letters, whose temporary names must
// not end inside a letter. In each a letter straddles the byte where a
// temporary name must cut, with its last byte there.
const TNameCase NameCases[] = {
    {"OneByte", [] { return std::string("g"); }},
    {"TwoHundredBytes", [] { return std::string(196, 'g') + ".sav"; }},
    {"TwoHundredFiftyFiveBytes", [] { return std::string(251, 'g') + ".sav"; }},
    {"TwoHundredFiftyFiveBytesOfTwoByteLetters",
     [] {
         // Two letters first, so that a letter straddles the byte where a
         // temporary name must cut.
         std::string name = "gg";
         while (name.size() < 254)
             name += "\xC3\xA9"; // é
         return name + "g";
     }},
    // The cut falls on the third byte of a letter: two steps back.
    {"TwoHundredFiftyFiveBytesOfThreeByteLetters",
     [] {
         std::string name = "gg";
         while (name.size() < 254)
             name += "\xE2\x82\xAC"; // the euro sign
         return name + "g";
     }},
    // The cut falls on the fourth byte of a letter: three steps back.
    {"TwoHundredFiftyFiveBytesOfFourByteLetters",
     [] {
         std::string name = "gggg";
         while (name.size() < 251)
             name += "\xF0\x9F\x98\x80"; // a smiling face
         return name + "ggg";
     }},
};

using LongName = testing::TestWithParam<TNameCase>;

bool EndsInsideALetter(const std::string &text, std::size_t length)
{
    return length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80;
}

// Regression: names of 248 to 255 bytes gave "File I/O error.", since the
// temporary name added 8 bytes. A save killed after making its temporary file
// leaves it behind; the next save must still find and remove it.
TEST_P(LongName, SavesLoadsAndItsKilledSavesLeftoverIsRemoved)
{
    const std::string name = GetParam().Make();
    TTempFolder folder;
    const std::string path = folder.File(name);

    // A file size limit of 0 kills the save with SIGXFSZ at its first write,
    // right after it made its temporary file.
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        ::setrlimit(RLIMIT_FSIZE, &none);
        ::signal(SIGXFSZ, SIG_DFL);
        try {
            SaveGame(path, 8);
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ)
        << "the save was not killed at its write: it could not make its temporary file";
    const std::vector<std::string> left = folder.Names();
    ASSERT_EQ(left.size(), 1u);
    const std::string &temporary = left[0];
    ASSERT_GT(temporary.size(), 8u);
    const std::string stem = temporary.substr(1, temporary.size() - 8);
    EXPECT_EQ(temporary[0], '.');
    EXPECT_EQ(name.compare(0, stem.size(), stem), 0) << "not a temporary of " << name << ": " << temporary;
    EXPECT_FALSE(EndsInsideALetter(name, stem.size())) << temporary;

    SaveGame(path, 11);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{name});
    EXPECT_EQ(LoadGame(path), 11);
}

INSTANTIATE_TEST_SUITE_P(Names, LongName, testing::ValuesIn(NameCases),
                         CaseName);

} // namespace
