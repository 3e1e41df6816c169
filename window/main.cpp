#include "UMainWindow.h"
#include "UWebPageWindow.h"
#include "USingleInstance.h"
#include "ULowerWords.h"
#include "UTranslations.h"
#include "UDataFolder.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include <exception>

namespace {

// The game code the command line names: "--game CODE", "--game=CODE", or a
// link "plenko:CODE" as the desktop passes it (alone or after --game); empty
// when there is none.
QString GameCodeArgument(const QStringList &arguments)
{
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        const QString &argument = arguments[at];
        if (argument == "--game" && at + 1 < arguments.size())
            return arguments[at + 1];
        if (argument.startsWith("--game="))
            return argument.mid(7);
        if (argument.startsWith("plenko:", Qt::CaseInsensitive))
            return argument;
    }
    return {};
}

void NameTheProgram()
{
    QApplication::setApplicationName("Plenko");
    // The desktop entry's name: Wayland desktops match the window to its
    // launcher and icon by this application id. On X11 the window's class
    // stays "Plenko", which the entry names as StartupWMClass.
    QGuiApplication::setDesktopFileName("org.plenko.Plenko");
}

// Whether this start opens a window after claiming the folder: not when it
// brought another run's window forward (which was handed `gameCode` to play),
// nor when the player, told that the folder is taken, did not choose to open
// the game anyway.
bool OpensAWindow(TSingleInstance::TClaim claim, const QString &gameCode)
{
    if (claim == TSingleInstance::TClaim::Raised) {
        Report("Plenko", gameCode.isEmpty() ? "Plenko is already open; its window was brought forward."
                                            : "Plenko is already open; its window was brought forward "
                                              "and plays the game code.");
        return false;
    }
    if (claim == TSingleInstance::TClaim::Refused || claim == TSingleInstance::TClaim::NoAnswer)
        return TellAlreadyOpen(claim);
    return true;
}

// Starts the main window's game; false, once the player has been told why,
// when it cannot start.
bool Started(TMainWindow &mainWindow)
{
    try {
        mainWindow.Start();
        return true;
    } catch (const std::exception &error) {
        const QString why = LowerWords(error.what());
        const QString cannot = QCoreApplication::translate("main", "The game cannot start.");
        Report("Plenko", cannot + " " + why);
        QMessageBox::critical(nullptr, "Plenko", cannot + "\n\n" + why);
        return false;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // No Qt::AA_ShareOpenGLContexts here, although the web engine asks for it:
    // with it the application object creates an OpenGL context at once, which
    // loads the GL driver (a software one on many machines: some 55 MB and a
    // good part of the start-up time) before the first paint. The web module
    // creates the shared context itself when the first page is opened.
    // The screen is pixel art: scale it by whole factors only, so it stays
    // sharp and every click lands on the cell it was aimed at.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    NameTheProgram();
    InstallTranslations(application, DesktopLanguages());

    // One window per data folder (the working folder): a second start, such
    // as a second click on the launcher, brings the first window forward and
    // starts nothing, since two windows would play on the same kept game.
    TSingleInstance instance(QDir::currentPath());
    const QString gameCode = GameCodeArgument(QCoreApplication::arguments());
    const TSingleInstance::TClaim claim = instance.Claim(gameCode);
    if (!OpensAWindow(claim, gameCode))
        return 0;

    TWebPageWindow webPageWindow;
    TMainWindow mainWindow(webPageWindow);
    if (!Started(mainWindow))
        return 1;
    mainWindow.show();
    if (!gameCode.isEmpty())
        QTimer::singleShot(0, &mainWindow, [&mainWindow, gameCode] { mainWindow.PlayGameCode(gameCode); });
    if (claim == TSingleInstance::TClaim::First)
        instance.Listen([&mainWindow] { mainWindow.BringForward(); },
                        [&mainWindow](const QString &code) { mainWindow.PlayGameCode(code); });
    return application.exec();
}
