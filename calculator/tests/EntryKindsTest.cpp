// The kind table on its own: which kind each list position holds, and what
// each row says of its kind (quantity, limits, conversion, shown field,
// the day window's airspeed); a slot built from a row refers to it.

#include "calculator/EntryKinds.h"
#include "calculator/InverseRelations.h"
#include "calculator/Vennic_Defines.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vennic {
namespace {

using day::AirspeedKind;
using day::DayResults;
using unit::Quantity;

constexpr double kAltitude = 3000.0;  // m, the master altitude of the speed conversions

// A kind as its row must describe it. master is what an entry of
// sampleEntry (base unit) becomes at kAltitude, by the relation the kind's
// name stands for.
struct ExpectedKind {
    const char* name;
    Quantity quantity;
    int baseUnitId;
    double step, minimum, maximum;  // base unit
    double AtmosphereData::*shown;
    std::optional<AirspeedKind> dayKind;
    double DayResults::*dayField;
    double sampleEntry;
    double (*master)(CAtmosphere& model, double entry);
    decltype(EntryKind::toMasterMany) many = nullptr;  // the relation's many-points form, if it has one
};

// In list order.
const std::vector<ExpectedKind> kAltitudeRows = {
    // clang-format off
    {"Altitude", Quantity::Length, unit::kMeters, 1, -1000, 15000, nullptr, std::nullopt, nullptr, 3000,
     [](CAtmosphere&, double metres) { return metres; }},
    {"Density", Quantity::Density, unit::kKilogramsPerCubicMetre, 0.001, 0.088, 1.347, &AtmosphereData::rho,
     std::nullopt, nullptr, 0.9091,
     [](CAtmosphere& m, double rho) { return SearchAltitudeForDensity(m, rho).altitude; }},
    {"Pressure", Quantity::Pressure, unit::kPascals, 10, 5474, 113929, &AtmosphereData::ps, std::nullopt, nullptr,
     70108.5, [](CAtmosphere& m, double ps) { return AltitudeForPressure(m, ps); }},
    // clang-format on
};

const std::vector<ExpectedKind> kSpeedRows = {
    // clang-format off
    {"VTAS", Quantity::Speed, unit::kMetresPerSecond, 1, 0, 700, nullptr, AirspeedKind::Tas, &DayResults::tas, 150,
     [](CAtmosphere&, double tas) { return tas; }},
    {"VCAS", Quantity::Speed, unit::kMetresPerSecond, 1, 0, 700, &AtmosphereData::vcas, AirspeedKind::Cas,
     &DayResults::cas, 150, [](CAtmosphere& m, double cas) { return TasForCas(m, cas, kAltitude); }, TasForCasMany},
    {"VEQV", Quantity::Speed, unit::kMetresPerSecond, 1, 0, 700, &AtmosphereData::veqv, AirspeedKind::Eas,
     &DayResults::eas, 150, [](CAtmosphere& m, double eas) { return eas / DensityRatioRoot(m, kAltitude); }},
    {"MACH", Quantity::PureNumber, unit::kPureNumber, 0.01, 0, 5, &AtmosphereData::mach, AirspeedKind::Mach,
     &DayResults::mach, 0.5, [](CAtmosphere& m, double mach) { return TasForMach(m, mach, kAltitude); }},
    {"P Total", Quantity::Pressure, unit::kPascals, 1, 0, 3308613, &AtmosphereData::pt, std::nullopt, nullptr,
     85000, [](CAtmosphere& m, double pt) { return TasForTotalPressure(m, pt, kAltitude); }, TasForTotalPressureMany},
    {"Q", Quantity::Pressure, unit::kPascals, 1, 0, 3207288, &AtmosphereData::qc, std::nullopt, nullptr, 14000,
     [](CAtmosphere& m, double qc) { return TasForImpactPressure(m, qc, kAltitude); }, TasForImpactPressureMany},
    // clang-format on
};

struct Side {
    const char* name;
    std::span<const EntryKind> rows;
    const std::vector<ExpectedKind>& expected;
};

const Side kSides[] = {{"altitude", AltitudeKinds(), kAltitudeRows}, {"speed", SpeedKinds(), kSpeedRows}};

std::optional<std::size_t> PositionOf(std::span<const EntryKind> rows, const std::string& name)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].name == name) return i;
    return std::nullopt;
}

TEST(KindTable, EachKindStandsAtItsListPosition)
{
    for (const Side& side : kSides) {
        EXPECT_EQ(side.rows.size(), side.expected.size()) << side.name << " kinds";
        for (std::size_t i = 0; i < side.expected.size(); ++i) {
            const char* name = side.expected[i].name;
            const std::optional<std::size_t> at = PositionOf(side.rows, name);
            ASSERT_TRUE(at.has_value()) << '"' << name << "\" is missing from the " << side.name << " kinds";
            EXPECT_EQ(*at, i) << '"' << name << "\" moved from position " << i << " to " << *at << " of the "
                              << side.name << " kinds";
        }
    }
}

TEST(KindTable, EachRowDescribesTheKindItNames)
{
    for (const Side& side : kSides) {
        for (const ExpectedKind& e : side.expected) {
            const std::optional<std::size_t> at = PositionOf(side.rows, e.name);
            ASSERT_TRUE(at.has_value()) << e.name;
            const EntryKind& row = side.rows[*at];
            SCOPED_TRACE(std::string("kind \"") + e.name + '"');
            EXPECT_EQ(row.baseUnitId, e.baseUnitId);
            EXPECT_EQ(unit::QuantityOf(row.baseUnitId), e.quantity);
            EXPECT_EQ(row.makeDimension()->QuantityOf(row.baseUnitId), e.quantity);
            EXPECT_EQ(row.step, e.step);
            EXPECT_EQ(row.minimum, e.minimum);
            EXPECT_EQ(row.maximum, e.maximum);
            EXPECT_EQ(row.shown, e.shown);
            EXPECT_EQ(row.dayKind, e.dayKind);
            EXPECT_EQ(row.dayField, e.dayField);
            CAtmosphere forRow(0), forRelation(0);
            const MasterValue master = row.toMaster(forRow, e.sampleEntry, kAltitude);
            EXPECT_FALSE(master.noValue);
            EXPECT_EQ(master.value, e.master(forRelation, e.sampleEntry)) << "an entry of " << e.sampleEntry;
            EXPECT_EQ(row.toMasterMany, e.many);
            if (row.toMasterMany != nullptr) {
                const std::array<double, 1> entries{e.sampleEntry}, altitudes{kAltitude};
                std::array<double, 1> masters{};
                row.toMasterMany(forRow, entries, altitudes, masters);
                EXPECT_EQ(masters[0], master.value) << "many entries of " << e.sampleEntry;
            }
        }
    }
}

TEST(KindTable, ASlotBuiltFromARowIsDescribedByIt)
{
    for (const Side& side : kSides) {
        for (const EntryKind& row : side.rows) {
            QuantitySlot slot;
            BuildKind(slot, row);
            EXPECT_EQ(&DescriptionOf(slot), &row) << row.name;
            EXPECT_EQ(slot.name, row.name);
            EXPECT_EQ(slot.baseUnitId, row.baseUnitId) << row.name;
            EXPECT_EQ(slot.step, row.step) << row.name;
            EXPECT_EQ(slot.minimum, row.minimum) << row.name;
            EXPECT_EQ(slot.maximum, row.maximum) << row.name;
            ASSERT_NE(slot.dimension, nullptr) << row.name;
            EXPECT_EQ(slot.dimension->QuantityOf(row.baseUnitId), unit::QuantityOf(row.baseUnitId)) << row.name;
            EXPECT_EQ(slot.unitIndex, 0) << row.name;
        }
    }
}

// Only the Mach number has no unit: its entry is used as it stands, whatever
// unit the row still holds from the kind before.
TEST(KindTable, OnlyTheMachNumberIsAPureNumber)
{
    for (const Side& side : kSides) {
        for (const EntryKind& row : side.rows) {
            EXPECT_EQ(unit::IsPureNumber(row.baseUnitId), std::string(row.name) == "MACH") << row.name;
        }
    }
    const EntryKind& mach = SpeedKinds()[3];
    auto units = mach.makeDimension();
    EXPECT_EQ(EntryInBaseUnit(mach, *units, unit::kKnots, 0.85), 0.85);
    const EntryKind& vcas = SpeedKinds()[1];
    auto speeds = vcas.makeDimension();
    EXPECT_EQ(EntryInBaseUnit(vcas, *speeds, unit::kKnots, 100.0), 51.44456333854638);
}

}  // namespace
}  // namespace vennic
