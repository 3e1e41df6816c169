#include "UCore.h"

#include "UIntFile.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

TCore::TCore(const TGameSettings &settings, TChance chance)
    : limited(settings.Limited), settings(ClampedSettings(settings)),
      counters{.SpeedInForce = this->settings.Speed}, board(this->settings.Width, this->settings.Height),
      leftReach(board.ColCount(), board.RowCount()), rightReach(board.ColCount(), board.RowCount()),
      downReach(board.ColCount(), board.RowCount()), supply(this->settings, limited, chance)
{
    board.AddFrame();
    AddDebris();
    NextFigure();
    MarkReach();
}

TCore::TCore(TIntReader &file)
{
    const int kindCode = file.Read();
    if (kindCode != LimitedKindCode && kindCode != UnlimitedKindCode)
        throw EInvalidSave("unknown game kind");
    limited = kindCode == LimitedKindCode;
    const TLoadedFigures figures = LoadParts(file);
    supply = TFigureFactory(file, settings, limited);
    CheckLoaded(figures);
    MarkReach();
}

std::unique_ptr<TCore> TCore::Create(const TGameSettings &settings, TChance chance)
{
    return std::make_unique<TCore>(settings, chance);
}

std::unique_ptr<TCore> TCore::Load(TIntReader &file) { return std::make_unique<TCore>(file); }

std::unique_ptr<TCore> TCore::Clone() const { return std::make_unique<TCore>(*this); }

TCore::TLoadedFigures TCore::LoadParts(TIntReader &file)
{
    TLoadedFigures loaded;
    const TSavedOptions block = ReadOptionsBlock(file);
    settings = block.Settings;
    counters = block.Counters;
    loaded.Corner = block.Corner;
    board = TField(file, settings.Width, settings.Height);
    leftReach = TField(settings.Width, settings.Height);
    rightReach = TField(settings.Width, settings.Height);
    downReach = TField(settings.Width, settings.Height);
    loaded.Figure = std::make_unique<TFigure>(file);
    loaded.Rotated = std::make_unique<TFigure>(file);
    return loaded;
}

const TFigure &TCore::Figure() const
{
    return supply.Shapes().Shape(falling.Kind, falling.Quarter, settings.RotateLeft);
}

const TFigure &TCore::RotatedFigure() const
{
    return supply.Shapes().Shape(twin.Kind, twin.Quarter, settings.RotateLeft);
}

bool TCore::Place(const TFallingFigure &figure)
{
    if (!CentreOnBoard(figure))
        return false;
    PutFigure(figure);
    MarkReach();
    return true;
}

// Every figure covers the centre cell of its box; with that cell on the board
// and the figure clear of the frame, no cell can lie beyond the frame, and a
// walk from there stops at the frame. Computed wide: a stored box position may
// be any 32-bit value.
bool TCore::CentreOnBoard(const TFallingFigure &figure) const
{
    const long long centreX = static_cast<long long>(figure.Column) + BoxCentre;
    const long long centreY = static_cast<long long>(figure.Row) + BoxCentre;
    return centreX >= 1 && centreX <= settings.Width - 2 && centreY >= 1 && centreY <= settings.Height - 2;
}

void TCore::PutFigure(const TFallingFigure &figure)
{
    const bool known = figure.Kind >= 0 && figure.Kind < static_cast<int>(FigureCells.size());
    const int quarter = ((figure.Quarter % 4) + 4) % 4;
    falling = {known ? figure.Kind : EmptyKind, 0, figure.Column, figure.Row};
    falling.Quarter = supply.Shapes().NameOf(falling.Kind, known ? quarter : 0, settings.RotateLeft);
    UpdateRotated();
}

// A saved game always has an intact frame, one of the seven figures in one of
// its four positions standing where it fits, and that figure's turned twin.
// Anything else would let a figure walk off the board, where the reach walks
// never end, so such a file is refused as damaged.
void TCore::CheckLoaded(const TLoadedFigures &loaded)
{
    if (!board.HasFrame())
        throw EInvalidSave("board frame is broken");

    const TFallingFigure found = supply.Shapes().Find(loaded.Figure->Shape, settings.RotateLeft);
    if (found.Kind == EmptyKind)
        throw EInvalidSave("falling figure is not a known figure");
    // Not marked yet: a figure off the board would walk on for ever.
    PutFigure({found.Kind, found.Quarter, loaded.Corner.X, loaded.Corner.Y});

    if (RotatedFigure().Shape != loaded.Rotated->Shape)
        throw EInvalidSave("turned figure does not match the falling figure");

    if (!CentreOnBoard(falling) || !transformer.FitsHere(board, Figure(), falling))
        throw EInvalidSave("falling figure is off the board");
}

void TCore::SaveTo(TIntWriter &file) const
{
    file.Write(limited ? LimitedKindCode : UnlimitedKindCode);
    WriteOptionsBlock(file, {settings, counters, {falling.Column, falling.Row}});
    board.SaveTo(file);
    Figure().SaveTo(file);
    RotatedFigure().SaveTo(file);
    supply.SaveTo(file, settings);
}

bool TCore::IsGameOver() const
{
    return gameOver || (limited && counters.FiguresUsed > settings.FigureLimit);
}

void TCore::NextFigure()
{
    if (limited && counters.FiguresUsed >= settings.FigureLimit) {
        gameOver = true;
        return;
    }
    if (SpawnFigure()) {
        UpdateRotated();
        gameOver = false;
    } else {
        gameOver = true;
    }
}

int EntryColumn(const TGameSettings &settings)
{
    // The division in real numbers, truncated toward zero.
    return static_cast<int>(std::trunc((settings.Width - BoxSize) / 2.0)) + 1;
}

bool TCore::SpawnFigure()
{
    const int kind = supply.KindToTake(settings, counters);
    supply.Advance(settings, counters);
    const TFigure &shape = supply.Prototype(kind);
    falling = {kind, 0, EntryColumn(settings), EntryRow(shape)};
    const bool fits = transformer.FitsHere(board, shape, falling);
    counters.FiguresUsed = CounterValue(CounterPlus(counters.FiguresUsed, 1));
    return fits;
}

void TCore::UpdateRotated()
{
    twin = {falling.Kind, supply.Shapes().NameOf(falling.Kind, (falling.Quarter + 1) % 4, settings.RotateLeft)};
}

bool TCore::CanRotate() const { return transformer.FitsHere(board, RotatedFigure(), falling); }

TLanding LandFigure(const TTransformer &transformer, TField &board, const TFigure &figure, int x, int y,
                    bool levelChange)
{
    transformer.StampAt(1, board, x, y, figure);
    TLanding landing;
    landing.Rows = board.RemoveFullRows();
    landing.RowPoints = RowPoints(landing.Rows);
    // Only a landing that removes rows can leave the board empty.
    landing.Cleared = landing.Rows > 0 && board.IsCleared();
    landing.ClearBonus = landing.Cleared && levelChange;
    landing.Points = landing.RowPoints + (landing.ClearBonus ? ClearBonusPoints : 0);
    return landing;
}

TTurnResult TCore::Land()
{
    const TLanding landing =
        LandFigure(transformer, board, Figure(), falling.Column, falling.Row, settings.LevelChange);
    counters.Rows = CounterValue(CounterPlus(counters.Rows, landing.Rows));
    ScoreRows(landing);
    NextFigure();
    return {true, landing.Rows, landing.Points, landing.Cleared, IsGameOver()};
}

namespace {
// A visitor for a walk of the moves: keeps each move it is told in `found`
// and goes on while `goOn` says the move kept is not yet the turn's.
template <typename TGoOn> auto Keep(std::optional<TTurnMove> &found, TGoOn goOn)
{
    return [&found, goOn](const TTurnMove &move) {
        found = move;
        return goOn(move);
    };
}
} // namespace

std::optional<TTurnMove> TCore::MoveOf(TTurn turn) const
{
    // Quarter 0 is the figure as it stands, quarter 1 its turned twin.
    const TPosition at{falling.Column, falling.Row, 0};
    auto fits = [this](int column, int row, int quarter) {
        return transformer.FitsAt(column, row, board, quarter == 0 ? Figure() : RotatedFigure());
    };
    std::optional<TTurnMove> found;
    auto keep = [&found](auto goOn) { return Keep(found, goOn); };
    const auto first = [](const TTurnMove &) { return false; };
    switch (turn.Kind) {
    case TTurnKind::Fall:
        // A fall of step 1 or less moves nothing; one beyond the reach lands.
        if (turn.Step <= 1)
            return std::nullopt;
        FallMoves(at, fits, keep([turn](const TTurnMove &move) { return !move.Lands && move.Turn.Step != turn.Step; }));
        return found;
    case TTurnKind::Drop:
        FallMoves(at, fits, keep([](const TTurnMove &move) { return !move.Lands; }));
        return found;
    case TTurnKind::Right:
    case TTurnKind::Left:
        // A step beyond the reach goes as far as the figure fits and the speed allows.
        if (turn.Step > 1)
            SidewaysMoves(at, turn.Kind == TTurnKind::Right ? 1 : -1, counters.SpeedInForce, fits,
                          keep([turn](const TTurnMove &move) { return move.Turn.Step < turn.Step; }));
        break;
    case TTurnKind::Turn:
        TurnMove(at, fits, keep(first));
        break;
    }
    // A sideways step or a turn the figure cannot make is the row of fall alone.
    if (!found)
        FallMoves(at, fits, keep(first));
    return found;
}

TTurnResult TCore::Play(TTurn turn)
{
    TTurnResult result;
    if (const std::optional<TTurnMove> move = MoveOf(turn)) {
        if (move->To.Quarter != 0) {
            falling.Kind = twin.Kind;
            falling.Quarter = twin.Quarter;
            UpdateRotated();
        }
        falling.Column = move->To.Column;
        falling.Row = move->To.Row;
        if (move->Lands)
            result = Land();
    }
    MarkReach();
    result.GameOver = IsGameOver();
    return result;
}

void TCore::ScoreRows(const TLanding &landing)
{
    // The speed follows the rows' points; the cleared-board bonus is added
    // after them, each sum wrapped and clamped as the counter's setter does.
    const int speed = SpeedAfter(settings, counters, landing.RowPoints);
    counters.Score = CounterValue(CounterPlus(counters.Score, landing.RowPoints));
    if (landing.RowPoints == 0)
        return;
    counters.SpeedInForce = ClampedSpeedInForce(settings, speed);
    const int bonus = BonusFigures(settings.Skill, landing.Rows);
    supply.AddFigures(bonus);
    SetOption(settings, TOptionId::FigureLimit, settings.FigureLimit + bonus);
    if (landing.ClearBonus)
        CheckClearBonus(landing.Points - landing.RowPoints);
}

void TCore::CheckClearBonus(int points)
{
    counters.Score = CounterValue(CounterPlus(counters.Score, points));
    SetOption(settings, TOptionId::Level, LevelAfterClear(settings));
    AddDebris();
}

int StartingFigureLimit(const TGameSettings &settings, const TCounters &counters)
{
    // Every landing added BonusFigures(Skill, its rows): over the game, the
    // bonus of one row for each row removed.
    const long long bonus = static_cast<long long>(BonusFigures(settings.Skill, 1)) * counters.Rows;
    return static_cast<int>(std::max(0LL, settings.FigureLimit - bonus));
}

void TCore::AddDebris()
{
    // Drawn by the rows removed so far: a new game's debris at 0, and every
    // cleared board after at least one more row, so no two fillings of one
    // game draw alike (the level stops rising at its top, the row count does
    // not). The count is in the saved game, so undo meets the same debris.
    board.AddDebris(settings.Level, Chance().Draws(TDrawPurpose::Debris, counters.Rows));
}

void TCore::MarkReach()
{
    downReach.Clear();
    rightReach.Clear();
    leftReach.Clear();
    const int s = counters.SpeedInForce;
    // MarkReach stops before its limit: the last step marked is LastSidewaysStep.
    const TFigure &figure = Figure();
    transformer.MarkReach(LastSidewaysStep(s) + 1, 1, 0, falling, figure, board, false, rightReach);
    transformer.MarkReach(LastSidewaysStep(s) + 1, -1, 0, falling, figure, board, false, leftReach);
    transformer.MarkReach(0, 0, 1, falling, figure, board, true, downReach);
}

std::string GameFileBytes(const TCore &core)
{
    // An ended game's figure is the one that found no room, or the last one of
    // a limited game where it landed: it covers filled cells, which the loader
    // refuses. Nor could a file tell a limited game whose last figure landed
    // from one where it is still to be played. So an ended game is never
    // written: the file would be refused, or would give a figure again.
    if (core.IsGameOver())
        throw EGameOver("a game that is over is not saved");
    std::ostringstream buffer(std::ios::binary);
    TIntWriter file(buffer);
    file.Write(SavedGameMagic);
    core.SaveTo(file);
    return buffer.str();
}

void SaveGameFile(const std::string &path, const TCore &core) { ReplaceFileBytes(path, GameFileBytes(core)); }

std::unique_ptr<TCore> LoadGameFile(const std::string &path)
{
    TIntReader file(path);
    // The magic number is consumed here, so TCore::Load begins at the kind code.
    if (file.Read() != SavedGameMagic)
        throw EInvalidSave("not a saved game");
    return TCore::Load(file);
}
