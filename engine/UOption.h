// TOption: every setting and counter of a game, with clamping setters.
#pragma once

#include "UFallingFigure.h"
#include "UGameSettings.h"

#include <cstdint>
#include <memory>
#include <string>

struct TCategory;
class TIntReader;
class TIntWriter;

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
// The speed in force on a board of this width at a score, within the range
// the width allows.
inline constexpr int SpeedInForce(int speed, int score, int width)
{
    const int atScore = SpeedAtScore(speed, score);
    return atScore < 0 ? 0 : (atScore > MaxSpeed(width) ? MaxSpeed(width) : atScore);
}

// Where the falling figure's box stands, in the words of a saved game's options
// block (FigureX, FigureY). The engine keeps the position in its falling figure
// and hands it over only to write or read the block.
struct TBoxCorner {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const TBoxCorner &) const = default;
};

// Every setting and counter of a game. Setters clamp silently, each by its
// entry of GameOptions, so that no caller ever range-checks an option. A copy
// is exact, counters included. The records are no game's: TMenuOptions.
class TOption {
public:
    // The options of a first start.
    TOption();
    // The options of a fresh game with these settings: counters at zero and
    // the chosen speed in force; every value passes its setter.
    explicit TOption(const TGameSettings &settings);
    // The options block of a saved game; every value passes its setter. The
    // box position the block carries goes to `corner`.
    TOption(TIntReader &file, TBoxCorner &corner);

    // The options block, with the box position of the falling figure.
    void SaveTo(TIntWriter &file, TBoxCorner corner) const;
    // The speed in force once `points` more are scored: one slower for every
    // full 10000 points of the score, recomputed only when something scores.
    int SpeedAfter(int points) const;
    // The level once the board is cleared with level change on: one higher,
    // within what the board size allows. The cleared board gets that many
    // rows of debris.
    int LevelAfterClear() const;
    // Pulls Level and Speed back into the ranges of the current board size.
    void Reclamp();

    bool operator==(const TOption &) const = default;

    // The settings alone, as a value.
    const TGameSettings &Settings() const { return settings; }

    int CurrentSpeed() const { return currentSpeed; }
    int Level() const { return settings.Level; }
    int Speed() const { return settings.Speed; }
    bool RotateLeft() const { return settings.RotateLeft; }
    int FigureLimit() const { return settings.FigureLimit; }
    bool Invisible() const { return settings.Invisible; }
    bool Limited() const { return settings.Limited; }
    bool LevelChange() const { return settings.LevelChange; }
    int Skill() const { return settings.Skill; }
    int NextCount() const { return settings.NextCount; }
    int FigureKinds() const { return figureKinds; }
    int FigureWidth() const { return figureWidth; }
    int FigureHeight() const { return figureHeight; }
    int Width() const { return settings.Width; }
    int Height() const { return settings.Height; }
    int FiguresUsed() const { return figuresUsed; }
    int Lines() const { return lines; }
    int Score() const { return score; }

    void SetCurrentSpeed(int value);
    // Any one setting by its entry of GameOptions, as its own setter sets it.
    void Set(TOptionId id, int value);
    void SetLevel(int value) { SetOption(settings, TOptionId::Level, value); }
    // The chosen speed is also the one in force until something scores.
    void SetSpeed(int value);
    void SetRotateLeft(bool value) { SetOption(settings, TOptionId::RotateLeft, value); }
    void SetFigureLimit(int value) { SetOption(settings, TOptionId::FigureLimit, value); }
    void SetInvisible(bool value) { SetOption(settings, TOptionId::Invisible, value); }
    void SetLimited(bool value) { SetOption(settings, TOptionId::Limited, value); }
    void SetLevelChange(bool value) { SetOption(settings, TOptionId::LevelChange, value); }
    void SetSkill(int value) { SetOption(settings, TOptionId::Skill, value); }
    void SetNextCount(int value) { SetOption(settings, TOptionId::NextCount, value); }
    void SetFigureWidth(int value) { figureWidth = value; }
    void SetFigureHeight(int value) { figureHeight = value; }
    void SetWidth(int value) { SetOption(settings, TOptionId::Width, value); }
    void SetHeight(int value) { SetOption(settings, TOptionId::Height, value); }
    void SetFiguresUsed(int value);
    void SetLines(int value);
    void SetScore(int value);

    static constexpr int MaxFigureLimit = ::MaxFigureLimit;

private:
    TGameSettings settings = FirstStartSettings();
    std::int32_t currentSpeed = 0;
    std::int32_t figureKinds = FigureKindCount;
    std::int32_t figureWidth = 5;
    std::int32_t figureHeight = 5;
    std::int32_t figuresUsed = 0;
    std::int32_t lines = 0;
    std::int32_t score = 0;
};

// The player's options between games: the settings the next game starts with
// and the records of all games, which the menu shows and the settings file
// keeps. A game is made from the settings alone and never holds the records.
class TMenuOptions : public TOption {
public:
    using TOption::TOption;

    bool operator==(const TMenuOptions &) const = default;

    int RecordLines() const { return recordLines; }
    int RecordScore() const { return recordScore; }
    void SetRecordLines(int value);
    void SetRecordScore(int value);

private:
    std::int32_t recordLines = 0;
    std::int32_t recordScore = 0;
};

// Replaces the file only once the new one is completely written. A better
// record that another window on the same folder wrote in the meantime is
// kept, in the file and in `options` (WriteSettingsFile).
void SaveSettings(const std::string &path, TMenuOptions &options);

// The settings file "config.ini" in terms of the options: what the file
// stores passes the options' setters, Width before Speed and Height before
// Level, so that the stored board size bounds them. A missing file, or one with
// another magic number, gives the options of a first start.
struct TStartSettings {
    std::unique_ptr<TMenuOptions> Options;
    // Empty, or the file was damaged: it now lies under this name, untouched,
    // and Options holds the first-start defaults.
    std::string DamagedKeptAs;
};
// The settings the game starts with; a damaged file is kept aside as
// ReadStartSettingsFile does.
TStartSettings LoadStartSettings(const std::string &path);

// The best games' category of a game, from the options it started with.
inline TCategory CategoryOf(const TOption &start) { return CategoryOf(start.Settings()); }
