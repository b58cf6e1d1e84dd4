#pragma once
// The dialog toolkit as program logic sees it: a dialog built from a template
// (DialogTemplate.h), its controls reached by id. No Qt here; the Qt
// implementation is the `toolkit` target (toolkit/Toolkit.h).
//
// Usage:
//
//     const toolkit::DialogTemplate kSpeeds{101, "Atmosphere and speeds", 253, 174,
//         "MS Sans Serif", 8, toolkit::DialogStyle::SystemMenu | toolkit::DialogStyle::NoCancel, {
//         {1003, toolkit::ControlKind::Edit, "", toolkit::Style::None, 44, 25, 39, 12},
//         {1001, toolkit::ControlKind::ScrollBar, "", toolkit::Style::None, 11, 7, 231, 14},
//         {1, toolkit::ControlKind::PushButton, "Exit", toolkit::Style::DefaultButton, 210, 155, 33, 14},
//     }};
//     std::unique_ptr<toolkit::Dialog> dlg = toolkit::CreateDialog(kSpeeds);   // Toolkit.h
//     dlg->SetScrollRange(1001, 1, 45000);
//     dlg->OnChange(1003, [](toolkit::Dialog& d, int id, int reason) { ... d.SetText(1003, "0"); });
//     dlg->DoModal();   // returns IdOk or IdCancel
//
// MFC-style dialogs bind members and handle events by control and kind:
//
//     dlg->BindListText(1000, altitudeKindText);      // exchanged by UpdateData
//     dlg->BindNumber(1002, sweepStart);
//     dlg->On(1004, toolkit::Event::Clicked, [this] { EnterValues(); });
//     dlg->On(1007, toolkit::Event::SpinRequest, [this](const toolkit::Notification& n) { AltitudeSpin(n.value); });
//     auto sweep = dlg->CreateDialog(kSweepTemplate);  // modal over dlg
//
// Handlers run one at a time on the user-interface thread. While a handler
// runs, the texts, check marks and positions it sets are collected (a get
// returns what was set) and appear together when it returns; applying them
// never calls a handler, and no control the program changes calls one either.
// Message boxes, pauses, modal runs and file dialogs show what was collected
// first. Lists (CComboBox) and making controls active or inactive take effect
// at once.

#include "toolkit/api/ComboBox.h"
#include "toolkit/api/DialogTemplate.h"
#include "toolkit/api/Icon.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace toolkit {

// Ends of a modal run, and command ids with a meaning of their own: a push
// button with id IdOk (IdCancel) that has no Clicked handler ends the dialog
// with OnOK (OnCancel); Escape and the close box send IdCancel; IdHelp shows
// the toolkit's help notice.
inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;
inline constexpr int IdHelp = 57670;

enum class Event {
    Clicked,      // push button, radio button, check box: pressed by the user
    Changed,      // edit: each user change of its text (keystroke, paste, deletion);
                  // scroll bar: each scroll action; slider: each position change;
                  // combo box: the user picked another entry
    SpinRequest,  // spin button: value = the signed count, -1 for one press of the
                  // upper arrow, +1 for the lower one; a held arrow repeats with
                  // counts of 5 after two seconds and 20 after five; sent before it moves
    Released,     // slider: mouse released on it
    FocusLost,    // edit: focus moved to another control of the dialog
};

struct Notification {
    int id = NoId;
    Event event = Event::Changed;
    int value = 0;  // SpinRequest: the count; Changed of a scroll bar or slider: its position
};

using Handler = std::function<void(const Notification&)>;
// A QuickWin-style change handler: the dialog, the control id, a reason code
// (the Event as an integer).
using ChangeHandler = std::function<void(class Dialog&, int id, int reason)>;

// A further file type the save-file dialog offers.
struct SaveFileType {
    std::string label;      // e.g. "CSV"
    std::string pattern;    // e.g. "*.csv"; empty lists every file
    std::string extension;  // added to a name typed without one while this type is chosen
};

// What the save-file dialog shows and returns.
struct SaveFileRequest {
    std::string title;
    // The first file type, chosen when the dialog opens.
    std::string fileTypeLabel;                // e.g. "txt"
    std::string fileTypePattern;              // e.g. "*.txt"; empty lists every file
    std::string defaultExtension;             // added to a name typed without one, e.g. "txt"
    std::vector<SaveFileType> moreFileTypes;  // offered after the first, in this order
    std::string initialFolder;                // a missing folder opens the current one
    std::string initialName;
    bool confirmReplace = true;      // ask before an existing file is replaced
    std::size_t pathCapacity = 500;  // longest path accepted, characters
};

// What the user chose in the save-file dialog.
struct SaveFileChoice {
    SaveFileChoice(std::string chosenPath = {}, std::size_t chosenType = 0)
        : path(std::move(chosenPath)), fileType(chosenType)
    {}
    std::string path;
    std::size_t fileType;  // 0: the request's first type; i + 1: moreFileTypes[i]

    bool operator==(const SaveFileChoice&) const = default;
};

class Dialog {
public:
    virtual ~Dialog() = default;

    // --- events ---------------------------------------------------------
    // One handler per control and event; a later registration replaces it.
    virtual void On(int id, Event event, Handler handler) = 0;
    void On(int id, Event event, std::function<void()> handler)
    {
        On(id, event, Handler([h = std::move(handler)](const Notification&) { h(); }));
    }
    // The one change handler of a control: edits (Changed), scroll bars
    // (Changed), push and radio buttons (Clicked), combo boxes (Changed).
    virtual void OnChange(int id, ChangeHandler handler) = 0;
    // Called by DoModal after the controls are written from their members and
    // before the window is shown.
    virtual void OnInit(std::function<void()> handler) = 0;
    // Chosen entries of the window menu (AppendMenuEntry), with their command id.
    virtual void OnSystemCommand(std::function<void(int commandId)> handler) = 0;

    // --- modal run --------------------------------------------------------
    // Shows the dialog modally; returns the result given to EndDialog.
    virtual int DoModal() = 0;
    virtual void EndDialog(int result) = 0;
    // Reads the controls into their members; ends with IdOk when that succeeds.
    virtual void OnOK() = 0;
    virtual void OnCancel() = 0;
    // A dialog owned by this one (modal over it), from its template.
    virtual std::unique_ptr<Dialog> CreateDialog(const DialogTemplate& t) = 0;

    // --- data exchange ------------------------------------------------------
    // Members bound to controls, exchanged in binding order by UpdateData.
    // Text: entry and static texts, captions. ListText: the text a list shows;
    // written, it selects the first entry that begins with it, letter case
    // ignored (an editable list shows it as typed when none does). Number: the
    // shortest form with up to 15 significant digits; read, a text that is no
    // number gets the message "Please enter a number.", the member keeps its
    // value and the control gets the focus.
    virtual void BindText(int id, std::string& member) = 0;
    virtual void BindListText(int id, std::string& member) = 0;
    virtual void BindNumber(int id, double& member) = 0;
    // save = true: controls to members (false when a number was refused);
    // save = false: members to controls.
    virtual bool UpdateData(bool save) = 0;

    // --- controls by id -------------------------------------------------------
    virtual void SetText(int id, const std::string& text) = 0;
    virtual std::string GetText(int id) const = 0;
    // The list of a combo box, nullptr for any other id.
    virtual CComboBox* ComboBox(int id) = 0;
    virtual void EnableControl(int id, bool enable) = 0;
    virtual bool IsControlEnabled(int id) const = 0;
    virtual void SetFocus(int id) = 0;
    // Picture of a push button or a picture control.
    virtual void SetControlIcon(int id, const Icon& icon) = 0;

    // Sliders: range 0 ... 100; a position outside shows at the nearest end.
    virtual void SetSliderPos(int id, int position, bool redraw = true) = 0;
    virtual int GetSliderPos(int id) const = 0;
    // What a screen reader hears of a slider: the value its position stands
    // for, atMinimum at position 0 to atMaximum at 100 in a straight line, and
    // its unit; at the position it has now (or was just set to), value, which
    // may lie between two positions. Without a scale it hears the position.
    virtual void SetSliderScale(int id, double atMinimum, double atMaximum, const std::string& unit, double value) = 0;

    // Scroll bars: a set position is stored unchanged even outside the range
    // (the thumb shows at the nearer end); a scroll action steps from the
    // stored position (arrows 1, trough 10, ends to the range ends, dragging to
    // the thumb's position) and the result is clamped to the range.
    virtual void SetScrollRange(int id, int minimum, int maximum) = 0;
    virtual void SetScrollPos(int id, int position) = 0;
    virtual int GetScrollPos(int id) const = 0;

    // Radio buttons and check boxes.
    virtual void SetCheck(int id, bool checked) = 0;
    virtual bool GetCheck(int id) const = 0;
    // Checks chosen and clears every other radio button with an id in first ... last.
    virtual void CheckRadioButton(int first, int last, int chosen) = 0;
    // The checked radio button with an id in first ... last, 0 when none is.
    virtual int GetCheckedRadioButton(int first, int last) const = 0;

    // --- window -----------------------------------------------------------
    virtual void SetCaption(const std::string& caption) = 0;
    virtual std::string GetCaption() const = 0;
    virtual void SetWindowIcon(const Icon& icon) = 0;
    // The window menu's program entries. A desktop can't always extend the
    // window's own menu, so they are shown in the dialog's context menu (right
    // click on the dialog, or Shift+F10 / the Menu key) after its usual entries.
    virtual void AppendMenuSeparator() = 0;
    virtual void AppendMenuEntry(int commandId, const std::string& text) = 0;
    // An inactive entry shows greyed, can't be chosen, and its key does nothing.
    // Entries are active when appended.
    virtual void EnableMenuEntry(int commandId, bool enable) = 0;
    virtual bool IsMenuEntryEnabled(int commandId) const = 0;
    // A key that chooses the entry commandId from any control of the dialog,
    // shown beside the entry: a key in its portable text form ("Ctrl+G"). With
    // yieldToSelection the key keeps its usual meaning while the control with
    // the focus has selected text (so "Ctrl+C" still copies that text).
    virtual void SetMenuEntryKey(int commandId, const std::string& key, bool yieldToSelection) = 0;

    // --- services -----------------------------------------------------------
    // A modal message box with the program's name as caption and an OK button;
    // a warning unless it only informs.
    enum class MessageKind { Warning, Information };
    virtual void MessageBox(const std::string& text, MessageKind kind) = 0;
    void MessageBox(const std::string& text) { MessageBox(text, MessageKind::Warning); }
    // The full path and the file type chosen, or nothing when the user cancelled.
    virtual std::optional<SaveFileChoice> ChooseSaveFile(const SaveFileRequest& request) = 0;
    // The full path chosen, or nothing when the user cancelled.
    std::optional<std::string> SaveFileDialog(const SaveFileRequest& request)
    {
        std::optional<SaveFileChoice> choice = ChooseSaveFile(request);
        if (!choice) return std::nullopt;
        return std::move(choice->path);
    }
    // Puts text on the desktop's clipboard as plain text (UTF-8 here).
    virtual void SetClipboardText(const std::string& text) = 0;
    // Waits ms milliseconds; the windows repaint meanwhile but take no input
    // (keys and clicks made during the pause are dropped).
    virtual void Pause(int ms) = 0;
    // Tells a screen reader what an action did, without moving the focus or
    // changing what the window shows. Said once what was collected is shown
    // (when the handler returns, or at a pause, message box or modal run).
    virtual void Announce(const std::string& text) = 0;
    // What a screen reader hears after a control's name and value, such as
    // the unit of the number it shows; nothing changes on screen.
    virtual void Describe(int id, const std::string& text) = 0;
    // Whether a screen reader hears a label's text (true from the start). A
    // label that keeps showing a text no longer true of the window, such as a
    // complaint about values since mended, is passed over while not heard: its
    // name reads as one blank (a label with no name would be read by its text).
    virtual void SetHeard(int id, bool heard) = 0;
};

}  // namespace toolkit
