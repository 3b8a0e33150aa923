-- The financial trial balance (balancete financeiro, Lei 4.320 annex 13 in the form of a monthly
-- trial balance): its groups (CON_BF) and each group's lines (CON_BF_JUNTA).
--
-- From 2015 (the PCASP era) both are computed. The groups are those of the Balanço Financeiro
-- (the lines BAL_FIN_INGRESSOS and BAL_FIN_DISPENDIOS of schema/22_layouts_dcasp_budget.sql):
-- "1" the budget revenue, "2" the transfers received, "3" the extra-budget receipts, "4" the
-- budget expense, "5" the transfers granted, "6" the extra-budget payments, and "7" the cash
-- (disponível). A group's lines are its lines in that statement (the group's own line when it has
-- none below it): SALDO_ANTERIOR the figure of months 1 to the month before, SALDO that of months 1
-- to the month, and the month's own in CREDITO for a receipt, in DEBITO for a payment. The cash
-- lines are the journal's accounts 1.1.1 and 1.1.3.5: the balance at the previous month's end
-- (the opening months 0 and 99 included), the month's debits and credits, the balance at its end.
-- So the cash before, with the month's receipts less its payments, makes the cash after.
--
-- Up to 2014 both return the rows of their own tables (TORVANE_CON_BF, TORVANE_CON_BF_JUNTA), as
-- the other balance sheets of the old chart do (docs/REPORTS.md says why).

CREATE TABLE TORVANE_CON_BF (
    ID INTEGER NOT NULL,
    ENT_CODIGO INTEGER,
    EXE_ANO INTEGER,
    MES INTEGER,
    TIPO VARCHAR(10),
    DESCRICAO VARCHAR(250),
    CONSTRAINT PK_CON_BF PRIMARY KEY (ID)
);

CREATE TABLE TORVANE_CON_BF_JUNTA (
    ID INTEGER NOT NULL,
    ENT_CODIGO INTEGER,
    EXE_ANO INTEGER,
    MES INTEGER,
    TIPO VARCHAR(10),
    LINHA INTEGER,
    DESCRICAO VARCHAR(250),
    SALDO_ANTERIOR NUMERIC(15, 2),
    DEBITO NUMERIC(15, 2),
    CREDITO NUMERIC(15, 2),
    SALDO NUMERIC(15, 2),
    CONSTRAINT PK_CON_BF_JUNTA PRIMARY KEY (ID)
);

-- The lines' figures up to the month before, while those up to the month are made.
CREATE GLOBAL TEMPORARY TABLE TORVANE_BF_ANTERIOR (
    CODIGO VARCHAR(20),
    VALOR NUMERIC(18, 2)
) ON COMMIT DELETE ROWS;

SET TERM ^ ;
CREATE OR ALTER PROCEDURE CON_BF (
    ENTIDADE INTEGER,
    EXERCICIO INTEGER,
    MES INTEGER,
    CONSOLIDADO INTEGER)
RETURNS (
    TIPO VARCHAR(10),
    DESCRICAO VARCHAR(250))
AS
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('CON_BF', COALESCE(CAST(:ENTIDADE AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:EXERCICIO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:MES AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:CONSOLIDADO AS VARCHAR(2000)), 'null'));
    IF (EXERCICIO <= 2014) THEN
    BEGIN
        FOR SELECT D.TIPO, D.DESCRICAO
          FROM TORVANE_CON_BF D
         WHERE D.ENT_CODIGO = :ENTIDADE
           AND D.EXE_ANO = :EXERCICIO
           AND D.MES <= :MES
         ORDER BY D.ID
          INTO :TIPO, :DESCRICAO
        DO
            SUSPEND;
        EXIT;
    END
    TIPO = '1'; DESCRICAO = 'Receita Orçamentária'; SUSPEND;
    TIPO = '2'; DESCRICAO = 'Transferências Financeiras Recebidas'; SUSPEND;
    TIPO = '3'; DESCRICAO = 'Recebimentos Extraorçamentários'; SUSPEND;
    TIPO = '4'; DESCRICAO = 'Despesa Orçamentária'; SUSPEND;
    TIPO = '5'; DESCRICAO = 'Transferências Financeiras Concedidas'; SUSPEND;
    TIPO = '6'; DESCRICAO = 'Pagamentos Extraorçamentários'; SUSPEND;
    TIPO = '7'; DESCRICAO = 'Disponível'; SUSPEND;
END^

CREATE OR ALTER PROCEDURE CON_BF_JUNTA (
    ENTIDADE INTEGER,
    EXERCICIO INTEGER,
    MES INTEGER,
    CONSOLIDADO INTEGER,
    TIPO VARCHAR(10),
    MODELO INTEGER,
    ENTIDADES VARCHAR(2000),
    FILTRO VARCHAR(10))
RETURNS (
    LINHA INTEGER,
    DESCRICAO VARCHAR(250),
    SALDO_ANTERIOR NUMERIC(15, 2),
    DEBITO NUMERIC(15, 2),
    CREDITO NUMERIC(15, 2),
    SALDO NUMERIC(15, 2))
AS
DECLARE VARIABLE V_LISTA VARCHAR(2000);
DECLARE VARIABLE V_DEMONSTRATIVO VARCHAR(40);
DECLARE VARIABLE V_GRUPO VARCHAR(20);
DECLARE VARIABLE V_CODIGO VARCHAR(20);
DECLARE VARIABLE V_NIVEL SMALLINT;
DECLARE VARIABLE V_TITULO VARCHAR(250);
DECLARE VARIABLE V_ATUAL NUMERIC(18, 2);
DECLARE VARIABLE V_ANTERIOR NUMERIC(18, 2);
DECLARE VARIABLE V_DENTRO SMALLINT;
DECLARE VARIABLE V_LINHAS INTEGER;
DECLARE VARIABLE G_LINHA INTEGER;
DECLARE VARIABLE G_TITULO VARCHAR(250);
DECLARE VARIABLE G_ATUAL NUMERIC(18, 2);
DECLARE VARIABLE G_ANTERIOR NUMERIC(18, 2);
DECLARE VARIABLE V_PREFIXO VARCHAR(10);
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('CON_BF_JUNTA', COALESCE(CAST(:ENTIDADE AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:EXERCICIO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:MES AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:CONSOLIDADO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:TIPO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:MODELO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:ENTIDADES AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:FILTRO AS VARCHAR(2000)), 'null'));
    V_LISTA = REPLACE(COALESCE(ENTIDADES, ''), ' ', '');
    IF (EXERCICIO <= 2014) THEN
    BEGIN
        FOR SELECT D.LINHA, D.DESCRICAO, D.SALDO_ANTERIOR, D.DEBITO, D.CREDITO, D.SALDO
          FROM TORVANE_CON_BF_JUNTA D
         WHERE D.EXE_ANO = :EXERCICIO
           AND D.MES <= :MES
           AND D.TIPO = :TIPO
           AND POSITION(',' || D.ENT_CODIGO || ',' IN :V_LISTA) > 0
         ORDER BY D.ID
          INTO :LINHA, :DESCRICAO, :SALDO_ANTERIOR, :DEBITO, :CREDITO, :SALDO
        DO
            SUSPEND;
        EXIT;
    END

    -- The cash: the journal's balances and movements of the cash accounts.
    IF (TIPO = '7') THEN
    BEGIN
        LINHA = 0;
        FOR SELECT P.PREFIXO, P.TITULO
              FROM (SELECT '111' AS PREFIXO, 'Caixa e Equivalentes de Caixa' AS TITULO, 1 AS ORDEM
                      FROM RDB$DATABASE
                    UNION ALL
                    SELECT '1135', 'Depósitos Restituíveis e Valores Vinculados', 2
                      FROM RDB$DATABASE) P
             ORDER BY P.ORDEM
              INTO :V_PREFIXO, :DESCRICAO
        DO
        BEGIN
            LINHA = LINHA + 10;
            SELECT COALESCE(SUM(IIF(S.MES IN (0, 99) OR S.MES BETWEEN 1 AND :MES - 1,
                                    COALESCE(S.DEBITO, 0) - COALESCE(S.CREDITO, 0), 0)), 0),
                   COALESCE(SUM(IIF(S.MES = :MES, COALESCE(S.DEBITO, 0), 0)), 0),
                   COALESCE(SUM(IIF(S.MES = :MES, COALESCE(S.CREDITO, 0), 0)), 0)
              FROM CON_NCLIVROS_DIARIO_SALDO S
             WHERE S.EXE_ANO = :EXERCICIO
               AND POSITION(',' || S.ENT_CODIGO || ',' IN :V_LISTA) > 0
               AND REPLACE(S.ECTE_CODIGO, '.', '') STARTING WITH TRIM(:V_PREFIXO)
              INTO :SALDO_ANTERIOR, :DEBITO, :CREDITO;
            SALDO = SALDO_ANTERIOR + DEBITO - CREDITO;
            SUSPEND;
        END
        EXIT;
    END

    -- A group of the Balanço Financeiro: its line and the lines below it.
    V_DEMONSTRATIVO = IIF(TIPO IN ('1', '2', '3'), 'BAL_FIN_INGRESSOS', 'BAL_FIN_DISPENDIOS');
    V_GRUPO = DECODE(TIPO, '1', 'RO', '2', 'TR', '3', 'RE', '4', 'DO', '5', 'TC', '6', 'PE');
    IF (V_GRUPO IS NULL) THEN
        EXIT;
    DELETE FROM TORVANE_BF_ANTERIOR;
    IF (MES > 1) THEN
        INSERT INTO TORVANE_BF_ANTERIOR (CODIGO, VALOR)
        SELECT A.CODIGO, A.V1
          FROM TORVANE_AVALIA_DEMONSTRATIVO(:V_DEMONSTRATIVO, :EXERCICIO, 1, :MES - 1, :V_LISTA,
                                            :ENTIDADE) A;
    V_DENTRO = 0;
    V_LINHAS = 0;
    FOR SELECT A.LINHA, A.CODIGO, A.NIVEL, A.TITULO, COALESCE(A.V1, 0),
               COALESCE((SELECT SUM(P.VALOR) FROM TORVANE_BF_ANTERIOR P
                          WHERE P.CODIGO = A.CODIGO), 0)
          FROM TORVANE_AVALIA_DEMONSTRATIVO(:V_DEMONSTRATIVO, :EXERCICIO, 1, :MES, :V_LISTA,
                                            :ENTIDADE) A
         ORDER BY A.LINHA
          INTO :LINHA, :V_CODIGO, :V_NIVEL, :V_TITULO, :V_ATUAL, :V_ANTERIOR
    DO
    BEGIN
        IF (V_NIVEL <= 1) THEN
        BEGIN
            IF (V_DENTRO = 1) THEN
                V_DENTRO = 2;
            ELSE IF (V_DENTRO = 0 AND V_CODIGO = V_GRUPO) THEN
            BEGIN
                V_DENTRO = 1;
                G_LINHA = LINHA; G_TITULO = V_TITULO; G_ATUAL = V_ATUAL; G_ANTERIOR = V_ANTERIOR;
            END
        END
        ELSE IF (V_DENTRO = 1 AND V_NIVEL = 2) THEN
        BEGIN
            V_LINHAS = V_LINHAS + 1;
            DESCRICAO = V_TITULO;
            SALDO_ANTERIOR = V_ANTERIOR;
            SALDO = V_ATUAL;
            DEBITO = IIF(TIPO IN ('1', '2', '3'), 0, V_ATUAL - V_ANTERIOR);
            CREDITO = IIF(TIPO IN ('1', '2', '3'), V_ATUAL - V_ANTERIOR, 0);
            SUSPEND;
        END
    END
    IF (V_DENTRO > 0 AND V_LINHAS = 0) THEN
    BEGIN
        LINHA = G_LINHA;
        DESCRICAO = G_TITULO;
        SALDO_ANTERIOR = G_ANTERIOR;
        SALDO = G_ATUAL;
        DEBITO = IIF(TIPO IN ('1', '2', '3'), 0, G_ATUAL - G_ANTERIOR);
        CREDITO = IIF(TIPO IN ('1', '2', '3'), G_ATUAL - G_ANTERIOR, 0);
        SUSPEND;
    END
END^
SET TERM ; ^

GRANT ALL ON TORVANE_CON_BF TO ROLE SUBADMIN;
GRANT ALL ON TORVANE_CON_BF_JUNTA TO ROLE SUBADMIN;
GRANT ALL ON TORVANE_BF_ANTERIOR TO ROLE SUBADMIN;
GRANT SELECT ON TORVANE_CON_BF TO PROCEDURE CON_BF;
GRANT SELECT ON TORVANE_CON_BF_JUNTA TO PROCEDURE CON_BF_JUNTA;
GRANT ALL ON TORVANE_BF_ANTERIOR TO PROCEDURE CON_BF_JUNTA;
GRANT SELECT ON CON_NCLIVROS_DIARIO_SALDO TO PROCEDURE CON_BF_JUNTA;
GRANT EXECUTE ON PROCEDURE TORVANE_AVALIA_DEMONSTRATIVO TO PROCEDURE CON_BF_JUNTA;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE CON_BF;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE CON_BF_JUNTA;
GRANT EXECUTE ON PROCEDURE CON_BF TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE CON_BF_JUNTA TO ROLE SUBADMIN;
