#!/usr/bin/env python3
"""Fills a translation file with the pseudo-language made from its source texts.

Every text comes out bracketed, with accented letters and at least 40 % and at least four
characters longer than its source, so that a text that was never passed through the
translation system, or one that its place cuts, shows at a glance. What the program reads
stays as it was: & mnemonics (with their letter), %1 arguments, RTF control words and groups,
HTML tags, entities and line breaks.

    pseudo_translate.py translations/settings_en_XA.ts
"""
import html
import math
import re
import sys

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "àƀçđéƒĝĥîĵķĺɱñöþǫŕšţüṽŵẋýžÀƁÇĐÉƑĜĤÎĴĶĹṀÑÖÞǪŔŠŢÜṼŴẊÝŽ"))
# Markup and the program's own marks, kept as they are: RTF control words with the space that
# ends them, RTF control symbols, braces, arguments, mnemonics, HTML tags and entities.
KEPT = re.compile(r"\\[a-z]+-?\d* ?|\\.|[{}]|%\d+|&&|&\w|<[^>]*>|&#?\w+;|[\r\n\t]")
PAD = "·"
MESSAGE = re.compile(r"(<message>.*?</message>)", re.S)
SOURCE = re.compile(r"<source>(.*?)</source>", re.S)
TRANSLATION = re.compile(r"<translation(?: type=\"[a-z]+\")?>.*?</translation>|<translation(?: type=\"[a-z]+\")?/>", re.S)


def pseudo(text):
    parts = []
    visible = 0
    position = 0
    for kept in KEPT.finditer(text):
        plain = text[position:kept.start()]
        parts.append("".join(ACCENTED.get(c, c) for c in plain))
        visible += len(plain)
        parts.append(kept.group())
        # A mnemonic's letter shows; the & does not.
        if kept.group().startswith("&") and not kept.group().endswith(";"):
            visible += 1
        position = kept.end()
    plain = text[position:]
    parts.append("".join(ACCENTED.get(c, c) for c in plain))
    visible += len(plain)
    # The brackets and a space count towards the growth; the padding makes up the rest.
    target = max(math.ceil(visible * 1.4), visible + 4)
    padding = max(1, target - visible - 3)
    return "[" + "".join(parts) + " " + PAD * padding + "]"


def fill(ts):
    def message(match):
        block = match.group(1)
        source = html.unescape(SOURCE.search(block).group(1))
        translated = html.escape(pseudo(source), quote=True).replace("&#x27;", "&apos;")
        return TRANSLATION.sub(lambda _: "<translation>" + translated + "</translation>", block)
    return MESSAGE.sub(message, ts)


def main(paths):
    for path in paths:
        with open(path, encoding="utf-8") as f:
            ts = f.read()
        with open(path, "w", encoding="utf-8") as f:
            f.write(fill(ts))


if __name__ == "__main__":
    main(sys.argv[1:])
