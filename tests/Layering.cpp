#include "tests/Layering.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>

namespace layering {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string_view FileName(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The file name without its extension: "atmos" for "speeds/atmos.cpp".
std::string_view Stem(std::string_view path)
{
    const std::string_view name = FileName(path);
    return name.substr(0, name.find('.'));
}

bool StemIsOneOf(std::string_view path, std::initializer_list<std::string_view> stems)
{
    return std::find(stems.begin(), stems.end(), Stem(path)) != stems.end();
}

// The top folder of a path, "" for a file at the root.
std::string_view TopFolder(std::string_view path)
{
    const std::size_t slash = path.find('/');
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

bool InTestFolder(std::string_view path)
{
    return Contains(path, "/tests/") || Contains(path, "/bench/") || StartsWith(path, "tests/") ||
           StartsWith(path, "bench/");
}

constexpr std::string_view kTestsPrefix = "tests:";

bool IsTestPart(std::string_view part) { return StartsWith(part, kTestsPrefix); }

bool IsTestingPart(std::string_view part) { return part.size() > 8 && part.substr(part.size() - 8) == "_testing"; }

// What each part of the product may include besides itself.
const std::map<std::string, std::set<std::string>, std::less<>>& Allowed()
{
    static const std::map<std::string, std::set<std::string>, std::less<>> allowed = [] {
        std::map<std::string, std::set<std::string>, std::less<>> m;
        const std::set<std::string> utilities = {"text_functions", "config_control"};
        m["text_functions"] = {"config_control"};
        m["config_control"] = {"text_functions"};
        m["gas"] = utilities;
        m["atmosphere"] = {"gas", "text_functions", "config_control"};
        m["nonstandard_day"] = {"atmosphere", "gas", "text_functions", "config_control"};
        m["toolkit_api"] = {};
        m["standard_streams"] = {};
        m["safe_file"] = {};
        m["module_file"] = {};
        m["toolkit_x11"] = {};
        m["toolkit"] = {"toolkit_api", "toolkit_x11", "standard_streams"};
        m["units"] = {"toolkit_api", "text_functions", "config_control"};
        m["delimited"] = {};
        m["vennic_core"] = {"atmosphere",     "nonstandard_day", "gas",       "units",    "toolkit_api",
                            "text_functions", "config_control",  "safe_file", "delimited"};
        m["vennic_view"] = m["vennic_core"];
        m["vennic_view"].insert({"vennic_core", "toolkit", "standard_streams", "module_file"});
        m["speeds_core"] = {};
        m["speeds_dialog"] = {"speeds_core", "toolkit_api"};
        m["pindle_view"] = {"speeds_dialog", "speeds_core", "toolkit_api", "toolkit", "standard_streams"};
        m["atmos_core"] = {};
        m["atmos_program"] = {"atmos_core", "standard_streams"};
        m["airdata_core"] = {"delimited",   "nonstandard_day", "atmosphere",     "gas",           "units",
                             "vennic_core", "toolkit_api",     "text_functions", "config_control"};
        m["airdata_program"] = m["airdata_core"];
        m["airdata_program"].insert({"airdata_core", "safe_file", "standard_streams"});
        // Qt-free programs beside the suite: fuzz targets and tools may use
        // every library that has no Qt in it.
        // clang-format off
        const std::set<std::string> qtFree = {"text_functions", "config_control", "gas",         "atmosphere",
                                              "nonstandard_day", "toolkit_api",   "units",       "delimited",
                                              "vennic_core",    "speeds_core",    "speeds_dialog", "atmos_core",
                                              "toolkit_x11",    "safe_file",      "airdata_core",  "module_file"};
        // clang-format on
        m["fuzz"] = qtFree;
        // The fuzz targets also drive the console dialogue of atmos and the
        // in-memory dialogs of the logic tests, and compare the atmosphere's
        // records as its tests do.
        m["fuzz"].insert({"atmos_program", "calculator_testing", "units_testing", "atmosphere_testing"});
        m["tools"] = qtFree;
        // Test helpers shared between folders.
        m["utilities_testing"] = {};
        m["units_testing"] = {"toolkit_api"};
        m["atmosphere_testing"] = {};
        m["tables_testing"] = {};
        m["toolkit_testing"] = {"toolkit", "toolkit_api"};
        m["calculator_testing"] = {"toolkit_api", "units_testing"};
        m["airdata_testing"] = {"airdata_core", "delimited"};
        return m;
    }();
    return allowed;
}

bool MayUseQt(std::string_view part)
{
    return IsTestPart(part) || part == "toolkit" || part == "toolkit_testing" || part == "vennic_view" ||
           part == "pindle_view";
}

bool MayUseTestFrameworks(std::string_view part) { return IsTestPart(part) || IsTestingPart(part) || part == "fuzz"; }

bool IsQtHeader(std::string_view included)
{
    return included.size() > 1 && included[0] == 'Q' && std::isalpha(static_cast<unsigned char>(included[1])) != 0;
}

bool IsTestFrameworkHeader(std::string_view included)
{
    return StartsWith(included, "gtest/") || StartsWith(included, "gmock/") || StartsWith(included, "benchmark/");
}

// Headers of a library that only the library itself and its own folder's
// tests may include.
bool IsPrivateHeader(std::string_view included) { return included == "atmosphere/Gas/GasConstants.h"; }

}  // namespace

std::string PartOf(std::string_view path)
{
    const std::string_view top = TopFolder(path);
    if (top == "tests" || top == "bench") return std::string(kTestsPrefix) + std::string(top);
    if (top.empty()) return {};
    if (Contains(path, "/testing/")) return std::string(top) + "_testing";
    if (InTestFolder(path)) return std::string(kTestsPrefix) + std::string(top);

    if (top == "utilities") {
        if (StartsWith(path, "utilities/TextFunctions/")) return "text_functions";
        if (StartsWith(path, "utilities/ConfigControl/")) return "config_control";
        if (StartsWith(path, "utilities/StandardStreams/")) return "standard_streams";
        if (StartsWith(path, "utilities/SafeFile/")) return "safe_file";
        if (StartsWith(path, "utilities/ModuleFile/")) return "module_file";
        return {};
    }
    if (top == "atmosphere") {
        if (StartsWith(path, "atmosphere/Gas/")) return "gas";
        if (StartsWith(path, "atmosphere/Atmosphere/")) return "atmosphere";
        if (StartsWith(path, "atmosphere/Day/")) return "nonstandard_day";
        return {};
    }
    if (top == "toolkit") {
        if (StartsWith(path, "toolkit/api/")) return "toolkit_api";
        if (StartsWith(path, "toolkit/x11/")) return "toolkit_x11";
        return "toolkit";
    }
    if (top == "units") return "units";
    if (top == "delimited") return "delimited";
    if (top == "calculator") {
        const std::string_view name = FileName(path);
        const bool view = Contains(name, "View") || Stem(path) == "main";
        return view ? "vennic_view" : "vennic_core";
    }
    if (top == "speeds") {
        if (StemIsOneOf(path, {"atmos", "ktsmps", "speeds", "single"})) return "speeds_core";
        if (StemIsOneOf(path, {"PindleProgram", "pindle"})) return "pindle_view";
        return "speeds_dialog";
    }
    if (top == "tables") {
        if (StemIsOneOf(path, {"SolvePair", "FieldFormat", "FreeFormInput"})) return "atmos_core";
        return "atmos_program";
    }
    if (top == "airdata") return Stem(path) == "airdata" ? "airdata_program" : "airdata_core";
    if (top == "fuzz" || top == "tools") return std::string(top);
    return {};
}

std::string CheckInclude(std::string_view path, std::string_view included, bool angled)
{
    const std::string part = PartOf(path);
    if (part.empty()) return "the file has no place in the layering";

    if (angled) {
        if (IsQtHeader(included) && !MayUseQt(part)) return part + " may not use Qt";
        if (IsTestFrameworkHeader(included) && !MayUseTestFrameworks(part)) {
            return part + " may not use a test framework";
        }
        return {};
    }

    // The version header that CMake generates (isa/Version.h): constants of
    // the whole suite, with nothing but the standard library behind them.
    if (StartsWith(included, "isa/")) return {};

    // A name without a folder is a file beside the includer.
    std::string target(included);
    if (target.find('/') == std::string::npos) {
        const std::size_t slash = path.rfind('/');
        target = std::string(path.substr(0, slash + 1)) + target;
    }
    const std::string targetPart = PartOf(target);
    if (targetPart.empty()) return "names a file outside the layering";
    if (targetPart == part) return {};

    if (IsPrivateHeader(target)) {
        const bool ownTests = part == std::string(kTestsPrefix) + std::string(TopFolder(target));
        if (!ownTests) return target + " is private to " + targetPart;
    }
    if (IsTestPart(targetPart)) return part + " may not include another folder's tests (" + targetPart + ")";
    if (IsTestPart(part)) return {};
    // The fuzz targets drive the logic through the tests' fakes, as tests do.
    if (IsTestingPart(targetPart) && !IsTestingPart(part) && part != "fuzz") {
        return part + " may not include test helpers (" + targetPart + ")";
    }
    const auto allowed = Allowed().find(part);
    if (allowed != Allowed().end() && allowed->second.count(targetPart) != 0) return {};
    return part + " may not include " + targetPart;
}

std::vector<Include> IncludesOf(const std::string& text)
{
    std::vector<Include> includes;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::size_t i = line.find_first_not_of(" \t");
        if (i == std::string::npos || line[i] != '#') continue;
        i = line.find_first_not_of(" \t", i + 1);
        if (i == std::string::npos || line.compare(i, 7, "include") != 0) continue;
        i = line.find_first_not_of(" \t", i + 7);
        if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) continue;
        const char close = line[i] == '"' ? '"' : '>';
        const std::size_t end = line.find(close, i + 1);
        if (end == std::string::npos) continue;
        includes.push_back({line.substr(i + 1, end - i - 1), close == '>', number});
    }
    return includes;
}

}  // namespace layering
