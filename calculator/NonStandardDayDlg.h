// The "Non-Standard Day" window of the calculator: a pressure altitude, the
// outside air temperature or its deviation from the standard temperature,
// and one airspeed (VCAS, VEQV, VTAS or MACH), each in a unit of its own; the
// day's temperatures, pressure, density, ratios, density altitude and
// airspeeds, each in the unit of the main dialog's output of the same
// quantity. The logic talks to its window only through the toolkit's Qt-free
// interface; the view code (NonStandardDayView.h) shows it without a modal run.
#pragma once

#include "atmosphere/Day/NonStandardDay.h"
#include "toolkit/api/Dialog.h"
#include "toolkit/api/DialogTemplate.h"
#include "units/Dimension.h"

#include <memory>
#include <string>

namespace vennic {

class VennicDlg;

// Controls of the window.
inline constexpr int IDD_NONSTANDARD_DAY = 135;
inline constexpr int IDC_DAY_ALTITUDE = 2001;           // pressure altitude entry
inline constexpr int IDC_DAY_ALTITUDE_UNITS = 2002;     // its unit list
inline constexpr int IDC_DAY_OAT_CHOICE = 2003;         // the temperature is the outside air temperature
inline constexpr int IDC_DAY_DEVIATION_CHOICE = 2004;   // the temperature is the deviation from standard
inline constexpr int IDC_DAY_TEMPERATURE = 2005;        // temperature entry
inline constexpr int IDC_DAY_TEMPERATURE_UNITS = 2006;  // C, F, K
inline constexpr int IDC_DAY_SPEED_KIND = 2007;         // CAS, EAS, TAS, Mach
inline constexpr int IDC_DAY_SPEED = 2008;              // airspeed entry
inline constexpr int IDC_DAY_SPEED_UNITS = 2009;        // its unit list; inactive for Mach
inline constexpr int IDC_DAY_COMPUTE = 2010;            // "Compute", the default button
inline constexpr int IDC_DAY_FROM_CALCULATOR = 2011;    // takes the main dialog's values again
inline constexpr int IDC_DAY_FIRST_VALUE = 2101;        // value texts, one per result, in order
inline constexpr int IDC_DAY_FIRST_UNIT = 2201;         // unit texts, one per result, in order

const toolkit::DialogTemplate& NonStandardDayTemplate();

// One result of the window: its label, the field it shows, and the main
// dialog's output whose unit it takes.
struct DayResultRow {
    const char* name;
    double day::DayResults::*field;
    int outputName;      // an OutputName, or -1 for a pure number
    bool isDifference;   // a temperature difference: the unit's degree size
    const char* format;  // printf format of the value text
};
inline constexpr int kDayResultCount = 17;
extern const DayResultRow kDayResultRows[kDayResultCount];

class NonStandardDayDlg {
public:
    // window: built from NonStandardDayTemplate(), owned by the main dialog's window.
    NonStandardDayDlg(VennicDlg& calculator, std::unique_ptr<toolkit::Dialog> window);
    NonStandardDayDlg(const NonStandardDayDlg&) = delete;
    NonStandardDayDlg& operator=(const NonStandardDayDlg&) = delete;

    toolkit::Dialog& Window() { return *dialog; }

    // Fills the lists and starts from the main dialog's values.
    void Start();
    // Pressure altitude and airspeed = the altitude and VCAS the main
    // dialog's outputs show, deviation 0; then computes.
    void TakeCalculatorValues();
    // Reads the three entries and computes the day; a refused entry gets a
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
    void TemperatureUnitChanged();
    void TemperatureChoiceChanged();
    void SpeedKindChanged();
    void SpeedUnitChanged();
    bool DeviationChosen() const;
    day::AirspeedKind SpeedKind() const;

    // The texts of the three entries.
    struct EntryTexts {
        std::string altitude;
        std::string temperature;
        std::string speed;
    };
    EntryTexts TypedTexts() const;
    // The entries of these texts in SI units, in the chosen units, way of
    // giving the temperature and airspeed kind; the first entry that is not a
    // number, or None.
    day::DayFault ReadEntries(const EntryTexts& texts, day::DayEntries& entries);
    // The day of these texts, or the first entry it can't be computed for.
    day::DayOutcome DayOf(const EntryTexts& texts);
    // Whether the day takes the entry (an IDC_DAY_ entry id) with this text,
    // the other entries as typed: it names no fault of that entry (one of an
    // entry before it leaves that unknown, and counts as taken). The
    // pressure altitude moves the bounds of the entries after it (the
    // standard temperature an outside air temperature is held against, the
    // true airspeed of a CAS or EAS): an altitude is taken only where the day
    // names no fault earlier than before, the day's fault with the altitude
    // as it was (PressureAltitude: any).
    bool Takes(int entryId, const std::string& text, day::DayFault before = day::DayFault::PressureAltitude);
    // The entry shows value, in its current unit. taken: the value is one the
    // day took, and is then shown as one it takes (rounded towards the inside
    // of its range where the nearest four decimals would fall outside);
    // before: for the altitude, as for Takes.
    void ShowEntry(int entryId, double value, bool taken, day::DayFault before = day::DayFault::PressureAltitude);
    // The value of a result row in the unit of its main-dialog output, and that unit's name.
    double ShownValue(const DayResultRow& row) const;
    std::string ShownUnit(const DayResultRow& row) const;

    VennicDlg& calculator;
    std::unique_ptr<toolkit::Dialog> dialog;
    std::unique_ptr<Dimension> altitudeUnits;
    std::unique_ptr<Dimension> temperatureUnits;
    std::unique_ptr<Dimension> speedUnits;
    int altitudeUnitId = 0;     // unit of the altitude entry's text
    int temperatureUnitId = 0;  // unit of the temperature entry's text
    int speedUnitId = 0;        // unit of the airspeed entry's text
    bool hasDay = false;
    day::DayResults results;
};

}  // namespace vennic
