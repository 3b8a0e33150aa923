#!/usr/bin/env python3
"""Writes the MERGE of shipped statement lines for one layout file from a table of rows.

Each row: (statement, line, code, title, level, bold, hidden, base, dimension, items, sum,
positive, side, sign, figure). A statement none of whose rows sets a figure is written without
the FIGURA column. The output is a schema file of its own, <layout file>_lines.sql, applied
right after the hand-written layout file whose procedures read the lines; the build runs it at
configure time (cmake/EmbedSchema.cmake) and embeds the output with the schema files:

    python3 tools/gen-layout-seed.py tools/layouts/budget_law.py \
        build/generated/schema/22_layouts_budget_law_lines.sql
"""
import os
import runpy
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import schema_output  # noqa: E402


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
    if len(sys.argv) != 3:
        sys.exit("usage: python3 tools/gen-layout-seed.py tools/layouts/<table>.py <out.sql>")
    table = sys.argv[1]
    rows = runpy.run_path(table, init_globals={"line": line})["ROWS"]
    source = os.path.relpath(os.path.abspath(table), os.path.dirname(schema_output.SCHEMA))
    chunks = [f"-- The shipped statement lines of {source}, written by tools/gen-layout-seed.py;"
              " do not edit."]
    # One MERGE per statement keeps each statement's rows together and the statements short.
    for dem in dict.fromkeys(r[0] for r in rows):
        chunks.append(merge([r for r in rows if r[0] == dem]))
    schema_output.write(schema_output.target(), "\n\n".join(chunks) + "\n")


if __name__ == "__main__":
    main()
