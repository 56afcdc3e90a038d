#!/usr/bin/python3
"""Starts the program, waits for its start dialog and closes it as a window
manager does (WM_DELETE_WINDOW); the main menu follows, and is closed the
same way. The program must then end with status 0 and print nothing.

    close-windows.py PROGRAM
"""
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, error, protocol

TITLE = "Quorimo"


def shown_windows(d):
    windows = []
    for window in d.screen().root.query_tree().children:
        try:
            attributes = window.get_attributes()
            if attributes.map_state == X.IsViewable and not attributes.override_redirect:
                windows.append(window)
        except error.BadWindow:  # gone while we looked
            pass
    return windows


def wait_for_window(d, program, before, seconds=30):
    """The program's next shown top-level window that is not one of `before`."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if program.poll() is not None:
            sys.exit(f"the program ended (status {program.returncode}) before showing a window")
        for window in shown_windows(d):
            if window.id not in before:
                return window
        time.sleep(0.1)
    sys.exit(f"no window within {seconds} s")


def close(d, window):
    protocols = d.intern_atom("WM_PROTOCOLS")
    delete = d.intern_atom("WM_DELETE_WINDOW")
    if delete not in (window.get_wm_protocols() or []):
        sys.exit(f"window {window.id:#x} does not take WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                         data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask)
    d.flush()


def describe(window):
    geometry = window.get_geometry()
    return f"'{window.get_wm_name()}' {geometry.width}x{geometry.height}"


def main():
    d = display.Display()
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        program = subprocess.Popen([sys.argv[1]], stdout=out, stderr=err)
        try:
            seen = set()
            for name in ("start dialog", "main menu"):
                window = wait_for_window(d, program, seen)
                seen.add(window.id)
                if window.get_wm_name() != TITLE:
                    sys.exit(f"the {name} is {describe(window)}, expected the title '{TITLE}'")
                print(f"{name}: {describe(window)}")
                time.sleep(1)  # as a pupil would look at it first
                close(d, window)
            status = program.wait(timeout=15)
        finally:
            if program.poll() is None:
                program.kill()
                program.wait()
        out.seek(0)
        err.seek(0)
        said = out.read().decode(errors="replace") + err.read().decode(errors="replace")
    if status != 0 or said:
        sys.exit(f"the program ended with status {status}; it printed:\n{said}")
    print("closed both windows; the program ended with status 0 and printed nothing")


if __name__ == "__main__":
    main()
