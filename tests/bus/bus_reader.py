"""Reading and working a program through libatspi (pyatspi), as a screen
reader does. Import only after atspi_session.Session.start()."""
import time

import pyatspi

TIMEOUT = 10.0  # seconds for anything to appear


def _wait(fn, what, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    last = None
    while time.monotonic() < end:
        try:
            last = fn()
            if last:
                return last
        except Exception as e:  # the tree changes while it is read
            last = e
        time.sleep(0.1)
    raise AssertionError("timed out waiting for %s (last: %r)" % (what, last))


def wait_window(title):
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            for w in app or []:
                if w is not None and w.name == title and w.getState().contains(pyatspi.STATE_SHOWING):
                    return w
        return None
    return _wait(find, "window %r" % title)


def _walk(obj):
    for child in obj:
        if child is None:
            continue
        yield child
        yield from _walk(child)


def find_all(root, role, name=None):
    found = [o for o in _walk(root) if o.getRoleName() == role and (name is None or o.name == name)]
    return sorted(found, key=lambda o: (o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y,
                                        o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x))


def find(root, role, name):
    return _wait(lambda: (find_all(root, role, name) or [None])[0], "%s %r" % (role, name))


def text_of(obj):
    t = obj.queryText()
    return t.getText(0, t.characterCount)


def selection_of(obj):
    """The selected text of obj ("" when none), as a screen reader asks for it."""
    t = obj.queryText()
    if t.getNSelections() < 1:
        return ""
    start, end = t.getSelection(0)
    return t.getText(start, end)


def line_at_caret(obj):
    """The line a screen reader reads at the caret: Orca asks at the last
    character when the caret is at the end."""
    t = obj.queryText()
    offset = min(t.caretOffset, max(0, t.characterCount - 1))
    return t.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)[0]


def _neighbour(obj, step):
    index = obj.getIndexInParent() + step
    while obj.parent and not (0 <= index < obj.parent.childCount):
        obj = obj.parent
        index = obj.getIndexInParent() + step
    try:
        other = obj.parent[index] if obj.parent else None
    except Exception:
        other = None
    return None if other == obj else other


def where_am_i_text(obj):
    """The text Orca 43's Where Am I gives for an entry: its selected text
    joined with the selected texts of the objects before and after it, up to
    the first one with text and no selection; else its line at the caret."""
    def has_text(o):
        try:
            return o.queryText().characterCount > 0
        except NotImplementedError:
            return False

    parts = [selection_of(obj)] if has_text(obj) else [""]
    for step in (-1, 1):
        other = _neighbour(obj, step)
        while other is not None:
            if has_text(other):
                chosen = selection_of(other)
                if not chosen:
                    break
                parts.insert(0, chosen) if step < 0 else parts.append(chosen)
            other = _neighbour(other, step)
    joined = " ".join(p for p in parts if p)
    return joined if joined else line_at_caret(obj)


def wait_focused(obj):
    try:
        return _wait(lambda: obj.getState().contains(pyatspi.STATE_FOCUSED), "focus on %r" % obj.name, 5)
    except AssertionError:
        return False


def wait_text(obj, expected):
    try:
        return _wait(lambda: text_of(obj) == expected and expected, "text %r" % expected, 3)
    except AssertionError:
        return text_of(obj)


def description_of(obj):
    return obj.description


def label_of(obj):
    for rel in obj.getRelationSet():
        if rel.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return rel.getTarget(0).name
    return ""


def focus_by_tab(obj, most=40):
    """Tab until obj has the focus, as a user moves through a dialog."""
    for _ in range(most):
        if obj.getState().contains(pyatspi.STATE_FOCUSED):
            return
        key("Tab")
    raise AssertionError("Tab never reached %r" % obj.name)


KEYSYMS = {"Down": 0xFF54, "Up": 0xFF52, "Right": 0xFF53, "Left": 0xFF51, "Tab": 0xFF09, "Return": 0xFF0D, "space": 0x20,
           "Home": 0xFF50, "End": 0xFF57, "Page_Up": 0xFF55, "Page_Down": 0xFF56, "Escape": 0xFF1B, "F10": 0xFFC7}


MODIFIERS = {"ctrl": 1 << 2, "alt": 1 << 3, "shift": 1 << 0}  # X modifier masks


def key(name):
    """A key as the keyboard gives it: "Down", "ctrl+g"."""
    *mods, last = name.split("+")
    mask = 0
    for m in mods:
        mask |= MODIFIERS[m]
    if mask:
        pyatspi.Registry.generateKeyboardEvent(mask, None, pyatspi.KEY_LOCKMODIFIERS)
    pyatspi.Registry.generateKeyboardEvent(KEYSYMS.get(last) or ord(last), None, pyatspi.KEY_SYM)
    if mask:
        pyatspi.Registry.generateKeyboardEvent(mask, None, pyatspi.KEY_UNLOCKMODIFIERS)
    time.sleep(0.3)


def accelerator_of(obj):
    """The accelerator a screen reader speaks for obj: Orca 43 splits the key
    binding of its first action at ';' as "<mnemonic>;<full path>;<accelerator>",
    or "<full path>;<accelerator>" with two parts; one part is a full path only."""
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return ""
    parts = action.getKeyBinding(0).split(";") if action.nActions else []
    if len(parts) == 3:
        return parts[2]
    return parts[1] if len(parts) == 2 else ""


def menu_entries(focused_entry):
    """(name, accelerator) of each entry of the menu that focused_entry is in."""
    return [(o.name, accelerator_of(o)) for o in focused_entry.parent if o.getRoleName() == "menu item"]


def set_text(obj, text):
    obj.queryEditableText().setTextContents(text)


def press(obj):
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            time.sleep(0.3)
            return
    raise AssertionError("%r has no press action" % obj.name)


def results(win):
    """(name, value, unit) of each result: a label, the value text it is tied
    to (label-for), and the entry of the list called '<name> unit'."""
    rows = []
    names = {o.name: o for o in find_all(win, "combo box")}
    for label in find_all(win, "label"):
        for rel in label.getRelationSet():
            if rel.getRelationType() != pyatspi.RELATION_LABEL_FOR:
                continue
            value = rel.getTarget(0)
            if value.getRoleName() != "label":
                continue
            unit = names.get(label.name + " unit")
            rows.append((label.name, value.name.strip(), text_of(unit) if unit else ""))
    order = {n: i for i, n in enumerate(["Static Pressure", "Total Pressure", "Qc", "Q", "Altitude", "Density",
                                         "VTAS", "VCAS", "VEQV", "Mach No.", "Sonic Speed", "Static Temp",
                                         "Total Temp"])}
    return sorted((r for r in rows if r[0] in order), key=lambda r: order[r[0]])


def wait_results(win, expected):
    try:
        return _wait(lambda: results(win) == expected and expected, "results", 5)
    except AssertionError:
        return results(win)


def slider_of(obj):
    return (round(obj.queryValue().currentValue, 3), obj.description)


def default_buttons(win):
    return [b.name for b in find_all(win, "push button") if b.getState().contains(pyatspi.STATE_IS_DEFAULT)]


def wait_name(obj):
    return obj.name


def wait_announcement(win, text):
    """The window's notification, once it says text (else what it says)."""
    def said():
        notes = find_all(win, "notification")
        return notes[0].name if notes else None
    try:
        return _wait(lambda: said() == text and text, "announcement %r" % text, 8)
    except AssertionError:
        return said()


def table_of(obj):
    """A table as a screen reader reads it: its column headers, then each
    row's cell names."""
    t = obj.queryTable()
    headers = [t.getColumnHeader(c).name for c in range(t.nColumns)]
    return headers, [[t.getAccessibleAt(r, c).name for c in range(t.nColumns)] for r in range(t.nRows)]


def wait_value(fn, expected):
    try:
        return _wait(lambda: fn() == expected and expected, "%r" % (expected,), 3)
    except AssertionError:
        return fn()


class Events:
    """Events of one type ("object:text-changed:insert") as a screen reader
    receives them, as (source role, source name, detail1, any_data) in order;
    with keep_sources also the source objects, to read further."""

    def __init__(self, kind, keep_sources=False):
        from gi.repository import GLib
        self._context = GLib.MainContext.default()
        self.kind = kind
        self.seen = []
        self.sources = []  # each event's source object, with keep_sources
        self._keep = keep_sources
        pyatspi.Registry.registerEventListener(self._on, kind)
        # The program learns of a new listener from the registry's signal, on
        # its own time, and sends no event of a kind nobody listens to: give
        # that signal time to arrive before anything is done to be heard.
        self.pump(0.3)
        self.seen = []
        self.sources = []

    def _on(self, event):
        if self._keep:
            self.sources.append(event.source)
        data = event.any_data
        self.seen.append((event.source.getRoleName(), event.source.name, event.detail1,
                          data if isinstance(data, str) else None))

    def pump(self, seconds=0.5):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while self._context.iteration(False):
                pass
            time.sleep(0.02)
        return self.seen

    def pump_until(self, found, seconds=TIMEOUT):
        """Pumps until found(seen) holds or seconds pass; what was seen."""
        end = time.monotonic() + seconds
        while time.monotonic() < end and not found(self.seen):
            self.pump(0.1)
        return self.seen

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._on, self.kind)
