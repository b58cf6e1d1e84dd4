// The "Sweep" dialog (template 133): what to sweep, from where, to where, by
// how much.
#pragma once

inline constexpr char kSweepDlgHeaderRevision[] =
    "%Z% Vennic QK0002:23 SweepDlg.h $Revision: 1.3 $";
