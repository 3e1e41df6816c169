/*
 * Keeps the best games and the statistics of each category, and reads, writes and merges the text
 * file that holds them. The text is a version line, then for each category a statistics line and
 * its games in rank order. Reading accepts a record only in the spelling that writing gives it and
 * hands the other lines back as damaged. Count and Enter change the table in memory, and
 * MergeBestGames joins such changes with what the file holds by then. Entering, reading and
 * merging share the order of RanksBefore, and each list of games must stay sorted by it.
 */
#include "UBestGames.h"

#include "UTableFile.h"

#include "UFileLock.h"
#include "UIntFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Gives one piece more than there are separators and keeps empty pieces, so even an empty text
// gives one. Callers rely on that when they take front() or back(). The pieces are views into
// `text` and must not outlive it.
std::vector<std::string_view> SplitText(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

namespace {

constexpr std::string_view VersionWord = "plenko-best-games";
// Counts in the statistics stop here rather than overflow: a hostile file may
// start them anywhere.
constexpr std::int64_t CountCeiling = std::numeric_limits<std::int64_t>::max() / 2;

// Cuts `a` to the ceiling before adding, so for a `b` from 0 to CountCeiling the sum is at most
// twice half the maximum and cannot overflow.
std::int64_t AddCapped(std::int64_t a, std::int64_t b) { return std::min(CountCeiling, std::min(a, CountCeiling) + b); }

// Several decimal numbers separated by single spaces, each from 0 to `ceiling`.
std::optional<std::vector<std::int64_t>> Numbers(std::string_view text, std::size_t count, std::int64_t ceiling)
{
    const std::vector<std::string_view> words = SplitText(text, ' ');
    // A doubled, leading or trailing space adds an empty word, so a list with the right numbers
    // but a stray space fails here.
    if (words.size() != count)
        return std::nullopt;
    std::vector<std::int64_t> values;
    for (std::string_view word : words) {
        const std::optional<std::int64_t> value = WholeNumber<std::int64_t>(word);
        if (!value || *value < 0 || *value > ceiling)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

// ReadStatsLine picks these five numbers apart by position, so their order must change in both
// places or in neither.
std::string StatsLine(const TCategory &category, const TGameStats &stats)
{
    return "stats\t" + CategoryText(category) + '\t' + std::to_string(stats.Played) + ' ' +
           std::to_string(stats.Finished) + ' ' + std::to_string(stats.Rows) + ' ' + std::to_string(stats.ScoreSum) +
           ' ' + std::to_string(stats.Best) + '\n';
}

// ReadGameLine compares each line it reads with this output, so a change of spelling here turns
// the game lines already in files into damaged ones. The name may stand unquoted because
// IsValidName admits no tab and no line feed.
std::string GameLine(const TCategory &category, const TBestGame &game)
{
    return "game\t" + CategoryText(category) + '\t' + std::to_string(game.Score) + ' ' + std::to_string(game.Rows) +
           ' ' + std::to_string(game.Figures) + ' ' + DateText(game.Date) + ' ' + (game.TurnTakenBack ? "1" : "0") +
           '\t' + game.Name + '\n';
}

std::string VersionLine(int version) { return std::string(VersionWord) + ' ' + std::to_string(version) + '\n'; }

} // namespace

std::string CategoryText(const TCategory &c)
{
    // The text gives the playing area, two less each way than the category holds: Width 12 and
    // Height 22 become "10x20". The number behind "limited" is the figure limit, the one behind
    // "unlimited" the next count, as in "10x20 speed 0 level 0 unlimited 1 skill 7 change 1
    // invisible 0".
    return std::to_string(c.Width - 2) + 'x' + std::to_string(c.Height - 2) + " speed " + std::to_string(c.Speed) +
           " level " + std::to_string(c.Level) + (c.Limited ? " limited " : " unlimited ") +
           std::to_string(c.Limited ? c.FigureLimit : c.NextCount) + " skill " + std::to_string(c.Skill) + " change " +
           (c.LevelChange ? "1" : "0") + " invisible " + (c.Invisible ? "1" : "0");
}

namespace {

// A category's numbers as read, before they are checked against the options.
struct TCategoryNumbers {
    // Width and Height are the playing area as written, without the two that TCategory adds. Count
    // is the figure limit or the next count, as Limited says. The numbers stay 64 bits wide so
    // that a huge one is compared with its range before it is cut to int.
    std::int64_t Width, Height, Speed, Level, Count, Skill, Change, Invisible;
    bool Limited;
};

std::optional<TCategoryNumbers> CategoryNumbers(std::string_view text)
{
    // "WxH speed S level L limited|unlimited N skill K change C invisible I"
    const std::vector<std::string_view> words = SplitText(text, ' ');
    // Six numbers with labels, the size, and the limit word with its count make 13 words only when
    // each label is present. What the labels say is not looked at here; the comparison at the end
    // of ParseCategory refuses a wrong one.
    if (words.size() != 13)
        return std::nullopt;
    const std::size_t x = words[0].find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::int64_t> width = WholeNumber<std::int64_t>(words[0].substr(0, x));
    const std::optional<std::int64_t> height = WholeNumber<std::int64_t>(words[0].substr(x + 1));
    const std::optional<std::int64_t> speed = WholeNumber<std::int64_t>(words[2]), level = WholeNumber<std::int64_t>(words[4]), count = WholeNumber<std::int64_t>(words[6]),
                                      skill = WholeNumber<std::int64_t>(words[8]), change = WholeNumber<std::int64_t>(words[10]),
                                      invisible = WholeNumber<std::int64_t>(words[12]);
    if (!width || !height || !speed || !level || !count || !skill || !change || !invisible)
        return std::nullopt;
    if (words[5] != "limited" && words[5] != "unlimited")
        return std::nullopt;
    return TCategoryNumbers{*width, *height, *speed, *level, *count, *skill, *change, *invisible,
                            words[5] == "limited"};
}

// The ranges of the options' setters, so that a category read is one a game
// can have.
bool InOptionRanges(const TCategoryNumbers &n)
{
    // Speed and level are bounded by the playing area: a width of 10 allows speeds 0 to 8, a
    // height of 20 levels 0 to 14. If an option's range changes, this test must follow, or lines
    // that the game itself wrote will be read as damaged.
    if (n.Width < 6 || n.Width > 10 || n.Height < 6 || n.Height > 20 || n.Speed < 0 || n.Speed > n.Width - 2 ||
        n.Level < 0 || n.Level > n.Height - 6 || n.Skill < 0 || n.Skill > 7 || n.Change < 0 || n.Change > 1 ||
        n.Invisible < 0 || n.Invisible > 1)
        return false;
    return n.Limited ? (n.Count >= 10 && n.Count <= 9990) : (n.Count >= 1 && n.Count <= 4);
}

} // namespace

std::optional<TCategory> ParseCategory(std::string_view text)
{
    const std::optional<TCategoryNumbers> n = CategoryNumbers(text);
    if (!n || !InOptionRanges(*n))
        return std::nullopt;
    TCategory category;
    // The range test has run, so the casts lose nothing. The 2 taken off in CategoryText is put
    // back.
    category.Width = static_cast<int>(n->Width) + 2;
    category.Height = static_cast<int>(n->Height) + 2;
    category.Speed = static_cast<int>(n->Speed);
    category.Level = static_cast<int>(n->Level);
    category.Limited = n->Limited;
    category.FigureLimit = n->Limited ? static_cast<int>(n->Count) : 0;
    category.NextCount = n->Limited ? 0 : static_cast<int>(n->Count);
    category.Skill = static_cast<int>(n->Skill);
    category.LevelChange = n->Change == 1;
    category.Invisible = n->Invisible == 1;
    // One spelling only: no leading zeros, no signs, the words as written.
    if (CategoryText(category) != text)
        return std::nullopt;
    return category;
}

// Decodes the name as UTF-8 and measures its length in code points, not bytes. An empty name
// fails, as does one with a control character, which would break up the line the name is written
// in.
bool IsValidName(std::string_view name)
{
    int length = 0;
    std::size_t i = 0;
    while (i < name.size()) {
        const auto byte = static_cast<unsigned char>(name[i]);
        char32_t code = 0;
        int more = 0;
        if (byte < 0x80) {
            code = byte;
        } else if ((byte & 0xE0) == 0xC0) {
            // The high bits of the first byte tell how many more follow, and its low bits begin
            // the code. For the bytes C3 A9 the code starts as 3 with one byte to come, and (3 <<
            // 6) | 0x29 gives E9.
            code = byte & 0x1F;
            more = 1;
        } else if ((byte & 0xF0) == 0xE0) {
            code = byte & 0x0F;
            more = 2;
        } else if ((byte & 0xF8) == 0xF0) {
            code = byte & 0x07;
            more = 3;
        } else {
            return false;
        }
        // The index of the character's last byte must lie inside the name, or the loop below would
        // read past its end.
        if (i + static_cast<std::size_t>(more) >= name.size())
            return false;
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(name[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and code points past Unicode are not UTF-8.
        static constexpr char32_t Least[] = {0, 0x80, 0x800, 0x10000};
        // `Least` is indexed by the number of further bytes and holds the smallest code that needs
        // so many. C0 80 decodes to 0, which is below 0x80, and is refused.
        if (code < Least[more] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        // Besides the control characters this refuses the line and paragraph separators, 2028 and
        // 2029, so that a name stays on one line.
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029)
            return false;
        i += static_cast<std::size_t>(more) + 1;
        ++length;
    }
    return length >= 1 && length <= BestGamesNameMaxLength;
}

// Writes UTC, so the text does not depend on the machine's time zone. ParseDate takes back only
// years of four digits from 1970 on, so dates meant for the file must lie in that span.
std::string DateText(std::int64_t seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    if (::gmtime_r(&time, &parts) == nullptr)
        return "1970-01-01T00:00:00Z";
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

std::optional<std::int64_t> ParseDate(std::string_view text)
{
    // Exactly "YYYY-MM-DDTHH:MM:SSZ", years 1970 to 9999.
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z')
        return std::nullopt;
    const auto field = [&](std::size_t at, std::size_t length) { return WholeNumber<std::int64_t>(text.substr(at, length)); };
    const std::optional<std::int64_t> year = field(0, 4), month = field(5, 2), day = field(8, 2), hour = field(11, 2),
                                      minute = field(14, 2), second = field(17, 2);
    if (!year || !month || !day || !hour || !minute || !second || *year < 1970)
        return std::nullopt;
    if (*month < 1 || *month > 12 || *day < 1 || *day > 31 || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    std::tm parts{};
    // A tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
    parts.tm_year = static_cast<int>(*year - 1900);
    parts.tm_mon = static_cast<int>(*month - 1);
    parts.tm_mday = static_cast<int>(*day);
    parts.tm_hour = static_cast<int>(*hour);
    parts.tm_min = static_cast<int>(*minute);
    parts.tm_sec = static_cast<int>(*second);
    // timegm reads the fields as UTC, as gmtime_r in DateText gives them. With a conversion by
    // local time the comparison below would fail outside UTC.
    const std::int64_t seconds = ::timegm(&parts);
    // A day the month does not have (February 30) comes back as another.
    if (DateText(seconds) != text)
        return std::nullopt;
    return seconds;
}

// The higher score comes first, then fewer rows for the same score, then the earlier date: 500
// points from 10 rows rank before 500 from 12. Games alike in all three rank as equal whatever
// their names, and neither comes before the other, as sorting and searching need.
bool RanksBefore(const TBestGame &a, const TBestGame &b)
{
    if (a.Score != b.Score)
        return a.Score > b.Score;
    if (a.Rows != b.Rows)
        return a.Rows < b.Rows;
    return a.Date < b.Date;
}

// Adds to the statistics alone and makes the category if it is new. Enter leaves the statistics
// untouched, so a game that should be both counted and listed needs both calls.
void TBestGames::Count(const TCategory &category, int score, int rows, bool finished)
{
    TGameStats &stats = Categories[category].Stats;
    stats.Played = AddCapped(stats.Played, 1);
    if (finished)
        stats.Finished = AddCapped(stats.Finished, 1);
    // A negative value adds nothing, so the sums can never shrink.
    stats.Rows = AddCapped(stats.Rows, std::max(rows, 0));
    stats.ScoreSum = AddCapped(stats.ScoreSum, std::max(score, 0));
    stats.Best = std::max<std::int64_t>(stats.Best, score);
}

bool TBestGames::Qualifies(const TCategory &category, int score, int rows, std::int64_t date) const
{
    if (score <= 0)
        return false;
    const auto found = Categories.find(category);
    // While the list has room, any game with a point qualifies, however low it ranks.
    if (found == Categories.end() || found->second.Games.size() < BestGamesPerCategory)
        return true;
    TBestGame candidate;
    candidate.Score = score;
    candidate.Rows = rows;
    candidate.Date = date;
    // In a full list the game must rank strictly before the last one. A tie fails, because the
    // game entered earlier keeps its place.
    return RanksBefore(candidate, found->second.Games.back());
}

// Gives the place the game took, counted from 0, or -1 if it was not entered.
int TBestGames::Enter(const TCategory &category, const TBestGame &game)
{
    // Both tests come before Categories[category] is touched. That lookup creates a missing
    // category, and a refused game would then leave an empty one to be written to the file.
    if (!IsValidName(game.Name) || !Qualifies(category, game.Score, game.Rows, game.Date))
        return -1;
    std::vector<TBestGame> &games = Categories[category].Games;
    // Behind every game that ranks as well: of two equal games the one
    // entered first keeps its place.
    const auto at = std::upper_bound(games.begin(), games.end(), game, RanksBefore);
    // Taken before the insertion, which may move the vector's storage and leave `at` invalid.
    const int rank = static_cast<int>(at - games.begin());
    games.insert(at, game);
    // The game dropped here is not the new one: Qualifies let it into a full list only because it
    // ranks before the last.
    if (games.size() > BestGamesPerCategory)
        games.resize(BestGamesPerCategory);
    return rank;
}

std::string TBestGames::Text() const
{
    std::string text = VersionLine(BestGamesVersion);
    // A category without games still gets its statistics line. The map's order fixes the order of
    // the categories, so equal tables give equal text.
    for (const auto &[category, table] : Categories) {
        text += StatsLine(category, table.Stats);
        for (const TBestGame &game : table.Games)
            text += GameLine(category, game);
    }
    return text;
}

// Cuts a text into lines and takes off the version line if there is a valid one. The lines are
// views into `text`, which must outlive the result.
TRecordLines SplitRecordLines(std::string_view text, std::string_view versionWord)
{
    TRecordLines split;
    if (text.empty())
        return split;
    // "a\nb\n" splits into "a", "b" and an empty piece, which is dropped below; "a\nb" has no such
    // piece, so "b" counts as cut off.
    split.Lines = SplitText(text, '\n');
    // A file that ends in a line feed splits into an empty last piece; one
    // that does not was cut off inside its last line.
    split.LastCutOff = !split.Lines.back().empty();
    if (!split.LastCutOff)
        split.Lines.pop_back();
    // There is a line left to look at: a text that is not empty and ends in a line feed gave at
    // least two pieces, and just one was dropped.
    const std::string_view first = split.Lines.front();
    const std::size_t space = first.find(' ');
    // A version line without its line feed does not count, since its number may be cut short: the
    // start of version 12 reads as version 1.
    const bool complete = !(split.LastCutOff && split.Lines.size() == 1);
    std::int64_t version = 0;
    if (complete && space != std::string_view::npos && first.substr(0, space) == versionWord)
        version = WholeNumber<std::int64_t>(first.substr(space + 1)).value_or(0);
    // One spelling only: a version line that writing it again would not give
    // is no version line, and is read as a record.
    if (version >= 1 && version <= std::numeric_limits<int>::max() &&
        std::string(versionWord) + ' ' + std::to_string(version) == first) {
        split.Version = static_cast<int>(version);
        // Only a complete version line gets here, so LastCutOff still speaks of the last line that
        // remains.
        split.Lines.erase(split.Lines.begin());
    }
    return split;
}

namespace {

// Games read with the line each came from, so that one that does not fit can
// be kept aside as it was.
using TGamesRead = std::map<TCategory, std::vector<std::pair<TBestGame, std::string_view>>>;

// A category's statistics, the first line of them for it only.
bool ReadStatsLine(const std::vector<std::string_view> &fields, TBestGamesRead &read,
                   std::map<TCategory, bool> &hasStats)
{
    // The field numbers are those of the split line: 0 is the record word, already checked by the
    // caller, 1 the category and 2 the numbers.
    const std::optional<TCategory> category = ParseCategory(fields[1]);
    const auto values = Numbers(fields[2], 5, CountCeiling);
    // More finished than played games, or a best score too large for an int, make the line
    // damaged, as does a second line for the category. `hasStats` is asked last because it needs
    // the category to be there.
    if (!category || !values || (*values)[1] > (*values)[0] || (*values)[4] > std::numeric_limits<int>::max() ||
        hasStats[*category])
        return false;
    // The category is made in the table only now, so a refused line leaves no empty entry behind.
    read.Table.Categories[*category].Stats = {(*values)[0], (*values)[1], (*values)[2], (*values)[3], (*values)[4]};
    hasStats[*category] = true;
    return true;
}

// A game, when its line is written exactly as the game would be.
bool ReadGameLine(const std::vector<std::string_view> &fields, std::string_view line, TGamesRead &games)
{
    const std::optional<TCategory> category = ParseCategory(fields[1]);
    const std::vector<std::string_view> words = SplitText(fields[2], ' ');
    if (!category || words.size() != 5 || !IsValidName(fields[3]))
        return false;
    const std::int64_t most = std::numeric_limits<int>::max();
    // The three counts are joined again so that Numbers can check them together against the range
    // of an int, which the casts below rely on.
    const auto counts =
        Numbers(std::string(words[0]) + ' ' + std::string(words[1]) + ' ' + std::string(words[2]), 3, most);
    const std::optional<std::int64_t> date = ParseDate(words[3]);
    if (!counts || !date || (words[4] != "0" && words[4] != "1"))
        return false;
    TBestGame game;
    game.Name = std::string(fields[3]);
    game.Score = static_cast<int>((*counts)[0]);
    game.Rows = static_cast<int>((*counts)[1]);
    game.Figures = static_cast<int>((*counts)[2]);
    game.Date = *date;
    game.TurnTakenBack = words[4] == "1";
    // A game without a point is never entered.
    if (game.Score <= 0 || GameLine(*category, game) != std::string(line) + '\n')
        return false;
    // The line goes along with the game because it may still be turned away: KeepBestOfEach puts
    // the lines of surplus games among the damaged ones.
    games[*category].emplace_back(std::move(game), line);
    return true;
}

// The best of each category's games in rank order; the ones past the table's
// length are damaged lines.
void KeepBestOfEach(TGamesRead &games, TBestGamesRead &read)
{
    for (auto &[category, list] : games) {
        // The file's own order is not relied on. The sort is stable so that games ranking as equal
        // stay in the order of their lines, as Enter would have kept them.
        std::stable_sort(list.begin(), list.end(),
                         [](const auto &a, const auto &b) { return RanksBefore(a.first, b.first); });
        // A category that has games but no valid statistics line is made here, with default
        // statistics.
        std::vector<TBestGame> &kept = read.Table.Categories[category].Games;
        for (auto &[game, line] : list) {
            if (kept.size() < BestGamesPerCategory)
                kept.push_back(std::move(game));
            else
                read.Damaged.emplace_back(line);
        }
    }
}

} // namespace

// Reads what it can and never fails as a whole: a line that cannot be used goes into Damaged and
// the rest still count. Games are gathered first and ranked at the end, since their number and
// order are known only after the last line.
TBestGamesRead ReadBestGames(std::string_view text)
{
    TBestGamesRead read;
    if (text.empty())
        return read;
    const TRecordLines split = SplitRecordLines(text, VersionWord);
    // Newer is only a mark for the caller. The lines are still tried, and those this version
    // cannot read end up in Damaged.
    read.Newer = split.Version > BestGamesVersion;
    const std::vector<std::string_view> &lines = split.Lines;

    TGamesRead games;
    std::map<TCategory, bool> hasStats;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        // A last line without its line feed is damaged even if it would parse, because a name that
        // lost its end still looks like a name.
        const bool complete = !(split.LastCutOff && index + 1 == lines.size());
        // An empty line gives one empty field, matches neither record and is kept as damaged too.
        const std::vector<std::string_view> fields = SplitText(line, '\t');
        bool good = false;
        if (complete && fields.size() == 3 && fields[0] == "stats")
            good = ReadStatsLine(fields, read, hasStats);
        else if (complete && fields.size() == 4 && fields[0] == "game")
            good = ReadGameLine(fields, line, games);
        if (!good)
            read.Damaged.emplace_back(line);
    }
    KeepBestOfEach(games, read);
    return read;
}

std::string DamagedBestGamesPath(const std::string &path) { return path + ".damaged"; }

// Adds the lines behind what the file already holds, creating it if need be, and returns only when
// they are on disk. Any failure raises EInOutError, so a caller that gets past this call may drop
// the lines from where they came.
void AppendLines(const std::string &path, const std::vector<std::string> &lines)
{
    std::string bytes;
    for (const std::string &line : lines)
        bytes += line + '\n';
    // Only into a file of its own: never through a link, never into a named
    // pipe (which would hold the start until someone read it) or a device.
    struct stat there {};
    // Asked before opening, since opening a pipe or a device can already have an effect. A missing
    // file passes, as O_CREAT makes it.
    if (::lstat(path.c_str(), &there) == 0 && !S_ISREG(there.st_mode))
        throw EInOutError("cannot keep damaged lines in " + path + ": it is not a file");
    // O_NOFOLLOW refuses a link that appeared after the test above, and O_NONBLOCK keeps the open
    // from waiting for a reader on a pipe. O_APPEND leaves earlier damaged lines in place.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0)
        throw EInOutError("cannot keep damaged lines in " + path + ": " + std::strerror(errno));
    struct stat opened {};
    // Asks about the file really opened, because the path may have come to name another one since
    // lstat.
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        throw EInOutError("cannot keep damaged lines in " + path + ": it is not a file");
    }
    const char *p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // A write may take fewer bytes than it was given, so `p` and `left` move on by what was
        // taken until nothing is left.
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // Kept before close, which may set errno itself and hide the reason.
            const int error = errno;
            ::close(fd);
            throw EInOutError("cannot keep damaged lines in " + path + ": " + std::strerror(error));
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // On disk before the file they came from is rewritten without them.
    const bool synced = ::fsync(fd) == 0;
    // Closed even if the sync failed, so the descriptor is not lost. Either call may be the one to
    // report a failed write, so both must succeed.
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed)
        throw EInOutError("cannot keep damaged lines in " + path + ": " + std::strerror(errno));
}

// Has three outcomes: nullopt for a missing file, the text, which may be empty, or EInOutError for
// a file that cannot be read or is larger than `maxBytes`. It never gives a part of the file.
std::optional<std::string> ReadWholeFile(const std::string &path, std::int64_t maxBytes, const std::string &tooLarge)
{
    struct stat found {};
    // stat follows links, so a link to a file that does not exist counts as missing too. Other
    // errors go on to OpenOrdinaryFile, which supplies the reason for the message.
    if (::stat(path.c_str(), &found) != 0 && errno == ENOENT)
        return std::nullopt;
    std::string whyNot;
    const int fd = OpenOrdinaryFile(path, whyNot);
    if (fd < 0)
        throw EInOutError("\"" + path + "\" cannot be read: " + whyNot);
    std::string text;
    struct stat opened {};
    bool readFailed = ::fstat(fd, &opened) != 0;
    // The size is asked first, so that an oversized file is refused before any of it is read into
    // memory.
    if (!readFailed && opened.st_size > maxBytes) {
        ::close(fd);
        throw EInOutError(tooLarge);
    }
    // The length is tested after each chunk, so the text never passes `maxBytes` by more than
    // 65536 bytes.
    char chunk[65536];
    int error = 0;
    while (!readFailed) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        // A signal interrupted the call before it read anything, so it is simply made again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            readFailed = true;
            error = errno;
        } else if (n == 0) {
            break;
        } else {
            text.append(chunk, static_cast<std::size_t>(n));
        }
        // The file may grow while it is read.
        if (static_cast<std::int64_t>(text.size()) > maxBytes) {
            ::close(fd);
            throw EInOutError(tooLarge);
        }
    }
    ::close(fd);
    if (readFailed)
        throw EInOutError("\"" + path + "\" cannot be read: " + std::strerror(error));
    return text;
}

namespace {

// What the file at `path` holds now. A missing file (or a link to none yet,
// which the first save creates) is an empty table; one that cannot be read as
// a whole raises EInOutError with the reason for the player.
TBestGamesRead ReadBestGamesFile(const std::string &path)
{
    const std::optional<std::string> text =
        ReadWholeFile(path, BestGamesMaxFileBytes, "\"" + path + "\" is larger than a table this game writes");
    return text ? ReadBestGames(*text) : TBestGamesRead{};
}


} // namespace

// Joins three tables by adding to the one on disk what this run gained since it read the file. If
// 10 games were played at reading, 12 are now and the disk says 15, the result is 15 + (12 - 10) =
// 17. Categories that only the disk has stay as they are.
TBestGames MergeBestGames(const TBestGames &onDisk, const TBestGames &readBefore, const TBestGames &mine)
{
    TBestGames merged = onDisk;
    for (const auto &[category, table] : mine.Categories) {
        const auto before = readBefore.Categories.find(category);
        const TCategoryTable empty;
        // A category that was not there at reading is compared with an empty table, so all of it
        // counts as gained.
        const TCategoryTable &old = before == readBefore.Categories.end() ? empty : before->second;
        TCategoryTable &into = merged.Categories[category];

        // A count below the one read gives 0, so a merge never takes anything off the disk's
        // numbers.
        const auto added = [](std::int64_t now, std::int64_t then) { return std::max<std::int64_t>(now - then, 0); };
        into.Stats.Played = AddCapped(into.Stats.Played, added(table.Stats.Played, old.Stats.Played));
        into.Stats.Finished = AddCapped(into.Stats.Finished, added(table.Stats.Finished, old.Stats.Finished));
        into.Stats.Rows = AddCapped(into.Stats.Rows, added(table.Stats.Rows, old.Stats.Rows));
        into.Stats.ScoreSum = AddCapped(into.Stats.ScoreSum, added(table.Stats.ScoreSum, old.Stats.ScoreSum));
        // The best score is no sum, so the larger of the two stands.
        into.Stats.Best = std::max(into.Stats.Best, table.Stats.Best);
        // Read back as the file keeps it: no more finished games than played.
        into.Stats.Finished = std::min(into.Stats.Finished, into.Stats.Played);

        // This run's games are those it has beyond what it read, counted as a
        // multiset: two equal games are two games.
        std::vector<TBestGame> gone = old.Games;
        for (const TBestGame &game : table.Games) {
            // Each match is struck from `gone`, so it accounts for one game only. If one such game
            // was read and this run has two equal ones, the first is skipped and the second is
            // entered.
            const auto seen = std::find(gone.begin(), gone.end(), game);
            if (seen != gone.end()) {
                gone.erase(seen);
                continue;
            }
            // Behind every game that ranks as well, as Enter places it.
            const auto at = std::upper_bound(into.Games.begin(), into.Games.end(), game, RanksBefore);
            // Inserted without asking Qualifies, so in a full list the game that the resize drops
            // may be this very one.
            into.Games.insert(at, game);
            if (into.Games.size() > BestGamesPerCategory)
                into.Games.resize(BestGamesPerCategory);
        }
    }
    return merged;
}

// Finds a game's place anew, counted from 0, since the rank that Enter gave no longer holds once a
// merge has put other games before it. Gives -1 if the game is not in the list; of several equal
// ones the first is found.
int TBestGames::RankOf(const TCategory &category, const TBestGame &game) const
{
    const auto found = Categories.find(category);
    if (found == Categories.end())
        return -1;
    const std::vector<TBestGame> &games = found->second.Games;
    const auto at = std::find(games.begin(), games.end(), game);
    return at == games.end() ? -1 : static_cast<int>(at - games.begin());
}

TBestGamesFile LoadBestGames(const std::string &path)
{
    return LoadTableFile<TBestGamesFile>(path, ReadBestGamesFile,
                                         [](const std::string &at, TBestGamesFile &file) { SaveBestGames(at, file); });
}

void SaveBestGames(const std::string &path, TBestGamesFile &file,
                   const std::function<void(const TBestGames &merged)> &beforeReplace)
{
    // The reader and the merge go in as functions. MergeBestGames tells its tables apart by
    // position alone: the disk's, the one read before, and this run's.
    SaveTableFile(path, file, "the best games", ReadBestGamesFile, MergeBestGames, beforeReplace);
}
