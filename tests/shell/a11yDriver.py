#!/usr/bin/env python3
"""Drives the running program through the accessibility bus alone, as a screen reader user would.

    a11yDriver.py <artefact folder> <short clip> <long clip>

Prints the accessible tree (role and name of each control) of the main window and of the Add Files
dialog, checks that every control has a name and the role it should, adds the short clip (Add, the
file dialog's name field written through its editable text, Open, OK), converts it, reads its row
from the list's table cells, then adds the long clip, converts it and stops the run. Exits 1 on the
first fault, saying what it was.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

ARTEFACTS, SHORT_CLIP, LONG_CLIP = sys.argv[1:4]
TIMEOUT = 60

# Roles a user works with: each needs a name. Containers (Qt's button boxes are nameless panels; ours
# are checked by name below), pictures, separators and scroll bars may be nameless: a screen reader
# passes over them.
NAMED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
    pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_PROGRESS_BAR, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU,
    pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_LABEL,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG,
}
# Children listed of a table: its first rows, not a million cells.
TABLE_CHILDREN_SHOWN = 12

events = []
focused = []


def fail(message):
    print(f"FAIL: {message}", flush=True)
    sys.exit(1)


def note(message):
    print(message, flush=True)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe, timeout=TIMEOUT, seen=None):
    deadline = time.monotonic() + timeout
    error = None
    while True:
        pump()
        try:
            found = probe()
        except Exception as e:  # an object that went away while it was read: ask again
            found, error = None, e
        if found:
            return found
        if time.monotonic() > deadline:
            fail(f"timed out waiting for {what}" + (f" (last error: {error!r})" if error else "")
                 + (f"; seen: {seen()}" if seen else ""))
        time.sleep(0.2)


def fresh_name(acc):
    acc.clearCache()
    return acc.name or ""


def role_of(acc):
    return acc.getRoleName()


def children(acc):
    count = acc.childCount
    if acc.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE):
        count = min(count, TABLE_CHILDREN_SHOWN)
    for i in range(count):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield child


def walk(acc, depth=0):
    yield acc, depth
    for child in children(acc):
        yield from walk(child, depth + 1)


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def describe(root, title, listing):
    """Prints what a screen reader reads of a window, and checks the names."""
    lines = [f"--- {title}"]
    nameless = []
    for acc, depth in walk(root):
        name = acc.name or ""
        role = role_of(acc)
        line = "  " * depth + f"{role}: {name}"
        if acc.description:
            line += f" ({acc.description})"
        if acc.getRole() == pyatspi.ROLE_PROGRESS_BAR:
            line += f" = {acc.queryValue().currentValue:g} %"
        states = acc.getState()
        if not states.contains(pyatspi.STATE_SHOWING) and depth > 0:
            line += " [not shown]"
        elif not states.contains(pyatspi.STATE_SENSITIVE) and acc.getRole() != pyatspi.ROLE_TABLE_CELL:
            line += " [disabled]"
        lines.append(line)
        in_table = acc.parent is not None and acc.parent.getRole() in (pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE)
        # A nameless frame inside a window is a drawn line or border, not a window.
        decoration = acc.getRole() == pyatspi.ROLE_FRAME and depth > 0
        if acc.getRole() in NAMED_ROLES and not name.strip() and not in_table and not decoration and showing(acc):
            nameless.append("  " * depth + role)
    text = "\n".join(lines)
    print(text, flush=True)
    listing.append(text)
    if nameless:
        fail(f"controls without a name in {title}:\n" + "\n".join(nameless))


def find(root, role, name=None, starts=None, timeout=TIMEOUT):
    def probe():
        for acc, _ in walk(root):
            if acc.getRole() != role:
                continue
            acc_name = fresh_name(acc)
            if name is not None and acc_name != name:
                continue
            if starts is not None and not acc_name.startswith(starts):
                continue
            return acc
        return None

    def seen():
        return [fresh_name(acc) for acc, _ in walk(root) if acc.getRole() == role]

    return wait_for(f"a {role} named '{name or starts or ''}'", probe, timeout, seen)


def window(app, role, name, timeout=TIMEOUT):
    def probe():
        for i in range(app.childCount):
            child = app.getChildAtIndex(i)
            if child is not None and child.getRole() == role and fresh_name(child) == name and showing(child):
                return child
        return None

    return wait_for(f"the window '{name}'", probe, timeout)


def window_gone(app, name):
    def probe():
        for i in range(app.childCount):
            child = app.getChildAtIndex(i)
            if child is not None and fresh_name(child) == name and showing(child):
                return False
        return True

    wait_for(f"the window '{name}' to close", probe)


def press(acc, action_name="press"):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == action_name:
            if not action.doAction(i):
                fail(f"the {action_name} action of '{acc.name}' failed")
            return
    fail(f"'{acc.name}' ({role_of(acc)}) has no {action_name} action: "
         f"{[action.getName(i) for i in range(action.nActions)]}")


def sensitive(acc):
    acc.clearCache()
    return acc.getState().contains(pyatspi.STATE_SENSITIVE)


def screenshot(name):
    subprocess.run(["import", "-window", "root", os.path.join(ARTEFACTS, name)], timeout=30, check=False)


def the_app():
    def probe():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and (app.name or "").lower() == "quelvid":
                return app
        return None

    return wait_for("the program on the accessibility bus", probe)


def cell_text(table, row, column):
    return fresh_name(table.getAccessibleAt(row, column))


def on_focus(event):
    if event.detail1:
        focused.append(event.source)


def on_event(event):
    source = event.source
    try:
        # Qt's events carry the object, not its new name: the name is read as the event is handled.
        events.append((event.type, role_of(source), source.name or "", getattr(source, "path", "")))
    except Exception:
        pass


def add_file(app, main, path, listing=None):
    press(find(main, pyatspi.ROLE_PUSH_BUTTON, "Add"))
    dialog = window(app, pyatspi.ROLE_DIALOG, "Open")
    entry = find(dialog, pyatspi.ROLE_TEXT, starts="File name")
    entry.queryEditableText().setTextContents(path)
    wait_for("the name field to take the path", lambda: entry.queryText().getText(0, -1) == path)
    open_button = find(dialog, pyatspi.ROLE_PUSH_BUTTON, "Open")
    wait_for("Open to be enabled", lambda: sensitive(open_button))
    press(open_button)
    add = window(app, pyatspi.ROLE_DIALOG, "Add Files")
    files = find(add, pyatspi.ROLE_LIST, "Files")
    wait_for("the file in the Add Files list",
             lambda: files.childCount == 1 and fresh_name(files.getChildAtIndex(0)).endswith(os.path.basename(path)))
    if listing is not None:
        screenshot("add-files.png")
        describe(add, "the Add Files dialog", listing)
        for role, name in [(pyatspi.ROLE_PUSH_BUTTON, "OK"), (pyatspi.ROLE_PUSH_BUTTON, "Cancel"),
                           (pyatspi.ROLE_TEXT, "Information"),
                           (pyatspi.ROLE_TEXT, "save path (leave it blank to use global path)"),
                           (pyatspi.ROLE_PUSH_BUTTON, "directory select"), (pyatspi.ROLE_PANEL, "Files")]:
            find(add, role, name, timeout=5)
        # Qt names a combo box on Linux by its current entry (a label would be its relation).
        formats = find(add, pyatspi.ROLE_COMBO_BOX, timeout=5)
        if not formats.name.startswith("MP4"):
            fail(f"the format box reads '{formats.name}'")
    press(find(add, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    window_gone(app, "Add Files")


def main():
    listing = []
    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name",
                                           "object:property-change:accessible-value")
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    app = the_app()
    main_window = window(app, pyatspi.ROLE_FRAME, "Quelvid")
    screenshot("main.png")
    describe(main_window, "the main window", listing)

    expected = [(pyatspi.ROLE_PUSH_BUTTON, name) for name in ("Add", "Convert", "Stop", "Pause", "Support", "List", "Import", "Export")]
    expected += [(pyatspi.ROLE_PROGRESS_BAR, "Overall progress"), (pyatspi.ROLE_PANEL, "List")]
    for role, name in expected:
        find(main_window, role, name, timeout=5)
    stop = find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Stop")
    if sensitive(stop):
        fail("Stop is offered while nothing converts")
    pause = find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Pause")
    if sensitive(pause):
        fail("Pause is offered while nothing converts")
    convert = find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Convert")
    import_button = find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Import")
    if import_button.description != "load list from a disk file":
        fail(f"Import's description is its hint, not '{import_button.description}'")
    tree = wait_for("the item list", lambda: next(
        (acc for acc, _ in walk(main_window) if acc.getRole() in (pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE)), None))
    if tree.name != "Files to convert":
        fail(f"the item list is named '{tree.name}'")
    table = tree.queryTable()
    columns = [fresh_name(tree.getChildAtIndex(c)) for c in range(table.nColumns)
               if tree.getChildAtIndex(c).getRole() == pyatspi.ROLE_TABLE_COLUMN_HEADER]
    note(f"list columns: {columns}")
    if columns != ["File name", "Status", "Format", "Folder"]:
        fail(f"the list's columns are {columns}")

    # 1. Add the short clip and convert it.
    add_file(app, main_window, SHORT_CLIP, listing)
    wait_for("a row in the list", lambda: table.nRows == 1)
    row = [cell_text(table, 0, c) for c in range(4)]
    note(f"row 1: {row}")
    if not row[0].endswith("short clip.avi") or row[1] != "waiting" or not row[2] or not row[3]:
        fail(f"the new row reads {row}")
    # The columns that are not shown are said with the file name too.
    file_cell = table.getAccessibleAt(0, 0)
    if file_cell.description != f"{row[2]}, to {row[3]}":
        fail(f"the file name's cell describes itself as '{file_cell.description}'")
    count = find(main_window, pyatspi.ROLE_LABEL, "1 files, finished 0 of 1")

    events.clear()
    press(convert)
    wait_for("the row to be converted", lambda: cell_text(table, 0, 1) == "converted")
    end = wait_for("the end-of-run message", lambda: next(
        (app.getChildAtIndex(i) for i in range(app.childCount)
         if app.getChildAtIndex(i).getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT) and showing(app.getChildAtIndex(i))), None))
    describe(end, "the end-of-run message", listing)
    press(find(end, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    wait_for("the message to close", lambda: not showing(end))
    pump()
    told = [e for e in events if e[0].endswith("accessible-name") and e[1] in ("table cell", "tree item")]
    told = [e[2] for e in told]
    # Names are read as the events are handled, by then perhaps a later one.
    note(f"status cell names on its change events: {told}")
    if len(told) < 2 or told[-1] != "converted":
        fail("the row's status changes were not told to the screen reader")
    bar_values = [e for e in events if e[0].endswith("accessible-value") and e[1] == "progress bar"]
    if not bar_values:
        fail("the overall progress bar told no change of value")
    bar = find(main_window, pyatspi.ROLE_PROGRESS_BAR, "Overall progress")
    note(f"overall progress: {bar.queryValue().currentValue}")
    count_names = [e[2] for e in events if e[0].endswith("accessible-name") and e[1] == "label" and "finished" in e[2]]
    note(f"finished count told: {count_names}")
    if not count_names:
        fail("the finished count told no change")
    wait_for("the finished count", lambda: fresh_name(count) == "1 files, finished 1 of 1")

    # 2. Add the long clip, convert, and stop while it converts.
    add_file(app, main_window, LONG_CLIP)
    wait_for("a second row", lambda: table.nRows == 2)
    press(convert)
    events.clear()
    wait_for("the long clip to convert", lambda: cell_text(table, 1, 1).startswith("converting"))
    wait_for("its progress told", lambda: any(
        e[0].endswith("accessible-name") and e[2].startswith("converting") and e[2].endswith("%") for e in events))
    screenshot("converting.png")
    wait_for("Stop to be enabled", lambda: sensitive(stop))
    note(f"row 2 while it runs: {[cell_text(table, 1, c) for c in range(4)]}")
    # Pause turns into Resume, by name and description, and back.
    wait_for("Pause to be enabled", lambda: sensitive(pause))
    press(pause)
    wait_for("Pause to read Resume", lambda: fresh_name(pause) == "Resume")
    if pause.description != "resume converting":
        fail(f"the paused button describes itself as '{pause.description}'")
    screenshot("paused.png")
    press(pause)
    wait_for("Resume to read Pause again", lambda: fresh_name(pause) == "Pause")
    press(stop)
    wait_for("the stopped row", lambda: cell_text(table, 1, 1).startswith("failed"))
    wait_for("Convert to be enabled again", lambda: sensitive(convert))
    note(f"row 2 after Stop: {[cell_text(table, 1, c) for c in range(4)]}")
    if cell_text(table, 0, 1) != "converted":
        fail(f"the first row lost its status: {cell_text(table, 0, 1)}")
    screenshot("stopped.png")
    describe(main_window, "the main window after the runs", listing)

    # 3. The item menu, opened from the keyboard on the list as a screen reader user does: its
    #    painted entries read their captions and the hints drawn under them.
    # (The list has had the keyboard focus since the run started a row.)
    subprocess.run("xdotool windowfocus --sync $(xdotool search --onlyvisible --name '^Quelvid$' | head -n1) "
                   "&& xdotool key Menu", shell=True, timeout=20, check=False)
    # A popup menu is no window of the application's: a screen reader meets it through the focus,
    # as here, where Down highlights its first entry.
    focused.clear()
    subprocess.run(["xdotool", "key", "Down"], timeout=10, check=False)
    entry = wait_for("an entry of the item menu to take the focus",
                     lambda: next((e for e in reversed(focused) if e.getRole() == pyatspi.ROLE_MENU_ITEM), None))
    menu = entry.parent
    screenshot("item-menu.png")
    describe(menu, "the item menu", listing)
    for name, hint in [("Delete", "delete selected item"), ("Clear", "clear all items"),
                       ("Properties", "show properties"), ("Open output folder", "open the folder of the output"),
                       ("Simultaneous conversions", "how many files convert at once")]:
        entry = find(menu, pyatspi.ROLE_MENU_ITEM, name, timeout=5)
        if entry.description != hint:
            fail(f"the entry {name} reads the hint '{entry.description}'")
    subprocess.run(["xdotool", "key", "Escape"], timeout=10, check=False)
    wait_for("the item menu to close", lambda: not showing(menu))

    with open(os.path.join(ARTEFACTS, "tree.txt"), "w", encoding="utf-8") as out:
        out.write("\n".join(listing) + "\n")
    note("the accessible window behaved")


main()
