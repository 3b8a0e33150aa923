-- Annex 17 of the budget law (Lei 4.320/1964, art. 92): the floating debt. Its liabilities
-- (part 'P') follow from the documents this server keeps: the restos a pagar carried into the
-- exercise (TORVANE_RESTOS_EMPENHOS, the one definition of their figures) and the extra-budget
-- deposits and consignations (the receipts and payments of the extra-budget account types). The
-- assets side (part 'A', which the balance of realisable assets prints too) are, from 2015, the
-- lines of the realisable assets over the journal (ATIVO_REALIZAVEL, TORVANE_MOVIMENTO_ATIVO of
-- schema/22_layouts_asset_statements.sql); up to 2014 the customer's rows of its table.

-- The customer's rows of annex 17: only those of TIPO 'A' are read (see CON_BAL_ANEXO_17).
CREATE TABLE TORVANE_CON_BAL_ANEXO_17 (
    ID INTEGER NOT NULL,
    ENT_CODIGO INTEGER,
    EXE_ANO INTEGER,
    MES INTEGER,
    LINHA INTEGER,
    OBS VARCHAR(100),
    VALOR NUMERIC(15, 2),
    DESCRICAO VARCHAR(250),
    SALDO_ANT NUMERIC(15, 2),
    INSCRICAO NUMERIC(15, 2),
    RESTAB NUMERIC(15, 2),
    BAIXA NUMERIC(15, 2),
    CANC NUMERIC(15, 2),
    SALDO NUMERIC(15, 2),
    TSALDO_ANT2 NUMERIC(15, 2),
    TINSCRICAO2 NUMERIC(15, 2),
    TRESTAB2 NUMERIC(15, 2),
    TBAIXA2 NUMERIC(15, 2),
    TCANC2 NUMERIC(15, 2),
    TSALDO2 NUMERIC(15, 2),
    TIPO VARCHAR(1),
    INATIVAR_CONTA INTEGER,
    DATA_INATIVACAO DATE,
    CONSTRAINT PK_CON_BAL_ANEXO_17 PRIMARY KEY (ID)
);

-- The computed lines of one call, before the part's totals are set beside each.
CREATE GLOBAL TEMPORARY TABLE TORVANE_ANEXO17_LINHA (
    LINHA INTEGER,
    DESCRICAO VARCHAR(250),
    SALDO_ANT NUMERIC(15, 2),
    INSCRICAO NUMERIC(15, 2),
    BAIXA NUMERIC(15, 2),
    CANC NUMERIC(15, 2),
    INATIVAR_CONTA INTEGER,
    DATA_INATIVACAO DATE
) ON COMMIT DELETE ROWS;

-- The rows of annex 17 for the listed entities (",1,3,") up to the end of month MES of the
-- exercise (13 and later: the whole exercise):
--   'P' lines, computed: first the restos a pagar by kind (processed, unprocessed) and exercise
--     of origin: SALDO_ANT what was carried in, INSCRICAO what the exercise's close inscribed
--     (the restos it carries into the next exercise), BAIXA what was paid of them, CANC what
--     was cancelled; then each extra-budget account type that is neither realisable
--     (TCE_REALIZAVEL 1, an asset) nor an interference between entities (INTERFINAN 1):
--     SALDO_ANT the receipts less the payments of earlier exercises (annulments deducted),
--     INSCRICAO the exercise's receipts, BAIXA its payments (less their annulments), CANC what
--     was annulled of its receipts. SALDO = SALDO_ANT + INSCRICAO + RESTAB - BAIXA - CANC;
--     RESTAB is 0 (no document re-establishes a floating debt) and VALOR is the SALDO. A type
--     inactivated by the period's end has INATIVAR_CONTA 1.
--   'A' lines, from 2015: the lines of ATIVO_REALIZAVEL (the credits 1.1.2 and 1.1.3, the
--     long-term realisable assets 1.2.1): SALDO_ANT the balance at the exercise's start,
--     INSCRICAO the debits and BAIXA the credits of months 1 to MES on their accounts, SALDO
--     and VALOR the balance at its end; RESTAB and CANC are 0. Up to 2014 the rows of
--     TORVANE_CON_BAL_ANEXO_17 of TIPO 'A', exercise and entity in the list, MES not after the
--     call's, as the customer gave them.
-- The T...2 columns of a computed line are its part's totals. ENTIDADE picks the entity's own
-- lines of the realisable assets; CONSOLIDADO, P and CONTABILIZACAO are taken and not read.
SET TERM ^ ;
CREATE OR ALTER PROCEDURE CON_BAL_ANEXO_17 (
    MES INTEGER,
    ENTIDADE INTEGER,
    EXERCICIO INTEGER,
    CONSOLIDADO INTEGER,
    P INTEGER,
    ENTIDADES VARCHAR(2000),
    CONTABILIZACAO VARCHAR(10) = NULL)
RETURNS (
    LINHA INTEGER,
    OBS VARCHAR(100),
    VALOR NUMERIC(15, 2),
    DESCRICAO VARCHAR(250),
    SALDO_ANT NUMERIC(15, 2),
    INSCRICAO NUMERIC(15, 2),
    RESTAB NUMERIC(15, 2),
    BAIXA NUMERIC(15, 2),
    CANC NUMERIC(15, 2),
    SALDO NUMERIC(15, 2),
    TSALDO_ANT2 NUMERIC(15, 2),
    TINSCRICAO2 NUMERIC(15, 2),
    TRESTAB2 NUMERIC(15, 2),
    TBAIXA2 NUMERIC(15, 2),
    TCANC2 NUMERIC(15, 2),
    TSALDO2 NUMERIC(15, 2),
    TIPO VARCHAR(1),
    INATIVAR_CONTA INTEGER,
    DATA_INATIVACAO DATE)
AS
DECLARE VARIABLE LISTA VARCHAR(2000);
DECLARE VARIABLE FIM DATE;
DECLARE VARIABLE N INTEGER = 0;
DECLARE VARIABLE KIND VARCHAR(2);
DECLARE VARIABLE ORIGEM INTEGER;
DECLARE VARIABLE TCE INTEGER;
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('CON_BAL_ANEXO_17',
        COALESCE(CAST(:MES AS VARCHAR(2000)), 'null') || ', ' ||
        COALESCE(CAST(:ENTIDADE AS VARCHAR(2000)), 'null') || ', ' ||
        COALESCE(CAST(:EXERCICIO AS VARCHAR(2000)), 'null') || ', ' ||
        COALESCE(CAST(:CONSOLIDADO AS VARCHAR(2000)), 'null') || ', ' ||
        COALESCE(CAST(:P AS VARCHAR(2000)), 'null') || ', ' || COALESCE(:ENTIDADES, 'null') ||
        ', ' || COALESCE(:CONTABILIZACAO, 'null'));
    LISTA = REPLACE(COALESCE(:ENTIDADES, ''), ' ', '');
    FIM = DATEADD(-1 DAY TO DATEADD(1 MONTH TO
              CAST(:EXERCICIO || '-' || MINVALUE(MAXVALUE(COALESCE(:MES, 12), 1), 12) || '-01'
                   AS DATE)));
    DELETE FROM TORVANE_ANEXO17_LINHA;

    -- The restos a pagar, by kind and exercise of origin.
    FOR SELECT R.TIPO, R.EMP_ANO,
               SUM(IIF(R.EXE_ANO = :EXERCICIO, R.INSCRITO, 0)),
               SUM(IIF(R.EXE_ANO = :EXERCICIO + 1, R.INSCRITO, 0)),
               SUM(IIF(R.EXE_ANO = :EXERCICIO, R.PAGO, 0)),
               SUM(IIF(R.EXE_ANO = :EXERCICIO, R.ANULADO, 0))
          FROM TORVANE_RESTOS_EMPENHOS(:LISTA, :EXERCICIO, :FIM, 1) R
         WHERE R.EXE_ANO IN (:EXERCICIO, :EXERCICIO + 1)
         GROUP BY R.TIPO, R.EMP_ANO
         ORDER BY IIF(R.TIPO = 'P', 1, 2), R.EMP_ANO
          INTO :KIND, :ORIGEM, :SALDO_ANT, :INSCRICAO, :BAIXA, :CANC
    DO
    BEGIN
        N = N + 1;
        INSERT INTO TORVANE_ANEXO17_LINHA (LINHA, DESCRICAO, SALDO_ANT, INSCRICAO, BAIXA, CANC,
                                           INATIVAR_CONTA)
        VALUES (:N, IIF(:KIND = 'P', 'Restos a pagar processados de ',
                        'Restos a pagar não processados de ') || :ORIGEM,
                :SALDO_ANT, :INSCRICAO, :BAIXA, :CANC, 0);
    END

    -- The deposits and consignations, by extra-budget account type.
    FOR SELECT X.TCE, MAX(T.TCE_DESCRICAO), MAX(T.DATA_INATIVACAO),
               SUM(IIF(X.EXE_ANO < :EXERCICIO, X.ENTRA - X.SAI, 0)),
               SUM(IIF(X.EXE_ANO = :EXERCICIO, X.RECEBIDO, 0)),
               SUM(IIF(X.EXE_ANO = :EXERCICIO, X.SAI, 0)),
               SUM(IIF(X.EXE_ANO = :EXERCICIO, X.RECEBIDO - X.ENTRA, 0))
          FROM (SELECT M.TCE_CODIGO AS TCE, M.EXE_ANO, COALESCE(M.MOV_VALOR, 0) AS RECEBIDO,
                       COALESCE(M.MOV_VALOR, 0)
                       - IIF(M.DATA_ANULACAO <= :FIM, COALESCE(M.MOV_VALOR_ANULADO, 0), 0) AS ENTRA,
                       0 AS SAI
                  FROM CON_LANC_MOV_EXTRA_RECEITA M
                 WHERE M.EXE_ANO <= :EXERCICIO AND M.MOV_DATA <= :FIM
                   AND POSITION(',' || M.ENT_CODIGO || ',' IN :LISTA) > 0
                UNION ALL
                SELECT G.TCE_CODIGO, G.EXE_ANO, 0, 0,
                       COALESCE(G.MOV_VALOR, 0)
                       - IIF(G.DATA_ANULACAO <= :FIM, COALESCE(G.PAG_VALOR_ANULADO, 0), 0)
                  FROM CON_LANC_MOVIMENTO_EXTRA G
                 WHERE G.EXE_ANO <= :EXERCICIO AND G.MOV_DATA <= :FIM
                   AND POSITION(',' || G.ENT_CODIGO || ',' IN :LISTA) > 0) X
          LEFT JOIN CON_TIPO_CONTA_EXTRA T ON (T.TCE_CODIGO = X.TCE)
         WHERE COALESCE(T.TCE_REALIZAVEL, 0) <> 1 AND COALESCE(T.INTERFINAN, 0) <> 1
         GROUP BY X.TCE
         ORDER BY X.TCE
          INTO :TCE, :DESCRICAO, :DATA_INATIVACAO, :SALDO_ANT, :INSCRICAO, :BAIXA, :CANC
    DO
    BEGIN
        N = N + 1;
        INSERT INTO TORVANE_ANEXO17_LINHA (LINHA, DESCRICAO, SALDO_ANT, INSCRICAO, BAIXA, CANC,
                                           INATIVAR_CONTA, DATA_INATIVACAO)
        VALUES (:N, COALESCE(:DESCRICAO, 'Consignação ' || COALESCE(:TCE, 0)), :SALDO_ANT,
                :INSCRICAO, :BAIXA, :CANC, IIF(:DATA_INATIVACAO <= :FIM, 1, 0),
                :DATA_INATIVACAO);
    END

    TIPO = 'P';
    OBS = NULL;
    RESTAB = 0;
    TRESTAB2 = 0;
    SELECT COALESCE(SUM(L.SALDO_ANT), 0), COALESCE(SUM(L.INSCRICAO), 0),
           COALESCE(SUM(L.BAIXA), 0), COALESCE(SUM(L.CANC), 0)
      FROM TORVANE_ANEXO17_LINHA L
      INTO :TSALDO_ANT2, :TINSCRICAO2, :TBAIXA2, :TCANC2;
    TSALDO2 = TSALDO_ANT2 + TINSCRICAO2 + TRESTAB2 - TBAIXA2 - TCANC2;
    FOR SELECT L.LINHA, L.DESCRICAO, L.SALDO_ANT, L.INSCRICAO, L.BAIXA, L.CANC,
               L.INATIVAR_CONTA, L.DATA_INATIVACAO
          FROM TORVANE_ANEXO17_LINHA L
         ORDER BY L.LINHA
          INTO :LINHA, :DESCRICAO, :SALDO_ANT, :INSCRICAO, :BAIXA, :CANC, :INATIVAR_CONTA,
               :DATA_INATIVACAO
    DO
    BEGIN
        SALDO = SALDO_ANT + INSCRICAO + RESTAB - BAIXA - CANC;
        VALOR = SALDO;
        SUSPEND;
    END
    DELETE FROM TORVANE_ANEXO17_LINHA;

    TIPO = 'A';
    IF (EXERCICIO >= 2015) THEN
    BEGIN
        N = 0;
        FOR SELECT M.LINHA, M.TITULO, M.SALDO_ANTERIOR, M.DEBITO, M.CREDITO
              FROM TORVANE_MOVIMENTO_ATIVO('ATIVO_REALIZAVEL', :EXERCICIO,
                                           MAXVALUE(COALESCE(:MES, 12), 1),
                                           :LISTA, :ENTIDADE) M
             ORDER BY M.LINHA
              INTO :LINHA, :DESCRICAO, :SALDO_ANT, :INSCRICAO, :BAIXA
        DO
        BEGIN
            N = N + 1;
            INSERT INTO TORVANE_ANEXO17_LINHA (LINHA, DESCRICAO, SALDO_ANT, INSCRICAO, BAIXA,
                                               CANC, INATIVAR_CONTA)
            VALUES (:N, :DESCRICAO, :SALDO_ANT, :INSCRICAO, :BAIXA, 0, 0);
        END
        OBS = NULL;
        RESTAB = 0;
        TRESTAB2 = 0;
        SELECT COALESCE(SUM(L.SALDO_ANT), 0), COALESCE(SUM(L.INSCRICAO), 0),
               COALESCE(SUM(L.BAIXA), 0), COALESCE(SUM(L.CANC), 0)
          FROM TORVANE_ANEXO17_LINHA L
          INTO :TSALDO_ANT2, :TINSCRICAO2, :TBAIXA2, :TCANC2;
        TSALDO2 = TSALDO_ANT2 + TINSCRICAO2 + TRESTAB2 - TBAIXA2 - TCANC2;
        FOR SELECT L.LINHA, L.DESCRICAO, L.SALDO_ANT, L.INSCRICAO, L.BAIXA, L.CANC,
                   L.INATIVAR_CONTA, L.DATA_INATIVACAO
              FROM TORVANE_ANEXO17_LINHA L
             ORDER BY L.LINHA
              INTO :LINHA, :DESCRICAO, :SALDO_ANT, :INSCRICAO, :BAIXA, :CANC, :INATIVAR_CONTA,
                   :DATA_INATIVACAO
        DO
        BEGIN
            SALDO = SALDO_ANT + INSCRICAO + RESTAB - BAIXA - CANC;
            VALOR = SALDO;
            SUSPEND;
        END
        EXIT;
    END

    FOR SELECT D.LINHA, D.OBS, D.VALOR, D.DESCRICAO, D.SALDO_ANT, D.INSCRICAO, D.RESTAB,
               D.BAIXA, D.CANC, D.SALDO, D.TSALDO_ANT2, D.TINSCRICAO2, D.TRESTAB2, D.TBAIXA2,
               D.TCANC2, D.TSALDO2, D.TIPO, D.INATIVAR_CONTA, D.DATA_INATIVACAO
          FROM TORVANE_CON_BAL_ANEXO_17 D
         WHERE D.TIPO = 'A' AND D.EXE_ANO = :EXERCICIO AND D.MES <= :MES
           AND POSITION(',' || D.ENT_CODIGO || ',' IN :LISTA) > 0
         ORDER BY D.ID
          INTO :LINHA, :OBS, :VALOR, :DESCRICAO, :SALDO_ANT, :INSCRICAO, :RESTAB, :BAIXA,
               :CANC, :SALDO, :TSALDO_ANT2, :TINSCRICAO2, :TRESTAB2, :TBAIXA2, :TCANC2,
               :TSALDO2, :TIPO, :INATIVAR_CONTA, :DATA_INATIVACAO
    DO
        SUSPEND;
END^
SET TERM ; ^

GRANT ALL ON TORVANE_CON_BAL_ANEXO_17 TO ROLE SUBADMIN;
GRANT ALL ON TORVANE_ANEXO17_LINHA TO ROLE SUBADMIN;
GRANT SELECT ON TORVANE_CON_BAL_ANEXO_17 TO PROCEDURE CON_BAL_ANEXO_17;
GRANT ALL ON TORVANE_ANEXO17_LINHA TO PROCEDURE CON_BAL_ANEXO_17;
GRANT SELECT ON CON_LANC_MOV_EXTRA_RECEITA TO PROCEDURE CON_BAL_ANEXO_17;
GRANT SELECT ON CON_LANC_MOVIMENTO_EXTRA TO PROCEDURE CON_BAL_ANEXO_17;
GRANT SELECT ON CON_TIPO_CONTA_EXTRA TO PROCEDURE CON_BAL_ANEXO_17;
GRANT EXECUTE ON PROCEDURE TORVANE_RESTOS_EMPENHOS TO PROCEDURE CON_BAL_ANEXO_17;
GRANT EXECUTE ON PROCEDURE TORVANE_MOVIMENTO_ATIVO TO PROCEDURE CON_BAL_ANEXO_17;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE CON_BAL_ANEXO_17;
GRANT EXECUTE ON PROCEDURE CON_BAL_ANEXO_17 TO ROLE SUBADMIN;
