// The place search on its own, on small drawn boards: the speed in force
// bounds how far one sideways turn goes, so it sets the length of the
// shortest way; a place under a shelf is reached by a sideways step on the
// floor; a figure that looks the same turned has each resting place once;
// and an empty figure, or one that does not fit where it stands, has none.
// That every way lands where it promises, played through the game, is
// checked in test_solver.cpp.

#include "CaseName.h"
#include "EngineFixtures.h"
#include "UPlaceSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace fixtures;

constexpr int SquareKind = 4;

const TFigureShapes &Shapes()
{
    return TFigureShapes::Standard();
}

// The board cells a place covers, sorted.
std::vector<std::pair<int, int>> Covered(const TTurnedFigure &figure, const TPlace &place)
{
    std::vector<std::pair<int, int>> cells;
    for (const TCell &cell : figure.Cells(place.Quarter))
        cells.emplace_back(place.X + cell.Col, place.Y + cell.Row);
    std::sort(cells.begin(), cells.end());
    return cells;
}

// The way to the place covering `cells`, or nothing when no place covers them.
std::optional<std::vector<TTurn>> WayToCells(const TPlaceSearch &search, const TTurnedFigure &figure,
                                             std::vector<std::pair<int, int>> cells)
{
    std::sort(cells.begin(), cells.end());
    const auto places = search.Places();
    for (std::size_t i = 0; i < places.size(); ++i)
        if (Covered(figure, places[i]) == cells)
            return search.WayTo(i);
    return std::nullopt;
}

const TRows Empty8x10 = FramedRows(8, 10);

// The square enters with its cells in columns 3 and 4 (box column 2, row 0).
struct TSpeedCase : TNamedCase {
    int Speed;
    std::size_t Turns; // of the shortest way to the square against the right wall
};

class PlaceSearchSpeed : public testing::TestWithParam<TSpeedCase> {};

TEST_P(PlaceSearchSpeed, BoundsHowFarOneSidewaysTurnGoes)
{
    const TSpeedCase &c = GetParam();
    const TField board = FieldFromRows(Empty8x10);
    const TTurnedFigure square(Shapes(), SquareKind, 0, false);
    TPlaceSearch search;
    search.Run(board, square, 2, 0, c.Speed);
    const auto way = WayToCells(search, square, {{5, 7}, {6, 7}, {5, 8}, {6, 8}});
    ASSERT_TRUE(way.has_value()) << "the place against the right wall was not found";
    EXPECT_EQ(way->size(), c.Turns);
}

INSTANTIATE_TEST_SUITE_P(Speeds, PlaceSearchSpeed,
                         testing::Values(TSpeedCase{"OneColumnATurnAtSpeed0", 0, 3},
                                         TSpeedCase{"TwoColumnsATurnAtSpeed1", 1, 2}),
                         CaseName);

TEST(PlaceSearch, APlaceUnderAShelfIsReachedByASidewaysStepOnTheFloor)
{
    const TField board = FieldFromRows({"########", "#......#", "#......#", "#......#", "#......#", "#......#",
                                        "#..#####", "#......#", "#......#", "########"});
    const TTurnedFigure square(Shapes(), SquareKind, 0, false);
    TPlaceSearch search;
    search.Run(board, square, 2, 0, 1);
    const auto way = WayToCells(search, square, {{3, 7}, {4, 7}, {3, 8}, {4, 8}});
    ASSERT_TRUE(way.has_value()) << "the place under the shelf was not found";
    EXPECT_EQ(way->back().Kind, TTurnKind::Right) << "only a sideways step on the floor gets there";
}

// The square covers the same cells whichever way it is turned: a resting
// place it reaches turned must not be listed again for each quarter.
TEST(PlaceSearch, AFigureThatLooksTheSameTurnedHasEachPlaceOnce)
{
    const TField board = FieldFromRows(Empty8x10);
    const TTurnedFigure square(Shapes(), SquareKind, 0, false);
    TPlaceSearch search;
    search.Run(board, square, 2, 0, 2);
    std::set<std::vector<std::pair<int, int>>> seen;
    for (const TPlace &place : search.Places())
        EXPECT_TRUE(seen.insert(Covered(square, place)).second) << "a place listed twice";
    // Five columns for a square two wide between the walls of an 8-wide board.
    EXPECT_EQ(seen.size(), 5u);
}

TEST(PlaceSearch, NoPlaceForAnEmptyFigureOrOneThatDoesNotFitWhereItStands)
{
    TRows blocked = Empty8x10;
    blocked[1] = "#..#...#"; // under the square's entry
    struct TCase {
        const char *Name;
        int Kind;
        TRows Board;
    };
    for (const TCase &c : {TCase{"empty figure", EmptyKind, Empty8x10}, TCase{"blocked entry", SquareKind, blocked}}) {
        SCOPED_TRACE(c.Name);
        const TField board = FieldFromRows(c.Board);
        TPlaceSearch search;
        search.Run(board, TTurnedFigure(Shapes(), c.Kind, 0, false), 2, 0, 2);
        EXPECT_TRUE(search.Places().empty());
    }
}

// The look-ahead lists places without their ways, taking every fall as the
// fall of one row repeated: it must find the very places the full walk finds,
// no more and no fewer, for every kind, both turning directions and speeds
// from the slowest to the fastest, on ragged boards with overhangs where a
// sideways step under a shelf is the only way in.
TEST(PlaceSearch, PlacesAloneAreThePlacesOfTheFullWalk)
{
    std::mt19937 rng(3407);
    for (int round = 0; round < 200; ++round) {
        const int width = 8 + round % 5;
        const int height = 10 + round % 13;
        TRows rows = FramedRows(width, height);
        std::bernoulli_distribution filled(0.45);
        for (int r = height / 2; r <= height - 2; ++r)
            for (int c = 1; c <= width - 2; ++c)
                rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = filled(rng) ? '#' : '.';
        const TField board = FieldFromRows(rows);
        const int kind = static_cast<int>(rng() % 7);
        const bool left = round % 2 == 0;
        const int speed = static_cast<int>(rng() % static_cast<unsigned>(width - 3));
        SCOPED_TRACE("round " + std::to_string(round) + ", kind " + std::to_string(kind) + ", speed " +
                     std::to_string(speed));
        const TTurnedFigure figure(Shapes(), kind, static_cast<int>(rng() % 4), left);
        TPlaceSearch full;
        TPlaceSearch alone;
        const int x = (width - 5) / 2 + 1;
        full.Run(board, figure, x, 0, speed);
        alone.Run(board, figure, x, 0, speed, TPlaceSearch::TFind::PlacesOnly);
        std::set<std::vector<std::pair<int, int>>> fullPlaces, placesAlone;
        for (const TPlace &place : full.Places())
            fullPlaces.insert(Covered(figure, place));
        for (const TPlace &place : alone.Places())
            placesAlone.insert(Covered(figure, place));
        EXPECT_EQ(placesAlone, fullPlaces);
        EXPECT_EQ(alone.Places().size(), placesAlone.size()) << "a place listed twice";
    }
}

} // namespace
