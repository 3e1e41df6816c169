// The frame around the board.
#include "game_screen.h"

namespace {

TEST_F(FixedPosition, WallsAndFloorSurroundTheBoard)
{
    const TPalette wood{{'W', 0xC89664}, {'L', 0x9B6437}, {'k', Black}};
    TPicture wall = Repeat(WallPiece, 20);
    wall.insert(wall.end(), CornerPiece.begin(), CornerPiece.end());
    EXPECT_EQ(Capture(Buffer(), 1, 1, 8, 408, wood), wall) << "left wall";
    EXPECT_EQ(Capture(Buffer(), 209, 1, 8, 408, wood), wall) << "right wall";
    EXPECT_EQ(Capture(Buffer(), 9, 401, 200, 8, wood), RepeatSideways(FloorPiece, 10)) << "floor";
    // Nothing above the board, and a black gap between the cells and the right
    // wall and floor.
    EXPECT_EQ(Capture(Buffer(), 0, 0, 218, 1, wood), TPicture{std::string(218, 'k')}) << "top";
    EXPECT_EQ(Capture(Buffer(), 208, 0, 1, 401, wood), TPicture(401, "k")) << "right gap";
    EXPECT_EQ(Capture(Buffer(), 9, 400, 199, 1, wood), TPicture{std::string(199, 'k')}) << "bottom gap";
}

} // namespace
