#include "toolkit/qt/FocusOrder.h"

#include "toolkit/qt/Accessibility.h"
#include "toolkit/qt/Control.h"
#include "toolkit/qt/ControlWidgets.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QButtonGroup>
#include <QKeySequence>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QWidget>

namespace toolkit {

void BuildGroups(std::vector<Control>& controls)
{
    std::vector<std::size_t> run;
    auto close = [&] {
        if (run.empty()) return;
        // The buttons of a group are exclusive in Qt's eyes (so assistive
        // technology is told they are radio buttons, of which one is chosen),
        // but their group doesn't enforce it: the dialog decides what a click
        // checks and clears.
        auto* group = new QButtonGroup(controls[run.front()].widget->parentWidget());
        group->setExclusive(false);
        for (std::size_t i : run) {
            controls[i].group = run;
            auto* button = static_cast<QAbstractButton*>(controls[i].widget);
            group->addButton(button);
            button->setAutoExclusive(true);
        }
        run.clear();
    };
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].t.kind != ControlKind::RadioButton) {
            close();
            continue;
        }
        if (controls[i].t.style & Style::Group) close();
        run.push_back(i);
    }
    close();
}

void BuildFocus(std::vector<Control>& controls)
{
    QWidget* previous = nullptr;
    for (Control& c : controls) {
        bool tabStop = false;
        bool clickable = false;
        switch (c.t.kind) {
        case ControlKind::Edit:
        case ControlKind::PushButton:
        case ControlKind::ComboBox:
        case ControlKind::CheckBox:
        case ControlKind::Slider:
            tabStop = true;
            clickable = true;
            break;
        case ControlKind::RadioButton: clickable = true; break;
        default: break;
        }
        if (c.t.style & Style::TabStop) tabStop = true;
        if (c.t.style & Style::NoTabStop) tabStop = false;
        if (!clickable && !tabStop) {
            c.widget->setFocusPolicy(Qt::NoFocus);
            continue;
        }
        c.widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        if (previous) QWidget::setTabOrder(previous, c.widget);
        previous = c.widget;
    }
}

void BuildKeys(std::vector<Control>& controls, QWidget* window)
{
    for (Control& c : controls) {
        if (c.t.key.empty()) continue;
        const QKeySequence key(QString::fromStdString(c.t.key));
        QWidget* w = c.widget;
        const QString tip = w->toolTip();
        const QString shown = key.toString(QKeySequence::NativeText);
        w->setToolTip(tip.isEmpty() ? shown : tip + QStringLiteral(" (") + shown + QStringLiteral(")"));
        const Qt::FocusPolicy own = w->focusPolicy();
        // A control that takes no focus of its own holds it while the user is on it.
        if (own == Qt::NoFocus) {
            w->installEventFilter(new EventHook(w, [w](QEvent* e) {
                if (e->type() == QEvent::FocusOut) w->setFocusPolicy(Qt::NoFocus);
                return false;
            }));
        }
        auto* shortcut = new QShortcut(key, window);
        QObject::connect(shortcut, &QShortcut::activated, w, [w, own, window] {
            if (!w->isEnabled()) return;
            // The key of the chosen radio button with the focus changes nothing
            // that a screen reader would tell: it is told that it is chosen.
            auto* chosen = qobject_cast<QRadioButton*>(w);
            if (chosen && chosen->hasFocus() && chosen->isChecked()) {
                const QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(chosen);
                AnnounceIn(window,
                           (spoken ? spoken->text(QAccessible::Name) : chosen->text()) +
                               QStringLiteral(", already chosen"),
                           0);
            }
            if (own == Qt::NoFocus) w->setFocusPolicy(Qt::ClickFocus);
            w->setFocus(Qt::ShortcutFocusReason);
            // An entry's text is selected, also when it had the focus already.
            if (auto* entry = qobject_cast<QLineEdit*>(w)) entry->selectAll();
            if (auto* radio = qobject_cast<QRadioButton*>(w)) radio->click();
        });
    }
}

}  // namespace toolkit
