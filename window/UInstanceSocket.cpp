#include "UInstanceSocket.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Both sides stop reading a line at this length: the lines are a word long,
// and whatever talks longer is not a start of this game.
constexpr qsizetype MaxLine = 256;
// How often a later start tries again to connect while the first run is
// still on its way to listening.
constexpr std::chrono::milliseconds ConnectRetry{100};
// How long the server rests when it has no descriptor left for a new peer.
constexpr std::chrono::milliseconds AcceptRetry{1000};

QString Failure(const char *what) { return QString::fromLatin1(what) + ": " + QString::fromLocal8Bit(std::strerror(errno)); }

// The address of `path`; none when the path does not fit an address.
std::optional<sockaddr_un> AddressOf(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || static_cast<size_t>(name.size()) >= sizeof(address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    return address;
}

TFileDescriptor NewSocket()
{
    // Close-on-exec: a program the game starts (a browser for a page) must
    // not keep the socket, or later starts would find it answering nobody.
    return TFileDescriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

bool ConnectTo(const TFileDescriptor &socket, const sockaddr_un &address)
{
    int result = 0;
    do
        result = ::connect(socket.Get(), reinterpret_cast<const sockaddr *>(&address), sizeof(address));
    while (result != 0 && errno == EINTR);
    return result == 0;
}

// Waits for `events` on `socket` until `deadline`; false when it passed.
bool WaitFor(const TFileDescriptor &socket, short events, Clock::time_point deadline)
{
    while (true) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd watched{socket.Get(), events, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

// Whether the process at the other end of `socket` is this user's: in the
// shared temporary folder another user could have put a socket at the path.
bool PeerIsThisUser(const TFileDescriptor &socket)
{
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    return ::getsockopt(socket.Get(), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == ::getuid();
}

// Connects to `address`, trying again until `deadline`.
TFileDescriptor ConnectBy(const sockaddr_un &address, Clock::time_point deadline)
{
    while (true) {
        TFileDescriptor socket = NewSocket();
        if (!socket)
            return {};
        if (ConnectTo(socket, address))
            return socket;
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero())
            return {};
        std::this_thread::sleep_for(std::min<Clock::duration>(left, ConnectRetry));
    }
}

bool SendAll(const TFileDescriptor &socket, QByteArray bytes, Clock::time_point deadline)
{
    while (!bytes.isEmpty()) {
        const ssize_t sent = ::send(socket.Get(), bytes.constData(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL);
        if (sent > 0)
            bytes.remove(0, sent);
        else if (sent < 0 && errno == EINTR)
            continue;
        else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!WaitFor(socket, POLLOUT, deadline))
                return false;
        } else
            return false;
    }
    return true;
}

// What arrives up to the first '\n' or the end, until `deadline`.
QByteArray ReceiveLine(const TFileDescriptor &socket, Clock::time_point deadline)
{
    QByteArray line;
    char chunk[64];
    while (!line.contains('\n') && line.size() < MaxLine) {
        const ssize_t got = ::recv(socket.Get(), chunk, sizeof(chunk), 0);
        if (got > 0)
            line.append(chunk, got);
        else if (got == 0)
            break;
        else if (errno == EINTR)
            continue;
        else if (errno != EAGAIN && errno != EWOULDBLOCK)
            break;
        else if (!WaitFor(socket, POLLIN, deadline))
            break;
    }
    return line;
}

// Whether a process listens at `address` now.
bool SomeoneListens(const sockaddr_un &address)
{
    const TFileDescriptor probe = NewSocket();
    // A full backlog also means a listener.
    return probe && (ConnectTo(probe, address) || errno == EAGAIN);
}

// Makes way at `where` for the socket: empty when nothing is there (any
// more), otherwise why the socket cannot be made there. This run holds the
// folder's lock, so a socket of this user there that nobody answers at is one
// a run left behind that ended without removing it.
QString ClearStaleSocket(const QString &where, const sockaddr_un &address)
{
    const QByteArray name = QFile::encodeName(where);
    struct stat found {};
    if (::lstat(name.constData(), &found) != 0)
        return errno == ENOENT ? QString() : Failure("cannot look at the socket") + " (" + where + ")";
    if (!S_ISSOCK(found.st_mode))
        return where + " is not a socket, and is left as it is";
    if (found.st_uid != ::getuid())
        return where + " is another user's socket";
    if (SomeoneListens(address))
        return "another program answers at " + where;
    if (::unlink(name.constData()) != 0 && errno != ENOENT)
        return Failure("cannot remove the old socket") + " (" + where + ")";
    return {};
}

} // namespace

TFileDescriptor::~TFileDescriptor()
{
    if (fd >= 0)
        ::close(fd);
}

TFileDescriptor &TFileDescriptor::operator=(TFileDescriptor &&other) noexcept
{
    if (this != &other) {
        if (fd >= 0)
            ::close(fd);
        fd = std::exchange(other.fd, -1);
    }
    return *this;
}

QByteArray AskListener(const QString &path, const QByteArray &request, std::chrono::milliseconds connectWait,
                       std::chrono::milliseconds answerWait)
{
    const std::optional<sockaddr_un> address = AddressOf(path);
    if (!address)
        return {};
    const TFileDescriptor socket = ConnectBy(*address, Clock::now() + connectWait);
    if (!socket || !PeerIsThisUser(socket))
        return {};
    const Clock::time_point deadline = Clock::now() + answerWait;
    if (!SendAll(socket, request, deadline))
        return {};
    return ReceiveLine(socket, deadline);
}

TInstancePeer::TInstancePeer(TFileDescriptor peerSocket, std::chrono::milliseconds silenceWait,
                             std::function<void(TInstancePeer &)> onRequest,
                             std::function<void(TInstancePeer &)> onHungUp)
    : socket(std::move(peerSocket)),
      readable(socket.Get(), QSocketNotifier::Read),
      writable(socket.Get(), QSocketNotifier::Write),
      handleRequest(std::move(onRequest)),
      hungUp(std::move(onHungUp))
{
    writable.setEnabled(false);
    QObject::connect(&readable, &QSocketNotifier::activated, this, [this] { Read(); });
    QObject::connect(&writable, &QSocketNotifier::activated, this, [this] { Write(); });
    silence.setSingleShot(true);
    QObject::connect(&silence, &QTimer::timeout, this, [this] { HangUp(); });
    silence.start(silenceWait);
}

TInstancePeer::~TInstancePeer() = default;

void TInstancePeer::Read()
{
    char chunk[64];
    while (true) {
        const ssize_t got = ::recv(socket.Get(), chunk, sizeof(chunk), MSG_DONTWAIT);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (got <= 0) {
            HangUp();
            return;
        }
        request.append(chunk, got);
        const qsizetype end = request.indexOf('\n');
        if (end >= 0) {
            request.truncate(end + 1);
            readable.setEnabled(false);
            // The silence wait starts again for the answer.
            silence.start();
            if (handleRequest)
                handleRequest(*this);
            return;
        }
        if (request.size() >= MaxLine) {
            HangUp();
            return;
        }
    }
}

void TInstancePeer::Answer(const QByteArray &line)
{
    if (!socket)
        return;
    unsent = line;
    Write();
}

void TInstancePeer::Write()
{
    while (!unsent.isEmpty()) {
        const ssize_t sent =
            ::send(socket.Get(), unsent.constData(), static_cast<size_t>(unsent.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            writable.setEnabled(true);
            return;
        }
        if (sent < 0)
            break;
        unsent.remove(0, sent);
    }
    HangUp();
}

void TInstancePeer::HangUp()
{
    if (!socket)
        return;
    readable.setEnabled(false);
    writable.setEnabled(false);
    silence.stop();
    socket = TFileDescriptor();
    if (hungUp)
        hungUp(*this);
}

TInstanceServer::TInstanceServer(std::function<void(TInstancePeer &)> handle, std::chrono::milliseconds silenceWait)
    : handle(std::move(handle)), silenceWait(silenceWait)
{
}

TInstanceServer::~TInstanceServer()
{
    if (!listening)
        return;
    // Only the file this server made: a later run may have replaced it.
    struct stat now {};
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &now) == 0 && S_ISSOCK(now.st_mode) && now.st_dev == fileDevice &&
        now.st_ino == fileInode)
        ::unlink(name.constData());
}

QString TInstanceServer::Listen(const QString &where)
{
    const std::optional<sockaddr_un> address = AddressOf(where);
    if (!address)
        return "the socket's path is too long: " + where;
    const QByteArray name = QFile::encodeName(where);
    if (QString failure = ClearStaleSocket(where, *address); !failure.isEmpty())
        return failure;
    TFileDescriptor socket = NewSocket();
    if (!socket)
        return Failure("cannot make a socket");
    if (::bind(socket.Get(), reinterpret_cast<const sockaddr *>(&*address), sizeof(*address)) != 0)
        return Failure("cannot make the socket") + " (" + where + ")";
    // Only this user may connect; nobody can before listen() below.
    struct stat made {};
    const bool listens = ::chmod(name.constData(), S_IRUSR | S_IWUSR) == 0 &&
                         ::lstat(name.constData(), &made) == 0 && ::listen(socket.Get(), SOMAXCONN) == 0;
    if (!listens) {
        const QString why = Failure("cannot listen") + " (" + where + ")";
        ::unlink(name.constData());
        return why;
    }
    path = where;
    fileDevice = made.st_dev;
    fileInode = made.st_ino;
    listening = std::move(socket);
    incoming = std::make_unique<QSocketNotifier>(listening.Get(), QSocketNotifier::Read);
    QObject::connect(incoming.get(), &QSocketNotifier::activated, this, [this] { Accept(); });
    return {};
}

void TInstanceServer::Accept()
{
    while (true) {
        TFileDescriptor accepted(::accept4(listening.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!accepted) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno == EMFILE || errno == ENFILE) {
                // The waiting start stays in the queue: try again in a while
                // rather than at once and for ever.
                incoming->setEnabled(false);
                QTimer::singleShot(AcceptRetry, this, [this] { incoming->setEnabled(true); });
            }
            return;
        }
        // A peer hangs up from inside its own handlers: it goes once they
        // have returned.
        auto hungUp = [this](TInstancePeer &peer) {
            QTimer::singleShot(0, this, [this, gone = &peer] {
                std::erase_if(peers, [gone](const std::unique_ptr<TInstancePeer> &peer) { return peer.get() == gone; });
            });
        };
        peers.push_back(std::make_unique<TInstancePeer>(std::move(accepted), silenceWait, handle, hungUp));
    }
}
