// Any byte sequence as the settings file. Reading it may only fail with
// EInOutError (a file too short to hold its values); whatever reads must keep
// the option ranges and must come back unchanged through the write at close
// and the read at the next start, or the player loses the chosen options and
// the records.

#include "FuzzFolder.h"
#include "UIntFile.h"
#include "UOption.h"
#include "USettings.h"
#include "WordMutator.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <string>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string &what) { FuzzFolder::Fail("settings file", what); }

using FuzzFolder::ReadWholeFile;

void CheckRanges(const TMenuOptions &options)
{
    const bool inRange = options.Width() >= 8 && options.Width() <= 12 && options.Height() >= 8 &&
                         options.Height() <= 22 && options.Speed() >= 0 && options.Speed() <= options.Width() - 4 &&
                         options.Level() >= 0 && options.Level() <= options.Height() - 8 && options.Skill() >= 0 &&
                         options.Skill() <= 7 &&
                         options.NextCount() >= 1 && options.NextCount() <= 4 && options.FigureLimit() >= 10 &&
                         options.FigureLimit() <= TOption::MaxFigureLimit && options.RecordLines() >= 0 &&
                         options.RecordScore() >= 0;
    if (!inRange)
        Fail("options read from the file are out of range");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzFolder::Make("settings");
    return 0;
}

// Whole words at the ends of the 32-bit range into the values behind the magic
// number.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t *data, std::size_t size, std::size_t maxSize,
                                               unsigned seed)
{
    return fuzzwords::Mutate(data, size, maxSize, seed, 4, 56);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fs::path path = FuzzFolder::Folder() / SettingsFileName;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
        if (!out.flush())
            Fail("cannot write the input file");
    }

    std::unique_ptr<TMenuOptions> options;
    try {
        TStartSettings read = LoadStartSettings(path.string());
        // A damaged file is set aside whole, as the game does at start; the
        // next input needs the folder to itself.
        if (!read.DamagedKeptAs.empty()) {
            fs::remove(read.DamagedKeptAs);
            return 0;
        }
        options = std::move(read.Options);
    } catch (const EInOutError &) {
        return 0;
    }
    CheckRanges(*options);

    SaveSettings(path.string(), *options);
    const std::string written = ReadWholeFile(path);
    if (written.size() != 56)
        Fail("the written file is " + std::to_string(written.size()) + " bytes long instead of 56");
    std::unique_ptr<TMenuOptions> again;
    try {
        TStartSettings read = LoadStartSettings(path.string());
        if (!read.DamagedKeptAs.empty())
            Fail("the written file reads as damaged");
        again = std::move(read.Options);
    } catch (const std::exception &error) {
        Fail(std::string("the written file does not read again: ") + error.what());
    }
    if (!(*again == *options))
        Fail("the written file reads as other options");
    SaveSettings(path.string(), *again);
    if (ReadWholeFile(path) != written)
        Fail("writing the same options twice gives different files");

    std::error_code error;
    for (const auto &entry : fs::directory_iterator(FuzzFolder::Folder(), error))
        if (entry.path().filename() != SettingsFileName)
            Fail("a temporary file was left beside the settings file: " + entry.path().filename().string());
    return 0;
}
