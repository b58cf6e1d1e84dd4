#include "tools/accuracy/Page.h"

#include "tools/accuracy/DaySection.h"
#include "tools/accuracy/Sections.h"

#include <string>

namespace accuracy {

std::string AccuracyPage()
{
    std::string page;
    page += "# Accuracy against the 1976 standard atmosphere\n\n";
    page += "How far the figures of `vennic`, `pindle` and `atmos` are from the standard "
            "atmosphere and the standard pitot-static relations. A deviation is relative, "
            "(program − standard)/standard, unless it carries a unit; a largest deviation is the "
            "signed value of largest magnitude on the grid, and \"< 1e-12\" marks a "
            "deviation below 1e-12, rounding only.\n\n";
    page += "This page is written by `tools/accuracy`; to write it again after a change to a "
            "program's figures:\n\n";
    page += "```sh\n"
            "cmake --preset dev && cmake --build --preset dev --target accuracy_page\n"
            "build/dev/tools/accuracy/accuracy_page docs/accuracy.md\n"
            "```\n\n";
    page += "The test `accuracy_page_test` writes it afresh and fails when it differs from this "
            "page.\n\n";
    page += ReferenceSection();
    page += AltitudeSection();
    page += AtmosphereSection();
    page += "\n";
    page += AirspeedSection();
    page += "\n";
    page += ReasonsSection();
    page += "\n";
    page += UnitsSection();
    page += "\n";
    page += NonStandardDaySection();
    page += "\n";
    page += PilotDaySection();
    return page;
}

}  // namespace accuracy
