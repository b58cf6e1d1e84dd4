#include "calculator/NonStandardDayDlg.h"

#include "calculator/DayQuantities.h"
#include "calculator/EntryKinds.h"
#include "calculator/EntryRounding.h"
#include "calculator/ResultsText.h"
#include "calculator/SpokenText.h"
#include "calculator/Vennic_Defines.h"
#include "calculator/VennicDlg.h"
#include "toolkit/api/NumberText.h"
#include "atmosphere/Day/TypedDay.h"
#include "atmosphere/Atmosphere/CAtmosphere.h"
#include "units/Length.h"
#include "units/Pressure.h"
#include "units/Speed.h"
#include "units/Temperature.h"
#include "units/UnitTable.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

namespace vennic {

namespace {

using day::AirspeedKind;
using day::DayFault;
using day::DayQuantity;
using toolkit::ControlKind;
using toolkit::NoId;
namespace Style = toolkit::Style;

// The airspeed kinds of the window, in the order of its list: the main
// dialog's speed kinds that a day offers.
const std::vector<const EntryKind*>& DaySpeedKinds()
{
    static const std::vector<const EntryKind*> kinds = [] {
        std::vector<const EntryKind*> offered;
        for (const EntryKind& kind : SpeedKinds())
            if (kind.dayKind) offered.push_back(&kind);
        return offered;
    }();
    return kinds;
}

// The window's kind at a list position, nullptr for none.
const EntryKind* DaySpeedKindAt(int position)
{
    const std::vector<const EntryKind*>& kinds = DaySpeedKinds();
    return position >= 0 && position < static_cast<int>(kinds.size()) ? kinds[static_cast<std::size_t>(position)]
                                                                      : nullptr;
}

// Texts of the window's entries, as its labels and choices show them, and
// as its announcement names them.
constexpr const char* kPressureAltitudeName = "Pressure Altitude";
constexpr const char* kAltimeterReadingName = "Altimeter Reading";
constexpr const char* kReadingSaid = "Altimeter reading";
constexpr const char* kSettingSaid = "Altimeter setting";
constexpr const char* kOatName = "Outside air temperature";
constexpr const char* kDeviationName = "Deviation from standard";
constexpr const char* kIndicatedName = "Indicated temperature";
constexpr const char* kRecoverySaid = "Recovery factor";
constexpr const char* kDewPointName = "Dew point";
constexpr const char* kRelativeHumidityName = "Relative humidity";
constexpr const char* kPercentUnit = "%";
constexpr const char* kNoDewPoint = "none";  // the value text of dry air's dew point

// The altimeter setting's text and unit when the window opens: standard sea
// level, 1013.25 hPa.
constexpr const char* kStartingSetting = "1013.25";
constexpr int kStartingSettingUnit = unit::kMillibars;

// The main-dialog output whose unit the window shows each quantity of the
// day's results in (the degree size of its unit for a difference); a pure
// number or a percentage follows none. One row per quantity, in the order of
// DayQuantity; what each quantity is: day::kDayQuantities.
constexpr int kNoOutput = -1;
constexpr int Of(OutputName name) { return static_cast<int>(name); }
struct QuantityShown {
    DayQuantity quantity;
    int output;  // an OutputName, or kNoOutput
};
constexpr QuantityShown kQuantitiesShown[] = {
    // clang-format off
    {DayQuantity::Altitude, Of(OutputName::Altitude)},
    {DayQuantity::Temperature, Of(OutputName::StaticTemperature)},
    {DayQuantity::TemperatureDifference, Of(OutputName::StaticTemperature)},
    {DayQuantity::TotalTemperature, Of(OutputName::TotalTemperature)},
    {DayQuantity::StaticPressure, Of(OutputName::StaticPressure)},
    {DayQuantity::ImpactPressure, Of(OutputName::ImpactPressure)},
    {DayQuantity::DynamicPressure, Of(OutputName::DynamicPressure)},
    {DayQuantity::Density, Of(OutputName::Density)},
    {DayQuantity::SonicSpeed, Of(OutputName::SonicSpeed)},
    {DayQuantity::TrueAirspeed, Of(OutputName::Vtas)},
    {DayQuantity::CalibratedAirspeed, Of(OutputName::Vcas)},
    {DayQuantity::EquivalentAirspeed, Of(OutputName::Veqv)},
    {DayQuantity::Ratio, kNoOutput},
    {DayQuantity::Mach, kNoOutput},
    {DayQuantity::Percent, kNoOutput},
    // clang-format on
};
// In its place, and following an output exactly when it has a unit.
constexpr bool EveryQuantityInItsPlace()
{
    int i = 0;
    for (const QuantityShown& q : kQuantitiesShown) {
        if (static_cast<int>(q.quantity) != i++) return false;
        const bool hasUnit = day::InfoOf(q.quantity).physical != unit::Quantity::PureNumber;
        if (hasUnit != (q.output != kNoOutput)) return false;
    }
    return i == static_cast<int>(std::size(day::kDayQuantities));
}
static_assert(EveryQuantityInItsPlace(), "kQuantitiesShown: one row per DayQuantity, in its order");

const QuantityShown& ShownAs(DayQuantity quantity) { return kQuantitiesShown[static_cast<int>(quantity)]; }

// Results in two columns, label, value and unit each; the first column
// holds the larger half.
constexpr int kResultRows = (day::kDayResultCount + 1) / 2;
constexpr int kResultPitch = 13;  // dialog units
constexpr int kResultsGroupTop = 142;
constexpr int kResultTop = kResultsGroupTop + 12;
constexpr int kResultsGroupHeight = 12 + kResultRows * kResultPitch + 3;
constexpr int kCloseTop = kResultsGroupTop + kResultsGroupHeight + 8;

toolkit::DialogTemplate BuildDayTemplate()
{
    toolkit::DialogTemplate t{IDD_NONSTANDARD_DAY,
                              "Non-Standard Day",
                              333,
                              kCloseTop + 14 + 8,
                              "MS Sans Serif",
                              8,
                              toolkit::DialogStyle::SystemMenu | toolkit::DialogStyle::MinimizeBox,
                              {}};
    constexpr unsigned kFirstChoice = Style::Group | Style::TabStop;
    t.controls = {
        // clang-format off
        {NoId, ControlKind::GroupBox, "Entries", Style::None, 7, 4, 319, 134},
        {IDC_DAY_PRESSURE_ALTITUDE_CHOICE, ControlKind::RadioButton, "Pressure altitude", kFirstChoice,
         14, 15, 96, 11, "", "The altitude entry is the pressure altitude", "Alt+P"},
        {IDC_DAY_ALTIMETER_CHOICE, ControlKind::RadioButton, "Altimeter reading", Style::None,
         112, 15, 96, 11, "", "The altitude entry is what an altimeter set to the altimeter setting reads", "Alt+A"},
        {IDC_DAY_ALTITUDE_LABEL, ControlKind::Label, kPressureAltitudeName, Style::None, 14, 30, 70, 11},
        {IDC_DAY_ALTITUDE, ControlKind::Edit, "", Style::None, 88, 29, 60, 13},
        {IDC_DAY_ALTITUDE_UNITS, ControlKind::ComboBox, "", Style::None, 152, 29, 50, 80, "Pressure Altitude unit"},
        {NoId, ControlKind::Label, "Altimeter Setting", Style::None, 14, 45, 70, 11},
        {IDC_DAY_SETTING, ControlKind::Edit, kStartingSetting, Style::Disabled, 88, 44, 60, 13},
        {IDC_DAY_SETTING_UNITS, ControlKind::ComboBox, "", Style::Disabled, 152, 44, 50, 100, "Altimeter Setting unit"},
        {IDC_DAY_OAT_CHOICE, ControlKind::RadioButton, kOatName, kFirstChoice,
         14, 60, 96, 11, "", "The temperature entry is the outside air temperature", "Alt+O"},
        {IDC_DAY_DEVIATION_CHOICE, ControlKind::RadioButton, kDeviationName, Style::None,
         112, 60, 96, 11, "", "The temperature entry is the deviation from the standard temperature", "Alt+D"},
        {IDC_DAY_INDICATED_CHOICE, ControlKind::RadioButton, kIndicatedName, Style::None,
         210, 60, 96, 11, "", "The temperature entry is what a probe reads at the recovery factor", "Alt+I"},
        {NoId, ControlKind::Label, "Temperature", Style::None, 14, 75, 70, 11},
        {IDC_DAY_TEMPERATURE, ControlKind::Edit, "", Style::None, 88, 74, 60, 13},
        {IDC_DAY_TEMPERATURE_UNITS, ControlKind::ComboBox, "", Style::None, 152, 74, 50, 60, "Temperature unit"},
        {NoId, ControlKind::Label, "Recovery factor", Style::None, 210, 75, 58, 11},
        {IDC_DAY_RECOVERY, ControlKind::Edit, "1", Style::Disabled, 270, 74, 50, 13},
        {IDC_DAY_DRY_CHOICE, ControlKind::RadioButton, "Dry air", kFirstChoice,
         14, 90, 96, 11, "", "The air holds no water vapour", "Alt+Y"},
        {IDC_DAY_DEW_POINT_CHOICE, ControlKind::RadioButton, kDewPointName, Style::None,
         112, 90, 96, 11, "", "The humidity entry is the dew point", "Alt+W"},
        {IDC_DAY_RELATIVE_HUMIDITY_CHOICE, ControlKind::RadioButton, kRelativeHumidityName, Style::None,
         210, 90, 96, 11, "", "The humidity entry is the relative humidity", "Alt+H"},
        {NoId, ControlKind::Label, "Humidity", Style::None, 14, 105, 70, 11},
        {IDC_DAY_HUMIDITY, ControlKind::Edit, "", Style::Disabled, 88, 104, 60, 13},
        {IDC_DAY_HUMIDITY_UNITS, ControlKind::ComboBox, "", Style::Disabled, 152, 104, 50, 60, "Humidity unit"},
        {NoId, ControlKind::Label, "Airspeed", Style::None, 14, 121, 34, 11},
        {IDC_DAY_SPEED_KIND, ControlKind::ComboBox, "", Style::None, 50, 120, 34, 60, "Airspeed kind"},
        {IDC_DAY_SPEED, ControlKind::Edit, "", Style::None, 88, 120, 60, 13, "Airspeed value"},
        {IDC_DAY_SPEED_UNITS, ControlKind::ComboBox, "", Style::None, 152, 120, 50, 80, "Airspeed unit"},
        {IDC_DAY_COMPUTE, ControlKind::PushButton, "Compute", Style::DefaultButton, 262, 15, 58, 14},
        {IDC_DAY_FROM_CALCULATOR, ControlKind::PushButton, "From Calculator", Style::None, 262, 33, 58, 14},
        {NoId, ControlKind::GroupBox, "Results", Style::None, 7, kResultsGroupTop, 319, kResultsGroupHeight},
        // clang-format on
    };
    for (int i = 0; i < day::kDayResultCount; ++i) {
        const int column = i / kResultRows;
        const int x = 14 + column * 158;
        const int y = kResultTop + (i % kResultRows) * kResultPitch;
        t.controls.push_back({NoId, ControlKind::Label, day::kDayResults[i].name, Style::None, x, y, 66, 11});
        t.controls.push_back({IDC_DAY_FIRST_VALUE + i, ControlKind::Label, "", Style::AlignRight, x + 68, y, 50, 11});
        // The unit text is read as the unit it shows.
        t.controls.push_back({IDC_DAY_FIRST_UNIT + i, ControlKind::Label, "", Style::None, x + 121, y, 30, 11});
    }
    t.controls.push_back({toolkit::IdCancel, ControlKind::PushButton, "Close", Style::None, 276, kCloseTop, 50, 14});
    return t;
}

constexpr int kEntryDecimals = 4;

// An entry's text for a value: up to four decimals, without trailing zeros.
std::string EntryText(double value)
{
    std::string text = FormatValue("%.4f", value);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

// The number a text holds, NaN for one that holds none.
double NumberOf(const std::string& text)
{
    return toolkit::ParseNumber(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

// How far a day's entries were read before its fault, in the order ComputeDay
// checks them: the altimeter setting, the altitude, the recovery factor, the
// humidity, the temperature, the airspeed, all (None).
int Stage(DayFault fault)
{
    switch (fault) {
    case DayFault::AltimeterSetting: return 0;
    case DayFault::PressureAltitude:
    case DayFault::AltimeterReading: return 1;
    case DayFault::RecoveryFactor: return 2;
    case DayFault::RelativeHumidity:
    case DayFault::DewPoint: return 3;
    case DayFault::Temperature:
    case DayFault::IndicatedTemperature:
    case DayFault::Deviation:
    case DayFault::HumidTemperature: return 4;
    case DayFault::Airspeed: return 5;
    case DayFault::None: break;
    }
    return 6;
}

// The entry (an IDC_DAY_ id) a fault names, NoId for None.
int EntryOf(DayFault fault)
{
    switch (fault) {
    case DayFault::AltimeterSetting: return IDC_DAY_SETTING;
    case DayFault::PressureAltitude:
    case DayFault::AltimeterReading: return IDC_DAY_ALTITUDE;
    case DayFault::RecoveryFactor: return IDC_DAY_RECOVERY;
    case DayFault::RelativeHumidity:
    case DayFault::DewPoint: return IDC_DAY_HUMIDITY;
    case DayFault::Temperature:
    case DayFault::IndicatedTemperature:
    case DayFault::Deviation:
    case DayFault::HumidTemperature: return IDC_DAY_TEMPERATURE;
    case DayFault::Airspeed: return IDC_DAY_SPEED;
    case DayFault::None: break;
    }
    return NoId;
}

// Fills a unit list from its quantity and shows the unit shownId (the first
// when the list has none of that id); the id of the unit shown.
int FillUnitList(Dimension& units, CComboBox& list, int shownId = -1)
{
    std::string name;
    int id = 0;
    list.ResetContent();
    units.FillComboBox(list, name, id);
    int position = 0;
    for (int i = 0; i < list.GetCount(); ++i)
        if (units.UnitId(i) == shownId) position = i;
    list.SetCurSel(position);
    return units.UnitId(position);
}

}  // namespace

const toolkit::DialogTemplate& NonStandardDayTemplate()
{
    static const toolkit::DialogTemplate t = BuildDayTemplate();
    return t;
}

NonStandardDayDlg::NonStandardDayDlg(VennicDlg& owner, std::unique_ptr<toolkit::Dialog> window)
    : calculator(owner), dialog(std::move(window)), altitudeUnits(MakeDimension<Length>()),
      settingUnits(MakeDimension<Pressure>()), temperatureUnits(MakeDimension<Temperature>()),
      dewPointUnits(MakeDimension<Temperature>()), speedUnits(MakeDimension<Speed>())
{
    ConnectEvents();
}

void NonStandardDayDlg::ConnectEvents()
{
    using toolkit::Event;
    dialog->On(IDC_DAY_COMPUTE, Event::Clicked, [this] { Compute(); });
    dialog->On(IDC_DAY_FROM_CALCULATOR, Event::Clicked, [this] { TakeCalculatorValues(); });
    dialog->On(IDC_DAY_ALTITUDE_UNITS, Event::Changed, [this] { AltitudeUnitChanged(); });
    dialog->On(IDC_DAY_SETTING_UNITS, Event::Changed, [this] { SettingUnitChanged(); });
    dialog->On(IDC_DAY_TEMPERATURE_UNITS, Event::Changed, [this] { TemperatureUnitChanged(); });
    dialog->On(IDC_DAY_HUMIDITY_UNITS, Event::Changed, [this] { HumidityUnitChanged(); });
    // Each way of giving an entry: its radio buttons' id range and what a choice does.
    const auto choices = [this](int first, int last, void (NonStandardDayDlg::*changed)()) {
        for (int choice = first; choice <= last; ++choice) {
            dialog->On(choice, Event::Clicked, [this, first, last, choice, changed] {
                dialog->CheckRadioButton(first, last, choice);
                (this->*changed)();
            });
        }
    };
    choices(IDC_DAY_PRESSURE_ALTITUDE_CHOICE, IDC_DAY_ALTIMETER_CHOICE, &NonStandardDayDlg::AltitudeChoiceChanged);
    choices(IDC_DAY_OAT_CHOICE, IDC_DAY_INDICATED_CHOICE, &NonStandardDayDlg::TemperatureChoiceChanged);
    choices(IDC_DAY_DRY_CHOICE, IDC_DAY_RELATIVE_HUMIDITY_CHOICE, &NonStandardDayDlg::HumidityChoiceChanged);
    dialog->On(IDC_DAY_SPEED_KIND, Event::Changed, [this] { SpeedKindChanged(); });
    dialog->On(IDC_DAY_SPEED_UNITS, Event::Changed, [this] { SpeedUnitChanged(); });
    // What the user types in an entry is read as typed.
    for (const int entry : {IDC_DAY_ALTITUDE, IDC_DAY_SETTING, IDC_DAY_TEMPERATURE, IDC_DAY_HUMIDITY, IDC_DAY_SPEED})
        dialog->On(entry, Event::Changed, [this, entry] { shownEntries.erase(entry); });
    dialog->AppendMenuSeparator();
    dialog->AppendMenuEntry(IDM_COPYRESULTS, kCopyEntryText);
    dialog->SetMenuEntryKey(IDM_COPYRESULTS, kCopyEntryKey, true);
    dialog->OnSystemCommand([this](int id) {
        if ((id & ~0xF) == IDM_COPYRESULTS) CopyResults();
    });
}

void NonStandardDayDlg::Start()
{
    settingUnitId = FillUnitList(*settingUnits, *dialog->ComboBox(IDC_DAY_SETTING_UNITS), kStartingSettingUnit);
    temperatureUnitId = FillUnitList(*temperatureUnits, *dialog->ComboBox(IDC_DAY_TEMPERATURE_UNITS));
    dewPointUnitId = FillUnitList(*dewPointUnits, *dialog->ComboBox(IDC_DAY_HUMIDITY_UNITS));
    CComboBox& kinds = *dialog->ComboBox(IDC_DAY_SPEED_KIND);
    kinds.ResetContent();
    for (std::size_t i = 0; i < DaySpeedKinds().size(); ++i)
        kinds.InsertString(static_cast<int>(i), DaySpeedKinds()[i]->name);
    TakeCalculatorValues();
}

void NonStandardDayDlg::TakeCalculatorValues()
{
    // The altitude and airspeed the main dialog's outputs are for: after a
    // refused entry its master altitude may hold the refused value until the
    // next computation, while the outputs still show the last accepted one.
    const AtmosphereData* shown = calculator.Results();
    // In the units of the main dialog's entries: its altitude's where that is
    // given as an altitude, else its "Altitude" output's; its airspeed's where
    // that is an airspeed, else its "VCAS" output's.
    const auto givenAs = [](const QuantitySlot& kind) { return unit::QuantityOf(DescriptionOf(kind).baseUnitId); };
    const int altitudeUnit = givenAs(calculator.AltitudeKind()) == unit::Quantity::Length
                                 ? calculator.AltitudeUnitId()
                                 : calculator.OutputOf(OutputName::Altitude).slot.currentUnitId;
    const int speedUnit = givenAs(calculator.SpeedKind()) == unit::Quantity::Speed
                              ? calculator.SpeedUnitId()
                              : calculator.OutputOf(OutputName::Vcas).slot.currentUnitId;
    altitudeUnitId = FillUnitList(*altitudeUnits, *dialog->ComboBox(IDC_DAY_ALTITUDE_UNITS), altitudeUnit);
    speedUnitId = FillUnitList(*speedUnits, *dialog->ComboBox(IDC_DAY_SPEED_UNITS), speedUnit);
    const double altitude = altitudeUnits->Convert(
        altitudeUnitId, shown != nullptr ? shown->altitude : calculator.MasterAltitude(), unit::kMeters);
    const double cas = speedUnits->Convert(speedUnitId, shown != nullptr ? shown->vcas : 0.0, unit::kMetresPerSecond);
    dialog->CheckRadioButton(IDC_DAY_PRESSURE_ALTITUDE_CHOICE, IDC_DAY_ALTIMETER_CHOICE,
                             IDC_DAY_PRESSURE_ALTITUDE_CHOICE);
    dialog->SetText(IDC_DAY_ALTITUDE, EntryText(altitude));
    dialog->CheckRadioButton(IDC_DAY_OAT_CHOICE, IDC_DAY_INDICATED_CHOICE, IDC_DAY_DEVIATION_CHOICE);
    dialog->SetText(IDC_DAY_TEMPERATURE, "0");
    shownEntries.erase(IDC_DAY_TEMPERATURE);
    // The humidity's list keeps the units it shows.
    dialog->CheckRadioButton(IDC_DAY_DRY_CHOICE, IDC_DAY_RELATIVE_HUMIDITY_CHOICE, IDC_DAY_DRY_CHOICE);
    ShowChoices();
    for (std::size_t i = 0; i < DaySpeedKinds().size(); ++i)
        if (DaySpeedKinds()[i]->dayKind == AirspeedKind::Cas)
            dialog->ComboBox(IDC_DAY_SPEED_KIND)->SetCurSel(static_cast<int>(i));
    dialog->EnableControl(IDC_DAY_SPEED_UNITS, true);
    dialog->SetText(IDC_DAY_SPEED, EntryText(cas));
    // The main dialog took both values: shown in this window's units, with
    // all the entries in place, they are taken here too.
    ShowEntry(IDC_DAY_ALTITUDE, altitude, true, DayOf(TypedTexts()).fault);
    ShowEntry(IDC_DAY_SPEED, cas, true);
    Compute();
}

day::AltitudeGiven NonStandardDayDlg::AltitudeGiven() const
{
    return dialog->GetCheckedRadioButton(IDC_DAY_PRESSURE_ALTITUDE_CHOICE, IDC_DAY_ALTIMETER_CHOICE) ==
                   IDC_DAY_ALTIMETER_CHOICE
               ? day::AltitudeGiven::AltimeterReading
               : day::AltitudeGiven::PressureAltitude;
}

day::TemperatureGiven NonStandardDayDlg::TemperatureGiven() const
{
    switch (dialog->GetCheckedRadioButton(IDC_DAY_OAT_CHOICE, IDC_DAY_INDICATED_CHOICE)) {
    case IDC_DAY_OAT_CHOICE: return day::TemperatureGiven::OutsideAir;
    case IDC_DAY_INDICATED_CHOICE: return day::TemperatureGiven::Indicated;
    default: return day::TemperatureGiven::Deviation;
    }
}

day::HumidityGiven NonStandardDayDlg::HumidityGiven() const
{
    switch (dialog->GetCheckedRadioButton(IDC_DAY_DRY_CHOICE, IDC_DAY_RELATIVE_HUMIDITY_CHOICE)) {
    case IDC_DAY_DEW_POINT_CHOICE: return day::HumidityGiven::DewPoint;
    case IDC_DAY_RELATIVE_HUMIDITY_CHOICE: return day::HumidityGiven::RelativeHumidity;
    default: return day::HumidityGiven::Dry;
    }
}

AirspeedKind NonStandardDayDlg::SpeedKind() const
{
    const EntryKind* kind = DaySpeedKindAt(dialog->ComboBox(IDC_DAY_SPEED_KIND)->GetCurSel());
    return kind != nullptr ? *kind->dayKind : AirspeedKind::Cas;
}

bool NonStandardDayDlg::SpeedIsPureNumber() const
{
    const EntryKind* kind = DaySpeedKindAt(dialog->ComboBox(IDC_DAY_SPEED_KIND)->GetCurSel());
    return kind != nullptr && unit::IsPureNumber(kind->baseUnitId);
}

void NonStandardDayDlg::ShowChoices()
{
    const bool reading = AltitudeGiven() == day::AltitudeGiven::AltimeterReading;
    dialog->EnableControl(IDC_DAY_SETTING, reading);
    dialog->EnableControl(IDC_DAY_SETTING_UNITS, reading);
    const std::string altitudeName = reading ? kAltimeterReadingName : kPressureAltitudeName;
    if (dialog->GetText(IDC_DAY_ALTITUDE_LABEL) != altitudeName) {
        dialog->SetText(IDC_DAY_ALTITUDE_LABEL, altitudeName);
        if (nameControl) {
            nameControl(IDC_DAY_ALTITUDE, altitudeName);
            nameControl(IDC_DAY_ALTITUDE_UNITS, altitudeName + " unit");
        }
    }
    dialog->EnableControl(IDC_DAY_RECOVERY, TemperatureGiven() == day::TemperatureGiven::Indicated);
    const bool humid = HumidityGiven() != day::HumidityGiven::Dry;
    dialog->EnableControl(IDC_DAY_HUMIDITY, humid);
    dialog->EnableControl(IDC_DAY_HUMIDITY_UNITS, humid);
}

void NonStandardDayDlg::FillHumidityUnits(day::HumidityGiven given)
{
    CComboBox& list = *dialog->ComboBox(IDC_DAY_HUMIDITY_UNITS);
    const bool percent = list.GetCount() == 1;
    if (given == day::HumidityGiven::RelativeHumidity && !percent) {
        list.ResetContent();
        list.InsertString(0, kPercentUnit);
        list.SetCurSel(0);
    } else if (given == day::HumidityGiven::DewPoint && percent) {
        dewPointUnitId = FillUnitList(*dewPointUnits, list, dewPointUnitId);
    }
}

NonStandardDayDlg::EntryTexts NonStandardDayDlg::TypedTexts() const
{
    return {dialog->GetText(IDC_DAY_ALTITUDE), dialog->GetText(IDC_DAY_SETTING),  dialog->GetText(IDC_DAY_TEMPERATURE),
            dialog->GetText(IDC_DAY_RECOVERY), dialog->GetText(IDC_DAY_HUMIDITY), dialog->GetText(IDC_DAY_SPEED)};
}

std::string& NonStandardDayDlg::TextOf(EntryTexts& texts, int entryId)
{
    switch (entryId) {
    case IDC_DAY_ALTITUDE: return texts.altitude;
    case IDC_DAY_SETTING: return texts.setting;
    case IDC_DAY_TEMPERATURE: return texts.temperature;
    case IDC_DAY_RECOVERY: return texts.recovery;
    case IDC_DAY_HUMIDITY: return texts.humidity;
    default: return texts.speed;
    }
}

day::DayEntries NonStandardDayDlg::ReadEntries(const EntryTexts& texts)
{
    day::DayEntries entries;
    entries.altitudeGiven = AltitudeGiven();
    entries.altitude = altitudeUnits->Convert(unit::kMeters, NumberOf(texts.altitude), altitudeUnitId);
    if (entries.altitudeGiven == day::AltitudeGiven::AltimeterReading)
        entries.altimeterSetting = settingUnits->Convert(unit::kPascals, NumberOf(texts.setting), settingUnitId);
    entries.temperatureGiven = TemperatureGiven();
    const double temperature = NumberOf(texts.temperature);
    switch (entries.temperatureGiven) {
    case day::TemperatureGiven::Deviation:
        entries.temperature = ConvertDifference(*temperatureUnits, unit::kKelvin, temperature, temperatureUnitId);
        break;
    case day::TemperatureGiven::OutsideAir:
        entries.temperature = day::AtTheBoundsAsTyped(
            entries, temperatureUnits->Convert(unit::kKelvin, temperature, temperatureUnitId));
        break;
    case day::TemperatureGiven::Indicated:
        entries.temperature = temperatureUnits->Convert(unit::kKelvin, temperature, temperatureUnitId);
        entries.recoveryFactor = NumberOf(texts.recovery);
        break;
    }
    entries.humidityGiven = HumidityGiven();
    if (entries.humidityGiven == day::HumidityGiven::DewPoint)
        entries.humidity = dewPointUnits->Convert(unit::kKelvin, NumberOf(texts.humidity), dewPointUnitId);
    else if (entries.humidityGiven == day::HumidityGiven::RelativeHumidity)
        entries.humidity = NumberOf(texts.humidity);
    entries.speedKind = SpeedKind();
    const double speed = NumberOf(texts.speed);
    entries.speed = SpeedIsPureNumber() ? speed : speedUnits->Convert(unit::kMetresPerSecond, speed, speedUnitId);
    return entries;
}

day::DayOutcome NonStandardDayDlg::DayOf(const EntryTexts& texts) { return day::DayAsTyped(ReadEntries(texts)); }

void NonStandardDayDlg::Compute()
{
    EntryTexts texts = TypedTexts();
    const day::DayOutcome outcome = DayOf(texts);
    if (outcome.fault != DayFault::None) {
        // A comma where the decimal point belongs is said, as the main dialog says it.
        const std::string& faulted = TextOf(texts, EntryOf(outcome.fault));
        std::string message = FaultMessageOf(outcome.fault);
        if (!toolkit::ParseNumber(faulted) && faulted.find(',') != std::string::npos) {
            message += " A decimal point is expected, not a comma.";
        }
        dialog->MessageBox(message);
        dialog->SetFocus(EntryOf(outcome.fault));  // the entry to mend, its text selected
        return;
    }
    results = outcome.results;
    hasDay = true;
    RefreshResults();
    // What the results are for, heard without the focus leaving the entry:
    // the entries as typed, each named as the window names it. The pressure
    // altitude, the outside air temperature or deviation and the airspeed are
    // said as the numbers read, the other entries as their texts stand.
    const auto shownIn = [this](int list) {
        const CComboBox& units = *dialog->ComboBox(list);
        return units.GetCurSel() >= 0 ? units.GetLBText(units.GetCurSel()) : std::string();
    };
    const auto number = [](const std::string& text) { return toolkit::ShortestText(NumberOf(text)); };
    std::vector<SpokenEntry> said;
    if (AltitudeGiven() == day::AltitudeGiven::AltimeterReading) {
        said.push_back({kReadingSaid, TrimBlanks(texts.altitude), shownIn(IDC_DAY_ALTITUDE_UNITS)});
        said.push_back({kSettingSaid, TrimBlanks(texts.setting), shownIn(IDC_DAY_SETTING_UNITS)});
    } else {
        said.push_back({kPressureAltitudeName, number(texts.altitude), shownIn(IDC_DAY_ALTITUDE_UNITS)});
    }
    switch (TemperatureGiven()) {
    case day::TemperatureGiven::OutsideAir:
        said.push_back({kOatName, number(texts.temperature), shownIn(IDC_DAY_TEMPERATURE_UNITS)});
        break;
    case day::TemperatureGiven::Deviation:
        said.push_back({kDeviationName, number(texts.temperature), shownIn(IDC_DAY_TEMPERATURE_UNITS)});
        break;
    case day::TemperatureGiven::Indicated:
        said.push_back({kIndicatedName, TrimBlanks(texts.temperature), shownIn(IDC_DAY_TEMPERATURE_UNITS)});
        said.push_back({kRecoverySaid, TrimBlanks(texts.recovery), ""});
        break;
    }
    if (HumidityGiven() == day::HumidityGiven::DewPoint)
        said.push_back({kDewPointName, TrimBlanks(texts.humidity), shownIn(IDC_DAY_HUMIDITY_UNITS)});
    else if (HumidityGiven() == day::HumidityGiven::RelativeHumidity)
        said.push_back({kRelativeHumidityName, TrimBlanks(texts.humidity), kPercentUnit});
    const EntryKind* speedKind = DaySpeedKindAt(dialog->ComboBox(IDC_DAY_SPEED_KIND)->GetCurSel());
    said.push_back({speedKind != nullptr ? speedKind->name : "", number(texts.speed),
                    SpeedIsPureNumber() ? std::string() : shownIn(IDC_DAY_SPEED_UNITS)});
    dialog->Announce(DayComputedText(said));
}

std::string NonStandardDayDlg::FaultMessageOf(DayFault fault)
{
    // The refused entry's unit as its list shows it, and its conversion from the day's.
    const auto inUnits = [this, fault](int listId, Dimension& units, int unitId, int baseUnitId) {
        const CComboBox& list = *dialog->ComboBox(listId);
        const std::string name = list.GetCurSel() >= 0 ? list.GetLBText(list.GetCurSel()) : std::string();
        const auto fromDay = [&units, unitId, baseUnitId](double value) {
            return units.Convert(unitId, value, baseUnitId);
        };
        const auto toDay = [&units, unitId, baseUnitId](double value) {
            return units.Convert(baseUnitId, value, unitId);
        };
        return day::FaultMessage(fault, {name, fromDay, toDay});
    };
    switch (EntryOf(fault)) {
    case IDC_DAY_ALTITUDE: return inUnits(IDC_DAY_ALTITUDE_UNITS, *altitudeUnits, altitudeUnitId, unit::kMeters);
    case IDC_DAY_SETTING: return inUnits(IDC_DAY_SETTING_UNITS, *settingUnits, settingUnitId, unit::kPascals);
    case IDC_DAY_TEMPERATURE:
        return inUnits(IDC_DAY_TEMPERATURE_UNITS, *temperatureUnits, temperatureUnitId, unit::kKelvin);
    case IDC_DAY_HUMIDITY:
        if (HumidityGiven() != day::HumidityGiven::DewPoint) break;
        return inUnits(IDC_DAY_HUMIDITY_UNITS, *dewPointUnits, dewPointUnitId, unit::kKelvin);
    case IDC_DAY_SPEED:
        if (SpeedIsPureNumber()) break;
        return inUnits(IDC_DAY_SPEED_UNITS, *speedUnits, speedUnitId, unit::kMetresPerSecond);
    default: break;
    }
    return day::FaultMessage(fault);
}

bool NonStandardDayDlg::Takes(int entryId, const std::string& text, DayFault before)
{
    EntryTexts texts = TypedTexts();
    TextOf(texts, entryId) = text;
    const DayFault fault = DayOf(texts).fault;
    return EntryOf(fault) != entryId && Stage(fault) >= Stage(before);
}

void NonStandardDayDlg::ShowEntry(int entryId, double value, bool taken, DayFault before)
{
    double shown = value;
    if (taken) {
        shown = RoundedInside(value, kEntryDecimals, [&](double x) { return Takes(entryId, EntryText(x), before); });
        // Where no four decimals keep the whole day (-1000 m in feet with an
        // outside air temperature 100 K above the standard), the entry itself
        // stays taken.
        if (!Takes(entryId, EntryText(shown), before))
            shown = RoundedInside(value, kEntryDecimals, [&](double x) { return Takes(entryId, EntryText(x)); });
    }
    const std::string text = EntryText(shown);
    dialog->SetText(entryId, text);
    shownEntries[entryId] = {text, value};
}

std::optional<double> NonStandardDayDlg::EntryValue(int entryId, const std::string& text) const
{
    const auto shownEntry = shownEntries.find(entryId);
    if (shownEntry != shownEntries.end() && shownEntry->second.text == text) return shownEntry->second.value;
    return toolkit::ParseNumber(text);
}

void NonStandardDayDlg::ShowLastDay(int entryId, double value) { ShowEntry(entryId, value, true, DayFault::None); }

double NonStandardDayDlg::ShownValue(const day::DayResultInfo& result) const
{
    const double value = results.*result.field;
    const QuantityShown& as = ShownAs(result.quantity);
    if (as.output == kNoOutput) return value;
    const Output& output = calculator.OutputOf(static_cast<OutputName>(as.output));
    Dimension& units = *output.slot.dimension;
    return day::InfoOf(result.quantity).figure == day::Figure::Difference
               ? ConvertDifference(units, output.slot.currentUnitId, value, output.slot.baseUnitId)
               : units.Convert(output.slot.currentUnitId, value, output.slot.baseUnitId);
}

std::string NonStandardDayDlg::ShownUnit(const day::DayResultInfo& result) const
{
    const QuantityShown& as = ShownAs(result.quantity);
    if (as.output == kNoOutput) return day::InfoOf(result.quantity).figure == day::Figure::Percent ? kPercentUnit : "";
    return calculator.OutputOf(static_cast<OutputName>(as.output)).slot.dimension->CurrentUnitName();
}

void NonStandardDayDlg::RefreshResults()
{
    for (int i = 0; i < day::kDayResultCount; ++i) {
        const day::DayResultInfo& result = day::kDayResults[i];
        // Dry air has no dew point: "none", without a unit.
        const bool none = hasDay && std::isnan(results.*result.field);
        std::string value;
        if (hasDay) value = none ? kNoDewPoint : FormatValue(result.format, ShownValue(result));
        dialog->SetText(IDC_DAY_FIRST_VALUE + i, value);
        dialog->SetText(IDC_DAY_FIRST_UNIT + i, none ? std::string() : ShownUnit(result));
    }
}

std::string NonStandardDayDlg::ResultsText() const
{
    std::string text;
    for (int i = 0; i < day::kDayResultCount; ++i) {
        text += day::kDayResults[i].name;
        text += '\t';
        text += TrimBlanks(dialog->GetText(IDC_DAY_FIRST_VALUE + i));
        text += '\t';
        text += dialog->GetText(IDC_DAY_FIRST_UNIT + i);
        text += '\n';
    }
    return text;
}

void NonStandardDayDlg::CopyResults()
{
    dialog->SetClipboardText(ResultsText());
    dialog->Announce(CopiedText(day::kDayResultCount));
}

// A unit change shows the entry's value in the new unit (a temperature
// difference in its degree size); a text that isn't a number stays as typed. A value the day took (with the other entries as
// they stand) is shown as one it takes in the new unit too, and as one that
// brings no fault of an entry checked before the day's fault as typed in the
// old unit: the altitude and the altimeter setting move the bounds of the
// temperature and the airspeed (an outside air temperature 100 K above the
// standard at 5000 m is more than that at 16404.1995 ft, which is
// 5000.000008 m), the temperature that of a dew point; the dew point moves
// the true airspeed of an equivalent one (through the humid density), and
// with an indicated temperature the airspeed moves the static temperature
// that the temperature's bounds and a dew point are held against.
void NonStandardDayDlg::ShowInNewUnit(int entryId, int listId, Dimension& units, int& unitId, bool difference)
{
    const int position = dialog->ComboBox(listId)->GetCurSel();
    if (position < 0) return;
    const int newUnit = units.UnitId(position);
    const std::string text = dialog->GetText(entryId);
    const std::optional<double> value = EntryValue(entryId, text);
    const bool taken = value && Takes(entryId, text);
    const DayFault before = DayOf(TypedTexts()).fault;
    const int oldUnit = unitId;
    unitId = newUnit;
    if (!value) return;
    const double shown = difference ? ConvertDifference(units, newUnit, *value, oldUnit)
                                    : units.Convert(newUnit, *value, oldUnit);
    ShowEntry(entryId, shown, taken, before);
}

void NonStandardDayDlg::AltitudeUnitChanged()
{
    ShowInNewUnit(IDC_DAY_ALTITUDE, IDC_DAY_ALTITUDE_UNITS, *altitudeUnits, altitudeUnitId, false);
}

void NonStandardDayDlg::SettingUnitChanged()
{
    ShowInNewUnit(IDC_DAY_SETTING, IDC_DAY_SETTING_UNITS, *settingUnits, settingUnitId, false);
}

void NonStandardDayDlg::TemperatureUnitChanged()
{
    const bool deviation = TemperatureGiven() == day::TemperatureGiven::Deviation;
    ShowInNewUnit(IDC_DAY_TEMPERATURE, IDC_DAY_TEMPERATURE_UNITS, *temperatureUnits, temperatureUnitId, deviation);
}

// A relative humidity has one unit, %; a dew point is re-expressed.
void NonStandardDayDlg::HumidityUnitChanged()
{
    if (HumidityGiven() != day::HumidityGiven::DewPoint) return;
    ShowInNewUnit(IDC_DAY_HUMIDITY, IDC_DAY_HUMIDITY_UNITS, *dewPointUnits, dewPointUnitId, false);
}

// Another way of giving the altitude shows the last day's in that way: its
// pressure altitude, or the reading of an altimeter set to the altimeter
// setting as it stands (none while that is not a number).
void NonStandardDayDlg::AltitudeChoiceChanged()
{
    ShowChoices();
    if (!hasDay) return;
    double altitude = results.pressureAltitude;  // m
    if (AltitudeGiven() == day::AltitudeGiven::AltimeterReading) {
        const double setting = settingUnits->Convert(unit::kPascals, NumberOf(dialog->GetText(IDC_DAY_SETTING)),
                                                     settingUnitId);
        altitude -= day::PressureAltitudeOf(setting);
    }
    if (std::isfinite(altitude))
        ShowLastDay(IDC_DAY_ALTITUDE, altitudeUnits->Convert(altitudeUnitId, altitude, unit::kMeters));
}

// Another way of giving the temperature shows the last day's in that way; an
// indicated temperature at the recovery factor as it stands (none while that
// is not a number within 0 ... 1).
void NonStandardDayDlg::TemperatureChoiceChanged()
{
    ShowChoices();
    if (!hasDay) return;
    double shown = 0;
    switch (TemperatureGiven()) {
    case day::TemperatureGiven::Deviation:
        shown = ConvertDifference(*temperatureUnits, temperatureUnitId, results.deviation, unit::kKelvin);
        break;
    case day::TemperatureGiven::OutsideAir:
        shown = temperatureUnits->Convert(temperatureUnitId, results.oat, unit::kKelvin);
        break;
    case day::TemperatureGiven::Indicated: {
        const double k = NumberOf(dialog->GetText(IDC_DAY_RECOVERY));
        if (!(k >= day::kLowestRecoveryFactor && k <= day::kHighestRecoveryFactor)) return;
        const CAtmosphere& model = day::ThisThreadsModel().Get();
        shown = temperatureUnits->Convert(temperatureUnitId, model.TotalTemperature(results.oat, results.mach, k),
                                          unit::kKelvin);
        break;
    }
    }
    ShowLastDay(IDC_DAY_TEMPERATURE, shown);
}

// Another way of giving the humidity shows the last day's in that way (dry
// air's dew point is none); dry air has nothing to show.
void NonStandardDayDlg::HumidityChoiceChanged()
{
    const day::HumidityGiven given = HumidityGiven();
    FillHumidityUnits(given);
    ShowChoices();
    if (!hasDay) return;
    if (given == day::HumidityGiven::DewPoint && !std::isnan(results.dewPoint))
        ShowLastDay(IDC_DAY_HUMIDITY, dewPointUnits->Convert(dewPointUnitId, results.dewPoint, unit::kKelvin));
    else if (given == day::HumidityGiven::RelativeHumidity)
        ShowLastDay(IDC_DAY_HUMIDITY, results.relativeHumidity);
}

// Another kind of airspeed shows the last day's airspeed of that kind; a
// Mach number has no unit.
void NonStandardDayDlg::SpeedKindChanged()
{
    const EntryKind* kind = DaySpeedKindAt(dialog->ComboBox(IDC_DAY_SPEED_KIND)->GetCurSel());
    if (kind == nullptr) return;
    const bool mach = unit::IsPureNumber(kind->baseUnitId);
    dialog->EnableControl(IDC_DAY_SPEED_UNITS, !mach);
    if (!hasDay) return;
    const double value = results.*kind->dayField;
    ShowLastDay(IDC_DAY_SPEED, mach ? value : speedUnits->Convert(speedUnitId, value, unit::kMetresPerSecond));
}

void NonStandardDayDlg::SpeedUnitChanged()
{
    if (!SpeedIsPureNumber()) {
        ShowInNewUnit(IDC_DAY_SPEED, IDC_DAY_SPEED_UNITS, *speedUnits, speedUnitId, false);
        return;
    }
    // A Mach number has no unit: the list keeps the unit of a speed to come.
    const int position = dialog->ComboBox(IDC_DAY_SPEED_UNITS)->GetCurSel();
    if (position >= 0) speedUnitId = speedUnits->UnitId(position);
}

}  // namespace vennic
