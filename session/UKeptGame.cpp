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
    std::string damage;
    try {
        found.Game = LoadGameFile(path);
        return found;
    } catch (const EInvalidSave &invalid) {
        damage = "The kept game \"" + path + "\" is damaged: " + invalid.what() + ".";
    } catch (const std::exception &failure) {
        damage = "The kept game \"" + path + "\" cannot be read: " + failure.what() + ".";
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
