// The "Sweep" dialog: its template, data exchange, validation and handlers.
#include "calculator/SweepDlg.h"

#include <algorithm>
#include <cmath>

#include "toolkit/api/NumberText.h"

namespace vennic {

using toolkit::ControlKind;
namespace Style = toolkit::Style;
using namespace sweepdlg;

// Positions and sizes in dialog units, controls in creation (and Tab) order.
const toolkit::DialogTemplate kSweepDialogTemplate{
    kTemplateId,
    "Sweep",
    153,
    175,
    "MS Sans Serif",
    8,
    toolkit::DialogStyle::SystemMenu,
    {
        // clang-format off
    {kCancel,         ControlKind::PushButton,  "Cancel",    Style::None,                 78, 135,  50, 14},
    {kAltitudeRadio,  ControlKind::RadioButton, "",          Style::Group | Style::TabStop, 19, 17, 76, 10, "", "Sweep the altitude related entry", "Alt+A"},
    {kSpeedRadio,     ControlKind::RadioButton, "",          Style::None,                 19,  34,  76, 11, "", "Sweep the speed related entry", "Alt+S"},
    {toolkit::NoId,   ControlKind::GroupBox,    "",          Style::None,                  7,   7, 133, 50},
    {kStartValue,     ControlKind::Edit,        "",          Style::None,                 61,  74,  39, 12},
    {toolkit::NoId,   ControlKind::Label,       "Start",     Style::None,                 18,  74,  29, 12},
    {kStopValue,      ControlKind::Edit,        "",          Style::None,                 61,  91,  39, 12},
    {toolkit::NoId,   ControlKind::Label,       "Stop",      Style::None,                 18,  91,  25, 12},
    {kStepValue,      ControlKind::Edit,        "",          Style::None,                 61, 108,  39, 12},
    {toolkit::NoId,   ControlKind::Label,       "Step size", Style::None,                 18, 108,  29, 12},
    {kStart,          ControlKind::PushButton,  "Start",     Style::DefaultButton,        16, 135,  50, 14},
    {kStartUnit,      ControlKind::Label,       "Static",    Style::None,                105,  74,  26, 12},
    {kStopUnit,       ControlKind::Label,       "Static",    Style::None,                105,  91,  26, 12},
    {kStepUnit,       ControlKind::Label,       "Static",    Style::None,                105, 108,  26, 12},
    {toolkit::NoId,   ControlKind::Label,       "Alt",       Style::None,                109,  16,  25, 10},
    {toolkit::NoId,   ControlKind::Label,       "Spd",       Style::None,                109,  35,  25, 10},
    {kNotice,         ControlKind::Label,       "Notice",    Style::None,                  7, 157, 133, 11},
        // clang-format on
    }};

SweepDlg::SweepDlg(toolkit::Dialog& owner) : dialog(owner.CreateDialog(kSweepDialogTemplate))
{
    dialog->BindNumber(kStartValue, sweepStart);
    dialog->BindNumber(kStepValue, sweepStep);
    dialog->BindNumber(kStopValue, sweepStop);
    dialog->BindText(kStartUnit, startUnit);
    dialog->BindText(kStepUnit, stepUnit);
    dialog->BindText(kStopUnit, stopUnit);
    dialog->BindText(kNotice, notice);

    dialog->OnInit([this] { OnInitDialog(); });
    dialog->On(kAltitudeRadio, toolkit::Event::Clicked, [this] { OnAltitudeRadio(); });
    dialog->On(kSpeedRadio, toolkit::Event::Clicked, [this] { OnSpeedRadio(); });
    dialog->On(kStart, toolkit::Event::Clicked, [this] { OnStart(); });
    dialog->On(kCancel, toolkit::Event::Clicked, [this] { OnCancel(); });
    // The Return key must not accept values that "Start" would refuse.
    dialog->On(toolkit::IdOk, toolkit::Event::Clicked, [this] { OnStart(); });
    dialog->On(kStartValue, toolkit::Event::FocusLost, [this] { OnEntryLeft(); });
    dialog->On(kStopValue, toolkit::Event::FocusLost, [this] { OnEntryLeft(); });
    dialog->On(kStepValue, toolkit::Event::FocusLost, [this] {
        stepLeft = true;
        OnEntryLeft();
    });
}

void SweepDlg::SetUnitNames(const std::string& altitudeUnit, const std::string& speedUnit)
{
    altitudeUnitName = altitudeUnit;
    speedUnitName = speedUnit;
    startUnit = stepUnit = stopUnit = altitudeUnit;
}

void SweepDlg::SetKindNames(const std::string& altitudeKind, const std::string& speedKind)
{
    altitudeKindName = altitudeKind;
    speedKindName = speedKind;
}

int SweepDlg::DoModal() { return dialog->DoModal(); }

void SweepDlg::OnInitDialog()
{
    dialog->CheckRadioButton(kAltitudeRadio, kSpeedRadio, kAltitudeRadio);
    dialog->EnableControl(kStart, true);
    dialog->SetText(kSpeedRadio, speedKindName);
    dialog->SetText(kAltitudeRadio, altitudeKindName);
    // The focus starts on the chosen entry's button, not on "Cancel" (the first
    // control of the template): a focused push button takes Return for itself,
    // and Return must press "Start", the default button, which checks the values.
    dialog->SetFocus(kAltitudeRadio);
    stepsValid = false;
    stepLeft = false;
    noticeHolds = false;
    noticeSaid = false;
}

bool SweepDlg::ValidateSteps()
{
    if (!dialog->UpdateData(true)) {
        // The toolkit has said which entry is no number; that value can't be used.
        stepsValid = false;
        return stepsValid;
    }
    stepsValid = true;
    // A step that the values can't absorb (1e20 + 1 is 1e20) would never reach the stop.
    const double largest = std::max(std::fabs(sweepStart), std::fabs(sweepStop));
    if (sweepStep > 0 && largest + sweepStep > largest) {
        if (std::trunc((sweepStop - sweepStart) / sweepStep) > kMaxSteps) {
            notice = "Sweep Steps Exceeded ";
            stepsValid = false;
            WriteChangedControls();
        }
    } else {
        notice = "Step Size is zero";
        stepsValid = false;
        WriteChangedControls();
    }
    return stepsValid;
}

void SweepDlg::OnEntryLeft()
{
    // An entry that is no number yet is left alone: "Start" says so. Asking on
    // every move of the focus would stop even "Cancel" from being clicked.
    for (const int entry : {kStartValue, kStopValue, kStepValue}) {
        if (!toolkit::ParseNumber(dialog->GetText(entry))) {
            return;
        }
    }
    const std::string shown = notice;
    CheckSteps();
    if (notice != shown) noticeSaid = false;
    // A screen reader hears a complaint once while it holds, and none of the
    // step before the step's entry has had the focus: until then the step is
    // the zero the dialog opened with, not one the user gave.
    if (noticeHolds && stepLeft && !noticeSaid) {
        dialog->Announce(notice);
        noticeSaid = true;
    }
}

void SweepDlg::CheckSteps()
{
    noticeHolds = !ValidateSteps();
    if (!noticeHolds) noticeSaid = false;
    // A complaint the values have since mended stays shown, but a reader that
    // reads the window anew (as Orca does when the dialog is active again)
    // doesn't take it for the state of the values.
    dialog->SetHeard(kNotice, noticeHolds);
}

void SweepDlg::OnStart()
{
    if (!dialog->UpdateData(true)) {
        return;  // the toolkit's message tells why
    }
    CheckSteps();
    if (noticeHolds) {
        dialog->Announce(notice);  // what the notice line tells a reader
        noticeSaid = true;
        return;
    }
    if (sweepStart > sweepStop) {
        dialog->MessageBox("Sweep starting value > Sweep ending value ");
        return;
    }
    sweepAltitude = dialog->GetCheckedRadioButton(kAltitudeRadio, kSpeedRadio) == kAltitudeRadio;
    dialog->OnOK();
}

void SweepDlg::WriteChangedControls()
{
    // Writing a control's text anew, even the same text, makes a screen reader
    // hear it again (and an entry with the focus lose its selection), so only
    // the controls whose text changes are written.
    const auto writeNumber = [this](int id, double value) {
        const std::string text = toolkit::ShortestText(value);
        if (dialog->GetText(id) != text) dialog->SetText(id, text);
    };
    const auto writeText = [this](int id, const std::string& text) {
        if (dialog->GetText(id) != text) dialog->SetText(id, text);
    };
    writeNumber(kStartValue, sweepStart);
    writeNumber(kStepValue, sweepStep);
    writeNumber(kStopValue, sweepStop);
    writeText(kStartUnit, startUnit);
    writeText(kStepUnit, stepUnit);
    writeText(kStopUnit, stopUnit);
    writeText(kNotice, notice);
}

void SweepDlg::OnCancel() { dialog->OnCancel(); }

void SweepDlg::OnAltitudeRadio() { ShowUnit(altitudeUnitName); }

void SweepDlg::OnSpeedRadio() { ShowUnit(speedUnitName); }

void SweepDlg::ShowUnit(const std::string& unit)
{
    // Only the unit texts change: values being typed stay as they are.
    startUnit = stepUnit = stopUnit = unit;
    dialog->SetText(kStartUnit, unit);
    dialog->SetText(kStepUnit, unit);
    dialog->SetText(kStopUnit, unit);
}

}  // namespace vennic
