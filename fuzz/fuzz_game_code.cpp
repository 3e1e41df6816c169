// Any bytes as a game code, pasted, typed or passed on the command line.
// Reading may not fail in any other way than by saying which fault it found;
// a text it reads names a game whose own code is at most 40 symbols long and
// reads back as the same game, so a code copied from the game always plays.

#include "UGameCode.h"
#include "FuzzFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {
[[noreturn]] void Fail(const char *what, const std::string &text) { FuzzFolder::FailOnText("game code", what, text); }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const TCodeReading reading = ReadGameCode(text);
    if (reading.Code.has_value() != (reading.Fault == TCodeFault::None))
        Fail("a code and a fault together, or neither", text);
    if (reading.Fault != TCodeFault::OutOfRange && !reading.Setting.empty())
        Fail("a setting named for a fault that is not a range", text);
    if (!reading.Code)
        return 0;
    const std::string written = GameCodeText(*reading.Code);
    if (written.size() > 40)
        Fail("a code longer than 40 symbols", written);
    const TCodeReading again = ReadGameCode(written);
    if (!again.Code)
        Fail("a written code does not read", written);
    if (again.Code->Seed != reading.Code->Seed || again.Code->DrawRule != reading.Code->DrawRule ||
        GameCodeText(*again.Code) != written)
        Fail("a written code reads as another game", written);
    for (const TCodeSetting &setting : CodeSettings())
        if (setting.Get(again.Code->Settings) != setting.Get(reading.Code->Settings))
            Fail("a setting changed through writing and reading", written);
    return 0;
}
