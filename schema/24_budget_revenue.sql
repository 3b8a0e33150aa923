-- The revenue reports' procedures: the collected-revenue bulletin over the realised revenue
-- (TORVANE_RECEITA_REALIZADA: the entries and their annulments and restitutions) on the revenue
-- register (TBO_RECEITA); the pension annex XXXI and the revenue excess by source filled.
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

-- The audit court's annex XXXI, the origin of the resources of the own pension regime: its
-- lines and their values in the month and up to it. Filled: the annex's lines and which
-- revenue and transfers each one gathers are the audit court's layout, which no Part gives.
CREATE TABLE SP_REL_TCE_ANEXO_XXXI_DADOS (
    ENT_CODIGO INTEGER NOT NULL,
    EXE_ANO INTEGER NOT NULL,
    MES INTEGER NOT NULL,
    ORDEM INTEGER NOT NULL,
    ESPECIFICACAO VARCHAR(250),
    NIVEL INTEGER,
    VALOR_MES NUMERIC(15, 2),
    VALOR_ATE_MES NUMERIC(15, 2)
);

GRANT ALL ON SP_REL_TCE_ANEXO_XXXI_DADOS TO ROLE SUBADMIN;

-- The balance of the revenue excess by funding source up to a date: the forecast, what was
-- collected, the excess, what decrees already opened on it and the balance. Filled: the excess
-- is measured by the customer's own method (the trend of the year per source), and how each
-- collection splits by source is not kept per entry by this server. (The procedure name with
-- "_DADOS" passes the 31 characters of a name.)
CREATE TABLE SP_REL_SALDO_EXC_FONTE_DADOS (
    ENT_CODIGO INTEGER NOT NULL,
    EXE_ANO INTEGER NOT NULL,
    DATA DATE NOT NULL,
    FONTE VARCHAR(10) NOT NULL,
    DESCRICAO VARCHAR(250),
    PREVISTO NUMERIC(15, 2),
    ARRECADADO NUMERIC(15, 2),
    EXCESSO NUMERIC(15, 2),
    UTILIZADO NUMERIC(15, 2),
    SALDO NUMERIC(15, 2)
);

GRANT ALL ON SP_REL_SALDO_EXC_FONTE_DADOS TO ROLE SUBADMIN;

SET TERM ^ ;

-- The annex lines of the month MES of the listed entities, summed per line. DIA and the flag
-- are the annex's own inputs, taken and left unused.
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
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('SP_REL_TCE_ANEXO_XXXI',
        COALESCE(:EXERCICIO, 'null') || ', ' || COALESCE(:MES, 'null') || ', ' ||
        COALESCE(:DIA, 'null') || ', ' || COALESCE(:ENTIDADES, 'null') || ', ' ||
        COALESCE(:FLAG, 'null'));
    FOR SELECT D.ORDEM, MAX(D.ESPECIFICACAO), MAX(D.NIVEL), SUM(D.VALOR_MES),
               SUM(D.VALOR_ATE_MES)
        FROM SP_REL_TCE_ANEXO_XXXI_DADOS D
        WHERE D.EXE_ANO = :EXERCICIO AND D.MES = :MES
          AND POSITION(',' || D.ENT_CODIGO || ',' IN :ENTIDADES) > 0
        GROUP BY D.ORDEM
        ORDER BY D.ORDEM
        INTO :ORDEM, :ESPECIFICACAO, :NIVEL, :VALOR_MES, :VALOR_ATE_MES
    DO
        SUSPEND;
END^

-- The sources' rows of the latest date up to DATA_FINAL of each listed entity, summed per
-- source.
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
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('SP_REL_SALDO_EXCESSO_FONTE',
        COALESCE(:EXERCICIO, 'null') || ', ' ||
        COALESCE(CAST(:DATA_FINAL AS VARCHAR(10)), 'null') || ', ' ||
        COALESCE(:ENTIDADES, 'null'));
    FOR SELECT D.FONTE, MAX(D.DESCRICAO), SUM(D.PREVISTO), SUM(D.ARRECADADO), SUM(D.EXCESSO),
               SUM(D.UTILIZADO), SUM(D.SALDO)
        FROM SP_REL_SALDO_EXC_FONTE_DADOS D
        WHERE D.EXE_ANO = :EXERCICIO
          AND POSITION(',' || D.ENT_CODIGO || ',' IN :ENTIDADES) > 0
          AND D.DATA = (SELECT MAX(X.DATA) FROM SP_REL_SALDO_EXC_FONTE_DADOS X
                        WHERE X.EXE_ANO = D.EXE_ANO AND X.ENT_CODIGO = D.ENT_CODIGO
                          AND X.DATA <= :DATA_FINAL)
        GROUP BY D.FONTE
        ORDER BY D.FONTE
        INTO :FONTE, :DESCRICAO, :PREVISTO, :ARRECADADO, :EXCESSO, :UTILIZADO, :SALDO
    DO
        SUSPEND;
END^

SET TERM ; ^

GRANT EXECUTE ON PROCEDURE CON_RECEITA_ARREC TO ROLE SUBADMIN;
GRANT SELECT ON TORVANE_RECEITA_REALIZADA TO PROCEDURE CON_RECEITA_ARREC;
GRANT EXECUTE ON PROCEDURE SP_REL_TCE_ANEXO_XXXI TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE SP_REL_SALDO_EXCESSO_FONTE TO ROLE SUBADMIN;
