// The frame around the board.
#include "game_screen.h"

namespace {

TEST_F(FixedPosition, WallsAndFloorSurroundTheBoard)
{
    ExpectFrame(Buffer(), 1, 1, 10, 20);
    const TPalette &wood = WoodPalette;
    // Nothing above the board, and a black gap between the cells and the right
    // wall and floor.
    EXPECT_EQ(Capture(Buffer(), 0, 0, 218, 1, wood), TPicture{std::string(218, 'k')}) << "top";
    EXPECT_EQ(Capture(Buffer(), 208, 0, 1, 401, wood), TPicture(401, "k")) << "right gap";
    EXPECT_EQ(Capture(Buffer(), 9, 400, 199, 1, wood), TPicture{std::string(199, 'k')}) << "bottom gap";
}

} // namespace
