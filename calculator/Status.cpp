// Messages to the user: the two input errors (and their words on a text
// that is not a number) and the help text.
#include "calculator/InputErrors.h"
#include "calculator/VennicDlg.h"
#include "calculator/Vennic_Defines.h"

#include <string>
#include <tuple>

namespace vennic {

namespace {

constexpr char kHelpOpening[] =
    "Vennic works out the International Standard Atmosphere for one altitude and one speed.\n"
    "\n"
    "More in the window menu (right click on the dialog, or Shift+F10), each with its key:\n";

// What the window menu's entries do, after their texts and keys.
constexpr char kPlotEntryHelp[] = "the plot of the last sweep";
constexpr char kDayEntryHelp[] = "the day you fly, in a window of its own";
constexpr char kCopyEntryHelp[] = "the thirteen results on the clipboard";

constexpr char kHelpText[] =
    "Inputs: choose what you enter in the altitude row (Altitude, Density or Pressure) and in "
    "the speed row (VTAS true, VCAS calibrated, VEQV equivalent airspeed, MACH, P Total the "
    "total pressure, Q the impact pressure), pick a unit beside each, type both values and "
    "press Enter (or Return). Each entry is one number, with a decimal point (.). An altitude "
    "must lie between -1000 m and 15000 m, a true airspeed between 0 and 700 m/s. The arrows "
    "beside an entry step it and enter at once. Sliders: Altitude sets -1000 ... 15000 m in "
    "steps of 160 m, True Air Speed 0 ... 700 m/s in steps of 7 m/s. Moving one slider also "
    "moves the other value to its own slider's step.\n"
    "\n"
    "Outputs: every result has its own unit list; changing a unit only changes how the result "
    "is shown. Default Units sets every unit at once: the flag English (feet, slugs, "
    "pounds per square foot, feet per second), the globe SI (metres, kilograms, pascals, "
    "metres per second), the pilot aviation (feet, millibar, knots).\n"
    "\n"
    "Sweep steps the altitude-related or the speed-related entry from a start to a stop value "
    "and keeps the results of every step; Save To File writes them to a tab-separated text "
    "file. The plot, once a sweep has run, draws any result of the last sweep against the swept "
    "entry, in the units of the sweep; point at the line to read a value; Save Image... writes "
    "it as PNG or SVG. Copy Results gives one line per result: name, value and unit separated "
    "by tabs (with an entry's text selected, Ctrl+C copies that text).\n"
    "\n"
    "The day window: the altitude is a pressure altitude (Alt+P) or an altimeter reading "
    "(Alt+A) at its setting, the QNH within 800 ... 1100 hPa. The temperature is the outside "
    "air temperature (Alt+O), its deviation from the standard (Alt+D), or a probe's indicated "
    "temperature (Alt+I) at its recovery factor within 0 ... 1. The air is dry (Alt+Y), or has "
    "a dew point (Alt+W) or a relative humidity (Alt+H). Greyed entries are not read. The "
    "results are in this dialog's units (the density, the density altitude, VEQV and Q of the "
    "humid air). It starts from this dialog's altitude and VCAS, in the units of its entries, "
    "at a deviation of 0 in dry air, as From Calculator does; Ctrl+C copies its results.";

}  // namespace

void VennicDlg::ReportInputError(bool speed)
{
    dialog->MessageBox(std::string(InputError(speed)));
    FocusRefusedEntry(speed);
}

void VennicDlg::ReportUnreadInput(bool speed, const std::string& text)
{
    dialog->MessageBox(std::string(UnreadInputError(speed, text)));
    FocusRefusedEntry(speed);
}

void VennicDlg::FocusRefusedEntry(bool speed)
{
    // The keys go back to the entry to mend, its text selected (so that a
    // screen reader reads it whole), wherever the refusal came from.
    dialog->SetFocus((speed ? speedRow : altitudeRow).ids.entry);
}

namespace {

// The help: its opening, the window menu's entries with their keys, the rest.
std::string HelpText()
{
    std::string text = kHelpOpening;
    for (const auto& [entry, key, does] : {std::tuple{kPlotEntryText, kPlotEntryKey, kPlotEntryHelp},
                                           std::tuple{kDayEntryText, kDayEntryKey, kDayEntryHelp},
                                           std::tuple{kCopyEntryText, kCopyEntryKey, kCopyEntryHelp}})
        text = text + "  " + entry + " (" + key + "): " + does + "\n";
    return text + "\n" + kHelpText;
}

}  // namespace

void VennicDlg::ShowHelp()
{
    // Help informs; it warns of nothing.
    dialog->MessageBox(HelpText(), toolkit::Dialog::MessageKind::Information);
}

}  // namespace vennic
