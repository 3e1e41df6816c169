#include "UIntFile.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <streambuf>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a name holds when it is not an ordinary file, for messages.
const char *KindOfNonFile(mode_t mode)
{
    return S_ISDIR(mode)    ? "a folder"
           : S_ISFIFO(mode) ? "a named pipe"
           : S_ISCHR(mode)  ? "a character device"
           : S_ISBLK(mode)  ? "a block device"
           : S_ISSOCK(mode) ? "a socket"
                            : "something else";
}

std::string NotAFile(mode_t mode) { return std::string("it is ") + KindOfNonFile(mode) + ", not a file"; }

} // namespace

int OpenOrdinaryFile(const std::string &path, std::string &whyNot)
{
    // O_NONBLOCK lets a named pipe open without a writer; for an ordinary
    // file it changes nothing, and anything else is closed unread.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        // A socket cannot be opened at all; say what it is rather than why.
        struct stat found {};
        whyNot = ::stat(path.c_str(), &found) == 0 && !S_ISREG(found.st_mode) ? NotAFile(found.st_mode)
                                                                              : std::strerror(error);
        return -1;
    }
    struct stat found {};
    if (::fstat(fd, &found) != 0)
        whyNot = std::strerror(errno);
    else if (!S_ISREG(found.st_mode))
        whyNot = NotAFile(found.st_mode);
    else
        return fd;
    ::close(fd);
    return -1;
}

std::string FinalTarget(const std::string &path)
{
    // As many links as the system itself follows before it gives up.
    constexpr int MaxLinks = 40;
    std::filesystem::path current(path);
    for (int links = 0; links <= MaxLinks; ++links) {
        struct stat found {};
        if (::lstat(current.c_str(), &found) != 0 || !S_ISLNK(found.st_mode))
            return current.string();
        std::vector<char> to(static_cast<std::size_t>(found.st_size > 0 ? found.st_size : PATH_MAX) + 1);
        const ssize_t length = ::readlink(current.c_str(), to.data(), to.size());
        if (length < 0)
            throw EInOutError("cannot follow the link " + current.string() + ": " + std::strerror(errno));
        if (static_cast<std::size_t>(length) == to.size())
            throw EInOutError("cannot follow the link " + current.string() + ": it changed while read");
        const std::filesystem::path next(std::string(to.data(), static_cast<std::size_t>(length)));
        // A relative link is relative to the folder that holds it.
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    throw EInOutError("cannot follow the link " + path + ": " + std::strerror(ELOOP));
}

namespace {

// Reads an open descriptor, which it closes. A failed read ends the input as
// the end of the file does, and is remembered for the message.
class TDescriptorBuffer : public std::streambuf {
public:
    explicit TDescriptorBuffer(int fd) : fd(fd) {}
    ~TDescriptorBuffer() override { ::close(fd); }
    TDescriptorBuffer(const TDescriptorBuffer &) = delete;
    TDescriptorBuffer &operator=(const TDescriptorBuffer &) = delete;

    int Failure() const { return failure; }

protected:
    int_type underflow() override
    {
        for (;;) {
            const ssize_t n = ::read(fd, buffer.data(), buffer.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                failure = errno;
            if (n <= 0)
                return traits_type::eof();
            setg(buffer.data(), buffer.data(), buffer.data() + n);
            return traits_type::to_int_type(buffer[0]);
        }
    }

private:
    int fd;
    int failure = 0;
    std::array<char, 4096> buffer{};
};

int OpenForReader(const std::string &path)
{
    std::string whyNot;
    const int fd = OpenOrdinaryFile(path, whyNot);
    if (fd < 0)
        throw EInOutError("cannot open " + path + ": " + whyNot);
    return fd;
}

} // namespace

struct TIntReader::TFileStream {
    explicit TFileStream(int fd) : buffer(fd), stream(&buffer) {}

    TDescriptorBuffer buffer;
    std::istream stream;
};

TIntReader::TIntReader(const std::string &path)
    : file(std::make_unique<TFileStream>(OpenForReader(path))), in(file->stream)
{
}

TIntReader::TIntReader(std::istream &stream) : in(stream) {}

TIntReader::~TIntReader() = default;

std::int32_t TIntReader::Read()
{
    std::array<unsigned char, 4> bytes{};
    if (!in.read(reinterpret_cast<char *>(bytes.data()), 4)) {
        if (file && file->buffer.Failure() != 0)
            throw EInOutError(std::string("read failed: ") + std::strerror(file->buffer.Failure()));
        throw EInOutError("unexpected end of file");
    }
    const std::uint32_t value = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 |
                                std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24;
    return static_cast<std::int32_t>(value);
}

TIntWriter::TIntWriter(std::ostream &stream) : out(stream) {}

void TIntWriter::Write(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    const std::array<char, 4> bytes{static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8 & 0xFF),
                                    static_cast<char>(bits >> 16 & 0xFF), static_cast<char>(bits >> 24 & 0xFF)};
    if (!out.write(bytes.data(), 4))
        throw EInOutError("write failed");
}

namespace {

constexpr std::string_view NameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t NameSuffixLength = 6; // the XXXXXX that mkstemp replaces

// The part of the target's name that its temporary names begin with: the
// whole name, or as much of it as leaves room in the longest name a folder
// takes for the dots and the six letters, cut before a character and not
// inside one, so that every name the player may give can be saved.
std::string TemporaryStem(const std::string &target)
{
    constexpr std::size_t Room = NAME_MAX - 2 - NameSuffixLength;
    if (target.size() <= Room)
        return target;
    std::size_t length = Room;
    while (length > 0 && (static_cast<unsigned char>(target[length]) & 0xC0) == 0x80)
        --length;
    return target.substr(0, length);
}

// Whether `name` is one of our temporary names for the file `target`:
// "." + stem + "." + six letters or digits, as mkstemp makes them.
bool IsTemporaryNameOf(const std::string &name, const std::string &target)
{
    const std::string prefix = "." + TemporaryStem(target) + ".";
    return name.size() == prefix.size() + NameSuffixLength && name.compare(0, prefix.size(), prefix) == 0 &&
           name.find_first_not_of(NameCharacters, prefix.size()) == std::string::npos;
}

// A write killed between creating its temporary file and renaming it leaves the
// file behind, hidden beside the target. Every later write of the same target
// removes such leftovers: files of exactly our temporary-name pattern for this
// target, never another name, a folder or a link, and never one that a living
// writer still holds locked. Failing to remove one does not fail the write,
// which is complete by now; the next write tries again.
void RemoveLeftovers(const std::string &target)
{
    const std::filesystem::path path(target);
    const std::filesystem::path folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    const std::string targetName = path.filename().string();
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!IsTemporaryNameOf(name, targetName) || !entry->is_regular_file(error) || error) {
            error.clear();
            continue;
        }
        const int fd = ::open(entry->path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(entry->path().c_str());
        ::close(fd);
    }
}

// What the file about to be replaced asks of its successor, and whether it
// may be replaced at all: only an ordinary file the player may write, as a
// write into it would have needed. No file yet asks for nothing.
struct TOldFile {
    explicit TOldFile(const std::string &target)
    {
        struct stat found {};
        if (::lstat(target.c_str(), &found) != 0)
            return;
        if (!S_ISREG(found.st_mode))
            throw EInOutError("cannot replace " + target + ": " + NotAFile(found.st_mode));
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            throw EInOutError("cannot replace " + target + ": " + std::strerror(errno));
        exists = true;
        mode = found.st_mode & 07777;
        owner = found.st_uid;
        group = found.st_gid;
    }

    bool exists = false;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
};

// Closes the descriptor and removes the temporary file unless it was renamed.
class TTempFile {
public:
    TTempFile(const std::string &target, const TOldFile &old)
    {
        std::filesystem::path folder = std::filesystem::path(target).parent_path();
        std::string pattern = (folder.empty() ? std::string(".") : folder.string()) + "/." +
                              TemporaryStem(std::filesystem::path(target).filename().string()) + ".XXXXXX";
        name.assign(pattern.begin(), pattern.end());
        name.push_back('\0');
        fd = ::mkstemp(name.data());
        if (fd < 0)
            throw EInOutError("cannot create a file next to " + target + ": " + std::strerror(errno));
        // Held until the file is renamed or removed: a lock that a killed
        // writer cannot keep tells its leftover from a write still under way.
        ::flock(fd, LOCK_EX);
        if (old.exists) {
            // The owner first: changing it clears the set-user and set-group
            // bits that the mode then puts back. Where the player may not give
            // the file away, the group alone may still be one of theirs.
            if (::fchown(fd, old.owner, old.group) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.group) != 0) {
                // Neither: the file is the player's, as a file they create is.
            }
            ::fchmod(fd, old.mode);
        } else {
            // mkstemp makes the file private; give it the permissions a file
            // created the ordinary way would get.
            const mode_t mask = ::umask(0);
            ::umask(mask);
            ::fchmod(fd, 0666 & ~mask);
        }
    }
    ~TTempFile()
    {
        if (fd >= 0)
            ::close(fd);
        if (!renamed)
            ::unlink(name.data());
    }
    TTempFile(const TTempFile &) = delete;
    TTempFile &operator=(const TTempFile &) = delete;

    void WriteAll(const std::string &bytes)
    {
        const char *p = bytes.data();
        std::size_t left = bytes.size();
        while (left > 0) {
            const ssize_t n = ::write(fd, p, left);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                throw EInOutError(std::string("write failed: ") + std::strerror(errno));
            }
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        // The data must be on disk before the rename makes it the file, or a
        // crash right after could leave an empty file under the old name.
        if (::fsync(fd) != 0)
            throw EInOutError(std::string("flush failed: ") + std::strerror(errno));
    }

    // Renames the written file over the target, still open and locked so that
    // no other writer takes it for a leftover, then closes it.
    void RenameTo(const std::string &target)
    {
        if (::rename(name.data(), target.c_str()) != 0)
            throw EInOutError("cannot replace " + target + ": " + std::strerror(errno));
        renamed = true;
        RemoveLeftovers(target);
        const int closing = fd;
        fd = -1;
        if (::close(closing) != 0)
            throw EInOutError(std::string("close failed: ") + std::strerror(errno));
    }

private:
    std::vector<char> name;
    int fd = -1;
    bool renamed = false;
};

} // namespace

void RemoveLeftoverTemporaries(const std::string &path)
{
    std::string target = path;
    try {
        target = FinalTarget(path);
    } catch (const EInOutError &) {
        // A link that cannot be followed has no temporaries of ours beside
        // its end; those beside the name itself may still go.
    }
    RemoveLeftovers(target);
}

std::string DamagedPath(const std::string &path) { return path + ".damaged"; }

std::string LinkFound(const std::string &path)
{
    struct stat found {};
    if (::lstat(path.c_str(), &found) != 0 || !S_ISLNK(found.st_mode))
        return {};
    std::error_code error;
    const std::string to = std::filesystem::read_symlink(path, error).string();
    const std::string quoted = "\"" + to + "\"";
    struct stat end {};
    if (::stat(path.c_str(), &end) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return "a dangling link: " + quoted + ", where it leads, does not exist";
        return "a link that leads nowhere: " + quoted + " (" + std::strerror(errno) + ")";
    }
    if (S_ISREG(end.st_mode))
        return "a link to the file " + quoted;
    return std::string("a link to ") + KindOfNonFile(end.st_mode) + " (" + quoted + "), not to a file";
}

std::string MoveAside(const std::string &path, const std::string &damage)
{
    // The name itself, never what a link at it leads to: that may lie anywhere
    // and be anything, and is not the game's to move.
    const std::string kept = DamagedPath(path);
    const auto failed = [&](const std::string &why) {
        return EInOutError(damage + " Moving it aside to \"" + kept + "\" failed: " + why + ".");
    };
    // An older damaged file, or a link set aside before, may go; anything
    // else under that name stays where it is.
    struct stat older {};
    if (::lstat(kept.c_str(), &older) == 0 && !S_ISREG(older.st_mode) && !S_ISLNK(older.st_mode))
        throw failed(std::string("the name holds ") + KindOfNonFile(older.st_mode));
    if (std::rename(path.c_str(), kept.c_str()) != 0)
        throw failed(std::strerror(errno));
    return kept;
}

void ReplaceFile(const std::string &path, const std::function<void(TIntWriter &)> &write)
{
    std::ostringstream buffer(std::ios::binary);
    TIntWriter writer(buffer);
    write(writer);
    ReplaceFileBytes(path, buffer.str());
}

void ReplaceFileBytes(const std::string &path, const std::string &bytes)
{
    const std::string target = FinalTarget(path);
    const TOldFile old(target);
    TTempFile temp(target, old);
    temp.WriteAll(bytes);
    temp.RenameTo(target);
}
