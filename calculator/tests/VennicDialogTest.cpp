// The calculator's main dialog through its real widgets: what it shows at
// start, entries of each kind, both input errors, spins, sliders, kind and
// unit changes, the About box and closing. The output panel's units and
// layout are in VennicOutputsTest.cpp.

#include "calculator/tests/VennicWindow.h"

#include <QMenu>
#include <QSlider>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace vennic::testing {
namespace {

constexpr char kAltitudeError[] = "Error in reading or createing altiude input";
constexpr char kSpeedError[] = "Error in reading or createing speed input";

using VennicDialogTest = VennicWindowTest;

TEST_F(VennicDialogTest, StartsWithTheStandardAtmosphereAtSeaLevelAtRest)
{
    Run([&] {
        EXPECT_EQ(window->windowTitle().toStdString(), "International Standard Atmosphere");
        EXPECT_FALSE(window->windowIcon().isNull());
        EXPECT_EQ(Text(IDC_ALTITUDE_KIND), "Altitude");
        EXPECT_EQ(Text(IDC_SPEED_KIND), "VTAS");
        EXPECT_EQ(Text(IDC_ALTITUDE_UNITS), "Meters");
        EXPECT_EQ(Text(IDC_SPEED_UNITS), "M/s");
        EXPECT_EQ(Text(IDC_ALTITUDE_ENTRY), "");
        EXPECT_EQ(Text(IDC_SPEED_ENTRY), "");
        EXPECT_EQ(Widget<QComboBox>(IDC_ALTITUDE_KIND)->count(), 3);
        EXPECT_EQ(Widget<QComboBox>(IDC_SPEED_KIND)->itemText(5).toStdString(), "Q");
        EXPECT_EQ(Widget<QComboBox>(IDC_ALTITUDE_UNITS)->count(), 8);

        const std::pair<int, const char*> shown[] = {// clang-format off
            {IDC_STATIC_PRESSURE, "101325.000 "}, {IDC_TOTAL_PRESSURE, "101325.000 "},
            {IDC_IMPACT_PRESSURE, "     0.000 "}, {IDC_DYNAMIC_PRESSURE, "     0.000 "},
            {IDC_ALTITUDE, "     0.000 "},        {IDC_DENSITY, "  1.225012 "},
            {IDC_VTAS, "     0.000 "},            {IDC_SONIC_SPEED, "   340.292 "},
            {IDC_MACH, "     0.000 "},            {IDC_STATIC_TEMP, "    15.000 "},
            {IDC_TOTAL_TEMP, "    15.000 "}};
        // clang-format on
        for (const auto& [id, text] : shown) EXPECT_EQ(Text(id), text) << "control " << id;
        for (const auto& [id, unit] :
             {std::pair{IDC_STATIC_PRESSURE_UNITS, "Pa"}, std::pair{IDC_DENSITY_UNITS, "Kg/m3"},
              std::pair{IDC_ALTITUDE_UNITS_OUT, "Meters"}, std::pair{IDC_VEQV_UNITS, "M/s"},
              std::pair{IDC_TOTAL_TEMP_UNITS, "C"}}) {
            EXPECT_EQ(Text(id), unit);
            EXPECT_TRUE(Widget<QComboBox>(id)->isEnabled());
        }
        EXPECT_EQ(Widget<QSlider>(IDC_ALTITUDE_SLIDER)->value(), 6);
        EXPECT_EQ(Widget<QSlider>(IDC_SPEED_SLIDER)->value(), 0);
        EXPECT_FALSE(Widget<QAbstractButton>(IDC_SAVE_TO_FILE)->isEnabled());
        EXPECT_TRUE(Widget<QAbstractButton>(IDC_ENTER)->property("default").toBool());
        for (const auto& [id, name] :
             {std::pair{IDC_ENGLISH_UNITS, "English units"}, std::pair{IDC_SI_UNITS, "SI units"},
              std::pair{IDC_AVIATION_UNITS, "Aviation units"}}) {
            QAbstractButton* button = Widget<QAbstractButton>(id);
            EXPECT_FALSE(button->icon().isNull()) << name;
            EXPECT_TRUE(button->text().isEmpty());
            EXPECT_EQ(button->toolTip().toStdString(), name);
            EXPECT_EQ(button->accessibleName().toStdString(), name);
        }
    });
}

TEST_F(VennicDialogTest, ThreeThousandMetresAndOneHundredFiftyKnotsCalibrated)
{
    Run([&] {
        PickByKeyboard(IDC_SPEED_KIND, "VCAS");
        PickByKeyboard(IDC_SPEED_UNITS, "Knots");
        Type(IDC_ALTITUDE_ENTRY, "3000");
        Type(IDC_SPEED_ENTRY, "150");
        QTest::keyClick(Widget<QLineEdit>(IDC_SPEED_ENTRY), Qt::Key_Return);  // Return is "Enter"

        EXPECT_EQ(Text(IDC_ALTITUDE), "  3000.000 ");
        EXPECT_EQ(Text(IDC_VCAS), "    77.167 ");
        EXPECT_EQ(Text(IDC_STATIC_PRESSURE), " 70108.663 ");
        EXPECT_EQ(Text(IDC_STATIC_TEMP), "    -4.500 ");
        const double tas = std::atof(Text(IDC_VTAS).c_str());
        EXPECT_GT(tas, 77.167 * 1.1);  // thinner air at 3000 m
        EXPECT_NEAR(calculator->MasterAirspeed(), tas, 5e-4);
        EXPECT_EQ(Widget<QSlider>(IDC_ALTITUDE_SLIDER)->value(), 25);
        EXPECT_EQ(Widget<QSlider>(IDC_SPEED_SLIDER)->value(), static_cast<int>(tas / 7));
        EXPECT_EQ(Text(IDC_ALTITUDE_ENTRY), "3000");  // the entries keep what was typed
    });
}

TEST_F(VennicDialogTest, EachAltitudeKindEntersInItsUnit)
{
    Run([&] {
        PickByKeyboard(IDC_ALTITUDE_KIND, "Pressure");
        PickByKeyboard(IDC_ALTITUDE_UNITS, "mBAR");
        Type(IDC_ALTITUDE_ENTRY, "226.317");
        Type(IDC_SPEED_ENTRY, "0");
        PressEnter();
        EXPECT_NEAR(std::atof(Text(IDC_ALTITUDE).c_str()), 11000.0, 1.0);

        Pick(IDC_ALTITUDE_KIND, 1);  // "Density"
        EXPECT_EQ(Text(IDC_ALTITUDE_UNITS), "Kg/m3");
        EXPECT_EQ(Text(IDC_ALTITUDE_ENTRY), "    0.3639");  // the density of the last recomputation
        Type(IDC_ALTITUDE_ENTRY, "0.7364");
        PressEnter();
        EXPECT_NEAR(calculator->MasterAltitude(), 4997.0, 5.0);

        Pick(IDC_ALTITUDE_KIND, 0);
        Pick(IDC_ALTITUDE_UNITS, 1);  // "Feet"
        Type(IDC_ALTITUDE_ENTRY, "10000");
        PressEnter();
        EXPECT_EQ(Text(IDC_ALTITUDE), "  3048.000 ");
    });
}

TEST_F(VennicDialogTest, EachSpeedKindEntersInItsUnit)
{
    struct Case {
        int position;  // in the speed kind list
        const char* unit;
        const char* entry;
        int shownId;
        const char* shown;
    };
    const Case cases[] = {
        // clang-format off
        {0, "Knots", "100", IDC_VTAS, "    51.445 "},
        {1, "M/s", "100", IDC_VCAS, "   100.000 "},
        {2, "Km/h", "360", IDC_VEQV, "   100.000 "},
        {3, nullptr, "0.5", IDC_MACH, "     0.500 "},
        {4, "KPa", "110", IDC_TOTAL_PRESSURE, "110000.000 "},
        {5, "Pa", "5000", IDC_IMPACT_PRESSURE, "  5000.000 "},
        // clang-format on
    };
    Run([&] {
        Type(IDC_ALTITUDE_ENTRY, "1000");
        for (const Case& c : cases) {
            Pick(IDC_SPEED_KIND, c.position);
            if (c.unit != nullptr) PickByKeyboard(IDC_SPEED_UNITS, c.unit);
            Type(IDC_SPEED_ENTRY, c.entry);
            PressEnter();
            EXPECT_EQ(Text(c.shownId), c.shown) << "speed kind " << c.position;
        }
    });
}

TEST_F(VennicDialogTest, AltitudeOutOfRangeIsReportedAndNothingChanges)
{
    Run([&] {
        Type(IDC_ALTITUDE_ENTRY, "1000");
        Type(IDC_SPEED_ENTRY, "100");
        PressEnter();
        Type(IDC_ALTITUDE_ENTRY, "15000.0001");
        Type(IDC_SPEED_ENTRY, "200");
        const auto [caption, text] = AnswerMessageBox([&] { PressEnter(); });
        EXPECT_EQ(caption, "Vennic");
        EXPECT_EQ(text, kAltitudeError);
        EXPECT_EQ(lastBoxIcon, QMessageBox::Warning);
        EXPECT_EQ(Text(IDC_ALTITUDE), "  1000.000 ");
        EXPECT_EQ(Text(IDC_VTAS), "   100.000 ");
        EXPECT_EQ(Text(IDC_ALTITUDE_ENTRY), "15000.0001");
        EXPECT_EQ(Text(IDC_SPEED_ENTRY), "200");
        EXPECT_EQ(Widget<QSlider>(IDC_ALTITUDE_SLIDER)->value(), 12);
        EXPECT_EQ(calculator->MasterAirspeed(), 100.0);

        // A pressure of zero has no altitude.
        Pick(IDC_ALTITUDE_KIND, 2);
        Type(IDC_ALTITUDE_ENTRY, "0");
        EXPECT_EQ(AnswerMessageBox([&] { PressEnter(); }).second, kAltitudeError);
    });
}

TEST_F(VennicDialogTest, SpeedOutOfRangeIsReportedAndNothingIsRecomputed)
{
    Run([&] {
        Pick(IDC_SPEED_KIND, 3);  // "MACH"
        Type(IDC_ALTITUDE_ENTRY, "11000");
        Type(IDC_SPEED_ENTRY, "5");
        EXPECT_EQ(AnswerMessageBox([&] { PressEnter(); }).second, kSpeedError);
        EXPECT_EQ(calculator->MasterAltitude(), 11000.0);  // converted before the speed
        EXPECT_EQ(Text(IDC_ALTITUDE), "     0.000 ");
        EXPECT_EQ(Text(IDC_SPEED_ENTRY), "5");
    });
}

// The Rayleigh impact pressure of these calibrated airspeeds is infinity
// times zero, not a number; they have no true airspeed (not Mach 1).
TEST_F(VennicDialogTest, AnEnormousCalibratedAirspeedIsRefused)
{
    Run([&] {
        Type(IDC_ALTITUDE_ENTRY, "3000");
        Type(IDC_SPEED_ENTRY, "100");
        PressEnter();
        const std::string shownTas = Text(IDC_VTAS);
        Pick(IDC_SPEED_KIND, 1);  // "VCAS"
        for (const auto& [unit, entry] : {std::pair{"M/s", "1e70"}, std::pair{"Knots", "1e300"}}) {
            PickByKeyboard(IDC_SPEED_UNITS, unit);
            Type(IDC_SPEED_ENTRY, entry);
            EXPECT_EQ(AnswerMessageBox([&] { PressEnter(); }).second, kSpeedError) << entry << ' ' << unit;
            EXPECT_EQ(Text(IDC_VTAS), shownTas);
            EXPECT_EQ(Text(IDC_MACH), "     0.304 ");
            EXPECT_EQ(Text(IDC_SPEED_ENTRY), entry);
        }
    });
}

TEST_F(VennicDialogTest, SpinsStepWithinTheKindsLimits)
{
    Run([&] {
        Type(IDC_ALTITUDE_ENTRY, "14999.5");
        QLineEdit* altitude = Widget<QLineEdit>(IDC_ALTITUDE_ENTRY);
        QTest::keyClick(altitude, Qt::Key_Up);  // the partner's arrow keys step it as the arrows do
        EXPECT_EQ(Text(IDC_ALTITUDE_ENTRY), " 15000.0000");
        EXPECT_EQ(Text(IDC_ALTITUDE), " 15000.000 ");
        EXPECT_EQ(Widget<QSlider>(IDC_ALTITUDE_SLIDER)->value(), 100);
        auto* spin = Widget<QAbstractSpinBox>(IDC_ALTITUDE_SPIN);
        spin->stepUp();  // the upper arrow raises the value
        EXPECT_EQ(Text(IDC_ALTITUDE_ENTRY), " 15000.0000");
        spin->stepDown();
        EXPECT_EQ(Text(IDC_ALTITUDE_ENTRY), " 14999.0000");

        PickByKeyboard(IDC_ALTITUDE_UNITS, "Km");
        EXPECT_EQ(Text(IDC_ALTITUDE_ENTRY), "   14.9990");
        spin->stepDown();
        EXPECT_EQ(Text(IDC_ALTITUDE_ENTRY), "   14.9980");
        Type(IDC_ALTITUDE_ENTRY, "-0.9995");
        spin->stepDown();
        EXPECT_EQ(Text(IDC_ALTITUDE_ENTRY), "   -1.0000");

        // "MACH" steps by 0.01; past 700 m/s the step is entered and rejected.
        Pick(IDC_SPEED_KIND, 3);
        Type(IDC_ALTITUDE_ENTRY, "0");
        Type(IDC_SPEED_ENTRY, "0.5");
        auto* speedSpin = Widget<QAbstractSpinBox>(IDC_SPEED_SPIN);
        speedSpin->stepUp();
        EXPECT_EQ(Text(IDC_SPEED_ENTRY), "    0.5100");
        EXPECT_EQ(Text(IDC_MACH), "     0.510 ");
        Type(IDC_SPEED_ENTRY, "4.995");
        EXPECT_EQ(AnswerMessageBox([&] { speedSpin->stepUp(); }).second, kSpeedError);
        EXPECT_EQ(Text(IDC_SPEED_ENTRY), "    5.0000");
        EXPECT_EQ(Widget<QSlider>(IDC_SPEED_SLIDER)->value(), 100);  // placed for the rejected speed
    });
}

TEST_F(VennicDialogTest, OnePressStepsEachKindByItsUnitsStep)
{
    struct Case {
        bool speed;  // the speed row, else the altitude row
        int kind;    // position in the kind list
        const char* unit;
        const char* entry;
        int presses;  // of the upper arrow; below zero, of the lower one
        const char* shown;
    };
    const Case cases[] = {
        // clang-format off
        {false, 0, "Meters", "100", 1, "  101.0000"},
        {false, 0, "Feet", "100", 1, "  101.0000"},          // 1 ft
        {false, 0, "Km", "14.9995", 1, "   15.0000"},        // 0.001 km, up to 15 km
        {false, 0, "Km", "14.9995", 3, "   15.0000"},
        {false, 0, "Km", "-0.9995", -3, "   -1.0000"},
        {false, 2, "Pa", "100000", 1, " 100010.0000"},       // 10 Pa
        {false, 2, "mBAR", "1000", 1, " 1000.1000"},         // 0.1 mBAR
        {false, 2, "mBAR", "1000", -2, "  999.8000"},
        {false, 1, "Kg/m3", "1.2", 1, "    1.2010"},         // 0.001 kg/m3
        {true, 0, "M/s", "0", -1, "    0.0000"},             // no speed below 0
        {true, 0, "Knots", "100", 1, "  101.0000"},
        {true, 1, "Km/h", "699.5", 1, "  700.5000"},
        // clang-format on
    };
    Run([&] {
        for (const Case& c : cases) {
            const int kindList = c.speed ? IDC_SPEED_KIND : IDC_ALTITUDE_KIND;
            const int unitList = c.speed ? IDC_SPEED_UNITS : IDC_ALTITUDE_UNITS;
            const int entry = c.speed ? IDC_SPEED_ENTRY : IDC_ALTITUDE_ENTRY;
            Pick(kindList, c.kind);
            PickByKeyboard(unitList, c.unit);
            Type(entry, c.entry);
            auto* spin = Widget<QAbstractSpinBox>(c.speed ? IDC_SPEED_SPIN : IDC_ALTITUDE_SPIN);
            for (int i = 0; i < std::abs(c.presses); ++i) c.presses > 0 ? spin->stepUp() : spin->stepDown();
            EXPECT_EQ(Text(entry), c.shown) << c.unit << " " << c.entry << " " << c.presses;
        }
    });
}

TEST_F(VennicDialogTest, SlidersSetMasterValuesOnTheirGridsAndSnapTheOther)
{
    Run([&] {
        Type(IDC_ALTITUDE_ENTRY, "1234");
        Type(IDC_SPEED_ENTRY, "100");
        PressEnter();
        QSlider* altitude = Widget<QSlider>(IDC_ALTITUDE_SLIDER);
        QSlider* speed = Widget<QSlider>(IDC_SPEED_SLIDER);
        EXPECT_EQ(altitude->value(), 13);  // 2234 / 16000 * 100, truncated
        EXPECT_EQ(speed->value(), 14);

        speed->setFocus();
        QTest::keyClick(speed, Qt::Key_Right);  // position 15: 105 m/s
        EXPECT_EQ(Text(IDC_VTAS), "   105.000 ");
        EXPECT_EQ(Text(IDC_SPEED_ENTRY), "  105.0000");
        EXPECT_EQ(Text(IDC_ALTITUDE), "  1080.000 ");  // 13 * 160 - 1000, snapped by the speed slider
        EXPECT_EQ(Text(IDC_ALTITUDE_ENTRY), " 1080.0000");

        altitude->setFocus();
        QTest::keyClick(altitude, Qt::Key_End);
        EXPECT_EQ(Text(IDC_ALTITUDE), " 15000.000 ");
        QTest::keyClick(altitude, Qt::Key_Home);
        EXPECT_EQ(Text(IDC_ALTITUDE), " -1000.000 ");
        QTest::keyClick(speed, Qt::Key_End);
        EXPECT_EQ(Text(IDC_VTAS), "   700.000 ");

        // A drag with the mouse: press on the handle, move to the left end, release.
        const QPoint handle(QStyle::sliderPositionFromValue(0, 100, speed->value(), speed->width()) - 4,
                            speed->height() / 2);
        QTest::mousePress(speed, Qt::LeftButton, {}, handle);
        QMouseEvent move(QEvent::MouseMove, QPointF(0, speed->height() / 2.0), speed->mapToGlobal(QPointF(0, 0)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(speed, &move);
        QTest::mouseRelease(speed, Qt::LeftButton, {}, QPoint(0, speed->height() / 2));
        EXPECT_EQ(speed->value(), 0);
        EXPECT_EQ(Text(IDC_VTAS), "     0.000 ");
        EXPECT_EQ(Text(IDC_SPEED_ENTRY), "    0.0000");
    });
}

TEST_F(VennicDialogTest, KindsRememberTheirUnitsAndMachHasNone)
{
    Run([&] {
        Pick(IDC_ALTITUDE_KIND, 2);  // "Pressure"
        EXPECT_EQ(Text(IDC_ALTITUDE_ENTRY), " 101325.0000");
        PickByKeyboard(IDC_ALTITUDE_UNITS, "mBAR");
        EXPECT_EQ(Text(IDC_ALTITUDE_ENTRY), " 1013.2500");
        Pick(IDC_ALTITUDE_KIND, 0);
        EXPECT_EQ(Text(IDC_ALTITUDE_UNITS), "Meters");
        EXPECT_EQ(Text(IDC_ALTITUDE_ENTRY), "    0.0000");
        Pick(IDC_ALTITUDE_KIND, 2);
        EXPECT_EQ(Text(IDC_ALTITUDE_UNITS), "mBAR");

        PickByKeyboard(IDC_SPEED_UNITS, "Knots");
        Pick(IDC_SPEED_KIND, 3);  // "MACH"
        QComboBox* units = Widget<QComboBox>(IDC_SPEED_UNITS);
        EXPECT_FALSE(units->isEnabled());
        EXPECT_EQ(units->count(), 5);  // still the speeds' units
        Pick(IDC_SPEED_KIND, 5);       // "Q"
        EXPECT_TRUE(units->isEnabled());
        EXPECT_EQ(Text(IDC_SPEED_UNITS), "Pa");
        EXPECT_EQ(units->count(), 9);
        Pick(IDC_SPEED_KIND, 0);
        EXPECT_EQ(Text(IDC_SPEED_UNITS), "Knots");

        // A typed value that was not entered gives way to the current state.
        Type(IDC_SPEED_ENTRY, "42");
        PickByKeyboard(IDC_SPEED_UNITS, "M/s");
        EXPECT_EQ(Text(IDC_SPEED_ENTRY), "    0.0000");
    });
}

// A typed slip is not read as another number: it gets its entry's message,
// and the results, the sliders and the typed texts stay.
TEST_F(VennicDialogTest, TextThatIsNotOneNumberIsRefusedAndNothingChanges)
{
    Run([&] {
        PickByKeyboard(IDC_ALTITUDE_UNITS, "Feet");
        Type(IDC_ALTITUDE_ENTRY, "3000");
        Type(IDC_SPEED_ENTRY, "100");
        PressEnter();
        ASSERT_EQ(Text(IDC_ALTITUDE), "   914.400 ");

        Type(IDC_ALTITUDE_ENTRY, "8,000");
        const auto [caption, text] = AnswerMessageBox(
            [&] { QTest::keyClick(Widget<QLineEdit>(IDC_ALTITUDE_ENTRY), Qt::Key_Return); });
        EXPECT_EQ(caption, "Vennic");
        EXPECT_EQ(text, "Error in reading or createing altiude input: decimal point expected");
        EXPECT_EQ(lastBoxIcon, QMessageBox::Warning);
        EXPECT_EQ(Text(IDC_ALTITUDE), "   914.400 ");
        EXPECT_EQ(Text(IDC_VTAS), "   100.000 ");
        EXPECT_EQ(Widget<QSlider>(IDC_ALTITUDE_SLIDER)->value(), 11);  // 1914.4 / 16000 * 100
        EXPECT_EQ(Text(IDC_ALTITUDE_ENTRY), "8,000");

        Type(IDC_ALTITUDE_ENTRY, "8000");
        Type(IDC_SPEED_ENTRY, "");
        EXPECT_EQ(AnswerMessageBox([&] { PressEnter(); }).second, kSpeedError);
        EXPECT_EQ(Text(IDC_ALTITUDE), "   914.400 ");  // the altitude was not taken either
        EXPECT_EQ(Widget<QSlider>(IDC_ALTITUDE_SLIDER)->value(), 11);

        Type(IDC_SPEED_ENTRY, " 100 ");
        PressEnter();
        EXPECT_EQ(Text(IDC_ALTITUDE), "  2438.400 ");
    });
}

// A spin step writes its own entry as a number, but the other entry is the
// user's text: a slip there is refused as "Enter" refuses it, not read as
// another number.
TEST_F(VennicDialogTest, ASpinWithASlipInTheOtherEntryIsRefused)
{
    Run([&] {
        Type(IDC_ALTITUDE_ENTRY, "1000");
        Type(IDC_SPEED_ENTRY, "100");
        PressEnter();
        ASSERT_EQ(Text(IDC_VTAS), "   100.000 ");

        Type(IDC_SPEED_ENTRY, "8,000");
        auto* spin = Widget<QAbstractSpinBox>(IDC_ALTITUDE_SPIN);
        EXPECT_EQ(AnswerMessageBox([&] { spin->stepUp(); }).second,
                  "Error in reading or createing speed input: decimal point expected");
        EXPECT_EQ(Text(IDC_ALTITUDE_ENTRY), " 1001.0000");  // the step stays in its entry
        EXPECT_EQ(Text(IDC_ALTITUDE), "  1000.000 ");       // nothing was computed
        EXPECT_EQ(Text(IDC_VTAS), "   100.000 ");
        EXPECT_EQ(Text(IDC_SPEED_ENTRY), "8,000");

        // The spin's own entry is still read for its leading number, as before.
        Type(IDC_SPEED_ENTRY, "120");
        Type(IDC_ALTITUDE_ENTRY, "2000 m");
        spin->stepUp();
        EXPECT_EQ(Text(IDC_ALTITUDE_ENTRY), " 2001.0000");
        EXPECT_EQ(Text(IDC_ALTITUDE), "  2001.000 ");
        EXPECT_EQ(Text(IDC_VTAS), "   120.000 ");
    });
}

// The highest altitude and speed, shown in another unit, are taken again as
// shown: no message box opens, which would fail the test.
TEST_F(VennicDialogTest, TheRangesEndsAreTakenAgainInAnotherUnit)
{
    Run([&] {
        Type(IDC_ALTITUDE_ENTRY, "15000");
        Type(IDC_SPEED_ENTRY, "700");
        PressEnter();
        PickByKeyboard(IDC_ALTITUDE_UNITS, "Miles");
        EXPECT_EQ(Text(IDC_ALTITUDE_ENTRY), "    9.3225");  // 9.3226 Miles would be 15000.06 m
        PickByKeyboard(IDC_SPEED_UNITS, "mph");
        EXPECT_EQ(Text(IDC_SPEED_ENTRY), " 1566.1901");  // 1566.1902 mph would be 700.000009 m/s
        PressEnter();
        EXPECT_EQ(Text(IDC_ALTITUDE), " 14999.903 ");
        EXPECT_EQ(Text(IDC_VTAS), "   700.000 ");  // 699.99996 m/s
        // The slider at its end gives 15000 m, shown the same way.
        QSlider* altitude = Widget<QSlider>(IDC_ALTITUDE_SLIDER);
        altitude->setFocus();
        QTest::keyClick(altitude, Qt::Key_Home);
        QTest::keyClick(altitude, Qt::Key_End);
        EXPECT_EQ(Text(IDC_ALTITUDE), " 15000.000 ");
        EXPECT_EQ(Text(IDC_ALTITUDE_ENTRY), "    9.3225");
        PressEnter();
        EXPECT_EQ(Text(IDC_ALTITUDE), " 14999.903 ");
    });
}

TEST_F(VennicDialogTest, AboutBoxFromTheWindowMenu)
{
    Run([&] {
        std::string title, version;
        bool hasIcon = false;
        auto menuAnswered = toolkit::driver::WhenPopup([&](QMenu* menu) {
            expectingModal = true;
            toolkit::driver::WhenModal([&](QWidget* about) {
                title = about->windowTitle().toStdString();
                for (QLabel* label : about->findChildren<QLabel*>()) {
                    if (!label->text().isEmpty()) version = label->text().toStdString();
                    if (!label->pixmap().isNull()) hasIcon = true;
                }
                toolkit::driver::ClickButton(about, "OK");
            });
            EXPECT_TRUE(toolkit::driver::TriggerMenuEntry(menu, "&About Vennic..."));
            expectingModal = false;
        });
        QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_TRUE(*menuAnswered);
        EXPECT_EQ(title, "About Vennic");
        EXPECT_EQ(version, "Vennic Version 1.0");
        EXPECT_TRUE(hasIcon);
        EXPECT_TRUE(window->isVisible());
    });
}

TEST_F(VennicDialogTest, HelpExplainsTheCalculator)
{
    Run([&] {
        const std::string help = AnswerMessageBox([&] { Click(ID_HELP); }).second;
        EXPECT_EQ(lastBoxIcon, QMessageBox::Information);  // help warns of nothing
        for (const char* topic :
             {"Enter", "unit", "Sliders", "Default Units", "Sweep", "Plot Sweep...", "Copy Results"})
            EXPECT_NE(help.find(topic), std::string::npos) << topic;
    });
}

// The window menu's entries, which no control of the dialog shows, are
// listed near the help's top with the keys their menu entries show.
TEST_F(VennicDialogTest, HelpListsTheWindowMenusEntriesWithTheirKeys)
{
    Run([&] {
        const std::string help = AnswerMessageBox([&] { Click(ID_HELP); }).second;
        EXPECT_EQ(help.substr(0, help.find("Inputs:")),
                  "Vennic works out the International Standard Atmosphere for one altitude and one speed.\n"
                  "\n"
                  "More in the window menu (right click on the dialog, or Shift+F10), each with its key:\n"
                  "  Plot Sweep... (Ctrl+G): the plot of the last sweep\n"
                  "  Non-Standard Day... (Ctrl+D): the day you fly, in a window of its own\n"
                  "  Copy Results (Ctrl+C): the thirteen results on the clipboard\n"
                  "\n");
        // Each key as the menu shows it beside its entry.
        std::vector<std::pair<QString, QString>> shown;
        auto answered = toolkit::driver::WhenPopup([&](QMenu* menu) {
            for (QAction* action : menu->actions()) {
                if (action->shortcut().isEmpty()) continue;
                EXPECT_TRUE(action->isShortcutVisibleInContextMenu()) << action->text().toStdString();
                shown.emplace_back(action->text(), action->shortcut().toString());
            }
            menu->close();
        });
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
        ASSERT_TRUE(*answered);
        ASSERT_EQ(shown.size(), 3U);
        for (const auto& [entry, key] : shown)
            EXPECT_NE(help.find("  " + entry.toStdString() + " (" + key.toStdString() + "): "), std::string::npos)
                << entry.toStdString();
    });
}

TEST_F(VennicDialogTest, ReturnEntersFromEveryInputControl)
{
    const int controls[] = {IDC_ALTITUDE_KIND, IDC_ALTITUDE_ENTRY, IDC_ALTITUDE_UNITS,  IDC_SPEED_KIND,
                            IDC_SPEED_ENTRY,   IDC_SPEED_UNITS,    IDC_ALTITUDE_SLIDER, IDC_SPEED_SLIDER};
    Run([&] {
        Type(IDC_SPEED_ENTRY, "0");  // an empty entry is not a number
        int altitude = 100;
        for (int id : controls) {
            Type(IDC_ALTITUDE_ENTRY, std::to_string(altitude).c_str());
            QWidget* control = toolkit::WidgetOf(calculator->Window(), id);
            control->setFocus();
            QTest::keyClick(control, Qt::Key_Return);
            EXPECT_EQ(Text(IDC_ALTITUDE), "   " + std::to_string(altitude) + ".000 ") << "Return in control " << id;
            altitude += 100;
        }
    });
}

TEST_F(VennicDialogTest, EscapeClosesTheDialog)
{
    bool stillOpen = true;
    const int result = Run([&] {
        QTest::keyClick(window, Qt::Key_Escape);
        QApplication::processEvents();
        stillOpen = window->isVisible();
    });
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(result, toolkit::IdCancel);
}

// Saves a picture of the dialog when VENNIC_SCREENSHOT names a file.
TEST_F(VennicDialogTest, Screenshot)
{
    const char* path = std::getenv("VENNIC_SCREENSHOT");
    if (path == nullptr) GTEST_SKIP() << "VENNIC_SCREENSHOT not set";
    Run([&] {
        PickByKeyboard(IDC_SPEED_KIND, "VCAS");
        PickByKeyboard(IDC_SPEED_UNITS, "Knots");
        Type(IDC_ALTITUDE_ENTRY, "3000");
        Type(IDC_SPEED_ENTRY, "150");
        PressEnter();
        Click(IDC_AVIATION_UNITS);
        QApplication::processEvents();
        const QString file = QString::fromLocal8Bit(path);
        EXPECT_TRUE(window->grab().save(file));
        // The English set beside it: its unit names are the longest.
        Click(IDC_ENGLISH_UNITS);
        QApplication::processEvents();
        QString english = file;
        english.insert(english.endsWith(QLatin1String(".png")) ? english.size() - 4 : english.size(), "-english");
        EXPECT_TRUE(window->grab().save(english));
    });
}

}  // namespace
}  // namespace vennic::testing
