#pragma once
// What a screen reader is told after the calculator's actions that change no
// focus: results after "Enter", a sweep's start and end, a finished save, copied results.
// Values appear as the user typed or the dialog shows them, with their units.

#include <string>
#include <vector>

namespace vennic {

// "Results updated for Altitude 3000 Meters, VCAS 150 Knots"; a unit left
// empty (a Mach number's) is not said.
std::string EnteredText(const std::string& altitudeKind, double altitude, const std::string& altitudeUnit,
                        const std::string& speedKind, double speed, const std::string& speedUnit);
// One entry as it is said: its name, its value's text and its unit (empty
// for a pure number).
struct SpokenEntry {
    std::string name;
    std::string value;
    std::string unit;
};
// "Day computed for Pressure Altitude 3000 Meters, Deviation from standard
// 15 C, VCAS 150 Knots": after the "Non-Standard Day" window's Compute, with
// the entries it read, in order; a unit left empty is not said.
std::string DayComputedText(const std::vector<SpokenEntry>& entries);
// "Results in aviation units": after a default-unit button (UnitSet 0 English,
// 1 SI, 2 aviation; any other number is the SI set).
std::string UnitSetText(int unitSet);
// "Sweep of Altitude from 0 to 1000 Meters in steps of 100 started"
std::string SweepStartedText(const std::string& kind, double start, double stop, double step, const std::string& unit);
// "Sweep finished, 10 rows"
std::string SweepFinishedText(int rows);
// "Copied 13 results": after "Copy Results" put that many results on the clipboard.
std::string CopiedText(int results);
// "Saved 10 rows to " and the path, e.g. "Saved 10 rows to sweep.txt" for a path sweep.txt
std::string SavedText(int rows, const std::string& path);
// "Saved the plot to " and the path, e.g. "Saved the plot to plot1.png"
std::string PlotSavedText(const std::string& path);

}  // namespace vennic
