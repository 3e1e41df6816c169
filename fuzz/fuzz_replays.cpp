// Any bytes as the replays' file. Reading never fails: every line is a replay
// or damaged. A replay that reads writes back as its own line, reads again as
// the same, and can be watched: its start loads and its turns play, forward
// and back, without a fault.

#include "UCore.h"
#include "FuzzFolder.h"
#include "UReplayFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {
[[noreturn]] void Fail(const char *what, const std::string &text) { FuzzFolder::FailOnText("replays", what, text); }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const TReplaysRead read = ReadReplays(text);
    for (const TReplayRecord &record : read.Replays) {
        const std::string line = ReplayLine(record);
        const TReplaysRead again = ReadReplays("plenko-replays 1\n" + line);
        if (again.Replays.size() != 1 || !again.Damaged.empty() || ReplayLine(again.Replays[0]) != line)
            Fail("a replay read does not read back as written", line);
        TReplayPlayer player(record.Replay);
        player.Seek(record.Replay.Turns.size());
        if (player.Turn() != record.Replay.Turns.size())
            Fail("a replay does not play to its end", line);
        player.Seek(player.Turn() / 2);
        player.Back();
    }
    if (read.Replays.empty() && read.Damaged.empty() && !text.empty() && text.find('\n') + 1 != text.size())
        Fail("a text of more than a version line gives neither replays nor damaged lines", text);
    return 0;
}
