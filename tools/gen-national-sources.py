#!/usr/bin/env python3
"""Writes the national funding sources from data/national/funding_sources.csv into the schema.

The CSV has '#' comment lines, a header "codigo;descricao" and one source a line; a code appears
once. A title longer than the tables' columns (250 characters) is cut at its last word that fits,
ending in "...". The output, MERGEs of at most 200 rows that add the sources
TBO_FONTERECURSOS_PADRAO lacks, is the schema file
08_national_sources_rows.sql, applied right after the table (schema/08_national_sources.sql);
the build runs it at configure time (cmake/EmbedSchema.cmake) and embeds the output with the
schema files:

    python3 tools/gen-national-sources.py data/national/funding_sources.csv \
        build/generated/schema/08_national_sources_rows.sql
"""
import csv
import os
import pathlib
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import schema_output  # noqa: E402


TITLE = 250
CHUNK = 200  # rows per MERGE: a UNION of more selects than the engine takes in one query fails


def fit(title):
    if len(title) <= TITLE:
        return title
    return title[:TITLE - 3].rsplit(" ", 1)[0].rstrip(" ,;-") + "..."


def q(text):
    return "'" + text.replace("'", "''") + "'"


def rows(data):
    lines = [l for l in data.read_text(encoding="utf-8").splitlines() if l and not l.startswith("#")]
    reader = csv.DictReader(lines, delimiter=";")
    out = []
    for r in reader:
        code, title = r["codigo"].strip(), r["descricao"].strip()
        if len(code) != 3 or not code.isdigit() or not title:
            sys.exit(f"bad source row: {r}")
        if any(code == c for c, _ in out):
            sys.exit(f"source {code} listed twice")
        out.append((code, fit(title)))
    return out


def merge(items):
    out = []
    for start in range(0, len(items), CHUNK):
        selects = []
        for i, (code, title) in enumerate(items[start:start + CHUNK]):
            if i == 0:
                selects.append(f"    SELECT CAST({q(code)} AS VARCHAR(3)) AS COD_FONTE,"
                               f" CAST({q(title)} AS VARCHAR({TITLE})) AS DESCRICAO FROM RDB$DATABASE")
            else:
                selects.append(f"    SELECT {q(code)}, {q(title)} FROM RDB$DATABASE")
        out.append("MERGE INTO TBO_FONTERECURSOS_PADRAO P\nUSING (\n" +
                   "\n    UNION ALL\n".join(selects) +
                   "\n) N ON P.COD_FONTE = N.COD_FONTE\n"
                   "WHEN NOT MATCHED THEN INSERT (COD_FONTE, DESCRICAO)"
                   " VALUES (N.COD_FONTE, N.DESCRICAO);\n")
    return "".join(out)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: python3 tools/gen-national-sources.py data/national/funding_sources.csv"
                 " <out.sql>")
    data = pathlib.Path(sys.argv[1]).resolve()
    source = os.path.relpath(data, os.path.dirname(schema_output.SCHEMA))
    schema_output.write(schema_output.target(),
                        f"-- The sources of {source}, written by tools/gen-national-sources.py;"
                        " do not edit.\n" + merge(rows(data)))


if __name__ == "__main__":
    main()
