#!/usr/bin/python3
"""What a screen reader reads of vennic on the real AT-SPI bus.

    vennic_bus_test.py path/to/vennic

Starts vennic on a private X display with its own D-Bus session and AT-SPI
registry (atspi_session.py) and reads it from outside through libatspi, as
Orca does: each list's name and shown entry before and after a change,
Where Am I's text in an entry and a list, the refused entry's selected text
after its message box, the window menu's first entry on Shift+F10 and the
key each of its entries says, each result's name, value and unit before and
after a unit-set button, the announcement of Copy Results, the "Sweep"
dialog's focus as it opens and its default button, its entries heard by name
as Tab moves on and its notices told only while they hold, the plot's list,
the help's list of the window menu's entries. Exits 77 (skipped) when a
package is missing.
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

# The window menu's entries and the key each tells as its accelerator.
MENU_ENTRIES = [
    ("Minimize", ""),
    ("Close", ""),
    ("About Vennic...", ""),
    ("Plot Sweep...", "Ctrl+G"),
    ("Non-Standard Day...", "Ctrl+D"),
    ("Copy Results", "Ctrl+C"),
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

# The plot of the sweep of 100 ... 1000 ft at a VTAS of 291.576 knots (150 m/s),
# as a screen reader hears it.
PLOT_OPENING = "Static Pressure against Altitude, 10 points, Altitude 100 to 1000 Feet, " \
               "Static Pressure 977.166 to 1009.594 mBAR"
PLOT_TOTAL = "Total Pressure against Altitude, 10 points, Altitude 100 to 1000 Feet, " \
             "Total Pressure 1117.666 to 1153.815 mBAR"
CURSOR_MOVES = [
    ("Right", "Altitude 100 Feet, Total Pressure 1153.815 mBAR"),
    ("Right", "Altitude 200 Feet, Total Pressure 1149.752 mBAR"),
    ("End", "Altitude 1000 Feet, Total Pressure 1117.666 mBAR"),
    ("Page_Up", "Altitude 900 Feet, Total Pressure 1121.637 mBAR"),
    ("Home", "Altitude 100 Feet, Total Pressure 1153.815 mBAR"),
]
POINTS_TABLE = (["Altitude (Feet)", "Total Pressure (mBAR)"],
                [["Altitude %d Feet" % (100 * (i + 1)), "Total Pressure %s mBAR" % p] for i, p in enumerate(
                    ["1153.815", "1149.752", "1145.701", "1141.662", "1137.634",
                     "1133.617", "1129.612", "1125.619", "1121.637", "1117.666"])])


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

    # Where Am I in an entry: its name, its value and its unit (the unit
    # list's entry as its description), no other control's text; in a list,
    # its name and its entry.
    altitude = r.find(win, "text", "Altitude related value")
    speed = r.find(win, "text", "Speed related value")
    r.focus_by_tab(altitude)
    r.set_text(altitude, "60000")
    altitude.queryText().setCaretOffset(5)  # the caret after typing, nothing selected
    check("Where Am I in an entry: name, value, unit",
          (altitude.name, r.where_am_i_text(altitude), r.description_of(altitude)),
          ("Altitude related value", "60000", "Meters"))
    check("the lists without the focus have no selected text",
          [b.name for b in r.find_all(win, "combo box") if r.selection_of(b)], [])
    r.focus_by_tab(units)
    check("Where Am I in a list: name and entry", (units.name, r.text_of(units), r.selection_of(units)),
          ("Altitude related unit", "Meters", "Meters"))

    # A refused entry takes the focus with its text selected, so that it is
    # read whole: from the Enter button, and in the entry itself after the
    # message box.
    r.set_text(speed, "150")
    enter = r.find(win, "push button", "Enter")
    r.press(enter)
    box = r.wait_window("Vennic")
    check("the refusal's message", [o.name for o in r.find_all(box, "label") if o.name],
          ["Error in reading or createing altiude input"])
    r.press(r.find(box, "push button", "OK"))
    check("after the message box the refused entry has the focus, its text selected whole",
          (r.wait_focused(altitude), r.selection_of(altitude), r.line_at_caret(altitude)), (True, "60000", "60000"))

    # The window menu opened by its key starts on its first entry, which a
    # screen reader reads.
    focused = r.Events("object:state-changed:focused", keep_sources=True)
    r.key("shift+F10")
    gained = [(e, o) for e, o in zip(focused.pump(), focused.sources) if e[2] == 1]
    check("Shift+F10: the window menu's first entry takes the focus",
          [(e[0], e[1]) for e, _ in gained][:1], [("menu item", "Minimize")])
    # Each entry's key, read as Orca reads an accelerator ("Copy Results Ctrl+C").
    check("the window menu's entries say their keys", r.menu_entries(gained[0][1]) if gained else [], MENU_ENTRIES)
    focused.close()
    r.key("Escape")

    r.set_text(altitude, "3000")
    r.set_text(speed, "150")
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
    # Ctrl+C on a button (no selected text there) copies the results, told as a save is.
    r.focus_by_tab(r.find(win, "push button", "Enter"))
    shown = r.Events("object:state-changed:showing")
    r.key("ctrl+c")
    said = "Copied 13 results"
    check("Copy Results is announced with its count", r.wait_announcement(win, said), said)
    check("the copy's announcement appears as a notification",
          [(e[0], e[1]) for e in shown.pump() if e[0] == "notification" and e[2] == 1], [("notification", said)])
    shown.close()

    # The altitude unit is now the aviation set's, which the sweep entries are in.
    r.press(r.find(win, "push button", "Sweep"))
    sweep = r.wait_window("Sweep")
    # Opened, the focus is on the chosen entry's button, so that Return
    # presses "Start" (a focused "Cancel" would take Return for itself).
    check("the Sweep dialog opens on the chosen entry's button",
          r.wait_focused(r.find(sweep, "radio button", "Altitude")), True)
    check("the Sweep dialog's default button, opened", r.default_buttons(sweep), ["Start"])
    check("the Sweep dialog's entries with their units",
          [(e.name, r.description_of(e)) for e in r.find_all(sweep, "text")],
          [("Start", "Feet"), ("Stop", "Feet"), ("Step size", "Feet")])
    # Return in an entry presses the default button, which validates.
    start, stop, step = r.find_all(sweep, "text")
    r.focus_by_tab(start)
    check("the Sweep dialog's default button, typing", r.default_buttons(sweep), ["Start"])
    # Tab from entry to entry: no entry is written anew (the entry reached is
    # heard by its name, not as its text deleted), and no notice is told
    # while the step is the zero the dialog opened with and its entry not left.
    focused = r.pyatspi.STATE_FOCUSED
    written = r.Events("object:text-changed")
    shown = r.Events("object:state-changed:showing")
    r.key("Tab")
    check("Tab from Start: Stop has the focus", stop.getState().contains(focused), True)
    r.key("Tab")
    check("Tab from Stop: the step has the focus", step.getState().contains(focused), True)
    check("the entries are not written as the focus moves on", [e for e in written.pump() if e[0] == "text"], [])
    check("no notice before the step's entry is left",
          [e[1] for e in shown.pump() if e[0] == "notification" and e[2] == 1], [])
    r.key("Tab")
    check("leaving a step of zero: the notice is told, once",
          r.wait_value(lambda: [e[1] for e in shown.pump() if e[0] == "notification" and e[2] == 1],
                       ["Step Size is zero"]), ["Step Size is zero"])
    written.close()
    # Once a step of 10 mends it, the notice stays shown but is passed over:
    # after the start-above-stop message the dialog is read without it.
    for entry, text in ((start, "100"), (stop, "0"), (step, "10")):
        r.set_text(entry, text)
    r.key("Return")
    alert = r.wait_window("Vennic")
    check("start above stop: the message",
          [l.name for l in r.find_all(alert, "label") if l.name], ["Sweep starting value > Sweep ending value "])
    r.key("Return")
    check("after the message the mended notice is passed over",
          r.wait_value(lambda: [l.name for l in r.find_all(sweep, "label") if l.name in ("Step Size is zero", " ")],
                       [" "]), [" "])
    check("and nothing more is told", [e[1] for e in shown.pump() if e[0] == "notification" and e[2] == 1],
          ["Step Size is zero"])
    shown.close()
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
    check("the plot's opening description", r.wait_announcement(plot, PLOT_OPENING), PLOT_OPENING)
    r.focus_by_tab(output)
    r.key("Down")
    check("Down on the plot's Output list", r.wait_text(output, "Total Pressure"), "Total Pressure")
    check("the newly chosen output described", r.wait_announcement(plot, PLOT_TOTAL), PLOT_TOTAL)

    # The keyboard cursor on the curve: each point said as the readout shows it.
    chart = r.find(plot, "chart", "Total Pressure (mBAR) against Altitude (Feet)")
    check("the plot's description on the focus", r.description_of(chart), PLOT_TOTAL)
    readout = r.find(plot, "label", "Value under the pointer")
    check("the readout is controlled by the chart",
          [(rel.getRelationType(), rel.getTarget(0).name) for rel in readout.getRelationSet()],
          [(r.pyatspi.RELATION_CONTROLLED_BY, "Total Pressure (mBAR) against Altitude (Feet)")])
    r.focus_by_tab(chart)
    for key, said in CURSOR_MOVES:
        r.key(key)
        check("the cursor after %s" % key, r.wait_announcement(plot, said), said)
        check("the readout after %s" % key, r.description_of(r.find(plot, "label", "Value under the pointer")), said)

    # The same points as a table in the plot's place.
    as_table = r.find(plot, "check box", "Show as table")
    r.focus_by_tab(as_table)
    r.key("space")
    check("the points table, read from outside", r.table_of(r.find(plot, "table", "Plotted points")), POINTS_TABLE)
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
