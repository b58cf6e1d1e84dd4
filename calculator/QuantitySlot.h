// The description of one input kind or one output of the calculator.
#pragma once

#include "units/Dimension.h"

#include <memory>
#include <string>

namespace vennic {

struct EntryKind;

// An input kind uses every field but currentUnitId; an output uses only
// dimension, baseUnitId and currentUnitId.
struct QuantitySlot {
    double step = 0;                       // nominal spin increment, base unit
    double minimum = 0;                    // lowest value the spin buttons reach, base unit
    double maximum = 0;                    // highest value the spin buttons reach, base unit
    std::string name;                      // text of the kind list
    std::unique_ptr<Dimension> dimension;  // units and conversions; one object per slot
    int baseUnitId = 0;                    // unit of minimum, maximum and the conversion
    int currentUnitId = 0;                 // outputs: the unit shown
    int unitIndex = 0;                     // input kinds: list position of the unit last chosen
    // Input kinds: the row of the kind table (EntryKinds.h) the slot was
    // built from, which says how an entry of it becomes a master value; its
    // place in the table is the kind's list position.
    const EntryKind* description = nullptr;
};

// A new quantity object of one class of the family, as its owner sees it.
template <class Quantity>
std::unique_ptr<Dimension> MakeDimension()
{
    return std::make_unique<Quantity>();
}

}  // namespace vennic
