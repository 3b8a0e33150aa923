-- The opening-balance import of an exercise (TRANSPORTA_SALDO_INICIAL, called by the
-- "-importacaosaldosiniciais" job for each entity): the previous exercise's closing balances
-- become the new exercise's opening, computed from our own journal and bank ledger.
--
-- 1. One opening journal note of the exercise (CON_NOTAS_LANCAMENTOS_PCASP, TIPO_PERIODO 0,
--    CON_SALDO_INICIAL 'T', dated 1 January), which the opening load (month 0) posts under
--    posting code 3: every balance the previous exercise's journal still holds after all its
--    months, the closing (98) included, of the patrimonial accounts (classes 1 and 2, book 'P')
--    and of the control accounts (classes 7 and 8, book 'C': the resources available and
--    committed by source and whatever else is still open), each account split as its lines
--    carry it (financial attribute, source columns, bank account). The result of the exercise
--    (2.3.7.1.1.01) opens in the accumulated results of earlier exercises (2.3.7.1.1.02), and so
--    does whatever classes 3 and 4 still hold (an exercise whose closing was not generated).
--    The budget accounts (classes 5 and 6) are not carried: the budget opens in month 99 and the
--    restos through their own carry-over. Each book's lines balance as the previous
--    exercise's did.
-- 2. The opening balances of the bank accounts by source (CON_CONTA_CORRENTE_FONTE.SALDO_INICIAL
--    of the exercise): each account's and source's closing balance in the bank ledger
--    (TORVANE_SALDO_FONTE at 31 December of the previous exercise).
--
-- A second import replaces both: the earlier opening notes go with their lines and their unsent
-- journal entries, and every opening balance of the entity's bank accounts is written again.

CREATE EXCEPTION TORVANE_SALDO_INICIAL_RECUSADO 'A importação de saldos iniciais foi recusada.';

SET TERM ^ ;

-- The closing balances of exercise P_ANO of entity P_ENTIDADE that open the next exercise: one
-- row per book (LIVRO 'P' or 'C'), account and detail (the financial attribute and the source
-- columns its lines carry, and the bank account where the account is a bank's, 1.1.1), SALDO the
-- debit balance (negative: a credit balance), the details of nothing left out. Every detail is
-- kept, also of an account whose details add up to nothing (a closing line without a source
-- beside the lines by source it closed), so that each source opens as its lines left it and
-- 7.2.1 still equals 8.2.1 source by source.
CREATE OR ALTER PROCEDURE TORVANE_SALDOS_ENCERRAMENTO (
    P_ANO INTEGER,
    P_ENTIDADE INTEGER)
RETURNS (
    LIVRO VARCHAR(1),
    CONTA VARCHAR(30),
    TIPO_CALCULO_FINANC VARCHAR(1),
    FONTERECURSOS VARCHAR(100),
    DESDOBRAMENTO_FONTE VARCHAR(100),
    COC_CODIGO INTEGER,
    DRGRP_CODIGO INTEGER,
    DRESP_CODIGO INTEGER,
    DESTREC_CODIGO VARCHAR(100),
    SALDO NUMERIC(18, 2))
AS
BEGIN
    FOR SELECT A.LIVRO, A.CONTA, A.CALCULO, A.FONTE, A.DESDOBRAMENTO, A.COC, A.DRGRP, A.DRESP,
               A.DESTREC, A.SALDO
                  FROM (SELECT Y.LIVRO,
                               -- The result of the exercise, and what classes 3 and 4 still
                               -- hold (with no attributes), open as accumulated results.
                               CAST(IIF(Y.RESULTADO = 1 OR Y.ORIGEM = '23711010000',
                                        '23711020000', Y.ORIGEM) AS VARCHAR(30)) AS CONTA,
                               IIF(Y.RESULTADO = 1, NULL, Y.CALCULO) AS CALCULO,
                               IIF(Y.RESULTADO = 1, NULL, Y.FONTE) AS FONTE,
                               IIF(Y.RESULTADO = 1, NULL, Y.DESDOBRAMENTO) AS DESDOBRAMENTO,
                               -- The bank account is a detail of the banks' accounts
                               -- (1.1.1) only: elsewhere the lines that carry it (a payment's)
                               -- and those that do not (a liquidation's) are one balance.
                               IIF(Y.RESULTADO = 1 OR Y.ORIGEM NOT STARTING WITH '111', NULL,
                                   Y.COC) AS COC,
                               IIF(Y.RESULTADO = 1, NULL, Y.DRGRP) AS DRGRP,
                               IIF(Y.RESULTADO = 1, NULL, Y.DRESP) AS DRESP,
                               IIF(Y.RESULTADO = 1, NULL, Y.DESTREC) AS DESTREC,
                               CAST(SUM(Y.SALDO) AS NUMERIC(18, 2)) AS SALDO
                          FROM (SELECT CAST('P' AS VARCHAR(1)) AS LIVRO,
                                       L.ECTCE_CODIGO AS ORIGEM,
                                       IIF(L.ECTCE_CODIGO STARTING WITH '3'
                                           OR L.ECTCE_CODIGO STARTING WITH '4', 1, 0) AS RESULTADO,
                                       CAST(NULLIF(TRIM(L.TIPO_CALCULO_FINANC), '') AS VARCHAR(1)) AS CALCULO,
                                       NULLIF(TRIM(L.FONTERECURSOS), '') AS FONTE,
                                       NULLIF(TRIM(L.DESTINACAO), '') AS DESDOBRAMENTO,
                                       L.COC_CODIGO AS COC, L.DRGRP_CODIGO AS DRGRP,
                                       L.DRESP_CODIGO AS DRESP,
                                       NULLIF(TRIM(L.DESTREC_CODIGO), '') AS DESTREC,
                                       COALESCE(L.DEBITO, 0) - COALESCE(L.CREDITO, 0) AS SALDO
                                  FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP L
                                  JOIN CON_NCLIVROS_DIARIO J ON (J.ID_NCLIVRO = L.ID_NCLIVRO
                                       AND J.EXE_ANO = L.EXE_ANO AND J.ENT_CODIGO = L.ENT_CODIGO)
                                 WHERE J.EXE_ANO = :P_ANO AND J.ENT_CODIGO = :P_ENTIDADE
                                   AND (L.ECTCE_CODIGO STARTING WITH '1'
                                        OR L.ECTCE_CODIGO STARTING WITH '2'
                                        OR L.ECTCE_CODIGO STARTING WITH '3'
                                        OR L.ECTCE_CODIGO STARTING WITH '4')
                                UNION ALL
                                SELECT 'C', L.ECTCE_CODIGO, 0,
                                       CAST(NULLIF(TRIM(L.TIPO_CALCULO_FINANC), '') AS VARCHAR(1)),
                                       NULLIF(TRIM(L.FONTERECURSOS), ''),
                                       NULLIF(TRIM(L.DESTINACAO), ''), L.COC_CODIGO,
                                       L.DRGRP_CODIGO, L.DRESP_CODIGO,
                                       NULLIF(TRIM(L.DESTREC_CODIGO), ''),
                                       COALESCE(L.DEBITO, 0) - COALESCE(L.CREDITO, 0)
                                  FROM CON_NCLIVROS_DIARIO_CTAS_SALDOC L
                                  JOIN CON_NCLIVROS_DIARIO J ON (J.ID_NCLIVRO = L.ID_NCLIVRO
                                       AND J.EXE_ANO = L.EXE_ANO AND J.ENT_CODIGO = L.ENT_CODIGO)
                                 WHERE J.EXE_ANO = :P_ANO AND J.ENT_CODIGO = :P_ENTIDADE
                                   AND (L.ECTCE_CODIGO STARTING WITH '7'
                                        OR L.ECTCE_CODIGO STARTING WITH '8')) Y
                         GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9) A
         WHERE A.SALDO <> 0
         ORDER BY IIF(A.LIVRO = 'P', 0, 1), A.CONTA, A.FONTE, A.COC
          INTO :LIVRO, :CONTA, :TIPO_CALCULO_FINANC, :FONTERECURSOS, :DESDOBRAMENTO_FONTE,
               :COC_CODIGO, :DRGRP_CODIGO, :DRESP_CODIGO, :DESTREC_CODIGO, :SALDO
    DO
        SUSPEND;
END^

-- The closing balances of entity P_ENTIDADE in exercise P_EXE_ANO - 1 that exercise P_EXE_ANO's
-- PCASP chart cannot take: one row per account that is not in the chart, or is synthetic there,
-- with the sentence that names it. The opening load would post them and the book generation
-- refuse the month, so the import refuses them first. Nothing when the exercise has no chart
-- (the journal check has none to hold an account against either).
CREATE OR ALTER PROCEDURE TORVANE_SALDOS_FORA_DO_PLANO (
    P_EXE_ANO INTEGER,
    P_ENTIDADE INTEGER)
RETURNS (
    CONTA VARCHAR(30),
    MENSAGEM VARCHAR(400))
AS
DECLARE VARIABLE VERSAO VARCHAR(10);
DECLARE VARIABLE TIPO VARCHAR(1);
BEGIN
    IF (NOT EXISTS (SELECT 1 FROM PLANO_CONTASPCASP P WHERE P.EXE_ANO = :P_EXE_ANO)) THEN
        EXIT;
    VERSAO = COALESCE((SELECT FIRST 1 VERSAO_ESTADO FROM INFO_CLIENTE ORDER BY ID), '');
    FOR SELECT DISTINCT S.CONTA FROM TORVANE_SALDOS_ENCERRAMENTO(:P_EXE_ANO - 1, :P_ENTIDADE) S
         ORDER BY 1
          INTO :CONTA
    DO
    BEGIN
        TIPO = NULL;
        SELECT FIRST 1 COALESCE(P.TIPO, '') FROM PLANO_CONTASPCASP P
         WHERE P.EXE_ANO = :P_EXE_ANO AND P.ETCE_CODIGO = :CONTA
         ORDER BY IIF(P.VERSAO_ESTADO = :VERSAO, 0, 1), P.VERSAO_ESTADO
          INTO :TIPO;
        MENSAGEM = NULL;
        IF (TIPO IS NULL) THEN
            MENSAGEM = 'A conta ' || CONTA || ', com saldo de encerramento em ' || (P_EXE_ANO - 1)
                || ', não existe no plano de contas PCASP do exercício de ' || P_EXE_ANO
                || ': inclua-a no plano de contas e importe os saldos iniciais novamente.';
        ELSE IF (TIPO <> 'A') THEN
            MENSAGEM = 'A conta ' || CONTA || ', com saldo de encerramento em ' || (P_EXE_ANO - 1)
                || ', é sintética no plano de contas PCASP do exercício de ' || P_EXE_ANO
                || ': torne-a analítica no plano de contas e importe os saldos iniciais novamente.';
        IF (MENSAGEM IS NOT NULL) THEN
            SUSPEND;
    END
END^

-- The import of entity P_ENTIDADE into exercise P_EXE_ANO (user P_USUARIO, on P_DATA): the
-- opening note and the bank accounts' opening balances, from exercise P_EXE_ANO - 1.
CREATE OR ALTER PROCEDURE TRANSPORTA_SALDO_INICIAL (
    P_ENTIDADE INTEGER,
    P_EXE_ANO INTEGER,
    P_USUARIO INTEGER,
    P_DATA DATE)
AS
DECLARE VARIABLE ANTERIOR INTEGER;
DECLARE VARIABLE NOTA INTEGER;
DECLARE VARIABLE NOTA_ID INTEGER;
DECLARE VARIABLE LINHA INTEGER;
DECLARE VARIABLE ENTRADA INTEGER;
DECLARE VARIABLE ENVIADO VARCHAR(50);
DECLARE VARIABLE LIVRO VARCHAR(1);
DECLARE VARIABLE CONTA VARCHAR(30);
DECLARE VARIABLE CALCULO VARCHAR(1);
DECLARE VARIABLE FONTE VARCHAR(100);
DECLARE VARIABLE DESDOBRAMENTO VARCHAR(100);
DECLARE VARIABLE COC INTEGER;
DECLARE VARIABLE DRGRP INTEGER;
DECLARE VARIABLE DRESP INTEGER;
DECLARE VARIABLE DESTREC VARCHAR(100);
DECLARE VARIABLE SALDO NUMERIC(18, 2);
DECLARE VARIABLE DEBITOS NUMERIC(18, 2);
DECLARE VARIABLE IDUSO INTEGER;
DECLARE VARIABLE FONTE_CONTA VARCHAR(10);
DECLARE VARIABLE DESD INTEGER;
DECLARE VARIABLE VERSAO VARCHAR(2);
DECLARE VARIABLE RECUSA VARCHAR(400);
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('TRANSPORTA_SALDO_INICIAL',
        P_ENTIDADE || ',' || P_EXE_ANO || ',' || P_USUARIO);
    ANTERIOR = P_EXE_ANO - 1;

    -- A balance the new exercise's chart cannot take refuses the import before anything changes.
    FOR SELECT F.MENSAGEM FROM TORVANE_SALDOS_FORA_DO_PLANO(:P_EXE_ANO, :P_ENTIDADE) F
          INTO :RECUSA
    DO
        EXCEPTION TORVANE_SALDO_INICIAL_RECUSADO RECUSA;

    -- The earlier opening notes of the exercise give way, with their lines and journal entries.
    FOR SELECT N.CODIGO, N.ID FROM CON_NOTAS_LANCAMENTOS_PCASP N
         WHERE N.EXE_ANO = :P_EXE_ANO AND N.ENT_CODIGO = :P_ENTIDADE
           AND N.CON_SALDO_INICIAL = 'T' AND N.TIPO_PERIODO = 0
          INTO :NOTA, :NOTA_ID
    DO
    BEGIN
        IF (EXISTS (SELECT 1 FROM CON_LANC_MOV_EXTRA_VINC V
                     WHERE V.EXE_ANO_EXT = :P_EXE_ANO AND V.ENT_CODIGO_EXT = :P_ENTIDADE
                       AND V.ID_NOTA = :NOTA)) THEN
            EXCEPTION TORVANE_SALDO_INICIAL_RECUSADO
                'A nota de saldos iniciais ' || NOTA || ' tem movimentos extraorçamentários'
                || ' vinculados e não pode ser substituída.';
        FOR SELECT J.ID_NCLIVRO, J.PROTOCOLO FROM CON_NCLIVROS_DIARIO J
             WHERE J.EXE_ANO = :P_EXE_ANO AND J.ENT_CODIGO = :P_ENTIDADE AND J.ID_TABELA = 3
               AND (J.ID_NCLIVRO = (SELECT N.NCLVR_LCTO FROM CON_NOTAS_LANCAMENTOS_PCASP N
                                     WHERE N.ID = :NOTA_ID)
                    OR J.ID_NCLIVRO IN (SELECT M.ID_NCLIVRO FROM TORVANE_LIVRO_DOCUMENTO M
                                         WHERE M.EXE_ANO = :P_EXE_ANO
                                           AND M.ENT_CODIGO = :P_ENTIDADE
                                           AND M.ID_TABELA = 3 AND M.ID_DOCUMENTO = :NOTA_ID))
              INTO :ENTRADA, :ENVIADO
        DO
        BEGIN
            IF (COALESCE(TRIM(ENVIADO), '') <> '') THEN
                EXCEPTION TORVANE_SALDO_INICIAL_RECUSADO
                    'O lançamento da nota de saldos iniciais ' || NOTA || ' já foi enviado ao'
                    || ' TCE e não pode ser substituído.';
            DELETE FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP
             WHERE ID_NCLIVRO = :ENTRADA AND EXE_ANO = :P_EXE_ANO AND ENT_CODIGO = :P_ENTIDADE;
            DELETE FROM CON_NCLIVROS_DIARIO_CTAS_SALDOC
             WHERE ID_NCLIVRO = :ENTRADA AND EXE_ANO = :P_EXE_ANO AND ENT_CODIGO = :P_ENTIDADE;
            DELETE FROM CON_NCLIVROS_DIARIO_CTAS_SALDOO
             WHERE ID_NCLIVRO = :ENTRADA AND EXE_ANO = :P_EXE_ANO AND ENT_CODIGO = :P_ENTIDADE;
            DELETE FROM CON_NCLIVROS_DIARIO
             WHERE ID_NCLIVRO = :ENTRADA AND EXE_ANO = :P_EXE_ANO AND ENT_CODIGO = :P_ENTIDADE;
        END
        DELETE FROM TORVANE_LIVRO_DOCUMENTO
         WHERE EXE_ANO = :P_EXE_ANO AND ENT_CODIGO = :P_ENTIDADE AND ID_TABELA = 3
           AND ID_DOCUMENTO = :NOTA_ID;
        DELETE FROM CON_NOTAS_LANCAMENTOS_PCASP_DET
         WHERE ID_NOTA = :NOTA AND EXE_ANO = :P_EXE_ANO AND ENT_CODIGO = :P_ENTIDADE;
        DELETE FROM CON_NOTAS_LANCAMENTOS_PCASP
         WHERE CODIGO = :NOTA AND EXE_ANO = :P_EXE_ANO AND ENT_CODIGO = :P_ENTIDADE;
    END

    -- The new opening note, when the previous exercise left something to carry.
    IF (EXISTS (SELECT 1 FROM TORVANE_SALDOS_ENCERRAMENTO(:ANTERIOR, :P_ENTIDADE))) THEN
    BEGIN
        SELECT COALESCE(MAX(N.CODIGO), 0) + 1 FROM CON_NOTAS_LANCAMENTOS_PCASP N
         WHERE N.EXE_ANO = :P_EXE_ANO AND N.ENT_CODIGO = :P_ENTIDADE
          INTO :NOTA;
        SELECT COALESCE(SUM(S.SALDO), 0) FROM TORVANE_SALDOS_ENCERRAMENTO(:ANTERIOR, :P_ENTIDADE) S
         WHERE S.SALDO > 0
          INTO :DEBITOS;
        INSERT INTO CON_NOTAS_LANCAMENTOS_PCASP (CODIGO, EXE_ANO, ENT_CODIGO, TIPO_PERIODO,
            DATA_LANCAMENTO, DESCRICAO, VALOR_TOTAL_NOTA, USUARIO, DATAMOD, TMC_CODIGO,
            CON_SALDO_INICIAL)
        VALUES (:NOTA, :P_EXE_ANO, :P_ENTIDADE, 0, CAST(:P_EXE_ANO || '-01-01' AS DATE),
            'Saldos iniciais do exercício de ' || :P_EXE_ANO || ': saldos de encerramento de '
            || :ANTERIOR, :DEBITOS, :P_USUARIO, COALESCE(:P_DATA, CURRENT_DATE), 1, 'T')
        RETURNING ID INTO :NOTA_ID;
        LINHA = 0;
        FOR SELECT S.LIVRO, S.CONTA, S.TIPO_CALCULO_FINANC, S.FONTERECURSOS,
                   S.DESDOBRAMENTO_FONTE, S.COC_CODIGO, S.DRGRP_CODIGO, S.DRESP_CODIGO,
                   S.DESTREC_CODIGO, S.SALDO
              FROM TORVANE_SALDOS_ENCERRAMENTO(:ANTERIOR, :P_ENTIDADE) S
              INTO :LIVRO, :CONTA, :CALCULO, :FONTE, :DESDOBRAMENTO, :COC, :DRGRP, :DRESP,
                   :DESTREC, :SALDO
        DO
        BEGIN
            LINHA = LINHA + 1;
            INSERT INTO CON_NOTAS_LANCAMENTOS_PCASP_DET (ID_NOTA, EXE_ANO, ENT_CODIGO, CODIGO,
                ETCE_CODIGO, TIPO_CONTA, TIPO_LANCAMENTO, VALOR, TIPO_CALC_FINANCEIRO,
                FONTE_RECURSOS, DESDOBRAMENTO_FONTE, COC_CODIGO, DRGRP_CODIGO, DRESP_CODIGO,
                DESTREC_CODIGO, ID_NOTALANC)
            VALUES (:NOTA, :P_EXE_ANO, :P_ENTIDADE, :LINHA, :CONTA, :LIVRO,
                IIF(:SALDO > 0, 'D', 'C'), ABS(:SALDO), :CALCULO, LEFT(:FONTE, 20),
                IIF(:DESDOBRAMENTO SIMILAR TO '[0-9]{1,9}', CAST(:DESDOBRAMENTO AS INTEGER), NULL),
                :COC, :DRGRP, :DRESP, LEFT(:DESTREC, 20), :NOTA_ID);
        END
    END

    -- The bank accounts' opening balances by source: every earlier one of the entity is
    -- written again, to the previous exercise's closing balance or to nothing.
    UPDATE CON_CONTA_CORRENTE_FONTE SET SALDO_INICIAL = 0
     WHERE EXE_ANO = :P_EXE_ANO AND ENT_CODIGO = :P_ENTIDADE AND COALESCE(SALDO_INICIAL, 0) <> 0;
    VERSAO = COALESCE((SELECT FIRST 1 C.VERSAO_ESTADO FROM INFO_CLIENTE C ORDER BY C.ID), '');
    FOR SELECT S.COC_CODIGO, S.FONTE_IDUSO, S.FONTE_RECURSOS, S.DESDOBRAMENTO_FONTE,
               S.DESTREC_CODIGO, S.SALDO
          FROM TORVANE_SALDO_FONTE(:ANTERIOR, ',' || :P_ENTIDADE || ',', NULL,
                                   CAST(:ANTERIOR || '-12-31' AS DATE)) S
         WHERE S.SALDO <> 0
          INTO :COC, :IDUSO, :FONTE_CONTA, :DESD, :DESTREC, :SALDO
    DO
    BEGIN
        UPDATE CON_CONTA_CORRENTE_FONTE F SET F.SALDO_INICIAL = COALESCE(F.SALDO_INICIAL, 0) + :SALDO
         WHERE F.EXE_ANO = :P_EXE_ANO AND F.ENT_CODIGO = :P_ENTIDADE
           AND COALESCE(F.COC_CODIGO, 0) = :COC
           AND F.FONTE_IDUSO IS NOT DISTINCT FROM :IDUSO
           AND CAST(F.FONTE_RECURSOS AS VARCHAR(10)) IS NOT DISTINCT FROM :FONTE_CONTA
           AND COALESCE(F.DESDOBRAMENTO_FONTE, 0) = :DESD
           AND CAST(F.DESTREC_CODIGO AS VARCHAR(10)) IS NOT DISTINCT FROM :DESTREC
           AND F.ID = (SELECT MIN(O.ID) FROM CON_CONTA_CORRENTE_FONTE O
                        WHERE O.EXE_ANO = F.EXE_ANO AND O.ENT_CODIGO = F.ENT_CODIGO
                          AND COALESCE(O.COC_CODIGO, 0) = COALESCE(F.COC_CODIGO, 0)
                          AND O.FONTE_IDUSO IS NOT DISTINCT FROM F.FONTE_IDUSO
                          AND O.FONTE_RECURSOS IS NOT DISTINCT FROM F.FONTE_RECURSOS
                          AND COALESCE(O.DESDOBRAMENTO_FONTE, 0) = COALESCE(F.DESDOBRAMENTO_FONTE, 0)
                          AND O.DESTREC_CODIGO IS NOT DISTINCT FROM F.DESTREC_CODIGO);
        IF (ROW_COUNT = 0) THEN
            -- A source the account had not in the exercise yet: as the previous exercise's
            -- row of it, else as the ledger names it.
            INSERT INTO CON_CONTA_CORRENTE_FONTE (COC_CODIGO, ENT_CODIGO, EXE_ANO, FONTE_IDUSO,
                FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO,
                ATIVO, VERSAO_ESTADO, SALDO_INICIAL)
            SELECT NULLIF(:COC, 0), :P_ENTIDADE, :P_EXE_ANO, :IDUSO, LEFT(:FONTE_CONTA, 3), :DESD,
                   COALESCE(O.DRGRP_CODIGO, :IDUSO),
                   COALESCE(O.DRESP_CODIGO,
                            IIF(:FONTE_CONTA SIMILAR TO '[0-9]{1,9}',
                                CAST(:FONTE_CONTA AS INTEGER), NULL)),
                   :DESTREC, COALESCE(O.ATIVO, 'S'), COALESCE(O.VERSAO_ESTADO, :VERSAO), :SALDO
              FROM RDB$DATABASE
              LEFT JOIN CON_CONTA_CORRENTE_FONTE O ON (O.ID = (
                   SELECT MIN(P.ID) FROM CON_CONTA_CORRENTE_FONTE P
                    WHERE P.EXE_ANO = :ANTERIOR AND P.ENT_CODIGO = :P_ENTIDADE
                      AND COALESCE(P.COC_CODIGO, 0) = :COC
                      AND P.FONTE_IDUSO IS NOT DISTINCT FROM :IDUSO
                      AND CAST(P.FONTE_RECURSOS AS VARCHAR(10)) IS NOT DISTINCT FROM :FONTE_CONTA
                      AND COALESCE(P.DESDOBRAMENTO_FONTE, 0) = :DESD
                      AND CAST(P.DESTREC_CODIGO AS VARCHAR(10)) IS NOT DISTINCT FROM :DESTREC));
    END
END^

SET TERM ; ^

GRANT USAGE ON EXCEPTION TORVANE_SALDO_INICIAL_RECUSADO TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE TORVANE_SALDOS_ENCERRAMENTO TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE TRANSPORTA_SALDO_INICIAL TO ROLE SUBADMIN;
GRANT SELECT ON CON_NCLIVROS_DIARIO TO PROCEDURE TORVANE_SALDOS_ENCERRAMENTO;
GRANT SELECT ON CON_NCLIVROS_DIARIO_CTAS_SALDOP TO PROCEDURE TORVANE_SALDOS_ENCERRAMENTO;
GRANT SELECT ON CON_NCLIVROS_DIARIO_CTAS_SALDOC TO PROCEDURE TORVANE_SALDOS_ENCERRAMENTO;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE TRANSPORTA_SALDO_INICIAL;
GRANT EXECUTE ON PROCEDURE TORVANE_SALDOS_ENCERRAMENTO TO PROCEDURE TRANSPORTA_SALDO_INICIAL;
GRANT EXECUTE ON PROCEDURE TORVANE_SALDOS_FORA_DO_PLANO TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE TORVANE_SALDOS_ENCERRAMENTO TO PROCEDURE TORVANE_SALDOS_FORA_DO_PLANO;
GRANT SELECT ON PLANO_CONTASPCASP TO PROCEDURE TORVANE_SALDOS_FORA_DO_PLANO;
GRANT SELECT ON INFO_CLIENTE TO PROCEDURE TORVANE_SALDOS_FORA_DO_PLANO;
GRANT EXECUTE ON PROCEDURE TORVANE_SALDOS_FORA_DO_PLANO TO PROCEDURE TRANSPORTA_SALDO_INICIAL;
GRANT EXECUTE ON PROCEDURE TORVANE_SALDO_FONTE TO PROCEDURE TRANSPORTA_SALDO_INICIAL;
GRANT USAGE ON EXCEPTION TORVANE_SALDO_INICIAL_RECUSADO TO PROCEDURE TRANSPORTA_SALDO_INICIAL;
GRANT ALL ON CON_NOTAS_LANCAMENTOS_PCASP TO PROCEDURE TRANSPORTA_SALDO_INICIAL;
GRANT ALL ON CON_NOTAS_LANCAMENTOS_PCASP_DET TO PROCEDURE TRANSPORTA_SALDO_INICIAL;
GRANT SELECT ON CON_LANC_MOV_EXTRA_VINC TO PROCEDURE TRANSPORTA_SALDO_INICIAL;
GRANT ALL ON CON_NCLIVROS_DIARIO TO PROCEDURE TRANSPORTA_SALDO_INICIAL;
GRANT ALL ON CON_NCLIVROS_DIARIO_CTAS_SALDOP TO PROCEDURE TRANSPORTA_SALDO_INICIAL;
GRANT ALL ON CON_NCLIVROS_DIARIO_CTAS_SALDOC TO PROCEDURE TRANSPORTA_SALDO_INICIAL;
GRANT ALL ON CON_NCLIVROS_DIARIO_CTAS_SALDOO TO PROCEDURE TRANSPORTA_SALDO_INICIAL;
GRANT ALL ON TORVANE_LIVRO_DOCUMENTO TO PROCEDURE TRANSPORTA_SALDO_INICIAL;
GRANT ALL ON CON_CONTA_CORRENTE_FONTE TO PROCEDURE TRANSPORTA_SALDO_INICIAL;
GRANT SELECT ON INFO_CLIENTE TO PROCEDURE TRANSPORTA_SALDO_INICIAL;
