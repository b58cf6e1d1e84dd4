#include "speeds/SpeedsDialog.h"

#include "speeds/ControlIds.h"
#include "speeds/FieldText.h"
#include "speeds/ResultsText.h"
#include "speeds/atmos.h"
#include "speeds/ktsmps.h"
#include "speeds/speeds.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>

using namespace pindle_ids;

namespace {

constexpr std::int32_t topHeight = 45000;  // ft, the scroll bar's upper end
constexpr float machLimit = 0.99f;         // for a Mach number typed or held

using Routine = void (*)(std::int32_t, float&, float&, float&, float&, float&, float&);

// A speed field: its id, the routine that starts from it and its format.
struct SpeedField {
    int id;
    Routine routine;  // none for q_inc, which is only written
    int width, decimals;
};

constexpr SpeedField speedFields[] = {
    {machEdit, speeds_ma, 5, 3}, {easEdit, speeds_eas, 6, 2}, {tasEdit, speeds_tas, 6, 2},
    {casEdit, speeds_cas, 6, 2}, {qcEdit, speeds_qc, 6, 0},   {qincEdit, nullptr, 6, 0},
};

// The atmosphere fields with their formats.
struct AtmosphereField {
    int id;
    int width, decimals;
};

constexpr AtmosphereField atmosphereFields[] = {
    {densityEdit, 6, 4}, {temperatureEdit, 6, 2}, {pressureEdit, 8, 1}, {soundEdit, 6, 2}};

const SpeedField* FindSpeedField(int id)
{
    for (const auto& field : speedFields)
        if (field.id == id && field.routine != nullptr) return &field;
    return nullptr;
}

// What a field shows for a value that can't be computed: a row of asterisks
// as wide as the field, as for a value too wide for it.
std::string NoValue(int width) { return std::string(static_cast<std::size_t>(width), '*'); }

// The height the height field's text stands for, in ft, limited to the top;
// none when the text is no whole number.
std::optional<std::int32_t> ReadHeight(const toolkit::Dialog& dialog)
{
    const auto typed = ReadInteger(dialog.GetText(heightEdit));
    if (!typed) return std::nullopt;
    // No lower limit: the atmosphere's formulas hold below sea level.
    return std::min(*typed, topHeight);
}

// The limited text of a field that shows a height above the top or a Mach
// number above the limit; the other fields are left as they are.
void ShowLimit(toolkit::Dialog& dialog, int id)
{
    if (id == heightEdit) {
        const auto typed = ReadInteger(dialog.GetText(heightEdit));
        if (typed && *typed > topHeight) dialog.SetText(heightEdit, FormatInteger(topHeight));
    } else if (id == machEdit) {
        const auto typed = ReadReal(dialog.GetText(machEdit));
        if (typed && *typed > machLimit) dialog.SetText(machEdit, FormatExponent(machLimit));
    }
}

}  // namespace

void SpeedsDialog::run_dialog(const Loader& load)
{
    const std::unique_ptr<toolkit::Dialog> dialog = load(pindle_ids::dialog);
    if (!dialog) {
        std::fputs("error: resource not found\n", stdout);
        std::fflush(stdout);
        return;
    }
    SetUp(*dialog);
    dialog->DoModal();
}  // the dialog is released here

void SpeedsDialog::SetUp(toolkit::Dialog& dialog)
{
    dialog.SetScrollRange(heightScroll, 1, topHeight);
    DescribeResultUnits(dialog);

    dialog.SetText(heightEdit, "0");
    dialog.SetText(densityEdit, "1.225");
    dialog.SetText(pressureEdit, "101325");
    dialog.SetText(soundEdit, "340.29");
    dialog.SetText(temperatureEdit, "288.15");
    for (int id : {machEdit, easEdit, tasEdit, casEdit, qcEdit, qincEdit}) dialog.SetText(id, "0");

    dialog.SetCheck(holdMach, false);
    dialog.SetCheck(holdCas, true);

    // As for a typed height, before the dialog shows: this writes the
    // atmosphere at 0 ft and every speed field but the held one.
    update(dialog, heightEdit, 0);

    // The read-only fields and the hold selector get no handler: choosing
    // the other hold changes no field until the next height change.
    for (int id : {heightEdit, heightScroll, machEdit, easEdit, tasEdit, casEdit, qcEdit})
        dialog.OnChange(id, [this](toolkit::Dialog& d, int changed, int reason) { update(d, changed, reason); });

    // A limited height or Mach number is computed with at once, but the field
    // typed in shows its limited text only once the user is done with it:
    // when the focus leaves it, or when Exit (or Return) ends the dialog.
    for (int id : {heightEdit, machEdit})
        dialog.On(id, toolkit::Event::FocusLost, [&dialog, id] { ShowLimit(dialog, id); });
    dialog.On(exitButton, toolkit::Event::Clicked, [&dialog] {
        for (int id : {heightEdit, machEdit}) ShowLimit(dialog, id);
        dialog.EndDialog(toolkit::IdOk);
    });

    // The window menu copies what the fields show; so does Ctrl+C unless a
    // field has selected text, which it then copies as usual.
    dialog.AppendMenuEntry(copyResultsCommand, "Copy Results");
    dialog.SetMenuEntryKey(copyResultsCommand, "Ctrl+C", true);
    dialog.OnSystemCommand([&dialog](int command) {
        if (command == copyResultsCommand) dialog.SetClipboardText(ResultsText(dialog));
    });
}

float& SpeedsDialog::Member(int id)
{
    switch (id) {
    case machEdit: return ma;
    case easEdit: return eas;
    case tasEdit: return tas;
    case casEdit: return cas;
    case qcEdit: return qc;
    default: return qinc;
    }
}

void SpeedsDialog::update(toolkit::Dialog& dialog, int id, int /*reason*/)
{
    if (id == heightEdit) {
        // The field typed in keeps its text, a height above the top too.
        if (const auto typed = ReadHeight(dialog)) {
            height = *typed;
            // Stored as it is even below 1; the thumb then sits at the left end.
            dialog.SetScrollPos(heightScroll, height);
            WriteAtmosphere(dialog);
        } else {
            for (const auto& field : atmosphereFields) dialog.SetText(field.id, NoValue(field.width));
        }
        RecomputeHeld(dialog);
    } else if (id == heightScroll) {
        height = dialog.GetScrollPos(heightScroll);
        dialog.SetText(heightEdit, FormatInteger(height));
        WriteAtmosphere(dialog);
        RecomputeHeld(dialog);
    } else if (FindSpeedField(id) != nullptr) {
        SpeedChanged(dialog, id, true);
    }
}

void SpeedsDialog::WriteAtmosphere(toolkit::Dialog& dialog)
{
    atmos(height, T, rho, p, a);
    const float values[] = {rho, T, p, a};  // in the order of atmosphereFields
    for (std::size_t i = 0; i < std::size(atmosphereFields); ++i) {
        const auto& field = atmosphereFields[i];
        dialog.SetText(field.id, FormatFixed(values[i], field.width, field.decimals));
    }
}

void SpeedsDialog::RecomputeHeld(toolkit::Dialog& dialog)
{
    // A speed typed while the height was no number put asterisks into the
    // held field too: that typed speed, not lost to them, is the one the
    // speeds follow once the height is a number again.
    SpeedChanged(dialog, pendingSpeed != 0 ? pendingSpeed : dialog.GetCheck(holdCas) ? casEdit : machEdit, false);
}

void SpeedsDialog::SpeedChanged(toolkit::Dialog& dialog, int id, bool typedIn)
{
    const SpeedField* changed = FindSpeedField(id);
    const auto value = ReadReal(dialog.GetText(id));
    // The height field is read again: the speeds are computed at the height
    // it shows, or not at all.
    const auto typedHeight = ReadHeight(dialog);
    if (!value || !typedHeight) {
        if (typedIn) pendingSpeed = value ? id : 0;
        for (const auto& field : speedFields)
            if (field.id != id) dialog.SetText(field.id, NoValue(field.width));
        return;
    }
    pendingSpeed = 0;
    Member(id) = *value;
    height = *typedHeight;
    if (id == machEdit && ma > machLimit) {
        ma = machLimit;
        // Not while the user types in it (see SetUp).
        if (!typedIn) dialog.SetText(machEdit, FormatExponent(ma));
    }

    ktsmps(eas, tas, cas, 1);
    changed->routine(height, ma, eas, tas, cas, qc, qinc);
    ktsmps(eas, tas, cas, 0);

    // What the user typed stays as typed.
    for (const auto& field : speedFields)
        if (field.id != id) dialog.SetText(field.id, FormatFixed(Member(field.id), field.width, field.decimals));
}
