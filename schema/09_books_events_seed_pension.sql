-- The shipped accounting events of the pension fund's investment movements (posting code 39,
-- schema/09_books_events.sql), in the patrimonial book: an application takes money from the bank
-- account into the investment, a redemption of the principal brings it back, a valuation or a
-- devaluation changes the investment against the financial variations. A redemption of income is
-- also a revenue entry (code 8), which books the bank and the variation; its investment event
-- takes the income out of the investment against that variation, so that a valuation and the
-- redemption of its income count the income once. 'INVESTIMENTO' is the PCASP account of the
-- investment's adjustment of the exercise; the variations are those of the remuneration of
-- financial applications (4.4.5.2.1, 3.4.5.2.1). A row goes in only where its ID is missing; a
-- shipped row still on the group it had before (ANTES_DEBITO, ANTES_CREDITO) moves.

MERGE INTO TORVANE_EVENTO_CONTABIL E
USING (
    SELECT 500, 39, 1, CAST('APL' AS VARCHAR(3)), 3901,
           CAST('Aplicação de investimento do RPPS' AS VARCHAR(200)), CAST('INVESTIMENTO' AS VARCHAR(30)),
           CAST('BANCO' AS VARCHAR(30)), CAST(NULL AS VARCHAR(30)), CAST(NULL AS VARCHAR(30)) FROM RDB$DATABASE
    UNION ALL
    SELECT 501, 39, 1, 'RES', 3902, 'Resgate de investimento do RPPS', 'BANCO', 'INVESTIMENTO', NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 502, 39, 1, 'REN', 3903, 'Resgate de rendimentos de investimento do RPPS', '44521000000', 'INVESTIMENTO', '44000000000', 'INVESTIMENTO' FROM RDB$DATABASE
    UNION ALL
    SELECT 503, 39, 1, 'VAL', 3904, 'Valorização de investimento do RPPS', 'INVESTIMENTO', '44521000000', 'INVESTIMENTO', '44000000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 504, 39, 1, 'DES', 3905, 'Desvalorização de investimento do RPPS', '34521000000', 'INVESTIMENTO', '34000000000', 'INVESTIMENTO' FROM RDB$DATABASE
) AS S (ID, ID_TABELA, LANCAMENTO, TIPO_DOCUMENTO, CDEVENTOCONTABIL, DESCRICAO, CONTA_DEBITO,
        CONTA_CREDITO, ANTES_DEBITO, ANTES_CREDITO)
ON E.ID = S.ID
WHEN MATCHED AND E.ENT_CODIGO IS NULL AND S.ANTES_DEBITO IS NOT NULL AND E.ID_TABELA = S.ID_TABELA
     AND E.CONTA_DEBITO = S.ANTES_DEBITO AND E.CONTA_CREDITO = S.ANTES_CREDITO THEN
    UPDATE SET E.CONTA_DEBITO = S.CONTA_DEBITO, E.CONTA_CREDITO = S.CONTA_CREDITO
WHEN NOT MATCHED THEN INSERT (ID, ENT_CODIGO, ID_TABELA, LANCAMENTO, NATUREZA_PREFIXO, RESTOS_TIPO,
        TIPO_DOCUMENTO, CDEVENTOCONTABIL, DESCRICAO, TIPO_LIVRO, CONTA_DEBITO, CONTA_CREDITO,
        VALOR_ORIGEM, SINAL)
    VALUES (S.ID, NULL, S.ID_TABELA, S.LANCAMENTO, '', NULL, S.TIPO_DOCUMENTO, S.CDEVENTOCONTABIL,
        S.DESCRICAO, 'P', S.CONTA_DEBITO, S.CONTA_CREDITO, 'VALOR', 1);
