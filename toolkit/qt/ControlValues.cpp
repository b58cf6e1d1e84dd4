// What the program sets and reads of a dialog's controls. While a handler
// runs, what it sets is kept in the control and shown when it returns.

#include "toolkit/qt/DialogImpl.h"
#include "toolkit/qt/Accessibility.h"
#include "toolkit/qt/LabelFit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>

#include <algorithm>

namespace toolkit {

void QtDialog::Touch(Control& c)
{
    if (depth_ == 0) Apply(c);
}

void QtDialog::Apply(Control& c)
{
    applying_ = true;
    ++shownChanges_;
    if (c.textDirty) {
        const QString text = ToQt(c.text);
        if (auto* edit = qobject_cast<QLineEdit*>(c.widget)) {
            // An entry given the text it shows is left as it is: written anew,
            // a screen reader would read it again as inserted text.
            if (edit->text() != text) {
                edit->setText(text);
                edit->setCursorPosition(0);
            }
        } else if (auto* label = qobject_cast<QLabel*>(c.widget)) {
            label->setText(text);
            if (c.t.kind == ControlKind::Label) FitLabel(c);
            if (c.describes) c.describes->setAccessibleDescription(text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(c.widget)) {
            button->setText(text);
        } else if (auto* box = qobject_cast<QGroupBox*>(c.widget)) {
            box->setTitle(text);
        }
        c.textDirty = false;
    }
    if (c.checkDirty) {
        if (auto* button = qobject_cast<QAbstractButton*>(c.widget)) button->setChecked(c.checked);
        c.checkDirty = false;
    }
    if (c.posDirty) {
        if (auto* bar = qobject_cast<QScrollBar*>(c.widget))
            bar->setValue(static_cast<int>(std::clamp<long long>(c.stored, c.minimum, c.maximum)));
        else if (auto* slider = qobject_cast<QSlider*>(c.widget))
            slider->setValue(c.pos);
        c.posDirty = false;
    }
    applying_ = false;
}

void QtDialog::Flush()
{
    for (Control& c : controls_)
        if (c.textDirty || c.checkDirty || c.posDirty) Apply(c);
    // Said after what they tell of is shown, so a reader finds it there, and
    // once a screen reader has had time for the events of those changes
    // (a few milliseconds each).
    if (announcements_.empty()) return;
    const int delayMs = std::min(kLongestAnnounceDelayMs, kAnnounceDelayPerChangeMs * shownChanges_);
    shownChanges_ = 0;
    std::vector<std::string> said;
    said.swap(announcements_);
    for (const std::string& text : said) AnnounceIn(window_, ToQt(text), delayMs);
}

void QtDialog::Announce(const std::string& text)
{
    if (text.empty()) return;
    announcements_.push_back(text);
    if (depth_ == 0) Flush();
}

void QtDialog::FlushAll()
{
    for (QtDialog* d = this; d; d = d->owner_) d->Flush();
}

void QtDialog::SetText(int id, const std::string& text)
{
    Control* c = Find(id);
    if (!c) return;
    if (c->list) {  // lists change at once: their entries and selection are read back at once
        SelectListText(*c, text);
        return;
    }
    c->text = text;
    c->textDirty = true;
    Touch(*c);
}

std::string QtDialog::GetText(int id) const
{
    const Control* c = Find(id);
    if (!c) return {};
    if (c->list) return ToStd(c->list->Widget()->currentText());
    if (c->textDirty) return c->text;
    if (auto* edit = qobject_cast<QLineEdit*>(c->widget)) return ToStd(edit->text());
    if (auto* label = qobject_cast<QLabel*>(c->widget)) return ToStd(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(c->widget)) return ToStd(button->text());
    if (auto* box = qobject_cast<QGroupBox*>(c->widget)) return ToStd(box->title());
    return {};
}

CComboBox* QtDialog::ComboBox(int id)
{
    Control* c = Find(id);
    return c ? c->list.get() : nullptr;
}

void QtDialog::EnableControl(int id, bool enable)
{
    Control* c = Find(id);
    if (!c) return;
    // A control made inactive with the focus (a button whose action runs)
    // takes it back when a handler makes it active again: the user is still
    // where they were, wherever Qt moved the focus meanwhile.
    const bool hadFocus = c->widget->hasFocus();
    c->widget->setEnabled(enable);
    if (!enable && hadFocus && depth_ > 0) {
        focusReturn_ = c->widget;
    } else if (enable && focusReturn_ == c->widget) {
        focusReturn_ = nullptr;
        c->widget->setFocus(Qt::OtherFocusReason);
    }
}

bool QtDialog::IsControlEnabled(int id) const
{
    const Control* c = Find(id);
    return c && c->widget->isEnabled();
}

void QtDialog::SetFocus(int id)
{
    Control* c = Find(id);
    if (!c) return;
    c->widget->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(c->widget)) edit->selectAll();
}

void QtDialog::SetSliderScale(int id, double atMinimum, double atMaximum, const std::string& unit, double value)
{
    Control* c = Find(id);
    auto* slider = c ? dynamic_cast<Slider*>(c->widget) : nullptr;
    if (!slider) return;
    SetSpokenScale(*slider, {atMinimum, atMaximum, ToQt(unit), GetSliderPos(id), value});
}

void QtDialog::SetControlIcon(int id, const Icon& icon)
{
    Control* c = Find(id);
    if (!c) return;
    // A drawn icon is shown at its size, from the picture for the screen's
    // device pixels; an image file's at the size it was read at.
    const QSize drawnSize(icon.width, icon.height);
    if (auto* button = qobject_cast<QAbstractButton*>(c->widget)) {
        if (!icon.drawn.empty()) {
            button->setIcon(IconOf(icon));
            button->setIconSize(drawnSize);
        } else {
            const QPixmap pixmap = PixmapOf(icon);
            button->setIcon(QIcon(pixmap));
            button->setIconSize(pixmap.size());
        }
    } else if (auto* label = qobject_cast<QLabel*>(c->widget)) {
        label->setPixmap(icon.drawn.empty() ? PixmapOf(icon)
                                            : IconOf(icon).pixmap(drawnSize, label->devicePixelRatioF()));
    }
}

void QtDialog::SetSliderPos(int id, int position, bool)
{
    Control* c = Find(id);
    auto* slider = c ? qobject_cast<QSlider*>(c->widget) : nullptr;
    if (!slider) return;
    c->pos = std::clamp(position, slider->minimum(), slider->maximum());
    c->posDirty = true;
    Touch(*c);
}

int QtDialog::GetSliderPos(int id) const
{
    const Control* c = Find(id);
    auto* slider = c ? qobject_cast<QSlider*>(c->widget) : nullptr;
    if (!slider) return 0;
    return c->posDirty ? c->pos : slider->value();
}

void QtDialog::SetScrollRange(int id, int minimum, int maximum)
{
    Control* c = Find(id);
    auto* bar = c ? qobject_cast<QScrollBar*>(c->widget) : nullptr;
    if (!bar) return;
    c->minimum = std::min(minimum, maximum);
    c->maximum = std::max(minimum, maximum);
    applying_ = true;
    bar->setRange(c->minimum, c->maximum);
    applying_ = false;
    c->posDirty = true;
    Touch(*c);
}

void QtDialog::SetScrollPos(int id, int position)
{
    Control* c = Find(id);
    if (!c || c->t.kind != ControlKind::ScrollBar) return;
    c->stored = position;
    c->posDirty = true;
    Touch(*c);
}

int QtDialog::GetScrollPos(int id) const
{
    const Control* c = Find(id);
    return c ? static_cast<int>(c->stored) : 0;
}

void QtDialog::Scroll(std::size_t index, int action)
{
    Control& c = controls_[index];
    auto* bar = static_cast<QScrollBar*>(c.widget);
    if (applying_ || depth_ > 0) {
        // Nothing may move while a handler runs: keep the thumb where it was.
        bar->setSliderPosition(static_cast<int>(std::clamp<long long>(c.stored, c.minimum, c.maximum)));
        return;
    }
    long long p = c.stored;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: p += 1; break;
    case QAbstractSlider::SliderSingleStepSub: p -= 1; break;
    case QAbstractSlider::SliderPageStepAdd: p += bar->pageStep(); break;
    case QAbstractSlider::SliderPageStepSub: p -= bar->pageStep(); break;
    case QAbstractSlider::SliderToMinimum: p = c.minimum; break;
    case QAbstractSlider::SliderToMaximum: p = c.maximum; break;
    case QAbstractSlider::SliderMove:
        // Dragging gives the thumb's position; a wheel turn moves by its offset.
        p = bar->isSliderDown() ? bar->sliderPosition() : p + (bar->sliderPosition() - bar->value());
        break;
    default: return;
    }
    c.stored = std::clamp<long long>(p, c.minimum, c.maximum);
    bar->setSliderPosition(static_cast<int>(c.stored));
    Dispatch({c.t.id, Event::Changed, static_cast<int>(c.stored)});
}

void QtDialog::SetCheck(int id, bool checked)
{
    Control* c = Find(id);
    if (!c || !qobject_cast<QAbstractButton*>(c->widget)) return;
    c->checked = checked;
    c->checkDirty = true;
    Touch(*c);
}

bool QtDialog::GetCheck(int id) const
{
    const Control* c = Find(id);
    auto* button = c ? qobject_cast<QAbstractButton*>(c->widget) : nullptr;
    if (!button) return false;
    return c->checkDirty ? c->checked : button->isChecked();
}

void QtDialog::ChooseRadio(std::size_t index)
{
    applying_ = true;
    for (std::size_t i : controls_[index].group) {
        Control& c = controls_[i];
        c.checkDirty = false;
        static_cast<QAbstractButton*>(c.widget)->setChecked(i == index);
    }
    applying_ = false;
}

void QtDialog::CheckRadioButton(int first, int last, int chosen)
{
    for (Control& c : controls_) {
        if (c.t.id < first || c.t.id > last || c.t.kind != ControlKind::RadioButton) continue;
        SetCheck(c.t.id, c.t.id == chosen);
    }
}

int QtDialog::GetCheckedRadioButton(int first, int last) const
{
    for (const Control& c : controls_)
        if (c.t.id >= first && c.t.id <= last && c.t.kind == ControlKind::RadioButton && GetCheck(c.t.id))
            return c.t.id;
    return 0;
}

}  // namespace toolkit
