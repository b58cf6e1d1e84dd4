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

}  // namespace

void BuildNames(std::vector<Control>& controls)
{
    // The label that names each control. A label's buddy is the control a
    // screen reader reports it names (Qt's labelled-by relation) and, for a
    // label with an "&" letter, where that letter moves the focus.
    std::vector<const Control*> left(controls.size(), nullptr);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        // The nearest naming label left of the control on its row.
        for (const Control& l : controls) {
            if (&l == &c || !NamesOthers(l.t) || l.t.x + l.t.w > c.t.x + 1 || !SameRow(l.t, c.t)) continue;
            if (!left[i] || l.t.x + l.t.w > left[i]->t.x + left[i]->t.w) left[i] = &l;
        }
    }

    for (std::size_t i = 0; i < controls.size(); ++i) {
        Control& c = controls[i];
        if (!c.t.accessibleName.empty()) {
            c.widget->setAccessibleName(ToQt(c.t.accessibleName));
            continue;
        }
        // A control whose text is what it says, and a value text, are called
        // by what they show at the moment: Qt reads a widget's own text when it
        // has no fixed name, and tells assistive technology when it changes.
        if (ShowsWhatItIs(c.t) || IsValueText(c.t)) continue;
        // Entries, lists, sliders and the like keep the name of their label.
        if (left[i]) c.widget->setAccessibleName(WithoutMnemonic(ToQt(left[i]->t.text)));
    }

    // A label's "&" letter moves the focus to the control it names: the one
    // right of it on its row, else the next one that takes the focus.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        Control& c = controls[i];
        if (c.t.kind != ControlKind::Label || c.t.text.find('&') == std::string::npos) continue;
        QWidget* buddy = nullptr;
        int best = 0;
        for (const Control& o : controls) {
            if (&o == &c || o.widget->focusPolicy() == Qt::NoFocus) continue;
            if (o.t.x >= c.t.x + c.t.w - 1 && SameRow(o.t, c.t) && (!buddy || o.t.x < best)) {
                buddy = o.widget;
                best = o.t.x;
            }
        }
        for (std::size_t j = i + 1; !buddy && j < controls.size(); ++j)
            if (controls[j].widget->focusPolicy() != Qt::NoFocus) buddy = controls[j].widget;
        if (buddy) static_cast<QLabel*>(c.widget)->setBuddy(buddy);
    }

    // Any other naming label is tied to what it names: first to a value text
    // (read as its value beside the label), else to the entry, list or slider
    // that took its name.
    auto tie = [&](bool values) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Control& c = controls[i];
            if (!left[i] || IsValueText(c.t) != values || ShowsWhatItIs(c.t)) continue;
            if (left[i]->t.text.find('&') != std::string::npos) continue;  // a buddy there is a shortcut
            auto* label = static_cast<QLabel*>(left[i]->widget);
            if (!label->buddy()) label->setBuddy(c.widget);
        }
    };
    tie(true);
    tie(false);

    // A value text right of an entry on its row (the unit beside a value to
    // type) describes it, so the entry is heard with it.
    for (Control& v : controls) {
        if (!IsValueText(v.t) || v.t.kind != ControlKind::Label) continue;
        const Control* entry = nullptr;
        for (const Control& e : controls) {
            if (e.t.kind != ControlKind::Edit || (e.t.style & Style::ReadOnly) || !SameRow(e.t, v.t) ||
                e.t.x + e.t.w > v.t.x + 1)
                continue;
            if (!entry || e.t.x > entry->t.x) entry = &e;
        }
        // Else a value right beside another value on its row (a result's
        // unit beside its figure) describes that one, so the figure is heard
        // with its unit; a naming label between them ends the row's pair.
        if (!entry) {
            const Control* beside = nullptr;
            for (const Control& o : controls) {
                if (&o == &v || !SameRow(o.t, v.t) || o.t.x + o.t.w > v.t.x + 1) continue;
                if (!beside || o.t.x > beside->t.x) beside = &o;
            }
            if (beside && beside->t.kind == ControlKind::Label && IsValueText(beside->t)) entry = beside;
        }
        if (!entry) continue;
        v.describes = entry->widget;
        entry->widget->setAccessibleDescription(static_cast<QLabel*>(v.widget)->text());
    }

    // Else the drop-down list right of an entry on its row (its unit list,
    // a spin button between them aside) describes it by the entry it shows,
    // so Where Am I in the entry tells its unit.
    for (Control& e : controls) {
        if (e.t.kind != ControlKind::Edit || (e.t.style & Style::ReadOnly)) continue;
        const bool described = std::any_of(controls.begin(), controls.end(),
                                           [&](const Control& o) { return o.describes == e.widget; });
        if (described) continue;
        Control* next = nullptr;
        for (Control& o : controls) {
            if (&o == &e || o.t.kind == ControlKind::SpinButton || !SameRow(o.t, e.t) || o.t.x < e.t.x + e.t.w - 1)
                continue;
            if (!next || o.t.x < next->t.x) next = &o;
        }
        if (!next || !next->list || (next->t.style & Style::Editable)) continue;
        next->describes = e.widget;
        DescribeByList(*next->list->Widget(), *e.widget);
    }
}

}  // namespace toolkit
