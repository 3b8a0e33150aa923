-- The revenue reports' procedures: the collected-revenue bulletin over the realised revenue
-- (TORVANE_RECEITA_REALIZADA: the entries and their annulments and restitutions) on the revenue
-- register (TBO_RECEITA); the pension annex XXXI over the same realised revenue, and the
-- revenue excess by source from the forecasts by source, that revenue and the decrees by excess.
-- ENTIDADES is the entity list as ",1,2,"; a null date takes in every day.

SET TERM ^ ;

-- The revenue collected and annulled in DATA1 to DATA2, entries NLANC1 to NLANC2 of the listed
-- entities (the header entity alone when CONSOLIDADO is 0): a row per entry dated in the period
-- (VALOR and ARREC its value) and a row per annulment or restitution dated in it (ANUL its
-- value, on the annulment's date), as TORVANE_RECEITA_REALIZADA gives them, with the revenue's
-- code (its classification joined by ".") and description. FONTE_RECURSOS is the revenue's first funding source when SEPARAR_FONTE is 'S'.
-- QUEBRA is the bulletin's layout choice: taken and left unused.
CREATE OR ALTER PROCEDURE CON_RECEITA_ARREC (
    ENTIDADE INTEGER,
    EXERCICIO INTEGER,
    DATA1 DATE,
    DATA2 DATE,
    NLANC1 INTEGER,
    NLANC2 INTEGER,
    CONSOLIDADO INTEGER,
    ENTIDADES VARCHAR(2000),
    SEPARAR_FONTE VARCHAR(1),
    QUEBRA VARCHAR(1))
RETURNS (
    ENT_CODIGO INTEGER,
    NLANC INTEGER,
    RECEITA VARCHAR(40),
    DESCRICAO VARCHAR(250),
    VALOR NUMERIC(15, 2),
    ARREC NUMERIC(15, 2),
    ANUL NUMERIC(15, 2),
    FONTE_RECURSOS VARCHAR(10),
    REC_DATA DATE)
AS
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('CON_RECEITA_ARREC',
        COALESCE(:ENTIDADE, 'null') || ', ' || COALESCE(:EXERCICIO, 'null') || ', ' ||
        COALESCE(CAST(:DATA1 AS VARCHAR(10)), 'null') || ', ' ||
        COALESCE(CAST(:DATA2 AS VARCHAR(10)), 'null') || ', ' ||
        COALESCE(:NLANC1, 'null') || ', ' || COALESCE(:NLANC2, 'null') || ', ' ||
        COALESCE(:CONSOLIDADO, 'null') || ', ' || COALESCE(:ENTIDADES, 'null') || ', ' ||
        COALESCE(:SEPARAR_FONTE, 'null') || ', ' || COALESCE(:QUEBRA, 'null'));
    FOR SELECT L.ENT_CODIGO, L.REC_NLANC,
               R.REO_CATECONOMICA || '.' || R.REO_FONTE || '.' || R.REO_SUBFONTE || '.' ||
               R.REO_RUBRICA || '.' || R.REO_ALINEA || '.' || R.REO_SUBALINEA,
               R.REO_DESCRICAO, V.ARRECADADO, V.ARRECADADO, V.ANULADO,
               IIF(:SEPARAR_FONTE = 'S',
                   (SELECT FIRST 1 F.FONTE_IDUSO || F.FONTE_RECURSOS FROM TBO_RECEITA_FONTE F
                    WHERE F.REO_CODREDUZIDO = L.REO_CODIGO AND F.EXE_ANO = L.EXE_ANO
                      AND F.ENT_CODIGO = L.ENT_CODIGO ORDER BY F.ID), NULL),
               V.DATA
        FROM TORVANE_RECEITA_REALIZADA V
        JOIN CON_LANC_RECEITA L ON (L.ID = V.ID_LANCRECEITA)
        JOIN TBO_RECEITA R ON (R.REO_CODREDUZIDO = L.REO_CODIGO AND R.EXE_ANO = L.EXE_ANO
                               AND R.ENT_CODIGO = L.ENT_CODIGO)
        WHERE V.EXE_ANO = :EXERCICIO
          AND ((:CONSOLIDADO = 0 AND V.ENT_CODIGO = :ENTIDADE)
               OR (:CONSOLIDADO <> 0 AND POSITION(',' || V.ENT_CODIGO || ',' IN
                                                  REPLACE(:ENTIDADES, ' ', '')) > 0))
          AND L.REC_NLANC BETWEEN :NLANC1 AND :NLANC2
          AND (:DATA1 IS NULL OR V.DATA >= :DATA1)
          AND (:DATA2 IS NULL OR V.DATA <= :DATA2)
        INTO :ENT_CODIGO, :NLANC, :RECEITA, :DESCRICAO, :VALOR, :ARREC, :ANUL, :FONTE_RECURSOS,
             :REC_DATA
    DO
        SUSPEND;
END^

SET TERM ; ^



SET TERM ^ ;

-- The audit court's annex XXXI, the origin of the resources of the own pension regime: the
-- revenue the listed entities realised (TORVANE_RECEITA_REALIZADA: entries less their
-- annulments and restitutions), one line per revenue nature of their analytic items in the
-- nature's order (ORDEM numbers them from 1), ESPECIFICACAO the dotted nature and its title,
-- NIVEL the item's level, VALOR_MES what it realised in the month MES and VALOR_ATE_MES from
-- January up to it. A nature that realised nothing up to the month is left out. DIA and the
-- flag are the annex's own inputs, taken and left unused.
CREATE OR ALTER PROCEDURE SP_REL_TCE_ANEXO_XXXI (
    EXERCICIO INTEGER,
    MES INTEGER,
    DIA INTEGER,
    ENTIDADES VARCHAR(2000),
    FLAG VARCHAR(1) DEFAULT 'N')
RETURNS (
    ORDEM INTEGER,
    ESPECIFICACAO VARCHAR(250),
    NIVEL INTEGER,
    VALOR_MES NUMERIC(15, 2),
    VALOR_ATE_MES NUMERIC(15, 2))
AS
DECLARE VARIABLE LISTA VARCHAR(2000);
DECLARE VARIABLE CODIGO VARCHAR(40);
DECLARE VARIABLE DESCRICAO VARCHAR(250);
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('SP_REL_TCE_ANEXO_XXXI',
        COALESCE(:EXERCICIO, 'null') || ', ' || COALESCE(:MES, 'null') || ', ' ||
        COALESCE(:DIA, 'null') || ', ' || COALESCE(:ENTIDADES, 'null') || ', ' ||
        COALESCE(:FLAG, 'null'));
    LISTA = REPLACE(COALESCE(:ENTIDADES, ''), ' ', '');
    ORDEM = 0;
    FOR SELECT N.CODIGO, MAX(N.DESCRICAO), MAX(N.NIVEL),
               SUM(IIF(L.MES = :MES, L.REALIZADO, 0)), SUM(L.REALIZADO)
          FROM (SELECT R.ENT_CODIGO, R.EXE_ANO, R.REO_CODREDUZIDO,
                       R.REO_CATECONOMICA || COALESCE('.' || R.REO_FONTE, '') ||
                       COALESCE('.' || R.REO_SUBFONTE, '') || COALESCE('.' || R.REO_RUBRICA, '') ||
                       COALESCE('.' || R.REO_ALINEA, '') || COALESCE('.' || R.REO_SUBALINEA, '') ||
                       COALESCE('.' || R.REO_SUBALINEA1, '') ||
                       COALESCE('.' || R.REO_SUBALINEA2, '') CODIGO,
                       R.REO_DESCRICAO DESCRICAO, R.REO_NIVEL NIVEL
                  FROM TBO_RECEITA R
                 WHERE R.EXE_ANO = :EXERCICIO AND COALESCE(R.REO_ANAL, 'S') = 'S'
                   AND POSITION(',' || R.ENT_CODIGO || ',' IN :LISTA) > 0) N
          JOIN TORVANE_RECEITA_REALIZADA L ON (L.EXE_ANO = N.EXE_ANO
                                               AND L.ENT_CODIGO = N.ENT_CODIGO
                                               AND L.REO_CODIGO = N.REO_CODREDUZIDO)
         WHERE L.MES BETWEEN 1 AND :MES
         GROUP BY N.CODIGO
        HAVING SUM(L.REALIZADO) <> 0 OR SUM(IIF(L.MES = :MES, L.REALIZADO, 0)) <> 0
         ORDER BY N.CODIGO
          INTO :CODIGO, :DESCRICAO, :NIVEL, :VALOR_MES, :VALOR_ATE_MES
    DO
    BEGIN
        ORDEM = ORDEM + 1;
        ESPECIFICACAO = LEFT(CODIGO || ' - ' || COALESCE(DESCRICAO, ''), 250);
        SUSPEND;
    END
END^

-- The excess of revenue by funding source up to DATA_FINAL (every day of the exercise when
-- null), for the listed entities, one row per source ("1500": use and source):
--   PREVISTO    the exercise's forecast of the source: each revenue item's sources
--               (TBO_RECEITA_FONTE), the source's own VALOR_PREV, else its share (PERC_FONTE,
--               100 when none) of the item's forecast;
--   ARRECADADO  the revenue realised up to the date (TORVANE_RECEITA_REALIZADA: entries less
--               their annulments and restitutions) by the source's share;
--   EXCESSO     what was realised beyond the forecast, 0 while it is not;
--   UTILIZADO   what decrees by excess of revenue (kinds 3, 6 and 8) dated up to the date
--               supplemented on appropriations of the source;
--   SALDO       EXCESSO less UTILIZADO (below 0 where decrees opened more than the excess).
-- The revenue deductions (economic category '9') count against their source's figures.
CREATE OR ALTER PROCEDURE SP_REL_SALDO_EXCESSO_FONTE (
    EXERCICIO INTEGER,
    DATA_FINAL DATE,
    ENTIDADES VARCHAR(2000))
RETURNS (
    FONTE VARCHAR(10),
    DESCRICAO VARCHAR(250),
    PREVISTO NUMERIC(15, 2),
    ARRECADADO NUMERIC(15, 2),
    EXCESSO NUMERIC(15, 2),
    UTILIZADO NUMERIC(15, 2),
    SALDO NUMERIC(15, 2))
AS
DECLARE VARIABLE LISTA VARCHAR(2000);
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('SP_REL_SALDO_EXCESSO_FONTE',
        COALESCE(:EXERCICIO, 'null') || ', ' ||
        COALESCE(CAST(:DATA_FINAL AS VARCHAR(10)), 'null') || ', ' ||
        COALESCE(:ENTIDADES, 'null'));
    LISTA = REPLACE(COALESCE(:ENTIDADES, ''), ' ', '');
    FOR SELECT X.FONTE, SUM(X.PREVISTO), SUM(X.ARRECADADO), SUM(X.UTILIZADO)
          FROM (SELECT COALESCE(F.FONTE_IDUSO, '') || COALESCE(TRIM(F.FONTE_RECURSOS), '') FONTE,
                       IIF(R.REO_CATECONOMICA = '9', -1, 1) *
                           COALESCE(F.VALOR_PREV, COALESCE(R.REO_VALOR_PREV, 0) *
                                    COALESCE(F.PERC_FONTE, 100) / 100) PREVISTO,
                       IIF(R.REO_CATECONOMICA = '9', -1, 1) * COALESCE(F.PERC_FONTE, 100) / 100 *
                           COALESCE((SELECT SUM(L.REALIZADO) FROM TORVANE_RECEITA_REALIZADA L
                                      WHERE L.EXE_ANO = R.EXE_ANO AND L.ENT_CODIGO = R.ENT_CODIGO
                                        AND L.REO_CODIGO = R.REO_CODREDUZIDO
                                        AND (:DATA_FINAL IS NULL OR L.DATA <= :DATA_FINAL)), 0)
                           ARRECADADO,
                       CAST(0 AS NUMERIC(15, 2)) UTILIZADO
                  FROM TBO_RECEITA R
                  JOIN TBO_RECEITA_FONTE F ON (F.REO_CODREDUZIDO = R.REO_CODREDUZIDO
                                               AND F.ENT_CODIGO = R.ENT_CODIGO
                                               AND F.EXE_ANO = R.EXE_ANO)
                 WHERE R.EXE_ANO = :EXERCICIO
                   AND POSITION(',' || R.ENT_CODIGO || ',' IN :LISTA) > 0
                UNION ALL
                SELECT COALESCE(D.FONTE_IDUSO, '') || COALESCE(TRIM(D.FONTE_RECURSOS), ''),
                       0, 0, COALESCE(S.SUP_VALOR, 0)
                  FROM CON_DECRETOS C
                  JOIN CON_DECRETO_SUP S ON (S.ENT_CODIGO = C.ENT_CODIGO
                                             AND S.DEC_NDECRETO = C.DEC_NDECRETO
                                             AND S.EXE_ANO = C.EXE_ANO)
                  JOIN TBO_DESPESA D ON (D.DES_CODREDUZIDO = S.SUP_CODRED
                                         AND D.EXE_ANO = S.EXE_ANO
                                         AND D.ENT_CODIGO = S.ENT_CODIGO)
                 WHERE C.EXE_ANO = :EXERCICIO AND C.DEC_TIPO IN (3, 6, 8)
                   AND (:DATA_FINAL IS NULL OR C.DEC_DATA <= :DATA_FINAL)
                   AND POSITION(',' || C.ENT_CODIGO || ',' IN :LISTA) > 0) X
         GROUP BY X.FONTE
         ORDER BY X.FONTE
          INTO :FONTE, :PREVISTO, :ARRECADADO, :UTILIZADO
    DO
    BEGIN
        EXCESSO = MAXVALUE(ARRECADADO - PREVISTO, 0);
        SALDO = EXCESSO - UTILIZADO;
        DESCRICAO = (SELECT FIRST 1 T.DESCRICAO FROM TBO_FONTERECURSOS T
                      WHERE T.EXE_ANO = :EXERCICIO AND T.IDUSO || T.COD_FONTE = :FONTE
                        AND COALESCE(T.COD_DESDOBRAMENTO, 0) = 0
                      ORDER BY T.ID);
        SUSPEND;
    END
END^

SET TERM ; ^

GRANT EXECUTE ON PROCEDURE CON_RECEITA_ARREC TO ROLE SUBADMIN;
GRANT SELECT ON TORVANE_RECEITA_REALIZADA TO PROCEDURE CON_RECEITA_ARREC;
GRANT EXECUTE ON PROCEDURE SP_REL_TCE_ANEXO_XXXI TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE SP_REL_SALDO_EXCESSO_FONTE TO ROLE SUBADMIN;
GRANT SELECT ON TORVANE_RECEITA_REALIZADA TO PROCEDURE SP_REL_SALDO_EXCESSO_FONTE;
GRANT SELECT ON TBO_RECEITA TO PROCEDURE SP_REL_SALDO_EXCESSO_FONTE;
GRANT SELECT ON TBO_RECEITA_FONTE TO PROCEDURE SP_REL_SALDO_EXCESSO_FONTE;
GRANT SELECT ON CON_DECRETOS TO PROCEDURE SP_REL_SALDO_EXCESSO_FONTE;
GRANT SELECT ON CON_DECRETO_SUP TO PROCEDURE SP_REL_SALDO_EXCESSO_FONTE;
GRANT SELECT ON TBO_DESPESA TO PROCEDURE SP_REL_SALDO_EXCESSO_FONTE;
GRANT SELECT ON TBO_FONTERECURSOS TO PROCEDURE SP_REL_SALDO_EXCESSO_FONTE;

GRANT SELECT ON TORVANE_RECEITA_REALIZADA TO PROCEDURE SP_REL_TCE_ANEXO_XXXI;
GRANT SELECT ON TBO_RECEITA TO PROCEDURE SP_REL_TCE_ANEXO_XXXI;

-- The tables of figures the two procedures above read before they computed them: gone from a
-- database that still has them.
SET TERM ^ ;
EXECUTE BLOCK AS
BEGIN
    IF (EXISTS (SELECT 1 FROM RDB$RELATIONS
                 WHERE RDB$RELATION_NAME = 'SP_REL_SALDO_EXC_FONTE_DADOS')) THEN
        EXECUTE STATEMENT 'DROP TABLE SP_REL_SALDO_EXC_FONTE_DADOS';
    IF (EXISTS (SELECT 1 FROM RDB$RELATIONS
                 WHERE RDB$RELATION_NAME = 'SP_REL_TCE_ANEXO_XXXI_DADOS')) THEN
        EXECUTE STATEMENT 'DROP TABLE SP_REL_TCE_ANEXO_XXXI_DADOS';
END^
SET TERM ; ^
