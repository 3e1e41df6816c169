// TCore: one game in progress, its moves, scoring, end and saved-game form.
#pragma once

#include "UField.h"
#include "UFigureFactory.h"
#include "UOption.h"
#include "UTransformer.h"

#include <cstdint>
#include <memory>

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
// A counter (Score, Lines, FiguresUsed) plus what a landing adds to it. The
// counters come from a saved game as any 32-bit value, so a sum near the top
// would overflow an int: it is taken in 64 bits and wrapped to 32 bits as the
// file's words wrap, and the setter then clamps a wrapped negative to 0 as it
// clamps any. No game played from a fresh start gets near.
inline constexpr int CounterPlus(int counter, int amount)
{
    return static_cast<std::int32_t>(static_cast<std::int64_t>(counter) + amount);
}
// The speed in force at a score: one slower for every full 10000 points.
inline constexpr int SpeedAtScore(int speed, int score) { return speed - score / 10000; }
// The board column where a new figure's box enters: Trunc((Width - FigureWidth) / 2) + 1.
int EntryColumn(const TOption &options);
// The box row where a new figure enters: its top filled row on row 1.
inline int EntryRow(const TFigure &figure) { return 1 - figure.LeadingEmptyRows(); }

// One game in progress. The screen drives it with the moves of a turn and reads
// its fields to paint.
class TCore {
public:
    virtual ~TCore();
    TCore(const TCore &) = delete;
    TCore &operator=(const TCore &) = delete;

    // A new game of the kind that the options' Limited switch selects.
    static std::unique_ptr<TCore> Create(const TOption &options);
    // Reads the kind code and the engine behind it. The engine is checked
    // completely before it is returned; a damaged file raises EInvalidSave and a
    // failed read EInOutError.
    static std::unique_ptr<TCore> Load(TIntReader &file);

    virtual bool IsGameOver() const;
    virtual void Rotate();
    virtual bool MoveLeft();
    virtual bool MoveRight();
    virtual void StepDown();
    virtual void Drop();
    virtual void ComputeReach();
    virtual void ClearReach();
    virtual bool CanRotate() const;
    // Writes the kind code and the whole engine.
    virtual void SaveTo(TIntWriter &file) const = 0;
    virtual void NextFigure() = 0;

    bool GameOver = false;
    std::unique_ptr<TFigure> Figure;
    std::unique_ptr<TFigureFactory> Factory;
    std::unique_ptr<TFigure> RotatedFigure;
    std::unique_ptr<TTransformer> Transformer;
    std::unique_ptr<TField> Board;
    std::unique_ptr<TField> LeftReach;
    std::unique_ptr<TField> RightReach;
    std::unique_ptr<TField> DownReach;
    std::unique_ptr<TOption> Options;

protected:
    TCore() = default;
    // New game: everything but the supply, which the kind adds before NextFigure.
    void BuildNew(const TOption &options);
    // Loading: options, board, reach grids and both figures; the kind reads its
    // supply afterwards, then calls CheckLoaded.
    void LoadParts(TIntReader &file);
    void CheckLoaded() const;
    void SaveParts(TIntWriter &file, std::int32_t kindCode) const;

    bool SpawnFigure();
    void UpdateRotated();
    bool MoveBy(int dx, int dy);
    void ScoreRows(int rows);
    void CheckClearBonus();
};

class TCoreWithoutLim : public TCore {
public:
    explicit TCoreWithoutLim(const TOption &options);
    explicit TCoreWithoutLim(TIntReader &file);

    bool IsGameOver() const override;
    void SaveTo(TIntWriter &file) const override;
    void NextFigure() override;
};

class TCoreWithLim : public TCore {
public:
    explicit TCoreWithLim(const TOption &options);
    explicit TCoreWithLim(TIntReader &file);

    bool IsGameOver() const override;
    void SaveTo(TIntWriter &file) const override;
    void NextFigure() override;
};

// Writes a saved game (magic number, then the engine) to `path`, replacing any
// earlier file only once the new one is complete.
void SaveGameFile(const std::string &path, const TCore &core);
