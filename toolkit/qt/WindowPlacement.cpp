// A window opened from a dialog placed beside it on the dialog's screen.
#include "toolkit/api/WindowPlacement.h"
#include "toolkit/qt/QtDialog.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

namespace toolkit {

namespace {

ScreenRect RectOf(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }

}  // namespace

void PlaceBesideOwner(QWidget& window)
{
    QWidget* owner = window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
    if (owner == nullptr || !owner->isVisible() || owner->screen() == nullptr) return;
    const QRect ownerFrame = owner->frameGeometry();
    // A window not shown yet has no frame: it gets the owner's title bar and borders.
    const QSize frame = ownerFrame.size() - owner->size();
    const QSize size = window.size() + frame;
    const WindowPlacement placed = PlaceBeside(RectOf(owner->screen()->availableGeometry()), RectOf(ownerFrame),
                                               size.width(), size.height());
    // move() places a window's frame.
    if (placed.owner.left != ownerFrame.left() || placed.owner.top != ownerFrame.top())
        owner->move(placed.owner.left, placed.owner.top);
    window.move(placed.window.left, placed.window.top);
}

}  // namespace toolkit
