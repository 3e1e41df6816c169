// TTurn: one turn of the player; TTurnResult: what playing it did to the game.
#pragma once

#include <cstdint>

// The five forms of a turn. Step is the step number that a click on a reach
// grid chooses: the figure moves Step - 1 rows or columns. Turn and Drop have
// none and carry 0.
enum class TTurnKind : std::uint8_t { Fall, Right, Left, Turn, Drop };

struct TTurn {
    TTurnKind Kind;
    int Step;
    bool operator==(const TTurn &) const = default;
};

// How far a sideways turn reaches: at speed s the figure moves up to s + 1
// columns, so the last step of a sideways reach grid is s + 2. Every sideways
// move costs a row of fall, which is what makes the speed matter.
inline constexpr int LastSidewaysStep(int speed) { return speed + 2; }

// What a turn did. A turn that lands the figure removes the full rows, scores
// them and brings the next figure, or ends the game when it cannot enter.
struct TTurnResult {
    bool Landed = false;
    int Rows = 0;         // rows removed by the landing
    int Points = 0;       // the rows' points and any cleared-board bonus
    bool Cleared = false; // the landing left the board empty (the bonus needs level change on)
    bool GameOver = false;
    bool operator==(const TTurnResult &) const = default;
};
