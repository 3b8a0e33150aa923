"""Where the schema generators under tools/ write: a file of the build folder, never one of
schema/, which holds the hand-written files only. The build runs each generator at configure
time (cmake/EmbedSchema.cmake) and embeds what it writes with the schema files."""
import os
import sys

SCHEMA = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "schema")


def write(path, text):
    """Writes text to path, leaving the file alone when it already holds it (so that its time
    stays that of its last change)."""
    folder = os.path.dirname(os.path.abspath(path))
    if os.path.realpath(folder) == os.path.realpath(SCHEMA):
        sys.exit(f"{path}: schema/ holds the hand-written files only; "
                 "a generated file goes to the build folder")
    os.makedirs(folder, exist_ok=True)
    if os.path.exists(path):
        with open(path, encoding="utf-8", newline="") as f:
            if f.read() == text:
                return
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


def target():
    """The output path, the last argument of the command line."""
    if len(sys.argv) < 2:
        sys.exit(f"usage: python3 {sys.argv[0]} ... <out.sql>")
    return sys.argv[-1]
