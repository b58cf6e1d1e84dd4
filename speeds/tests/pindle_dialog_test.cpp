// The "Atmosphere and speeds" dialog through its real Qt widgets: the start
// texts, the template's controls and tab order, rows of typed entries, Copy
// Results and the whole program start. Height changes, the hold selector,
// rejected texts and the scroll bar are in pindle_height_test.cpp.

#include "speeds/tests/PindleDialogFixture.h"

#include <QClipboard>
#include <QMenu>

namespace {

using namespace pindle_testing;

TEST_F(PindleDialog, OpensWithTheStartTexts)
{
    // clang-format off
    const Texts expected{{heightEdit, "0"},  {densityEdit, "1.2250"}, {pressureEdit, "101325.0"},
                         {soundEdit, "340.29"}, {temperatureEdit, "288.15"}, {machEdit, ".000"},
                         {easEdit, ".00"}, {tasEdit, ".00"}, {casEdit, "0"}, {qcEdit, "0."}, {qincEdit, "0."}};
    // clang-format on
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(Scroll()->value(), Scroll()->minimum());
    EXPECT_EQ(Scroll()->maximum(), 45000);
    EXPECT_FALSE(Radio(holdMach)->isChecked());
    EXPECT_TRUE(Radio(holdCas)->isChecked());
    EXPECT_EQ(window()->windowTitle().toStdString(), "Atmosphere and speeds");
}

TEST_F(PindleDialog, ShowsEveryControlOfTheTemplate)
{
    const std::pair<int, const char*> labels[] = {// clang-format off
        {heightLabel, "Height/ft:"}, {densityLabel, "density:"},     {pressureLabel, "pressure:"},
        {soundLabel, "speed of sound:"}, {temperatureLabel, "Temperature:"}, {machLabel, "Ma:"},
        {easLabel, "KEAS:"},         {tasLabel, "KTAS:"},           {casLabel, "KCAS:"},
        {qcLabel, "q_c:"},           {qincLabel, "q_inc:"},         {footLabel, "(1 ft = 0.3048 m)"}};
    // clang-format on
    for (const auto& [id, text] : labels) {
        auto* label = qobject_cast<QLabel*>(toolkit::WidgetOf(*dialog, id));
        ASSERT_NE(label, nullptr) << id;
        EXPECT_EQ(label->text().toStdString(), text);
    }
    auto* atmosphere = qobject_cast<QGroupBox*>(toolkit::WidgetOf(*dialog, atmosphereGroup));
    auto* speedsBox = qobject_cast<QGroupBox*>(toolkit::WidgetOf(*dialog, speedsGroup));
    ASSERT_NE(atmosphere, nullptr);
    ASSERT_NE(speedsBox, nullptr);
    EXPECT_EQ(atmosphere->title().toStdString(), "Atmosphere results");
    EXPECT_EQ(speedsBox->title().toStdString(), "Speeds (1 kts = 0.5144 m/s)");
    auto* exit = qobject_cast<QPushButton*>(toolkit::WidgetOf(*dialog, exitButton));
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->text().toStdString(), "Exit");
    EXPECT_TRUE(exit->isDefault());
    for (int id : {densityEdit, pressureEdit, soundEdit, temperatureEdit, qincEdit})
        EXPECT_TRUE(Edit(id)->isReadOnly()) << id;
    for (int id : {heightEdit, machEdit, easEdit, tasEdit, casEdit, qcEdit}) EXPECT_FALSE(Edit(id)->isReadOnly()) << id;
    ASSERT_NE(Radio(holdMach), nullptr);
    ASSERT_NE(Radio(holdCas), nullptr);
    EXPECT_TRUE(Radio(holdMach)->text().isEmpty());
    EXPECT_TRUE(Radio(holdCas)->text().isEmpty());
    // Without a text, the pointer resting on a selector tells what it holds,
    // and the key that chooses it.
    EXPECT_EQ(Radio(holdMach)->toolTip().toStdString(), "Hold Ma when the height changes (Alt+M)");
    EXPECT_EQ(Radio(holdCas)->toolTip().toStdString(), "Hold KCAS when the height changes (Alt+K)");
    EXPECT_EQ(Scroll()->toolTip().toStdString(), "Height in feet (Alt+H)");
}

// The controls out of the Tab order are reached by keys of their own: the
// hold selectors are chosen, the scroll bar takes the arrow keys.
TEST_F(PindleDialog, KeysOfTheirOwnReachTheSelectorsAndTheScrollBar)
{
    Edit(heightEdit)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(Radio(holdMach)->isChecked());
    EXPECT_FALSE(Radio(holdCas)->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
    EXPECT_FALSE(Radio(holdMach)->isChecked());
    EXPECT_TRUE(Radio(holdCas)->isChecked());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Scroll());
    // The keys step as a desktop scroll bar's, from the height 0 set at start.
    const std::pair<Qt::Key, const char*> steps[] = {
        // clang-format off
        {Qt::Key_Right, "1"}, {Qt::Key_Right, "2"}, {Qt::Key_Down, "3"}, {Qt::Key_PageDown, "13"},
        {Qt::Key_PageUp, "3"}, {Qt::Key_Left, "2"}, {Qt::Key_Up, "1"}, {Qt::Key_End, "45000"},
        {Qt::Key_Home, "1"},
        // clang-format on
    };
    for (const auto& [key, height] : steps) {
        QTest::keyClick(Scroll(), key);
        EXPECT_EQ(Text(heightEdit), height) << QKeySequence(key).toString().toStdString();
    }
    // Tab leaves it in the template's order, which it doesn't join.
    QTest::keyClick(Scroll(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), Scroll());
    EXPECT_EQ(Scroll()->focusPolicy(), Qt::NoFocus);
}

TEST_F(PindleDialog, TabVisitsTheEditsAndExitInCreationOrder)
{
    const int order[] = {heightEdit, exitButton, densityEdit, pressureEdit, soundEdit, temperatureEdit,
                         machEdit,   easEdit,    tasEdit,     casEdit,      qcEdit,    qincEdit};
    Edit(heightEdit)->setFocus();
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), toolkit::WidgetOf(*dialog, order[i])) << "after " << order[i - 1];
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), toolkit::WidgetOf(*dialog, heightEdit));
}

// One row of entries: the fields typed into, one after another, and what
// the fields show afterwards.
struct Entry {
    const char* name;
    std::vector<std::pair<int, const char*>> typed;
    Texts shown;
};

void PrintTo(const Entry& entry, std::ostream* os) { *os << entry.name; }

class Entries : public PindleDialog, public ::testing::WithParamInterface<Entry> {};

// In a row of entries: the focus leaves the field typed in last.
constexpr int leave = 0;

TEST_P(Entries, LeaveTheFieldsShowingTheseTexts)
{
    for (const auto& [id, text] : GetParam().typed) {
        if (id == leave)
            Leave();
        else
            Type(id, text);
    }
    for (const auto& [id, text] : GetParam().shown) EXPECT_EQ(Text(id), text) << "field " << id;
}

INSTANTIATE_TEST_SUITE_P(
    FromTheStartState, Entries,
    ::testing::Values(
        Entry{"Kcas250ThenHeight10000",
              // clang-format off
              {{casEdit, "250"}, {heightEdit, "10000"}},
              {{densityEdit, ".9047"}, {temperatureEdit, "268.34"}, {pressureEdit, "69684.4"}, {soundEdit, "328.39"},
               {machEdit, ".452"}, {easEdit, "248.10"}, {tasEdit, "288.70"}, {qcEdit, "10498."},
               {qincEdit, "9977."}, {casEdit, "250"}}},
        Entry{"Height50000",
              {{heightEdit, "50000"}, {leave, ""}},
              {{heightEdit, "45000"}, {densityEdit, ".2371"}, {temperatureEdit, "216.65"}, {pressureEdit, "14747.6"},
               {soundEdit, "295.07"}}},
        // A height of exactly the upper end stays as typed, sign and all; one
        // foot more is limited, and rewritten when the focus leaves it.
        Entry{"HeightOfExactlyTheLimitStaysAsTyped",
              {{heightEdit, "+45000"}, {leave, ""}},
              {{heightEdit, "+45000"}, {densityEdit, ".2371"}, {temperatureEdit, "216.65"}, {pressureEdit, "14747.6"},
               {soundEdit, "295.07"}}},
        Entry{"HeightJustAboveTheLimitIsLimited",
              {{heightEdit, "45001"}, {leave, ""}},
              {{heightEdit, "45000"}, {densityEdit, ".2371"}, {pressureEdit, "14747.6"}}},
        Entry{"HeightMinus1000",
              {{heightEdit, "-1000"}},
              {{densityEdit, "1.2612"}, {temperatureEdit, "290.13"}, {pressureEdit, "105040.2"}, {soundEdit, "341.46"}}},
        Entry{"Mach1",
              {{machEdit, "1"}, {leave, ""}},
              {{machEdit, "9.900000E-01"}, {easEdit, "654.87"}, {tasEdit, "654.87"}, {casEdit, "654.87"},
               {qcEdit, "88259."}, {qincEdit, "69516."}}},
        Entry{"Ktas100",
              {{tasEdit, "100"}},
              {{machEdit, ".151"}, {easEdit, "100.00"}, {casEdit, "100.00"}, {qcEdit, "1630."}, {qincEdit, "1621."},
               {tasEdit, "100"}}},
        Entry{"Kcas700",
              {{casEdit, "700"}},
              {{machEdit, "1.058"}, {easEdit, "700.00"}, {tasEdit, "700.00"}, {qcEdit, "******"},
               {qincEdit, "79428."}, {casEdit, "700"}}},
        // clang-format on
        // The atmosphere fields are not touched by a speed edit.
        Entry{"SpeedEditKeepsTheAtmosphere",
              {{heightEdit, "10000"}, {easEdit, "200"}},
              {{densityEdit, ".9047"}, {pressureEdit, "69684.4"}, {easEdit, "200"}}},
        // A text is read whole: one number with blanks around it at most.
        Entry{"TextWithMoreThanTheNumberComputesNothing",
              // clang-format off
              {{tasEdit, "100 knots"}},
              {{machEdit, "*****"}, {easEdit, "******"}, {casEdit, "******"}, {qcEdit, "******"},
               {qincEdit, "******"}, {tasEdit, "100 knots"}}},
        Entry{"BlanksAroundTheNumberAreSkipped",
              {{tasEdit, " 100  "}},
              {{machEdit, ".151"}, {casEdit, "100.00"}, {tasEdit, " 100  "}}},
        Entry{"ExponentWithD", {{tasEdit, "1D2"}}, {{casEdit, "100.00"}}},
        Entry{"ExponentWithDAndADecimalPoint", {{tasEdit, "1.5D2"}}, {{casEdit, "150.00"}}},
        // clang-format on
        // A speed edit after a rejected height computes nothing either.
        // clang-format off
        Entry{"SpeedEditAfterARejectedHeight",
              {{heightEdit, "10000"}, {heightEdit, "abc"}, {casEdit, "250"}},
              {{heightEdit, "abc"}, {densityEdit, "******"}, {pressureEdit, "********"}, {machEdit, "*****"},
               {tasEdit, "******"}, {qincEdit, "******"}, {casEdit, "250"}}},
        // With the height above 45000 limited, the held speed follows at
        // 45000 ft at once (at 50000 ft Ma would be 1.006, KTAS 576.77),
        // while the field typed in keeps its text until the focus leaves it.
        Entry{"HeldSpeedAtTheLimitedHeight",
              {{casEdit, "250"}, {heightEdit, "50000"}},
              {{heightEdit, "50000"}, {tasEdit, "522.57"}, {machEdit, ".911"}, {densityEdit, ".2371"}}},
        // clang-format on
        // Results beyond the single-precision range show as asterisks.
        Entry{"KcasBeyondTheSingleRange",
              // clang-format off
              {{casEdit, "1E20"}},
              {{machEdit, "*****"}, {easEdit, "******"}, {tasEdit, "******"}, {qcEdit, "******"},
               {qincEdit, "******"}, {casEdit, "1E20"}}},
        // clang-format on
        // A Mach number of exactly 0.99 stays as typed; only one above it is
        // limited, and rewritten when the focus leaves it.
        Entry{"MachOfExactlyTheLimitStaysAsTyped",
              // clang-format off
              {{machEdit, "0.99"}, {leave, ""}},
              {{machEdit, "0.99"}, {tasEdit, "654.87"}}},
        Entry{"MachJustAboveTheLimitIsLimited",
              {{machEdit, "0.9901"}, {leave, ""}},
              {{machEdit, "9.900000E-01"}, {tasEdit, "654.87"}}},
        // clang-format on
        // A Mach number typed above 0.99 is limited whatever else was typed.
        Entry{"MachAboveTheLimitAt10000",
              {{heightEdit, "10000"}, {machEdit, "2"}, {leave, ""}},
              {{machEdit, "9.900000E-01"}, {tasEdit, "631.96"}}}),
    [](const auto& info) { return std::string(info.param.name); });


// KCAS 250, then a height of 10000 ft.
const char kCopiedResults[] = "Height/ft:\t10000\tft\n"
                              "density:\t.9047\tkg/m3\n"
                              "pressure:\t69684.4\tPa\n"
                              "speed of sound:\t328.39\tm/s\n"
                              "Temperature:\t268.34\tK\n"
                              "Ma:\t.452\t\n"
                              "KEAS:\t248.10\tkts\n"
                              "KTAS:\t288.70\tkts\n"
                              "KCAS:\t250\tkts\n"
                              "q_c:\t10498.\tPa\n"
                              "q_inc:\t9977.\tPa\n";

TEST_F(PindleDialog, CopyResultsPutsTheFieldsOnTheClipboardByteForByte)
{
    Type(casEdit, "250");
    Type(heightEdit, "10000");
    QClipboard* clipboard = QApplication::clipboard();

    // Ctrl+C in a field without selected text.
    Edit(heightEdit)->deselect();
    clipboard->clear();
    QTest::keyClick(Edit(heightEdit), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text().toStdString(), kCopiedResults);

    // "Copy Results" in the window menu (Shift+F10).
    clipboard->clear();
    window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    auto answered = toolkit::driver::WhenPopup(
        [](QMenu* menu) { EXPECT_TRUE(toolkit::driver::TriggerMenuEntry(menu, "Copy Results")); });
    QTest::keyClick(Edit(tasEdit), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(*answered);
    EXPECT_EQ(clipboard->text().toStdString(), kCopiedResults);

    // Selected text keeps Ctrl+C's usual meaning, in a read-only field too.
    Edit(pressureEdit)->setFocus();
    Edit(pressureEdit)->selectAll();
    QTest::keyClick(Edit(pressureEdit), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text().toStdString(), "69684.4");
    EXPECT_TRUE(window()->isVisible());
}

// The whole program start: the frame at the top-left corner with the dialog
// modal over it, ended by Exit or by Enter in any field.
class PindleProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite() { toolkit::driver::EnsureApplication("pindle"); }
};

QWidget* Frame()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QDialog*>(w) == nullptr && w->windowTitle() == "pindle") return w;
    return nullptr;
}

TEST_F(PindleProgram, ExitEndsTheDialogOverTheFrame)
{
    QRect frame;
    std::string height;
    auto answered = toolkit::driver::WhenModal([&](QWidget* modal) {
        if (QWidget* f = Frame()) frame = f->frameGeometry();
        height = modal->findChildren<QLineEdit*>().value(0)->text().toStdString();
        EXPECT_TRUE(toolkit::driver::ClickButton(modal, "Exit"));
    });
    RunPindle();
    EXPECT_TRUE(*answered);
    EXPECT_EQ(frame, QRect(0, 0, 200, 150));  // the whole window, frame included
    EXPECT_EQ(Frame(), nullptr);              // closed without a question
}

TEST_F(PindleProgram, EnterEndsTheDialogFromEveryFieldAndSelector)
{
    // Each edit, read-only or not, after a keystroke in it, and each hold
    // selector after a click on it.
    for (int i = 0; i < 13; ++i) {
        auto answered = toolkit::driver::WhenModal([&](QWidget* modal) {
            const auto edits = modal->findChildren<QLineEdit*>();
            const auto radios = modal->findChildren<QRadioButton*>();
            ASSERT_EQ(edits.size() + radios.size(), 13);
            QWidget* target = i < edits.size() ? static_cast<QWidget*>(edits[i]) : radios[i - edits.size()];
            if (i < edits.size()) {
                target->setFocus();
                QTest::keyClicks(target, "5");
            } else {
                QTest::mouseClick(target, Qt::LeftButton);
            }
            QTest::keyClick(target, Qt::Key_Return);
            EXPECT_FALSE(modal->isVisible()) << i << ' ' << target->metaObject()->className();
        });
        RunPindle();
        EXPECT_TRUE(*answered) << i;
    }
}

TEST_F(PindleProgram, MissingDialogIsReportedInTheTextOutput)
{
    toolkit::FrameWindow frame("pindle", 0, 0, 200, 150);
    SpeedsDialog speeds;
    speeds.run_dialog([&frame](int id) { return frame.LoadDialog({}, id); });
    EXPECT_EQ(frame.StandardOutput().Text(), "error: resource not found\n");
}

TEST_F(PindleProgram, RoutinesWriteTheirLinesIntoTheFrame)
{
    toolkit::FrameWindow frame("pindle", 0, 0, 200, 150);
    float T = 0, rho = 0, p = 0, a = 0;
    atmos(65617, T, rho, p, a);
    EXPECT_EQ(frame.StandardOutput().Text(), "Error in height range!\n");
}

}  // namespace
