// The two entries and the master values: an entry, in the unit of its kind,
// becomes a master value (altitude in m, true airspeed in m/s), and the
// master values, or the last evaluation, are shown again as entries.
#include "calculator/EntryKinds.h"
#include "calculator/InverseRelations.h"
#include "calculator/VennicDlg.h"

namespace vennic {

// An entry becomes a master value by the conversion of its kind's
// description, from the entry's unit through the kind's base unit, on the
// conversions' standard atmosphere.
MasterValue VennicDlg::ConvertEntry(const EntryRow& row, double entry)
{
    const EntryKind& kind = DescriptionOf(*row.kind);
    return kind.toMaster(ConversionModel(), EntryInBaseUnit(kind, *row.kind->dimension, row.unitId, entry),
                         masterAltitude);
}

CAtmosphere& VennicDlg::ConversionModel()
{
    if (!conversionModel) conversionModel.emplace(0);
    return *conversionModel;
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
    const EntryKind& kind = DescriptionOf(*row.kind);
    if (results != nullptr && kind.shown != nullptr) {
        ShowEntry(row, results->*kind.shown, kind.baseUnitId);
    } else {
        ShowEntry(row, row.master, row.SliderKind().baseUnitId);
    }
}

void VennicDlg::ShowAltitudeInput() { ShowEvaluated(altitudeRow); }

void VennicDlg::ShowSpeedInput() { ShowEvaluated(speedRow); }

double VennicDlg::DensityRatioRoot(double altitude) { return vennic::DensityRatioRoot(ConversionModel(), altitude); }

}  // namespace vennic
