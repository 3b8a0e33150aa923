-- The shipped accounting events of the control book (the resources available by destination,
-- 7.2.1 / 8.2.1) for the restos, the extra-budget documents (schema/09_books_events.sql): the
-- restos carried into the exercise bring their share of the resources, committed or liquidated,
-- in the opening journal note (the previous exercise's closing balances), so their opening load
-- (code 4) posts no control entry; their liquidation, payment and cancellation move that share on
-- as the exercise's own commitments do; an extra-budget receipt is a compensatory entry
-- (8.2.1.1.3.02, committed by withholdings) that its payment uses (8.2.1.1.4.02); the receipt
-- of a liquidation's withholding ('CDR') is the same compensatory entry, and no money in the
-- patrimonial book; a deposit or guarantee received ('CDG', a receipt of a type whose account is
-- one of deposits) is committed by deposits and guarantees (8.2.1.1.3.03) and its return uses it
-- (8.2.1.1.4.03, devolução de depósitos e garantias). A row goes in
-- only where its ID is missing; a shipped row still on the groups it had before (ANTES_DEBITO,
-- ANTES_CREDITO) moves to the row's analytic accounts.

-- The restos' opening-load control entries shipped before (IDs 520 and 521) would count the
-- share the opening note already carries a second time.
DELETE FROM TORVANE_EVENTO_CONTABIL WHERE ID IN (520, 521) AND ENT_CODIGO IS NULL;

-- The resources available for the exercise are the analytic 7.2.1.1.1 of the national list, its
-- funding source the posting's complementary information; the earlier split into free and tied
-- resources (7.2.1.1.1.01 and .02) is no account of the list. A shipped row still on it moves; a
-- row the customer changed is left as it is.
UPDATE TORVANE_EVENTO_CONTABIL E SET E.CONTA_DEBITO = '72111000000'
 WHERE E.ENT_CODIGO IS NULL AND E.TIPO_LIVRO = 'C' AND E.CONTA_DEBITO = '72111010000'
   AND E.ID IN (21, 41, 530, 532, 534, 536);

-- The control of the resources' availability splits the resources of the exercise as the
-- national list does: 7.2.1.1.1 recursos ordinários, 7.2.1.1.2 recursos vinculados, 7.2.1.1.3
-- recursos extraorçamentários. The extra-budget receipts' compensatory entries (and the receipts
-- of withholdings) post to 7.2.1.1.3; a shipped row still on 7.2.1.1.1 moves, a row the customer
-- changed is left as it is.
UPDATE TORVANE_EVENTO_CONTABIL E SET E.CONTA_DEBITO = '72113000000'
 WHERE E.ENT_CODIGO IS NULL AND E.TIPO_LIVRO = 'C' AND E.CONTA_DEBITO = '72111000000'
   AND E.CONTA_CREDITO = '82113020000' AND E.ID IN (530, 532, 534, 536, 540, 541);

-- The revenue of a tied source (VINCULO_FONTE 'V') and its restitution post to 7.2.1.1.2, the
-- alternatives of the rows 21 and 41 (7.2.1.1.1, any source), which the condition puts first.
MERGE INTO TORVANE_EVENTO_CONTABIL E
USING (
    SELECT 542, 8, 2, 802, CAST('Realização da receita vinculada: disponibilidade por destinação' AS VARCHAR(200)),
           CAST('72112000000' AS VARCHAR(30)), CAST('82111010000' AS VARCHAR(30)), 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 543, 9, 2, 902, 'Anulação da receita vinculada: disponibilidade por destinação', '72112000000', '82111010000', -1 FROM RDB$DATABASE
) AS S (ID, ID_TABELA, LANCAMENTO, CDEVENTOCONTABIL, DESCRICAO, CONTA_DEBITO, CONTA_CREDITO, SINAL)
ON E.ID = S.ID
WHEN NOT MATCHED THEN INSERT (ID, ENT_CODIGO, ID_TABELA, LANCAMENTO, NATUREZA_PREFIXO, VINCULO_FONTE,
        CDEVENTOCONTABIL, DESCRICAO, TIPO_LIVRO, CONTA_DEBITO, CONTA_CREDITO, VALOR_ORIGEM, SINAL)
    VALUES (S.ID, NULL, S.ID_TABELA, S.LANCAMENTO, '', 'V', S.CDEVENTOCONTABIL, S.DESCRICAO, 'C',
        S.CONTA_DEBITO, S.CONTA_CREDITO, 'VALOR', S.SINAL);

MERGE INTO TORVANE_EVENTO_CONTABIL E
USING (
    SELECT 522, 17, 3, CAST(NULL AS VARCHAR(1)), CAST(NULL AS VARCHAR(3)), 1703,
           CAST('Liquidação de restos: disponibilidade comprometida por liquidação' AS VARCHAR(200)),
           CAST('82112010000' AS VARCHAR(30)), CAST('82113010000' AS VARCHAR(30)), 1,
           CAST('82112000000' AS VARCHAR(30)), CAST('82113000000' AS VARCHAR(30)) FROM RDB$DATABASE
    UNION ALL
    SELECT 523, 34, 3, NULL, NULL, 3403, 'Anulação de liquidação de restos: disponibilidade comprometida por liquidação', '82112010000', '82113010000', -1, '82112000000', '82113000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 524, 18, 3, NULL, NULL, 1803, 'Pagamento de restos: disponibilidade utilizada', '82113010000', '82114010000', 1, '82113000000', '82114000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 525, 28, 3, NULL, NULL, 2803, 'Anulação de pagamento de restos: disponibilidade utilizada', '82113010000', '82114010000', -1, '82113000000', '82114000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 526, 19, 3, 'P', NULL, 1903, 'Cancelamento de restos processados: disponibilidade liberada', '82113010000', '82111010000', 1, '82113000000', '82111010000' FROM RDB$DATABASE
    UNION ALL
    SELECT 527, 19, 3, 'N', NULL, 1903, 'Cancelamento de restos não processados: disponibilidade liberada', '82112010000', '82111010000', 1, '82112000000', '82111010000' FROM RDB$DATABASE
    UNION ALL
    SELECT 530, 22, 2, NULL, 'CD', 2202, 'Recebimento extraorçamentário: entrada compensatória', '72113000000', '82113020000', 1, '72111000000', '82113000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 531, 22, 2, NULL, 'DB', 2202, 'Pagamento extraorçamentário: disponibilidade utilizada', '82113020000', '82114020000', 1, '82113000000', '82114000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 532, 30, 2, NULL, 'CD', 3002, 'Recebimento extraorçamentário: entrada compensatória', '72113000000', '82113020000', 1, '72111000000', '82113000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 533, 30, 2, NULL, 'DB', 3002, 'Pagamento extraorçamentário: disponibilidade utilizada', '82113020000', '82114020000', 1, '82113000000', '82114000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 534, 29, 2, NULL, 'CD', 2902, 'Anulação de recebimento extraorçamentário: entrada compensatória', '72113000000', '82113020000', -1, '72111000000', '82113000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 535, 29, 2, NULL, 'DB', 2902, 'Anulação de pagamento extraorçamentário: disponibilidade utilizada', '82113020000', '82114020000', -1, '82113000000', '82114000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 536, 35, 2, NULL, 'CD', 3502, 'Anulação de recebimento extraorçamentário: entrada compensatória', '72113000000', '82113020000', -1, '72111000000', '82113000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 537, 35, 2, NULL, 'DB', 3502, 'Anulação de pagamento extraorçamentário: disponibilidade utilizada', '82113020000', '82114020000', -1, '82113000000', '82114000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 540, 22, 2, NULL, 'CDR', 2203, 'Retenção de liquidação: entrada compensatória', '72113000000', '82113020000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 541, 30, 2, NULL, 'CDR', 3003, 'Retenção de liquidação: entrada compensatória', '72113000000', '82113020000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 700, 22, 2, NULL, 'CDG', 2204, 'Recebimento de depósito ou garantia: entrada compensatória', '72113000000', '82113030000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 701, 22, 2, NULL, 'DBG', 2204, 'Devolução de depósito ou garantia: disponibilidade utilizada', '82113030000', '82114030000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 702, 30, 2, NULL, 'CDG', 3004, 'Recebimento de depósito ou garantia: entrada compensatória', '72113000000', '82113030000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 703, 30, 2, NULL, 'DBG', 3004, 'Devolução de depósito ou garantia: disponibilidade utilizada', '82113030000', '82114030000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 704, 29, 2, NULL, 'CDG', 2904, 'Anulação de recebimento de depósito ou garantia: entrada compensatória', '72113000000', '82113030000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 705, 29, 2, NULL, 'DBG', 2904, 'Anulação de devolução de depósito ou garantia: disponibilidade utilizada', '82113030000', '82114030000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 706, 35, 2, NULL, 'CDG', 3504, 'Anulação de recebimento de depósito ou garantia: entrada compensatória', '72113000000', '82113030000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 707, 35, 2, NULL, 'DBG', 3504, 'Anulação de devolução de depósito ou garantia: disponibilidade utilizada', '82113030000', '82114030000', -1, NULL, NULL FROM RDB$DATABASE
) AS S (ID, ID_TABELA, LANCAMENTO, RESTOS_TIPO, TIPO_DOCUMENTO, CDEVENTOCONTABIL, DESCRICAO,
        CONTA_DEBITO, CONTA_CREDITO, SINAL, ANTES_DEBITO, ANTES_CREDITO)
ON E.ID = S.ID
WHEN MATCHED AND E.ENT_CODIGO IS NULL AND S.ANTES_DEBITO IS NOT NULL AND E.ID_TABELA = S.ID_TABELA
     AND E.CONTA_DEBITO = S.ANTES_DEBITO AND E.CONTA_CREDITO = S.ANTES_CREDITO THEN
    UPDATE SET E.CONTA_DEBITO = S.CONTA_DEBITO, E.CONTA_CREDITO = S.CONTA_CREDITO
WHEN NOT MATCHED THEN INSERT (ID, ENT_CODIGO, ID_TABELA, LANCAMENTO, NATUREZA_PREFIXO, RESTOS_TIPO,
        TIPO_DOCUMENTO, CDEVENTOCONTABIL, DESCRICAO, TIPO_LIVRO, CONTA_DEBITO, CONTA_CREDITO,
        VALOR_ORIGEM, SINAL)
    VALUES (S.ID, NULL, S.ID_TABELA, S.LANCAMENTO, '', S.RESTOS_TIPO, S.TIPO_DOCUMENTO,
        S.CDEVENTOCONTABIL, S.DESCRICAO, 'C', S.CONTA_DEBITO, S.CONTA_CREDITO, 'VALOR', S.SINAL);
