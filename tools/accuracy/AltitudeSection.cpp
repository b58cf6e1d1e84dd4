// The page's section on which altitude each program means.
#include "tools/accuracy/Sections.h"

#include <string>

namespace accuracy {

std::string AltitudeSection()
{
    return "## Which altitude each program means\n\n"
           "Every program places its tropopause at 11000 m (36089 ft) with a lapse rate of "
           "6.5 K/km below it, the standard's figures per geopotential kilometre, so each "
           "program's altitude is taken as geopotential and compared with the standard at the "
           "same geopotential altitude:\n\n"
           "- `vennic`: altitude in metres, a geopotential (pressure) altitude as its model's headers say. "
           "Its range is −1000 … 15000 m.\n"
           "- `pindle`: height in whole feet of 0.3048 m; taken as geopotential. Its routine "
           "covers heights up to 65616 ft (the dialog up to 45000 ft); the page starts at "
           "−3281 ft (−1000 m), as `vennic`.\n"
           "- `atmos`: altitude in feet; taken as geopotential. It has no range of its own; a "
           "negative altitude means \"not given\", so the page covers 0 … 65616 ft, the two "
           "layers of the standard it models.\n\n";
}

}  // namespace accuracy
