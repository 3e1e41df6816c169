#include "UOption.h"

#include "UIntFile.h"
#include "UBestGames.h"
#include "USettings.h"

#include <algorithm>
#include <optional>

TOption::TOption()
{
    figureWidth = 5;
    figureHeight = 5;
    figureKinds = FigureKindCount;
    SetWidth(12);
    SetHeight(22);
    SetSpeed(100);
    SetLevel(0);
    SetRotateLeft(false);
    SetLevelChange(false);
    SetInvisible(false);
    SetLimited(true);
    SetSkill(0);
    SetNextCount(1);
    SetFiguresUsed(0);
    SetLines(0);
    SetScore(0);
    SetFigureLimit(10);
    SetRecordLines(0);
    SetRecordScore(0);
}

TOption::TOption(const TOption &source)
{
    figureKinds = FigureKindCount;
    // Width and Height go first so that they bound what follows.
    SetWidth(source.Width());
    SetHeight(source.Height());
    SetFigureWidth(source.FigureWidth());
    SetFigureHeight(source.FigureHeight());
    SetLimited(source.Limited());
    SetSkill(source.Skill());
    SetNextCount(source.NextCount());
    SetLevel(source.Level());
    SetFigureLimit(source.FigureLimit());
    SetSpeed(source.Speed());
    SetRotateLeft(source.RotateLeft());
    SetInvisible(source.Invisible());
    SetLevelChange(source.LevelChange());
    SetFiguresUsed(0);
    SetLines(0);
    SetScore(0);
    SetRecordLines(source.RecordLines());
    SetRecordScore(source.RecordScore());
}

TOption::TOption(TIntReader &file, TBoxCorner &corner)
{
    SetWidth(file.Read());
    SetHeight(file.Read());
    SetSpeed(file.Read());
    SetLevel(file.Read());
    SetScore(file.Read());
    SetLines(file.Read());
    SetRotateLeft(file.ReadBool());
    SetLevelChange(file.ReadBool());
    SetInvisible(file.ReadBool());
    SetLimited(file.ReadBool());
    SetSkill(file.Read());
    SetNextCount(file.Read());
    SetFigureLimit(file.Read());
    figureKinds = file.Read();
    SetFigureWidth(file.Read());
    SetFigureHeight(file.Read());
    SetFiguresUsed(file.Read());
    SetCurrentSpeed(file.Read());
    corner.X = file.Read();
    corner.Y = file.Read();
    SetCurrentSpeed(file.Read());
    recordLines = 0;
    recordScore = 0;
}

void TOption::SaveTo(TIntWriter &file, TBoxCorner corner) const
{
    file.Write(width);
    file.Write(height);
    file.Write(speed);
    file.Write(level);
    file.Write(score);
    file.Write(lines);
    file.WriteBool(rotateLeft);
    file.WriteBool(levelChange);
    file.WriteBool(invisible);
    file.WriteBool(limited);
    file.Write(skill);
    file.Write(nextCount);
    file.Write(figureLimit);
    file.Write(figureKinds);
    file.Write(figureWidth);
    file.Write(figureHeight);
    file.Write(figuresUsed);
    file.Write(currentSpeed);
    file.Write(corner.X);
    file.Write(corner.Y);
    file.Write(currentSpeed);
}

void TOption::Reclamp()
{
    SetLevel(level);
    SetSpeed(speed);
}

namespace {
// Clamps to the range [low, high]; when the range is empty the upper end wins,
// as a chain of "below gives low, above gives high" tests would have it.
int Clamp(int value, int low, int high)
{
    if (value < low)
        value = low;
    if (value > high)
        value = high;
    return value;
}
} // namespace

int TOption::SpeedAfter(int points) const
{
    if (points == 0)
        return currentSpeed;
    const int scoreThen = std::max(CounterPlus(score, points), 0);
    return SpeedInForce(speed, scoreThen, width);
}

int TOption::LevelAfterClear() const { return Clamp(level + 1, 0, height - 8); }

void TOption::SetCurrentSpeed(int value) { currentSpeed = Clamp(value, 0, MaxSpeed(width)); }
void TOption::SetLevel(int value) { level = Clamp(value, 0, height - 8); }
void TOption::SetSpeed(int value)
{
    speed = Clamp(value, 0, MaxSpeed(width));
    currentSpeed = speed;
}
void TOption::SetFigureLimit(int value) { figureLimit = Clamp(value, 10, MaxFigureLimit); }
void TOption::SetSkill(int value) { skill = Clamp(value, 0, 7); }
void TOption::SetNextCount(int value) { nextCount = Clamp(value, 1, 4); }
void TOption::SetWidth(int value) { width = Clamp(value, 8, 12); }
void TOption::SetHeight(int value) { height = Clamp(value, 8, 22); }
void TOption::SetFiguresUsed(int value) { figuresUsed = std::max(value, 0); }
void TOption::SetLines(int value) { lines = std::max(value, 0); }
void TOption::SetScore(int value) { score = std::max(value, 0); }
void TOption::SetRecordLines(int value) { recordLines = std::max(value, 0); }
void TOption::SetRecordScore(int value) { recordScore = std::max(value, 0); }

namespace {

std::unique_ptr<TOption> OptionsFrom(const std::optional<TSettingsValues> &stored)
{
    auto options = std::make_unique<TOption>();
    if (!stored)
        return options;
    const TSettingsValues &values = *stored;
    options->SetRecordLines(values.RecordLines);
    options->SetRecordScore(values.RecordScore);
    options->SetWidth(values.Width);
    options->SetHeight(values.Height);
    options->SetSpeed(values.Speed);
    options->SetLevel(values.Level);
    options->SetRotateLeft(values.RotateLeft);
    options->SetLevelChange(values.LevelChange);
    options->SetInvisible(values.Invisible);
    options->SetLimited(values.Limited);
    options->SetSkill(values.Skill);
    options->SetNextCount(values.NextCount);
    options->SetFigureLimit(values.FigureLimit);
    return options;
}

} // namespace

std::unique_ptr<TOption> LoadSettings(const std::string &path) { return OptionsFrom(ReadSettingsFile(path)); }

void SaveSettings(const std::string &path, TOption &options)
{
    const TSettingsValues written = WriteSettingsFile(path, {
                                .RecordLines = options.RecordLines(),
                                .RecordScore = options.RecordScore(),
                                .Width = options.Width(),
                                .Height = options.Height(),
                                .Speed = options.Speed(),
                                .Level = options.Level(),
                                .RotateLeft = options.RotateLeft(),
                                .LevelChange = options.LevelChange(),
                                .Invisible = options.Invisible(),
                                .Limited = options.Limited(),
                                .Skill = options.Skill(),
                                .NextCount = options.NextCount(),
                                .FigureLimit = options.FigureLimit(),
                            });
    options.SetRecordScore(written.RecordScore);
    options.SetRecordLines(written.RecordLines);
}

TStartSettings LoadStartSettings(const std::string &path)
{
    TStartSettingsValues stored = ReadStartSettingsFile(path);
    return {OptionsFrom(stored.Values), std::move(stored.DamagedKeptAs)};
}

TCategory CategoryOf(const TOption &start)
{
    TCategory category;
    category.Width = start.Width();
    category.Height = start.Height();
    category.Speed = start.Speed();
    category.Level = start.Level();
    category.Limited = start.Limited();
    category.FigureLimit = start.Limited() ? start.FigureLimit() : 0;
    category.NextCount = start.Limited() ? 0 : start.NextCount();
    category.Skill = start.Skill();
    category.LevelChange = start.LevelChange();
    category.Invisible = start.Invisible();
    return category;
}
