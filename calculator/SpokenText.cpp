#include "calculator/SpokenText.h"

#include "toolkit/api/NumberText.h"
#include "units/Dimension.h"

#include <cstddef>

namespace vennic {

namespace {

// "VTAS 150 M/s", "MACH 0.5": a pure number has no unit.
std::string Said(const SpokenEntry& entry)
{
    return entry.name + " " + entry.value + (entry.unit.empty() ? "" : " " + entry.unit);
}

std::string Quantity(const std::string& kind, double value, const std::string& unit)
{
    return Said({kind, toolkit::ShortestText(value), unit});
}

std::string Rows(int rows) { return std::to_string(rows) + (rows == 1 ? " row" : " rows"); }

}  // namespace

std::string EnteredText(const std::string& altitudeKind, double altitude, const std::string& altitudeUnit,
                        const std::string& speedKind, double speed, const std::string& speedUnit)
{
    return "Results updated for " + Quantity(altitudeKind, altitude, altitudeUnit) + ", " +
           Quantity(speedKind, speed, speedUnit);
}

std::string DayComputedText(const std::vector<SpokenEntry>& entries)
{
    std::string text = "Day computed for ";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) text += ", ";
        text += Said(entries[i]);
    }
    return text;
}

std::string UnitSetText(int unitSet)
{
    const char* name = unitSet == kEnglishUnits ? "English" : unitSet == kAviationUnits ? "aviation" : "SI";
    return std::string("Results in ") + name + " units";
}

std::string SweepStartedText(const std::string& kind, double start, double stop, double step, const std::string& unit)
{
    return "Sweep of " + kind + " from " + toolkit::ShortestText(start) + " to " + toolkit::ShortestText(stop) + " " +
           unit + " in steps of " + toolkit::ShortestText(step) + " started";
}

std::string SweepFinishedText(int rows) { return "Sweep finished, " + Rows(rows); }

std::string CopiedText(int results)
{
    return "Copied " + std::to_string(results) + (results == 1 ? " result" : " results");
}

std::string SavedText(int rows, const std::string& path) { return "Saved " + Rows(rows) + " to " + path; }

std::string PlotSavedText(const std::string& path) { return "Saved the plot to " + path; }

}  // namespace vennic
