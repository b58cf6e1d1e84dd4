#!/usr/bin/python3
"""What a screen reader reads of vennic on the real AT-SPI bus.

    vennic_bus_test.py path/to/vennic

Starts vennic on a private X display with its own D-Bus session and AT-SPI
registry (atspi_session.py) and reads it from outside through libatspi, as
Orca does: each list's name and shown entry before and after a change, each
result's name, value and unit before and after a unit-set button, the
"Sweep" dialog's default button, the plot's list, the help's list of the
window menu's entries. Exits 77 (skipped) when a package is missing.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_session  # noqa: E402

# The lists of the main dialog: name as the bus gives it, the entry shown at start.
LISTS_AT_START = [
    ("Altitude related kind", "Altitude"),
    ("Altitude related unit", "Meters"),
    ("Speed related kind", "VTAS"),
    ("Speed related unit", "M/s"),
    ("Static Pressure unit", "Pa"),
    ("Total Pressure unit", "Pa"),
    ("Qc unit", "Pa"),
    ("Q unit", "Pa"),
    ("Altitude unit", "Meters"),
    ("Density unit", "Kg/m3"),
    ("VTAS unit", "M/s"),
    ("VCAS unit", "M/s"),
    ("VEQV unit", "M/s"),
    ("Sonic Speed unit", "M/s"),
    ("Static Temp unit", "C"),
    ("Total Temp unit", "C"),
]

# Each result after Enter with 3000 m and a VTAS of 150 m/s: (label, value, unit),
# then after the aviation unit set.
RESULTS_SI = [
    ("Static Pressure", "70108.663", "Pa"),
    ("Total Pressure", "80880.450", "Pa"),
    ("Qc", "10771.787", "Pa"),
    ("Q", "10227.743", "Pa"),
    ("Altitude", "3000.000", "Meters"),
    ("Density", "0.909133", "Kg/m3"),
    ("VTAS", "150.000", "M/s"),
    ("VCAS", "130.218", "M/s"),
    ("VEQV", "129.222", "M/s"),
    ("Mach No.", "0.457", ""),
    ("Sonic Speed", "328.576", "M/s"),
    ("Static Temp", "-4.500", "C"),
    ("Total Temp", "6.698", "C"),
]
RESULTS_AVIATION = [
    ("Static Pressure", "701.087", "mBAR"),
    ("Total Pressure", "808.805", "mBAR"),
    ("Qc", "107.718", "mBAR"),
    ("Q", "102.277", "mBAR"),
    ("Altitude", "9842.520", "Feet"),
    ("Density", "0.909133", "Kg/m3"),
    ("VTAS", "291.576", "Knots"),
    ("VCAS", "253.123", "Knots"),
    ("VEQV", "251.187", "Knots"),
    ("Mach No.", "0.457", ""),
    ("Sonic Speed", "638.700", "Knots"),
    ("Static Temp", "-4.500", "C"),
    ("Total Temp", "6.698", "C"),
]


def run_checks(r, failures):
    def check(what, got, expected):
        atspi_session.check(failures, what, got, expected)

    win = r.wait_window("International Standard Atmosphere")
    lists = {name: r.text_of(r.find(win, "combo box", name)) for name, _ in LISTS_AT_START}
    check("every list gives its entry at start", sorted(lists.items()), sorted(LISTS_AT_START))

    # A change by the keyboard: the list with the focus shows the next entry.
    # The focus starts on the kind list; the unit list is two Tab stops on.
    units = r.find(win, "combo box", "Altitude related unit")
    r.focus_by_tab(units)
    inserted = r.Events("object:text-changed:insert")
    r.key("Down")
    check("Down on the altitude unit list", r.wait_text(units, "Feet"), "Feet")
    r.key("Up")
    check("Up back on the altitude unit list", r.wait_text(units, "Meters"), "Meters")
    # What Orca speaks of the list with the focus: its new entry, inserted.
    check("each new entry is told as inserted text",
          [(e[1], e[3]) for e in inserted.pump() if e[1] == "Altitude related unit"],
          [("Altitude related unit", "Feet"), ("Altitude related unit", "Meters")])
    inserted.close()

    r.set_text(r.find(win, "text", "Altitude related value"), "3000")
    r.set_text(r.find(win, "text", "Speed related value"), "150")
    shown = r.Events("object:state-changed:showing")
    r.press(r.find(win, "push button", "Enter"))
    check("results after Enter: name, value, unit", r.wait_results(win, RESULTS_SI), RESULTS_SI)
    said = "Results updated for Altitude 3000 Meters, VTAS 150 M/s"
    check("Enter is announced", r.wait_announcement(win, said), said)
    # Orca speaks a notification when it is shown.
    check("the announcement appears as a notification",
          [(e[0], e[1], e[2]) for e in shown.pump() if e[0] == "notification" and e[2] == 1],
          [("notification", said, 1)])
    shown.close()
    check("the altitude slider stands for the altitude, in its unit",
          r.slider_of(r.find(win, "slider", "Altitude")), (3000.0, "Meters"))

    r.press(r.find(win, "push button", "Aviation units"))
    check("the aviation unit set is announced", r.wait_announcement(win, "Results in aviation units"),
          "Results in aviation units")
    check("results after the aviation unit set", r.wait_results(win, RESULTS_AVIATION), RESULTS_AVIATION)
    check("the VTAS unit list after the aviation unit set", r.text_of(r.find(win, "combo box", "VTAS unit")),
          "Knots")

    # The altitude unit is now the aviation set's, which the sweep entries are in.
    r.press(r.find(win, "push button", "Sweep"))
    sweep = r.wait_window("Sweep")
    check("the Sweep dialog's entries with their units",
          [(e.name, r.description_of(e)) for e in r.find_all(sweep, "text")],
          [("Start", "Feet"), ("Stop", "Feet"), ("Step size", "Feet")])
    # Return in an entry presses the default button, which validates.
    start, stop, step = r.find_all(sweep, "text")
    r.focus_by_tab(start)
    check("the Sweep dialog's default button, typing", r.default_buttons(sweep), ["Start"])
    for entry, text in ((start, "0"), (stop, "-10"), (step, "0")):
        r.set_text(entry, text)
    r.key("Return")
    check("Return with a step of zero: the notice", r.wait_name(r.find(sweep, "label", "Step Size is zero")),
          "Step Size is zero")
    for entry, text in ((start, "0"), (stop, "1000"), (step, "100")):
        r.set_text(entry, text)
    r.key("Return")
    check("Return with valid values sweeps: the end is announced",
          r.wait_announcement(win, "Sweep finished, 10 rows"), "Sweep finished, 10 rows")
    check("after the sweep Save To File is active",
          r.find(win, "push button", "Save To File").getState().contains(r.pyatspi.STATE_SENSITIVE), True)

    # The plot window's list says which output it shows, and a new one.
    r.key("ctrl+g")
    plot = r.wait_window("Sweep Plot")
    output = r.find(plot, "combo box", "Plotted output")
    check("the plot's Output list: label and entry", (r.label_of(output), r.text_of(output)),
          ("Output", "Static Pressure"))
    r.focus_by_tab(output)
    r.key("Down")
    check("Down on the plot's Output list", r.wait_text(output, "Total Pressure"), "Total Pressure")
    r.key("Escape")

    # The help lists the window menu's entries with their keys near its top.
    r.press(r.find(win, "push button", "Help"))
    alert = r.wait_window("Vennic")
    help_text = "\n".join(l.name for l in r.find_all(alert, "label") if l.name)
    check("the help lists the window menu's entries with their keys",
          [line for line in help_text.split("\n") if line.startswith("  ")],
          ["  Plot Sweep... (Ctrl+G): the plot of the last sweep",
           "  Non-Standard Day... (Ctrl+D): the day you fly, in a window of its own",
           "  Copy Results (Ctrl+C): the thirteen results on the clipboard"])
    r.key("Return")


if __name__ == "__main__":
    sys.exit(atspi_session.main(run_checks))
