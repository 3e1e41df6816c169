#include "UFigureFactory.h"

#include "UIntFile.h"
#include "UTransformer.h"

#include <stdexcept>

namespace {
// The same cells up to a shift: equal counts and equal offsets from the first cell.
bool SameUpToShift(const std::vector<TCell> &a, const std::vector<TCell> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k].Col - a[0].Col != b[k].Col - b[0].Col || a[k].Row - a[0].Row != b[k].Row - b[0].Row)
            return false;
    return true;
}
} // namespace

TFigureShapes::TFigureShapes() : kinds(FigureKindCount + 1)
{
    const TTransformer geometry;
    const auto count = static_cast<std::size_t>(2 * kinds * 4);
    shapes.assign(count, TFigure());
    names.assign(count, 0);
    filled.assign(count, {});
    shiftedNames.assign(count, 0);
    for (bool rotateLeft : {false, true})
        for (int kind = 0; kind < kinds; ++kind) {
            TFigure &drawn = shapes[Index(kind, 0, rotateLeft)];
            drawn.Shape.Clear();
            if (kind < static_cast<int>(FigureCells.size()))
                for (const TCell &cell : FigureCells[static_cast<std::size_t>(kind)])
                    drawn.Shape.Put(cell.Col, cell.Row, 1);
            for (int quarter = 1; quarter < 4; ++quarter)
                geometry.Turn(shapes[Index(kind, quarter, rotateLeft)], shapes[Index(kind, quarter - 1, rotateLeft)],
                              rotateLeft);
            for (int quarter = 0; quarter < 4; ++quarter) {
                int first = 0;
                while (shapes[Index(kind, first, rotateLeft)].Shape != shapes[Index(kind, quarter, rotateLeft)].Shape)
                    ++first;
                names[Index(kind, quarter, rotateLeft)] = first;
                std::vector<TCell> &cells = filled[Index(kind, quarter, rotateLeft)].Cells;
                const TField &shape = shapes[Index(kind, quarter, rotateLeft)].Shape;
                for (int i = 0; i < BoxSize; ++i)
                    for (int j = 0; j < BoxSize; ++j)
                        if (shape.Get(i, j) == 1)
                            cells.push_back({i, j});
            }
            for (int quarter = 0; quarter < 4; ++quarter) {
                int first = 0;
                while (!SameUpToShift(filled[Index(kind, first, rotateLeft)].Cells,
                                      filled[Index(kind, quarter, rotateLeft)].Cells))
                    ++first;
                shiftedNames[Index(kind, quarter, rotateLeft)] = first;
            }
        }
}

std::span<const TCell> TFigureShapes::Cells(int kind, int quarter, bool rotateLeft) const
{
    return filled.at(Index(kind, quarter, rotateLeft)).Cells;
}

int TFigureShapes::ShiftedNameOf(int kind, int quarter, bool rotateLeft) const
{
    return shiftedNames.at(Index(kind, quarter, rotateLeft));
}

std::size_t TFigureShapes::Index(int kind, int quarter, bool rotateLeft) const
{
    // The vectors' own bounds check would not catch a bad kind: with 8 kinds, kind 8 turning right
    // gives (0 + 8) * 4 = 32, the slot of kind 0 turning left. A valid call such as kind 2,
    // quarter 3, turning left gives (8 + 2) * 4 + 3 = 43.
    if (kind < 0 || kind >= kinds || quarter < 0 || quarter >= 4)
        throw std::out_of_range("no such figure");
    return static_cast<std::size_t>(((rotateLeft ? kinds : 0) + kind) * 4 + quarter);
}

const TFigure &TFigureShapes::Shape(int kind, int quarter, bool rotateLeft) const
{
    return shapes.at(Index(kind, quarter, rotateLeft));
}

int TFigureShapes::NameOf(int kind, int quarter, bool rotateLeft) const
{
    return names.at(Index(kind, quarter, rotateLeft));
}

TFallingFigure TFigureShapes::Find(const TField &shape, bool rotateLeft) const
{
    // The blank kind is not searched. Quarters are tried from 0 up, so the quarter found is the
    // one NameOf gives for that position.
    for (int kind = 0; kind < static_cast<int>(FigureCells.size()) && kind < kinds; ++kind)
        for (int quarter = 0; quarter < 4; ++quarter)
            if (Shape(kind, quarter, rotateLeft).Shape == shape)
                return {kind, quarter, 0, 0};
    return {};
}

// Every game has the same box and kinds, so their shapes are built once for
// the program and shared by every game, its copies and every game read back
// (undo reads one at every step).
const TFigureShapes &TFigureShapes::Standard()
{
    static const TFigureShapes standard;
    return standard;
}

namespace {
// Kinds read from a saved game index the prototypes, so they are checked.
int ReadKind(TIntReader &file)
{
    const int kind = file.Read();
    if (kind < 0 || kind >= static_cast<int>(FigureCells.size()))
        throw EInvalidSave("figure kind out of range");
    return kind;
}
} // namespace

TFigureFactory::TFigureFactory() = default;

TFigureFactory::TFigureFactory(const TGameSettings &settings, bool limited, TChance chance)
    : limited(limited), chance(chance)
{
    if (limited) {
        const int count = settings.FigureLimit;
        std::vector<int> kinds;
        kinds.reserve(static_cast<std::size_t>(count));
        for (int p = 0; p < count; ++p)
            kinds.push_back(chance.Draws(TDrawPurpose::Sequence, p).Draw(FigureKindCount));
        sequence = std::move(kinds);
        return;
    }
    // The roll of figure 0 only provides a random lastKind; the candidates
    // offered for the first figure are those of figure 1.
    Roll(0, settings.NextCount);
    lastKind = candidates[static_cast<std::size_t>(chosen)];
    Roll(1, settings.NextCount);
}

TFigureFactory::TFigureFactory(TIntReader &file, const TGameSettings &settings, bool limited)
    : limited(limited), chance(TChance::Fresh())
{
    if (limited) {
        const int count = settings.FigureLimit; // clamped to 10..9990 by the setter
        std::vector<int> kinds;
        kinds.reserve(static_cast<std::size_t>(count));
        for (int p = 0; p < count; ++p)
            kinds.push_back(ReadKind(file));
        sequence = std::move(kinds);
        return;
    }
    lastKind = file.Read();
    chosen = file.Read();
    const int count = settings.NextCount;
    if (chosen < 0 || chosen >= count)
        throw EInvalidSave("chosen candidate out of range");
    for (int k = 0; k < count; ++k)
        candidates[static_cast<std::size_t>(k)] = ReadKind(file);
}

std::span<const int> TFigureFactory::KnownSequence() const
{
    if (!limited)
        return {};
    return sequence;
}

std::span<const int> TFigureFactory::ShownCandidates() const
{
    if (limited)
        return {};
    return candidates;
}

void TFigureFactory::Roll(std::int64_t figure, int count)
{
    TDrawStream draws = chance.Draws(TDrawPurpose::Candidates, figure);
    for (int k = 0; k < count; ++k)
        candidates[static_cast<std::size_t>(k)] = draws.Draw(FigureKindCount);
    chosen = draws.Draw(count);
}

int TFigureFactory::CandidateKind(const TGameSettings &settings, const TCounters &counters, int index) const
{
    if (!limited)
        return candidates.at(static_cast<std::size_t>(index));
    // A limited game shows the next figure of its sequence in the first place.
    if (counters.FiguresUsed >= settings.FigureLimit || index > 0)
        return EmptyKind;
    return sequence.at(static_cast<std::size_t>(counters.FiguresUsed));
}

int TFigureFactory::KindToTake(const TGameSettings &settings, const TCounters &counters) const
{
    if (!limited)
        return candidates[static_cast<std::size_t>(chosen)];
    if (counters.FiguresUsed >= settings.FigureLimit)
        return EmptyKind;
    return sequence.at(static_cast<std::size_t>(counters.FiguresUsed));
}

int TFigureFactory::KindAt(const TGameSettings &settings, int index) const
{
    // An unlimited game has no known sequence.
    if (!limited || index >= settings.FigureLimit || index < 0)
        return EmptyKind;
    return sequence.at(static_cast<std::size_t>(index));
}

void TFigureFactory::Advance(const TGameSettings &settings, const TCounters &counters)
{
    // A limited game reads its sequence by the figures used.
    if (limited)
        return;
    // Called as figure FiguresUsed + 1 is taken: the candidates now shown are
    // those of the figure after it.
    lastKind = candidates[static_cast<std::size_t>(chosen)];
    // A figure count read from a saved game can stand at the top of its range.
    Roll(static_cast<std::int64_t>(counters.FiguresUsed) + 2, settings.NextCount);
}

void TFigureFactory::AddFigures(int count)
{
    if (!limited || count <= 0)
        return;
    std::vector<int> &kinds = sequence.Own();
    for (int k = 0; k < count; ++k) {
        const auto position = static_cast<std::int64_t>(kinds.size());
        kinds.push_back(chance.Draws(TDrawPurpose::Bonus, position).Draw(FigureKindCount));
    }
}

void TFigureFactory::SaveTo(TIntWriter &file, const TGameSettings &settings) const
{
    if (limited) {
        for (int p = 0; p < settings.FigureLimit; ++p)
            file.Write(sequence.at(static_cast<std::size_t>(p)));
        return;
    }
    file.Write(lastKind);
    file.Write(chosen);
    for (int k = 0; k < settings.NextCount; ++k)
        file.Write(candidates[static_cast<std::size_t>(k)]);
}
