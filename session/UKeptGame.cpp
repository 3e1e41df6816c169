#include "UKeptGame.h"

#include "UCore.h"
#include "UIntFile.h"

#include <filesystem>
#include <system_error>

TKeptGame::TFound TKeptGame::Take() const
{
    TFound found;
    std::error_code error;
    // A dangling link is a kept game that cannot be read, not a missing one.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error)))
        return found;
    // A link is followed to a saved game; one that leads anywhere else is
    // named for what it is, and it, not what it leads to, is moved aside.
    found.LinkFound = LinkFound(path);
    const std::string what =
        "The kept game \"" + path + "\"" + (found.LinkFound.empty() ? "" : " is " + found.LinkFound + "; it");
    std::string damage;
    try {
        found.Game = LoadGameFile(path);
        found.LinkFound.clear();
        return found;
    } catch (const EInvalidSave &invalid) {
        damage = what + " is damaged: " + invalid.what() + ".";
        if (found.LinkFound.rfind("a link to the file ", 0) == 0)
            found.LinkFound += ", which is not a saved game";
    } catch (const std::exception &failure) {
        damage = what + " cannot be read: " + failure.what() + ".";
        if (found.LinkFound.rfind("a link to the file ", 0) == 0)
            found.LinkFound += ", which cannot be read";
    }
    try {
        found.DamagedKeptAs = MoveAside(path, damage);
        found.Damage = damage;
    } catch (const EInOutError &stuck) {
        found.Damage = stuck.what();
    }
    return found;
}

void TKeptGame::Keep(const TCore &game) const { SaveGameFile(path, game); }

void TKeptGame::Forget() const
{
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error)
        throw EInOutError("The kept game \"" + path + "\" cannot be removed: " + error.message() + ".");
}
