// TKeptGame: the game in play, kept in the player's folder between runs.
#pragma once

#include <memory>
#include <string>

class TCore;

// Beside the settings file, in the saved-game layout: a game left by closing
// the program is continued from it at the next start.
inline constexpr const char *KeptGameFileName = "current.sav";

// The file that holds the game in play while the program runs and after it
// closes, so that closing the window, a crash or a killed program never loses
// more than the turns since the last landing. It is written whole and renamed
// over the old one (SaveGameFile), so a kill during a write leaves the earlier
// game. The session decides when; this only reads, writes and removes.
class TKeptGame {
public:
    explicit TKeptGame(std::string path) : path(std::move(path)) {}
    const std::string &Path() const { return path; }

    // What the start finds.
    struct TFound {
        // The game to continue; null when there is none or it could not be read.
        std::unique_ptr<TCore> Game;
        // Empty, or the file could not be read as a game (damaged, cut short,
        // not a file at all): it now lies under this name, untouched.
        std::string DamagedKeptAs;
        // What was wrong with it, or why it could not be moved aside (then
        // DamagedKeptAs is empty and the file is still under its name).
        std::string Damage;
        // Empty, or the name was a symbolic link: what it was (LinkFound),
        // such as "a dangling link: ...". Then DamagedKeptAs is the link.
        std::string LinkFound;
    };
    // Reads the kept game, checked completely as a loaded game is, through a
    // link to it. A file the game cannot continue is moved aside (MoveAside),
    // never deleted, and the start goes on without it; a link that leads to
    // anything but a saved game is itself moved aside, and what it leads to
    // is left as it was. No failure here stops the start.
    TFound Take() const;
    // Writes the game as it stands. Raises EInOutError; the earlier file stays.
    void Keep(const TCore &game) const;
    // Removes the kept game; none there is no failure. Raises EInOutError.
    void Forget() const;

private:
    std::string path;
};
