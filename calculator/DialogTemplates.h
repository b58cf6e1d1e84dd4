// The calculator's dialog templates: the main dialog (102) and the About box
// (100), controls in creation order with positions in dialog units.
#pragma once

#include "toolkit/api/DialogTemplate.h"

namespace vennic {

const toolkit::DialogTemplate& MainDialogTemplate();
const toolkit::DialogTemplate& AboutBoxTemplate();

// The picture control of the About box that shows the program icon.
inline constexpr int IDC_ABOUT_ICON = 128;

}  // namespace vennic
