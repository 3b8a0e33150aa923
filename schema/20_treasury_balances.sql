-- The balances of the bank accounts, each computed once from the tables this server writes: the
-- opening balances by source (CON_CONTA_CORRENTE_FONTE.SALDO_INICIAL; the cash account's sources
-- keep COC_CODIGO null) and the bank postings (CON_CC_LANCAMENTOS: 'CD' in, anything else out),
-- the annulments' and restitutions' postings among them. The statements, the bulletins, the
-- cash conference and the balances by source read these two and nothing else.

SET TERM ^ ;

-- Per account (0: the cash account) and source (use, source, detail, destination) of the
-- entities of ENTIDADES (",1,2,"), of the one account COC when it is not null: the opening
-- balance of the exercise (SALDO_INICIAL) and the balance at the end of the date ATE (SALDO).
CREATE OR ALTER PROCEDURE TORVANE_SALDO_FONTE (
    EXE INTEGER, ENTIDADES VARCHAR(2000), COC INTEGER, ATE DATE)
RETURNS (ENT_CODIGO INTEGER, COC_CODIGO INTEGER, FONTE_IDUSO INTEGER,
         FONTE_RECURSOS VARCHAR(10), DESDOBRAMENTO_FONTE INTEGER, DESTREC_CODIGO VARCHAR(10),
         SALDO_INICIAL NUMERIC(18,2), SALDO NUMERIC(18,2))
AS
BEGIN
    FOR SELECT S.ENT, S.COC, S.IDUSO, S.FONTE, S.DESD, S.DESTREC, SUM(S.INICIAL), SUM(S.VALOR)
        FROM (SELECT F.ENT_CODIGO ENT, COALESCE(F.COC_CODIGO, 0) COC, F.FONTE_IDUSO IDUSO,
                     CAST(F.FONTE_RECURSOS AS VARCHAR(10)) FONTE,
                     COALESCE(F.DESDOBRAMENTO_FONTE, 0) DESD,
                     CAST(F.DESTREC_CODIGO AS VARCHAR(10)) DESTREC,
                     COALESCE(F.SALDO_INICIAL, 0) INICIAL, COALESCE(F.SALDO_INICIAL, 0) VALOR
              FROM CON_CONTA_CORRENTE_FONTE F
              WHERE F.EXE_ANO = :EXE AND :ENTIDADES CONTAINING (',' || F.ENT_CODIGO || ',')
                AND (:COC IS NULL OR COALESCE(F.COC_CODIGO, 0) = :COC)
              UNION ALL
              SELECT L.ENT_CODIGO, COALESCE(L.COC_CODIGO, 0), L.FONTE_IDUSO,
                     CAST(L.FONTE_RECURSOS AS VARCHAR(10)), COALESCE(L.DESDOBRAMENTO_FONTE, 0),
                     CAST(L.DESTREC_CODIGO AS VARCHAR(10)), 0,
                     IIF(L.CCL_OPERACAO = 'CD', L.CCL_VALOR, -L.CCL_VALOR)
              FROM CON_CC_LANCAMENTOS L
              WHERE L.EXE_ANO = :EXE AND :ENTIDADES CONTAINING (',' || L.ENT_CODIGO || ',')
                AND (:COC IS NULL OR COALESCE(L.COC_CODIGO, 0) = :COC)
                AND L.CCL_DATA <= :ATE) S
        GROUP BY 1, 2, 3, 4, 5, 6
        ORDER BY 1, 2, 3, 4, 5, 6
        INTO :ENT_CODIGO, :COC_CODIGO, :FONTE_IDUSO, :FONTE_RECURSOS, :DESDOBRAMENTO_FONTE,
             :DESTREC_CODIGO, :SALDO_INICIAL, :SALDO
    DO
        SUSPEND;
END^

-- The balance of one account (0: the cash account) of entity ENT at the end of the date ATE:
-- the sum of its sources' balances.
CREATE OR ALTER PROCEDURE TORVANE_SALDO_CONTA (
    EXE INTEGER, ENT INTEGER, COC INTEGER, ATE DATE)
RETURNS (SALDO NUMERIC(18,2))
AS
BEGIN
    SALDO = COALESCE((SELECT SUM(S.SALDO)
                      FROM TORVANE_SALDO_FONTE(:EXE, ',' || :ENT || ',', :COC, :ATE) S), 0);
    SUSPEND;
END^

SET TERM ; ^

GRANT EXECUTE ON PROCEDURE TORVANE_SALDO_FONTE TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE TORVANE_SALDO_CONTA TO ROLE SUBADMIN;
GRANT SELECT ON CON_CONTA_CORRENTE_FONTE TO PROCEDURE TORVANE_SALDO_FONTE;
GRANT SELECT ON CON_CC_LANCAMENTOS TO PROCEDURE TORVANE_SALDO_FONTE;
GRANT EXECUTE ON PROCEDURE TORVANE_SALDO_FONTE TO PROCEDURE TORVANE_SALDO_CONTA;
