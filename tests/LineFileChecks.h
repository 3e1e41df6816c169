// What every file of one record a line (the replays, the reviews) promises
// through its shared rewrite: damaged lines moved to the side file and counted,
// and a file of a later version read but never written.
#pragma once

#include "TempFolder.h"
#include "UIntFile.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

// One such file: its paths, the word its first line starts with, the newest
// version the game reads, one sound line and the version a file holding just
// that line is written at, how it loads and counts its records, and one
// addition that rewrites it.
template <typename TFile> struct TLineFile {
    std::string Path;
    std::string DamagedPath;
    std::string Header;
    int NewestVersion = 1;
    std::string GoodLine;
    int GoodLineVersion = 1;
    std::function<TFile()> Load;
    std::function<std::size_t(const TFile &)> Records;
    // Returns how many damaged lines it set aside.
    std::function<int()> Add;
};

template <typename TFile> void ExpectDamagedLinesMoveToTheSideFile(const TLineFile<TFile> &file)
{
    const std::string header = file.Header + " " + std::to_string(file.GoodLineVersion) + "\n";
    WriteFileText(file.DamagedPath, "older\n");
    WriteFileText(file.Path, header + "bad one\n" + file.GoodLine + "bad two\n");
    const TFile loaded = file.Load();
    EXPECT_EQ(loaded.KeptAside, 2);
    EXPECT_EQ(file.Records(loaded), 1U);
    EXPECT_EQ(FileText(file.Path), header + file.GoodLine);
    EXPECT_EQ(FileText(file.DamagedPath), "older\nbad one\nbad two\n");
    EXPECT_EQ(file.Load().KeptAside, 0);

    // A damaged line that came in since is set aside by the next addition.
    WriteFileText(file.Path, FileText(file.Path) + "bad three\n");
    EXPECT_EQ(file.Add(), 1);
    EXPECT_EQ(FileText(file.DamagedPath), "older\nbad one\nbad two\nbad three\n");
    EXPECT_EQ(file.Records(file.Load()), 2U);
}

template <typename TFile> void ExpectALaterVersionIsReadAndNeverWritten(const TLineFile<TFile> &file)
{
    const std::string text =
        file.Header + " " + std::to_string(file.NewestVersion + 1) + "\n" + file.GoodLine + "what a later version adds\n";
    WriteFileText(file.Path, text);
    const TFile loaded = file.Load();
    EXPECT_NE(loaded.ReadOnlyBecause, "");
    EXPECT_EQ(file.Records(loaded), 1U);
    EXPECT_THROW(file.Add(), EInOutError);
    EXPECT_EQ(FileText(file.Path), text);
    EXPECT_FALSE(std::filesystem::exists(file.DamagedPath));
}
