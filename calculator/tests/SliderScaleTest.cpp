// Which units a slider is told in: those of its quantity, by the units'
// records, whatever their identifiers.

#include "calculator/SliderScale.h"
#include "units/Length.h"
#include "units/Speed.h"

#include <gtest/gtest.h>

namespace vennic {
namespace {

using unit::Quantity;

TEST(SliderUnits, TheSlidersOwnQuantityOnly)
{
    Length length;
    Speed speed;
    const struct {
        Dimension& units;
        int baseUnitId;
        Quantity quantity;
    } sliders[] = {{length, unit::kMeters, Quantity::Length}, {speed, unit::kMetresPerSecond, Quantity::Speed}};
    for (const auto& slider : sliders) {
        for (const unit::Unit& record : unit::AllUnits()) {
            EXPECT_EQ(SliderShownIn(slider.units, slider.baseUnitId, record.id), record.quantity == slider.quantity)
                << record.name << " on the slider of " << slider.baseUnitId;
        }
        for (int none : {-1, 13, 39, 99}) EXPECT_FALSE(SliderShownIn(slider.units, slider.baseUnitId, none)) << none;
    }
}

// A length unit whose identifier lies past every unit of the family.
constexpr unit::Unit kWithFurlongs[] = {
    {unit::kMeters, Quantity::Length, "Meters", 1.0, 1.0, 1.0},
    {40, Quantity::Length, "Furlongs", 201.168, 1.0 / 201.168, 0.01},
};

class LengthWithFurlongs : public Dimension {
public:
    LengthWithFurlongs() { AddUnits(kWithFurlongs); }
    double Convert(int toUnit, double value, int fromUnit) override
    {
        return ConvertByFactors(toUnit, value, fromUnit);
    }
    double StepFactor(int unit) override { return StepFactorOf(unit); }
};

TEST(SliderUnits, ANewLengthUnitIsALengthWhateverItsIdentifier)
{
    LengthWithFurlongs units;
    EXPECT_TRUE(SliderShownIn(units, unit::kMeters, 40));
    EXPECT_TRUE(SliderShownIn(units, unit::kMeters, unit::kMeters));
    EXPECT_FALSE(SliderShownIn(units, unit::kMeters, unit::kFeet));  // not one of these units
}

}  // namespace
}  // namespace vennic
