// The suite's layering, written once: which part of the tree each source
// file belongs to, and which parts a file of each may include. The build's
// layering_test checks every #include line of the tree against it.
//
// The parts, lowest first (a part may include only parts listed for it):
//   text_functions, config_control   utilities/, each using the other
//   standard_streams                utilities/StandardStreams/, for the three programs' starts
//   safe_file                       utilities/SafeFile/, the crash-safe file writer of the programs
//   module_file                     utilities/ModuleFile/, the check of a loadable module's file
//   gas                             atmosphere/Gas/ (GasConstants.h is private to it)
//   atmosphere                      atmosphere/Atmosphere/
//   nonstandard_day                 atmosphere/Day/, the non-standard day on the atmosphere
//   toolkit_api                     toolkit/api/, the Qt-free dialog interfaces
//   toolkit_x11                     toolkit/x11/, the X11 setup bytes, Qt-free, for the display check
//   toolkit                         the rest of toolkit/: the Qt implementation
//   units                           units/
//   delimited                       delimited/: delimited files and the console command line, standard library only
//   vennic_core                     calculator/, the dialog logic without Qt
//   vennic_view                     calculator/ files named *View* and main.cpp
//   speeds_core, speeds_dialog, pindle_view   speeds/: routines, dialog logic, view
//   atmos_core, atmos_program       tables/: pair solver and formats, the console program
//   airdata_core, airdata_program   airdata/: the rows' entries and results on the dialogs' tables, the console program
//   fuzz, tools                     any Qt-free library above, never Qt (fuzz also
//                                   atmos's console dialogue and the testing/ fakes)
// Qt only in the toolkit, the view code and entry points, tests and
// benchmarks. The generated version header (isa/Version.h) may be included
// anywhere. Tests and benchmarks (a folder's tests/ and bench/) may include
// anything but another folder's tests; test helpers shared between folders
// live in testing/ folders with targets of their own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace layering {

// The part a file of the tree belongs to, by its path relative to the
// source root ("units/Dimension.cpp"); empty when the matrix has no place
// for it.
std::string PartOf(std::string_view path);

// Why a file may not include what it includes, or empty when it may.
// included is the text between the quotes or angle brackets.
std::string CheckInclude(std::string_view path, std::string_view included, bool angled);

// The include lines of a source text: what each names and whether in angle brackets.
struct Include {
    std::string name;
    bool angled;
    int line;
};
std::vector<Include> IncludesOf(const std::string& text);

}  // namespace layering
