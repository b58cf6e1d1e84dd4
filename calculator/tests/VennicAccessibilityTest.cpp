// What a screen reader gets of the calculator's main dialog and its About
// box, read through Qt's accessibility interfaces of the real widgets: every
// control's role, name, value and label, and each output read as its value
// beside its label after "Enter".

#include "calculator/tests/VennicWindow.h"
#include "toolkit/testing/Accessibility.h"

#include <QAbstractSpinBox>
#include <QMenu>

#include <utility>
#include <vector>

namespace vennic::testing {
namespace {

using toolkit::driver::Announced;
using toolkit::driver::AnnouncedOf;

class VennicAccessibilityTest : public VennicWindowTest {
protected:
    Announced Of(int id) { return AnnouncedOf(toolkit::WidgetOf(calculator->Window(), id)); }
};

// The thirteen outputs and the label beside each.
const std::pair<int, const char*> kOutputs[] = {
    // clang-format off
    {IDC_STATIC_PRESSURE, "Static Pressure"}, {IDC_TOTAL_PRESSURE, "Total Pressure"},
    {IDC_IMPACT_PRESSURE, "Qc"},              {IDC_DYNAMIC_PRESSURE, "Q"},
    {IDC_ALTITUDE, "Altitude"},               {IDC_DENSITY, "Density"},
    {IDC_VTAS, "VTAS"},                       {IDC_VCAS, "VCAS"},
    {IDC_VEQV, "VEQV"},                       {IDC_MACH, "Mach No."},
    {IDC_SONIC_SPEED, "Sonic Speed"},         {IDC_STATIC_TEMP, "Static Temp"},
    {IDC_TOTAL_TEMP, "Total Temp"},
    // clang-format on
};

TEST_F(VennicAccessibilityTest, EveryControlIsReadWithItsRoleNameAndValue)
{
    Run([&] {
        const std::vector<std::pair<int, Announced>> expected{
            // clang-format off
            {IDC_ALTITUDE_KIND, {"combo box", "Altitude related kind", "Altitude", "Altitude Related", ""}},
            {IDC_ALTITUDE_ENTRY, {"text", "Altitude related value", "", "", ""}},
            {IDC_ALTITUDE_UNITS, {"combo box", "Altitude related unit", "Meters", "", ""}},
            {IDC_SPEED_KIND, {"combo box", "Speed related kind", "VTAS", "Speed Related", ""}},
            {IDC_SPEED_ENTRY, {"text", "Speed related value", "", "", ""}},
            {IDC_SPEED_UNITS, {"combo box", "Speed related unit", "M/s", "", ""}},
            {IDC_ENTER, {"push button", "Enter", "", "", ""}},
            // A slider is read as the altitude or airspeed it stands for (0 m
            // at start, though its position is 6 of 100).
            {IDC_ALTITUDE_SLIDER, {"slider", "Altitude", "0", "Altitude", ""}},
            {IDC_SPEED_SLIDER, {"slider", "True Air Speed", "0", "True Air Speed", ""}},
            {IDC_SWEEP, {"push button", "Sweep", "", "", ""}},
            {IDC_SAVE_TO_FILE, {"push button", "Save To File", "", "", ""}},
            {ID_HELP, {"push button", "Help", "", "", ""}},
            {IDC_ENGLISH_UNITS, {"push button", "English units", "", "", ""}},
            {IDC_SI_UNITS, {"push button", "SI units", "", "", ""}},
            {IDC_AVIATION_UNITS, {"push button", "Aviation units", "", "", ""}},
            // clang-format on
            // An output is read as its value, with the label beside it tied
            // to it; its unit list keeps a name of its own.
            // clang-format off
            {IDC_STATIC_PRESSURE, {"label", "101325.000 ", "", "Static Pressure", ""}},
            {IDC_STATIC_PRESSURE_UNITS, {"combo box", "Static Pressure unit", "Pa", "", ""}},
            {IDC_DENSITY, {"label", "  1.225012 ", "", "Density", ""}},
            {IDC_DENSITY_UNITS, {"combo box", "Density unit", "Kg/m3", "", ""}},
            {IDC_MACH, {"label", "     0.000 ", "", "Mach No.", ""}},
            {IDC_TOTAL_TEMP, {"label", "    15.000 ", "", "Total Temp", ""}},
            {IDC_TOTAL_TEMP_UNITS, {"combo box", "Total Temp unit", "C", "", ""}},
            // clang-format on
        };
        for (const auto& [id, announced] : expected) EXPECT_EQ(Of(id), announced) << "control " << id;
    });
}

TEST_F(VennicAccessibilityTest, AfterEnterEachOutputIsReadAsItsValueBesideItsLabel)
{
    Run([&] {
        PickByKeyboard(IDC_SPEED_KIND, "VCAS");
        PickByKeyboard(IDC_SPEED_UNITS, "Knots");
        Type(IDC_ALTITUDE_ENTRY, "3000");
        Type(IDC_SPEED_ENTRY, "150");
        PressEnter();
        for (const auto& [id, label] : kOutputs) {
            EXPECT_EQ(Of(id), (Announced{"label", Text(id), "", label, ""})) << label;
            EXPECT_NE(Text(id), "Static") << label;
        }
        EXPECT_EQ(Of(IDC_STATIC_PRESSURE).name, " 70108.663 ");
        EXPECT_EQ(Of(IDC_ALTITUDE).name, "  3000.000 ");
        EXPECT_EQ(Of(IDC_VCAS).name, "    77.167 ");
        EXPECT_EQ(Of(IDC_SPEED_KIND), (Announced{"combo box", "Speed related kind", "VCAS", "Speed Related", ""}));
        EXPECT_EQ(Of(IDC_SPEED_ENTRY), (Announced{"text", "Speed related value", "150", "", ""}));
        EXPECT_EQ(Of(IDC_ALTITUDE_SLIDER).value, "3000");
    });
}

// After a refusal the keys are in the refused entry, its text selected whole
// (a screen reader reads a selected entry whole), wherever the focus was.
TEST_F(VennicAccessibilityTest, ARefusedEntryTakesTheFocusWithItsTextSelected)
{
    struct Case {
        const char* altitude;
        const char* speed;
        int focusedBefore;  // the control the refusal came from
        int refused;
    };
    const Case cases[] = {
        {"60000", "150", IDC_ENTER, IDC_ALTITUDE_ENTRY},       // out of range, from the button
        {"3000", "9000", IDC_ENTER, IDC_SPEED_ENTRY},          // out of range, the other entry
        {"3000", "abc", IDC_ALTITUDE_ENTRY, IDC_SPEED_ENTRY},  // not a number, Return in the other entry
        {"8,000", "150", IDC_SPEED_ENTRY, IDC_ALTITUDE_ENTRY},
        {"60000", "150", IDC_ALTITUDE_ENTRY, IDC_ALTITUDE_ENTRY},  // Return in the refused entry itself
    };
    Run([&] {
        for (const Case& c : cases) {
            Type(IDC_ALTITUDE_ENTRY, c.altitude);
            Type(IDC_SPEED_ENTRY, c.speed);
            QWidget* from = toolkit::WidgetOf(calculator->Window(), c.focusedBefore);
            from->setFocus(Qt::OtherFocusReason);
            if (auto* edit = qobject_cast<QLineEdit*>(from)) edit->deselect();  // the caret after typing
            const Qt::Key key = c.focusedBefore == IDC_ENTER ? Qt::Key_Space : Qt::Key_Return;
            AnswerMessageBox([&] { QTest::keyClick(from, key); });
            auto* refused = Widget<QLineEdit>(c.refused);
            EXPECT_EQ(window->focusWidget(), refused) << c.altitude << ' ' << c.speed;
            EXPECT_EQ(refused->selectedText(), refused->text()) << c.altitude << ' ' << c.speed;
            EXPECT_FALSE(refused->text().isEmpty());
        }
        // A spin step refuses a slip in the other entry: the keys go there.
        Type(IDC_ALTITUDE_ENTRY, "3000");
        Type(IDC_SPEED_ENTRY, "abc");
        AnswerMessageBox([&] { Widget<QAbstractSpinBox>(IDC_ALTITUDE_SPIN)->stepUp(); });
        EXPECT_EQ(window->focusWidget(), Widget<QLineEdit>(IDC_SPEED_ENTRY));
        EXPECT_EQ(Widget<QLineEdit>(IDC_SPEED_ENTRY)->selectedText(), "abc");
    });
}

TEST_F(VennicAccessibilityTest, AboutBoxIsReadByItsTexts)
{
    Run([&] {
        std::vector<Announced> seen;
        auto menuAnswered = toolkit::driver::WhenPopup([&](QMenu* menu) {
            expectingModal = true;
            toolkit::driver::WhenModal([&](QWidget* about) {
                seen.push_back(AnnouncedOf(about));
                for (QWidget* w : about->findChildren<QWidget*>()) {
                    const Announced a = AnnouncedOf(w);
                    if (a.role == "label" || a.role == "image" || a.role == "push button") seen.push_back(a);
                }
                toolkit::driver::ClickButton(about, "OK");
            });
            EXPECT_TRUE(toolkit::driver::TriggerMenuEntry(menu, "&About Vennic..."));
            expectingModal = false;
        });
        QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_TRUE(*menuAnswered);
        const std::vector<Announced> expected{
            // clang-format off
            {"dialog", "About Vennic", "", "", ""},
            {"image", "Vennic", "", "", ""},  // the program's picture
            {"label", "Vennic Version 1.0", "", "", ""},
            {"push button", "OK", "", "", ""},
            // clang-format on
        };
        EXPECT_EQ(seen, expected);
    });
}

}  // namespace
}  // namespace vennic::testing
