#!/usr/bin/env python3
"""Checks that the program's libraries call one way down.

Every directory of sources is one library in one layer (docs/ARCHITECTURE.md, "Layers and
libraries"), bottom up:

    1 framework/        2 server/http/        3 server/core/
    4 the areas (domain/<area>/, generic_api/, reports/, signatures/, esfinge/,
      planning_tables/), in subsystem order
    5 the host (server/)

A file may include its own library and the layers below its own. An area may also include an
earlier area, and only one that its line of TORVANE_AREAS in CMakeLists.txt names as used
(so the link and the include agree). Anything else fails, as does a directory of sources that
has no layer, or a cycle among the libraries the includes join.

    python3 tools/check-layers.py [--root DIR]     check the tree (default: this project)
    python3 tools/check-layers.py --self-test      check that planted faults are caught
"""

import argparse
import os
import re
import shutil
import sys
import tempfile

# The layers below the areas and the host, by directory.
FIXED = [("framework", 1), ("server/http", 2), ("server/core", 3), ("server", 5)]
AREA_RANK = 4
# Directories of sources that belong to no library of the program.
UNCHECKED = ("tests", "tools", "bench", "build", "cmake", "schema", "docs")
SOURCE_SUFFIXES = (".hpp", ".cpp", ".h")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_areas(root):
    """The areas of CMakeLists.txt in order: [(directory, library name, {used names})]."""
    text = open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8").read()
    block = re.search(r"set\(TORVANE_AREAS(.*?)\)", text, re.S)
    if block is None:
        raise SystemExit("check-layers: CMakeLists.txt has no TORVANE_AREAS list")
    areas = []
    for item in block.group(1).split():
        parts = item.split("=")
        uses = set(parts[2].split(",")) if len(parts) > 2 and parts[2] else set()
        areas.append((parts[1], parts[0], uses))
    return areas


class Layers:
    def __init__(self, root):
        self.areas = read_areas(root)
        self.area_order = {name: i for i, (_, name, _) in enumerate(self.areas)}
        self.area_uses = {name: uses for _, name, uses in self.areas}
        # Longest directory first, so "reports/legal" wins over "reports".
        libraries = [(d, name) for d, name, _ in self.areas]
        libraries += [(d, d) for d, _ in FIXED]
        self.libraries = sorted(libraries, key=lambda x: -len(x[0]))
        self.rank = {d: r for d, r in FIXED}

    def library_of(self, path):
        directory = os.path.dirname(path)
        # A report area's pairs keep their halves in dao/ and controller/ of its directory.
        if os.path.basename(directory) in ("dao", "controller"):
            owner = os.path.dirname(directory)
            if any(prefix == owner for prefix, _ in self.libraries):
                directory = owner
        for prefix, name in self.libraries:
            if directory == prefix:
                return name
        return None

    def rank_of(self, library):
        return AREA_RANK if library in self.area_order else self.rank[library]

    def allowed(self, source, target):
        """None when the source library may include the target library, else why not."""
        if source == target:
            return None
        rs, rt = self.rank_of(source), self.rank_of(target)
        if rt < rs:
            return None
        if rt > rs:
            return "it includes a layer above its own"
        if rs != AREA_RANK:
            return "it includes a layer above its own"
        if self.area_order[target] > self.area_order[source]:
            return ("an area includes a later area (the earlier one declares an entry point, "
                    "the later one binds it at start-up)")
        if target not in self.area_uses[source]:
            return ("the area's line in TORVANE_AREAS (CMakeLists.txt) does not name "
                    f"'{target}' as used")
        return None


def sources(root):
    for directory, subdirs, files in os.walk(root):
        rel = os.path.relpath(directory, root)
        if rel == ".":
            # Build trees (any folder holding a CMakeCache.txt) hold generated files only.
            subdirs[:] = [d for d in subdirs
                          if d not in UNCHECKED and not d.startswith(".")
                          and not os.path.isfile(os.path.join(directory, d, "CMakeCache.txt"))]
            continue
        for name in files:
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.normpath(os.path.join(rel, name))


def resolve(root, path, included):
    for candidate in (os.path.join(os.path.dirname(path), included), included):
        candidate = os.path.normpath(candidate)
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def find_cycle(edges):
    state, stack = {}, []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == 1:
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = 2
        return None

    for node in sorted(edges):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def check(root):
    layers = Layers(root)
    faults, edges = [], {}
    for path in sorted(sources(root)):
        library = layers.library_of(path)
        if library is None:
            faults.append(f"{path}: its directory has no layer (add it to TORVANE_AREAS or to "
                          "the table of tools/check-layers.py)")
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target_path = resolve(root, path, match.group(1))
                if target_path is None:
                    continue
                target = layers.library_of(target_path)
                if target is None or target == library:
                    continue
                edges.setdefault(library, set()).add(target)
                why = layers.allowed(library, target)
                if why:
                    faults.append(f"{path}:{number}: includes \"{match.group(1)}\" "
                                  f"({library} -> {target}): {why}")
    cycle = find_cycle(edges)
    if cycle:
        faults.append("library cycle: " + " -> ".join(cycle))
    return faults


def self_test():
    """Plants an upward include, a later-area include and an undeclared area use in a small
    tree, and expects each to be caught, and the clean tree to pass."""
    cmake = ("set(TORVANE_AREAS\n    entities=domain/entities\n"
             "    registries=domain/registries=entities\n    creditors=domain/creditors)\n")
    clean = {
        "framework/Json.hpp": "#pragma once\n",
        "server/http/Horse.hpp": '#include "framework/Json.hpp"\n',
        "server/core/Context.hpp": '#include "server/http/Horse.hpp"\n',
        "domain/entities/Entity.hpp": '#include "server/core/Context.hpp"\n',
        "domain/registries/Lookup.cpp": '#include "domain/entities/Entity.hpp"\n',
        "domain/creditors/Creditor.cpp": '#include "server/core/Context.hpp"\n',
        "server/Server.cpp": '#include "domain/creditors/Creditor.cpp"\n',
    }
    plants = {
        "upward include": ("framework/Json.cpp", '#include "server/core/Context.hpp"\n'),
        "later area": ("domain/entities/Entity.cpp", '#include "domain/registries/Lookup.cpp"\n'),
        "undeclared use": ("domain/creditors/Use.cpp", '#include "domain/entities/Entity.hpp"\n'),
        "host from core": ("server/core/Start.cpp", '#include "server/Server.cpp"\n'),
        "no layer": ("stray/Thing.cpp", "\n"),
    }

    def make(files):
        root = tempfile.mkdtemp(prefix="check-layers-")
        with open(os.path.join(root, "CMakeLists.txt"), "w") as f:
            f.write(cmake)
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        return root

    failed = []
    root = make(clean)
    if check(root):
        failed.append("the clean tree: " + "; ".join(check(root)))
    shutil.rmtree(root)
    for what, (path, text) in plants.items():
        root = make({**clean, path: text})
        if not check(root):
            failed.append(f"{what} was not caught")
        shutil.rmtree(root)
    for line in failed:
        print("check-layers self-test:", line)
    print("check-layers self-test:", "failed" if failed else "passed")
    return 1 if failed else 0


def main():
    parser = argparse.ArgumentParser(description="Checks that the libraries call one way down.")
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    faults = check(os.path.abspath(args.root))
    for line in faults:
        print("check-layers:", line)
    print("check-layers:", f"{len(faults)} fault(s)" if faults else "the layers point one way")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
