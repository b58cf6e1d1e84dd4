#include "airdata/PairCommand.h"

#include "calculator/EntryKinds.h"
#include "calculator/ResultTable.h"

namespace airdata {

namespace {

enum Entry : int { kAltitude, kSpeed };

const vennic::EntryKind& KindOf(std::size_t spec)
{
    const std::size_t altitudes = vennic::AltitudeKinds().size();
    return spec < altitudes ? vennic::AltitudeKinds()[spec] : vennic::SpeedKinds()[spec - altitudes];
}

}  // namespace

std::span<const EntrySpec> PairEntrySpecs()
{
    static const std::vector<EntrySpec> specs = [] {
        std::vector<EntrySpec> s;
        for (const vennic::EntryKind& kind : vennic::AltitudeKinds())
            s.push_back({kind.name, ScaleOfUnit(kind.baseUnitId), kAltitude});
        for (const vennic::EntryKind& kind : vennic::SpeedKinds())
            s.push_back({kind.name, ScaleOfUnit(kind.baseUnitId), kSpeed});
        return s;
    }();
    return specs;
}

PairCommand::PairCommand()
{
    for (const vennic::ResultInfo& result : vennic::kResults)
        results_.push_back({result.name, ScaleOfUnit(result.baseUnitId), result.format});
}

bool PairCommand::Bind(std::span<const std::string> header, std::string& error)
{
    const std::span<const EntrySpec> specs = PairEntrySpecs();
    std::optional<std::vector<EntryColumn>> found = FindEntryColumns(specs, header, error);
    if (!found) return false;
    columns_ = std::move(*found);
    altitudeColumn_ = -1;
    speedColumn_ = -1;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        if (!columns_[i].Given()) continue;
        (specs[i].entry == kAltitude ? altitudeColumn_ : speedColumn_) = static_cast<int>(i);
    }
    const std::size_t altitudes = vennic::AltitudeKinds().size();
    if (altitudeColumn_ < 0) {
        error = "missing column: " + WantedHeaders(specs.first(altitudes));
        return false;
    }
    if (speedColumn_ < 0) {
        error = "missing column: " + WantedHeaders(specs.subspan(altitudes));
        return false;
    }
    const auto unitOf = [this](int spec) { return columns_[static_cast<std::size_t>(spec)].unitId; };
    altitudeUnit_.emplace(KindOf(static_cast<std::size_t>(altitudeColumn_)), unitOf(altitudeColumn_));
    speedUnit_.emplace(KindOf(static_cast<std::size_t>(speedColumn_)), unitOf(speedColumn_));
    return true;
}

namespace {

void CopyResults(const AtmosphereData& record, std::span<double> values)
{
    for (std::size_t i = 0; i < std::size(vennic::kResults); ++i) values[i] = record.*vennic::kResults[i].field;
}

}  // namespace

vennic::PairOutcome PairCommand::PairOf(std::span<const std::string> row)
{
    const std::string& altitude = CellOf(columns_[static_cast<std::size_t>(altitudeColumn_)], row);
    const std::string& speed = CellOf(columns_[static_cast<std::size_t>(speedColumn_)], row);
    return vennic::EnterPair(model_, *altitudeUnit_, altitude, *speedUnit_, speed);
}

std::string PairCommand::Compute(std::span<const std::string> row, std::span<double> values)
{
    const vennic::PairOutcome outcome = PairOf(row);
    if (!outcome.Taken()) return std::string(outcome.masters.refusal);
    CopyResults(outcome.results, values);
    return {};
}

void PairCommand::ComputeRows(std::span<const std::vector<std::string>> rows, std::span<double> values,
                              std::span<std::string> refusals)
{
    readRows_.clear();
    altitudeEntries_.clear();
    speedEntries_.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::span<const std::string> row = rows[i];
        const std::string& altitude = CellOf(columns_[static_cast<std::size_t>(altitudeColumn_)], row);
        const std::string& speed = CellOf(columns_[static_cast<std::size_t>(speedColumn_)], row);
        const vennic::PairEntries entries = vennic::ReadPair(*altitudeUnit_, altitude, *speedUnit_, speed);
        refusals[i].assign(entries.refusal);
        if (!entries.Read()) continue;
        readRows_.push_back(i);
        altitudeEntries_.push_back(entries.altitude);
        speedEntries_.push_back(entries.speed);
    }
    masters_.resize(readRows_.size());
    vennic::TakePairs(model_, altitudeUnit_->Kind(), altitudeEntries_, speedUnit_->Kind(), speedEntries_, masters_);
    takenRows_.clear();
    altitudes_.clear();
    airspeeds_.clear();
    for (std::size_t k = 0; k < readRows_.size(); ++k) {
        const vennic::PairMasters& masters = masters_[k];
        refusals[readRows_[k]].assign(masters.refusal);
        if (!masters.Taken()) continue;
        takenRows_.push_back(readRows_[k]);
        altitudes_.push_back(masters.altitude);
        airspeeds_.push_back(masters.airspeed);
    }
    records_.resize(takenRows_.size());
    model_.ComputeMany(altitudes_, airspeeds_, records_);
    const std::size_t count = std::size(vennic::kResults);
    for (std::size_t k = 0; k < takenRows_.size(); ++k)
        CopyResults(records_[k], values.subspan(takenRows_[k] * count, count));
}

}  // namespace airdata
