#!/usr/bin/env python3
"""Checks the shipped translations against the program's source texts.

    check_translations.py LUPDATE SOURCE_FILE... -- TS_FILE...

Every text the sources give to Qt's translation (found by running lupdate on
them afresh) must have, in every shipped language, a finished, non-empty
translation (every plural form of it), with the same placeholders (%1, %n; %L1
counts as %1, the same number in the locale's digits), the same file-name
patterns ("(*.sav)"), and a keyboard accelerator exactly where the English has
one, no two alike in one menu (each menu and dialog is a context of its own).
Prints every fault, then exits non-zero if there was one.
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?(\d+|n)")
PATTERN = re.compile(r"\(\*\.[^)]*\)")
# One '&' before a letter marks the accelerator; '&&' is a literal ampersand.
ACCELERATOR = re.compile(r"(?<!&)&([^&\s])")


def messages(path):
    """(context, source, numerus, [translations], type) of every message."""
    found = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if message.get("numerus") == "yes":
                texts = [form.text or "" for form in translation.iter("numerusform")]
            else:
                texts = [translation.text or ""]
            found.append((name, message.findtext("source"), texts, translation.get("type")))
    return found


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))


def check(ts, sources, faults):
    language = os.path.basename(ts)
    shipped = messages(ts)
    have = {(context, source) for context, source, _, _ in shipped}
    for key in sorted(sources - have):
        faults.append("%s: no entry for %s %r (run the update_translations target)" % (language, *key))
    accelerators = {}
    for context, source, texts, kind in shipped:
        where = "%s: %s %r" % (language, context, source)
        if (context, source) not in sources:
            continue  # a text the program no longer has: lupdate drops it
        if kind in ("unfinished", "vanished", "obsolete"):
            faults.append("%s is %s" % (where, kind))
        for text in texts:
            if not text.strip():
                faults.append("%s has an empty translation" % where)
                continue
            if placeholders(text) != placeholders(source):
                faults.append("%s: placeholders %s, the English has %s" % (where, placeholders(text), placeholders(source)))
            if PATTERN.findall(text) != PATTERN.findall(source):
                faults.append("%s: file patterns %s, the English has %s" % (where, PATTERN.findall(text), PATTERN.findall(source)))
            keys = ACCELERATOR.findall(text)
            if len(keys) != len(ACCELERATOR.findall(source)):
                faults.append("%s: %d accelerators in %r, the English has %d" % (where, len(keys), text, len(ACCELERATOR.findall(source))))
            # The plural forms of one message are one entry of the menu.
            for key in keys:
                accelerators.setdefault((context, key.lower()), set()).add(source)
    for (context, key), texts in sorted(accelerators.items()):
        if len(texts) > 1:
            faults.append("%s: accelerator '%s' on more than one text of %s: %s" % (language, key, context, sorted(texts)))


def main():
    arguments = sys.argv[1:]
    if "--" not in arguments or len(arguments) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    split = arguments.index("--")
    lupdate, source_files, ts_files = arguments[0], arguments[1:split], arguments[split + 1:]
    with tempfile.TemporaryDirectory() as folder:
        fresh = os.path.join(folder, "fresh.ts")
        subprocess.run([lupdate, "-silent", "-locations", "none", *source_files, "-ts", fresh], check=True)
        sources = {(context, source) for context, source, _, _ in messages(fresh)}
    if not sources:
        print("FAIL: lupdate found no texts in the sources", file=sys.stderr)
        return 1
    faults = []
    for ts in ts_files:
        check(ts, sources, faults)
    for fault in faults:
        print("FAIL: " + fault, file=sys.stderr)
    print("%d source texts checked in %d languages" % (len(sources), len(ts_files)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
