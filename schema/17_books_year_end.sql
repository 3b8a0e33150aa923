-- The year-end closing (month 98) computed from the journal of the exercise, as the MCASP's
-- closing entries, and the book procedure that returns it to book generation with the closing
-- notes (docs/areas/books.md, "The year-end closing"). The file comes after the journal's
-- entries, whose notes procedure it reads.

SET TERM ^ ;

-- The restos the exercise P_ANO inscribes at its close, per commitment and funding source, for
-- the entities of P_ENTIDADES (',1,'): TP_EMPENHO 'E' a commitment of the exercise, 'R' a restos
-- of an earlier year carried into it and still outstanding; PROCESSADO what is liquidated and not
-- paid, NAO_PROCESSADO what is committed (less annulled) and not liquidated; only rows with
-- something to carry. The commitments' figures come from the execution ledger, which loads later:
-- schema/32_restos_carry_over.sql writes its body; here it gives nothing. P_EMPENHO (the ID of
-- one commitment of the exercise) narrows it to that commitment's rows.
{{PROCEDURE_HEADER TORVANE_RESTOS_INSCRICAO}}
AS
BEGIN
    IF (1 = 0) THEN
        SUSPEND;
END^

-- The closing entries of the entities of P_ENTIDADES (',1,') in exercise P_ANO, from the balances
-- of their journal lines of every month but the closing's own (98), each line with the funding
-- source its account's lines carry (FONTERECURSOS, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO), so
-- that every entry balances per book and per source. P_ENCERRA 0, the closing of the exercise:
-- entry 1 closes the budget accounts (classes 5.2 and 6.2, each account's balance reversed);
-- entry 2 closes, of the resources available by destination, only what was used (8.2.1.1.4)
-- against the control 7.2.1.1.1, so the resources available (8.2.1.1.1) and committed
-- (8.2.1.1.2 by commitment, 8.2.1.1.3 by liquidation) go on into the next exercise with their
-- control; entry 3 closes the result accounts (VPD class 3, VPA class 4) against the result of
-- the exercise (2.3.7.1.1.01). P_ENCERRA 1, the closing of the restos: entry 4 inscribes the
-- restos of the exercise per commitment and source (TORVANE_RESTOS_INSCRICAO, 'E': committed
-- not liquidated D 5.3.1.7 C 6.3.1.7.1, to liquidate; liquidated not paid D 5.3.2.7 C 6.3.2.7),
-- entry 5 closes the restos of earlier years paid or cancelled against their inscription, per
-- account, commitment and source (6.3.1.4 and the accounts of 6.3.1.9 to 5.3.1.1; 6.3.2.2 and
-- those of 6.3.2.9 to 5.3.2.1), so that what is still outstanding stays inscribed. The restos lines carry their commitment (EMP_N_EMPENHO, EMP_ANO).
CREATE OR ALTER PROCEDURE TORVANE_ENCERRAMENTO_CONTAS (
    P_ANO INTEGER,
    P_ENTIDADES VARCHAR(500),
    P_ENCERRA INTEGER)
RETURNS (
    EXE_ANO INTEGER,
    ENT_CODIGO INTEGER,
    LANCAMENTO INTEGER,
    TIPO_LIVRO VARCHAR(1),
    ECTCE_CODIGO VARCHAR(30),
    DEBITO NUMERIC(18, 2),
    CREDITO NUMERIC(18, 2),
    HISTORICO VARCHAR(1000),
    CDEVENTOCONTABIL INTEGER,
    TIPO_CALCULO_FINANC VARCHAR(1),
    FONTERECURSOS VARCHAR(100),
    DRGRP_CODIGO INTEGER,
    DRESP_CODIGO INTEGER,
    DESTREC_CODIGO VARCHAR(100),
    EMP_N_EMPENHO INTEGER,
    EMP_ANO INTEGER)
AS
DECLARE VARIABLE SALDO NUMERIC(18, 2);
DECLARE VARIABLE PROCESSADO NUMERIC(18, 2);
DECLARE VARIABLE NAO_PROCESSADO NUMERIC(18, 2);
DECLARE VARIABLE CONTA VARCHAR(30);
DECLARE VARIABLE CONTRA VARCHAR(30);
DECLARE VARIABLE LADO INTEGER;
DECLARE VARIABLE PAR INTEGER;
BEGIN
    EXE_ANO = P_ANO;
    FOR SELECT E.ENT_CODIGO FROM CON_ENTIDADE E
         WHERE POSITION(',' || E.ENT_CODIGO || ',' IN COALESCE(:P_ENTIDADES, '')) > 0
          INTO :ENT_CODIGO
    DO
    BEGIN
        IF (COALESCE(P_ENCERRA, 0) = 0) THEN
        BEGIN
            -- Entries 1 to 3, per account and source: X.VALOR is what the closing line posts
            -- (debit less credit): each closed account's balance reversed, and the counterpart
            -- (the control of its source, 7.2.1.1.1 ordinary, 7.2.1.1.2 tied, 7.2.1.1.3 the
            -- extra-budget resources used, with retentions .02 or deposits .03; 2.3.7.1.1.01) the balance of what its entry closed.
            EMP_N_EMPENHO = NULL;
            EMP_ANO = NULL;
            FOR SELECT X.LANCAMENTO, X.LIVRO, X.CONTA, X.FONTE, X.GRUPO, X.ESPECIFICACAO,
                       X.DETALHE, SUM(X.VALOR)
                  FROM (SELECT 1 AS LANCAMENTO, CAST('O' AS VARCHAR(1)) AS LIVRO,
                               CAST(L.ECTCE_CODIGO AS VARCHAR(30)) AS CONTA,
                               L.FONTERECURSOS AS FONTE, L.DRGRP_CODIGO AS GRUPO,
                               L.DRESP_CODIGO AS ESPECIFICACAO, L.DESTREC_CODIGO AS DETALHE,
                               L.CREDITO - L.DEBITO AS VALOR
                          FROM CON_NCLIVROS_DIARIO_CTAS_SALDOO L
                          JOIN CON_NCLIVROS_DIARIO J ON (J.ID_NCLIVRO = L.ID_NCLIVRO)
                         WHERE J.ENT_CODIGO = :ENT_CODIGO AND J.EXE_ANO = :P_ANO AND J.MES <> 98
                           AND (L.ECTCE_CODIGO STARTING WITH '52' OR L.ECTCE_CODIGO STARTING WITH '62')
                        UNION ALL
                        SELECT 2, 'C', L.ECTCE_CODIGO, L.FONTERECURSOS, L.DRGRP_CODIGO,
                               L.DRESP_CODIGO, L.DESTREC_CODIGO, L.CREDITO - L.DEBITO
                          FROM CON_NCLIVROS_DIARIO_CTAS_SALDOC L
                          JOIN CON_NCLIVROS_DIARIO J ON (J.ID_NCLIVRO = L.ID_NCLIVRO)
                         WHERE J.ENT_CODIGO = :ENT_CODIGO AND J.EXE_ANO = :P_ANO AND J.MES <> 98
                           AND L.ECTCE_CODIGO STARTING WITH '82114'
                        UNION ALL
                        SELECT 2, 'C', IIF(L.ECTCE_CODIGO STARTING WITH '8211402' OR L.ECTCE_CODIGO STARTING WITH '8211403',
                                           '72113000000',
                                           IIF(TORVANE_FONTE_VINCULADA(L.FONTERECURSOS), '72112000000',
                                               '72111000000')), L.FONTERECURSOS, L.DRGRP_CODIGO,
                               L.DRESP_CODIGO, L.DESTREC_CODIGO, L.DEBITO - L.CREDITO
                          FROM CON_NCLIVROS_DIARIO_CTAS_SALDOC L
                          JOIN CON_NCLIVROS_DIARIO J ON (J.ID_NCLIVRO = L.ID_NCLIVRO)
                         WHERE J.ENT_CODIGO = :ENT_CODIGO AND J.EXE_ANO = :P_ANO AND J.MES <> 98
                           AND L.ECTCE_CODIGO STARTING WITH '82114'
                        UNION ALL
                        SELECT 3, 'P', L.ECTCE_CODIGO, L.FONTERECURSOS, L.DRGRP_CODIGO,
                               L.DRESP_CODIGO, L.DESTREC_CODIGO, L.CREDITO - L.DEBITO
                          FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP L
                          JOIN CON_NCLIVROS_DIARIO J ON (J.ID_NCLIVRO = L.ID_NCLIVRO)
                         WHERE J.ENT_CODIGO = :ENT_CODIGO AND J.EXE_ANO = :P_ANO AND J.MES <> 98
                           AND (L.ECTCE_CODIGO STARTING WITH '3' OR L.ECTCE_CODIGO STARTING WITH '4')
                        UNION ALL
                        SELECT 3, 'P', '23711010000', L.FONTERECURSOS, L.DRGRP_CODIGO,
                               L.DRESP_CODIGO, L.DESTREC_CODIGO, L.DEBITO - L.CREDITO
                          FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP L
                          JOIN CON_NCLIVROS_DIARIO J ON (J.ID_NCLIVRO = L.ID_NCLIVRO)
                         WHERE J.ENT_CODIGO = :ENT_CODIGO AND J.EXE_ANO = :P_ANO AND J.MES <> 98
                           AND (L.ECTCE_CODIGO STARTING WITH '3' OR L.ECTCE_CODIGO STARTING WITH '4')) X
                 GROUP BY 1, 2, 3, 4, 5, 6, 7
                HAVING SUM(X.VALOR) <> 0
                 ORDER BY 1, 4, 5, 6, 7, 3
                  INTO :LANCAMENTO, :TIPO_LIVRO, :ECTCE_CODIGO, :FONTERECURSOS, :DRGRP_CODIGO,
                       :DRESP_CODIGO, :DESTREC_CODIGO, :SALDO
            DO
            BEGIN
                HISTORICO = DECODE(LANCAMENTO, 1, 'Encerramento das contas orçamentárias do exercício',
                                   2, 'Encerramento da disponibilidade por destinação de recursos utilizada',
                                   'Apuração do resultado do exercício');
                CDEVENTOCONTABIL = 9800 + LANCAMENTO;
                DEBITO = IIF(SALDO > 0, SALDO, 0);
                CREDITO = IIF(SALDO < 0, -SALDO, 0);
                TIPO_CALCULO_FINANC = NULL;
                SELECT FIRST 1 P.TIPO_CALCULO_FINANC FROM PLANO_CONTASPCASP P
                 WHERE P.EXE_ANO = :P_ANO AND P.ETCE_CODIGO = :ECTCE_CODIGO
                  INTO :TIPO_CALCULO_FINANC;
                SUSPEND;
            END
        END
        ELSE
        BEGIN
            TIPO_LIVRO = 'O';
            TIPO_CALCULO_FINANC = NULL;
            -- Entry 4: each commitment's restos, per source, from the documents.
            LANCAMENTO = 4;
            HISTORICO = 'Inscrição de restos a pagar do exercício';
            CDEVENTOCONTABIL = 9804;
            FOR SELECT R.EMP_N_EMPENHO, R.EMP_ANO, CAST(R.IDUSO || R.FONTE AS VARCHAR(100)),
                       R.DRGRP_CODIGO, R.DRESP_CODIGO, R.DESTREC_CODIGO, R.PROCESSADO,
                       R.NAO_PROCESSADO
                  FROM TORVANE_RESTOS_INSCRICAO(:P_ANO, ',' || :ENT_CODIGO || ',') R
                 WHERE R.TP_EMPENHO = 'E'
                 ORDER BY R.EMP_N_EMPENHO, R.IDUSO, R.FONTE, R.DESDOBRAMENTO
                  INTO :EMP_N_EMPENHO, :EMP_ANO, :FONTERECURSOS, :DRGRP_CODIGO, :DRESP_CODIGO,
                       :DESTREC_CODIGO, :PROCESSADO, :NAO_PROCESSADO
            DO
            BEGIN
                PAR = 0;
                WHILE (PAR < 2) DO
                BEGIN
                    SALDO = IIF(PAR = 0, NAO_PROCESSADO, PROCESSADO);
                    LADO = 0;
                    WHILE (SALDO > 0 AND LADO < 2) DO
                    BEGIN
                        ECTCE_CODIGO = DECODE(PAR * 2 + LADO, 0, '53170000000', 1, '63171000000',
                                              2, '53270000000', '63270000000');
                        DEBITO = IIF(LADO = 0, SALDO, 0);
                        CREDITO = IIF(LADO = 0, 0, SALDO);
                        SUSPEND;
                        LADO = LADO + 1;
                    END
                    PAR = PAR + 1;
                END
            END
            -- Entry 5: each account under the groups paid and cancelled against its inscription,
            -- the amount its credit balance, per commitment and source.
            LANCAMENTO = 5;
            HISTORICO = 'Encerramento dos restos a pagar pagos e cancelados';
            CDEVENTOCONTABIL = 9805;
            FOR SELECT CAST(L.ECTCE_CODIGO AS VARCHAR(30)), M.CONTRA, L.EMP_N_EMPENHO, L.EMP_ANO,
                       L.FONTERECURSOS, L.DRGRP_CODIGO, L.DRESP_CODIGO, L.DESTREC_CODIGO,
                       SUM(L.CREDITO - L.DEBITO)
                  FROM (SELECT CAST('53110000000' AS VARCHAR(30)) AS CONTRA,
                               CAST('6314' AS VARCHAR(30)) AS ORIGEM FROM RDB$DATABASE
                        UNION ALL SELECT '53110000000', '6319' FROM RDB$DATABASE
                        UNION ALL SELECT '53210000000', '6322' FROM RDB$DATABASE
                        UNION ALL SELECT '53210000000', '6329' FROM RDB$DATABASE) M
                  JOIN CON_NCLIVROS_DIARIO_CTAS_SALDOO L ON (L.ECTCE_CODIGO STARTING WITH M.ORIGEM)
                  JOIN CON_NCLIVROS_DIARIO J ON (J.ID_NCLIVRO = L.ID_NCLIVRO)
                 WHERE J.ENT_CODIGO = :ENT_CODIGO AND J.EXE_ANO = :P_ANO AND J.MES <> 98
                 GROUP BY 1, 2, 3, 4, 5, 6, 7, 8
                HAVING SUM(L.CREDITO - L.DEBITO) > 0
                 ORDER BY 1, 4, 3, 5
                  INTO :CONTA, :CONTRA, :EMP_N_EMPENHO, :EMP_ANO, :FONTERECURSOS, :DRGRP_CODIGO,
                       :DRESP_CODIGO, :DESTREC_CODIGO, :SALDO
            DO
            BEGIN
                LADO = 0;
                WHILE (LADO < 2) DO
                BEGIN
                    ECTCE_CODIGO = IIF(LADO = 0, CONTA, CONTRA);
                    DEBITO = IIF(LADO = 0, SALDO, 0);
                    CREDITO = IIF(LADO = 0, 0, SALDO);
                    SUSPEND;
                    LADO = LADO + 1;
                END
            END
        END
    END
END^

-- The year-end closing's book rows: the computed closing entries of the step (P_ENCERRA 0 the
-- exercise's, 1 the restos'), and with the restos' step, which every run that writes month 98
-- has (the reprocessing pass's only one), the closing notes dated in the period
-- (TORVANE_LANCAMENTOS_NOTAS, mode 2), which the run files under month 98; a month's own call
-- leaves them out, so month 98 holds them once.
CREATE OR ALTER PROCEDURE NCSP_LIVROS_DIARIO_ENCERRA (
    {{BOOK_STEP_DECLARE}})
RETURNS (
    {{BOOK_ROW_DECLARE}})
AS
BEGIN
    {{BOOK_STEP_CALL NCSP_LIVROS_DIARIO_ENCERRA}}
    -- The closing entries computed from the journal of the exercise (TORVANE_ENCERRAMENTO_CONTAS),
    -- with their sources and, for the restos, their commitments.
    MES = 98;
    TMC_CODIGO = 3;
    MCC_DATA = P_DATA_FINAL;
    DESCRICAO_TABELA = 'ENCERRAMENTO';
    ID_TABELA = 98;
    FOR SELECT C.EXE_ANO, C.ENT_CODIGO, C.HISTORICO, C.DEBITO, C.CREDITO, C.CDEVENTOCONTABIL,
               C.LANCAMENTO, C.ECTCE_CODIGO, C.TIPO_LIVRO, C.TIPO_CALCULO_FINANC, C.FONTERECURSOS,
               C.DRGRP_CODIGO, C.DRESP_CODIGO, C.DESTREC_CODIGO, C.EMP_N_EMPENHO, C.EMP_ANO
        FROM TORVANE_ENCERRAMENTO_CONTAS(:P_ANO, :P_ENTIDADES, :P_ENCERRA) C
        INTO :EXE_ANO, :ENT_CODIGO, :HISTORICO, :DEBITO, :CREDITO, :CDEVENTOCONTABIL, :LANCAMENTO,
             :ECTCE_CODIGO, :TIPO_LIVRO, :TIPO_CALCULO_FINANC, :FONTERECURSOS, :DRGRP_CODIGO,
             :DRESP_CODIGO, :DESTREC_CODIGO, :EMP_N_EMPENHO, :EMP_ANO
    DO
        SUSPEND;
    IF (COALESCE(P_ENCERRA, 0) <> 1) THEN
        EXIT;
    FOR SELECT {{BOOK_ROW_COLUMNS L}}
        FROM TORVANE_LANCAMENTOS_NOTAS(:P_ANO, :P_ENTIDADES, :P_DATA_INICIAL, :P_DATA_FINAL, NULL,
                                        NULL, 2) L
        INTO {{BOOK_ROW_INTO}}
    DO
        SUSPEND;
END^

SET TERM ; ^

GRANT EXECUTE ON PROCEDURE NCSP_LIVROS_DIARIO_ENCERRA TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE NCSP_LIVROS_DIARIO_ENCERRA;
GRANT EXECUTE ON PROCEDURE TORVANE_LANCAMENTOS_NOTAS TO PROCEDURE NCSP_LIVROS_DIARIO_ENCERRA;
GRANT EXECUTE ON PROCEDURE TORVANE_ENCERRAMENTO_CONTAS TO ROLE SUBADMIN;
GRANT EXECUTE ON FUNCTION TORVANE_FONTE_VINCULADA TO PROCEDURE TORVANE_ENCERRAMENTO_CONTAS;
GRANT EXECUTE ON PROCEDURE TORVANE_RESTOS_INSCRICAO TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE TORVANE_RESTOS_INSCRICAO TO PROCEDURE TORVANE_ENCERRAMENTO_CONTAS;
GRANT EXECUTE ON PROCEDURE TORVANE_ENCERRAMENTO_CONTAS TO PROCEDURE NCSP_LIVROS_DIARIO_ENCERRA;
GRANT SELECT ON CON_ENTIDADE TO PROCEDURE TORVANE_ENCERRAMENTO_CONTAS;
GRANT SELECT ON CON_NCLIVROS_DIARIO TO PROCEDURE TORVANE_ENCERRAMENTO_CONTAS;
GRANT SELECT ON CON_NCLIVROS_DIARIO_CTAS_SALDOO TO PROCEDURE TORVANE_ENCERRAMENTO_CONTAS;
GRANT SELECT ON CON_NCLIVROS_DIARIO_CTAS_SALDOC TO PROCEDURE TORVANE_ENCERRAMENTO_CONTAS;
GRANT SELECT ON CON_NCLIVROS_DIARIO_CTAS_SALDOP TO PROCEDURE TORVANE_ENCERRAMENTO_CONTAS;
GRANT SELECT ON PLANO_CONTASPCASP TO PROCEDURE TORVANE_ENCERRAMENTO_CONTAS;
