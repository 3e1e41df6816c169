// The notes: the game's counters under their labels.
#include "GameParts.h"
#include "game_screen.h"

namespace {

// ---------------------------------------------------------------------------
// Notes

struct TNotesShown {
    // It is -1 when no number can be read at that place, as expected in the unlimited game.
    int FiguresLeft;
    int Lines;
    int Speed;
    int Level;
    int Score;
    // Holds "left", "right" or "no sign", decided by which picture is found on the screen.
    std::string Turning;
    bool operator==(const TNotesShown &) const = default;
};

// Lets gtest print both sides of a failed comparison by field.
std::ostream &operator<<(std::ostream &out, const TNotesShown &n)
{
    return out << "{figures " << n.FiguresLeft << ", lines " << n.Lines << ", speed " << n.Speed << ", level "
               << n.Level << ", score " << n.Score << ", " << n.Turning << "}";
}

TEST_F(GameScreen, NotesShowTheGamesCountersUnderTheirLabels)
{
    struct TCase {
        const char *Name;
        bool Limited;
        bool RotateLeft;
        TNotesShown Expected;
    };
    // With a limit of 25 and 7 figures used, the limited game must show 25 - 7 = 18 figures left.
    // The other numbers are the same in both modes.
    const std::vector<TCase> cases{
        {"limited", true, true, {18, 12, 3, 2, 123456, "left"}},
        {"unlimited", false, false, {-1, 12, 3, 2, 123456, "right"}},
    };
    const auto figures = TBitmap::FromFile("media/figures.bmp");
    const auto lines = TBitmap::FromFile("media/lines.bmp");
    const auto rotate = TBitmap::FromFile("media/rotate.bmp");
    const auto left = TBitmap::FromFile("media/rotateleft.bmp");
    const auto right = TBitmap::FromFile("media/rotateright.bmp");
    const auto speed = TBitmap::FromFile("media/speed.bmp");
    const auto level = TBitmap::FromFile("media/level.bmp");
    const auto score = TBitmap::FromFile("media/score.bmp");
    for (const TCase &c : cases) {
        // The mode and the board size are chosen before the game starts. The remaining values are
        // written into the started game below.
        Options.SetLimited(c.Limited);
        Options.SetWidth(12);
        Options.SetHeight(22);
        Start();
        // Has to be a reference taken after Start, so that the SetOption calls change the settings
        // of the game being drawn.
        TGameSettings &game = TGameParts::Settings(*Core());
        SetOption(game, TOptionId::FigureLimit, 25);
        SetOption(game, TOptionId::RotateLeft, c.RotateLeft);
        SetOption(game, TOptionId::Level, 2);
        // Replaces all the counters in one go. The speed note must show SpeedInForce, which is 3
        // here, and each counter has a different value, so two swapped notes would be noticed.
        TGameParts::Counters(*Core()) = {.Score = 123456, .Rows = 12, .FiguresUsed = 7, .SpeedInForce = 3};
        // Must come after the writes above and before any reading of the buffer, which otherwise
        // would not show the new values.
        Box->Render();

        const TDigitPictures &digits = *Common().Digits;
        // Both signs are looked for at the same place. If neither matches, the result reads "no
        // sign" and the failure message says so.
        const bool leftSign = SamePixels(Buffer(), 344, 295, *left);
        const bool rightSign = SamePixels(Buffer(), 344, 295, *right);
        // The values are matched to the fields of TNotesShown by position, so their order must
        // follow the struct.
        const TNotesShown shown{ReadNumber(Buffer(), digits, 360, 237),
                                ReadNumber(Buffer(), digits, 330, 267),
                                ReadNumber(Buffer(), digits, 350, 327),
                                ReadNumber(Buffer(), digits, 335, 357),
                                ReadNumber(Buffer(), digits, 340, 387),
                                leftSign ? "left" : rightSign ? "right" : "no sign"};
        EXPECT_EQ(shown, c.Expected) << c.Name;
        EXPECT_EQ(SamePixels(Buffer(), 240, 230, *figures), c.Limited) << c.Name;
        EXPECT_TRUE(SamePixels(Buffer(), 240, 260, *lines)) << c.Name;
        EXPECT_TRUE(SamePixels(Buffer(), 240, 290, *rotate)) << c.Name;
        EXPECT_TRUE(SamePixels(Buffer(), 240, 320, *speed)) << c.Name;
        EXPECT_TRUE(SamePixels(Buffer(), 240, 350, *level)) << c.Name;
        EXPECT_TRUE(SamePixels(Buffer(), 240, 380, *score)) << c.Name;
        // Stricter than the -1 above: the whole strip of 160 by 28 pixels must be black, so that
        // neither a label nor a stray digit is left in it.
        if (!c.Limited) {
            EXPECT_EQ(Capture(Buffer(), 240, 230, 160, 28, {{'k', Black}}), TPicture(28, std::string(160, 'k')))
                << "the first line stays black";
        }
    }
}

} // namespace
