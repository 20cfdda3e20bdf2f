#!/usr/bin/env python3
# Makes the seeds of the scene reader's fuzz target from one shipped file: the reading's name on the
# first line, then the file made small, since the fuzzer runs far faster on small inputs. Each list of
# values keeps its first three entries, enough for every kind of entry and member; a scene becomes one
# seed per top-level object, and an object larger than 8 KB one seed with its first three children and
# one more seed for each child, in turn.
#   trim_seed.py READING FILE OUT    (writes OUT.json, or OUT-1.json, OUT-2.json ... for a scene)
import json
import sys


STRUCTURE = {"children", "components"}


def trim(value, key=None):
    if isinstance(value, list):
        return [trim(v) for v in (value if key in STRUCTURE else value[:3])]
    if isinstance(value, dict):
        return {k: trim(v, k) for k, v in value.items()}
    return value


def write(path, reading, document):
    with open(path, "w", encoding="utf-8") as f:
        f.write(reading + "\n" + json.dumps(document, separators=(",", ":"), ensure_ascii=False) + "\n")


reading, path, out = sys.argv[1:4]
with open(path, encoding="utf-8") as f:
    document = json.load(f)
LARGE = 8192


def objects(item):
    item = trim(item)
    children = item.get("children", [])
    if len(json.dumps(item, separators=(",", ":"))) <= LARGE or not children:
        yield item
        return
    yield dict(item, children=children[:3])
    for child in children:
        yield from objects(child)


if reading == "scene":
    seeds = [o for item in document.get("objects", []) for o in objects(item)]
    for n, item in enumerate(seeds, 1):
        write(f"{out}-{n}.json", reading, {"objects": [item]})
else:
    write(out + ".json", reading, trim(document))
