// A saved game's bytes in memory, shared by the saved-game target and the seed maker.
#pragma once

#include "UCore.h"
#include "UIntFile.h"

#include <sstream>
#include <string>

// What the save command writes: the magic number, then the engine.
inline std::string SaveToMemory(const TCore &core)
{
    std::ostringstream out(std::ios::binary);
    TIntWriter file(out);
    file.Write(SavedGameMagic);
    core.SaveTo(file);
    return out.str();
}
