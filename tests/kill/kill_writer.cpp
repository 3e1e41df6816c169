// Writes one file over and over, as fast as it can, alternating between two
// contents, until it is killed. The kill-during-write test uses it to stop a
// write at random points.
//
//   plenko_kill_writer game     TARGET FIRST.sav SECOND.sav
//   plenko_kill_writer settings TARGET FIRST.ini SECOND.ini
//
// The two contents are read from the given files (saved games or settings
// files) and written to TARGET with the game's own writers. Once both are read
// the program prints "ready" on its standard output, so that the caller starts
// its clock only when the writing begins, and a dot after every write.

#include "UCore.h"
#include "UIntFile.h"
#include "UOption.h"
#ifdef PLENKO_WITH_SETTINGS
#include "USettings.h"
#endif

#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

[[noreturn]] void WriteForever(const std::function<void(int)> &write)
{
    // The readiness mark goes straight to the descriptor: nothing buffered may
    // wait for an exit that never comes.
    const char ready[] = "ready\n";
    if (::write(STDOUT_FILENO, ready, sizeof ready - 1) < 0)
        std::perror("plenko_kill_writer");
    // A dot after every completed write tells the caller how far it got.
    for (unsigned long round = 0;; ++round) {
        write(static_cast<int>(round % 2));
        if (::write(STDOUT_FILENO, ".", 1) < 0)
            std::perror("plenko_kill_writer");
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s game|settings TARGET FIRST SECOND\n", argv[0]);
        return 2;
    }
    const std::string kind = argv[1];
    const std::string target = argv[2];
    try {
        if (kind == "game") {
            const std::unique_ptr<TCore> games[2] = {LoadGameFile(argv[3]), LoadGameFile(argv[4])};
            WriteForever([&](int which) { SaveGameFile(target, *games[which]); });
        }
#ifdef PLENKO_WITH_SETTINGS
        if (kind == "settings") {
            const std::unique_ptr<TMenuOptions> settings[2] = {LoadStartSettings(argv[3]).Options, LoadStartSettings(argv[4]).Options};
            WriteForever([&](int which) { SaveSettings(target, *settings[which]); });
        }
#endif
    } catch (const std::exception &error) {
        std::fprintf(stderr, "plenko_kill_writer: %s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "plenko_kill_writer: unknown kind %s\n", kind.c_str());
    return 2;
}
