-- The balances by funding source. The financial balance: a stand-in computed, for each entity of the list and
-- each source (use, source, detail) that a bank account, a bank posting, a commitment or an
-- extra-budget receipt names, at the last day of the month AMES (month 0: the exercise's
-- opening):
--   SALDOBANCARIO    the bank accounts' opening balances of the source plus its credits less
--                    its debits up to the day;
--   SALDO_LIQUIDADO  what of the exercise's commitments is liquidated and not paid;
--   SALDO_ALIQUIDAR  what of them is committed and not liquidated;
--   RESTOS_APAGAR    what of the restos a pagar is still to pay;
--   SALDO_EXTRA      what the extra-budget receipts of the source hold that no payment took;
--   SALDO_DC         the bank balance less what is liquidated to pay, the restos and the
--                    extra-budget balance (the cash availability);
--   SALDO_DEVEDOR    the availability less what is still to liquidate.
-- The commitments' figures are TORVANE_EMPENHO_FONTES' over the exercise up to the day, the
-- restos' TORVANE_RESTOS_EMPENHOS' as they stand at the day. The call is logged.

SET TERM ^ ;

CREATE PROCEDURE SP_SALDO_FINANCEIRO_FONTE (
    AMES INTEGER,
    AEXERCICIO INTEGER,
    AENTIDADES VARCHAR(2000))
RETURNS (
    ENT_CODIGO INTEGER,
    ENT_NOME VARCHAR(150),
    IDUSO INTEGER,
    FONTE VARCHAR(10),
    DESDOBRAMENTO INTEGER,
    SALDOBANCARIO NUMERIC(18, 2),
    SALDO_LIQUIDADO NUMERIC(18, 2),
    SALDO_ALIQUIDAR NUMERIC(18, 2),
    RESTOS_APAGAR NUMERIC(18, 2),
    SALDO_EXTRA NUMERIC(18, 2),
    SALDO_DEVEDOR NUMERIC(18, 2),
    SALDO_DC NUMERIC(18, 2))
AS
    DECLARE VARIABLE V_INICIO DATE;
    DECLARE VARIABLE V_FIM DATE;
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('SP_SALDO_FINANCEIRO_FONTE',
        COALESCE(:AMES, 'null') || ', ' || COALESCE(:AEXERCICIO, 'null') || ', ' ||
        COALESCE(:AENTIDADES, 'null'));
    V_INICIO = CAST(AEXERCICIO || '-01-01' AS DATE);
    IF (AMES IS NULL OR AMES <= 0) THEN
        V_FIM = DATEADD(-1 DAY TO V_INICIO);
    ELSE IF (AMES >= 12) THEN
        V_FIM = CAST(AEXERCICIO || '-12-31' AS DATE);
    ELSE
        V_FIM = DATEADD(-1 DAY TO DATEADD(AMES MONTH TO V_INICIO));
    FOR SELECT K.ENT, E.ENT_NOME, K.IDUSO, K.FONTE, K.DESD,
               COALESCE(B.SALDO, 0), COALESCE(X.LIQUIDADO, 0), COALESCE(X.ALIQUIDAR, 0),
               COALESCE(RP.APAGAR, 0), COALESCE(EX.SALDO, 0)
        FROM (SELECT F.ENT_CODIGO ENT, COALESCE(F.FONTE_IDUSO, 0) IDUSO,
                     CAST(F.FONTE_RECURSOS AS VARCHAR(10)) FONTE,
                     COALESCE(F.DESDOBRAMENTO_FONTE, 0) DESD
              FROM CON_CONTA_CORRENTE_FONTE F
              WHERE F.EXE_ANO = :AEXERCICIO AND F.FONTE_RECURSOS IS NOT NULL
                AND POSITION(',' || F.ENT_CODIGO || ',' IN :AENTIDADES) > 0
              UNION
              SELECT L.ENT_CODIGO, COALESCE(L.FONTE_IDUSO, 0), CAST(L.FONTE_RECURSOS AS VARCHAR(10)),
                     COALESCE(L.DESDOBRAMENTO_FONTE, 0)
              FROM CON_CC_LANCAMENTOS L
              WHERE L.EXE_ANO = :AEXERCICIO AND L.FONTE_RECURSOS IS NOT NULL
                AND L.CCL_DATA <= :V_FIM
                AND POSITION(',' || L.ENT_CODIGO || ',' IN :AENTIDADES) > 0
              UNION
              SELECT T.ENT, COALESCE(T.IDUSO, 0), CAST(T.FONTE AS VARCHAR(10)),
                     COALESCE(T.DESDOBRAMENTO, 0)
              FROM TORVANE_EMPENHO_FONTES(:AENTIDADES, :AEXERCICIO, :V_INICIO, :V_FIM) T
              WHERE T.FONTE IS NOT NULL
              UNION
              SELECT R.ENT_CODIGO, COALESCE(R.FONTE_IDUSO, 0), CAST(R.FONTE_RECURSOS AS VARCHAR(10)),
                     COALESCE(R.DESDOBRAMENTO_FONTE, 0)
              FROM CON_LANC_MOV_EXTRA_RECEITA R
              WHERE R.EXE_ANO = :AEXERCICIO AND R.FONTE_RECURSOS IS NOT NULL
                AND R.MOV_DATA <= :V_FIM
                AND POSITION(',' || R.ENT_CODIGO || ',' IN :AENTIDADES) > 0) K
        LEFT JOIN CON_ENTIDADE E ON (E.ENT_CODIGO = K.ENT)
        LEFT JOIN (SELECT S.ENT, S.IDUSO, S.FONTE, S.DESD, SUM(S.VALOR) SALDO
                   FROM (SELECT F.ENT_CODIGO ENT, COALESCE(F.FONTE_IDUSO, 0) IDUSO,
                                CAST(F.FONTE_RECURSOS AS VARCHAR(10)) FONTE,
                                COALESCE(F.DESDOBRAMENTO_FONTE, 0) DESD,
                                COALESCE(F.SALDO_INICIAL, 0) VALOR
                         FROM CON_CONTA_CORRENTE_FONTE F
                         WHERE F.EXE_ANO = :AEXERCICIO
                         UNION ALL
                         SELECT L.ENT_CODIGO, COALESCE(L.FONTE_IDUSO, 0),
                                CAST(L.FONTE_RECURSOS AS VARCHAR(10)),
                                COALESCE(L.DESDOBRAMENTO_FONTE, 0),
                                IIF(L.CCL_OPERACAO = 'CD', L.CCL_VALOR, -L.CCL_VALOR)
                         FROM CON_CC_LANCAMENTOS L
                         WHERE L.EXE_ANO = :AEXERCICIO AND L.CCL_DATA <= :V_FIM
                           AND L.CCL_OPERACAO IN ('CD', 'DB')) S
                   GROUP BY 1, 2, 3, 4) B
            ON (B.ENT = K.ENT AND B.IDUSO = K.IDUSO AND B.FONTE = K.FONTE AND B.DESD = K.DESD)
        LEFT JOIN (SELECT T.ENT, COALESCE(T.IDUSO, 0) IDUSO, CAST(T.FONTE AS VARCHAR(10)) FONTE,
                          COALESCE(T.DESDOBRAMENTO, 0) DESD,
                          SUM(IIF(T.TP_EMPENHO = 'E', T.LIQ - T.PAGO, 0)) LIQUIDADO,
                          SUM(IIF(T.TP_EMPENHO = 'E', T.EMP - T.ANUL - T.LIQ, 0)) ALIQUIDAR
                   FROM TORVANE_EMPENHO_FONTES(:AENTIDADES, :AEXERCICIO, :V_INICIO, :V_FIM) T
                   GROUP BY 1, 2, 3, 4) X
            ON (X.ENT = K.ENT AND X.IDUSO = K.IDUSO AND X.FONTE = K.FONTE AND X.DESD = K.DESD)
        LEFT JOIN (SELECT R.ENT_CODIGO ENT, COALESCE(R.FONTE_IDUSO, 0) IDUSO,
                          CAST(R.FONTE_RECURSOS AS VARCHAR(10)) FONTE,
                          COALESCE(R.DESDOBRAMENTO, 0) DESD, SUM(R.APAGAR) APAGAR
                   FROM TORVANE_RESTOS_EMPENHOS(:AENTIDADES, :AEXERCICIO, :V_FIM) R
                   GROUP BY 1, 2, 3, 4) RP
            ON (RP.ENT = K.ENT AND RP.IDUSO = K.IDUSO AND RP.FONTE = K.FONTE AND RP.DESD = K.DESD)
        LEFT JOIN (SELECT R.ENT_CODIGO ENT, COALESCE(R.FONTE_IDUSO, 0) IDUSO,
                          CAST(R.FONTE_RECURSOS AS VARCHAR(10)) FONTE,
                          COALESCE(R.DESDOBRAMENTO_FONTE, 0) DESD,
                          SUM(COALESCE(R.MOV_VALOR, 0) - COALESCE(R.MOV_VALOR_ANULADO, 0)
                              - COALESCE((SELECT SUM(COALESCE(V.MOV_VALOR, 0)
                                                     - COALESCE(V.MOV_VALOR_ANULADO, 0))
                                          FROM CON_LANC_MOV_EXTRA_VINC V
                                          JOIN CON_LANC_MOVIMENTO_EXTRA M
                                            ON (M.ID = V.ID_MOVNLANCEXT)
                                          WHERE V.ID_MOVNLANCREC = R.ID
                                            AND M.MOV_DATA <= :V_FIM), 0)) SALDO
                   FROM CON_LANC_MOV_EXTRA_RECEITA R
                   WHERE R.EXE_ANO = :AEXERCICIO AND R.MOV_DATA <= :V_FIM
                   GROUP BY 1, 2, 3, 4) EX
            ON (EX.ENT = K.ENT AND EX.IDUSO = K.IDUSO AND EX.FONTE = K.FONTE AND EX.DESD = K.DESD)
        ORDER BY K.ENT, K.IDUSO, K.FONTE, K.DESD
        INTO :ENT_CODIGO, :ENT_NOME, :IDUSO, :FONTE, :DESDOBRAMENTO, :SALDOBANCARIO,
             :SALDO_LIQUIDADO, :SALDO_ALIQUIDAR, :RESTOS_APAGAR, :SALDO_EXTRA
    DO
    BEGIN
        SALDO_DC = SALDOBANCARIO - SALDO_LIQUIDADO - RESTOS_APAGAR - SALDO_EXTRA;
        SALDO_DEVEDOR = SALDO_DC - SALDO_ALIQUIDAR;
        SUSPEND;
    END
END^

-- The bank availability by source at the last day of the month AMES: a row per entity of the
-- list, bank account and source (use and source, "1500", and the detail) with the account's
-- bank, agency and number; VALOR_BANCO the source's opening balance plus credits less debits up
-- to the day, INVESTIMENTO the same for an investment account of the pension regime (an
-- investment's COC_CODIGO_INV) in place of VALOR_BANCO, and CONCILIADO the opening balance plus
-- the postings ticked by the day's reconciliation. The call is logged.
CREATE PROCEDURE SP_REL_DISP_BANCARIA_FONTE (
    AEXERCICIO INTEGER,
    AMES INTEGER,
    AENTIDADES VARCHAR(2000))
RETURNS (
    ENT_CODIGO INTEGER,
    ENT_ID_PESSOA_TCE VARCHAR(20),
    ENTIDADE VARCHAR(150),
    COC_CODIGO INTEGER,
    COC_CONTA VARCHAR(30),
    COC_DESCRICAO VARCHAR(150),
    FEBRABAN VARCHAR(10),
    AGENCIA VARCHAR(20),
    FONTE_RECURSOS VARCHAR(20),
    DESDOBRAMENTO INTEGER,
    VALOR_BANCO NUMERIC(18, 2),
    INVESTIMENTO NUMERIC(18, 2),
    CONCILIADO NUMERIC(18, 2))
AS
    DECLARE VARIABLE V_INICIO DATE;
    DECLARE VARIABLE V_FIM DATE;
    DECLARE VARIABLE V_IDUSO INTEGER;
    DECLARE VARIABLE V_FONTE VARCHAR(10);
    DECLARE VARIABLE V_SALDO NUMERIC(18, 2);
    DECLARE VARIABLE V_INICIAL NUMERIC(18, 2);
    DECLARE VARIABLE V_INVESTIMENTO INTEGER;
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('SP_REL_DISP_BANCARIA_FONTE',
        COALESCE(:AEXERCICIO, 'null') || ', ' || COALESCE(:AMES, 'null') || ', ' ||
        COALESCE(:AENTIDADES, 'null'));
    V_INICIO = CAST(AEXERCICIO || '-01-01' AS DATE);
    IF (AMES IS NULL OR AMES <= 0) THEN
        V_FIM = DATEADD(-1 DAY TO V_INICIO);
    ELSE IF (AMES >= 12) THEN
        V_FIM = CAST(AEXERCICIO || '-12-31' AS DATE);
    ELSE
        V_FIM = DATEADD(-1 DAY TO DATEADD(AMES MONTH TO V_INICIO));
    FOR SELECT C.ENT_CODIGO, E.ENT_ID_PESSOA_TCE, E.ENT_NOME, C.COC_CODIGO, C.COC_CONTA,
               C.COC_DESCRICAO, B.FEBRABAN, COALESCE(A.AGE_AGENCIA, C.COC_AGENCIA),
               F.FONTE_IDUSO, CAST(F.FONTE_RECURSOS AS VARCHAR(10)),
               COALESCE(F.DESDOBRAMENTO_FONTE, 0), COALESCE(F.SALDO_INICIAL, 0),
               IIF(EXISTS(SELECT 1 FROM CON_RPPS_INVESTIMENTO I
                          WHERE I.COC_CODIGO_INV = C.COC_CODIGO
                            AND I.ENT_CODIGO = C.ENT_CODIGO), 1, 0)
        FROM CON_CONTA_CORRENTE C
        JOIN CON_CONTA_CORRENTE_FONTE F ON (F.COC_CODIGO = C.COC_CODIGO
                                            AND F.ENT_CODIGO = C.ENT_CODIGO
                                            AND F.EXE_ANO = :AEXERCICIO)
        LEFT JOIN CON_ENTIDADE E ON (E.ENT_CODIGO = C.ENT_CODIGO)
        LEFT JOIN CON_BANCO B ON (B.BAN_CODIGO = C.BAN_CODIGO)
        LEFT JOIN CON_AGENCIA A ON (A.AGE_CODIGO = C.AGE_CODIGO)
        WHERE POSITION(',' || C.ENT_CODIGO || ',' IN :AENTIDADES) > 0
        ORDER BY C.ENT_CODIGO, C.COC_CODIGO, F.FONTE_IDUSO, F.FONTE_RECURSOS
        INTO :ENT_CODIGO, :ENT_ID_PESSOA_TCE, :ENTIDADE, :COC_CODIGO, :COC_CONTA, :COC_DESCRICAO,
             :FEBRABAN, :AGENCIA, :V_IDUSO, :V_FONTE, :DESDOBRAMENTO, :V_INICIAL,
             :V_INVESTIMENTO
    DO
    BEGIN
        FONTE_RECURSOS = COALESCE(V_IDUSO, '') || V_FONTE;
        V_SALDO = V_INICIAL + COALESCE((SELECT SUM(IIF(L.CCL_OPERACAO = 'CD', L.CCL_VALOR,
                                                       -L.CCL_VALOR))
                                        FROM CON_CC_LANCAMENTOS L
                                        WHERE L.EXE_ANO = :AEXERCICIO
                                          AND L.ENT_CODIGO = :ENT_CODIGO
                                          AND L.COC_CODIGO = :COC_CODIGO
                                          AND COALESCE(L.FONTE_IDUSO, 0) = COALESCE(:V_IDUSO, 0)
                                          AND L.FONTE_RECURSOS = :V_FONTE
                                          AND COALESCE(L.DESDOBRAMENTO_FONTE, 0) = :DESDOBRAMENTO
                                          AND L.CCL_OPERACAO IN ('CD', 'DB')
                                          AND L.CCL_DATA <= :V_FIM), 0);
        VALOR_BANCO = IIF(V_INVESTIMENTO = 1, 0, V_SALDO);
        INVESTIMENTO = IIF(V_INVESTIMENTO = 1, V_SALDO, 0);
        CONCILIADO = V_INICIAL + COALESCE((SELECT SUM(IIF(L.CCL_OPERACAO = 'CD', L.CCL_VALOR,
                                                          -L.CCL_VALOR))
                                           FROM CON_CC_LANCAMENTOS L
                                           WHERE L.EXE_ANO = :AEXERCICIO
                                             AND L.ENT_CODIGO = :ENT_CODIGO
                                             AND L.COC_CODIGO = :COC_CODIGO
                                             AND COALESCE(L.FONTE_IDUSO, 0) = COALESCE(:V_IDUSO, 0)
                                             AND L.FONTE_RECURSOS = :V_FONTE
                                             AND COALESCE(L.DESDOBRAMENTO_FONTE, 0) = :DESDOBRAMENTO
                                             AND L.CCL_OPERACAO IN ('CD', 'DB')
                                             AND L.CCL_TICAGEM_DATA <= :V_FIM), 0);
        SUSPEND;
    END
END^

-- The cash availability by source at the last day of the month AMES, per entity and source
-- (use and source): SALDO_100 the bank balance of the movement accounts, SALDO_200 that of the
-- pension regime's investment accounts, TOTAL_SALDO both; EXTRA, RESTOS and EXERCICIO what the
-- extra-budget receipts hold, the restos to pay and the exercise's liquidated and unpaid,
-- TOTAL_LIQUIDADOS the three, SALDO what is left. Over SP_SALDO_FINANCEIRO_FONTE and
-- SP_REL_DISP_BANCARIA_FONTE; the call is logged.
CREATE PROCEDURE SP_REL_DISPONIBILIDADE_BANCARIA (
    AEXERCICIO INTEGER,
    AMES INTEGER,
    AENTIDADES VARCHAR(2000))
RETURNS (
    ENT_CODIGO INTEGER,
    ENT_NOME VARCHAR(150),
    FONTE VARCHAR(20),
    FONTE_RECURSOS VARCHAR(250),
    SALDO_100 NUMERIC(18, 2),
    SALDO_200 NUMERIC(18, 2),
    TOTAL_SALDO NUMERIC(18, 2),
    EXTRA NUMERIC(18, 2),
    RESTOS NUMERIC(18, 2),
    EXERCICIO NUMERIC(18, 2),
    TOTAL_LIQUIDADOS NUMERIC(18, 2),
    SALDO NUMERIC(18, 2))
AS
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('SP_REL_DISPONIBILIDADE_BANCARIA',
        COALESCE(:AEXERCICIO, 'null') || ', ' || COALESCE(:AMES, 'null') || ', ' ||
        COALESCE(:AENTIDADES, 'null'));
    FOR SELECT S.ENT_CODIGO, MAX(S.ENT_NOME), S.IDUSO || S.FONTE,
               (SELECT FIRST 1 R.DESCRICAO FROM TBO_FONTERECURSOS R
                WHERE R.EXE_ANO = :AEXERCICIO AND R.IDUSO = S.IDUSO AND R.COD_FONTE = S.FONTE
                ORDER BY R.COD_DESDOBRAMENTO),
               SUM(S.SALDOBANCARIO), SUM(S.SALDO_EXTRA), SUM(S.RESTOS_APAGAR),
               SUM(S.SALDO_LIQUIDADO)
        FROM SP_SALDO_FINANCEIRO_FONTE(:AMES, :AEXERCICIO, :AENTIDADES) S
        GROUP BY S.ENT_CODIGO, S.IDUSO, S.FONTE
        ORDER BY S.ENT_CODIGO, S.IDUSO, S.FONTE
        INTO :ENT_CODIGO, :ENT_NOME, :FONTE, :FONTE_RECURSOS, :TOTAL_SALDO, :EXTRA, :RESTOS,
             :EXERCICIO
    DO
    BEGIN
        SALDO_200 = COALESCE((SELECT SUM(D.INVESTIMENTO)
                              FROM SP_REL_DISP_BANCARIA_FONTE(:AEXERCICIO, :AMES, :AENTIDADES) D
                              WHERE D.ENT_CODIGO = :ENT_CODIGO AND D.FONTE_RECURSOS = :FONTE), 0);
        SALDO_100 = TOTAL_SALDO - SALDO_200;
        TOTAL_LIQUIDADOS = EXTRA + RESTOS + EXERCICIO;
        SALDO = TOTAL_SALDO - TOTAL_LIQUIDADOS;
        SUSPEND;
    END
END^

-- The investments of the pension regime of the entity with their movements of the exercise:
-- the opening balance (operation 1), applications (2), redemptions (3), appreciation (4) and
-- depreciation (5), the IPC-14 opening loads (negative codes) counted as their operation, and
-- the balance. The call is logged.
CREATE PROCEDURE SP_INVESTIMENTO_SALDO_DETALHADO (
    AEXERCICIO INTEGER,
    AENTIDADE INTEGER)
RETURNS (
    ID INTEGER,
    INVS_ANO INTEGER,
    INVS_NUMINVESTIMENTO INTEGER,
    DESCRICAO VARCHAR(250),
    COC_CODIGO INTEGER,
    COC_DESCRICAO VARCHAR(150),
    SALDO_INICIAL NUMERIC(18, 2),
    APLICACOES NUMERIC(18, 2),
    RESGATES NUMERIC(18, 2),
    VALORIZACAO NUMERIC(18, 2),
    DESVALORIZACAO NUMERIC(18, 2),
    SALDO NUMERIC(18, 2))
AS
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('SP_INVESTIMENTO_SALDO_DETALHADO',
        COALESCE(:AEXERCICIO, 'null') || ', ' || COALESCE(:AENTIDADE, 'null'));
    FOR SELECT I.ID, I.INVS_ANO, I.INVS_NUMINVESTIMENTO, I.DESCRICAO,
               COALESCE(I.COC_CODIGO_INV, I.COC_CODIGO), C.COC_DESCRICAO,
               SUM(IIF(ABS(M.INVAR_TIPOOPERACAO) = 1, M.INVAR_VALORTOTAL, 0)),
               SUM(IIF(ABS(M.INVAR_TIPOOPERACAO) = 2, M.INVAR_VALORTOTAL, 0)),
               SUM(IIF(ABS(M.INVAR_TIPOOPERACAO) = 3, M.INVAR_VALORTOTAL, 0)),
               SUM(IIF(ABS(M.INVAR_TIPOOPERACAO) = 4, M.INVAR_VALORTOTAL, 0)),
               SUM(IIF(ABS(M.INVAR_TIPOOPERACAO) = 5, M.INVAR_VALORTOTAL, 0))
        FROM CON_RPPS_INVESTIMENTO I
        LEFT JOIN CON_CONTA_CORRENTE C ON (C.COC_CODIGO = COALESCE(I.COC_CODIGO_INV, I.COC_CODIGO)
                                           AND C.ENT_CODIGO = I.ENT_CODIGO)
        LEFT JOIN CON_RPPS_INVEST_MOVIMENTACAO M ON (M.ID_INVESTIMENTO = I.ID
                                                     AND M.EXE_ANO = :AEXERCICIO)
        WHERE I.ENT_CODIGO = :AENTIDADE AND I.INVS_ANO <= :AEXERCICIO
        GROUP BY 1, 2, 3, 4, 5, 6
        ORDER BY I.INVS_ANO, I.INVS_NUMINVESTIMENTO
        INTO :ID, :INVS_ANO, :INVS_NUMINVESTIMENTO, :DESCRICAO, :COC_CODIGO, :COC_DESCRICAO,
             :SALDO_INICIAL, :APLICACOES, :RESGATES, :VALORIZACAO, :DESVALORIZACAO
    DO
    BEGIN
        SALDO_INICIAL = COALESCE(SALDO_INICIAL, 0);
        APLICACOES = COALESCE(APLICACOES, 0);
        RESGATES = COALESCE(RESGATES, 0);
        VALORIZACAO = COALESCE(VALORIZACAO, 0);
        DESVALORIZACAO = COALESCE(DESVALORIZACAO, 0);
        SALDO = SALDO_INICIAL + APLICACOES - RESGATES + VALORIZACAO - DESVALORIZACAO;
        SUSPEND;
    END
END^

SET TERM ; ^

GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE SP_SALDO_FINANCEIRO_FONTE;
GRANT EXECUTE ON PROCEDURE TORVANE_EMPENHO_FONTES TO PROCEDURE SP_SALDO_FINANCEIRO_FONTE;
GRANT EXECUTE ON PROCEDURE TORVANE_RESTOS_EMPENHOS TO PROCEDURE SP_SALDO_FINANCEIRO_FONTE;
GRANT EXECUTE ON PROCEDURE SP_SALDO_FINANCEIRO_FONTE TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE SP_REL_DISP_BANCARIA_FONTE;
GRANT EXECUTE ON PROCEDURE SP_REL_DISP_BANCARIA_FONTE TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE SP_REL_DISPONIBILIDADE_BANCARIA;
GRANT EXECUTE ON PROCEDURE SP_SALDO_FINANCEIRO_FONTE TO PROCEDURE SP_REL_DISPONIBILIDADE_BANCARIA;
GRANT EXECUTE ON PROCEDURE SP_REL_DISP_BANCARIA_FONTE TO PROCEDURE SP_REL_DISPONIBILIDADE_BANCARIA;
GRANT EXECUTE ON PROCEDURE SP_REL_DISPONIBILIDADE_BANCARIA TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE SP_INVESTIMENTO_SALDO_DETALHADO;
GRANT EXECUTE ON PROCEDURE SP_INVESTIMENTO_SALDO_DETALHADO TO ROLE SUBADMIN;
