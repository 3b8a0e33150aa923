#!/usr/bin/env python3
"""Writes 22_lrf_annexes.sql, the stand-ins of the fiscal-responsibility annexes.

The annex groups (LRF_GRUPO, NCSP_ATUALIZA_ANEXO_TCE) and the fixed annex statements rest on the
customer's annex rules, which no table of this server describes: each procedure returns the rows
of its own table TORVANE_<procedure>, written the way tools/gen-budget-law-standins.py writes the
budget-law ones (the same function), and records its call through TORVANE_REGISTRA_CHAMADA. The
restos statement (SP_LRF_RREO_ANEXO_IX) follows from the restos documents and the bank-accounts
annex (SP_LRF_BG_ANEXO28) from the accounts and their postings: both are computed (COMPUTED
below).

    python3 tools/gen-lrf-standins.py build/generated/schema/22_lrf_annexes.sql

The build runs it at configure time and embeds the output with the schema files.
"""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("budget_law_standins",
                                              os.path.join(HERE, "gen-budget-law-standins.py"))
standins = importlib.util.module_from_spec(spec)
spec.loader.exec_module(standins)
sys.path.insert(0, HERE)
import schema_output  # noqa: E402

N, V, K = standins.N, standins.V, standins.K
LIST = ("ENTIDADES", "VARCHAR(2000)", "list")

PROCS = [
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
    # Annual-accounts annex 52 of the audit court: the court's lines.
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

-- NCSP_ATUALIZA_ANEXO_TCE: the statement of one annex group. Its text is the customer's row
-- (TORVANE_NCSP_ATUALIZA_ANEXO_TCE) for the layout year, annex, type, send and group; where the
-- customer keeps none, the shipped row (TORVANE_GRUPO_ANEXO_PADRAO) of the latest edition not
-- after the layout year. {ANO} {ANEXO} {TIPO} {ENVIO} {MES} {GRUPO} {ENTIDADES} {PERIODO} in
-- the text are replaced by the arguments.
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

-- The group statements this server ships, one per edition (EXE_ANO: the first exercise the
-- edition's layout applies to), annex, type, send and group. They read the declared statement
-- lines (TORVANE_AVALIA_DEMONSTRATIVO) or a computed statement; the seed files
-- schema/22_lrf_groups_*.sql write them.
CREATE TABLE TORVANE_GRUPO_ANEXO_PADRAO (
    EXE_ANO INTEGER NOT NULL,
    NUMERO_ANEXO INTEGER NOT NULL,
    TIPO_ANEXO INTEGER NOT NULL,
    ENVIO INTEGER NOT NULL,
    GRUPO INTEGER NOT NULL,
    SQL_TEXTO VARCHAR(8000) NOT NULL,
    CONSTRAINT PK_GRUPO_ANEXO_PADRAO PRIMARY KEY (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO, GRUPO)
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
DECLARE VARIABLE ACHOU SMALLINT = 0;
DECLARE VARIABLE EDICAO INTEGER;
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
        ACHOU = 1;
        SUSPEND;
    END
    IF (ACHOU = 1) THEN
        EXIT;
    SELECT MAX(P.EXE_ANO)
      FROM TORVANE_GRUPO_ANEXO_PADRAO P
     WHERE P.EXE_ANO <= :ANO AND P.NUMERO_ANEXO = :ANEXO AND P.TIPO_ANEXO = :TIPO
       AND P.ENVIO = :ENVIO AND P.GRUPO = :GRUPO
      INTO :EDICAO;
    FOR SELECT P.SQL_TEXTO
      FROM TORVANE_GRUPO_ANEXO_PADRAO P
     WHERE P.EXE_ANO = :EDICAO AND P.NUMERO_ANEXO = :ANEXO AND P.TIPO_ANEXO = :TIPO
       AND P.ENVIO = :ENVIO AND P.GRUPO = :GRUPO
      INTO :SQL
    DO
        SUSPEND;
END^
SET TERM ; ^

GRANT ALL ON TORVANE_NCSP_ATUALIZA_ANEXO_TCE TO ROLE SUBADMIN;
GRANT SELECT ON TORVANE_NCSP_ATUALIZA_ANEXO_TCE TO PROCEDURE NCSP_ATUALIZA_ANEXO_TCE;
GRANT ALL ON TORVANE_GRUPO_ANEXO_PADRAO TO ROLE SUBADMIN;
GRANT SELECT ON TORVANE_GRUPO_ANEXO_PADRAO TO PROCEDURE NCSP_ATUALIZA_ANEXO_TCE;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE NCSP_ATUALIZA_ANEXO_TCE;
GRANT EXECUTE ON PROCEDURE NCSP_ATUALIZA_ANEXO_TCE TO ROLE SUBADMIN;
"""

COMPUTED = r"""-- SP_LRF_RREO_ANEXO_IX: the restos a pagar of the exercise by power and organ (RREO annex 7 of
-- the Manual de Demonstrativos Fiscais), from TORVANE_RESTOS_EMPENHOS up to the last day of the
-- month, the one figure every restos report reads. The lines, in the order of CODTCEMS:
--   '1'    "RESTOS A PAGAR (EXCETO INTRA-ORÇAMENTÁRIOS) (I)", every modality but 91;
--   '1.1'  "PODER EXECUTIVO", '1.2' "PODER LEGISLATIVO": the power of each listed entity
--          (TORVANE_PODER_ENTIDADE), printed where the list has an entity of it;
--   '1.1.<entity>.<organ>' "<organ> - <name>": each organ of the entity's budget (TBO_ORGAO of
--          the exercise, named by its row of unit '000' or else by its first unit) and each organ
--          a restos names, under the power of its entity; the organ of a restos keeps the name
--          the register gave it in the restos' own exercise (the latest of its restos), which a
--          later budget may no longer hold, else the exercise's name;
--   '2'    "RESTOS A PAGAR (INTRA-ORÇAMENTÁRIOS) (II)", modality 91, with the same powers and
--          the organs that have intra-budget restos;
--   '3'    "TOTAL (III) = (I + II)".
-- Processed (_P) and not processed (_NP): those committed before the previous exercise
-- (_ANTERIORES) and in it, cancelled, liquidated (not processed only), paid and to pay
-- (inscribed less cancelled less paid); SALDO_TOTAL, both to pay. A line of a power or part
-- adds the lines below it.
CREATE GLOBAL TEMPORARY TABLE TORVANE_RESTOS_ORGAO (
    PARTE INTEGER,
    LEGISLATIVO INTEGER,
    ENT_CODIGO INTEGER,
    ORGAO VARCHAR(10),
    ANO INTEGER,
    VALOR_P_ANTERIORES NUMERIC(15, 2),
    VALOR_P NUMERIC(15, 2),
    CANCELADO_P NUMERIC(15, 2),
    PAGOS_P NUMERIC(15, 2),
    APAGAR_P NUMERIC(15, 2),
    VALOR_NP_ANTERIORES NUMERIC(15, 2),
    VALOR_NP NUMERIC(15, 2),
    CANCELADO_NP NUMERIC(15, 2),
    LIQUIDADOS_NP NUMERIC(15, 2),
    PAGOS_NP NUMERIC(15, 2),
    APAGAR_NP NUMERIC(15, 2)
) ON COMMIT DELETE ROWS;

SET TERM ^ ;
CREATE OR ALTER PROCEDURE SP_LRF_RREO_ANEXO_IX (
    EXERCICIO INTEGER,
    MES INTEGER,
    ENTIDADES VARCHAR(2000))
RETURNS (
    CODTCEMS VARCHAR(20),
    DESCRICAO VARCHAR(250),
    VALOR_P_ANTERIORES NUMERIC(15, 2),
    VALOR_P NUMERIC(15, 2),
    CANCELADO_P NUMERIC(15, 2),
    PAGOS_P NUMERIC(15, 2),
    APAGAR_P NUMERIC(15, 2),
    VALOR_NP_ANTERIORES NUMERIC(15, 2),
    VALOR_NP NUMERIC(15, 2),
    CANCELADO_NP NUMERIC(15, 2),
    LIQUIDADOS_NP NUMERIC(15, 2),
    PAGOS_NP NUMERIC(15, 2),
    APAGAR_NP NUMERIC(15, 2),
    SALDO_TOTAL NUMERIC(15, 2))
AS
DECLARE VARIABLE V_LISTA VARCHAR(2000);
DECLARE VARIABLE V_ANO INTEGER;
DECLARE VARIABLE V_DATA DATE;
DECLARE VARIABLE V_ENT INTEGER;
DECLARE VARIABLE V_LEG INTEGER;
DECLARE VARIABLE V_ORGAO VARCHAR(10);
DECLARE VARIABLE V_PARTE INTEGER;
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('SP_LRF_RREO_ANEXO_IX', COALESCE(CAST(:EXERCICIO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:MES AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:ENTIDADES AS VARCHAR(2000)), 'null'));
    V_LISTA = REPLACE(COALESCE(:ENTIDADES, ''), ' ', '');
    V_DATA = DATEADD(-1 DAY TO DATEADD(MINVALUE(MAXVALUE(COALESCE(:MES, 0), 0), 12) MONTH TO
                                         CAST(:EXERCICIO || '-01-01' AS DATE)));
    DELETE FROM TORVANE_RESTOS_ORGAO;
    -- The restos of each entity, organ and part.
    FOR SELECT R.ENT_CODIGO, LPAD(TRIM(COALESCE(R.DES_ORGAO, '')), 2, '0'),
               IIF(SUBSTRING(R.NATUREZA_DESPESA FROM 5 FOR 2) = '91', 2, 1),
               SUM(IIF(R.TIPO = 'P' AND R.EMP_ANO < :EXERCICIO - 1, R.INSCRITO, 0)),
               SUM(IIF(R.TIPO = 'P' AND R.EMP_ANO >= :EXERCICIO - 1, R.INSCRITO, 0)),
               SUM(IIF(R.TIPO = 'P', R.ANULADO, 0)), SUM(IIF(R.TIPO = 'P', R.PAGO, 0)),
               SUM(IIF(R.TIPO = 'P', R.APAGAR, 0)),
               SUM(IIF(R.TIPO = 'NP' AND R.EMP_ANO < :EXERCICIO - 1, R.INSCRITO, 0)),
               SUM(IIF(R.TIPO = 'NP' AND R.EMP_ANO >= :EXERCICIO - 1, R.INSCRITO, 0)),
               SUM(IIF(R.TIPO = 'NP', R.ANULADO, 0)), SUM(IIF(R.TIPO = 'NP', R.LIQUIDADO, 0)),
               SUM(IIF(R.TIPO = 'NP', R.PAGO, 0)), SUM(IIF(R.TIPO = 'NP', R.APAGAR, 0)),
               MAX(R.EMP_ANO)
          FROM TORVANE_RESTOS_EMPENHOS(',' || TRIM(BOTH ',' FROM :V_LISTA) || ',', :EXERCICIO, :V_DATA) R
         GROUP BY 1, 2, 3
          INTO :V_ENT, :V_ORGAO, :V_PARTE, :VALOR_P_ANTERIORES, :VALOR_P, :CANCELADO_P, :PAGOS_P,
               :APAGAR_P, :VALOR_NP_ANTERIORES, :VALOR_NP, :CANCELADO_NP, :LIQUIDADOS_NP,
               :PAGOS_NP, :APAGAR_NP, :V_ANO
    DO
        INSERT INTO TORVANE_RESTOS_ORGAO (PARTE, ENT_CODIGO, ORGAO, ANO, VALOR_P_ANTERIORES,
                                          VALOR_P, CANCELADO_P, PAGOS_P, APAGAR_P,
                                          VALOR_NP_ANTERIORES, VALOR_NP, CANCELADO_NP,
                                          LIQUIDADOS_NP, PAGOS_NP, APAGAR_NP)
        VALUES (:V_PARTE, :V_ENT, :V_ORGAO, :V_ANO, :VALOR_P_ANTERIORES, :VALOR_P, :CANCELADO_P,
                :PAGOS_P, :APAGAR_P, :VALOR_NP_ANTERIORES, :VALOR_NP, :CANCELADO_NP,
                :LIQUIDADOS_NP, :PAGOS_NP, :APAGAR_NP);
    -- Every organ of the budget has its line among the restos except intra-budget, with or
    -- without restos.
    FOR SELECT DISTINCT O.ENT_CODIGO, LPAD(TRIM(O.ORG_ORGAO), 2, '0') FROM TBO_ORGAO O
         WHERE O.EXE_ANO = :EXERCICIO AND POSITION(',' || O.ENT_CODIGO || ',' IN :V_LISTA) > 0
           AND TRIM(COALESCE(O.ORG_ORGAO, '')) <> ''
          INTO :V_ENT, :V_ORGAO
    DO
        IF (NOT EXISTS (SELECT 1 FROM TORVANE_RESTOS_ORGAO T
                         WHERE T.PARTE = 1 AND T.ENT_CODIGO = :V_ENT AND T.ORGAO = :V_ORGAO)) THEN
            INSERT INTO TORVANE_RESTOS_ORGAO (PARTE, ENT_CODIGO, ORGAO, VALOR_P_ANTERIORES,
                                              VALOR_P, CANCELADO_P, PAGOS_P, APAGAR_P,
                                              VALOR_NP_ANTERIORES, VALOR_NP, CANCELADO_NP,
                                              LIQUIDADOS_NP, PAGOS_NP, APAGAR_NP)
            VALUES (1, :V_ENT, :V_ORGAO, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    -- The power of each entity, read where the fiscal reports read it (a later schema file).
    FOR SELECT DISTINCT T.ENT_CODIGO FROM TORVANE_RESTOS_ORGAO T INTO :V_ENT
    DO
    BEGIN
        V_LEG = 0;
        EXECUTE STATEMENT ('SELECT LEGISLATIVO FROM TORVANE_PODER_ENTIDADE(?)') (:V_ENT)
            INTO :V_LEG;
        UPDATE TORVANE_RESTOS_ORGAO SET LEGISLATIVO = COALESCE(:V_LEG, 0)
         WHERE ENT_CODIGO = :V_ENT;
    END
    -- The parts, each with its powers and their organs, then the total.
    V_PARTE = 1;
    WHILE (V_PARTE <= 3) DO
    BEGIN
        SELECT COALESCE(SUM(T.VALOR_P_ANTERIORES), 0), COALESCE(SUM(T.VALOR_P), 0),
               COALESCE(SUM(T.CANCELADO_P), 0), COALESCE(SUM(T.PAGOS_P), 0),
               COALESCE(SUM(T.APAGAR_P), 0), COALESCE(SUM(T.VALOR_NP_ANTERIORES), 0),
               COALESCE(SUM(T.VALOR_NP), 0), COALESCE(SUM(T.CANCELADO_NP), 0),
               COALESCE(SUM(T.LIQUIDADOS_NP), 0), COALESCE(SUM(T.PAGOS_NP), 0),
               COALESCE(SUM(T.APAGAR_NP), 0)
          FROM TORVANE_RESTOS_ORGAO T WHERE :V_PARTE = 3 OR T.PARTE = :V_PARTE
          INTO :VALOR_P_ANTERIORES, :VALOR_P, :CANCELADO_P, :PAGOS_P, :APAGAR_P,
               :VALOR_NP_ANTERIORES, :VALOR_NP, :CANCELADO_NP, :LIQUIDADOS_NP, :PAGOS_NP,
               :APAGAR_NP;
        SALDO_TOTAL = APAGAR_P + APAGAR_NP;
        CODTCEMS = V_PARTE;
        DESCRICAO = DECODE(V_PARTE, 1, 'RESTOS A PAGAR (EXCETO INTRA-ORÇAMENTÁRIOS) (I)',
                           2, 'RESTOS A PAGAR (INTRA-ORÇAMENTÁRIOS) (II)', 'TOTAL (III) = (I + II)');
        SUSPEND;
        IF (V_PARTE < 3) THEN
            FOR SELECT DISTINCT T.LEGISLATIVO FROM TORVANE_RESTOS_ORGAO T ORDER BY 1 INTO :V_LEG
            DO
            BEGIN
                SELECT COALESCE(SUM(T.VALOR_P_ANTERIORES), 0), COALESCE(SUM(T.VALOR_P), 0),
                       COALESCE(SUM(T.CANCELADO_P), 0), COALESCE(SUM(T.PAGOS_P), 0),
                       COALESCE(SUM(T.APAGAR_P), 0), COALESCE(SUM(T.VALOR_NP_ANTERIORES), 0),
                       COALESCE(SUM(T.VALOR_NP), 0), COALESCE(SUM(T.CANCELADO_NP), 0),
                       COALESCE(SUM(T.LIQUIDADOS_NP), 0), COALESCE(SUM(T.PAGOS_NP), 0),
                       COALESCE(SUM(T.APAGAR_NP), 0)
                  FROM TORVANE_RESTOS_ORGAO T WHERE T.PARTE = :V_PARTE AND T.LEGISLATIVO = :V_LEG
                  INTO :VALOR_P_ANTERIORES, :VALOR_P, :CANCELADO_P, :PAGOS_P, :APAGAR_P,
                       :VALOR_NP_ANTERIORES, :VALOR_NP, :CANCELADO_NP, :LIQUIDADOS_NP, :PAGOS_NP,
                       :APAGAR_NP;
                SALDO_TOTAL = APAGAR_P + APAGAR_NP;
                CODTCEMS = V_PARTE || '.' || (V_LEG + 1);
                DESCRICAO = IIF(V_LEG = 1, 'PODER LEGISLATIVO', 'PODER EXECUTIVO');
                SUSPEND;
                FOR SELECT T.ENT_CODIGO, T.ORGAO, T.ANO, T.VALOR_P_ANTERIORES, T.VALOR_P, T.CANCELADO_P,
                           T.PAGOS_P, T.APAGAR_P, T.VALOR_NP_ANTERIORES, T.VALOR_NP,
                           T.CANCELADO_NP, T.LIQUIDADOS_NP, T.PAGOS_NP, T.APAGAR_NP
                      FROM TORVANE_RESTOS_ORGAO T
                     WHERE T.PARTE = :V_PARTE AND T.LEGISLATIVO = :V_LEG
                     ORDER BY T.ENT_CODIGO, T.ORGAO
                      INTO :V_ENT, :V_ORGAO, :V_ANO, :VALOR_P_ANTERIORES, :VALOR_P, :CANCELADO_P,
                           :PAGOS_P, :APAGAR_P, :VALOR_NP_ANTERIORES, :VALOR_NP, :CANCELADO_NP,
                           :LIQUIDADOS_NP, :PAGOS_NP, :APAGAR_NP
                DO
                BEGIN
                    CODTCEMS = V_PARTE || '.' || (V_LEG + 1) || '.' || LPAD(V_ENT, 4, '0') || '.'
                               || V_ORGAO;
                    SALDO_TOTAL = APAGAR_P + APAGAR_NP;
                    DESCRICAO = NULL;
                    SELECT FIRST 1 O.ORG_DESCRICAO FROM TBO_ORGAO O
                     WHERE O.EXE_ANO IN (:EXERCICIO, COALESCE(:V_ANO, :EXERCICIO))
                       AND O.ENT_CODIGO = :V_ENT
                       AND LPAD(TRIM(O.ORG_ORGAO), 2, '0') = :V_ORGAO
                     ORDER BY IIF(O.EXE_ANO = COALESCE(:V_ANO, :EXERCICIO), 0, 1),
                              IIF(TRIM(LEADING '0' FROM COALESCE(O.ORG_UNIDADE, '')) = '', 0, 1),
                              O.ORG_UNIDADE
                      INTO :DESCRICAO;
                    DESCRICAO = V_ORGAO || ' - ' || COALESCE(DESCRICAO, 'Órgão sem cadastro no orçamento');
                    SUSPEND;
                END
            END
        V_PARTE = V_PARTE + 1;
    END
END^
SET TERM ; ^

GRANT ALL ON TORVANE_RESTOS_ORGAO TO PROCEDURE SP_LRF_RREO_ANEXO_IX;
GRANT ALL ON TORVANE_RESTOS_ORGAO TO ROLE SUBADMIN;
GRANT SELECT ON TBO_ORGAO TO PROCEDURE SP_LRF_RREO_ANEXO_IX;
GRANT EXECUTE ON PROCEDURE TORVANE_RESTOS_EMPENHOS TO PROCEDURE SP_LRF_RREO_ANEXO_IX;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE SP_LRF_RREO_ANEXO_IX;
GRANT EXECUTE ON PROCEDURE SP_LRF_RREO_ANEXO_IX TO ROLE SUBADMIN;

-- SP_LRF_BG_ANEXO28: the bank accounts of the listed entities (CON_CONTA_CORRENTE), one group
-- per account (GRUPO its code, INFORMACAOADICIONAL the account as the annex names it: code,
-- description, bank, agency and number) with two lines, each a row per funding source the
-- account holds (TORVANE_SALDO_FONTE, as every balance of an account is computed): on the left
-- (SUBGRUPO 1) the balance at the exercise's opening (line 1, "<code> - <description>: saldo
-- anterior") and at 31 December (line 2, "...: saldo atual"); on the right (SUBGRUPO 2) what
-- the postings of the exercise brought in ('CD', line 1, "Entradas") and took out (any other
-- operation, line 2, "Saídas").
-- The print sums each side per group and line. An account without sources or postings is
-- listed with zeros.
SET TERM ^ ;
CREATE OR ALTER PROCEDURE SP_LRF_BG_ANEXO28 (
    EXE_ANO INTEGER,
    ENTIDADES VARCHAR(2000))
RETURNS (
    GRUPO INTEGER,
    SUBGRUPO INTEGER,
    NUMERO INTEGER,
    NUMERO_R INTEGER,
    DESCRICAO VARCHAR(250),
    VALOR NUMERIC(15, 2),
    INFORMACAOADICIONAL VARCHAR(250))
AS
DECLARE VARIABLE LISTA VARCHAR(2000);
DECLARE VARIABLE FIM DATE;
DECLARE VARIABLE ENT INTEGER;
DECLARE VARIABLE COC INTEGER;
DECLARE VARIABLE IDUSO INTEGER;
DECLARE VARIABLE FONTE VARCHAR(10);
DECLARE VARIABLE DESD INTEGER;
DECLARE VARIABLE DESTREC VARCHAR(10);
DECLARE VARIABLE INICIAL NUMERIC(18, 2);
DECLARE VARIABLE SALDO NUMERIC(18, 2);
DECLARE VARIABLE SAIDAS NUMERIC(18, 2);
DECLARE VARIABLE FONTES INTEGER;
DECLARE VARIABLE CONTA VARCHAR(60);
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('SP_LRF_BG_ANEXO28', COALESCE(CAST(:EXE_ANO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:ENTIDADES AS VARCHAR(2000)), 'null'));
    LISTA = REPLACE(COALESCE(:ENTIDADES, ''), ' ', '');
    FIM = CAST(:EXE_ANO || '-12-31' AS DATE);
    FOR SELECT C.ENT_CODIGO, C.COC_CODIGO,
               C.COC_CODIGO || ' - ' || LEFT(COALESCE(C.COC_DESCRICAO, ''), 40),
               LEFT(C.COC_CODIGO || ' - ' || COALESCE(C.COC_DESCRICAO, '') ||
                    COALESCE(' - ' || B.BAN_NOME, '') ||
                    COALESCE(' - Ag. ' || NULLIF(TRIM(C.COC_AGENCIA), ''), '') ||
                    COALESCE(' - Conta ' || NULLIF(TRIM(C.COC_CONTA), ''), ''), 250)
          FROM CON_CONTA_CORRENTE C
          LEFT JOIN CON_BANCO B ON (B.BAN_CODIGO = C.BAN_CODIGO)
         WHERE POSITION(',' || C.ENT_CODIGO || ',' IN :LISTA) > 0
         ORDER BY C.COC_CODIGO
          INTO :ENT, :COC, :CONTA, :INFORMACAOADICIONAL
    DO
    BEGIN
        GRUPO = COC;
        FONTES = 0;
        FOR SELECT S.FONTE_IDUSO, S.FONTE_RECURSOS, S.DESDOBRAMENTO_FONTE, S.DESTREC_CODIGO,
                   S.SALDO_INICIAL, S.SALDO
              FROM TORVANE_SALDO_FONTE(:EXE_ANO, ',' || :ENT || ',', :COC, :FIM) S
              INTO :IDUSO, :FONTE, :DESD, :DESTREC, :INICIAL, :SALDO
        DO
        BEGIN
            FONTES = FONTES + 1;
            SAIDAS = COALESCE((SELECT SUM(L.CCL_VALOR) FROM CON_CC_LANCAMENTOS L
                                WHERE L.EXE_ANO = :EXE_ANO AND L.ENT_CODIGO = :ENT
                                  AND L.COC_CODIGO = :COC AND L.CCL_DATA <= :FIM
                                  AND COALESCE(L.CCL_OPERACAO, '') <> 'CD'
                                  AND L.FONTE_IDUSO IS NOT DISTINCT FROM :IDUSO
                                  AND CAST(L.FONTE_RECURSOS AS VARCHAR(10))
                                      IS NOT DISTINCT FROM :FONTE
                                  AND COALESCE(L.DESDOBRAMENTO_FONTE, 0) = :DESD
                                  AND CAST(L.DESTREC_CODIGO AS VARCHAR(10))
                                      IS NOT DISTINCT FROM :DESTREC), 0);
            SUBGRUPO = 1; NUMERO = 1; NUMERO_R = 1; DESCRICAO = CONTA || ': saldo anterior';
            VALOR = INICIAL;
            SUSPEND;
            SUBGRUPO = 2; DESCRICAO = 'Entradas'; VALOR = SALDO - INICIAL + SAIDAS;
            SUSPEND;
            SUBGRUPO = 1; NUMERO = 2; NUMERO_R = 2; DESCRICAO = CONTA || ': saldo atual';
            VALOR = SALDO;
            SUSPEND;
            SUBGRUPO = 2; DESCRICAO = 'Saídas'; VALOR = SAIDAS;
            SUSPEND;
        END
        IF (FONTES = 0) THEN
        BEGIN
            VALOR = 0;
            SUBGRUPO = 1; NUMERO = 1; NUMERO_R = 1; DESCRICAO = CONTA || ': saldo anterior';
            SUSPEND;
            SUBGRUPO = 2; DESCRICAO = 'Entradas';
            SUSPEND;
            SUBGRUPO = 1; NUMERO = 2; NUMERO_R = 2; DESCRICAO = CONTA || ': saldo atual';
            SUSPEND;
            SUBGRUPO = 2; DESCRICAO = 'Saídas';
            SUSPEND;
        END
    END
END^

-- The table of annex rows the procedure read before it computed them: gone from a database
-- that still has it.
EXECUTE BLOCK AS
BEGIN
    IF (EXISTS (SELECT 1 FROM RDB$RELATIONS
                 WHERE RDB$RELATION_NAME = 'TORVANE_SP_LRF_BG_ANEXO28')) THEN
        EXECUTE STATEMENT 'DROP TABLE TORVANE_SP_LRF_BG_ANEXO28';
END^
SET TERM ; ^

GRANT SELECT ON CON_CONTA_CORRENTE TO PROCEDURE SP_LRF_BG_ANEXO28;
GRANT SELECT ON CON_BANCO TO PROCEDURE SP_LRF_BG_ANEXO28;
GRANT SELECT ON CON_CC_LANCAMENTOS TO PROCEDURE SP_LRF_BG_ANEXO28;
GRANT EXECUTE ON PROCEDURE TORVANE_SALDO_FONTE TO PROCEDURE SP_LRF_BG_ANEXO28;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE SP_LRF_BG_ANEXO28;
GRANT EXECUTE ON PROCEDURE SP_LRF_BG_ANEXO28 TO ROLE SUBADMIN;
"""


def main():
    out = ["-- The stand-ins of the fiscal-responsibility annexes (RREO, RGF, the annual-accounts XML",
           "-- annexes and SIOPE): the annex layouts and group statements, and the fixed annex",
           "-- statements. Their lines rest on the customer's annex rules, so each returns the rows of",
           "-- its own table TORVANE_<procedure>; the restos statement is computed from the restos",
           "-- documents and the bank-accounts annex from the accounts' postings (at the end).",
           "--",
           "-- Written by tools/gen-lrf-standins.py. Do not edit this file; edit the generator.",
           "", GROUPS]
    standins.PROCS = PROCS
    standins.write(out)
    out.append(COMPUTED)
    schema_output.write(schema_output.target(), "\n".join(out).rstrip("\n") + "\n")


if __name__ == "__main__":
    main()
