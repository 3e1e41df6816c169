#include "UOption.h"

#include "UIntFile.h"
#include "UBestGames.h"
#include "USettings.h"

#include <algorithm>
#include <array>
#include <optional>

TOption::TOption() : currentSpeed(settings.Speed) {}

TOption::TOption(const TGameSettings &settings) : settings(ClampedSettings(settings)), currentSpeed(this->settings.Speed)
{
}

namespace {
// The options block of a saved game: the settings in the words the table
// gives them, and the counters and the figure's box in these.
constexpr int OptionsBlockWords = 21;
enum TBlockWord {
    ScoreWord = 4,
    LinesWord = 5,
    FigureKindsWord = 13,
    FigureWidthWord = 14,
    FigureHeightWord = 15,
    FiguresUsedWord = 16,
    // Written twice: the reader takes the second.
    CurrentSpeedWord = 17,
    CornerXWord = 18,
    CornerYWord = 19,
    CurrentSpeedAgainWord = 20,
};
using TOptionsBlock = std::array<std::int32_t, OptionsBlockWords>;
} // namespace

TOption::TOption(TIntReader &file, TBoxCorner &corner)
{
    TOptionsBlock words{};
    for (std::int32_t &word : words)
        word = file.Read();
    for (const TOptionEntry &entry : GameOptions)
        SetOption(settings, entry.Id, OptionFromWord(entry, words[static_cast<std::size_t>(entry.SavedWord)]));
    SetScore(words[ScoreWord]);
    SetLines(words[LinesWord]);
    figureKinds = words[FigureKindsWord];
    SetFigureWidth(words[FigureWidthWord]);
    SetFigureHeight(words[FigureHeightWord]);
    SetFiguresUsed(words[FiguresUsedWord]);
    corner.X = words[CornerXWord];
    corner.Y = words[CornerYWord];
    SetCurrentSpeed(words[CurrentSpeedAgainWord]);
}

void TOption::SaveTo(TIntWriter &file, TBoxCorner corner) const
{
    TOptionsBlock words{};
    for (const TOptionEntry &entry : GameOptions)
        words[static_cast<std::size_t>(entry.SavedWord)] = entry.Value.Get(settings);
    words[ScoreWord] = score;
    words[LinesWord] = lines;
    words[FigureKindsWord] = figureKinds;
    words[FigureWidthWord] = figureWidth;
    words[FigureHeightWord] = figureHeight;
    words[FiguresUsedWord] = figuresUsed;
    words[CurrentSpeedWord] = currentSpeed;
    words[CornerXWord] = corner.X;
    words[CornerYWord] = corner.Y;
    words[CurrentSpeedAgainWord] = currentSpeed;
    for (std::int32_t word : words)
        file.Write(word);
}

void TOption::Reclamp()
{
    SetLevel(settings.Level);
    SetSpeed(settings.Speed);
}

int TOption::SpeedAfter(int points) const
{
    if (points == 0)
        return currentSpeed;
    const int scoreThen = std::max(CounterPlus(score, points), 0);
    return SpeedInForce(settings.Speed, scoreThen, settings.Width);
}

int TOption::LevelAfterClear() const
{
    return ClampOption(OptionEntry(TOptionId::Level), settings, settings.Level + 1);
}

// The speed in force has the chosen speed's range.
void TOption::SetCurrentSpeed(int value) { currentSpeed = ClampOption(OptionEntry(TOptionId::Speed), settings, value); }
void TOption::SetSpeed(int value)
{
    SetOption(settings, TOptionId::Speed, value);
    currentSpeed = settings.Speed;
}
void TOption::Set(TOptionId id, int value)
{
    if (id == TOptionId::Speed)
        SetSpeed(value);
    else
        SetOption(settings, id, value);
}
void TOption::SetFiguresUsed(int value) { figuresUsed = std::max(value, 0); }
void TOption::SetLines(int value) { lines = std::max(value, 0); }
void TOption::SetScore(int value) { score = std::max(value, 0); }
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
        if (entry.InCategory != TCategoryPart::Never)
            entry.Category.Set(category, counts ? entry.Value.Get(start) : 0);
    }
    return category;
}
