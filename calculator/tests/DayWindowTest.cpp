// The "Non-Standard Day" window through the calculator's real widgets: its
// menu entry and key, where it starts, typing and Return, the results byte
// for byte, units that follow the main dialog, the refusals, copying, the
// keyboard, and the main dialog staying usable beside it.
#include "calculator/NonStandardDayDlg.h"
#include "calculator/ResultsText.h"
#include "calculator/tests/DayWindowAccess.h"
#include "calculator/tests/VennicWindow.h"
#include "toolkit/testing/Accessibility.h"

#include <QClipboard>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace vennic::testing {
namespace {

class DayWindowTest : public DayWindowAccess<VennicWindowTest> {
protected:
    // 3000 m and 150 m/s calibrated in the main dialog.
    void EnterThreeThousandMetresAt150Cas()
    {
        Pick(IDC_SPEED_KIND, 1);  // VCAS
        Type(IDC_ALTITUDE_ENTRY, "3000");
        Type(IDC_SPEED_ENTRY, "150");
        PressEnter();
    }

    // The day window opened from 3000 m and 150 m/s calibrated, then made
    // 15 K warmer than the standard with Return.
    void OpenOnAWarmDay()
    {
        UseReachableDayWindow();
        EnterThreeThousandMetresAt150Cas();
        OpenWithKey();
        DayType(IDC_DAY_TEMPERATURE, "15");
        DayReturn(IDC_DAY_TEMPERATURE);
    }
};

// 3000 m, a deviation of +15 K, 150 m/s calibrated; the values agree with the
// model's relations worked out in 40 digits (atmosphere/tests/day_reference.py:
// density altitude 3524.289035 m, TAS 177.133866 m/s, TAT 299.265202 K). The
// day is dry: no vapour, no dew point; the indicated temperature is the
// total one (recovery factor 1).
constexpr char kWarmDayResults[] = "Pressure Altitude\t3000.000\tMeters\n"
                                   "Standard Temp\t-4.500\tC\n"
                                   "Outside Air Temp\t10.500\tC\n"
                                   "Temp Deviation\t15.000\tC\n"
                                   "Indicated Temp\t26.115\tC\n"
                                   "Static Pressure\t70108.663\tPa\n"
                                   "Vapour Pressure\t0.000\tPa\n"
                                   "Dew Point\tnone\t\n"
                                   "Rel Humidity\t0.000\t%\n"
                                   "Density\t0.861056\tKg/m3\n"
                                   "Pressure Ratio\t0.691919\t\n"
                                   "Temp Ratio\t0.984383\t\n"
                                   "Density Ratio\t0.702903\t\n"
                                   "Density Altitude\t3524.289\tMeters\n"
                                   "Sonic Speed\t337.625\tM/s\n"
                                   "VTAS\t177.134\tM/s\n"
                                   "VCAS\t150.000\tM/s\n"
                                   "VEQV\t148.508\tM/s\n"
                                   "Mach No.\t0.525\t\n"
                                   "Qc\t14463.746\tPa\n"
                                   "Q\t13508.420\tPa\n"
                                   "Total Temp\t26.115\tC\n";

TEST_F(DayWindowTest, OpensFromTheWindowMenuAfterPlotSweepWithItsKeyShown)
{
    Run([&] {
        UseReachableDayWindow();
        QStringList entries;
        QString key;
        auto answered = toolkit::driver::WhenPopup([&](QMenu* menu) {
            for (QAction* action : menu->actions()) {
                if (action->isSeparator()) continue;
                entries << action->text();
                if (action->text() == "Non-Standard Day...") key = action->shortcut().toString();
            }
            EXPECT_TRUE(toolkit::driver::TriggerMenuEntry(menu, "Non-Standard Day..."));
        });
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
        ASSERT_TRUE(*answered);
        const qsizetype plot = entries.indexOf("Plot Sweep...");
        ASSERT_GE(plot, 0);
        ASSERT_LT(plot + 1, entries.size());
        EXPECT_EQ(entries[plot + 1], "Non-Standard Day...");
        EXPECT_EQ(key.toStdString(), "Ctrl+D");
        ASSERT_NE(DayWindow(), nullptr);
        EXPECT_TRUE(DayWindow()->isVisible());
        EXPECT_EQ(DayWindow()->windowTitle(), "Non-Standard Day");
        EXPECT_EQ(DayWindow()->windowModality(), Qt::NonModal);
    });
}

TEST_F(DayWindowTest, StartsFromTheMainDialogAndGivesTheDayByteForByte)
{
    Run([&] {
        UseReachableDayWindow();
        EnterThreeThousandMetresAt150Cas();
        OpenWithKey();
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE), "3000");
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE_UNITS), "Meters");
        EXPECT_EQ(DayText(IDC_DAY_TEMPERATURE), "0");
        EXPECT_EQ(DayText(IDC_DAY_SPEED_KIND), "VCAS");
        EXPECT_EQ(DayText(IDC_DAY_SPEED), "150");
        EXPECT_TRUE(qobject_cast<QRadioButton*>(DayWidget(IDC_DAY_DEVIATION_CHOICE))->isChecked());
        // At deviation 0 the shared results read as the main dialog's outputs.
        EXPECT_EQ(Result("Static Pressure").first, Text(IDC_STATIC_PRESSURE));
        EXPECT_EQ(Result("Density").first, Text(IDC_DENSITY));
        EXPECT_EQ(Result("Outside Air Temp").first, Text(IDC_STATIC_TEMP));
        EXPECT_EQ(Result("VTAS").first, Text(IDC_VTAS));
        EXPECT_EQ(Result("VCAS").first, Text(IDC_VCAS));
        EXPECT_EQ(Result("Qc").first, Text(IDC_IMPACT_PRESSURE));
        EXPECT_EQ(Result("Total Temp").first, Text(IDC_TOTAL_TEMP));
        EXPECT_EQ(Result("Density Altitude").first, "  3000.000 ");

        DayType(IDC_DAY_TEMPERATURE, "15");
        DayReturn(IDC_DAY_TEMPERATURE);
        EXPECT_EQ(DayText(IDC_DAY_TEMPERATURE), "15");  // kept as typed
        QApplication::clipboard()->clear();
        QTest::keyClick(DayWidget(IDC_DAY_TEMPERATURE), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), kWarmDayResults);
        // The main dialog is as it was.
        EXPECT_EQ(Text(IDC_STATIC_TEMP), "    -4.500 ");
        DayWindow()->close();
    });
}

// The entries start in the units of the main dialog's entries, and "From
// Calculator" takes them in those units: 150 knots stays 150 Knots. A main
// dialog's altitude given as a pressure, or a speed as a Mach number, is
// taken in its "Altitude" and "VCAS" outputs' units.
TEST_F(DayWindowTest, StartsAndTakesTheMainDialogsValuesInItsEntriesUnits)
{
    constexpr int kFeet = 1;
    constexpr int kKnots = 3;
    constexpr int kPressureKind = 2;
    constexpr int kMachKind = 3;
    Run([&] {
        UseReachableDayWindow();
        Pick(IDC_SPEED_KIND, 1);  // VCAS
        Pick(IDC_ALTITUDE_UNITS, kFeet);
        Pick(IDC_SPEED_UNITS, kKnots);
        Type(IDC_ALTITUDE_ENTRY, "10000");
        Type(IDC_SPEED_ENTRY, "150");
        PressEnter();
        OpenWithKey();
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE), "10000");
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE_UNITS), "Feet");
        EXPECT_EQ(DayText(IDC_DAY_SPEED_KIND), "VCAS");
        EXPECT_EQ(DayText(IDC_DAY_SPEED), "150");
        EXPECT_EQ(DayText(IDC_DAY_SPEED_UNITS), "Knots");

        // The day's own units, then the main dialog's again.
        DayPick(IDC_DAY_ALTITUDE_UNITS, 0);
        DayPick(IDC_DAY_SPEED_UNITS, 0);
        ASSERT_EQ(DayText(IDC_DAY_SPEED), "77.1668");
        QTest::mouseClick(qobject_cast<QAbstractButton*>(DayWidget(IDC_DAY_FROM_CALCULATOR)), Qt::LeftButton);
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE), "10000");
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE_UNITS), "Feet");
        EXPECT_EQ(DayText(IDC_DAY_SPEED), "150");
        EXPECT_EQ(DayText(IDC_DAY_SPEED_UNITS), "Knots");

        // A pressure and a Mach number in the main dialog: its outputs' units
        // (aviation: Feet and Knots), not the day's (Meters and M/s here).
        DayPick(IDC_DAY_ALTITUDE_UNITS, 0);
        DayPick(IDC_DAY_SPEED_UNITS, 0);
        window->activateWindow();
        Click(IDC_AVIATION_UNITS);
        Pick(IDC_ALTITUDE_KIND, kPressureKind);
        Pick(IDC_SPEED_KIND, kMachKind);
        QTest::mouseClick(qobject_cast<QAbstractButton*>(DayWidget(IDC_DAY_FROM_CALCULATOR)), Qt::LeftButton);
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE_UNITS), "Feet");
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE), "10000");
        EXPECT_EQ(DayText(IDC_DAY_SPEED_KIND), "VCAS");
        EXPECT_EQ(DayText(IDC_DAY_SPEED_UNITS), "Knots");
        EXPECT_EQ(DayText(IDC_DAY_SPEED), "150");
    });
}

// A refusal gives the range in the refused entry's unit, each bound one the
// entry takes: -1000 m is -3280.839895 ft and 15000 m 49212.598425 ft, so
// 49212.60 ft (15000.0001 m) is refused and 49212.59 ft taken.
TEST_F(DayWindowTest, RefusalsGiveTheRangeInTheEntrysUnit)
{
    constexpr int kFeet = 1;
    constexpr int kFahrenheit = 1;
    constexpr int kKnots = 3;
    constexpr char kAltitudeInFeet[] = "The pressure altitude must be a number within -3280.83 ... 49212.59 Feet.";
    Run([&] {
        UseReachableDayWindow();
        EnterThreeThousandMetresAt150Cas();
        OpenWithKey();
        DayPick(IDC_DAY_ALTITUDE_UNITS, kFeet);
        for (const char* refused : {"60000", "49212.60", "-3280.84"}) {
            DayType(IDC_DAY_ALTITUDE, refused);
            EXPECT_EQ(AnswerMessageBox([&] { DayReturn(IDC_DAY_ALTITUDE); }).second, kAltitudeInFeet) << refused;
        }
        for (const auto& [taken, metres] : {std::pair{"49212.59", "14999.997"}, std::pair{"-3280.83", "-999.997"}}) {
            DayType(IDC_DAY_ALTITUDE, taken);
            DayReturn(IDC_DAY_ALTITUDE);                                       // a message box fails the test
            EXPECT_EQ(TrimBlanks(Result("Pressure Altitude").first), metres);  // in the main dialog's Meters
        }
        DayType(IDC_DAY_ALTITUDE, "10000");
        DayPick(IDC_DAY_SPEED_UNITS, kKnots);
        DayType(IDC_DAY_SPEED, "2000");
        EXPECT_EQ(AnswerMessageBox([&] { DayReturn(IDC_DAY_SPEED); }).second,
                  "The airspeed must be a number of 0 or more that gives a true airspeed within 0.00 ... 1360.68 "
                  "Knots.");
        DayType(IDC_DAY_SPEED, "150");
        // An outside air temperature in F, at or below absolute zero.
        QTest::mouseClick(qobject_cast<QAbstractButton*>(DayWidget(IDC_DAY_OAT_CHOICE)), Qt::LeftButton);
        DayPick(IDC_DAY_TEMPERATURE_UNITS, kFahrenheit);
        DayType(IDC_DAY_TEMPERATURE, "-500");
        EXPECT_EQ(AnswerMessageBox([&] { DayReturn(IDC_DAY_TEMPERATURE); }).second,
                  "The outside air temperature must be a number above -459.67 F.");
    });
}

TEST_F(DayWindowTest, CopyResultsInItsWindowMenuCopiesAsTheKeyDoes)
{
    Run([&] {
        UseReachableDayWindow();
        EnterThreeThousandMetresAt150Cas();
        OpenWithKey();
        DayType(IDC_DAY_TEMPERATURE, "15");
        QTest::mouseClick(qobject_cast<QAbstractButton*>(DayWidget(IDC_DAY_COMPUTE)), Qt::LeftButton);
        QApplication::clipboard()->clear();
        auto answered = toolkit::driver::WhenPopup(
            [](QMenu* menu) { EXPECT_TRUE(toolkit::driver::TriggerMenuEntry(menu, "Copy Results")); });
        QTest::keyClick(DayWindow(), Qt::Key_F10, Qt::ShiftModifier);
        ASSERT_TRUE(*answered);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), kWarmDayResults);
    });
}

// Each copy of the day's results, by the key or the window menu, is told
// with the number of results the window shows.
TEST_F(DayWindowTest, CopyResultsIsAnnouncedWithTheDaysCountOfResults)
{
    std::vector<std::string> said;
    toolkit::driver::AnnouncementLog log;
    Run([&] {
        OpenOnAWarmDay();
        QTest::keyClick(DayWidget(IDC_DAY_TEMPERATURE), Qt::Key_C, Qt::ControlModifier);
        auto answered = toolkit::driver::WhenPopup(
            [](QMenu* menu) { EXPECT_TRUE(toolkit::driver::TriggerMenuEntry(menu, "Copy Results")); });
        QTest::keyClick(DayWindow(), Qt::Key_F10, Qt::ShiftModifier);
        ASSERT_TRUE(*answered);
        // The window's notification shows once empty as it is made.
        said = log.Said(6);
        std::erase(said, std::string());
        DayWindow()->close();
    });
    const std::vector<std::string> expected{
        "Results updated for Altitude 3000 Meters, VCAS 150 M/s",
        "Day computed for Pressure Altitude 3000 Meters, Deviation from standard 0 C, VCAS 150 M/s",
        "Day computed for Pressure Altitude 3000 Meters, Deviation from standard 15 C, VCAS 150 M/s",
        "Copied 22 results", "Copied 22 results"};
    EXPECT_EQ(said, expected);
}

TEST_F(DayWindowTest, ResultsFollowTheMainDialogsUnits)
{
    Run([&] {
        OpenOnAWarmDay();
        Click(IDC_AVIATION_UNITS);
        // 3524.289035 m is 11562.628 ft; 177.133866 m/s is 344.320 knots.
        EXPECT_EQ(Result("Density Altitude"), std::make_pair(std::string(" 11562.628 "), std::string("Feet")));
        EXPECT_EQ(Result("VTAS"), std::make_pair(std::string("   344.320 "), std::string("Knots")));
        EXPECT_EQ(Result("Static Pressure"), std::make_pair(std::string("   701.087 "), std::string("mBAR")));
        EXPECT_EQ(Result("Density").second, "Kg/m3");
        // Static Temp in F: the temperatures follow, the deviation in the
        // degree size of F (1.8 times the kelvin).
        PickByKeyboard(IDC_STATIC_TEMP_UNITS, "F");
        EXPECT_EQ(Result("Outside Air Temp"), std::make_pair(std::string("    50.900 "), std::string("F")));
        EXPECT_EQ(Result("Standard Temp").first, "    23.900 ");
        EXPECT_EQ(Result("Temp Deviation"), std::make_pair(std::string("    27.000 "), std::string("F")));
        // Total Temp keeps its own unit list, still in C.
        EXPECT_EQ(Result("Total Temp"), std::make_pair(std::string("    26.115 "), std::string("C")));
    });
}

TEST_F(DayWindowTest, TheTemperatureAndTheSpeedCanBeGivenEveryWay)
{
    Run([&] {
        OpenOnAWarmDay();
        // The outside air temperature of the same day, then in F and in K.
        QTest::mouseClick(qobject_cast<QAbstractButton*>(DayWidget(IDC_DAY_OAT_CHOICE)), Qt::LeftButton);
        EXPECT_EQ(DayText(IDC_DAY_TEMPERATURE), "10.5");
        DayPick(IDC_DAY_TEMPERATURE_UNITS, 1);
        EXPECT_EQ(DayText(IDC_DAY_TEMPERATURE), "50.9");
        DayPick(IDC_DAY_TEMPERATURE_UNITS, 2);
        EXPECT_EQ(DayText(IDC_DAY_TEMPERATURE), "283.65");
        // A deviation of 27 F is 15 K.
        QTest::mouseClick(qobject_cast<QAbstractButton*>(DayWidget(IDC_DAY_DEVIATION_CHOICE)), Qt::LeftButton);
        DayPick(IDC_DAY_TEMPERATURE_UNITS, 1);
        DayType(IDC_DAY_TEMPERATURE, "27");
        // The same airspeed as a TAS in knots, and as a Mach number.
        DayPick(IDC_DAY_SPEED_KIND, 0);  // VTAS
        EXPECT_EQ(DayText(IDC_DAY_SPEED), "177.1339");
        DayPick(IDC_DAY_SPEED_UNITS, 3);
        EXPECT_EQ(DayText(IDC_DAY_SPEED), "344.3199");  // the day's TAS, 344.31991 knots, not 177.1339 M/s
        DayReturn(IDC_DAY_SPEED);
        EXPECT_EQ(Result("VCAS").first, "   150.000 ");
        EXPECT_EQ(Result("Temp Deviation").first, "    15.000 ");
        DayPick(IDC_DAY_SPEED_KIND, 3);  // MACH
        EXPECT_FALSE(DayWidget(IDC_DAY_SPEED_UNITS)->isEnabled());
        EXPECT_EQ(DayText(IDC_DAY_SPEED), "0.5246");
        DayType(IDC_DAY_SPEED, "0.8");
        DayReturn(IDC_DAY_SPEED);
        EXPECT_EQ(Result("Mach No.").first, "     0.800 ");
        EXPECT_EQ(Result("VTAS").first, "   270.100 ");  // 0.8 * 337.624681 m/s
    });
}

struct Refusal {
    int entry;
    const char* text;
    const char* message;
};

TEST_F(DayWindowTest, RefusesBadEntriesWithAMessageAndChangesNothing)
{
    const Refusal refusals[] = {
        {IDC_DAY_ALTITUDE, "15000.5", "The pressure altitude must be a number within -1000 ... 15000 m."},
        {IDC_DAY_ALTITUDE, "abc", "The pressure altitude must be a number within -1000 ... 15000 m."},
        {IDC_DAY_TEMPERATURE, "100.5",
         "The temperature must be a number within 100 K (180 F) of the standard temperature at the pressure "
         "altitude."},
        {IDC_DAY_TEMPERATURE, "",
         "The temperature must be a number within 100 K (180 F) of the standard "
         "temperature at the pressure altitude."},
        {IDC_DAY_SPEED, "-1",
         "The airspeed must be a number of 0 or more that gives a true airspeed within 0 ... 700 m/s."},
        {IDC_DAY_SPEED, "650",
         "The airspeed must be a number of 0 or more that gives a true airspeed within 0 ... 700 m/s."},
        {IDC_DAY_SPEED, "1e",
         "The airspeed must be a number of 0 or more that gives a true airspeed within 0 ... "
         "700 m/s."},
        // A comma where the decimal point belongs is named.
        {IDC_DAY_ALTITUDE, "8,000",
         "The pressure altitude must be a number within -1000 ... 15000 m. A decimal point is expected, not a comma."},
        {IDC_DAY_TEMPERATURE, "1,5",
         "The temperature must be a number within 100 K (180 F) of the standard temperature at the pressure "
         "altitude. A decimal point is expected, not a comma."},
        {IDC_DAY_SPEED, "150,5",
         "The airspeed must be a number of 0 or more that gives a true airspeed within 0 ... 700 m/s. A decimal "
         "point is expected, not a comma."},
    };
    Run([&] {
        UseReachableDayWindow();
        EnterThreeThousandMetresAt150Cas();
        OpenWithKey();
        const std::string before = Day().ResultsText();
        for (const Refusal& refusal : refusals) {
            const std::string kept = DayText(refusal.entry);
            DayType(refusal.entry, refusal.text);
            const auto [caption, text] = AnswerMessageBox([&] { DayReturn(refusal.entry); });
            EXPECT_EQ(caption, kProgramName);
            EXPECT_EQ(text, refusal.message) << refusal.text;
            EXPECT_EQ(Day().ResultsText(), before) << refusal.text;
            EXPECT_EQ(DayText(refusal.entry), refusal.text);
            DayType(refusal.entry, kept.c_str());
        }
        // Return in another entry: the keys go to the refused one, its text selected.
        DayType(IDC_DAY_SPEED, "800");
        DayWidget(IDC_DAY_ALTITUDE)->setFocus();
        AnswerMessageBox([&] { DayReturn(IDC_DAY_ALTITUDE); });
        EXPECT_EQ(DayWindow()->focusWidget(), DayWidget(IDC_DAY_SPEED));
        EXPECT_EQ(qobject_cast<QLineEdit*>(DayWidget(IDC_DAY_SPEED))->selectedText(), "800");
        DayType(IDC_DAY_SPEED, "150");
        // An outside air temperature at or below absolute zero.
        QTest::mouseClick(qobject_cast<QAbstractButton*>(DayWidget(IDC_DAY_OAT_CHOICE)), Qt::LeftButton);
        DayType(IDC_DAY_TEMPERATURE, "-273.15");
        const auto [caption, text] = AnswerMessageBox([&] { DayReturn(IDC_DAY_TEMPERATURE); });
        EXPECT_EQ(text, "The outside air temperature must be a number above 0 K (-273.15 C).");
        EXPECT_EQ(Day().ResultsText(), before);
    });
}

// A calibrated airspeed whose Rayleigh impact pressure is infinity times
// zero, not a number, has no true airspeed (it used to give Mach 1).
TEST_F(DayWindowTest, RefusesACalibratedAirspeedThatGivesNoNumber)
{
    struct Case {
        int unit;
        const char* entry;
        const char* message;  // the range in the entry's unit
    };
    const Case cases[] = {
        {0, "1e70", "The airspeed must be a number of 0 or more that gives a true airspeed within 0 ... 700 m/s."},
        {3, "1e300",  // Knots
         "The airspeed must be a number of 0 or more that gives a true airspeed within 0.00 ... 1360.68 Knots."},
    };
    Run([&] {
        UseReachableDayWindow();
        EnterThreeThousandMetresAt150Cas();
        OpenWithKey();
        const std::string before = Day().ResultsText();
        for (const auto& [unit, entry, message] : cases) {
            DayPick(IDC_DAY_SPEED_UNITS, unit);
            DayType(IDC_DAY_SPEED, entry);
            const auto [caption, text] = AnswerMessageBox([&] { DayReturn(IDC_DAY_SPEED); });
            EXPECT_EQ(text, message) << entry;
            EXPECT_EQ(Day().ResultsText(), before) << entry;
        }
    });
}

// A supersonic calibrated airspeed keeps its own impact pressure, and the
// true airspeed is the Rayleigh formula's exact root: 450 m/s at 5000 m has
// Qc 180993.147 Pa, TAS 554.203329 m/s, Mach 1.729034 (day_reference.py),
// where the main dialog's iteration gives 554.198 m/s and 180989.411 Pa.
TEST_F(DayWindowTest, ASupersonicCalibratedAirspeedKeepsItsImpactPressure)
{
    Run([&] {
        UseReachableDayWindow();
        EnterThreeThousandMetresAt150Cas();
        OpenWithKey();
        DayType(IDC_DAY_ALTITUDE, "5000");
        DayType(IDC_DAY_SPEED, "450");
        DayReturn(IDC_DAY_SPEED);
        EXPECT_EQ(Result("Qc").first, "180993.147 ");
        EXPECT_EQ(Result("VTAS").first, "   554.203 ");
        EXPECT_EQ(Result("Mach No.").first, "     1.729 ");
        EXPECT_EQ(Result("VCAS").first, "   450.000 ");
    });
}

// A deviation of +-100 K is a day at every altitude, although at 9000 m the
// standard temperature plus 100 K, less the standard temperature, is
// 100.00000000000003 K; in F the same bound is 180.
TEST_F(DayWindowTest, TakesTheDeviationBoundsAsEntered)
{
    Run([&] {
        UseReachableDayWindow();
        EnterThreeThousandMetresAt150Cas();
        OpenWithKey();
        DayType(IDC_DAY_ALTITUDE, "9000");
        for (const char* deviation : {"100", "-100"}) {
            DayType(IDC_DAY_TEMPERATURE, deviation);
            DayReturn(IDC_DAY_TEMPERATURE);
            EXPECT_EQ(Result("Temp Deviation").first, std::string(deviation[0] == '-' ? "  -100.000 " : "   100.000 "));
            EXPECT_EQ(Result("Static Pressure").first, " 30742.627 ");
        }
        EXPECT_EQ(Result("Outside Air Temp").first, "  -143.500 ");
        DayPick(IDC_DAY_TEMPERATURE_UNITS, 1);  // F
        DayType(IDC_DAY_TEMPERATURE, "180");
        DayReturn(IDC_DAY_TEMPERATURE);
        EXPECT_EQ(Result("Outside Air Temp").first, "    56.500 ");
        // Just beyond the bound.
        DayPick(IDC_DAY_TEMPERATURE_UNITS, 0);  // C
        DayType(IDC_DAY_TEMPERATURE, "100.0000000000001");
        const auto [caption, text] = AnswerMessageBox([&] { DayReturn(IDC_DAY_TEMPERATURE); });
        EXPECT_EQ(text, "The temperature must be a number within 100 K (180 F) of the standard temperature at the "
                        "pressure altitude.");
    });
}

// An outside air temperature 100 K from the standard is a day too when it is
// typed in C or F, whose conversion to kelvin rounds: at 11000 m -156.5 C is
// 116.64999999999998 K, below the standard 216.65 K less 100 K
// (116.65000000000001 K); just beyond a bound is still refused.
TEST_F(DayWindowTest, TakesAnOutsideAirTemperatureAtTheBoundsInEveryUnit)
{
    struct Case {
        const char* altitude;
        int unit;  // in the temperature list: 0 C, 1 F, 2 K
        const char* oat;
        const char* deviation;
    };
    const Case cases[] = {
        {"11000", 0, "-156.5", "  -100.000 "}, {"11000", 1, "-249.7", "  -100.000 "},
        {"15000", 0, "-156.5", "  -100.000 "}, {"11000", 0, "43.5", "   100.000 "},
        {"11000", 1, "110.3", "   100.000 "},  {"11000", 2, "116.65", "  -100.000 "},
        {"9000", 0, "-143.5", "  -100.000 "},  {"9000", 0, "56.5", "   100.000 "},
        {"0", 1, "239", "   100.000 "},        {"-1000", 0, "-78.5", "  -100.000 "},
    };
    Run([&] {
        UseReachableDayWindow();
        EnterThreeThousandMetresAt150Cas();
        OpenWithKey();
        QTest::mouseClick(qobject_cast<QAbstractButton*>(DayWidget(IDC_DAY_OAT_CHOICE)), Qt::LeftButton);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.altitude) + " m, " + c.oat);
            DayType(IDC_DAY_ALTITUDE, c.altitude);
            DayPick(IDC_DAY_TEMPERATURE_UNITS, c.unit);
            DayType(IDC_DAY_TEMPERATURE, c.oat);
            DayReturn(IDC_DAY_TEMPERATURE);
            EXPECT_EQ(Result("Temp Deviation").first, c.deviation);
        }
        DayType(IDC_DAY_ALTITUDE, "11000");
        DayPick(IDC_DAY_TEMPERATURE_UNITS, 0);
        for (const char* beyond : {"-156.5001", "43.5001"}) {
            SCOPED_TRACE(beyond);
            DayType(IDC_DAY_TEMPERATURE, beyond);
            const auto [caption, text] = AnswerMessageBox([&] { DayReturn(IDC_DAY_TEMPERATURE); });
            EXPECT_EQ(text, "The temperature must be a number within 100 K (180 F) of the standard temperature at the "
                            "pressure altitude.");
        }
    });
}

// The pressure altitude moves the bound an outside air temperature is held
// against: 100 K above the standard at 5000 m (82.5 C) is more than that at
// 16404.1995 ft, the nearest four decimals of 5000 m, which is 5000.000008 m.
// The altitude is shown in feet as one where the day is taken.
TEST_F(DayWindowTest, AnAltitudeInAnotherUnitKeepsTheDayAnOutsideAirTemperatureAtItsBoundHas)
{
    constexpr int kFeet = 1;
    Run([&] {
        UseReachableDayWindow();
        EnterThreeThousandMetresAt150Cas();
        OpenWithKey();
        QTest::mouseClick(qobject_cast<QAbstractButton*>(DayWidget(IDC_DAY_OAT_CHOICE)), Qt::LeftButton);
        DayType(IDC_DAY_ALTITUDE, "5000");
        DayType(IDC_DAY_TEMPERATURE, "82.5");
        DayReturn(IDC_DAY_TEMPERATURE);
        ASSERT_EQ(Result("Temp Deviation").first, "   100.000 ");
        DayPick(IDC_DAY_ALTITUDE_UNITS, kFeet);
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE), "16404.1994");
        DayType(IDC_DAY_SPEED, "120");
        DayReturn(IDC_DAY_ALTITUDE);  // an unexpected message box fails the test
        EXPECT_EQ(Result("VCAS").first, "   120.000 ");
        // 100 K below: a little higher is colder, the nearest stands.
        DayPick(IDC_DAY_ALTITUDE_UNITS, 0);
        DayType(IDC_DAY_ALTITUDE, "5000");
        DayType(IDC_DAY_TEMPERATURE, "-117.5");
        DayReturn(IDC_DAY_TEMPERATURE);
        ASSERT_EQ(Result("Temp Deviation").first, "  -100.000 ");
        DayPick(IDC_DAY_ALTITUDE_UNITS, kFeet);
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE), "16404.1995");
        DayType(IDC_DAY_SPEED, "130");
        DayReturn(IDC_DAY_ALTITUDE);
        EXPECT_EQ(Result("VCAS").first, "   130.000 ");
        // At -1000 m no four decimals of feet keep 100 K above the standard
        // (-3280.8399 ft is below -1000 m): the altitude itself stays taken.
        DayPick(IDC_DAY_ALTITUDE_UNITS, 0);
        DayType(IDC_DAY_ALTITUDE, "-1000");
        DayType(IDC_DAY_TEMPERATURE, "121.5");
        DayReturn(IDC_DAY_TEMPERATURE);
        ASSERT_EQ(Result("Temp Deviation").first, "   100.000 ");
        DayPick(IDC_DAY_ALTITUDE_UNITS, kFeet);
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE), "-3280.8398");
        EXPECT_EQ(AnswerMessageBox([&] { DayReturn(IDC_DAY_ALTITUDE); }).second,
                  "The temperature must be a number within 100 K (180 F) of the standard temperature at the "
                  "pressure altitude.");
    });
}

// The altimeter setting moves the pressure altitude, and so the bound an
// outside air temperature is held against: 100 K below the standard at 5000 m
// (-117.5 C) is less than that at the reading of 5000 m at 29.92 In Hg, the
// nearest four decimals of 1013.25 hPa (101325.15 Pa, 0.0125 m lower). The
// setting is shown in In Hg as one where the day is taken. Likewise the
// temperature bounds a dew point: 10.12345 C is 50.22221 F, and 50.2222 F
// lies below a dew point of 10.12345 C.
TEST_F(DayWindowTest, ASettingOrTemperatureInAnotherUnitKeepsTheDayItHad)
{
    Run([&] {
        UseReachableDayWindow();
        OpenWithKey();
        DayKey(Qt::Key_A);
        DayKey(Qt::Key_O);
        DayType(IDC_DAY_ALTITUDE, "5000");
        DayType(IDC_DAY_TEMPERATURE, "-117.5");
        DayReturn(IDC_DAY_TEMPERATURE);
        ASSERT_EQ(Result("Temp Deviation").first, "  -100.000 ");
        DayPickText(IDC_DAY_SETTING_UNITS, "In Hg");
        EXPECT_EQ(DayText(IDC_DAY_SETTING), "29.9199");
        DayType(IDC_DAY_SPEED, "100");
        DayReturn(IDC_DAY_SETTING);  // an unexpected message box fails the test
        EXPECT_EQ(Result("VCAS").first, "   100.000 ");

        DayKey(Qt::Key_P);
        DayType(IDC_DAY_ALTITUDE, "0");
        DayType(IDC_DAY_TEMPERATURE, "10.12345");
        DayKey(Qt::Key_W);
        DayType(IDC_DAY_HUMIDITY, "10.12345");
        DayReturn(IDC_DAY_HUMIDITY);
        ASSERT_EQ(Result("Rel Humidity").first, "   100.000 ");
        DayPickText(IDC_DAY_TEMPERATURE_UNITS, "F");
        EXPECT_EQ(DayText(IDC_DAY_TEMPERATURE), "50.2223");  // 50.2222 F is below 10.12345 C
        DayType(IDC_DAY_SPEED, "110");
        DayReturn(IDC_DAY_TEMPERATURE);
        EXPECT_EQ(Result("VCAS").first, "   110.000 ");
        // A dew point shown in F stays at or below the temperature.
        DayPickText(IDC_DAY_TEMPERATURE_UNITS, "C");
        DayType(IDC_DAY_TEMPERATURE, "10.12348");
        DayType(IDC_DAY_HUMIDITY, "10.12348");
        DayReturn(IDC_DAY_HUMIDITY);
        DayPickText(IDC_DAY_HUMIDITY_UNITS, "F");
        EXPECT_EQ(DayText(IDC_DAY_HUMIDITY), "50.2222");  // 50.2223 F is above 10.12348 C (50.222264 F)
        DayType(IDC_DAY_SPEED, "120");
        DayReturn(IDC_DAY_HUMIDITY);
        EXPECT_EQ(Result("VCAS").first, "   120.000 ");
    });
}

// With an indicated temperature the airspeed is checked before the
// temperature, whose static value follows from it: 150 m/s calibrated is
// 492.1260 ft/s to the nearest four decimals (492.125984), a little faster,
// and so a little colder at the same indicated temperature. Against a dew
// point just below the static temperature of 150 m/s, the airspeed is shown
// in ft/s as one that keeps the day (492.1259); likewise a dew point shown in F keeps a
// true airspeed just within 700 m/s, which an equivalent airspeed reaches
// through the humid density (10.12348 C is 50.222264 F, and 50.2223 F would
// be a wetter, lighter air and a faster flight).
TEST_F(DayWindowTest, AnAirspeedOrDewPointInAnotherUnitKeepsTheDayItHad)
{
    // A text of value rounded down at the tenth decimal: at most value,
    // less than 1e-10 below it.
    const auto below = [](double value) { return FormatValue("%.10f", std::floor(value * 1e10) / 1e10); };
    Run([&] {
        UseReachableDayWindow();
        EnterThreeThousandMetresAt150Cas();
        OpenWithKey();
        DayKey(Qt::Key_I);
        DayType(IDC_DAY_TEMPERATURE, "20");
        DayType(IDC_DAY_RECOVERY, "1");
        DayReturn(IDC_DAY_TEMPERATURE);
        const double oat = Day().Day().oat - 273.15;  // C
        DayKey(Qt::Key_W);
        DayType(IDC_DAY_HUMIDITY, below(oat).c_str());
        DayReturn(IDC_DAY_HUMIDITY);  // an unexpected message box fails the test
        ASSERT_EQ(Result("Rel Humidity").first, "   100.000 ");
        DayPickText(IDC_DAY_SPEED_UNITS, "Ft/s");
        EXPECT_EQ(DayText(IDC_DAY_SPEED), "492.1259");
        DayReturn(IDC_DAY_SPEED);
        EXPECT_EQ(Result("VCAS").first, "   150.000 ");

        DayKey(Qt::Key_O);
        DayType(IDC_DAY_ALTITUDE, "0");
        DayType(IDC_DAY_TEMPERATURE, "20");
        DayType(IDC_DAY_HUMIDITY, "10.12348");
        DayPickText(IDC_DAY_SPEED_KIND, "VTAS");
        DayPickText(IDC_DAY_SPEED_UNITS, "M/s");
        DayType(IDC_DAY_SPEED, "700");
        DayReturn(IDC_DAY_SPEED);
        const std::string eas = below(Day().Day().eas);
        DayPickText(IDC_DAY_SPEED_KIND, "VEQV");
        DayType(IDC_DAY_SPEED, eas.c_str());
        DayReturn(IDC_DAY_SPEED);
        ASSERT_EQ(Result("VTAS").first, "   700.000 ");
        DayPickText(IDC_DAY_HUMIDITY_UNITS, "F");
        EXPECT_EQ(DayText(IDC_DAY_HUMIDITY), "50.2222");
        DayReturn(IDC_DAY_HUMIDITY);                         // an unexpected message box fails the test
        EXPECT_LT(Day().Day().dewPoint, 273.15 + 10.12348);  // the day of 50.2222 F
        EXPECT_LE(Day().Day().tas, 700.0);
    });
}

// Saturated air, a dew point at the outside air temperature, given then as
// an indicated temperature: the last day's at recovery factor 1, to four
// decimals, is shown as one whose static temperature keeps the dew point
// (at 5 C and 150 m/s calibrated at 3000 m the nearest, 20.3124 C, would
// be 0.00004 K colder than the dew point).
TEST_F(DayWindowTest, AChoiceShowsTheLastDayAsOneThatKeepsItsDewPoint)
{
    struct Case {
        const char* temperature;  // C, the dew point too
        const char* indicated;    // C
    };
    const Case cases[] = {{"5", "20.3125"}, {"-7", "7.6519"}, {"13.3", "29.0694"}, {"20", "36.1382"}};
    Run([&] {
        UseReachableDayWindow();
        EnterThreeThousandMetresAt150Cas();
        OpenWithKey();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.temperature);
            DayKey(Qt::Key_O);
            DayType(IDC_DAY_TEMPERATURE, c.temperature);
            DayKey(Qt::Key_W);
            DayType(IDC_DAY_HUMIDITY, c.temperature);
            DayReturn(IDC_DAY_HUMIDITY);
            DayKey(Qt::Key_I);
            EXPECT_EQ(DayText(IDC_DAY_TEMPERATURE), c.indicated);
            DayReturn(IDC_DAY_TEMPERATURE);  // an unexpected message box fails the test
            EXPECT_EQ(Result("Indicated Temp").first, FormatValue("%10.3f ", std::atof(c.indicated)));
            EXPECT_EQ(Result("Dew Point").first, FormatValue("%10.3f ", std::atof(c.temperature)));
        }
    });
}

// A dew point typed as the temperature in another unit is that
// temperature, though the two conversions to kelvin differ in the last
// place: -47.236 F is 228.97999999999999 K, -44.02 C 228.97999999999996 K
// (and -48.964 F below -44.98 C the other way); just above is refused.
TEST_F(DayWindowTest, TakesADewPointTypedAsTheTemperatureInAnotherUnit)
{
    struct Case {
        const char* temperature;  // C
        const char* dewPoint;     // F
        const char* relativeHumidity;
    };
    const Case cases[] = {
        {"-44.02", "-47.236", "   100.000 "},
        {"-44.98", "-48.964", "   100.000 "},
        {"20", "68", "   100.000 "},
        {"-43.27", "-45.886", "   100.000 "},
    };
    Run([&] {
        UseReachableDayWindow();
        OpenWithKey();
        DayKey(Qt::Key_O);
        DayKey(Qt::Key_W);
        DayPickText(IDC_DAY_HUMIDITY_UNITS, "F");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.dewPoint);
            DayType(IDC_DAY_TEMPERATURE, c.temperature);
            DayType(IDC_DAY_HUMIDITY, c.dewPoint);
            DayReturn(IDC_DAY_HUMIDITY);  // an unexpected message box fails the test
            EXPECT_EQ(Result("Rel Humidity").first, c.relativeHumidity);
            EXPECT_EQ(Result("Dew Point").first, Result("Outside Air Temp").first);
        }
        DayType(IDC_DAY_TEMPERATURE, "-44.02");
        DayType(IDC_DAY_HUMIDITY, "-47.2359");
        EXPECT_EQ(AnswerMessageBox([&] { DayReturn(IDC_DAY_HUMIDITY); }).second,
                  "The dew point must be a number within -49.00 ... +140.00 F, not above the outside air temperature.");
    });
}

TEST_F(DayWindowTest, TheMainDialogWorksBesideItAndItsValuesCanBeTakenAgain)
{
    QPointer<QDialog> day;
    Run([&] {
        UseReachableDayWindow();
        OpenWithKey();
        day = DayWindow();
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE), "0");
        EXPECT_EQ(DayText(IDC_DAY_SPEED), "0");
        // The main dialog takes entries while the day window is open; the day stays.
        window->activateWindow();
        EnterThreeThousandMetresAt150Cas();
        EXPECT_EQ(Text(IDC_STATIC_PRESSURE), " 70108.663 ");
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE), "0");
        EXPECT_EQ(Result("Static Pressure").first, "101325.000 ");
        QTest::mouseClick(qobject_cast<QAbstractButton*>(DayWidget(IDC_DAY_FROM_CALCULATOR)), Qt::LeftButton);
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE), "3000");
        EXPECT_EQ(DayText(IDC_DAY_SPEED), "150");
        EXPECT_EQ(Result("Static Pressure").first, " 70108.663 ");
        EXPECT_TRUE(day->isVisible());
    });
    // It closes with the main dialog.
    ASSERT_FALSE(day.isNull());
    EXPECT_FALSE(day->isVisible());
}

// After the main dialog refused an entry, its outputs still show the last
// accepted one: the window takes that altitude and airspeed, not the refused
// altitude the main dialog holds until its next computation.
TEST_F(DayWindowTest, TakesWhatTheShownResultsAreForAfterARefusedEntry)
{
    Run([&] {
        UseReachableDayWindow();
        EnterThreeThousandMetresAt150Cas();
        const std::string results3000 = Text(IDC_STATIC_PRESSURE);
        Type(IDC_ALTITUDE_ENTRY, "99999");
        ASSERT_EQ(AnswerMessageBox([&] { PressEnter(); }).second, "Error in reading or createing altiude input");
        ASSERT_EQ(Text(IDC_STATIC_PRESSURE), results3000);
        OpenWithKey();  // an unexpected message box fails the test
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE), "3000");
        EXPECT_EQ(DayText(IDC_DAY_SPEED), "150");
        EXPECT_EQ(Result("Static Pressure").first, results3000);
        EXPECT_EQ(Result("VTAS").first, Text(IDC_VTAS));

        // A refused airspeed: the altitude was taken, the outputs are still for 3000 m.
        window->activateWindow();
        Type(IDC_ALTITUDE_ENTRY, "5000");
        Type(IDC_SPEED_ENTRY, "800");
        ASSERT_EQ(AnswerMessageBox([&] { PressEnter(); }).second, "Error in reading or createing speed input");
        ASSERT_EQ(calculator->MasterAltitude(), 5000.0);
        QTest::mouseClick(qobject_cast<QAbstractButton*>(DayWidget(IDC_DAY_FROM_CALCULATOR)), Qt::LeftButton);
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE), "3000");
        EXPECT_EQ(DayText(IDC_DAY_SPEED), "150");
        EXPECT_EQ(Result("Static Pressure").first, results3000);

        // In another unit too: 3000 m in feet, the main dialog's altitude unit.
        window->activateWindow();
        Pick(IDC_ALTITUDE_UNITS, 1);
        QTest::mouseClick(qobject_cast<QAbstractButton*>(DayWidget(IDC_DAY_FROM_CALCULATOR)), Qt::LeftButton);
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE), "9842.5197");
        EXPECT_EQ(Result("Static Pressure").first, results3000);
    });
}

// An entry the day took, shown in another unit, is taken again as shown:
// rounded towards the inside of its range where the nearest four decimals
// fall outside it. Return computes; a message box would fail the test.
TEST_F(DayWindowTest, AValueTakenStaysTakenInAnotherUnit)
{
    constexpr int kMiles = 5;
    constexpr int kNmiles = 7;
    constexpr int kMph = 4;
    Run([&] {
        UseReachableDayWindow();
        Type(IDC_ALTITUDE_ENTRY, "15000");
        Type(IDC_SPEED_ENTRY, "100");
        PressEnter();
        OpenWithKey();
        ASSERT_EQ(DayText(IDC_DAY_ALTITUDE), "15000");
        const std::string at15000 = Result("Static Pressure").first;
        DayPick(IDC_DAY_ALTITUDE_UNITS, kMiles);
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE), "9.3225");  // 9.3226 Miles would be 15000.06 m
        DayReturn(IDC_DAY_ALTITUDE);
        EXPECT_NE(Result("Static Pressure").first, at15000);  // 14999.90 m computed
        DayPick(IDC_DAY_ALTITUDE_UNITS, 0);
        DayType(IDC_DAY_ALTITUDE, "15000");
        DayPick(IDC_DAY_ALTITUDE_UNITS, kNmiles);
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE), "8.0993");  // 8.0994 would be 15000.09 m
        DayReturn(IDC_DAY_ALTITUDE);
        // From Calculator with the main dialog's altitude in Miles: its 15000 m.
        Pick(IDC_ALTITUDE_UNITS, kMiles);
        QTest::mouseClick(qobject_cast<QAbstractButton*>(DayWidget(IDC_DAY_FROM_CALCULATOR)), Qt::LeftButton);
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE), "9.3225");

        DayPick(IDC_DAY_ALTITUDE_UNITS, 0);
        DayType(IDC_DAY_ALTITUDE, "-1000");
        DayPick(IDC_DAY_ALTITUDE_UNITS, kNmiles);
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE), "-0.5399");  // -0.54 would be -1000.08 m
        DayReturn(IDC_DAY_ALTITUDE);
        // Inside the range the nearest stands, upwards too: 13000 m is 8.079552 Miles.
        DayPick(IDC_DAY_ALTITUDE_UNITS, 0);
        DayType(IDC_DAY_ALTITUDE, "13000");
        DayPick(IDC_DAY_ALTITUDE_UNITS, kMiles);
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE), "8.0796");

        // 700 m/s true: 1566.1902 mph would be 700.000009 m/s.
        DayPick(IDC_DAY_ALTITUDE_UNITS, 0);
        DayType(IDC_DAY_ALTITUDE, "8000");
        DayPick(IDC_DAY_SPEED_KIND, 0);  // VTAS
        DayType(IDC_DAY_SPEED, "700");
        DayReturn(IDC_DAY_SPEED);
        DayPick(IDC_DAY_SPEED_UNITS, kMph);
        EXPECT_EQ(DayText(IDC_DAY_SPEED), "1566.1901");
        DayReturn(IDC_DAY_SPEED);
        // Another kind: 700 m/s at 8000 m, where the sonic speed is 308.061 m/s,
        // is Mach 2.272277; Mach 2.2723 would be 700.007 m/s.
        DayPick(IDC_DAY_SPEED_KIND, 3);  // MACH
        EXPECT_EQ(DayText(IDC_DAY_SPEED), "2.2722");
        DayReturn(IDC_DAY_SPEED);

        // A value refused stays at its nearest: 15000.05 m in Miles is 9.3226.
        DayPick(IDC_DAY_ALTITUDE_UNITS, 0);
        DayType(IDC_DAY_ALTITUDE, "15000.05");
        EXPECT_EQ(AnswerMessageBox([&] { DayReturn(IDC_DAY_ALTITUDE); }).second,
                  "The pressure altitude must be a number within -1000 ... 15000 m.");
        DayPick(IDC_DAY_ALTITUDE_UNITS, kMiles);
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE), "9.3226");
    });
}

// A unit list stepped through by its arrow keys changes the unit once per
// unit it passes; the entry keeps the value, not its four decimals in each
// unit on the way (1013.25 mBAR is 1.0132 BAR, which would be 29.9185 In Hg).
TEST_F(DayWindowTest, AUnitListSteppedByItsArrowKeysKeepsTheValue)
{
    struct Case {
        int entry;
        int units;
        const char* unit;  // the unit the entry's text is typed in
        const char* text;
        int steps;          // Down presses (Up from "In Hg"), then as many the other way
        const char* there;  // the entry after the first presses
    };
    const Case cases[] = {
        {IDC_DAY_SETTING, IDC_DAY_SETTING_UNITS, "mBAR", "1013.25", 3, "29.92"},     // through Atm and BAR
        {IDC_DAY_SETTING, IDC_DAY_SETTING_UNITS, "Pa", "101325", 8, "29.92"},        // through every unit
        {IDC_DAY_SETTING, IDC_DAY_SETTING_UNITS, "In Hg", "29.92", 3, "1013.2515"},  // In Hg to mBAR
    };
    Run([&] {
        UseReachableDayWindow();
        OpenWithKey();
        DayKey(Qt::Key_A);
        for (const Case& c : cases) {
            DayPickText(c.units, c.unit);
            DayType(c.entry, c.text);
            auto* list = qobject_cast<QComboBox*>(DayWidget(c.units));
            ASSERT_NE(list, nullptr);
            list->setFocus();
            const bool up = std::string(c.unit) == "In Hg";
            for (int i = 0; i < c.steps; ++i) QTest::keyClick(list, up ? Qt::Key_Up : Qt::Key_Down);
            EXPECT_EQ(DayText(c.entry), c.there) << c.text << " " << c.unit;
            for (int i = 0; i < c.steps; ++i) QTest::keyClick(list, up ? Qt::Key_Down : Qt::Key_Up);
            EXPECT_EQ(DayText(c.units), c.unit);
            EXPECT_EQ(DayText(c.entry), c.text) << c.unit;
        }
        // A text typed over the one shown is read as typed.
        DayPickText(IDC_DAY_SETTING_UNITS, "mBAR");
        DayType(IDC_DAY_SETTING, "1013.25");
        DayPickText(IDC_DAY_SETTING_UNITS, "BAR");
        ASSERT_EQ(DayText(IDC_DAY_SETTING), "1.0132");
        DayType(IDC_DAY_SETTING, "1.0132");
        DayPickText(IDC_DAY_SETTING_UNITS, "mBAR");
        EXPECT_EQ(DayText(IDC_DAY_SETTING), "1013.2");
    });
}

TEST_F(DayWindowTest, IsWorkedByKeyboard)
{
    Run([&] {
        UseReachableDayWindow();
        OpenWithKey();
        ASSERT_TRUE(QTest::qWaitForWindowActive(DayWindow()));
        EXPECT_EQ(QApplication::focusWidget(), DayWidget(IDC_DAY_ALTITUDE));
        // Tab goes through the entries in their order.
        // The entries inactive for the choices made (the altimeter setting,
        // the recovery factor, the humidity) are passed over.
        const int order[] = {IDC_DAY_ALTITUDE_UNITS, IDC_DAY_OAT_CHOICE, IDC_DAY_TEMPERATURE, IDC_DAY_TEMPERATURE_UNITS,
                             IDC_DAY_DRY_CHOICE,     IDC_DAY_SPEED_KIND, IDC_DAY_SPEED};
        for (int id : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), DayWidget(id)) << id;
        }
        QTest::keyClicks(QApplication::focusWidget(), "100");  // Tab selected the entry's text
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(Result("VCAS").first, "   100.000 ");
        // Escape closes the day window, not the main dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(DayWindow()->isVisible());
        EXPECT_TRUE(window->isVisible());
        // Opened again, it keeps its day.
        OpenWithKey();
        EXPECT_EQ(DayText(IDC_DAY_SPEED), "100");
    });
}

// A screen reader hears each entry and list by the label of its row (or its
// own name) with its content, and each result as its value tied to its label.
TEST_F(DayWindowTest, ReadsOnTheAccessibilityBus)
{
    using toolkit::driver::Announced;
    using toolkit::driver::AnnouncedOf;
    Run([&] {
        OpenOnAWarmDay();
        const std::pair<int, Announced> expected[] = {
            {IDC_DAY_ALTITUDE, {"text", "Pressure Altitude", "3000", "Pressure Altitude", ""}},
            {IDC_DAY_ALTITUDE_UNITS, {"combo box", "Pressure Altitude unit", "Meters", "", ""}},
            {IDC_DAY_DEVIATION_CHOICE, {"radio button", "Deviation from standard", "", "", "checked"}},
            {IDC_DAY_TEMPERATURE, {"text", "Temperature", "15", "Temperature", ""}},
            {IDC_DAY_SPEED_KIND, {"combo box", "Airspeed kind", "VCAS", "Airspeed", ""}},
            {IDC_DAY_SPEED, {"text", "Airspeed value", "150", "", ""}},
            {IDC_DAY_FIRST_VALUE + ResultRow("Density Altitude"), {"label", "  3524.289 ", "", "Density Altitude", ""}},
            {IDC_DAY_FIRST_UNIT + ResultRow("Density Altitude"), {"label", "Meters", "", "", ""}},
            {IDC_DAY_COMPUTE, {"push button", "Compute", "", "", ""}},
        };
        for (const auto& [id, announced] : expected) EXPECT_EQ(AnnouncedOf(DayWidget(id)), announced) << id;
    });
}

// The new entries and lists by the labels of their rows, the new choices
// by their texts, and the new results as their values tied to their labels,
// described by their units; dry air's dew point is "none", without a unit.
TEST_F(DayWindowTest, ReadsTheNewEntriesAndResultsOnTheAccessibilityBus)
{
    using toolkit::driver::Announced;
    using toolkit::driver::AnnouncedOf;
    Run([&] {
        OpenOnAWarmDay();
        const int dewPoint = ResultRow("Dew Point");
        EXPECT_EQ(AnnouncedOf(DayWidget(IDC_DAY_FIRST_VALUE + dewPoint)),
                  (Announced{"label", "none", "", "Dew Point", ""}));
        EXPECT_EQ(DayWidget(IDC_DAY_FIRST_VALUE + dewPoint)->accessibleDescription(), "");
        DayKey(Qt::Key_A);
        DayKey(Qt::Key_I);
        DayKey(Qt::Key_W);
        DayType(IDC_DAY_HUMIDITY, "-5");
        DayReturn(IDC_DAY_HUMIDITY);
        const std::pair<int, Announced> expected[] = {
            {IDC_DAY_ALTIMETER_CHOICE, {"radio button", "Altimeter reading", "", "", "checked"}},
            {IDC_DAY_PRESSURE_ALTITUDE_CHOICE, {"radio button", "Pressure altitude", "", "", "unchecked"}},
            {IDC_DAY_ALTITUDE, {"text", "Altimeter Reading", "3000", "Altimeter Reading", ""}},
            {IDC_DAY_ALTITUDE_UNITS, {"combo box", "Altimeter Reading unit", "Meters", "", ""}},
            {IDC_DAY_SETTING, {"text", "Altimeter Setting", "1013.25", "Altimeter Setting", ""}},
            {IDC_DAY_SETTING_UNITS, {"combo box", "Altimeter Setting unit", "mBAR", "", ""}},
            {IDC_DAY_INDICATED_CHOICE, {"radio button", "Indicated temperature", "", "", "checked"}},
            {IDC_DAY_TEMPERATURE, {"text", "Temperature", "26.1152", "Temperature", ""}},
            {IDC_DAY_RECOVERY, {"text", "Recovery factor", "1", "Recovery factor", ""}},
            {IDC_DAY_DEW_POINT_CHOICE, {"radio button", "Dew point", "", "", "checked"}},
            {IDC_DAY_HUMIDITY, {"text", "Humidity", "-5", "Humidity", ""}},
            {IDC_DAY_HUMIDITY_UNITS, {"combo box", "Humidity unit", "C", "", ""}},
            {IDC_DAY_FIRST_VALUE + dewPoint, {"label", "    -5.000 ", "", "Dew Point", ""}},
            {IDC_DAY_FIRST_UNIT + dewPoint, {"label", "C", "", "", ""}},
        };
        for (const auto& [id, announced] : expected) EXPECT_EQ(AnnouncedOf(DayWidget(id)), announced) << id;
        EXPECT_EQ(DayWidget(IDC_DAY_FIRST_VALUE + dewPoint)->accessibleDescription(), "C");
        EXPECT_EQ(DayWidget(IDC_DAY_FIRST_VALUE + ResultRow("Rel Humidity"))->accessibleDescription(), "%");
    });
}

// Each Compute is announced with the entries it used, named as the window
// names them (a Mach number without unit); Alt+O and Alt+D choose how the
// temperature is given, and each figure is described by the unit beside it,
// which follows the main dialog's units.
TEST_F(DayWindowTest, ComputeIsAnnouncedAndResultsAreDescribedByTheirUnits)
{
    Run([&] {
        OpenOnAWarmDay();
        const auto heard = [&](const std::string& expected) {
            (void)QTest::qWaitFor([&] { return toolkit::driver::AnnouncementOf(DayWindow()) == expected; }, 3000);
            return toolkit::driver::AnnouncementOf(DayWindow());
        };
        const std::string prefix = "Day computed for Pressure Altitude 3000 Meters, ";
        EXPECT_EQ(heard(prefix + "Deviation from standard 15 C, VCAS 150 M/s"),
                  prefix + "Deviation from standard 15 C, VCAS 150 M/s");
        const int densityAltitude = ResultRow("Density Altitude");
        EXPECT_EQ(DayWidget(IDC_DAY_FIRST_VALUE + densityAltitude)->accessibleDescription(), "Meters");
        EXPECT_EQ(DayWidget(IDC_DAY_FIRST_VALUE + ResultRow("Pressure Ratio"))->accessibleDescription(), "");
        ASSERT_TRUE(QTest::qWaitForWindowActive(DayWindow()));
        QTest::keyClick(DayWindow(), Qt::Key_O, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), DayWidget(IDC_DAY_OAT_CHOICE));
        EXPECT_EQ(DayText(IDC_DAY_TEMPERATURE), "10.5");
        DayReturn(IDC_DAY_TEMPERATURE);
        EXPECT_EQ(heard(prefix + "Outside air temperature 10.5 C, VCAS 150 M/s"),
                  prefix + "Outside air temperature 10.5 C, VCAS 150 M/s");
        DayPick(IDC_DAY_SPEED_KIND, 3);  // MACH
        DayType(IDC_DAY_SPEED, "0.5");
        DayReturn(IDC_DAY_SPEED);
        EXPECT_EQ(heard(prefix + "Outside air temperature 10.5 C, MACH 0.5"),
                  prefix + "Outside air temperature 10.5 C, MACH 0.5");
        QTest::keyClick(DayWindow(), Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), DayWidget(IDC_DAY_DEVIATION_CHOICE));
        EXPECT_EQ(DayText(IDC_DAY_TEMPERATURE), "15");
        Click(IDC_AVIATION_UNITS);
        EXPECT_EQ(DayWidget(IDC_DAY_FIRST_VALUE + densityAltitude)->accessibleDescription(), "Feet");
    });
}

// The field a new user asks about: an altimeter reading 5000 ft at QNH
// 29.80 In Hg, 30 C, dew point 18 C, 120 knots calibrated, each choice made
// by its key. The figures agree with calculator/tests/day_window_reference.py
// (40 digits): pressure altitude 1557.870892 m, static pressure 83957.3277 Pa,
// vapour pressure 2059.1287 Pa, relative humidity 48.636348 %, density
// 0.95586869 kg/m^3, density altitude 2510.288553 m.
TEST_F(DayWindowTest, GivesTheDensityAltitudeOfAFieldFromItsElevationQnhAndDewPoint)
{
    Run([&] {
        UseReachableDayWindow();
        OpenWithKey();
        EXPECT_FALSE(DayEnabled(IDC_DAY_SETTING));
        EXPECT_FALSE(DayEnabled(IDC_DAY_SETTING_UNITS));
        EXPECT_EQ(DayText(IDC_DAY_SETTING), "1013.25");
        EXPECT_EQ(DayText(IDC_DAY_SETTING_UNITS), "mBAR");
        DayKey(Qt::Key_A);
        EXPECT_EQ(QApplication::focusWidget(), DayWidget(IDC_DAY_ALTIMETER_CHOICE));
        EXPECT_TRUE(qobject_cast<QRadioButton*>(DayWidget(IDC_DAY_ALTIMETER_CHOICE))->isChecked());
        EXPECT_FALSE(qobject_cast<QRadioButton*>(DayWidget(IDC_DAY_PRESSURE_ALTITUDE_CHOICE))->isChecked());
        EXPECT_TRUE(DayEnabled(IDC_DAY_SETTING));
        EXPECT_TRUE(DayEnabled(IDC_DAY_SETTING_UNITS));
        // The altitude's label and what a screen reader calls its entry and list follow.
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE_LABEL), "Altimeter Reading");
        EXPECT_EQ(DayWidget(IDC_DAY_ALTITUDE)->accessibleName(), "Altimeter Reading");
        EXPECT_EQ(DayWidget(IDC_DAY_ALTITUDE_UNITS)->accessibleName(), "Altimeter Reading unit");
        DayPickText(IDC_DAY_ALTITUDE_UNITS, "Feet");
        DayType(IDC_DAY_ALTITUDE, "5000");
        DayPickText(IDC_DAY_SETTING_UNITS, "In Hg");
        EXPECT_EQ(DayText(IDC_DAY_SETTING), "29.92");  // 101325 Pa at 0.000295287 In Hg per Pa
        DayType(IDC_DAY_SETTING, "29.80");
        DayKey(Qt::Key_O);
        DayType(IDC_DAY_TEMPERATURE, "30");
        EXPECT_FALSE(DayEnabled(IDC_DAY_HUMIDITY));
        DayKey(Qt::Key_W);
        EXPECT_EQ(QApplication::focusWidget(), DayWidget(IDC_DAY_DEW_POINT_CHOICE));
        EXPECT_TRUE(DayEnabled(IDC_DAY_HUMIDITY));
        EXPECT_TRUE(DayEnabled(IDC_DAY_HUMIDITY_UNITS));
        EXPECT_EQ(DayText(IDC_DAY_HUMIDITY_UNITS), "C");
        DayType(IDC_DAY_HUMIDITY, "18");
        DayPickText(IDC_DAY_SPEED_UNITS, "Knots");
        DayType(IDC_DAY_SPEED, "120");
        DayReturn(IDC_DAY_SPEED);
        EXPECT_EQ(Result("Pressure Altitude"), std::make_pair(std::string("  1557.871 "), std::string("Meters")));
        EXPECT_EQ(Result("Static Pressure"), std::make_pair(std::string(" 83957.328 "), std::string("Pa")));
        EXPECT_EQ(Result("Outside Air Temp").first, "    30.000 ");
        EXPECT_EQ(Result("Vapour Pressure"), std::make_pair(std::string("  2059.129 "), std::string("Pa")));
        EXPECT_EQ(Result("Dew Point"), std::make_pair(std::string("    18.000 "), std::string("C")));
        EXPECT_EQ(Result("Rel Humidity"), std::make_pair(std::string("    48.636 "), std::string("%")));
        EXPECT_EQ(Result("Density").first, "  0.955869 ");
        EXPECT_EQ(Result("Density Altitude"), std::make_pair(std::string("  2510.289 "), std::string("Meters")));
        // 120 knots in the main dialog's VCAS unit.
        EXPECT_EQ(Result("VCAS"), std::make_pair(std::string("    61.733 "), std::string("M/s")));
        const std::string said = "Day computed for Altimeter reading 5000 Feet, Altimeter setting 29.80 In Hg, "
                                 "Outside air temperature 30 C, Dew point 18 C, VCAS 120 Knots";
        EXPECT_EQ(Heard(said), said);
        // In feet, as the main dialog's aviation units show them.
        Click(IDC_AVIATION_UNITS);
        EXPECT_EQ(Result("Density Altitude"), std::make_pair(std::string("  8235.855 "), std::string("Feet")));
        EXPECT_EQ(Result("Vapour Pressure"), std::make_pair(std::string("    20.591 "), std::string("mBAR")));
    });
}

// 1000 ft at 29.50 In Hg, 25 C, relative humidity 60 %, 100 knots true: the
// rows day_window_reference.py gives (pressure altitude 423.865575 m,
// static pressure 96335.599 Pa, vapour pressure 1896.0341 Pa, density
// 1.11725215 kg/m^3, density altitude 948.828900 m) and the day library's
// others, byte for byte.
constexpr char kHumidAltimeterDay[] = "Pressure Altitude\t423.866\tMeters\n"
                                      "Standard Temp\t12.245\tC\n"
                                      "Outside Air Temp\t25.000\tC\n"
                                      "Temp Deviation\t12.755\tC\n"
                                      "Indicated Temp\t26.317\tC\n"
                                      "Static Pressure\t96335.599\tPa\n"
                                      "Vapour Pressure\t1896.034\tPa\n"
                                      "Dew Point\t16.693\tC\n"
                                      "Rel Humidity\t60.000\t%\n"
                                      "Density\t1.117252\tKg/m3\n"
                                      "Pressure Ratio\t0.950758\t\n"
                                      "Temp Ratio\t1.034704\t\n"
                                      "Density Ratio\t0.912043\t\n"
                                      "Density Altitude\t948.829\tMeters\n"
                                      "Sonic Speed\t346.147\tM/s\n"
                                      "VTAS\t51.445\tM/s\n"
                                      "VCAS\t49.320\tM/s\n"
                                      "VEQV\t49.130\tM/s\n"
                                      "Mach No.\t0.149\t\n"
                                      "Qc\t1497.753\tPa\n"
                                      "Q\t1478.428\tPa\n"
                                      "Total Temp\t26.317\tC\n";

TEST_F(DayWindowTest, CopiesAHumidDayFromTheAltimeterByteForByte)
{
    Run([&] {
        UseReachableDayWindow();
        OpenWithKey();
        DayKey(Qt::Key_A);
        DayPickText(IDC_DAY_ALTITUDE_UNITS, "Feet");
        DayType(IDC_DAY_ALTITUDE, "1000");
        DayPickText(IDC_DAY_SETTING_UNITS, "In Hg");
        DayType(IDC_DAY_SETTING, "29.50");
        DayKey(Qt::Key_O);
        DayType(IDC_DAY_TEMPERATURE, "25");
        DayKey(Qt::Key_H);
        EXPECT_EQ(QApplication::focusWidget(), DayWidget(IDC_DAY_RELATIVE_HUMIDITY_CHOICE));
        // A relative humidity has one unit.
        auto* units = qobject_cast<QComboBox*>(DayWidget(IDC_DAY_HUMIDITY_UNITS));
        ASSERT_NE(units, nullptr);
        EXPECT_EQ(units->count(), 1);
        EXPECT_EQ(units->currentText(), "%");
        DayType(IDC_DAY_HUMIDITY, "60");
        DayPick(IDC_DAY_SPEED_KIND, 0);  // VTAS
        DayPickText(IDC_DAY_SPEED_UNITS, "Knots");
        DayType(IDC_DAY_SPEED, "100");
        DayReturn(IDC_DAY_HUMIDITY);
        QApplication::clipboard()->clear();
        QTest::keyClick(DayWidget(IDC_DAY_HUMIDITY), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), kHumidAltimeterDay);
        const std::string said = "Day computed for Altimeter reading 1000 Feet, Altimeter setting 29.50 In Hg, "
                                 "Outside air temperature 25 C, Relative humidity 60 %, VTAS 100 Knots";
        EXPECT_EQ(Heard(said), said);
    });
}

// A probe's indicated temperature: Mach 0.6, -20 C read at a recovery factor
// of 0.8 is a static temperature of 253.15 K / (1 + 0.8 * 0.2 * 0.36) =
// 239.362708 K, -33.787 C.
TEST_F(DayWindowTest, TakesAnIndicatedTemperatureAtItsRecoveryFactor)
{
    Run([&] {
        UseReachableDayWindow();
        EnterThreeThousandMetresAt150Cas();
        OpenWithKey();
        EXPECT_FALSE(DayEnabled(IDC_DAY_RECOVERY));
        EXPECT_EQ(DayText(IDC_DAY_RECOVERY), "1");
        DayPickText(IDC_DAY_SPEED_KIND, "MACH");
        DayType(IDC_DAY_SPEED, "0.6");
        DayKey(Qt::Key_I);
        EXPECT_EQ(QApplication::focusWidget(), DayWidget(IDC_DAY_INDICATED_CHOICE));
        EXPECT_TRUE(DayEnabled(IDC_DAY_RECOVERY));
        DayType(IDC_DAY_TEMPERATURE, "-20");
        DayType(IDC_DAY_RECOVERY, "0.8");
        DayReturn(IDC_DAY_RECOVERY);
        EXPECT_EQ(Result("Outside Air Temp").first, "   -33.787 ");
        EXPECT_EQ(Result("Indicated Temp").first, "   -20.000 ");
        const std::string said = "Day computed for Pressure Altitude 3000 Meters, Indicated temperature -20 C, "
                                 "Recovery factor 0.8, MACH 0.6";
        EXPECT_EQ(Heard(said), said);
        // Given as the outside air temperature, the same day.
        DayKey(Qt::Key_O);
        EXPECT_FALSE(DayEnabled(IDC_DAY_RECOVERY));
        EXPECT_EQ(DayText(IDC_DAY_TEMPERATURE), "-33.7873");
    });
}

// A change of the way an entry is given shows the last day's value in the
// new way: the altimeter reading at the setting as it stands, the indicated
// temperature at the recovery factor as it stands, the dew point or the
// relative humidity; a unit change of the setting or of the dew point
// re-expresses it.
TEST_F(DayWindowTest, ShowsTheLastDayInTheWayChosen)
{
    Run([&] {
        OpenOnAWarmDay();  // 3000 m, +15 K, 150 m/s calibrated
        DayKey(Qt::Key_A);
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE), "3000");  // at 1013.25 hPa
        DayType(IDC_DAY_SETTING, "1000");
        DayKey(Qt::Key_P);
        EXPECT_FALSE(DayEnabled(IDC_DAY_SETTING));
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE_LABEL), "Pressure Altitude");
        EXPECT_EQ(DayWidget(IDC_DAY_ALTITUDE)->accessibleName(), "Pressure Altitude");
        EXPECT_EQ(DayWidget(IDC_DAY_ALTITUDE_UNITS)->accessibleName(), "Pressure Altitude unit");
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE), "3000");
        DayKey(Qt::Key_A);
        EXPECT_EQ(DayText(IDC_DAY_ALTITUDE), "2889.115");  // 3000 m less 110.885015 m, Hp of 1000 hPa
        DayPickText(IDC_DAY_SETTING_UNITS, "In Hg");
        EXPECT_EQ(DayText(IDC_DAY_SETTING), "29.5287");
        DayType(IDC_DAY_SETTING, "1000");
        DayPickText(IDC_DAY_SETTING_UNITS, "mBAR");
        DayType(IDC_DAY_SETTING, "1000");
        DayReturn(IDC_DAY_ALTITUDE);
        EXPECT_EQ(Result("Pressure Altitude").first, "  3000.000 ");

        // The indicated temperature at recovery factor 1 is the total one (26.115202 C).
        DayKey(Qt::Key_I);
        EXPECT_EQ(DayText(IDC_DAY_TEMPERATURE), "26.1152");
        // At 0 it is the static one.
        DayType(IDC_DAY_RECOVERY, "0");
        DayKey(Qt::Key_D);
        DayKey(Qt::Key_I);
        EXPECT_EQ(DayText(IDC_DAY_TEMPERATURE), "10.5");
        DayKey(Qt::Key_D);
        EXPECT_EQ(DayText(IDC_DAY_TEMPERATURE), "15");

        // A dry day has a relative humidity of 0 and no dew point.
        DayKey(Qt::Key_W);
        EXPECT_EQ(DayText(IDC_DAY_HUMIDITY), "");
        DayType(IDC_DAY_HUMIDITY, "7");
        DayKey(Qt::Key_Y);
        DayKey(Qt::Key_W);
        EXPECT_EQ(DayText(IDC_DAY_HUMIDITY), "7");
        DayKey(Qt::Key_H);
        EXPECT_EQ(DayText(IDC_DAY_HUMIDITY), "0");
        // A humid day: the dew point of a relative humidity, and back (50 %
        // at 10.5 C is a dew point of 0.5023153 C, 32.90417 F).
        DayType(IDC_DAY_HUMIDITY, "50");
        DayReturn(IDC_DAY_HUMIDITY);
        const std::string dewPoint = Result("Dew Point").first;
        DayKey(Qt::Key_W);
        EXPECT_EQ(DayText(IDC_DAY_HUMIDITY_UNITS), "C");
        EXPECT_EQ(DayText(IDC_DAY_HUMIDITY), "0.5023");
        EXPECT_EQ(dewPoint, "     0.502 ");
        DayPickText(IDC_DAY_HUMIDITY_UNITS, "F");
        EXPECT_EQ(DayText(IDC_DAY_HUMIDITY), "32.9042");  // the day's, not 0.5023 C (32.90414 F)
        DayKey(Qt::Key_H);
        EXPECT_EQ(DayText(IDC_DAY_HUMIDITY), "50");
        // The dew point comes back in the unit it was last shown in.
        DayKey(Qt::Key_W);
        EXPECT_EQ(DayText(IDC_DAY_HUMIDITY_UNITS), "F");
        DayKey(Qt::Key_Y);
        EXPECT_FALSE(DayEnabled(IDC_DAY_HUMIDITY));
        EXPECT_FALSE(DayEnabled(IDC_DAY_HUMIDITY_UNITS));
        EXPECT_EQ(DayText(IDC_DAY_HUMIDITY), "32.9042");
    });
}

// Each new entry's refusal, in the way of giving that makes it active:
// the message names it, the results and the typed text stay.
TEST_F(DayWindowTest, RefusesEachNewEntryWithAMessageAndChangesNothing)
{
    struct NewRefusal {
        Qt::Key altitude, temperature, humidity;  // the keys of the choices
        int entry;
        const char* text;
        const char* message;
    };
    const char* setting = "The altimeter setting must be a number within 800 ... 1100 hPa (23.63 ... 32.48 In Hg).";
    const char* reading = "The altimeter reading must be a number that gives, with the altimeter setting, a "
                          "pressure altitude within -1000 ... 15000 m.";
    const char* recovery = "The recovery factor must be a number within 0 ... 1.";
    const char* indicated = "The indicated temperature must be a number above 0 K that gives an outside air "
                            "temperature within 100 K (180 F) of the standard temperature at the pressure altitude.";
    const char* rh = "The relative humidity must be a number within 0 ... 100 %.";
    const char* dew = "The dew point must be a number within -45 ... +60 C, not above the outside air temperature.";
    const char* humidTemperature =
        "With a relative humidity, the outside air temperature must be within -45 ... +60 C.";
    const char* comma = " A decimal point is expected, not a comma.";
    using K = Qt::Key;
    const NewRefusal refusals[] = {
        // clang-format off
        {K::Key_A, K::Key_O, K::Key_Y, IDC_DAY_SETTING, "1100.01", setting},
        {K::Key_A, K::Key_O, K::Key_Y, IDC_DAY_SETTING, "799.99", setting},
        {K::Key_A, K::Key_O, K::Key_Y, IDC_DAY_SETTING, "", setting},
        {K::Key_A, K::Key_O, K::Key_Y, IDC_DAY_SETTING, "1013,25", setting},
        {K::Key_A, K::Key_O, K::Key_Y, IDC_DAY_ALTITUDE, "15000.01", reading},  // at 1013.25 hPa
        {K::Key_A, K::Key_O, K::Key_Y, IDC_DAY_ALTITUDE, "x", reading},
        {K::Key_P, K::Key_I, K::Key_Y, IDC_DAY_RECOVERY, "1.01", recovery},
        {K::Key_P, K::Key_I, K::Key_Y, IDC_DAY_RECOVERY, "-0.01", recovery},
        {K::Key_P, K::Key_I, K::Key_Y, IDC_DAY_RECOVERY, "0,8", recovery},
        {K::Key_P, K::Key_I, K::Key_Y, IDC_DAY_TEMPERATURE, "-273.15", indicated},
        {K::Key_P, K::Key_I, K::Key_Y, IDC_DAY_TEMPERATURE, "150", indicated},  // 110.5 K above the standard
        {K::Key_P, K::Key_O, K::Key_H, IDC_DAY_HUMIDITY, "100.01", rh},
        {K::Key_P, K::Key_O, K::Key_H, IDC_DAY_HUMIDITY, "-0.01", rh},
        {K::Key_P, K::Key_O, K::Key_H, IDC_DAY_HUMIDITY, "5 %", rh},
        {K::Key_P, K::Key_O, K::Key_H, IDC_DAY_TEMPERATURE, "60.01", humidTemperature},
        {K::Key_P, K::Key_O, K::Key_W, IDC_DAY_HUMIDITY, "-45.01", dew},
        {K::Key_P, K::Key_O, K::Key_W, IDC_DAY_HUMIDITY, "20.01", dew},  // above 20 C
        {K::Key_P, K::Key_O, K::Key_W, IDC_DAY_HUMIDITY, "12,5", dew},
        {K::Key_P, K::Key_O, K::Key_W, IDC_DAY_TEMPERATURE, "9.99", dew},  // below a dew point of 10 C
        // clang-format on
    };
    Run([&] {
        UseReachableDayWindow();
        EnterThreeThousandMetresAt150Cas();
        OpenWithKey();
        for (const NewRefusal& refusal : refusals) {
            SCOPED_TRACE(refusal.text);
            DayKey(refusal.altitude);
            DayKey(refusal.temperature);
            DayKey(refusal.humidity);
            // A day that is taken first: 3000 m (at 1013.25 hPa), 20 C, a dew
            // point of 10 C or 50 %, recovery factor 0.9.
            DayType(IDC_DAY_ALTITUDE, "3000");
            DayType(IDC_DAY_SETTING, "1013.25");
            DayType(IDC_DAY_TEMPERATURE, "20");
            DayType(IDC_DAY_RECOVERY, "0.9");
            if (refusal.humidity != K::Key_Y) DayType(IDC_DAY_HUMIDITY, refusal.humidity == K::Key_W ? "10" : "50");
            DayReturn(IDC_DAY_SPEED);
            const std::string before = Day().ResultsText();
            DayType(refusal.entry, refusal.text);
            const auto [caption, text] = AnswerMessageBox([&] { DayReturn(refusal.entry); });
            EXPECT_EQ(caption, kProgramName);
            const bool withComma = std::string(refusal.text).find(',') != std::string::npos;
            EXPECT_EQ(text, std::string(refusal.message) + (withComma ? comma : ""));
            EXPECT_EQ(Day().ResultsText(), before);
            EXPECT_EQ(DayText(refusal.entry), refusal.text);
        }
    });
}

// Each new entry at its bounds, in the units that reach them exactly, is
// taken: the altimeter setting at 800 and 1100 hPa, the recovery factor at 0
// and 1, the relative humidity at 0 and 100 % (and with one, the outside air
// temperature at -45 and +60 C), the dew point at -45 and +60 C.
TEST_F(DayWindowTest, TakesEachNewEntryAtItsBounds)
{
    struct Bound {
        Qt::Key altitude, temperature, humidity;  // the keys of the choices
        int entry;
        const char* unit;  // in the entry's list, or nullptr for none
        const char* text;
        const char* result;  // the result that shows the entry
        const char* shown;
    };
    using K = Qt::Key;
    const Bound bounds[] = {
        // clang-format off
        {K::Key_A, K::Key_O, K::Key_Y, IDC_DAY_SETTING, "mBAR", "1100", "Pressure Altitude", "  -698.318 "},
        {K::Key_A, K::Key_O, K::Key_Y, IDC_DAY_SETTING, "mBAR", "800", "Pressure Altitude", "  1948.998 "},
        {K::Key_A, K::Key_O, K::Key_Y, IDC_DAY_SETTING, "KPa", "110", "Pressure Altitude", "  -698.318 "},
        {K::Key_A, K::Key_O, K::Key_Y, IDC_DAY_SETTING, "KPa", "80", "Pressure Altitude", "  1948.998 "},
        {K::Key_P, K::Key_I, K::Key_Y, IDC_DAY_RECOVERY, nullptr, "0", "Outside Air Temp", "    20.000 "},
        {K::Key_P, K::Key_I, K::Key_Y, IDC_DAY_RECOVERY, nullptr, "1", "Total Temp", "    20.000 "},
        {K::Key_P, K::Key_O, K::Key_H, IDC_DAY_HUMIDITY, nullptr, "0", "Vapour Pressure", "     0.000 "},
        {K::Key_P, K::Key_O, K::Key_H, IDC_DAY_HUMIDITY, nullptr, "100", "Rel Humidity", "   100.000 "},
        {K::Key_P, K::Key_O, K::Key_H, IDC_DAY_TEMPERATURE, "C", "-45", "Outside Air Temp", "   -45.000 "},
        {K::Key_P, K::Key_O, K::Key_H, IDC_DAY_TEMPERATURE, "F", "140", "Outside Air Temp", "    60.000 "},
        {K::Key_P, K::Key_O, K::Key_W, IDC_DAY_HUMIDITY, "C", "-45", "Dew Point", "   -45.000 "},
        {K::Key_P, K::Key_O, K::Key_W, IDC_DAY_HUMIDITY, "F", "-49", "Dew Point", "   -45.000 "},
        {K::Key_P, K::Key_O, K::Key_W, IDC_DAY_HUMIDITY, "K", "228.15", "Dew Point", "   -45.000 "},
        // clang-format on
    };
    Run([&] {
        UseReachableDayWindow();
        OpenWithKey();
        for (const Bound& bound : bounds) {
            SCOPED_TRACE(bound.text);
            DayKey(bound.altitude);
            DayKey(bound.temperature);
            DayKey(bound.humidity);
            // 0 m (at 1013.25 hPa), 20 C, a dew point of 10 C or 50 %,
            // recovery factor 0.9, at rest.
            DayPickText(IDC_DAY_SETTING_UNITS, "mBAR");
            DayPickText(IDC_DAY_TEMPERATURE_UNITS, "C");
            if (bound.humidity == K::Key_W) DayPickText(IDC_DAY_HUMIDITY_UNITS, "C");
            DayType(IDC_DAY_ALTITUDE, "0");
            DayType(IDC_DAY_SETTING, "1013.25");
            DayType(IDC_DAY_TEMPERATURE, "20");
            DayType(IDC_DAY_RECOVERY, "0.9");
            if (bound.humidity != K::Key_Y) DayType(IDC_DAY_HUMIDITY, bound.humidity == K::Key_W ? "10" : "50");
            DayType(IDC_DAY_SPEED, "0");
            if (bound.unit != nullptr)
                DayPickText(bound.entry == IDC_DAY_SETTING    ? IDC_DAY_SETTING_UNITS
                            : bound.entry == IDC_DAY_HUMIDITY ? IDC_DAY_HUMIDITY_UNITS
                                                              : IDC_DAY_TEMPERATURE_UNITS,
                            bound.unit);
            DayType(bound.entry, bound.text);
            DayReturn(bound.entry);  // an unexpected message box fails the test
            EXPECT_EQ(Result(bound.result).first, bound.shown);
        }
    });
}

// The entries the choices leave inactive are not read: what they hold is no
// refusal, and the day is the default day's.
TEST_F(DayWindowTest, DoesNotReadTheEntriesItsChoicesLeaveInactive)
{
    Run([&] {
        UseReachableDayWindow();
        EnterThreeThousandMetresAt150Cas();
        OpenWithKey();
        DayKey(Qt::Key_A);
        DayType(IDC_DAY_SETTING, "not a number");
        DayKey(Qt::Key_I);
        DayType(IDC_DAY_RECOVERY, "7,5");
        DayKey(Qt::Key_H);
        DayType(IDC_DAY_HUMIDITY, "500");
        DayKey(Qt::Key_P);
        DayKey(Qt::Key_D);
        DayKey(Qt::Key_Y);
        for (int inactive :
             {IDC_DAY_SETTING, IDC_DAY_SETTING_UNITS, IDC_DAY_RECOVERY, IDC_DAY_HUMIDITY, IDC_DAY_HUMIDITY_UNITS})
            EXPECT_FALSE(DayEnabled(inactive)) << inactive;
        DayType(IDC_DAY_ALTITUDE, "3000");
        DayType(IDC_DAY_TEMPERATURE, "15");
        DayReturn(IDC_DAY_TEMPERATURE);  // an unexpected message box fails the test
        EXPECT_EQ(Day().ResultsText(), kWarmDayResults);
        EXPECT_EQ(Heard("Day computed for Pressure Altitude 3000 Meters, Deviation from standard 15 C, VCAS 150 M/s"),
                  "Day computed for Pressure Altitude 3000 Meters, Deviation from standard 15 C, VCAS 150 M/s");
        // From Calculator: pressure altitude, deviation 0, dry air; the
        // setting and the recovery factor keep their texts.
        DayKey(Qt::Key_A);
        DayKey(Qt::Key_I);
        DayKey(Qt::Key_W);
        QTest::mouseClick(qobject_cast<QAbstractButton*>(DayWidget(IDC_DAY_FROM_CALCULATOR)), Qt::LeftButton);
        EXPECT_TRUE(qobject_cast<QRadioButton*>(DayWidget(IDC_DAY_PRESSURE_ALTITUDE_CHOICE))->isChecked());
        EXPECT_TRUE(qobject_cast<QRadioButton*>(DayWidget(IDC_DAY_DEVIATION_CHOICE))->isChecked());
        EXPECT_TRUE(qobject_cast<QRadioButton*>(DayWidget(IDC_DAY_DRY_CHOICE))->isChecked());
        EXPECT_EQ(DayText(IDC_DAY_SETTING), "not a number");
        EXPECT_EQ(DayText(IDC_DAY_RECOVERY), "7,5");
        EXPECT_EQ(DayText(IDC_DAY_TEMPERATURE), "0");
        EXPECT_EQ(Result("Temp Deviation").first, "     0.000 ");
    });
}

// Every choice has a key of its own, shown in its tooltip, and no two
// controls of the window share a key.
TEST_F(DayWindowTest, EveryChoiceHasAKeyOfItsOwn)
{
    const std::pair<int, const char*> keys[] = {
        {IDC_DAY_PRESSURE_ALTITUDE_CHOICE, "Alt+P"},
        {IDC_DAY_ALTIMETER_CHOICE, "Alt+A"},
        {IDC_DAY_OAT_CHOICE, "Alt+O"},
        {IDC_DAY_DEVIATION_CHOICE, "Alt+D"},
        {IDC_DAY_INDICATED_CHOICE, "Alt+I"},
        {IDC_DAY_DRY_CHOICE, "Alt+Y"},
        {IDC_DAY_DEW_POINT_CHOICE, "Alt+W"},
        {IDC_DAY_RELATIVE_HUMIDITY_CHOICE, "Alt+H"},
    };
    std::set<std::string> seen;
    for (const toolkit::ControlTemplate& control : NonStandardDayTemplate().controls) {
        if (!control.key.empty()) {
            EXPECT_TRUE(seen.insert(control.key).second) << control.key;
        }
        const std::size_t mark = control.text.find('&');
        if (mark != std::string::npos && mark + 1 < control.text.size()) {
            const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(control.text[mark + 1])));
            EXPECT_TRUE(seen.insert(std::string("Alt+") + letter).second) << control.text;
        }
    }
    Run([&] {
        UseReachableDayWindow();
        OpenWithKey();
        for (const auto& [id, key] : keys) {
            SCOPED_TRACE(key);
            EXPECT_TRUE(DayWidget(id)->toolTip().endsWith(QString(" (%1)").arg(key)));
            DayKey(static_cast<Qt::Key>(Qt::Key_A + (key[4] - 'A')));
            EXPECT_EQ(QApplication::focusWidget(), DayWidget(id));
            EXPECT_TRUE(qobject_cast<QRadioButton*>(DayWidget(id))->isChecked());
        }
    });
}

// With every entry active, Tab goes through them in their order; a way of
// giving an entry is one stop, on one of its radio buttons (Qt takes the
// focus to the chosen one once it has had it).
TEST_F(DayWindowTest, TabGoesThroughEveryEntryInItsOrder)
{
    Run([&] {
        UseReachableDayWindow();
        OpenWithKey();
        DayKey(Qt::Key_A);
        DayKey(Qt::Key_I);
        DayKey(Qt::Key_H);
        DayWidget(IDC_DAY_ALTITUDE)->setFocus();
        const std::pair<int, int> order[] = {
            {IDC_DAY_ALTITUDE_UNITS, IDC_DAY_ALTITUDE_UNITS},
            {IDC_DAY_SETTING, IDC_DAY_SETTING},
            {IDC_DAY_SETTING_UNITS, IDC_DAY_SETTING_UNITS},
            {IDC_DAY_OAT_CHOICE, IDC_DAY_INDICATED_CHOICE},
            {IDC_DAY_TEMPERATURE, IDC_DAY_TEMPERATURE},
            {IDC_DAY_TEMPERATURE_UNITS, IDC_DAY_TEMPERATURE_UNITS},
            {IDC_DAY_RECOVERY, IDC_DAY_RECOVERY},
            {IDC_DAY_DRY_CHOICE, IDC_DAY_RELATIVE_HUMIDITY_CHOICE},
            {IDC_DAY_HUMIDITY, IDC_DAY_HUMIDITY},
            {IDC_DAY_HUMIDITY_UNITS, IDC_DAY_HUMIDITY_UNITS},
            {IDC_DAY_SPEED_KIND, IDC_DAY_SPEED_KIND},
            {IDC_DAY_SPEED, IDC_DAY_SPEED},
            {IDC_DAY_SPEED_UNITS, IDC_DAY_SPEED_UNITS},
            {IDC_DAY_COMPUTE, IDC_DAY_COMPUTE},
        };
        const auto focusedIn = [&](int first, int last) {
            for (int id = first; id <= last; ++id)
                if (QApplication::focusWidget() == DayWidget(id)) return true;
            return false;
        };
        for (const auto& [first, last] : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_TRUE(focusedIn(first, last)) << first;
        }
        // Shift+Tab from the altitude entry reaches the altitude's choice.
        DayWidget(IDC_DAY_ALTITUDE)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(focusedIn(IDC_DAY_PRESSURE_ALTITUDE_CHOICE, IDC_DAY_ALTIMETER_CHOICE));
    });
}

// The window fits a 1280 x 800 screen beside the main dialog (592 px wide):
// its frame under 760 px high, with room for a title bar of 40 px (the
// offscreen platform draws none).
TEST_F(DayWindowTest, FitsBesideTheMainDialogOnA1280By800Screen)
{
    Run([&] {
        UseReachableDayWindow();
        OpenWithKey();
        const QRect frame = DayWindow()->frameGeometry();
        EXPECT_LT(frame.height() + 40, 760);
        EXPECT_LE(frame.width() + 592, 1280);
        // Every result's label, value and unit inside the window.
        for (int i = 0; i < day::kDayResultCount; ++i) {
            for (int id : {IDC_DAY_FIRST_VALUE + i, IDC_DAY_FIRST_UNIT + i}) {
                const QRect shown = DayWidget(id)->geometry();
                EXPECT_TRUE(DayWindow()->rect().contains(shown)) << id;
            }
        }
    });
}

// DAY_SCREENSHOT=file.png saves a picture of the window on the field of
// the new user, in aviation units: 5000 ft read at 29.80 In Hg,
// 30 C, dew point 18 C, 120 knots calibrated.
TEST_F(DayWindowTest, Screenshot)
{
    const char* into = std::getenv("DAY_SCREENSHOT");
    if (into == nullptr) GTEST_SKIP() << "DAY_SCREENSHOT not set";
    Run([&] {
        UseReachableDayWindow();
        Click(IDC_AVIATION_UNITS);
        OpenWithKey();
        DayKey(Qt::Key_A);
        DayPickText(IDC_DAY_ALTITUDE_UNITS, "Feet");
        DayType(IDC_DAY_ALTITUDE, "5000");
        DayPickText(IDC_DAY_SETTING_UNITS, "In Hg");
        DayType(IDC_DAY_SETTING, "29.80");
        DayKey(Qt::Key_O);
        DayType(IDC_DAY_TEMPERATURE, "30");
        DayKey(Qt::Key_W);
        DayType(IDC_DAY_HUMIDITY, "18");
        DayPickText(IDC_DAY_SPEED_UNITS, "Knots");
        DayType(IDC_DAY_SPEED, "120");
        DayReturn(IDC_DAY_SPEED);
        EXPECT_TRUE(DayWindow()->grab().save(QString::fromLocal8Bit(into)));
    });
}

}  // namespace
}  // namespace vennic::testing
