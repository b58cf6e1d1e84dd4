// The calculator's state and conversions without widgets: range tests,
// reading entry texts, the inverse relations and the road of an entry from
// its texts to the master values, on an in-memory dialog.

#include "calculator/EntryRounding.h"
#include "calculator/Vennic_Defines.h"
#include "calculator/VennicDlg.h"
#include "calculator/testing/FakeDialog.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <iomanip>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vennic {
namespace {

using testing::FakeDialog;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr char kAltitudeError[] = "Error in reading or createing altiude input";
constexpr char kSpeedError[] = "Error in reading or createing speed input";

// --- range tests and clamps -----------------------------------------------------

struct RangeCase {
    double value;
    bool altitudeOut;
    double altitudeLimited;
    bool speedOut;
    double speedLimited;
};

// Printed by its value alone: the record's padding bytes would otherwise make
// the test's name differ from one run to the next.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << std::setprecision(10) << c.value; }

class RangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeTest, TestsAndClampsBothMasterValues)
{
    const RangeCase& c = GetParam();
    EXPECT_EQ(VennicDlg::AltitudeOutOfRange(c.value), c.altitudeOut);
    EXPECT_EQ(VennicDlg::LimitAltitude(c.value), c.altitudeLimited);
    EXPECT_EQ(VennicDlg::SpeedOutOfRange(c.value), c.speedOut);
    EXPECT_EQ(VennicDlg::LimitSpeed(c.value), c.speedLimited);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, RangeTest,
    ::testing::Values(
        // clang-format off
    RangeCase{-1000.0, false, -1000.0, true, 0.0},
    RangeCase{-1000.0001, true, -1000.0, true, 0.0},
    RangeCase{0.0, false, 0.0, false, 0.0},
    RangeCase{-0.0001, false, -0.0001, true, 0.0},
    RangeCase{700.0, false, 700.0, false, 700.0},
    RangeCase{700.0001, false, 700.0001, true, 700.0},
    RangeCase{15000.0, false, 15000.0, true, 700.0},
    RangeCase{15000.0001, true, 15000.0, true, 700.0},
    RangeCase{kInf, true, 15000.0, true, 700.0},
    RangeCase{-kInf, true, -1000.0, true, 0.0},
    RangeCase{kNaN, true, -1000.0, true, 0.0}));
// clang-format on

// --- entry texts ---------------------------------------------------------------------

struct ReadCase {
    const char* text;
    double value;
};

class ReadLeadingNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadLeadingNumberTest, TakesTheLongestLeadingDecimalNumber)
{
    EXPECT_EQ(ReadLeadingNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadLeadingNumberTest,
                         ::testing::Values(
                             // clang-format off
    ReadCase{"3000", 3000.0},
    ReadCase{"  \t-12.5e2 m", -1250.0},
    ReadCase{"+7", 7.0},
    ReadCase{".5", 0.5},
    ReadCase{"5.", 5.0},
    ReadCase{"1.5e-3", 0.0015},
    ReadCase{"2e", 2.0},
    ReadCase{"2e+", 2.0},
    ReadCase{"12,5", 12.0},
    ReadCase{"   101325.0000", 101325.0},
    ReadCase{"", 0.0},
    ReadCase{"abc", 0.0},
    ReadCase{"- 5", 0.0},
    ReadCase{".", 0.0},
    ReadCase{"0x10", 0.0},
    ReadCase{"inf", 0.0},
    ReadCase{"nan", 0.0},
    ReadCase{"1e999", kInf},
    ReadCase{"-1e999", -kInf},
    ReadCase{"1e-999", 0.0}));
// clang-format on

// --- the calculator on an in-memory dialog ------------------------------------------------

// List positions of the kinds and units used below.
enum AltitudeKindPosition { kAltitude = 0, kDensity = 1, kPressure = 2 };
enum SpeedKindPosition { kVtas = 0, kVcas = 1, kVeqv = 2, kMach = 3, kPTotal = 4, kQ = 5 };
constexpr int kMeters = 0;
constexpr int kFeet = 1;
constexpr int kKnots = 3;
constexpr int kPa = 0;
constexpr int kMbar = 5;

class CalculatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto window = std::make_unique<FakeDialog>();
        fake = window.get();
        calculator = std::make_unique<VennicDlg>(std::move(window), VennicIcons{});
        fake->DoModal();
    }

    // Picks kinds and units as a user does, types both entries and presses "Enter".
    void Enter(int altitudeKind, int altitudeUnit, const std::string& altitudeText, int speedKind, int speedUnit,
               const std::string& speedText)
    {
        fake->Pick(IDC_ALTITUDE_KIND, altitudeKind);
        fake->Pick(IDC_ALTITUDE_UNITS, altitudeUnit);
        fake->Pick(IDC_SPEED_KIND, speedKind);
        if (speedKind != kMach) fake->Pick(IDC_SPEED_UNITS, speedUnit);
        fake->Type(IDC_ALTITUDE_ENTRY, altitudeText);
        fake->Type(IDC_SPEED_ENTRY, speedText);
        fake->messages.clear();
        fake->Fire(IDC_ENTER, toolkit::Event::Clicked);
    }

    std::string Message() const { return fake->messages.empty() ? std::string() : fake->messages.back(); }

    FakeDialog* fake = nullptr;
    std::unique_ptr<VennicDlg> calculator;
};

TEST_F(CalculatorTest, StartsAtSeaLevelAtRestWithEmptyEntries)
{
    EXPECT_EQ(fake->texts[IDC_ALTITUDE_ENTRY], "");
    EXPECT_EQ(fake->texts[IDC_SPEED_ENTRY], "");
    EXPECT_EQ(fake->Shown(IDC_ALTITUDE_KIND), "Altitude");
    EXPECT_EQ(fake->Shown(IDC_SPEED_KIND), "VTAS");
    EXPECT_EQ(fake->Shown(IDC_ALTITUDE_UNITS), "Meters");
    EXPECT_EQ(fake->Shown(IDC_SPEED_UNITS), "M/s");
    EXPECT_EQ(fake->texts[IDC_STATIC_PRESSURE], "101325.000 ");
    EXPECT_EQ(fake->texts[IDC_DENSITY], "  1.225012 ");
    EXPECT_EQ(fake->texts[IDC_STATIC_TEMP], "    15.000 ");
    EXPECT_EQ(fake->texts[IDC_TOTAL_TEMP], "    15.000 ");
    EXPECT_EQ(fake->texts[IDC_SONIC_SPEED], "   340.292 ");
    EXPECT_EQ(fake->texts[IDC_MACH], "     0.000 ");
    EXPECT_EQ(fake->texts[IDC_ALTITUDE], "     0.000 ");
    EXPECT_EQ(fake->Shown(IDC_STATIC_TEMP_UNITS), "C");
    EXPECT_TRUE(calculator->OutputsActive());
    EXPECT_TRUE(fake->IsControlEnabled(IDC_DENSITY_UNITS));
    EXPECT_FALSE(fake->IsControlEnabled(IDC_SAVE_TO_FILE));
    EXPECT_EQ(fake->sliders[IDC_ALTITUDE_SLIDER], 6);
    EXPECT_EQ(fake->sliders[IDC_SPEED_SLIDER], 0);
    EXPECT_TRUE(fake->messages.empty());
}

TEST_F(CalculatorTest, ThreeThousandMetresAndOneHundredFiftyKnotsCalibrated)
{
    Enter(kAltitude, kMeters, "3000", kVcas, kKnots, "150");
    EXPECT_TRUE(fake->messages.empty());
    EXPECT_DOUBLE_EQ(calculator->MasterAltitude(), 3000.0);
    const CAtmosphere model(0);
    const double cas = 150 * 0.514444;
    EXPECT_NEAR(calculator->MasterAirspeed(), model.TasFromCas(cas, 3000.0), 1e-3);
    EXPECT_GT(calculator->MasterAirspeed(), cas * 1.1);  // thinner air at 3000 m
    EXPECT_NEAR(calculator->Results()->vcas, cas, 1e-3);
    EXPECT_NEAR(std::stod(fake->texts[IDC_VCAS]), cas, 1e-3);
    EXPECT_EQ(fake->texts[IDC_ALTITUDE_ENTRY], "3000");  // the entries keep what was typed
    EXPECT_EQ(fake->sliders[IDC_ALTITUDE_SLIDER], 25);   // 4000 / 16000
}

// Each unit-set button resets the unit every altitude-related and speed-related
// kind remembers, not only the current kind's: after the button, choosing a
// kind shows it in the set's unit.
struct UnitSetCase {
    const char* title;
    int button;
    int before;  // another set's button pressed first, so that every kind remembers another unit
    std::vector<const char*> altitudeUnits;  // "Altitude", "Density", "Pressure"
    std::vector<const char*> speedUnits;     // "VTAS", "VCAS", "VEQV", skipped "MACH", "P Total", "Q"
};

void PrintTo(const UnitSetCase& c, std::ostream* os) { *os << c.title; }

class UnitSetButtons : public CalculatorTest, public ::testing::WithParamInterface<UnitSetCase> {};

TEST_P(UnitSetButtons, ResetTheUnitOfEveryKind)
{
    const UnitSetCase& c = GetParam();
    fake->Fire(c.before, toolkit::Event::Clicked);
    fake->Fire(c.button, toolkit::Event::Clicked);
    for (const int kind : {kDensity, kPressure, kAltitude}) {
        fake->Pick(IDC_ALTITUDE_KIND, kind);
        EXPECT_EQ(fake->Shown(IDC_ALTITUDE_UNITS), c.altitudeUnits[static_cast<std::size_t>(kind)]) << "kind " << kind;
    }
    for (const int kind : {kQ, kPTotal, kVeqv, kVcas, kVtas}) {
        fake->Pick(IDC_SPEED_KIND, kind);
        const std::size_t entry = static_cast<std::size_t>(kind > kMach ? kind - 1 : kind);
        EXPECT_EQ(fake->Shown(IDC_SPEED_UNITS), c.speedUnits[entry]) << "kind " << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, UnitSetButtons,
    ::testing::Values(
        // clang-format off
        UnitSetCase{"English", IDC_ENGLISH_UNITS, IDC_SI_UNITS, {"Feet", "Slugs/ft3", "lb/Ft^2"},
                    {"Ft/s", "Ft/s", "Ft/s", "lb/Ft^2", "lb/Ft^2"}},
        UnitSetCase{"SI", IDC_SI_UNITS, IDC_ENGLISH_UNITS, {"Meters", "Kg/m3", "Pa"},
                    {"M/s", "M/s", "M/s", "Pa", "Pa"}},
        UnitSetCase{"Aviation", IDC_AVIATION_UNITS, IDC_ENGLISH_UNITS, {"Feet", "Kg/m3", "mBAR"},
                    {"Knots", "Knots", "Knots", "mBAR", "mBAR"}}),
    // clang-format on
    [](const auto& info) { return std::string(info.param.title); });

// One entry of each kind: what it becomes, or the message it gets.
struct EntryCase {
    const char* title;
    int altitudeKind;
    int altitudeUnit;
    const char* altitudeText;
    int speedKind;
    int speedUnit;
    const char* speedText;
    const char* message;  // nullptr: accepted
    double altitude;      // m, when accepted
    double altitudeTolerance;
    double speed;  // m/s, when accepted; NaN: not checked
    double speedTolerance;
};

void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.title; }

class EntryTest : public CalculatorTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryTest, BecomesMasterValuesOrIsRejected)
{
    const EntryCase& c = GetParam();
    Enter(c.altitudeKind, c.altitudeUnit, c.altitudeText, c.speedKind, c.speedUnit, c.speedText);
    if (c.message != nullptr) {
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(fake->messages.size(), 1u);
        return;
    }
    EXPECT_TRUE(fake->messages.empty()) << Message();
    EXPECT_NEAR(calculator->MasterAltitude(), c.altitude, c.altitudeTolerance);
    if (!std::isnan(c.speed)) {
        EXPECT_NEAR(calculator->MasterAirspeed(), c.speed, c.speedTolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EntryTest,
    ::testing::Values(
        // clang-format off
    EntryCase{"LowestAltitude", kAltitude, kMeters, "-1000", kVtas, 0, "0", nullptr, -1000, 0, 0, 0},
    EntryCase{"HighestAltitude", kAltitude, kMeters, "15000", kVtas, 0, "700", nullptr, 15000, 0, 700, 0},
    EntryCase{"AboveTheRange", kAltitude, kMeters, "15000.0001", kVtas, 0, "0", kAltitudeError, 0, 0, 0, 0},
    EntryCase{"FeetAboveTheRange", kAltitude, kFeet, "49300", kVtas, 0, "0", kAltitudeError, 0, 0, 0, 0},
    EntryCase{"TextIsRefused", kAltitude, kMeters, "abc", kVtas, 0, "0", kAltitudeError, 0, 0, 0, 0},
    EntryCase{"SeaLevelDensity", kDensity, 0, "1.225", kVtas, 0, "0", nullptr, 0, 0, 0, 0},
    EntryCase{"Density", kDensity, 0, "0.7364", kVtas, 0, "0", nullptr, 4997, 5, 0, 0},
    EntryCase{"ZeroDensity", kDensity, 0, "0", kVtas, 0, "0", kAltitudeError, 0, 0, 0, 0},
    EntryCase{"NegativeDensity", kDensity, 0, "-1", kVtas, 0, "0", kAltitudeError, 0, 0, 0, 0},
    EntryCase{"TropopausePressure", kPressure, kPa, "22631.7", kVtas, 0, "0", nullptr, 11000, 1, 0, 0},
    EntryCase{"PressureInMillibar", kPressure, kMbar, "1013.25", kVtas, 0, "0", nullptr, 0, 0.01, 0, 0},
    EntryCase{"ZeroPressure", kPressure, kPa, "0", kVtas, 0, "0", kAltitudeError, 0, 0, 0, 0},
    EntryCase{"NegativePressure", kPressure, kPa, "-5", kVtas, 0, "0", kAltitudeError, 0, 0, 0, 0},
    EntryCase{"HighMach", kAltitude, kMeters, "11000", kMach, 0, "5", kSpeedError, 0, 0, 0, 0},
    EntryCase{"Mach", kAltitude, kMeters, "11000", kMach, 0, "2", nullptr, 11000, 0, 590.1, 0.1},
    EntryCase{"EquivalentAtSeaLevel", kAltitude, kMeters, "0", kVeqv, 0, "100", nullptr, 0, 0, 99.9995, 1e-4},
    EntryCase{"NegativeEquivalent", kAltitude, kMeters, "0", kVeqv, 0, "-1", kSpeedError, 0, 0, 0, 0},
    EntryCase{"NegativeTrue", kAltitude, kMeters, "0", kVtas, 0, "-1", kSpeedError, 0, 0, 0, 0},
    EntryCase{"FastestTrue", kAltitude, kMeters, "0", kVtas, 0, "700.0001", kSpeedError, 0, 0, 0, 0},
    EntryCase{"TotalBelowStatic", kAltitude, kMeters, "0", kPTotal, kPa, "100000", kSpeedError, 0, 0, 0, 0},
    EntryCase{"TotalPressure", kAltitude, kMeters, "0", kPTotal, kPa, "101325", nullptr, 0, 0, 0, 1e-6},
    EntryCase{"ImpactPressure", kAltitude, kMeters, "0", kQ, kPa, "6257", nullptr, 0, 0, 100, 0.1},
    EntryCase{"NegativeImpactPressure", kAltitude, kMeters, "0", kQ, kPa, "-1", kSpeedError, 0, 0, 0, 0},
    EntryCase{"EmptyEntries", kAltitude, kMeters, "", kVtas, 0, "", kAltitudeError, 0, 0, 0, 0},
    // Numbers too large for a double read as infinity, which no kind accepts.
    EntryCase{"InfiniteAltitude", kAltitude, kMeters, "1e999", kVtas, 0, "0", kAltitudeError, 0, 0, 0, 0},
    EntryCase{"InfiniteDensity", kDensity, 0, "1e999", kVtas, 0, "0", kAltitudeError, 0, 0, 0, 0},
    EntryCase{"InfinitePressure", kPressure, kPa, "1e999", kVtas, 0, "0", kAltitudeError, 0, 0, 0, 0},
    EntryCase{"InfiniteTrue", kAltitude, kMeters, "0", kVtas, 0, "1e999", kSpeedError, 0, 0, 0, 0},
    EntryCase{"InfiniteCalibrated", kAltitude, kMeters, "0", kVcas, 0, "-1e999", kSpeedError, 0, 0, 0, 0},
    // Calibrated airspeeds whose Rayleigh impact pressure is infinity times
    // zero, not a number: no speed, not Mach 1.
    EntryCase{"EnormousCalibrated", kAltitude, kMeters, "3000", kVcas, 0, "1e70", kSpeedError, 0, 0, 0, 0},
    EntryCase{"EnormousCalibratedKnots", kAltitude, kMeters, "0", kVcas, kKnots, "1e300", kSpeedError, 0, 0, 0, 0},
    EntryCase{"EnormousNegativeCalibrated", kAltitude, kMeters, "0", kVcas, 0, "-1e70", kSpeedError, 0, 0, 0, 0},
    // One whose impact pressure is still a number runs the iteration to its
    // pass limit, Mach 201.
    EntryCase{"HugeCalibrated", kAltitude, kMeters, "0", kVcas, 0, "1e40", kSpeedError, 0, 0, 0, 0},
    EntryCase{"InfiniteEquivalent", kAltitude, kMeters, "0", kVeqv, 0, "1e999", kSpeedError, 0, 0, 0, 0},
    EntryCase{"InfiniteMach", kAltitude, kMeters, "0", kMach, 0, "1e999", kSpeedError, 0, 0, 0, 0},
    EntryCase{"InfiniteTotalPressure", kAltitude, kMeters, "0", kPTotal, kPa, "1e999", kSpeedError, 0, 0, 0, 0},
    EntryCase{"InfiniteImpactPressure", kAltitude, kMeters, "0", kQ, kPa, "1e999", kSpeedError, 0, 0, 0, 0}),
    // clang-format on
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.title); });

// A text that is not wholly one number is a slip, refused with the message
// of its entry before either entry is taken: the master values, the entries'
// values, the outputs and the sliders stay as the last accepted entry left
// them, and the texts stay as typed.
struct SlipCase {
    const char* title;
    const char* altitudeText;
    const char* speedText;
    const char* message;
};

void PrintTo(const SlipCase& c, std::ostream* out) { *out << c.title; }

constexpr char kAltitudeCommaError[] = "Error in reading or createing altiude input: decimal point expected";
constexpr char kSpeedCommaError[] = "Error in reading or createing speed input: decimal point expected";

class SlipTest : public CalculatorTest, public ::testing::WithParamInterface<SlipCase> {};

TEST_P(SlipTest, IsRefusedAndNothingChanges)
{
    const SlipCase& c = GetParam();
    Enter(kAltitude, kMeters, "1000", kVtas, 0, "100");
    ASSERT_TRUE(fake->messages.empty()) << Message();
    const std::string shownAltitude = fake->texts[IDC_ALTITUDE];
    const std::string shownSpeed = fake->texts[IDC_VTAS];
    Enter(kAltitude, kMeters, c.altitudeText, kVtas, 0, c.speedText);
    EXPECT_EQ(fake->messages, std::vector<std::string>{c.message});
    EXPECT_EQ(calculator->MasterAltitude(), 1000.0);
    EXPECT_EQ(calculator->MasterAirspeed(), 100.0);
    EXPECT_EQ(calculator->AltitudeEntry(), 1000.0);
    EXPECT_EQ(calculator->SpeedEntry(), 100.0);
    EXPECT_EQ(fake->texts[IDC_ALTITUDE], shownAltitude);
    EXPECT_EQ(fake->texts[IDC_VTAS], shownSpeed);
    EXPECT_EQ(fake->sliders[IDC_ALTITUDE_SLIDER], 12);
    EXPECT_EQ(fake->sliders[IDC_SPEED_SLIDER], 14);
    EXPECT_EQ(fake->texts[IDC_ALTITUDE_ENTRY], c.altitudeText);
    EXPECT_EQ(fake->texts[IDC_SPEED_ENTRY], c.speedText);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SlipTest,
    ::testing::Values(
        // clang-format off
    SlipCase{"GroupedDigits", "8,000", "200", kAltitudeCommaError},
    SlipCase{"DecimalComma", "8000,5", "200", kAltitudeCommaError},
    SlipCase{"Letters", "abc", "200", kAltitudeError},
    SlipCase{"Empty", "", "200", kAltitudeError},
    SlipCase{"OnlyBlanks", "  ", "200", kAltitudeError},
    SlipCase{"TrailingUnit", "3000 m", "200", kAltitudeError},
    SlipCase{"FortranExponent", "1.5D3", "200", kAltitudeError},
    SlipCase{"ExponentWithoutDigits", "2e", "200", kAltitudeError},
    SlipCase{"BlankAfterTheSign", "- 5", "200", kAltitudeError},
    SlipCase{"TwoNumbers", "1 2", "200", kAltitudeError},
    SlipCase{"Hexadecimal", "0x10", "200", kAltitudeError},
    SlipCase{"Infinity", "inf", "200", kAltitudeError},
    SlipCase{"TooLargeForADouble", "1e309", "200", kAltitudeError},
    // The speed is read before the altitude is converted: a slip in it leaves
    // the altitude too as it was.
    SlipCase{"SpeedWithComma", "2000", "150,5", kSpeedCommaError},
    SlipCase{"SpeedEmpty", "2000", "", kSpeedError},
    SlipCase{"SpeedLetters", "2000", "fast", kSpeedError},
    // The altitude's slip is reported first, and only it.
    SlipCase{"BothSlips", "8,000", "abc", kAltitudeCommaError},
    SlipCase{"CommaOnlyInTheSpeed", "abc", "1,5", kAltitudeError}));
// clang-format on

// Blanks around a number, a sign, a leading or trailing point and an
// exponent are one number still.
TEST_F(CalculatorTest, BlanksAroundOneNumberAreTaken)
{
    const struct {
        const char* altitude;
        const char* speed;
        double masterAltitude;  // m
        double masterAirspeed;  // m/s
    } cases[] = {
        // clang-format off
        {"  3000\t", " 150 ", 3000, 150},
        {"+2.5e3", "1.5E2", 2500, 150},
        {"-.5", "7.", -0.5, 7},
        {" -1000.0000", "  700.0000", -1000, 700},
        // clang-format on
    };
    for (const auto& c : cases) {
        Enter(kAltitude, kMeters, c.altitude, kVtas, 0, c.speed);
        EXPECT_TRUE(fake->messages.empty()) << c.altitude << " " << Message();
        EXPECT_EQ(calculator->MasterAltitude(), c.masterAltitude) << c.altitude;
        EXPECT_EQ(calculator->MasterAirspeed(), c.masterAirspeed) << c.speed;
    }
}

// The spin buttons write their numbers themselves and read their entry as
// before: the longest leading number, stepped.
TEST_F(CalculatorTest, SpinsStillReadTheLeadingNumberOfTheirEntry)
{
    Enter(kAltitude, kMeters, "1000", kVtas, 0, "100");
    fake->Type(IDC_ALTITUDE_ENTRY, "2000,5");
    fake->messages.clear();
    fake->Fire(IDC_ALTITUDE_SPIN, toolkit::Event::SpinRequest, -1);
    EXPECT_TRUE(fake->messages.empty()) << Message();
    EXPECT_EQ(fake->texts[IDC_ALTITUDE_ENTRY], " 2001.0000");
    EXPECT_EQ(calculator->MasterAltitude(), 2001.0);
}

// A value taken, shown again in another unit or kind, is taken again when it
// is entered as shown: rounded to four decimals, towards the inside of the
// range where the nearest rounding would fall outside it.
struct ReexpressedCase {
    const char* title;
    bool speed;           // the speed row, else the altitude row
    int kind;             // list position of the kind entered
    const char* entered;  // in the kind's first unit (Meters, M/s)
    int shownKind;        // the kind then chosen
    int shownUnit;        // list position of the unit then chosen
    const char* shown;    // what the entry then shows
};

void PrintTo(const ReexpressedCase& c, std::ostream* out) { *out << c.title; }

class ReexpressedTest : public CalculatorTest, public ::testing::WithParamInterface<ReexpressedCase> {};

TEST_P(ReexpressedTest, IsTakenAgainAsShown)
{
    const ReexpressedCase& c = GetParam();
    const int kindList = c.speed ? IDC_SPEED_KIND : IDC_ALTITUDE_KIND;
    const int unitList = c.speed ? IDC_SPEED_UNITS : IDC_ALTITUDE_UNITS;
    const int entry = c.speed ? IDC_SPEED_ENTRY : IDC_ALTITUDE_ENTRY;
    Enter(c.speed ? kAltitude : c.kind, kMeters, c.speed ? "0" : c.entered, c.speed ? c.kind : kVtas, 0,
          c.speed ? c.entered : "0");
    ASSERT_TRUE(fake->messages.empty()) << Message();
    const double master = c.speed ? calculator->MasterAirspeed() : calculator->MasterAltitude();
    fake->Pick(kindList, c.shownKind);
    fake->Pick(unitList, c.shownUnit);
    EXPECT_EQ(fake->texts[entry], c.shown);
    fake->Fire(IDC_ENTER, toolkit::Event::Clicked);
    EXPECT_TRUE(fake->messages.empty()) << Message();
    const double again = c.speed ? calculator->MasterAirspeed() : calculator->MasterAltitude();
    // Within the last decimal: 0.0001 Nmiles is 0.19 m, 0.0001 psi 0.35 m at 15000 m.
    EXPECT_NEAR(again, master, 0.4) << c.shown;
}

INSTANTIATE_TEST_SUITE_P(
    Units, ReexpressedTest,
    ::testing::Values(
        // clang-format off
    // 15000 / 1609 = 9.322560 Miles; 9.3226 Miles would be 15000.06 m.
    ReexpressedCase{"HighestInMiles", false, kAltitude, "15000", kAltitude, 5, "    9.3225"},
    // 15000 / 1852 = 8.099352 Nmiles; 8.0994 would be 15000.09 m.
    ReexpressedCase{"HighestInNauticalMiles", false, kAltitude, "15000", kAltitude, 7, "    8.0993"},
    // -1000 / 1852 = -0.539957 Nmiles; -0.5400 would be -1000.08 m.
    ReexpressedCase{"LowestInNauticalMiles", false, kAltitude, "-1000", kAltitude, 7, "   -0.5399"},
    // -1000 / 1609 = -0.621504 Miles: the nearest, -0.6215, lies inside.
    ReexpressedCase{"LowestInMiles", false, kAltitude, "-1000", kAltitude, 5, "   -0.6215"},
    // Inside the range the nearest stands, upwards too: 13000 / 1609 = 8.079552.
    ReexpressedCase{"InsideInMiles", false, kAltitude, "13000", kAltitude, 5, "    8.0796"},
    ReexpressedCase{"HighestInFeet", false, kAltitude, "15000", kAltitude, kFeet, " 49212.5984"},
    // 700 m/s = 1566.190180 mph; 1566.1902 mph would be 700.000009 m/s.
    ReexpressedCase{"FastestInMph", true, kVtas, "700", kVtas, 4, " 1566.1901"},
    ReexpressedCase{"FastestInKnots", true, kVtas, "700", kVtas, kKnots, " 1360.6880"},
    // Another kind: the static pressure at 15000 m, 12044.57 Pa, is 1.746928 psi;
    // 1.7469 psi would lie above 15000 m.
    ReexpressedCase{"HighestAsPressureInPsi", false, kAltitude, "15000", kPressure, 2, "    1.7470"}),
    // clang-format on
    [](const ::testing::TestParamInfo<ReexpressedCase>& info) { return std::string(info.param.title); });

TEST(RoundedInsideTest, TakesTheNearestFourDecimalsThatAreTaken)
{
    const auto atMost = [](double highest) { return [highest](double x) { return x <= highest; }; };
    const auto atLeast = [](double lowest) { return [lowest](double x) { return x >= lowest; }; };
    const auto never = [](double) { return false; };
    EXPECT_EQ(RoundedInside(9.32256, 4, atMost(9.32256)), 9.3225);
    EXPECT_EQ(RoundedInside(9.32256, 4, atMost(100)), 9.3226);
    EXPECT_EQ(RoundedInside(9.32254, 4, atLeast(9.32254)), 9.3226);
    EXPECT_EQ(RoundedInside(-0.539957, 4, atLeast(-0.539957)), -0.5399);
    EXPECT_EQ(RoundedInside(9.32256, 4, atMost(9.32245)), 9.3224);  // two units of the last decimal
    EXPECT_EQ(RoundedInside(9.32256, 4, atMost(9.32235)), 9.3226);  // three: none, the nearest
    EXPECT_EQ(RoundedInside(9.32256, 4, never), 9.3226);
    EXPECT_EQ(RoundedInside(2520.0, 4, atMost(2519.99995)), 2519.9999);  // a value the decimals hold
    EXPECT_EQ(RoundedInside(2.5, 0, atMost(2.5)), 2.0);
    EXPECT_EQ(RoundedInside(1e300, 4, never), 1e300);
    EXPECT_TRUE(std::isnan(RoundedInside(kNaN, 4, never)));
}

// A value refused is not made one that is taken: after 15000.05 m was refused,
// its nearest four decimals in Miles, 9.3226 (15000.06 m), are shown and
// refused again, although 9.3225 would be taken.
TEST_F(CalculatorTest, ARefusedValueIsShownAtItsNearestInAnotherUnit)
{
    Enter(kAltitude, kMeters, "15000.05", kVtas, 0, "0");
    ASSERT_EQ(Message(), kAltitudeError);
    fake->Pick(IDC_ALTITUDE_UNITS, 5);  // Miles
    EXPECT_EQ(fake->texts[IDC_ALTITUDE_ENTRY], "    9.3226");
}

// The speed entry is converted at the altitude entry's altitude: a true
// airspeed of 700 m/s entered again as another kind (its four decimals
// rounded to lie within 700 m/s) stays taken when the altitude is shown in
// another unit or kind whose four decimals move it, which would change the
// speed's true airspeed beyond 700 m/s where the altitude rose.
TEST_F(CalculatorTest, AnAltitudeShownAgainKeepsASpeedAtItsLimitTaken)
{
    constexpr int kMiles = 5;
    constexpr int kNmiles = 7;
    int moved = 0;  // the cases shown below the altitude, whose nearest four decimals lie above it
    for (const char* altitude : {"5000", "3000", "8000", "12000", "14000"}) {
        for (const int speedKind : {kVcas, kVeqv, kMach, kPTotal, kQ}) {
            for (const auto& [altitudeKind, altitudeUnit] :
                 {std::pair{kAltitude, kMiles}, {kAltitude, kNmiles}, {kDensity, 0}, {kPressure, 2}}) {
                SCOPED_TRACE(::testing::Message() << altitude << " m, speed kind " << speedKind << ", altitude kind "
                                                  << altitudeKind << " unit " << altitudeUnit);
                fake->messages.clear();
                Enter(kAltitude, kMeters, altitude, kVtas, 0, "700");
                fake->Pick(IDC_SPEED_KIND, speedKind);
                fake->Fire(IDC_ENTER, toolkit::Event::Clicked);
                ASSERT_TRUE(fake->messages.empty()) << Message();
                const double master = calculator->MasterAltitude();
                fake->Pick(IDC_ALTITUDE_KIND, altitudeKind);
                fake->Pick(IDC_ALTITUDE_UNITS, altitudeUnit);
                fake->Fire(IDC_ENTER, toolkit::Event::Clicked);
                EXPECT_TRUE(fake->messages.empty())
                    << Message() << ": " << fake->texts[IDC_ALTITUDE_ENTRY] << ", " << fake->texts[IDC_SPEED_ENTRY];
                if (calculator->MasterAltitude() < master) ++moved;
                fake->Pick(IDC_ALTITUDE_KIND, kAltitude);
                fake->Pick(IDC_ALTITUDE_UNITS, kMeters);
            }
        }
    }
    EXPECT_GT(moved, 10);
}

// A speed shown again in another unit is taken at the altitude "Enter" then
// converts it at: that of the altitude entry as it stands, which may have
// been shown in another unit since the last computation. 700 m/s true at
// 2250 m, entered again as an impact pressure of 402747.9357 Pa, stays taken
// at 1.3984 Miles (2250.03 m); the same impact pressure in BAR at 2250 m,
// 4.0275 BAR, is more than 700 m/s at 2250.03 m.
TEST_F(CalculatorTest, ASpeedShownAgainIsTakenAtTheAltitudeEntryAsItStands)
{
    constexpr int kMiles = 5;
    constexpr int kNmiles = 7;
    constexpr int kAtm = 6;
    constexpr int kBar = 7;
    const struct {
        const char* altitude;  // m
        int speedKind;
        int altitudeUnit;   // then chosen
        int speedUnit;      // then chosen
        const char* shown;  // the speed entry then
    } cases[] = {
        // clang-format off
        {"2250", kQ, kMiles, kBar, "    4.0274"},
        {"4500", kQ, kMiles, kBar, "    3.2034"},
        {"5500", kQ, kNmiles, kBar, "    2.8812"},
        {"2500", kPTotal, kNmiles, kAtm, "    4.6144"},
        {"5250", kPTotal, kNmiles, kAtm, "    3.4362"},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.altitude);
        Enter(kAltitude, kMeters, c.altitude, kVtas, 0, "700");
        fake->Pick(IDC_SPEED_KIND, c.speedKind);
        fake->Pick(IDC_SPEED_UNITS, kPa);
        fake->Fire(IDC_ENTER, toolkit::Event::Clicked);
        ASSERT_TRUE(fake->messages.empty()) << Message();
        fake->Pick(IDC_ALTITUDE_UNITS, c.altitudeUnit);
        fake->Pick(IDC_SPEED_UNITS, c.speedUnit);
        EXPECT_EQ(fake->texts[IDC_SPEED_ENTRY], c.shown);
        fake->Fire(IDC_ENTER, toolkit::Event::Clicked);
        EXPECT_TRUE(fake->messages.empty())
            << Message() << ": " << fake->texts[IDC_ALTITUDE_ENTRY] << ", " << fake->texts[IDC_SPEED_ENTRY];
        // Within the last decimal or two: 0.0001 BAR or Atm is 10 Pa, up to 0.02 m/s here.
        EXPECT_NEAR(calculator->MasterAirspeed(), 700.0, 0.05);
        fake->Pick(IDC_ALTITUDE_UNITS, kMeters);
    }
}

TEST_F(CalculatorTest, CalibratedSpeedHasNoSign)
{
    Enter(kAltitude, kMeters, "2000", kVcas, 0, "100");
    const double forward = calculator->MasterAirspeed();
    Enter(kAltitude, kMeters, "2000", kVcas, 0, "-100");
    EXPECT_TRUE(fake->messages.empty());
    EXPECT_DOUBLE_EQ(calculator->MasterAirspeed(), forward);
}

TEST_F(CalculatorTest, RejectedAltitudeLeavesSpeedAndDisplayAlone)
{
    Enter(kAltitude, kMeters, "1000", kVtas, 0, "100");
    const std::string shownPressure = fake->texts[IDC_STATIC_PRESSURE];
    Enter(kAltitude, kMeters, "20000", kVtas, 0, "200");
    EXPECT_EQ(Message(), kAltitudeError);
    EXPECT_DOUBLE_EQ(calculator->MasterAltitude(), 20000.0);  // held until the next recomputation
    EXPECT_DOUBLE_EQ(calculator->MasterAirspeed(), 100.0);    // the speed was not converted
    EXPECT_EQ(fake->texts[IDC_STATIC_PRESSURE], shownPressure);
    EXPECT_EQ(fake->texts[IDC_ALTITUDE_ENTRY], "20000");  // the typed texts stay
    EXPECT_EQ(fake->texts[IDC_SPEED_ENTRY], "200");
    EXPECT_EQ(fake->sliders[IDC_ALTITUDE_SLIDER], 12);  // sliders unmoved
}

TEST_F(CalculatorTest, RejectedSpeedKeepsTheNewAltitude)
{
    Enter(kAltitude, kMeters, "1000", kVtas, 0, "100");
    Enter(kAltitude, kMeters, "2000", kVtas, 0, "800");
    EXPECT_EQ(Message(), kSpeedError);
    EXPECT_DOUBLE_EQ(calculator->MasterAltitude(), 2000.0);
    EXPECT_DOUBLE_EQ(calculator->MasterAirspeed(), 800.0);
    EXPECT_DOUBLE_EQ(calculator->Results()->altitude, calculator->Results()->altitude);
    EXPECT_NEAR(calculator->Results()->vtas, 100.0, 1e-9);  // nothing recomputed
}

TEST_F(CalculatorTest, DuringASweepOutOfRangeValuesAreLimited)
{
    calculator->SetSweepActive(true);
    Enter(kAltitude, kMeters, "11000", kMach, 0, "5");
    EXPECT_TRUE(fake->messages.empty());
    EXPECT_DOUBLE_EQ(calculator->MasterAirspeed(), 700.0);
    Enter(kAltitude, kMeters, "16000", kVtas, 0, "-3");
    EXPECT_DOUBLE_EQ(calculator->MasterAltitude(), 15000.0);
    EXPECT_DOUBLE_EQ(calculator->MasterAirspeed(), 0.0);
}

// Exactly Mach 1 is still subsonic: the calibrated airspeed comes from the
// isentropic relation at sea level, V = sqrt(2 gamma/(gamma - 1) P0/rho0
// [(Qc/P0 + 1)^((gamma - 1)/gamma) - 1]) (m/s, with P0 = 101325 Pa,
// rho0 = 1.225 kg/m^3, gamma = 1.4), not from the supersonic (Rayleigh) one,
// which gives about 1 m/s more for the impact pressure of Mach 1 at -1000 m.
TEST_F(CalculatorTest, ExactlyMachOneAtTheLowestAltitudeGivesTheSubsonicCalibratedSpeed)
{
    Enter(kAltitude, kMeters, "-1000", kMach, 0, "1");
    ASSERT_TRUE(fake->messages.empty()) << Message();
    const AtmosphereData& results = *calculator->Results();
    ASSERT_EQ(results.mach, 1.0);
    const double p0 = 101325.0;
    const double subsonic = std::sqrt(7.0 * p0 / 1.225 * (std::pow(results.qc / p0 + 1, 1 / 3.5) - 1));
    EXPECT_NEAR(results.vcas, subsonic, 1e-6);
    EXPECT_GT(results.vcas, 340.29);  // above the speed of sound at sea level
    char shown[32];
    std::snprintf(shown, sizeof shown, "%10.3f ", subsonic);
    EXPECT_EQ(fake->texts[IDC_VCAS], shown);
}

// A plot window that counts how often the dialog shows it.
class CountingPlotView : public ModelessWindow {
public:
    explicit CountingPlotView(int& shown) : shown(shown) {}
    void Show() override { ++shown; }
    void Refresh() override {}
    void Close() override {}
    bool IsShown() const override { return false; }

private:
    int& shown;
};

// The command itself has nothing to show before a sweep, whether or not a
// toolkit keeps its menu entry inactive.
TEST_F(CalculatorTest, PlotCommandBeforeAnySweepShowsNothing)
{
    int shown = 0;
    calculator->SetPlotView(std::make_unique<CountingPlotView>(shown));
    ASSERT_TRUE(fake->systemCommand);
    fake->systemCommand(IDM_PLOTSWEEP);
    EXPECT_EQ(shown, 0);
    fake->Fire(IDC_SWEEP, toolkit::Event::Clicked);  // the "Sweep" dialog cancelled
    fake->systemCommand(IDM_PLOTSWEEP);
    EXPECT_EQ(shown, 0);
    fake->childModalResult = toolkit::IdOk;  // a sweep from 0 to 0: no row, but it ran
    fake->Fire(IDC_SWEEP, toolkit::Event::Clicked);
    EXPECT_EQ(calculator->RowCount(), 0);
    fake->systemCommand(IDM_PLOTSWEEP);
    EXPECT_EQ(shown, 1);
}

// --- inverse relations ------------------------------------------------------------------

TEST(DensitySearchTest, EndsAsTheFixedGainSearchDoes)
{
    const DensitySearch seaLevel = VennicDlg::SearchAltitudeForDensity(1.225);
    EXPECT_TRUE(seaLevel.found);
    EXPECT_EQ(seaLevel.altitude, 0.0);
    EXPECT_EQ(seaLevel.passes, 0);

    const DensitySearch typical = VennicDlg::SearchAltitudeForDensity(0.7364);
    EXPECT_TRUE(typical.found);
    EXPECT_EQ(typical.passes, 175);
    EXPECT_NEAR(typical.altitude, 4997, 1);

    const DensitySearch none = VennicDlg::SearchAltitudeForDensity(0.0);
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.passes, 50001);
    EXPECT_EQ(none.altitude, -1.0);
}

TEST_F(CalculatorTest, RelationsRefuseWhatTheyCantTake)
{
    EXPECT_EQ(calculator->AltitudeForDensity(0.0), -1.0);
    EXPECT_EQ(calculator->AltitudeForPressure(0.0), -1.0);
    EXPECT_NEAR(calculator->AltitudeForPressure(22631.7), 11000.0, 1.0);
    for (double bad : {-1.0, kNaN}) {
        EXPECT_EQ(calculator->TasForMach(bad, 0), -1.0);
        EXPECT_EQ(calculator->TasForTotalPressure(bad, 0), -1.0);
        EXPECT_EQ(calculator->TasForImpactPressure(bad, 0), -1.0);
    }
    EXPECT_EQ(calculator->TasForMach(0.5, 15001), -1.0);
    EXPECT_EQ(calculator->TasForImpactPressure(100, -1001), -1.0);
    EXPECT_NEAR(calculator->DensityRatioRoot(0.0), 1.0000050, 1e-6);
    // The relations build atmospheres of their own: the display's record stays.
    EXPECT_DOUBLE_EQ(calculator->Results()->ps, 101325.0);
}

// Every entry kind's conversion, entered one after the other in a drawn
// order (a pressure entry writes the conversions' model's state between
// them), gives the master values of its kind's relation on a standard
// atmosphere built afresh for it, bit for bit; and no conversion touches the
// record on display.
TEST_F(CalculatorTest, EveryConversionGivesTheBitsOfAModelOfItsOwn)
{
    std::uint64_t state = 29;
    const auto uniform = [&state](double low, double high) {
        state += 0x9e3779b97f4a7c15ULL;  // splitmix64, its top 53 bits as a fraction
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        z ^= z >> 31;
        return low + (high - low) * (static_cast<double>(z >> 11) * 0x1.0p-53);
    };
    // Entries in the kinds' base units, over and past what "Enter" takes.
    const double altitudeRanges[3][2] = {{-1200, 15200}, {0.05, 1.4}, {5000, 120000}};  // m, kg/m^3, Pa
    // m/s, m/s, m/s, Mach, Pa, Pa
    const double speedRanges[6][2] = {{-10, 710}, {-10, 900}, {-10, 720}, {-0.1, 2.5}, {4000, 500000}, {-10, 300000}};
    const auto text = [](double value) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.17g", value);
        return std::string(buffer);
    };
    int accepted = 0;
    for (int i = 0; i < 600; ++i) {
        const int altitudeKind = static_cast<int>(uniform(0, 3));
        const int speedKind = static_cast<int>(uniform(0, 6));
        const double altitude = uniform(altitudeRanges[altitudeKind][0], altitudeRanges[altitudeKind][1]);
        const double speed = uniform(speedRanges[speedKind][0], speedRanges[speedKind][1]);
        Enter(altitudeKind, 0, text(altitude), speedKind, 0, text(speed));
        if (!fake->messages.empty()) continue;
        ++accepted;
        const double masterAltitude =
            AltitudeKinds()[altitudeKind].toMaster(*std::make_unique<CAtmosphere>(0), altitude, 0).value;
        const double masterAirspeed =
            SpeedKinds()[speedKind].toMaster(*std::make_unique<CAtmosphere>(0), speed, masterAltitude).value;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(calculator->MasterAltitude()),
                  std::bit_cast<std::uint64_t>(masterAltitude))
            << i << ": " << altitudeKind << " " << text(altitude);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(calculator->MasterAirspeed()),
                  std::bit_cast<std::uint64_t>(masterAirspeed))
            << i << ": " << speedKind << " " << text(speed) << " at " << text(masterAltitude);
        // The record shown is the evaluation of the master values, and stays
        // it through conversions of other entries.
        AtmosphereData evaluated{};
        CAtmosphere(0).Compute(masterAltitude, masterAirspeed, evaluated);
        ASSERT_EQ(std::memcmp(calculator->Results(), &evaluated, sizeof evaluated), 0) << i;
        calculator->AltitudeForPressure(uniform(5000, 120000));
        calculator->AltitudeForDensity(uniform(0.05, 1.4));
        calculator->TasForCas(uniform(0, 900), masterAltitude);
        calculator->TasForImpactPressure(uniform(0, 300000), masterAltitude);
        calculator->DensityRatioRoot(masterAltitude);
        ASSERT_EQ(std::memcmp(calculator->Results(), &evaluated, sizeof evaluated), 0) << i;
    }
    EXPECT_GT(accepted, 300);
}


// --- what a screen reader is told --------------------------------------------------

struct SpokenCase {
    const char* name;
    int altitudeKind, altitudeUnit;
    const char* altitudeText;
    int speedKind, speedUnit;
    const char* speedText;
    std::vector<std::string> announced;  // after "Enter"; nothing when an entry is refused
    FakeDialog::SliderScale altitudeSlider, speedSlider;
};

void PrintTo(const SpokenCase& c, std::ostream* os) { *os << c.name; }

class SpokenTest : public CalculatorTest, public ::testing::WithParamInterface<SpokenCase> {};

TEST_P(SpokenTest, EnterIsAnnouncedAndTheSlidersSayWhatTheyStandFor)
{
    const SpokenCase& c = GetParam();
    fake->announced.clear();
    Enter(c.altitudeKind, c.altitudeUnit, c.altitudeText, c.speedKind, c.speedUnit, c.speedText);
    EXPECT_EQ(fake->announced, c.announced);
    for (const auto& [id, expected] :
         {std::pair{IDC_ALTITUDE_SLIDER, c.altitudeSlider}, std::pair{IDC_SPEED_SLIDER, c.speedSlider}}) {
        const FakeDialog::SliderScale& told = fake->sliderScales[id];
        EXPECT_NEAR(told.atMinimum, expected.atMinimum, 1e-6) << id;
        EXPECT_NEAR(told.atMaximum, expected.atMaximum, 1e-6) << id;
        EXPECT_EQ(told.unit, expected.unit) << id;
        EXPECT_NEAR(told.value, expected.value, 1e-3) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, SpokenTest,
                         ::testing::Values(
                             // clang-format off
        SpokenCase{"MetresAndMetresPerSecond", kAltitude, kMeters, "3000", kVtas, 0, "150",
                   {"Results updated for Altitude 3000 Meters, VTAS 150 M/s"},
                   {-1000, 15000, "Meters", 3000}, {0, 700, "M/s", 150}},
        // The sliders are told in the entries' units when those are a length and a speed.
        SpokenCase{"FeetAndKnotsCalibrated", kAltitude, kFeet, "10000", kVcas, kKnots, "250.5",
                   {"Results updated for Altitude 10000 Feet, VCAS 250.5 Knots"},
                   {-3280.839895, 49212.598425, "Feet", 10000}, {0, 1360.688, "Knots", 289.2696}},
        // A density or a Mach number isn't what the slider stands for: metres and m/s.
        SpokenCase{"DensityAndMach", kDensity, 0, "1.225", kMach, 0, "0.5",
                   {"Results updated for Density 1.225 Kg/m3, MACH 0.5"},
                   {-1000, 15000, "Meters", 0}, {0, 700, "M/s", 170.1462}},
        SpokenCase{"RefusedAltitude", kAltitude, kMeters, "20000", kVtas, 0, "150", {},
                   {-1000, 15000, "Meters", 0}, {0, 700, "M/s", 0}}  // clang-format on
                             ),
                         [](const ::testing::TestParamInfo<SpokenCase>& info) { return std::string(info.param.name); });

// A Mach number has no unit: the speed slider stays in the unit the row
// keeps from the speed before. A pressure isn't a length: the altitude
// slider speaks in metres.
TEST_F(CalculatorTest, SlidersKeepAnEarlierUnitOfTheirQuantityOnly)
{
    Enter(kAltitude, kFeet, "10000", kVcas, kKnots, "150");
    fake->Pick(IDC_SPEED_KIND, kMach);
    fake->Pick(IDC_ALTITUDE_KIND, kPressure);
    const FakeDialog::SliderScale& speed = fake->sliderScales[IDC_SPEED_SLIDER];
    EXPECT_EQ(speed.unit, "Knots");
    EXPECT_NEAR(speed.atMaximum, 1360.688, 1e-6);
    const FakeDialog::SliderScale& altitude = fake->sliderScales[IDC_ALTITUDE_SLIDER];
    EXPECT_EQ(altitude.unit, "Meters");
    EXPECT_EQ(altitude.atMaximum, 15000);
}

// A default-unit button is announced, and the sliders are told in the new units.
TEST_F(CalculatorTest, UnitSetButtonsAreAnnouncedAndRescaleTheSliders)
{
    struct Case {
        int button;
        const char* said;
        const char* altitudeUnit;
        const char* speedUnit;
    };
    Enter(kAltitude, kMeters, "3000", kVtas, 0, "150");
    for (const Case& c : {Case{IDC_AVIATION_UNITS, "Results in aviation units", "Feet", "Knots"},
                          Case{IDC_ENGLISH_UNITS, "Results in English units", "Feet", "Ft/s"},
                          Case{IDC_SI_UNITS, "Results in SI units", "Meters", "M/s"}}) {
        fake->announced.clear();
        fake->Fire(c.button, toolkit::Event::Clicked);
        EXPECT_EQ(fake->announced, std::vector<std::string>{c.said});
        EXPECT_EQ(fake->sliderScales[IDC_ALTITUDE_SLIDER].unit, c.altitudeUnit) << c.said;
        EXPECT_EQ(fake->sliderScales[IDC_SPEED_SLIDER].unit, c.speedUnit) << c.said;
    }
    EXPECT_NEAR(fake->sliderScales[IDC_ALTITUDE_SLIDER].value, 3000, 1e-6);
}

}  // namespace
}  // namespace vennic
