// Any byte sequence handed to the saved-game loader, taken the way the window's
// Load command takes it. A file may only be refused with EInOutError or
// EInvalidSave; whatever loads must survive the turns of the game screen and
// come back unchanged through a save and a second load. Every other outcome
// (another exception, a sanitizer report, a hang) is a fault.
//
// Bytes left over behind a loaded game drive the turns, so the fuzzer learns to
// play as well as to damage files.

#include "SavedGameBytes.h"
#include "UCore.h"
#include "UFigureFactory.h"
#include "UIntFile.h"
#include "WordMutator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const std::string &what)
{
    std::fprintf(stderr, "\n*** saved game fault: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// The window's Load command: magic number, engine, then the reach grids.
// Null where the window would report "Invalid save file!" or "File I/O error.".
std::unique_ptr<TCore> LoadLikeTheWindow(std::istream &in)
{
    TIntReader file(in);
    std::unique_ptr<TCore> core;
    try {
        if (file.Read() != SavedGameMagic)
            return nullptr;
        core = TCore::Load(file);
    } catch (const EInOutError &) {
        return nullptr;
    } catch (const EInvalidSave &) {
        return nullptr;
    }
    return core;
}

// Keeps the reads of PaintLikeTheScreen from being optimised away.
volatile unsigned paintedSum = 0;

// What the game screen reads from the engine to paint one frame: the cells,
// the candidates, the strip of coming figures and the turn button.
void PaintLikeTheScreen(const TCore &core)
{
    const TGameSettings &settings = core.Settings();
    const TCounters &counters = core.Counters();
    // Cells of a loaded board may hold any value, so the sum wraps.
    unsigned seen = 0;
    auto see = [&seen](int value) { seen += static_cast<unsigned>(value); };
    for (int c = 0; c < settings.Width; ++c)
        for (int r = 0; r < settings.Height; ++r) {
            see(core.Board().Get(c, r));
            see(core.LeftReach().Get(c, r));
            see(core.RightReach().Get(c, r));
            see(core.DownReach().Get(c, r));
            see(core.Figure().Shape.Get(c - core.Falling().Column, r - core.Falling().Row));
            see(core.RotatedFigure().Shape.Get(c - core.Falling().Column, r - core.Falling().Row));
        }
    const int count = settings.Limited ? 1 : settings.NextCount;
    for (int index = 0; index < count; ++index)
        see(core.Supply().Prototype(core.Supply().CandidateKind(settings, counters, index)).Shape.Get(2, 2));
    // The strip of coming figures, shown in limited games, starts at the figure
    // after the falling one, or at the end of the sequence if that comes first,
    // and counts on in plain int, as the strip does.
    if (settings.Limited)
        for (int b = 0; b < 3; ++b) {
            const int position = std::min(counters.FiguresUsed, settings.FigureLimit) + b;
            see(core.Supply().Prototype(core.Supply().KindAt(settings, position)).Shape.Get(2, 2));
        }
    see(core.CanRotate() ? 1 : 0);
    see(core.IsGameOver() ? 1 : 0);
    paintedSum = seen;
}

// The five turns a click on the board plays, as the screen state plays them.
void PlayTurn(TCore &core, std::uint8_t code)
{
    constexpr TTurnKind Kinds[] = {TTurnKind::Fall, TTurnKind::Right, TTurnKind::Left, TTurnKind::Turn,
                                   TTurnKind::Drop};
    const int kind = code % 5;
    const int n = kind == 3 || kind == 4 ? 0 : 1 + (code / 5) % 24;
    core.Play({Kinds[kind], n});
}

// A game that is up must load again from its own save and give the same bytes
// and the same reach grids; otherwise a player who saves it loses it.
void CheckRoundTrip(const TCore &core, const char *when)
{
    const std::string saved = SaveToMemory(core);
    std::istringstream in(saved, std::ios::binary);
    std::unique_ptr<TCore> again;
    try {
        TIntReader file(in);
        if (file.Read() != SavedGameMagic)
            Fail(std::string("the magic number is not written ") + when);
        again = TCore::Load(file);
    } catch (const std::exception &error) {
        Fail(std::string("a game saved ") + when + " does not load again: " + error.what());
    }
    if (in.peek() != std::char_traits<char>::eof())
        Fail(std::string("loading a game saved ") + when + " leaves bytes unread");
    if (SaveToMemory(*again) != saved)
        Fail(std::string("a game saved ") + when + " loads as a different game");
    if (!(again->LeftReach() == core.LeftReach()) || !(again->RightReach() == core.RightReach()) ||
        !(again->DownReach() == core.DownReach()))
        Fail(std::string("a game saved ") + when + " offers other moves after loading");
    if (again->IsGameOver() != core.IsGameOver())
        Fail(std::string("a game saved ") + when + " changes its ended state when loaded");
}

constexpr std::uint8_t DefaultTurns[] = {4, 1 + 5 * 2, 2 + 5 * 2, 3, 0 + 5 * 1, 4};
constexpr std::size_t MaxTurns = 64;

} // namespace

// Whole words at the ends of the 32-bit range, mostly into the options block
// behind the magic number and the kind code, where the counters are.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t *data, std::size_t size, std::size_t maxSize,
                                               unsigned seed)
{
    return fuzzwords::Mutate(data, size, maxSize, seed, 8, 92);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    std::istringstream in(bytes, std::ios::binary);
    std::unique_ptr<TCore> core = LoadLikeTheWindow(in);
    if (!core)
        return 0;
    PaintLikeTheScreen(*core);
    if (!core->IsGameOver())
        CheckRoundTrip(*core, "right after loading");

    const auto used = static_cast<std::size_t>(in.tellg());
    std::basic_string_view<std::uint8_t> turns(data + used, size - used);
    if (turns.empty())
        turns = std::basic_string_view<std::uint8_t>(DefaultTurns, std::size(DefaultTurns));
    turns = turns.substr(0, MaxTurns);

    // The board takes no clicks once the game has ended, and an ended game is
    // never saved.
    for (std::uint8_t code : turns) {
        if (core->IsGameOver())
            break;
        PlayTurn(*core, code);
        PaintLikeTheScreen(*core);
    }
    if (!core->IsGameOver())
        CheckRoundTrip(*core, "after the turns");
    return 0;
}
