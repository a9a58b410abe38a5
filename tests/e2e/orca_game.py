#!/usr/bin/env python3
"""A whole game played by keyboard alone, by what Orca says of it.

Usage: orca_game.py versus|two <orca-debug-file>

Run beside the game and Orca on one X server (DISPLAY) and accessibility bus. From the menu it
goes to "Versus CP!" by Return on "1 Player" (or to "1 on 1!" by Tab and Return), then opens boxes
by their digit keys, choosing only among the boxes that the speech has not yet told open, as a
blind player would. It checks that the screen and its focused control were spoken, that each
opening was spoken once, with what was found and scores that follow the rules, the computer's
answer after the player's opening and no sooner than its pause allows, and that the result and
the totals were spoken at the end. Against the computer it then hears "Again?"
take the focus, plays it by Return and opens one box of the new game.

Only the game's own texts are matched, anywhere in an utterance: what Orca adds around them
("notification", role names) differs between its releases. Every wait is for an utterance itself,
never for a fixed time. Exits 0 when everything holds; prints FAIL and exits 1 at the first fault.
"""

import datetime
import re
import subprocess
import sys
import time

# The game's own words, as the driver listens for them.
POINTS = {"Star": (5, 0), "POW": (3, -2), "Skull": (-3, 0), "Eye": (-2, 0), "Smile": (1, 0), "Goomba": (0, 0)}
OPENING = re.compile(r"(Player 1|Player 2|CPU) opens box (10|[1-9]): (\w+)(, for no points)?\. "
                     r"Player 1 (-?\d+), (?:Player 2|CPU) (-?\d+)\.")
ENDING = re.compile(r"(Player 1 Wins!|Player 2 Wins!|CP Wins!|Tie!) Totals: Player 1 (\d+), (?:Player 2|CPU) (\d+)\.")
# Each screen the driver reaches: its title, and the control that has the focus when it is shown
# (on a match screen the first shown button of its focus order; "Again?" is hidden until a game
# ends). Both are spoken when the screen comes.
SCREENS = {
    "menu": ("The Game!", "1 Player"),
    "versus": ("Versus CP!", "Reset"),
    "two": ("1 on 1!", "Return to Menu"),
}
COMPUTER_PAUSE = 1.0

UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)")
# Orca stamps its debug lines with the time of day; it writes them in bursts, so the stamps, not
# the moment a line is read, tell when something was said.
STAMP = re.compile(r"^(\d\d):(\d\d):(\d\d(?:\.\d+)?) - ")
# How long anything may take to be said that the game tells at once. It only bounds a wait for
# what never comes: on a loaded machine Orca falls behind by a second and more (the game and Orca
# then wait for a processor), and nothing is checked against it. What is checked of time is a
# lower bound, which no delay can break: the computer's answer is never said within a second of
# the player's key.
SOON = 30
# The splash windows come first, two seconds each.
MENU_DEADLINE = 60
DAY = 24 * 3600

START = time.monotonic()


def time_of_day():
    now = datetime.datetime.now()
    return now.hour * 3600 + now.minute * 60 + now.second + now.microsecond / 1e6


def seconds_from(earlier, later):
    """Seconds from one time of day to a later one, across midnight too."""
    return (later - earlier + DAY / 2) % DAY - DAY / 2


def log(message):
    print(f"[reader {time.monotonic() - START:6.2f}s] {message}", flush=True)


class Fault(Exception):
    pass


class Heard:
    """One utterance: when it was said (Orca's stamp, or where it gives none the moment it was
    read, which is later still), its place among all utterances, and what matched in it."""

    def __init__(self, when, index, match):
        self.when, self.index, self.match = when, index, match


class Speech:
    """Orca's utterances, read from its debug file as it writes them."""

    def __init__(self, path):
        self.path = path
        self.heard = []  # (time of day it was said, text)
        self._offset = 0
        self._partial = ""

    def _read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as file:
                file.seek(self._offset)
                chunk = file.read()
                self._offset = file.tell()
        except FileNotFoundError:
            return
        read_at = time_of_day()
        text = self._partial + chunk
        lines = text.split("\n")
        self._partial = lines.pop()
        for line in lines:
            line = line.rstrip("\r")
            match = UTTERANCE.search(line)
            if match:
                said = match.group(1)
                stamp = STAMP.match(line)
                when = int(stamp.group(1)) * 3600 + int(stamp.group(2)) * 60 + float(stamp.group(3)) if stamp else read_at
                self.heard.append((when, said))
                log(f"Orca: {said}")

    def mark(self):
        self._read()
        return len(self.heard)

    def wait_for(self, what, since, timeout, *patterns):
        """Waits until every pattern has been found in an utterance heard after `since`; gives
        back, for each in order, the first utterance it was found in."""
        deadline = time.monotonic() + timeout
        while True:
            self._read()
            found = [next((Heard(when, index, m) for index, (when, said) in enumerate(self.heard)
                           if index >= since for m in [pattern.search(said)] if m), None)
                     for pattern in patterns]
            if all(found):
                return found
            if time.monotonic() >= deadline:
                missing = [p.pattern for p, m in zip(patterns, found) if not m]
                raise Fault(f"{what}: Orca did not say {missing} within {timeout}s")
            time.sleep(0.05)

    def count(self, pattern):
        self._read()
        return sum(1 for _, said in self.heard if pattern.search(said))


def literal(text):
    return re.compile(re.escape(text))


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
    log(f"key {name}")


def expect_screen(speech, since, screen):
    """The screen's title and its focused control, spoken once the screen has come."""
    title, focused = SCREENS[screen]
    speech.wait_for(f"the screen \"{title}\"", since, SOON, literal(title), literal(focused))
    log(f"\"{title}\" was spoken, with its focused control \"{focused}\"")


class Game:
    """The scores as the rules make them from the finds that were spoken."""

    def __init__(self, versus):
        self.versus = versus
        self.other = "CPU" if versus else "Player 2"
        self.scores = {"Player 1": 0, self.other: 0}
        self.totals = {"Player 1": 0, self.other: 0}
        self.open = set()
        self.turn = "Player 1"

    def opened(self, match):
        opener, place, item, unscored, first, second = match.groups()
        place = int(place)
        if item not in POINTS:
            raise Fault(f"a box held \"{item}\", which is no item of the game")
        if place in self.open:
            raise Fault(f"box {place} was told opened twice")
        if opener != self.turn:
            raise Fault(f"{opener} opened box {place} on {self.turn}'s turn")
        self.open.add(place)
        if not unscored:
            mine, theirs = POINTS[item]
            other = self.other if opener == "Player 1" else "Player 1"
            self.scores[opener] += mine
            self.scores[other] += theirs
            self.turn = other
        told = {"Player 1": int(first), self.other: int(second)}
        if told != self.scores:
            raise Fault(f"after {opener}'s {item} the scores were told as {told}, the rules make them {self.scores}")

    def ended(self, match):
        result, first, second = match.groups()
        mine, theirs = self.scores["Player 1"], self.scores[self.other]
        expected = "Tie!" if mine == theirs else "Player 1 Wins!" if mine > theirs else \
            ("CP Wins!" if self.versus else "Player 2 Wins!")
        if result != expected:
            raise Fault(f"the result was told as \"{result}\" at {mine} to {theirs}, expected \"{expected}\"")
        if result != "Tie!":
            self.totals["Player 1" if mine > theirs else self.other] += 1
        told = {"Player 1": int(first), self.other: int(second)}
        if told != self.totals:
            raise Fault(f"the totals were told as {told}, expected {self.totals}")


def open_box(speech, game, place):
    """Opens the box at `place` by its key; the player's opening must be told at once, and the
    computer's answer a second later, in an utterance of its own."""
    since = speech.mark()
    pressed = time_of_day()
    key(str(place % 10))
    pattern = re.compile(rf"(Player 1|Player 2) opens box {place}: .*")
    (said,) = speech.wait_for(f"the opening of box {place}", since, SOON, pattern)
    match = OPENING.search(said.match.group(0))
    if not match:
        raise Fault(f"the opening of box {place} was told as \"{said.match.group(0)}\"")
    log(f"told {seconds_from(pressed, said.when):.2f}s after its key")
    game.opened(match)
    if game.versus and len(game.open) < 10:
        (answer,) = speech.wait_for("the computer's answer", since, SOON, re.compile(r"CPU opens box .*"))
        match = OPENING.search(answer.match.group(0))
        if not match:
            raise Fault(f"the computer's answer was told as \"{answer.match.group(0)}\"")
        # Told together or the wrong way round, the answer came without its pause.
        if answer.index <= said.index:
            raise Fault(f"the computer's answer was told before the player's opening or with it: "
                        f"\"{answer.match.group(0)}\"")
        after_key = seconds_from(pressed, answer.when)
        log(f"the computer's answer told {after_key:.2f}s after the key")
        if after_key <= COMPUTER_PAUSE:
            raise Fault(f"the computer's answer was told {after_key:.2f}s after the player's key, "
                        f"within its {COMPUTER_PAUSE:g}-second pause")
        game.opened(match)
    return since


def play_to_the_end(speech, game):
    since = None
    while len(game.open) < 10:
        place = min(set(range(1, 11)) - game.open)
        since = open_box(speech, game, place)
    (ending,) = speech.wait_for("the end of the game", since, SOON, ENDING)
    game.ended(ending.match)
    log(f"game over: {ending.match.group(0)}")
    for place in range(1, 11):
        told = speech.count(re.compile(rf"opens box {place}: "))
        if told != 1:
            raise Fault(f"the opening of box {place} was told {told} times, expected once")


def main():
    mode, orca_log = sys.argv[1], sys.argv[2]
    versus = mode == "versus"
    speech = Speech(orca_log)
    since = speech.mark()
    title, focused = SCREENS["menu"]
    speech.wait_for("the menu", since, MENU_DEADLINE, literal(title), literal(focused))
    log(f"\"{title}\" was spoken, with its focused control \"{focused}\"")

    since = speech.mark()
    if not versus:
        key("Tab")
        speech.wait_for("the focus on \"2 Player\"", since, SOON, literal("2 Player"))
        since = speech.mark()
    key("Return")
    expect_screen(speech, since, mode)

    game = Game(versus)
    since = speech.mark()  # "Again?" is named nowhere before the game's end
    play_to_the_end(speech, game)

    if versus:
        # The game's end gives "Again?" the focus: Return plays again, and "Again?" hides, which
        # gives "Reset" the focus: said, the new game has begun.
        speech.wait_for("the focus on \"Again?\"", since, SOON, literal("Again?"))
        since = speech.mark()
        key("Return")
        speech.wait_for("the focus on \"Reset\" in the new game", since, SOON, literal("Reset"))
        game.scores = {"Player 1": 0, "CPU": 0}
        game.open = set()
        game.turn = "Player 1"
        open_box(speech, game, 1)
        log("a new game after \"Again?\": box 1 told opened with fresh scores")


if __name__ == "__main__":
    try:
        main()
    except Fault as fault:
        log(f"FAIL: {fault}")
        sys.exit(1)
    except subprocess.CalledProcessError as error:
        log(f"FAIL: {error}")
        sys.exit(1)
    log("PASS: the game was spoken as it was played")
