#pragma once
// The "Sweep" dialog: which entry to sweep (the altitude-related or the
// speed-related one, in its current kind and unit), from where to where, in
// which step. "Start" accepts only a range of at most 1000 steps of a positive
// step size whose start doesn't lie above its stop.

#include <memory>
#include <string>

#include "toolkit/api/Dialog.h"
#include "toolkit/api/DialogTemplate.h"

namespace vennic {

// Template 133 and its control ids.
extern const toolkit::DialogTemplate kSweepDialogTemplate;
namespace sweepdlg {
inline constexpr int kTemplateId = 133;
inline constexpr int kCancel = 3;
inline constexpr int kStart = 4;
inline constexpr int kAltitudeRadio = 10101;
inline constexpr int kSpeedRadio = 20202;
inline constexpr int kStartValue = 1002;
inline constexpr int kStopValue = 1003;
inline constexpr int kStepValue = 30303;
inline constexpr int kStartUnit = 1049;
inline constexpr int kStopUnit = 1050;
inline constexpr int kStepUnit = 1051;
inline constexpr int kNotice = 1000;
// A sweep takes at most this many steps.
inline constexpr int kMaxSteps = 1000;
}  // namespace sweepdlg

class SweepDlg {
public:
    // The dialog opens over owner (the main dialog).
    explicit SweepDlg(toolkit::Dialog& owner);

    // The unit shown beside the three values for each entry; both start with
    // the altitude unit.
    void SetUnitNames(const std::string& altitudeUnit, const std::string& speedUnit);
    // The captions of the two radio buttons: the current kind of each entry.
    void SetKindNames(const std::string& altitudeKind, const std::string& speedKind);

    // Runs the dialog modally: toolkit::IdOk when "Start" accepted the values.
    int DoModal();

    // Whether the accepted sweep is one of the altitude-related entry.
    bool SweepsAltitude() const { return sweepAltitude; }
    double Start() const { return sweepStart; }
    double Step() const { return sweepStep; }
    double Stop() const { return sweepStop; }

    // Reads the three values and checks the step: a step that is not positive
    // (or too small to change the values it is added to) gives the notice
    // "Step Size is zero", more than 1000 steps "Sweep Steps Exceeded ". A valid
    // set leaves the last notice standing.
    bool ValidateSteps();

    // Handlers.
    void OnInitDialog();
    void OnAltitudeRadio();
    void OnSpeedRadio();
    void OnStart();
    // Focus loss of one of the three entries: ValidateSteps once all three
    // read as numbers; a complaint new to the values is announced.
    void OnEntryLeft();
    void OnCancel();

    toolkit::Dialog& Window() { return *dialog; }

private:
    void ShowUnit(const std::string& unit);
    // The members written to their controls, as UpdateData(false) writes
    // them, but only to the controls whose text they change.
    void WriteChangedControls();
    // ValidateSteps, and whether the notice now holds for the values.
    void CheckSteps();

    std::unique_ptr<toolkit::Dialog> dialog;
    double sweepStart = 0;
    double sweepStep = 0;
    double sweepStop = 0;
    std::string startUnit;
    std::string stepUnit;
    std::string stopUnit;
    std::string notice;
    bool sweepAltitude = true;
    bool stepsValid = false;
    std::string altitudeKindName;
    std::string speedKindName;
    std::string altitudeUnitName;
    std::string speedUnitName;
    // Whether the step's entry has lost the focus since the dialog opened.
    bool stepLeft = false;
    // Whether the notice shown is a complaint about the values as they stand.
    bool noticeHolds = false;
    // Whether the notice that holds has been announced.
    bool noticeSaid = false;
};

}  // namespace vennic
