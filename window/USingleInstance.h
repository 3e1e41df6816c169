// TSingleInstance: one window of the game per data folder; a second start brings the first forward.
#pragma once

#include "UInstanceSocket.h"

#include <QString>

#include <functional>
#include <memory>

// The data folder (the working folder, where "config.ini" lies) is claimed
// with the system's lock (flock) on the file "plenko.lock" in it, which goes
// with the process that holds it: a crash leaves no lock to take over, and a
// network file system hands it on when the computer that held it is gone.
// The file itself only says which process holds it, and stays. The run that holds it listens on a local socket named after the
// folder, where a later start asks it to bring its window forward.
class TSingleInstance {
public:
    enum class TClaim {
        // This run has the folder to itself; Listen next.
        First,
        // The folder could not be locked at all (a folder the game may not
        // write, a file system without locks): the game runs as it would
        // alone, and its writes merge with what is on disk anyway.
        Unlocked,
        // Another run has the folder and brought its window forward.
        Raised,
        // Another run has the folder, but the desktop did not let its window
        // come forward.
        Refused,
        // The folder is locked, but no run here answers: one on another
        // computer sharing the folder, or one that is stuck.
        NoAnswer,
    };

    explicit TSingleInstance(const QString &folder);
    ~TSingleInstance();
    TSingleInstance(const TSingleInstance &) = delete;
    TSingleInstance &operator=(const TSingleInstance &) = delete;

    // A start given a game code hands it to the run that has the folder,
    // which plays it in its window.
    TClaim Claim(const QString &gameCode = {});
    // Answers later starts: `raise` brings the window forward, and `play` is
    // handed a later start's game code, once the answer is on its way; the
    // answer says whether one of this program's windows then has the focus.
    void Listen(std::function<void()> raise, std::function<void(const QString &)> play = {});

    // The socket's path: one per user and folder.
    static QString SocketPath(const QString &folder);

private:
    QString folder;
    TFileDescriptor lock;
    std::unique_ptr<TInstanceServer> server;
    std::function<void()> raise;
    std::function<void(const QString &)> play;
};

class QWidget;

// Brings `window` forward for a second start on an X11 desktop (elsewhere
// Qt's own activation is all there is, and the desktop may refuse it).
void ActivateForAnotherStart(QWidget &window);

// What a start that found the folder taken tells the player; true when the
// player chose to open the game anyway (only offered when no run answered).
bool TellAlreadyOpen(TSingleInstance::TClaim claim);
