#include "units/Dimension.h"

#include <algorithm>
#include <cstring>

#include "toolkit/api/ComboBox.h"
#include "utilities/ConfigControl/ConfigControl.h"

extern const char kLengthRevision[];
extern const char kSpeedRevision[];
extern const char kTemperatureRevision[];
extern const char kNonDimensionalRevision[];
extern const char kDensityRevision[];
extern const char kPressureRevision[];

namespace {

constexpr char kDimensionRevision[] = "%Z% Dimension QK2021:003 Dimension $Revision: 1.2 $";

// Mass, Force, Power and Torque belong to the library's revision history,
// although it offers no class for them.
constexpr char kMassRevision[] = "%Z% Dimension QK2021:005 Mass $Revision: 1.1 $";
constexpr char kForceRevision[] = "%Z% Dimension QK2021:008 Force $Revision: 1.1 $";
constexpr char kPowerRevision[] = "%Z% Dimension QK2021:009 Power $Revision: 1.1 $";
constexpr char kTorqueRevision[] = "%Z% Dimension QK2021:010 Torque $Revision: 1.1 $";

// The library's modules in the order of its revision report.
const char* const kModuleIdentifications[] = {
    kDimensionHeaderRevision, kDimensionRevision,      kLengthRevision,  kMassRevision,
    kSpeedRevision,           kTemperatureRevision,    kForceRevision,   kPowerRevision,
    kTorqueRevision,          kNonDimensionalRevision, kDensityRevision, kPressureRevision,
};

// Set by the first quantity object of the run; the report is written once.
bool revisionsRegistered = false;

void RegisterDimensionRevisions()
{
    if (revisionsRegistered) {
        return;
    }
    revisionsRegistered = true;
    // A report that can't be created is no reason to stop: the registrations
    // then write nothing.
    OpenRevisionReport("Dimension Class ");
    for (const char* identification : kModuleIdentifications) {
        RegisterRevision(identification);
    }
    CloseRevisionReport();
}

}  // namespace

Dimension::Dimension()
{
    units.reserve(20);
    RegisterDimensionRevisions();
}

double Dimension::Convert(int /*toUnit*/, double /*value*/, int /*fromUnit*/) { return 0.0; }

double Dimension::StepFactor(int /*unit*/) { return 0.0; }

int Dimension::AddUnit(const char* name, int unitId)
{
    currentUnit.unitId = unitId;
    const std::size_t length = std::min(std::strlen(name), std::size_t{UnitEntry::kNameCapacity - 1});
    std::memcpy(currentUnit.name, name, length);
    currentUnit.name[length] = '\0';
    units.push_back(currentUnit);
    return static_cast<int>(units.size()) - 1;
}

const char* Dimension::UnitName(int index)
{
    SelectUnit(index);
    return currentUnit.name;
}

int Dimension::UnitId(int index)
{
    SelectUnit(index);
    return currentUnit.unitId;
}

void Dimension::SelectUnit(int index)
{
    // Indices come from the lists themselves, but a list without a selection
    // reports -1: such an index keeps the current unit instead of reading
    // outside the list.
    if (index >= 0 && static_cast<std::size_t>(index) < units.size()) {
        currentUnit = units[static_cast<std::size_t>(index)];
    }
}

int Dimension::DefaultUnitIndex(int unitSet) const
{
    switch (unitSet) {
    case kEnglishUnits: return englishIndex;
    case kAviationUnits: return aviationIndex;
    default: return siIndex;
    }
}

const char* Dimension::DefaultUnitName(int unitSet) { return UnitName(DefaultUnitIndex(unitSet)); }

int Dimension::DefaultUnitId(int unitSet) { return UnitId(DefaultUnitIndex(unitSet)); }

const char* Dimension::CurrentUnitName() const { return currentUnit.name; }

void Dimension::FillComboBox(CComboBox& box, std::string& firstName, int& firstUnitId)
{
    for (int i = 0; i < unitCount; ++i) {
        box.InsertString(i, units[static_cast<std::size_t>(i)].name);
    }
    firstUnitId = UnitId(0);
    firstName = currentUnit.name;
}

void Dimension::AddUnits(std::span<const unit::Unit> records)
{
    for (const unit::Unit& unit : records) {
        AddUnit(unit.name, unit.id);
    }
    table = records;
    unitCount = static_cast<int>(records.size());
}

std::optional<unit::Quantity> Dimension::QuantityOf(int unitId) const
{
    const unit::Unit* found = Record(unitId);
    if (found == nullptr) return std::nullopt;
    return found->quantity;
}

void Dimension::SetDefaultUnits(int englishId, int siId, int aviationId)
{
    englishIndex = IndexOf(englishId);
    siIndex = IndexOf(siId);
    aviationIndex = IndexOf(aviationId);
}

int Dimension::IndexOf(int unitId) const
{
    const auto found = std::find_if(units.begin(), units.end(),
                                    [unitId](const UnitEntry& unit) { return unit.unitId == unitId; });
    return found == units.end() ? 0 : static_cast<int>(found - units.begin());
}

double Dimension::ToBase(double value, int fromUnit) const
{
    // value - 0 is value itself, signed zeros included.
    const unit::Unit* source = Record(fromUnit);
    return source == nullptr ? value : (value - source->zero) * source->toBase;
}

double Dimension::FromBase(const unit::Unit& target, double base)
{
    // Only a non-zero reading is added: base * fromBase + 0 would turn -0 into 0.
    const double scaled = base * target.fromBase;
    return target.zero == 0.0 ? scaled : scaled + target.zero;
}

double Dimension::ConvertByFactors(int toUnit, double value, int fromUnit) const
{
    const unit::Unit* target = Record(toUnit);
    return target == nullptr ? value : FromBase(*target, ToBase(value, fromUnit));
}

double Dimension::StepFactorOf(int unit) const
{
    const unit::Unit* found = Record(unit);
    return found == nullptr ? 1.0 : found->stepFactor;
}

double ConvertDifference(Dimension& units, int toUnit, double value, int fromUnit)
{
    return units.Convert(toUnit, value, fromUnit) - units.Convert(toUnit, 0.0, fromUnit);
}
