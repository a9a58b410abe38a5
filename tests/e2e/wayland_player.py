#!/usr/bin/env python3
"""A player of the game under a headless Wayland compositor (mutter), as wayland_lib.sh sets it up.

Usage: wayland_player.py session|close-menu|close-pause|scale <protocol-log>
       wayland_player.py page-changes <protocol-log> <rounds>

The game is read and its buttons and boxes pressed through the accessibility bus; the window is
moved and closed through the compositor's remote-desktop interface, as a player's keys and
pointer would: Super and a drag moves it, Alt+F4 closes it (the compositor then sends the window
its close request). Where the window stands is read from the game's protocol log: the compositor
tells the game where the pointer is on its window, and the player adds up where it moved it.

  session      from "Inc." to "The End!" through all ten screens, the window moved on "Inc."
               and found where it was moved on every screen after it
  close-menu   the close on the menu
  close-pause  the close during the computer's one-second pause after the player's pick
  page-changes to "Versus CP!" and back to the menu <rounds> times, then out by "Exit", all by
               clicks of the player's own pointer
  scale        on the menu, full screen by F11 and maximized by the compositor's Super+Up: the
               game drawn at the largest scale that fits the window, centred; F11 and Super+Down
               bring it back at its own size
For the two closes, the moment the close was sent is printed last, in nanoseconds since the epoch.
Exits 0 when everything holds; prints FAIL and exits 1 at the first fault.
"""

import re
import sys
import time

from screen_reader_probe import (APP_NAME, BOX_NAME, Fault, action_index, log, pump, run, showing, showing_screens,
                                 wait_until)

from gi.repository import Atspi, Gio, GLib  # noqa: E402  (the probe asks for the versions)
import pyatspi  # noqa: E402

BUTTON = pyatspi.ROLE_PUSH_BUTTON
COMPUTER_PAUSE = 1.0  # seconds

# Key and button codes the compositor takes: X keysyms and Linux input event codes.
KEY_ALT, KEY_SUPER, KEY_F4, KEY_F11, KEY_UP, KEY_DOWN, KEY_SHIFT = 0xFFE9, 0xFFEB, 0xFFC1, 0xFFC8, 0xFF52, 0xFF54, 0xFFE1
BUTTON_LEFT = 0x110
SCREEN = (1024, 768)  # the compositor's virtual monitor, as wayland_lib.sh starts it
CONTENT = (459, 406)  # the game's window, inside the frame Qt draws

# The whole session: each screen in turn and what the player does there, nothing where the screen
# goes on by itself. "box" opens a box (and against the computer waits for its answer), "move"
# drags the window.
SESSION = [
    ("Inc.", ["move"]),
    ("Welcome to...", []),
    ("The Game!", ["Help"]),
    ("Instructions", ["Next"]),
    ("Items", ["Leave"]),
    ("The Game!", ["1 Player"]),
    ("Versus CP!", ["box", "Return to Menu"]),
    ("The Game!", ["2 Player"]),
    ("1 on 1!", ["box", "Return to Menu"]),
    ("The Game!", ["Exit"]),
    ("So soon?", ["Yes"]),
    ("Goodbye!", []),
    ("Credits!", ["The End!"]),
]
# How far the player drags the window: it stays on the screen from the compositor's first place.
MOVE = (-150, -90)
PLACE_TOLERANCE = 0.5  # pixels


class Compositor:
    """mutter's remote-desktop session: a keyboard and a pointer of the player's own."""

    SERVICE = "org.gnome.Mutter.RemoteDesktop"

    def __init__(self):
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        self.session = self._call("/org/gnome/Mutter/RemoteDesktop", self.SERVICE, "CreateSession").unpack()[0]
        self._session_call("Start")
        # The session's pointer comes into being with its first motion: to the screen's top left
        # corner, where the compositor stops it, and from there to the middle of the screen, where
        # the window is put. From there on the player adds up the motions it makes.
        self.pointer = (0.0, 0.0)
        self.move_pointer(-10 * SCREEN[0], -10 * SCREEN[1])
        self.pointer = (0.0, 0.0)
        self.move_pointer(SCREEN[0] // 2, SCREEN[1] // 2)

    def _call(self, path, interface, method, signature=None, *args):
        parameters = GLib.Variant(signature, args) if signature else None
        return self.bus.call_sync(self.SERVICE, path, interface, method, parameters, None,
                                  Gio.DBusCallFlags.NONE, 5000, None)

    def _session_call(self, method, signature=None, *args):
        return self._call(self.session, self.SERVICE + ".Session", method, signature, *args)

    def key(self, keysym, pressed):
        self._session_call("NotifyKeyboardKeysym", "(ub)", keysym, pressed)

    def button(self, code, pressed):
        self._session_call("NotifyPointerButton", "(ib)", code, pressed)

    def move_pointer(self, dx, dy):
        self._session_call("NotifyPointerMotionRelative", "(dd)", float(dx), float(dy))
        self.pointer = (self.pointer[0] + dx, self.pointer[1] + dy)

    def drag_window(self, dx, dy, steps=10):
        """Super held, the window dragged by the pointer, as the compositor's move binding."""
        self.key(KEY_SUPER, True)
        self.button(BUTTON_LEFT, True)
        for _ in range(steps):
            self.move_pointer(dx / steps, dy / steps)
            pump(0.02)
        self.button(BUTTON_LEFT, False)
        self.key(KEY_SUPER, False)

    def press_keys(self, *keysyms):
        """Keys held down in order and let go in the reverse order, as a player's shortcut."""
        for keysym in keysyms:
            self.key(keysym, True)
        for keysym in reversed(keysyms):
            self.key(keysym, False)

    def close_window(self):
        """Alt+F4, the compositor's close binding: it sends the window in focus its close request."""
        for keysym, pressed in ((KEY_ALT, True), (KEY_F4, True), (KEY_F4, False), (KEY_ALT, False)):
            self.key(keysym, pressed)


class ProtocolLog:
    """The game's protocol log as it grows: the title it last gave its window, and where the
    compositor last said the pointer is on the window."""

    # Motions only: the compositor tells where a pointer enters a window to the pixel, but where it
    # moves to exactly.
    POINTER = re.compile(rb"wl_pointer[@#]\d+\.motion\(\d+, (-?[\d.]+), (-?[\d.]+)\)")
    TITLE = re.compile(rb'xdg_toplevel[@#]\d+\.set_title\("(.*)"\)$', re.MULTILINE)
    GEOMETRY = re.compile(rb"xdg_surface[@#]\d+\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\)")

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.title = None
        self.sides = None  # the window's width and height as the game last gave them

    def _read(self):
        """The lines written whole since the last read."""
        with open(self.path, "rb") as file:
            file.seek(self.offset)
            text = file.read()
        text = text[:text.rfind(b"\n") + 1]
        self.offset += len(text)
        titles = self.TITLE.findall(text)
        if titles:
            self.title = titles[-1].decode("utf-8", "replace")
        sides = self.GEOMETRY.findall(text)
        if sides:
            self.sides = tuple(int(side) for side in sides[-1])
        return text

    def skip_to_end(self):
        self._read()

    def last_pointer(self):
        """The pointer's last place on the game's window written since the last read, or None."""
        places = self.POINTER.findall(self._read())
        return (float(places[-1][0]), float(places[-1][1])) if places else None

    def frame(self):
        """The left and top of the frame Qt draws around the window's content: the window's
        geometry as Qt last gave it, around content of the layouts' size."""
        self._read()
        if self.sides is None:
            raise Fault("the game gave its window no geometry")
        width, height = self.sides
        left = (width - CONTENT[0]) // 2
        return left, height - CONTENT[1] - left

    def last_title(self):
        self._read()
        return self.title


class Player:
    def __init__(self, protocol_log):
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                    GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        # Presses go out on a connection of their own without waiting for their replies: a button
        # whose screen pauses (the splash, the goodbye, the computer's turn) answers only after it.
        self.press_bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        self.compositor = Compositor()
        self.protocol = ProtocolLog(protocol_log)
        self.app = wait_until(10, f"the application \"{APP_NAME}\" on the accessibility bus", self._find_app)
        # Every name is asked of the game afresh: the window's title changes from screen to screen.
        self.app.set_cache_mask(Atspi.Cache.NONE)
        self.window = None

    @staticmethod
    def _find_app():
        desktop = pyatspi.Registry.getDesktop(0)
        return next((app for app in desktop if app is not None and app.name == APP_NAME), None)

    def wait_for_screen(self, title, timeout=8):
        """Waits until the game shows one screen, titled so on the accessibility bus and to the
        compositor."""
        def alone():
            screens = showing_screens(self.app)
            return screens[0] if len(screens) == 1 and screens[0].name == title else None
        try:
            self.window = wait_until(timeout, f"the screen \"{title}\" alone", alone)
        except Fault as fault:
            raise Fault(f"{fault}; showing: {[screen.name for screen in showing_screens(self.app)]}") from None
        wait_until(1, f"the title \"{title}\" given to the compositor", lambda: self.protocol.last_title() == title)
        log(f"screen \"{title}\"")
        return self.window

    def controls(self, role):
        """The showing controls of a role on the screen, at any depth."""
        found, stack = [], [self.window]
        while stack:
            node = stack.pop()
            for child in node:
                if child is None or not showing(child):
                    continue
                if child.getRole() == role:
                    found.append(child)
                stack.append(child)
        return found

    def press(self, control):
        index = action_index(control, "Press")
        if index is None:
            raise Fault(f"\"{control.name}\" offers no press action")
        # The reply is waited for: a call still queued when this player ends, as after "The End!",
        # would never reach the game.
        reply = self.press_bus.call_sync(control.app.bus_name, control.path, "org.a11y.atspi.Action", "DoAction",
                                         GLib.Variant("(i)", (index,)), GLib.VariantType("(b)"),
                                         Gio.DBusCallFlags.NONE, 10000, None)
        if not reply.unpack()[0]:
            raise Fault(f"the press action of \"{control.name}\" reported failure")
        log(f"pressed \"{control.name}\"")

    def press_button(self, name):
        button = next((control for control in self.controls(BUTTON) if control.name == name), None)
        if button is None:
            raise Fault(f"no button \"{name}\" on \"{self.window.name}\"")
        self.press(button)

    def open_boxes(self):
        return [box for box in self.controls(BUTTON) if BOX_NAME.fullmatch(box.name or "")
                and box.name.endswith(", open")]

    def open_a_box(self):
        """Presses a box of a fresh board; gives back when it was pressed, once it reads open."""
        boxes = [box for box in self.controls(BUTTON) if BOX_NAME.fullmatch(box.name or "")]
        if len(boxes) != 10 or self.open_boxes():
            raise Fault(f"a fresh board reads {[box.name for box in boxes]}")
        box = boxes[0]
        pressed_at = time.monotonic()
        self.press(box)
        # Only the pressed box is read meanwhile: a sanitizer build answers each question slowly.
        wait_until(COMPUTER_PAUSE, "the pressed box reads open", lambda: box.name.endswith(", open"))
        return pressed_at

    def click_button(self, name):
        """A click of the player's own pointer on a button of the screen, at its middle: where the
        button stands in the window, past the frame Qt draws around the window's content."""
        button = next((control for control in self.controls(BUTTON) if control.name == name), None)
        if button is None:
            raise Fault(f"no button \"{name}\" on \"{self.window.name}\"")
        extents = button.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        frame = self.protocol.frame()
        surface = self.window_place()
        target = (surface[0] + frame[0] + extents.x + extents.width / 2,
                  surface[1] + frame[1] + extents.y + extents.height / 2)
        pointer = self.compositor.pointer
        self.compositor.move_pointer(target[0] - pointer[0], target[1] - pointer[1])
        pump(0.1)
        self.compositor.button(BUTTON_LEFT, True)
        pump(0.05)
        self.compositor.button(BUTTON_LEFT, False)
        log(f"clicked \"{name}\"")

    def window_place(self):
        """Where the window stands, in the pointer's terms: the pointer nudged to and fro until two
        nudges in a row agree on where the compositor says it is on the window. (Where a pointer
        has just entered a window, the compositor knows it only to the pixel at first.)"""
        deadline = time.monotonic() + 3
        places = []
        while len(places) < 2 or not same_place(places[-1], places[-2], 0.01):
            if time.monotonic() > deadline:
                raise Fault("the compositor did not tell the game where the pointer is on its window "
                            "within 3s: is the pointer over it?")
            self.protocol.skip_to_end()
            self.compositor.move_pointer(1 if self.compositor.pointer[0] <= SCREEN[0] // 2 else -1, 0)
            try:
                on_window = wait_until(0.3, "a pointer motion on the window", self.protocol.last_pointer)
            except Fault:
                continue  # a nudge onto a window just shown tells only that the pointer entered it
            pointer = self.compositor.pointer
            places.append((pointer[0] - on_window[0], pointer[1] - on_window[1]))
        return places[-1]


def same_place(a, b, tolerance=PLACE_TOLERANCE):
    return abs(a[0] - b[0]) <= tolerance and abs(a[1] - b[1]) <= tolerance


def shown(place):
    return f"({place[0]:.1f}, {place[1]:.1f})"


def play_session(player):
    moved_to = None
    for title, steps in SESSION:
        player.wait_for_screen(title)
        if moved_to is not None:
            place = player.window_place()
            if not same_place(place, moved_to):
                raise Fault(f"\"{title}\" stands at {shown(place)}, not where the window was moved to, "
                            f"{shown(moved_to)}")
            log(f"\"{title}\" stands where the window was moved to")
        for step in steps:
            if step == "move":
                before = player.window_place()
                player.compositor.drag_window(*MOVE)
                pump(0.2)
                moved_to = player.window_place()
                if not same_place(moved_to, (before[0] + MOVE[0], before[1] + MOVE[1])):
                    raise Fault(f"the window dragged by {MOVE} went from {shown(before)} to {shown(moved_to)}")
                log(f"the window dragged by {MOVE}")
            elif step == "box":
                player.open_a_box()
                if title == "Versus CP!":
                    wait_until(3, "the computer's answer", lambda: len(player.open_boxes()) == 2)
                log(f"boxes open: {len(player.open_boxes())}")
            else:
                player.press_button(step)


def close_on_menu(player):
    player.wait_for_screen("The Game!")


def close_in_pause(player):
    close_on_menu(player)
    player.press_button("1 Player")
    player.wait_for_screen("Versus CP!")
    pressed_at = player.open_a_box()
    # The computer's pause began after the press, so a close sent well within a pause's length
    # of the press comes in the middle of it.
    since_press = time.monotonic() - pressed_at
    log(f"the player's box read open {since_press:.2f}s after the press")
    if since_press > COMPUTER_PAUSE * 0.8:
        raise Fault("too slow to close within the computer's pause")


def change_pages(player, rounds):
    """To a match screen and back, by the player's own clicks, `rounds` times; then the way out."""
    player.wait_for_screen("The Game!")
    for _ in range(rounds):
        player.click_button("1 Player")
        player.wait_for_screen("Versus CP!")
        player.click_button("Return to Menu")
        player.wait_for_screen("The Game!")
    for title, button in (("The Game!", "Exit"), ("So soon?", "Yes"), ("Credits!", "The End!")):
        player.wait_for_screen(title)
        player.click_button(button)


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def page_in_window(player):
    """The page's place in the window's client area and the client area's size."""
    page = extents(player.window)
    window = extents(player.window.parent)
    return (page[0] - window[0], page[1] - window[1], page[2], page[3]), window[2:]


def filled(client):
    """Where the page stands at the largest scale that fits the client area, centred."""
    scale = min(client[0] / CONTENT[0], client[1] / CONTENT[1])
    size = (int(CONTENT[0] * scale + 0.5), int(CONTENT[1] * scale + 0.5))
    return ((client[0] - size[0]) // 2, (client[1] - size[1]) // 2) + size


def scale_with_the_window(player):
    player.wait_for_screen("The Game!")
    # The compositor makes the player's keyboard with its first key (a Shift, which does nothing
    # here), and the game hears the keys once its window has the keyboard's focus.
    player.compositor.press_keys(KEY_SHIFT)
    with open(player.protocol.path, "rb") as file:
        focused = lambda: re.search(rb"wl_keyboard[@#]\d+\.enter\(", file.seek(0) or file.read())  # noqa: E731
        wait_until(3, "the keyboard's focus on the game's window", focused)
    own, _ = page_in_window(player)
    if own[2:] != CONTENT:
        raise Fault(f"the menu's page is {own[2:]} at the game's own size")
    for state, into, back in (("full screen", (KEY_F11,), (KEY_F11,)),
                              ("maximized", (KEY_SUPER, KEY_UP), (KEY_SUPER, KEY_DOWN))):
        player.compositor.press_keys(*into)

        def fills():
            page, client = page_in_window(player)
            return (page, client) if client != CONTENT and all(
                abs(a - b) <= 1 for a, b in zip(page, filled(client))) else None
        try:
            page, client = wait_until(3, f"the game {state}, at the largest scale that fits", fills)
        except Fault as fault:
            raise Fault(f"{fault}: the page at {page_in_window(player)}") from None
        log(f"{state}: the page at {page} in a client area of {client}")
        player.compositor.press_keys(*back)
        wait_until(3, f"the game back at its own size from {state}",
                   lambda: page_in_window(player) == ((0, 0) + CONTENT, CONTENT))
        log(f"{state} left: the page at its own size again")


def main():
    modes = ("session", "close-menu", "close-pause", "scale", "page-changes")
    if len(sys.argv) not in (3, 4) or sys.argv[1] not in modes or (len(sys.argv) == 4) != (sys.argv[1] == modes[-1]):
        print(__doc__, file=sys.stderr)
        return 2
    player = Player(sys.argv[2])
    if sys.argv[1] == "session":
        play_session(player)
        return 0
    if sys.argv[1] == "page-changes":
        change_pages(player, int(sys.argv[3]))
        return 0
    if sys.argv[1] == "scale":
        scale_with_the_window(player)
        return 0
    (close_on_menu if sys.argv[1] == "close-menu" else close_in_pause)(player)
    log(f"Alt+F4 on \"{player.window.name}\"")
    player.compositor.close_window()
    print(time.time_ns(), flush=True)
    return 0


if __name__ == "__main__":
    run(main)
