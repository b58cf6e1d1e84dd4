#include "toolkit/qt/Accessibility.h"

#include "toolkit/qt/ControlWidgets.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStyle>

#include <QTimer>

#include <algorithm>
#include <deque>
#include <cmath>

namespace toolkit {

namespace {

// The window's notification: no look of its own, a message for assistive
// technology. Messages wait their turn: each is shown once the one before has
// been given time to be heard.
class Notice : public QWidget {
public:
    explicit Notice(QWidget* parent) : QWidget(parent)
    {
        setGeometry(0, 0, 0, 0);  // takes no room and draws nothing
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        turn_.setSingleShot(true);
        QObject::connect(&turn_, &QTimer::timeout, this, [this] { Next(); });
        parent->installEventFilter(this);
    }
    QString said;

protected:
    // Hidden with its window: shown again with it, an old message would be
    // heard again when the window opens anew.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Hide) hide();
        return false;
    }

public:
    void Add(const QString& text, int delayMs)
    {
        waiting_.push_back(text);
        if (!turn_.isActive()) turn_.start(delayMs);
    }

private:
    void Next()
    {
        if (waiting_.empty()) return;
        // Hidden first, so that each message is a notification of its own.
        hide();
        said = waiting_.front();
        waiting_.pop_front();
        show();
        if (!waiting_.empty()) turn_.start(kBetweenMs);
    }

    static constexpr int kBetweenMs = 1000;  // a second message waits this long after the first
    std::deque<QString> waiting_;
    QTimer turn_;
};

// A read-only text: the entry a list shows. Debian 12's Qt (6.4) carries no
// Value text of a combo box onto the AT-SPI bus and gives it no Selection, so
// this text is where a screen reader (Orca reads a list's "displayed text")
// finds the entry, on focus and in review.
class AccessibleList : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleList(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface && !box()->isEditable())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // QAccessibleTextInterface: the shown entry, no caret or selection of its own.
    // While the list has the focus its whole entry counts as selected, as in a
    // list whose entry is chosen: Orca speaks a new text of the list with the
    // focus only when it is. Without the focus nothing is selected: Orca joins
    // the selected texts of the controls around the one it reads (Where Am I
    // in an entry), and the lists' entries would be read as that entry's text.
    void selection(int index, int* start, int* end) const override
    {
        *start = 0;
        *end = index == 0 && selectionCount() > 0 ? characterCount() : 0;
    }
    int selectionCount() const override { return box()->hasFocus() && characterCount() > 0 ? 1 : 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return Entry().mid(start, std::max(0, end - start)); }
    int characterCount() const override { return static_cast<int>(Entry().size()); }
    // Screen pixels; the characters share the list's width, which is all that
    // reading by position (Orca's flat review) needs to place the text.
    QRect characterRect(int offset) const override
    {
        const int n = characterCount();
        if (offset < 0 || offset >= n) return {};
        const QRect r(box()->mapToGlobal(QPoint(0, 0)), box()->size());
        const int w = std::max(1, r.width() / n);
        return {r.x() + offset * w, r.y(), w, r.height()};
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return Entry();
        return QAccessibleWidget::text(t);  // Name: the fixed name, else the label's
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view() && box()->view()->isVisible();
        s.editable = box()->isEditable();
        return s;
    }

    // The open list, then an editable list's entry field.
    int childCount() const override { return box()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0) return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->isEditable()) return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child) return -1;
        if (child->object() == box()->view()) return 0;
        if (box()->isEditable() && child->object() == box()->lineEdit()) return 1;
        return -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        if (box()->view() && box()->view()->hasFocus()) return child(0)->focusChild();
        return box()->isEditable() ? child(1) : nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    QString localizedActionDescription(const QString& action) const override
    {
        if (action == showMenuAction() || action == pressAction())
            return QComboBox::tr("Open the combo box selection popup");
        return {};
    }
    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction()) return;
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
    QString Entry() const { return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText(); }
};

// Qt's own interface of an entry field, but for its line: an entry has one
// line, its whole text, at every offset, which Orca asks for at the caret
// (at the last character when the caret is at the end).
class AccessibleEntry : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit AccessibleEntry(Entry* entry) : QAccessibleWidget(entry, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return edit()->text();
        return QAccessibleWidget::text(t);  // Name: the fixed name, else the label's
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        if (!edit()->isReadOnly()) edit()->setText(text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (edit()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        s.selectableText = true;
        return s;
    }

    // QAccessibleTextInterface
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index != 0 || !edit()->hasSelectedText()) return;
        *start = edit()->selectionStart();
        *end = *start + edit()->selectionLength();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0) edit()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0) edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override { return edit()->text().mid(start, std::max(0, end - start)); }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }
    QRect characterRect(int offset) const override { return edit()->CharacterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override
    {
        edit()->setCursorPosition(end);
        edit()->setCursorPosition(start);
    }
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        const int n = characterCount();
        if (offset == -2) offset = cursorPosition();  // the caret, as the bridge asks for it
        if ((boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary ||
             boundary == QAccessible::NoBoundary) &&
            offset >= 0 && offset <= n) {
            *start = 0;
            *end = n;
            return edit()->text();
        }
        return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
    }

    // QAccessibleEditableTextInterface: as Qt's own, the text set anew.
    void deleteText(int start, int end) override { Replace(start, end, {}); }
    void insertText(int offset, const QString& text) override { Replace(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override { Replace(start, end, text); }

private:
    Entry* edit() const { return static_cast<Entry*>(widget()); }
    void Replace(int start, int end, const QString& text)
    {
        if (edit()->isReadOnly()) return;
        edit()->setText(edit()->text().replace(start, std::max(0, end - start), text));
    }
};

// The value a slider's position stands for: the one given for it, else on the
// straight line between the ends.
double SpokenValue(const Slider& slider)
{
    const SliderScale& s = slider.scale;
    const int range = slider.maximum() - slider.minimum();
    if (s.unit.isEmpty() || range <= 0) return slider.value();
    if (slider.value() == s.position) return s.value;
    return s.atMinimum + (slider.value() - slider.minimum()) * (s.atMaximum - s.atMinimum) / range;
}

// A slider with a scale says what its position stands for; without one, its
// position, as Qt's own does.
class AccessibleSlider : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleSlider(Slider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return QString::number(SpokenValue(*slider()));
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return SpokenValue(*slider()); }
    void setCurrentValue(const QVariant& value) override
    {
        Slider& s = *slider();
        const double span = s.scale.atMaximum - s.scale.atMinimum;
        if (s.scale.unit.isEmpty() || span == 0) {
            s.setValue(value.toInt());
            return;
        }
        const double share = (value.toDouble() - s.scale.atMinimum) / span;
        s.setValue(s.minimum() + static_cast<int>(std::lround(share * (s.maximum() - s.minimum()))));
    }
    QVariant maximumValue() const override { return Scaled() ? slider()->scale.atMaximum : slider()->maximum(); }
    QVariant minimumValue() const override { return Scaled() ? slider()->scale.atMinimum : slider()->minimum(); }
    QVariant minimumStepSize() const override
    {
        const Slider& s = *slider();
        const int range = s.maximum() - s.minimum();
        if (!Scaled() || range <= 0) return s.singleStep();
        return std::fabs(s.scale.atMaximum - s.scale.atMinimum) * s.singleStep() / range;
    }

private:
    Slider* slider() const { return static_cast<Slider*>(widget()); }
    bool Scaled() const { return !slider()->scale.unit.isEmpty(); }
};

// Reported with the notification role and the message as its name.
class AccessibleNotice : public QAccessibleWidget {
public:
    explicit AccessibleNotice(Notice* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return static_cast<Notice*>(widget())->said;
        return {};
    }
};

// Marks a menu whose entries tell their keys as accelerators (see SayEntryKeys).
constexpr char kSaysEntryKeys[] = "toolkitSaysEntryKeys";

// A menu entry that has a key of its own (its shortcut), reported as Qt
// reports a menu item but with that key where a screen reader looks for an
// accelerator. AT-SPI gives an action's key binding as
// "<mnemonic>;<full path>;<accelerator>". Qt's own menu item gives its action
// no key binding, so Qt's bridge sends the item's accelerator text alone
// ("Ctrl+C"), which Orca takes for the full path and does not speak.
class AccessibleMenuEntry : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleMenuEntry(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    bool isValid() const override { return menu_ && action_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!action_) return {};
        if (t == QAccessible::Name) return StripMnemonic(action_->text());
        if (t == QAccessible::Accelerator) return action_->shortcut().toString(QKeySequence::NativeText);
        return {};
    }

    QRect rect() const override
    {
        if (!menu_ || !action_) return {};
        return menu_->actionGeometry(action_).translated(menu_->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!menu_ || !action_) return s;
        s.invisible = !menu_->isVisible() || !action_->isVisible();
        s.focused = menu_->activeAction() == action_;
        s.disabled = !action_->isEnabled();
        s.hotTracked = menu_->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, menu_);
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && action_ && action_->isEnabled()) action_->trigger();
    }
    // One binding in AT-SPI's form, so that both the binding of the action
    // and the first of the list (what each AT-SPI call gives) carry it whole.
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name != pressAction() || !action_) return {};
        const QString mnemonic = QKeySequence::mnemonic(action_->text()).toString(QKeySequence::NativeText);
        return {mnemonic + QStringLiteral(";;") + action_->shortcut().toString(QKeySequence::NativeText)};
    }

private:
    // The entry's text as shown: "&&" is an ampersand, another '&' marks the mnemonic.
    static QString StripMnemonic(const QString& text)
    {
        QString shown;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'&' && i + 1 < text.size())
                ++i;
            else if (text[i] == u'&')
                continue;
            shown += text[i];
        }
        return shown;
    }

    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

QAccessibleInterface* Factory(const QString& key, QObject* object)
{
    if (key == QLatin1String("QAction"))
        if (auto* action = static_cast<QAction*>(object); !action->shortcut().isEmpty())
            if (auto* menu = qobject_cast<QMenu*>(action->parent()); menu && menu->property(kSaysEntryKeys).toBool())
                return new AccessibleMenuEntry(menu, action);
    if (key == QLatin1String("QComboBox"))
        if (auto* list = dynamic_cast<ListBox*>(object)) return new AccessibleList(list);
    if (key == QLatin1String("QLineEdit"))
        if (auto* entry = dynamic_cast<Entry*>(object)) return new AccessibleEntry(entry);
    if (key == QLatin1String("QSlider"))
        if (auto* slider = dynamic_cast<Slider*>(object)) return new AccessibleSlider(slider);
    if (key == QLatin1String("QWidget"))
        if (auto* notice = dynamic_cast<Notice*>(object)) return new AccessibleNotice(notice);
    return nullptr;
}

}  // namespace

ListBox::ListBox(QWidget* parent) : QComboBox(parent)
{
    // A new entry reaches a screen reader as the list's (selected) text
    // inserted, which Orca speaks for the list with the focus. Told as a
    // replacement, the removal would be spoken too ("selection deleted").
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        const QString now = isEditable() ? QString() : currentText();
        if (now == shown_) return;
        shown_ = now;
        QAccessibleTextInsertEvent event(this, 0, now);
        QAccessible::updateAccessibility(&event);
    });
}

void Entry::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    const bool selects = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                         reason == Qt::ShortcutFocusReason;
    if (!text().isEmpty() || !selects) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent plain(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
}

QRect Entry::CharacterRect(int offset) const
{
    const QString shown = displayText();
    if (offset < 0 || offset >= shown.size()) return {};
    // Placed from the caret, which knows how far the line has scrolled.
    const QFontMetrics metrics(font());
    const int caretX = cursorRect().center().x();
    const int x = caretX + metrics.horizontalAdvance(shown.left(offset)) -
                  metrics.horizontalAdvance(shown.left(cursorPosition()));
    const QRect r(x, cursorRect().y(), metrics.horizontalAdvance(shown.at(offset)), cursorRect().height());
    return {mapToGlobal(r.topLeft()), r.size()};
}

void AnnounceIn(QWidget* window, const QString& text, int delayMs)
{
    if (!window || text.isEmpty()) return;
    Notice* notice = nullptr;  // no meta-object of its own, so found by its C++ type
    for (QObject* child : window->children())
        if (!notice) notice = dynamic_cast<Notice*>(child);
    if (!notice) notice = new Notice(window);
    notice->Add(text, delayMs);
}

void DescribeByList(QComboBox& list, QWidget& entry)
{
    const auto tell = [&list, &entry] {
        const QString unit = list.isEnabled() ? list.currentText() : QString();
        if (entry.accessibleDescription() != unit) entry.setAccessibleDescription(unit);
    };
    tell();
    QObject::connect(&list, &QComboBox::currentIndexChanged, &entry, tell);
    list.installEventFilter(new EventHook(&list, [tell](QEvent* e) {
        if (e->type() == QEvent::EnabledChange) tell();
        return false;
    }));
}

void SetSpokenScale(Slider& slider, const SliderScale& scale)
{
    slider.scale = scale;
    if (slider.accessibleDescription() != scale.unit) slider.setAccessibleDescription(scale.unit);
    QAccessibleValueChangeEvent event(&slider, SpokenValue(slider));
    QAccessible::updateAccessibility(&event);
}

void SayEntryKeys(QMenu& menu) { menu.setProperty(kSaysEntryKeys, true); }

void InstallAccessibleLists()
{
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

}  // namespace toolkit
