"""Reads `ninja -t deps` on stdin; prints one line "#UNIT" for every translation unit of the
project in BUILD/compile_commands.json, and "UNIT<TAB>STAMP<TAB>KEY" for each whose lint key
differs from the one its stamp file in CACHE holds (lint.sh runs clang-tidy on those)."""

import hashlib
import json
import os
import re
import sys

build, root, cache = sys.argv[1:4]
project = tuple(os.path.join(root, folder) + os.sep for folder in ("src", "tests", "tools"))

# Object file (relative to the build folder) -> the files it was compiled from.
deps = {}
current = None
for line in sys.stdin:
    if not line.startswith(" ") and line.strip():
        current = line.split(":", 1)[0]
        deps[current] = []
    elif current and line.strip():
        deps[current].append(os.path.normpath(os.path.join(build, line.strip())))


def digest(path, cache={}):
    if path not in cache:
        with open(path, "rb") as f:
            cache[path] = hashlib.sha256(f.read()).hexdigest()
    return cache[path]


config = digest(os.path.join(root, ".clang-tidy"))
seen = set()
for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
    unit = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if not unit.startswith(project) or unit in seen:
        continue
    seen.add(unit)
    print("#" + unit)
    output = re.search(r"\s-o\s+(\S+)", entry["command"])
    included = deps.get(output.group(1) if output else "", [])
    headers = sorted(p for p in included if p.startswith(project) and os.path.exists(p))
    key = hashlib.sha256(
        "\n".join([config, entry["command"], digest(unit)] + [p + " " + digest(p) for p in headers]).encode()
    ).hexdigest()
    stamp = os.path.join(cache, hashlib.sha256(unit.encode()).hexdigest())
    try:
        with open(stamp) as f:
            if f.read() == key:
                continue
    except OSError:
        pass
    print(f"{unit}\t{stamp}\t{key}")
