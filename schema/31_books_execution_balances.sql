-- The month balances of the budget execution that the books keep: CON_NCDESPESAS per month,
-- entity and appropriation, CON_NCRECEITAS per month, entity and revenue item. The balance
-- update of a month (NCSP_ATUALIZA_CONTAS, schema/09_books_run.sql: once per month of a run and
-- every month of the balance-update job) writes the month's rows again from the execution
-- ledger, so a rerun replaces them. This file loads after every
-- definition of the two tables (the last in schema/30_esfinge_loa.sql) and after the ledger.

-- An appropriation's classification as the month balances carry it (CONTANATUREZA and the rest,
-- described below), read by both the budget's month and the execution's months.
CREATE OR ALTER VIEW TORVANE_DOTACAO_CLASSIFICACAO (EXE_ANO, ENT_CODIGO, DES_CODREDUZIDO, ORGAO,
    UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJAT, AC_CODIGO, NATUREZA, DESCRICAO, FONTE,
    FONTE_DESCRICAO, DRGRP_CODIGO, DRESP_CODIGO, ORCADO, ID_REMESSA)
AS
SELECT T.EXE_ANO, T.ENT_CODIGO, T.DES_CODREDUZIDO, T.DES_ORGAO, T.DES_UNIDADE, T.DES_FUNCAO,
       T.DES_SUBFUNCAO, T.DES_PROGRAMA, T.DES_PROJAT, T.AC_CODIGO,
       COALESCE(T.DES_C1, '') || COALESCE(T.DES_C2, '') || COALESCE(T.DES_C3, '') ||
       COALESCE(T.DES_C4, '') || COALESCE(T.DES_C5, ''),
       COALESCE((SELECT FIRST 1 N.DESCRICAO FROM TI_DESPESA N
                  WHERE N.EXE_ANO = T.EXE_ANO AND N.DES_C1 = T.DES_C1
                    AND N.DES_C2 = T.DES_C2 AND N.DES_C3 = T.DES_C3
                    AND N.DES_C4 = T.DES_C4 AND N.DES_C5 = T.DES_C5),
                (SELECT FIRST 1 N.DESCRICAO FROM TI_DESPESA_PADRAO N
                  WHERE N.DES_C1 = T.DES_C1 AND N.DES_C2 = T.DES_C2
                    AND N.DES_C3 = T.DES_C3 AND N.DES_C4 = T.DES_C4)),
       COALESCE(T.FONTE_IDUSO, '') || COALESCE(T.FONTE_RECURSOS, ''),
       COALESCE((SELECT FIRST 1 F.DESCRICAO FROM TBO_FONTE_RECURSOS F
                  WHERE F.CODIGO = T.FONTE_RECURSOS AND F.EXE_ANO = T.EXE_ANO),
                (SELECT F.DESCRICAO FROM TBO_FONTERECURSOS_PADRAO F
                  WHERE F.COD_FONTE = T.FONTE_RECURSOS)),
       T.DRGRP_CODIGO, T.DRESP_CODIGO, COALESCE(T.DES_VALOR_FIXA, 0), T.ID_REMESSA
  FROM TBO_DESPESA T;

SET TERM ^ ;

-- The rows of month P_MES of entity P_ENTIDADE and exercise P_ANO, written again:
--   month 99 (the budget): one expense row per appropriation with ORCADO its fixed value, one
--     revenue row per analytic revenue item with ORCADO its forecast; both carry the remittance
--     stamp (ID_REMESSA) of their register row, which the budget law's export stamps together;
--   months 1 to 12: one expense row per appropriation that moved in the month, with what the
--     month's own documents gave (TORVANE_DOTACAO_MOVIMENTO's figures over the month's days,
--     from the documents and decree lines dated in the month alone): committed
--     less annulled (REALIZADO and EMPENHADO), liquidated and paid net of their annulments
--     (LIQUIDADO, PAGOS and PAGO), and the decrees dated in the month: supplementary credits
--     (CRED_SUP), special and extraordinary credits (CRED_ESP) and reductions (CRED_REDUZIDO);
--     one revenue row per analytic item that realised something in the month (REALIZADO:
--     entries less annulments and restitutions of the month, TORVANE_RECEITA_REALIZADA).
-- Other months (0, the opening load; 98, the closing) keep no execution and are left alone.
-- CONTANATUREZA is the nature's five parts joined (eight digits) and DESCRICAO its description
-- (the exercise's, else the national one of its element), FONTERECURSOS the source with its use
-- in front (1500, as the ledger's FONTE) and FONTE_DESCRICAO the three-digit source's
-- description (the exercise's, else the national one), DRGRP_CODIGO and DRESP_CODIGO the
-- appropriation's destination group and the destination's own code within it; RUBRICA the revenue item's classification without its dots (as the revenue
-- entries show it, the deduction's kind after a category 9), REO_CATECONOMICA its category.
CREATE OR ALTER PROCEDURE TORVANE_SALDO_EXECUCAO_MES (
    P_ANO INTEGER,
    P_ENTIDADE INTEGER,
    P_MES INTEGER)
AS
DECLARE VARIABLE CODRED INTEGER;
DECLARE VARIABLE ORGAO VARCHAR(10);
DECLARE VARIABLE UNIDADE VARCHAR(10);
DECLARE VARIABLE FUNCAO VARCHAR(10);
DECLARE VARIABLE SUBFUNCAO VARCHAR(10);
DECLARE VARIABLE PROGRAMA VARCHAR(10);
DECLARE VARIABLE PROJAT VARCHAR(10);
DECLARE VARIABLE AC_CODIGO INTEGER;
DECLARE VARIABLE NATUREZA VARCHAR(20);
DECLARE VARIABLE DESCRICAO VARCHAR(250);
DECLARE VARIABLE FONTE VARCHAR(10);
DECLARE VARIABLE FONTE_DESCRICAO VARCHAR(250);
DECLARE VARIABLE DRGRP INTEGER;
DECLARE VARIABLE DRESP INTEGER;
DECLARE VARIABLE RUBRICA VARCHAR(20);
DECLARE VARIABLE CATEGORIA VARCHAR(2);
DECLARE VARIABLE REALIZADO NUMERIC(15, 2);
DECLARE VARIABLE ORCADO NUMERIC(15, 2);
DECLARE VARIABLE REMESSA INTEGER;
DECLARE VARIABLE INICIO DATE;
DECLARE VARIABLE FIM DATE;
DECLARE VARIABLE EMPENHADO NUMERIC(15, 2);
DECLARE VARIABLE LIQUIDADO NUMERIC(15, 2);
DECLARE VARIABLE PAGO NUMERIC(15, 2);
DECLARE VARIABLE SUPL NUMERIC(15, 2);
DECLARE VARIABLE ESP NUMERIC(15, 2);
DECLARE VARIABLE RED NUMERIC(15, 2);
BEGIN
    IF (P_MES IS NULL OR NOT (P_MES = 99 OR P_MES BETWEEN 1 AND 12)) THEN
        EXIT;
    DELETE FROM CON_NCDESPESAS D
        WHERE D.ANO = :P_ANO AND D.ENT_CODIGO = :P_ENTIDADE AND D.MES = :P_MES;
    DELETE FROM CON_NCRECEITAS R
        WHERE R.ANO = :P_ANO AND R.ENT_CODIGO = :P_ENTIDADE AND R.MES = :P_MES;

    IF (P_MES BETWEEN 1 AND 12) THEN
    BEGIN
        INICIO = CAST(P_ANO || '-' || P_MES || '-01' AS DATE);
        FIM = DATEADD(-1 DAY TO DATEADD(1 MONTH TO INICIO));
    END

    FOR SELECT R.REO_CODREDUZIDO,
               COALESCE(R.REO_CATECONOMICA, '') ||
               IIF(R.REO_CATECONOMICA = '9', COALESCE(R.REO_DEDUCAO, ''), '') ||
               COALESCE(R.REO_FONTE, '') || COALESCE(R.REO_SUBFONTE, '') ||
               COALESCE(R.REO_RUBRICA, '') || COALESCE(R.REO_ALINEA, '') ||
               COALESCE(R.REO_SUBALINEA, '') || COALESCE(R.REO_SUBALINEA1, '') ||
               COALESCE(R.REO_SUBALINEA2, '') || COALESCE(R.REO_DET5, '00') ||
               COALESCE(R.REO_DET6, '00'),
               R.REO_CATECONOMICA, COALESCE(R.REO_VALOR_PREV, 0), R.ID_REMESSA
          FROM TBO_RECEITA R
         WHERE R.EXE_ANO = :P_ANO AND R.ENT_CODIGO = :P_ENTIDADE
           AND COALESCE(R.REO_ANAL, 'N') = 'S'
         ORDER BY R.REO_CODREDUZIDO
          INTO :CODRED, :RUBRICA, :CATEGORIA, :ORCADO, :REMESSA
    DO
    BEGIN
        IF (P_MES = 99) THEN
            INSERT INTO CON_NCRECEITAS (ANO, MES, ENT_CODIGO, RUBRICA, REO_CATECONOMICA, ORCADO,
                                        REALIZADO, ID_REMESSA)
                VALUES (:P_ANO, 99, :P_ENTIDADE, :RUBRICA, :CATEGORIA, :ORCADO, 0, :REMESSA);
        ELSE
        BEGIN
            SELECT COALESCE(SUM(Z.REALIZADO), 0) FROM TORVANE_RECEITA_REALIZADA Z
             WHERE Z.EXE_ANO = :P_ANO AND Z.ENT_CODIGO = :P_ENTIDADE AND Z.REO_CODIGO = :CODRED
               AND Z.MES = :P_MES
              INTO :REALIZADO;
            IF (REALIZADO <> 0) THEN
                INSERT INTO CON_NCRECEITAS (ANO, MES, ENT_CODIGO, RUBRICA, REO_CATECONOMICA,
                                            ORCADO, REALIZADO)
                    VALUES (:P_ANO, :P_MES, :P_ENTIDADE, :RUBRICA, :CATEGORIA, 0, :REALIZADO);
        END
    END

    IF (P_MES = 99) THEN
    BEGIN
        FOR SELECT V.ORGAO, V.UNIDADE, V.FUNCAO, V.SUBFUNCAO, V.PROGRAMA, V.PROJAT,
                   V.AC_CODIGO, V.NATUREZA, V.DESCRICAO, V.FONTE, V.FONTE_DESCRICAO,
                   V.DRGRP_CODIGO, V.DRESP_CODIGO, V.ORCADO, V.ID_REMESSA
              FROM TORVANE_DOTACAO_CLASSIFICACAO V
             WHERE V.EXE_ANO = :P_ANO AND V.ENT_CODIGO = :P_ENTIDADE
             ORDER BY V.DES_CODREDUZIDO
              INTO :ORGAO, :UNIDADE, :FUNCAO, :SUBFUNCAO, :PROGRAMA, :PROJAT, :AC_CODIGO,
                   :NATUREZA, :DESCRICAO, :FONTE, :FONTE_DESCRICAO, :DRGRP, :DRESP, :ORCADO,
                   :REMESSA
        DO
            INSERT INTO CON_NCDESPESAS (ANO, MES, ENT_CODIGO, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO,
                                        PROGRAMA, PROJAT, AC_CODIGO, CONTANATUREZA, DESCRICAO,
                                        FONTERECURSOS, FONTE_DESCRICAO, DRGRP_CODIGO,
                                        DRESP_CODIGO, ORCADO, CRED_SUP, CRED_ESP, CRED_REDUZIDO,
                                        REALIZADO, EMPENHADO, LIQUIDADO, PAGOS, PAGO, ID_REMESSA)
                VALUES (:P_ANO, 99, :P_ENTIDADE, :ORGAO, :UNIDADE, :FUNCAO, :SUBFUNCAO,
                        :PROGRAMA, :PROJAT, :AC_CODIGO, :NATUREZA, :DESCRICAO, :FONTE,
                        :FONTE_DESCRICAO, :DRGRP, :DRESP, :ORCADO, 0, 0, 0, 0, 0, 0, 0, 0,
                        :REMESSA);
        EXIT;
    END

    -- A month reads its own documents and decree lines alone, each by its date (the
    -- annulments, liquidations and payments find their commitment by its id): what
    -- TORVANE_DOTACAO_MOVIMENTO gives over the month's days, summed per appropriation, without
    -- reading every document of the appropriation's year. A decree line counts in the month
    -- of its date, else of its decree's; a line without either is in no month.
    FOR SELECT X.CODRED, SUM(X.EMPENHADO), SUM(X.LIQUIDADO), SUM(X.PAGO), SUM(X.SUPL),
               SUM(X.ESP), SUM(X.RED)
          FROM (SELECT E.DES_CODREDUZIDO AS CODRED, E.EMP_VALOR AS EMPENHADO,
                       CAST(0 AS NUMERIC(15, 2)) AS LIQUIDADO, CAST(0 AS NUMERIC(15, 2)) AS PAGO,
                       CAST(0 AS NUMERIC(15, 2)) AS SUPL, CAST(0 AS NUMERIC(15, 2)) AS ESP,
                       CAST(0 AS NUMERIC(15, 2)) AS RED
                  FROM CON_EMPENHO E
                 WHERE E.EXE_ANO = :P_ANO AND E.ENT_CODIGO = :P_ENTIDADE
                   AND E.EMP_DATA BETWEEN :INICIO AND :FIM
                UNION ALL
                SELECT E.DES_CODREDUZIDO, -A.ANU_VALOR, 0, 0, 0, 0, 0
                  FROM CON_EMPENHO_ANULACAO A
                  LEFT JOIN CON_EMPENHO E ON (E.ID = A.ID_EMPENHO)
                 WHERE A.EXE_ANO = :P_ANO AND A.ANU_DATA BETWEEN :INICIO AND :FIM
                   AND E.EXE_ANO + 0 = :P_ANO AND E.ENT_CODIGO + 0 = :P_ENTIDADE
                UNION ALL
                SELECT E.DES_CODREDUZIDO, 0, L.LIQ_VALOR, 0, 0, 0, 0
                  FROM CON_LIQUIDACAO L
                  LEFT JOIN CON_EMPENHO E ON (E.ID = L.ID_EMPENHO)
                 WHERE L.EXE_ANO = :P_ANO AND L.LIQ_DATA BETWEEN :INICIO AND :FIM
                   AND E.EXE_ANO + 0 = :P_ANO AND E.ENT_CODIGO + 0 = :P_ENTIDADE
                UNION ALL
                SELECT E.DES_CODREDUZIDO, 0, -AL.LANU_VALOR, 0, 0, 0, 0
                  FROM CON_LIQUIDACAO_ANULACAO AL
                  LEFT JOIN CON_LIQUIDACAO L ON (L.ID = AL.ID_LIQUIDACAO)
                  LEFT JOIN CON_EMPENHO E ON (E.ID = L.ID_EMPENHO)
                 WHERE AL.EXE_ANO = :P_ANO AND AL.LANU_DATA BETWEEN :INICIO AND :FIM
                   AND E.EXE_ANO + 0 = :P_ANO AND E.ENT_CODIGO + 0 = :P_ENTIDADE
                UNION ALL
                SELECT E.DES_CODREDUZIDO, 0, 0, P.PAG_VALOR, 0, 0, 0
                  FROM CON_PAGAMENTO P
                  LEFT JOIN CON_EMPENHO E ON (E.ID = P.ID_EMPENHO)
                 WHERE P.EXE_ANO = :P_ANO AND P.PAG_DATA BETWEEN :INICIO AND :FIM
                   AND E.EXE_ANO + 0 = :P_ANO AND E.ENT_CODIGO + 0 = :P_ENTIDADE
                UNION ALL
                SELECT E.DES_CODREDUZIDO, 0, 0, -PA.PAG_VALOR_ANULADO, 0, 0, 0
                  FROM CON_PAGAMENTO_ANUL PA
                  LEFT JOIN CON_PAGAMENTO P ON (P.ID = PA.ID_PAGAMENTO)
                  LEFT JOIN CON_EMPENHO E ON (E.ID = P.ID_EMPENHO)
                 WHERE PA.EXE_ANO = :P_ANO AND PA.DATA_ANULACAO BETWEEN :INICIO AND :FIM
                   AND E.EXE_ANO + 0 = :P_ANO AND E.ENT_CODIGO + 0 = :P_ENTIDADE
                UNION ALL
                SELECT S.SUP_CODRED, 0, 0, 0,
                       IIF(COALESCE(S.TIPO_DECRETO, D.DEC_TIPO) IN (2, 5, 6, 7, 3, 10, 11), 0,
                           S.SUP_VALOR),
                       IIF(COALESCE(S.TIPO_DECRETO, D.DEC_TIPO) IN (2, 5, 6, 7, 3, 10, 11),
                           S.SUP_VALOR, 0),
                       0
                  FROM CON_DECRETO_SUP S
                  LEFT JOIN CON_DECRETOS D ON (D.ID = S.ID_DECRETO)
                 WHERE S.EXE_ANO = :P_ANO AND S.ENT_CODIGO = :P_ENTIDADE
                   AND COALESCE(S.SUP_DATA, D.DEC_DATA) BETWEEN :INICIO AND :FIM
                UNION ALL
                SELECT R.SUP_CODRED, 0, 0, 0, 0, 0, R.SUP_VALOR
                  FROM CON_DECRETO_RED R
                  LEFT JOIN CON_DECRETOS D ON (D.ID = R.ID_DECRETO)
                 WHERE R.EXE_ANO = :P_ANO AND R.ENT_CODIGO = :P_ENTIDADE
                   AND COALESCE(R.SUP_DATA, D.DEC_DATA) BETWEEN :INICIO AND :FIM) X
         GROUP BY X.CODRED
         ORDER BY X.CODRED
          INTO :CODRED, :EMPENHADO, :LIQUIDADO, :PAGO, :SUPL, :ESP, :RED
    DO
    BEGIN
        EMPENHADO = COALESCE(EMPENHADO, 0);
        LIQUIDADO = COALESCE(LIQUIDADO, 0);
        PAGO = COALESCE(PAGO, 0);
        SUPL = COALESCE(SUPL, 0);
        ESP = COALESCE(ESP, 0);
        RED = COALESCE(RED, 0);
        IF (EMPENHADO <> 0 OR LIQUIDADO <> 0 OR PAGO <> 0 OR SUPL <> 0 OR ESP <> 0
            OR RED <> 0) THEN
            FOR SELECT V.ORGAO, V.UNIDADE, V.FUNCAO, V.SUBFUNCAO, V.PROGRAMA, V.PROJAT,
                       V.AC_CODIGO, V.NATUREZA, V.DESCRICAO, V.FONTE, V.FONTE_DESCRICAO,
                       V.DRGRP_CODIGO, V.DRESP_CODIGO
                  FROM TORVANE_DOTACAO_CLASSIFICACAO V
                 WHERE V.EXE_ANO = :P_ANO AND V.ENT_CODIGO = :P_ENTIDADE
                   AND V.DES_CODREDUZIDO = :CODRED
                  INTO :ORGAO, :UNIDADE, :FUNCAO, :SUBFUNCAO, :PROGRAMA, :PROJAT, :AC_CODIGO,
                       :NATUREZA, :DESCRICAO, :FONTE, :FONTE_DESCRICAO, :DRGRP, :DRESP
            DO
                INSERT INTO CON_NCDESPESAS (ANO, MES, ENT_CODIGO, ORGAO, UNIDADE, FUNCAO,
                                            SUBFUNCAO, PROGRAMA, PROJAT, AC_CODIGO, CONTANATUREZA,
                                            DESCRICAO, FONTERECURSOS, FONTE_DESCRICAO,
                                            DRGRP_CODIGO, DRESP_CODIGO, ORCADO, CRED_SUP,
                                            CRED_ESP, CRED_REDUZIDO, REALIZADO, EMPENHADO,
                                            LIQUIDADO, PAGOS, PAGO)
                    VALUES (:P_ANO, :P_MES, :P_ENTIDADE, :ORGAO, :UNIDADE, :FUNCAO, :SUBFUNCAO,
                            :PROGRAMA, :PROJAT, :AC_CODIGO, :NATUREZA, :DESCRICAO, :FONTE,
                            :FONTE_DESCRICAO, :DRGRP, :DRESP, 0, :SUPL, :ESP, :RED, :EMPENHADO,
                            :EMPENHADO, :LIQUIDADO, :PAGO, :PAGO);
    END
END^

SET TERM ; ^

GRANT ALL ON CON_NCDESPESAS TO PROCEDURE TORVANE_SALDO_EXECUCAO_MES;
GRANT ALL ON CON_NCRECEITAS TO PROCEDURE TORVANE_SALDO_EXECUCAO_MES;
GRANT SELECT ON TBO_DESPESA TO PROCEDURE TORVANE_SALDO_EXECUCAO_MES;
GRANT SELECT ON TBO_RECEITA TO PROCEDURE TORVANE_SALDO_EXECUCAO_MES;
GRANT SELECT ON TI_DESPESA TO PROCEDURE TORVANE_SALDO_EXECUCAO_MES;
GRANT SELECT ON TBO_FONTE_RECURSOS TO PROCEDURE TORVANE_SALDO_EXECUCAO_MES;
GRANT SELECT ON TI_DESPESA_PADRAO TO PROCEDURE TORVANE_SALDO_EXECUCAO_MES;
GRANT SELECT ON TBO_FONTERECURSOS_PADRAO TO PROCEDURE TORVANE_SALDO_EXECUCAO_MES;
GRANT SELECT ON TORVANE_RECEITA_REALIZADA TO PROCEDURE TORVANE_SALDO_EXECUCAO_MES;
GRANT SELECT ON CON_EMPENHO TO PROCEDURE TORVANE_SALDO_EXECUCAO_MES;
GRANT SELECT ON CON_EMPENHO_ANULACAO TO PROCEDURE TORVANE_SALDO_EXECUCAO_MES;
GRANT SELECT ON CON_LIQUIDACAO TO PROCEDURE TORVANE_SALDO_EXECUCAO_MES;
GRANT SELECT ON CON_LIQUIDACAO_ANULACAO TO PROCEDURE TORVANE_SALDO_EXECUCAO_MES;
GRANT SELECT ON CON_PAGAMENTO TO PROCEDURE TORVANE_SALDO_EXECUCAO_MES;
GRANT SELECT ON CON_PAGAMENTO_ANUL TO PROCEDURE TORVANE_SALDO_EXECUCAO_MES;
GRANT SELECT ON CON_DECRETO_SUP TO PROCEDURE TORVANE_SALDO_EXECUCAO_MES;
GRANT SELECT ON CON_DECRETO_RED TO PROCEDURE TORVANE_SALDO_EXECUCAO_MES;
GRANT SELECT ON CON_DECRETOS TO PROCEDURE TORVANE_SALDO_EXECUCAO_MES;
GRANT EXECUTE ON PROCEDURE TORVANE_SALDO_EXECUCAO_MES TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE TORVANE_SALDO_EXECUCAO_MES TO PROCEDURE NCSP_ATUALIZA_CONTAS;
