// TGameSettings: what the player chooses for a game, and the one table of those options.
#pragma once

#include "UBestGames.h"
#include "USettings.h"

#include <array>
#include <cstddef>
#include <string_view>

// The settings of a game, a plain value: the board size and the nine choices
// the menu offers. The values of a first start are FirstStartSettings(), from
// the table below; a value built here is only zeros until it is set.
struct TGameSettings {
    int Width = 0;
    int Height = 0;
    int Speed = 0;
    int Level = 0;
    bool RotateLeft = false;
    bool LevelChange = false;
    bool Invisible = false;
    bool Limited = false;
    int Skill = 0;
    int NextCount = 0;
    int FigureLimit = 0;

    bool operator==(const TGameSettings &) const = default;
};

// One field of a struct read and written as an int, so that one table row can
// name where an option lives in the settings value, in the stored settings
// file and in a best-games category.
template <typename T> struct TFieldSlot {
    int (*Get)(const T &) = nullptr;
    void (*Set)(T &, int) = nullptr;
};

namespace option_slots {
template <typename M> struct TMemberOf;
template <typename C, typename V> struct TMemberOf<V C::*> {
    using Class = C;
    using Value = V;
};
} // namespace option_slots

template <auto Member> constexpr auto SlotOf()
{
    using TClass = typename option_slots::TMemberOf<decltype(Member)>::Class;
    using TValue = typename option_slots::TMemberOf<decltype(Member)>::Value;
    return TFieldSlot<TClass>{[](const TClass &s) { return static_cast<int>(s.*Member); },
                              [](TClass &s, int value) { s.*Member = static_cast<TValue>(value); }};
}

// Which games a best-games category tells apart by the option: a figure limit
// only matters to a limited game, a candidate count only to an unlimited one,
// and the turning direction to none.
enum class TCategoryPart { Always, LimitedOnly, UnlimitedOnly, Never };

// The options, in the order they are taken: the board size first, since it
// bounds the speed and the level.
enum class TOptionId { Width, Height, Speed, Level, RotateLeft, LevelChange, Invisible, Limited, Skill, NextCount, FigureLimit };

struct TOptionEntry {
    TOptionId Id;
    std::string_view Name;
    // A yes or no: a stored word means yes only when it is 1.
    bool YesNo = false;
    int Low = 0;
    // The upper end; an option whose upper end follows another option's value
    // (the speed the width, the level the height) names it in UpperFrom.
    int High = 0;
    int (*UpperFrom)(const TGameSettings &) = nullptr;
    int Default = 0;
    TFieldSlot<TGameSettings> Value;
    TFieldSlot<TSettingsValues> SettingsFile;
    // The option's word in a saved game's options block.
    int SavedWord = 0;
    TCategoryPart InCategory = TCategoryPart::Always;
    TFieldSlot<TCategory> Category;
};

// The fastest speed a board of this width allows: a sideways turn at speed s
// moves up to s + 1 columns, and the figure's box must still fit.
inline constexpr int MaxSpeed(int width) { return width - 4; }
// The most rows of debris a board of this height takes.
inline constexpr int MaxLevel(int height) { return height - 8; }
inline constexpr int MaxFigureLimit = 9990;

inline constexpr std::array<TOptionEntry, 11> GameOptions{{
    {.Id = TOptionId::Width, .Name = "Width", .Low = 8, .High = 12, .Default = 12,
     .Value = SlotOf<&TGameSettings::Width>(), .SettingsFile = SlotOf<&TSettingsValues::Width>(), .SavedWord = 0,
     .Category = SlotOf<&TCategory::Width>()},
    {.Id = TOptionId::Height, .Name = "Height", .Low = 8, .High = 22, .Default = 22,
     .Value = SlotOf<&TGameSettings::Height>(), .SettingsFile = SlotOf<&TSettingsValues::Height>(), .SavedWord = 1,
     .Category = SlotOf<&TCategory::Height>()},
    {.Id = TOptionId::Speed, .Name = "Speed", .Low = 0, .High = MaxSpeed(12),
     .UpperFrom = [](const TGameSettings &s) { return MaxSpeed(s.Width); }, .Default = MaxSpeed(12),
     .Value = SlotOf<&TGameSettings::Speed>(), .SettingsFile = SlotOf<&TSettingsValues::Speed>(), .SavedWord = 2,
     .Category = SlotOf<&TCategory::Speed>()},
    {.Id = TOptionId::Level, .Name = "Level", .Low = 0, .High = MaxLevel(22),
     .UpperFrom = [](const TGameSettings &s) { return MaxLevel(s.Height); }, .Default = 0,
     .Value = SlotOf<&TGameSettings::Level>(), .SettingsFile = SlotOf<&TSettingsValues::Level>(), .SavedWord = 3,
     .Category = SlotOf<&TCategory::Level>()},
    {.Id = TOptionId::RotateLeft, .Name = "RotateLeft", .YesNo = true, .Low = 0, .High = 1, .Default = 0,
     .Value = SlotOf<&TGameSettings::RotateLeft>(), .SettingsFile = SlotOf<&TSettingsValues::RotateLeft>(),
     .SavedWord = 6, .InCategory = TCategoryPart::Never, .Category = {}},
    {.Id = TOptionId::LevelChange, .Name = "LevelChange", .YesNo = true, .Low = 0, .High = 1, .Default = 0,
     .Value = SlotOf<&TGameSettings::LevelChange>(), .SettingsFile = SlotOf<&TSettingsValues::LevelChange>(),
     .SavedWord = 7, .Category = SlotOf<&TCategory::LevelChange>()},
    {.Id = TOptionId::Invisible, .Name = "Invisible", .YesNo = true, .Low = 0, .High = 1, .Default = 0,
     .Value = SlotOf<&TGameSettings::Invisible>(), .SettingsFile = SlotOf<&TSettingsValues::Invisible>(),
     .SavedWord = 8, .Category = SlotOf<&TCategory::Invisible>()},
    {.Id = TOptionId::Limited, .Name = "Limited", .YesNo = true, .Low = 0, .High = 1, .Default = 1,
     .Value = SlotOf<&TGameSettings::Limited>(), .SettingsFile = SlotOf<&TSettingsValues::Limited>(),
     .SavedWord = 9, .Category = SlotOf<&TCategory::Limited>()},
    {.Id = TOptionId::Skill, .Name = "Skill", .Low = 0, .High = 7, .Default = 0,
     .Value = SlotOf<&TGameSettings::Skill>(), .SettingsFile = SlotOf<&TSettingsValues::Skill>(), .SavedWord = 10,
     .Category = SlotOf<&TCategory::Skill>()},
    {.Id = TOptionId::NextCount, .Name = "NextCount", .Low = 1, .High = 4, .Default = 1,
     .Value = SlotOf<&TGameSettings::NextCount>(), .SettingsFile = SlotOf<&TSettingsValues::NextCount>(),
     .SavedWord = 11, .InCategory = TCategoryPart::UnlimitedOnly, .Category = SlotOf<&TCategory::NextCount>()},
    {.Id = TOptionId::FigureLimit, .Name = "FigureLimit", .Low = 10, .High = MaxFigureLimit, .Default = 10,
     .Value = SlotOf<&TGameSettings::FigureLimit>(), .SettingsFile = SlotOf<&TSettingsValues::FigureLimit>(),
     .SavedWord = 12, .InCategory = TCategoryPart::LimitedOnly, .Category = SlotOf<&TCategory::FigureLimit>()},
}};

constexpr const TOptionEntry &OptionEntry(TOptionId id) { return GameOptions[static_cast<std::size_t>(id)]; }

// The table is indexed by TOptionId.
constexpr bool OptionsInIdOrder()
{
    for (std::size_t k = 0; k < GameOptions.size(); ++k)
        if (static_cast<std::size_t>(GameOptions[k].Id) != k)
            return false;
    return true;
}
static_assert(OptionsInIdOrder());

// The value within the option's range, where the other settings already in
// `settings` bound it; when the range is empty the upper end wins.
constexpr int ClampOption(const TOptionEntry &entry, const TGameSettings &settings, int value)
{
    const int high = entry.UpperFrom != nullptr ? entry.UpperFrom(settings) : entry.High;
    if (value < entry.Low)
        value = entry.Low;
    if (value > high)
        value = high;
    return value;
}

// The option's value from a word of a file, before its range applies.
constexpr int OptionFromWord(const TOptionEntry &entry, int word) { return entry.YesNo ? word == 1 : word; }

// Sets one option, clamped by its range and the options it follows.
constexpr void SetOption(TGameSettings &settings, TOptionId id, int value)
{
    const TOptionEntry &entry = OptionEntry(id);
    entry.Value.Set(settings, ClampOption(entry, settings, value));
}

// The settings of a first start: every option at its default.
constexpr TGameSettings FirstStartSettings()
{
    TGameSettings settings;
    for (const TOptionEntry &entry : GameOptions)
        SetOption(settings, entry.Id, entry.Default);
    return settings;
}

// Every option of `settings` passed through its setter, in table order, so
// that the board size bounds the speed and the level.
constexpr TGameSettings ClampedSettings(const TGameSettings &settings)
{
    TGameSettings clamped;
    for (const TOptionEntry &entry : GameOptions)
        SetOption(clamped, entry.Id, entry.Value.Get(settings));
    return clamped;
}

// The best games' category of a game started with these settings.
TCategory CategoryOf(const TGameSettings &start);
// Stored settings-file values and the settings they give, and back; the
// records are the file's too and pass through untouched.
TGameSettings SettingsFromStored(const TSettingsValues &stored);
void PutSettingsInStored(const TGameSettings &settings, TSettingsValues &stored);
