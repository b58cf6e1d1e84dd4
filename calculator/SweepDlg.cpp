#include "calculator/SweepDlg.h"

extern const char kSweepDlgRevision[] =
    "%Z% Vennic QK0002:22 SweepDlg.cpp $Revision: 1.3 $";
