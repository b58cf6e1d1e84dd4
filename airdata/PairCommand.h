// airdata pair: each row gives the main dialog's two entries, an
// altitude-related one ("Altitude", "Density" or "Pressure") and a
// speed-related one ("VTAS", "VCAS", "VEQV", "MACH", "P Total" or "Q"), each
// in a unit of its kind's list ("MACH" without one), and gets the thirteen
// results of its "Enter", refused as "Enter" refuses them.
#pragma once

#include "airdata/Entries.h"
#include "airdata/RowCommand.h"
#include "atmosphere/Atmosphere/CAtmosphere.h"
#include "calculator/PairComputation.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace airdata {

// The columns the pair reads, in the order --help lists them: the
// altitude-related kinds, then the speed-related ones.
std::span<const EntrySpec> PairEntrySpecs();

class PairCommand : public RowCommand {
public:
    PairCommand();
    std::span<const ResultSpec> Results() const override { return results_; }
    bool Bind(std::span<const std::string> header, std::string& error) override;
    std::string Compute(std::span<const std::string> row, std::span<double> values) override;
    // The rows' entries read one by one, their master values through one
    // TakePairs and their records through one ComputeMany (bit-identical to
    // one TakePair and one Compute per row).
    void ComputeRows(std::span<const std::vector<std::string>> rows, std::span<double> values,
                     std::span<std::string> refusals) override;

    // The outcome of a row, as "Enter" gives it.
    vennic::PairOutcome PairOf(std::span<const std::string> row);

private:
    std::vector<ResultSpec> results_;
    CAtmosphere model_{0};
    std::vector<EntryColumn> columns_;  // one per PairEntrySpecs()
    int altitudeColumn_ = -1;           // the given one of each, an index into columns_
    int speedColumn_ = -1;
    std::optional<vennic::EntryUnit> altitudeUnit_;
    std::optional<vennic::EntryUnit> speedUnit_;
    // ComputeRows' read rows and taken rows, kept from batch to batch.
    std::vector<std::size_t> readRows_;
    std::vector<double> altitudeEntries_;  // base units of the entry kinds
    std::vector<double> speedEntries_;
    std::vector<vennic::PairMasters> masters_;
    std::vector<std::size_t> takenRows_;
    std::vector<double> altitudes_;  // m
    std::vector<double> airspeeds_;  // m/s, true
    std::vector<AtmosphereData> records_;
};

}  // namespace airdata
