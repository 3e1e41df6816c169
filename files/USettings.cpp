#include "USettings.h"

#include "UFileLock.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <type_traits>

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

// Every stored value in the file's order, handed to `visit` by reference, so
// that reading and writing share one list.
template <class TValues, class TVisit> void ForEachStoredValue(TValues &values, TVisit visit)
{
    visit(values.RecordLines);
    visit(values.RecordScore);
    visit(values.Width);
    visit(values.Height);
    visit(values.Speed);
    visit(values.Level);
    visit(values.RotateLeft);
    visit(values.LevelChange);
    visit(values.Invisible);
    visit(values.Limited);
    visit(values.Skill);
    visit(values.NextCount);
    visit(values.FigureLimit);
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
        ForEachStoredValue(values, [&file](auto &value) {
            if constexpr (std::is_same_v<decltype(value), bool &>)
                value = file.ReadBool();
            else
                value = file.Read();
        });
    } catch (const EInOutError &) {
        const std::size_t size = bytes.str().size();
        throw EDamagedSettings("The settings file " + Quoted(path) + " is damaged: " +
                               (size == 0 ? std::string("it is empty.")
                                          : "it is only " + std::to_string(size) + " bytes long."));
    }
    return values;
}

bool RecordBeats(std::int32_t score, std::int32_t rows, std::int32_t recordScore, std::int32_t recordRows)
{
    return score > recordScore || (score == recordScore && rows < recordRows);
}

TSettingsValues WriteSettingsFile(const std::string &path, const TSettingsValues &mine)
{
    const TFileLock lock(path);
    TSettingsValues values = mine;
    std::optional<TSettingsValues> onDisk;
    try {
        onDisk = ReadSettingsFile(path);
    } catch (const EInOutError &) {
        // Nothing to keep from a file that does not read as settings; the
        // write itself says if it cannot replace it.
    }
    // As the options would read them: a negative count is 0.
    if (onDisk && RecordBeats(std::max(onDisk->RecordScore, 0), std::max(onDisk->RecordLines, 0), values.RecordScore,
                              values.RecordLines)) {
        values.RecordScore = std::max(onDisk->RecordScore, 0);
        values.RecordLines = std::max(onDisk->RecordLines, 0);
    }
    ReplaceFile(path, [&values](TIntWriter &file) {
        file.Write(SettingsMagic);
        ForEachStoredValue(values, [&file](const auto &value) {
            if constexpr (std::is_same_v<decltype(value), const bool &>)
                file.WriteBool(value);
            else
                file.Write(value);
        });
    });
    return values;
}

std::string DamagedSettingsPath(const std::string &path) { return DamagedPath(path); }

TStartSettingsValues ReadStartSettingsFile(const std::string &path)
{
    try {
        return {ReadSettingsFile(path), {}};
    } catch (const EDamagedSettings &damage) {
        const std::string kept = MoveAside(path, damage.what());
        return {std::nullopt, kept};
    }
}
