#pragma once
// The "Atmosphere and speeds" dialog's logic: its set-up and the change
// handler `update` that keeps the height, the atmosphere fields and the
// speed fields consistent. Every value it computes with is read back from
// the text a field shows; nothing here knows of Qt.

#include "toolkit/api/Dialog.h"

#include <cstdint>
#include <functional>
#include <memory>

class SpeedsDialog {
public:
    // Gives the dialog of a resource id, nullptr when there is none.
    using Loader = std::function<std::unique_ptr<toolkit::Dialog>(int resourceId)>;

    // Loads dialog 101, sets it up, runs it modally until Exit (or Enter)
    // ends it and releases it. When the dialog cannot be loaded, writes
    // "error: resource not found" to the standard output instead.
    void run_dialog(const Loader& load);

    // The set-up of a loaded dialog before it is shown: scroll range, start
    // texts, hold selector, a first handling of the height and the change
    // handlers. run_dialog runs it; a test or a benchmark may too.
    void SetUp(toolkit::Dialog& dialog);

    // Handles a change of the control id (the height edit, the scroll bar or
    // one of the speed edits); any other id does nothing. The reason code
    // of the toolkit is not used.
    void update(toolkit::Dialog& dialog, int id, int reason);

private:
    // The held speed after a height change: KCAS when its selector is on,
    // Ma otherwise.
    void RecomputeHeld(toolkit::Dialog& dialog);
    // The speed set from the field id (read, the Mach limit, the routine of
    // that field) at the height the height field shows, written to every
    // other speed field. When the field's text or the height's is rejected,
    // every other speed field shows asterisks instead. typedIn: the user
    // changed the field id, which then keeps its text whatever the limit.
    void SpeedChanged(toolkit::Dialog& dialog, int id, bool typedIn);
    // Evaluates the atmosphere at the current height and writes its fields.
    void WriteAtmosphere(toolkit::Dialog& dialog);
    float& Member(int id);

    // The values of the last handling that computed them.
    std::int32_t height = 0;             // ft
    float T = 0, rho = 0, p = 0, a = 0;  // K, kg/m3, Pa, m/s
    // Between handlings eas, tas and cas hold knots.
    float ma = 0, eas = 0, tas = 0, cas = 0, qc = 0, qinc = 0;
    // A speed field typed in while the height was no number, which the next
    // height that is one computes from; 0 when there is none.
    int pendingSpeed = 0;
};
