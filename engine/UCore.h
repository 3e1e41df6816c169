// TCore: one game in progress, its moves, scoring, end and saved-game form.
#pragma once

#include "UField.h"
#include "UFigureFactory.h"
#include "UMoves.h"
#include "USavedOptions.h"
#include "UTransformer.h"
#include "UTurn.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

class TIntReader;
class TIntWriter;

inline constexpr std::int32_t SavedGameMagic = 111111111;
inline constexpr std::int32_t UnlimitedKindCode = 11111;
inline constexpr std::int32_t LimitedKindCode = 22222;

// Scoring, shared by the engine and by anyone who looks ahead: 100 points for
// one row, 400, 900, 1600 for two to four removed at one landing.
inline constexpr int RowPoints(int rows) { return rows >= 1 && rows <= 4 ? 100 * rows * rows : 0; }
// What a landing that leaves the board cleared adds, when level change is on.
inline constexpr int ClearBonusPoints = 1000;
// The figures Skill adds to a limited game for `rows` rows removed at once.
inline constexpr int BonusFigures(int skill, int rows) { return skill * rows; }
// The figure limit a limited game started with, from its settings and
// counters now: the limit less the bonus figures its rows have brought. Taken
// wide, as the counters of a saved game may hold any value.
int StartingFigureLimit(const TGameSettings &settings, const TCounters &counters);

// The landing rule: the figure's cells at box (x, y) become blocks, the full
// rows go, and the rows' points are counted, with the bonus for a board left
// empty when level change is on. The game and the solver's look-ahead both
// land through it; the game then applies the counters (TCore::Play).
struct TLanding {
    int Rows = 0;
    int RowPoints = 0; // the rows' own points, which the speed in force follows
    int Points = 0;    // the rows' points and the cleared-board bonus
    bool Cleared = false;
    // The cleared-board bonus counts: the board was left empty with level change on.
    bool ClearBonus = false;
};
TLanding LandFigure(const TTransformer &transformer, TField &board, const TFigure &figure, int x, int y,
                    bool levelChange);
// The board column where a new figure's box enters: Trunc((Width - BoxSize) / 2) + 1.
int EntryColumn(const TGameSettings &settings);
// The box row where a new figure enters: its top filled row on row 1.
inline int EntryRow(const TFigure &figure) { return 1 - figure.LeadingEmptyRows(); }

// One game in progress, a value. The session plays it a turn at a time
// through Play, and everyone else only reads it. A copy (Clone, or the plain
// copy constructor) is a whole game of its own: the hint and undo play on
// copies without touching the game in play. A copy is cheap: what never
// changes during a game (the geometry, the figures' shapes) and a limited
// game's known sequence until the skill bonus grows it are shared between
// copies, not copied.
// A limited game (a known sequence, up to its figure limit) and an unlimited
// one (random candidates) are one class: the kind is fixed when the game is
// made, by the settings' Limited switch or a saved game's kind code.
class TCore {
public:
    // A new game of the kind that the settings' Limited switch selects,
    // drawing from `chance` (a fresh seed unless a caller wants a game again).
    // Every setting passes its setter; the counters start at zero, with the
    // chosen speed in force.
    TCore(const TGameSettings &settings, TChance chance);
    // Reads the kind code and the engine behind it. The engine is checked
    // completely before it is ready; a damaged file raises EInvalidSave and a
    // failed read EInOutError. The reach grids are those of the position read.
    explicit TCore(TIntReader &file);

    static std::unique_ptr<TCore> Create(const TGameSettings &settings, TChance chance = TChance::Fresh());
    static std::unique_ptr<TCore> Load(TIntReader &file);

    // A copy of the whole game, which plays on alone.
    std::unique_ptr<TCore> Clone() const;

    // Plays one turn: where the turn's move (UMoves.h) takes the figure, the
    // landing when it lands there, and the new reach grids. A turn the figure
    // cannot make as asked moves it as far as it fits and the speed in force
    // allows; a sideways move or a turn it cannot make at all is the row of
    // fall alone.
    TTurnResult Play(TTurn turn);

    // Where `turn` would take the falling figure, by the one set of moves
    // Play plays it by: quarter 0 of To is the figure as it stands, 1 its
    // turned twin. None for a fall of step 1 or less, which moves nothing.
    std::optional<TTurnMove> MoveOf(TTurn turn) const;

    // A game is over when a figure cannot enter, and a limited one also
    // once its last figure has landed.
    bool IsGameOver() const;
    // A limited game, from the kind it was made as.
    bool Limited() const { return limited; }
    bool CanRotate() const;
    // Where the game's draws come from (figures, debris, bonus figures). A
    // copy keeps it; a game read back from its saved form is given the chance
    // of the game it was saved from, so it draws what that game would have.
    TChance Chance() const { return supply.Chance(); }
    void SetChance(TChance chance) { supply.SetChance(chance); }
    // The falling figure: the one place its kind, quarter and box position live.
    TFallingFigure Falling() const { return falling; }
    // The falling figure's cells, and those of its twin turned once more in
    // the game's direction (what a turn would make of it), which the board
    // view outlines. The twin is brought up to date whenever a figure enters
    // and after every turn; a figure that cannot enter leaves it as it was.
    const TFigure &Figure() const;
    const TFigure &RotatedFigure() const;
    // Puts a figure where the value says, its twin turned from it and the
    // reach grids marked from there, as a position is set up for a sample
    // file; the kind and quarter are named as Falling names them. A box whose
    // centre cell is off the board is refused, as a saved game holding it is:
    // the game stays as it was and the answer is false.
    bool Place(const TFallingFigure &figure);
    // Writes the kind code and the whole engine.
    void SaveTo(TIntWriter &file) const;

    // What the game holds, to read. A copy of the game copies all of it
    // exactly; what never changes during a game (the geometry, the shapes and
    // a limited game's sequence until the skill bonus grows it) is shared.
    // The settings it plays by: those it was made with, but for the figure
    // limit, which the skill bonus raises, and the level, which a cleared
    // board raises with level change on.
    const TGameSettings &Settings() const { return settings; }
    // What it has counted so far; only the game changes them.
    const TCounters &Counters() const { return counters; }
    const TField &Board() const { return board; }
    // Where the falling figure reaches in one turn: the step numbers of each
    // sideways walk and of the fall, marked by every turn and at load.
    const TField &LeftReach() const { return leftReach; }
    const TField &RightReach() const { return rightReach; }
    const TField &DownReach() const { return downReach; }
    // The figure supply; its secret choice stays its own.
    const TFigureFactory &Supply() const { return supply; }
    const TTransformer &Transformer() const { return transformer; }

private:
    // The tests set up a position through their fixture (tests/GameParts.h).
    friend struct TGameParts;
    // The view replaces what the player cannot see (UGameView.h).
    friend class TGameView;

    // What a saved game holds of the falling figure, kept from loading the
    // parts until CheckLoaded, once the supply's shapes can name it.
    struct TLoadedFigures {
        TBoxCorner Corner;
        std::unique_ptr<TFigure> Figure;
        std::unique_ptr<TFigure> Rotated;
    };

    // Loading: the options block, board and both figures; the supply is read
    // afterwards, then CheckLoaded checks the figures.
    TLoadedFigures LoadParts(TIntReader &file);
    void CheckLoaded(const TLoadedFigures &loaded);
    // Place without the reach grids.
    void PutFigure(const TFallingFigure &figure);
    // The box's centre cell lies inside the frame.
    bool CentreOnBoard(const TFallingFigure &figure) const;
    // The next figure enters, or the game ends.
    void NextFigure();

    // The figure becomes blocks where it stands: rows, score, the next figure.
    TTurnResult Land();
    bool SpawnFigure();
    void UpdateRotated();
    void ScoreRows(const TLanding &landing);
    void CheckClearBonus(int points);
    // Debris for the board at the current level, drawn by the rows removed so far.
    void AddDebris();
    // The reach grids of the position as it stands now.
    void MarkReach();

    bool gameOver = false;
    // The kind of game, from the kind code or the settings it was made with
    // (a saved game's options block may say otherwise; the code decides).
    bool limited = false;
    TGameSettings settings;
    TCounters counters;
    // The geometry keeps no state: copying it copies nothing.
    [[no_unique_address]] TTransformer transformer;
    TField board{0, 0};
    TField leftReach{0, 0};
    TField rightReach{0, 0};
    TField downReach{0, 0};
    TFigureFactory supply;
    TFallingFigure falling;
    // The kind and quarter of the turned twin (Column and Row unused).
    TFallingFigure twin;
};

// A game that is over was given to SaveGameFile.
class EGameOver : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Writes a saved game (magic number, then the engine) to `path`, replacing any
// earlier file only once the new one is complete. A game that is over raises
// EGameOver and writes nothing: every file written here loads again.
void SaveGameFile(const std::string &path, const TCore &core);
// The bytes SaveGameFile writes, for a file that needs them first (the kept
// game, whose notes name them). EGameOver as there.
std::string GameFileBytes(const TCore &core);
// Reads a saved game that SaveGameFile wrote, opened for reading only so that a
// read-only file loads as well. Another magic number or a damaged engine raises
// EInvalidSave, a failed read EInOutError.
std::unique_ptr<TCore> LoadGameFile(const std::string &path);
