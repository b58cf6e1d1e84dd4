// The two entries and the master values: an entry, in the unit of its kind,
// becomes a master value (altitude in m, true airspeed in m/s), and the
// master values, or the last evaluation, are shown again as entries.
#include "calculator/EntryKinds.h"
#include "calculator/Vennic_Defines.h"
#include "calculator/VennicDlg.h"

#include <cmath>

extern const char kInputHandlerConvertRevision[] = "%Z% Vennic QK0002:09 InputHandlerConvert $Revision: 1.4 $";

namespace vennic {

namespace {

// 1 / 1.225 (m^3/kg): the density ratio's reference density.
constexpr double kInverseReferenceDensity = 0.8163265306122448;

}  // namespace

// An entry becomes a master value by the conversion of its kind's
// description, from the entry's unit through the kind's base unit.
MasterValue VennicDlg::ConvertEntry(const EntryRow& row, double entry)
{
    const EntryKind& kind = DescriptionOf(*row.kind, row.isSpeed);
    // A Mach number has no unit to convert from.
    const double value = row.kind->classCode == kDimensionlessClass
                             ? entry
                             : row.kind->dimension->Convert(kind.baseUnitId, entry, row.unitId);
    return kind.toMaster(*this, value);
}

bool VennicDlg::ConvertAltitudeInput()
{
    // A relation that has no altitude for the entry (a pressure of zero or
    // less, a density search that doesn't end) is an input error like any
    // altitude out of range, although its result, -1 m, lies inside the range.
    const MasterValue converted = ConvertEntry(altitudeRow, altitudeRow.entry);
    masterAltitude = converted.value;
    return AcceptMaster(altitudeRow, converted.noValue);
}

bool VennicDlg::ConvertSpeedInput()
{
    const MasterValue converted = ConvertEntry(speedRow, speedRow.entry);
    masterAirspeed = converted.value;
    return AcceptMaster(speedRow, converted.noValue);
}

// Before the first evaluation the master value itself is shown; afterwards
// a density, pressure or speed entry shows the evaluated quantity of its kind.
void VennicDlg::ShowEvaluated(EntryRow& row)
{
    const EntryKind& kind = DescriptionOf(*row.kind, row.isSpeed);
    if (results != nullptr && kind.shown != nullptr) {
        ShowEntry(row, results->*kind.shown, kind.baseUnitId);
    } else {
        ShowEntry(row, row.master, row.SliderKind().baseUnitId);
    }
}

void VennicDlg::ShowAltitudeInput() { ShowEvaluated(altitudeRow); }

void VennicDlg::ShowSpeedInput() { ShowEvaluated(speedRow); }

double VennicDlg::DensityRatioRoot(double altitude)
{
    CAtmosphere model(0);
    const double density = model.GasDensity(model.TemperatureAt(altitude), model.PressureAt(altitude));
    return std::sqrt(density * kInverseReferenceDensity);
}

}  // namespace vennic
