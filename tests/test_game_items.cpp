// The game screen's items together: where each stands, when each shows and takes clicks, and pictures that fail to load.
#include "game_screen.h"
#include "GameParts.h"

namespace {

// ---------------------------------------------------------------------------
// Which items show and take clicks

// The items and the tests read their places from GameLayout; these are the
// places the pictures and the clicks are made for, written out so that a slip
// in the table fails here.
TEST(GameLayoutTable, PutsTheButtonsWhereTheirClicksAreMeant)
{
    const auto boxOf = [](const GameLayout::TBox &b) { return std::array{b.Left, b.Top, b.Width, b.Height}; };
    EXPECT_EQ(boxOf(GameLayout::ExitButton.Box), (std::array{455, 355, 100, 50}));
    EXPECT_EQ(boxOf(GameLayout::StripUpArrow), (std::array{430, 10, 51, 19}));
    EXPECT_EQ(GameLayout::StripArrowSpacing, 180);
}

std::string ItemStates(const std::vector<std::pair<const char *, TDrawSimple *>> &items)
{
    std::string states;
    for (const auto &[name, item] : items) {
        states += name;
        states += item->IsShown() ? " shown" : " hidden";
        states += item->AcceptsClicks() ? ", clicks; " : "; ";
    }
    return states;
}

TEST_F(GameScreen, ItemsShowAndTakeClicksByScreenModeAndGameState)
{
    const auto states = [this] {
        return ItemStates({{"exit", Exit},
                           {"next", Next},
                           {"board", Cell},
                           {"frame", Border},
                           {"arrows", Buttons},
                           {"strip", Future},
                           {"notes", Notes},
                           {"banner", GameOver}});
    };
    EXPECT_EQ(states(), "exit hidden; next hidden; board hidden; frame hidden; arrows hidden; strip hidden; "
                        "notes hidden; banner hidden; ")
        << "menu before the first game";

    Start();
    EXPECT_EQ(states(), "exit shown, clicks; next shown; board shown, clicks; frame shown; arrows shown, clicks; "
                        "strip shown; notes shown; banner hidden; ")
        << "limited game running";

    TGameParts::GameOver(*Core()) = true;
    EXPECT_EQ(states(), "exit shown, clicks; next shown; board shown; frame shown; arrows shown; strip shown; "
                        "notes shown; banner shown; ")
        << "limited game over";

    Common().LeaveGame();
    EXPECT_EQ(states(), "exit hidden; next hidden; board hidden; frame hidden; arrows hidden; strip hidden; "
                        "notes hidden; banner hidden; ")
        << "menu after a game";

    Options.SetLimited(false);
    Start();
    EXPECT_EQ(states(), "exit shown, clicks; next shown; board shown, clicks; frame shown; arrows hidden; "
                        "strip hidden; notes shown; banner hidden; ")
        << "unlimited game running";
}

TEST_F(GameScreen, NothingOfTheGameIsPaintedOnTheMenu)
{
    Start();
    Common().LeaveGame();
    Box->Render();
    EXPECT_EQ(Capture(Buffer(), 0, 0, TDrawCommon::ClientWidth, TDrawCommon::ClientHeight, {{'k', Black}}),
              TPicture(TDrawCommon::ClientHeight, std::string(TDrawCommon::ClientWidth, 'k')));
}

TEST_F(FixedPosition, PreviewStripNotesAndButtonsStandInTheirPlaces)
{
    const TDigitPictures &digits = *Common().Digits;
    const TPalette frame{{'w', White}};
    // The preview frame of the next figure, (240, 30)-(306, 96).
    EXPECT_EQ(Capture(Buffer(), 240, 30, 66, 1, frame), TPicture{std::string(66, 'w')});
    EXPECT_EQ(Capture(Buffer(), 240, 95, 66, 1, frame), TPicture{std::string(66, 'w')});
    EXPECT_EQ(Capture(Buffer(), 240, 30, 1, 66, frame), TPicture(66, "w"));
    EXPECT_EQ(Capture(Buffer(), 305, 30, 1, 66, frame), TPicture(66, "w"));
    // The strip's numbers: figures 2, 3 and 4.
    EXPECT_EQ(ReadNumber(Buffer(), digits, 492, 44), 2);
    EXPECT_EQ(ReadNumber(Buffer(), digits, 492, 98), 3);
    EXPECT_EQ(ReadNumber(Buffer(), digits, 492, 152), 4);
    // The notes: 9 figures to come, 3 rows, speed 2, level 0, 1234 points.
    EXPECT_EQ(ReadNumber(Buffer(), digits, 360, 237), 9);
    EXPECT_EQ(ReadNumber(Buffer(), digits, 330, 267), 3);
    EXPECT_EQ(ReadNumber(Buffer(), digits, 350, 327), 2);
    EXPECT_EQ(ReadNumber(Buffer(), digits, 335, 357), 0);
    EXPECT_EQ(ReadNumber(Buffer(), digits, 340, 387), 1234);
    // The arrow buttons: a white rim around grey, a black triangle.
    const TPalette arrow{{'w', White}, {'g', 0x808080}, {'k', Black}};
    for (int top : {10, 190}) {
        const TPicture button = Capture(Buffer(), 430, top, 51, 19, arrow);
        EXPECT_EQ(button[0], std::string(51, 'w'));
        EXPECT_EQ(button[18], std::string(51, 'w'));
        EXPECT_EQ(button[9].substr(0, 12), "wggggggggggg");
        EXPECT_EQ(button[9][25], 'k');
        EXPECT_EQ(button[9][50], 'w');
    }
    EXPECT_TRUE(SamePixels(Buffer(), 455, 355, *TBitmap::FromFile("media/exit.bmp")));
}

// Moves the working folder for one test and back, whatever the test's outcome.
class TWorkingFolder {
public:
    explicit TWorkingFolder(const QString &path) : previous(QDir::currentPath()) { QDir::setCurrent(path); }
    ~TWorkingFolder() { QDir::setCurrent(previous); }
    TWorkingFolder(const TWorkingFolder &) = delete;
    TWorkingFolder &operator=(const TWorkingFolder &) = delete;

private:
    QString previous;
};

TEST_F(GameScreen, MissingPictureFailsTheItemWithTheFileName)
{
    // The items load their pictures from the working folder; from elsewhere the
    // first one is missing and names itself.
    struct TCase {
        const char *File;
        std::function<void()> Build;
    };
    const std::vector<TCase> cases{
        {"media/exit.bmp", [] { TPictureButton item(GameLayout::ExitButton); }},
        {"media/gameover.bmp", [] { TGameOverBanner item; }},
        {"media/lines.bmp", [] { TNotesPanel item; }},
    };
    const QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const TWorkingFolder folder(elsewhere.path());
    for (const TCase &c : cases) {
        try {
            c.Build();
            ADD_FAILURE() << c.File << " was not missing";
        } catch (const EPictureError &error) {
            EXPECT_NE(std::string(error.what()).find(c.File), std::string::npos) << error.what();
        }
    }
}

} // namespace
