// Where a window opened from a dialog goes, as geometry alone: the frames of
// vennic's main dialog (596 x 468 px), its plot window (683 x 423) and its
// day window (569 x 532) on screens of common sizes, the main dialog at the
// screen's left edge, in its centre or at its right edge.
#include "toolkit/api/WindowPlacement.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace toolkit {

std::ostream& operator<<(std::ostream& out, const ScreenRect& r)
{
    return out << r.left << "," << r.top << " " << r.width << "x" << r.height;
}

namespace {

constexpr int kMainWidth = 596;
constexpr int kMainHeight = 468;
constexpr int kPlotWidth = 683;
constexpr int kPlotHeight = 423;
constexpr int kDayWidth = 569;
constexpr int kDayHeight = 532;

struct PlacementCase {
    const char* what;
    ScreenRect screen;
    int mainLeft;
    int mainTop;
    int width;  // the new window's frame
    int height;
    int windowLeft;  // expected
    int windowTop;
    int mainLeftAfter;
    int mainTopAfter;
};

// clang-format off
const PlacementCase kCases[] = {
    // 1024 x 768: neither window fits beside the main dialog, nor above or
    // below it; the least of it is covered. The plot below it covers 596 x
    // 123 px (beside: 255 x 423); the day window beside it 141 x 468 (below:
    // 569 x 232).
    {"1024x768 plot, main left", {0, 0, 1024, 768}, 0, 150, kPlotWidth, kPlotHeight, 0, 345, 0, 0},
    {"1024x768 plot, main centre", {0, 0, 1024, 768}, 214, 150, kPlotWidth, kPlotHeight, 214, 345, 214, 0},
    {"1024x768 plot, main right", {0, 0, 1024, 768}, 428, 150, kPlotWidth, kPlotHeight, 341, 345, 428, 0},
    {"1024x768 day, main left", {0, 0, 1024, 768}, 0, 150, kDayWidth, kDayHeight, 455, 150, 0, 150},
    {"1024x768 day, main centre", {0, 0, 1024, 768}, 214, 150, kDayWidth, kDayHeight, 455, 150, 0, 150},
    {"1024x768 day, main right", {0, 0, 1024, 768}, 428, 150, kDayWidth, kDayHeight, 0, 150, 428, 150},
    // 1280 wide: the plot fits only without the gap (1287 px with it), at the
    // screen's right edge, the main dialog at its left; the day window fits
    // with the main dialog moved aside from the centre, as little as it must.
    {"1280x800 plot, main left", {0, 0, 1280, 800}, 0, 166, kPlotWidth, kPlotHeight, 597, 166, 0, 166},
    {"1280x800 plot, main centre", {0, 0, 1280, 800}, 342, 166, kPlotWidth, kPlotHeight, 597, 166, 0, 166},
    {"1280x800 plot, main right", {0, 0, 1280, 800}, 684, 166, kPlotWidth, kPlotHeight, 0, 166, 684, 166},
    {"1280x800 day, main left", {0, 0, 1280, 800}, 0, 166, kDayWidth, kDayHeight, 604, 166, 0, 166},
    {"1280x800 day, main centre", {0, 0, 1280, 800}, 342, 166, kDayWidth, kDayHeight, 711, 166, 107, 166},
    {"1280x800 day, main right", {0, 0, 1280, 800}, 684, 166, kDayWidth, kDayHeight, 107, 166, 684, 166},
    {"1280x1024 plot, main left", {0, 0, 1280, 1024}, 0, 278, kPlotWidth, kPlotHeight, 597, 278, 0, 278},
    {"1280x1024 plot, main centre", {0, 0, 1280, 1024}, 342, 278, kPlotWidth, kPlotHeight, 597, 278, 0, 278},
    {"1280x1024 plot, main right", {0, 0, 1280, 1024}, 684, 278, kPlotWidth, kPlotHeight, 0, 278, 684, 278},
    {"1280x1024 day, main left", {0, 0, 1280, 1024}, 0, 278, kDayWidth, kDayHeight, 604, 278, 0, 278},
    {"1280x1024 day, main centre", {0, 0, 1280, 1024}, 342, 278, kDayWidth, kDayHeight, 711, 278, 107, 278},
    {"1280x1024 day, main right", {0, 0, 1280, 1024}, 684, 278, kDayWidth, kDayHeight, 107, 278, 684, 278},
    // 1920 x 1080: the day window fits right of the centred main dialog; the
    // plot, 29 px short, moves it that far left.
    {"1920x1080 plot, main left", {0, 0, 1920, 1080}, 0, 306, kPlotWidth, kPlotHeight, 604, 306, 0, 306},
    {"1920x1080 plot, main centre", {0, 0, 1920, 1080}, 662, 306, kPlotWidth, kPlotHeight, 1237, 306, 633, 306},
    {"1920x1080 plot, main right", {0, 0, 1920, 1080}, 1324, 306, kPlotWidth, kPlotHeight, 633, 306, 1324, 306},
    {"1920x1080 day, main left", {0, 0, 1920, 1080}, 0, 306, kDayWidth, kDayHeight, 604, 306, 0, 306},
    {"1920x1080 day, main centre", {0, 0, 1920, 1080}, 662, 306, kDayWidth, kDayHeight, 1266, 306, 662, 306},
    {"1920x1080 day, main right", {0, 0, 1920, 1080}, 1324, 306, kDayWidth, kDayHeight, 747, 306, 1324, 306},
    // Level with the main dialog's top, shifted up only as far as the screen ends.
    {"1920x1080 day, main low", {0, 0, 1920, 1080}, 0, 600, kDayWidth, kDayHeight, 604, 548, 0, 600},
    // A portrait screen: below the main dialog at its top, above it at its bottom.
    {"800x1280 plot, main top", {0, 0, 800, 1280}, 102, 0, kPlotWidth, kPlotHeight, 102, 476, 102, 0},
    {"800x1280 plot, main bottom", {0, 0, 800, 1280}, 102, 812, kPlotWidth, kPlotHeight, 102, 381, 102, 812},
    // The second of two screens, and a work area below a 27-px panel.
    {"second screen plot, main centre", {1920, 0, 1280, 1024}, 2262, 278, kPlotWidth, kPlotHeight, 2517, 278, 1920,
     278},
    {"under a panel day, main high", {0, 27, 1920, 1053}, 0, 27, kDayWidth, kDayHeight, 604, 27, 0, 27},
    // A window larger than the screen keeps its left and top edge on it.
    {"too large", {0, 0, 1024, 768}, 100, 100, 1100, 800, 0, 0, 0, 100},
};
// clang-format on

class PlaceBesideTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceBesideTest, LeavesTheMainDialogInViewOrCoversTheLeast)
{
    const PlacementCase& c = GetParam();
    const ScreenRect main{c.mainLeft, c.mainTop, kMainWidth, kMainHeight};
    const WindowPlacement placed = PlaceBeside(c.screen, main, c.width, c.height);
    EXPECT_EQ(placed.window, (ScreenRect{c.windowLeft, c.windowTop, c.width, c.height}));
    EXPECT_EQ(placed.owner, (ScreenRect{c.mainLeftAfter, c.mainTopAfter, kMainWidth, kMainHeight}));
    // Whatever fits on the screen stays on it.
    for (const ScreenRect& r : {placed.window, placed.owner}) {
        if (r.width > c.screen.width || r.height > c.screen.height) continue;
        EXPECT_GE(r.left, c.screen.left) << r;
        EXPECT_GE(r.top, c.screen.top) << r;
        EXPECT_LE(r.Right(), c.screen.Right()) << r;
        EXPECT_LE(r.Bottom(), c.screen.Bottom()) << r;
    }
    // Side by side wherever the screen is wide enough for both.
    if (kMainWidth + c.width <= c.screen.width) {
        EXPECT_EQ(OverlapArea(placed.window, placed.owner), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PlaceBesideTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p != '\0'; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// A main dialog dragged partly off the screen, where neither window fits beside
// or above it wholly: a window fits beside the part that shows, covering none
// of it and moving nothing; where none fits there, the least is covered.
TEST(PlaceBeside, UsesTheRoomBesideTheShownPartOfADialogPartlyOffTheScreen)
{
    const ScreenRect screen{0, 0, 1024, 768};
    const struct {
        const char* what;
        ScreenRect main;
        int width;
        int height;
        WindowPlacement placed;
    } cases[] = {
        // 268 of its 468 rows show: the plot above them, the gap apart.
        {"plot, main off the bottom",
         {0, 500, kMainWidth, kMainHeight},
         kPlotWidth,
         kPlotHeight,
         {{0, 69, kPlotWidth, kPlotHeight}, {0, 500, kMainWidth, kMainHeight}}},
        // 431 rows above it, the plot's 423 and the gap exactly.
        {"plot, main off the bottom, just room",
         {0, 431, kMainWidth, kMainHeight},
         kPlotWidth,
         kPlotHeight,
         {{0, 0, kPlotWidth, kPlotHeight}, {0, 431, kMainWidth, kMainHeight}}},
        // 350 rows above it, too few: the least is covered, as for a dialog on
        // the screen (596 x 123 px, the main dialog moved up to the screen's bottom).
        {"plot, main off the bottom, no room",
         {0, 350, kMainWidth, kMainHeight},
         kPlotWidth,
         kPlotHeight,
         {{0, 0, kPlotWidth, kPlotHeight}, {0, 300, kMainWidth, kMainHeight}}},
        // 330 columns show: the day window left of them, level with its top.
        {"day, main off the right edge",
         {694, 150, kMainWidth, kMainHeight},
         kDayWidth,
         kDayHeight,
         {{117, 150, kDayWidth, kDayHeight}, {694, 150, kMainWidth, kMainHeight}}},
    };
    for (const auto& c : cases) {
        const WindowPlacement placed = PlaceBeside(screen, c.main, c.width, c.height);
        EXPECT_EQ(placed.window, c.placed.window) << c.what;
        EXPECT_EQ(placed.owner, c.placed.owner) << c.what;
    }
}

TEST(OverlapArea, CountsOnlyTheSharedPixels)
{
    const ScreenRect a{0, 0, 10, 10};
    EXPECT_EQ(OverlapArea(a, {5, 5, 10, 10}), 25);
    EXPECT_EQ(OverlapArea(a, {10, 0, 10, 10}), 0);  // touching
    EXPECT_EQ(OverlapArea(a, {9, 9, 10, 10}), 1);
    EXPECT_EQ(OverlapArea(a, {2, 2, 3, 3}), 9);  // inside
    EXPECT_EQ(OverlapArea(a, {0, 20, 10, 10}), 0);
}

}  // namespace
}  // namespace toolkit
