#include "USingleInstance.h"

#include "UMainWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <xcb/xcb.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray RaiseRequest = "raise\n";
// "raise CODE": a start given a game code. A run of an earlier version reads
// any request as "raise", so it still comes forward.
const QByteArray RaiseWithCode = "raise ";
// What a code may hold as a player pastes it or a link gives it (the code's
// letters, spaces, dashes and the link's "plenko:" and slashes), and how long:
// anything else from the socket is not handed on.
constexpr int LongestCode = 80;
bool MayBeCode(const QByteArray &text)
{
    if (text.isEmpty() || text.size() > LongestCode)
        return false;
    for (const char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ' && c != '-' && c != ':' && c != '/')
            return false;
    return true;
}

// The code a request line carries, or none.
QString CodeOf(const QByteArray &request)
{
    if (!request.startsWith(RaiseWithCode) || !request.endsWith('\n'))
        return {};
    const QByteArray code = request.mid(RaiseWithCode.size()).chopped(1).trimmed();
    return MayBeCode(code) ? QString::fromLatin1(code) : QString();
}
const QByteArray RaisedAnswer = "raised\n";
const QByteArray RefusedAnswer = "refused\n";

// How long the first run waits for the desktop to give its window the focus.
constexpr int ActivationWaitMs = 1500;
constexpr int PollMs = 25;
// How long a later start waits for the first run to listen, and for its
// answer: the wait above, and time for a loaded machine.
constexpr std::chrono::milliseconds ConnectWait{8000};
constexpr std::chrono::milliseconds AnswerWait{ActivationWaitMs + 3000};

// Activation is the desktop's to grant, and it arrives later: the answer
// waits for it, or says that it did not come.
void AnswerOnceActive(TInstancePeer *peer, QDeadlineTimer deadline)
{
    const bool active = QApplication::activeWindow() != nullptr;
    if (!active && !deadline.hasExpired()) {
        QTimer::singleShot(PollMs, peer, [peer, deadline] { AnswerOnceActive(peer, deadline); });
        return;
    }
    peer->Answer(active ? RaisedAnswer : RefusedAnswer);
}

// A reply of the X library, which the caller frees with free().
template <class TReply> using TXcbReply = std::unique_ptr<TReply, decltype(&std::free)>;
template <class TReply> TXcbReply<TReply> Owned(TReply *reply) { return {reply, &std::free}; }

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    const auto reply =
        Owned(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

bool HasWindowManager(xcb_connection_t *connection, xcb_window_t root)
{
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const auto reply = Owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr));
    return reply && xcb_get_property_value_length(reply.get()) > 0;
}

enum class TLock { Held, Taken, Failed };

// Locks the file at `path`, made if need be, into `held`. Qt's lock file
// wrote the process's name and waited for the write to reach the disk before
// the window could open (most of a millisecond of every start, more on a
// slow disk); the system's lock needs no write at all, and the process id
// written for whoever looks need not reach the disk. Only a regular file is
// used, never what a link points at.
TLock LockFile(const QString &path, TFileDescriptor &held)
{
    const QByteArray name = QFile::encodeName(path);
    TFileDescriptor file(::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
    struct stat info {};
    if (!file || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return TLock::Failed;
    if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? TLock::Taken : TLock::Failed;
    // For whoever looks; the lock is held whether or not it is written.
    const QByteArray holder = QByteArray::number(::getpid()) + "\n";
    if (::ftruncate(file.Get(), 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::write(file.Get(), holder.constData(), size_t(holder.size()));
    }
    held = std::move(file);
    return TLock::Held;
}

} // namespace

void ActivateForAnotherStart(QWidget &window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window.windowHandle())
        return;
    // Qt asks with the time of the last input it saw, which is older than
    // the click that started the second run, so the X server (or the window
    // manager) lets the window that has the focus since keep it. The player
    // asked for this window by starting the game again: it is asked for as a
    // taskbar asks for a window it was clicked in, and without a window
    // manager the focus is set at once.
    xcb_connection_t *connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    if (HasWindowManager(connection, root)) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = id;
        event.type = Atom(connection, "_NET_ACTIVE_WINDOW");
        // Source 2: a pager or taskbar, acting for the player.
        event.data.data32[0] = 2;
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&event));
    } else {
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    }
    xcb_flush(connection);
}

TSingleInstance::TSingleInstance(const QString &folder) : folder(folder) {}

TSingleInstance::~TSingleInstance() = default;

QString TSingleInstance::SocketPath(const QString &folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QByteArray hash =
        QCryptographicHash::hash((canonical.isEmpty() ? folder : canonical).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    const QString name = "/plenko-" + QString::number(::getuid()) + "-" + QString::fromLatin1(hash);
    // In the user's runtime folder where there is one, which only the user
    // may enter; the socket's own permissions guard the temporary folder. A
    // socket's path has a short limit, so a folder too deep for it is passed
    // over (the name is the folder's hash, so the data folder's own depth
    // does not count).
    const QString candidates[] = {qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath(), "/tmp"};
    for (const QString &where : candidates) {
        if (!where.isEmpty() && QFileInfo(where).isDir() &&
            QFile::encodeName(where + name).size() < qsizetype(sizeof(sockaddr_un::sun_path)))
            return where + name;
    }
    return "/tmp" + name;
}

TSingleInstance::TClaim TSingleInstance::Claim(const QString &gameCode)
{
    switch (LockFile(folder + "/plenko.lock", lock)) {
    case TLock::Held:
        return TClaim::First;
    case TLock::Failed:
        return TClaim::Unlocked;
    case TLock::Taken:
        break;
    }
    // The first run listens once its window is up: a start close behind it
    // (a double click on the launcher) waits for that.
    const QByteArray code = gameCode.trimmed().toLatin1();
    const QByteArray request = MayBeCode(code) ? RaiseWithCode + code + '\n' : RaiseRequest;
    const QByteArray answer = AskListener(SocketPath(folder), request, ConnectWait, AnswerWait);
    if (answer == RaisedAnswer)
        return TClaim::Raised;
    return answer == RefusedAnswer ? TClaim::Refused : TClaim::NoAnswer;
}

void TSingleInstance::Listen(std::function<void()> raiseWindow, std::function<void(const QString &)> playCode)
{
    raise = std::move(raiseWindow);
    play = std::move(playCode);
    server = std::make_unique<TInstanceServer>([this](TInstancePeer &peer) {
        raise();
        AnswerOnceActive(&peer, QDeadlineTimer(ActivationWaitMs));
        // After the answer has started on its way: playing the code may ask
        // the player first (a game in play), and the later start should not
        // wait for that.
        const QString code = CodeOf(peer.Request());
        if (!code.isEmpty() && play)
            QTimer::singleShot(0, server.get(), [this, code] { play(code); });
    });
    // This run holds the lock, so a socket of ours under the path that
    // nobody answers at is one a crashed run left behind.
    const QString failure = server->Listen(SocketPath(folder));
    if (!failure.isEmpty())
        Report("Plenko", "A second start in this folder cannot reach this window: " + failure);
}

// The words of the box a second start shows, in the player's language.
struct AlreadyOpenWords {
    Q_DECLARE_TR_FUNCTIONS(AlreadyOpenWords)
};

bool TellAlreadyOpen(TSingleInstance::TClaim claim)
{
    const QString caption = "Plenko";
    const QString alreadyOpen = AlreadyOpenWords::tr("Plenko is already open.");
    if (claim == TSingleInstance::TClaim::Refused) {
        Report(caption, AlreadyOpenWords::tr("Plenko is already open; the desktop did not let its window come forward."));
        QMessageBox box(QMessageBox::Information, caption, alreadyOpen, QMessageBox::Ok);
        box.setInformativeText(AlreadyOpenWords::tr("Its window is on your desktop: look for it in the taskbar or the window list."));
        box.exec();
        return false;
    }
    Report(caption, AlreadyOpenWords::tr("Plenko is already open with this folder, but does not answer."));
    QMessageBox box(QMessageBox::Question, caption, alreadyOpen, QMessageBox::Cancel);
    box.setInformativeText(
        AlreadyOpenWords::tr("Another Plenko is using your games, but its window does not answer: it may be busy, or open on another "
              "computer that shares your home folder.\n\nOpen Plenko here as well? Your best games and record are kept "
              "either way; a game in progress is best continued in one window only."));
    QPushButton *open = box.addButton(AlreadyOpenWords::tr("Open Anyway"), QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == open;
}
