// Reading and writing the settings file "config.ini" (options and record).
#pragma once

#include "UIntFile.h"

#include <memory>
#include <string>

class TOption;

inline constexpr int SettingsMagic = 123456789;
inline constexpr const char *SettingsFileName = "config.ini";

// The settings file exists and could be opened, but its contents cannot be read
// as settings: it ends before its values, or reading it failed.
class EDamagedSettings : public EInOutError {
public:
    using EInOutError::EInOutError;
};

// The options and records kept between runs: 14 little-endian integers.
// A missing file is a first start and gives the default options; a file with
// another magic number gives the defaults too. A file that cannot be opened (no
// permission; a folder, named pipe, device or socket of that name) raises
// EInOutError; one that can be opened but not read as settings raises
// EDamagedSettings. A link is followed, and a save replaces the file at its end.
std::unique_ptr<TOption> LoadSettings(const std::string &path);
// Replaces the file only once the new one is completely written.
void SaveSettings(const std::string &path, const TOption &options);

// Where a damaged settings file at `path` is kept: the same name with ".damaged".
std::string DamagedSettingsPath(const std::string &path);

struct TStartSettings {
    std::unique_ptr<TOption> Options;
    // Empty, or the file was damaged: it now lies under this name, untouched,
    // and Options holds the first-start defaults. For a link to the settings
    // that is beside the file the link leads to, so the link stays whole.
    std::string DamagedKeptAs;
};

// The settings the game starts with. Writes are atomic, so a damaged file comes
// from outside and the player could not repair it from the game: instead of
// refusing to start, it is renamed aside (replacing an older damaged one) and
// the defaults are used. Nothing is deleted, so the record in it can still be
// recovered by hand. A file that cannot be opened, or a damaged one that cannot
// be renamed (a folder without write permission), raises EInOutError with a
// message for the player that names what failed.
TStartSettings LoadStartSettings(const std::string &path);
