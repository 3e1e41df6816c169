// TFileLock: one writer at a time for the files that several runs of the game share.
#pragma once

#include <chrono>
#include <string>

// Locks the folder that holds `path` (the player's data folder): a run that
// holds the lock may read a file there, merge into it what it has of its own
// and replace it, and no other run of the game does the same in between. The
// lock is the system's (flock on the folder), so it goes with the process
// that held it: a crash leaves no lock behind, and no file is made for it.
//
// A lock that cannot be had (a file system without locks, such as some
// network homes, or a run that holds it longer than `patience`, stuck or
// stopped) does not stop the write: Held() is false and the caller writes as
// it would alone, which its merge of what is on disk still makes safe against
// all but a write at the same instant.
class TFileLock {
public:
    explicit TFileLock(const std::string &path,
                       std::chrono::milliseconds patience = std::chrono::milliseconds(3000));
    ~TFileLock();
    TFileLock(const TFileLock &) = delete;
    TFileLock &operator=(const TFileLock &) = delete;

    bool Held() const { return fd >= 0; }

private:
    int fd = -1;
};
