#include "UFigureFactory.h"

#include "UIntFile.h"

TFigureFactory::TFigureFactory(const TOption &options, TChance chance) : Options(options), Chance(chance) {}

TFigureFactory::TFigureFactory(const TFigureFactory &source) : Chance(source.Chance)
{
    Options = source.Options;
    Prototypes.reserve(source.Prototypes.size());
    for (const auto &prototype : source.Prototypes)
        Prototypes.push_back(std::make_unique<TFigure>(*prototype));
}

std::unique_ptr<TFigureFactory> TFFWithoutLim::Clone() const { return std::make_unique<TFFWithoutLim>(*this); }

std::unique_ptr<TFigureFactory> TFFWithLim::Clone() const { return std::make_unique<TFFWithLim>(*this); }

void TFigureFactory::BuildPrototypes()
{
    Prototypes.clear();
    for (int kind = 0; kind <= Options.FigureKinds(); ++kind) {
        auto figure = std::make_unique<TFigure>(Options);
        figure->Shape.Clear();
        if (kind < static_cast<int>(FigureCells.size()))
            for (const TCell &cell : FigureCells[static_cast<std::size_t>(kind)])
                figure->Shape.Put(cell.Col, cell.Row, 1);
        Prototypes.push_back(std::move(figure));
    }
}

std::unique_ptr<TFigure> TFigureFactory::MakeFigure(const TOption &options, int kind) const
{
    return std::make_unique<TFigure>(options, *Prototypes.at(static_cast<std::size_t>(kind)));
}

std::unique_ptr<TFigure> TFigureFactory::CandidateFigure(const TOption &options, int) const
{
    return MakeFigure(options, 0);
}

std::unique_ptr<TFigure> TFigureFactory::TakeFigure(const TOption &options) const { return MakeFigure(options, 0); }

std::unique_ptr<TFigure> TFigureFactory::FigureAt(const TOption &options, int) const
{
    return MakeFigure(options, 0);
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

// ---- unlimited supply ----

TFFWithoutLim::TFFWithoutLim(const TOption &options, TChance chance) : TFigureFactory(options, chance)
{
    BuildPrototypes();
    // The roll of figure 0 only provides a random LastKind; the candidates
    // offered for the first figure are those of figure 1.
    Roll(0, Options.NextCount());
    LastKind = Candidates[static_cast<std::size_t>(Chosen)];
    Roll(1, Options.NextCount());
}

TFFWithoutLim::TFFWithoutLim(TIntReader &file, const TOption &options)
    : TFigureFactory(options, TChance::Fresh())
{
    BuildPrototypes();
    LastKind = file.Read();
    Chosen = file.Read();
    const int count = options.NextCount();
    if (Chosen < 0 || Chosen >= count)
        throw EInvalidSave("chosen candidate out of range");
    for (int k = 0; k < count; ++k)
        Candidates[static_cast<std::size_t>(k)] = ReadKind(file);
}

void TFFWithoutLim::Roll(int figure, int count)
{
    TDrawStream draws = Chance.Draws(TDrawPurpose::Candidates, figure);
    for (int k = 0; k < count; ++k)
        Candidates[static_cast<std::size_t>(k)] = draws.Draw(7);
    Chosen = draws.Draw(count);
}

std::unique_ptr<TFigure> TFFWithoutLim::CandidateFigure(const TOption &options, int index) const
{
    return MakeFigure(options, Candidates.at(static_cast<std::size_t>(index)));
}

std::unique_ptr<TFigure> TFFWithoutLim::TakeFigure(const TOption &options) const
{
    return MakeFigure(options, Candidates[static_cast<std::size_t>(Chosen)]);
}

void TFFWithoutLim::Advance(const TOption &options)
{
    // Called as figure FiguresUsed + 1 is taken: the candidates now shown are
    // those of the figure after it.
    LastKind = Candidates[static_cast<std::size_t>(Chosen)];
    Roll(options.FiguresUsed() + 2, options.NextCount());
}

void TFFWithoutLim::AddFigures(int) {}

void TFFWithoutLim::SaveTo(TIntWriter &file) const
{
    file.Write(LastKind);
    file.Write(Chosen);
    for (int k = 0; k < Options.NextCount(); ++k)
        file.Write(Candidates[static_cast<std::size_t>(k)]);
}

// ---- limited supply ----

TFFWithLim::TFFWithLim(const TOption &options, TChance chance) : TFigureFactory(options, chance)
{
    BuildPrototypes();
    const int count = options.FigureLimit();
    Sequence.reserve(static_cast<std::size_t>(count));
    for (int p = 0; p < count; ++p)
        Sequence.push_back(Chance.Draws(TDrawPurpose::Sequence, p).Draw(Options.FigureKinds()));
}

TFFWithLim::TFFWithLim(TIntReader &file, const TOption &options) : TFigureFactory(options, TChance::Fresh())
{
    BuildPrototypes();
    const int count = options.FigureLimit(); // clamped to 10..9990 by the setter
    Sequence.reserve(static_cast<std::size_t>(count));
    for (int p = 0; p < count; ++p)
        Sequence.push_back(ReadKind(file));
}

void TFFWithLim::AddFigures(int count)
{
    for (int k = 0; k < count; ++k) {
        const auto position = static_cast<std::int64_t>(Sequence.size());
        Sequence.push_back(Chance.Draws(TDrawPurpose::Bonus, position).Draw(Options.FigureKinds()));
    }
}

std::unique_ptr<TFigure> TFFWithLim::CandidateFigure(const TOption &options, int index) const
{
    if (options.FiguresUsed() >= options.FigureLimit() || index > 0)
        return MakeFigure(options, EmptyKind);
    return MakeFigure(options, Sequence.at(static_cast<std::size_t>(options.FiguresUsed())));
}

std::unique_ptr<TFigure> TFFWithLim::TakeFigure(const TOption &options) const
{
    if (options.FiguresUsed() >= options.FigureLimit())
        return MakeFigure(options, EmptyKind);
    return MakeFigure(options, Sequence.at(static_cast<std::size_t>(options.FiguresUsed())));
}

std::unique_ptr<TFigure> TFFWithLim::FigureAt(const TOption &options, int index) const
{
    if (index >= options.FigureLimit() || index < 0)
        return MakeFigure(options, EmptyKind);
    return MakeFigure(options, Sequence.at(static_cast<std::size_t>(index)));
}

void TFFWithLim::Advance(const TOption &) {}

void TFFWithLim::SaveTo(TIntWriter &file) const
{
    for (int p = 0; p < Options.FigureLimit(); ++p)
        file.Write(Sequence.at(static_cast<std::size_t>(p)));
}
