/*
 * Stores the options as a bare sequence of integers behind a magic number. The file names no
 * fields, so LoadSettings and SaveSettings must keep exactly the same order; a change in one needs
 * the same change in the other.
 */
#include "USettings.h"

#include "UIntFile.h"
#include "UOption.h"

#include <filesystem>

std::unique_ptr<TOption> LoadSettings(const std::string &path)
{
    auto options = std::make_unique<TOption>();
    std::error_code error;
    // Only a certain absence counts as a first start. If the check itself fails, error is set and
    // the code goes on to open the file, so the problem is not mistaken for a missing file.
    if (!std::filesystem::exists(path, error) && !error)
        return options;

    TIntReader file(path);
    if (file.Read() != SettingsMagic)
        return options;
    // Width before Speed and Height before Level, so the stored board size
    // bounds them.
    options->SetRecordLines(file.Read());
    options->SetRecordScore(file.Read());
    options->SetWidth(file.Read());
    options->SetHeight(file.Read());
    options->SetSpeed(file.Read());
    options->SetLevel(file.Read());
    options->SetRotateLeft(file.ReadBool());
    options->SetLevelChange(file.ReadBool());
    options->SetInvisible(file.ReadBool());
    options->SetLimited(file.ReadBool());
    options->SetSkill(file.Read());
    options->SetNextCount(file.Read());
    options->SetFigureLimit(file.Read());
    return options;
}

void SaveSettings(const std::string &path, const TOption &options)
{
    ReplaceFile(path, [&options](TIntWriter &file) {
        // Goes first because LoadSettings tests it before taking any value; the 13 values follow.
        file.Write(SettingsMagic);
        file.Write(options.RecordLines());
        file.Write(options.RecordScore());
        file.Write(options.Width());
        file.Write(options.Height());
        file.Write(options.Speed());
        file.Write(options.Level());
        file.WriteBool(options.RotateLeft());
        file.WriteBool(options.LevelChange());
        file.WriteBool(options.Invisible());
        file.WriteBool(options.Limited());
        file.Write(options.Skill());
        file.Write(options.NextCount());
        file.Write(options.FigureLimit());
    });
}
