#pragma once
// Where a window opened from a dialog goes so that the dialog's controls stay
// in view: the geometry alone, in screen pixels, without Qt (the toolkit's Qt
// side, PlaceBesideOwner in toolkit/Toolkit.h, reads and moves the windows).
//
// Every rectangle is a window's outer frame (title bar and borders included):
// left and top of its first pixel, width and height in pixels.

namespace toolkit {

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int Right() const { return left + width; }   // one past the last column
    int Bottom() const { return top + height; }  // one past the last row
    bool operator==(const ScreenRect&) const = default;
};

// Pixels of an overlap of two rectangles (0 when they only touch or are apart).
long OverlapArea(const ScreenRect& a, const ScreenRect& b);

// The room left between the two windows, pixels.
inline constexpr int kWindowGap = 8;

struct WindowPlacement {
    ScreenRect window;  // the new window's frame
    ScreenRect owner;   // the dialog's frame, moved only where that gains room
};

// Where a new window of width x height pixels goes beside owner, the frame of
// the dialog it opens from, on the screen's work area (screen):
//
// 1. beside owner, the gap apart, where the screen has room without moving
//    it: to its right, else to its left, else below, else above; level with
//    its top (its left below or above), shifted only to stay on the screen;
// 2. else owner moves aside as little as it must so that both fit side by
//    side (right or left, the side that moves it less; then below or above);
// 3. else, where even the screen's whole width and height are too small for
//    both, owner and window go to opposite edges of the screen, on the side
//    that covers the least of owner (right or left before below or above at
//    the same overlap); but an owner partly off the screen that leaves
//    room, the gap apart, beside the part of it on the screen stays where
//    it is, the window there (as in 1), covering none of it in view.
//
// Both stay wholly on the screen where they fit on it (a window larger than
// the screen keeps its left and top edge on it; an owner left where it is by
// the last case of 3 stays as far off the screen as it was).
WindowPlacement PlaceBeside(const ScreenRect& screen, const ScreenRect& owner, int width, int height);

}  // namespace toolkit
