#include "USettings.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>

#include <unistd.h>

namespace {

constexpr std::size_t SettingsBytes = 56;

std::string Quoted(const std::string &path) { return "\"" + path + "\""; }

// Closes the descriptor however the read ends.
class TDescriptor {
public:
    explicit TDescriptor(int fd) : fd(fd) {}
    ~TDescriptor() { ::close(fd); }
    TDescriptor(const TDescriptor &) = delete;
    TDescriptor &operator=(const TDescriptor &) = delete;
    int Get() const { return fd; }

private:
    int fd;
};

// The first SettingsBytes bytes of the file, fewer if it is shorter. Failing
// to open raises EInOutError; failing to read, EDamagedSettings.
std::string ReadSettingsBytes(const std::string &path)
{
    // Anything but an ordinary file under the name (a folder, a named pipe)
    // is not damage the game may set aside, and is refused before any read.
    std::string whyNot;
    const int fd = OpenOrdinaryFile(path, whyNot);
    if (fd < 0)
        throw EInOutError("Cannot open the settings file " + Quoted(path) + ": " + whyNot + ".");
    const TDescriptor file(fd);

    std::array<char, SettingsBytes> bytes{};
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.Get(), bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw EDamagedSettings("The settings file " + Quoted(path) + " is damaged: reading it failed (" +
                                   std::strerror(errno) + ").");
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return std::string(bytes.data(), got);
}

} // namespace

std::optional<TSettingsValues> ReadSettingsFile(const std::string &path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error)
        return std::nullopt;

    std::istringstream bytes(ReadSettingsBytes(path), std::ios::binary);
    TIntReader file(bytes);
    TSettingsValues values;
    try {
        if (file.Read() != SettingsMagic)
            return std::nullopt;
        values.RecordLines = file.Read();
        values.RecordScore = file.Read();
        values.Width = file.Read();
        values.Height = file.Read();
        values.Speed = file.Read();
        values.Level = file.Read();
        values.RotateLeft = file.ReadBool();
        values.LevelChange = file.ReadBool();
        values.Invisible = file.ReadBool();
        values.Limited = file.ReadBool();
        values.Skill = file.Read();
        values.NextCount = file.Read();
        values.FigureLimit = file.Read();
    } catch (const EInOutError &) {
        const std::size_t size = bytes.str().size();
        throw EDamagedSettings("The settings file " + Quoted(path) + " is damaged: " +
                               (size == 0 ? std::string("it is empty.")
                                          : "it is only " + std::to_string(size) + " bytes long."));
    }
    return values;
}

void WriteSettingsFile(const std::string &path, const TSettingsValues &values)
{
    ReplaceFile(path, [&values](TIntWriter &file) {
        file.Write(SettingsMagic);
        file.Write(values.RecordLines);
        file.Write(values.RecordScore);
        file.Write(values.Width);
        file.Write(values.Height);
        file.Write(values.Speed);
        file.Write(values.Level);
        file.WriteBool(values.RotateLeft);
        file.WriteBool(values.LevelChange);
        file.WriteBool(values.Invisible);
        file.WriteBool(values.Limited);
        file.Write(values.Skill);
        file.Write(values.NextCount);
        file.Write(values.FigureLimit);
    });
}

std::string DamagedSettingsPath(const std::string &path) { return path + ".damaged"; }

TStartSettingsValues ReadStartSettingsFile(const std::string &path)
{
    try {
        return {ReadSettingsFile(path), {}};
    } catch (const EDamagedSettings &damage) {
        // One rename: the damaged file is either still under its own name or
        // whole under the new one, and an older damaged file goes only when
        // this one takes its place.
        // A link is left in place for the next save to write through.
        const std::string damaged = FinalTarget(path);
        const std::string kept = DamagedSettingsPath(damaged);
        if (std::rename(damaged.c_str(), kept.c_str()) != 0)
            throw EInOutError(std::string(damage.what()) + " Moving it aside to " + Quoted(kept) + " failed: " +
                              std::strerror(errno) + ".");
        return {std::nullopt, kept};
    }
}
