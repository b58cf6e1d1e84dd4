// The yardstick of vennic's start-up: its main window's controls built
// directly with plain Qt widgets, without the dialog toolkit and without the
// calculator behind them. The same template (its 64 controls, in creation
// order, at their places in dialog units), the same font, the window icon and
// the three pictures of the default-unit buttons; each list holds one entry
// and the entry fields and labels show their template's texts, so that what
// is painted is about what vennic paints. What vennic takes beyond this is
// the toolkit's own cost and the calculator's.
#include "calculator/DialogTemplates.h"
#include "calculator/DrawnPictures.h"
#include "calculator/Vennic_Defines.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>

namespace {

using toolkit::ControlKind;
using toolkit::ControlTemplate;
namespace Style = toolkit::Style;

QIcon IconOf(const toolkit::Icon& icon)
{
    QIcon result;
    for (const toolkit::DrawnPicture& picture : icon.drawn) {
        const QImage image(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                           static_cast<qsizetype>(picture.width) * 4, QImage::Format_ARGB32_Premultiplied);
        result.addPixmap(QPixmap::fromImage(image));
    }
    return result;
}

QWidget* Make(const ControlTemplate& c, QWidget* parent)
{
    const QString text = QString::fromStdString(c.text);
    switch (c.kind) {
    case ControlKind::GroupBox: return new QGroupBox(text, parent);
    case ControlKind::Label: {
        auto* label = new QLabel(text, parent);
        label->setTextFormat(Qt::PlainText);
        const Qt::Alignment align = c.style & Style::AlignRight    ? Qt::AlignRight
                                    : c.style & Style::AlignCenter ? Qt::AlignHCenter
                                                                   : Qt::AlignLeft;
        label->setAlignment(align | Qt::AlignTop);
        return label;
    }
    case ControlKind::Picture: return new QLabel(parent);
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(text, parent);
        edit->setReadOnly(c.style & Style::ReadOnly);
        return edit;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, parent);
        button->setDefault(c.style & Style::DefaultButton);
        return button;
    }
    case ControlKind::RadioButton: return new QRadioButton(text, parent);
    case ControlKind::CheckBox: return new QCheckBox(text, parent);
    case ControlKind::ComboBox: {
        auto* list = new QComboBox(parent);
        list->addItem(QStringLiteral("Meters"));
        return list;
    }
    case ControlKind::ScrollBar: return new QScrollBar(Qt::Horizontal, parent);
    case ControlKind::Slider: {
        auto* slider = new QSlider(Qt::Horizontal, parent);
        slider->setRange(0, 100);
        return slider;
    }
    case ControlKind::SpinButton: {
        auto* spin = new QSpinBox(parent);
        spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        return spin;
    }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const toolkit::DialogTemplate& t = vennic::MainDialogTemplate();
    QDialog dialog;
    dialog.setWindowTitle(QString::fromStdString(t.caption));
    dialog.setWindowIcon(IconOf(vennic_pictures::cloud()));
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(t.pointSize);
    dialog.setFont(font);
    const QFontMetricsF metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const toolkit::BaseUnits base{metrics.horizontalAdvance(letters) / letters.size(), metrics.height()};
    const toolkit::PixelRect size = toolkit::ToPixels(base, 0, 0, t.width, t.height);
    dialog.setFixedSize(size.w, size.h);
    for (const ControlTemplate& c : t.controls) {
        QWidget* widget = Make(c, &dialog);
        const toolkit::PixelRect r = toolkit::ToPixels(base, c.x, c.y, c.w, c.kind == ControlKind::ComboBox ? 12 : c.h);
        widget->setGeometry(r.x, r.y, r.w, r.h);
    }
    const std::pair<int, toolkit::Icon> pictures[] = {{vennic::IDC_ENGLISH_UNITS, vennic_pictures::usflag()},
                                                      {vennic::IDC_SI_UNITS, vennic_pictures::globe()},
                                                      {vennic::IDC_AVIATION_UNITS, vennic_pictures::pilot()}};
    const QList<QWidget*> widgets = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const auto& [id, icon] : pictures) {
        for (std::size_t i = 0; i < t.controls.size(); ++i) {
            if (t.controls[i].id != id) continue;
            auto* button = qobject_cast<QPushButton*>(widgets[static_cast<qsizetype>(i)]);
            button->setIcon(IconOf(icon));
            button->setIconSize(QSize(icon.width, icon.height));
        }
    }
    return dialog.exec();
}
