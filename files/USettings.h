// Reading and writing the settings file "config.ini" (options and record).
#pragma once

#include "UIntFile.h"

#include <cstdint>
#include <optional>
#include <string>

inline constexpr int SettingsMagic = 123456789;
inline constexpr const char *SettingsFileName = "config.ini";

// The settings file exists and could be opened, but its contents cannot be read
// as settings: it ends before its values, or reading it failed.
class EDamagedSettings : public EInOutError {
public:
    using EInOutError::EInOutError;
};

// What the settings file holds between runs, as stored: the chosen options and
// the record. The game's options clamp every value when they take it over.
struct TSettingsValues {
    std::int32_t RecordLines = 0;
    std::int32_t RecordScore = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t Speed = 0;
    std::int32_t Level = 0;
    bool RotateLeft = false;
    bool LevelChange = false;
    bool Invisible = false;
    bool Limited = false;
    std::int32_t Skill = 0;
    std::int32_t NextCount = 0;
    std::int32_t FigureLimit = 0;
};

// The file's 14 little-endian integers: the magic number, then the values.
// Nothing for a missing file (a first start) or one with another magic number:
// the game starts from its defaults then. A file that cannot be opened (no
// permission; a folder, named pipe, device or socket of that name) raises
// EInOutError; one that can be opened but not read as settings raises
// EDamagedSettings. A link is followed, and a write replaces the file at its end.
std::optional<TSettingsValues> ReadSettingsFile(const std::string &path);
// The record rule: a game beats the record with a higher score, or with the
// same score reached in fewer rows.
bool RecordBeats(std::int32_t score, std::int32_t rows, std::int32_t recordScore, std::int32_t recordRows);

// Replaces the file only once the new one is completely written. Another
// window on the same folder may have set a better record since this one read
// the file: under the data folder's lock (TFileLock) the file is read again
// and the better of the two records is written, with these options. Gives
// what was written.
TSettingsValues WriteSettingsFile(const std::string &path, const TSettingsValues &values);

// Where a damaged settings file at `path` is kept: the same name with ".damaged".
std::string DamagedSettingsPath(const std::string &path);

// The settings the game starts with, as stored. Writes are atomic, so a
// damaged file comes from outside and the player could not repair it from the
// game: instead of refusing to start, it is renamed aside (replacing an older
// damaged one) and the defaults are used. Nothing is deleted, so the record in
// it can still be recovered by hand. A file that cannot be opened, or a damaged
// one that cannot be renamed (a folder without write permission), raises
// EInOutError with a message for the player that names what failed.
struct TStartSettingsValues {
    std::optional<TSettingsValues> Values;
    // Empty, or the file was damaged: it now lies under this name, untouched.
    // A link to a damaged file is itself set aside under this name, and the
    // file it leads to is left as it was (MoveAside).
    std::string DamagedKeptAs;
};
TStartSettingsValues ReadStartSettingsFile(const std::string &path);
