#!/usr/bin/env python3
"""Checks the translation files against the sources, run by the test suite.

- current: lupdate run on copies of the files finds nothing new and nothing gone;
- finished: every message has a translation, none marked unfinished;
- faithful: each translation keeps its source's %N arguments, RTF control words and braces,
  and has one mnemonic where its source has one;
- mnemonics unique within each menu, in every language;
- the pseudo-language is what scripts/pseudo_translate.py makes of the sources.

    check_translations.py [LUPDATE]
"""
import collections
import glob
import html
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "scripts"))
import pseudo_translate  # noqa: E402

# The entries that share a menu (context, source); their mnemonics must differ.
MENUS = {
    "menu bar": [("MainMenu", s) for s in ("&File", "&Settings", "&Options", "&Calibration", "&Help")],
    "File": [("TMainForm", s) for s in ("&Display NX-SER-1 Cards Installed", "&Print Jumper Sheet...",
                                        "&Save Jumper Sheet as PDF...", "&Exit")],
    "Help": [("TMainForm", s) for s in ("H&ow to use this program", "&Technical Support")],
    "Settings": [("TMainForm", s) for s in ("&Output Termination", "Communication &Protocol",
                                            "&Input Termination", "&Clock Speed")],
}
MESSAGE = re.compile(r"<message>(.*?)</message>", re.S)
CONTEXT = re.compile(r"<context>\s*<name>(.*?)</name>(.*?)</context>", re.S)
RTF_WORD = re.compile(r"\\[a-z]+-?\d*")
MNEMONIC = re.compile(r"&([^&\s])")


def messages(path):
    """(context, source) -> (translation, type) for every message of a file."""
    found = {}
    with open(path, encoding="utf-8") as f:
        ts = f.read()
    for context, body in CONTEXT.findall(ts):
        for block in MESSAGE.findall(body):
            source = html.unescape(re.search(r"<source>(.*?)</source>", block, re.S).group(1))
            tr = re.search(r"<translation(?: type=\"([a-z]+)\")?(?:>(.*?)</translation>|/>)", block, re.S)
            found[(context, source)] = (html.unescape(tr.group(2) or ""), tr.group(1) or "")
    return found


def mnemonic(text):
    marks = [m.group(1).lower() for m in MNEMONIC.finditer(text.replace("&&", ""))]
    return marks


def check_file(path, fresh, problems):
    name = os.path.basename(path)
    mine = messages(path)
    theirs = messages(fresh)
    for key in theirs.keys() - mine.keys():
        problems.append(f"{name}: new text not in the file (run scripts/update_translations.sh): {key}")
    for key in mine.keys() - theirs.keys():
        problems.append(f"{name}: text no longer in the sources: {key}")
    for (context, source), (translation, kind) in mine.items():
        where = f"{name}: {context}: {source[:50]!r}"
        if kind or not translation:
            problems.append(f"{where}: unfinished ({kind or 'empty'})")
            continue
        if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", translation)):
            problems.append(f"{where}: arguments differ")
        if collections.Counter(RTF_WORD.findall(source)) != collections.Counter(RTF_WORD.findall(translation)):
            problems.append(f"{where}: RTF control words differ")
        if source.count("{") != translation.count("{") or source.count("}") != translation.count("}"):
            problems.append(f"{where}: RTF groups differ")
        if len(mnemonic(source)) != len(mnemonic(translation)):
            problems.append(f"{where}: mnemonic count differs")
    for menu, keys in MENUS.items():
        marks = [mnemonic(mine[key][0]) for key in keys if key in mine]
        letters = [m[0] for m in marks if m]
        if len(set(letters)) != len(letters):
            problems.append(f"{name}: mnemonics repeat in the {menu} menu: {letters}")
    if name.endswith("_en_XA.ts"):
        for (context, source), (translation, _) in mine.items():
            if translation != pseudo_translate.pseudo(source):
                problems.append(f"{name}: {context}: {source[:50]!r} is not the pseudo text")


def main():
    lupdate = sys.argv[1] if len(sys.argv) > 1 else "/usr/lib/qt6/bin/lupdate"
    files = sorted(glob.glob(os.path.join(ROOT, "translations", "*.ts")))
    problems = []
    if not files:
        problems.append("no translation files")
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for path in files:
            copies.append(shutil.copy(path, scratch))
        subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", "-extensions", "cpp,h",
                        os.path.join(ROOT, "src"), "-ts", *copies], check=True)
        for path, fresh in zip(files, copies):
            check_file(path, fresh, problems)
    for problem in problems:
        print(problem)
    print(f"{len(files)} translation files, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
