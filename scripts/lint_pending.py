"""Which translation units clang-tidy still has to check.

    ninja -C BUILD -t deps | python3 lint_pending.py BUILD ROOT CACHE RECORD [--write-record]

Every translation unit of the project in BUILD/compile_commands.json gets a lint key: a digest of
the unit, the project headers it includes (from ninja's record of each object's dependencies), its
compile command, .clang-tidy and the clang-tidy version. Paths are taken relative to the clone and
the build folder, so that the key is the same in every clone of the same sources.

A unit has passed when its key is in RECORD (the committed list of the units that passed on the
last run of `make lint`, one "PATH<TAB>KEY" a line) or in its stamp file in CACHE (this machine's
own runs). Prints "#UNIT" for every unit and "UNIT<TAB>STAMP<TAB>KEY" for each that has not passed;
with --write-record, writes RECORD anew with every unit that has passed and prints nothing."""

import hashlib
import json
import os
import re
import subprocess
import sys

build, root, cache, record_path = sys.argv[1:5]
write_record = "--write-record" in sys.argv[5:]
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


def relative(text):
    """The text with the clone's and the build folder's paths made relative."""
    return text.replace(build, "@BUILD").replace(root, "@ROOT")


def read_record():
    passed = {}
    try:
        with open(record_path) as f:
            for line in f:
                path, _, key = line.rstrip("\n").partition("\t")
                passed[path] = key
    except OSError:
        pass
    return passed


# Only the version line: the rest names the machine's processor ("Host CPU: ..."), which differs
# between machines that check alike.
tidy_version = subprocess.run(["clang-tidy", "--version"], capture_output=True, text=True).stdout.split("\n")[0]
config = digest(os.path.join(root, ".clang-tidy")) + "\n" + tidy_version
recorded = read_record()
passed = []
seen = set()
for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
    unit = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if not unit.startswith(project) or unit in seen:
        continue
    seen.add(unit)
    path = os.path.relpath(unit, root)
    output = re.search(r"\s-o\s+(\S+)", entry["command"])
    included = deps.get(output.group(1) if output else "", [])
    headers = sorted(p for p in included if p.startswith(project) and os.path.exists(p))
    key = hashlib.sha256(
        "\n".join(
            [config, relative(entry["command"]), path, digest(unit)]
            + [os.path.relpath(p, root) + " " + digest(p) for p in headers]
        ).encode()
    ).hexdigest()
    stamp = os.path.join(cache, hashlib.sha256(path.encode()).hexdigest())
    try:
        with open(stamp) as f:
            stamped = f.read() == key
    except OSError:
        stamped = False
    if stamped or recorded.get(path) == key:
        passed.append(f"{path}\t{key}\n")
        if not write_record:
            print("#" + unit)
        continue
    if not write_record:
        print("#" + unit)
        print(f"{unit}\t{stamp}\t{key}")

if write_record:
    with open(record_path + ".new", "w") as f:
        f.writelines(sorted(passed))
    os.replace(record_path + ".new", record_path)
