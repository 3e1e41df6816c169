// The board's cell rule: every turn a split cell offers, a whole cell offers too.
#include "game_screen.h"

#include <random>
#include <set>
#include <tuple>

namespace {

using TTurnKey = std::pair<int, int>; // kind and step, to order turns in a set

TTurnKey KeyOf(const TTurn &turn) { return {static_cast<int>(turn.Kind), turn.Step}; }

// The hint's mark is looked for in whole cells only. That holds because a
// sideways move enters a column, and a fall a row, that no other move reaches;
// this plays random games on every board shape and speed and checks, in every
// position, that each turn offered by a half of a split cell is also offered
// by some whole cell.
TEST_F(GameScreen, EveryTurnOfASplitCellIsAlsoTheTurnOfAWholeCell)
{
    std::mt19937 random(20);
    int positions = 0;
    int splitCells = 0;
    for (const auto &[width, height, speed] : {std::tuple{8, 8, 0}, std::tuple{12, 22, 9}, std::tuple{10, 20, 2},
                                               std::tuple{9, 14, 5}, std::tuple{12, 12, 7}, std::tuple{8, 22, 4}}) {
        Options.SetLimited(false);
        Options.SetWidth(width);
        Options.SetHeight(height);
        Options.SetSpeed(speed);
        Options.Reclamp();
        for (int game = 0; game < 10; ++game) {
            Start();
            for (int turn = 0; turn < 200 && !Core()->IsGameOver(); ++turn) {
                std::set<TTurnKey> whole;
                std::set<TTurnKey> halves;
                std::vector<std::pair<int, int>> playable;
                for (int c = 1; c <= Cell->Place.Columns; ++c)
                    for (int r = 1; r <= Cell->Place.Rows; ++r) {
                        const BoardRule::TCellTurns cell = BoardRule::CellTurns(*Core(), c, r);
                        if (!cell.Main)
                            continue;
                        playable.emplace_back(c, r);
                        if (cell.Split == BoardRule::TSplit::Whole) {
                            whole.insert(KeyOf(*cell.Main));
                        } else {
                            ++splitCells;
                            halves.insert(KeyOf(*cell.Main));
                            halves.insert(KeyOf(*cell.Fall));
                        }
                    }
                for (const TTurnKey &key : halves)
                    ASSERT_TRUE(whole.count(key)) << "turn kind " << key.first << " step " << key.second << " on a "
                                                  << width << " by " << height << " board, game " << game
                                                  << ", turn " << turn;
                ++positions;
                ASSERT_FALSE(playable.empty());
                const auto [c, r] = playable[std::uniform_int_distribution<std::size_t>(0, playable.size() - 1)(random)];
                Box->ClickAt(CellX(c), CellY(r));
            }
        }
    }
    // The check means something only if split cells came up often.
    EXPECT_GT(positions, 1000);
    EXPECT_GT(splitCells, 1000);
}

} // namespace
