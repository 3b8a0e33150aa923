#!/usr/bin/env python3
"""Writes the MERGE of the shipped federal chart (PLANO_CONTASPCASP_PADRAO) from data/pcasp/pcasp.csv.

The list has one account a line, separated by ";": the national code as the list prints it
(seven levels, "1.1.1.1.1.06.01"), the title, S (synthetic) or A (analytic), the balance nature
(D, C, or M where the list gives it as mixed), the book (P patrimonial, O budget, C control),
S for a reducing account, and the financial attribute (F, P, X where it depends on the posting,
or empty). Lines starting with "#" are comments. The book's code is the national one without
its dots and with a last level "00"; the level and the parent follow from the code.

The list is checked before anything is written: codes unique and well formed, every parent in
the list, no analytic account with a child. The output is the schema file
08_national_pcasp_accounts.sql, applied between the table (schema/08_national_pcasp.sql) and
the mends and copies that read it (schema/08_national_pcasp_exercises.sql); the build runs it at
configure time (cmake/EmbedSchema.cmake) and embeds the output with the schema files:

    python3 tools/gen-pcasp-seed.py data/pcasp/pcasp.csv \
        build/generated/schema/08_national_pcasp_accounts.sql
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import schema_output  # noqa: E402

CHUNK = 80  # rows per MERGE: a union of a few hundred selects is still quick to prepare
WIDTHS = (1, 1, 1, 1, 1, 2, 2)


def q(text):
    return "NULL" if text is None else "'" + str(text).replace("'", "''") + "'"


def book_code(dotted):
    parts = dotted.split(".")
    if len(parts) != 7 or any(len(p) != w or not p.isdigit() for p, w in zip(parts, WIDTHS)):
        raise SystemExit(f"conta malformada: {dotted}")
    return "".join(parts) + "00"


def level(code):
    # The last level whose segment is not zero: segments 1..5 of one digit, 6..8 of two.
    bounds = [(0, 1), (1, 2), (2, 3), (3, 4), (4, 5), (5, 7), (7, 9), (9, 11)]
    last = 0
    for i, (a, b) in enumerate(bounds):
        if code[a:b].strip("0"):
            last = i + 1
    return last


def parent(code):
    bounds = [(0, 1), (1, 2), (2, 3), (3, 4), (4, 5), (5, 7), (7, 9), (9, 11)]
    n = level(code)
    if n <= 1:
        return None
    a, b = bounds[n - 1]
    return code[:a] + "0" * (b - a) + code[b:]


def read(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split(";")
            if fields[0] == "conta":
                continue
            if len(fields) != 7:
                raise SystemExit(f"{path}:{number}: 7 campos esperados")
            conta, titulo, tipo, natureza, livro, redutora, financeiro = fields
            if tipo not in ("S", "A") or natureza not in ("D", "C", "M") or livro not in ("P", "O", "C") \
                    or redutora not in ("S", "N") or financeiro not in ("", "F", "P", "X"):
                raise SystemExit(f"{path}:{number}: atributo inválido")
            rows.append((book_code(conta), titulo, tipo, natureza, livro, redutora, financeiro))
    return rows


def check(rows):
    codes = {}
    for r in rows:
        if r[0] in codes:
            raise SystemExit(f"conta repetida: {r[0]}")
        codes[r[0]] = r
    for r in rows:
        p = parent(r[0])
        if p is not None and p not in codes:
            raise SystemExit(f"conta sem a conta superior: {r[0]} ({p})")
        if p is not None and codes[p][2] == "A":
            raise SystemExit(f"conta analítica com conta inferior: {p}")


def values(r, first):
    code, titulo, tipo, natureza, livro, redutora, financeiro = r
    # A mixed nature keeps the side of the account's class (the other side for a reducing
    # account) and may invert.
    class_side = "D" if code[0] in "1357" else "C"
    if redutora == "S":
        class_side = "C" if class_side == "D" else "D"
    saldo = natureza if natureza != "M" else class_side
    inversao = "S" if natureza == "M" else None
    financ = financeiro if financeiro in ("F", "P") else None
    mista = "X" if financeiro == "X" else None
    cols = [q(code), q(titulo), q(tipo), q(saldo), q(livro), q(redutora), q(financ), q(mista),
            q(inversao), str(level(code)), q(parent(code))]
    if first:
        casts = ["VARCHAR(30)", "VARCHAR(250)", "VARCHAR(1)", "VARCHAR(1)", "VARCHAR(1)",
                 "VARCHAR(1)", "VARCHAR(1)", "VARCHAR(1)", "VARCHAR(1)", "INTEGER", "VARCHAR(30)"]
        cols = [f"CAST({c} AS {t})" for c, t in zip(cols, casts)]
    return "    SELECT " + ", ".join(cols) + " FROM RDB$DATABASE"


COLUMNS = ("ETCE_CODIGO, ESPECIFICACAO, TIPO, TIPO_SALDO, TIPO_CONTA, TIPO_REDUTORA, TIPO_CALCULO_FINANC,"
           " TIPO_CALC_FINAN_MISTA, TIPO_INVERSAO_SALDO, NIVEL, ECTCE_PAI")


def merges(rows):
    out = []
    for start in range(0, len(rows), CHUNK):
        chunk = rows[start:start + CHUNK]
        out.append("MERGE INTO PLANO_CONTASPCASP_PADRAO P")
        out.append("USING (")
        out.append("\n    UNION ALL\n".join(values(r, i == 0) for i, r in enumerate(chunk)))
        out.append(f") AS S ({COLUMNS})")
        out.append("ON P.ETCE_CODIGO = S.ETCE_CODIGO")
        out.append(f"WHEN NOT MATCHED THEN INSERT ({COLUMNS})")
        out.append("    VALUES (" + ", ".join("S." + c.strip() for c in COLUMNS.split(",")) + ");")
        out.append("")
    return "\n".join(out)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: python3 tools/gen-pcasp-seed.py data/pcasp/pcasp.csv <out.sql>")
    csv_path = sys.argv[1]
    rows = read(csv_path)
    check(rows)
    source = os.path.relpath(os.path.abspath(csv_path), os.path.dirname(schema_output.SCHEMA))
    schema_output.write(schema_output.target(),
                        f"-- The accounts of {source}, written by tools/gen-pcasp-seed.py; do not edit.\n"
                        + merges(rows))


if __name__ == "__main__":
    main()
