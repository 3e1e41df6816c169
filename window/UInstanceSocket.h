// TInstanceServer and AskListener: the local stream socket by which a later start reaches the running game.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <sys/types.h>

// A plain socket in the file system, not Qt's local sockets: those live in
// Qt's network library, which brings the Kerberos, GSSAPI and proxy libraries
// with it and makes every start of the game pay for loading them. The talk is
// one line each way: a request, then an answer, then the socket is closed.

// A file descriptor that closes with its owner.
class TFileDescriptor {
public:
    TFileDescriptor() = default;
    explicit TFileDescriptor(int fd) : fd(fd) {}
    ~TFileDescriptor();
    TFileDescriptor(TFileDescriptor &&other) noexcept : fd(std::exchange(other.fd, -1)) {}
    TFileDescriptor &operator=(TFileDescriptor &&other) noexcept;
    TFileDescriptor(const TFileDescriptor &) = delete;
    TFileDescriptor &operator=(const TFileDescriptor &) = delete;

    int Get() const { return fd; }
    explicit operator bool() const { return fd >= 0; }

private:
    int fd = -1;
};

// The answer line (with its '\n') that the run listening at `path` gives to
// `request`, a line; empty when no run of this user listens there within
// `connectWait` (a run that is starting may not listen yet), or when it does
// not answer within `answerWait` after that (a run that is stopped or stuck).
QByteArray AskListener(const QString &path, const QByteArray &request, std::chrono::milliseconds connectWait,
                       std::chrono::milliseconds answerWait);

// One later start connected to the server, from its request line to the
// answer. It is the context of the timers that answer later, so that they end
// with it when it hangs up.
class TInstancePeer : public QObject {
public:
    // `handleRequest` is called once the request line is in, `hungUp` once
    // the peer has hung up (from inside its handlers, so not to destroy it).
    TInstancePeer(TFileDescriptor socket, std::chrono::milliseconds silenceWait,
                  std::function<void(TInstancePeer &)> handleRequest, std::function<void(TInstancePeer &)> hungUp);
    ~TInstancePeer() override;
    TInstancePeer(const TInstancePeer &) = delete;
    TInstancePeer &operator=(const TInstancePeer &) = delete;

    const QByteArray &Request() const { return request; }
    // Sends `line` and hangs up.
    void Answer(const QByteArray &line);

private:
    void Read();
    void Write();
    void HangUp();

    // Member order is destruction order: the notifiers go before the socket
    // they watch is closed.
    TFileDescriptor socket;
    QSocketNotifier readable;
    QSocketNotifier writable;
    // A peer that connects and says nothing, or never takes its answer, is
    // dropped after this wait rather than kept for ever.
    QTimer silence;
    QByteArray request;
    QByteArray unsent;
    std::function<void(TInstancePeer &)> handleRequest;
    std::function<void(TInstancePeer &)> hungUp;
};

// Listens at a path for later starts and hands each request to `handle`,
// which answers it (at once or later) through the peer.
class TInstanceServer : public QObject {
public:
    static constexpr std::chrono::milliseconds DefaultSilenceWait{4000};

    explicit TInstanceServer(std::function<void(TInstancePeer &)> handle,
                             std::chrono::milliseconds silenceWait = DefaultSilenceWait);
    // Closes the socket and removes its file, unless something else has
    // taken its place meanwhile.
    ~TInstanceServer() override;
    TInstanceServer(const TInstanceServer &) = delete;
    TInstanceServer &operator=(const TInstanceServer &) = delete;

    // Listens at `path`: empty when it does, otherwise why not. A socket
    // file of this user at `path` that nobody answers at (left by a run that
    // ended without removing it) is replaced; anything else there is left
    // alone: a file, a link, another user's socket, a socket that answers.
    QString Listen(const QString &path);

private:
    void Accept();

    std::function<void(TInstancePeer &)> handle;
    std::chrono::milliseconds silenceWait;
    QString path;
    // The socket file as it was made, so that only it is removed at the end.
    dev_t fileDevice = 0;
    ino_t fileInode = 0;
    TFileDescriptor listening;
    std::unique_ptr<QSocketNotifier> incoming;
    std::vector<std::unique_ptr<TInstancePeer>> peers;
};
