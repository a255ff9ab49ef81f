#!/usr/bin/python3
"""Reads the accessibility tree of a running kelvo-gallery over AT-SPI and checks that the
library's controls are named and carry their state or value.

Exit 0: every check held. Exit 1: a check failed (each is printed). Exit 77: the AT-SPI
registry could not be reached (nothing was checked); the gallery not appearing on it is a failure."""
import os
import re
import sys
import time

try:
    import pyatspi
except ImportError as e:
    print(f"SKIP: pyatspi is not installed ({e})")
    sys.exit(77)

SKIP = 77


def alive(pid):
    # A dead child stays a zombie until the shell that started it reaps it.
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except (FileNotFoundError, IndexError):
        return False


def find_app(name, bound_s, pid=None):
    deadline = time.monotonic() + bound_s
    while time.monotonic() < deadline:
        if pid is not None and not alive(pid):
            return None
        try:
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == name:
                    return app
        except Exception as e:  # the registry is still starting
            last = e
        time.sleep(0.2)
    return None


def walk(node, out, depth=0):
    try:
        role = node.getRoleName()
        name = node.name or ""
        states = node.getState()
    except Exception:
        return
    entry = {"role": role, "name": name, "node": node,
             "checked": states.contains(pyatspi.STATE_CHECKED),
             "checkable": states.contains(pyatspi.STATE_CHECKABLE)}
    out.append(entry)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, out, depth + 1)


def value_of(node):
    try:
        return node.queryValue().currentValue
    except NotImplementedError:
        return None


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def toggles(node, bound_s=5):
    """Runs the node's toggle action as a screen reader would and waits for its checked
    state to flip; True when it flipped."""
    before = checked(node)
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Toggle" not in names and "toggle" not in names:
        return False
    action.doAction(names.index("Toggle") if "Toggle" in names else names.index("toggle"))
    deadline = time.monotonic() + bound_s
    while time.monotonic() < deadline:
        if checked(node) != before:
            return True
        time.sleep(0.05)
    return False


def presses(node):
    """Runs the node's press action as a screen reader would; False when it has none."""
    try:
        action = node.queryAction()
    except NotImplementedError:
        return False
    names = [action.getName(i) for i in range(action.nActions)]
    for name in ("Press", "press"):
        if name in names:
            action.doAction(names.index(name))
            return True
    return False


def wait_for(test, bound_s=5):
    deadline = time.monotonic() + bound_s
    while time.monotonic() < deadline:
        if test():
            return True
        time.sleep(0.05)
    return False


def main():
    bound = float(sys.argv[1]) if len(sys.argv) > 1 else 20
    pid = int(sys.argv[2]) if len(sys.argv) > 2 else None
    app = find_app("kelvo-gallery", bound, pid)
    if app is None:
        # The bus is up (the caller checked): a gallery that never shows itself is a failure.
        print("FAIL  kelvo-gallery did not appear on the AT-SPI registry"
              + (" (it has ended)" if pid is not None and not alive(pid) else ""))
        sys.exit(1)
    nodes = []
    walk(app, nodes)
    failures = []

    def check(ok, what):
        print(("ok    " if ok else "FAIL  ") + what)
        if not ok:
            failures.append(what)

    by_name = {}
    for n in nodes:
        by_name.setdefault(n["name"], []).append(n)

    crosspoints = [n for n in nodes if n["role"] == "check box" and "\u2192" in n["name"]]
    check(len(crosspoints) == 486, f"486 crosspoints named source \u2192 destination ({len(crosspoints)})")
    point = by_name.get("Local 03 \u2192 Net 05", [])
    check(len(point) == 1, "crosspoint 'Local 03 \u2192 Net 05' is there")
    if point:
        node = point[0]["node"]
        check(not checked(node) and toggles(node) and checked(node),
              "the crosspoint turns on by its toggle action and reads checked")

    channels = [n for n in nodes if n["name"].startswith(("Source Select, ", "BGM Setting, "))]
    check(len(channels) == 36, f"36 ducker channels named by section ({len(channels)})")
    channel = by_name.get("BGM Setting, Network Input 1", [])
    check(len(channel) == 1, "'BGM Setting, Network Input 1' is there")
    if channel:
        node = channel[0]["node"]
        check(toggles(node) and checked(node), "the channel turns on by its toggle action")

    bypass = by_name.get("BYPASS", [])
    check(len(bypass) == 1, "BYPASS is there")
    if bypass:
        node = bypass[0]["node"]
        check(toggles(node) and checked(node) and toggles(node) and not checked(node),
              "BYPASS toggles on and off and reads its state")

    leds = [n for n in nodes if n["name"].startswith(("Filter ", "Port ", "Status LED"))]
    check(len(leds) >= 12, f"LEDs are named ({len(leds)})")
    statuses = {n["node"].description for n in leds}
    check(bool(statuses) and statuses <= {"inactive", "hover", "active"},
          f"every LED tells its status ({sorted(statuses)})")

    meters = by_name.get("Level meter", [])
    check(len(meters) >= 1 and value_of(meters[0]["node"]) is not None,
          "the level meter has a value")

    sliders = [n for n in nodes if n["role"] == "slider"]
    check(len(sliders) >= 1 and all(n["name"] for n in sliders), "sliders are named")
    check(all(value_of(n["node"]) is not None for n in sliders), "sliders have a value")

    for name in ("Frequency plot", "Dynamics curve"):
        found = by_name.get(name, [])
        desc = found[0]["node"].description if found else ""
        check(bool(found) and bool(desc), f"'{name}' is named and describes its range ({desc!r})")

    plots = by_name.get("Frequency plot", [])
    desc = plots[0]["node"].description if plots else ""
    check(re.fullmatch(r"Frequency [\d.]+ k?Hz to [\d.]+ k?Hz, level -?[\d.]+ to -?[\d.]+ dB", desc)
          is not None, f"the plot describes its range in Hz and dB ({desc!r})")

    panels = by_name.get("Image panel", [])
    check(len(panels) >= 1 and panels[0]["role"] == "image",
          f"the image panel is an image ({[n['role'] for n in panels]})")

    # The Q factor item chosen by its action raises OnRadioClick as a click does.
    q40 = [n for n in by_name.get("QFactor40", []) if n["role"] == "radio button"]
    check(len(q40) == 1, "the Q factor item 'QFactor40' is a radio button")
    if q40:
        check(not checked(q40[0]["node"]) and toggles(q40[0]["node"]),
              "'QFactor40' is chosen by its action")
        logs = [n["node"] for n in by_name.get("Events", []) if n["role"] == "text"]
        deadline = time.monotonic() + 5
        raised = False
        while not raised and time.monotonic() < deadline:
            for log in logs:
                text = log.queryText()
                if "OnRadioClick" in text.getText(0, text.characterCount):
                    raised = True
            if not raised:
                time.sleep(0.05)
        check(raised, f"the action raised OnRadioClick in the page's events ({len(logs)} logs)")

    canvas = by_name.get("Topology drawing", [])
    check(len(canvas) == 1, "the topology canvas is named")
    if canvas:
        lines = []
        walk(canvas[0]["node"], lines)
        lines = [n for n in lines if n["name"].startswith("Line from ")]
        desc = canvas[0]["node"].description
        shown = int(desc.split(", ")[1].split()[0]) if ", " in desc else -1
        check(len(lines) == shown, f"canvas lines are children with names ({len(lines)}; {desc})")
    modules = [n for n in nodes if re.search(r", DeviceID [0-9A-F]{4,}$", n["name"])]
    check(len(modules) >= 5, f"device modules are named ({[n['name'] for n in modules]})")
    first = by_name.get("Tolvex Series, DeviceID 1001", [])
    second = by_name.get("Tolvex Series, DeviceID 1002", [])
    check(len(first) == 1 and len(second) == 1, "modules read by kind and the ID they show")
    if first and second and canvas:
        def ports(module):
            found = []
            walk(module["node"], found)
            return {n["name"]: n["node"] for n in found if n["name"].startswith("Port ")}
        start, end = ports(first[0]), ports(second[0])
        check(len(start) == 20 and "Port 1, left" in start and "Port 1, right" in start,
              f"the 20 ports of a module have names of their own ({len(start)})")
        canvas_node = canvas[0]["node"]
        # A port's press is a click on it: the start port starts the line, the end port
        # (with no mouse over its hot zone) takes two presses.
        pressed = (presses(start.get("Port In(VX-Link/LAN), left"))
                   and presses(end.get("Port Out(VX-Link), left"))
                   and presses(end.get("Port Out(VX-Link), left")))
        want = ("Line from Tolvex Series, DeviceID 1001: Port In(VX-Link/LAN), left to "
                "Tolvex Series, DeviceID 1002: Port Out(VX-Link), left")

        def line_made():
            found = []
            walk(canvas_node, found)
            return any(n["name"] == want for n in found)
        check(pressed and wait_for(line_made), "pressing two ports by their actions draws a "
              "line named by the labels of both ends")

    unnamed = [n for n in nodes if n["role"] in ("check box", "toggle button", "push button")
               and not n["name"]]
    check(not unnamed, f"no unnamed buttons or check boxes ({len(unnamed)})")

    print(f"{len(nodes) - len(failures)} nodes read, {len(failures)} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
