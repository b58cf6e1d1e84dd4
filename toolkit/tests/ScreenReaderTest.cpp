// What the toolkit gives a screen reader beyond Qt's own interfaces, through
// the real widgets: a list's entry as its text and a new entry as inserted
// text, the value a slider stands for, descriptions, labels passed over,
// announcements, keys of their own for controls out of the Tab order, and
// where the focus starts.
// (What arrives on the desktop's accessibility bus is tested from outside,
// in tests/bus.)

#include "toolkit/qt/QtDialog.h"
#include "toolkit/Toolkit.h"
#include "toolkit/testing/Accessibility.h"
#include "toolkit/testing/ModalDriver.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace toolkit;

const DialogTemplate kReadable{
    205,
    "Readable",
    300,
    120,
    "MS Sans Serif",
    8,
    DialogStyle::SystemMenu,
    {
        // clang-format off
        {20, ControlKind::PushButton, "Cancel", Style::None, 200, 100, 40, 14},
        {NoId, ControlKind::Label, "Kind", Style::None, 8, 8, 30, 10},
        {21, ControlKind::ComboBox, "", Style::None, 40, 8, 60, 50, "Altitude related kind"},
        {22, ControlKind::ComboBox, "", Style::Editable, 110, 8, 60, 50, "Typed"},
        {NoId, ControlKind::Label, "Altitude", Style::None, 8, 26, 30, 10},
        {23, ControlKind::Slider, "", Style::None, 40, 24, 200, 14},
        {NoId, ControlKind::Label, "Start", Style::None, 8, 44, 30, 10},
        {24, ControlKind::Edit, "", Style::None, 40, 44, 40, 12},
        {25, ControlKind::Label, "Static", Style::None, 84, 44, 30, 12},
        {26, ControlKind::RadioButton, "", Style::Group, 8, 64, 8, 8, "First", "The first", "Alt+F"},
        {27, ControlKind::RadioButton, "", Style::None, 8, 76, 8, 8, "Second", "The second", "Alt+S"},
        {28, ControlKind::ScrollBar, "", Style::NoTabStop, 40, 64, 200, 12, "Height", "", "Alt+H"},
        {IdOk, ControlKind::PushButton, "Start", Style::DefaultButton, 250, 100, 40, 14},
        // clang-format on
    }};

class ScreenReaderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { driver::EnsureApplication(); }

    void SetUp() override
    {
        dialog = CreateDialog(kReadable);
        CComboBox* kinds = dialog->ComboBox(21);
        for (const char* kind : {"Altitude", "Density", "Pressure"}) kinds->InsertString(-1, kind);
        kinds->SetCurSel(0);
        window = WindowOf(*dialog);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    template <class W = QComboBox>
    W* Widget(int id)
    {
        return qobject_cast<W*>(WidgetOf(*dialog, id));
    }
    QAccessibleInterface* Of(int id) { return QAccessible::queryAccessibleInterface(WidgetOf(*dialog, id)); }
    std::unique_ptr<Dialog> dialog;
    QDialog* window = nullptr;
};

TEST_F(ScreenReaderTest, AListGivesItsEntryAsASelectedText)
{
    QAccessibleInterface* list = Of(21);
    ASSERT_NE(list, nullptr);
    QAccessibleTextInterface* text = list->textInterface();
    ASSERT_NE(text, nullptr);
    for (int i : {1, 2, 0}) {
        dialog->ComboBox(21)->SetCurSel(i);
        const QString entry = Widget(21)->currentText();
        EXPECT_EQ(text->text(0, text->characterCount()), entry) << i;
        EXPECT_EQ(list->text(QAccessible::Name), "Altitude related kind");
        EXPECT_EQ(list->text(QAccessible::Value), entry);
        int start = -1, end = -1;
        EXPECT_EQ(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        EXPECT_EQ(std::pair(start, end), std::pair(0, static_cast<int>(entry.size())));
        // Its characters lie on the list, in screen pixels.
        const QRect first = text->characterRect(0);
        EXPECT_TRUE(QRect(Widget(21)->mapToGlobal(QPoint(0, 0)), Widget(21)->size()).contains(first.center()));
    }
    dialog->ComboBox(21)->SetCurSel(-1);
    EXPECT_EQ(text->characterCount(), 0);
    EXPECT_EQ(text->selectionCount(), 0);
    // An editable list's text is its entry field's, one of its children.
    EXPECT_EQ(Of(22)->textInterface(), nullptr);
    EXPECT_EQ(Of(22)->childCount(), 2);
}

TEST_F(ScreenReaderTest, ASliderSaysWhatItsPositionStandsFor)
{
    QAccessibleInterface* slider = Of(23);
    QAccessibleValueInterface* value = slider->valueInterface();
    ASSERT_NE(value, nullptr);
    // Without a scale, the position.
    dialog->SetSliderPos(23, 6);
    EXPECT_EQ(value->currentValue().toDouble(), 6);
    EXPECT_EQ(slider->text(QAccessible::Description), "");

    // -1000 ... 15000 m; position 6 stands for 0 m exactly (its grid says -40).
    dialog->SetSliderScale(23, -1000, 15000, "Meters", 0);
    struct Case {
        int position;
        double heard;
    };
    for (const Case& c : {Case{6, 0}, Case{7, 120}, Case{0, -1000}, Case{100, 15000}, Case{6, -40}}) {
        Widget<QSlider>(23)->setValue(c.position);
        EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), c.heard) << c.position;
    }
    EXPECT_EQ(slider->text(QAccessible::Description), "Meters");
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), -1000);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 15000);
    EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), 160);
    // A reader that sets a value moves to the nearest position.
    value->setCurrentValue(3000.0);
    EXPECT_EQ(Widget<QSlider>(23)->value(), 25);
}

TEST_F(ScreenReaderTest, AnEntryIsDescribedByTheValueTextBesideIt)
{
    EXPECT_EQ(Of(24)->text(QAccessible::Description), "Static");
    dialog->SetText(25, "Feet");
    EXPECT_EQ(Widget<QLabel>(25)->text(), "Feet");
    EXPECT_EQ(Of(24)->text(QAccessible::Description), "Feet");
    dialog->Describe(24, "ft");
    EXPECT_EQ(Of(24)->text(QAccessible::Description), "ft");
    EXPECT_EQ(Widget<QLineEdit>(24)->text(), "");  // nothing shown changes
}

// A label kept on screen though it no longer holds is passed over by a
// reader: its name is one blank (an empty name would be read as its text),
// whatever it shows meanwhile, until it is heard again.
TEST_F(ScreenReaderTest, ALabelNotHeardReadsAsABlankWhileItKeepsShowingItsText)
{
    dialog->SetText(25, "Step Size is zero");
    EXPECT_EQ(Of(25)->text(QAccessible::Name), "Step Size is zero");
    dialog->SetHeard(25, false);
    EXPECT_EQ(Of(25)->text(QAccessible::Name), " ");
    dialog->SetText(25, "Sweep Steps Exceeded ");
    EXPECT_EQ(Of(25)->text(QAccessible::Name), " ");
    EXPECT_EQ(Widget<QLabel>(25)->text(), "Sweep Steps Exceeded ");
    dialog->SetHeard(25, true);
    EXPECT_EQ(Of(25)->text(QAccessible::Name), "Sweep Steps Exceeded ");
}

TEST_F(ScreenReaderTest, AnAnnouncementIsANotificationShownAfterTheHandlerReturns)
{
    // (That a screen reader hears it when it appears is tested on the bus.)
    driver::AnnouncementLog log;
    QWidget* duringHandler = nullptr;
    dialog->On(IdOk, Event::Clicked, [&] {
        dialog->SetText(25, "Feet");
        dialog->Announce("Sweep finished, 10 rows");
        dialog->Announce("");  // nothing to say: nothing said
        duringHandler = driver::NotificationOf(window);
    });
    QTest::mouseClick(Widget<QPushButton>(IdOk), Qt::LeftButton);
    dialog->Announce("Saved 10 rows to out.txt");  // outside a handler, after the one waiting
    const std::vector<std::string> expected{"Sweep finished, 10 rows", "Saved 10 rows to out.txt"};
    EXPECT_EQ(log.Said(2), expected);
    EXPECT_EQ(duringHandler, nullptr);  // said after what it tells of is shown

    QWidget* notice = driver::NotificationOf(window);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(driver::AnnouncementOf(window), "Saved 10 rows to out.txt");
    EXPECT_TRUE(notice->isVisible());
    // It takes no room, no focus and no clicks.
    EXPECT_TRUE(notice->size().isEmpty());
    EXPECT_EQ(notice->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(notice->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(ScreenReaderTest, KeysOfTheirOwnReachControlsOutOfTheTabOrder)
{
    int clicked = 0;
    dialog->On(27, Event::Clicked, [&] { clicked = 27; });
    EXPECT_EQ(Widget<QRadioButton>(26)->toolTip(), "The first (Alt+F)");
    EXPECT_EQ(Widget<QScrollBar>(28)->toolTip(), "Alt+H");
    Widget(21)->setFocus();
    QTest::keyClick(Widget(21), Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(Widget<QRadioButton>(27)->isChecked());
    EXPECT_FALSE(Widget<QRadioButton>(26)->isChecked());
    EXPECT_EQ(clicked, 27);
    EXPECT_EQ(QApplication::focusWidget(), Widget<QRadioButton>(27));
    QTest::keyClick(Widget<QRadioButton>(27), Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(Widget<QRadioButton>(26)->isChecked());
    EXPECT_FALSE(Widget<QRadioButton>(27)->isChecked());

    QTest::keyClick(Widget<QRadioButton>(26), Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Widget<QScrollBar>(28));
    Widget(21)->setFocus();
    EXPECT_EQ(Widget<QScrollBar>(28)->focusPolicy(), Qt::NoFocus);  // still out of the Tab order
    // An inactive control's key does nothing.
    dialog->EnableControl(27, false);
    QTest::keyClick(Widget(21), Qt::Key_S, Qt::AltModifier);
    EXPECT_FALSE(Widget<QRadioButton>(27)->isChecked());
}

TEST_F(ScreenReaderTest, AButtonInactiveWhileItsActionRunsKeepsTheFocus)
{
    QWidget* start = Widget<QPushButton>(IdOk);
    QWidget* during = nullptr;
    bool leaveInactive = false;
    dialog->On(IdOk, Event::Clicked, [&] {
        dialog->EnableControl(IdOk, false);
        during = QApplication::focusWidget();
        if (!leaveInactive) dialog->EnableControl(IdOk, true);
    });
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Space);
    EXPECT_NE(during, start);  // Qt moves the focus off an inactive control
    EXPECT_EQ(QApplication::focusWidget(), start);

    leaveInactive = true;
    QTest::keyClick(start, Qt::Key_Space);
    EXPECT_NE(QApplication::focusWidget(), start);
    // Made active later, outside that action, it doesn't take the focus.
    dialog->EnableControl(IdOk, true);
    EXPECT_NE(QApplication::focusWidget(), start);
}

TEST(ScreenReaderModalTest, TheFocusStartsOnTheFirstTabStopNotOnTheDefaultButton)
{
    driver::EnsureApplication();
    std::unique_ptr<Dialog> dialog = CreateDialog(kReadable);
    QWidget* focused = nullptr;
    bool isDefault = false;
    auto answered = driver::WhenModal([&](QWidget*) {
        focused = QApplication::focusWidget();
        // Typing into an entry, Return presses the default button.
        WidgetOf(*dialog, 24)->setFocus(Qt::TabFocusReason);
        isDefault = qobject_cast<QPushButton*>(WidgetOf(*dialog, IdOk))->isDefault();
        dialog->EndDialog(IdCancel);
    });
    dialog->DoModal();
    EXPECT_TRUE(*answered);
    EXPECT_EQ(focused, WidgetOf(*dialog, 20));
    EXPECT_TRUE(isDefault);
}

}  // namespace
