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

// The same for a file of one record a line that is changed rather than
// merged (the replays, the reviews): under the data folder's lock the file
// is read again (`read(path)`, which gives Damaged and Newer and raises
// EInOutError when it cannot be read), its damaged lines appended to
// `damagedPath`, `change(now)` applied and the file replaced by `text(now)`.
// A later version raises EInOutError("<notSaved>: ...") and is left as it
// was. Gives what the file holds now; its Damaged were kept aside.
template <class TRead, class TChange, class TText>
auto RewriteLineFile(const std::string &path, const std::string &damagedPath, const std::string &notSaved,
                     TRead read, TChange change, TText text)
{
    const TFileLock lock(path);
    auto now = read(path);
    if (now.Newer)
        throw EInOutError(notSaved + ": " + NewerVersionOf(path));
    if (!now.Damaged.empty())
        AppendLines(damagedPath, now.Damaged);
    change(now);
    ReplaceFileBytes(path, text(now));
    return now;
}

// Loads such a file: `read(path)` as above, `take(found)` keeps what was
// read, `setAside(path)` rewrites the file without its damaged lines (by
// RewriteLineFile) and gives what it then holds. Gives why the file is
// read-only, or nothing; `keptAside` counts the lines set aside.
template <class TRead, class TSetAside, class TTake>
std::string LoadLineFile(const std::string &path, TRead read, TSetAside setAside, TTake take, int &keptAside)
{
    decltype(read(path)) found;
    try {
        found = read(path);
    } catch (const EInOutError &error) {
        return error.what();
    }
    if (found.Newer) {
        take(found);
        return NewerVersionOf(path);
    }
    if (found.Damaged.empty()) {
        take(found);
        return {};
    }
    try {
        auto now = setAside(path);
        keptAside += static_cast<int>(now.Damaged.size());
        take(now);
    } catch (const EInOutError &error) {
        // Not rewritten: the damaged lines stay where they are.
        take(found);
        return error.what();
    }
    return {};
}
