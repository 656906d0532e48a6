#!/usr/bin/python3
"""The whole job through the desktop's accessibility bus.

Runs inside a private session bus (dbus-run-session). Starts Xvfb, a small
web site on 127.0.0.1 for the update page, and the window on the simulated
writer with Qt's AT-SPI bridge switched on; then drives the window only
through what a screen reader or an automation tool sees: roles, names,
values and actions. Every wait has a limit and fails the test when it runs
out; every process started here is stopped on every way out.

Usage: atspi_job_test.py QUORLEX_BINARY [--dump FILE]
With --dump the accessibility tree of the main window and of the update
page (role, name, value, description) is written to FILE and nothing is
checked.
"""

import http.server
import os
import signal
import socket
import socketserver
import subprocess
import sys
import tempfile
import threading
import time

WAIT = 20.0  # seconds for any one thing to happen

SITE = {
    "/page2-ZK37E.html":
        '<html>\n<a href="attachments/MSP/ZK37E_Writer/ZK37E_Writer_V1.3.zip">Writer</a>\r\n'
        '<a href="attachments/MSP/AndeSight/AndeSight_STD_v5.1.1.zip">IDE</a>\n</html>',
    "/page2-ZK31A.html": '<a href="attachments/MSP/ZK31A_IDE/ZK31A_IDE_V2.0.zip">IDE</a>',
    "/page2-ZK32A.html": '<a href="attachments/MSP/ZK32A_IDE/ZK32A_IDE_V3.0.rar">IDE</a>',
    "/page2-ZK33A.html": '<a href="attachments/DMM/ZK33A_IDE_V1.1.zip">IDE</a>',
    "/page2-ZK34A.html": '<a href="attachments/MSP/ZK34A_IDE_V4.0.zip">IDE</a>',
}


class Failure(Exception):
    pass


def fail(text):
    raise Failure(text)


class SiteHandler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        body = SITE.get(self.path)
        if body is None:
            self.send_error(404)
            return
        data = body.encode()
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def log_message(self, *args):
        pass


def start_site():
    server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), SiteHandler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def start_xvfb():
    """Xvfb on a free display number it picks itself."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    deadline = time.monotonic() + WAIT
    number = b""
    while time.monotonic() < deadline:
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
        if number.endswith(b"\n"):
            break
    os.close(read_end)
    if not number.strip():
        xvfb.kill()
        xvfb.wait()
        fail("Xvfb did not report its display")
    display = number.decode().strip()

    def accepts():
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
            try:
                probe.connect("/tmp/.X11-unix/X" + display)
                return True
            except OSError:
                return False
    try:
        wait_for("Xvfb to take connections", accepts)
    except Failure:
        stop(xvfb)
        raise
    return xvfb, ":" + display


def stop(process):
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


PUMPS = []  # called on every turn of a wait: hands events to their listeners


def wait_for(what, check, limit=WAIT):
    deadline = time.monotonic() + limit
    while True:
        for pump in PUMPS:
            pump()
        result = check()
        if result:
            return result
        if time.monotonic() >= deadline:
            fail("timed out waiting for " + what)
        time.sleep(0.05)


# --- Reading the tree ----------------------------------------------------------

def fresh(node):
    try:
        node.clearCache()
    except Exception:
        pass
    return node


def role_name(node):
    return fresh(node).getRoleName()


def value_of(node):
    try:
        return fresh(node).queryValue().currentValue
    except NotImplementedError:
        return None


def walk(node, depth=0):
    yield node, depth
    fresh(node)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def showing(node, pyatspi):
    return fresh(node).getState().contains(pyatspi.STATE_SHOWING)


def find(root, pyatspi, role, name, only_showing=True):
    """The one showing descendant with this role and name."""
    found = [n for n, _ in walk(root)
             if n.getRole() == role and n.name == name and (not only_showing or showing(n, pyatspi))]
    return found[0] if found else None


def press(node, pyatspi):
    action = fresh(node).queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("%s %r offers no Press action (%s)" % (role_name(node), node.name, names))
    action.doAction(names.index("Press"))


def describe(node, depth, pyatspi):
    value = value_of(node)
    text = "%s%s %r" % ("  " * depth, node.getRoleName(), node.name)
    if value is not None:
        text += " value=%g" % value
    if node.description:
        text += " description=%r" % node.description
    states = fresh(node).getState()
    flags = [f for f, s in (("focusable", pyatspi.STATE_FOCUSABLE), ("showing", pyatspi.STATE_SHOWING))
             if states.contains(s)]
    if flags:
        text += " [" + ",".join(flags) + "]"
    return text


def tree_text(root, pyatspi, only_showing):
    lines = []
    for node, depth in walk(root):
        if only_showing and not showing(node, pyatspi) and depth > 0:
            continue
        lines.append(describe(node, depth, pyatspi))
    return "\n".join(lines) + "\n"


# --- The job -------------------------------------------------------------------

def find_application(pyatspi, process):
    def look():
        if process.poll() is not None:
            fail("the window ended at start (exit %s)" % process.returncode)
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == process.pid and app.childCount > 0:
                    return app
            except Exception:
                continue
        return None
    return wait_for("the window on the accessibility bus", look)


def main_window(app):
    for i in range(fresh(app).childCount):
        window = app.getChildAtIndex(i)
        if window.name == "Quorlex":
            return window
    return None


def check_named(root, pyatspi, where):
    """Every focusable object that shows has a name."""
    unnamed = [describe(n, 0, pyatspi) for n, _ in walk(root)
               if fresh(n).getState().contains(pyatspi.STATE_FOCUSABLE)
               and n.getState().contains(pyatspi.STATE_SHOWING) and not n.name.strip()]
    if unnamed:
        fail("focusable objects without a name on %s: %s" % (where, "; ".join(unnamed)))


def message_box(app, pyatspi, text):
    for i in range(fresh(app).childCount):
        window = app.getChildAtIndex(i)
        if window is None or window.name == "Quorlex":
            continue
        try:
            for node, _ in walk(window):
                if node.getRole() == pyatspi.ROLE_LABEL and node.name == text:
                    return window
        except Exception as error:  # GLib.GError: the window went away while it was read
            if "No such object path" not in str(error):
                raise
    return None


def run_job(pyatspi, app, dump_path):
    window = wait_for("the main window", lambda: main_window(app))
    if dump_path:
        with open(dump_path, "w") as out:
            time.sleep(1.0)  # the update page's rows fill in meanwhile
            out.write("# main window\n" + tree_text(window, pyatspi, True))
            connect = find(window, pyatspi, pyatspi.ROLE_PUSH_BUTTON, "Connect")
            press(connect, pyatspi)
            time.sleep(1.0)
            out.write("\n# main window, connected\n" + tree_text(window, pyatspi, True))
            toggle = find(window, pyatspi, pyatspi.ROLE_PUSH_BUTTON, "Software updates")
            if toggle is None:
                # The arrow had no name before: it is the button just below the close icon.
                buttons = [n for n, _ in walk(window)
                           if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and showing(n, pyatspi) and not n.name]
                toggle = buttons[-1] if buttons else None
            if toggle is not None:
                press(toggle, pyatspi)
                time.sleep(1.0)
                out.write("\n# update page shown\n" + tree_text(window, pyatspi, True))
        return

    P = pyatspi
    # What a screen reader hears without moving the focus: name and value
    # changes.
    from gi.repository import GLib
    heard = []

    def listen(event):
        try:
            heard.append((event.type, event.source.getRole(), event.source.name))
        except Exception:
            pass
    pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-name",
                                           "object:property-change:accessible-value")
    context = GLib.MainContext.default()

    def pump():
        while context.iteration(False):
            pass
    PUMPS.append(pump)

    def heard_status(text):
        return any(kind.endswith("accessible-name") and role == P.ROLE_LABEL and name == text
                   for kind, role, name in heard)

    def heard_progress():
        return sum(1 for kind, role, _ in heard if kind.endswith("accessible-value") and role == P.ROLE_PROGRESS_BAR)
    time.sleep(0.5)  # the window learns of the new listener
    pump()

    # Every control by role and name.
    expected = [
        (P.ROLE_PUSH_BUTTON, "Connect"),
        (P.ROLE_LABEL, "Disconnected"),
        (P.ROLE_PUSH_BUTTON, "Minimize"),
        (P.ROLE_PUSH_BUTTON, "Close"),
        (P.ROLE_PUSH_BUTTON, "Software updates"),
    ]
    for role, name in expected:
        if wait_for("%s %r" % (role, name), lambda: find(window, P, role, name)) is None:
            fail("no %s named %r" % (role, name))
    check_named(window, P, "the disconnected window")

    # Connect by the keyboard: the focus on the button, Space through the
    # X server. The focus stays on the button, which now offers Disconnect.
    connect = find(window, P, P.ROLE_PUSH_BUTTON, "Connect")
    connect.queryComponent().grabFocus()
    wait_for("Connect to take the focus", lambda: fresh(connect).getState().contains(P.STATE_FOCUSED))
    subprocess.run(["xdotool", "key", "--clearmodifiers", "space"], check=True, timeout=WAIT)
    wait_for('the status "Connected"', lambda: find(window, P, P.ROLE_LABEL, "Connected"))
    wait_for('"Connected" announced', lambda: heard_status("Connected"))
    disconnect = wait_for('"Disconnect"', lambda: find(window, P, P.ROLE_PUSH_BUTTON, "Disconnect"))
    wait_for("the focus to stay on Disconnect", lambda: fresh(disconnect).getState().contains(P.STATE_FOCUSED))
    series = wait_for('the series box "IC Serial:"', lambda: find(window, P, P.ROLE_COMBO_BOX, "IC Serial:"))
    transform = wait_for('"Transform"', lambda: find(window, P, P.ROLE_PUSH_BUTTON, "Transform"))
    progress = wait_for("the progress bar", lambda: next(
        (n for n, _ in walk(window) if n.getRole() == P.ROLE_PROGRESS_BAR and showing(n, P)), None))
    if not progress.name:
        fail("the progress bar has no name")
    check_named(window, P, "the connected window")

    # Choose ZK37E among the series box's entries.
    entry = wait_for("the entry ZK37E", lambda: next(
        (n for n, _ in walk(series) if n.getRole() == P.ROLE_LIST_ITEM and n.name == "ZK37E"), None))
    press(entry, P)
    wait_for("the series box to show ZK37E", lambda: fresh(series).name == "IC Serial:" and any(
        n.getRole() == P.ROLE_LIST_ITEM and n.name == "ZK37E" and n.getState().contains(P.STATE_SELECTED)
        for n, _ in walk(series)))
    wait_for("the new series announced", lambda: any(
        kind.endswith("accessible-name") and role == P.ROLE_COMBO_BOX for kind, role, _ in heard))

    # Transform, and follow the bar as it climbs.
    press(transform, P)
    seen = []

    def climbing():
        box = message_box(app, P, "Download success!")
        v = value_of(progress)
        if v is not None and (not seen or seen[-1] != v):
            seen.append(v)
        return box
    box = wait_for('the box "Download success!"', climbing)
    wait_for("the progress value 100", lambda: value_of(progress) == 100)
    seen.append(value_of(progress))
    if sorted(seen) != seen:
        fail("the progress value went back: %s" % seen)
    if len(set(seen)) < 2:
        fail("the progress value did not climb: %s" % seen)
    wait_for("the climb announced", lambda: heard_progress() >= 5)
    ok = wait_for("the box's OK button", lambda: find(box, P, P.ROLE_PUSH_BUTTON, "OK"))
    press(ok, P)
    wait_for("the box to close", lambda: message_box(app, P, "Download success!") is None)

    # The update page: six links with their addresses, then Escape.
    press(find(window, P, P.ROLE_PUSH_BUTTON, "Software updates"), P)

    def six_links():
        links = [n for n, _ in walk(window) if n.getRole() == P.ROLE_LINK and showing(n, P)]
        if len(links) == 6 and all(n.description.startswith("http://") for n in links):
            return links
        return None
    links = wait_for("six links with addresses", six_links)
    # Each named after its row, in the rows' order on the screen.
    rows = ["ZK37E Writer Software", "ZK37E IDE Software", "ZK31 IDE Software", "ZK32 IDE Software",
            "ZK33 IDE Software", "ZK34 IDE Software"]
    names = [n.name for n in sorted(links, key=lambda n: n.queryComponent().getPosition(P.DESKTOP_COORDS)[1])]
    if names != ["Download " + row for row in rows]:
        fail("the links are named %s" % names)
    for link in links:
        action = fresh(link).queryAction()
        if "Press" not in [action.getName(i) for i in range(action.nActions)]:
            fail("the link to %s cannot be followed" % link.description)
        print("link: %s -> %s" % (link.name, link.description))
    if len(set(n.description for n in links)) != 6:
        fail("the six links do not have six addresses")
    check_named(window, P, "the update page")
    if find(window, P, P.ROLE_PUSH_BUTTON, "Connect") or find(window, P, P.ROLE_PUSH_BUTTON, "Disconnect"):
        fail("the connect button shows over the update page")

    # Escape leaves the page: the focus goes to the page first.
    links[0].queryComponent().grabFocus()
    wait_for("the first link to take the focus", lambda: fresh(links[0]).getState().contains(P.STATE_FOCUSED))
    # The key goes in through the X server, as a keyboard's would.
    subprocess.run(["xdotool", "key", "--clearmodifiers", "Escape"], check=True, timeout=WAIT)
    wait_for("the update page to go", lambda: not any(
        n.getRole() == P.ROLE_LINK and showing(n, P) for n, _ in walk(window)))
    wait_for('"Disconnect" back', lambda: find(window, P, P.ROLE_PUSH_BUTTON, "Disconnect"))
    print("progress values seen: %s; progress announcements heard: %d" % (seen, heard_progress()))


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    binary = sys.argv[1]
    dump_path = sys.argv[3] if len(sys.argv) > 3 and sys.argv[2] == "--dump" else None
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("run me inside dbus-run-session", file=sys.stderr)
        return 2
    xvfb = app_process = site = None
    with tempfile.TemporaryDirectory(prefix="quorlex-atspi-") as home:
        try:
            site = start_site()
            xvfb, display = start_xvfb()
            env = dict(os.environ)
            env.update({
                "DISPLAY": display,
                "QT_QPA_PLATFORM": "xcb",
                "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                "QT_ACCESSIBILITY": "1",
                "NO_AT_BRIDGE": "0",
                "HOME": home,
                "XDG_CONFIG_HOME": os.path.join(home, "config"),
                "XDG_DATA_HOME": os.path.join(home, "data"),
                "XDG_RUNTIME_DIR": home,
                "QUORLEX_UPDATE_SITE_BASE_URL": "http://127.0.0.1:%d/" % site.server_address[1],
            })
            env.pop("QT_SCALE_FACTOR", None)
            os.environ["DISPLAY"] = display
            os.environ["GTK_A11Y"] = "none"
            app_process = subprocess.Popen([binary, "--simulate"], env=env)
            import pyatspi  # after the bus and the display are known

            app = find_application(pyatspi, app_process)
            run_job(pyatspi, app, dump_path)
            if app_process.poll() is not None:
                fail("the window ended by itself (exit %s)" % app_process.returncode)
            print("PASS" if not dump_path else "tree written to " + dump_path)
            return 0
        except Failure as failure:
            print("FAIL: %s" % failure, file=sys.stderr)
            return 1
        finally:
            stop(app_process)
            stop(xvfb)
            if site is not None:
                site.shutdown()
                site.server_close()


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    sys.exit(main())
