// vennic's handlers on the in-memory dialog of its logic tests, driven by
// arbitrary bytes: kinds and units picked, entry texts typed, spin buttons,
// sliders, "Enter", the unit-set buttons and sweeps with any typed values.
// Whatever happens, the shown figures were computed within the ranges, and
// "Enter" refuses and computes what the pair computation does for the same
// kinds, units and texts.

#include "fuzz/FuzzSupport.h"
#include "atmosphere/testing/SameRecord.h"
#include "calculator/PairComputation.h"
#include "calculator/SweepDlg.h"
#include "calculator/Vennic_Defines.h"
#include "calculator/VennicDlg.h"
#include "calculator/testing/FakeDialog.h"
#include "toolkit/api/NumberText.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace {

using fuzzing::Check;
using vennic::testing::FakeDialog;
using namespace vennic;  // the control ids

FuzzedDataProvider* script = nullptr;  // the bytes of the current run

// The "Sweep" dialog: its three values are typed from the script, one of the
// two entries chosen, and "Start" clicked.
class SweepWindow : public FakeDialog {
public:
    void BindNumber(int id, double& member) override { numbers[id] = &member; }
    bool UpdateData(bool save) override
    {
        FakeDialog::UpdateData(save);
        for (const auto& [id, member] : numbers) {
            if (!save) {
                texts[id] = std::to_string(*member);
            } else if (const std::optional<double> value = toolkit::ParseNumber(texts[id])) {
                *member = *value;
            } else {
                return false;
            }
        }
        return true;
    }
    int GetCheckedRadioButton(int first, int last) const override { return altitude ? first : last; }
    void OnOK() override { accepted = true; }
    int DoModal() override
    {
        UpdateData(false);
        if (init) init();
        for (const int id :
             {vennic::sweepdlg::kStartValue, vennic::sweepdlg::kStopValue, vennic::sweepdlg::kStepValue}) {
            texts[id] = script->ConsumeRandomLengthString(24);
        }
        altitude = script->ConsumeBool();
        Fire(vennic::sweepdlg::kStart, toolkit::Event::Clicked);
        return accepted ? toolkit::IdOk : toolkit::IdCancel;
    }

private:
    std::map<int, double*> numbers;
    bool altitude = true;
    bool accepted = false;
};

class MainWindow : public FakeDialog {
public:
    std::unique_ptr<Dialog> CreateDialog(const toolkit::DialogTemplate&) override
    {
        return std::make_unique<SweepWindow>();
    }
};

constexpr int kOutputUnitLists[] = {IDC_STATIC_PRESSURE_UNITS,
                                    IDC_TOTAL_PRESSURE_UNITS,
                                    IDC_IMPACT_PRESSURE_UNITS,
                                    IDC_DYNAMIC_PRESSURE_UNITS,
                                    IDC_STATIC_TEMP_UNITS,
                                    IDC_TOTAL_TEMP_UNITS,
                                    IDC_ALTITUDE_UNITS_OUT,
                                    IDC_DENSITY_UNITS,
                                    IDC_SONIC_SPEED_UNITS,
                                    IDC_VTAS_UNITS,
                                    IDC_VCAS_UNITS,
                                    IDC_VEQV_UNITS};

void PickFrom(FakeDialog& window, int list, FuzzedDataProvider& data)
{
    const int count = window.lists[list].GetCount();
    if (count > 0) window.Pick(list, data.ConsumeIntegralInRange(0, count - 1));
}

// "Enter", checked against the pair computation of the entries it reads.
void EnterAndCompare(FakeDialog& window, const VennicDlg& calculator)
{
    static CAtmosphere model(0);
    EntryUnit altitude(DescriptionOf(calculator.AltitudeKind()), calculator.AltitudeUnitId());
    EntryUnit speed(DescriptionOf(calculator.SpeedKind()), calculator.SpeedUnitId());
    const PairOutcome outcome = EnterPair(model, altitude, window.texts[IDC_ALTITUDE_ENTRY], speed,
                                          window.texts[IDC_SPEED_ENTRY]);
    const std::size_t messages = window.messages.size();
    window.Fire(IDC_ENTER, toolkit::Event::Clicked);
    if (outcome.Taken()) {
        Check(window.messages.size() == messages, "Enter takes the entries the pair computation takes");
        Check(SameRecord(*calculator.Results(), outcome.results), "Enter computes the pair computation's record");
    } else {
        Check(window.messages.size() == messages + 1 && window.messages.back() == outcome.masters.refusal,
              "Enter refuses with the pair computation's message");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    script = &data;
    auto owned = std::make_unique<MainWindow>();
    MainWindow& window = *owned;
    vennic::VennicDlg calculator(std::move(owned), vennic::VennicIcons{});
    window.DoModal();
    int sweeps = 0;
    for (int action = 0; action < 64 && data.remaining_bytes() > 0; ++action) {
        switch (data.ConsumeIntegralInRange(0, 11)) {
        case 0: PickFrom(window, IDC_ALTITUDE_KIND, data); break;
        case 1: PickFrom(window, IDC_ALTITUDE_UNITS, data); break;
        case 2: PickFrom(window, IDC_SPEED_KIND, data); break;
        case 3: PickFrom(window, IDC_SPEED_UNITS, data); break;
        case 4: window.Type(IDC_ALTITUDE_ENTRY, data.ConsumeRandomLengthString(32)); break;
        case 5: window.Type(IDC_SPEED_ENTRY, data.ConsumeRandomLengthString(32)); break;
        case 6: EnterAndCompare(window, calculator); break;
        case 7:
            window.Fire(data.ConsumeBool() ? IDC_ALTITUDE_SPIN : IDC_SPEED_SPIN, toolkit::Event::SpinRequest,
                        data.ConsumeBool() ? 1 : -1);
            break;
        case 8:
            window.Drag(data.ConsumeBool() ? IDC_ALTITUDE_SLIDER : IDC_SPEED_SLIDER,
                        data.ConsumeIntegralInRange(0, 100));
            break;
        case 9: PickFrom(window, data.PickValueInArray(kOutputUnitLists), data); break;
        case 10:
            window.Fire(data.PickValueInArray({IDC_ENGLISH_UNITS, IDC_SI_UNITS, IDC_AVIATION_UNITS}),
                        toolkit::Event::Clicked);
            break;
        default:
            if (sweeps++ < 2) window.Fire(IDC_SWEEP, toolkit::Event::Clicked);
            break;
        }
        // A refused entry may leave its value in a master value until the next
        // recomputation limits it; what is shown was always computed in range.
        const AtmosphereData* shown = calculator.Results();
        Check(shown != nullptr, "there is always a computed record");
        Check(shown->vtas >= 0 && shown->vtas <= 700, "the shown true airspeed lies within 0 ... 700 m/s");
        Check(shown->oat >= 216 && shown->oat <= 295, "the shown temperature is one of -1000 ... 15000 m");
    }
    script = nullptr;
    return 0;
}
