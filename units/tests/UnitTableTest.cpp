// Which quantity each unit measures, read from its record, by the whole
// family's table and by each quantity object.

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "units/UnitTable.h"
#include "units/tests/Quantities.h"

namespace {

using unit::Quantity;

const char* NameOf(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Length: return "Length";
    case Quantity::Speed: return "Speed";
    case Quantity::Temperature: return "Temperature";
    case Quantity::Density: return "Density";
    case Quantity::Pressure: return "Pressure";
    case Quantity::PureNumber: return "PureNumber";
    }
    return "?";
}

struct QuantityCase {
    ::Quantity object;  // the class that lists the units
    Quantity measured;
    std::vector<int> ids;  // in list order
};

const std::vector<QuantityCase> kQuantities = {
    {::Quantity::kLength, Quantity::Length, {0, 1, 3, 2, 6, 5, 4, 7}},
    {::Quantity::kSpeed, Quantity::Speed, {8, 10, 11, 9, 12}},
    {::Quantity::kTemperature, Quantity::Temperature, {16, 17, 18}},
    {::Quantity::kDensity, Quantity::Density, {19, 20}},
    {::Quantity::kPressure, Quantity::Pressure, {21, 21, 22, 23, 24, 28, 25, 26, 27}},
    {::Quantity::kNonDimensional, Quantity::PureNumber, {38}},
};

TEST(UnitQuantity, EveryUnitMeasuresItsClassQuantity)
{
    for (const QuantityCase& c : kQuantities) {
        const auto object = MakeQuantity(c.object);
        std::vector<int> listed;
        for (const unit::Unit& record : unit::UnitsOf(c.measured)) listed.push_back(record.id);
        EXPECT_EQ(listed, c.ids) << NameOf(c.measured);
        for (int id : c.ids) {
            EXPECT_EQ(unit::QuantityOf(id), c.measured) << "unit " << id << " of " << NameOf(c.measured);
            EXPECT_EQ(object->QuantityOf(id), c.measured) << "unit " << id << " of " << c.object;
            EXPECT_EQ(unit::IsPureNumber(id), c.measured == Quantity::PureNumber) << "unit " << id;
        }
    }
}

TEST(UnitQuantity, EveryRecordIsOneOfItsQuantitysList)
{
    std::size_t listed = 0;
    for (const QuantityCase& c : kQuantities) listed += c.ids.size();
    EXPECT_EQ(unit::AllUnits().size(), listed);
    for (const unit::Unit& record : unit::AllUnits()) {
        const auto measured = std::find_if(kQuantities.begin(), kQuantities.end(),
                                           [&](const QuantityCase& c) { return c.measured == record.quantity; });
        ASSERT_NE(measured, kQuantities.end()) << record.name;
        EXPECT_EQ(MakeQuantity(measured->object)->QuantityOf(record.id), record.quantity) << record.name;
    }
}

TEST(UnitQuantity, AnObjectKnowsOnlyItsOwnUnits)
{
    Length length;
    Speed speed;
    for (int id : {8, 16, 21, 38, 13, 99, -1}) EXPECT_EQ(length.QuantityOf(id), std::nullopt) << id;
    for (int id : {0, 7, 19, 28}) EXPECT_EQ(speed.QuantityOf(id), std::nullopt) << id;
    // Identifiers that no unit has.
    for (int id : {-1, 13, 14, 15, 29, 37, 39, 99}) {
        EXPECT_EQ(unit::QuantityOf(id), std::nullopt) << id;
        EXPECT_FALSE(unit::IsPureNumber(id)) << id;
    }
}

// A length unit whose identifier follows all of the family's: its record,
// not its number, makes it a length.
constexpr unit::Unit kFurlongs[] = {
    {unit::kMeters, Quantity::Length, "Meters", 1.0, 1.0, 1.0},
    {40, Quantity::Length, "Furlongs", 201.168, 1.0 / 201.168, 0.01},
};

class Furlongs : public Dimension {
public:
    Furlongs() { AddUnits(kFurlongs); }
    double Convert(int toUnit, double value, int fromUnit) override
    {
        return ConvertByFactors(toUnit, value, fromUnit);
    }
    double StepFactor(int unit) override { return StepFactorOf(unit); }
};

TEST(UnitQuantity, ANewUnitIsAQuantityByItsRecordWhateverItsIdentifier)
{
    Furlongs furlongs;
    EXPECT_EQ(furlongs.QuantityOf(40), Quantity::Length);
    EXPECT_EQ(furlongs.Convert(unit::kMeters, 1.0, 40), 201.168);
    EXPECT_EQ(furlongs.StepFactor(40), 0.01);
}

}  // namespace

namespace {

// The records' conversion is the one the classes have always made, to the
// bit: a unit without an offset adds nothing (a negative zero stays one), and
// the Fahrenheit and kelvin scales keep their formulas.
TEST(UnitRecords, ConvertToTheBitAsTheFormulas)
{
    Length length;
    Temperature temperature;
    EXPECT_TRUE(std::signbit(length.Convert(unit::kFeet, -0.0, unit::kMeters)));
    EXPECT_TRUE(std::signbit(temperature.Convert(unit::kCelsius, -0.0, unit::kCelsius)));
    EXPECT_TRUE(std::signbit(temperature.Convert(unit::kCelsius, -0.0, 99)));
    for (double x : {-56.5, -0.1, 0.0, 15.0, 59.0, 288.15, 1e-300, 1e300}) {
        EXPECT_EQ(temperature.Convert(unit::kFahrenheit, x, unit::kCelsius), x * 1.8 + 32.0) << x;
        EXPECT_EQ(temperature.Convert(unit::kCelsius, x, unit::kFahrenheit), (x - 32.0) * 0.5555555555555556) << x;
        EXPECT_EQ(temperature.Convert(unit::kKelvin, x, unit::kCelsius), x + 273.15) << x;
        EXPECT_EQ(temperature.Convert(unit::kCelsius, x, unit::kKelvin), x - 273.15) << x;
        EXPECT_EQ(temperature.Convert(unit::kFahrenheit, x, unit::kKelvin), (x - 273.15) * 1.8 + 32.0) << x;
        EXPECT_EQ(length.Convert(unit::kYards, x, unit::kMiles), x * 1609.0 * 1.09361) << x;
    }
}

}  // namespace
