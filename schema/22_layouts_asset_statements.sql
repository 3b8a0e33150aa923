-- The asset statements of Lei 4.320/1964 over the journal: the permanent assets (tags 79 and 194,
-- CON_BAL_ATIVO_PERMANENTE) and the realisable assets (tag 118 and the assets of annex 17, which
-- CON_BAL_ANEXO_17 of schema/22_layouts_floating_debt.sql takes from here). Their lines are
-- declared (ATIVO_PERMANENTE, ATIVO_REALIZAVEL), written by tools/gen-layout-seed.py from
-- tools/layouts/asset_statements.py into 22_layouts_asset_statements_lines.sql at build time: the
-- groups of the chart (investments 1.2.2, fixed assets 1.2.3, intangible assets 1.2.4, the stock
-- 1.1.5 under "ALMOXARIFADO"; the credits 1.1.2, 1.1.3 and the long-term realisable assets 1.2.1)
-- and their subgroups.
--
-- A line's figures: the balance at the exercise's start (the opening months 0 and 99), the debits
-- and the credits of months 1 to the month on its accounts (the closing, month 98, with a month of
-- 13 or more), and the balance at the month's end, which is the first with the debits less the
-- credits. Up to 2014 CON_BAL_ATIVO_PERMANENTE returns the rows of its own table, as the other
-- balance sheets of the old chart do (docs/REPORTS.md says why).

CREATE TABLE TORVANE_CON_BAL_ATIVO_PERMANENT (
    ID INTEGER NOT NULL,
    ENT_CODIGO INTEGER,
    EXE_ANO INTEGER,
    MES INTEGER,
    TIPO VARCHAR(1),
    LINHA INTEGER,
    GRUPO VARCHAR(60),
    DESCRICAO VARCHAR(250),
    SALDO_ANTERIOR NUMERIC(15, 2),
    AQUISICAO NUMERIC(15, 2),
    INCORPORACAO NUMERIC(15, 2),
    ALIENACAO NUMERIC(15, 2),
    OUTRAS_BAIXAS NUMERIC(15, 2),
    SALDO_SEGUINTE NUMERIC(15, 2),
    CONSTRAINT PK_CON_BAL_ATIVO_PERMANENT PRIMARY KEY (ID)
);

SET TERM ^ ;
-- The lines of level 2 of statement DEMONSTRATIVO for the listed entities (",1,3,"; the lines
-- are ENTIDADE's when it has its own) up to month MES of the exercise, each with GRUPO, the
-- title of the level-1 line above it, and its figures (see above). A line's item "-X"
-- subtracts the accounts of X from each figure.
CREATE OR ALTER PROCEDURE TORVANE_MOVIMENTO_ATIVO (
    DEMONSTRATIVO VARCHAR(40),
    EXERCICIO INTEGER,
    MES INTEGER,
    ENTIDADES VARCHAR(2000),
    ENTIDADE INTEGER = NULL)
RETURNS (
    LINHA INTEGER,
    CODIGO VARCHAR(20),
    GRUPO VARCHAR(250),
    TITULO VARCHAR(250),
    SALDO_ANTERIOR NUMERIC(18, 2),
    DEBITO NUMERIC(18, 2),
    CREDITO NUMERIC(18, 2),
    SALDO NUMERIC(18, 2))
AS
DECLARE VARIABLE V_LISTA VARCHAR(2000);
DECLARE VARIABLE V_DONO INTEGER;
DECLARE VARIABLE V_NIVEL SMALLINT;
DECLARE VARIABLE V_RESTO VARCHAR(1002);
DECLARE VARIABLE V_ITEM VARCHAR(100);
DECLARE VARIABLE V_SINAL SMALLINT;
DECLARE VARIABLE V_DEBITO NUMERIC(18, 2);
DECLARE VARIABLE V_CREDITO NUMERIC(18, 2);
BEGIN
    V_LISTA = REPLACE(COALESCE(ENTIDADES, ''), ' ', '');
    V_DONO = NULL;
    IF (ENTIDADE IS NOT NULL AND EXISTS(SELECT 1 FROM TORVANE_DEMONSTRATIVO_LINHA L
                                        WHERE L.DEMONSTRATIVO = :DEMONSTRATIVO
                                          AND L.ENT_CODIGO = :ENTIDADE)) THEN
        V_DONO = ENTIDADE;
    GRUPO = '';
    FOR SELECT A.LINHA, A.CODIGO, A.NIVEL, A.TITULO, COALESCE(A.V4, 0), COALESCE(A.V1, 0)
          FROM TORVANE_AVALIA_DEMONSTRATIVO(:DEMONSTRATIVO, :EXERCICIO, 1, :MES, :V_LISTA,
                                            :ENTIDADE) A
         ORDER BY A.LINHA
          INTO :LINHA, :CODIGO, :V_NIVEL, :TITULO, :SALDO_ANTERIOR, :SALDO
    DO
    BEGIN
        IF (V_NIVEL <= 1) THEN
            GRUPO = TITULO;
        ELSE
        BEGIN
            DEBITO = 0;
            CREDITO = 0;
            SELECT L.ITENS FROM TORVANE_DEMONSTRATIVO_LINHA L
             WHERE L.DEMONSTRATIVO = :DEMONSTRATIVO AND L.CODIGO = :CODIGO
               AND L.ENT_CODIGO IS NOT DISTINCT FROM :V_DONO
              INTO :V_RESTO;
            V_RESTO = COALESCE(V_RESTO, '') || ',';
            WHILE (POSITION(',' IN V_RESTO) > 0) DO
            BEGIN
                V_ITEM = TRIM(SUBSTRING(V_RESTO FROM 1 FOR POSITION(',' IN V_RESTO) - 1));
                V_RESTO = SUBSTRING(V_RESTO FROM POSITION(',' IN V_RESTO) + 1);
                V_SINAL = 1;
                IF (LEFT(V_ITEM, 1) = '-') THEN
                BEGIN
                    V_SINAL = -1;
                    V_ITEM = TRIM(SUBSTRING(V_ITEM FROM 2));
                END
                IF (V_ITEM <> '') THEN
                BEGIN
                    SELECT COALESCE(SUM(S.DEBITO), 0), COALESCE(SUM(S.CREDITO), 0)
                      FROM CON_NCLIVROS_DIARIO_SALDO S
                     WHERE S.EXE_ANO = :EXERCICIO
                       AND POSITION(',' || S.ENT_CODIGO || ',' IN :V_LISTA) > 0
                       AND (S.MES BETWEEN 1 AND :MES OR (S.MES = 98 AND :MES >= 13))
                       AND REPLACE(S.ECTE_CODIGO, '.', '') STARTING WITH :V_ITEM
                      INTO :V_DEBITO, :V_CREDITO;
                    DEBITO = DEBITO + V_SINAL * V_DEBITO;
                    CREDITO = CREDITO + V_SINAL * V_CREDITO;
                END
            END
            SUSPEND;
        END
    END
END^

-- The permanent assets of the listed entities up to month MES: from 2015 a row per line of
-- ATIVO_PERMANENTE, the acquisitions the debits and the other write-offs the credits of its
-- accounts (no document of this server sells an asset or incorporates one without a
-- liquidation, so ALIENACAO and INCORPORACAO are 0); TIPO 'B' (the statement by group) and 'G'
-- (its second model) give the same lines. Up to 2014 the rows of TORVANE_CON_BAL_ATIVO_PERMANENT
-- of the TIPO. ENTIDADE picks the entity's own lines; CONSOLIDADO is recorded only.
CREATE OR ALTER PROCEDURE CON_BAL_ATIVO_PERMANENTE (
    MES INTEGER,
    ENTIDADE INTEGER,
    EXERCICIO INTEGER,
    CONSOLIDADO INTEGER,
    TIPO VARCHAR(1),
    ENTIDADES VARCHAR(2000))
RETURNS (
    LINHA INTEGER,
    GRUPO VARCHAR(60),
    DESCRICAO VARCHAR(250),
    SALDO_ANTERIOR NUMERIC(15, 2),
    AQUISICAO NUMERIC(15, 2),
    INCORPORACAO NUMERIC(15, 2),
    ALIENACAO NUMERIC(15, 2),
    OUTRAS_BAIXAS NUMERIC(15, 2),
    SALDO_SEGUINTE NUMERIC(15, 2))
AS
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('CON_BAL_ATIVO_PERMANENTE', COALESCE(CAST(:MES AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:ENTIDADE AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:EXERCICIO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:CONSOLIDADO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:TIPO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:ENTIDADES AS VARCHAR(2000)), 'null'));
    IF (EXERCICIO <= 2014) THEN
    BEGIN
        FOR SELECT D.LINHA, D.GRUPO, D.DESCRICAO, D.SALDO_ANTERIOR, D.AQUISICAO, D.INCORPORACAO,
                   D.ALIENACAO, D.OUTRAS_BAIXAS, D.SALDO_SEGUINTE
          FROM TORVANE_CON_BAL_ATIVO_PERMANENT D
         WHERE D.MES <= :MES
           AND D.EXE_ANO = :EXERCICIO
           AND D.TIPO = :TIPO
           AND POSITION(',' || D.ENT_CODIGO || ',' IN REPLACE(:ENTIDADES, ' ', '')) > 0
         ORDER BY D.ID
          INTO :LINHA, :GRUPO, :DESCRICAO, :SALDO_ANTERIOR, :AQUISICAO, :INCORPORACAO,
               :ALIENACAO, :OUTRAS_BAIXAS, :SALDO_SEGUINTE
        DO
            SUSPEND;
        EXIT;
    END
    INCORPORACAO = 0;
    ALIENACAO = 0;
    FOR SELECT M.LINHA, LEFT(M.GRUPO, 60), M.TITULO, M.SALDO_ANTERIOR, M.DEBITO, M.CREDITO,
               M.SALDO
          FROM TORVANE_MOVIMENTO_ATIVO('ATIVO_PERMANENTE', :EXERCICIO, :MES, :ENTIDADES,
                                       :ENTIDADE) M
         ORDER BY M.LINHA
          INTO :LINHA, :GRUPO, :DESCRICAO, :SALDO_ANTERIOR, :AQUISICAO, :OUTRAS_BAIXAS,
               :SALDO_SEGUINTE
    DO
        SUSPEND;
END^
SET TERM ; ^

GRANT ALL ON TORVANE_CON_BAL_ATIVO_PERMANENT TO ROLE SUBADMIN;
GRANT SELECT ON TORVANE_CON_BAL_ATIVO_PERMANENT TO PROCEDURE CON_BAL_ATIVO_PERMANENTE;
GRANT SELECT ON TORVANE_DEMONSTRATIVO_LINHA TO PROCEDURE TORVANE_MOVIMENTO_ATIVO;
GRANT SELECT ON CON_NCLIVROS_DIARIO_SALDO TO PROCEDURE TORVANE_MOVIMENTO_ATIVO;
GRANT EXECUTE ON PROCEDURE TORVANE_AVALIA_DEMONSTRATIVO TO PROCEDURE TORVANE_MOVIMENTO_ATIVO;
GRANT EXECUTE ON PROCEDURE TORVANE_MOVIMENTO_ATIVO TO PROCEDURE CON_BAL_ATIVO_PERMANENTE;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE CON_BAL_ATIVO_PERMANENTE;
GRANT EXECUTE ON PROCEDURE TORVANE_MOVIMENTO_ATIVO TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE CON_BAL_ATIVO_PERMANENTE TO ROLE SUBADMIN;
