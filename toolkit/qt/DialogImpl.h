#pragma once
// The Qt dialog behind toolkit::Dialog. Its work is spread over three files:
// QtDialog.cpp (building, handlers, window menu, data exchange),
// ControlValues.cpp (what the program sets and reads of its controls) and
// ModalRun.cpp (the modal run, message box, save-file dialog and pause).

#include "toolkit/api/Dialog.h"
#include "toolkit/qt/Control.h"
#include "toolkit/qt/ControlKinds.h"
#include "toolkit/qt/ControlWidgets.h"
#include "toolkit/qt/MenuKeys.h"
#include "toolkit/qt/Pictures.h"

#include <QIcon>
#include <QKeySequence>
#include <QPointer>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace toolkit {

enum class Binding { Text, ListText, Number };

struct Bound {
    int id;
    Binding kind;
    std::string* text;
    double* number;
};

class QtDialog final : public Dialog, private ControlHost {
public:
    QtDialog(const DialogTemplate& t, QWidget* parent, QtDialog* owner);
    ~QtDialog() override;

    void On(int id, Event event, Handler handler) override;
    using Dialog::On;
    void OnChange(int id, ChangeHandler handler) override;
    void OnInit(std::function<void()> handler) override { init_ = std::move(handler); }
    void OnSystemCommand(std::function<void(int)> handler) override { sysCommand_ = std::move(handler); }

    int DoModal() override;
    void EndDialog(int result) override;
    void OnOK() override;
    void OnCancel() override { EndDialog(IdCancel); }
    std::unique_ptr<Dialog> CreateDialog(const DialogTemplate& t) override
    {
        return std::make_unique<QtDialog>(t, window_, this);
    }

    void BindText(int id, std::string& member) override { bindings_.push_back({id, Binding::Text, &member, nullptr}); }
    void BindListText(int id, std::string& member) override
    {
        bindings_.push_back({id, Binding::ListText, &member, nullptr});
    }
    void BindNumber(int id, double& member) override { bindings_.push_back({id, Binding::Number, nullptr, &member}); }
    bool UpdateData(bool save) override;

    void SetText(int id, const std::string& text) override;
    std::string GetText(int id) const override;
    CComboBox* ComboBox(int id) override;
    void EnableControl(int id, bool enable) override;
    bool IsControlEnabled(int id) const override;
    void SetFocus(int id) override;
    void SetControlIcon(int id, const Icon& icon) override;

    void SetSliderPos(int id, int position, bool redraw) override;
    int GetSliderPos(int id) const override;
    void SetSliderScale(int id, double atMinimum, double atMaximum, const std::string& unit, double value) override;
    void SetScrollRange(int id, int minimum, int maximum) override;
    void SetScrollPos(int id, int position) override;
    int GetScrollPos(int id) const override;

    void SetCheck(int id, bool checked) override;
    bool GetCheck(int id) const override;
    void CheckRadioButton(int first, int last, int chosen) override;
    int GetCheckedRadioButton(int first, int last) const override;

    void SetCaption(const std::string& caption) override { window_->setWindowTitle(ToQt(caption)); }
    std::string GetCaption() const override { return ToStd(window_->windowTitle()); }
    void SetWindowIcon(const Icon& icon) override { window_->setWindowIcon(IconOf(icon)); }
    void AppendMenuSeparator() override { menu_.push_back({0, {}}); }
    void AppendMenuEntry(int commandId, const std::string& text) override { menu_.push_back({commandId, text}); }
    void EnableMenuEntry(int commandId, bool enable) override
    {
        if (enable)
            inactiveMenu_.erase(commandId);
        else
            inactiveMenu_.insert(commandId);
    }
    bool IsMenuEntryEnabled(int commandId) const override { return inactiveMenu_.count(commandId) == 0; }
    void SetMenuEntryKey(int commandId, const std::string& key, bool yieldToSelection) override;
    void SetClipboardText(const std::string& text) override { PutTextOnClipboard(text); }

    void MessageBox(const std::string& text, MessageKind kind) override;
    using Dialog::MessageBox;
    std::optional<SaveFileChoice> ChooseSaveFile(const SaveFileRequest& request) override;
    void Pause(int ms) override;
    void Announce(const std::string& text) override;
    void Describe(int id, const std::string& text) override
    {
        if (QWidget* w = Widget(id)) w->setAccessibleDescription(ToQt(text));
    }
    void SetHeard(int id, bool heard) override
    {
        if (QWidget* w = Widget(id)) w->setAccessibleName(heard ? QString() : QStringLiteral(" "));
    }

    QDialog* Window() const { return window_; }
    QWidget* Widget(int id) const
    {
        const Control* c = Find(id);
        return c ? c->widget : nullptr;
    }

private:
    // ControlHost
    QWidget* HostWindow() const override { return window_; }
    void Dispatch(const Notification& n) override;
    void ChooseRadio(std::size_t index) override;
    void Scroll(std::size_t index, int action) override;
    bool Applying() const override { return applying_; }
    QWidget* WidgetAt(std::size_t index) const override { return controls_[index].widget; }

    Control* Find(int id);
    const Control* Find(int id) const;
    void Build();
    void DefaultAction(const Notification& n);
    void CancelRequest();
    void ShowMenu(QPoint global);
    void ChooseMenuEntry(int commandId);
    void Touch(Control& c);
    void Apply(Control& c);
    void Flush();
    void FlushAll();
    void SelectListText(Control& c, const std::string& text);

    DialogTemplate t_;
    QtDialog* owner_;
    QPointer<DialogWindow> window_;
    std::vector<Control> controls_;
    std::map<std::pair<int, Event>, Handler> handlers_;
    std::function<void()> init_;
    std::function<void(int)> sysCommand_;
    std::vector<Bound> bindings_;
    std::vector<std::pair<int, std::string>> menu_;  // id 0: separator
    std::set<int> inactiveMenu_;
    std::vector<std::string> announcements_;  // collected while a handler runs
    QPointer<QWidget> focusReturn_;           // inactive while a handler runs, had the focus
    int shownChanges_ = 0;                    // controls changed since the last announcement
    static constexpr int kAnnounceDelayPerChangeMs = 8;
    static constexpr int kLongestAnnounceDelayMs = 1500;
    std::map<int, QKeySequence> menuKeys_;
    std::map<int, QObject*> menuKeyWatches_;  // owned by the window
    int depth_ = 0;                           // handlers running
    bool applying_ = false;                   // the dialog itself is changing widgets
    bool ended_ = false;
    int result_ = IdCancel;
};

}  // namespace toolkit
