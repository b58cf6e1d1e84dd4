// airdata day: each row gives the "Non-Standard Day" window's entries and
// gets its results, through the day library as the window reads its entries.
//
// Columns, by the window's names (one way of giving each entry):
// - the altitude: "Pressure Altitude [UNIT]", or "Altimeter Reading [UNIT]"
//   with "Altimeter Setting [UNIT]";
// - the temperature: "Outside Air Temp [UNIT]", "Deviation [UNIT]" (from the
//   standard temperature), or "Indicated Temp [UNIT]" with "Recovery Factor";
// - the humidity, if any (dry air without): "Dew Point [UNIT]" or
//   "Rel Humidity [%]";
// - the airspeed: "VTAS [UNIT]", "VCAS [UNIT]", "VEQV [UNIT]" or "MACH".
#pragma once

#include "airdata/Entries.h"
#include "airdata/RowCommand.h"
#include "atmosphere/Day/NonStandardDay.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace airdata {

// The columns the day reads, in the order --help lists them.
std::span<const EntrySpec> DayEntrySpecs();

class DayCommand : public RowCommand {
public:
    DayCommand();
    std::span<const ResultSpec> Results() const override { return results_; }
    bool Bind(std::span<const std::string> header, std::string& error) override;
    std::string Compute(std::span<const std::string> row, std::span<double> values) override;

    // The day of a row, and the column of the entry it refuses (nullptr for none).
    day::DayOutcome DayOf(std::span<const std::string> row, EntryColumn*& refused);

private:
    std::vector<ResultSpec> results_;
    std::vector<EntryColumn> columns_;  // one per DayEntrySpecs()
    day::AltitudeGiven altitudeGiven_ = day::AltitudeGiven::PressureAltitude;
    day::TemperatureGiven temperatureGiven_ = day::TemperatureGiven::OutsideAir;
    day::HumidityGiven humidityGiven_ = day::HumidityGiven::Dry;
    day::AirspeedKind speedKind_ = day::AirspeedKind::Cas;
    int speedColumn_ = -1;  // index into columns_
    day::DayModel model_;   // every row's, built by the first that needs it
};

}  // namespace airdata
