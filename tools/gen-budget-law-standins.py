#!/usr/bin/env python3
"""Writes 22_budget_law_reports.sql, the filled stand-ins of the budget-law reports.

Each filled stand-in returns the rows of its own table TORVANE_<procedure> (cut to Firebird 3's
31 characters): the procedure's outputs plus ENT_CODIGO, EXE_ANO, MES and the level keys of the
call. A row counts when its entity is in the call's list (blanks around the codes tolerated), its
exercise is the call's and its MES not after the call's month; a key argument keeps the rows of
that key. Every call is recorded through TORVANE_REGISTRA_CHAMADA.

    python3 tools/gen-budget-law-standins.py build/generated/schema/22_budget_law_reports.sql

The build runs it at configure time and embeds the output with the schema files. The computed
stand-ins of the same reports are written by hand in tools/budget-law-computed.sql, which
follows the filled ones in the output.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import schema_output  # noqa: E402

N = "NUMERIC(15, 2)"
V = "VARCHAR(250)"
K = "VARCHAR(20)"

# Roles of an input: exe (EXE_ANO =), mes (MES <=), mesdata (MES <= month of the date), list
# (ENT_CODIGO in it), ent (ENT_CODIGO =, for a call without a list), key:<COL> (COL =), or None.
# An input with a default is written "name TYPE = default".
LINHA = [("LINHA", "INTEGER")]
TWO_SIDED = LINHA + [("A_DESCRICAO", V), ("A_VALOR", N), ("P_DESCRICAO", V), ("P_VALOR", N)]
PROCS = [
    # Annex lines of the budget law (Lei 4.320): the customer's annex rules. Annex 1 and its
    # summary are computed from their layouts (schema/22_layouts_budget_law.sql), annex 2 of
    # revenue and of consolidated expense from theirs (schema/22_layouts_budget_law_annex2.sql),
    # annexes 6 to 9 from the appropriations (schema/22_layouts_budget_law_programme.sql).
    # Annex 16: the funded-debt contracts and their balances are not kept here.
    ("CON_ANEXO16", [("ENTIDADE", "INTEGER", None), ("EXERCICIO", "INTEGER", "exe"),
                     ("MES", "INTEGER", "mes"), ("CONSOLIDADO", "INTEGER", None),
                     ("PARTE", "VARCHAR(1)", "key:PARTE"), ("ENTIDADES", "VARCHAR(2000)", "list")],
     LINHA + [("DESCRICAO", V), ("SALDO_ANTERIOR", N), ("EMISSAO", N), ("RESGATE", N),
              ("SALDO_ATUAL", N)]),
    # Balance sheets and statements (up to 2014): the customer's closing rules. The financial
    # trial balance (CON_BF, CON_BF_JUNTA) is in schema/22_layouts_financial_trial_balance.sql,
    # the active debt (CON_BAL_DIVIDA_ATIVA, _ANALIT) in schema/22_budget_law_active_debt.sql,
    # both computed from 2015 and with their own old-chart rows before.
    ("CON_BAL_FIN_JUNTA", [("MES", "INTEGER", "mes"), ("ENTIDADE", "INTEGER", None),
                           ("EXERCICIO", "INTEGER", "exe"), ("CONSOLIDADO", "INTEGER", None),
                           ("PARAMETRO", "INTEGER", None), ("PARTE", "VARCHAR(1)", "key:PARTE"),
                           ("ENTIDADES", "VARCHAR(2000)", "list"), ("DATA_FINAL", "DATE", None)],
     TWO_SIDED),
    ("CON_BAL_PATR_JUNTA", [("MES", "INTEGER", "mes"), ("ENTIDADE", "INTEGER", None),
                            ("EXERCICIO", "INTEGER", "exe"), ("CONSOLIDADO", "INTEGER", None),
                            ("P", "INTEGER", None), ("PARTE", "VARCHAR(1)", "key:PARTE"),
                            ("ENTIDADES", "VARCHAR(2000)", "list"), ("DATA_FINAL", "DATE", None)],
     TWO_SIDED),
    ("CON_BAL_VP_JUNTA", [("MES", "INTEGER", "mes"), ("ENTIDADE", "INTEGER", None),
                          ("EXERCICIO", "INTEGER", "exe"), ("CONSOLIDADO", "INTEGER", None),
                          ("P", "INTEGER", None), ("PARTE", "VARCHAR(1)", "key:PARTE"),
                          ("ENTIDADES", "VARCHAR(2000)", "list")],
     TWO_SIDED),
    ("CON_BAL_ORC", [("ENTIDADE", "INTEGER", None), ("EXERCICIO", "INTEGER", "exe"),
                     ("MES", "INTEGER", "mes"), ("CONSOLIDADO", "INTEGER", None),
                     ("P", "INTEGER", None), ("ANUTIPO", "VARCHAR(10)", None),
                     ("ENTIDADES", "VARCHAR(2000)", "list"), ("DATA_FINAL", "DATE", None)],
     LINHA + [("R_DESCRICAO", V), ("R_PREVISAO", N), ("R_EXECUCAO", N), ("R_DIFERENCA", N),
              ("D_DESCRICAO", V), ("D_FIXACAO", N), ("D_EXECUCAO", N), ("D_DIFERENCA", N)]),
    # The pension regime's monthly statement (SP_REL_DEMONSTRATIVO_MENSAL) is in
    # schema/22_budget_law_rpps_monthly.sql, computed from 2015.
    # Permanent assets: in schema/22_layouts_asset_statements.sql, computed from 2015 from the
    # journal and with its own old-chart rows before.
]


def table_of(proc):
    bare = proc.strip('"').upper()
    return ("TORVANE_" + bare)[:31]


def write(out, procs=None):
    tables = set()
    for proc, inputs, outputs in (PROCS if procs is None else procs):
        table = table_of(proc)
        assert table not in tables, table
        tables.add(table)
        keys = [role.split(":")[1] for _, _, role in inputs if role and role.startswith("key:")]
        out.append(f"-- {proc}: its rows as the customer's database would give them.")
        cols = ["    ID INTEGER NOT NULL"]
        if inputs:
            cols += ["    ENT_CODIGO INTEGER", "    EXE_ANO INTEGER", "    MES INTEGER"]
        for key in keys:
            typ = next(t for n, t, r in inputs if r == "key:" + key)
            if not any(o == key for o, _ in outputs):
                cols.append(f"    {key} {typ}")
        # An output named as a fixed column (ENT_CODIGO, EXE_ANO, MES) is that column.
        cols += [f"    {n} {t}" for n, t in outputs
                 if not inputs or n not in ("ENT_CODIGO", "EXE_ANO", "MES")]
        out.append(f"CREATE TABLE {table} (\n" + ",\n".join(cols) +
                   f",\n    CONSTRAINT PK_{table[8:][:23]} PRIMARY KEY (ID)\n);\n")
        out.append("SET TERM ^ ;")
        params = []
        for n, t, _ in inputs:
            params.append(f"    {n} {t.replace(' = ', ' = ')}")
        head = f"CREATE OR ALTER PROCEDURE {proc}"
        if params:
            head += " (\n" + ",\n".join(params) + ")"
        out.append(head + "\nRETURNS (\n" + ",\n".join(f"    {n} {t}" for n, t in outputs) + ")\nAS\nBEGIN")
        name = proc.strip('"')
        if inputs:
            parts = " || ', ' || ".join(
                f"COALESCE(CAST(:{n} AS VARCHAR(2000)), 'null')" for n, _, _ in inputs)
            out.append(f"    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('{name}', {parts});")
        else:
            out.append(f"    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('{name}', '');")
        where = []
        for n, _, role in inputs:
            if role == "exe":
                where.append(f"D.EXE_ANO = :{n}")
            elif role == "mes":
                where.append(f"D.MES <= :{n}")
            elif role == "mesdata":
                where.append(f"D.MES <= EXTRACT(MONTH FROM :{n})")
            elif role == "list":
                where.append(f"POSITION(',' || D.ENT_CODIGO || ',' IN REPLACE(:{n}, ' ', '')) > 0")
            elif role == "ent":
                where.append(f"D.ENT_CODIGO = :{n}")
            elif role and role.startswith("key:"):
                where.append(f"D.{role[4:]} = :{n}")
        sel = ", ".join("D." + n for n, _ in outputs)
        into = ", ".join(":" + n for n, _ in outputs)
        cond = ("\n     WHERE " + "\n       AND ".join(where)) if where else ""
        out.append(f"    FOR SELECT {sel}\n      FROM {table} D{cond}\n     ORDER BY D.ID\n"
                   f"      INTO {into}\n    DO\n        SUSPEND;\nEND^\nSET TERM ; ^\n")
        out.append(f"GRANT ALL ON {table} TO ROLE SUBADMIN;")
        out.append(f"GRANT SELECT ON {table} TO PROCEDURE {proc};")
        out.append(f"GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE {proc};")
        out.append(f"GRANT EXECUTE ON PROCEDURE {proc} TO ROLE SUBADMIN;\n")


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    here = os.path.join(root, "tools", "budget-law-computed.sql")
    out = ["-- The stand-ins of the budget-law (Lei 4.320) reports: annexes, balance sheets up to",
           "-- 2014, trial balances and the pension regime's monthly statement.",
           "--",
           "-- Written by tools/gen-budget-law-standins.py: the filled stand-ins first (the annex",
           "-- lines and statements rest on the customer's own rules), then the computed ones. Do not",
           "-- edit this file; edit the generator or tools/budget-law-computed.sql.",
           ""]
    write(out)
    out.append(open(here, encoding="utf-8").read())
    schema_output.write(schema_output.target(), "\n".join(out))


if __name__ == "__main__":
    main()
