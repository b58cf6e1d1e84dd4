// The toolkit's dialogs through their real Qt widgets: templates, texts,
// change handlers, batched updates, radio groups and the modal run.

#include "toolkit/qt/QtDialog.h"
#include "toolkit/Toolkit.h"
#include "toolkit/testing/Accessibility.h"
#include "toolkit/testing/ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace toolkit;

// A small dialog in the manner of a height-and-speeds calculator.
const DialogTemplate kSmall{201,
                            "Small",
                            160,
                            80,
                            "MS Sans Serif",
                            8,
                            DialogStyle::SystemMenu | DialogStyle::NoCancel,
                            {
                                // clang-format off
        {10, ControlKind::GroupBox, "Values", Style::None, 4, 20, 150, 40},
        {11, ControlKind::Label, "Height/ft:", Style::AlignLeft, 10, 6, 30, 8},
        {12, ControlKind::Edit, "", Style::None, 44, 4, 40, 12},
        {13, ControlKind::Label, "Ma:", Style::AlignRight, 10, 30, 20, 8},
        {14, ControlKind::Edit, "", Style::None, 34, 28, 40, 12},
        {15, ControlKind::Edit, "", Style::ReadOnly, 34, 44, 40, 12},
        {16, ControlKind::RadioButton, "", Style::None, 80, 30, 8, 8},
        {17, ControlKind::RadioButton, "", Style::None, 80, 46, 8, 8},
        {IdOk, ControlKind::PushButton, "Exit", Style::DefaultButton, 110, 64, 40, 14},
                                // clang-format on
                            }};

class DialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { driver::EnsureApplication(); }

    void SetUp() override
    {
        dialog = CreateDialog(kSmall);
        WindowOf(*dialog)->show();
    }

    template <class W>
    W* Widget(int id)
    {
        return qobject_cast<W*>(WidgetOf(*dialog, id));
    }

    std::unique_ptr<Dialog> dialog;
};

TEST_F(DialogTest, TemplateBecomesWidgetsInDialogUnits)
{
    QDialog* window = WindowOf(*dialog);
    EXPECT_EQ(window->windowTitle(), "Small");
    const BaseUnits base = BaseUnitsOf(window->font());
    const PixelRect size = ToPixels(base, 0, 0, 160, 80);
    EXPECT_EQ(window->size(), QSize(size.w, size.h));

    ASSERT_NE(Widget<QGroupBox>(10), nullptr);
    EXPECT_EQ(Widget<QGroupBox>(10)->title(), "Values");
    ASSERT_NE(Widget<QLabel>(13), nullptr);
    EXPECT_TRUE(Widget<QLabel>(13)->alignment() & Qt::AlignRight);
    ASSERT_NE(Widget<QLineEdit>(15), nullptr);
    EXPECT_TRUE(Widget<QLineEdit>(15)->isReadOnly());
    ASSERT_NE(Widget<QPushButton>(IdOk), nullptr);
    EXPECT_TRUE(Widget<QPushButton>(IdOk)->isDefault());
    EXPECT_EQ(WidgetOf(*dialog, 99), nullptr);

    const PixelRect edit = ToPixels(base, 44, 4, 40, 12);
    EXPECT_EQ(Widget<QLineEdit>(12)->geometry(), QRect(edit.x, edit.y, edit.w, edit.h));
}

// Controls take the font of their dialog, and building them leaves the
// application's font (what message boxes and menus show) as it was.
TEST(DialogFonts, ControlsShowTheDialogsFontAndTheApplicationsFontStaysAsItWas)
{
    driver::EnsureApplication();
    const QFont before = QGuiApplication::font();
    const std::unique_ptr<Dialog> dialog = CreateDialog(kSmall);
    QDialog* window = WindowOf(*dialog);
    ASSERT_NE(window->font().pointSizeF(), before.pointSizeF()) << "the template's font must differ for this test";

    EXPECT_EQ(QGuiApplication::font(), before);
    EXPECT_EQ(QGuiApplication::font().pointSizeF(), before.pointSizeF());
    for (int id : {11, 12, 14, 15, IdOk}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(WidgetOf(*dialog, id)->font(), window->font());
    }
    auto* edit = qobject_cast<QLineEdit*>(WidgetOf(*dialog, 12));
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("12345.678"));
    EXPECT_EQ(edit->fontMetrics().horizontalAdvance(edit->text()),
              QFontMetrics(window->font()).horizontalAdvance(edit->text()));
    const QWidget later;  // a window made afterwards, as a message box is
    EXPECT_EQ(later.font().pointSizeF(), before.pointSizeF());
}

// A label keeps its rectangle while its text fits and grows away from its
// aligned side by exactly what the text needs when it doesn't; tried at every
// width around each text's own, for texts that end in a glyph reaching past
// its advance ("f") and one with a shortcut mark.
TEST(DialogLabels, GrowAwayFromTheirAlignedSideExactlyAsFarAsTheirTextNeeds)
{
    driver::EnsureApplication();
    for (const char* text : {"Static Pressure", "Height/ft:", "Mach No.", "Wolf", "Vf", "&Name", "W", "Static"}) {
        for (unsigned align : {Style::None, Style::AlignRight, Style::AlignCenter}) {
            DialogTemplate t{202, "Labels", 200, 400, "MS Sans Serif", 8, DialogStyle::SystemMenu, {}};
            // Left edges a unit apart round differently, so every pixel width turns up.
            for (int w = 1; w <= 70; ++w)
                t.controls.push_back({1000 + w, ControlKind::Label, text, align, 90 + w % 4, 5 * w, w, 8});
            std::unique_ptr<Dialog> dialog = CreateDialog(t);
            const BaseUnits base = BaseUnitsOf(WindowOf(*dialog)->font());
            for (int w = 1; w <= 70; ++w) {
                auto* label = qobject_cast<QLabel*>(WidgetOf(*dialog, 1000 + w));
                const PixelRect r = ToPixels(base, 90 + w % 4, 5 * w, w, 8);
                const int grow = std::max(0, label->sizeHint().width() - r.w);
                const int x = align == Style::AlignRight    ? r.x - grow
                              : align == Style::AlignCenter ? r.x - grow / 2
                                                            : r.x;
                EXPECT_EQ(label->geometry(), QRect(x, r.y, r.w + grow, r.h)) << text << " " << w << " " << align;
            }
        }
    }
}

// A text the program gives a label later follows the same rule: the label
// grows away from its aligned side until the whole text shows, whether set
// directly or through data exchange, and is back in its template rectangle
// once a text fits again.
TEST(DialogLabels, GrowForALongerTextSetLaterAndShrinkBackWhenItFits)
{
    driver::EnsureApplication();
    const DialogTemplate t{204,
                           "Units",
                           200,
                           60,
                           "MS Sans Serif",
                           8,
                           DialogStyle::SystemMenu,
                           {
                               // clang-format off
                               {1049, ControlKind::Label, "", Style::None, 70, 6, 26, 8},
                               {1050, ControlKind::Label, "", Style::AlignRight, 70, 20, 26, 8},
                               {1051, ControlKind::Label, "ft", Style::AlignCenter, 70, 34, 26, 8},
                               // clang-format on
                           }};
    std::unique_ptr<Dialog> dialog = CreateDialog(t);
    QDialog* window = WindowOf(*dialog);
    window->show();
    const BaseUnits base = BaseUnitsOf(window->font());
    std::string bound = "Slugs/ft3 (sea level)";
    dialog->BindText(1050, bound);
    dialog->UpdateData(false);
    dialog->SetText(1049, "Pounds/Square Foot");
    dialog->SetText(1051, "Kilometres/Hour");
    for (int id : {1049, 1050, 1051}) {
        auto* label = qobject_cast<QLabel*>(WidgetOf(*dialog, id));
        const ControlTemplate& ct = t.controls[static_cast<std::size_t>(id - 1049)];
        const PixelRect r = ToPixels(base, ct.x, ct.y, ct.w, ct.h);
        const QRect g = label->geometry();
        EXPECT_GE(g.width(), QFontMetrics(label->font()).horizontalAdvance(label->text())) << id;
        EXPECT_GT(g.width(), r.w) << id;
        EXPECT_EQ(g.top(), r.y) << id;
        EXPECT_EQ(g.height(), r.h) << id;
        if (ct.style == Style::None) {
            EXPECT_EQ(g.left(), r.x);
        } else if (ct.style == Style::AlignRight) {
            EXPECT_EQ(g.right(), r.x + r.w - 1);
        } else {
            EXPECT_LE(std::abs(g.center().x() - QRect(r.x, r.y, r.w, r.h).center().x()), 1);
        }

        dialog->SetText(id, "ft");
        EXPECT_EQ(label->geometry(), QRect(r.x, r.y, r.w, r.h)) << id;
    }

    // Where a program's view code has put a label since is its rectangle from then on.
    QWidget* moved = WidgetOf(*dialog, 1049);
    const QRect placed = moved->geometry().adjusted(-6, -2, 0, 2);
    moved->setGeometry(placed);
    dialog->SetText(1049, "Pounds/Square Foot");
    EXPECT_EQ(moved->x(), placed.x());
    EXPECT_EQ(moved->y(), placed.y());
    EXPECT_EQ(moved->height(), placed.height());
    EXPECT_GT(moved->width(), placed.width());
    dialog->SetText(1049, "ft");
    EXPECT_EQ(moved->geometry(), placed);
}

TEST_F(DialogTest, FocusMovesInTemplateOrderOverTabStopsOnly)
{
    Widget<QLineEdit>(12)->setFocus();
    std::vector<QWidget*> order{WidgetOf(*dialog, 12)};
    QWidget* w = WidgetOf(*dialog, 12);
    for (int i = 0; i < 4; ++i) {
        w = w->nextInFocusChain();
        while (w->focusPolicy() != Qt::StrongFocus && w->focusPolicy() != Qt::WheelFocus) w = w->nextInFocusChain();
        order.push_back(w);
    }
    const std::vector<QWidget*> expected{WidgetOf(*dialog, 12), WidgetOf(*dialog, 14), WidgetOf(*dialog, 15),
                                         WidgetOf(*dialog, IdOk), WidgetOf(*dialog, 12)};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(WidgetOf(*dialog, 16)->focusPolicy(), Qt::ClickFocus);  // radio buttons: no tab stop
    EXPECT_EQ(WidgetOf(*dialog, 11)->focusPolicy(), Qt::NoFocus);
}

TEST_F(DialogTest, AccessibleNamesComeFromOwnTextOrTheLabelLeftOnTheRow)
{
    using driver::Announced;
    const std::vector<std::pair<int, Announced>> expected{
        // clang-format off
        {IdOk, {"push button", "Exit", "", "", ""}},
        {11, {"label", "Height/ft:", "", "", ""}},
        {12, {"text", "Height/ft:", "", "Height/ft:", ""}},
        {14, {"text", "Ma:", "", "Ma:", ""}},
        {15, {"text", "", "", "", "read only"}},  // a value with no label on its row
        {16, {"radio button", "Ma:", "", "", "unchecked"}},
        {10, {"grouping", "Values", "", "", ""}},
        // clang-format on
    };
    for (const auto& [id, announced] : expected) EXPECT_EQ(driver::AnnouncedOf(WidgetOf(*dialog, id)), announced) << id;
}

TEST_F(DialogTest, TextsSetAndGetExactly)
{
    dialog->SetText(12, "-1000");
    dialog->SetText(11, "Height:");
    dialog->SetText(IdOk, "Done");
    dialog->SetText(10, "Frame");
    EXPECT_EQ(Widget<QLineEdit>(12)->text(), "-1000");
    EXPECT_EQ(dialog->GetText(12), "-1000");
    EXPECT_EQ(Widget<QLabel>(11)->text(), "Height:");
    EXPECT_EQ(dialog->GetText(IdOk), "Done");
    EXPECT_EQ(dialog->GetText(10), "Frame");
    EXPECT_EQ(dialog->GetText(99), "");
    QTest::keyClicks(Widget<QLineEdit>(14), "0.5");
    EXPECT_EQ(dialog->GetText(14), "0.5");
}

TEST_F(DialogTest, ChangeHandlerOncePerUserEditNeverForProgramTexts)
{
    std::vector<std::string> seen;
    dialog->OnChange(12, [&](Dialog& d, int id, int) { seen.push_back(std::to_string(id) + "=" + d.GetText(12)); });
    dialog->SetText(12, "7");
    EXPECT_TRUE(seen.empty());
    QLineEdit* edit = Widget<QLineEdit>(12);
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit, "12");
    QTest::keyClick(edit, Qt::Key_Backspace);
    const std::vector<std::string> expected{"12=71", "12=712", "12=71"};
    EXPECT_EQ(seen, expected);
}

TEST_F(DialogTest, UpdatesOfAHandlerAppearTogetherWhenItReturnsAndCallNoHandler)
{
    int calls14 = 0;
    dialog->OnChange(14, [&](Dialog&, int, int) { ++calls14; });
    std::string readBack;
    QString shownDuring;
    bool checkDuring = true;
    dialog->OnChange(12, [&](Dialog& d, int, int) {
        d.SetText(14, "9.900000E-01");
        d.SetText(15, "45000");
        d.SetCheck(16, true);
        readBack = d.GetText(14) + "|" + d.GetText(15) + "|" + (d.GetCheck(16) ? "on" : "off");
        shownDuring = Widget<QLineEdit>(14)->text();
        checkDuring = Widget<QRadioButton>(16)->isChecked();
    });
    QTest::keyClicks(Widget<QLineEdit>(12), "1");
    EXPECT_EQ(readBack, "9.900000E-01|45000|on");  // a get returns what was set
    EXPECT_EQ(shownDuring, "");                    // not yet shown while the handler ran
    EXPECT_FALSE(checkDuring);
    EXPECT_EQ(Widget<QLineEdit>(14)->text(), "9.900000E-01");
    EXPECT_EQ(Widget<QLineEdit>(15)->text(), "45000");
    EXPECT_TRUE(Widget<QRadioButton>(16)->isChecked());
    EXPECT_EQ(calls14, 0);
}

TEST_F(DialogTest, RadioButtonsOfARunFormOneGroup)
{
    dialog->SetCheck(16, false);
    dialog->SetCheck(17, true);
    EXPECT_FALSE(dialog->GetCheck(16));
    EXPECT_TRUE(dialog->GetCheck(17));
    EXPECT_EQ(dialog->GetCheckedRadioButton(16, 17), 17);

    int clicks = 0;
    dialog->On(16, Event::Clicked, [&] { ++clicks; });
    QTest::mouseClick(WidgetOf(*dialog, 16), Qt::LeftButton);
    EXPECT_TRUE(dialog->GetCheck(16));
    EXPECT_FALSE(dialog->GetCheck(17));
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(WidgetOf(*dialog, 16), Qt::LeftButton);  // a second click keeps it chosen
    EXPECT_TRUE(dialog->GetCheck(16));
    EXPECT_EQ(clicks, 2);

    dialog->CheckRadioButton(16, 17, 17);
    EXPECT_EQ(dialog->GetCheckedRadioButton(16, 17), 17);
    dialog->CheckRadioButton(16, 17, 0);
    EXPECT_EQ(dialog->GetCheckedRadioButton(16, 17), 0);
}

// The arrow keys on a radio button move the focus along the dialog's focus
// order and choose nothing, as they did before the buttons were a group.
TEST_F(DialogTest, ArrowKeysOnARadioButtonMoveTheFocusAndChooseNothing)
{
    QDialog* window = WindowOf(*dialog);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    dialog->CheckRadioButton(16, 17, 17);
    const std::pair<Qt::Key, int> cases[] = {
        {Qt::Key_Down, IdOk}, {Qt::Key_Right, IdOk}, {Qt::Key_Up, 15}, {Qt::Key_Left, 15}};
    for (const auto& [key, focused] : cases) {
        WidgetOf(*dialog, 16)->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(WidgetOf(*dialog, 16), key);
        EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*dialog, focused)) << key;
        EXPECT_EQ(dialog->GetCheckedRadioButton(16, 17), 17) << key;
    }
}

TEST(DialogModal, EnterAnywherePressesTheDefaultButtonWhichEndsWithOk)
{
    driver::EnsureApplication();
    auto dialog = CreateDialog(kSmall);
    bool initRan = false;
    dialog->OnInit([&] {
        initRan = true;
        dialog->SetText(12, "0");
    });
    QString shownAtStart;
    auto answered = driver::WhenModal([&](QWidget* window) {
        shownAtStart = WidgetOf(*dialog, 12)->property("text").toString();
        QTest::keyClick(WidgetOf(*dialog, 14), Qt::Key_Return);
        (void)window;
    });
    EXPECT_EQ(dialog->DoModal(), IdOk);
    EXPECT_TRUE(*answered);
    EXPECT_TRUE(initRan);
    EXPECT_EQ(shownAtStart, "0");
}

TEST(DialogModal, EscapeAndCloseDoNothingWhenTheTemplateSaysSo)
{
    driver::EnsureApplication();
    auto dialog = CreateDialog(kSmall);
    bool stillOpen = false;
    auto answered = driver::WhenModal([&](QWidget* window) {
        QTest::keyClick(window, Qt::Key_Escape);
        window->close();
        QApplication::processEvents();
        stillOpen = window->isVisible();
        QTest::mouseClick(WidgetOf(*dialog, IdOk), Qt::LeftButton);
    });
    EXPECT_EQ(dialog->DoModal(), IdOk);
    EXPECT_TRUE(*answered);
    EXPECT_TRUE(stillOpen);
}

TEST(DialogModal, EscapeCancelsAnOrdinaryDialog)
{
    driver::EnsureApplication();
    DialogTemplate t = kSmall;
    t.style = DialogStyle::SystemMenu;
    auto dialog = CreateDialog(t);
    auto answered = driver::WhenModal([&](QWidget* window) { QTest::keyClick(window, Qt::Key_Escape); });
    EXPECT_EQ(dialog->DoModal(), IdCancel);
    EXPECT_TRUE(*answered);
}

TEST(DialogLoad, MissingTemplateGivesNoDialog)
{
    driver::EnsureApplication();
    const std::vector<DialogTemplate> table{kSmall};
    EXPECT_EQ(LoadDialog(table, 101), nullptr);
    EXPECT_NE(LoadDialog(table, 201), nullptr);
}

}  // namespace
