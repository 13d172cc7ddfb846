#!/usr/bin/env bash
# Brings the translation files in translations/ up to date with the texts in src/: new texts
# arrive unfinished, texts no longer used are dropped. The pseudo-language is made afresh from
# the source texts. Run after changing a text; translate what lupdate reports as unfinished.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
"$lupdate" -silent -locations none -no-obsolete -extensions cpp,h src -ts translations/settings_*.ts
python3 scripts/pseudo_translate.py translations/settings_en_XA.ts
