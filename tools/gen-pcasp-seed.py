#!/usr/bin/env python3
"""Writes the rows of the national chart this build ships (PLANO_CONTASPCASP_LISTA) from the
national list's attributes and its titles.

Inputs, both under data/pcasp/ (sources in docs/areas/registers.md):
- pcasp_estendido_2026_atributos.csv: every account of the list by its nine-digit code, with
  the complementary-information group, the balance nature (Devedora, Credora, Credora/Devedora),
  the status, the level (Superior: a group; Último: an analytic account) and the financial
  indicator (Financeiro, Permanente, Financeiro/Permanente, "-");
- pcasp_estendido_2025_titulos.csv: the title of each account a public copy titles.

An account ships when it has a title; the accounts no public copy titles stay out (listed in
pcasp_2026_sem_titulo.csv). The book code is the nine digits and a last level "00"; the book
follows the class (1 to 4 patrimonial, 5 and 6 budget, 7 and 8 control); a title opening with
"(-)" marks a reducing account; a mixed nature keeps the side of the account's class (the other
side for a reducing account) and inverts; "Financeiro/Permanente" is the attribute that follows
the posting (TIPO_CALC_FINAN_MISTA 'X').

The lists are checked before anything is written: codes unique and well formed, every titled
account in the attributes list, every parent of a shipped account shipped, no analytic account
with a child. A list that fails the checks fails the configure step. The output, applied between
the tables (schema/08_national_pcasp.sql) and the mends and copies that read it
(schema/08_national_pcasp_exercises.sql):

    python3 tools/gen-pcasp-seed.py data/pcasp/pcasp_estendido_2026_atributos.csv \
        data/pcasp/pcasp_estendido_2025_titulos.csv build/generated/schema/08_national_pcasp_accounts.sql
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import schema_output  # noqa: E402

CHUNK = 150  # rows per INSERT ... SELECT: a union of a few hundred selects is still quick to prepare
# The seven levels of a nine-digit code: five of one digit, two of two.
BOUNDS = [(0, 1), (1, 2), (2, 3), (3, 4), (4, 5), (5, 7), (7, 9)]
NATURES = {"Devedora": "D", "Credora": "C", "Credora/Devedora": "M"}
LEVELS = {"Superior": "S", "Último": "A"}
FINANCIAL = {"Financeiro": "F", "Permanente": "P", "Financeiro/Permanente": "X", "-": ""}


def q(text):
    return "NULL" if text is None else "'" + str(text).replace("'", "''") + "'"


def level(code):
    last = 0
    for i, (a, b) in enumerate(BOUNDS):
        if code[a:b].strip("0"):
            last = i + 1
    return last


def parent(code):
    n = level(code)
    if n <= 1:
        return None
    a, b = BOUNDS[n - 1]
    return code[:a] + "0" * (b - a) + code[b:]


def lines(path):
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                yield number, line.split(";")


def read_attributes(path):
    accounts = {}
    for number, f in lines(path):
        if f[0] == "conta_contabil":
            continue
        if len(f) != 6:
            raise SystemExit(f"{path}:{number}: 6 campos esperados")
        code, _, natureza, _, nivel, financeiro = f
        if len(code) != 9 or not code.isdigit() or code in accounts:
            raise SystemExit(f"{path}:{number}: conta malformada ou repetida: {code}")
        if natureza not in NATURES or nivel not in LEVELS or financeiro not in FINANCIAL:
            raise SystemExit(f"{path}:{number}: atributo inválido")
        accounts[code] = (NATURES[natureza], LEVELS[nivel], FINANCIAL[financeiro])
    return accounts


def read_titles(path, accounts):
    titles = {}
    for number, f in lines(path):
        if f[0] == "conta":
            continue
        if len(f) != 4:
            raise SystemExit(f"{path}:{number}: 4 campos esperados")
        code, _, titulo, _ = f
        if code not in accounts:
            raise SystemExit(f"{path}:{number}: {code} não está na lista de atributos")
        if code in titles or not titulo.strip():
            raise SystemExit(f"{path}:{number}: título repetido ou vazio: {code}")
        titles[code] = titulo
    return titles


def rows(accounts, titles):
    out = []
    for code in sorted(titles):
        natureza, tipo, financeiro = accounts[code]
        p = parent(code)
        if p is not None and p not in titles:
            raise SystemExit(f"conta sem a conta superior: {code} ({p})")
        if p is not None and accounts[p][1] == "A":
            raise SystemExit(f"conta analítica com conta inferior: {p}")
        titulo = titles[code]
        redutora = "S" if titulo.startswith("(-)") else "N"
        class_side = "D" if code[0] in "1357" else "C"
        if redutora == "S":
            class_side = "C" if class_side == "D" else "D"
        book = "P" if code[0] in "1234" else "O" if code[0] in "56" else "C"
        out.append((code + "00", titulo, tipo, natureza if natureza != "M" else class_side, book,
                    redutora, financeiro if financeiro in ("F", "P") else None,
                    "X" if financeiro == "X" else None, "S" if natureza == "M" else None,
                    level(code), None if p is None else p + "00"))
    return out


COLUMNS = ("ETCE_CODIGO, ESPECIFICACAO, TIPO, TIPO_SALDO, TIPO_CONTA, TIPO_REDUTORA, TIPO_CALCULO_FINANC,"
           " TIPO_CALC_FINAN_MISTA, TIPO_INVERSAO_SALDO, NIVEL, ECTCE_PAI")
CASTS = ["VARCHAR(30)", "VARCHAR(250)", "VARCHAR(1)", "VARCHAR(1)", "VARCHAR(1)", "VARCHAR(1)",
         "VARCHAR(1)", "VARCHAR(1)", "VARCHAR(1)", "INTEGER", "VARCHAR(30)"]


def select(r, first):
    cols = [q(v) if not isinstance(v, int) else str(v) for v in r]
    if first:
        cols = [f"CAST({c} AS {t})" for c, t in zip(cols, CASTS)]
    return "    SELECT " + ", ".join(cols) + " FROM RDB$DATABASE"


def inserts(out):
    text = ["DELETE FROM PLANO_CONTASPCASP_LISTA;", ""]
    for start in range(0, len(out), CHUNK):
        chunk = out[start:start + CHUNK]
        text.append(f"INSERT INTO PLANO_CONTASPCASP_LISTA ({COLUMNS})")
        text.append("\n    UNION ALL\n".join(select(r, i == 0) for i, r in enumerate(chunk)) + ";")
        text.append("")
    return "\n".join(text)


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: python3 tools/gen-pcasp-seed.py <atributos.csv> <titulos.csv> <out.sql>")
    accounts = read_attributes(sys.argv[1])
    titles = read_titles(sys.argv[2], accounts)
    out = rows(accounts, titles)
    sources = ", ".join(os.path.relpath(os.path.abspath(p), os.path.dirname(schema_output.SCHEMA))
                        for p in sys.argv[1:3])
    schema_output.write(schema_output.target(),
                        f"-- The accounts of {sources}, written by tools/gen-pcasp-seed.py; do not edit.\n"
                        + inserts(out))


if __name__ == "__main__":
    main()
