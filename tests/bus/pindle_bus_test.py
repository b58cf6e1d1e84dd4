#!/usr/bin/python3
"""What a screen reader reads of pindle on the real AT-SPI bus.

    pindle_bus_test.py path/to/pindle

Each result field's name, text and unit (its description) as the bus gives
them, the keys of their own that reach the hold selectors and the height
scroll bar, and the key the window menu's entry says. Exits 77 (skipped)
when a package is missing.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_session  # noqa: E402

# (name, text at start, unit), in the dialog's order top to bottom, left to right.
FIELDS_AT_START = [
    ("Height/ft:", "0", "ft"),
    ("density:", "1.2250", "kg/m3"),
    ("Ma:", ".000", ""),
    ("pressure:", "101325.0", "Pa"),
    ("KEAS:", ".00", "kts"),
    ("speed of sound:", "340.29", "m/s"),
    ("KTAS:", ".00", "kts"),
    ("Temperature:", "288.15", "K"),
    ("KCAS:", "0", "kts"),
    ("q_c:", "0.", "Pa"),
    ("q_inc:", "0.", "Pa"),
]


def run_checks(r, failures):
    def check(what, got, expected):
        atspi_session.check(failures, what, got, expected)

    win = r.wait_window("Atmosphere and speeds")
    fields = [(f.name, r.text_of(f), f.description) for f in r.find_all(win, "text")]
    check("each field: name, text, unit", fields, FIELDS_AT_START)

    hold_ma, hold_cas = r.find(win, "radio button", "Hold Ma"), r.find(win, "radio button", "Hold KCAS")
    checked = lambda: [b.getState().contains(r.pyatspi.STATE_CHECKED) for b in (hold_ma, hold_cas)]
    check("at start KCAS is held", checked(), [False, True])
    r.key("alt+m")
    check("Alt+M holds Ma", r.wait_value(checked, [True, False]), [True, False])
    r.key("alt+k")
    check("Alt+K holds KCAS again", r.wait_value(checked, [False, True]), [False, True])

    height = r.find(win, "text", "Height/ft:")
    r.key("alt+h")
    r.key("Right")
    check("Alt+H, then Right on the scroll bar: the height", r.wait_text(height, "1"), "1")

    # The window menu by its key: its entry's key, read as Orca reads an accelerator.
    focused = r.Events("object:state-changed:focused", keep_sources=True)
    r.key("shift+F10")
    entry_gained = lambda seen: any(e[2] == 1 and e[0] == "menu item" for e in seen)
    seen = focused.pump_until(entry_gained)
    gained = [o for e, o in zip(seen, focused.sources) if e[2] == 1 and e[0] == "menu item"]
    check("Shift+F10: the window menu's entry says its key", r.menu_entries(gained[0]) if gained else [],
          [("Copy Results", "Ctrl+C")])
    focused.close()
    r.key("Escape")


if __name__ == "__main__":
    sys.exit(atspi_session.main(run_checks))
