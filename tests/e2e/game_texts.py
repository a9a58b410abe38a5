#!/usr/bin/env python3
"""The game's texts in one language, as the end-to-end tests listen for them: read from its
translation, translations/brambix_LL.ts, with English (the texts as the code has them) for a text
it does not translate, or for no file at all ("-").

texts = Texts(path); texts(context, source) gives the text the game shows for `source` in that
context. As a command, game_texts.py <translation.ts | -> <context> <source> prints that one text.
"""

import sys
import xml.etree.ElementTree as ElementTree


class Texts:
    def __init__(self, path=None):
        self.table = {}
        if not path or path == "-":
            return
        for context in ElementTree.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                forms = [form.text or "" for form in translation.iter("numerusform")] or [translation.text or ""]
                if forms[0] and translation.get("type") is None:
                    self.table[(name, message.findtext("source"))] = forms[0]

    def __call__(self, context, source):
        return self.table.get((context, source), source)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: game_texts.py <translation.ts | -> <context> <source>")
    print(Texts(sys.argv[1])(sys.argv[2], sys.argv[3]))
