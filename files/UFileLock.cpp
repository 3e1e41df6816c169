#include "UFileLock.h"

#include <cerrno>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TFileLock::TFileLock(const std::string &path, std::chrono::milliseconds patience)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    const int opened = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0)
        return;
    // Polled rather than waited for: a run stopped in a debugger, or hung,
    // must not hang this one too.
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= giveUp) {
            ::close(opened);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    fd = opened;
}

TFileLock::~TFileLock()
{
    // Closing the descriptor releases the lock.
    if (fd >= 0)
        ::close(fd);
}
