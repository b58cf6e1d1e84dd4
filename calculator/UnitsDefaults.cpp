// The three default-unit buttons: every output with a unit, both entries and
// the unit each input kind remembers switch to one unit set at once. Nothing
// is recomputed; only the units change.
#include "calculator/SpokenText.h"
#include "calculator/Vennic_Defines.h"
#include "calculator/VennicDlg.h"
#include "units/UnitTable.h"

namespace vennic {

void VennicDlg::ApplyUnitSet(int unitSet)
{
    dialog->UpdateData(true);
    // The temperatures have no default handling: every set shows them in C.
    for (OutputName name : {OutputName::Altitude, OutputName::Density, OutputName::StaticPressure,
                            OutputName::TotalPressure, OutputName::ImpactPressure, OutputName::DynamicPressure,
                            OutputName::Vtas, OutputName::Vcas, OutputName::Veqv, OutputName::SonicSpeed}) {
        OutputToUnitSet(OutputAt(name), unitSet);
    }

    for (EntryRow* row : {&altitudeRow, &speedRow}) {
        // With "MACH" current this is the pure number's unit, without a name.
        row->unitId = row->kind->dimension->DefaultUnitId(unitSet);
        row->unitText = row->kind->dimension->DefaultUnitName(unitSet);
        // Every kind remembers the set's unit, except "MACH", which has none.
        for (QuantitySlot& kind : row->kinds) {
            if (!unit::IsPureNumber(kind.baseUnitId)) kind.unitIndex = kind.dimension->DefaultUnitIndex(unitSet);
        }
    }

    ShowAltitudeInput();
    ShowSpeedInput();
    TellSliderScale(altitudeRow);
    TellSliderScale(speedRow);
    dialog->UpdateData(false);
    OutputUnitsChanged();
    dialog->Announce(UnitSetText(unitSet));
}

}  // namespace vennic
