-- The current net revenue (receita corrente líquida, RCL) and the fiscal-management report (RGF)
-- computed from declared lines (schema/22_layouts.sql) over the revenue and expense of the year and
-- of the year before: the twelve months ending at the period's last month. The lines follow the
-- National Treasury's Manual de Demonstrativos Fiscais, 14th edition (exercise 2024);
-- docs/areas/statements.md describes them. The lines are written by tools/gen-layout-seed.py from
-- tools/layouts/lrf_rgf.py into 22_lrf_groups_rgf_lines.sql at build time; the group statements at
-- the end are the annexes' groups (TORVANE_GRUPO_ANEXO_PADRAO) that read them.

-- The working rows of the twelve months: the figure of each line in month POSICAO (1 the
-- oldest, 12 the period's last month; 0 the exercise's updated forecast).
CREATE GLOBAL TEMPORARY TABLE RCL_MES_VALOR (
    POSICAO INTEGER,
    LINHA INTEGER,
    CODIGO VARCHAR(20),
    TITULO VARCHAR(250),
    NIVEL SMALLINT,
    NEGRITO VARCHAR(1),
    V1 NUMERIC(18, 2),
    V2 NUMERIC(18, 2)
) ON COMMIT DELETE ROWS;

-- The cash by source of RGF annex 5 as it is added up into its totals.
CREATE GLOBAL TEMPORARY TABLE RGF_CAIXA_FONTE (
    VINCULADO VARCHAR(1),
    BRUTA NUMERIC(18, 2), B NUMERIC(18, 2), C NUMERIC(18, 2), D NUMERIC(18, 2),
    E NUMERIC(18, 2), H NUMERIC(18, 2)
) ON COMMIT DELETE ROWS;

-- The expense of the personnel statement by entity, exercise and nature while it is grouped.
CREATE GLOBAL TEMPORARY TABLE RGF_PESSOAL_FATO (
    ENT_CODIGO INTEGER,
    ANO INTEGER,
    NATUREZA VARCHAR(30),
    VALOR_MES NUMERIC(18, 2),
    ACUMULADO NUMERIC(18, 2)
) ON COMMIT DELETE ROWS;

SET TERM ^ ;
-- The lines of the RCL for the listed entities (",1,3,"; ENTIDADE's own lines when it has them)
-- month by month over the twelve months ending at month MES of the exercise (the months after
-- MES are those of the exercise before): M1 the oldest month, M12 month MES, TOTAL their sum,
-- PREVISAO the exercise's updated forecast.
CREATE OR ALTER PROCEDURE RCL_DOZE_MESES (
    EXE_ANO INTEGER,
    MES INTEGER,
    ENTIDADES VARCHAR(2000),
    ENTIDADE INTEGER = NULL)
RETURNS (
    LINHA INTEGER,
    CODIGO VARCHAR(20),
    TITULO VARCHAR(250),
    NIVEL SMALLINT,
    NEGRITO VARCHAR(1),
    M1 NUMERIC(18, 2), M2 NUMERIC(18, 2), M3 NUMERIC(18, 2), M4 NUMERIC(18, 2),
    M5 NUMERIC(18, 2), M6 NUMERIC(18, 2), M7 NUMERIC(18, 2), M8 NUMERIC(18, 2),
    M9 NUMERIC(18, 2), M10 NUMERIC(18, 2), M11 NUMERIC(18, 2), M12 NUMERIC(18, 2),
    TOTAL NUMERIC(18, 2),
    PREVISAO NUMERIC(18, 2))
AS
DECLARE VARIABLE K INTEGER;
DECLARE VARIABLE V_MES INTEGER;
DECLARE VARIABLE V_ANO INTEGER;
BEGIN
    MES = MINVALUE(MAXVALUE(COALESCE(MES, 12), 1), 12);
    DELETE FROM RCL_MES_VALOR;
    K = 1;
    WHILE (K <= 12) DO
    BEGIN
        V_MES = MES - 12 + K;
        V_ANO = EXE_ANO;
        IF (V_MES < 1) THEN
        BEGIN
            V_MES = V_MES + 12;
            V_ANO = V_ANO - 1;
        END
        INSERT INTO RCL_MES_VALOR (POSICAO, LINHA, CODIGO, TITULO, NIVEL, NEGRITO, V1)
        SELECT :K, A.LINHA, A.CODIGO, A.TITULO, A.NIVEL, A.NEGRITO, COALESCE(A.V3, 0)
          FROM TORVANE_AVALIA_DEMONSTRATIVO('RCL', :V_ANO, :V_MES, :V_MES, :ENTIDADES,
                                            :ENTIDADE) A;
        K = K + 1;
    END
    INSERT INTO RCL_MES_VALOR (POSICAO, LINHA, CODIGO, TITULO, NIVEL, NEGRITO, V1)
    SELECT 0, A.LINHA, A.CODIGO, A.TITULO, A.NIVEL, A.NEGRITO, COALESCE(A.V2, 0)
      FROM TORVANE_AVALIA_DEMONSTRATIVO('RCL', :EXE_ANO, 1, :MES, :ENTIDADES, :ENTIDADE) A;
    FOR SELECT P.LINHA, P.CODIGO, MAX(P.TITULO), MAX(P.NIVEL), MAX(P.NEGRITO),
               SUM(IIF(P.POSICAO = 1, P.V1, 0)), SUM(IIF(P.POSICAO = 2, P.V1, 0)),
               SUM(IIF(P.POSICAO = 3, P.V1, 0)), SUM(IIF(P.POSICAO = 4, P.V1, 0)),
               SUM(IIF(P.POSICAO = 5, P.V1, 0)), SUM(IIF(P.POSICAO = 6, P.V1, 0)),
               SUM(IIF(P.POSICAO = 7, P.V1, 0)), SUM(IIF(P.POSICAO = 8, P.V1, 0)),
               SUM(IIF(P.POSICAO = 9, P.V1, 0)), SUM(IIF(P.POSICAO = 10, P.V1, 0)),
               SUM(IIF(P.POSICAO = 11, P.V1, 0)), SUM(IIF(P.POSICAO = 12, P.V1, 0)),
               SUM(IIF(P.POSICAO > 0, P.V1, 0)), SUM(IIF(P.POSICAO = 0, P.V1, 0))
          FROM RCL_MES_VALOR P
         GROUP BY P.LINHA, P.CODIGO
         ORDER BY P.LINHA
          INTO :LINHA, :CODIGO, :TITULO, :NIVEL, :NEGRITO, :M1, :M2, :M3, :M4, :M5, :M6, :M7,
               :M8, :M9, :M10, :M11, :M12, :TOTAL, :PREVISAO
    DO
        SUSPEND;
END^

-- The figures of the RCL the limits are measured against, over the same twelve months.
CREATE OR ALTER PROCEDURE RCL_VALORES (
    EXE_ANO INTEGER,
    MES INTEGER,
    ENTIDADES VARCHAR(2000),
    ENTIDADE INTEGER = NULL)
RETURNS (
    RCL NUMERIC(18, 2),
    EMENDAS_INDIVIDUAIS NUMERIC(18, 2),
    EMENDAS_BANCADA NUMERIC(18, 2),
    RCL_ENDIVIDAMENTO NUMERIC(18, 2),
    RCL_PESSOAL NUMERIC(18, 2))
AS
BEGIN
    SELECT SUM(IIF(R.CODIGO = 'RCL', R.TOTAL, 0)), SUM(IIF(R.CODIGO = 'RCL_EMIND', R.TOTAL, 0)),
           SUM(IIF(R.CODIGO = 'RCL_EMBAN', R.TOTAL, 0)), SUM(IIF(R.CODIGO = 'RCL_END', R.TOTAL, 0)),
           SUM(IIF(R.CODIGO = 'RCL_PES', R.TOTAL, 0))
      FROM RCL_DOZE_MESES(:EXE_ANO, :MES, :ENTIDADES, :ENTIDADE) R
      INTO :RCL, :EMENDAS_INDIVIDUAIS, :EMENDAS_BANCADA, :RCL_ENDIVIDAMENTO, :RCL_PESSOAL;
    RCL = COALESCE(RCL, 0);
    EMENDAS_INDIVIDUAIS = COALESCE(EMENDAS_INDIVIDUAIS, 0);
    EMENDAS_BANCADA = COALESCE(EMENDAS_BANCADA, 0);
    RCL_ENDIVIDAMENTO = COALESCE(RCL_ENDIVIDAMENTO, 0);
    RCL_PESSOAL = COALESCE(RCL_PESSOAL, 0);
    SUSPEND;
END^

-- The personnel expense of the twelve months ending at month MES (RGF annex 1): per line of
-- RGF_PESSOAL the expense liquidated in those months (the months after MES in the exercise
-- before) and, in the last period of the exercise (MES 12), what was committed and not
-- liquidated, inscribed in restos a pagar não processados. GRUPO: 1 the totals (level 1), else
-- the annex group of its detail, one after the totals above it.
CREATE OR ALTER PROCEDURE RGF_DESPESA_PESSOAL (
    EXE_ANO INTEGER,
    MES INTEGER,
    ENTIDADES VARCHAR(2000),
    ENTIDADE INTEGER = NULL)
RETURNS (
    GRUPO INTEGER,
    LINHA INTEGER,
    CODIGO VARCHAR(20),
    TITULO VARCHAR(250),
    NIVEL SMALLINT,
    NEGRITO VARCHAR(1),
    LIQUIDADAS NUMERIC(18, 2),
    INSCRITAS NUMERIC(18, 2))
AS
DECLARE VARIABLE V_TOTAIS INTEGER = 0;
BEGIN
    MES = MINVALUE(MAXVALUE(COALESCE(MES, 12), 1), 12);
    DELETE FROM RCL_MES_VALOR;
    INSERT INTO RCL_MES_VALOR (POSICAO, LINHA, CODIGO, TITULO, NIVEL, NEGRITO, V1, V2)
    SELECT 1, A.LINHA, A.CODIGO, A.TITULO, A.NIVEL, A.NEGRITO, COALESCE(A.V5, 0),
           IIF(:MES = 12, COALESCE(A.V4, 0) - COALESCE(A.V6, 0), 0)
      FROM TORVANE_AVALIA_DEMONSTRATIVO('RGF_PESSOAL', :EXE_ANO, 1, :MES, :ENTIDADES,
                                        :ENTIDADE) A;
    IF (MES < 12) THEN
        INSERT INTO RCL_MES_VALOR (POSICAO, LINHA, CODIGO, TITULO, NIVEL, NEGRITO, V1, V2)
        SELECT 2, A.LINHA, A.CODIGO, A.TITULO, A.NIVEL, A.NEGRITO, COALESCE(A.V5, 0), 0
          FROM TORVANE_AVALIA_DEMONSTRATIVO('RGF_PESSOAL', :EXE_ANO - 1, :MES + 1, 12,
                                            :ENTIDADES, :ENTIDADE) A;
    FOR SELECT P.LINHA, P.CODIGO, MAX(P.TITULO), MAX(P.NIVEL), MAX(P.NEGRITO), SUM(P.V1),
               SUM(P.V2)
          FROM RCL_MES_VALOR P
         GROUP BY P.LINHA, P.CODIGO
         ORDER BY P.LINHA
          INTO :LINHA, :CODIGO, :TITULO, :NIVEL, :NEGRITO, :LIQUIDADAS, :INSCRITAS
    DO
    BEGIN
        IF (NIVEL <= 1) THEN
        BEGIN
            V_TOTAIS = V_TOTAIS + 1;
            GRUPO = 1;
        END
        ELSE
            GRUPO = 1 + V_TOTAIS;
        SUSPEND;
    END
END^

-- The power of an entity, the one reading every fiscal report makes of its type: the câmara
-- (ENT_TIPO_ENTIDADE 2) is the municipal legislative, every other type the executive. Its
-- texts in the headings (PODER, CAMARA) and the maximum of the total personnel expense over the
-- RCL (art. 20, III, of the LRF: 6 % the legislative, 54 % the executive; MAXIMO_PESSOAL), of
-- which the prudential limit (art. 22) is 95 % and the alert (art. 59, § 1º, II) 90 %. An
-- entity not found reads as the executive with type 0.
CREATE OR ALTER PROCEDURE TORVANE_PODER_ENTIDADE (
    ENTIDADE INTEGER)
RETURNS (
    TIPO_ENTIDADE INTEGER,
    LEGISLATIVO SMALLINT,
    PODER VARCHAR(20),
    CAMARA VARCHAR(30),
    MAXIMO_PESSOAL NUMERIC(18, 4))
AS
BEGIN
    TIPO_ENTIDADE = NULL;
    SELECT E.ENT_TIPO_ENTIDADE FROM CON_ENTIDADE E WHERE E.ENT_CODIGO = :ENTIDADE
      INTO :TIPO_ENTIDADE;
    TIPO_ENTIDADE = COALESCE(TIPO_ENTIDADE, 0);
    LEGISLATIVO = IIF(TIPO_ENTIDADE = 2, 1, 0);
    PODER = IIF(LEGISLATIVO = 1, 'Legislativo', 'Executivo');
    CAMARA = IIF(LEGISLATIVO = 1, 'Câmara Legislativa', '');
    MAXIMO_PESSOAL = IIF(LEGISLATIVO = 1, 6, 54);
    SUSPEND;
END^

-- The measure of the personnel expense against the RCL (RGF annex 1): GRUPO 4 the RCL, its
-- adjustments and the total personnel expense (DTP, liquidated and inscribed of the net
-- expense) with its share of the adjusted RCL; GRUPO 5 the limits of the LRF for the power of
-- ENTIDADE (TORVANE_PODER_ENTIDADE): the maximum (art. 20: 54 % the municipal executive, 6 % the
-- legislative), the prudential (art. 22, 95 % of the maximum) and the alert (art. 59, § 1º, II,
-- 90 %).
CREATE OR ALTER PROCEDURE RGF_PESSOAL_LIMITES (
    EXE_ANO INTEGER,
    MES INTEGER,
    ENTIDADES VARCHAR(2000),
    ENTIDADE INTEGER = NULL)
RETURNS (
    GRUPO INTEGER,
    LINHA INTEGER,
    DESCRICAO VARCHAR(250),
    VALOR NUMERIC(18, 2),
    PERCENTUAL NUMERIC(18, 2))
AS
DECLARE VARIABLE V_RCL NUMERIC(18, 2);
DECLARE VARIABLE V_EMIND NUMERIC(18, 2);
DECLARE VARIABLE V_EMBAN NUMERIC(18, 2);
DECLARE VARIABLE V_AJUSTADA NUMERIC(18, 2);
DECLARE VARIABLE V_DTP NUMERIC(18, 2);
DECLARE VARIABLE V_MAXIMO NUMERIC(18, 4);
BEGIN
    SELECT R.RCL, R.EMENDAS_INDIVIDUAIS, R.EMENDAS_BANCADA, R.RCL_PESSOAL
      FROM RCL_VALORES(:EXE_ANO, :MES, :ENTIDADES, :ENTIDADE) R
      INTO :V_RCL, :V_EMIND, :V_EMBAN, :V_AJUSTADA;
    SELECT COALESCE(SUM(P.LIQUIDADAS + P.INSCRITAS), 0)
      FROM RGF_DESPESA_PESSOAL(:EXE_ANO, :MES, :ENTIDADES, :ENTIDADE) P
     WHERE P.CODIGO = 'PES_LIQ'
      INTO :V_DTP;
    SELECT P.MAXIMO_PESSOAL FROM TORVANE_PODER_ENTIDADE(:ENTIDADE) P INTO :V_MAXIMO;

    GRUPO = 4;
    LINHA = 10; DESCRICAO = 'RECEITA CORRENTE LÍQUIDA - RCL (IV)'; VALOR = V_RCL;
    PERCENTUAL = NULL;
    SUSPEND;
    LINHA = 20;
    DESCRICAO = '(-) Transferências obrigatórias da União relativas às emendas individuais'
                || ' (V) (§ 13, art. 166 da CF)';
    VALOR = V_EMIND;
    SUSPEND;
    LINHA = 30;
    DESCRICAO = '(-) Transferências obrigatórias da União relativas às emendas de bancada'
                || ' (VI) (art. 166, § 16, da CF)';
    VALOR = V_EMBAN;
    SUSPEND;
    LINHA = 40;
    DESCRICAO = '= RECEITA CORRENTE LÍQUIDA AJUSTADA PARA CÁLCULO DOS LIMITES DA DESPESA COM'
                || ' PESSOAL (VII) = (IV - V - VI)';
    VALOR = V_AJUSTADA;
    SUSPEND;
    LINHA = 50;
    DESCRICAO = 'DESPESA TOTAL COM PESSOAL - DTP (VIII) = (III a + III b)';
    VALOR = V_DTP;
    PERCENTUAL = IIF(V_AJUSTADA = 0, 0, V_DTP * 100 / V_AJUSTADA);
    SUSPEND;

    GRUPO = 5;
    LINHA = 60; DESCRICAO = 'LIMITE MÁXIMO (IX) (incisos I, II e III, art. 20 da LRF)';
    PERCENTUAL = V_MAXIMO; VALOR = V_AJUSTADA * V_MAXIMO / 100;
    SUSPEND;
    LINHA = 70; DESCRICAO = 'LIMITE PRUDENCIAL (X) = (0,95 x IX) (parágrafo único do art. 22 da LRF)';
    PERCENTUAL = V_MAXIMO * 0.95; VALOR = V_AJUSTADA * V_MAXIMO * 0.95 / 100;
    SUSPEND;
    LINHA = 80; DESCRICAO = 'LIMITE DE ALERTA (XI) = (0,90 x IX) (inciso II do § 1º do art. 59 da LRF)';
    PERCENTUAL = V_MAXIMO * 0.90; VALOR = V_AJUSTADA * V_MAXIMO * 0.90 / 100;
    SUSPEND;
END^

-- The cash and the restos a pagar by source (RGF annex 5) at the end of month MES, per source
-- of resources (its three digits): the bank balances (TORVANE_SALDO_FONTE, the balances by source
-- of every account) (a); the restos of the exercises before liquidated and not paid (b), the
-- exercise's expense liquidated and not paid (c), the restos not liquidated (d)
-- (TORVANE_RESTOS_EMPENHOS); the other financial obligations, the extra-budget receipts not yet
-- moved out (e); the net cash before the exercise's restos não processados (g = a - b - c - d - e);
-- the exercise's expense committed and not liquidated (h) and the net cash after it (j = g - h).
-- VINCULADO 'N' for the sources not linked to a purpose (500 to 502), 'S' the others; one row
-- per source and a total of each kind (FONTE null, TOTAL 'S').
CREATE OR ALTER PROCEDURE RGF_DISPONIBILIDADE_CAIXA (
    EXE_ANO INTEGER,
    MES INTEGER,
    ENTIDADES VARCHAR(2000))
RETURNS (
    VINCULADO VARCHAR(1),
    TOTAL VARCHAR(1),
    FONTE VARCHAR(10),
    DESCRICAO VARCHAR(250),
    BRUTA NUMERIC(18, 2),
    RP_LIQUIDADOS_ANTERIORES NUMERIC(18, 2),
    RP_LIQUIDADOS_EXERCICIO NUMERIC(18, 2),
    RP_NAO_LIQUIDADOS_ANTERIORES NUMERIC(18, 2),
    DEMAIS_OBRIGACOES NUMERIC(18, 2),
    LIQUIDA_ANTES NUMERIC(18, 2),
    RP_NAO_LIQUIDADOS_EXERCICIO NUMERIC(18, 2),
    LIQUIDA_APOS NUMERIC(18, 2))
AS
DECLARE VARIABLE V_FIM DATE;
BEGIN
    MES = MINVALUE(MAXVALUE(COALESCE(MES, 12), 1), 12);
    DELETE FROM RGF_CAIXA_FONTE;
    V_FIM = IIF(MES = 12, CAST(EXE_ANO || '-12-31' AS DATE),
                DATEADD(-1 DAY TO CAST(EXE_ANO || '-' || (MES + 1) || '-01' AS DATE)));
    FOR SELECT IIF(X.FONTE IN ('500', '501', '502'), 'N', 'S'), 'N', X.FONTE,
               (SELECT P.DESCRICAO FROM TBO_FONTERECURSOS_PADRAO P WHERE P.COD_FONTE = X.FONTE),
               SUM(X.A), SUM(X.B), SUM(X.C), SUM(X.D), SUM(X.E), SUM(X.H)
          FROM (SELECT RIGHT(TRIM(S.FONTE_RECURSOS), 3) AS FONTE, S.SALDO AS A, 0 AS B, 0 AS C,
                       0 AS D, 0 AS E, 0 AS H
                  FROM TORVANE_SALDO_FONTE(:EXE_ANO, :ENTIDADES, NULL, :V_FIM) S
                UNION ALL
                SELECT RIGHT(TRIM(R.FONTE_RECURSOS), 3), 0,
                       IIF(R.TIPO = 'P', R.APAGAR, R.LIQUIDADO - R.PAGO), 0,
                       IIF(R.TIPO = 'P', 0, R.APAGAR - (R.LIQUIDADO - R.PAGO)), 0, 0
                  FROM TORVANE_RESTOS_EMPENHOS(:ENTIDADES, :EXE_ANO, :V_FIM) R
                UNION ALL
                SELECT RIGHT(TRIM(D.FONTE), 3), 0, 0,
                       COALESCE(D.LIQ_ACUM, 0) - COALESCE(D.PAGO_ACUM, 0), 0, 0,
                       COALESCE(D.EMP_ACUM, 0) - COALESCE(D.LIQ_ACUM, 0)
                  FROM TORVANE_EXECUCAO_DOTACAO(:EXE_ANO, 1, :MES, :ENTIDADES) D
                UNION ALL
                SELECT RIGHT(TRIM(E.FONTERECURSOS), 3), 0, 0, 0, 0,
                       IIF(E.TIPO = 'CD', 1, -1) * IIF(E.ANULACAO = 0, 1, -1)
                       * COALESCE(E.VALOR, 0), 0
                  FROM TORVANE_EXTRA_ORCAMENTARIO E
                 WHERE E.EXE_ANO = :EXE_ANO AND E.DATA <= :V_FIM
                   AND POSITION(',' || E.ENT_CODIGO || ',' IN :ENTIDADES) > 0) X
         GROUP BY 1, 2, 3
         ORDER BY 1 DESC, 3
          INTO :VINCULADO, :TOTAL, :FONTE, :DESCRICAO, :BRUTA, :RP_LIQUIDADOS_ANTERIORES,
               :RP_LIQUIDADOS_EXERCICIO, :RP_NAO_LIQUIDADOS_ANTERIORES, :DEMAIS_OBRIGACOES,
               :RP_NAO_LIQUIDADOS_EXERCICIO
    DO
    BEGIN
        DESCRICAO = FONTE || ' - ' || COALESCE(DESCRICAO, 'Fonte ' || FONTE);
        LIQUIDA_ANTES = BRUTA - RP_LIQUIDADOS_ANTERIORES - RP_LIQUIDADOS_EXERCICIO
                        - RP_NAO_LIQUIDADOS_ANTERIORES - DEMAIS_OBRIGACOES;
        LIQUIDA_APOS = LIQUIDA_ANTES - RP_NAO_LIQUIDADOS_EXERCICIO;
        INSERT INTO RGF_CAIXA_FONTE (VINCULADO, BRUTA, B, C, D, E, H)
        VALUES (:VINCULADO, :BRUTA, :RP_LIQUIDADOS_ANTERIORES, :RP_LIQUIDADOS_EXERCICIO,
                :RP_NAO_LIQUIDADOS_ANTERIORES, :DEMAIS_OBRIGACOES, :RP_NAO_LIQUIDADOS_EXERCICIO);
        SUSPEND;
    END
    -- The totals: the linked sources (I), the others (II), and all of them (III = I + II).
    TOTAL = 'S';
    FONTE = NULL;
    FOR SELECT V.K, V.T,
               COALESCE(SUM(C.BRUTA), 0), COALESCE(SUM(C.B), 0), COALESCE(SUM(C.C), 0),
               COALESCE(SUM(C.D), 0), COALESCE(SUM(C.E), 0), COALESCE(SUM(C.H), 0)
          FROM (SELECT 'S' AS K, 'TOTAL DOS RECURSOS VINCULADOS (I)' AS T FROM RDB$DATABASE
                UNION ALL
                SELECT 'N', 'TOTAL DOS RECURSOS NÃO VINCULADOS (II)' FROM RDB$DATABASE
                UNION ALL
                SELECT 'T', 'TOTAL (III) = (I + II)' FROM RDB$DATABASE) V
          LEFT JOIN RGF_CAIXA_FONTE C ON (V.K = 'T' OR C.VINCULADO = V.K)
         GROUP BY 1, 2
         ORDER BY IIF(V.K = 'T', 2, 1), 1 DESC
          INTO :VINCULADO, :DESCRICAO, :BRUTA, :RP_LIQUIDADOS_ANTERIORES,
               :RP_LIQUIDADOS_EXERCICIO, :RP_NAO_LIQUIDADOS_ANTERIORES, :DEMAIS_OBRIGACOES,
               :RP_NAO_LIQUIDADOS_EXERCICIO
    DO
    BEGIN
        LIQUIDA_ANTES = BRUTA - RP_LIQUIDADOS_ANTERIORES - RP_LIQUIDADOS_EXERCICIO
                        - RP_NAO_LIQUIDADOS_ANTERIORES - DEMAIS_OBRIGACOES;
        LIQUIDA_APOS = LIQUIDA_ANTES - RP_NAO_LIQUIDADOS_EXERCICIO;
        SUSPEND;
    END
    DELETE FROM RGF_CAIXA_FONTE;
END^

-- The consolidated debt at the end of month MES (RGF annex 2), from the lines of RGF_DIVIDA:
-- GRUPO 1 the debt (DC), GRUPO 2 its deductions, the net debt (DCL) and their shares of the RCL
-- adjusted for the debt limits with the limit of the Senate (Resolução nº 40/2001, 120 %) and the
-- alert (art. 59, § 1º, III, 90 % of it, 108 %), GRUPO 3 what stands beside the debt (the restos
-- não processados); GRUPO 4 the net debt against its limit, as the simplified statement prints
-- it.
CREATE OR ALTER PROCEDURE RGF_DIVIDA_CONSOLIDADA (
    EXE_ANO INTEGER,
    MES INTEGER,
    ENTIDADES VARCHAR(2000),
    ENTIDADE INTEGER = NULL)
RETURNS (
    GRUPO INTEGER,
    LINHA INTEGER,
    DESCRICAO VARCHAR(250),
    VALOR NUMERIC(18, 2),
    PERCENTUAL NUMERIC(18, 2),
    LIMITE NUMERIC(18, 2))
AS
DECLARE VARIABLE V_RCL NUMERIC(18, 2);
DECLARE VARIABLE V_CODIGO VARCHAR(20);
DECLARE VARIABLE V_DC NUMERIC(18, 2) = 0;
DECLARE VARIABLE V_DCL NUMERIC(18, 2) = 0;
BEGIN
    MES = MINVALUE(MAXVALUE(COALESCE(MES, 12), 1), 12);
    SELECT R.RCL_ENDIVIDAMENTO FROM RCL_VALORES(:EXE_ANO, :MES, :ENTIDADES, :ENTIDADE) R
      INTO :V_RCL;
    DELETE FROM RCL_MES_VALOR;
    GRUPO = 1;
    FOR SELECT A.LINHA, A.CODIGO, A.TITULO, COALESCE(A.V1, 0)
          FROM TORVANE_AVALIA_DEMONSTRATIVO('RGF_DIVIDA', :EXE_ANO, 1, :MES, :ENTIDADES,
                                            :ENTIDADE) A
          INTO :LINHA, :V_CODIGO, :DESCRICAO, :VALOR
    DO
    BEGIN
        IF (V_CODIGO = 'DED') THEN
            GRUPO = 2;
        ELSE IF (V_CODIGO = 'RPNP') THEN
            GRUPO = 3;
        IF (V_CODIGO = 'DC') THEN
            V_DC = VALOR;
        IF (V_CODIGO = 'DCL') THEN
            V_DCL = VALOR;
        IF (GRUPO < 3) THEN
            SUSPEND;
        ELSE
            INSERT INTO RCL_MES_VALOR (POSICAO, LINHA, TITULO, V1)
            VALUES (3, :LINHA, :DESCRICAO, :VALOR);
    END
    GRUPO = 2;
    LINHA = 2000; DESCRICAO = 'RECEITA CORRENTE LÍQUIDA AJUSTADA PARA CÁLCULO DOS LIMITES DE ENDIVIDAMENTO';
    VALOR = V_RCL;
    SUSPEND;
    LINHA = 2010; DESCRICAO = '% da DC sobre a RCL AJUSTADA (I/RCL)';
    VALOR = IIF(V_RCL = 0, 0, V_DC * 100 / V_RCL);
    SUSPEND;
    LINHA = 2020; DESCRICAO = '% da DCL sobre a RCL AJUSTADA (III/RCL)';
    VALOR = IIF(V_RCL = 0, 0, V_DCL * 100 / V_RCL);
    SUSPEND;
    LINHA = 2030; DESCRICAO = 'LIMITE DEFINIDO POR RESOLUÇÃO DO SENADO FEDERAL - 120%';
    VALOR = V_RCL * 1.2;
    SUSPEND;
    LINHA = 2040; DESCRICAO = 'LIMITE DE ALERTA (inciso III do § 1º do art. 59 da LRF) - 108%';
    VALOR = V_RCL * 1.08;
    SUSPEND;
    GRUPO = 3;
    FOR SELECT P.LINHA, P.TITULO, P.V1 FROM RCL_MES_VALOR P WHERE P.POSICAO = 3 ORDER BY P.LINHA
        INTO :LINHA, :DESCRICAO, :VALOR
    DO
        SUSPEND;
    DELETE FROM RCL_MES_VALOR;
    GRUPO = 4;
    LINHA = 1; DESCRICAO = 'Dívida Consolidada Líquida'; VALOR = V_DCL;
    PERCENTUAL = IIF(V_RCL = 0, 0, V_DCL * 100 / V_RCL);
    LIMITE = V_RCL * 1.2;
    SUSPEND;
END^

-- The credit operations of the exercise up to month MES (RGF annex 4), from the lines of
-- RGF_OPERACOES: GRUPO 1 the operations realised in the period (NO_PERIODO) and up to its end
-- (ATE_O_PERIODO); GRUPO 2 their measure against the RCL adjusted for the debt limits: the
-- Senate's limits (Resolução nº 43/2001: 16 % the internal and external operations, 7 % the
-- anticipation of budget revenue) and the alert (art. 59, § 1º, III, 90 % of 16 %).
CREATE OR ALTER PROCEDURE RGF_OPERACOES_CREDITO (
    EXE_ANO INTEGER,
    MES1 INTEGER,
    MES INTEGER,
    ENTIDADES VARCHAR(2000),
    ENTIDADE INTEGER = NULL)
RETURNS (
    GRUPO INTEGER,
    LINHA INTEGER,
    CODIGO VARCHAR(20),
    DESCRICAO VARCHAR(250),
    NO_PERIODO NUMERIC(18, 2),
    ATE_O_PERIODO NUMERIC(18, 2),
    PERCENTUAL NUMERIC(18, 2))
AS
DECLARE VARIABLE V_RCL NUMERIC(18, 2);
DECLARE VARIABLE V_OPC NUMERIC(18, 2) = 0;
DECLARE VARIABLE V_ARO NUMERIC(18, 2) = 0;
BEGIN
    MES = MINVALUE(MAXVALUE(COALESCE(MES, 12), 1), 12);
    MES1 = MINVALUE(MAXVALUE(COALESCE(MES1, 1), 1), MES);
    SELECT R.RCL_ENDIVIDAMENTO FROM RCL_VALORES(:EXE_ANO, :MES, :ENTIDADES, :ENTIDADE) R
      INTO :V_RCL;
    GRUPO = 1;
    FOR SELECT A.LINHA, A.CODIGO, A.TITULO, COALESCE(A.V3, 0), COALESCE(A.V4, 0)
          FROM TORVANE_AVALIA_DEMONSTRATIVO('RGF_OPERACOES', :EXE_ANO, :MES1, :MES, :ENTIDADES,
                                            :ENTIDADE) A
          INTO :LINHA, :CODIGO, :DESCRICAO, :NO_PERIODO, :ATE_O_PERIODO
    DO
    BEGIN
        IF (CODIGO = 'OPC') THEN
            V_OPC = ATE_O_PERIODO;
        IF (CODIGO = 'ARO') THEN
            V_ARO = ATE_O_PERIODO;
        SUSPEND;
    END
    GRUPO = 2;
    NO_PERIODO = NULL;
    CODIGO = NULL;
    LINHA = 10; DESCRICAO = 'RECEITA CORRENTE LÍQUIDA AJUSTADA PARA CÁLCULO DOS LIMITES DE ENDIVIDAMENTO';
    ATE_O_PERIODO = V_RCL; PERCENTUAL = NULL;
    SUSPEND;
    LINHA = 20; DESCRICAO = 'OPERAÇÕES DE CRÉDITO INTERNAS E EXTERNAS';
    ATE_O_PERIODO = V_OPC; PERCENTUAL = IIF(V_RCL = 0, 0, V_OPC * 100 / V_RCL);
    SUSPEND;
    LINHA = 30; DESCRICAO = 'LIMITE GERAL DEFINIDO POR RESOLUÇÃO DO SENADO FEDERAL PARA AS OPERAÇÕES DE CRÉDITO INTERNAS E EXTERNAS';
    ATE_O_PERIODO = V_RCL * 0.16; PERCENTUAL = 16;
    SUSPEND;
    LINHA = 40; DESCRICAO = 'LIMITE DE ALERTA (inciso III do § 1º do art. 59 da LRF)';
    ATE_O_PERIODO = V_RCL * 0.144; PERCENTUAL = 14.4;
    SUSPEND;
    LINHA = 50; DESCRICAO = 'OPERAÇÕES DE CRÉDITO POR ANTECIPAÇÃO DA RECEITA ORÇAMENTÁRIA';
    ATE_O_PERIODO = V_ARO; PERCENTUAL = IIF(V_RCL = 0, 0, V_ARO * 100 / V_RCL);
    SUSPEND;
    LINHA = 60; DESCRICAO = 'LIMITE DEFINIDO POR RESOLUÇÃO DO SENADO FEDERAL PARA AS OPERAÇÕES DE CRÉDITO POR ANTECIPAÇÃO DA RECEITA ORÇAMENTÁRIA';
    ATE_O_PERIODO = V_RCL * 0.07; PERCENTUAL = 7;
    SUSPEND;
END^

-- 1 when KEY (a nature's digits) is taken in by the items of a declared line ("31,-319001"): one
-- item is a prefix of it and no item written "-X" is.
CREATE OR ALTER PROCEDURE RGF_ITENS_CONTEM (
    ITENS VARCHAR(1000),
    CHAVE VARCHAR(30))
RETURNS (
    CONTEM SMALLINT)
AS
DECLARE VARIABLE V_RESTO VARCHAR(1002);
DECLARE VARIABLE V_ITEM VARCHAR(100);
BEGIN
    CONTEM = 0;
    V_RESTO = COALESCE(ITENS, '') || ',';
    WHILE (POSITION(',' IN V_RESTO) > 0) DO
    BEGIN
        V_ITEM = TRIM(SUBSTRING(V_RESTO FROM 1 FOR POSITION(',' IN V_RESTO) - 1));
        V_RESTO = SUBSTRING(V_RESTO FROM POSITION(',' IN V_RESTO) + 1);
        IF (LEFT(V_ITEM, 1) = '-') THEN
        BEGIN
            IF (TRIM(SUBSTRING(V_ITEM FROM 2)) <> '' AND CHAVE STARTING WITH TRIM(SUBSTRING(V_ITEM FROM 2))) THEN
            BEGIN
                CONTEM = 0;
                SUSPEND;
                EXIT;
            END
        END
        ELSE IF (V_ITEM <> '' AND CHAVE STARTING WITH V_ITEM) THEN
            CONTEM = 1;
    END
    SUSPEND;
END^

-- GASTOS_PESSOAL_DESPESA: the statement of personnel expense (tags 74 and 252) from the lines of
-- RGF_PESSOAL: per line with items (ID_GRUPO its line, DES_GRUPO its title) the natures it takes
-- in (DES_CODIGO the element, "31901100"), per exercise (DES_ANO) and, with FORMA 'T', per entity
-- (CODENTIDADE); DES_VALOR_MES the month MES, DES_ACUMULADO the twelve months ending at it (with
-- SOMENTE_EXERCICIO 'S' the exercise's months up to it), at the stage ESTAGIO (1 committed, 3
-- paid, any other liquidated), less annulments; the lines the Manual leaves out count negative.
-- CAMARA 'N' leaves out the legislative's entities (TORVANE_PODER_ENTIDADE), PATRONAL 'S' the employer's obligations
-- (element 13). Then one total line (DES_CODIGO null): the net expense of the month and of the
-- months (DES_TOTAL_MES, DES_TOTAL_ACUMULADO), their shares of the RCL adjusted for the personnel
-- limits of the same months (PER_MES, PER_ACUMULADO), the maximum of the power (PER_DESPESAS, of
-- TORVANE_PODER_ENTIDADE: 54 % the executive, 6 % the legislative; MINIMO_APLICAR_* its value) and the prudential limit (95 %
-- of it: PERC_PRUDENCIAL, PRUDENCIAL_*). FOLHA is recorded only.
CREATE OR ALTER PROCEDURE GASTOS_PESSOAL_DESPESA (
    ENTIDADE INTEGER,
    EXERCICIO INTEGER,
    MES INTEGER,
    CONSOLIDADO INTEGER,
    ESTAGIO INTEGER,
    FORMA VARCHAR(1),
    CAMARA VARCHAR(1),
    SOMENTE_EXERCICIO VARCHAR(1),
    ENTIDADES VARCHAR(2000),
    FOLHA VARCHAR(1),
    PATRONAL VARCHAR(1) DEFAULT 'S')
RETURNS (
    CODENTIDADE INTEGER,
    FUNCIONAL VARCHAR(20),
    ID_GRUPO INTEGER,
    DES_GRUPO VARCHAR(250),
    DES_CODIGO VARCHAR(20),
    DES_ANO INTEGER,
    DES_DESCRICAO VARCHAR(250),
    DES_VALOR_MES NUMERIC(15, 2),
    DES_ACUMULADO NUMERIC(15, 2),
    DES_TOTAL_MES NUMERIC(15, 2),
    DES_TOTAL_ACUMULADO NUMERIC(15, 2),
    PER_MES NUMERIC(15, 2),
    PER_ACUMULADO NUMERIC(15, 2),
    MINIMO_APLICAR_MES NUMERIC(15, 2),
    MINIMO_APLICAR_ACUM NUMERIC(15, 2),
    PER_DESPESAS NUMERIC(15, 2),
    PRUDENCIAL_MES NUMERIC(15, 2),
    PRUDENCIAL_ACUM NUMERIC(15, 2),
    PERC_PRUDENCIAL NUMERIC(15, 2))
AS
DECLARE VARIABLE V_DONO INTEGER;
DECLARE VARIABLE V_ITENS VARCHAR(1000);
DECLARE VARIABLE V_SINAL SMALLINT;
DECLARE VARIABLE V_EXCLUIDAS INTEGER;
DECLARE VARIABLE V_LIQUIDA INTEGER;
DECLARE VARIABLE V_TOTAL_MES NUMERIC(18, 2) = 0;
DECLARE VARIABLE V_TOTAL_ACUM NUMERIC(18, 2) = 0;
DECLARE VARIABLE V_RCL_MES NUMERIC(18, 2);
DECLARE VARIABLE V_RCL_ACUM NUMERIC(18, 2);
DECLARE VARIABLE V_MAXIMO NUMERIC(18, 4);
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('GASTOS_PESSOAL_DESPESA', COALESCE(CAST(:ENTIDADE AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:EXERCICIO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:MES AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:CONSOLIDADO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:ESTAGIO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:FORMA AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:CAMARA AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:SOMENTE_EXERCICIO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:ENTIDADES AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:FOLHA AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:PATRONAL AS VARCHAR(2000)), 'null'));
    MES = MINVALUE(MAXVALUE(COALESCE(MES, 12), 1), 12);
    ENTIDADES = REPLACE(COALESCE(ENTIDADES, ''), ' ', '');
    -- The RCL of the same months (taken first: it reuses the evaluator's working rows).
    SELECT SUM(IIF(R.CODIGO = 'RCL_PES', R.M12, 0)),
           SUM(IIF(R.CODIGO = 'RCL_PES',
                   IIF(:SOMENTE_EXERCICIO = 'S',
                       R.M12 + IIF(:MES >= 2, R.M11, 0) + IIF(:MES >= 3, R.M10, 0)
                       + IIF(:MES >= 4, R.M9, 0) + IIF(:MES >= 5, R.M8, 0)
                       + IIF(:MES >= 6, R.M7, 0) + IIF(:MES >= 7, R.M6, 0)
                       + IIF(:MES >= 8, R.M5, 0) + IIF(:MES >= 9, R.M4, 0)
                       + IIF(:MES >= 10, R.M3, 0) + IIF(:MES >= 11, R.M2, 0)
                       + IIF(:MES >= 12, R.M1, 0),
                       R.TOTAL), 0))
      FROM RCL_DOZE_MESES(:EXERCICIO, :MES, :ENTIDADES, :ENTIDADE) R
      INTO :V_RCL_MES, :V_RCL_ACUM;
    V_RCL_MES = COALESCE(V_RCL_MES, 0);
    V_RCL_ACUM = COALESCE(V_RCL_ACUM, 0);
    SELECT P.MAXIMO_PESSOAL FROM TORVANE_PODER_ENTIDADE(:ENTIDADE) P INTO :V_MAXIMO;

    DELETE FROM RGF_PESSOAL_FATO;
    INSERT INTO RGF_PESSOAL_FATO (ENT_CODIGO, ANO, NATUREZA, VALOR_MES, ACUMULADO)
    SELECT D.ENT_CODIGO, :EXERCICIO, LEFT(REPLACE(D.NATUREZA, '.', ''), 8),
           DECODE(:ESTAGIO, 1, D.EMP_PER, 3, D.PAGO_PER, D.LIQ_PER),
           DECODE(:ESTAGIO, 1, D.EMP_ACUM, 3, D.PAGO_ACUM, D.LIQ_ACUM)
      FROM TORVANE_EXECUCAO_DOTACAO(:EXERCICIO, :MES, :MES, :ENTIDADES) D;
    IF (SOMENTE_EXERCICIO IS DISTINCT FROM 'S' AND MES < 12) THEN
        INSERT INTO RGF_PESSOAL_FATO (ENT_CODIGO, ANO, NATUREZA, VALOR_MES, ACUMULADO)
        SELECT D.ENT_CODIGO, :EXERCICIO - 1, LEFT(REPLACE(D.NATUREZA, '.', ''), 8), 0,
               DECODE(:ESTAGIO, 1, D.EMP_PER, 3, D.PAGO_PER, D.LIQ_PER)
          FROM TORVANE_EXECUCAO_DOTACAO(:EXERCICIO - 1, :MES + 1, 12, :ENTIDADES) D;
    IF (CAMARA = 'N') THEN
        DELETE FROM RGF_PESSOAL_FATO F
         WHERE (SELECT P.LEGISLATIVO FROM TORVANE_PODER_ENTIDADE(F.ENT_CODIGO) P) = 1;
    IF (PATRONAL = 'S') THEN
        DELETE FROM RGF_PESSOAL_FATO F WHERE SUBSTRING(F.NATUREZA FROM 5 FOR 2) = '13';

    -- The lines are the entity's own when it has them.
    V_DONO = NULL;
    IF (EXISTS(SELECT 1 FROM TORVANE_DEMONSTRATIVO_LINHA L
               WHERE L.DEMONSTRATIVO = 'RGF_PESSOAL' AND L.ENT_CODIGO = :ENTIDADE)) THEN
        V_DONO = ENTIDADE;
    SELECT MIN(IIF(L.CODIGO = 'PES_NCOMP', L.LINHA, NULL)), MIN(IIF(L.CODIGO = 'PES_LIQ', L.LINHA, NULL))
      FROM TORVANE_DEMONSTRATIVO_LINHA L
     WHERE L.DEMONSTRATIVO = 'RGF_PESSOAL' AND L.ENT_CODIGO IS NOT DISTINCT FROM :V_DONO
      INTO :V_EXCLUIDAS, :V_LIQUIDA;
    FOR SELECT L.LINHA, L.TITULO, L.ITENS FROM TORVANE_DEMONSTRATIVO_LINHA L
         WHERE L.DEMONSTRATIVO = 'RGF_PESSOAL' AND L.ENT_CODIGO IS NOT DISTINCT FROM :V_DONO
           AND L.BASE = 'DESPESA' AND L.ITENS <> ''
         ORDER BY L.LINHA
          INTO :ID_GRUPO, :DES_GRUPO, :V_ITENS
    DO
    BEGIN
        V_SINAL = IIF(ID_GRUPO > COALESCE(V_EXCLUIDAS, 999999) AND ID_GRUPO < COALESCE(V_LIQUIDA, 999999), -1, 1);
        FOR SELECT IIF(:FORMA = 'T', F.ENT_CODIGO, NULL), F.NATUREZA, F.ANO,
                   SUM(F.VALOR_MES), SUM(F.ACUMULADO)
              FROM RGF_PESSOAL_FATO F
             WHERE (SELECT C.CONTEM FROM RGF_ITENS_CONTEM(:V_ITENS, F.NATUREZA) C) = 1
             GROUP BY 1, 2, 3
            HAVING SUM(F.VALOR_MES) <> 0 OR SUM(F.ACUMULADO) <> 0
             ORDER BY 1, 2, 3
              INTO :CODENTIDADE, :DES_CODIGO, :DES_ANO, :DES_VALOR_MES, :DES_ACUMULADO
        DO
        BEGIN
            DES_DESCRICAO = COALESCE((SELECT P.DESCRICAO FROM TI_DESPESA_PADRAO P
                                       WHERE P.DES_C1 || P.DES_C2 || P.DES_C3 || P.DES_C4
                                             = LEFT(:DES_CODIGO, 6)), :DES_CODIGO);
            DES_VALOR_MES = V_SINAL * DES_VALOR_MES;
            DES_ACUMULADO = V_SINAL * DES_ACUMULADO;
            V_TOTAL_MES = V_TOTAL_MES + DES_VALOR_MES;
            V_TOTAL_ACUM = V_TOTAL_ACUM + DES_ACUMULADO;
            SUSPEND;
        END
    END
    DELETE FROM RGF_PESSOAL_FATO;

    CODENTIDADE = NULL; ID_GRUPO = NULL; DES_GRUPO = NULL; DES_CODIGO = NULL; DES_ANO = EXERCICIO;
    DES_DESCRICAO = 'DESPESA TOTAL COM PESSOAL';
    DES_VALOR_MES = V_TOTAL_MES; DES_ACUMULADO = V_TOTAL_ACUM;
    DES_TOTAL_MES = V_TOTAL_MES; DES_TOTAL_ACUMULADO = V_TOTAL_ACUM;
    PER_MES = IIF(V_RCL_MES = 0, 0, V_TOTAL_MES * 100 / V_RCL_MES);
    PER_ACUMULADO = IIF(V_RCL_ACUM = 0, 0, V_TOTAL_ACUM * 100 / V_RCL_ACUM);
    PER_DESPESAS = V_MAXIMO;
    MINIMO_APLICAR_MES = V_RCL_MES * V_MAXIMO / 100;
    MINIMO_APLICAR_ACUM = V_RCL_ACUM * V_MAXIMO / 100;
    PERC_PRUDENCIAL = V_MAXIMO * 0.95;
    PRUDENCIAL_MES = V_RCL_MES * V_MAXIMO * 0.95 / 100;
    PRUDENCIAL_ACUM = V_RCL_ACUM * V_MAXIMO * 0.95 / 100;
    SUSPEND;
END^

-- LEI_101_ANEXO_III: the current net revenue of the personnel statement (tags 74 and 252): the
-- lines of RCL that make it, those of the current revenue (between RCL_RC and RCL_DED) and the
-- deductions (between RCL_DED and RCL, negative), with items; REO_CODIGO the first item, V_M1 the
-- month MES, TOTAL the twelve months ending at it (with SOMENTE_EXERCICIO 'S' the exercise's
-- months up to it); T_M1 and T_TOTAL the same of the RCL. P4 is recorded only.
CREATE OR ALTER PROCEDURE LEI_101_ANEXO_III (
    ENTIDADE INTEGER,
    EXERCICIO INTEGER,
    MES INTEGER,
    P4 INTEGER,
    SOMENTE_EXERCICIO VARCHAR(1),
    ENTIDADES VARCHAR(2000))
RETURNS (
    REO_CODIGO VARCHAR(20),
    REO_DESCRICAO VARCHAR(250),
    V_M1 NUMERIC(15, 2),
    TOTAL NUMERIC(15, 2),
    T_M1 NUMERIC(15, 2),
    T_TOTAL NUMERIC(15, 2))
AS
DECLARE VARIABLE V_DONO INTEGER;
DECLARE VARIABLE V_RC INTEGER;
DECLARE VARIABLE V_DED INTEGER;
DECLARE VARIABLE V_RCL INTEGER;
DECLARE VARIABLE V_LINHA INTEGER;
DECLARE VARIABLE V_CODIGO VARCHAR(20);
DECLARE VARIABLE V_ITENS VARCHAR(1000);
DECLARE VARIABLE V_SINAL SMALLINT;
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('LEI_101_ANEXO_III', COALESCE(CAST(:ENTIDADE AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:EXERCICIO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:MES AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:P4 AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:SOMENTE_EXERCICIO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:ENTIDADES AS VARCHAR(2000)), 'null'));
    MES = MINVALUE(MAXVALUE(COALESCE(MES, 12), 1), 12);
    ENTIDADES = REPLACE(COALESCE(ENTIDADES, ''), ' ', '');
    V_DONO = NULL;
    IF (EXISTS(SELECT 1 FROM TORVANE_DEMONSTRATIVO_LINHA L
               WHERE L.DEMONSTRATIVO = 'RCL' AND L.ENT_CODIGO = :ENTIDADE)) THEN
        V_DONO = ENTIDADE;
    SELECT MIN(IIF(L.CODIGO = 'RCL_RC', L.LINHA, NULL)), MIN(IIF(L.CODIGO = 'RCL_DED', L.LINHA, NULL)),
           MIN(IIF(L.CODIGO = 'RCL', L.LINHA, NULL))
      FROM TORVANE_DEMONSTRATIVO_LINHA L
     WHERE L.DEMONSTRATIVO = 'RCL' AND L.ENT_CODIGO IS NOT DISTINCT FROM :V_DONO
      INTO :V_RC, :V_DED, :V_RCL;
    SELECT SUM(IIF(R.CODIGO = 'RCL', R.M12, 0)),
           SUM(IIF(R.CODIGO = 'RCL', IIF(:SOMENTE_EXERCICIO = 'S',
                   R.M12 + IIF(:MES >= 2, R.M11, 0) + IIF(:MES >= 3, R.M10, 0)
                   + IIF(:MES >= 4, R.M9, 0) + IIF(:MES >= 5, R.M8, 0)
                   + IIF(:MES >= 6, R.M7, 0) + IIF(:MES >= 7, R.M6, 0)
                   + IIF(:MES >= 8, R.M5, 0) + IIF(:MES >= 9, R.M4, 0)
                   + IIF(:MES >= 10, R.M3, 0) + IIF(:MES >= 11, R.M2, 0)
                   + IIF(:MES >= 12, R.M1, 0), R.TOTAL), 0))
      FROM RCL_DOZE_MESES(:EXERCICIO, :MES, :ENTIDADES, :ENTIDADE) R
      INTO :T_M1, :T_TOTAL;
    FOR SELECT R.LINHA, R.CODIGO, R.TITULO, R.M12,
               IIF(:SOMENTE_EXERCICIO = 'S',
                   R.M12 + IIF(:MES >= 2, R.M11, 0) + IIF(:MES >= 3, R.M10, 0)
                   + IIF(:MES >= 4, R.M9, 0) + IIF(:MES >= 5, R.M8, 0)
                   + IIF(:MES >= 6, R.M7, 0) + IIF(:MES >= 7, R.M6, 0)
                   + IIF(:MES >= 8, R.M5, 0) + IIF(:MES >= 9, R.M4, 0)
                   + IIF(:MES >= 10, R.M3, 0) + IIF(:MES >= 11, R.M2, 0)
                   + IIF(:MES >= 12, R.M1, 0), R.TOTAL)
          FROM RCL_DOZE_MESES(:EXERCICIO, :MES, :ENTIDADES, :ENTIDADE) R
         WHERE R.LINHA > :V_RC AND R.LINHA < :V_RCL AND R.LINHA <> :V_DED
         ORDER BY R.LINHA
          INTO :V_LINHA, :V_CODIGO, :REO_DESCRICAO, :V_M1, :TOTAL
    DO
    BEGIN
        V_ITENS = (SELECT L.ITENS FROM TORVANE_DEMONSTRATIVO_LINHA L
                    WHERE L.DEMONSTRATIVO = 'RCL' AND L.ENT_CODIGO IS NOT DISTINCT FROM :V_DONO
                      AND L.CODIGO = :V_CODIGO AND L.BASE <> '');
        IF (COALESCE(V_ITENS, '') <> '') THEN
        BEGIN
            V_SINAL = IIF(V_LINHA > V_DED, -1, 1);
            REO_CODIGO = TRIM(IIF(POSITION(',' IN V_ITENS) > 0,
                                  LEFT(V_ITENS, POSITION(',' IN V_ITENS) - 1), V_ITENS));
            V_M1 = V_SINAL * V_M1;
            TOTAL = V_SINAL * TOTAL;
            SUSPEND;
        END
    END
END^

-- RGF_ANEXO_VIII: the simplified statement of the fiscal-management report, block by block, from
-- the statements above: A the RCL and its adjustments; P the total personnel expense and its
-- limits (PERCENTUAL its share of the adjusted RCL, LIMITE the maximum); R the exercise's restos
-- não processados and the net cash after them (RGF annex 5's total); G the guarantees, which no
-- document of this server keeps (the line says so); D the consolidated debt and O the credit
-- operations of the exercise (RGF annexes 2 and 4) against their limits. Empty before 2014.
CREATE OR ALTER PROCEDURE RGF_ANEXO_VIII (
    EXERCICIO INTEGER,
    MES INTEGER,
    ENTIDADE INTEGER,
    BLOCO VARCHAR(1),
    ENTIDADES VARCHAR(2000))
RETURNS (
    LINHA INTEGER,
    DESCRICAO VARCHAR(250),
    VALOR NUMERIC(15, 2),
    PERCENTUAL NUMERIC(15, 2),
    LIMITE NUMERIC(15, 2))
AS
DECLARE VARIABLE V_RCL NUMERIC(18, 2);
DECLARE VARIABLE V_ENDIVIDAMENTO NUMERIC(18, 2);
DECLARE VARIABLE V_PESSOAL NUMERIC(18, 2);
DECLARE VARIABLE V_MAXIMO NUMERIC(18, 2);
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('RGF_ANEXO_VIII', COALESCE(CAST(:EXERCICIO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:MES AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:ENTIDADE AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:BLOCO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:ENTIDADES AS VARCHAR(2000)), 'null'));
    IF (EXERCICIO < 2014) THEN
        EXIT;
    ENTIDADES = REPLACE(COALESCE(ENTIDADES, ''), ' ', '');
    IF (BLOCO IN ('A', 'O')) THEN
        -- (the RCL and its adjustments of the twelve months)
        SELECT R.RCL, R.RCL_ENDIVIDAMENTO, R.RCL_PESSOAL
          FROM RCL_VALORES(:EXERCICIO, :MES, :ENTIDADES, :ENTIDADE) R
          INTO :V_RCL, :V_ENDIVIDAMENTO, :V_PESSOAL;
    IF (BLOCO = 'A') THEN
    BEGIN
        LINHA = 1; DESCRICAO = 'Receita Corrente Líquida'; VALOR = V_RCL;
        SUSPEND;
        LINHA = 2; DESCRICAO = 'Receita Corrente Líquida Ajustada para Cálculo dos Limites de Endividamento';
        VALOR = V_ENDIVIDAMENTO;
        SUSPEND;
        LINHA = 3; DESCRICAO = 'Receita Corrente Líquida Ajustada para Cálculo dos Limites da Despesa com Pessoal';
        VALOR = V_PESSOAL;
        SUSPEND;
    END
    ELSE IF (BLOCO = 'P') THEN
    BEGIN
        SELECT L.VALOR FROM RGF_PESSOAL_LIMITES(:EXERCICIO, :MES, :ENTIDADES, :ENTIDADE) L
         WHERE L.GRUPO = 5 AND L.LINHA = 60
          INTO :V_MAXIMO;
        LINHA = 0;
        FOR SELECT L.DESCRICAO, L.VALOR, L.PERCENTUAL
              FROM RGF_PESSOAL_LIMITES(:EXERCICIO, :MES, :ENTIDADES, :ENTIDADE) L
             WHERE L.LINHA >= 50
             ORDER BY L.LINHA
              INTO :DESCRICAO, :VALOR, :PERCENTUAL
        DO
        BEGIN
            LINHA = LINHA + 1;
            LIMITE = IIF(LINHA = 1, V_MAXIMO, NULL);
            SUSPEND;
        END
    END
    ELSE IF (BLOCO = 'R') THEN
    BEGIN
        SELECT C.RP_NAO_LIQUIDADOS_EXERCICIO, C.LIQUIDA_APOS
          FROM RGF_DISPONIBILIDADE_CAIXA(:EXERCICIO, :MES, :ENTIDADES) C
         WHERE C.TOTAL = 'S' AND C.VINCULADO = 'T'
          INTO :VALOR, :V_MAXIMO;
        LINHA = 1;
        DESCRICAO = 'Restos a Pagar Empenhados e Não Liquidados do Exercício';
        SUSPEND;
        LINHA = 2;
        DESCRICAO = 'Disponibilidade de Caixa Líquida (após a inscrição em restos a pagar não processados do exercício)';
        VALOR = V_MAXIMO;
        SUSPEND;
    END
    ELSE IF (BLOCO = 'G') THEN
    BEGIN
        LINHA = 1;
        DESCRICAO = 'Total das Garantias Concedidas: as garantias e contragarantias não são registradas neste sistema';
        SUSPEND;
    END
    ELSE IF (BLOCO = 'O') THEN
    BEGIN
        LINHA = 0;
        FOR SELECT O.DESCRICAO, O.ATE_O_PERIODO, O.PERCENTUAL
              FROM RGF_OPERACOES_CREDITO(:EXERCICIO, 1, :MES, :ENTIDADES, :ENTIDADE) O
             WHERE O.GRUPO = 2 AND O.LINHA IN (20, 50)
             ORDER BY O.LINHA
              INTO :DESCRICAO, :VALOR, :PERCENTUAL
        DO
        BEGIN
            LINHA = LINHA + 1;
            LIMITE = V_ENDIVIDAMENTO * IIF(LINHA = 1, 0.16, 0.07);
            SUSPEND;
        END
    END
    ELSE IF (BLOCO = 'D') THEN
    BEGIN
        FOR SELECT D.LINHA, D.DESCRICAO, D.VALOR, D.PERCENTUAL, D.LIMITE
              FROM RGF_DIVIDA_CONSOLIDADA(:EXERCICIO, :MES, :ENTIDADES, :ENTIDADE) D
             WHERE D.GRUPO = 4
              INTO :LINHA, :DESCRICAO, :VALOR, :PERCENTUAL, :LIMITE
        DO
            SUSPEND;
    END
END^
SET TERM ; ^

GRANT ALL ON RCL_MES_VALOR TO ROLE SUBADMIN;
GRANT ALL ON RCL_MES_VALOR TO PROCEDURE RCL_DOZE_MESES;
GRANT ALL ON RCL_MES_VALOR TO PROCEDURE RGF_DESPESA_PESSOAL;
GRANT EXECUTE ON PROCEDURE TORVANE_AVALIA_DEMONSTRATIVO TO PROCEDURE RCL_DOZE_MESES;
GRANT EXECUTE ON PROCEDURE TORVANE_AVALIA_DEMONSTRATIVO TO PROCEDURE RGF_DESPESA_PESSOAL;
GRANT EXECUTE ON PROCEDURE RCL_DOZE_MESES TO PROCEDURE RCL_VALORES;
GRANT EXECUTE ON PROCEDURE RCL_VALORES TO PROCEDURE RGF_PESSOAL_LIMITES;
GRANT EXECUTE ON PROCEDURE RGF_DESPESA_PESSOAL TO PROCEDURE RGF_PESSOAL_LIMITES;
GRANT SELECT ON CON_ENTIDADE TO PROCEDURE TORVANE_PODER_ENTIDADE;
GRANT EXECUTE ON PROCEDURE TORVANE_PODER_ENTIDADE TO PROCEDURE RGF_PESSOAL_LIMITES;
GRANT EXECUTE ON PROCEDURE TORVANE_PODER_ENTIDADE TO PROCEDURE GASTOS_PESSOAL_DESPESA;
GRANT EXECUTE ON PROCEDURE TORVANE_PODER_ENTIDADE TO ROLE SUBADMIN;
GRANT ALL ON RGF_CAIXA_FONTE TO ROLE SUBADMIN;
GRANT ALL ON RGF_CAIXA_FONTE TO PROCEDURE RGF_DISPONIBILIDADE_CAIXA;
GRANT EXECUTE ON PROCEDURE TORVANE_SALDO_FONTE TO PROCEDURE RGF_DISPONIBILIDADE_CAIXA;
GRANT EXECUTE ON PROCEDURE TORVANE_RESTOS_EMPENHOS TO PROCEDURE RGF_DISPONIBILIDADE_CAIXA;
GRANT EXECUTE ON PROCEDURE TORVANE_EXECUCAO_DOTACAO TO PROCEDURE RGF_DISPONIBILIDADE_CAIXA;
GRANT SELECT ON TORVANE_EXTRA_ORCAMENTARIO TO PROCEDURE RGF_DISPONIBILIDADE_CAIXA;
GRANT SELECT ON TBO_FONTERECURSOS_PADRAO TO PROCEDURE RGF_DISPONIBILIDADE_CAIXA;
GRANT ALL ON RCL_MES_VALOR TO PROCEDURE RGF_DIVIDA_CONSOLIDADA;
GRANT EXECUTE ON PROCEDURE RCL_VALORES TO PROCEDURE RGF_DIVIDA_CONSOLIDADA;
GRANT EXECUTE ON PROCEDURE TORVANE_AVALIA_DEMONSTRATIVO TO PROCEDURE RGF_DIVIDA_CONSOLIDADA;
GRANT EXECUTE ON PROCEDURE RCL_VALORES TO PROCEDURE RGF_OPERACOES_CREDITO;
GRANT EXECUTE ON PROCEDURE TORVANE_AVALIA_DEMONSTRATIVO TO PROCEDURE RGF_OPERACOES_CREDITO;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE RGF_ANEXO_VIII;
GRANT EXECUTE ON PROCEDURE RCL_VALORES TO PROCEDURE RGF_ANEXO_VIII;
GRANT EXECUTE ON PROCEDURE RGF_PESSOAL_LIMITES TO PROCEDURE RGF_ANEXO_VIII;
GRANT EXECUTE ON PROCEDURE RGF_DISPONIBILIDADE_CAIXA TO PROCEDURE RGF_ANEXO_VIII;
GRANT EXECUTE ON PROCEDURE RGF_OPERACOES_CREDITO TO PROCEDURE RGF_ANEXO_VIII;
GRANT EXECUTE ON PROCEDURE RGF_DIVIDA_CONSOLIDADA TO PROCEDURE RGF_ANEXO_VIII;
GRANT EXECUTE ON PROCEDURE RGF_DISPONIBILIDADE_CAIXA TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE RGF_DIVIDA_CONSOLIDADA TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE RGF_OPERACOES_CREDITO TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE RGF_ANEXO_VIII TO ROLE SUBADMIN;
GRANT ALL ON RGF_PESSOAL_FATO TO ROLE SUBADMIN;
GRANT ALL ON RGF_PESSOAL_FATO TO PROCEDURE GASTOS_PESSOAL_DESPESA;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE GASTOS_PESSOAL_DESPESA;
GRANT EXECUTE ON PROCEDURE RCL_DOZE_MESES TO PROCEDURE GASTOS_PESSOAL_DESPESA;
GRANT EXECUTE ON PROCEDURE TORVANE_EXECUCAO_DOTACAO TO PROCEDURE GASTOS_PESSOAL_DESPESA;
GRANT EXECUTE ON PROCEDURE RGF_ITENS_CONTEM TO PROCEDURE GASTOS_PESSOAL_DESPESA;
GRANT SELECT ON TORVANE_DEMONSTRATIVO_LINHA TO PROCEDURE GASTOS_PESSOAL_DESPESA;
GRANT SELECT ON TI_DESPESA_PADRAO TO PROCEDURE GASTOS_PESSOAL_DESPESA;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE LEI_101_ANEXO_III;
GRANT EXECUTE ON PROCEDURE RCL_DOZE_MESES TO PROCEDURE LEI_101_ANEXO_III;
GRANT SELECT ON TORVANE_DEMONSTRATIVO_LINHA TO PROCEDURE LEI_101_ANEXO_III;
GRANT EXECUTE ON PROCEDURE RGF_ITENS_CONTEM TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE GASTOS_PESSOAL_DESPESA TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE LEI_101_ANEXO_III TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE RCL_DOZE_MESES TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE RCL_VALORES TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE RGF_DESPESA_PESSOAL TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE RGF_PESSOAL_LIMITES TO ROLE SUBADMIN;

-- The annex groups of the 2024 edition, for the send of the period (0) and of the year's close
-- (1). RREO annex 3: the RCL month by month, its months counted back from the period's last
-- (MR) as the Manual heads them.
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE VARIABLE V_ENVIO INTEGER = 0;
DECLARE VARIABLE V_RCL VARCHAR(8000);
DECLARE VARIABLE V_PESSOAL VARCHAR(8000);
DECLARE VARIABLE V_LIMITES VARCHAR(8000);
DECLARE VARIABLE V_DIVIDA VARCHAR(8000);
DECLARE VARIABLE V_OPERACOES VARCHAR(8000);
DECLARE VARIABLE V_MEDIDA VARCHAR(8000);
DECLARE VARIABLE V_OUTRAS VARCHAR(8000);
DECLARE VARIABLE V_CAIXA VARCHAR(8000);
DECLARE VARIABLE V_BLOCO VARCHAR(8000);
DECLARE VARIABLE V_ANEXO6 VARCHAR(8000);
DECLARE VARIABLE V_GRUPO INTEGER;
BEGIN
    V_RCL = 'SELECT R.TITULO AS DESCRICAO, R.M1 AS "COLUNA__MR-11", R.M2 AS "COLUNA__MR-10",'
        || ' R.M3 AS "COLUNA__MR-9", R.M4 AS "COLUNA__MR-8", R.M5 AS "COLUNA__MR-7",'
        || ' R.M6 AS "COLUNA__MR-6", R.M7 AS "COLUNA__MR-5", R.M8 AS "COLUNA__MR-4",'
        || ' R.M9 AS "COLUNA__MR-3", R.M10 AS "COLUNA__MR-2", R.M11 AS "COLUNA__MR-1",'
        || ' R.M12 AS "COLUNA__MR", R.TOTAL AS "COLUNA__TOTAL",'
        || ' R.PREVISAO AS "COLUNA__PREVISÃO"'
        || ' FROM RCL_DOZE_MESES(:EXE_ANO, :MES2, :ENTIDADES, :ENT_CODIGO) R ORDER BY R.LINHA';
    V_PESSOAL = 'SELECT P.TITULO AS DESCRICAO, P.LIQUIDADAS AS "COLUNA__LIQUIDADAS_(a)",'
        || ' P.INSCRITAS AS "COLUNA__INSCRITAS_EM_RPNP_(b)"'
        || ' FROM RGF_DESPESA_PESSOAL(:EXE_ANO, :MES2, :ENTIDADES, :ENT_CODIGO) P'
        || ' WHERE P.GRUPO = {GRUPO} ORDER BY P.LINHA';
    V_LIMITES = 'SELECT L.DESCRICAO, L.VALOR AS COLUNA__VALOR,'
        || ' L.PERCENTUAL AS "COLUNA__%_SOBRE_A_RCL_AJUSTADA"'
        || ' FROM RGF_PESSOAL_LIMITES(:EXE_ANO, :MES2, :ENTIDADES, :ENT_CODIGO) L'
        || ' WHERE L.GRUPO = {GRUPO} ORDER BY L.LINHA';
    V_DIVIDA = 'SELECT D.DESCRICAO, D.VALOR AS "COLUNA__SALDO_ATÉ_O_PERÍODO"'
        || ' FROM RGF_DIVIDA_CONSOLIDADA(:EXE_ANO, :MES2, :ENTIDADES, :ENT_CODIGO) D'
        || ' WHERE D.GRUPO = {GRUPO} ORDER BY D.LINHA';
    V_OPERACOES = 'SELECT O.DESCRICAO, O.NO_PERIODO AS "COLUNA__NO_PERÍODO",'
        || ' O.ATE_O_PERIODO AS "COLUNA__ATÉ_O_PERÍODO"'
        || ' FROM RGF_OPERACOES_CREDITO(:EXE_ANO, :MES1, :MES2, :ENTIDADES, :ENT_CODIGO) O'
        || ' WHERE O.GRUPO = 1 ORDER BY O.LINHA';
    V_MEDIDA = 'SELECT O.DESCRICAO, O.ATE_O_PERIODO AS COLUNA__VALOR,'
        || ' O.PERCENTUAL AS "COLUNA__%_SOBRE_A_RCL_AJUSTADA"'
        || ' FROM RGF_OPERACOES_CREDITO(:EXE_ANO, :MES1, :MES2, :ENTIDADES, :ENT_CODIGO) O'
        || ' WHERE O.GRUPO = 2 ORDER BY O.LINHA';
    V_CAIXA = 'SELECT C.DESCRICAO, C.BRUTA AS "COLUNA__CAIXA_BRUTA_(a)",'
        || ' C.RP_LIQUIDADOS_ANTERIORES AS "COLUNA__RPP_ANTER._(b)",'
        || ' C.RP_LIQUIDADOS_EXERCICIO AS "COLUNA__RPP_EXERC._(c)",'
        || ' C.RP_NAO_LIQUIDADOS_ANTERIORES AS "COLUNA__RPNP_ANTER._(d)",'
        || ' C.DEMAIS_OBRIGACOES AS "COLUNA__OUTRAS_OBR._(e)",'
        || ' C.LIQUIDA_ANTES AS "COLUNA__CAIXA_LÍQ._(g)",'
        || ' C.RP_NAO_LIQUIDADOS_EXERCICIO AS "COLUNA__RPNP_EXERC._(h)",'
        || ' C.LIQUIDA_APOS AS "COLUNA__CAIXA_APÓS_(j)"'
        || ' FROM RGF_DISPONIBILIDADE_CAIXA(:EXE_ANO, :MES2, :ENTIDADES) C';
    -- RGF annex 6, the simplified statement: the blocks of RGF_ANEXO_VIII and their limits.
    V_BLOCO = 'SELECT V.DESCRICAO, V.VALOR AS COLUNA__VALOR, V.PERCENTUAL AS "COLUNA__%_SOBRE_A_RCL"'
        || ' FROM RGF_ANEXO_VIII(:EXE_ANO, :MES2, :ENT_CODIGO, ''{BLOCO}'', :ENTIDADES) V'
        || ' ORDER BY V.LINHA';
    V_ANEXO6 = 'SELECT CAST(''Limite Máximo da Despesa Total com Pessoal'' AS VARCHAR(250))'
        || ' AS DESCRICAO, V.LIMITE AS COLUNA__VALOR'
        || ' FROM RGF_ANEXO_VIII(:EXE_ANO, :MES2, :ENT_CODIGO, ''P'', :ENTIDADES) V'
        || ' WHERE V.LINHA = 1 UNION ALL SELECT ''Limite da Dívida Consolidada Líquida'', V.LIMITE'
        || ' FROM RGF_ANEXO_VIII(:EXE_ANO, :MES2, :ENT_CODIGO, ''D'', :ENTIDADES) V'
        || ' WHERE V.LINHA = 1 UNION ALL SELECT ''Limite das Operações de Crédito'', V.LIMITE'
        || ' FROM RGF_ANEXO_VIII(:EXE_ANO, :MES2, :ENT_CODIGO, ''O'', :ENTIDADES) V'
        || ' WHERE V.LINHA = 1 UNION ALL SELECT'
        || ' ''Limite das Operações de Crédito por Antecipação da Receita Orçamentária'', V.LIMITE'
        || ' FROM RGF_ANEXO_VIII(:EXE_ANO, :MES2, :ENT_CODIGO, ''O'', :ENTIDADES) V'
        || ' WHERE V.LINHA = 2';
    V_OUTRAS = 'SELECT CAST(''Outras operações que integram a dívida consolidada: não registradas'
        || ' neste sistema'' AS VARCHAR(250)) AS DESCRICAO FROM RDB$DATABASE';
    WHILE (V_ENVIO <= 1) DO
    BEGIN
        -- RGF annex 2, the consolidated debt; annex 4, the credit operations (group 3, the other
        -- operations, are none this server keeps); annex 5, the cash and restos by source;
        -- annex 6, the simplified statement.
        V_GRUPO = 1;
        WHILE (V_GRUPO <= 3) DO
        BEGIN
            UPDATE OR INSERT INTO TORVANE_GRUPO_ANEXO_PADRAO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO,
                                                            ENVIO, GRUPO, SQL_TEXTO)
            VALUES (2024, 2, 2, :V_ENVIO, :V_GRUPO, REPLACE(:V_DIVIDA, '{GRUPO}', :V_GRUPO))
            MATCHING (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO, GRUPO);
            UPDATE OR INSERT INTO TORVANE_GRUPO_ANEXO_PADRAO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO,
                                                            ENVIO, GRUPO, SQL_TEXTO)
            VALUES (2024, 4, 2, :V_ENVIO, :V_GRUPO,
                    DECODE(:V_GRUPO, 1, :V_OPERACOES, 2, :V_MEDIDA, :V_OUTRAS))
            MATCHING (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO, GRUPO);
            V_GRUPO = V_GRUPO + 1;
        END
        UPDATE OR INSERT INTO TORVANE_GRUPO_ANEXO_PADRAO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO,
                                                        GRUPO, SQL_TEXTO)
        VALUES (2024, 5, 2, :V_ENVIO, 1, :V_CAIXA)
        MATCHING (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO, GRUPO);
        V_GRUPO = 1;
        WHILE (V_GRUPO <= 6) DO
        BEGIN
            UPDATE OR INSERT INTO TORVANE_GRUPO_ANEXO_PADRAO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO,
                                                            ENVIO, GRUPO, SQL_TEXTO)
            VALUES (2024, 6, 2, :V_ENVIO, :V_GRUPO,
                    IIF(:V_GRUPO = 6, :V_ANEXO6,
                        REPLACE(:V_BLOCO, '{BLOCO}', SUBSTRING('PDGOR' FROM :V_GRUPO FOR 1))))
            MATCHING (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO, GRUPO);
            V_GRUPO = V_GRUPO + 1;
        END
        UPDATE OR INSERT INTO TORVANE_GRUPO_ANEXO_PADRAO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO,
                                                        GRUPO, SQL_TEXTO)
        VALUES (2024, 3, 1, :V_ENVIO, 1, :V_RCL)
        MATCHING (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO, GRUPO);
        -- RGF annex 1 (and its detail, annex 8): the totals, the gross expense, what is not
        -- computed, the measure against the RCL and the limits.
        UPDATE OR INSERT INTO TORVANE_GRUPO_ANEXO_PADRAO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO,
                                                        GRUPO, SQL_TEXTO)
        VALUES (2024, 1, 2, :V_ENVIO, 1, REPLACE(:V_PESSOAL, '{GRUPO}', '1'))
        MATCHING (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO, GRUPO);
        UPDATE OR INSERT INTO TORVANE_GRUPO_ANEXO_PADRAO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO,
                                                        GRUPO, SQL_TEXTO)
        VALUES (2024, 1, 2, :V_ENVIO, 2, REPLACE(:V_PESSOAL, '{GRUPO}', '2'))
        MATCHING (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO, GRUPO);
        UPDATE OR INSERT INTO TORVANE_GRUPO_ANEXO_PADRAO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO,
                                                        GRUPO, SQL_TEXTO)
        VALUES (2024, 1, 2, :V_ENVIO, 3, REPLACE(:V_PESSOAL, '{GRUPO}', '3'))
        MATCHING (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO, GRUPO);
        UPDATE OR INSERT INTO TORVANE_GRUPO_ANEXO_PADRAO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO,
                                                        GRUPO, SQL_TEXTO)
        VALUES (2024, 1, 2, :V_ENVIO, 4, REPLACE(:V_LIMITES, '{GRUPO}', '4'))
        MATCHING (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO, GRUPO);
        UPDATE OR INSERT INTO TORVANE_GRUPO_ANEXO_PADRAO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO,
                                                        GRUPO, SQL_TEXTO)
        VALUES (2024, 1, 2, :V_ENVIO, 5, REPLACE(:V_LIMITES, '{GRUPO}', '5'))
        MATCHING (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO, GRUPO);
        UPDATE OR INSERT INTO TORVANE_GRUPO_ANEXO_PADRAO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO,
                                                        GRUPO, SQL_TEXTO)
        VALUES (2024, 8, 2, :V_ENVIO, 1, REPLACE(:V_PESSOAL, '{GRUPO}', '1'))
        MATCHING (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO, GRUPO);
        UPDATE OR INSERT INTO TORVANE_GRUPO_ANEXO_PADRAO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO,
                                                        GRUPO, SQL_TEXTO)
        VALUES (2024, 8, 2, :V_ENVIO, 2, REPLACE(:V_PESSOAL, '{GRUPO}', '2'))
        MATCHING (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO, GRUPO);
        V_ENVIO = V_ENVIO + 1;
    END
END^
SET TERM ; ^
