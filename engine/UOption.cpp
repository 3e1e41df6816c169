/*
 * Moves option values between three forms: the settings a player edits, the values of the settings
 * file, and the category a game is ranked in. The conversions walk GameOptions, so one table entry
 * decides how its option is read, written and categorised. Loading passes each stored value
 * through SetOption before the menu gets it. Saving goes the other way and then takes the records
 * back from what was written.
 */
#include "UOption.h"

#include "UBestGames.h"
#include "USettings.h"

#include <algorithm>
#include <array>
#include <optional>

TOption::TOption(const TGameSettings &settings) : settings(ClampedSettings(settings)) {}

// Giving each option its own present value is not idle: the setter clamps it against the board
// size of the moment, so a value too high for a board made smaller comes down.
void TOption::Reclamp()
{
    SetLevel(settings.Level);
    SetSpeed(settings.Speed);
}

void TMenuOptions::SetRecordLines(int value) { recordLines = std::max(value, 0); }
void TMenuOptions::SetRecordScore(int value) { recordScore = std::max(value, 0); }

namespace {

std::unique_ptr<TMenuOptions> OptionsFrom(const std::optional<TSettingsValues> &stored)
{
    if (!stored)
        return std::make_unique<TMenuOptions>();
    auto options = std::make_unique<TMenuOptions>(SettingsFromStored(*stored));
    options->SetRecordLines(stored->RecordLines);
    options->SetRecordScore(stored->RecordScore);
    return options;
}

} // namespace

void SaveSettings(const std::string &path, TMenuOptions &options)
{
    TSettingsValues values{.RecordLines = options.RecordLines(), .RecordScore = options.RecordScore()};
    PutSettingsInStored(options.Settings(), values);
    const TSettingsValues written = WriteSettingsFile(path, values);
    options.SetRecordScore(written.RecordScore);
    options.SetRecordLines(written.RecordLines);
}

TStartSettings LoadStartSettings(const std::string &path)
{
    TStartSettingsValues stored = ReadStartSettingsFile(path);
    return {OptionsFrom(stored.Values), std::move(stored.DamagedKeptAs)};
}

TGameSettings SettingsFromStored(const TSettingsValues &stored)
{
    TGameSettings settings;
    for (const TOptionEntry &entry : GameOptions)
        SetOption(settings, entry.Id, entry.SettingsFile.Get(stored));
    return settings;
}

void PutSettingsInStored(const TGameSettings &settings, TSettingsValues &stored)
{
    for (const TOptionEntry &entry : GameOptions)
        entry.SettingsFile.Set(stored, entry.Value.Get(settings));
}

TCategory CategoryOf(const TGameSettings &start)
{
    TCategory category;
    for (const TOptionEntry &entry : GameOptions) {
        const bool counts = entry.InCategory == TCategoryPart::Always ||
                            (entry.InCategory == TCategoryPart::LimitedOnly && start.Limited) ||
                            (entry.InCategory == TCategoryPart::UnlimitedOnly && !start.Limited);
        // An option that does not count for this kind of game is put as 0, so games that differ in
        // nothing else share a category. ParseCategory leaves the same 0 in FigureLimit or
        // NextCount.
        if (entry.InCategory != TCategoryPart::Never)
            entry.Category.Set(category, counts ? entry.Value.Get(start) : 0);
    }
    return category;
}
