#include "toolkit/qt/QtDialog.h"

#include "toolkit/Toolkit.h"
#include "toolkit/api/NumberText.h"
#include "toolkit/qt/Accessibility.h"
#include "toolkit/qt/DialogImpl.h"
#include "toolkit/qt/FocusOrder.h"
#include "toolkit/qt/MenuKeys.h"
#include "toolkit/qt/Naming.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

#include <cstdio>

namespace toolkit {

namespace {

// Qt's line edit lays out its first, empty text in the application's font
// before it takes the font of its window, and so loads that font as well,
// though no control of the dialog shows it (about half a millisecond of a
// program's start). While the controls are built, the application's font is
// the dialog's; then it is what it was again. Only the default font changes:
// the fonts the desktop gives kinds of widgets (menus, message boxes) stay.
class ApplicationFontWhileBuilding {
public:
    explicit ApplicationFontWhileBuilding(const QFont& font) : saved_(QGuiApplication::font())
    {
        QGuiApplication::setFont(font);
    }
    ~ApplicationFontWhileBuilding() { QGuiApplication::setFont(saved_); }
    ApplicationFontWhileBuilding(const ApplicationFontWhileBuilding&) = delete;
    ApplicationFontWhileBuilding& operator=(const ApplicationFontWhileBuilding&) = delete;

private:
    QFont saved_;
};

}  // namespace

QtDialog::QtDialog(const DialogTemplate& t, QWidget* parent, QtDialog* owner)
    : t_(t), owner_(owner), window_(new DialogWindow(parent))
{
    Build();
}

QtDialog::~QtDialog() { delete window_.data(); }

void QtDialog::Build()
{
    InstallAccessibleLists();
    Qt::WindowFlags flags = (window_->parentWidget() ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint;
    if (t_.style & DialogStyle::SystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (t_.style & DialogStyle::MinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
    window_->setWindowFlags(flags);
    window_->setWindowTitle(ToQt(t_.caption));
    window_->setFont(TemplateFont(t_));
    window_->onCancelRequest = [this] { CancelRequest(); };
    window_->onMenu = [this](QPoint global, bool byKeyboard) { ShowMenu(global, byKeyboard); };

    const BaseUnits base = BaseUnitsOf(window_->font());
    const PixelRect size = ToPixels(base, 0, 0, t_.width, t_.height);
    window_->setFixedSize(size.w, size.h);

    controls_.reserve(t_.controls.size());
    for (const ControlTemplate& ct : t_.controls) controls_.push_back(Control{ct});
    {
        const ApplicationFontWhileBuilding dialogFont(window_->font());
        for (std::size_t i = 0; i < controls_.size(); ++i) BuildControl(*this, controls_[i], i, base);
    }
    // Frames lie behind what they surround and let clicks through.
    for (Control& c : controls_)
        if (c.t.kind == ControlKind::GroupBox) c.widget->lower();
    BuildGroups(controls_);
    BuildNames(controls_);
    BuildFocus(controls_);
    BuildKeys(controls_, window_);

    if (t_.style & DialogStyle::SystemMenu) {
        for (const QKeySequence& key : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
            auto* shortcut = new QShortcut(key, window_);
            QObject::connect(shortcut, &QShortcut::activated, window_, [this] {
                QWidget* at = window_->focusWidget() ? window_->focusWidget() : window_.data();
                ShowMenu(at->mapToGlobal(QPoint(0, at->height())), true);
            });
        }
    }
}

Control* QtDialog::Find(int id)
{
    if (id == NoId) return nullptr;
    for (Control& c : controls_)
        if (c.t.id == id) return &c;
    return nullptr;
}

const Control* QtDialog::Find(int id) const { return const_cast<QtDialog*>(this)->Find(id); }

void QtDialog::On(int id, Event event, Handler handler) { handlers_[{id, event}] = std::move(handler); }

void QtDialog::OnChange(int id, ChangeHandler handler)
{
    const Control* c = Find(id);
    if (!c) return;
    Event event = Event::Changed;
    switch (c->t.kind) {
    case ControlKind::PushButton:
    case ControlKind::RadioButton:
    case ControlKind::CheckBox: event = Event::Clicked; break;
    case ControlKind::SpinButton: event = Event::SpinRequest; break;
    default: break;
    }
    On(id, event,
       Handler([this, h = std::move(handler)](const Notification& n) { h(*this, n.id, static_cast<int>(n.event)); }));
}

void QtDialog::Dispatch(const Notification& n)
{
    // One handler at a time, and nothing that the program or the toolkit itself
    // changes calls one.
    if (applying_ || depth_ > 0) return;
    const auto it = handlers_.find({n.id, n.event});
    ++depth_;
    if (it != handlers_.end())
        it->second(n);
    else
        DefaultAction(n);
    --depth_;
    if (depth_ == 0) {
        focusReturn_ = nullptr;  // left inactive: the focus stays where it went
        Flush();
    }
    std::fflush(stdout);  // what the handler printed shows in a frame's text output
}

void QtDialog::DefaultAction(const Notification& n)
{
    if (n.event != Event::Clicked) return;
    if (n.id == IdOk)
        OnOK();
    else if (n.id == IdCancel)
        OnCancel();
    else if (n.id == IdHelp)
        MessageBox("No help is available for this program.", MessageKind::Information);
}

void QtDialog::CancelRequest()
{
    if (t_.style & DialogStyle::NoCancel) return;
    Dispatch({IdCancel, Event::Clicked, 0});
}

void QtDialog::ShowMenu(QPoint global, bool byKeyboard)
{
    if (!(t_.style & DialogStyle::SystemMenu) || depth_ > 0) return;
    QMenu menu(window_);
    SayEntryKeys(menu);
    if (t_.style & DialogStyle::MinimizeBox)
        QObject::connect(menu.addAction(QStringLiteral("Mi&nimize")), &QAction::triggered, window_,
                         [this] { window_->showMinimized(); });
    if (!(t_.style & DialogStyle::NoCancel))
        QObject::connect(menu.addAction(QStringLiteral("&Close")), &QAction::triggered, window_,
                         [this] { CancelRequest(); });
    for (const auto& [commandId, text] : menu_) {
        if (commandId == 0) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(ToQt(text));
        action->setEnabled(IsMenuEntryEnabled(commandId));
        if (const auto key = menuKeys_.find(commandId); key != menuKeys_.end()) {
            action->setShortcut(key->second);  // shown only: the dialog watches the key itself
            action->setShortcutContext(Qt::WidgetShortcut);
        }
        QObject::connect(action, &QAction::triggered, window_, [this, id = commandId] { ChooseMenuEntry(id); });
    }
    if (menu.isEmpty()) return;
    if (byKeyboard) {
        const QList<QAction*> entries = menu.actions();
        const auto first = std::find_if(entries.begin(), entries.end(),
                                        [](const QAction* a) { return !a->isSeparator() && a->isEnabled(); });
        // Once shown: Qt chooses no entry of a menu as it opens.
        if (first != entries.end())
            QTimer::singleShot(0, &menu, [&menu, action = *first] { menu.setActiveAction(action); });
    }
    menu.exec(global);
}

void QtDialog::ChooseMenuEntry(int commandId)
{
    if (!sysCommand_ || depth_ > 0 || !IsMenuEntryEnabled(commandId)) return;
    ++depth_;
    sysCommand_(commandId);
    --depth_;
    if (depth_ == 0) Flush();
}

void QtDialog::SetMenuEntryKey(int commandId, const std::string& key, bool yieldToSelection)
{
    const QKeySequence sequence(ToQt(key), QKeySequence::PortableText);
    QObject*& watch = menuKeyWatches_[commandId];
    delete watch;  // a later key replaces the earlier one
    watch = WatchMenuKey(window_, sequence, yieldToSelection, [this, commandId] { ChooseMenuEntry(commandId); });
    menuKeys_[commandId] = sequence;
}

// --- data exchange -----------------------------------------------------------

bool QtDialog::UpdateData(bool save)
{
    for (const Bound& b : bindings_) {
        Control* c = Find(b.id);
        if (!c) continue;
        if (!save) {
            if (b.kind == Binding::Number)
                SetText(b.id, ShortestText(*b.number));
            else if (b.kind == Binding::ListText && c->list)
                SelectListText(*c, *b.text);
            else
                SetText(b.id, *b.text);
            continue;
        }
        const std::string text = GetText(b.id);
        if (b.kind != Binding::Number) {
            *b.text = text;
            continue;
        }
        if (const std::optional<double> value = ParseNumber(text)) {
            *b.number = *value;
            continue;
        }
        MessageBox("Please enter a number.");
        ++depth_;  // moving the focus there calls no handler
        SetFocus(b.id);
        --depth_;
        if (depth_ == 0) Flush();
        return false;
    }
    return true;
}

void QtDialog::SelectListText(Control& c, const std::string& text)
{
    if (c.list->SelectPrefix(text)) return;
    // An editable list shows the text as typed; a drop list keeps its selection.
    if (c.list->Widget()->isEditable()) c.list->Widget()->setEditText(ToQt(text));
}

QDialog* WindowOf(Dialog& dialog)
{
    auto* d = dynamic_cast<QtDialog*>(&dialog);
    return d ? d->Window() : nullptr;
}

QWidget* WidgetOf(Dialog& dialog, int id)
{
    auto* d = dynamic_cast<QtDialog*>(&dialog);
    return d ? d->Widget(id) : nullptr;
}

QFont TemplateFont(const DialogTemplate& t)
{
    QFont font;
    if (!t.fontName.empty() && t.fontName != "MS Sans Serif")
        font.setFamily(ToQt(t.fontName));
    else
        font.setFamily(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(t.pointSize > 0 ? t.pointSize : 8);
    return font;
}

BaseUnits BaseUnitsOf(const QFont& font)
{
    const QFontMetricsF metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return {metrics.horizontalAdvance(letters) / letters.size(), metrics.height()};
}

std::unique_ptr<Dialog> MakeQtDialog(const DialogTemplate& t, QWidget* parent, Dialog* owner)
{
    return std::make_unique<QtDialog>(t, parent, dynamic_cast<QtDialog*>(owner));
}

std::unique_ptr<Dialog> CreateDialog(const DialogTemplate& t) { return MakeQtDialog(t, nullptr, nullptr); }

std::unique_ptr<Dialog> LoadDialog(const std::vector<DialogTemplate>& table, int id)
{
    const DialogTemplate* t = FindTemplate(table, id);
    return t ? CreateDialog(*t) : nullptr;
}

}  // namespace toolkit
