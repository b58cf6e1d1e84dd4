// pindle's dialog logic on the in-memory dialog, driven by arbitrary bytes:
// any text typed into the height and speed fields, any scroll bar position
// within its range, either hold selector, the focus leaving a field, Exit.
// A moved scroll bar always shows its height in the height field; a field
// typed in keeps the text typed; a typed height gives the atmosphere at it
// (limited to 45000 ft) or asterisks; a typed speed gives the other speed
// fields the routines' figures, or asterisks when its text or the height's
// is no number; a field left shows its limited text.

#include "fuzz/FuzzSupport.h"
#include "calculator/testing/FakeDialog.h"
#include "speeds/ControlIds.h"
#include "speeds/FieldText.h"
#include "speeds/SpeedsDialog.h"
#include "speeds/atmos.h"
#include "speeds/ktsmps.h"
#include "speeds/speeds.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <string>

namespace {

using fuzzing::Check;

class PindleWindow : public vennic::testing::FakeDialog {
public:
    void OnChange(int id, toolkit::ChangeHandler handler) override { changes[id] = std::move(handler); }
    void SetScrollRange(int, int low, int high) override
    {
        lowest = low;
        highest = high;
    }
    void SetScrollPos(int, int position) override { scroll = position; }
    int GetScrollPos(int) const override { return scroll; }
    void SetCheck(int id, bool on) override { checks[id] = on; }
    bool GetCheck(int id) const override
    {
        const auto it = checks.find(id);
        return it != checks.end() && it->second;
    }
    void Changed(int id)
    {
        if (const auto it = changes.find(id); it != changes.end()) it->second(*this, id, 0);
    }

    std::map<int, toolkit::ChangeHandler> changes;
    std::map<int, bool> checks;
    int lowest = 0;
    int highest = 0;
    int scroll = 0;
};

constexpr int kTypedFields[] = {pindle_ids::heightEdit, pindle_ids::machEdit, pindle_ids::easEdit,
                                pindle_ids::tasEdit,    pindle_ids::casEdit,  pindle_ids::qcEdit};

using Routine = void (*)(std::int32_t, float&, float&, float&, float&, float&, float&);

// A speed field: its format and the routine that starts from it.
struct Speed {
    int id;
    int width, decimals;
    Routine routine;
};

constexpr Speed kSpeeds[] = {
    {pindle_ids::machEdit, 5, 3, speeds_ma}, {pindle_ids::easEdit, 6, 2, speeds_eas},
    {pindle_ids::tasEdit, 6, 2, speeds_tas}, {pindle_ids::casEdit, 6, 2, speeds_cas},
    {pindle_ids::qcEdit, 6, 0, speeds_qc},   {pindle_ids::qincEdit, 6, 0, nullptr},
};

const std::string& Stars(int width)
{
    static const std::string stars(16, '*');
    static std::map<int, std::string> cut;
    return cut.try_emplace(width, stars.substr(0, static_cast<std::size_t>(width))).first->second;
}

std::optional<std::int32_t> Height(const PindleWindow& window)
{
    const auto typed = ReadInteger(window.GetText(pindle_ids::heightEdit));
    if (!typed) return std::nullopt;
    return std::min(*typed, 45000);
}

// The atmosphere fields after a typed height.
void CheckAtmosphere(const PindleWindow& window)
{
    const std::pair<int, int> widths[] = {{pindle_ids::densityEdit, 6},
                                          {pindle_ids::temperatureEdit, 6},
                                          {pindle_ids::pressureEdit, 8},
                                          {pindle_ids::soundEdit, 6}};
    const auto height = Height(window);
    if (!height) {
        for (const auto& [id, width] : widths)
            Check(window.GetText(id) == Stars(width), "a height that is no number gives no atmosphere");
        return;
    }
    float T = 0, rho = 0, p = 0, a = 0;
    atmos(*height, T, rho, p, a);
    Check(window.GetText(pindle_ids::densityEdit) == FormatFixed(rho, 6, 4) &&
              window.GetText(pindle_ids::temperatureEdit) == FormatFixed(T, 6, 2) &&
              window.GetText(pindle_ids::pressureEdit) == FormatFixed(p, 8, 1) &&
              window.GetText(pindle_ids::soundEdit) == FormatFixed(a, 6, 2),
          "a typed height gives the atmosphere at it");
}

// The other speed fields after the speed field `from` was typed in.
void CheckSpeeds(const PindleWindow& window, const Speed& from)
{
    const auto value = ReadReal(window.GetText(from.id));
    const auto height = Height(window);
    if (!value || !height) {
        for (const Speed& s : kSpeeds)
            if (s.id != from.id) Check(window.GetText(s.id) == Stars(s.width), "a speed that is no number gives none");
        return;
    }
    float set[6] = {};  // Ma, EAS, TAS, CAS (knots, then m/s), q_c, q_inc, as kSpeeds
    const auto index = static_cast<std::size_t>(&from - kSpeeds);
    set[index] = *value;
    if (from.id == pindle_ids::machEdit) set[0] = std::min(set[0], 0.99f);
    ktsmps(set[1], set[2], set[3], 1);
    from.routine(*height, set[0], set[1], set[2], set[3], set[4], set[5]);
    ktsmps(set[1], set[2], set[3], 0);
    for (std::size_t i = 0; i < std::size(kSpeeds); ++i)
        if (i != index)
            Check(window.GetText(kSpeeds[i].id) == FormatFixed(set[i], kSpeeds[i].width, kSpeeds[i].decimals),
                  "a typed speed gives the routine's figures in the other speed fields");
}

// A field the focus left shows its limited text; any other text stays.
void CheckLeft(const PindleWindow& window, int id, const std::string& before)
{
    const std::string& now = window.GetText(id);
    if (id == pindle_ids::heightEdit) {
        const auto typed = ReadInteger(before);
        Check(now == (typed && *typed > 45000 ? "45000" : before), "a height left shows its limited text");
    } else if (id == pindle_ids::machEdit) {
        const auto typed = ReadReal(before);
        Check(now == (typed && *typed > 0.99f ? "9.900000E-01" : before), "a Mach number left shows its limit");
    } else {
        Check(now == before, "a speed field left keeps its text");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    PindleWindow window;
    SpeedsDialog speeds;
    speeds.SetUp(window);
    for (int action = 0; action < 64 && data.remaining_bytes() > 0; ++action) {
        switch (data.ConsumeIntegralInRange(0, 4)) {
        case 0: {
            const int field = data.PickValueInArray(kTypedFields);
            const std::string typed = data.ConsumeRandomLengthString(24);
            window.Type(field, typed);
            window.Changed(field);
            Check(window.GetText(field) == typed, "the field typed in keeps the text typed");
            if (field == pindle_ids::heightEdit)
                CheckAtmosphere(window);
            else
                CheckSpeeds(window, *std::find_if(std::begin(kSpeeds), std::end(kSpeeds),
                                                  [field](const Speed& s) { return s.id == field; }));
            break;
        }
        case 1: {
            const int position = data.ConsumeIntegralInRange(window.lowest, window.highest);
            window.scroll = position;
            window.Changed(pindle_ids::heightScroll);
            Check(window.GetText(pindle_ids::heightEdit) == FormatInteger(position),
                  "the height field shows the scroll bar's height");
            CheckAtmosphere(window);
            break;
        }
        case 2: {
            const int field = data.PickValueInArray(kTypedFields);
            const std::string before = window.GetText(field);
            window.Fire(field, toolkit::Event::FocusLost);
            CheckLeft(window, field, before);
            break;
        }
        case 3: {
            const std::string height = window.GetText(pindle_ids::heightEdit);
            const std::string ma = window.GetText(pindle_ids::machEdit);
            window.Fire(pindle_ids::exitButton, toolkit::Event::Clicked);
            CheckLeft(window, pindle_ids::heightEdit, height);
            CheckLeft(window, pindle_ids::machEdit, ma);
            break;
        }
        default: {
            const bool cas = data.ConsumeBool();
            window.SetCheck(pindle_ids::holdCas, cas);
            window.SetCheck(pindle_ids::holdMach, !cas);
            break;
        }
        }
    }
    return 0;
}
