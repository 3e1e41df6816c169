#include "USettings.h"

#include "UOption.h"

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

std::unique_ptr<TOption> LoadSettings(const std::string &path)
{
    auto options = std::make_unique<TOption>();
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error)
        return options;

    std::istringstream bytes(ReadSettingsBytes(path), std::ios::binary);
    TIntReader file(bytes);
    try {
        if (file.Read() != SettingsMagic)
            return options;
        // Width before Speed and Height before Level, so the stored board size
        // bounds them.
        options->SetRecordLines(file.Read());
        options->SetRecordScore(file.Read());
        options->SetWidth(file.Read());
        options->SetHeight(file.Read());
        options->SetSpeed(file.Read());
        options->SetLevel(file.Read());
        options->SetRotateLeft(file.ReadBool());
        options->SetLevelChange(file.ReadBool());
        options->SetInvisible(file.ReadBool());
        options->SetLimited(file.ReadBool());
        options->SetSkill(file.Read());
        options->SetNextCount(file.Read());
        options->SetFigureLimit(file.Read());
    } catch (const EInOutError &) {
        const std::size_t size = bytes.str().size();
        throw EDamagedSettings("The settings file " + Quoted(path) + " is damaged: " +
                               (size == 0 ? std::string("it is empty.")
                                          : "it is only " + std::to_string(size) + " bytes long."));
    }
    return options;
}

void SaveSettings(const std::string &path, const TOption &options)
{
    ReplaceFile(path, [&options](TIntWriter &file) {
        file.Write(SettingsMagic);
        file.Write(options.RecordLines());
        file.Write(options.RecordScore());
        file.Write(options.Width());
        file.Write(options.Height());
        file.Write(options.Speed());
        file.Write(options.Level());
        file.WriteBool(options.RotateLeft());
        file.WriteBool(options.LevelChange());
        file.WriteBool(options.Invisible());
        file.WriteBool(options.Limited());
        file.Write(options.Skill());
        file.Write(options.NextCount());
        file.Write(options.FigureLimit());
    });
}

std::string DamagedSettingsPath(const std::string &path) { return path + ".damaged"; }

TStartSettings LoadStartSettings(const std::string &path)
{
    try {
        return {LoadSettings(path), {}};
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
        return {std::make_unique<TOption>(), kept};
    }
}
