// Reading and writing the settings file "config.ini" (options and record).
#pragma once

#include <memory>
#include <string>

class TOption;

inline constexpr int SettingsMagic = 123456789;
inline constexpr const char *SettingsFileName = "config.ini";

// The options and records kept between runs: 14 little-endian integers.
// A missing file is a first start and gives the default options; a file with
// another magic number gives the defaults too. A file that cannot be read, or
// that ends before its 13 values, raises EInOutError.
std::unique_ptr<TOption> LoadSettings(const std::string &path);
// Replaces the file only once the new one is completely written.
void SaveSettings(const std::string &path, const TOption &options);
