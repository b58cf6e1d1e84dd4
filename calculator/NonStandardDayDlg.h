// The "Non-Standard Day" window of the calculator: the altitude as a
// pressure altitude or as an altimeter's reading at its altimeter setting;
// the outside air temperature, its deviation from the standard temperature or
// a probe's indicated temperature with its recovery factor; dry air, a dew
// point or a relative humidity; and one airspeed (VCAS, VEQV, VTAS or MACH),
// each in a unit of its own. The day's results are the day library's table
// (day::kDayResults), each in the unit of the main dialog's output of the
// same quantity. The logic talks to its window only through the toolkit's
// Qt-free interface; the view code (NonStandardDayView.h) shows it without a
// modal run.
#pragma once

#include "atmosphere/Day/NonStandardDay.h"
#include "toolkit/api/Dialog.h"
#include "toolkit/api/DialogTemplate.h"
#include "units/Dimension.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vennic {

class VennicDlg;

// Controls of the window, in the order of its template. The radio buttons of
// each way of giving an entry have ids of their own range.
inline constexpr int IDD_NONSTANDARD_DAY = 135;
inline constexpr int IDC_DAY_PRESSURE_ALTITUDE_CHOICE = 2001;  // the altitude is the pressure altitude
inline constexpr int IDC_DAY_ALTIMETER_CHOICE = 2002;          // the altitude is an altimeter's reading
inline constexpr int IDC_DAY_ALTITUDE_LABEL = 2003;            // "Pressure Altitude" or "Altimeter Reading"
inline constexpr int IDC_DAY_ALTITUDE = 2004;                  // altitude entry
inline constexpr int IDC_DAY_ALTITUDE_UNITS = 2005;            // its unit list
inline constexpr int IDC_DAY_SETTING = 2006;                   // altimeter setting entry; active for a reading
inline constexpr int IDC_DAY_SETTING_UNITS = 2007;             // its pressure unit list
inline constexpr int IDC_DAY_OAT_CHOICE = 2008;                // the temperature is the outside air temperature
inline constexpr int IDC_DAY_DEVIATION_CHOICE = 2009;          // the temperature is the deviation from standard
inline constexpr int IDC_DAY_INDICATED_CHOICE = 2010;          // the temperature is a probe's indicated one
inline constexpr int IDC_DAY_TEMPERATURE = 2011;               // temperature entry
inline constexpr int IDC_DAY_TEMPERATURE_UNITS = 2012;         // C, F, K
inline constexpr int IDC_DAY_RECOVERY = 2013;                  // recovery factor; active for an indicated one
inline constexpr int IDC_DAY_DRY_CHOICE = 2014;                // dry air
inline constexpr int IDC_DAY_DEW_POINT_CHOICE = 2015;          // the humidity is the dew point
inline constexpr int IDC_DAY_RELATIVE_HUMIDITY_CHOICE = 2016;  // the humidity is the relative humidity
inline constexpr int IDC_DAY_HUMIDITY = 2017;                  // humidity entry; inactive for dry air
inline constexpr int IDC_DAY_HUMIDITY_UNITS = 2018;            // C, F, K for a dew point; % for a humidity
inline constexpr int IDC_DAY_SPEED_KIND = 2019;                // CAS, EAS, TAS, Mach
inline constexpr int IDC_DAY_SPEED = 2020;                     // airspeed entry
inline constexpr int IDC_DAY_SPEED_UNITS = 2021;               // its unit list; inactive for Mach
inline constexpr int IDC_DAY_COMPUTE = 2022;                   // "Compute", the default button
inline constexpr int IDC_DAY_FROM_CALCULATOR = 2023;           // takes the main dialog's values again
inline constexpr int IDC_DAY_FIRST_VALUE = 2101;               // value texts, one per result, in order
inline constexpr int IDC_DAY_FIRST_UNIT = 2201;                // unit texts, one per result, in order

const toolkit::DialogTemplate& NonStandardDayTemplate();

class NonStandardDayDlg {
public:
    // window: built from NonStandardDayTemplate(), owned by the main dialog's window.
    NonStandardDayDlg(VennicDlg& calculator, std::unique_ptr<toolkit::Dialog> window);
    NonStandardDayDlg(const NonStandardDayDlg&) = delete;
    NonStandardDayDlg& operator=(const NonStandardDayDlg&) = delete;

    toolkit::Dialog& Window() { return *dialog; }

    // What a screen reader calls a control (an IDC_DAY_ id) once the label
    // it was named after says another thing; the view sets it, since the
    // toolkit names a control after its label once, when it builds it.
    using ControlNamer = std::function<void(int id, const std::string& name)>;
    void SetControlNamer(ControlNamer namer) { nameControl = std::move(namer); }

    // Fills the lists and starts from the main dialog's values.
    void Start();
    // Pressure altitude and airspeed = the altitude and VCAS the main
    // dialog's outputs show, in the units of its entries (its "Altitude"
    // output's while its altitude entry is a density or a pressure, its "VCAS"
    // output's while its speed entry is no airspeed), deviation 0, dry air
    // (the altimeter setting and the recovery factor keep their texts); then
    // computes.
    void TakeCalculatorValues();
    // Reads the active entries and computes the day; a refused entry gets a
    // message that names it and its range, and nothing else changes.
    void Compute();
    // Every result again, in the units the main dialog shows now.
    void RefreshResults();
    // The results as text on the clipboard, as the main dialog copies its own.
    void CopyResults();
    std::string ResultsText() const;

    bool HasDay() const { return hasDay; }
    const day::DayResults& Day() const { return results; }

private:
    void ConnectEvents();
    void AltitudeUnitChanged();
    void SettingUnitChanged();
    void TemperatureUnitChanged();
    void HumidityUnitChanged();
    void AltitudeChoiceChanged();
    void TemperatureChoiceChanged();
    void HumidityChoiceChanged();
    void SpeedKindChanged();
    void SpeedUnitChanged();
    // The entry entryId shows its value in the unit newly chosen in listId,
    // a list of the quantity units; unitId, the entry's unit, becomes the new one.
    void ShowInNewUnit(int entryId, int listId, Dimension& units, int& unitId, bool difference);
    // Entries active for the choices made, the altitude's label after its choice.
    void ShowChoices();
    // The humidity unit list of the humidity's way of giving: C, F, K for a
    // dew point (its last unit shown), "%" for a relative humidity.
    void FillHumidityUnits(day::HumidityGiven given);
    day::AltitudeGiven AltitudeGiven() const;
    day::TemperatureGiven TemperatureGiven() const;
    day::HumidityGiven HumidityGiven() const;
    day::AirspeedKind SpeedKind() const;
    // Whether the chosen airspeed is a pure number (a Mach number), which has no unit.
    bool SpeedIsPureNumber() const;

    // The texts of the entries.
    struct EntryTexts {
        std::string altitude;
        std::string setting;
        std::string temperature;
        std::string recovery;
        std::string humidity;
        std::string speed;
    };
    EntryTexts TypedTexts() const;
    // The text of an entry (an IDC_DAY_ entry id) in texts.
    static std::string& TextOf(EntryTexts& texts, int entryId);
    // The entries of these texts in SI units, in the chosen units and ways of
    // giving them and airspeed kind. Only the entries the choices make active
    // are read; a text that is not a number is NaN, which the day refuses in
    // the order it checks its entries.
    day::DayEntries ReadEntries(const EntryTexts& texts);
    // The message of a refusal, the range in the refused entry's unit.
    std::string FaultMessageOf(day::DayFault fault);
    // The day of these texts, or the first entry it can't be computed for.
    day::DayOutcome DayOf(const EntryTexts& texts);
    // Whether the day takes the entry (an IDC_DAY_ entry id) with this text,
    // the other entries as typed: it names no fault of that entry (one of an
    // entry checked before it leaves that unknown, and counts as taken), and
    // no fault of an entry checked before that of before, the day's fault with
    // the entry as it was (AltimeterSetting, the first checked: any). The
    // altitude and the altimeter setting move the bounds of the entries after
    // them (the standard temperature an outside air temperature is held
    // against, the true airspeed of a CAS or EAS), the temperature that of a
    // dew point.
    bool Takes(int entryId, const std::string& text, day::DayFault before = day::DayFault::AltimeterSetting);
    // The entry shows value, in its current unit. taken: the value is one the
    // day took, and is then shown as one it takes (rounded towards the inside
    // of its range where the nearest four decimals would fall outside);
    // before: as for Takes.
    void ShowEntry(int entryId, double value, bool taken, day::DayFault before = day::DayFault::AltimeterSetting);
    // The last day's value of an entry in another way of giving it (or of
    // another airspeed kind), in the entry's current unit: shown as one that
    // gives a whole day with the other entries as typed where one of its
    // roundings does (the static temperature of an indicated temperature to
    // four decimals moves against a dew point), else as one the day takes.
    void ShowLastDay(int entryId, double value);
    // The number an entry (an IDC_DAY_ entry id) with this text stands for,
    // in its current unit: the unrounded value ShowEntry last showed there
    // while the entry shows that text and the user hasn't edited it since,
    // else the number of the text.
    // So a unit change re-expresses the value itself, and stepping through a
    // unit list by its arrow keys, one unit change per unit passed, doesn't
    // round the entry to four decimals of every unit on the way (1013.25 mBAR
    // through "BAR", 1.0132, to "In Hg" would be 29.9185, not 29.92).
    std::optional<double> EntryValue(int entryId, const std::string& text) const;
    // The value of a result in the unit of its main-dialog output, and that unit's name.
    double ShownValue(const day::DayResultInfo& result) const;
    std::string ShownUnit(const day::DayResultInfo& result) const;

    VennicDlg& calculator;
    std::unique_ptr<toolkit::Dialog> dialog;
    ControlNamer nameControl;
    std::unique_ptr<Dimension> altitudeUnits;
    std::unique_ptr<Dimension> settingUnits;
    std::unique_ptr<Dimension> temperatureUnits;
    std::unique_ptr<Dimension> dewPointUnits;
    std::unique_ptr<Dimension> speedUnits;
    int altitudeUnitId = 0;     // unit of the altitude entry's text
    int settingUnitId = 0;      // unit of the altimeter setting entry's text
    int temperatureUnitId = 0;  // unit of the temperature entry's text
    int dewPointUnitId = 0;     // unit of the humidity entry's text while it is a dew point
    int speedUnitId = 0;        // unit of the airspeed entry's text
    // What ShowEntry last showed in each entry (by IDC_DAY_ id): its text
    // and the unrounded value, in the entry's unit then.
    struct ShownEntry {
        std::string text;
        double value;
    };
    std::map<int, ShownEntry> shownEntries;
    bool hasDay = false;
    day::DayResults results;
};

}  // namespace vennic
