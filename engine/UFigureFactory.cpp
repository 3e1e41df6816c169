#include "UFigureFactory.h"

#include "UIntFile.h"
#include "URandom.h"

TFigureFactory::TFigureFactory(const TOption &options) : Options(options) {}

TFigureFactory::TFigureFactory(const TFigureFactory &source)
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

TFFWithoutLim::TFFWithoutLim(const TOption &options) : TFigureFactory(options)
{
    BuildPrototypes();
    // The first roll only provides a random LastKind; the candidates offered
    // for the first figure come from the roll inside Advance.
    Roll(Options.NextCount());
    Advance(Options);
}

TFFWithoutLim::TFFWithoutLim(TIntReader &file, const TOption &options) : TFigureFactory(options)
{
    BuildPrototypes();
    TRandom::Reseed();
    LastKind = file.Read();
    Chosen = file.Read();
    const int count = options.NextCount();
    if (Chosen < 0 || Chosen >= count)
        throw EInvalidSave("chosen candidate out of range");
    for (int k = 0; k < count; ++k)
        Candidates[static_cast<std::size_t>(k)] = ReadKind(file);
}

void TFFWithoutLim::Roll(int count)
{
    TRandom::Reseed();
    for (int k = 0; k < count; ++k)
        Candidates[static_cast<std::size_t>(k)] = TRandom::Draw(7);
    Chosen = TRandom::Draw(count);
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
    LastKind = Candidates[static_cast<std::size_t>(Chosen)];
    Roll(options.NextCount());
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

TFFWithLim::TFFWithLim(const TOption &options) : TFigureFactory(options)
{
    BuildPrototypes();
    AddFigures(options.FigureLimit());
}

TFFWithLim::TFFWithLim(TIntReader &file, const TOption &options) : TFigureFactory(options)
{
    BuildPrototypes();
    TRandom::Reseed();
    const int count = options.FigureLimit(); // clamped to 10..9990 by the setter
    Sequence.reserve(static_cast<std::size_t>(count));
    for (int p = 0; p < count; ++p)
        Sequence.push_back(ReadKind(file));
}

void TFFWithLim::AddFigures(int count)
{
    TRandom::Reseed();
    for (int k = 0; k < count; ++k)
        Sequence.push_back(TRandom::Draw(Options.FigureKinds()));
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
