// The main dialog's life: its bindings and event table, start-up, the About
// box, the revision report and the tear-down.
#include "calculator/DialogTemplates.h"
#include "calculator/Vennic_Defines.h"
#include "calculator/VennicDlg.h"
#include "utilities/ConfigControl/ConfigControl.h"

#include <initializer_list>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

namespace vennic {

namespace {

// The identification strings of the calculator's modules, in the order of its
// revision report (one row each). A module's string stays here when its code
// has moved into another file: the report still names the module.
constexpr const char* kModuleIdentifications[] = {
    "%Z% Vennic QK0002:04 AltUnits $Revision: 1.1 $",
    "%Z% Vennic QK0002:05 AltUpdate $Revision: 1.2 $",
    "%Z% Vennic QK0002:06 CalculateAltitude $Revision: 1.1 $",
    "%Z% Vennic QK0002:07 CalculateSpeed $Revision: 1.1 $",
    "%Z% Vennic QK0002:08 DoVennicValues $Revision: 1.3 $",
    "%Z% Vennic QK0002:09 InputHandlerConvert $Revision: 1.4 $",
    "%Z% Vennic QK0002:10 OutputPressure $Revision: 1.1 $",
    "%Z% Vennic QK0002:11 Outputs $Revision: 1.1 $",
    "%Z% Vennic QK0002:12 SpdUnits $Revision: 1.1 $",
    "%Z% Vennic QK0002:13 SpdUpdate $Revision: 1.3 $",
    "%Z% Vennic QK0002:14 SweepFileSave $Revision: 1.4 $",
    "%Z% Vennic QK0002:15 Status $Revision: 1.2 $",
    "%Z% Vennic QK0002:16 VennicDlg $Revision: 1.6 $",       // the header
    "%Z% Vennic QK0002:17 Vennic_Defines $Revision: 1.4 $",  // the header
    "%Z% Vennic QK0002:18 OutputTemperature $Revision: 1.1 $",
    "%Z% Vennic QK0002:19 OutputSpeed $Revision: 1.1 $",
    "%Z% Vennic QK0002:20 OutputAltitude $Revision: 1.2 $",
    "%Z% Vennic QK0002:21 UnitsDefaults $Revision: 1.2 $",
    "%Z% Vennic QK0002:22 SweepDlg $Revision: 1.3 $",      // the source
    "%Z% Vennic QK0002:23 SweepDlg $Revision: 1.3 $",      // the header
    "%Z% Vennic QK0002:24 StoredValues $Revision: 1.2 $",  // the header
    "%Z% Vennic QK0002:25 Initialization $Revision: 1.5 $",
};

// Set once the calculator's report has been written in this run.
bool revisionsRegistered = false;

// Builds the kinds of one side and lists their names.
void BuildKinds(std::vector<QuantitySlot>& kinds, std::span<const EntryKind> rows, CComboBox& list)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        BuildKind(kinds[i], rows[i]);
        list.InsertString(static_cast<int>(i), kinds[i].name);
    }
}

}  // namespace

VennicDlg::VennicDlg(std::unique_ptr<toolkit::Dialog> window, VennicIcons pictures)
    : dialog(std::move(window)), icons(std::move(pictures)),
      altitudeRow({IDC_ALTITUDE_KIND, IDC_ALTITUDE_ENTRY, IDC_ALTITUDE_SPIN, IDC_ALTITUDE_UNITS, IDC_ALTITUDE_SLIDER},
                  /*speedSide=*/false, kMinimumAltitude, kMaximumAltitude, AltitudeKinds().size(), masterAltitude),
      speedRow({IDC_SPEED_KIND, IDC_SPEED_ENTRY, IDC_SPEED_SPIN, IDC_SPEED_UNITS, IDC_SPEED_SLIDER},
               /*speedSide=*/true, kMinimumSpeed, kMaximumSpeed, SpeedKinds().size(), masterAirspeed)
{
    using Group = std::span<const OutputDescriptor>;
    for (Group group :
         {Group(kPressureOutputs), Group(kTemperatureOutputs), Group(kSpeedOutputs), Group(kAltitudeOutputs)}) {
        for (const OutputDescriptor& descriptor : group) OutputAt(descriptor.name).descriptor = &descriptor;
    }
    BindMembers();
    ConnectEvents();
}

VennicDlg::~VennicDlg() = default;

int VennicDlg::DoModal()
{
    const int result = dialog->DoModal();
    if (plotView) plotView->Close();
    if (dayWindow) dayWindow->Close();
    DestroyWindow();
    return result;
}

void VennicDlg::BindMembers()
{
    for (EntryRow* row : {&altitudeRow, &speedRow}) {
        dialog->BindListText(row->ids.kindList, row->kindText);
        dialog->BindText(row->ids.entry, row->entryText);
        dialog->BindListText(row->ids.unitList, row->unitText);
    }
    for (Output& output : outputs) {
        dialog->BindText(output.descriptor->valueId, output.valueText);
        dialog->BindListText(output.descriptor->unitListId, output.unitText);
    }
    dialog->BindText(IDC_MACH, machText);
}

void VennicDlg::ConnectEvents()
{
    using toolkit::Event;
    using toolkit::Notification;
    dialog->OnInit([this] { OnInitDialog(); });
    dialog->OnSystemCommand([this](int id) { OnSysCommand(id); });

    dialog->On(IDC_ALTITUDE_KIND, Event::Changed, [this] { AltitudeKindChanged(); });
    dialog->On(IDC_ALTITUDE_UNITS, Event::Changed, [this] { AltitudeUnitChanged(); });
    dialog->On(IDC_ALTITUDE_SPIN, Event::SpinRequest, [this](const Notification& n) { AltitudeSpin(n.value); });
    dialog->On(IDC_SPEED_KIND, Event::Changed, [this] { SpeedKindChanged(); });
    dialog->On(IDC_SPEED_UNITS, Event::Changed, [this] { SpeedUnitChanged(); });
    dialog->On(IDC_SPEED_SPIN, Event::SpinRequest, [this](const Notification& n) { SpeedSpin(n.value); });
    dialog->On(IDC_ENTER, Event::Clicked, [this] { OnEnter(); });

    // Every position change of either slider reads both, so touching one
    // slider also puts the other master value on its slider's grid.
    for (int slider : {IDC_ALTITUDE_SLIDER, IDC_SPEED_SLIDER}) {
        dialog->On(slider, Event::Changed, [this] {
            ReadAltitudeSlider();
            ReadSpeedSlider();
        });
    }
    dialog->On(IDC_ALTITUDE_SLIDER, Event::Released, [this] { ReadAltitudeSlider(); });
    dialog->On(IDC_SPEED_SLIDER, Event::Released, [this] { ReadSpeedSlider(); });

    for (Output& output : outputs) {
        dialog->On(output.descriptor->unitListId, Event::Changed, [this, &output] { OutputUnitChanged(output); });
    }
    dialog->On(IDC_ENGLISH_UNITS, Event::Clicked, [this] { ApplyUnitSet(kEnglishUnits); });
    dialog->On(IDC_SI_UNITS, Event::Clicked, [this] { ApplyUnitSet(kSiUnits); });
    dialog->On(IDC_AVIATION_UNITS, Event::Clicked, [this] { ApplyUnitSet(kAviationUnits); });
    dialog->On(IDC_SWEEP, Event::Clicked, [this] { RunSweep(); });
    dialog->On(IDC_SAVE_TO_FILE, Event::Clicked, [this] { SaveToFile(); });
    dialog->On(ID_HELP, Event::Clicked, [this] { ShowHelp(); });
}

bool VennicDlg::OnInitDialog()
{
    // The toolkit has written the (still empty) members to the controls.
    const std::string aboutEntry = kAboutEntryText;
    if (!aboutEntry.empty()) {
        dialog->AppendMenuSeparator();
        dialog->AppendMenuEntry(IDM_ABOUTBOX, aboutEntry);
    }
    dialog->AppendMenuEntry(IDM_PLOTSWEEP, kPlotEntryText);
    dialog->SetMenuEntryKey(IDM_PLOTSWEEP, kPlotEntryKey, false);
    dialog->EnableMenuEntry(IDM_PLOTSWEEP, false);  // nothing to plot before the first sweep
    dialog->AppendMenuEntry(IDM_NONSTANDARDDAY, kDayEntryText);
    dialog->SetMenuEntryKey(IDM_NONSTANDARDDAY, kDayEntryKey, false);
    dialog->AppendMenuEntry(IDM_COPYRESULTS, kCopyEntryText);
    dialog->SetMenuEntryKey(IDM_COPYRESULTS, kCopyEntryKey, true);
    dialog->SetWindowIcon(icons.program);
    InitialiseCalculator();
    return true;
}

void VennicDlg::InitialiseCalculator()
{
    dialog->UpdateData(true);
    masterAltitude = 0;
    masterAirspeed = 0;
    outputsActive = false;
    sweepActive = false;
    atmosphere = std::make_unique<CAtmosphere>(0);

    const std::pair<EntryRow*, std::span<const EntryKind>> sides[] = {{&altitudeRow, AltitudeKinds()},
                                                                      {&speedRow, SpeedKinds()}};
    for (const auto& [row, kindRows] : sides) {
        BuildKinds(row->kinds, kindRows, *dialog->ComboBox(row->ids.kindList));
        row->kind = &row->kinds.front();
        row->kindText = row->kind->name;
        dialog->UpdateData(false);
        FillUnits(*row);
    }

    SetUpOutputs();
    for (EntryRow* row : {&altitudeRow, &speedRow}) row->span = row->SliderKind().maximum - row->SliderKind().minimum;
    Recalculate();
    PlaceAltitudeSlider();
    PlaceSpeedSlider();

    dialog->SetControlIcon(IDC_ENGLISH_UNITS, icons.english);
    dialog->SetControlIcon(IDC_SI_UNITS, icons.si);
    dialog->SetControlIcon(IDC_AVIATION_UNITS, icons.aviation);
    // Nothing is kept to save before the first sweep.
    dialog->EnableControl(IDC_SAVE_TO_FILE, false);
    dialog->UpdateData(false);
    RegisterRevisions();
}

void VennicDlg::RegisterRevisions()
{
    if (revisionsRegistered) return;
    RegisterConfigControl();
    OpenRevisionReport(kVersionText);
    for (const char* identification : kModuleIdentifications) RegisterRevision(identification);
    revisionsRegistered = true;
    CloseRevisionReport();
}

void VennicDlg::OnSysCommand(int id)
{
    // The low four bits of a system command belong to the window system.
    switch (id & ~0xF) {
    case IDM_ABOUTBOX: ShowAbout(); break;
    case IDM_PLOTSWEEP: OpenPlot(); break;
    case IDM_COPYRESULTS: CopyResults(); break;
    case IDM_NONSTANDARDDAY: OpenDayWindow(); break;
    default: break;
    }
}

void VennicDlg::ShowAbout()
{
    std::unique_ptr<toolkit::Dialog> about = dialog->CreateDialog(AboutBoxTemplate());
    about->OnInit([&about, this] { about->SetControlIcon(IDC_ABOUT_ICON, icons.program); });
    about->DoModal();
}

void VennicDlg::DestroyWindow()
{
    for (Output& output : outputs) output.slot.dimension.reset();
    for (EntryRow* row : {&altitudeRow, &speedRow}) {
        for (QuantitySlot& kind : row->kinds) kind.dimension.reset();
        row->kind = nullptr;
    }
    results = nullptr;
    atmosphere.reset();
}

}  // namespace vennic
