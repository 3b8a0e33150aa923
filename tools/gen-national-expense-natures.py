#!/usr/bin/env python3
"""Writes the national expense natures of data/national/ into the schema.

Input: one or more CSV files with '#' comment lines, a header "codigo;descricao;nivel" and one
nature a line: the eight-digit code (category, group, modality, element, sub-element: 3 1 90 01
01), its title and its level as the list prints it ("Último 4º Nível - Elemento"; may be empty).
The level is read from the code, and a printed level must agree with it. A code appears once
over all files; every nature below a category has its parent listed.

Output, the schema file 08_national_expense_natures_rows.sql (applied right after the tables of
schema/08_national_expense_natures.sql), MERGEs that add what each year-less table lacks:
- TI_DESPESA_PADRAO: the natures down to the element (DES_C1 to DES_C4);
- TI_DESPESA_SUBELEMENTO_PADRAO: the sub-elements (DES_C1 to DES_C5);
- TI_ELEMENTO_PADRAO: each element once, titled as under modality 90 (direct application) where
  the list has it there, else by the title most of its rows carry, else by its first row;
- TI_SUBELEMENTO_PADRAO: each element and sub-element pair once, titled by the same rule.

    python3 tools/gen-national-expense-natures.py data/national/expense_natures.csv \
        data/national/expense_natures_kept.csv build/generated/schema/08_national_expense_natures_rows.sql
"""
import collections
import csv
import os
import pathlib
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import schema_output  # noqa: E402

LEVELS = ("Classe", "Grupo", "Modalidade", "Elemento", "Subelemento")
CHUNK = 200  # rows per MERGE: a UNION of more selects than the engine takes in one query fails
TITLE = 250  # the width of the tables' title columns


def level(code):
    if code[1:] == "0000000":
        return "Classe"
    if code[2:] == "000000":
        return "Grupo"
    if code[4:] == "0000":
        return "Modalidade"
    if code[6:] == "00":
        return "Elemento"
    return "Subelemento"


def parent(code):
    return {"Grupo": code[0] + "0000000", "Modalidade": code[:2] + "000000",
            "Elemento": code[:4] + "0000", "Subelemento": code[:6] + "00"}.get(level(code))


def read(paths):
    natures = collections.OrderedDict()
    for path in paths:
        lines = [l for l in pathlib.Path(path).read_text(encoding="utf-8").splitlines()
                 if l and not l.startswith("#")]
        if not lines or lines[0] != "codigo;descricao;nivel":
            sys.exit(f"{path}: the header must be codigo;descricao;nivel")
        for r in csv.DictReader(lines, delimiter=";"):
            code, title, printed = r["codigo"].strip(), r["descricao"].strip(), r["nivel"].strip()
            if not re.fullmatch(r"\d{8}", code) or not title:
                sys.exit(f"{path}: bad nature row: {r}")
            if len(title) > TITLE:
                sys.exit(f"{path}: {code}: title longer than {TITLE} characters")
            if printed and not printed.endswith(level(code)):
                sys.exit(f"{path}: {code} is a {level(code)}, the file says {printed}")
            if code in natures:
                sys.exit(f"{path}: {code} listed twice")
            natures[code] = title
    for code in natures:
        if parent(code) and parent(code) not in natures:
            sys.exit(f"{code}: its parent {parent(code)} is not listed")
    return natures


def choose(rows):
    """The title of one element (or pair) from its rows (code, title) in the list's order."""
    direct = [t for c, t in rows if c[2:4] == "90"]
    if direct:
        return direct[0]
    counts = collections.Counter(t for _, t in rows)
    best = max(counts.values())
    return next(t for _, t in rows if counts[t] == best)


def q(text):
    return "'" + text.replace("'", "''") + "'"


def merges(table, columns, widths, keys, items):
    out = []
    for start in range(0, len(items), CHUNK):
        selects = []
        for i, values in enumerate(items[start:start + CHUNK]):
            if i == 0:
                fields = ", ".join(f"CAST({q(v)} AS VARCHAR({w})) AS {c}"
                                   for v, c, w in zip(values, columns, widths))
            else:
                fields = ", ".join(q(v) for v in values)
            selects.append(f"    SELECT {fields} FROM RDB$DATABASE")
        on = " AND ".join(f"P.{k} = N.{k}" for k in keys)
        out.append(f"MERGE INTO {table} P\nUSING (\n" + "\n    UNION ALL\n".join(selects) +
                   f"\n) N ON {on}\nWHEN NOT MATCHED THEN INSERT ({', '.join(columns)})"
                   f" VALUES ({', '.join('N.' + c for c in columns)});\n")
    return out


def statements(natures):
    parts = lambda c: (c[0], c[1], c[2:4], c[4:6], c[6:8])  # noqa: E731
    upper = [parts(c)[:4] + (t,) for c, t in natures.items() if level(c) != "Subelemento"]
    subs = [parts(c) + (t,) for c, t in natures.items() if level(c) == "Subelemento"]
    elements, pairs = collections.OrderedDict(), collections.OrderedDict()
    for c, t in natures.items():
        if level(c) == "Elemento":
            elements.setdefault(c[4:6], []).append((c, t))
        elif level(c) == "Subelemento":
            pairs.setdefault((c[4:6], c[6:8]), []).append((c, t))
    nature = ["DES_C1", "DES_C2", "DES_C3", "DES_C4"]
    out = []
    out += merges("TI_DESPESA_PADRAO", nature + ["DESCRICAO"], [2, 2, 2, 2, TITLE], nature, upper)
    out += merges("TI_DESPESA_SUBELEMENTO_PADRAO", nature + ["DES_C5", "DESCRICAO"],
                  [2, 2, 2, 2, 2, TITLE], nature + ["DES_C5"], subs)
    out += merges("TI_ELEMENTO_PADRAO", ["ELDE_CODIGO", "ELDE_DESCRICAO"], [10, TITLE],
                  ["ELDE_CODIGO"], [(e, choose(r)) for e, r in sorted(elements.items())])
    out += merges("TI_SUBELEMENTO_PADRAO", ["SUB_ELEMENTO", "SUB_SUBELEMENTO", "SUB_DESCRICAO"],
                  [10, 10, TITLE], ["SUB_ELEMENTO", "SUB_SUBELEMENTO"],
                  [k + (choose(r),) for k, r in sorted(pairs.items())])
    return out


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: python3 tools/gen-national-expense-natures.py <natures.csv>... <out.sql>")
    inputs = [pathlib.Path(p).resolve() for p in sys.argv[1:-1]]
    names = ", ".join(os.path.relpath(p, os.path.dirname(schema_output.SCHEMA)) for p in inputs)
    schema_output.write(schema_output.target(),
                        f"-- The expense natures of {names}, written by"
                        " tools/gen-national-expense-natures.py; do not edit.\n" +
                        "".join(statements(read(inputs))))


if __name__ == "__main__":
    main()
