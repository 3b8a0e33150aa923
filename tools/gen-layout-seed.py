#!/usr/bin/env python3
"""Writes the MERGE of shipped statement lines for one layout file from a table of rows.

Each row: (statement, line, code, title, level, bold, hidden, base, dimension, items, sum,
positive, side, sign, figure). A statement none of whose rows sets a figure is written without
the FIGURA column. Used by the layout seed files' generators; the output goes between the
markers "-- lines:" and "-- end of lines" of the given schema file.

    python3 tools/gen-layout-seed.py schema/22_layouts_budget_law.sql tools/layouts/budget_law.py
"""
import runpy
import sys


def q(text):
    return "'" + str(text).replace("'", "''") + "'"


def merge(rows):
    out = ["MERGE INTO TORVANE_DEMONSTRATIVO_LINHA L", "USING ("]
    selects = []
    figuras = any(r[14] is not None for r in rows)
    for i, r in enumerate(rows):
        dem, linha, codigo, titulo, nivel, negrito, oculta, base, dim, itens, soma, pos, lado, sinal, fig = r
        lado_sql = "NULL" if lado is None else q(lado)
        fig_sql = "NULL" if fig is None else str(fig)
        if i == 0:
            selects.append(
                f"    SELECT CAST({q(dem)} AS VARCHAR(40)) AS DEMONSTRATIVO, {linha} AS LINHA,"
                f" CAST({q(codigo)} AS VARCHAR(20)) AS CODIGO, CAST({q(titulo)} AS VARCHAR(250)) AS TITULO,"
                f" {nivel} AS NIVEL, CAST({q(negrito)} AS VARCHAR(1)) AS NEGRITO,"
                f" CAST({q(oculta)} AS VARCHAR(1)) AS OCULTA, CAST({q(base)} AS VARCHAR(10)) AS BASE,"
                f" CAST({q(dim)} AS VARCHAR(10)) AS DIMENSAO, CAST({q(itens)} AS VARCHAR(1000)) AS ITENS,"
                f" CAST({q(soma)} AS VARCHAR(500)) AS SOMA, CAST({q(pos)} AS VARCHAR(1)) AS POSITIVO,"
                f" CAST({lado_sql} AS VARCHAR(1)) AS LADO, {sinal} AS SINAL"
                + (f", CAST({fig_sql} AS SMALLINT) AS FIGURA" if figuras else "") + " FROM RDB$DATABASE")
        else:
            selects.append(
                f"    SELECT {q(dem)}, {linha}, {q(codigo)}, {q(titulo)}, {nivel}, {q(negrito)},"
                f" {q(oculta)}, {q(base)}, {q(dim)}, {q(itens)}, {q(soma)}, {q(pos)}, {lado_sql},"
                f" {sinal}" + (f", {fig_sql}" if figuras else "") + " FROM RDB$DATABASE")
    out.append("\n    UNION ALL\n".join(selects))
    out.append(") S ON (L.ENT_CODIGO IS NULL AND L.DEMONSTRATIVO = S.DEMONSTRATIVO"
               " AND L.CODIGO = S.CODIGO)")
    out.append("WHEN NOT MATCHED THEN INSERT (DEMONSTRATIVO, LINHA, CODIGO, TITULO, NIVEL, NEGRITO,"
               " OCULTA, BASE, DIMENSAO, ITENS, SOMA, POSITIVO, LADO, SINAL"
               + (", FIGURA" if figuras else "") + ")")
    out.append("    VALUES (S.DEMONSTRATIVO, S.LINHA, S.CODIGO, S.TITULO, S.NIVEL, S.NEGRITO, S.OCULTA,"
               " S.BASE, S.DIMENSAO, S.ITENS, S.SOMA, S.POSITIVO, S.LADO, S.SINAL"
               + (", S.FIGURA" if figuras else "") + ");")
    return "\n".join(out)


def line(dem, linha, codigo, titulo, nivel=2, negrito="N", oculta="N", base="", dim="NATUREZA",
         itens="", soma="", pos="N", lado=None, sinal=1, figura=None):
    return (dem, linha, codigo, titulo, nivel, negrito, oculta, base, dim, itens, soma, pos, lado,
            sinal, figura)


def main():
    target, table = sys.argv[1], sys.argv[2]
    rows = runpy.run_path(table, init_globals={"line": line})["ROWS"]
    text = open(target, encoding="utf-8").read()
    start = text.index("-- lines:\n") + len("-- lines:\n")
    end = text.index("-- end of lines")
    chunks = []
    # One MERGE per statement keeps each statement's rows together and the statements short.
    for dem in dict.fromkeys(r[0] for r in rows):
        chunks.append(merge([r for r in rows if r[0] == dem]))
    text = text[:start] + "\n\n".join(chunks) + "\n" + text[end:]
    open(target, "w", encoding="utf-8").write(text)


if __name__ == "__main__":
    main()
