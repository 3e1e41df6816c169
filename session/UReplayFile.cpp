/*
 * Turns recorded games into lines of text and back, and keeps the file that holds them. Writing
 * runs from ReplayLine down to StartText and TurnsText. Reading runs from ReadReplays to
 * ReadRecord, which parses the fields and then writes the record again to see that the same line
 * comes out. A change to the file goes through Rewrite, so it is applied to what the file holds at
 * that moment and not to an older copy. A text form and its reader have to be changed together, or
 * good lines would count as damaged.
 */
#include "UReplayFile.h"

#include "UBestGames.h"
#include "UCore.h"
#include "UFileLock.h"
#include "UIntFile.h"
#include "UTableFile.h"

#include <exception>
#include <optional>
#include <utility>

namespace {

constexpr std::string_view VersionWord = "plenko-replays";
// The place in this array is the numeric value of TTurnKind: TurnsText indexes by the kind and
// ReadTurns casts the index back. Reordering either one would make saved games play other turns.
// The bound of 5 in ReadTurns is this array's length.
constexpr char TurnLetters[] = {'F', 'R', 'L', 'T', 'D'};

std::string VersionLine(int version) { return std::string(VersionWord) + ' ' + std::to_string(version) + '\n'; }

std::string StartText(const TReplay &replay)
{
    if (const auto *code = std::get_if<TGameCode>(&replay.Start))
        return "code " + GameCodeText(*code);
    const TLoadedStart &loaded = std::get<TLoadedStart>(replay.Start);
    // A seed of 7 with the words 1 and -2 gives "loaded 7 1 -2".
    std::string text = "loaded " + std::to_string(loaded.Seed);
    for (const std::int32_t word : loaded.Words)
        text += ' ' + std::to_string(word);
    return text;
}

std::string TurnsText(const std::vector<TTurn> &turns)
{
    std::string text;
    text.reserve(turns.size() * 2);
    for (const TTurn &turn : turns) {
        text += TurnLetters[static_cast<int>(turn.Kind)];
        // Steps 1, -2 and 0 on the kinds R, L and D give "R1L-2D"; the next letter ends a number,
        // so no separator is needed.
        if (turn.Step != 0)
            text += std::to_string(turn.Step);
    }
    return text;
}

// The reverse of TurnsText. In "R-12F", R is followed by the run "-12", which is its step, and F
// has no digits after it and gets step 0. An empty text is a replay with no turns, not a failure.
std::optional<std::vector<TTurn>> ReadTurns(std::string_view text)
{
    std::vector<TTurn> turns;
    std::size_t at = 0;
    while (at < text.size()) {
        int kind = 0;
        while (kind < 5 && TurnLetters[kind] != text[at])
            ++kind;
        if (kind == 5)
            return std::nullopt;
        std::size_t end = ++at;
        // A '-' is taken anywhere in the run; whether the run is a number is left to WholeNumber.
        while (end < text.size() && (text[end] == '-' || (text[end] >= '0' && text[end] <= '9')))
            ++end;
        int step = 0;
        if (end > at) {
            const std::optional<int> number = WholeNumber<int>(text.substr(at, end - at));
            if (!number)
                return std::nullopt;
            step = *number;
        }
        turns.push_back({static_cast<TTurnKind>(kind), step});
        at = end;
    }
    return turns;
}

std::optional<TReplay> ReadStart(std::string_view text)
{
    const std::vector<std::string_view> words = SplitText(text, ' ');
    TReplay replay;
    if (words.size() == 2 && words[0] == "code") {
        const TCodeReading reading = ReadGameCode(words[1]);
        if (!reading.Code)
            return std::nullopt;
        replay.Start = *reading.Code;
        return replay;
    }
    // A loaded start needs its seed and at least one word after it.
    if (words.size() < 3 || words[0] != "loaded")
        return std::nullopt;
    TLoadedStart loaded;
    const std::optional<std::uint64_t> seed = WholeNumber<std::uint64_t>(words[1]);
    if (!seed)
        return std::nullopt;
    loaded.Seed = *seed;
    loaded.Words.reserve(words.size() - 2);
    for (std::size_t k = 2; k < words.size(); ++k) {
        const std::optional<std::int32_t> word = WholeNumber<std::int32_t>(words[k]);
        if (!word)
            return std::nullopt;
        loaded.Words.push_back(*word);
    }
    replay.Start = std::move(loaded);
    // Only a start that loads is a replay: one that does not would show nothing.
    try {
        // Only whether this raises matters; the game it builds is dropped. The turns are not in
        // the replay yet, since ReadRecord adds them later.
        ReplayStart(replay);
    } catch (const std::exception &) {
        return std::nullopt;
    }
    return replay;
}

std::optional<TReplayRecord> ReadRecord(std::string_view line)
{
    const std::vector<std::string_view> fields = SplitText(line, '\t');
    if (fields.size() != 4 || fields[0] != "replay")
        return std::nullopt;
    const std::vector<std::string_view> counts = SplitText(fields[1], ' ');
    if (counts.size() != 5)
        return std::nullopt;
    TReplayRecord record;
    const std::optional<std::int64_t> date = ParseDate(counts[0]);
    const std::optional<int> score = WholeNumber<int>(counts[1]);
    const std::optional<int> rows = WholeNumber<int>(counts[2]);
    const std::optional<int> figures = WholeNumber<int>(counts[3]);
    // Negative counts are refused here because the comparison at the end would let them pass: "-5"
    // is written back as "-5".
    if (!date || !score || !rows || !figures || *score < 0 || *rows < 0 || *figures < 0 ||
        (counts[4] != "0" && counts[4] != "1"))
        return std::nullopt;
    record.Date = *date;
    record.Score = *score;
    record.Rows = *rows;
    record.Figures = *figures;
    record.Best = counts[4] == "1";
    // The turns are read before the start, so a line with bad turns is refused without loading a
    // game for it.
    std::optional<std::vector<TTurn>> turns = ReadTurns(fields[3]);
    if (!turns)
        return std::nullopt;
    std::optional<TReplay> replay = ReadStart(fields[2]);
    if (!replay)
        return std::nullopt;
    // ReadStart's replay has no turns and replaces the whole member, so the turns must be put in
    // after it.
    record.Replay = std::move(*replay);
    record.Replay.Turns = std::move(*turns);
    // Catches spellings the field readers accept but the writer never makes: "F0" reads as step 0,
    // which is written as "F". The line comes without its line feed, hence the one added.
    if (ReplayLine(record) != std::string(line) + '\n')
        return std::nullopt;
    return record;
}

TReplaysRead ReadReplaysFile(const std::string &path)
{
    const std::optional<std::string> text =
        ReadWholeFile(path, ReplaysMaxFileBytes, "\"" + path + "\" is larger than the replays this game writes");
    return text ? ReadReplays(*text) : TReplaysRead{};
}

// Under the lock: the file read again, its damaged lines kept aside, `change`
// applied and the replays trimmed, and the file replaced.
template <typename TChange> TReplaysRead Rewrite(const std::string &path, TChange &&change)
{
    return RewriteLineFile(
        path, DamagedReplaysPath(path), "the replays are not saved", ReadReplaysFile,
        [&change](TReplaysRead &now) {
            // The change comes first so that a record it adds is counted in the trimming. With 50
            // games kept and none of them Best, adding one makes 51 and the oldest goes.
            change(now.Replays);
            TrimReplays(now.Replays);
        },
        [](const TReplaysRead &now) { return ReplaysText(now.Replays); });
}

} // namespace

// ReplayKey hashes this text to find a replay's review, so another format here would cut kept
// reviews off from their replays. The replay's From is not written.
std::string ReplayText(const TReplay &replay)
{
    return StartText(replay) + '\t' + TurnsText(replay.Turns);
}

std::string ReplayLine(const TReplayRecord &record)
{
    return "replay\t" + DateText(record.Date) + ' ' + std::to_string(record.Score) + ' ' +
           std::to_string(record.Rows) + ' ' + std::to_string(record.Figures) + ' ' + (record.Best ? "1" : "0") +
           '\t' + ReplayText(record.Replay) + '\n';
}

std::string ReplaysText(const std::vector<TReplayRecord> &replays)
{
    std::string text = VersionLine(ReplaysVersion);
    for (const TReplayRecord &record : replays)
        text += ReplayLine(record);
    return text;
}

TReplaysRead ReadReplays(std::string_view text)
{
    TReplaysRead read;
    // Accepts every record, even one equal to another; replays have no key that could clash,
    // unlike the reviews.
    const auto keep = [&read](TReplayRecord &&record) {
        read.Replays.push_back(std::move(record));
        return true;
    };
    read.Newer = ReadRecordLines(text, VersionWord, ReadRecord, keep, read.Damaged) > ReplaysVersion;
    return read;
}

void TrimReplays(std::vector<TReplayRecord> &replays)
{
    // The test keeps the unsigned subtraction from wrapping when there are fewer than 50 records.
    // With 53 records this is 3, so records 0 to 2 stay only if they are Best. A Best one among
    // the last 50 takes up one of those places.
    const std::size_t lastFrom = replays.size() > ReplaysOfLastGames ? replays.size() - ReplaysOfLastGames : 0;
    std::vector<TReplayRecord> kept;
    kept.reserve(replays.size());
    for (std::size_t k = 0; k < replays.size(); ++k)
        if (replays[k].Best || k >= lastFrom)
            kept.push_back(std::move(replays[k]));
    replays = std::move(kept);
}

std::string DamagedReplaysPath(const std::string &path) { return path + ".damaged"; }

TReplaysFile LoadReplays(const std::string &path)
{
    TReplaysFile file;
    // The change handed to Rewrite does nothing itself, but such a rewrite still trims the
    // replays.
    file.ReadOnlyBecause = LoadLineFile(
        path, ReadReplaysFile, [](const std::string &at) { return Rewrite(at, [](std::vector<TReplayRecord> &) {}); },
        [&file](TReplaysRead &read) { file.Replays = std::move(read.Replays); }, file.KeptAside);
    return file;
}

int AddReplay(const std::string &path, const TReplayRecord &record)
{
    // The record has to go at the end: TrimReplays judges age by position and does not look at
    // Date.
    return static_cast<int>(
        Rewrite(path, [&record](std::vector<TReplayRecord> &replays) { replays.push_back(record); }).Damaged.size());
}
