#include "UKeptGame.h"

#include "UBestGames.h"
#include "UCore.h"
#include "UDailyPuzzle.h"
#include "UIntFile.h"
#include "UReplayFile.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

constexpr std::string_view RecordFormat = "plenko-kept-game";
constexpr std::size_t NotesMaxBytes = 16 * 1024 * 1024;

std::string Hex(std::uint64_t value)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The words of `text` between single spaces, each a plain decimal.
template <typename T> bool Numbers(std::string_view text, std::vector<T> &out, std::size_t count)
{
    out.clear();
    while (out.size() < count) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        T value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (word.empty() || error != std::errc() || end != word.data() + word.size() ||
            (word.size() > 1 && (word[0] == '0' || word[0] == '+')))
            return false;
        out.push_back(value);
        if (space == std::string_view::npos)
            break;
        text.remove_prefix(space + 1);
    }
    return out.size() == count && text.find(' ') == std::string_view::npos;
}

bool Fingerprint(std::string_view text, std::uint64_t &out)
{
    if (text.size() != 16)
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + 16, out, 16);
    return error == std::errc() && end == text.data() + 16 && Hex(out) == text;
}

bool Flag(std::int64_t value) { return value == 0 || value == 1; }

// A UTC date as DayText writes it, and nothing else.
std::optional<std::int64_t> Day(std::string_view text)
{
    if (text.size() != 10)
        return std::nullopt;
    const std::optional<std::int64_t> seconds = ParseDate(std::string(text) + "T00:00:00Z");
    if (!seconds)
        return std::nullopt;
    const std::int64_t day = UtcDay(*seconds);
    if (DayText(day) != text)
        return std::nullopt;
    return day;
}

// The whole file, read through OpenOrdinaryFile: a pipe or a device under the
// notes' name is not waited on.
std::string RecordBytes(const std::string &path)
{
    std::string whyNot;
    const int fd = OpenOrdinaryFile(path, whyNot);
    if (fd < 0)
        throw EInOutError(whyNot);
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            ::close(fd);
            throw EInOutError("it cannot be read");
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // A game's replay so far takes some 7 kB a thousand figures: no
        // notes of this program come near; a larger file is none of its.
        if (bytes.size() > NotesMaxBytes) {
            ::close(fd);
            throw EInvalidSave("it is far longer than notes");
        }
    }
    ::close(fd);
    return bytes;
}

} // namespace

std::uint64_t KeptGameFingerprint(std::string_view bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash == 0 ? 1 : hash;
}

std::string TKeptNotes::Text() const
{
    std::string text = std::string(RecordFormat) + " " + std::to_string(KeptNotesVersion) + "\n";
    if (Game != 0)
        text += "game=" + Hex(Game) + "\n";
    if (Previous != 0)
        text += "previous=" + Hex(Previous) + "\n";
    if (TurnTakenBack)
        text += "taken-back=1\n";
    if (!Code.empty())
        text += "code=" + Code + "\n";
    if (PuzzleDay)
        text += "puzzle=" + DayText(*PuzzleDay) + "\n";
    if (End) {
        const TGameEnd &end = End->End;
        text += "end=" + std::to_string(end.Score) + " " + std::to_string(end.Rows) + " " +
                std::to_string(end.Figures) + " " + (end.Finished ? "1" : "0") + " " + (end.TurnTakenBack ? "1" : "0") +
                " " + std::to_string(end.Date) + "\n";
        text += "end-category=" + CategoryText(end.Category) + "\n";
        if (end.PuzzleDay)
            text += "end-puzzle=" + DayText(*end.PuzzleDay) + "\n";
        if (EndedGame != 0)
            text += "ended-game=" + Hex(EndedGame) + "\n";
        if (End->CountedAs) {
            const TGameStats &stats = *End->CountedAs;
            text += "counted-as=" + std::to_string(stats.Played) + " " + std::to_string(stats.Finished) + " " +
                    std::to_string(stats.Rows) + " " + std::to_string(stats.ScoreSum) + " " +
                    std::to_string(stats.Best) + "\n";
        }
    }
    if (Replay) {
        text += "replay-start=" + ReplayStartText(Replay->Start) + "\n";
        text += "replay-turns=" + ReplayTurnsText(Replay->Turns) + "\n";
        if (Replay->From)
            text += "replay-from=" + ReplayOriginText(*Replay->From) + "\n";
    }
    return text;
}

namespace {

// What the lines of the notes said, before they are checked against each
// other; each key may come once.
struct TNotesParts {
    std::optional<std::vector<std::int64_t>> End;
    std::optional<TCategory> Category;
    std::optional<std::vector<std::int64_t>> Counted;
    std::optional<std::int64_t> EndPuzzle;
    std::optional<TReplayStart> ReplayStart;
    std::optional<std::vector<TTurn>> ReplayTurns;
    std::optional<TReplayOrigin> ReplayFrom;
    bool Seen[13] = {};
    bool Once(int key) { return !std::exchange(Seen[key], true); }
};

// A line of the marks: which game the notes name and how it was played.
// Empty when it reads (or is no mark's line), else why not.
std::string ReadMarkLine(std::string_view key, std::string_view value, TKeptNotes &record, TNotesParts &parts)
{
    if (key == "game") {
        if (!parts.Once(0) || !Fingerprint(value, record.Game))
            return "its game is not a fingerprint";
    } else if (key == "previous") {
        if (!parts.Once(1) || !Fingerprint(value, record.Previous))
            return "its previous game is not a fingerprint";
    } else if (key == "taken-back") {
        if (!parts.Once(2) || value != "1")
            return "its mark of a turn taken back is not 1";
        record.TurnTakenBack = true;
    } else if (key == "code") {
        const TCodeReading reading = ReadGameCode(value);
        // A later draw rule's code names a game this version cannot draw:
        // the notes are sound, the code is not used.
        if (!parts.Once(7) || (reading.Fault != TCodeFault::None && reading.Fault != TCodeFault::NewerDrawRule) ||
            (reading.Code && GameCodeText(*reading.Code) != value))
            return "its game's code does not read";
        if (reading.Code)
            record.Code = value;
    } else if (key == "puzzle") {
        if (!parts.Once(8) || !(record.PuzzleDay = Day(value)))
            return "its puzzle's date does not read";
    }
    return {};
}

// A line of a game's end that waits to be counted. Empty when it reads (or
// is no such line), else why not.
std::string ReadEndLine(std::string_view key, std::string_view value, TKeptNotes &record, TNotesParts &parts)
{
    std::vector<std::int64_t> numbers;
    if (key == "end") {
        if (!parts.Once(3) || !Numbers(value, numbers, 6) || numbers[0] < 0 || numbers[1] < 0 || numbers[2] < 0 ||
            numbers[0] > INT32_MAX || numbers[1] > INT32_MAX || numbers[2] > INT32_MAX || !Flag(numbers[3]) ||
            !Flag(numbers[4]) || numbers[5] < 0)
            return "its game's end does not read";
        parts.End = numbers;
    } else if (key == "ended-game") {
        if (!parts.Once(6) || !Fingerprint(value, record.EndedGame))
            return "its ended game is not a fingerprint";
    } else if (key == "end-category") {
        if (!parts.Once(4) || !(parts.Category = ParseCategory(value)))
            return "its game's kind does not read";
    } else if (key == "end-puzzle") {
        if (!parts.Once(9) || !(parts.EndPuzzle = Day(value)))
            return "its game's puzzle date does not read";
    } else if (key == "counted-as") {
        if (!parts.Once(5) || !Numbers(value, numbers, 5) || numbers[0] < 1 || numbers[1] < 0 || numbers[2] < 0 ||
            numbers[3] < 0 || numbers[4] < 0)
            return "its count of the game's end does not read";
        parts.Counted = numbers;
    }
    return {};
}

// A line of the game's replay so far. Empty when it reads (or is no such
// line), else why not.
std::string ReadReplayLine(std::string_view key, std::string_view value, TNotesParts &parts)
{
    if (key == "replay-start") {
        constexpr std::string_view codeWord = "code ";
        // A code of a later draw rule: sound, not used.
        const bool newer = value.substr(0, codeWord.size()) == codeWord &&
                           ReadGameCode(value.substr(codeWord.size())).Fault == TCodeFault::NewerDrawRule;
        if (!parts.Once(10) || (!newer && !(parts.ReplayStart = ReadReplayStart(value))))
            return "its game's replay does not read";
    } else if (key == "replay-turns") {
        if (!parts.Once(11) || !(parts.ReplayTurns = ReadReplayTurns(value)))
            return "its game's turns do not read";
    } else if (key == "replay-from") {
        if (!parts.Once(12) || !(parts.ReplayFrom = ReadReplayOrigin(value)))
            return "where its game was continued from does not read";
    }
    return {};
}

// The lines after the first, each a key and its value. Empty when they read,
// else why not.
std::string ReadNoteLines(std::string_view text, TKeptNotes &record, TNotesParts &parts)
{
    while (!text.empty()) {
        const std::size_t lineEnd = text.find('\n');
        if (lineEnd == std::string_view::npos)
            return "its last line is cut short";
        const std::string_view line = text.substr(0, lineEnd);
        text.remove_prefix(lineEnd + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0)
            return "a line is not a key and its value";
        const std::string_view key = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        std::string why = ReadMarkLine(key, value, record, parts);
        if (why.empty())
            why = ReadEndLine(key, value, record, parts);
        if (why.empty())
            why = ReadReplayLine(key, value, parts);
        if (!why.empty())
            return why;
        // Any other key is a later version's: ignored.
    }
    return {};
}

// The lines checked against each other, and the end put together. Empty when
// they agree, else why not.
std::string SettleNotes(const TNotesParts &parts, TKeptNotes &record)
{
    if (record.PuzzleDay && !parts.Seen[7])
        return "its puzzle has no code";
    if (record.PuzzleDay && !record.Code.empty() && GameCodeText(PuzzleOfTheDay(*record.PuzzleDay)) != record.Code)
        return "its code is not its puzzle's";
    if (record.Code.empty())
        record.PuzzleDay.reset();
    if (parts.Seen[10] != parts.Seen[11] || (parts.Seen[12] && !parts.Seen[10]))
        return "its game's replay is not whole";
    if (parts.ReplayStart) {
        // The replay of the game the notes name: from its code, or from
        // where it was loaded or continued without one.
        const auto *code = std::get_if<TGameCode>(&*parts.ReplayStart);
        if (code && (!parts.Seen[7] || (!record.Code.empty() && GameCodeText(*code) != record.Code)))
            return "its game's replay is another game's";
        if (!code || !record.Code.empty())
            record.Replay = TReplay{*parts.ReplayStart, *parts.ReplayTurns, parts.ReplayFrom};
    }
    const auto &end = parts.End;
    if (end.has_value() != parts.Category.has_value() ||
        ((parts.Counted || parts.EndPuzzle || record.EndedGame != 0) && !end))
        return "its game's end is not whole";
    if (end) {
        TPendingEnd pending;
        pending.End.Category = *parts.Category;
        pending.End.Score = static_cast<int>((*end)[0]);
        pending.End.Rows = static_cast<int>((*end)[1]);
        pending.End.Figures = static_cast<int>((*end)[2]);
        pending.End.Finished = (*end)[3] == 1;
        pending.End.TurnTakenBack = (*end)[4] == 1;
        pending.End.Date = (*end)[5];
        pending.End.PuzzleDay = parts.EndPuzzle;
        if (const auto &counted = parts.Counted)
            pending.CountedAs = TGameStats{(*counted)[0], (*counted)[1], (*counted)[2], (*counted)[3], (*counted)[4]};
        record.End = pending;
    }
    return {};
}

} // namespace

TKeptNotesRead ReadKeptNotes(std::string_view text)
{
    TKeptNotesRead read;
    const auto damaged = [&read](std::string why) {
        read.Record = {};
        read.Damage = std::move(why);
        return read;
    };
    const std::size_t firstEnd = text.find('\n');
    if (firstEnd == std::string_view::npos)
        return damaged("it has no first line");
    const std::string_view first = text.substr(0, firstEnd);
    const std::string prefix = std::string(RecordFormat) + " ";
    std::vector<int> version;
    if (first.substr(0, prefix.size()) != prefix || !Numbers(first.substr(prefix.size()), version, 1) || version[0] < 1)
        return damaged("its first line does not name the notes' format");
    if (version[0] > KeptNotesVersion) {
        read.Newer = true;
        return read;
    }
    TNotesParts parts;
    std::string why = ReadNoteLines(text.substr(firstEnd + 1), read.Record, parts);
    if (why.empty())
        why = SettleNotes(parts, read.Record);
    if (!why.empty())
        return damaged(why);
    return read;
}

TKeptGame::TKeptGame(std::string path)
    : path(std::move(path)),
      notesPath((std::filesystem::path(this->path).parent_path() / KeptNotesFileName).string())
{
}

TKeptGame::TFound TKeptGame::Take()
{
    TFound found;
    TakeNotes(found);
    found.End = notes.End;
    std::error_code error;
    // A dangling link is a kept game that cannot be read, not a missing one.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error)))
        return found;
    // A link is followed to a saved game; one that leads anywhere else is
    // named for what it is, and it, not what it leads to, is moved aside.
    found.LinkFound = LinkFound(path);
    const std::string what =
        "The kept game \"" + path + "\"" + (found.LinkFound.empty() ? "" : " is " + found.LinkFound + "; it");
    std::string damage;
    try {
        found.Game = LoadGameFile(path);
        found.LinkFound.clear();
        TakeGame(found);
        return found;
    } catch (const EInvalidSave &invalid) {
        damage = what + " is damaged: " + invalid.what() + ".";
        if (found.LinkFound.rfind("a link to the file ", 0) == 0)
            found.LinkFound += ", which is not a saved game";
    } catch (const std::exception &failure) {
        damage = what + " cannot be read: " + failure.what() + ".";
        if (found.LinkFound.rfind("a link to the file ", 0) == 0)
            found.LinkFound += ", which cannot be read";
    }
    try {
        found.DamagedKeptAs = MoveAside(path, damage);
        found.Damage = damage;
    } catch (const EInOutError &stuck) {
        found.Damage = stuck.what();
    }
    return found;
}

void TKeptGame::TakeNotes(TFound &found)
{
    std::error_code error;
    notes = {};
    if (!std::filesystem::exists(std::filesystem::symlink_status(notesPath, error))) {
        notesOnDisk = false;
        return;
    }
    std::string damage;
    try {
        const TKeptNotesRead read = ReadKeptNotes(RecordBytes(notesPath));
        notes = read.Record;
        if (!read.Damage.empty())
            damage = "The notes of the kept game \"" + notesPath + "\" are damaged: " + read.Damage + ".";
    } catch (const std::exception &failure) {
        damage = "The notes of the kept game \"" + notesPath + "\" cannot be read: " + failure.what() + ".";
    }
    if (damage.empty())
        return;
    try {
        found.DamagedNotesKeptAs = MoveAside(notesPath, damage);
        found.NotesDamage = damage;
    } catch (const EInOutError &stuck) {
        found.NotesDamage = stuck.what();
    }
}

void TKeptGame::TakeGame(TFound &found)
{
    const std::uint64_t fingerprint = KeptGameFingerprint(GameFileBytes(*found.Game));
    if (notes.End && fingerprint == notes.EndedGame) {
        // The game whose end waits: a kill came between its end and the
        // removal of the file. It is counted from the notes, not played.
        found.Game.reset();
        try {
            Forget();
        } catch (const EInOutError &) {
            // Still named as ended: the next start does not continue it either.
        }
        return;
    }
    if (notes.Names(fingerprint)) {
        found.TurnTakenBack = notes.TurnTakenBack;
        found.Replay = notes.Replay;
        if (const auto *loaded = notes.Replay ? std::get_if<TLoadedStart>(&notes.Replay->Start) : nullptr)
            // As for a code: the draws to come follow the seed the game was loaded with.
            found.Game->SetChance(TChance(loaded->Seed));
        if (!notes.Code.empty()) {
            found.Code = ReadGameCode(notes.Code).Code;
            found.PuzzleDay = notes.PuzzleDay;
            // The seed is no part of the saved game: the game draws on
            // as the game it was kept from would have.
            found.Game->SetChance(TChance(found.Code->Seed));
        }
    } else {
        // Another game's notes: they mark nothing of this one.
        notes.TurnTakenBack = false;
        notes.Code.clear();
        notes.PuzzleDay.reset();
        notes.Replay.reset();
    }
    // The notes name the game on disk from now on, should it end
    // before its next write.
    notes.Game = fingerprint;
    notes.Previous = 0;
}

void TKeptGame::WriteNotes()
{
    if (!notes.Empty()) {
        ReplaceFileBytes(notesPath, notes.Text());
        notesOnDisk = true;
        return;
    }
    if (!notesOnDisk)
        return;
    std::error_code error;
    std::filesystem::remove(notesPath, error);
    if (error)
        throw EInOutError("The notes of the kept game \"" + notesPath + "\" cannot be removed: " + error.message() + ".");
    notesOnDisk = false;
}

void TKeptGame::Keep(const TCore &game, bool turnTakenBack, const std::optional<TGameCode> &code,
                     std::optional<std::int64_t> puzzleDay, const std::optional<TReplay> &replay)
{
    const std::string bytes = GameFileBytes(game);
    const std::uint64_t fingerprint = KeptGameFingerprint(bytes);
    if (fingerprint != notes.Game) {
        notes.Previous = notes.Game;
        notes.Game = fingerprint;
    }
    notes.TurnTakenBack = turnTakenBack;
    notes.Code = code ? GameCodeText(*code) : std::string();
    notes.PuzzleDay = code ? puzzleDay : std::nullopt;
    notes.Replay = replay;
    // Only notes that say something are written; notes that said something
    // before and says nothing now is removed, so no old mark outlives it.
    WriteNotes();
    ReplaceFileBytes(path, bytes);
}

void TKeptGame::Forget()
{
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error)
        throw EInOutError("The kept game \"" + path + "\" cannot be removed: " + error.message() + ".");
    notes.TurnTakenBack = false;
    notes.Code.clear();
    notes.PuzzleDay.reset();
    notes.Replay.reset();
    // Notes that hold an end are KeepEnd's to write; a mark left in them
    // names a game that is gone, so it marks nothing.
    if (!notes.End)
        WriteNotes();
}

void TKeptGame::KeepEnd(const TGameEnd &end)
{
    notes.End = TPendingEnd{end, std::nullopt};
    notes.EndedGame = notes.Game;
    notes.TurnTakenBack = false;
    notes.Code.clear();
    notes.PuzzleDay.reset();
    notes.Replay.reset();
    WriteNotes();
}

void TKeptGame::CountedAs(const TBestGames &merged)
{
    if (!notes.End)
        return;
    const auto kind = merged.Categories.find(notes.End->End.Category);
    if (kind == merged.Categories.end())
        return;
    notes.End->CountedAs = kind->second.Stats;
    WriteNotes();
}

void TKeptGame::Settled()
{
    if (!notes.End)
        return;
    notes.End.reset();
    notes.EndedGame = 0;
    WriteNotes();
}
