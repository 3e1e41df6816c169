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

TFigureShapes::TFigureShapes(const TOption &options) : kinds(options.FigureKinds() + 1)
{
    const TTransformer geometry(options);
    const auto count = static_cast<std::size_t>(2 * kinds * 4);
    shapes.assign(count, TFigure(options));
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
                for (int i = 0; i < options.FigureWidth(); ++i)
                    for (int j = 0; j < options.FigureHeight(); ++j)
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
    for (int kind = 0; kind < static_cast<int>(FigureCells.size()) && kind < kinds; ++kind)
        for (int quarter = 0; quarter < 4; ++quarter)
            if (Shape(kind, quarter, rotateLeft).Shape == shape)
                return {kind, quarter, 0, 0};
    return {};
}

namespace {
// Every game has the same box and kinds, so their shapes are built once for
// the program and shared by every game, its copies and every game read back
// (undo reads one at every step); another box gets a table of its own.
std::shared_ptr<const TFigureShapes> ShapesFor(const TOption &options)
{
    static const TOption standardBox;
    static const auto standard = std::make_shared<const TFigureShapes>(standardBox);
    if (options.FigureWidth() == standardBox.FigureWidth() && options.FigureHeight() == standardBox.FigureHeight() &&
        options.FigureKinds() == standardBox.FigureKinds())
        return standard;
    return std::make_shared<const TFigureShapes>(options);
}
} // namespace

TFigureFactory::TFigureFactory(const TOption &options, TChance chance)
    : Chance(chance), shapes(ShapesFor(options))
{
}

TFigureFactory::TFigureFactory(const TFigureFactory &source) : Chance(source.Chance), shapes(source.shapes) {}

std::unique_ptr<TFigureFactory> TFFWithoutLim::Clone() const { return std::make_unique<TFFWithoutLim>(*this); }

std::unique_ptr<TFigureFactory> TFFWithLim::Clone() const { return std::make_unique<TFFWithLim>(*this); }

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

// ---- unlimited supply ----

TFFWithoutLim::TFFWithoutLim(const TOption &options, TChance chance) : TFigureFactory(options, chance)
{
    // The roll of figure 0 only provides a random LastKind; the candidates
    // offered for the first figure are those of figure 1.
    Roll(0, options.NextCount());
    LastKind = Candidates[static_cast<std::size_t>(Chosen)];
    Roll(1, options.NextCount());
}

TFFWithoutLim::TFFWithoutLim(TIntReader &file, const TOption &options)
    : TFigureFactory(options, TChance::Fresh())
{
    LastKind = file.Read();
    Chosen = file.Read();
    const int count = options.NextCount();
    if (Chosen < 0 || Chosen >= count)
        throw EInvalidSave("chosen candidate out of range");
    for (int k = 0; k < count; ++k)
        Candidates[static_cast<std::size_t>(k)] = ReadKind(file);
}

void TFFWithoutLim::Roll(std::int64_t figure, int count)
{
    TDrawStream draws = Chance.Draws(TDrawPurpose::Candidates, figure);
    for (int k = 0; k < count; ++k)
        Candidates[static_cast<std::size_t>(k)] = draws.Draw(FigureKindCount);
    Chosen = draws.Draw(count);
}

int TFFWithoutLim::CandidateKind(const TOption &, int index) const
{
    return Candidates.at(static_cast<std::size_t>(index));
}

// An unlimited game has no known sequence.
int TFFWithoutLim::KindAt(const TOption &, int) const { return EmptyKind; }

int TFFWithoutLim::KindToTake(const TOption &) const { return Candidates[static_cast<std::size_t>(Chosen)]; }

void TFFWithoutLim::Advance(const TOption &options)
{
    // Called as figure FiguresUsed + 1 is taken: the candidates now shown are
    // those of the figure after it.
    LastKind = Candidates[static_cast<std::size_t>(Chosen)];
    // A figure count read from a saved game can stand at the top of its range.
    Roll(static_cast<std::int64_t>(options.FiguresUsed()) + 2, options.NextCount());
}

void TFFWithoutLim::AddFigures(int) {}

void TFFWithoutLim::SaveTo(TIntWriter &file, const TOption &options) const
{
    file.Write(LastKind);
    file.Write(Chosen);
    for (int k = 0; k < options.NextCount(); ++k)
        file.Write(Candidates[static_cast<std::size_t>(k)]);
}

// ---- limited supply ----

TFFWithLim::TFFWithLim(const TOption &options, TChance chance) : TFigureFactory(options, chance)
{
    const int count = options.FigureLimit();
    std::vector<int> kinds;
    kinds.reserve(static_cast<std::size_t>(count));
    for (int p = 0; p < count; ++p)
        kinds.push_back(Chance.Draws(TDrawPurpose::Sequence, p).Draw(options.FigureKinds()));
    Sequence = std::move(kinds);
}

TFFWithLim::TFFWithLim(TIntReader &file, const TOption &options) : TFigureFactory(options, TChance::Fresh())
{
    const int count = options.FigureLimit(); // clamped to 10..9990 by the setter
    std::vector<int> kinds;
    kinds.reserve(static_cast<std::size_t>(count));
    for (int p = 0; p < count; ++p)
        kinds.push_back(ReadKind(file));
    Sequence = std::move(kinds);
}

void TFFWithLim::AddFigures(int count)
{
    if (count <= 0)
        return;
    std::vector<int> &kinds = Sequence.Own();
    for (int k = 0; k < count; ++k) {
        const auto position = static_cast<std::int64_t>(kinds.size());
        kinds.push_back(Chance.Draws(TDrawPurpose::Bonus, position).Draw(FigureKindCount));
    }
}

int TFFWithLim::CandidateKind(const TOption &options, int index) const
{
    if (options.FiguresUsed() >= options.FigureLimit() || index > 0)
        return EmptyKind;
    return Sequence.at(static_cast<std::size_t>(options.FiguresUsed()));
}

int TFFWithLim::KindToTake(const TOption &options) const
{
    if (options.FiguresUsed() >= options.FigureLimit())
        return EmptyKind;
    return Sequence.at(static_cast<std::size_t>(options.FiguresUsed()));
}

int TFFWithLim::KindAt(const TOption &options, int index) const
{
    if (index >= options.FigureLimit() || index < 0)
        return EmptyKind;
    return Sequence.at(static_cast<std::size_t>(index));
}

void TFFWithLim::Advance(const TOption &) {}

void TFFWithLim::SaveTo(TIntWriter &file, const TOption &options) const
{
    for (int p = 0; p < options.FigureLimit(); ++p)
        file.Write(Sequence.at(static_cast<std::size_t>(p)));
}
