-- The shipped accounting events (schema/09_books_events.sql): the standard entries of the MCASP
-- over the analytic accounts of the national chart (docs/areas/books.md names the edition and the
-- account each group of the standard entry takes). A row goes in only where its ID is missing, so
-- a reinstall keeps the rows a customer edited. ANTES_DEBITO and ANTES_CREDITO are the accounts
-- a row was shipped with before, on a group of the chart: a shipped row still on them moves to
-- the row's accounts; a row the customer changed, or an entity's own, stays as it is.
-- The first row casts its texts: a union of bare literals pads every text to the longest one.

MERGE INTO TORVANE_EVENTO_CONTABIL E
USING (
    SELECT 1, 5, 1, CAST('' AS VARCHAR(20)), CAST(NULL AS VARCHAR(3)), 501,
           CAST('Previsão inicial da receita' AS VARCHAR(200)), CAST('O' AS VARCHAR(1)), CAST('52111000000' AS VARCHAR(30)),
           CAST('62110000000' AS VARCHAR(30)), 1, CAST(NULL AS VARCHAR(30)), CAST(NULL AS VARCHAR(30)) FROM RDB$DATABASE
    UNION ALL
    SELECT 2, 6, 1, '', NULL, 601, 'Fixação da dotação inicial', 'O', '52211010000', '62211000000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 10, 7, 1, '', 'SUP', 701, 'Crédito adicional suplementar', 'O', '52212010000', '62211000000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 11, 7, 1, '', 'ESP', 702, 'Crédito adicional especial', 'O', '52212020100', '62211000000', 1, '52212020000', '62211000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 12, 7, 1, '', 'EXT', 703, 'Crédito adicional extraordinário', 'O', '52212030100', '62211000000', 1, '52212030000', '62211000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 13, 7, 2, '', 'RED', 704, 'Cancelamento de dotação', 'O', '62211000000', '52219040000', 1, '62211000000', '52219000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 20, 8, 1, '', NULL, 801, 'Realização da receita', 'O', '62110000000', '62120000000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 21, 8, 2, '', NULL, 802, 'Realização da receita: disponibilidade por destinação', 'C', '72111000000', '82111010000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 22, 8, 3, '', NULL, 803, 'Realização da receita: ingresso (outras variações aumentativas)', 'P', 'BANCO', '49991000000', 1, 'BANCO', '49000000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 23, 8, 3, '111', NULL, 803, 'Realização da receita: ingresso (impostos)', 'P', 'BANCO', '41191000000', 1, 'BANCO', '41100000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 24, 8, 3, '112', NULL, 803, 'Realização da receita: ingresso (taxas)', 'P', 'BANCO', '41221990000', 1, 'BANCO', '41200000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 25, 8, 3, '12', NULL, 803, 'Realização da receita: ingresso (contribuições)', 'P', 'BANCO', '42191000000', 1, 'BANCO', '42000000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 26, 8, 3, '13', NULL, 803, 'Realização da receita: ingresso (variações aumentativas financeiras)', 'P', 'BANCO', '44911000000', 1, 'BANCO', '44000000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 27, 8, 3, '16', NULL, 803, 'Realização da receita: ingresso (venda de serviços)', 'P', 'BANCO', '43311990000', 1, 'BANCO', '43000000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 28, 8, 3, '17', NULL, 803, 'Realização da receita: ingresso (transferências recebidas)', 'P', 'BANCO', '45211000000', 1, 'BANCO', '45200000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 29, 8, 3, '24', NULL, 803, 'Realização da receita: ingresso (transferências recebidas)', 'P', 'BANCO', '45231000000', 1, 'BANCO', '45200000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 140, 8, 3, '111250', NULL, 803, 'Realização da receita: ingresso (IPTU)', 'P', 'BANCO', '41121020000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 141, 8, 3, '111253', NULL, 803, 'Realização da receita: ingresso (ITBI)', 'P', 'BANCO', '41121040000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 142, 8, 3, '111303', NULL, 803, 'Realização da receita: ingresso (imposto de renda retido na fonte)', 'P', 'BANCO', '41121030100', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 143, 8, 3, '111451', NULL, 803, 'Realização da receita: ingresso (ISS)', 'P', 'BANCO', '41131020000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 144, 8, 3, '1121', NULL, 803, 'Realização da receita: ingresso (taxas pelo exercício do poder de polícia)', 'P', 'BANCO', '41211990000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 145, 8, 3, '121501', NULL, 803, 'Realização da receita: ingresso (contribuição do servidor ao RPPS)', 'P', 'BANCO', '42111020100', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 146, 8, 3, '124', NULL, 803, 'Realização da receita: ingresso (contribuição de iluminação pública)', 'P', 'BANCO', '42311010000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 147, 8, 3, '131', NULL, 803, 'Realização da receita: ingresso (exploração do patrimônio imobiliário)', 'P', 'BANCO', '43311020000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 148, 8, 3, '132', NULL, 803, 'Realização da receita: ingresso (remuneração de aplicações financeiras)', 'P', 'BANCO', '44521000000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 149, 8, 3, '1711', NULL, 803, 'Realização da receita: ingresso (transferências da União)', 'P', 'BANCO', '45213990000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 150, 8, 3, '171151', NULL, 803, 'Realização da receita: ingresso (cota-parte do FPM)', 'P', 'BANCO', '45213020000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 151, 8, 3, '1721', NULL, 803, 'Realização da receita: ingresso (transferências dos Estados)', 'P', 'BANCO', '45214990000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 152, 8, 3, '172150', NULL, 803, 'Realização da receita: ingresso (cota-parte do ICMS)', 'P', 'BANCO', '45214010000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 153, 8, 3, '172151', NULL, 803, 'Realização da receita: ingresso (cota-parte do IPVA)', 'P', 'BANCO', '45214020000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 154, 8, 3, '1751', NULL, 803, 'Realização da receita: ingresso (transferências do FUNDEB)', 'P', 'BANCO', '45224000000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 40, 9, 1, '', NULL, 901, 'Restituição da receita: dedução da receita realizada', 'O', '62139000000', '62110000000', 1, '62130000000', '62110000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 41, 9, 2, '', NULL, 902, 'Anulação da receita: disponibilidade por destinação', 'C', '72111000000', '82111010000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 42, 9, 3, '', NULL, 903, 'Anulação da receita: ingresso (outras variações aumentativas)', 'P', 'BANCO', '49991000000', -1, 'BANCO', '49000000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 43, 9, 3, '111', NULL, 903, 'Anulação da receita: ingresso (impostos)', 'P', 'BANCO', '41191000000', -1, 'BANCO', '41100000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 44, 9, 3, '112', NULL, 903, 'Anulação da receita: ingresso (taxas)', 'P', 'BANCO', '41221990000', -1, 'BANCO', '41200000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 45, 9, 3, '12', NULL, 903, 'Anulação da receita: ingresso (contribuições)', 'P', 'BANCO', '42191000000', -1, 'BANCO', '42000000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 46, 9, 3, '13', NULL, 903, 'Anulação da receita: ingresso (variações aumentativas financeiras)', 'P', 'BANCO', '44911000000', -1, 'BANCO', '44000000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 47, 9, 3, '16', NULL, 903, 'Anulação da receita: ingresso (venda de serviços)', 'P', 'BANCO', '43311990000', -1, 'BANCO', '43000000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 48, 9, 3, '17', NULL, 903, 'Anulação da receita: ingresso (transferências recebidas)', 'P', 'BANCO', '45211000000', -1, 'BANCO', '45200000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 49, 9, 3, '24', NULL, 903, 'Anulação da receita: ingresso (transferências recebidas)', 'P', 'BANCO', '45231000000', -1, 'BANCO', '45200000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 170, 9, 3, '111250', NULL, 903, 'Anulação da receita: ingresso (IPTU)', 'P', 'BANCO', '41121020000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 171, 9, 3, '111253', NULL, 903, 'Anulação da receita: ingresso (ITBI)', 'P', 'BANCO', '41121040000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 172, 9, 3, '111303', NULL, 903, 'Anulação da receita: ingresso (imposto de renda retido na fonte)', 'P', 'BANCO', '41121030100', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 173, 9, 3, '111451', NULL, 903, 'Anulação da receita: ingresso (ISS)', 'P', 'BANCO', '41131020000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 174, 9, 3, '1121', NULL, 903, 'Anulação da receita: ingresso (taxas pelo exercício do poder de polícia)', 'P', 'BANCO', '41211990000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 175, 9, 3, '121501', NULL, 903, 'Anulação da receita: ingresso (contribuição do servidor ao RPPS)', 'P', 'BANCO', '42111020100', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 176, 9, 3, '124', NULL, 903, 'Anulação da receita: ingresso (contribuição de iluminação pública)', 'P', 'BANCO', '42311010000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 177, 9, 3, '131', NULL, 903, 'Anulação da receita: ingresso (exploração do patrimônio imobiliário)', 'P', 'BANCO', '43311020000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 178, 9, 3, '132', NULL, 903, 'Anulação da receita: ingresso (remuneração de aplicações financeiras)', 'P', 'BANCO', '44521000000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 179, 9, 3, '1711', NULL, 903, 'Anulação da receita: ingresso (transferências da União)', 'P', 'BANCO', '45213990000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 180, 9, 3, '171151', NULL, 903, 'Anulação da receita: ingresso (cota-parte do FPM)', 'P', 'BANCO', '45213020000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 181, 9, 3, '1721', NULL, 903, 'Anulação da receita: ingresso (transferências dos Estados)', 'P', 'BANCO', '45214990000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 182, 9, 3, '172150', NULL, 903, 'Anulação da receita: ingresso (cota-parte do ICMS)', 'P', 'BANCO', '45214010000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 183, 9, 3, '172151', NULL, 903, 'Anulação da receita: ingresso (cota-parte do IPVA)', 'P', 'BANCO', '45214020000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 184, 9, 3, '1751', NULL, 903, 'Anulação da receita: ingresso (transferências do FUNDEB)', 'P', 'BANCO', '45224000000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 60, 11, 1, '', NULL, 1101, 'Empenho da despesa', 'O', '62211000000', '62213010000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 61, 11, 2, '', NULL, 1102, 'Empenho da despesa: comprometimento da disponibilidade', 'C', '82111010000', '82112010000', 1, '82111010000', '82112000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 65, 43, 1, '', NULL, 4301, 'Empenho em liquidação', 'O', '62213010000', '62213020000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 70, 12, 1, '', NULL, 1201, 'Anulação de empenho', 'O', '62211000000', '62213010000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 72, 12, 1, '', 'EL', 1201, 'Anulação de empenho em liquidação', 'O', '62211000000', '62213020000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 71, 12, 2, '', NULL, 1202, 'Anulação de empenho: comprometimento da disponibilidade', 'C', '82111010000', '82112010000', -1, '82111010000', '82112000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 80, 13, 1, '', NULL, 1301, 'Liquidação da despesa', 'O', '62213010000', '62213030000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 81, 13, 1, '', 'EL', 1301, 'Liquidação da despesa de empenho em liquidação', 'O', '62213020000', '62213030000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 82, 13, 2, '', NULL, 1302, 'Liquidação da despesa: disponibilidade comprometida por liquidação', 'C', '82112010000', '82113010000', 1, '82112000000', '82113000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 83, 13, 3, '', NULL, 1303, 'Liquidação da despesa: reconhecimento (outras variações diminutivas)', 'P', '39991000000', '21311010100', 1, '39000000000', '21311000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 84, 13, 3, '31', NULL, 1303, 'Liquidação da despesa: reconhecimento (pessoal)', 'P', '31111990000', '21111010100', 1, '31100000000', '21111000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 85, 13, 3, '339030', NULL, 1303, 'Liquidação da despesa: reconhecimento (material de consumo)', 'P', '33111990000', '21311010100', 1, '33100000000', '21311000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 86, 13, 3, '339036', NULL, 1303, 'Liquidação da despesa: reconhecimento (serviços)', 'P', '33221990000', '21311010100', 1, '33200000000', '21311000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 87, 13, 3, '339039', NULL, 1303, 'Liquidação da despesa: reconhecimento (serviços)', 'P', '33231990000', '21311010100', 1, '33200000000', '21311000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 88, 13, 3, '449051', NULL, 1303, 'Liquidação da despesa: reconhecimento (bens imóveis)', 'P', '12321060100', '21311010100', 1, '12321000000', '21311000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 89, 13, 3, '449052', NULL, 1303, 'Liquidação da despesa: reconhecimento (bens móveis)', 'P', '12311999900', '21311010100', 1, '12311000000', '21311000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 90, 13, 3, '319004', NULL, 1303, 'Liquidação da despesa: reconhecimento (contratação por tempo determinado)', 'P', '31121040100', '21111010100', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 91, 13, 3, '319011', NULL, 1303, 'Liquidação da despesa: reconhecimento (vencimentos e vantagens fixas)', 'P', '31111010100', '21111010100', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 92, 13, 3, '319013', NULL, 1303, 'Liquidação da despesa: reconhecimento (obrigações patronais)', 'P', '31221010000', '21141010100', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 93, 13, 3, '319113', NULL, 1303, 'Liquidação da despesa: reconhecimento (obrigações patronais ao RPPS)', 'P', '31212010000', '21142010000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 94, 13, 3, '339014', NULL, 1303, 'Liquidação da despesa: reconhecimento (diárias)', 'P', '33211010000', '21311030100', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 100, 14, 1, '', NULL, 1401, 'Anulação de liquidação', 'O', '62213010000', '62213030000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 101, 14, 1, '', 'EL', 1401, 'Anulação de liquidação de empenho em liquidação', 'O', '62213020000', '62213030000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 102, 14, 2, '', NULL, 1402, 'Anulação de liquidação: disponibilidade comprometida por liquidação', 'C', '82112010000', '82113010000', -1, '82112000000', '82113000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 103, 14, 3, '', NULL, 1403, 'Anulação de liquidação: reconhecimento (outras variações diminutivas)', 'P', '39991000000', '21311010100', -1, '39000000000', '21311000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 104, 14, 3, '31', NULL, 1403, 'Anulação de liquidação: reconhecimento (pessoal)', 'P', '31111990000', '21111010100', -1, '31100000000', '21111000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 105, 14, 3, '339030', NULL, 1403, 'Anulação de liquidação: reconhecimento (material de consumo)', 'P', '33111990000', '21311010100', -1, '33100000000', '21311000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 106, 14, 3, '339036', NULL, 1403, 'Anulação de liquidação: reconhecimento (serviços)', 'P', '33221990000', '21311010100', -1, '33200000000', '21311000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 107, 14, 3, '339039', NULL, 1403, 'Anulação de liquidação: reconhecimento (serviços)', 'P', '33231990000', '21311010100', -1, '33200000000', '21311000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 108, 14, 3, '449051', NULL, 1403, 'Anulação de liquidação: reconhecimento (bens imóveis)', 'P', '12321060100', '21311010100', -1, '12321000000', '21311000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 109, 14, 3, '449052', NULL, 1403, 'Anulação de liquidação: reconhecimento (bens móveis)', 'P', '12311999900', '21311010100', -1, '12311000000', '21311000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 110, 14, 3, '319004', NULL, 1403, 'Anulação de liquidação: reconhecimento (contratação por tempo determinado)', 'P', '31121040100', '21111010100', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 111, 14, 3, '319011', NULL, 1403, 'Anulação de liquidação: reconhecimento (vencimentos e vantagens fixas)', 'P', '31111010100', '21111010100', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 112, 14, 3, '319013', NULL, 1403, 'Anulação de liquidação: reconhecimento (obrigações patronais)', 'P', '31221010000', '21141010100', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 113, 14, 3, '319113', NULL, 1403, 'Anulação de liquidação: reconhecimento (obrigações patronais ao RPPS)', 'P', '31212010000', '21142010000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 114, 14, 3, '339014', NULL, 1403, 'Anulação de liquidação: reconhecimento (diárias)', 'P', '33211010000', '21311030100', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 120, 15, 1, '', NULL, 1501, 'Pagamento da despesa', 'O', '62213030000', '62213040000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 121, 15, 2, '', NULL, 1502, 'Pagamento da despesa: disponibilidade utilizada', 'C', '82113010000', '82114010000', 1, '82113000000', '82114000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 122, 15, 3, '', NULL, 1503, 'Pagamento da despesa: baixa da obrigação', 'P', '21311010100', 'BANCO', 1, '21311000000', 'BANCO' FROM RDB$DATABASE
    UNION ALL
    SELECT 123, 15, 3, '31', NULL, 1503, 'Pagamento da despesa: baixa da obrigação (pessoal)', 'P', '21111010100', 'BANCO', 1, '21111000000', 'BANCO' FROM RDB$DATABASE
    UNION ALL
    SELECT 124, 15, 3, '319013', NULL, 1503, 'Pagamento da despesa: baixa da obrigação (obrigações patronais)', 'P', '21141010100', 'BANCO', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 125, 15, 3, '319113', NULL, 1503, 'Pagamento da despesa: baixa da obrigação (obrigações patronais ao RPPS)', 'P', '21142010000', 'BANCO', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 126, 15, 3, '339014', NULL, 1503, 'Pagamento da despesa: baixa da obrigação (diárias)', 'P', '21311030100', 'BANCO', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 130, 16, 1, '', NULL, 1601, 'Anulação de pagamento', 'O', '62213030000', '62213040000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 131, 16, 2, '', NULL, 1602, 'Anulação de pagamento: disponibilidade utilizada', 'C', '82113010000', '82114010000', -1, '82113000000', '82114000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 132, 16, 3, '', NULL, 1603, 'Anulação de pagamento: baixa da obrigação', 'P', '21311010100', 'BANCO', -1, '21311000000', 'BANCO' FROM RDB$DATABASE
    UNION ALL
    SELECT 133, 16, 3, '31', NULL, 1603, 'Anulação de pagamento: baixa da obrigação (pessoal)', 'P', '21111010100', 'BANCO', -1, '21111000000', 'BANCO' FROM RDB$DATABASE
    UNION ALL
    SELECT 134, 16, 3, '319013', NULL, 1603, 'Anulação de pagamento: baixa da obrigação (obrigações patronais)', 'P', '21141010100', 'BANCO', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 135, 16, 3, '319113', NULL, 1603, 'Anulação de pagamento: baixa da obrigação (obrigações patronais ao RPPS)', 'P', '21142010000', 'BANCO', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 136, 16, 3, '339014', NULL, 1603, 'Anulação de pagamento: baixa da obrigação (diárias)', 'P', '21311030100', 'BANCO', -1, NULL, NULL FROM RDB$DATABASE
) AS S (ID, ID_TABELA, LANCAMENTO, NATUREZA_PREFIXO, TIPO_DOCUMENTO, CDEVENTOCONTABIL, DESCRICAO,
        TIPO_LIVRO, CONTA_DEBITO, CONTA_CREDITO, SINAL, ANTES_DEBITO, ANTES_CREDITO)
ON E.ID = S.ID
WHEN MATCHED AND E.ENT_CODIGO IS NULL AND S.ANTES_DEBITO IS NOT NULL AND E.ID_TABELA = S.ID_TABELA
     AND E.CONTA_DEBITO = S.ANTES_DEBITO AND E.CONTA_CREDITO = S.ANTES_CREDITO THEN
    UPDATE SET E.CONTA_DEBITO = S.CONTA_DEBITO, E.CONTA_CREDITO = S.CONTA_CREDITO
WHEN NOT MATCHED THEN INSERT (ID, ENT_CODIGO, ID_TABELA, LANCAMENTO, NATUREZA_PREFIXO, TIPO_DOCUMENTO,
        CDEVENTOCONTABIL, DESCRICAO, TIPO_LIVRO, CONTA_DEBITO, CONTA_CREDITO, VALOR_ORIGEM, SINAL)
    VALUES (S.ID, NULL, S.ID_TABELA, S.LANCAMENTO, S.NATUREZA_PREFIXO, S.TIPO_DOCUMENTO,
        S.CDEVENTOCONTABIL, S.DESCRICAO, S.TIPO_LIVRO, S.CONTA_DEBITO, S.CONTA_CREDITO, 'VALOR', S.SINAL);

-- A restitution (or annulment) of a revenue entry is a deduction of the revenue realised: it
-- posts D 6.2.1.3.9 (-) Outras deduções da receita realizada / C 6.2.1.1 Receita a realizar, so
-- that 6.2.1.2 keeps the gross revenue. An install whose shipped row still posts the earlier
-- reversal of the realisation (D 6.2.1.2 / C 6.2.1.1) takes the deduction; a row the customer
-- changed is left as it is.
UPDATE TORVANE_EVENTO_CONTABIL E
   SET E.DESCRICAO = 'Restituição da receita: dedução da receita realizada',
       E.CONTA_DEBITO = '62139000000', E.CONTA_CREDITO = '62110000000', E.SINAL = 1
 WHERE E.ID = 40 AND E.ENT_CODIGO IS NULL AND E.ID_TABELA = 9 AND E.TIPO_LIVRO = 'O'
   AND E.CONTA_DEBITO = '62110000000' AND E.CONTA_CREDITO = '62120000000' AND E.SINAL = -1;

-- The initial appropriation posts to 5.2.2.1.1.01 Crédito inicial, the analytic account of
-- 5.2.2.1.1 in the national chart (data/pcasp/pcasp.csv). A shipped row
-- still on the group moves; a row the customer changed is left as it is.
UPDATE TORVANE_EVENTO_CONTABIL E
   SET E.CONTA_DEBITO = '52211010000'
 WHERE E.ID = 2 AND E.ENT_CODIGO IS NULL AND E.ID_TABELA = 6 AND E.TIPO_LIVRO = 'O'
   AND E.CONTA_DEBITO = '52211000000' AND E.CONTA_CREDITO = '62211000000' AND E.SINAL = 1;
