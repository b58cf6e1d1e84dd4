// The value an entry field shows for a value re-expressed in another unit or
// kind: rounded to the field's decimals, so that entering the text shown
// gives a value the program takes whenever the value itself was taken.
#pragma once

#include <functional>

namespace vennic {

// value rounded to the given number of decimals: the nearest, unless taken
// refuses that one while it takes one of the values up to two units of the
// last decimal away (the one nearest to value first); then that one, which
// is the rounding towards the inside of the range. When taken takes none of
// them, the nearest. taken receives each value as its text reads back.
double RoundedInside(double value, int decimals, const std::function<bool(double)>& taken);

}  // namespace vennic
