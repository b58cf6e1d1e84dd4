#!/usr/bin/python3
"""What a screen reader reads of vennic's "Non-Standard Day" window on the
real AT-SPI bus.

    vennic_day_bus_test.py path/to/vennic

Opens the window with its menu key (Ctrl+D) from the main dialog, as a user
does, and reads it from outside through libatspi, as Orca does: each entry's
and list's name and entry (and whether it is active), each choice's name and
key; each list's entry before and after a key, with the entry it converts;
the results as name, value and unit after Return, the announcement of Copy
Results, and the results again after the main
dialog's aviation unit set; the OAT/deviation choice by the arrow keys; a
refused entry, and one in feet with its range in feet. Then a field-elevation
day by the keys of its choices (an altimeter reading and setting, a dew point), its results and announcement,
and every other choice by its key. Exits 77 (skipped) when a package is
missing.
"""
import re
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_session  # noqa: E402

WINDOW = "Non-Standard Day"

# The window's lists: name, entry at start, entry after Down; the entry field
# the list's unit or kind applies to, its text before and after.
LISTS = [
    ("Pressure Altitude unit", "Meters", "Feet", "Pressure Altitude", "3000", "9842.5197"),
    ("Temperature unit", "C", "F", "Temperature", "15", "27"),
    ("Airspeed kind", "VCAS", "VEQV", "Airspeed value", "150", "148.5078"),  # the day's VEQV
    ("Airspeed unit", "M/s", "Ft/s", "Airspeed value", "150", "492.126"),
]

# The day after Return: 3000 m pressure altitude, 15 C warmer than standard,
# VCAS 150 m/s, dry air. (label, value, unit) column by column, in the order
# of the day's table; the ratios and Mach have no unit, dry air no dew point.
# Then after the main dialog's aviation unit set.
RESULTS_SI = [
    ('Pressure Altitude', '3000.000', 'Meters'), ('Standard Temp', '-4.500', 'C'),
    ('Outside Air Temp', '10.500', 'C'), ('Temp Deviation', '15.000', 'C'),
    ('Indicated Temp', '26.115', 'C'), ('Static Pressure', '70108.663', 'Pa'),
    ('Vapour Pressure', '0.000', 'Pa'), ('Dew Point', 'none', ''),
    ('Rel Humidity', '0.000', '%'), ('Density', '0.861056', 'Kg/m3'),
    ('Pressure Ratio', '0.691919', ''), ('Temp Ratio', '0.984383', ''),
    ('Density Ratio', '0.702903', ''), ('Density Altitude', '3524.289', 'Meters'),
    ('Sonic Speed', '337.625', 'M/s'), ('VTAS', '177.134', 'M/s'),
    ('VCAS', '150.000', 'M/s'), ('VEQV', '148.508', 'M/s'),
    ('Mach No.', '0.525', ''), ('Qc', '14463.746', 'Pa'),
    ('Q', '13508.420', 'Pa'), ('Total Temp', '26.115', 'C'),
]
RESULTS_AVIATION = [
    ('Pressure Altitude', '9842.520', 'Feet'), ('Standard Temp', '-4.500', 'C'),
    ('Outside Air Temp', '10.500', 'C'), ('Temp Deviation', '15.000', 'C'),
    ('Indicated Temp', '26.115', 'C'), ('Static Pressure', '701.087', 'mBAR'),
    ('Vapour Pressure', '0.000', 'mBAR'), ('Dew Point', 'none', ''),
    ('Rel Humidity', '0.000', '%'), ('Density', '0.861056', 'Kg/m3'),
    ('Pressure Ratio', '0.691919', ''), ('Temp Ratio', '0.984383', ''),
    ('Density Ratio', '0.702903', ''), ('Density Altitude', '11562.628', 'Feet'),
    ('Sonic Speed', '656.288', 'Knots'), ('VTAS', '344.320', 'Knots'),
    ('VCAS', '291.576', 'Knots'), ('VEQV', '288.675', 'Knots'),
    ('Mach No.', '0.525', ''), ('Qc', '144.637', 'mBAR'),
    ('Q', '135.084', 'mBAR'), ('Total Temp', '26.115', 'C'),
]

# The entries and lists that the choices at start leave inactive: name,
# text, active.
INACTIVE_AT_START = [
    ("text", "Altimeter Setting", "1013.25", False), ("combo box", "Altimeter Setting unit", "mBAR", False),
    ("text", "Recovery factor", "1", False),
    ("text", "Humidity", "", False), ("combo box", "Humidity unit", "C", False),
]

# Every choice: its name, the key its description names, and whether it is
# chosen at start, in the window's order.
CHOICES = [
    ("Pressure altitude", "Alt+P", True), ("Altimeter reading", "Alt+A", False),
    ("Outside air temperature", "Alt+O", False), ("Deviation from standard", "Alt+D", True),
    ("Indicated temperature", "Alt+I", False),
    ("Dry air", "Alt+Y", True), ("Dew point", "Alt+W", False), ("Relative humidity", "Alt+H", False),
]

# The field-elevation day: an altimeter reading of 5000 ft at a setting of
# 29.80 In Hg, 30 C outside air with a dew point of 18 C, VCAS 120 knots; in
# the main dialog's aviation units (atmosphere/tests/day_reference.py works
# out the same day).
RESULTS_FIELD = [
    ('Pressure Altitude', '5111.125', 'Feet'), ('Standard Temp', '4.874', 'C'),
    ('Outside Air Temp', '30.000', 'C'), ('Temp Deviation', '25.126', 'C'),
    ('Indicated Temp', '32.404', 'C'), ('Static Pressure', '839.573', 'mBAR'),
    ('Vapour Pressure', '20.591', 'mBAR'), ('Dew Point', '18.000', 'C'),
    ('Rel Humidity', '48.636', '%'), ('Density', '0.955869', 'Kg/m3'),
    ('Pressure Ratio', '0.828594', ''), ('Temp Ratio', '1.052056', ''),
    ('Density Ratio', '0.780301', ''), ('Density Altitude', '8235.855', 'Feet'),
    ('Sonic Speed', '678.472', 'Knots'), ('VTAS', '135.102', 'Knots'),
    ('VCAS', '120.000', 'Knots'), ('VEQV', '119.342', 'Knots'),
    ('Mach No.', '0.199', ''), ('Qc', '23.535', 'mBAR'),
    ('Q', '23.087', 'mBAR'), ('Total Temp', '32.404', 'C'),
]
FIELD_COMPUTED = ("Day computed for Altimeter reading 5000 Feet, Altimeter setting 29.80 In Hg, "
                  "Outside air temperature 30 C, Dew point 18 C, VCAS 120 Knots")
INDICATED_COMPUTED = ("Day computed for Altimeter reading 5000 Feet, Altimeter setting 29.80 In Hg, "
                      "Indicated temperature 32.4041 C, Recovery factor 0.8, Relative humidity 48.6363 %, "
                      "VCAS 120 Knots")
DEW_POINT_REFUSED = "The dew point must be a number within -45 ... +60 C, not above the outside air temperature."

REFUSED = "The airspeed must be a number of 0 or more that gives a true airspeed within 0 ... 700 m/s."
REFUSED_IN_FEET = "The pressure altitude must be a number within -3280.83 ... 49212.59 Feet."
COMPUTED = "Day computed for Pressure Altitude 3000 Meters, Deviation from standard 15 C, VCAS 150 M/s"


def results(r, win):
    """(name, value, unit) of each result: a label, the value text it is tied
    to (label-for), and the unit that value is described by; column by
    column, top to bottom."""
    rows = []
    for label in r.find_all(win, "label"):
        for rel in label.getRelationSet():
            if rel.getRelationType() != r.pyatspi.RELATION_LABEL_FOR:
                continue
            value = rel.getTarget(0)
            if value.getRoleName() == "label":
                at = label.queryComponent().getExtents(r.pyatspi.DESKTOP_COORDS)
                rows.append(((at.x, at.y), (label.name, value.name.strip(), value.description)))
    return [row for _, row in sorted(rows)]


def key_of(obj):
    """The key of its own that a control's description names: "Alt+O"."""
    found = re.search(r"\((Alt\+\w)\)$", obj.description)
    return found.group(1) if found else None


def active(r, obj):
    return obj.getState().contains(r.pyatspi.STATE_SENSITIVE)


def run_checks(r, failures):
    def check(what, got, expected):
        atspi_session.check(failures, what, got, expected)

    main = r.wait_window("International Standard Atmosphere")
    r.key("ctrl+d")
    win = r.wait_window(WINDOW)
    check("the first entry has the focus", r.find(win, "text", "Pressure Altitude").getState().contains(
        r.pyatspi.STATE_FOCUSED), True)
    check("every list gives its entry at start",
          [(name, r.text_of(r.find(win, "combo box", name))) for name, *_ in LISTS],
          [(name, entry) for name, entry, *_ in LISTS])

    check("the entries and lists of the choices not made are there, inactive",
          [(role, name, r.text_of(r.find(win, role, name)), active(r, r.find(win, role, name)))
           for role, name, *_ in INACTIVE_AT_START], INACTIVE_AT_START)
    buttons = {b.name: b for b in r.find_all(win, "radio button")}
    check("every choice says its name and key; the choices at start",
          [(name, key_of(buttons[name]) if name in buttons else None,
            name in buttons and buttons[name].getState().contains(r.pyatspi.STATE_CHECKED)) for name, *_ in CHOICES],
          CHOICES)

    entries = {name: r.find(win, "text", name) for name in ("Pressure Altitude", "Temperature", "Airspeed value")}
    for name, text in (("Pressure Altitude", "3000"), ("Temperature", "15"), ("Airspeed value", "150")):
        r.set_text(entries[name], text)
    r.focus_by_tab(entries["Airspeed value"])
    shown = r.Events("object:state-changed:showing")
    r.key("Return")
    check("Return computes: the results as name, value and unit", r.wait_value(lambda: results(r, win), RESULTS_SI),
          RESULTS_SI)
    check("Compute is announced", r.wait_announcement(win, COMPUTED), COMPUTED)
    check("the announcement appears as a notification",
          [(e[0], e[1]) for e in shown.pump() if e[0] == "notification" and e[2] == 1], [("notification", COMPUTED)])
    shown.close()
    check("the focus stays in the entry after Return",
          entries["Airspeed value"].getState().contains(r.pyatspi.STATE_FOCUSED), True)
    # Ctrl+C where no text is selected: the day's Copy Results, told with its count.
    r.focus_by_tab(r.find(win, "push button", "Compute"))
    shown = r.Events("object:state-changed:showing")
    r.key("ctrl+c")
    said = "Copied 22 results"
    check("Copy Results is announced with the day's count", r.wait_announcement(win, said), said)
    check("the copy's announcement appears as a notification",
          [(e[0], e[1]) for e in shown.pump() if e[0] == "notification" and e[2] == 1], [("notification", said)])
    shown.close()

    # Each list by the keyboard: Down shows the next entry, told as inserted
    # text (what Orca speaks for the list with the focus), and converts its
    # entry; Up goes back.
    for name, at_start, after_down, entry, before, after in LISTS:
        box = r.find(win, "combo box", name)
        r.focus_by_tab(box)
        inserted = r.Events("object:text-changed:insert")
        r.key("Down")
        check("Down on %s" % name, (r.wait_text(box, after_down), r.text_of(entries[entry])),
              (after_down, after))
        r.key("Up")
        check("Up on %s" % name, (r.wait_text(box, at_start), r.text_of(entries[entry])), (at_start, before))
        check("%s tells each new entry as inserted text" % name,
              [e[3] for e in inserted.pump() if e[1] == name], [after_down, at_start])
        inserted.close()

    # The OAT/deviation choice: the arrow keys move it, and the temperature
    # entry shows the day's temperature the new way.
    oat = r.find(win, "radio button", "Outside air temperature")
    deviation = r.find(win, "radio button", "Deviation from standard")

    def choice():
        return [b.name for b in (oat, deviation) if b.getState().contains(r.pyatspi.STATE_CHECKED)]

    check("the deviation is chosen", choice(), ["Deviation from standard"])
    # Tab reaches the group's first choice, Space chooses it; each choice
    # has a key of its own besides (Alt+O, Alt+D), which also moves the focus.
    r.focus_by_tab(oat)
    r.key("space")
    check("Space chooses the OAT: the entry shows the day's OAT",
          (r.wait_value(choice, ["Outside air temperature"]), r.text_of(entries["Temperature"])),
          (["Outside air temperature"], "10.5"))
    for keys, name, text in (("alt+d", "Deviation from standard", "15"), ("alt+o", "Outside air temperature", "10.5"),
                             ("alt+d", "Deviation from standard", "15")):
        r.key(keys)
        check("%s chooses %s" % (keys, name),
              (r.wait_value(choice, [name]), r.text_of(entries["Temperature"]),
               r.find(win, "radio button", name).getState().contains(r.pyatspi.STATE_FOCUSED)), ([name], text, True))

    # A refused entry: the message box is an alert with the message; once it
    # is dismissed the focus is back in the entry and the day is unchanged.
    r.set_text(entries["Airspeed value"], "fast")
    r.focus_by_tab(entries["Airspeed value"])
    r.key("Return")
    alert = r.wait_window("Vennic")
    check("a refused airspeed: the alert and its message",
          (alert.getRoleName(), [l.name for l in r.find_all(alert, "label") if l.name]),
          ("alert", [REFUSED]))
    r.key("Return")
    check("after the alert the focus is back in the entry",
          r.wait_value(lambda: entries["Airspeed value"].getState().contains(r.pyatspi.STATE_FOCUSED), True), True)
    check("the refused entry leaves the results", results(r, win), RESULTS_SI)
    r.set_text(entries["Airspeed value"], "150")

    # A refused altitude in feet: the range in feet, each bound one it takes.
    altitude_unit = r.find(win, "combo box", "Pressure Altitude unit")
    r.focus_by_tab(altitude_unit)
    r.key("Down")
    r.wait_text(altitude_unit, "Feet")
    r.set_text(entries["Pressure Altitude"], "60000")
    r.focus_by_tab(entries["Pressure Altitude"])
    r.key("Return")
    alert = r.wait_window("Vennic")
    check("a refused altitude in feet: its range in feet",
          [l.name for l in r.find_all(alert, "label") if l.name], [REFUSED_IN_FEET])
    r.key("Return")
    r.set_text(entries["Pressure Altitude"], "9842.5197")
    r.focus_by_tab(altitude_unit)
    r.key("Up")
    check("the altitude back in metres", r.wait_text(entries["Pressure Altitude"], "3000"), "3000")

    # A Mach number has no unit: the airspeed unit list is then inactive.
    kind = r.find(win, "combo box", "Airspeed kind")
    unit = r.find(win, "combo box", "Airspeed unit")
    r.focus_by_tab(kind)
    r.key("Down")
    r.key("Down")
    check("MACH: its entry and the unit list inactive",
          (r.wait_text(kind, "MACH"), r.text_of(entries["Airspeed value"]),
           unit.getState().contains(r.pyatspi.STATE_SENSITIVE)), ("MACH", "0.5246", False))
    r.key("Up")
    r.key("Up")
    check("VCAS again: the unit list active",
          (r.wait_text(kind, "VCAS"), unit.getState().contains(r.pyatspi.STATE_SENSITIVE)), ("VCAS", True))

    # A unit change in the main dialog: the results are heard in the new units.
    r.press(r.find(main, "push button", "Aviation units"))
    check("results after the main dialog's aviation unit set",
          r.wait_value(lambda: results(r, win), RESULTS_AVIATION), RESULTS_AVIATION)

    field_day(r, win, check)


def field_day(r, win, check):
    """The field-elevation day by the keys of its choices, then every other
    choice by its key."""
    def chosen(name):
        button = r.find(win, "radio button", name)
        return (r.wait_value(lambda: button.getState().contains(r.pyatspi.STATE_CHECKED), True),
                button.getState().contains(r.pyatspi.STATE_FOCUSED))

    # Alt+A: the altitude entry and its list are called by the altimeter
    # reading, and show the last day's pressure altitude as the reading at
    # the setting (1013.25 mBAR: the same); the setting becomes active.
    r.key("alt+a")
    check("Alt+A chooses the altimeter reading", chosen("Altimeter reading"), (True, True))
    reading = r.find(win, "text", "Altimeter Reading")
    reading_unit = r.find(win, "combo box", "Altimeter Reading unit")
    setting = r.find(win, "text", "Altimeter Setting")
    setting_unit = r.find(win, "combo box", "Altimeter Setting unit")
    check("the altimeter reading: its entry and list by their new names; the setting active",
          (r.text_of(reading), r.text_of(reading_unit), active(r, setting), active(r, setting_unit)),
          ("3000", "Meters", True, True))

    # Each new list by the keyboard, as the others: Down shows the next
    # entry, told as inserted text, and converts its entry (the value
    # itself, not its four decimals in each unit passed: 1.0132 BAR would
    # be 29.9185 In Hg).
    humidity = r.find(win, "text", "Humidity")
    humidity_unit = r.find(win, "combo box", "Humidity unit")

    def by_keys(box, entry, keys, expected_entries, what):
        r.focus_by_tab(box)
        inserted = r.Events("object:text-changed:insert")
        seen = []
        for key, (after, text) in zip(keys, expected_entries):
            r.key(key)
            seen.append((r.wait_text(box, after), r.text_of(entry)))
        check("%s: the entries and their conversions" % what, seen, expected_entries)
        check("%s tells each new entry as inserted text" % what,
              [e[3] for e in inserted.pump() if e[1] == box.name], [after for after, _ in expected_entries])
        inserted.close()

    by_keys(reading_unit, reading, ["Down"], [("Feet", "9842.5197")], "Altimeter Reading unit")
    by_keys(setting_unit, setting, ["Down", "Up", "Down", "Down", "Down"],
            [("Atm", "1"), ("mBAR", "1013.25"), ("Atm", "1"), ("BAR", "1.0132"), ("In Hg", "29.92")],
            "Altimeter Setting unit")
    r.set_text(reading, "5000")
    r.set_text(setting, "29.80")

    # Alt+O: the day's outside air temperature; Alt+W: the dew point, its
    # entry and list active, nothing to show of dry air.
    r.key("alt+o")
    check("Alt+O chooses the outside air temperature", chosen("Outside air temperature"), (True, True))
    # Pressed again there, the key is answered: the choice stands.
    r.key("alt+o")
    check("Alt+O again on the chosen button is announced",
          r.wait_announcement(win, "Outside air temperature, already chosen"), "Outside air temperature, already chosen")
    temperature = r.find(win, "text", "Temperature")
    r.set_text(temperature, "30")
    r.key("alt+w")
    check("Alt+W chooses the dew point: the humidity entry and list active, the entry empty",
          (chosen("Dew point"), active(r, humidity), active(r, humidity_unit), r.text_of(humidity_unit),
           r.text_of(humidity)), ((True, True), True, True, "C", ""))
    r.set_text(humidity, "18")
    by_keys(humidity_unit, humidity, ["Down", "Up"], [("F", "64.4"), ("C", "18")], "Humidity unit")
    speed = r.find(win, "text", "Airspeed value")
    by_keys(r.find(win, "combo box", "Airspeed unit"), speed, ["Down", "Down", "Down"],
            [("Ft/s", "492.126"), ("Km/h", "540"), ("Knots", "291.576")], "Airspeed unit")
    r.set_text(speed, "120")
    r.focus_by_tab(speed)
    r.key("Return")
    check("the field-elevation day: every result as name, value and unit",
          r.wait_value(lambda: results(r, win), RESULTS_FIELD), RESULTS_FIELD)
    check("the field-elevation day is announced", r.wait_announcement(win, FIELD_COMPUTED), FIELD_COMPUTED)

    # A dew point above the outside air temperature: the alert, then the
    # focus back in the humidity entry and the day unchanged.
    r.set_text(humidity, "31")
    r.focus_by_tab(humidity)
    r.key("Return")
    alert = r.wait_window("Vennic")
    check("a dew point above the outside air temperature: the alert and its message",
          (alert.getRoleName(), [l.name for l in r.find_all(alert, "label") if l.name]), ("alert", [DEW_POINT_REFUSED]))
    r.key("Return")
    check("after the alert the focus is back in the humidity entry",
          r.wait_value(lambda: humidity.getState().contains(r.pyatspi.STATE_FOCUSED), True), True)
    check("the refused dew point leaves the results", results(r, win), RESULTS_FIELD)
    r.set_text(humidity, "18")

    # The other choices by their keys: each shows the last day's value its
    # way and makes its own entries active or inactive.
    recovery = r.find(win, "text", "Recovery factor")
    r.key("alt+h")
    check("Alt+H chooses the relative humidity: the day's, in %",
          (chosen("Relative humidity"), r.text_of(humidity), r.text_of(humidity_unit)),
          ((True, True), "48.6363", "%"))
    r.key("alt+i")
    check("Alt+I chooses the indicated temperature: the day's at recovery factor 1; the factor active",
          (chosen("Indicated temperature"), r.text_of(temperature), active(r, recovery), r.text_of(recovery)),
          ((True, True), "32.4041", True, "1"))
    # An indicated temperature at a recovery factor of its own, in humid air.
    r.set_text(recovery, "0.8")
    r.focus_by_tab(recovery)
    r.key("Return")
    check("an indicated temperature at a recovery factor is announced with both",
          r.wait_announcement(win, INDICATED_COMPUTED), INDICATED_COMPUTED)
    check("the indicated temperature is the one entered",
          [row for row in results(r, win) if row[0] == "Indicated Temp"], [("Indicated Temp", "32.404", "C")])
    r.key("alt+y")
    check("Alt+Y chooses dry air: the humidity entry and list inactive",
          (chosen("Dry air"), active(r, humidity), active(r, humidity_unit)), ((True, True), False, False))
    r.key("alt+p")
    pressure_altitude = r.find(win, "text", "Pressure Altitude")
    check("Alt+P chooses the pressure altitude: the entry by its name again, the day's; the setting inactive",
          (chosen("Pressure altitude"), r.text_of(pressure_altitude),
           r.text_of(r.find(win, "combo box", "Pressure Altitude unit")), active(r, setting)),
          ((True, True), "5111.125", "Feet", False))
    r.key("alt+d")
    check("Alt+D chooses the deviation: the day's (recovery factor 0.8); the recovery factor inactive",
          (chosen("Deviation from standard"), r.text_of(temperature), active(r, recovery)),
          ((True, True), "25.604", False))


if __name__ == "__main__":
    sys.exit(atspi_session.main(run_checks))
