#!/usr/bin/env python3
"""Sets the scale of a headless mutter's one monitor, as a desktop's display settings do, through
its DisplayConfig interface on the session bus: the supported scale nearest the one asked for.
Prints the scale set, or exits 77 where the monitor offers none near it.

Usage: monitor_scale.py <scale>
"""

import sys

from gi.repository import Gio, GLib

DISPLAY_CONFIG = "org.gnome.Mutter.DisplayConfig"
TEMPORARY = 1  # ApplyMonitorsConfig's method: kept until the compositor ends
SKIP = 77


def call(bus, method, parameters=None):
    return bus.call_sync(DISPLAY_CONFIG, "/org/gnome/Mutter/DisplayConfig", DISPLAY_CONFIG, method,
                         parameters, None, Gio.DBusCallFlags.NONE, -1, None).unpack()


def main():
    wanted = float(sys.argv[1])
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    serial, monitors, _, _ = call(bus, "GetCurrentState")
    (connector, _, _, _), modes, _ = monitors[0]
    mode_id, *_, scales, _ = next(mode for mode in modes if mode[6].get("is-current"))
    scale = min(scales, key=lambda s: abs(s - wanted))
    if abs(scale - wanted) > 0.01:
        print(f"the monitor offers no scale of {wanted} (only {scales})")
        return SKIP
    call(bus, "ApplyMonitorsConfig", GLib.Variant(
        "(uua(iiduba(ssa{sv}))a{sv})",
        (serial, TEMPORARY, [(0, 0, scale, 0, True, [(connector, mode_id, {})])], {})))
    print(scale)
    return 0


if __name__ == "__main__":
    sys.exit(main())
