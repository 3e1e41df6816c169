// The menu title (UMenuTitle): its picture at its place.

#include "menu_screen.h"

namespace {

const TPaintCase TitlePaintCases[] = {
    {"Title", "TMenuTitle", Unchanged, "media/title.bmp", {100, 20}, false, {}, 0, false, 0, 0, 0, 0, 0},
};

using TitlePaint = ItemPaint;

TEST_P(TitlePaint, DrawsItsPictureWithTheValueAtExactlyItsPixels) { ExpectPaintsAlone(screen, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Title, TitlePaint, ::testing::ValuesIn(TitlePaintCases), CaseName);

} // namespace
