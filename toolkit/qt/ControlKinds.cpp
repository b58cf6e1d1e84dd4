#include "toolkit/qt/ControlKinds.h"

#include "toolkit/qt/Accessibility.h"
#include "toolkit/qt/Control.h"
#include "toolkit/qt/ControlWidgets.h"
#include "toolkit/qt/LabelFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace toolkit {

namespace {

QWidget* MakeGroupBox(ControlHost& host, Control& c, std::size_t)
{
    auto* box = new QGroupBox(ToQt(c.t.text), host.HostWindow());
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    return box;
}

QWidget* MakeLabel(ControlHost& host, Control& c, std::size_t)
{
    auto* label = new QLabel(ToQt(c.t.text), host.HostWindow());
    label->setTextFormat(Qt::PlainText);
    Qt::Alignment align = Qt::AlignLeft;
    if (c.t.style & Style::AlignRight) align = Qt::AlignRight;
    if (c.t.style & Style::AlignCenter) align = Qt::AlignHCenter;
    label->setAlignment(align | Qt::AlignTop);
    return label;
}

QWidget* MakePicture(ControlHost& host, Control&, std::size_t)
{
    auto* label = new QLabel(host.HostWindow());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QWidget* MakeEdit(ControlHost& host, Control& c, std::size_t)
{
    auto* edit = new Entry(ToQt(c.t.text), host.HostWindow());
    edit->setReadOnly(c.t.style & Style::ReadOnly);
    const int id = c.t.id;
    QObject::connect(edit, &QLineEdit::textEdited, edit, [&host, id] { host.Dispatch({id, Event::Changed, 0}); });
    edit->installEventFilter(new EventHook(edit, [&host, id](QEvent* e) {
        if (e->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            // Focus leaving the window (a message box, another program) is no move within the dialog.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                reason != Qt::MenuBarFocusReason)
                host.Dispatch({id, Event::FocusLost, 0});
        }
        return false;
    }));
    return edit;
}

QWidget* MakePushButton(ControlHost& host, Control& c, std::size_t)
{
    auto* button = new QPushButton(ToQt(c.t.text), host.HostWindow());
    button->setDefault(c.t.style & Style::DefaultButton);
    const int id = c.t.id;
    QObject::connect(button, &QPushButton::clicked, button, [&host, id] { host.Dispatch({id, Event::Clicked, 0}); });
    return button;
}

QWidget* MakeRadioButton(ControlHost& host, Control& c, std::size_t index)
{
    auto* radio = new RadioButton(ToQt(c.t.text), host.HostWindow());
    radio->setAutoExclusive(false);  // until it joins its group
    radio->onChoose = [&host, index] { host.ChooseRadio(index); };
    const int id = c.t.id;
    QObject::connect(radio, &QRadioButton::clicked, radio, [&host, id] { host.Dispatch({id, Event::Clicked, 0}); });
    return radio;
}

QWidget* MakeCheckBox(ControlHost& host, Control& c, std::size_t)
{
    auto* check = new QCheckBox(ToQt(c.t.text), host.HostWindow());
    const int id = c.t.id;
    QObject::connect(check, &QCheckBox::clicked, check, [&host, id] { host.Dispatch({id, Event::Clicked, 0}); });
    return check;
}

QWidget* MakeComboBox(ControlHost& host, Control& c, std::size_t)
{
    auto* box = new ListBox(host.HostWindow());
    // An entry field of our own makes the list editable at less than half the
    // cost of setEditable, which also builds the open list's view at once.
    if (c.t.style & Style::Editable) box->setLineEdit(new QLineEdit(box));
    box->setInsertPolicy(QComboBox::NoInsert);
    // The template gives the height of the open list; about 8 units an entry.
    box->setMaxVisibleItems(std::max(1, (c.t.h - 12) / 8));
    c.list = std::make_unique<QtComboBox>(box);
    const int id = c.t.id;
    QObject::connect(box, &QComboBox::activated, box, [&host, id] { host.Dispatch({id, Event::Changed, 0}); });
    return box;
}

QWidget* MakeScrollBar(ControlHost& host, Control&, std::size_t index)
{
    auto* bar = new QScrollBar(Qt::Horizontal, host.HostWindow());
    bar->setRange(0, 100);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    bar->setFocusPolicy(Qt::NoFocus);
    QObject::connect(bar, &QScrollBar::actionTriggered, bar,
                     [&host, index](int action) { host.Scroll(index, action); });
    // With the focus (a key of its own puts it there) the keys step as a
    // desktop scroll bar's do: Right and Down toward the upper end, Page Down
    // by a page, End to the end; Qt's scroll bar turns them the other way.
    bar->installEventFilter(new EventHook(bar, [bar](QEvent* e) {
        if (e->type() != QEvent::KeyPress) return false;
        static const std::pair<int, QAbstractSlider::SliderAction> kKeys[] = {
            {Qt::Key_Right, QAbstractSlider::SliderSingleStepAdd},
            {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
            {Qt::Key_Left, QAbstractSlider::SliderSingleStepSub},
            {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
            {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
            {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
            {Qt::Key_End, QAbstractSlider::SliderToMaximum},
            {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
        };
        const int key = static_cast<QKeyEvent*>(e)->key();
        for (const auto& [k, action] : kKeys) {
            if (k != key) continue;
            bar->triggerAction(action);
            return true;
        }
        return false;
    }));
    return bar;
}

QWidget* MakeSlider(ControlHost& host, Control& c, std::size_t)
{
    auto* slider = new Slider(host.HostWindow());
    slider->setRange(0, 100);
    slider->setSingleStep(1);
    slider->setTickPosition(QSlider::NoTicks);
    const int id = c.t.id;
    QObject::connect(slider, &QSlider::valueChanged, slider, [&host, id](int value) {
        if (!host.Applying()) host.Dispatch({id, Event::Changed, value});
    });
    slider->onRelease = [&host, id, slider] { host.Dispatch({id, Event::Released, slider->value()}); };
    return slider;
}

// The Up and Down keys in a spin button's partner entry step it as its arrows do.
void StepWithArrowKeys(ControlHost& host, QLineEdit* partner, int id)
{
    partner->installEventFilter(new EventHook(partner, [&host, id, partner](QEvent* e) {
        if (e->type() != QEvent::KeyPress || !partner->isEnabled()) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
        host.Dispatch({id, Event::SpinRequest, key == Qt::Key_Up ? -1 : 1});
        return true;
    }));
}

QWidget* MakeSpinButton(ControlHost& host, Control& c, std::size_t index)
{
    auto* spin = new SpinButton(host.HostWindow());
    const int id = c.t.id;
    spin->onRequest = [&host, id](int count) { host.Dispatch({id, Event::SpinRequest, count}); };
    if ((c.t.style & Style::AutoPartner) && (c.t.style & Style::ArrowKeys) && index > 0)
        if (auto* partner = qobject_cast<QLineEdit*>(host.WidgetAt(index - 1))) StepWithArrowKeys(host, partner, id);
    return spin;
}

QWidget* MakeWidget(ControlHost& host, Control& c, std::size_t index)
{
    switch (c.t.kind) {
    case ControlKind::GroupBox: return MakeGroupBox(host, c, index);
    case ControlKind::Label: return MakeLabel(host, c, index);
    case ControlKind::Picture: return MakePicture(host, c, index);
    case ControlKind::Edit: return MakeEdit(host, c, index);
    case ControlKind::PushButton: return MakePushButton(host, c, index);
    case ControlKind::RadioButton: return MakeRadioButton(host, c, index);
    case ControlKind::CheckBox: return MakeCheckBox(host, c, index);
    case ControlKind::ComboBox: return MakeComboBox(host, c, index);
    case ControlKind::ScrollBar: return MakeScrollBar(host, c, index);
    case ControlKind::Slider: return MakeSlider(host, c, index);
    case ControlKind::SpinButton: return MakeSpinButton(host, c, index);
    }
    return MakePicture(host, c, index);
}

}  // namespace

void BuildControl(ControlHost& host, Control& c, std::size_t index, const BaseUnits& base)
{
    const ControlTemplate& t = c.t;
    QWidget* w = MakeWidget(host, c, index);
    c.widget = w;
    if (!t.toolTip.empty()) w->setToolTip(ToQt(t.toolTip));
    const PixelRect r = ToPixels(base, t.x, t.y, t.w, t.h);
    if (t.kind == ControlKind::ComboBox) {
        w->setGeometry(r.x, r.y, r.w, std::max(w->sizeHint().height(), ToPixels(base, 0, 0, 0, 12).h));
    } else {
        w->setGeometry(r.x, r.y, r.w, r.h);
        if (t.kind == ControlKind::Label) FitLabel(c);
    }
    if (t.style & Style::Disabled) w->setEnabled(false);
}

}  // namespace toolkit
