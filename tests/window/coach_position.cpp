// Writes the saved game the coach's window test loads: four full rows but for
// column 5 and the bar above that well, so that one landing is known to
// throw a four-row removal away.
#include "EngineFixtures.h"
#include "UCore.h"
#include "UOption.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SAVED-GAME\n", argv[0]);
        return 2;
    }
    TMenuOptions options;
    fixtures::SetBoardSize(options, 12, 22, 8);
    options.SetLimited(true);
    options.SetFigureLimit(30);
    const std::unique_ptr<TCore> game = TCore::Create(options.Settings(), TChance(4242));
    fixtures::PrepareRowsForBar(*game, 4, 5);
    SaveGameFile(argv[1], *game);
    return 0;
}
