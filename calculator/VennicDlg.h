// The calculator's main dialog, "International Standard Atmosphere": the
// calculator state (two master values, the input kinds, the outputs) and the
// handlers of every control. The window itself is a toolkit dialog built from
// template 102; this class talks to it only through the toolkit's Qt-free
// interface, so the logic runs the same on the real widgets and in tests.
//
// Units: every value held here is SI (m, Pa, K, kg/m^3, m/s) except the two
// entries, which are in the unit chosen for their kind.
#pragma once

#include "atmosphere/Atmosphere/CAtmosphere.h"
#include "calculator/EntryKinds.h"
#include "calculator/EntryRow.h"
#include "calculator/InverseRelations.h"
#include "calculator/ModelessWindow.h"
#include "calculator/QuantitySlot.h"
#include "calculator/ResultTable.h"
#include "calculator/StoredValues.h"
#include "calculator/SweepOutputs.h"
#include "calculator/SweepPlot.h"
#include "toolkit/api/Dialog.h"
#include "toolkit/api/Icon.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vennic {

// The pictures of the program: the program icon and the default-unit buttons.
struct VennicIcons {
    toolkit::Icon program;   // a white cloud
    toolkit::Icon english;   // the flag of the United States
    toolkit::Icon si;        // a globe
    toolkit::Icon aviation;  // a pilot's face with cap and goggles
};

// The twelve outputs with a unit, in the order they are set up and refreshed.
enum class OutputName : int {
    StaticPressure,
    TotalPressure,
    DynamicPressure,  // "Q", 1/2 rho V^2
    ImpactPressure,   // "Qc", pitot pressure rise
    StaticTemperature,
    TotalTemperature,
    Vtas,
    Vcas,
    Veqv,
    SonicSpeed,
    Altitude,
    Density,
};
inline constexpr int kOutputCount = 12;

// What one output shows and where: its controls and its result (the record
// field it reads, the unit that field is in, its quantity and its number
// format).
struct OutputDescriptor {
    OutputName name;
    int valueId;
    int unitListId;
    const ResultInfo* result;
};

// One output: its slot, its description and the two texts bound to its controls.
struct Output {
    QuantitySlot slot;
    const OutputDescriptor* descriptor = nullptr;
    std::string valueText;
    std::string unitText;
};

// The descriptions of the outputs, by group (Outputs).
extern const OutputDescriptor kAltitudeOutputs[2];     // altitude, density
extern const OutputDescriptor kPressureOutputs[4];     // static, total, Q, Qc
extern const OutputDescriptor kSpeedOutputs[4];        // VTAS, VCAS, VEQV, sonic speed
extern const OutputDescriptor kTemperatureOutputs[2];  // static, total

class VennicDlg : public SweepOutputs {
public:
    // dialog: the window built from the main dialog's template (102).
    VennicDlg(std::unique_ptr<toolkit::Dialog> dialog, VennicIcons icons);
    VennicDlg(const VennicDlg&) = delete;
    VennicDlg& operator=(const VennicDlg&) = delete;
    ~VennicDlg();

    // Runs the dialog modally, then frees what it owns (DestroyWindow).
    int DoModal();
    toolkit::Dialog& Window() { return *dialog; }

    // --- shell (Initialization) ----------------------------------------------
    bool OnInitDialog();
    void InitialiseCalculator();
    void RegisterRevisions();
    void OnSysCommand(int id);
    void ShowAbout();
    void DestroyWindow();

    // --- state and recomputation ---------------------------------------------
    bool ConvertAltitudeInput();  // InputHandlerConvert
    bool ConvertSpeedInput();
    void ShowAltitudeInput();
    void ShowSpeedInput();
    double DensityRatioRoot(double altitude);
    double AltitudeForDensity(double density);  // CalculateAltitude
    static DensitySearch SearchAltitudeForDensity(double density);
    double AltitudeForPressure(double pressure);
    double TasForCas(double cas, double altitude);  // CalculateSpeed
    double TasForTotalPressure(double totalPressure, double altitude);
    double TasForImpactPressure(double impactPressure, double altitude);
    double TasForMach(double mach, double altitude);
    static bool AltitudeOutOfRange(double altitude);  // EntryRow
    static double LimitAltitude(double altitude);
    static bool SpeedOutOfRange(double speed);
    static double LimitSpeed(double speed);
    void Recalculate();  // DoVennicValues
    // How EnterValues reads the entry texts: "Enter" takes only a text that is
    // wholly one number (blanks around it aside) and refuses any other with
    // its entry's message; the spin buttons and a sweep, which write their
    // numbers themselves, read the longest leading number (ReadLeadingNumber)
    // (a spin refuses a slip in the other entry first).
    enum class EntryReading { WholeNumber, LeadingNumber };
    void EnterValues(EntryReading reading = EntryReading::WholeNumber);
    void ReportInputError(bool speed);  // Status
    // An entry's text that is not one number: its input error, which for a
    // text with a comma says that a decimal point is expected.
    void ReportUnreadInput(bool speed, const std::string& text);
    void FocusRefusedEntry(bool speed);  // Status: the focus on the refused entry, its text selected
    void ShowHelp();

    // --- inputs ------------------------------------------------------------
    void FillAltitudeUnits();  // EntryRow, as are the handlers below
    void AltitudeUnitChanged();
    void FillSpeedUnits();
    void SpeedUnitChanged();
    void AltitudeKindChanged();
    void AltitudeSpin(int delta);
    double SpinAltitudeValue(double value, double delta);
    void PlaceAltitudeSlider();
    void ReadAltitudeSlider();
    void SpeedKindChanged();
    void SpeedSpin(int delta);
    double SpinSpeedValue(double value, double delta);
    void PlaceSpeedSlider();
    void ReadSpeedSlider();

    // --- outputs (Outputs, UnitsDefaults) ---------------------------------------
    void SetUpOutputs();
    void SetOutputUnitListsActive();
    void RefreshOutputs();
    void RefreshOutput(Output& output);
    void RefreshMachNumber();
    void OutputUnitChanged(Output& output);
    void OutputToUnitSet(Output& output, int unitSet);
    void ApplyUnitSet(int unitSet);

    // --- sweep and file save (SweepFileSave) -------------------------------------
    void RunSweep();
    void SaveToFile();
    // What the sweep table reads: an output's text and current unit name.
    std::string OutputText(int valueId) const override;
    std::string OutputUnitName(int valueId) const override;
    // The results of the last evaluation at full precision, in the order of
    // kResults, each in the current unit of its output.
    std::vector<double> ResultValues() const;
    // The one-second pause at the start of a sweep goes through this function
    // (milliseconds); tests replace it. The default is the toolkit's pause.
    void SetSweepPause(std::function<void(int)> pause) { sweepPause = std::move(pause); }
    int RowCount() const { return rowCount; }

    // --- the sweep plot and the copied results (PlotAndCopy) -----------------------
    // The window that plots the sweep; the view code gives it. It closes with the dialog.
    void SetPlotView(std::unique_ptr<ModelessWindow> view);
    void OpenPlot();
    // The thirteen outputs as text on the clipboard.
    void CopyResults();
    const SweepRecord& LastSweep() const { return sweepRecord; }

    // --- the "Non-Standard Day" window (DayWindow) --------------------------------
    // The view code gives it; it opens from the window menu and closes with the dialog.
    void SetDayWindow(std::unique_ptr<ModelessWindow> window);
    void OpenDayWindow();
    // An output's unit has changed: the day window shows its results in it.
    void OutputUnitsChanged();
    const StoredValues& SweepTable() const { return storedValues; }

    // --- read-only views for callers and tests ---------------------------------------
    double MasterAltitude() const { return masterAltitude; }
    double MasterAirspeed() const { return masterAirspeed; }
    double AltitudeEntry() const { return altitudeRow.entry; }
    double SpeedEntry() const { return speedRow.entry; }
    int AltitudeUnitId() const { return altitudeRow.unitId; }
    int SpeedUnitId() const { return speedRow.unitId; }
    bool OutputsActive() const { return outputsActive; }
    const AtmosphereData* Results() const { return results; }
    const QuantitySlot& AltitudeKind() const { return *altitudeRow.kind; }
    const QuantitySlot& SpeedKind() const { return *speedRow.kind; }
    const Output& OutputOf(OutputName name) const { return outputs[static_cast<int>(name)]; }

    // During a sweep, conversions limit out-of-range results instead of
    // reporting them.
    void SetSweepActive(bool active) { sweepActive = active; }

private:
    // "Enter" clicked (or Return): EnterValues, then a screen reader hears the result.
    void OnEnter();
    void BindMembers();
    void ConnectEvents();
    void BuildInputKinds();
    Output& OutputAt(OutputName name) { return outputs[static_cast<int>(name)]; }
    // The selected position of a list, -1 when it has none.
    int SelectedPosition(int listId);

    // --- either side of the input group (EntryRow) -------------------------------
    void FillUnits(EntryRow& row);
    void UnitChanged(EntryRow& row);
    void KindChanged(EntryRow& row);
    void Spin(EntryRow& row, int delta);
    void PlaceSlider(EntryRow& row);
    // What a screen reader hears the row's slider stand for.
    void TellSliderScale(EntryRow& row);
    void ReadSlider(EntryRow& row);
    void ShowInput(EntryRow& row);
    // The entry shows the last evaluation as the row's kind (InputHandlerConvert).
    void ShowEvaluated(EntryRow& row);
    // The master value of an entry of the row (in its unit), by its kind's conversion.
    MasterValue ConvertEntry(const EntryRow& row, double entry);
    // The entry shows value, given in baseUnit, in the row's unit. While the
    // row's master value lies in its range, the text shown is one that
    // "Enter" takes (rounded towards the inside of the range where the
    // nearest rounding would fall outside).
    void ShowEntry(EntryRow& row, double value, int baseUnit);
    // Whether "Enter" would take an entry of the row (in its unit). A speed
    // entry is converted at EntryAltitude.
    bool TakesEntry(const EntryRow& row, double entry);
    // The altitude (m) at which "Enter" converts the speed entry: that of the
    // altitude entry's text where "Enter" takes it (it may show the altitude
    // in another unit or kind since the last computation), else the master
    // altitude.
    double EntryAltitude();
    // Whether "Enter" would take a speed entry (in the speed row's unit) at
    // the altitude (m).
    bool SpeedTakenAt(double entry, double altitude);
    // After a conversion into the row's master value: during a sweep the
    // value is held to its range; otherwise a value without a result
    // (noValue) or out of range is reported. True when the value stands.
    bool AcceptMaster(EntryRow& row, bool noValue);

    std::unique_ptr<toolkit::Dialog> dialog;
    VennicIcons icons;

    // Calculator state.
    double masterAltitude = 0;  // m
    double masterAirspeed = 0;  // m/s, true airspeed
    bool sweepActive = false;
    bool entriesTaken = false;  // the last EnterValues took both entries
    bool outputsActive = false;
    std::unique_ptr<CAtmosphere> atmosphere;
    const AtmosphereData* results = nullptr;  // belongs to atmosphere
    // The standard atmosphere the entries' conversions work on, apart from
    // the one on display so that a conversion never overwrites the record
    // shown; built by the first conversion and kept (a conversion reads only
    // its constants, so every one gives the bits of a model of its own).
    std::optional<CAtmosphere> conversionModel;
    CAtmosphere& ConversionModel();

    // The two sides of the input group; kinds "Altitude", "Density",
    // "Pressure" and "VTAS", "VCAS", "VEQV", "MACH", "P Total", "Q".
    EntryRow altitudeRow;
    EntryRow speedRow;
    std::array<Output, kOutputCount> outputs;

    std::string machText;  // bound to the Mach number's value text

    // Sweep table and save state (SweepFileSave).
    StoredValues storedValues{*this};
    int rowCount = 0;          // rows of the last sweep
    bool folderKnown = false;  // a file has been chosen in this run
    std::string saveFolder;    // the folder of the last chosen file
    std::string savePath;      // the last chosen file
    bool fileOpen = false;     // the last save wrote its file completely
    std::function<void(int)> sweepPause;
    SweepRecord sweepRecord;                    // the swept values and the units of the last sweep
    std::unique_ptr<ModelessWindow> plotView;   // given by the view code; closed when the modal run ends
    std::unique_ptr<ModelessWindow> dayWindow;  // given by the view code; closed when the modal run ends
};

// Reads the longest leading decimal number of a text (after white space: an
// optional sign, digits with an optional decimal point and fraction, an
// optional exponent); 0 when the text has none. Independent of the locale.
// The spin buttons and a sweep read the entries with it (EntryReading).
double ReadLeadingNumber(const std::string& text);


}  // namespace vennic
