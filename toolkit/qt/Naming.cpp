#include "toolkit/qt/Naming.h"

#include "toolkit/qt/Accessibility.h"
#include "toolkit/qt/Control.h"

#include <QLabel>

#include <algorithm>

namespace toolkit {

namespace {

// A caption without its shortcut marks: "&Help" -> "Help", "a&&b" -> "a&b".
QString WithoutMnemonic(const QString& text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

// A label with no text of its own ("Static" is a layout's placeholder) that
// the program fills, or a read-only entry: a value shown to be read.
bool IsValueText(const ControlTemplate& t)
{
    if (t.kind == ControlKind::Edit) return (t.style & Style::ReadOnly) != 0;
    return t.kind == ControlKind::Label && (t.text.empty() || t.text == "Static");
}

bool NamesOthers(const ControlTemplate& t) { return t.kind == ControlKind::Label && !IsValueText(t); }

// A control whose own text says what it is: a button, a fixed label, a frame.
bool ShowsWhatItIs(const ControlTemplate& t)
{
    switch (t.kind) {
    case ControlKind::PushButton:
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
    case ControlKind::Label:
    case ControlKind::GroupBox: return !t.text.empty() && !IsValueText(t);
    default: return false;
    }
}

// Height of a control's row in dialog units: a combo box's h is the height of
// its open list.
int RowHeight(const ControlTemplate& t) { return t.kind == ControlKind::ComboBox ? 12 : t.h; }

bool SameRow(const ControlTemplate& a, const ControlTemplate& b)
{
    return a.y < b.y + RowHeight(b) && b.y < a.y + RowHeight(a);
}

// The control on c's row, other than c, that ends left of it (within one
// dialog unit) and that accept takes: the one whose key is largest, the first
// of equals. The key is the left or the right edge, in dialog units.
template <class Accept>
const Control* LeftOnRow(const std::vector<Control>& controls, const Control& c, int (*key)(const ControlTemplate&),
                         Accept accept)
{
    const Control* found = nullptr;
    for (const Control& o : controls) {
        if (&o == &c || o.t.x + o.t.w > c.t.x + 1 || !SameRow(o.t, c.t) || !accept(o)) continue;
        if (!found || key(o.t) > key(found->t)) found = &o;
    }
    return found;
}

// The control on c's row, other than c, that starts right of it (within one
// dialog unit) and that accept takes: the nearest, the first of equals.
template <class Accept>
Control* RightOnRow(std::vector<Control>& controls, const Control& c, Accept accept)
{
    Control* found = nullptr;
    for (Control& o : controls) {
        if (&o == &c || o.t.x < c.t.x + c.t.w - 1 || !SameRow(o.t, c.t) || !accept(o)) continue;
        if (!found || o.t.x < found->t.x) found = &o;
    }
    return found;
}

int LeftEdge(const ControlTemplate& t) { return t.x; }
int RightEdge(const ControlTemplate& t) { return t.x + t.w; }

// The dialog's controls and, for each, the naming label nearest left of it on
// its row (null where there is none). A label's buddy is the control a screen
// reader reports it names (Qt's labelled-by relation) and, for a label with
// an "&" letter, where that letter moves the focus.
struct Neighbours {
    std::vector<Control>& controls;
    std::vector<const Control*> label;
};

bool HasShortcut(const ControlTemplate& t) { return t.text.find('&') != std::string::npos; }

// A name given in the template is the control's name.
void NameAsGiven(Neighbours& n, std::size_t i)
{
    Control& c = n.controls[i];
    if (!c.t.accessibleName.empty()) c.widget->setAccessibleName(ToQt(c.t.accessibleName));
}

// Entries, lists, sliders and the like take the name of their label. A
// control whose text is what it says, and a value text, are called by what
// they show at the moment: Qt reads a widget's own text when it has no fixed
// name, and tells assistive technology when it changes.
void NameByLabel(Neighbours& n, std::size_t i)
{
    Control& c = n.controls[i];
    if (!c.t.accessibleName.empty() || ShowsWhatItIs(c.t) || IsValueText(c.t) || !n.label[i]) return;
    c.widget->setAccessibleName(WithoutMnemonic(ToQt(n.label[i]->t.text)));
}

// A label's "&" letter moves the focus to the control it names: the one
// right of it on its row, else the next one that takes the focus.
void BuddyOfShortcut(Neighbours& n, std::size_t i)
{
    Control& c = n.controls[i];
    if (c.t.kind != ControlKind::Label || !HasShortcut(c.t)) return;
    const auto takesFocus = [](const Control& o) { return o.widget->focusPolicy() != Qt::NoFocus; };
    const Control* right = RightOnRow(n.controls, c, takesFocus);
    QWidget* buddy = right ? right->widget : nullptr;
    for (std::size_t j = i + 1; !buddy && j < n.controls.size(); ++j)
        if (takesFocus(n.controls[j])) buddy = n.controls[j].widget;
    if (buddy) static_cast<QLabel*>(c.widget)->setBuddy(buddy);
}

// Any other naming label is tied to what it names (a buddy of a label with an
// "&" letter is its shortcut's): values first ...
void TieLabel(Neighbours& n, std::size_t i, bool values)
{
    const Control& c = n.controls[i];
    const Control* label = n.label[i];
    if (!label || IsValueText(c.t) != values || ShowsWhatItIs(c.t) || HasShortcut(label->t)) return;
    auto* shown = static_cast<QLabel*>(label->widget);
    if (!shown->buddy()) shown->setBuddy(c.widget);
}

// ... read as its value beside the label,
void TieLabelToValue(Neighbours& n, std::size_t i) { TieLabel(n, i, true); }

// ... else the entry, list or slider that took its name.
void TieLabelToNamed(Neighbours& n, std::size_t i) { TieLabel(n, i, false); }

bool IsEntry(const ControlTemplate& t) { return t.kind == ControlKind::Edit && !(t.style & Style::ReadOnly); }

// A value text right of an entry on its row (the unit beside a value to
// type) describes it, so the entry is heard with it. Else a value right
// beside another value on its row (a result's unit beside its figure)
// describes that one, so the figure is heard with its unit; a naming label
// between them ends the row's pair.
void DescribeByValueText(Neighbours& n, std::size_t i)
{
    Control& v = n.controls[i];
    if (!IsValueText(v.t) || v.t.kind != ControlKind::Label) return;
    const Control* entry = LeftOnRow(n.controls, v, LeftEdge, [](const Control& e) { return IsEntry(e.t); });
    if (!entry) {
        const Control* beside = LeftOnRow(n.controls, v, LeftEdge, [](const Control&) { return true; });
        if (beside && beside->t.kind == ControlKind::Label && IsValueText(beside->t)) entry = beside;
    }
    if (!entry) return;
    v.describes = entry->widget;
    entry->widget->setAccessibleDescription(static_cast<QLabel*>(v.widget)->text());
}

// Else the drop-down list right of an entry on its row (its unit list, a
// spin button between them aside) describes it by the entry it shows, so
// Where Am I in the entry tells its unit.
void DescribeByUnitList(Neighbours& n, std::size_t i)
{
    Control& e = n.controls[i];
    if (!IsEntry(e.t)) return;
    const auto describesIt = [&](const Control& o) { return o.describes == e.widget; };
    if (std::any_of(n.controls.begin(), n.controls.end(), describesIt)) return;
    Control* next = RightOnRow(n.controls, e, [](const Control& o) { return o.t.kind != ControlKind::SpinButton; });
    if (!next || !next->list || (next->t.style & Style::Editable)) return;
    next->describes = e.widget;
    DescribeByList(*next->list->Widget(), *e.widget);
}

// The rules, each applied to every control in turn, in this order: a rule
// sees what the rules above it have set (a buddy, a description). A new way
// of naming or describing a control is one more function and one more row.
using Rule = void (*)(Neighbours&, std::size_t control);
constexpr Rule kRules[] = {
    NameAsGiven,     NameByLabel,         BuddyOfShortcut,    TieLabelToValue,
    TieLabelToNamed, DescribeByValueText, DescribeByUnitList,
};

}  // namespace

void BuildNames(std::vector<Control>& controls)
{
    Neighbours n{controls, std::vector<const Control*>(controls.size(), nullptr)};
    for (std::size_t i = 0; i < controls.size(); ++i)
        n.label[i] = LeftOnRow(controls, controls[i], RightEdge, [](const Control& l) { return NamesOthers(l.t); });
    for (const Rule rule : kRules)
        for (std::size_t i = 0; i < controls.size(); ++i) rule(n, i);
}

}  // namespace toolkit
