#include "UCore.h"

#include "UIntFile.h"

#include <algorithm>
#include <cmath>
#include <vector>

TCore::~TCore() = default;

TCore::TCore(const TCore &source)
    : GameOver(source.GameOver), Factory(source.Factory->Clone()), Transformer(source.Transformer),
      Board(std::make_unique<TField>(*source.Board)), LeftReach(std::make_unique<TField>(*source.LeftReach)),
      RightReach(std::make_unique<TField>(*source.RightReach)),
      DownReach(std::make_unique<TField>(*source.DownReach)), Options(std::make_unique<TOption>()),
      falling(source.falling), twin(source.twin)
{
    *Options = *source.Options;
}

std::unique_ptr<TCore> TCore::Create(const TOption &options, TChance chance)
{
    if (options.Limited())
        return std::make_unique<TCoreWithLim>(options, chance);
    return std::make_unique<TCoreWithoutLim>(options, chance);
}

std::unique_ptr<TCore> TCore::Load(TIntReader &file)
{
    const int kindCode = file.Read();
    if (kindCode == LimitedKindCode)
        return std::make_unique<TCoreWithLim>(file);
    if (kindCode == UnlimitedKindCode)
        return std::make_unique<TCoreWithoutLim>(file);
    throw EInvalidSave("unknown game kind");
}

void TCore::BuildNew(const TOption &options)
{
    Options = std::make_unique<TOption>(options);
    Transformer = std::make_shared<const TTransformer>(*Options);
    Board = std::make_unique<TField>(Options->Width(), Options->Height());
    RightReach = std::make_unique<TField>(Options->Width(), Options->Height());
    LeftReach = std::make_unique<TField>(Options->Width(), Options->Height());
    DownReach = std::make_unique<TField>(Options->Width(), Options->Height());
    ClearReach();
}

TCore::TLoadedFigures TCore::LoadParts(TIntReader &file)
{
    TLoadedFigures loaded;
    Options = std::make_unique<TOption>(file, loaded.Corner);
    // Everything behind the options block is sized by these three values.
    if (Options->FigureKinds() != 7 || Options->FigureWidth() != 5 || Options->FigureHeight() != 5)
        throw EInvalidSave("figure box does not match the game");
    Transformer = std::make_shared<const TTransformer>(*Options);
    Board = std::make_unique<TField>(file, Options->Width(), Options->Height());
    RightReach = std::make_unique<TField>(Options->Width(), Options->Height());
    LeftReach = std::make_unique<TField>(Options->Width(), Options->Height());
    DownReach = std::make_unique<TField>(Options->Width(), Options->Height());
    ClearReach();
    loaded.Figure = std::make_unique<TFigure>(file, *Options);
    loaded.Rotated = std::make_unique<TFigure>(file, *Options);
    return loaded;
}

TFigure TCore::ShapeOf(const TFallingFigure &figure) const
{
    if (figure.Kind < 0 || figure.Kind >= static_cast<int>(FigureCells.size()))
        return Factory->Prototype(EmptyKind);
    return Factory->Shapes().Shape(figure.Kind, ((figure.Quarter % 4) + 4) % 4, Options->RotateLeft());
}

const TFigure &TCore::Figure() const
{
    return Factory->Shapes().Shape(falling.Kind, falling.Quarter, Options->RotateLeft());
}

const TFigure &TCore::RotatedFigure() const
{
    return Factory->Shapes().Shape(twin.Kind, twin.Quarter, Options->RotateLeft());
}

void TCore::Place(const TFallingFigure &figure)
{
    const bool known = figure.Kind >= 0 && figure.Kind < static_cast<int>(FigureCells.size());
    const int quarter = ((figure.Quarter % 4) + 4) % 4;
    falling = {known ? figure.Kind : EmptyKind, 0, figure.Column, figure.Row};
    falling.Quarter = Factory->Shapes().NameOf(falling.Kind, known ? quarter : 0, Options->RotateLeft());
    UpdateRotated();
}

// A saved game always has an intact frame, one of the seven figures in one of
// its four positions standing where it fits, and that figure's turned twin.
// Anything else would let a figure walk off the board, where the reach walks
// never end, so such a file is refused as damaged.
void TCore::CheckLoaded(const TLoadedFigures &loaded)
{
    if (!Board->HasFrame())
        throw EInvalidSave("board frame is broken");

    const TFallingFigure found = Factory->Shapes().Find(loaded.Figure->Shape, Options->RotateLeft());
    if (found.Kind == EmptyKind)
        throw EInvalidSave("falling figure is not a known figure");
    Place({found.Kind, found.Quarter, loaded.Corner.X, loaded.Corner.Y});

    if (RotatedFigure().Shape != loaded.Rotated->Shape)
        throw EInvalidSave("turned figure does not match the falling figure");

    // Every figure covers the centre cell of its box; with that cell on the
    // board and the figure clear of the frame, no cell can lie beyond the frame.
    // Computed wide: the stored box position may be any 32-bit value.
    const long long centreX = static_cast<long long>(falling.Column) + 2;
    const long long centreY = static_cast<long long>(falling.Row) + 2;
    if (centreX < 1 || centreX > Options->Width() - 2 || centreY < 1 || centreY > Options->Height() - 2 ||
        !Transformer->FitsHere(*Board, Figure(), falling))
        throw EInvalidSave("falling figure is off the board");
}

void TCore::SaveParts(TIntWriter &file, std::int32_t kindCode) const
{
    file.Write(kindCode);
    Options->SaveTo(file, {falling.Column, falling.Row});
    Board->SaveTo(file);
    Figure().SaveTo(file);
    RotatedFigure().SaveTo(file);
    Factory->SaveTo(file);
}

bool TCore::IsGameOver() const { return false; }

int EntryColumn(const TOption &options)
{
    // The division in real numbers, truncated toward zero.
    return static_cast<int>(std::trunc((options.Width() - options.FigureWidth()) / 2.0)) + 1;
}

bool TCore::SpawnFigure()
{
    const int kind = Factory->KindToTake(*Options);
    Factory->Advance(*Options);
    const TFigure &shape = Factory->Prototype(kind);
    falling = {kind, 0, EntryColumn(*Options), EntryRow(shape)};
    const bool fits = Transformer->FitsHere(*Board, shape, falling);
    Options->SetFiguresUsed(CounterPlus(Options->FiguresUsed(), 1));
    return fits;
}

void TCore::UpdateRotated()
{
    twin = {falling.Kind, Factory->Shapes().NameOf(falling.Kind, (falling.Quarter + 1) % 4, Options->RotateLeft())};
}

bool TCore::MoveBy(int dx, int dy) { return Transformer->Shift(dx, dy, falling, Figure(), *Board); }

bool TCore::MoveLeft() { return MoveBy(-1, 0); }

bool TCore::MoveRight() { return MoveBy(1, 0); }

bool TCore::CanRotate() const { return Transformer->FitsHere(*Board, RotatedFigure(), falling); }

void TCore::Rotate()
{
    if (!CanRotate())
        return;
    falling.Kind = twin.Kind;
    falling.Quarter = twin.Quarter;
    UpdateRotated();
}

TLanding LandFigure(const TTransformer &transformer, TField &board, const TFigure &figure, int x, int y,
                    bool levelChange)
{
    transformer.StampAt(1, board, x, y, figure);
    TLanding landing;
    landing.Rows = board.RemoveFullRows();
    landing.Points = RowPoints(landing.Rows);
    // Only a landing that removes rows can leave the board empty.
    landing.Cleared = landing.Rows > 0 && board.IsCleared();
    if (landing.Cleared && levelChange)
        landing.Points += ClearBonusPoints;
    return landing;
}

TTurnResult TCore::StepDown()
{
    if (MoveBy(0, 1))
        return {};
    const TLanding landing =
        LandFigure(*Transformer, *Board, Figure(), falling.Column, falling.Row, Options->LevelChange());
    Options->SetLines(CounterPlus(Options->Lines(), landing.Rows));
    ScoreRows(landing.Rows);
    if (landing.Cleared && Options->LevelChange())
        CheckClearBonus();
    NextFigure();
    return {true, landing.Rows, landing.Points, landing.Cleared, IsGameOver()};
}

TTurnResult TCore::Drop()
{
    while (MoveBy(0, 1)) {
    }
    return StepDown();
}

TTurnResult TCore::Play(TTurn turn)
{
    ClearReach();
    TTurnResult result;
    switch (turn.Kind) {
    case TTurnKind::Fall:
        // A fall stays within the figure's reach and lands nothing; a longer
        // one lands as a step down does.
        for (int k = 1; k < turn.Step && !result.Landed; ++k)
            result = StepDown();
        break;
    case TTurnKind::Right:
        for (int k = 1; k < turn.Step; ++k)
            MoveRight();
        result = StepDown();
        break;
    case TTurnKind::Left:
        for (int k = 1; k < turn.Step; ++k)
            MoveLeft();
        result = StepDown();
        break;
    case TTurnKind::Turn:
        Rotate();
        result = StepDown();
        break;
    case TTurnKind::Drop:
        result = Drop();
        break;
    }
    ComputeReach();
    result.GameOver = IsGameOver();
    return result;
}

void TCore::ScoreRows(int rows)
{
    const int points = RowPoints(rows);
    const int speed = Options->SpeedAfter(points);
    Options->SetScore(CounterPlus(Options->Score(), points));
    if (points == 0)
        return;
    Options->SetCurrentSpeed(speed);
    const int bonus = BonusFigures(Options->Skill(), rows);
    Factory->AddFigures(bonus);
    Options->SetFigureLimit(Options->FigureLimit() + bonus);
    Factory->Options.SetFigureLimit(Factory->Options.FigureLimit() + BonusFigures(Factory->Options.Skill(), rows));
}

void TCore::CheckClearBonus()
{
    Options->SetScore(CounterPlus(Options->Score(), ClearBonusPoints));
    Options->SetLevel(Options->LevelAfterClear());
    AddDebris();
}

void TCore::AddDebris()
{
    // Drawn by the rows removed so far: a new game's debris at 0, and every
    // cleared board after at least one more row, so no two fillings of one
    // game draw alike (the level stops rising at its top, the row count does
    // not). The count is in the saved game, so undo meets the same debris.
    Board->AddDebris(Options->Level(), Chance().Draws(TDrawPurpose::Debris, Options->Lines()));
}

void TCore::ClearReach()
{
    DownReach->Clear();
    RightReach->Clear();
    LeftReach->Clear();
}

void TCore::ComputeReach()
{
    const int s = Options->CurrentSpeed();
    // MarkReach stops before its limit: the last step marked is LastSidewaysStep.
    const TFigure &figure = Figure();
    Transformer->MarkReach(LastSidewaysStep(s) + 1, 1, 0, falling, figure, *Board, false, *RightReach);
    Transformer->MarkReach(LastSidewaysStep(s) + 1, -1, 0, falling, figure, *Board, false, *LeftReach);
    Transformer->MarkReach(0, 0, 1, falling, figure, *Board, true, *DownReach);
}

// ---- unlimited game ----

TCoreWithoutLim::TCoreWithoutLim(const TOption &options, TChance chance)
{
    BuildNew(options);
    Factory = std::make_unique<TFFWithoutLim>(options, chance);
    Board->AddFrame();
    AddDebris();
    NextFigure();
}

TCoreWithoutLim::TCoreWithoutLim(TIntReader &file)
{
    const TLoadedFigures figures = LoadParts(file);
    Factory = std::make_unique<TFFWithoutLim>(file, *Options);
    CheckLoaded(figures);
}

std::unique_ptr<TCore> TCoreWithoutLim::Clone() const { return std::make_unique<TCoreWithoutLim>(*this); }

bool TCoreWithoutLim::IsGameOver() const { return GameOver; }

void TCoreWithoutLim::SaveTo(TIntWriter &file) const { SaveParts(file, UnlimitedKindCode); }

void TCoreWithoutLim::NextFigure()
{
    if (SpawnFigure()) {
        UpdateRotated();
        GameOver = false;
    } else {
        GameOver = true;
    }
}

// ---- limited game ----

TCoreWithLim::TCoreWithLim(const TOption &options, TChance chance)
{
    BuildNew(options);
    Factory = std::make_unique<TFFWithLim>(options, chance);
    Board->AddFrame();
    AddDebris();
    NextFigure();
}

TCoreWithLim::TCoreWithLim(TIntReader &file)
{
    const TLoadedFigures figures = LoadParts(file);
    Factory = std::make_unique<TFFWithLim>(file, *Options);
    CheckLoaded(figures);
}

std::unique_ptr<TCore> TCoreWithLim::Clone() const { return std::make_unique<TCoreWithLim>(*this); }

bool TCoreWithLim::IsGameOver() const { return GameOver || Options->FiguresUsed() > Options->FigureLimit(); }

void TCoreWithLim::SaveTo(TIntWriter &file) const { SaveParts(file, LimitedKindCode); }

void TCoreWithLim::NextFigure()
{
    if (Options->FiguresUsed() < Options->FigureLimit()) {
        if (SpawnFigure()) {
            UpdateRotated();
            GameOver = false;
        } else {
            GameOver = true;
        }
    } else {
        GameOver = true;
    }
}

void SaveGameFile(const std::string &path, const TCore &core)
{
    // An ended game's figure is the one that found no room, or the last one of
    // a limited game where it landed: it covers filled cells, which the loader
    // refuses. Nor could a file tell a limited game whose last figure landed
    // from one where it is still to be played. So an ended game is never
    // written: the file would be refused, or would give a figure again.
    if (core.IsGameOver())
        throw EGameOver("a game that is over is not saved");
    ReplaceFile(path, [&core](TIntWriter &file) {
        file.Write(SavedGameMagic);
        core.SaveTo(file);
    });
}

std::unique_ptr<TCore> LoadGameFile(const std::string &path)
{
    TIntReader file(path);
    if (file.Read() != SavedGameMagic)
        throw EInvalidSave("not a saved game");
    return TCore::Load(file);
}
