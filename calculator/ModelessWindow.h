// A window of the calculator that is not modal: it opens from the main
// dialog's window menu, stays usable beside it and closes with it (the
// non-standard day window, the sweep's plot). The view code builds and shows
// it; the dialog logic only drives it. No Qt here.
#pragma once

namespace vennic {

class ModelessWindow {
public:
    virtual ~ModelessWindow() = default;
    // Opens the window (built at the first opening) or brings it to the front.
    virtual void Show() = 0;
    // What the window shows of the main dialog has changed (its units, or
    // the last sweep): an open window shows it anew.
    virtual void Refresh() = 0;
    virtual void Close() = 0;
    virtual bool IsShown() const = 0;
};

}  // namespace vennic
