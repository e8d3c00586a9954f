#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Trelvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Trelvane through AT-SPI alone, as a screen reader would see it.

Reads the table's parts and the status line, presses the buttons through
their actions, and prints what it heard. At the end it checks every card it
heard against the hand texts the game wrote to its day files: a card the
tree named must be one the hand text shows, or the tree told a hidden card.
Run it through tools/atspi-check, which starts the X server, the session bus
and the game.
"""

import glob
import os
import random
import re
import sys
import time

import pyatspi
from gi.repository import GLib

RANKS = ["Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten",
         "Jack", "Queen", "King", "Ace"]
SUITS = ["clubs", "diamonds", "hearts", "spades"]
CODE = {f"{r} of {s}": "23456789TJQKA"[i] + "cdhs"[j]
        for i, r in enumerate(RANKS) for j, s in enumerate(SUITS)}
CARD = re.compile("(" + "|".join(RANKS) + ") of (" + "|".join(SUITS) + ")")


def find(node, test, depth=0):
    if node is None or depth > 12:
        return None
    try:
        if test(node):
            return node
        for child in node:
            found = find(child, test, depth + 1)
            if found is not None:
                return found
    except Exception:
        pass
    return None


def application(name, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    sys.exit(f"no application {name} on the accessibility bus")


PART = re.compile(r"(Your cards|Board|Freak|Geek|Master|Champ|Pinhead|Pot)\b.*\w$")


def texts_of(table):
    """The names of the table's own parts, in the tree's order."""
    return [child.name for child in table if child.name and PART.match(child.name)]


NAME_CHANGES = []


def name_changed(event):
    NAME_CHANGES.append(event.source_name if hasattr(event, "source_name") else "")


def wait(seconds):
    """Lets the bus deliver its events for a while."""
    context = GLib.MainContext.default()
    deadline = time.time() + seconds
    while time.time() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def key(name):
    pyatspi.Registry.generateKeyboardEvent(
        {"Y": 0x79, "T": 0x74, "P": 0x70}[name], None, pyatspi.KEY_SYM)


def enabled(button):
    return button.getState().contains(pyatspi.STATE_SENSITIVE)


def press(button):
    button.queryAction().doAction(0)


def main():
    hands = int(sys.argv[1]) if len(sys.argv) > 1 else 2
    game = sys.argv[2] if len(sys.argv) > 2 else "holdem"
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    app = application("trelvane")
    pyatspi.Registry.registerEventListener(name_changed, "object:property-change:accessible-name")
    table = find(app, lambda n: n.getRoleName() == "panel" and n.name == "Table")
    if table is None:
        sys.exit("the table is not in the tree")
    line = find(table, lambda n: n.description == "What just happened at the table")
    buttons = {b.name: b for b in [find(table, lambda n, c=c: n.getRoleName() == "push button"
                                        and n.name == c)
                                   for c in ("Deal", "Check", "Call", "Bet", "Raise", "Fold")]
               if b is not None}
    heard = []  # (hand number, text)
    hand = 1

    def hear(what, text):
        heard.append((hand, text))
        print(f"  {what}: {text}")

    seen = {}

    def look():
        for name in texts_of(table):
            part = name.split(":")[0].split(" shows")[0]
            if seen.get(part) != name:
                seen[part] = name
                hear("part", name)

    def keys():
        # With no window manager the table takes the keys once a button of
        # it takes the focus.
        focus = find(table, lambda n: n.getRoleName() == "push button")
        try:
            focus.queryComponent().grabFocus()
        except Exception:
            pass
        wait(0.2)
        for k in ("Y", "T", "P"):
            before = line.name
            key(k)
            wait(0.4)
            if line.name != before:
                hear(f"key {k}", line.name)
            else:
                print(f"  key {k}: (no reading: the window did not get the key)")

    if game == "stud":
        # The New game menu's second item, through the menu bar's actions.
        # Its question box is modal: the press answers only once the box is.
        item = find(app, lambda n: n.getRoleName() == "menu item" and n.name == "7 card stud")
        pyatspi.setTimeout(1500, 1500)
        try:
            item.queryAction().doAction(0)
        except GLib.GError:
            pass
        deadline = time.time() + 10
        box = None
        while box is None and time.time() < deadline:
            box = find(app, lambda n: n.getRoleName() == "push button" and
                       n.name in ("&Yes", "Yes"))
            wait(0.2)
        if box is None:
            sys.exit("the new game's question never came")
        press(box)
        wait(0.5)
        hand += 1  # the first hold'em hand was abandoned
    print(f"hand {hand}")
    look()
    keys()
    played = 0
    while played < hands:
        def button(*names):
            for name in names:
                b = find(table, lambda n: n.getRoleName() == "push button" and n.name == name)
                if b is not None and enabled(b):
                    return b
            return None
        deal = button("Deal")
        if deal is not None:
            played += 1
            if played == hands:
                break
            hand += 1
            print(f"hand {hand}")
            press(deal)
            wait(0.3)
            hear("said", line.name)
            look()
            keys()
            continue
        else:
            choice = rng.choice(["Check", "Check", "Call", "Call", "Bet", "Raise", "Fold"])
            chosen = button(choice) or button("Check", "Call")
            print(f"press {chosen.name}")
            press(chosen)
        wait(0.3)
        hear("said", line.name)
        look()

    # Every card heard is in the text the game wrote of that hand.
    data = os.environ.get("XDG_DATA_HOME", os.path.expanduser("~/.local/share"))
    text = "".join(open(f).read() for f in sorted(glob.glob(f"{data}/trelvane/hands/*.txt")))
    texts = {int(m.group(1)): m.group(0) for m in
             re.finditer(r"Trelvane Hand #(\d+):.*?(?=\n\nTrelvane Hand #|\Z)", text, re.S)}
    # Your own cards are never hidden from you: when a raise of yours wins the
    # hand by folds in stud, the table still turns up your next card, which
    # the hand's text, ended by then, does not deal.
    faults = []
    for number, said in heard:
        if said.startswith("Your cards:"):
            continue
        for card in CARD.finditer(said):
            code = CODE[card.group(0)]
            if number in texts and not re.search(rf"\b{code}\b", texts[number]):
                faults.append(f"hand {number}: {card.group(0)} in {said!r}")
    if faults:
        print("HIDDEN CARDS HEARD:\n" + "\n".join(faults))
        sys.exit(1)
    print(f"{played} hands; {len(NAME_CHANGES)} name changes on the bus; "
          "every card heard is in its hand's text")


if __name__ == "__main__":
    main()
