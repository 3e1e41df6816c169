// LoadTableFile and SaveTableFile: how the game's tables of best games (the
// settings' kinds in "bestgames.txt", the puzzles' days in "puzzlegames.txt")
// are read and written, the same for both.
#pragma once

#include "UBestGames.h"
#include "UFileLock.h"
#include "UIntFile.h"

#include <functional>
#include <string>
#include <utility>

inline std::string NewerVersionOf(const std::string &path)
{
    return "\"" + path + "\" was written by a later version of Plenko";
}

// TFile has Table, OnDisk, ReadOnlyBecause and KeptAside; `read` gives what
// the file holds now (Table, Damaged, Newer) and raises EInOutError when it
// cannot be read; `merge(onDisk, readBefore, mine)` merges as MergeBestGames.
// `what` names the table in the message of a save refused.
template <class TFile, class TRead, class TMerge, class TTable>
void SaveTableFile(const std::string &path, TFile &file, const std::string &what, TRead read, TMerge merge,
                   const std::function<void(const TTable &merged)> &beforeReplace)
{
    if (!file.ReadOnlyBecause.empty())
        throw EInOutError(what + " are not saved: " + file.ReadOnlyBecause);
    // Another window on the same folder may have written since this one read:
    // what is on disk now is merged with what this run added, never replaced
    // by this run's view of it.
    const TFileLock lock(path);
    auto now = read(path);
    if (now.Newer) {
        file.ReadOnlyBecause = NewerVersionOf(path);
        throw EInOutError(what + " are not saved: " + file.ReadOnlyBecause);
    }
    if (!now.Damaged.empty())
        AppendLines(DamagedBestGamesPath(path), now.Damaged);
    TTable merged = merge(now.Table, file.OnDisk, file.Table);
    if (beforeReplace)
        beforeReplace(merged);
    ReplaceFileBytes(path, merged.Text());
    file.KeptAside += static_cast<int>(now.Damaged.size());
    file.Table = merged;
    file.OnDisk = std::move(merged);
}

// Loads the file as `read` reads it; damaged lines are set aside by a save
// (`save(path, file)`), which reads the file again under its lock.
template <class TFile, class TRead, class TSave> TFile LoadTableFile(const std::string &path, TRead read, TSave save)
{
    TFile file;
    decltype(read(path)) found;
    try {
        found = read(path);
    } catch (const EInOutError &error) {
        file.ReadOnlyBecause = error.what();
        return file;
    }
    file.Table = found.Table;
    file.OnDisk = std::move(found.Table);
    if (found.Newer) {
        file.ReadOnlyBecause = NewerVersionOf(path);
        return file;
    }
    if (found.Damaged.empty())
        return file;
    try {
        save(path, file);
    } catch (const EInOutError &error) {
        // Not rewritten: the damaged lines stay where they are.
        file.ReadOnlyBecause = error.what();
    }
    return file;
}
