// Any byte sequence as the kept game's notes ("current.txt"). Reading never
// fails; what reads is notes the game could have written, and writing them
// gives text that reads back as the same notes; what does not read leaves
// nothing of itself behind, so damaged notes never mark a game or count an end.

#include "FuzzFolder.h"
#include "UKeptGame.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const std::string &what) { FuzzFolder::Fail("kept game's notes", what); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const TKeptNotesRead read = ReadKeptNotes(text);
    if (!read.Damage.empty() || read.Newer) {
        if (!(read.Record == TKeptNotes{}))
            Fail("damaged or later notes still give something: " + read.Record.Text());
        if (!read.Damage.empty() && read.Newer)
            Fail("notes both damaged and of a later version");
        return 0;
    }
    const std::string written = read.Record.Text();
    const TKeptNotesRead again = ReadKeptNotes(written);
    if (!again.Damage.empty())
        Fail("notes the game writes read as damaged (" + again.Damage + "): " + written);
    if (!(again.Record == read.Record) || again.Record.Text() != written)
        Fail("notes do not come back as they were written: " + written);
    if (read.Record.End && !ParseCategory(CategoryText(read.Record.End->End.Category)))
        Fail("an end of a kind no options give");
    return 0;
}
