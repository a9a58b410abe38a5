#!/usr/bin/env python3
"""A whole game played by keyboard alone, by what Orca says of it.

Usage: orca_game.py versus|two <orca-debug-file> [language]

Run beside the game and Orca on one X server (DISPLAY) and accessibility bus. From the menu it
goes to "Versus CP!" by Return on "1 Player" (or to "1 on 1!" by Tab and Return), then opens boxes
by their digit keys, choosing only among the boxes that the speech has not yet told open, as a
blind player would. Against the computer it first opens the instructions and the leave question by their
keys and back. It checks that each screen's title was spoken and then its focused control (a page of text's
text between the two, once), that each opening was spoken once, with what was found and scores that follow the rules, the computer's
answer after the player's opening and no sooner than its pause allows, the state key's scores and
totals after the first opening, and that the result and the totals were spoken at the end, before
"Again?" took the focus. Against the computer it then hears "Again?" take the focus,
plays it by Return and opens one box of the new game.

Only the game's own texts are matched, anywhere in an utterance: what Orca adds around them
("notification", role names) differs between its releases. They stand in one table, WORDS, one
entry a language ("en" unless the third argument names another); a language the table lacks is
heard in the game's own translation of the English, translations/brambix_<language>.ts. Every wait is for an utterance
itself, never for a fixed time. Exits 0 when everything holds; prints FAIL and exits 1 at the
first fault.
"""

import datetime
import pathlib
import re
import subprocess
import sys
import time

from game_texts import Texts


class Words:
    """The game's own words that the driver listens for, in one language. Sentences are written
    as the game's translations write them, with %1, %2... where a name or a number goes."""

    def __init__(self, *, screens, board_entry, pages, two_player, leave, again, sides, computer, results, items,
                 opening, unscored_opening, ending, state):
        self.screens = screens            # screen: (its title, the control focused when it is shown)
        # What a closed box is called, %1 its place: a match screen is shown with the focus on
        # its board, at the first closed box.
        self.board_entry = board_entry
        self.pages = pages                # page of text: (its title, its texts, its focused control)
        self.two_player = two_player      # the menu's button to "1 on 1!"
        self.leave = leave                # the menu's button to the leave question
        self.again = again
        self.sides = sides                # mode: (first side's name, second side's name)
        self.computer = computer          # the computer as the opener the sentence told names
        self.results = results            # mode: (first side wins, second side wins, tie)
        self.items = items                # item: its points for the opener and for the other side
        # Told as a box is opened: %1 the opener, %2 the box's place, %3 the item, %4 and %6 the
        # sides' names (first side first), %5 and %7 their scores; unscored, while the computer's
        # answer is pending.
        self.opening, self.unscored_opening = opening, unscored_opening
        # Told as a game ends: %1 the result, %2 and %4 the sides' names, %3 and %5 their totals.
        self.ending = ending
        # Told by the state key: %1 and %3 the sides' names, %2 and %4 their scores, %5 and %6
        # their totals.
        self.state = state


WORDS = {
    "en": Words(
        # On a match screen the focus is on the board, at its first closed box (None here).
        screens={"menu": ("The Game!", "1 Player"), "versus": ("Versus CP!", None), "two": ("1 on 1!", None)},
        board_entry="Box %1, closed",
        # Of the instructions, their first paragraph: the heading of two words in some languages,
        # Orca 43 leaves out.
        pages={"help": ("Instructions", ("-To select a box, simply left-click on the box, and your item will appear "
                                         "on the right side of the screen.",), "Next"),
               "leaving": ("So soon?", ("Are you sure you want to go?",), "Yes")},
        two_player="2 Player",
        leave="Exit",
        again="Again?",
        sides={"versus": ("Player 1", "CPU"), "two": ("Player 1", "Player 2")},
        computer="CPU",
        results={"versus": ("Player 1 Wins!", "CP Wins!", "Tie!"), "two": ("Player 1 Wins!", "Player 2 Wins!", "Tie!")},
        items={"Star": (5, 0), "POW": (3, -2), "Skull": (-3, 0), "Eye": (-2, 0), "Smile": (1, 0), "Goomba": (0, 0)},
        opening="%1 opens box %2: %3. %4: %5, %6: %7.",
        unscored_opening="%1 opens box %2: %3, for no points. %4: %5, %6: %7.",
        ending="%1 Totals: %2: %3, %4: %5.",
        state="Scores: %1: %2, %3: %4. Totals: %1: %5, %3: %6.",
    ),
}
TRANSLATIONS = pathlib.Path(__file__).resolve().parent.parent.parent / "translations"


def words_in(language):
    """The words of `language`: the table's, or the English ones as the game's translation into
    that language gives them (each in the context of its window, the sentences and items in the
    match window's)."""
    if language in WORDS:
        return WORDS[language]
    texts = Texts(TRANSLATIONS / f"brambix_{language}.ts")
    english, match = WORDS["en"], "brambix::MatchPage"
    window = {"menu": "Frmmenu", "versus": "Frm1P", "two": "Frm2P", "help": "frmhelp", "leaving": "Frmleaving"}
    return Words(
        screens={screen: (texts(window[screen], title), focused and texts(window[screen], focused))
                 for screen, (title, focused) in english.screens.items()},
        board_entry=texts(match, english.board_entry),
        pages={page: (texts(window[page], title), tuple(texts(window[page], text) for text in page_texts),
                      texts(window[page], focused))
               for page, (title, page_texts, focused) in english.pages.items()},
        two_player=texts("Frmmenu", english.two_player),
        leave=texts("Frmmenu", english.leave),
        again=texts("Frm1P", english.again),
        sides={mode: tuple(texts(window[mode], side) for side in sides) for mode, sides in english.sides.items()},
        computer=texts(match, english.computer),
        results={mode: tuple(texts(window[mode], result) for result in results)
                 for mode, results in english.results.items()},
        items={texts(match, item): points for item, points in english.items.items()},
        opening=texts(match, english.opening),
        unscored_opening=texts(match, english.unscored_opening),
        ending=texts(match, english.ending),
        state=texts(match, english.state),
    )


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


# A score as the game's language writes it: its digits (Arabic-Indic in Arabic) and, before a
# minus, the mark that keeps it with its number in a right-to-left sentence.
SCORE = r"[\u200e\u061c]?-?\d+"


def number(text):
    return int(text.lstrip("\u200e\u061c"))


def one_of(texts):
    return "|".join(re.escape(text) for text in sorted(texts, key=len, reverse=True))


def literal(text):
    return re.compile(re.escape(text))


class Said:
    """What a Sentence found: the words said, which of its forms they took (0 for the first), and
    the numbered parts."""

    def __init__(self, match, form):
        self.text, self.form = match.group(0), form
        self._match = match

    def start(self):
        return self._match.start()

    def part(self, number):
        return self._match.group(f"p{number}")


class Sentence:
    """One thing the game says, found anywhere in an utterance, in any of its forms. `parts` gives
    a pattern for each numbered part (%1, %2...) of the forms; translations may put them in any
    order."""

    def __init__(self, forms, parts):
        self.regexes = []
        for form in forms:
            pieces, seen, pattern = re.split(r"%(\d)", form), set(), ""
            for i, piece in enumerate(pieces):
                if i % 2 == 0:
                    pattern += re.escape(piece)
                elif piece in seen:  # a part said twice is the same both times
                    pattern += f"(?P=p{piece})"
                else:
                    seen.add(piece)
                    pattern += f"(?P<p{piece}>{parts[int(piece)]})"
            self.regexes.append(re.compile(pattern))
        self.pattern = " or ".join(regex.pattern for regex in self.regexes)

    def search(self, text):
        for form, regex in enumerate(self.regexes):
            match = regex.search(text)
            if match:
                return Said(match, form)
        return None


class Heard:
    """One utterance: when it was said (Orca's stamp, or where it gives none the moment it was
    read, which is later still), its place among all utterances, and what was found in it."""

    def __init__(self, when, index, found):
        self.when, self.index, self.found = when, index, found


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
        """Waits until every pattern (a regular expression or a Sentence) has been found in an
        utterance heard after `since`; gives back, for each in order, the first utterance it was
        found in."""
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

    def count(self, pattern, since=0):
        self._read()
        return sum(1 for _, said in self.heard[since:] if pattern.search(said))


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
    log(f"key {name}")


class Game:
    """The scores as the rules make them from the finds that were spoken, and the sentences that
    tell them."""

    def __init__(self, words, mode):
        self.words = words
        self.versus = mode == "versus"
        self.first, self.other = words.sides[mode]
        # Who opened a box, as the sentence told names each side.
        self.opener_names = {self.first: self.first, self.other: words.computer if self.versus else self.other}
        self.results = words.results[mode]
        self.totals = {self.first: 0, self.other: 0}
        self.new_game()

    def new_game(self):
        self.scores = {self.first: 0, self.other: 0}
        self.open = set()
        self.turn = self.first

    def opening(self, openers, place=None):
        """The telling of an opening by one of `openers`, of the box at `place` or of any."""
        words = self.words
        return Sentence((words.opening, words.unscored_opening), {
            1: one_of([self.opener_names[opener] for opener in openers]), 2: str(place) if place else "10|[1-9]", 3: one_of(words.items),
            4: re.escape(self.first), 5: SCORE, 6: re.escape(self.other), 7: SCORE})

    def ending(self):
        return Sentence((self.words.ending,), {
            1: one_of(self.results), 2: re.escape(self.first), 3: r"\d+", 4: re.escape(self.other), 5: r"\d+"})

    def opened(self, said):
        place, item = number(said.part(2)), said.part(3)
        opener = next(side for side, name in self.opener_names.items() if name == said.part(1))
        if place in self.open:
            raise Fault(f"box {place} was told opened twice")
        if opener != self.turn:
            raise Fault(f"{opener} opened box {place} on {self.turn}'s turn")
        self.open.add(place)
        if said.form == 0:
            mine, theirs = self.words.items[item]
            other = self.other if opener == self.first else self.first
            self.scores[opener] += mine
            self.scores[other] += theirs
            self.turn = other
        told = {self.first: number(said.part(5)), self.other: number(said.part(7))}
        if told != self.scores:
            raise Fault(f"after {opener}'s {item} the scores were told as {told}, the rules make them {self.scores}")

    def ended(self, said):
        result = said.part(1)
        mine, theirs = self.scores[self.first], self.scores[self.other]
        first_wins, other_wins, tie = self.results
        expected = tie if mine == theirs else first_wins if mine > theirs else other_wins
        if result != expected:
            raise Fault(f"the result was told as \"{result}\" at {mine} to {theirs}, expected \"{expected}\"")
        if result != tie:
            self.totals[self.first if mine > theirs else self.other] += 1
        told = {self.first: number(said.part(3)), self.other: number(said.part(5))}
        if told != self.totals:
            raise Fault(f"the totals were told as {told}, expected {self.totals}")


def first_closed_box(words):
    return words.board_entry.replace("%1", "1")


def expect_screen(speech, since, words, screen):
    """The screen's title, then its focused control, spoken once the screen has come, as a new
    window's are."""
    title, focused = words.screens[screen]
    focused = focused or first_closed_box(words)
    deadline = MENU_DEADLINE if screen == "menu" else SOON
    heard_title, heard_focus = speech.wait_for(f"the screen \"{title}\"", since, deadline, literal(title),
                                               literal(focused))
    if heard_title.index > heard_focus.index:
        raise Fault(f"the focused control \"{focused}\" was spoken before the screen's title \"{title}\"")
    log(f"\"{title}\" was spoken, then its focused control \"{focused}\"")


def expect_page_read(speech, since, words, page):
    """A page of text read when it is shown: its title, then each of its texts once, then its
    focused control."""
    title, texts, focused = words.pages[page]
    heard = speech.wait_for(f"the page \"{title}\" read", since, SOON, literal(title), *map(literal, texts),
                            literal(focused))
    for text, said in zip(texts, heard[1:-1]):
        if not heard[0].index <= said.index <= heard[-1].index:
            raise Fault(f"\"{text}\" was not spoken between the page's title \"{title}\" and its focused "
                        f"control \"{focused}\"")
        told = speech.count(literal(text), since)
        if told != 1:
            raise Fault(f"\"{text}\" was spoken {told} times, expected once")
    log(f"\"{title}\" was spoken, then its text, then its focused control \"{focused}\"")


def hear_pages(speech, words):
    """From the menu to the instructions and back, then to the leave question and back, by the
    keys; the menu's first button focused again at the end."""
    menu_title, first_button = words.screens["menu"]
    since = speech.mark()
    key("F1")
    expect_page_read(speech, since, words, "help")
    since = speech.mark()
    key("Escape")
    expect_screen(speech, since, words, "menu")
    since = speech.mark()
    key("Tab")
    key("Tab")
    speech.wait_for(f"the focus on \"{words.leave}\"", since, SOON, literal(words.leave))
    since = speech.mark()
    key("Return")
    expect_page_read(speech, since, words, "leaving")
    since = speech.mark()
    key("Escape")
    speech.wait_for("the menu again", since, SOON, literal(menu_title), literal(words.leave))
    since = speech.mark()
    key("shift+Tab")
    key("shift+Tab")
    speech.wait_for(f"the focus on \"{first_button}\"", since, SOON, literal(first_button))


def ask_state(speech, game):
    """The state key: the scores and totals told as the rules make them."""
    since = speech.mark()
    key("s")
    (said,) = speech.wait_for("the state key's sentence", since, SOON, Sentence((game.words.state,), {
        1: re.escape(game.first), 2: SCORE, 3: re.escape(game.other), 4: SCORE, 5: SCORE, 6: SCORE}))
    told = ({game.first: number(said.found.part(2)), game.other: number(said.found.part(4))},
            {game.first: number(said.found.part(5)), game.other: number(said.found.part(6))})
    if told != (game.scores, game.totals):
        raise Fault(f"the state key told {told}, the rules make it {(game.scores, game.totals)}")
    log(f"the state key told: {said.found.text}")


def open_box(speech, game, place):
    """Opens the box at `place` by its key; the player's opening must be told at once, and the
    computer's answer a second later, in an utterance of its own."""
    since = speech.mark()
    pressed = time_of_day()
    key(str(place % 10))
    players = (game.first,) if game.versus else (game.first, game.other)
    (said,) = speech.wait_for(f"the opening of box {place}", since, SOON, game.opening(players, place))
    log(f"told {seconds_from(pressed, said.when):.2f}s after its key")
    game.opened(said.found)
    if game.versus and len(game.open) < 10:
        (answer,) = speech.wait_for("the computer's answer", since, SOON, game.opening((game.other,)))
        # Told together or the wrong way round, the answer came without its pause.
        if answer.index <= said.index:
            raise Fault(f"the computer's answer was told before the player's opening or with it: "
                        f"\"{answer.found.text}\"")
        after_key = seconds_from(pressed, answer.when)
        log(f"the computer's answer told {after_key:.2f}s after the key")
        if after_key <= COMPUTER_PAUSE:
            raise Fault(f"the computer's answer was told {after_key:.2f}s after the player's key, "
                        f"within its {COMPUTER_PAUSE:g}-second pause")
        game.opened(answer.found)
    return since


def play_to_the_end(speech, game):
    """Opens every box, asking for the state after the first opening; gives back the telling of the
    end."""
    since = None
    while len(game.open) < 10:
        place = min(set(range(1, 11)) - game.open)
        asked = since is not None
        since = open_box(speech, game, place)
        if not asked:
            ask_state(speech, game)
    (ending,) = speech.wait_for("the end of the game", since, SOON, game.ending())
    game.ended(ending.found)
    log(f"game over: {ending.found.text}")
    for place in range(1, 11):
        told = speech.count(game.opening((game.first, game.other), place))
        if told != 1:
            raise Fault(f"the opening of box {place} was told {told} times, expected once")
    return ending


def main():
    mode, orca_log = sys.argv[1], sys.argv[2]
    words = words_in(sys.argv[3] if len(sys.argv) > 3 else "en")
    speech = Speech(orca_log)
    expect_screen(speech, speech.mark(), words, "menu")

    if mode == "versus":
        hear_pages(speech, words)

    since = speech.mark()
    if mode == "two":
        key("Tab")
        speech.wait_for(f"the focus on \"{words.two_player}\"", since, SOON, literal(words.two_player))
        since = speech.mark()
    key("Return")
    expect_screen(speech, since, words, mode)

    game = Game(words, mode)
    since = speech.mark()  # "Again?" is named nowhere before the game's end
    ending = play_to_the_end(speech, game)
    # The game's end gives "Again?" the focus, after the result has been told.
    (again,) = speech.wait_for(f"the focus on \"{words.again}\"", since, SOON, literal(words.again))
    if (again.index, again.found.start()) < (ending.index, ending.found.start()):
        raise Fault(f"\"{words.again}\" was spoken before the result")
    log(f"the result was told, then the focus on \"{words.again}\"")

    if game.versus:
        # Return plays again, and the board takes the focus, at its first box: said, the new game
        # has begun.
        since = speech.mark()
        key("Return")
        focused = first_closed_box(words)
        speech.wait_for(f"the focus on \"{focused}\" in the new game", since, SOON, literal(focused))
        game.new_game()
        open_box(speech, game, 1)
        log(f"a new game after \"{words.again}\": box 1 told opened with fresh scores")


def shown_to_reader():
    """The game's screens as the accessibility bus has them now, with their states, so that a
    failure tells a screen the game never showed or told active from one Orca did not speak."""
    import pyatspi  # only on failure: the driver itself listens to Orca, not to the bus
    desktop = pyatspi.Registry.getDesktop(0)
    app = next((app for app in desktop if app is not None and app.name == "net.brambix.Game"), None)
    if app is None:
        return "the game is not on the accessibility bus"
    screens = []
    for window in app:
        for screen in window or ():
            if screen is not None and screen.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG):
                states = [pyatspi.stateToString(state) for state in screen.getState().getStates()]
                screens.append(f"\"{screen.name}\" ({', '.join(states)})")
    return "; ".join(screens) or "no screens"


if __name__ == "__main__":
    try:
        main()
    except Fault as fault:
        log(f"FAIL: {fault}")
        try:
            log(f"the game's screens on the accessibility bus: {shown_to_reader()}")
        except Exception as error:  # noqa: BLE001 - a report of the failure, never a second one
            log(f"the game's screens could not be read from the accessibility bus: {error}")
        sys.exit(1)
    except subprocess.CalledProcessError as error:
        log(f"FAIL: {error}")
        sys.exit(1)
    log("PASS: the game was spoken as it was played")
