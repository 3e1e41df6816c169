// The socket by which a later start reaches the running game: what it answers,
// what it finds at its path and leaves there, and peers that fall silent.
// The whole second start, with the window brought forward, is played by
// tests/window/instance.sh.

#include "UInstanceSocket.h"
#include "USingleInstance.h"

#include "QtApplication.h"
#include "TempFolder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A whole application: the single instance asks it for the active window
// before it answers.
class InstanceSocket : public TWithApplication {
protected:

    TTempFolder folder;
    const std::string path = folder.File("s");
};

sockaddr_un AddressOf(const std::string &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    return address;
}

// A blocking client socket whose reads give up after five seconds, so that a
// server that never answers fails the test instead of hanging it.
TFileDescriptor ConnectTo(const std::string &path)
{
    TFileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const timeval guard{5, 0};
    ::setsockopt(socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof(guard));
    const sockaddr_un address = AddressOf(path);
    if (::connect(socket.Get(), reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0)
        return {};
    return socket;
}

// What the server sends until it hangs up; "(no end)" when it does not.
std::string ReadToEnd(const TFileDescriptor &socket)
{
    std::string got;
    char chunk[64];
    while (true) {
        const ssize_t n = ::recv(socket.Get(), chunk, sizeof(chunk), 0);
        if (n == 0)
            return got;
        if (n < 0)
            return got + "(no end)";
        got.append(chunk, static_cast<size_t>(n));
    }
}

// A socket file that nobody listens at, as a run that crashed leaves it.
void LeaveStaleSocket(const std::string &path)
{
    const TFileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM, 0));
    const sockaddr_un address = AddressOf(path);
    ASSERT_EQ(::bind(socket.Get(), reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
}

// A listening socket that never accepts: the kernel still completes the
// connections, as it does for a run that is stopped.
TFileDescriptor ListenWithoutAnswering(const std::string &path)
{
    TFileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_un address = AddressOf(path);
    EXPECT_EQ(::bind(socket.Get(), reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
    EXPECT_EQ(::listen(socket.Get(), 4), 0);
    return socket;
}

// Runs `client` on a thread of its own while this thread serves its events.
template <class TClient> auto WhileServing(TClient client)
{
    auto done = std::async(std::launch::async, std::move(client));
    while (done.wait_for(0s) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done.get();
}

std::string FileType(const std::string &path)
{
    struct stat found {};
    if (::lstat(path.c_str(), &found) != 0)
        return "nothing";
    if (S_ISSOCK(found.st_mode))
        return "socket";
    if (S_ISLNK(found.st_mode))
        return "link";
    return S_ISREG(found.st_mode) ? "file" : "other";
}

std::string Contents(const std::string &path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A server that answers every request with "raised", at once, and keeps the
// request it was given.
std::unique_ptr<TInstanceServer> NewRaisingServer(std::string &request,
                                                  std::chrono::milliseconds silenceWait = 4000ms)
{
    return std::make_unique<TInstanceServer>(
        [&request](TInstancePeer &peer) {
            request = peer.Request().toStdString();
            peer.Answer("raised\n");
        },
        silenceWait);
}
} // namespace

// The request may come in pieces however the later start writes it: the
// answer waits for the whole line, and comes once.
TEST_F(InstanceSocket, AnswersTheRequestLineHoweverItIsSplit)
{
    const std::vector<std::vector<std::string>> splits = {
        {"raise\n"}, {"ra", "ise\n"}, {"r", "a", "i", "s", "e", "\n"}};
    for (const auto &pieces : splits) {
        SCOPED_TRACE(pieces.size());
        std::string request;
        const auto server = NewRaisingServer(request);
        ASSERT_EQ(server->Listen(QString::fromStdString(path)).toStdString(), "");
        const std::string answer = WhileServing([&] {
            const TFileDescriptor socket = ConnectTo(path);
            for (const std::string &piece : pieces) {
                ::send(socket.Get(), piece.data(), piece.size(), MSG_NOSIGNAL);
                std::this_thread::sleep_for(20ms);
            }
            return ReadToEnd(socket);
        });
        EXPECT_EQ(answer, "raised\n");
        EXPECT_EQ(request, "raise\n");
    }
}

TEST_F(InstanceSocket, LaterStartGetsTheAnswerLine)
{
    std::string request;
    const auto server = NewRaisingServer(request);
    ASSERT_EQ(server->Listen(QString::fromStdString(path)).toStdString(), "");
    const QByteArray answer =
        WhileServing([&] { return AskListener(QString::fromStdString(path), "raise\n", 1000ms, 1000ms); });
    EXPECT_EQ(answer.toStdString(), "raised\n");
}

// Only a socket of this user that nobody answers at is the game's to
// replace; whatever else lies at the path stays as it was, and the server
// says why it cannot listen.
TEST_F(InstanceSocket, ReplacesOnlyAStaleSocketOfItsOwn)
{
    struct TCase {
        const char *what;
        std::function<void(const std::string &)> setUp;
        bool listens;
        const char *leftAtPath;
    };
    TFileDescriptor otherListener;
    const std::vector<TCase> cases = {
        {"nothing", [](const std::string &) {}, true, "socket"},
        {"a stale socket left by a crash", LeaveStaleSocket, true, "socket"},
        {"a regular file",
         [](const std::string &at) { std::ofstream(at) << "someone's notes"; }, false, "file"},
        {"a link to a stale socket",
         [&](const std::string &at) {
             LeaveStaleSocket(at + "-target");
             std::filesystem::create_symlink(at + "-target", at);
         },
         false, "link"},
        {"a socket that answers", [&](const std::string &at) { otherListener = ListenWithoutAnswering(at); },
         false, "socket"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path);
        c.setUp(path);
        const std::string before = Contents(path);
        std::string request;
        const auto server = NewRaisingServer(request);
        const std::string failure = server->Listen(QString::fromStdString(path)).toStdString();
        EXPECT_EQ(failure.empty(), c.listens) << failure;
        EXPECT_EQ(FileType(path), c.leftAtPath);
        if (c.listens) {
            EXPECT_EQ(WhileServing([&] { return AskListener(QString::fromStdString(path), "raise\n", 1000ms, 1000ms); })
                          .toStdString(),
                      "raised\n");
        } else {
            EXPECT_EQ(Contents(path), before);
        }
        if (otherListener) {
            EXPECT_TRUE(ConnectTo(path)) << "the other listener's socket was taken";
            otherListener = TFileDescriptor();
        }
    }
}

// Another user's socket in the shared temporary folder is not ours to remove.
TEST_F(InstanceSocket, LeavesAnotherUsersSocket)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a socket to another user";
    LeaveStaleSocket(path);
    ASSERT_EQ(::lchown(path.c_str(), 65534, 65534), 0);
    std::string request;
    const auto server = NewRaisingServer(request);
    EXPECT_NE(server->Listen(QString::fromStdString(path)).toStdString(), "");
    struct stat found {};
    ASSERT_EQ(::lstat(path.c_str(), &found), 0);
    EXPECT_TRUE(S_ISSOCK(found.st_mode));
    EXPECT_EQ(found.st_uid, 65534u);
}

// Regression: a peer that connects and never finishes its line was kept for
// ever, and so was its descriptor.
TEST_F(InstanceSocket, HangsUpOnAPeerThatSaysNothing)
{
    std::string request;
    const auto server = NewRaisingServer(request, 100ms);
    ASSERT_EQ(server->Listen(QString::fromStdString(path)).toStdString(), "");
    for (const std::string said : {"", "rai"}) {
        SCOPED_TRACE(said);
        const std::string answer = WhileServing([&] {
            const TFileDescriptor socket = ConnectTo(path);
            ::send(socket.Get(), said.data(), said.size(), MSG_NOSIGNAL);
            return ReadToEnd(socket);
        });
        EXPECT_EQ(answer, "");
    }
    EXPECT_EQ(request, "");
}

// A later start never waits longer than it was told: not on a path nobody
// listens at, nor on a run that is stopped and never answers.
TEST_F(InstanceSocket, LaterStartGivesUpInTime)
{
    struct TCase {
        const char *what;
        std::function<TFileDescriptor(const std::string &)> setUp;
    };
    const std::vector<TCase> cases = {
        {"nothing at the path", [](const std::string &) { return TFileDescriptor(); }},
        {"a stale socket",
         [](const std::string &at) {
             LeaveStaleSocket(at);
             return TFileDescriptor();
         }},
        {"a run that never answers", ListenWithoutAnswering},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path);
        const TFileDescriptor held = c.setUp(path);
        // On a thread of its own, so that a later start that hangs fails the
        // test instead of hanging it.
        auto asked = std::make_shared<std::promise<QByteArray>>();
        auto answer = asked->get_future();
        std::thread([asked, at = path] { asked->set_value(AskListener(QString::fromStdString(at), "raise\n", 200ms, 200ms)); })
            .detach();
        ASSERT_EQ(answer.wait_for(10s), std::future_status::ready) << "the later start still waits";
        EXPECT_EQ(answer.get().toStdString(), "");
    }
}

// The socket goes with the server, unless something took its place meanwhile.
TEST_F(InstanceSocket, RemovesItsOwnSocketOnly)
{
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "its own");
        std::string request;
        auto server = NewRaisingServer(request);
        ASSERT_EQ(server->Listen(QString::fromStdString(path)).toStdString(), "");
        if (replaced) {
            std::filesystem::remove(path);
            LeaveStaleSocket(path);
        }
        server.reset();
        EXPECT_EQ(FileType(path), replaced ? "socket" : "nothing");
        std::filesystem::remove(path);
    }
}

// Regression guard: a program the game starts (a browser for a page) must
// not inherit the socket, or later starts would connect to it and wait for
// an answer that never comes.
TEST_F(InstanceSocket, SocketsAreClosedOnExec)
{
    const auto sockets = [] {
        std::set<int> found;
        for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            const int fd = std::stoi(entry.path().filename().string());
            struct stat info {};
            if (::fstat(fd, &info) == 0 && S_ISSOCK(info.st_mode))
                found.insert(fd);
        }
        return found;
    };
    const std::set<int> before = sockets();
    std::string request;
    const auto server = NewRaisingServer(request);
    ASSERT_EQ(server->Listen(QString::fromStdString(path)).toStdString(), "");
    const TFileDescriptor client = ConnectTo(path);
    // The server's side of the connection exists once it is accepted.
    for (int turn = 0; turn < 100 && sockets().size() < before.size() + 3; ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const std::set<int> after = sockets();
    EXPECT_EQ(after.size(), before.size() + 3) << "the listening and the accepted socket, and the client";
    for (const int fd : after) {
        if (!before.contains(fd) && fd != client.Get()) {
            EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC) << "socket " << fd;
        }
    }
}

// A socket's path has a limit of 107 bytes: a runtime folder too deep for it
// is passed over for one where the socket can be made.
TEST_F(InstanceSocket, SocketPathFitsUnderADeepRuntimeFolder)
{
    const std::string deep = folder.File(std::string(120, 'd'));
    std::filesystem::create_directories(deep);
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    for (const std::string &runtime : {folder.path.string(), deep}) {
        SCOPED_TRACE(runtime);
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime));
        const QString socketPath = TSingleInstance::SocketPath(QDir::currentPath());
        EXPECT_EQ(socketPath.startsWith(QString::fromStdString(runtime)), runtime != deep) << socketPath.toStdString();
        std::string request;
        const auto server = NewRaisingServer(request);
        EXPECT_EQ(server->Listen(socketPath).toStdString(), "");
    }
    qputenv("XDG_RUNTIME_DIR", saved);
}

// What lies at "plenko.lock" before a start claims the folder: a lock file
// left by a crash is no lock (the system's lock went with its process), and
// what is not a regular file of the folder's own is neither used nor changed.
TEST_F(InstanceSocket, FolderClaimTakesOnlyAFreeLockFile)
{
    using TClaim = TSingleInstance::TClaim;
    const std::string lock = folder.File("plenko.lock");
    const std::string elsewhere = folder.File("elsewhere");
    struct TCase {
        const char *what;
        std::function<void()> setUp;
        TClaim claim;
    };
    const std::vector<TCase> cases = {
        {"nothing", [] {}, TClaim::First},
        {"the file of a run that crashed", [&] { std::ofstream(lock) << "12345\n"; }, TClaim::First},
        {"a link to a file elsewhere",
         [&] {
             std::ofstream(elsewhere) << "not the game's";
             std::filesystem::create_symlink(elsewhere, lock);
         },
         TClaim::Unlocked},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }, TClaim::Unlocked},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(lock);
        std::filesystem::remove(elsewhere);
        c.setUp();
        TSingleInstance instance(QString::fromStdString(folder.path.string()));
        EXPECT_EQ(instance.Claim(), c.claim);
        if (std::filesystem::exists(elsewhere)) {
            EXPECT_EQ(Contents(elsewhere), "not the game's");
        }
    }
}

// A start on a folder that a run holds asks that run, which answers; once
// the run has ended, the next start has the folder.
TEST_F(InstanceSocket, FolderHeldByARunIsAskedAndFreedWhenItEnds)
{
    using TClaim = TSingleInstance::TClaim;
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder.path.string()));
    const QString data = QString::fromStdString(folder.path.string());
    {
        TSingleInstance first(data);
        ASSERT_EQ(first.Claim(), TClaim::First);
        int raised = 0;
        first.Listen([&raised] { ++raised; });
        // No window of this test is active, so the run answers that the
        // desktop did not let it come forward.
        const TClaim second = WhileServing([&] { return TSingleInstance(data).Claim(); });
        EXPECT_EQ(second, TClaim::Refused);
        EXPECT_EQ(raised, 1);
    }
    EXPECT_EQ(TSingleInstance(data).Claim(), TClaim::First);
    qputenv("XDG_RUNTIME_DIR", saved);
}

// A start given a game code (a link clicked while the game runs) hands it to
// the run that has the folder; a request with anything but a code's letters
// hands nothing on.
TEST_F(InstanceSocket, LaterStartHandsItsGameCodeToTheRun)
{
    using TClaim = TSingleInstance::TClaim;
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder.path.string()));
    const QString data = QString::fromStdString(folder.path.string());
    struct TCase {
        const char *what;
        QString given;
        QString played;
    };
    const std::vector<TCase> cases = {
        {"no code", "", ""},
        {"a code", "1KM2-G2T0-0BFW-3R90-A9X5-MF2", "1KM2-G2T0-0BFW-3R90-A9X5-MF2"},
        {"a link", "plenko://1km2 g2t0", "plenko://1km2 g2t0"},
        {"a line break inside", "1KM2\nquit", ""},
        {"other characters", "$(rm -rf ~)", ""},
    };
    TSingleInstance first(data);
    ASSERT_EQ(first.Claim(), TClaim::First);
    QStringList played;
    first.Listen([] {}, [&played](const QString &code) { played << code; });
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.what);
        played.clear();
        WhileServing([&] { return TSingleInstance(data).Claim(c.given); });
        QCoreApplication::processEvents();
        EXPECT_EQ(played, c.played.isEmpty() ? QStringList() : QStringList{c.played});
    }
    // What another program of the user's may write to the socket directly.
    played.clear();
    WhileServing([&] { return AskListener(TSingleInstance::SocketPath(data), "raise $(rm -rf ~)\n", 1000ms, 3000ms); });
    QCoreApplication::processEvents();
    EXPECT_EQ(played, QStringList());
    qputenv("XDG_RUNTIME_DIR", saved);
}
