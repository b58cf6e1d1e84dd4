#pragma once
// The family of physical quantities that the calculator reads and shows, each
// with its list of units. A Dimension converts a value between any two of its
// units through the class's base unit, names the default unit of each default
// unit set, gives a per-unit multiplier for spin-button steps and fills a
// drop-down list with its unit names.
//
// Unit identifiers (unit::Id, units/UnitIds.h) are global across the family,
// so one identifier names one unit everywhere; each unit's record
// (units/UnitTable.h) says which quantity it measures. Functions named
// ...Index take or give a position in the unit list; all the others take and
// give identifiers.

#include "units/UnitIds.h"
#include "units/UnitTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CComboBox;

inline constexpr char kDimensionHeaderRevision[] = "%Z% Dimension QK2021:002 Dimension $Revision: 1.2 $";

// One unit of a quantity: its identifier and display name. The name is kept
// in a fixed buffer so that a pointer returned by UnitName or CurrentUnitName
// stays valid for the object's lifetime (it shows the current unit's name).
struct UnitEntry {
    static constexpr int kNameCapacity = 32;  // at most 31 characters and the end mark

    std::int32_t unitId = 0;
    char name[kNameCapacity] = {};
};

// The default unit sets. Any other number is treated as the SI set.
enum UnitSet : int {
    kEnglishUnits = 0,
    kSiUnits = 1,
    kAviationUnits = 2,  // feet, millibar and knots
};

class Dimension {
public:
    Dimension();
    virtual ~Dimension() = default;

    // value, given in unit fromUnit, expressed in unit toUnit. The base class
    // has no units and gives 0.0.
    virtual double Convert(int toUnit, double value, int fromUnit);
    // The multiplier applied to a field's spin-button step while the field
    // is shown in unit. The base class gives 0.0.
    virtual double StepFactor(int unit);

    // Appends a unit, makes it the current unit and returns its index.
    // Names longer than 31 characters are cut to 31.
    int AddUnit(const char* name, int unitId);
    // Make list entry index the current unit and give its name or identifier.
    // An index outside the list leaves the current unit as it is.
    const char* UnitName(int index);
    int UnitId(int index);

    int DefaultUnitIndex(int unitSet) const;
    const char* DefaultUnitName(int unitSet);
    int DefaultUnitId(int unitSet);
    const char* CurrentUnitName() const;
    // How many units a list offers (the first ones of the class's table).
    int UnitCount() const { return unitCount; }
    // The quantity that unitId measures, as its record among this object's
    // units says; nothing for an identifier that isn't one of them.
    std::optional<unit::Quantity> QuantityOf(int unitId) const;

    // Inserts the names of the first unitCount units at positions 0, 1, ...
    // without emptying the box or selecting an entry, then makes the first
    // unit current and hands back its name and identifier.
    void FillComboBox(CComboBox& box, std::string& firstName, int& firstUnitId);

protected:
    // Adds every unit of the table in order and offers all of them in lists;
    // the table's records are those of this object's units from then on.
    void AddUnits(std::span<const unit::Unit> table);
    // The default unit of each set, by identifier; each set's index is the
    // list position of the first unit with that identifier.
    void SetDefaultUnits(int englishId, int siId, int aviationId);

    // The two-step conversion through the base unit by the units' records: a
    // source outside the table is taken as already in the base unit, a target
    // outside it gives value back unchanged.
    double ConvertByFactors(int toUnit, double value, int fromUnit) const;
    // value, given in fromUnit, in the base unit (unchanged for a unit
    // outside the table), and a base value in the record's unit.
    double ToBase(double value, int fromUnit) const;
    static double FromBase(const unit::Unit& target, double base);
    // The record of unitId among the table's; nullptr for none.
    const unit::Unit* Record(int unitId) const { return unit::FindUnit(table, unitId); }
    // The unit's step factor; 1 (the step unchanged) for a unit outside the table.
    double StepFactorOf(int unit) const;

    std::vector<UnitEntry> units;       // in the order added, which is also the order in lists
    std::span<const unit::Unit> table;  // the records of the units added by AddUnits
    int unitCount = 0;                  // how many of the units a list offers; set by each class
    UnitEntry currentUnit;              // a copy of the unit most recently added or looked up
    int englishIndex = 0;               // default unit of each set, as an index into units
    int siIndex = 0;
    int aviationIndex = 0;

private:
    void SelectUnit(int index);
    int IndexOf(int unitId) const;
};

// A difference of two values (a temperature deviation) from one unit to
// another: the ratio of the units' sizes, without their offsets.
double ConvertDifference(Dimension& units, int toUnit, double value, int fromUnit);
