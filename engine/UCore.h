// TCore: one game in progress, its moves, scoring, end and saved-game form.
#pragma once

#include "UField.h"
#include "UFigureFactory.h"
#include "UOption.h"
#include "UTransformer.h"
#include "UTurn.h"

#include <cstdint>
#include <memory>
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

// The landing rule: the figure's cells at box (x, y) become blocks, the full
// rows go, and the rows' points are counted, with the bonus for a board left
// empty when level change is on. The game and the solver's look-ahead both
// land through it; the game then applies the counters (TCore::StepDown).
struct TLanding {
    int Rows = 0;
    int Points = 0;
    bool Cleared = false;
};
TLanding LandFigure(const TTransformer &transformer, TField &board, const TFigure &figure, int x, int y,
                    bool levelChange);
// The board column where a new figure's box enters: Trunc((Width - FigureWidth) / 2) + 1.
int EntryColumn(const TOption &options);
// The box row where a new figure enters: its top filled row on row 1.
inline int EntryRow(const TFigure &figure) { return 1 - figure.LeadingEmptyRows(); }

// One game in progress. The screen plays it a turn at a time through Play and
// reads its fields to paint. A copy (Clone) is a whole game of its own: the
// hint and undo play on copies without touching the game in play. A copy is
// cheap: what never changes during a game (the geometry, the figures' shapes)
// and a limited game's known sequence until the skill bonus grows it are
// shared between copies, not copied.
class TCore {
public:
    virtual ~TCore();
    TCore &operator=(const TCore &) = delete;

    // A new game of the kind that the options' Limited switch selects, drawing
    // from `chance` (a fresh seed unless a caller wants a game again).
    static std::unique_ptr<TCore> Create(const TOption &options, TChance chance = TChance::Fresh());
    // Reads the kind code and the engine behind it. The engine is checked
    // completely before it is returned; a damaged file raises EInvalidSave and a
    // failed read EInOutError.
    static std::unique_ptr<TCore> Load(TIntReader &file);

    // A copy of the whole game, which plays on alone.
    virtual std::unique_ptr<TCore> Clone() const = 0;

    // Plays one turn: the moves it names, the row of fall every turn but a
    // plain fall ends with (or the landing where there is none), and the new
    // reach grids. A turn the figure cannot make as asked moves it as far as
    // it fits, as the moves do.
    TTurnResult Play(TTurn turn);

    virtual bool IsGameOver() const;
    bool CanRotate() const;
    // Where the game's draws come from (figures, debris, bonus figures). A
    // copy keeps it; a game read back from its saved form is given the chance
    // of the game it was saved from, so it draws what that game would have.
    TChance Chance() const { return Factory->Chance; }
    void SetChance(TChance chance) { Factory->Chance = chance; }
    // The falling figure: the one place its kind, quarter and box position live.
    TFallingFigure Falling() const { return falling; }
    // The cells of a figure value in its box: its kind's drawing turned
    // Quarter times in the game's direction; the empty figure for EmptyKind.
    TFigure ShapeOf(const TFallingFigure &figure) const;
    // The falling figure's cells, and those of its twin turned once more in
    // the game's direction (what Rotate would make of it), which the board
    // view outlines. The twin is brought up to date whenever a figure enters
    // and after every turn; a figure that cannot enter leaves it as it was.
    const TFigure &Figure() const;
    const TFigure &RotatedFigure() const;
    // Puts a figure where the value says, its twin turned from it, as a
    // position is set up for a test or a sample file; the kind and quarter
    // are named as Falling names them.
    void Place(const TFallingFigure &figure);
    // The moves a turn is made of. Play is the way to use them; they stay
    // public for the tests of each rule.
    void Rotate();
    bool MoveLeft();
    bool MoveRight();
    // One row down, or the landing where the figure stands.
    TTurnResult StepDown();
    TTurnResult Drop();
    void ComputeReach();
    void ClearReach();
    // Writes the kind code and the whole engine.
    virtual void SaveTo(TIntWriter &file) const = 0;
    virtual void NextFigure() = 0;

    bool GameOver = false;
    std::unique_ptr<TFigureFactory> Factory;
    // The geometry depends only on the box size: one for a game and its copies.
    std::shared_ptr<const TTransformer> Transformer;
    std::unique_ptr<TField> Board;
    std::unique_ptr<TField> LeftReach;
    std::unique_ptr<TField> RightReach;
    std::unique_ptr<TField> DownReach;
    std::unique_ptr<TOption> Options;

protected:
    // What a saved game holds of the falling figure, kept from loading the
    // parts until CheckLoaded, once the supply's shapes can name it.
    struct TLoadedFigures {
        TBoxCorner Corner;
        std::unique_ptr<TFigure> Figure;
        std::unique_ptr<TFigure> Rotated;
    };

    TCore() = default;
    // Every part that can change copied; the geometry and shapes shared.
    TCore(const TCore &source);
    // New game: everything but the supply, which the kind adds before NextFigure.
    void BuildNew(const TOption &options);
    // Loading: options, board, reach grids and both figures; the kind reads its
    // supply afterwards, then calls CheckLoaded with the figures.
    TLoadedFigures LoadParts(TIntReader &file);
    void CheckLoaded(const TLoadedFigures &loaded);
    void SaveParts(TIntWriter &file, std::int32_t kindCode) const;

    bool SpawnFigure();
    void UpdateRotated();
    bool MoveBy(int dx, int dy);
    void ScoreRows(int rows);
    void CheckClearBonus();
    // Debris for the board at the current level, drawn by the rows removed so far.
    void AddDebris();

private:
    TFallingFigure falling;
    // The kind and quarter of the turned twin (Column and Row unused).
    TFallingFigure twin;
};

class TCoreWithoutLim : public TCore {
public:
    TCoreWithoutLim(const TOption &options, TChance chance);
    explicit TCoreWithoutLim(TIntReader &file);
    TCoreWithoutLim(const TCoreWithoutLim &) = default;

    std::unique_ptr<TCore> Clone() const override;
    bool IsGameOver() const override;
    void SaveTo(TIntWriter &file) const override;
    void NextFigure() override;
};

class TCoreWithLim : public TCore {
public:
    TCoreWithLim(const TOption &options, TChance chance);
    explicit TCoreWithLim(TIntReader &file);
    TCoreWithLim(const TCoreWithLim &) = default;

    std::unique_ptr<TCore> Clone() const override;
    bool IsGameOver() const override;
    void SaveTo(TIntWriter &file) const override;
    void NextFigure() override;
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
// Reads a saved game that SaveGameFile wrote, opened for reading only so that a
// read-only file loads as well. Another magic number or a damaged engine raises
// EInvalidSave, a failed read EInOutError.
std::unique_ptr<TCore> LoadGameFile(const std::string &path);
