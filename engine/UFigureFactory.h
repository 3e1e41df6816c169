// TFigureFactory: the supply of figures, a known sequence or random candidates.
#pragma once

#include "UChance.h"
#include "UField.h"
#include "UOption.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

class TIntReader;
class TIntWriter;

struct TCell {
    int Col;
    int Row;
};

// The seven figures as cells of the 5 by 5 box; kind 7 is the empty figure.
inline constexpr int EmptyKind = 7;
inline constexpr std::array<std::array<TCell, 4>, 7> FigureCells{{
    {{{0, 2}, {1, 2}, {2, 2}, {3, 2}}}, // four in a row
    {{{0, 2}, {1, 2}, {2, 2}, {2, 3}}}, // three, one below the right end
    {{{0, 2}, {1, 2}, {2, 2}, {2, 1}}}, // three, one above the right end
    {{{2, 1}, {2, 2}, {2, 3}, {3, 2}}}, // three upright, one right of the middle
    {{{1, 1}, {2, 1}, {1, 2}, {2, 2}}}, // square
    {{{1, 2}, {2, 2}, {2, 1}, {3, 1}}}, // rising step
    {{{1, 1}, {2, 1}, {2, 2}, {3, 2}}}, // falling step
}};

// The supply of figures. Every figure it hands out is new and belongs to the caller.
class TFigureFactory {
public:
    virtual ~TFigureFactory() = default;
    TFigureFactory &operator=(const TFigureFactory &) = delete;

    // A supply of its own in the same state, for a copy of the game.
    virtual std::unique_ptr<TFigureFactory> Clone() const = 0;
    // What the player can see of the figures to come: a limited game's whole
    // sequence, an unlimited game's candidates now shown. Each is empty in the
    // other kind of game.
    virtual std::span<const int> KnownSequence() const { return {}; }
    virtual std::span<const int> ShownCandidates() const { return {}; }

    virtual std::unique_ptr<TFigure> CandidateFigure(const TOption &options, int index) const;
    virtual std::unique_ptr<TFigure> TakeFigure(const TOption &options) const;
    virtual std::unique_ptr<TFigure> FigureAt(const TOption &options, int index) const;
    virtual void Advance(const TOption &options) = 0;
    virtual void AddFigures(int count) = 0;
    virtual void SaveTo(TIntWriter &file) const = 0;

    // A new figure of the kind (0 to 7) built from the given options.
    std::unique_ptr<TFigure> MakeFigure(const TOption &options, int kind) const;

    std::vector<std::unique_ptr<TFigure>> Prototypes;
    TOption Options;
    // Where the supply's draws come from: the figure it serves picks the draws,
    // so the same figure number or position always gets the same kinds.
    TChance Chance;

protected:
    TFigureFactory(const TOption &options, TChance chance);
    // The prototypes copied, not shared.
    TFigureFactory(const TFigureFactory &source);
    void BuildPrototypes();
};

// Unlimited game: NextCount random candidates before every figure, one of them
// secretly chosen. The roll for figure n (the figure that makes FiguresUsed n)
// is drawn from the chance's candidate draws of index n.
class TFFWithoutLim : public TFigureFactory {
public:
    explicit TFFWithoutLim(const TOption &options, TChance chance = TChance::Fresh());
    // A loaded supply takes a fresh chance: the seed is not in the saved game.
    TFFWithoutLim(TIntReader &file, const TOption &options);
    TFFWithoutLim(const TFFWithoutLim &) = default;

    std::unique_ptr<TFigureFactory> Clone() const override;
    std::span<const int> ShownCandidates() const override { return Candidates; }

    std::unique_ptr<TFigure> CandidateFigure(const TOption &options, int index) const override;
    std::unique_ptr<TFigure> TakeFigure(const TOption &options) const override;
    void Advance(const TOption &options) override;
    void AddFigures(int count) override;
    void SaveTo(TIntWriter &file) const override;
    // Draws the candidates and the secret choice of figure `figure`.
    void Roll(int figure, int count);

    std::array<int, 4> Candidates{EmptyKind, EmptyKind, EmptyKind, EmptyKind};
    int LastKind = EmptyKind;
    int Chosen = 0;
};

// Limited game: the whole sequence is known from the start and grows by the
// skill bonus. The kind at each position is drawn by that position, from the
// sequence draws for the first FigureLimit and from the bonus draws after.
class TFFWithLim : public TFigureFactory {
public:
    explicit TFFWithLim(const TOption &options, TChance chance = TChance::Fresh());
    TFFWithLim(TIntReader &file, const TOption &options);
    TFFWithLim(const TFFWithLim &) = default;

    std::unique_ptr<TFigureFactory> Clone() const override;
    std::span<const int> KnownSequence() const override { return Sequence; }

    std::unique_ptr<TFigure> CandidateFigure(const TOption &options, int index) const override;
    std::unique_ptr<TFigure> TakeFigure(const TOption &options) const override;
    std::unique_ptr<TFigure> FigureAt(const TOption &options, int index) const override;
    void Advance(const TOption &options) override;
    void AddFigures(int count) override;
    void SaveTo(TIntWriter &file) const override;

    std::vector<int> Sequence;
};
