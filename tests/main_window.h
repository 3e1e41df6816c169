// The main window under test, headless: opened in a folder of the test's own, with the preferences in a configuration folder of its own, and its menu commands by name.
#pragma once

#include "UAboutWindow.h"
#include "UDrawBox.h"
#include "UGameSession.h"
#include "UMainWindow.h"
#include "UWebPageWindow.h"
#include "QtApplication.h"
#include "TempFolder.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

// Plays the game on the screen (such as the puzzle of the day) to its end with a score: the hint's way
// until a landing scores, then drops until the board is full.
inline int PlayToItsEndWithAScore(TMainWindow &plenko)
{
    TGameSession &session = plenko.Box->Session();
    TDrawCommon &common = *plenko.Box->Common;
    for (int turn = 0; turn < 5000 && !common.Core()->IsGameOver(); ++turn) {
        if (common.Core()->Counters().Score > 0) {
            common.PlayTurn({TTurnKind::Drop, 0});
            continue;
        }
        session.ShowHint();
        if (session.Hint() == nullptr || session.Hint()->Way.empty())
            break;
        common.PlayTurn(session.Hint()->Way.front());
    }
    EXPECT_TRUE(common.Core()->IsGameOver());
    plenko.Redraw();
    return common.Core()->Counters().Score;
}

inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

class ViewWindow : public TWithApplication {
protected:

    ViewWindow() : source(std::filesystem::current_path())
    {
        // The game reads its pictures from, and writes config.ini to, the
        // working folder; the preferences go to a configuration folder of the
        // test's own, never the user's.
        std::filesystem::create_directory_symlink(source / "media", folder.path / "media");
        std::filesystem::current_path(folder.path);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(folder.File("config")));
    }
    ~ViewWindow() override
    {
        window.reset();
        std::filesystem::current_path(source);
    }

    TMainWindow &Open()
    {
        window.reset();
        window = std::make_unique<TMainWindow>(web, about);
        window->Start();
        return *window;
    }

    // A command of the menu bar's menus, by its object name.
    QAction &Action(const char *name)
    {
        for (QAction *top : window->menuBar()->actions())
            if (top->menu())
                for (QAction *action : top->menu()->actions())
                    if (action->objectName() == name)
                        return *action;
        ADD_FAILURE() << "no command " << name;
        static QAction none;
        return none;
    }
    QWidget &View() { return *window->centralWidget(); }
    std::string PreferencesFile() const { return folder.File("config/plenko/plenko.ini"); }

    std::filesystem::path source;
    TTempFolder folder;
    TWebPageWindow web;
    TAboutWindow about;
    std::unique_ptr<TMainWindow> window;
};
