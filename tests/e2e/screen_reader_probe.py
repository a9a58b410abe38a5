#!/usr/bin/env python3
"""What a screen reader learns of the running game, read through AT-SPI.

Follows the game from its first splash window to the menu, presses "1 Player", and on
"Versus CP!" presses one box the way a screen reader does, through its accessible press action:
the box reads "Box <place>, open", the reveal area names the item found, and once the computer's
pause of one second is over a second box is open. Every window's labels and buttons must carry
the names expected of them (a score by its caption, the turn as the turn), and no box may ever be named after what it holds: every name a box has, read or
announced in a name-change event, is checked.

Run inside the D-Bus session of the game, with its accessibility bus up. Exits 0 when everything
holds; prints FAIL and exits 1 at the first fault.
"""

import os
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

APP_NAME = "net.brambix.Game"  # the menu entry's name, the X11 window class too
ITEMS = ("Star", "POW", "Skull", "Eye", "Smile", "Goomba")
NO_ITEM = "No item found yet"
# A box is read by its place on the board, 1 to 10 along the rows, and whether it is open.
BOX_NAME = re.compile(r"Box (10|[1-9]), (closed|open)")
CLOSED, OPEN = "closed", "open"
BOX_COUNT = 10
COMPUTER_PAUSE = 1.0  # seconds between the player's pick and the computer's

# The names each window's labels and buttons carry, as the windows show them at first; labels
# showing no text are left out, and the ten boxes are checked on their own. Roles are compared by
# their constants: AT-SPI renamed the push-button role between Debian 12 and 13.
LABEL, BUTTON, IMAGE = pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_IMAGE
WINDOW_NAMES = {
    "Inc.": {LABEL: ["Corvalen"], BUTTON: []},
    "Welcome to...": {LABEL: ["Presents..."], BUTTON: []},
    "The Game!": {LABEL: ["The Brambix Game!"], BUTTON: ["1 Player", "2 Player", "Help", "Exit"]},
    "Versus CP!": {
        LABEL: ["Versus CP!", "CP Total", "CPU total", "1P total", "Player 1 total", "Turn: Player 1", "Player 1",
                "Player 1 score", "CPU", "CPU score"],
        BUTTON: ["Return to Menu", "Reset"],
    },
}
# The way from start to the match against the computer, one window at a time.
WINDOW_ORDER = ["Inc.", "Welcome to...", "The Game!", "Versus CP!"]

START_NS = int(os.environ.get("GAME_START_NS") or time.time_ns())


def log(message):
    print(f"[{(time.time_ns() - START_NS) / 1e9:6.2f}s] {message}", flush=True)


class Fault(Exception):
    pass


def run(main, passed=None):
    """Runs a probe's main: a fault, or an error from a bus, fails it with its reason; else it
    ends with main's status, saying `passed` first."""
    try:
        status = main()
    except Fault as fault:
        log(f"FAIL: {fault}")
        sys.exit(1)
    except GLib.Error as error:
        log(f"FAIL: a bus: {error.message}")
        sys.exit(1)
    if passed:
        log(passed)
    sys.exit(status or 0)


def pump(seconds):
    """Lets the bus deliver events and replies for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= deadline:
            return
        time.sleep(0.02)


def wait_until(timeout, what, check):
    """Polls check() until it gives something true, pumping the bus in between."""
    deadline = time.monotonic() + timeout
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() >= deadline:
            raise Fault(f"{what}: not within {timeout}s")
        pump(0.03)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def action_index(accessible, name):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return None
    names = [action.getName(i) for i in range(action.nActions)]
    return names.index(name) if name in names else None


def item_in(text):
    return next((item for item in ITEMS if item.lower() in text.lower()), None)


def showing_screens(app):
    """The screens of the game showing: each a page of the game's one window (which only holds
    them, with no name of its own) and a window to a screen reader, named by its title: a frame,
    or a dialog for a page of text."""
    windows = [window for window in app if window is not None and showing(window)]
    if len(windows) > 1:
        raise Fault(f"{len(windows)} windows of the game showing: {[window.name for window in windows]}")
    return [screen for window in windows for screen in window
            if screen is not None and showing(screen) and screen.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG)]


class NameWatch:
    """Every accessible-name change the game announces, and the name read at once, as a screen
    reader reads it on hearing the change (the event itself carries no name)."""

    def __init__(self):
        self.changes = []  # (object path, name)
        pyatspi.Registry.registerEventListener(self._on_change, "object:property-change:accessible-name")

    def _on_change(self, event):
        self.changes.append((event.source.path, event.source.name))


class Game:
    """The game's application on the accessibility bus and its windows."""

    def __init__(self):
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                    GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        # A connection of our own beside pyatspi's, for presses whose reply must not hold up the
        # reading.
        self.bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        self.names = NameWatch()
        self.app = wait_until(10, f"the application \"{APP_NAME}\" on the accessibility bus", self._find_app)
        # Every name is asked of the game afresh, never taken from a cache filled by events.
        self.app.set_cache_mask(Atspi.Cache.NONE)
        log(f"application \"{APP_NAME}\" found on the accessibility bus")
        self.windows_seen = []

    @staticmethod
    def _find_app():
        desktop = pyatspi.Registry.getDesktop(0)
        return next((app for app in desktop if app is not None and app.name == APP_NAME), None)

    def showing_windows(self):
        return showing_screens(self.app)

    def wait_for_window(self, title, timeout):
        """Waits until this is the one screen showing; every screen seen on the way is checked."""
        def alone():
            screens = self.showing_windows()
            for screen in screens:
                self._note(screen)
            return screens[0] if len(screens) == 1 and screens[0].name == title else None
        window = wait_until(timeout, f"window \"{title}\" alone on the screen", alone)
        log(f"window \"{title}\" read")
        return window

    def _note(self, window):
        if self.windows_seen and self.windows_seen[-1] == window.name:
            return
        self.windows_seen.append(window.name)
        expected = WINDOW_NAMES.get(window.name)
        if expected is None:
            raise Fault(f"window \"{window.name}\" on the way; seen so far: {self.windows_seen}")
        check_names(window, expected)

    def press_now(self, control):
        """The press action, its reply awaited: for controls that act at once."""
        index = action_index(control, "Press")
        if index is None:
            raise Fault(f"{control.getRole()} \"{control.name}\" offers no press action")
        if not control.queryAction().doAction(index):
            raise Fault(f"the press action of \"{control.name}\" reported failure")

    def press_later(self, control):
        """The press action sent without waiting for its reply, so that reading goes on meanwhile.

        Gives back a list that gets the seconds until the reply and its value once it comes."""
        index = action_index(control, "Press")
        if index is None:
            raise Fault(f"{control.getRole()} \"{control.name}\" offers no press action")
        reply = []
        sent = time.monotonic()

        def done(bus, result):
            reply.append((time.monotonic() - sent, bus.call_finish(result).unpack()[0]))
        # The control's address on the bus, as libatspi keeps it on the object.
        self.bus.call(control.app.bus_name, control.path,
                      "org.a11y.atspi.Action", "DoAction", GLib.Variant("(i)", (index,)), GLib.VariantType("(b)"),
                      Gio.DBusCallFlags.NONE, 5000, None, done)
        return reply


def check_names(window, expected):
    """The window's showing labels and buttons carry exactly the expected names."""
    deadline = time.monotonic() + 1.0
    while True:
        found = {str(role): sorted(child.name for child in window
                                   if child is not None and showing(child) and child.getRole() == role
                                   and child.name and not BOX_NAME.fullmatch(child.name))
                 for role in expected}
        wanted = {str(role): sorted(names) for role, names in expected.items()}
        if found == wanted:
            return
        if time.monotonic() >= deadline:
            raise Fault(f"window \"{window.name}\": names {found}, expected {wanted}")
        pump(0.05)


class Board:
    """The ten boxes and the reveal area of "Versus CP!", as a screen reader reads them."""

    def __init__(self, window):
        self.window = window
        self.boxes = [child for child in window if child is not None and child.getRole() == BUTTON
                      and BOX_NAME.fullmatch(child.name or "")]
        if len(self.boxes) != BOX_COUNT:
            raise Fault(f"{len(self.boxes)} buttons named as boxes on a fresh board, expected {BOX_COUNT}")
        self.box_paths = {box.path for box in self.boxes}
        images = [child for child in window if child is not None and child.getRole() == IMAGE]
        if len(images) != 1:
            raise Fault(f"{len(images)} images on \"{window.name}\", expected the reveal area alone")
        self.reveal = images[0]

    def box_states(self):
        """Whether each box is closed or open; each of the places 1 to 10 must be named once, and a
        box may never tell what it holds."""
        states, places = [], []
        for box in self.boxes:
            name, description = box.name, box.description or ""
            item = item_in(name + " " + description)
            if item:
                raise Fault(f"a box tells what it holds: name \"{name}\", description \"{description}\"")
            match = BOX_NAME.fullmatch(name)
            if not match:
                raise Fault(f"a box named \"{name}\", expected \"Box <place>, closed\" or \"... open\"")
            places.append(int(match.group(1)))
            states.append(match.group(2))
        if sorted(places) != list(range(1, BOX_COUNT + 1)):
            raise Fault(f"the boxes are named by the places {sorted(places)}, expected each of 1 to {BOX_COUNT} once")
        return states

    def open_count(self):
        return self.box_states().count(OPEN)

    def revealed(self):
        return self.reveal.name


def versus_computer(game, window):
    # A number is read by what it counts, its value as its description.
    for name in ("Player 1 score", "CPU score", "Player 1 total", "CPU total"):
        label = next((child for child in window if child is not None and child.getRole() == LABEL
                      and child.name == name), None)
        if label is None or label.description != "0":
            raise Fault(f"no label \"{name}\" reading \"0\" on a fresh \"{window.name}\"")
    board = Board(window)
    if board.open_count() != 0:
        raise Fault("open boxes on a fresh board")
    if board.revealed() != NO_ITEM:
        raise Fault(f"the reveal area reads \"{board.revealed()}\" before the first pick, expected \"{NO_ITEM}\"")
    log(f"{BOX_COUNT} boxes read \"Box <place>, closed\", the reveal area \"{NO_ITEM}\"")

    pick = 3
    box = board.boxes[pick]
    pressed_at = time.monotonic()
    reply = game.press_later(box)
    log("press action on the fourth box")

    def players_box_open():
        return board.box_states()[pick] == OPEN and board.revealed() in ITEMS
    wait_until(0.8, "the pressed box reads \"open\" and the reveal area names an item", players_box_open)
    players_item = board.revealed()
    if board.open_count() != 1:
        raise Fault(f"{board.open_count()} boxes open right after the player's pick, expected 1")
    if action_index(box, "Press") is not None:
        raise Fault("an open box still offers its press action")
    log(f"the pressed box reads \"{box.name}\", the reveal area \"{players_item}\"")

    wait_until(3, "a second box open after the computer's pause", lambda: board.open_count() == 2)
    waited = time.monotonic() - pressed_at
    log(f"two boxes open {waited:.2f}s after the press; the reveal area reads \"{board.revealed()}\"")
    if waited < COMPUTER_PAUSE:
        raise Fault(f"the computer opened its box {waited:.2f}s after the press, inside its pause")
    if board.revealed() not in ITEMS:
        raise Fault(f"the reveal area reads \"{board.revealed()}\" after the computer's pick")
    if board.box_states()[pick] != OPEN:
        raise Fault(f"the player's box reads \"{box.name}\" after the computer's pick")

    wait_until(3, "the reply to the press action", lambda: reply)
    seconds, done = reply[0]
    log(f"the press action replied {done} after {seconds:.2f}s")
    if not done:
        raise Fault("the press action on a closed box reported failure")
    if seconds > 0.5:
        raise Fault(f"the press action held the screen reader for {seconds:.2f}s, through the computer's pause")

    pump(0.2)  # the last name changes on their way
    heard = [(path, name) for path, name in game.names.changes if path in board.box_paths]
    told = [name for _, name in heard if item_in(name)]
    if told:
        raise Fault(f"a box was announced by what it holds: {told}")
    announced_open = {path for path, name in heard if name.endswith(", " + OPEN)}
    open_now = {box.path for box, state in zip(board.boxes, board.box_states()) if state == OPEN}
    if announced_open != open_now:
        raise Fault(f"{len(open_now)} boxes open, but {len(announced_open)} announced as open")
    log(f"{len(heard)} name changes of boxes announced, each opening among them: {[name for _, name in heard]}")


def main():
    game = Game()
    for title in WINDOW_ORDER[:3]:
        window = game.wait_for_window(title, 8)
    menu_button = next(child for child in window if child.name == "1 Player")
    game.press_now(menu_button)
    log("press action on \"1 Player\"")
    versus = game.wait_for_window("Versus CP!", 5)
    if game.windows_seen != WINDOW_ORDER:
        raise Fault(f"windows in the order {game.windows_seen}, expected {WINDOW_ORDER}")
    versus_computer(game, versus)


if __name__ == "__main__":
    run(main)
    log("the screen reader's view holds")
