// Resource and control identifiers of the calculator, and the limits of the
// two master values. Everything here is shared by the dialog logic, its
// templates and its view. The prefixes (IDC_ control, IDD_ dialog, IDS_
// string, IDI_ icon, IDM_ window-menu command, IDR_ main resource) are
// explained in docs/glossary.md.
#pragma once

namespace vennic {

// --- resources --------------------------------------------------------------
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDS_ABOUTBOX = 101;  // text of the About entry
inline constexpr int IDD_VENNIC_DIALOG = 102;
inline constexpr int IDR_MAINFRAME = 128;   // program icon, a white cloud
inline constexpr int IDI_PILOT = 129;       // aviation unit set
inline constexpr int IDI_GLOBE = 130;       // SI unit set
inline constexpr int IDI_USFLAG = 131;      // English unit set
inline constexpr int IDM_ABOUTBOX = 16;     // command id of the About entry
inline constexpr int IDM_PLOTSWEEP = 32;    // command id of the sweep plot entry
inline constexpr int IDM_COPYRESULTS = 48;  // command id of the copy entry
// Command id of the non-standard day entry.
inline constexpr int IDM_NONSTANDARDDAY = 64;

inline constexpr char kProgramName[] = "Vennic";
inline constexpr char kAboutEntryText[] = "&About Vennic...";
inline constexpr char kVersionText[] = "Vennic Version 1.0";
inline constexpr char kPlotEntryText[] = "Plot Sweep...";
inline constexpr char kPlotEntryKey[] = "Ctrl+G";
inline constexpr char kCopyEntryText[] = "Copy Results";
inline constexpr char kCopyEntryKey[] = "Ctrl+C";
inline constexpr char kDayEntryText[] = "Non-Standard Day...";
inline constexpr char kDayEntryKey[] = "Ctrl+D";

// --- inputs -------------------------------------------------------------------
inline constexpr int IDC_ALTITUDE_KIND = 1000;
inline constexpr int IDC_SPEED_KIND = 1001;
inline constexpr int IDC_ENTER = 1004;
inline constexpr int IDC_ALTITUDE_ENTRY = 1005;
inline constexpr int IDC_SPEED_ENTRY = 1006;
inline constexpr int IDC_ALTITUDE_SPIN = 1007;
inline constexpr int IDC_SPEED_SPIN = 1008;
inline constexpr int IDC_ALTITUDE_UNITS = 1009;
inline constexpr int IDC_SPEED_UNITS = 1010;
inline constexpr int IDC_ALTITUDE_SLIDER = 1037;
inline constexpr int IDC_SPEED_SLIDER = 1038;

// --- outputs: value text and unit list of each ----------------------------------
inline constexpr int IDC_STATIC_PRESSURE = 1018;
inline constexpr int IDC_TOTAL_PRESSURE = 1019;
inline constexpr int IDC_STATIC_PRESSURE_UNITS = 1020;
inline constexpr int IDC_TOTAL_PRESSURE_UNITS = 1021;
inline constexpr int IDC_IMPACT_PRESSURE = 1022;
inline constexpr int IDC_IMPACT_PRESSURE_UNITS = 1023;
inline constexpr int IDC_STATIC_TEMP = 1024;
inline constexpr int IDC_STATIC_TEMP_UNITS = 1025;
inline constexpr int IDC_TOTAL_TEMP = 1026;
inline constexpr int IDC_TOTAL_TEMP_UNITS = 1027;
inline constexpr int IDC_ALTITUDE = 1028;
inline constexpr int IDC_ALTITUDE_UNITS_OUT = 1029;
inline constexpr int IDC_DENSITY = 1030;
inline constexpr int IDC_DENSITY_UNITS = 1031;
inline constexpr int IDC_SONIC_SPEED = 1032;
inline constexpr int IDC_SONIC_SPEED_UNITS = 1033;
inline constexpr int IDC_MACH = 1034;
inline constexpr int IDC_DYNAMIC_PRESSURE = 1035;
inline constexpr int IDC_DYNAMIC_PRESSURE_UNITS = 1036;
inline constexpr int IDC_VTAS = 1040;
inline constexpr int IDC_VTAS_UNITS = 1041;
inline constexpr int IDC_VCAS = 1042;
inline constexpr int IDC_VCAS_UNITS = 1043;
inline constexpr int IDC_VEQV = 1044;
inline constexpr int IDC_VEQV_UNITS = 1045;

// --- buttons ------------------------------------------------------------------------
inline constexpr int IDC_ENGLISH_UNITS = 1039;
inline constexpr int IDC_SI_UNITS = 1046;
inline constexpr int IDC_AVIATION_UNITS = 1047;
inline constexpr int IDC_SWEEP = 1048;
inline constexpr int IDC_SAVE_TO_FILE = 1049;
inline constexpr int ID_HELP = 57670;  // the toolkit's help command

// --- limits of the master values, both bounds included --------------------------------
inline constexpr double kMinimumAltitude = -1000.0;  // m
inline constexpr double kMaximumAltitude = 15000.0;  // m
inline constexpr double kMinimumSpeed = 0.0;         // m/s
inline constexpr double kMaximumSpeed = 700.0;       // m/s

// Sliders: positions 0 ... 100 spread over a kind's span.
inline constexpr int kSliderSteps = 100;

}  // namespace vennic
