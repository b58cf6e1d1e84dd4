#pragma once
// What assistive technology gets of the toolkit's controls beyond Qt's own
// interfaces.
//
// Qt's own interface for a combo box calls it, on Linux, by the entry it
// shows and leaves its label to the labelled-by relation, so two lists beside
// one label ("Static Pressure", its unit) could not be told apart. A list of
// a toolkit dialog keeps a fixed name, the one the dialog gives it (or its
// label's text), and offers the entry it shows as its value and as a
// read-only text: Qt 6.4's AT-SPI bridge carries no Value text of a combo box
// and no Selection, and Orca reads a list's entry from its text. Its children
// (the open list, an editable list's entry) and its actions (open, press) are
// those of Qt's own.

#include <QComboBox>
#include <QLineEdit>

class QMenu;

namespace toolkit {

class Slider;
struct SliderScale;

// A drop-down list of a toolkit dialog: a QComboBox that accessibility knows.
class ListBox : public QComboBox {
public:
    explicit ListBox(QWidget* parent);

private:
    QString shown_;  // the entry a screen reader was last told of
};

// An entry field of a toolkit dialog: a QLineEdit that accessibility knows.
// Its interface is Qt's own but for its line, which is its whole text
// wherever the caret stands: through Qt 6.4's own interface Orca 43 reads an
// entry that Tab reaches one character short ("15 selected" for 150).
class Entry : public QLineEdit {
public:
    Entry(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}
    // Screen pixels of the character at offset, on the line as shown.
    QRect CharacterRect(int offset) const;

protected:
    // An empty entry reached by Tab has nothing to select: Qt's selecting
    // would only report a caret move before the focus, for which Orca 43
    // tells what became of the selection of the control left (a list's
    // entry: "Text unselected.") instead of the entry.
    void focusInEvent(QFocusEvent* event) override;
};

// Has a screen reader say text, without moving the focus or showing anything:
// a notification of the window (an empty widget that Qt reports with the
// notification role) appears with text as its name, which Orca speaks
// whatever has the focus. It appears after delayMs, or after the messages
// still waiting: Orca drops a notification that arrives in a burst of other
// events (its "deluge"), so the caller leaves time after many changes.
void AnnounceIn(QWidget* window, const QString& text, int delayMs);

// Describes entry by the entry that list shows while list is active (a unit
// list beside its value), and keeps the description current.
void DescribeByList(QComboBox& list, QWidget& entry);

// A slider's spoken value: what positions minimum() ... maximum() stand for,
// atMinimum ... atMaximum in unit, and exactly value at position; its
// accessible description is the unit.
void SetSpokenScale(Slider& slider, const SliderScale& scale);

// Has each entry of menu that shows a key of its own (its shortcut) tell that
// key to a screen reader as the entry's accelerator ("Copy Results Ctrl+C").
// Call before the menu's entries are added.
void SayEntryKeys(QMenu& menu);

// Installs the interfaces for ListBox, Entry, Slider, notification widgets and
// menu entries that say their keys once; call with the application object built.
void InstallAccessibleLists();

}  // namespace toolkit
