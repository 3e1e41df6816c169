#include "SingleInstance.h"

#include "MainWindow.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

namespace {

const QByteArray RaiseRequest = "raise\n";
const QByteArray RaisedAnswer = "raised\n";
const QByteArray RefusedAnswer = "refused\n";

// How long the first run waits for the desktop to give its window the focus.
constexpr int ActivationWaitMs = 1500;
constexpr int PollMs = 25;
// How long a later start waits for the first run's answer: the wait above,
// and time for a loaded machine.
constexpr int ConnectWaitMs = 2000;
constexpr int AnswerWaitMs = ActivationWaitMs + 3000;

// Activation is the desktop's to grant, and it arrives later: the answer
// waits for it, or says that it did not come.
void AnswerOnceActive(QLocalSocket *socket, QDeadlineTimer deadline)
{
    const bool active = QApplication::activeWindow() != nullptr;
    if (!active && !deadline.hasExpired()) {
        QTimer::singleShot(PollMs, socket, [socket, deadline] { AnswerOnceActive(socket, deadline); });
        return;
    }
    socket->write(active ? RaisedAnswer : RefusedAnswer);
    socket->flush();
    socket->disconnectFromServer();
}

} // namespace

TSingleInstance::TSingleInstance(const QString &folder) : folder(folder), lock(folder + "/plenko.lock")
{
    // Only a dead process makes the lock stale, never its age: a game may
    // stay open for days.
    lock.setStaleLockTime(0);
}

TSingleInstance::~TSingleInstance() = default;

QString TSingleInstance::ServerName(const QString &folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QByteArray hash =
        QCryptographicHash::hash((canonical.isEmpty() ? folder : canonical).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    // In the user's runtime folder where there is one, which only the user
    // may enter; the socket's own permissions guard the temporary folder.
    QString where = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (where.isEmpty() || !QFileInfo(where).isDir())
        where = QDir::tempPath();
    return where + "/plenko-" + QString::number(::getuid()) + "-" + QString::fromLatin1(hash);
}

TSingleInstance::TClaim TSingleInstance::Claim()
{
    if (lock.tryLock(0))
        return TClaim::First;
    if (lock.error() != QLockFile::LockFailedError)
        return TClaim::Unlocked;
    QLocalSocket socket;
    socket.connectToServer(ServerName(folder));
    if (!socket.waitForConnected(ConnectWaitMs))
        return TClaim::NoAnswer;
    socket.write(RaiseRequest);
    socket.flush();
    QByteArray answer;
    while (!answer.endsWith('\n') && socket.waitForReadyRead(AnswerWaitMs))
        answer += socket.readAll();
    if (answer == RaisedAnswer)
        return TClaim::Raised;
    return answer == RefusedAnswer ? TClaim::Refused : TClaim::NoAnswer;
}

void TSingleInstance::Listen(std::function<void()> raiseWindow)
{
    raise = std::move(raiseWindow);
    server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = ServerName(folder);
    // This run holds the lock, so a socket under the name is one a crashed
    // run left behind.
    QLocalServer::removeServer(name);
    if (!server->listen(name)) {
        Report("Plenko", "A second start in this folder cannot reach this window: " + server->errorString());
        return;
    }
    QObject::connect(server.get(), &QLocalServer::newConnection, server.get(), [this] {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (!socket->readAll().contains('\n'))
                    return;
                raise();
                AnswerOnceActive(socket, QDeadlineTimer(ActivationWaitMs));
            });
        }
    });
}

bool TellAlreadyOpen(TSingleInstance::TClaim claim)
{
    const QString caption = "Plenko";
    if (claim == TSingleInstance::TClaim::Refused) {
        Report(caption, "Plenko is already open; the desktop did not let its window come forward.");
        QMessageBox box(QMessageBox::Information, caption, "Plenko is already open.", QMessageBox::Ok);
        box.setInformativeText("Its window is on your desktop: look for it in the taskbar or the window list.");
        box.exec();
        return false;
    }
    Report(caption, "Plenko is already open with this folder, but does not answer.");
    QMessageBox box(QMessageBox::Question, caption, "Plenko is already open.", QMessageBox::Cancel);
    box.setInformativeText(
        "Another Plenko is using your games, but its window does not answer: it may be busy, or open on another "
        "computer that shares your home folder.\n\nOpen Plenko here as well? Your best games and record are kept "
        "either way; a game in progress is best continued in one window only.");
    QPushButton *open = box.addButton("Open Anyway", QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == open;
}
