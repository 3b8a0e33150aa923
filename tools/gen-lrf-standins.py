#!/usr/bin/env python3
"""Writes schema/22_lrf_annexes.sql, the stand-ins of the fiscal-responsibility annexes.

The annex groups (LRF_GRUPO, NCSP_ATUALIZA_ANEXO_TCE) and the fixed annex statements rest on the
customer's annex rules, which no table of this server describes: each procedure returns the rows
of its own table TORVANE_<procedure>, written the way tools/gen-budget-law-standins.py writes the
budget-law ones (the same function), and records its call through TORVANE_REGISTRA_CHAMADA.

    python3 tools/gen-lrf-standins.py      (rewrites the schema file)
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("budget_law_standins",
                                              os.path.join(HERE, "gen-budget-law-standins.py"))
standins = importlib.util.module_from_spec(spec)
spec.loader.exec_module(standins)

N, V, K = standins.N, standins.V, standins.K
LIST = ("ENTIDADES", "VARCHAR(2000)", "list")

PROCS = [
    # RREO annex of the restos a pagar by power and organ: its lines are the audit court's codes.
    ("SP_LRF_RREO_ANEXO_IX", [("EXERCICIO", "INTEGER", "exe"), ("MES", "INTEGER", "mes"), LIST],
     [("CODTCEMS", K), ("DESCRICAO", V), ("VALOR_P_ANTERIORES", N), ("VALOR_P", N),
      ("CANCELADO_P", N), ("PAGOS_P", N), ("APAGAR_P", N), ("VALOR_NP_ANTERIORES", N),
      ("VALOR_NP", N), ("CANCELADO_NP", N), ("LIQUIDADOS_NP", N), ("PAGOS_NP", N),
      ("APAGAR_NP", N)]),
    # RREO actuarial projection of the pension regime: the actuary's figures.
    ("SP_LRF_RREO_ANEXO_XIII", [("EXE_ANO", "INTEGER", "exe"), ("ANOS", "INTEGER", None), LIST],
     [("EXERCICIO", "INTEGER"), ("RECEITAS", N), ("DESPESAS", N), ("RESULTADO", N),
      ("SALDO", N)]),
    # RGF guarantees and counter-guarantees: the audit court's lines.
    ("RGF_ANEXO_III", [("ENTIDADE", "INTEGER", None), ("EXERCICIO", "INTEGER", "exe"),
                       ("MES", "INTEGER", "mes"), ("P4", "INTEGER", None), LIST,
                       ("PERIODO", "VARCHAR(1)", None)],
     [("GRUPO_XML", "INTEGER"), ("COD_TCEMS", K), ("DESCRICAO", V), ("SALDO_ANTERIOR", N),
      ("SALDO_1", N), ("SALDO_2", N), ("SALDO_3", N)]),
    # RGF simplified statement, block by block (A, P, D, G, O, R): the annex lines.
    ("RGF_ANEXO_VIII", [("EXERCICIO", "INTEGER", "exe"), ("MES", "INTEGER", "mes"),
                        ("ENTIDADE", "INTEGER", None), ("BLOCO", "VARCHAR(1)", "key:BLOCO"), LIST],
     [("LINHA", "INTEGER"), ("DESCRICAO", V), ("VALOR", N), ("PERCENTUAL", N), ("LIMITE", N)]),
    # Annual-accounts annexes 28 and 52 of the audit court: the court's lines.
    ("SP_LRF_BG_ANEXO28", [("EXE_ANO", "INTEGER", "exe"), LIST],
     [("GRUPO", "INTEGER"), ("SUBGRUPO", "INTEGER"), ("NUMERO", "INTEGER"), ("NUMERO_R", "INTEGER"),
      ("DESCRICAO", V), ("VALOR", N), ("INFORMACAOADICIONAL", V)]),
    ("SP_LRF_BG_ANEXO52", [("EXE_ANO", "INTEGER", "exe"), LIST],
     [("INFORMACAOADICIONAL", V), ("LINHA", "INTEGER"), ("ITENS", V), ("DESCRICAO", V),
      ("GRUPO", "INTEGER")]),
]

GROUPS = r"""-- The annex layouts: from which exercise an annex (number, type, send) has a new layout of its
-- groups. The print takes the latest layout year not after its exercise.
CREATE TABLE LRF_GRUPO (
    EXE_ANO INTEGER NOT NULL,
    NUMERO_ANEXO INTEGER NOT NULL,
    TIPO_ANEXO INTEGER NOT NULL,
    ENVIO INTEGER NOT NULL,
    DESCRICAO VARCHAR(250)
);

CREATE INDEX IDX_LRF_GRUPO_ANEXO ON LRF_GRUPO (NUMERO_ANEXO, TIPO_ANEXO, EXE_ANO);

GRANT ALL ON LRF_GRUPO TO ROLE SUBADMIN;

-- NCSP_ATUALIZA_ANEXO_TCE: the statement of one annex group, as the customer's database keeps
-- it. Its text is the row's SQL_TEXTO for the layout year, annex, type, send and group, with
-- {ANO} {ANEXO} {TIPO} {ENVIO} {MES} {GRUPO} {ENTIDADES} {PERIODO} replaced by the arguments.
CREATE TABLE TORVANE_NCSP_ATUALIZA_ANEXO_TCE (
    ID INTEGER NOT NULL,
    EXE_ANO INTEGER NOT NULL,
    NUMERO_ANEXO INTEGER NOT NULL,
    TIPO_ANEXO INTEGER NOT NULL,
    ENVIO INTEGER NOT NULL,
    GRUPO INTEGER NOT NULL,
    SQL_TEXTO VARCHAR(8000),
    CONSTRAINT PK_NCSP_ATUALIZA_ANEXO_TCE PRIMARY KEY (ID)
);

SET TERM ^ ;
CREATE OR ALTER PROCEDURE NCSP_ATUALIZA_ANEXO_TCE (
    ANO INTEGER,
    ANEXO INTEGER,
    TIPO INTEGER,
    ENVIO INTEGER,
    MES INTEGER,
    GRUPO INTEGER,
    ENTIDADES VARCHAR(2000),
    PERIODO VARCHAR(20))
RETURNS (
    SQL VARCHAR(8000))
AS
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('NCSP_ATUALIZA_ANEXO_TCE', COALESCE(CAST(:ANO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:ANEXO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:TIPO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:ENVIO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:MES AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:GRUPO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(:ENTIDADES, 'null') || ', ' || COALESCE(:PERIODO, 'null'));
    FOR SELECT D.SQL_TEXTO
      FROM TORVANE_NCSP_ATUALIZA_ANEXO_TCE D
     WHERE D.EXE_ANO = :ANO AND D.NUMERO_ANEXO = :ANEXO AND D.TIPO_ANEXO = :TIPO
       AND D.ENVIO = :ENVIO AND D.GRUPO = :GRUPO
     ORDER BY D.ID
      INTO :SQL
    DO
    BEGIN
        SQL = REPLACE(SQL, '{ANO}', COALESCE(CAST(:ANO AS VARCHAR(20)), ''));
        SQL = REPLACE(SQL, '{ANEXO}', COALESCE(CAST(:ANEXO AS VARCHAR(20)), ''));
        SQL = REPLACE(SQL, '{TIPO}', COALESCE(CAST(:TIPO AS VARCHAR(20)), ''));
        SQL = REPLACE(SQL, '{ENVIO}', COALESCE(CAST(:ENVIO AS VARCHAR(20)), ''));
        SQL = REPLACE(SQL, '{MES}', COALESCE(CAST(:MES AS VARCHAR(20)), ''));
        SQL = REPLACE(SQL, '{GRUPO}', COALESCE(CAST(:GRUPO AS VARCHAR(20)), ''));
        SQL = REPLACE(SQL, '{ENTIDADES}', COALESCE(:ENTIDADES, ''));
        SQL = REPLACE(SQL, '{PERIODO}', COALESCE(:PERIODO, ''));
        SUSPEND;
    END
END^
SET TERM ; ^

GRANT ALL ON TORVANE_NCSP_ATUALIZA_ANEXO_TCE TO ROLE SUBADMIN;
GRANT SELECT ON TORVANE_NCSP_ATUALIZA_ANEXO_TCE TO PROCEDURE NCSP_ATUALIZA_ANEXO_TCE;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE NCSP_ATUALIZA_ANEXO_TCE;
GRANT EXECUTE ON PROCEDURE NCSP_ATUALIZA_ANEXO_TCE TO ROLE SUBADMIN;
"""


def main():
    root = os.path.dirname(HERE)
    out = ["-- The stand-ins of the fiscal-responsibility annexes (RREO, RGF, the annual-accounts XML",
           "-- annexes and SIOPE): the annex layouts and group statements, and the fixed annex",
           "-- statements. Their lines rest on the customer's annex rules, so each returns the rows of",
           "-- its own table TORVANE_<procedure>.",
           "--",
           "-- Written by tools/gen-lrf-standins.py. Do not edit this file; edit the generator.",
           "", GROUPS]
    standins.PROCS = PROCS
    standins.write(out)
    with open(os.path.join(root, "schema", "22_lrf_annexes.sql"), "w", encoding="utf-8") as f:
        f.write("\n".join(out).rstrip("\n") + "\n")


if __name__ == "__main__":
    main()
