// Lists, data exchange, active and inactive controls, button captions and
// pictures, sliders and spin buttons, through their real Qt widgets.

#include "toolkit/qt/QtDialog.h"
#include "toolkit/Toolkit.h"
#include "toolkit/testing/Accessibility.h"
#include "toolkit/testing/ModalDriver.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QAbstractItemView>
#include <QBuffer>
#include <QComboBox>
#include <QDialog>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace toolkit;

const char* const kSquare = "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'><rect width='16' "
                            "height='16' fill='#2f7fd8'/></svg>";

// A row of inputs and a row of outputs in the manner of a calculator.
const DialogTemplate kInputs{
    203,
    "Inputs",
    340,
    120,
    "MS Sans Serif",
    8,
    DialogStyle::SystemMenu | DialogStyle::MinimizeBox,
    {
        // clang-format off
        {NoId, ControlKind::Label, "Altitude Related", Style::None, 8, 10, 61, 13},
        {1000, ControlKind::ComboBox, "", Style::None, 70, 10, 51, 53},
        {1005, ControlKind::Edit, "", Style::None, 130, 10, 50, 13},
        {1007, ControlKind::SpinButton, "Spin1", Style::AutoPartner | Style::ArrowKeys, 184, 7, 9, 19},
        {1009, ControlKind::ComboBox, "", Style::Editable, 200, 12, 50, 88},
        {1004, ControlKind::PushButton, "Enter", Style::DefaultButton, 270, 10, 41, 47},
        {NoId, ControlKind::Label, "Altitude", Style::None, 8, 40, 27, 11},
        {1037, ControlKind::Slider, "", Style::None, 40, 38, 200, 14},
        {NoId, ControlKind::Label, "Static Pressure", Style::None, 8, 70, 55, 11},
        {1018, ControlKind::Label, "Static", Style::None, 71, 70, 47, 11},
        {1020, ControlKind::ComboBox, "", Style::None, 127, 70, 37, 61, "Static Pressure unit"},
        {1039, ControlKind::PushButton, "", Style::None, 224, 70, 24, 19, "English units", "English units"},
        {NoId, ControlKind::Label, "&Name", Style::None, 8, 95, 30, 10},
        {1050, ControlKind::Edit, "", Style::None, 40, 94, 60, 12},
        {IdHelp, ControlKind::PushButton, "&Help", Style::None, 143, 94, 50, 14},
        // clang-format on
    }};

class ControlsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { driver::EnsureApplication(); }

    void SetUp() override
    {
        dialog = CreateDialog(kInputs);
        QDialog* window = WindowOf(*dialog);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        SetMessageBoxSeam([this](const std::string& text) { messages.push_back(text); });
    }
    void TearDown() override { SetMessageBoxSeam(nullptr); }

    template <class W>
    W* Widget(int id)
    {
        return qobject_cast<W*>(WidgetOf(*dialog, id));
    }

    void Fill(int id, const std::vector<std::string>& entries)
    {
        CComboBox* list = dialog->ComboBox(id);
        list->ResetContent();
        for (std::size_t i = 0; i < entries.size(); ++i) list->InsertString(static_cast<int>(i), entries[i]);
    }

    std::unique_ptr<Dialog> dialog;
    std::vector<std::string> messages;
};

TEST_F(ControlsTest, ListEntriesKeepThePositionsGiven)
{
    CComboBox* list = dialog->ComboBox(1000);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(dialog->ComboBox(1005), nullptr);
    EXPECT_EQ(list->InsertString(0, "Pressure"), 0);
    EXPECT_EQ(list->InsertString(0, "Altitude"), 0);
    EXPECT_EQ(list->InsertString(1, "Density"), 1);
    EXPECT_EQ(list->InsertString(-1, "Last"), 3);
    EXPECT_EQ(list->GetCount(), 4);
    EXPECT_EQ(list->GetCurSel(), -1);  // inserting selects nothing
    QComboBox* box = Widget<QComboBox>(1000);
    EXPECT_EQ(box->itemText(0), "Altitude");
    EXPECT_EQ(box->itemText(1), "Density");
    EXPECT_EQ(box->itemText(2), "Pressure");
    list->SetCurSel(2);
    EXPECT_EQ(list->GetCurSel(), 2);
    EXPECT_EQ(box->currentText(), "Pressure");
    EXPECT_EQ(list->GetLBText(1), "Density");
    EXPECT_EQ(list->GetLBText(9), "");
    list->ResetContent();
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(list->GetCurSel(), -1);
}

TEST_F(ControlsTest, PickingAnEntryCallsTheHandlerOnceProgramChoicesNever)
{
    Fill(1000, {"Altitude", "Density", "Pressure"});
    int calls = 0;
    int picked = -2;
    dialog->On(1000, Event::Changed, [&] {
        ++calls;
        picked = dialog->ComboBox(1000)->GetCurSel();
    });
    dialog->ComboBox(1000)->SetCurSel(0);
    EXPECT_EQ(calls, 0);
    QComboBox* box = Widget<QComboBox>(1000);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);  // the keyboard, not the popup: see the note on popups in docs/testing.md
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(picked, 1);
}

TEST_F(ControlsTest, ListTextSelectsTheFirstEntryThatBeginsWithItLetterCaseIgnored)
{
    std::string kind = "pres";
    std::string unit = "Furlongs";
    dialog->BindListText(1000, kind);
    dialog->BindListText(1009, unit);
    Fill(1000, {"Altitude", "Density", "Pressure", "Pressure 2"});
    Fill(1009, {"Meters", "Feet"});
    dialog->ComboBox(1009)->SetCurSel(1);
    ASSERT_TRUE(dialog->UpdateData(false));
    EXPECT_EQ(dialog->ComboBox(1000)->GetCurSel(), 2);
    EXPECT_EQ(Widget<QComboBox>(1009)->currentText(), "Furlongs");  // editable: shown as typed

    kind = "Speed";  // a drop list without such an entry keeps its selection
    unit = "FEET";
    dialog->UpdateData(false);
    EXPECT_EQ(dialog->ComboBox(1000)->GetCurSel(), 2);
    EXPECT_EQ(dialog->ComboBox(1009)->GetCurSel(), 1);

    QComboBox* editable = Widget<QComboBox>(1009);
    editable->showPopup();  // the open list works for an editable list too
    EXPECT_TRUE(editable->view()->isVisible());
    EXPECT_EQ(editable->view()->model()->rowCount(), 2);
    editable->hidePopup();

    dialog->ComboBox(1000)->SetCurSel(0);
    ASSERT_TRUE(dialog->UpdateData(true));
    EXPECT_EQ(kind, "Altitude");
    EXPECT_EQ(unit, "Feet");
}

struct NumberCase {
    double value;
    const char* shown;
};

class NumberExchange : public ControlsTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberExchange, NumbersShowInTheShortestFormWithUpTo15Digits)
{
    double member = GetParam().value;
    dialog->BindNumber(1005, member);
    dialog->UpdateData(false);
    EXPECT_EQ(dialog->GetText(1005), GetParam().shown);
    member = -12345;
    ASSERT_TRUE(dialog->UpdateData(true));
    EXPECT_EQ(member, std::stod(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Table, NumberExchange,
                         ::testing::Values(NumberCase{0, "0"}, NumberCase{0.1, "0.1"}, NumberCase{-2.5, "-2.5"},
                                           // clang-format off
                                           NumberCase{1000, "1000"}, NumberCase{1.0 / 3, "0.333333333333333"},
                                           NumberCase{123456789012345678.0, "1.23456789012346e+17"},
                                           NumberCase{1e-7, "1e-07"}, NumberCase{15000.25, "15000.25"}));
// clang-format on

TEST_F(ControlsTest, TextThatIsNoNumberIsRefusedAndItsMemberKeepsItsValue)
{
    double start = 7;
    std::string name = "old";
    dialog->BindNumber(1005, start);
    dialog->BindText(1050, name);
    const std::vector<std::string> refused = {"abc", "",    "  ",  "1.5x", "inf", "1,5",   "+-5",  "-+5",
                                              "++5", "--5", "- 5", "-nan", "+.",  "1e400", "0x10", "1e"};
    for (const std::string& text : refused) {
        dialog->SetText(1005, text);
        dialog->SetText(1050, "new");
        EXPECT_FALSE(dialog->UpdateData(true)) << text;
        EXPECT_EQ(start, 7) << text;
    }
    EXPECT_EQ(messages, std::vector<std::string>(refused.size(), "Please enter a number."));
    EXPECT_TRUE(WidgetOf(*dialog, 1005)->hasFocus());
    dialog->SetText(1005, " +12.5e1 ");
    EXPECT_TRUE(dialog->UpdateData(true));
    EXPECT_EQ(start, 125);
    dialog->SetText(1005, "-.5");
    EXPECT_TRUE(dialog->UpdateData(true));
    EXPECT_EQ(start, -0.5);
    dialog->SetText(1005, "1e-500");  // below the smallest double: its nearest, 0
    EXPECT_TRUE(dialog->UpdateData(true));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(name, "new");
}

TEST_F(ControlsTest, AnInactiveControlTakesNoInput)
{
    int calls = 0;
    dialog->On(1005, Event::Changed, [&] { ++calls; });
    dialog->EnableControl(1005, false);
    EXPECT_FALSE(dialog->IsControlEnabled(1005));
    QTest::keyClicks(WidgetOf(*dialog, 1005), "12");
    EXPECT_EQ(dialog->GetText(1005), "");
    dialog->EnableControl(1004, false);
    int clicks = 0;
    dialog->On(1004, Event::Clicked, [&] { ++clicks; });
    QTest::mouseClick(WidgetOf(*dialog, 1004), Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
    dialog->EnableControl(1005, true);
    QTest::keyClicks(WidgetOf(*dialog, 1005), "12");
    EXPECT_EQ(dialog->GetText(1005), "12");
    EXPECT_EQ(calls, 2);
}

TEST_F(ControlsTest, ButtonsTakeCaptionsAndPictures)
{
    dialog->SetText(1004, "In progess");
    EXPECT_EQ(Widget<QPushButton>(1004)->text(), "In progess");
    dialog->SetControlIcon(1039, Icon{kSquare, 32, 32});
    EXPECT_FALSE(Widget<QPushButton>(1039)->icon().isNull());
    EXPECT_EQ(Widget<QPushButton>(1039)->iconSize(), QSize(32, 32));
    EXPECT_EQ(Widget<QPushButton>(1039)->toolTip(), "English units");
    EXPECT_EQ(Widget<QPushButton>(1039)->accessibleName(), "English units");
    dialog->SetWindowIcon(Icon{kSquare, 32, 32});
    EXPECT_FALSE(WindowOf(*dialog)->windowIcon().isNull());
}

// Pictures are drawn pixel for pixel as Qt's image reader draws the same file:
// scaled to the size asked for (its own size when none is asked), a shape of
// another aspect stretched to fill it, a file that is no SVG read as before.
TEST(Pictures, LookAsTheImageReaderDrawsThem)
{
    driver::EnsureApplication();
    const std::string circles =
        "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='12' viewBox='0 0 40 24'>"
        "<ellipse cx='20' cy='12' rx='18' ry='10' fill='#e8e8f0' stroke='#305080' stroke-width='2'/>"
        "<path d='M4 20 L36 4' stroke='red' stroke-opacity='0.5' stroke-width='3'/></svg>";
    const std::string xpm =
        "/* XPM */\nstatic const char* dot[] = {\"3 2 2 1\", \". c #ff0000\", \"# c None\", \".#.\", \"#.#\"};\n";
    const struct {
        std::string data;
        int w, h;
    } cases[] = {{kSquare, 32, 32}, {kSquare, 0, 0}, {circles, 32, 32},
                 {circles, 24, 17}, {circles, 0, 0}, {xpm, 3, 2}};
    const DialogTemplate t{300,
                           "Pictures",
                           60,
                           40,
                           "MS Sans Serif",
                           8,
                           DialogStyle::None,
                           {{1, ControlKind::Picture, "", Style::None, 5, 5, 30, 30}}};
    for (const auto& c : cases) {
        std::unique_ptr<Dialog> dialog = CreateDialog(t);
        dialog->SetControlIcon(1, Icon{c.data, c.w, c.h});
        const QImage shown = qobject_cast<QLabel*>(WidgetOf(*dialog, 1))->pixmap().toImage();

        QByteArray bytes = QByteArray::fromStdString(c.data);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        if (c.w > 0) reader.setScaledSize(QSize(c.w, c.h));
        const QImage expected = reader.read();
        ASSERT_FALSE(expected.isNull()) << c.data;
        EXPECT_EQ(shown.size(), expected.size()) << c.data << " " << c.w;
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32))
            << c.data << " " << c.w;
    }
}

TEST_F(ControlsTest, SliderPositionsOutsideShowAtTheNearestEnd)
{
    for (auto [set, shown] : std::vector<std::pair<int, int>>{{0, 0}, {6, 6}, {100, 100}, {150, 100}, {-3, 0}}) {
        dialog->SetSliderPos(1037, set);
        EXPECT_EQ(dialog->GetSliderPos(1037), shown) << set;
        EXPECT_EQ(Widget<QSlider>(1037)->value(), shown) << set;
    }
}

TEST_F(ControlsTest, SliderReportsEveryUserMoveAndTheRelease)
{
    std::vector<std::string> seen;
    dialog->On(1037, Event::Changed, [&](const Notification& n) { seen.push_back("move " + std::to_string(n.value)); });
    dialog->On(1037, Event::Released, [&](const Notification& n) {
        seen.push_back("released " + std::to_string(dialog->GetSliderPos(n.id)));
    });
    dialog->SetSliderPos(1037, 6);
    QSlider* slider = Widget<QSlider>(1037);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_End);
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(2, slider->height() / 2));
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], "move 7");
    EXPECT_EQ(seen[1], "move 100");
    EXPECT_EQ(seen.back().rfind("released ", 0), 0u);
}

TEST_F(ControlsTest, SpinRequestCountsMinusOneForTheUpperArrow)
{
    std::vector<int> counts;
    std::string partnerDuring;
    dialog->On(1007, Event::SpinRequest, [&](const Notification& n) {
        counts.push_back(n.value);
        partnerDuring = dialog->GetText(1005);
    });
    dialog->SetText(1005, "14999.5");
    auto* spin = qobject_cast<QAbstractSpinBox*>(WidgetOf(*dialog, 1007));
    ASSERT_NE(spin, nullptr);
    driver::ClickPart(spin, QStyle::SC_SpinBoxUp);
    driver::ClickPart(spin, QStyle::SC_SpinBoxDown);
    // The partner's arrow keys send the same requests.
    QTest::keyClick(WidgetOf(*dialog, 1005), Qt::Key_Up);
    QTest::keyClick(WidgetOf(*dialog, 1005), Qt::Key_Down);
    const std::vector<int> expected{-1, 1, -1, 1};
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(partnerDuring, "14999.5");  // the spin button doesn't touch its partner
    EXPECT_EQ(dialog->GetText(1005), "14999.5");
}

TEST_F(ControlsTest, NamesForScreenReadersAndShortcutLetters)
{
    using driver::Announced;
    Fill(1000, {"Altitude", "Density"});
    dialog->ComboBox(1000)->SetCurSel(1);
    dialog->SetText(1018, " 70108.663 ");
    dialog->SetText(1005, "3000");
    dialog->SetSliderPos(1037, 6);
    const std::vector<std::pair<int, Announced>> expected{
        // clang-format off
        {1000, {"combo box", "Altitude Related", "Density", "Altitude Related", ""}},
        {1005, {"text", "Altitude Related", "3000", "", ""}},
        {1037, {"slider", "Altitude", "6", "Altitude", ""}},
        // clang-format on
        // A value text is read as its value, its label tied to it; the list
        // beside it keeps the name that tells it apart.
        // clang-format off
        {1018, {"label", " 70108.663 ", "", "Static Pressure", ""}},
        {1020, {"combo box", "Static Pressure unit", "", "", ""}},
        {1004, {"push button", "Enter", "", "", ""}},
        {1039, {"push button", "English units", "", "", ""}},
        {1050, {"text", "Name", "", "Name", ""}},
        {IdHelp, {"push button", "Help", "", "", ""}},
        // clang-format on
    };
    for (const auto& [id, announced] : expected) EXPECT_EQ(driver::AnnouncedOf(WidgetOf(*dialog, id)), announced) << id;

    // What a control shows is what it is called, after every change.
    dialog->SetText(1004, "Wait");
    dialog->SetText(1018, "    15.000 ");
    EXPECT_EQ(driver::AnnouncedOf(WidgetOf(*dialog, 1004)).name, "Wait");
    EXPECT_EQ(driver::AnnouncedOf(WidgetOf(*dialog, 1018)).name, "    15.000 ");

    WidgetOf(*dialog, 1005)->setFocus();
    QTest::keyClick(WindowOf(*dialog), Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(WidgetOf(*dialog, 1050)->hasFocus());
}

TEST_F(ControlsTest, HelpButtonShowsTheToolkitsNotice)
{
    QTest::mouseClick(WidgetOf(*dialog, IdHelp), Qt::LeftButton);
    EXPECT_EQ(messages, std::vector<std::string>{"No help is available for this program."});
}

}  // namespace
