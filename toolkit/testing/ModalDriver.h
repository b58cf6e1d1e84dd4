#pragma once
// Helpers for tests that drive the toolkit's real Qt windows under the
// offscreen platform: the application object, and answers to modal dialogs,
// message boxes and menus that open while the test is blocked in them.

#include <QRect>
#include <QStyle>
#include <QString>

#include <functional>
#include <memory>

class QAbstractSpinBox;
class QMenu;
class QScrollBar;
class QWidget;

namespace toolkit::driver {

// Builds the program's application object on first use (name: the caption of
// message boxes) and keeps it for the rest of the test program. From then on a
// modal window or menu that stays unanswered for 20 s fails the running test
// and is closed.
void EnsureApplication(const char* name = "Toolkit test");

// Waits (from a timer, up to timeoutMs) for a modal window other than the one
// active now, then, once the window system has made it the active window (keys
// sent before then reach no one), calls answer with it. The flag turns true
// once answered.
std::shared_ptr<bool> WhenModal(std::function<void(QWidget*)> answer, int timeoutMs = 10000);
// The same for a pop-up menu.
std::shared_ptr<bool> WhenPopup(std::function<void(QMenu*)> answer, int timeoutMs = 10000);

// Triggers the entry of menu whose text (shortcut marks removed) is text; false when none is.
bool TriggerMenuEntry(QMenu* menu, const QString& text);
// Presses the button with this text (shortcut marks removed) in window; false when none has it.
bool ClickButton(QWidget* window, const QString& text);

// Where a part of a scroll bar (SC_ScrollBarAddLine, ...SubPage, ...Slider) or of
// a spin button (SC_SpinBoxUp, SC_SpinBoxDown) lies, in the widget's own pixels.
QRect ScrollBarPart(QScrollBar* bar, QStyle::SubControl part);
QRect SpinButtonPart(QAbstractSpinBox* spin, QStyle::SubControl part);
// A left click in the middle of that part.
void ClickPart(QScrollBar* bar, QStyle::SubControl part);
void ClickPart(QAbstractSpinBox* spin, QStyle::SubControl part);

}  // namespace toolkit::driver
