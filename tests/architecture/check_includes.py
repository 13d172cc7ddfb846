#!/usr/bin/env python3
"""Checks that every #include in src/ stays within what its folder may use.

src/Layers.cmake names, for each folder of src/, the folders its code may include from
(set(settings_layer_<folder> <folder>...)). A folder's own headers are always allowed; the
program's headers are included by name alone ("TBoardImage.h"), never by a path, so that only
what a library links is on its include path. Usage: check_includes.py ROOT (the repository).
"""

import os
import re
import sys


def read_layers(root):
    text = open(os.path.join(root, "src", "Layers.cmake"), encoding="utf-8").read()
    layers = {}
    for folder, below in re.findall(r"set\(settings_layer_(\w+)([^)]*)\)", text):
        layers[folder] = set(below.split())
    return layers


def folder_of(path, src):
    """The layer a file of src/ belongs to: its folder's last name (src/supporter/driver is
    the layer "driver")."""
    return os.path.basename(os.path.dirname(os.path.relpath(path, src))) or None


def main(root):
    src = os.path.join(root, "src")
    layers = read_layers(root)
    headers = {}  # header name -> layer
    sources = []
    for folder, _, names in os.walk(src):
        for name in names:
            if name.endswith((".h", ".cpp")):
                path = os.path.join(folder, name)
                sources.append(path)
                if name.endswith(".h"):
                    if name in headers:
                        print(f"two headers named {name}: including by name needs one")
                        return 1
                    headers[name] = folder_of(path, src)
    faults = []
    for path in sorted(sources):
        layer = folder_of(path, src)
        where = os.path.relpath(path, src)
        if layer not in layers:
            faults.append(f"{where}: its folder has no line in src/Layers.cmake")
            continue
        for number, line in enumerate(open(path, encoding="utf-8"), 1):
            match = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
            if not match:
                continue
            included = match.group(1)
            name = os.path.basename(included)
            if name not in headers:
                continue  # a generated file (.moc) or a system header in quotes
            if included != name:
                faults.append(f"{where}:{number}: includes {included} by a path; "
                              f"include it by name")
            other = headers[name]
            if other != layer and other not in layers[layer]:
                faults.append(f"{where}:{number}: {layer} includes {name} from {other}, "
                              f"which src/Layers.cmake does not let {layer} use")
    for fault in faults:
        print(fault)
    print(f"{len(sources)} files checked, {len(faults)} wrong-way includes")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
