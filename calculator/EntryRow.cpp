// The handlers of either side of the input group, over its EntryRow: the
// unit list, the kind list, the spin button, the slider, showing the master
// value as an entry and accepting a converted one; and each side's own
// handlers (the altitude-related and the speed-related row), which call them
// with their row.
#include "calculator/EntryRow.h"

#include "calculator/EntryRounding.h"
#include "calculator/SliderScale.h"
#include "calculator/Vennic_Defines.h"
#include "calculator/VennicDlg.h"
#include "toolkit/api/NumberText.h"
#include "units/UnitTable.h"
#include "utilities/TextFunctions/TextFunctions.h"

#include <cmath>

namespace vennic {

namespace {

constexpr int kEntryDecimals = 4;

// Whether a master value converted from an entry is refused: it has none
// (noValue), or lies outside the row's range.
bool Refused(const EntryRow& row, double master, bool noValue)
{
    return MasterRefused({master, noValue}, row.lowest, row.highest);
}

}  // namespace

void VennicDlg::FillUnits(EntryRow& row)
{
    dialog->UpdateData(true);
    CComboBox& list = *dialog->ComboBox(row.ids.unitList);
    list.ResetContent();
    row.kind->dimension->FillComboBox(list, row.unitText, row.unitId);
    dialog->UpdateData(false);
}

void VennicDlg::UnitChanged(EntryRow& row)
{
    dialog->UpdateData(true);
    const int position = SelectedPosition(row.ids.unitList);
    if (position < 0) return;
    row.unitId = row.kind->dimension->UnitId(position);
    row.unitText = row.kind->dimension->UnitName(position);
    row.kind->unitIndex = position;
    ShowInput(row);
    dialog->UpdateData(false);
}

void VennicDlg::KindChanged(EntryRow& row)
{
    dialog->UpdateData(true);
    const int position = SelectedPosition(row.ids.kindList);
    if (position < 0 || position >= static_cast<int>(row.kinds.size())) return;
    QuantitySlot& kind = row.kinds[static_cast<std::size_t>(position)];
    row.kind = &kind;
    if (unit::IsPureNumber(kind.baseUnitId)) {
        // A pure number has no units: the list keeps the previous kind's
        // units, inactive, and unitId its id, which no conversion of a pure
        // number reads.
        dialog->EnableControl(row.ids.unitList, false);
    } else {
        dialog->EnableControl(row.ids.unitList, true);
        FillUnits(row);
        // The unit this kind had last.
        row.unitId = kind.dimension->UnitId(kind.unitIndex);
        row.unitText = kind.dimension->UnitName(kind.unitIndex);
    }
    row.kindText = kind.name;
    ShowInput(row);
    dialog->UpdateData(false);
}

void VennicDlg::Spin(EntryRow& row, int delta)
{
    dialog->UpdateData(true);
    row.entry = SpinValue(*row.kind, row.unitId, ReadLeadingNumber(row.entryText), delta);
    row.entryText = FormatNumber(row.entry, kEntryDecimals);
    dialog->UpdateData(false);
    // The stepped entry is a number now. The other one is the user's text: a
    // slip there is refused as "Enter" refuses it, not read as another number
    // (an empty one still reads as 0, as it always did for a spin).
    const EntryRow& other = &row == &altitudeRow ? speedRow : altitudeRow;
    if (other.entryText.find_first_not_of(" \t") != std::string::npos && !toolkit::ParseNumber(other.entryText)) {
        ReportUnreadInput(other.isSpeed, other.entryText);
    } else {
        EnterValues(EntryReading::LeadingNumber);
    }
    PlaceSlider(row);
}

void VennicDlg::PlaceSlider(EntryRow& row)
{
    dialog->SetSliderPos(row.ids.slider, SliderPosition(std::fabs(row.SliderKind().minimum) + row.master, row.span),
                         true);
    TellSliderScale(row);
}

void VennicDlg::ReadSlider(EntryRow& row)
{
    dialog->UpdateData(true);
    row.master = dialog->GetSliderPos(row.ids.slider) * row.span * 0.01 + row.SliderKind().minimum;
    Recalculate();
    ShowInput(row);
    dialog->UpdateData(false);
}

void VennicDlg::TellSliderScale(EntryRow& row)
{
    // The slider stands for the master value (altitude, true airspeed): in the
    // entry's unit when that is a length or speed, else in the base unit.
    const QuantitySlot& sliderKind = row.SliderKind();
    const double lowest = sliderKind.minimum;  // base unit
    const double highest = sliderKind.minimum + row.span;
    const int base = sliderKind.baseUnitId;
    if (sliderKind.dimension && SliderShownIn(*sliderKind.dimension, base, row.unitId)) {
        Dimension& d = *sliderKind.dimension;
        dialog->SetSliderScale(row.ids.slider, d.Convert(row.unitId, lowest, base),
                               d.Convert(row.unitId, highest, base), row.unitText,
                               d.Convert(row.unitId, row.master, base));
    } else {
        dialog->SetSliderScale(row.ids.slider, lowest, highest, row.isSpeed ? "M/s" : "Meters", row.master);
    }
}

void VennicDlg::ShowInput(EntryRow& row)
{
    TellSliderScale(row);
    if (row.isSpeed) {
        ShowSpeedInput();
    } else {
        ShowAltitudeInput();
    }
}

void VennicDlg::ShowEntry(EntryRow& row, double value, int baseUnit)
{
    // A pure number's quantity gives the value back unchanged.
    row.entry = row.kind->dimension->Convert(row.unitId, value, baseUnit);
    // A value taken stays one that is taken when it is entered again in
    // another unit or kind: 15000 m is 9.32256 Miles, whose nearest four
    // decimals, 9.3226 Miles, are 15000.06 m. A value refused is shown at
    // its nearest four decimals.
    double shown = row.entry;
    if (!row.OutOfRange(row.master)) {
        const auto taken = [&](double entry) { return TakesEntry(row, entry); };
        shown = RoundedInside(row.entry, kEntryDecimals, taken);
        // The speed entry is converted at the altitude entry's altitude: a
        // speed at its limit that "Enter" takes now is kept taken where four
        // decimals of the altitude allow (700 m/s true at 5000 m entered as
        // 542.6326 M/s equivalent is more than 700 m/s at 2.6998 Nmiles,
        // 5000.03 m, and 700 m/s at 2.6997 Nmiles).
        const std::optional<double> speed = toolkit::ParseNumber(speedRow.entryText);
        if (&row == &altitudeRow && speed && SpeedTakenAt(*speed, masterAltitude)) {
            const auto keepsSpeed = [&](double entry) {
                return taken(entry) && SpeedTakenAt(*speed, ConvertEntry(row, entry).value);
            };
            const double keeping = RoundedInside(row.entry, kEntryDecimals, keepsSpeed);
            if (keepsSpeed(keeping)) shown = keeping;
        }
    }
    row.entryText = FormatNumber(shown, kEntryDecimals);
}

bool VennicDlg::TakesEntry(const EntryRow& row, double entry)
{
    if (row.isSpeed) return SpeedTakenAt(entry, EntryAltitude());
    const MasterValue converted = ConvertEntry(row, entry);
    return !Refused(row, converted.value, converted.noValue);
}

double VennicDlg::EntryAltitude()
{
    const std::optional<double> typed = toolkit::ParseNumber(altitudeRow.entryText);
    if (!typed) return masterAltitude;
    const MasterValue converted = ConvertEntry(altitudeRow, *typed);
    return Refused(altitudeRow, converted.value, converted.noValue) ? masterAltitude : converted.value;
}

bool VennicDlg::SpeedTakenAt(double entry, double altitude)
{
    const double was = masterAltitude;
    masterAltitude = altitude;
    const MasterValue converted = ConvertEntry(speedRow, entry);
    masterAltitude = was;
    return !Refused(speedRow, converted.value, converted.noValue);
}

bool VennicDlg::AcceptMaster(EntryRow& row, bool noValue)
{
    if (sweepActive) {
        row.master = row.Limit(row.master);
        return true;
    }
    if (Refused(row, row.master, noValue)) {
        ReportInputError(row.isSpeed);
        return false;
    }
    return true;
}

// --- the altitude-related row: the master altitude's range is -1000 ... 15000 m

bool VennicDlg::AltitudeOutOfRange(double altitude)
{
    return OutsideRange(altitude, kMinimumAltitude, kMaximumAltitude);
}

double VennicDlg::LimitAltitude(double altitude) { return LimitToRange(altitude, kMinimumAltitude, kMaximumAltitude); }

void VennicDlg::FillAltitudeUnits() { FillUnits(altitudeRow); }

void VennicDlg::AltitudeUnitChanged() { UnitChanged(altitudeRow); }

void VennicDlg::AltitudeKindChanged() { KindChanged(altitudeRow); }

void VennicDlg::AltitudeSpin(int delta) { Spin(altitudeRow, delta); }

double VennicDlg::SpinAltitudeValue(double value, double delta)
{
    return SpinValue(*altitudeRow.kind, altitudeRow.unitId, value, delta);
}

// The slider is always in metres of altitude, whatever kind is entered.
void VennicDlg::PlaceAltitudeSlider() { PlaceSlider(altitudeRow); }

void VennicDlg::ReadAltitudeSlider() { ReadSlider(altitudeRow); }

// --- the speed-related row: the master true airspeed's range is 0 ... 700 m/s;
// "MACH" has no units

bool VennicDlg::SpeedOutOfRange(double speed) { return OutsideRange(speed, kMinimumSpeed, kMaximumSpeed); }

double VennicDlg::LimitSpeed(double speed) { return LimitToRange(speed, kMinimumSpeed, kMaximumSpeed); }

void VennicDlg::FillSpeedUnits() { FillUnits(speedRow); }

void VennicDlg::SpeedUnitChanged() { UnitChanged(speedRow); }

void VennicDlg::SpeedKindChanged() { KindChanged(speedRow); }

void VennicDlg::SpeedSpin(int delta) { Spin(speedRow, delta); }

double VennicDlg::SpinSpeedValue(double value, double delta)
{
    return SpinValue(*speedRow.kind, speedRow.unitId, value, delta);
}

// The slider is always in m/s of true airspeed, whatever kind is entered.
void VennicDlg::PlaceSpeedSlider() { PlaceSlider(speedRow); }

void VennicDlg::ReadSpeedSlider() { ReadSlider(speedRow); }

}  // namespace vennic
