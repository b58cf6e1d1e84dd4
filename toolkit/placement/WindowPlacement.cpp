#include "toolkit/api/WindowPlacement.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace toolkit {

namespace {

// A position for an extent of size on [low, high): as near to wanted as the
// room allows, never before low.
int Within(int wanted, int size, int low, int high) { return std::max(low, std::min(wanted, high - size)); }

enum class Side { Right, Left, Below, Above };

// One way of placing the window on a side of the owner, and what it costs.
struct Candidate {
    WindowPlacement placement;
    long overlap = 0;  // pixels of the owner that the window covers
    int moved = 0;     // pixels the owner moved, along the side's axis
};

// The owner's position along one axis (start, size) and the window's size
// there, on the screen's extent [low, high): the owner's new start and the
// window's start, the window after the owner (after = true) or before it.
struct Along {
    int owner;
    int window;
};
Along PlaceAlong(int ownerStart, int ownerSize, int size, int low, int high, bool after)
{
    const int needed = ownerSize + kWindowGap + size;
    if (needed <= high - low) {
        // Both fit: the owner moves only as far as the window needs.
        const int owner = after ? Within(ownerStart, needed, low, high) : std::max(ownerStart, low + size + kWindowGap);
        const int start = Within(owner, ownerSize, low, high);
        return {start, after ? start + ownerSize + kWindowGap : start - kWindowGap - size};
    }
    // Too little room for both: at opposite edges, overlapping the least.
    if (after) return {low, Within(high - size, size, low, high)};
    return {Within(high - ownerSize, ownerSize, low, high), low};
}

Candidate Place(Side side, const ScreenRect& screen, const ScreenRect& owner, int width, int height)
{
    Candidate c;
    ScreenRect& o = c.placement.owner;
    ScreenRect& w = c.placement.window;
    o = owner;
    w.width = width;
    w.height = height;
    if (side == Side::Right || side == Side::Left) {
        const Along x = PlaceAlong(owner.left, owner.width, width, screen.left, screen.Right(), side == Side::Right);
        o.left = x.owner;
        w.left = x.window;
        w.top = Within(o.top, height, screen.top, screen.Bottom());
        c.moved = std::abs(o.left - owner.left);
    } else {
        const Along y = PlaceAlong(owner.top, owner.height, height, screen.top, screen.Bottom(), side == Side::Below);
        o.top = y.owner;
        w.top = y.window;
        w.left = Within(o.left, width, screen.left, screen.Right());
        c.moved = std::abs(o.top - owner.top);
    }
    c.overlap = OverlapArea(o, w);
    return c;
}

// The part of r on the screen (empty when none is).
ScreenRect ShownPart(const ScreenRect& r, const ScreenRect& screen)
{
    const int left = std::max(r.left, screen.left);
    const int top = std::max(r.top, screen.top);
    return {left, top, std::max(0, std::min(r.Right(), screen.Right()) - left),
            std::max(0, std::min(r.Bottom(), screen.Bottom()) - top)};
}

}  // namespace

long OverlapArea(const ScreenRect& a, const ScreenRect& b)
{
    const long across = std::min(a.Right(), b.Right()) - std::max(a.left, b.left);
    const long down = std::min(a.Bottom(), b.Bottom()) - std::max(a.top, b.top);
    return across > 0 && down > 0 ? across * down : 0;
}

WindowPlacement PlaceBeside(const ScreenRect& screen, const ScreenRect& owner, int width, int height)
{
    constexpr std::array kSides = {Side::Right, Side::Left, Side::Below, Side::Above};
    std::array<Candidate, kSides.size()> candidates;
    for (std::size_t i = 0; i < kSides.size(); ++i) candidates[i] = Place(kSides[i], screen, owner, width, height);
    // The first side that needs no move and covers nothing.
    for (const Candidate& c : candidates)
        if (c.overlap == 0 && c.moved == 0) return c.placement;
    // Else the least overlap; at the same overlap a side by side placement
    // before one above the other, then the smaller move.
    const Candidate* best = &candidates[0];
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        const Candidate& c = candidates[i];
        const bool sameAxis = (i < 2) == (best - candidates.data() < 2);
        if (c.overlap < best->overlap || (c.overlap == best->overlap && sameAxis && c.moved < best->moved)) best = &c;
    }
    if (best->overlap > 0) {
        // A dialog partly off the screen may still have room beside the part
        // of it that shows: there the window covers none of its controls in
        // view, and the dialog stays where it is.
        const ScreenRect shown = ShownPart(owner, screen);
        if (shown != owner && shown.width > 0 && shown.height > 0)
            for (const Side side : kSides) {
                const Candidate c = Place(side, screen, shown, width, height);
                if (c.overlap == 0 && c.moved == 0) return {c.placement.window, owner};
            }
    }
    return best->placement;
}

}  // namespace toolkit
