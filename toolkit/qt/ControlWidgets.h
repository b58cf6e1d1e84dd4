#pragma once
// The widgets of the toolkit's own making: the dialog window, the bare spin
// button, the slider that reports its release, the radio button whose group
// the dialog keeps, and an event filter that calls a function.

#include "toolkit/qt/SpinCount.h"

#include <QAbstractSpinBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QString>

#include <functional>
#include <utility>

namespace toolkit {

// The dialog window: Escape and the close box become a cancel request, a
// right click on the dialog opens its window menu.
class DialogWindow : public QDialog {
public:
    using QDialog::QDialog;
    std::function<void()> onCancelRequest;
    std::function<void(QPoint, bool byKeyboard)> onMenu;

    void reject() override
    {
        if (onCancelRequest) onCancelRequest();
    }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        if (onMenu) onMenu(event->globalPos(), event->reason() == QContextMenuEvent::Keyboard);
    }
};

// A bare spin button: two arrows, no text. A step becomes a request with the
// signed count, -1 for one step of the upper arrow; nothing moves by itself.
class SpinButton : public QAbstractSpinBox {
public:
    explicit SpinButton(QWidget* parent) : QAbstractSpinBox(parent)
    {
        setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        lineEdit()->hide();
        setFocusPolicy(Qt::NoFocus);
    }
    std::function<void(int)> onRequest;

    void stepBy(int steps) override
    {
        const int count = held_.isValid() ? HeldSpinCount(held_.elapsed()) : 1;
        if (onRequest) onRequest(-steps * count);
    }

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    void mousePressEvent(QMouseEvent* event) override
    {
        held_.start();
        QAbstractSpinBox::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        held_.invalidate();
        QAbstractSpinBox::mouseReleaseEvent(event);
    }

private:
    QElapsedTimer held_;  // since an arrow was pressed, while it is held
};

// What a slider's positions stand for, for a screen reader (Accessibility.h).
struct SliderScale {
    double atMinimum = 0, atMaximum = 100;  // at the slider's minimum and maximum
    QString unit;                           // empty: no scale, the position is heard
    int position = -1;
    double value = 0;  // what position stands for exactly
};

class Slider : public QSlider {
public:
    explicit Slider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
    {
        // The exact value holds until the position changes.
        connect(this, &QSlider::valueChanged, this, [this](int position) {
            if (position != scale.position) scale.position = -1;
        });
    }
    std::function<void()> onRelease;
    SliderScale scale;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QSlider::mouseReleaseEvent(event);
        if (onRelease) onRelease();
    }
};

// A radio button whose group the dialog keeps: a click always checks it and
// the dialog clears the others of its group. The arrow keys move the focus
// along the dialog's focus order, as on a button outside any group, rather
// than within the group.
class RadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;
    std::function<void()> onChoose;

protected:
    void nextCheckState() override
    {
        if (onChoose) onChoose();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right) {
            QRadioButton::keyPressEvent(event);
            return;
        }
        const QWidget* w = parentWidget() ? parentWidget() : this;
        const bool reverse = w->layoutDirection() == Qt::RightToLeft;
        focusNextPrevChild(!(key == Qt::Key_Up || key == Qt::Key_Left || (key == Qt::Key_Right && reverse)));
    }
};

class EventHook : public QObject {
public:
    EventHook(QObject* parent, std::function<bool(QEvent*)> fn) : QObject(parent), fn_(std::move(fn)) {}
    bool eventFilter(QObject*, QEvent* event) override { return fn_(event); }

private:
    std::function<bool(QEvent*)> fn_;
};

}  // namespace toolkit
