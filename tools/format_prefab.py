#!/usr/bin/env python3
"""Rewrites scene and prefab files in the layout they are kept in: one object key per line,
one component per line, short arrays inline. Usage: tools/format_prefab.py FILE..."""
import json
import sys


def inline(v):
    return json.dumps(v, ensure_ascii=False, separators=(", ", ": "))


def write(v, indent, out):
    pad = " " * indent
    if isinstance(v, dict):
        if "component" in v or len(inline(v)) <= 100 - indent:
            out.append(inline(v))
            return
        out.append("{\n")
        items = list(v.items())
        for i, (k, x) in enumerate(items):
            out.append(pad + "  " + json.dumps(k, ensure_ascii=False) + ": ")
            write(x, indent + 2, out)
            out.append(",\n" if i + 1 < len(items) else "\n")
        out.append(pad + "}")
    elif isinstance(v, list):
        if all(not isinstance(x, (dict, list)) for x in v):
            out.append(inline(v))
            return
        out.append("[\n")
        for i, x in enumerate(v):
            out.append(pad + "  ")
            write(x, indent + 2, out)
            out.append(",\n" if i + 1 < len(v) else "\n")
        out.append(pad + "]")
    else:
        out.append(inline(v))


for path in sys.argv[1:]:
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    out = []
    write(doc, 0, out)
    with open(path, "w", encoding="utf-8") as f:
        f.write("".join(out) + "\n")
