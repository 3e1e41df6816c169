#include "UIntFile.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

TIntReader::TIntReader(const std::string &path)
    : file(std::make_unique<std::ifstream>(path, std::ios::binary | std::ios::in)), in(*file)
{
    if (!*file)
        throw EInOutError("cannot open " + path);
}

TIntReader::TIntReader(std::istream &stream) : in(stream) {}

std::int32_t TIntReader::Read()
{
    std::array<unsigned char, 4> bytes{};
    if (!in.read(reinterpret_cast<char *>(bytes.data()), 4))
        throw EInOutError("unexpected end of file");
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

// Whether `name` is one of our temporary names for the file `target`:
// "." + target + "." + six letters or digits, as mkstemp makes them.
bool IsTemporaryNameOf(const std::string &name, const std::string &target)
{
    const std::string prefix = "." + target + ".";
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

// Closes the descriptor and removes the temporary file unless it was renamed.
class TTempFile {
public:
    explicit TTempFile(const std::string &target)
    {
        std::filesystem::path folder = std::filesystem::path(target).parent_path();
        std::string pattern = (folder.empty() ? std::string(".") : folder.string()) + "/." +
                              std::filesystem::path(target).filename().string() + ".XXXXXX";
        name.assign(pattern.begin(), pattern.end());
        name.push_back('\0');
        fd = ::mkstemp(name.data());
        if (fd < 0)
            throw EInOutError("cannot create a file next to " + target + ": " + std::strerror(errno));
        // Held until the file is renamed or removed: a lock that a killed
        // writer cannot keep tells its leftover from a write still under way.
        ::flock(fd, LOCK_EX);
        // mkstemp makes the file private; give it the permissions a file created
        // the ordinary way would get.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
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

void ReplaceFile(const std::string &path, const std::function<void(TIntWriter &)> &write)
{
    std::ostringstream buffer(std::ios::binary);
    TIntWriter writer(buffer);
    write(writer);

    TTempFile temp(path);
    temp.WriteAll(buffer.str());
    temp.RenameTo(path);
}
