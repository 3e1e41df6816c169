// TOption: the settings of a game as the player edits them, with clamping setters.
#pragma once

#include "UGameSettings.h"

#include <memory>
#include <string>

struct TCategory;

// The settings of a game being chosen. Setters clamp silently, each by its
// entry of GameOptions, so that no caller ever range-checks an option. A game
// is made from Settings() alone; what a game counts is its own (TCounters).
// The records are no game's: TMenuOptions.
class TOption {
public:
    // The settings of a first start.
    TOption() = default;
    // These settings, every value passed through its setter.
    explicit TOption(const TGameSettings &settings);

    // Pulls Level and Speed back into the ranges of the current board size.
    void Reclamp();

    bool operator==(const TOption &) const = default;

    // The settings alone, as a value.
    const TGameSettings &Settings() const { return settings; }

    int Level() const { return settings.Level; }
    int Speed() const { return settings.Speed; }
    bool RotateLeft() const { return settings.RotateLeft; }
    int FigureLimit() const { return settings.FigureLimit; }
    bool Invisible() const { return settings.Invisible; }
    bool Limited() const { return settings.Limited; }
    bool LevelChange() const { return settings.LevelChange; }
    int Skill() const { return settings.Skill; }
    int NextCount() const { return settings.NextCount; }
    int Width() const { return settings.Width; }
    int Height() const { return settings.Height; }

    // Any one setting by its entry of GameOptions, as its own setter sets it.
    void Set(TOptionId id, int value) { SetOption(settings, id, value); }
    void SetLevel(int value) { Set(TOptionId::Level, value); }
    void SetSpeed(int value) { Set(TOptionId::Speed, value); }
    void SetRotateLeft(bool value) { Set(TOptionId::RotateLeft, value); }
    void SetFigureLimit(int value) { Set(TOptionId::FigureLimit, value); }
    void SetInvisible(bool value) { Set(TOptionId::Invisible, value); }
    void SetLimited(bool value) { Set(TOptionId::Limited, value); }
    void SetLevelChange(bool value) { Set(TOptionId::LevelChange, value); }
    void SetSkill(int value) { Set(TOptionId::Skill, value); }
    void SetNextCount(int value) { Set(TOptionId::NextCount, value); }
    void SetWidth(int value) { Set(TOptionId::Width, value); }
    void SetHeight(int value) { Set(TOptionId::Height, value); }

    static constexpr int MaxFigureLimit = ::MaxFigureLimit;

private:
    TGameSettings settings = FirstStartSettings();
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
