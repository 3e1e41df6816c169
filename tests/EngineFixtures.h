// Helpers shared by the engine tests: grids drawn as text, options, engines.
#pragma once

// Shared helpers of the engine tests: grids drawn as rows of characters, the
// seven figures drawn independently of the engine's own table, byte builders for
// saved games and the five turn forms of the screen.

#include "UCore.h"
#include "GameParts.h"
#include "UField.h"
#include "UFigureFactory.h"
#include "GameParts.h"
#include "SupplyParts.h"
#include "UIntFile.h"
#include "UOption.h"
#include "UTransformer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fixtures {

using TRows = std::vector<std::string>;

// '.' is 0, '#' is 1, '1'..'9' their value, 'a'..'z' 10 and up (step numbers).
inline int CellValue(char c)
{
    if (c == '.')
        return 0;
    if (c == '#')
        return 1;
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return 10 + (c - 'a');
    ADD_FAILURE() << "unknown cell character '" << c << "'";
    return 0;
}

inline char CellChar(int value, bool onesAsHash)
{
    if (value == 0)
        return '.';
    if (value == 1 && onesAsHash)
        return '#';
    if (value >= 1 && value <= 9)
        return static_cast<char>('0' + value);
    if (value >= 10 && value < 36)
        return static_cast<char>('a' + value - 10);
    return '?';
}

inline void FillFromRows(TField &field, const TRows &rows)
{
    ASSERT_EQ(static_cast<int>(rows.size()), field.RowCount());
    for (int r = 0; r < field.RowCount(); ++r) {
        ASSERT_EQ(static_cast<int>(rows[r].size()), field.ColCount()) << "row " << r;
        for (int c = 0; c < field.ColCount(); ++c)
            field.Put(c, r, CellValue(rows[r][c]));
    }
}

inline TField FieldFromRows(const TRows &rows)
{
    TField field(rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    FillFromRows(field, rows);
    return field;
}

// A grid as rows of CellChar: blocks drawn as '#', or numbers as digits.
inline TRows GridRows(const TField &field, bool blocks)
{
    TRows rows(static_cast<std::size_t>(field.RowCount()), std::string(static_cast<std::size_t>(field.ColCount()), '.'));
    for (int r = 0; r < field.RowCount(); ++r)
        for (int c = 0; c < field.ColCount(); ++c)
            rows[r][c] = CellChar(field.Get(c, r), blocks);
    return rows;
}

// A board or shape: 1 drawn as '#'.
inline TRows BoardRows(const TField &field) { return GridRows(field, true); }

// A reach grid: step numbers as digits.
inline TRows StepRows(const TField &field) { return GridRows(field, false); }

inline TRows EmptyRows(int width, int height)
{
    return TRows(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '.'));
}

inline TRows FramedRows(int width, int height)
{
    TRows rows(static_cast<std::size_t>(height), "#" + std::string(static_cast<std::size_t>(width - 2), '.') + "#");
    rows.front() = std::string(static_cast<std::size_t>(width), '#');
    rows.back() = rows.front();
    return rows;
}

// The seven figures and the empty one, drawn from the rules of the game.
inline const std::array<TRows, 8> &KindDrawings()
{
    static const std::array<TRows, 8> drawings{{
        {".....", ".....", "####.", ".....", "....."}, // straight
        {".....", ".....", "###..", "..#..", "....."},
        {".....", "..#..", "###..", ".....", "....."},
        {".....", "..#..", "..##.", "..#..", "....."},
        {".....", ".##..", ".##..", ".....", "....."}, // square
        {".....", "..##.", ".##..", ".....", "....."},
        {".....", ".##..", "..##.", ".....", "....."},
        {".....", ".....", ".....", ".....", "....."}, // empty
    }};
    return drawings;
}

inline const TRows &KindShape(int kind) { return KindDrawings().at(static_cast<std::size_t>(kind)); }

// The box row of the figure's top filled cell; the entry row is 1 minus it.
inline int EntryFigureY(int kind)
{
    const TRows &rows = KindShape(kind);
    for (int r = 0; r < 5; ++r)
        if (rows[r].find('#') != std::string::npos)
            return 1 - r;
    return 1 - 5;
}

// The kind whose drawing the figure's shape matches exactly, or -1.
inline int KindOf(const TFigure &figure)
{
    const TRows rows = BoardRows(figure.Shape);
    for (int kind = 0; kind < 8; ++kind)
        if (rows == KindShape(kind))
            return kind;
    return -1;
}

// Quarter turn of a drawn square box about its centre: counter-clockwise on the
// screen when `left`, clockwise otherwise.
inline TRows TurnRows(const TRows &rows, bool left)
{
    const int n = static_cast<int>(rows.size());
    TRows out = rows;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            out[j][i] = left ? rows[i][n - 1 - j] : rows[n - 1 - i][j];
    return out;
}

inline void SetShape(TFigure &figure, const TRows &rows) { FillFromRows(figure.Shape, rows); }

// Board size first, so that Speed is bounded by the new width.
inline void SetBoardSize(TOption &options, int width, int height, int speed)
{
    options.SetWidth(width);
    options.SetHeight(height);
    options.SetSpeed(speed);
    options.SetLevel(0);
}

// The board drawn, with the reach grids of the figure on it.
inline void SetBoard(TCore &core, const TRows &rows)
{
    FillFromRows(TGameParts::Board(core), rows);
    TGameParts::Settle(core);
}

// Puts a figure of the given shape, one of the seven figures in one of its
// quarters, at (x, y) with the turned twin that the engine keeps beside it.
inline void PlaceFigure(TCore &core, const TRows &shape, int x, int y)
{
    TField cells(5, 5);
    FillFromRows(cells, shape);
    const TFallingFigure found = core.Supply().Shapes().Find(cells, core.Settings().RotateLeft);
    if (found.Kind == EmptyKind)
        ADD_FAILURE() << "not one of the seven figures";
    core.Place({found.Kind, found.Quarter, x, y});
}

// The cells of a figure value in its box, looked up in the game's table of
// shapes: its kind's drawing turned Quarter times in the game's direction;
// the empty figure for a kind that is none of the seven.
inline TFigure ShapeOf(const TCore &core, const TFallingFigure &figure)
{
    const bool known = figure.Kind >= 0 && figure.Kind < FigureKindCount;
    const TFigureShapes &shapes = core.Supply().Shapes();
    return known ? shapes.Shape(figure.Kind, ((figure.Quarter % 4) + 4) % 4, core.Settings().RotateLeft)
                 : shapes.Prototype(EmptyKind);
}

inline TSupplyParts::TLimited LimitedSupply(TFigureFactory &supply) { return TSupplyParts::Limited(supply); }
inline TSupplyParts::TConstLimited LimitedSupply(const TFigureFactory &supply) { return TSupplyParts::Limited(supply); }
inline TSupplyParts::TUnlimited UnlimitedSupply(TFigureFactory &supply) { return TSupplyParts::Unlimited(supply); }
inline TSupplyParts::TConstUnlimited UnlimitedSupply(const TFigureFactory &supply)
{
    return TSupplyParts::Unlimited(supply);
}
inline TSupplyParts::TLimited LimitedSupply(TCore &core) { return LimitedSupply(TGameParts::Supply(core)); }
inline TSupplyParts::TUnlimited UnlimitedSupply(TCore &core) { return UnlimitedSupply(TGameParts::Supply(core)); }
inline TSupplyParts::TConstUnlimited UnlimitedSupply(const TCore &core) { return UnlimitedSupply(core.Supply()); }

inline const TRows VerticalBar{"..#..", "..#..", "..#..", "..#..", "....."};

// A game on a board of the given size whose coming figures are all `nextKind`,
// so that every landing brings in a known figure.
inline std::unique_ptr<TCore> SmallGame(int width, int height, int speed, void (*configure)(TOption &) = nullptr,
                                 int nextKind = 4)
{
    TOption options;
    SetBoardSize(options, width, height, speed);
    options.SetLimited(true);
    options.SetFigureLimit(40);
    if (configure != nullptr)
        configure(options);
    auto core = TCore::Create(options.Settings());
    if (core->Supply().Limited()) {
        TKindSequence &sequence = LimitedSupply(*core).Sequence;
        std::fill(sequence.begin(), sequence.end(), nextKind);
    }
    TGameParts::Board(*core).AddFrame();
    return core;
}

// The lowest `rows` playable rows are full but for column `gap`, and a vertical
// bar waits above the gap: dropping it removes exactly those rows.
inline void PrepareRowsForBar(TCore &core, int rows, int gap)
{
    const int width = core.Settings().Width;
    const int height = core.Settings().Height;
    TRows board = FramedRows(width, height);
    for (int r = height - 1 - rows; r <= height - 2; ++r)
        for (int c = 1; c <= width - 2; ++c)
            board[r][c] = c == gap ? '.' : '#';
    SetBoard(core, board);
    PlaceFigure(core, VerticalBar, gap - 2, 1);
}

// Full but for the right column from row 3 down, and a square on rows 1 and 2
// in the entry columns: landing it leaves no room for the next figure.
inline std::unique_ptr<TCore> NoRoomAfterLanding(std::unique_ptr<TCore> core)
{
    const int width = core->Settings().Width;
    const int height = core->Settings().Height;
    TRows board = FramedRows(width, height);
    for (int r = 3; r <= height - 2; ++r)
        for (int c = 1; c <= width - 3; ++c)
            board[r][c] = '#';
    SetBoard(*core, board);
    PlaceFigure(*core, KindShape(4), EntryColumn(core->Settings()), 0);
    return core;
}

// The five forms of a turn, as the tests name them.
enum class TMove { Fall, Right, Left, Turn, Drop };

inline const char *MoveName(TMove move)
{
    switch (move) {
    case TMove::Fall: return "fall";
    case TMove::Right: return "right";
    case TMove::Left: return "left";
    case TMove::Turn: return "turn";
    case TMove::Drop: return "drop";
    }
    return "?";
}

// A turn of the form, played by the engine as the screen plays it.
inline void PlayMove(TCore &core, TMove move, int n)
{
    constexpr TTurnKind Kinds[] = {TTurnKind::Fall, TTurnKind::Right, TTurnKind::Left, TTurnKind::Turn,
                                   TTurnKind::Drop};
    core.Play({Kinds[static_cast<int>(move)], n});
}

inline int MaxStep(const TField &grid)
{
    int best = 0;
    for (int c = 0; c < grid.ColCount(); ++c)
        for (int r = 0; r < grid.RowCount(); ++r)
            best = std::max(best, grid.Get(c, r));
    return best;
}

struct TMoveChoice {
    TMove Move;
    int N;
};

// A move that the board view would offer now: a step of a reach grid, a turn
// when the figure can turn, or a drop. The reach grids must be up to date.
inline TMoveChoice ChooseMove(const TCore &core, std::mt19937 &rng)
{
    std::vector<TMoveChoice> offered;
    auto offerSteps = [&](TMove move, const TField &grid, int first) {
        const int last = MaxStep(grid);
        if (last >= first)
            offered.push_back({move, std::uniform_int_distribution<int>(first, last)(rng)});
    };
    offerSteps(TMove::Fall, core.DownReach(), 2);
    offerSteps(TMove::Right, core.RightReach(), 1);
    offerSteps(TMove::Left, core.LeftReach(), 1);
    if (core.CanRotate())
        offered.push_back({TMove::Turn, 0});
    offered.push_back({TMove::Drop, 0});
    return offered[std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(rng)];
}

// A turn the board would offer now, chosen at random.
inline TTurn RandomTurn(const TCore &core, std::mt19937 &rng)
{
    constexpr TTurnKind Kinds[] = {TTurnKind::Fall, TTurnKind::Right, TTurnKind::Left, TTurnKind::Turn,
                                   TTurnKind::Drop};
    const TMoveChoice choice = ChooseMove(core, rng);
    return {Kinds[static_cast<int>(choice.Move)], choice.N};
}

// Whole settings, and a game's settings and counters, as "Name=value"
// lines, so a mismatch names the property.
inline TRows SettingsDump(const TGameSettings &s)
{
    auto line = [](const char *name, int value) { return std::string(name) + "=" + std::to_string(value); };
    return {
        line("Level", s.Level), line("Speed", s.Speed), line("RotateLeft", s.RotateLeft),
        line("FigureLimit", s.FigureLimit), line("Invisible", s.Invisible), line("Limited", s.Limited),
        line("LevelChange", s.LevelChange), line("Skill", s.Skill), line("NextCount", s.NextCount),
        line("Width", s.Width), line("Height", s.Height),
    };
}
inline TRows OptionDump(const TGameSettings &s, const TCounters &c)
{
    auto line = [](const char *name, int value) { return std::string(name) + "=" + std::to_string(value); };
    TRows rows = SettingsDump(s);
    rows.insert(rows.begin(), line("SpeedInForce", c.SpeedInForce));
    for (const std::string &counter :
         {line("FiguresUsed", c.FiguresUsed), line("Rows", c.Rows), line("Score", c.Score)})
        rows.push_back(counter);
    return rows;
}

// Little-endian 32-bit words, built by hand from the file layout.
class TBytes {
public:
    TBytes &Put(std::int32_t value)
    {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<char>((bits >> shift) & 0xFF));
        return *this;
    }
    TBytes &Put(std::initializer_list<std::int32_t> values)
    {
        for (std::int32_t v : values)
            Put(v);
        return *this;
    }
    // A grid column by column, after its two sizes.
    TBytes &PutGrid(const TRows &rows)
    {
        const int cols = static_cast<int>(rows[0].size());
        const int rowCount = static_cast<int>(rows.size());
        Put(cols).Put(rowCount);
        for (int c = 0; c < cols; ++c)
            for (int r = 0; r < rowCount; ++r)
                Put(CellValue(rows[r][c]));
        return *this;
    }
    std::string bytes;
};

inline std::int32_t WordAt(const std::string &bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int k = 3; k >= 0; --k)
        value = value << 8 | static_cast<unsigned char>(bytes.at(offset + static_cast<std::size_t>(k)));
    return static_cast<std::int32_t>(value);
}

inline void PatchWord(std::string &bytes, std::size_t offset, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int k = 0; k < 4; ++k)
        bytes.at(offset + static_cast<std::size_t>(k)) = static_cast<char>((bits >> (8 * k)) & 0xFF);
}

// The engine's part of a saved game (kind code onwards).
inline std::string EngineBytes(const TCore &core)
{
    std::ostringstream out(std::ios::binary);
    TIntWriter writer(out);
    core.SaveTo(writer);
    return out.str();
}

// A whole saved game's bytes, as the save command writes them: the magic
// number, then the engine.
inline std::string SavedGameBytes(const TCore &core) { return TBytes().Put(SavedGameMagic).bytes + EngineBytes(core); }

inline std::unique_ptr<TCore> LoadEngineBytes(const std::string &bytes)
{
    std::istringstream in(bytes, std::ios::binary);
    TIntReader reader(in);
    return TCore::Load(reader);
}

// A whole saved game, magic first, read the way the load command reads it.
inline std::unique_ptr<TCore> LoadSavedGame(const std::string &bytes)
{
    std::istringstream in(bytes, std::ios::binary);
    TIntReader reader(in);
    EXPECT_EQ(reader.Read(), SavedGameMagic);
    return TCore::Load(reader);
}

// Everything that a player can see or that decides the rest of the game.
inline void ExpectSameGame(const TCore &a, const TCore &b, bool compareSupply = true)
{
    EXPECT_EQ(a.IsGameOver(), b.IsGameOver());
    EXPECT_EQ(BoardRows(a.Board()), BoardRows(b.Board()));
    EXPECT_EQ(BoardRows(a.Figure().Shape), BoardRows(b.Figure().Shape));
    EXPECT_EQ(BoardRows(a.RotatedFigure().Shape), BoardRows(b.RotatedFigure().Shape));
    EXPECT_EQ(OptionDump(a.Settings(), a.Counters()), OptionDump(b.Settings(), b.Counters()));
    EXPECT_EQ(StepRows(a.RightReach()), StepRows(b.RightReach()));
    EXPECT_EQ(StepRows(a.LeftReach()), StepRows(b.LeftReach()));
    EXPECT_EQ(StepRows(a.DownReach()), StepRows(b.DownReach()));
    EXPECT_EQ(a.CanRotate(), b.CanRotate());
    if (!compareSupply)
        return;
    ASSERT_EQ(a.Supply().Limited(), b.Supply().Limited());
    if (a.Supply().Limited()) {
        const TKindSequence &sequenceA = LimitedSupply(a.Supply()).Sequence;
        const TKindSequence &sequenceB = LimitedSupply(b.Supply()).Sequence;
        const int limit = a.Settings().FigureLimit;
        ASSERT_GE(static_cast<int>(sequenceA.size()), limit);
        ASSERT_GE(static_cast<int>(sequenceB.size()), limit);
        EXPECT_TRUE(std::equal(sequenceA.begin(), sequenceA.begin() + limit, sequenceB.begin()));
        for (int index = 0; index <= limit + 1; ++index)
            EXPECT_EQ(BoardRows(a.Supply().Prototype(a.Supply().KindAt(a.Settings(), index)).Shape),
                      BoardRows(b.Supply().Prototype(b.Supply().KindAt(b.Settings(), index)).Shape))
                << "KindAt " << index;
    } else {
        const auto unlimitedA = UnlimitedSupply(a.Supply());
        const auto unlimitedB = UnlimitedSupply(b.Supply());
        EXPECT_EQ(unlimitedA.Candidates, unlimitedB.Candidates);
        EXPECT_EQ(unlimitedA.Chosen, unlimitedB.Chosen);
        EXPECT_EQ(unlimitedA.LastKind, unlimitedB.LastKind);
    }
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(BoardRows(a.Supply().Prototype(a.Supply().CandidateKind(a.Settings(), a.Counters(), index)).Shape),
                  BoardRows(b.Supply().Prototype(b.Supply().CandidateKind(b.Settings(), b.Counters(), index)).Shape))
            << "CandidateKind " << index;
    EXPECT_EQ(TSupplyParts::KindToTake(a.Supply(), a.Settings(), a.Counters()), TSupplyParts::KindToTake(b.Supply(), b.Settings(), b.Counters()));
}

} // namespace fixtures
