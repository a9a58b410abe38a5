#!/usr/bin/env python3
"""The menu of the game played in another language, as a screen reader reads it over AT-SPI: the
screen named by its translated title, its title label and its four buttons named by their
translations.

Usage: translated_menu.py <translation.ts>

Run inside the D-Bus session of the game, with its accessibility bus up. Exits 0 when everything
holds; prints FAIL and exits 1 at the first fault.
"""

import sys

from game_texts import Texts
from screen_reader_probe import BUTTON, LABEL, Game, check_names, log, run, showing_screens, wait_until


def main():
    texts = Texts(sys.argv[1])
    game = Game()
    title = texts("Frmmenu", "The Game!")
    menu = wait_until(20, f"the menu \"{title}\"",
                      lambda: next((screen for screen in showing_screens(game.app) if screen.name == title), None))
    expected = {LABEL: [texts("Frmmenu", "The Brambix Game!")],
                BUTTON: [texts("Frmmenu", button) for button in ("1 Player", "2 Player", "Help", "Exit")]}
    check_names(menu, expected)
    log(f"the menu \"{title}\" read with {expected[LABEL] + expected[BUTTON]}")


if __name__ == "__main__":
    run(main, "PASS")
