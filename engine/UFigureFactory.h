// TFigureFactory: the supply of figures, a known sequence or random candidates.
#pragma once

#include "UChance.h"
#include "UFallingFigure.h"
#include "UCounters.h"
#include "UField.h"
#include "UGameSettings.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

class TIntReader;
class TIntWriter;

// Every figure's cells in each of its four quarters, in both turning
// directions. They are built once for the usual box and shared unchanged by
// every game and its copies, so a copy or a game read back holds no figure
// grids of its own and a turn of the falling figure is a look-up.
class TFigureShapes {
public:
    // The kinds 0 to FigureKindCount (the last the empty figure) in the box.
    TFigureShapes();
    // The one table every game reads, built at its first use.
    static const TFigureShapes &Standard();

    // The kind as drawn in FigureCells: its quarter 0.
    const TFigure &Prototype(int kind) const { return Shape(kind, 0, false); }
    // The kind's drawing turned `quarter` times (0 to 3) in the given direction.
    const TFigure &Shape(int kind, int quarter, bool rotateLeft) const;
    // The first quarter of the kind that looks as `quarter` does: the name a
    // figure value gives that position.
    int NameOf(int kind, int quarter, bool rotateLeft) const;
    // The figure value (Column and Row left 0) whose cells are `shape`, among
    // the seven figures; Kind is EmptyKind when none has them.
    TFallingFigure Find(const TField &shape, bool rotateLeft) const;
    // The filled cells of the position's box, column by column.
    std::span<const TCell> Cells(int kind, int quarter, bool rotateLeft) const;
    // The first quarter of the kind whose filled cells are the same up to a
    // shift: a resting place is known by the cells it covers, not by how the
    // figure was turned to get there.
    int ShiftedNameOf(int kind, int quarter, bool rotateLeft) const;

private:
    std::size_t Index(int kind, int quarter, bool rotateLeft) const;

    // The filled cells of one position: four for every figure of the game;
    // the box bounds them.
    struct TFilled {
        std::vector<TCell> Cells;
    };

    int kinds;
    std::vector<TFigure> shapes;    // by direction, then kind, then quarter
    std::vector<int> names;         // the same order
    std::vector<TFilled> filled;    // the same order
    std::vector<int> shiftedNames;  // the same order
};

// The four positions of one figure as it stands: quarter q is the figure
// turned q times more in the game's direction, read from the game's one table
// of shapes. A view: it copies nothing and lives no longer than the table.
class TTurnedFigure {
public:
    TTurnedFigure(const TFigureShapes &shapes, int kind, int quarter, bool rotateLeft)
        : shapes(&shapes), kind(kind), quarter(quarter), rotateLeft(rotateLeft)
    {
    }

    int Kind() const { return kind; }
    const TFigure &Figure(int turns) const { return shapes->Shape(kind, At(turns), rotateLeft); }
    std::span<const TCell> Cells(int turns) const { return shapes->Cells(kind, At(turns), rotateLeft); }
    // Positions with the same id cover the same cells up to a shift.
    int ShapeId(int turns) const { return shapes->ShiftedNameOf(kind, At(turns), rotateLeft); }

private:
    int At(int turns) const { return (quarter + turns) % 4; }

    const TFigureShapes *shapes;
    int kind;
    int quarter;
    bool rotateLeft;
};

// A limited game's known sequence of kinds, shared between copies of a game
// until one of them changes it: the skill bonus adds figures to one copy's
// sequence only, which then gets a sequence of its own. Reading never copies;
// the non-const element access does when the sequence is shared.
class TKindSequence {
public:
    TKindSequence() : kinds(std::make_shared<std::vector<int>>()) {}
    TKindSequence &operator=(std::vector<int> values)
    {
        kinds = std::make_shared<std::vector<int>>(std::move(values));
        return *this;
    }

    std::size_t size() const { return kinds->size(); }
    const int *begin() const { return kinds->data(); }
    const int *end() const { return begin() + size(); }
    int operator[](std::size_t position) const { return (*kinds)[position]; }
    int at(std::size_t position) const { return kinds->at(position); }
    operator std::span<const int>() const { return *kinds; }
    operator const std::vector<int> &() const { return *kinds; }
    bool operator==(const std::vector<int> &other) const { return *kinds == other; }
    bool operator==(const TKindSequence &other) const { return *kinds == *other.kinds; }

    // Changing access: the sequence becomes this copy's own first.
    std::vector<int> &Own()
    {
        if (kinds.use_count() > 1)
            kinds = std::make_shared<std::vector<int>>(*kinds);
        return *kinds;
    }
    int *begin() { return Own().data(); }
    int *end() { return Own().data() + size(); }
    int &operator[](std::size_t position) { return Own()[position]; }
    void resize(std::size_t count, int value) { Own().resize(count, value); }

private:
    std::shared_ptr<std::vector<int>> kinds;
};

// The supply of figures, a plain value: copying a game copies it exactly. It
// hands out kinds; their cells are the shared shapes' (Prototype), so painting
// a figure allocates nothing. A limited game's supply knows its whole
// sequence, which grows by the skill bonus; the kind at each position is drawn
// by that position, from the sequence draws for the first FigureLimit and from
// the bonus draws after. An unlimited game's supply shows NextCount random
// candidates before every figure, one of them secretly chosen; the roll for
// figure n (the figure that makes FiguresUsed n) is drawn from the chance's
// candidate draws of index n. The choice stays inside: the player, the screen
// and the hint see only the candidates.
class TFigureFactory {
public:
    // An empty unlimited supply, no figure to hand out: the place a game read
    // from a file fills once its settings are known.
    TFigureFactory();
    TFigureFactory(const TGameSettings &settings, bool limited, TChance chance = TChance::Fresh());
    // A loaded supply takes a fresh chance: the seed is not in the saved game.
    TFigureFactory(TIntReader &file, const TGameSettings &settings, bool limited);

    bool Limited() const { return limited; }
    // What the player can see of the figures to come: a limited game's whole
    // sequence, an unlimited game's candidates now shown. Each is empty in the
    // other kind of game.
    std::span<const int> KnownSequence() const;
    std::span<const int> ShownCandidates() const;

    // The kind shown in candidate place `index` (EmptyKind where none is),
    // in a game with these settings that has used this many figures.
    int CandidateKind(const TGameSettings &settings, const TCounters &counters, int index) const;
    // The kind at `index` of the known sequence, EmptyKind outside it.
    int KindAt(const TGameSettings &settings, int index) const;
    void Advance(const TGameSettings &settings, const TCounters &counters);
    // The skill bonus: `count` more figures at the end of a limited game's
    // sequence; an unlimited game has no end to lengthen.
    void AddFigures(int count);
    // Writes the supply as the game's settings say: NextCount candidates, or
    // FigureLimit kinds of the sequence.
    void SaveTo(TIntWriter &file, const TGameSettings &settings) const;

    // The kinds' drawings, 0 to 7, and their turned positions.
    const TFigureShapes &Shapes() const { return *shapes; }
    const TFigure &Prototype(int kind) const { return shapes->Prototype(kind); }

    // Where the supply's draws come from: the figure it serves picks the draws,
    // so the same figure number or position always gets the same kinds.
    TChance Chance() const { return chance; }
    void SetChance(TChance value) { chance = value; }

private:
    // The kind of the figure that enters next: in an unlimited game the secret
    // choice, so only the game taking the figure asks.
    int KindToTake(const TGameSettings &settings, const TCounters &counters) const;
    // Draws the candidates and the secret choice of figure `figure`.
    void Roll(std::int64_t figure, int count);

    // The tests set up and read a supply's inner state through their fixture.
    friend struct TSupplyParts;
    friend class TCore;
    friend class TGameView;

    bool limited = false;
    TChance chance{0};
    const TFigureShapes *shapes = &TFigureShapes::Standard();
    TKindSequence sequence;  // limited
    std::array<int, 4> candidates{EmptyKind, EmptyKind, EmptyKind, EmptyKind};  // unlimited
    int lastKind = EmptyKind; // unlimited: written and read back with the game
    int chosen = 0;           // unlimited: the secret choice among the candidates
};
