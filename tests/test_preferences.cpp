// The View menu's preferences file (UPreferences): what a damaged or unreadable
// file starts with, the zoom's bounds, and a write that fails.

#include "UPreferences.h"

#include "main_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace {

struct TDamage {
    const char *Name;
    const char *Content;
    const char *Said;
};

// A preferences file that does not read as preferences starts the game with
// the defaults and says so on the standard error.
TEST_F(ViewWindow, DamagedPreferencesGiveTheDefaultsAndALine)
{
    const TDamage cases[] = {
        {"zoom not a number", "[View]\nSafeBoard=true\nZoom=big\n", "zoom"},
        {"zoom out of range", "[View]\nZoom=9\n", "zoom"},
        {"switch not a switch", "[View]\nSafeBoard=maybe\nZoom=2\n", "colour-blind-safe"},
    };
    for (const TDamage &c : cases) {
        std::filesystem::create_directories(folder.File("config/plenko"));
        std::ofstream(PreferencesFile(), std::ios::binary | std::ios::trunc) << c.Content;
        testing::internal::CaptureStderr();
        TMainWindow &plenko = Open();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.Said), std::string::npos) << c.Name << ": " << said;
        EXPECT_NE(said.find("plenko.ini"), std::string::npos) << c.Name << ": " << said;
        const TViewOptions &view = plenko.Box->Common->View;
        EXPECT_TRUE(view.Zoom == 1 || std::string(c.Said) != "zoom") << c.Name;
        EXPECT_TRUE(!view.SafeBoard || std::string(c.Said) != "colour-blind-safe") << c.Name;
    }
}

TEST_F(ViewWindow, UnreadablePreferencesGiveTheDefaultsAndALine)
{
    // A folder where the file should be: no user, root included, can read it as a file.
    std::filesystem::create_directories(PreferencesFile());
    testing::internal::CaptureStderr();
    TMainWindow &plenko = Open();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot be read"), std::string::npos) << said;
    EXPECT_FALSE(plenko.Box->Common->View.SafeBoard);
    EXPECT_EQ(plenko.Box->Common->View.Zoom, 1);
}

// The preferences alone, in a configuration folder of the test's own.
class Preferences : public ::testing::Test {
protected:
    Preferences()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(folder.File("config")));
        std::filesystem::create_directories(folder.File("config/plenko"));
    }
    std::string PreferencesFile() const { return folder.File("config/plenko/plenko.ini"); }

    TTempFolder folder;
};

struct TZoomCase {
    const char *Written;
    int Zoom;
    bool Said;
};

// The View menu zooms from 1 to 4; a file may hold anything.
TEST_F(Preferences, ZoomFromOneToFourIsTakenAnyOtherGivesActualSizeAndALine)
{
    const TZoomCase cases[] = {{"0", 1, true}, {"1", 1, false}, {"4", 4, false}, {"5", 1, true}, {"-2", 1, true}};
    for (const TZoomCase &c : cases) {
        // Written through QSettings, which would not see a file of the same
        // size changed behind it within the same second.
        QSettings(QSettings::IniFormat, QSettings::UserScope, "plenko", "plenko").setValue("View/Zoom", c.Written);
        testing::internal::CaptureStderr();
        const TViewOptions view = TPreferences::Load();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(view.Zoom, c.Zoom) << c.Written;
        EXPECT_EQ(said.find("zoom") != std::string::npos, c.Said) << c.Written << ": " << said;
    }
}

// A write that fails leaves the game to go on with what it shows, and says so.
TEST_F(Preferences, FailedWriteSaysSoAndThrowsNothing)
{
    // A folder where the file should be: no user, root included, can write it as a file.
    std::filesystem::create_directories(PreferencesFile());
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(TPreferences::Save(TViewOptions{}));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("could not be written"), std::string::npos) << said;
    EXPECT_NE(said.find("plenko.ini"), std::string::npos) << said;
}

// Regression guard: a preferences file full of garbage was rewritten with the
// view at the first change while the standard error said it "could not be
// written". What is said is what happened: written anew, or not written.
TEST_F(ViewWindow, GarbagePreferencesAreWrittenAnewAndTheLineSaysSo)
{
    std::mt19937 random(32);
    std::string noise(2000, '\0');
    for (char &byte : noise)
        byte = static_cast<char>(random());
    const struct {
        const char *Name;
        std::string Content;
    } cases[] = {
        {"a section never closed", "[View\n\x01\xff=[[garbage\n"},
        {"random bytes", noise},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove_all(PreferencesFile());
        std::filesystem::create_directories(folder.File("config/plenko"));
        std::ofstream(PreferencesFile(), std::ios::binary | std::ios::trunc) << c.Content;
        Open();
        const bool safe = !window->Box->Common->View.SafeBoard;
        testing::internal::CaptureStderr();
        Action("SafeBoardAction").trigger();
        const std::string said = testing::internal::GetCapturedStderr();
        std::ifstream written(PreferencesFile(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find(safe ? "SafeBoard=true" : "SafeBoard=false"), std::string::npos) << "not rewritten";
        EXPECT_EQ(said.find("could not be written"), std::string::npos) << said;
        EXPECT_NE(said.find("written anew"), std::string::npos) << said;
        Open();
        EXPECT_EQ(window->Box->Common->View.SafeBoard, safe);
    }

    // Where the file cannot be written, the line says that.
    std::filesystem::remove(PreferencesFile());
    std::filesystem::create_directories(PreferencesFile());
    testing::internal::CaptureStderr();
    Action("SafeBoardAction").trigger();
    const std::string failed = testing::internal::GetCapturedStderr();
    EXPECT_NE(failed.find("could not be written"), std::string::npos) << failed;
}

} // namespace
