#!/usr/bin/env python3
"""Where a screen reader finds the menu's buttons, read through AT-SPI: on the screen where the game
draws them, at the game's scale.

Usage: extents_probe.py <client left> <client top> <scale percent>

The places are the layouts' twips (15 to the pixel at 100 %) from the window's client area at
<client left>, <client top>. Exits 0 when every button's extents are where it is drawn, to a
pixel; prints FAIL and exits 1 otherwise.
"""

import sys

from screen_reader_probe import APP_NAME, BUTTON, Fault, log, run, showing_screens, wait_until

import pyatspi  # noqa: E402

# The menu's buttons: left, top, width, height in twips.
MENU_BUTTONS = {
    "1 Player": (960, 1920, 1455, 435),
    "2 Player": (4080, 1920, 1575, 435),
    "Help": (2640, 4320, 1215, 615),
    "Exit": (5280, 5160, 735, 255),
}
TOLERANCE = 1  # pixel, for the rounding of places at a scale


def main():
    left, top, percent = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])

    def find_menu():
        desktop = pyatspi.Registry.getDesktop(0)
        app = next((app for app in desktop if app is not None and app.name == APP_NAME), None)
        screens = showing_screens(app) if app is not None else []
        return next((screen for screen in screens if screen.name == "The Game!"), None)

    menu = wait_until(10, "the menu on the accessibility bus", find_menu)
    buttons = {child.name: child for child in menu if child is not None and child.getRole() == BUTTON}

    def expected(place):
        return tuple(round(length * percent / 1500) for length in place)

    def where(name):
        extents = buttons[name].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (extents.x - left, extents.y - top, extents.width, extents.height)

    def all_in_place():
        return all(max(abs(a - b) for a, b in zip(where(name), expected(place))) <= TOLERANCE
                   for name, place in MENU_BUTTONS.items())

    try:
        wait_until(5, f"the buttons' extents at {percent} %", all_in_place)
    except Fault:
        raise Fault("; ".join(f"\"{name}\" at {where(name)}, drawn at {expected(place)}"
                              for name, place in MENU_BUTTONS.items()))
    for name, place in MENU_BUTTONS.items():
        log(f"\"{name}\": extents {where(name)} from the client area, drawn at {expected(place)}")


if __name__ == "__main__":
    run(main, "PASS")
