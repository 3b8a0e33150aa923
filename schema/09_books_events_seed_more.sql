-- The shipped accounting events of the restos, the extra-budget documents, the transfers, the
-- withholding payments, the advances (suprimento de fundos: the liquidation grants an asset, the
-- payment settles its liability, the accountability, code 46, turns the asset into the expense of
-- its nature) and the restos carried into the exercise (schema/09_books_events.sql):
-- the standard entries of the MCASP over the PCASP chart the install ships (docs/areas/books.md
-- names the edition and the accounts). A row goes in only where its ID is missing, so a reinstall
-- keeps the rows a customer edited; a shipped row still on the accounts it had before
-- (ANTES_DEBITO, ANTES_CREDITO, a group of the chart) moves to the row's. The first row casts
-- its texts: a union of bare literals pads every text.

MERGE INTO TORVANE_EVENTO_CONTABIL E
USING (
    SELECT 200, 4, 1, CAST('' AS VARCHAR(20)), CAST('P' AS VARCHAR(1)), CAST(NULL AS VARCHAR(3)), 401,
           CAST('Inscrição de restos a pagar processados' AS VARCHAR(200)), CAST('O' AS VARCHAR(1)), CAST('53210000000' AS VARCHAR(30)),
           CAST('63210000000' AS VARCHAR(30)), 1, CAST(NULL AS VARCHAR(30)), CAST(NULL AS VARCHAR(30)) FROM RDB$DATABASE
    UNION ALL
    SELECT 201, 4, 1, '', 'N', NULL, 401, 'Inscrição de restos a pagar não processados', 'O', '53110000000', '63110000000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 210, 17, 1, '', NULL, NULL, 1701, 'Liquidação de restos a pagar não processados', 'O', '63110000000', '63130000000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 211, 17, 2, '', NULL, NULL, 1702, 'Liquidação de restos: reconhecimento (outras variações diminutivas)', 'P', '39991000000', '21311010100', 1, '39000000000', '21311000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 212, 17, 2, '31', NULL, NULL, 1702, 'Liquidação de restos: reconhecimento (pessoal)', 'P', '31111990000', '21111010100', 1, '31100000000', '21111000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 213, 17, 2, '339030', NULL, NULL, 1702, 'Liquidação de restos: reconhecimento (material de consumo)', 'P', '33111990000', '21311010100', 1, '33100000000', '21311000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 214, 17, 2, '339036', NULL, NULL, 1702, 'Liquidação de restos: reconhecimento (serviços)', 'P', '33221990000', '21311010100', 1, '33200000000', '21311000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 215, 17, 2, '339039', NULL, NULL, 1702, 'Liquidação de restos: reconhecimento (serviços)', 'P', '33231990000', '21311010100', 1, '33200000000', '21311000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 216, 17, 2, '449051', NULL, NULL, 1702, 'Liquidação de restos: reconhecimento (bens imóveis)', 'P', '12321060100', '21311010100', 1, '12321000000', '21311000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 217, 17, 2, '449052', NULL, NULL, 1702, 'Liquidação de restos: reconhecimento (bens móveis)', 'P', '12311999900', '21311010100', 1, '12311000000', '21311000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 310, 17, 2, '319004', NULL, NULL, 1702, 'Liquidação de restos: reconhecimento (contratação por tempo determinado)', 'P', '31121040100', '21111010100', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 311, 17, 2, '319011', NULL, NULL, 1702, 'Liquidação de restos: reconhecimento (vencimentos e vantagens fixas)', 'P', '31111010100', '21111010100', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 312, 17, 2, '319013', NULL, NULL, 1702, 'Liquidação de restos: reconhecimento (obrigações patronais)', 'P', '31221010000', '21141010100', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 313, 17, 2, '319113', NULL, NULL, 1702, 'Liquidação de restos: reconhecimento (obrigações patronais ao RPPS)', 'P', '31212010000', '21142010000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 314, 17, 2, '339014', NULL, NULL, 1702, 'Liquidação de restos: reconhecimento (diárias)', 'P', '33211010000', '21311030100', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 220, 34, 1, '', NULL, NULL, 3401, 'Anulação de liquidação de restos a pagar não processados', 'O', '63110000000', '63130000000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 221, 34, 2, '', NULL, NULL, 3402, 'Anulação de liquidação de restos: reconhecimento (outras variações diminutivas)', 'P', '39991000000', '21311010100', -1, '39000000000', '21311000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 222, 34, 2, '31', NULL, NULL, 3402, 'Anulação de liquidação de restos: reconhecimento (pessoal)', 'P', '31111990000', '21111010100', -1, '31100000000', '21111000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 223, 34, 2, '339030', NULL, NULL, 3402, 'Anulação de liquidação de restos: reconhecimento (material de consumo)', 'P', '33111990000', '21311010100', -1, '33100000000', '21311000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 224, 34, 2, '339036', NULL, NULL, 3402, 'Anulação de liquidação de restos: reconhecimento (serviços)', 'P', '33221990000', '21311010100', -1, '33200000000', '21311000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 225, 34, 2, '339039', NULL, NULL, 3402, 'Anulação de liquidação de restos: reconhecimento (serviços)', 'P', '33231990000', '21311010100', -1, '33200000000', '21311000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 226, 34, 2, '449051', NULL, NULL, 3402, 'Anulação de liquidação de restos: reconhecimento (bens imóveis)', 'P', '12321060100', '21311010100', -1, '12321000000', '21311000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 227, 34, 2, '449052', NULL, NULL, 3402, 'Anulação de liquidação de restos: reconhecimento (bens móveis)', 'P', '12311999900', '21311010100', -1, '12311000000', '21311000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 320, 34, 2, '319004', NULL, NULL, 3402, 'Anulação de liquidação de restos: reconhecimento (contratação por tempo determinado)', 'P', '31121040100', '21111010100', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 321, 34, 2, '319011', NULL, NULL, 3402, 'Anulação de liquidação de restos: reconhecimento (vencimentos e vantagens fixas)', 'P', '31111010100', '21111010100', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 322, 34, 2, '319013', NULL, NULL, 3402, 'Anulação de liquidação de restos: reconhecimento (obrigações patronais)', 'P', '31221010000', '21141010100', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 323, 34, 2, '319113', NULL, NULL, 3402, 'Anulação de liquidação de restos: reconhecimento (obrigações patronais ao RPPS)', 'P', '31212010000', '21142010000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 324, 34, 2, '339014', NULL, NULL, 3402, 'Anulação de liquidação de restos: reconhecimento (diárias)', 'P', '33211010000', '21311030100', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 230, 18, 1, '', 'P', NULL, 1801, 'Pagamento de restos a pagar processados', 'O', '63210000000', '63220000000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 231, 18, 1, '', 'N', NULL, 1801, 'Pagamento de restos a pagar não processados liquidados', 'O', '63130000000', '63140000000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 232, 18, 2, '', NULL, NULL, 1802, 'Pagamento de restos: baixa da obrigação', 'P', '21311010100', 'BANCO', 1, '21311000000', 'BANCO' FROM RDB$DATABASE
    UNION ALL
    SELECT 233, 18, 2, '31', NULL, NULL, 1802, 'Pagamento de restos: baixa da obrigação (pessoal)', 'P', '21111010100', 'BANCO', 1, '21111000000', 'BANCO' FROM RDB$DATABASE
    UNION ALL
    SELECT 234, 18, 2, '319013', NULL, NULL, 1802, 'Pagamento de restos: baixa da obrigação (obrigações patronais)', 'P', '21141010100', 'BANCO', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 235, 18, 2, '319113', NULL, NULL, 1802, 'Pagamento de restos: baixa da obrigação (obrigações patronais ao RPPS)', 'P', '21142010000', 'BANCO', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 236, 18, 2, '339014', NULL, NULL, 1802, 'Pagamento de restos: baixa da obrigação (diárias)', 'P', '21311030100', 'BANCO', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 240, 28, 1, '', 'P', NULL, 2801, 'Anulação de pagamento de restos a pagar processados', 'O', '63210000000', '63220000000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 241, 28, 1, '', 'N', NULL, 2801, 'Anulação de pagamento de restos a pagar não processados liquidados', 'O', '63130000000', '63140000000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 242, 28, 2, '', NULL, NULL, 2802, 'Anulação de pagamento de restos: baixa da obrigação', 'P', '21311010100', 'BANCO', -1, '21311000000', 'BANCO' FROM RDB$DATABASE
    UNION ALL
    SELECT 243, 28, 2, '31', NULL, NULL, 2802, 'Anulação de pagamento de restos: baixa da obrigação (pessoal)', 'P', '21111010100', 'BANCO', -1, '21111000000', 'BANCO' FROM RDB$DATABASE
    UNION ALL
    SELECT 244, 28, 2, '319013', NULL, NULL, 2802, 'Anulação de pagamento de restos: baixa da obrigação (obrigações patronais)', 'P', '21141010100', 'BANCO', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 245, 28, 2, '319113', NULL, NULL, 2802, 'Anulação de pagamento de restos: baixa da obrigação (obrigações patronais ao RPPS)', 'P', '21142010000', 'BANCO', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 246, 28, 2, '339014', NULL, NULL, 2802, 'Anulação de pagamento de restos: baixa da obrigação (diárias)', 'P', '21311030100', 'BANCO', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 250, 19, 1, '', 'P', NULL, 1901, 'Cancelamento de restos a pagar processados', 'O', '63210000000', '63299000000', 1, '63210000000', '63290000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 251, 19, 1, '', 'N', NULL, 1901, 'Cancelamento de restos a pagar não processados', 'O', '63110000000', '63199000000', 1, '63110000000', '63190000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 252, 19, 2, '', 'P', NULL, 1902, 'Cancelamento de restos processados: baixa da obrigação', 'P', '21311010100', '49991000000', 1, '21311000000', '49000000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 253, 19, 2, '31', 'P', NULL, 1902, 'Cancelamento de restos processados: baixa da obrigação (pessoal)', 'P', '21111010100', '49991000000', 1, '21111000000', '49000000000' FROM RDB$DATABASE
    UNION ALL
    SELECT 254, 19, 2, '319013', 'P', NULL, 1902, 'Cancelamento de restos processados: baixa da obrigação (obrigações patronais)', 'P', '21141010100', '49991000000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 255, 19, 2, '319113', 'P', NULL, 1902, 'Cancelamento de restos processados: baixa da obrigação (obrigações patronais ao RPPS)', 'P', '21142010000', '49991000000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 256, 19, 2, '339014', 'P', NULL, 1902, 'Cancelamento de restos processados: baixa da obrigação (diárias)', 'P', '21311030100', '49991000000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 260, 21, 1, '', NULL, NULL, 2101, 'Transferência entre contas bancárias', 'P', 'BANCO', 'BANCO', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 270, 22, 1, '', NULL, 'CD', 2201, 'Recebimento extraorçamentário: consignação', 'P', 'BANCO', 'EXTRA', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 271, 22, 1, '', NULL, 'DB', 2201, 'Pagamento extraorçamentário: baixa da consignação', 'P', 'EXTRA', 'BANCO', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 280, 30, 1, '', NULL, 'CD', 3001, 'Recebimento extraorçamentário: consignação', 'P', 'BANCO', 'EXTRA', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 281, 30, 1, '', NULL, 'DB', 3001, 'Pagamento extraorçamentário: baixa da consignação', 'P', 'EXTRA', 'BANCO', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 290, 29, 1, '', NULL, 'CD', 2901, 'Anulação de recebimento extraorçamentário: consignação', 'P', 'BANCO', 'EXTRA', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 291, 29, 1, '', NULL, 'DB', 2901, 'Anulação de pagamento extraorçamentário: baixa da consignação', 'P', 'EXTRA', 'BANCO', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 300, 35, 1, '', NULL, 'CD', 3501, 'Anulação de recebimento extraorçamentário: consignação', 'P', 'BANCO', 'EXTRA', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 301, 35, 1, '', NULL, 'DB', 3501, 'Anulação de pagamento extraorçamentário: baixa da consignação', 'P', 'EXTRA', 'BANCO', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 350, 15, 3, '', NULL, 'RET', 1504, 'Retenção da despesa: obrigação transferida à consignação', 'P', '21311010100', 'EXTRA', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 351, 15, 3, '31', NULL, 'RET', 1504, 'Retenção da despesa: obrigação transferida à consignação (pessoal)', 'P', '21111010100', 'EXTRA', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 352, 15, 3, '319013', NULL, 'RET', 1504, 'Retenção da despesa: obrigação transferida à consignação (obrigações patronais)', 'P', '21141010100', 'EXTRA', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 353, 15, 3, '319113', NULL, 'RET', 1504, 'Retenção da despesa: obrigação transferida à consignação (obrigações patronais ao RPPS)', 'P', '21142010000', 'EXTRA', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 354, 15, 3, '339014', NULL, 'RET', 1504, 'Retenção da despesa: obrigação transferida à consignação (diárias)', 'P', '21311030100', 'EXTRA', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 340, 13, 3, '', NULL, 'AD', 1304, 'Liquidação de suprimento de fundos: adiantamento concedido', 'P', '11311020000', '21891030000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 341, 14, 3, '', NULL, 'AD', 1404, 'Anulação de liquidação de suprimento de fundos: adiantamento concedido', 'P', '11311020000', '21891030000', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 342, 15, 3, '', NULL, 'AD', 1505, 'Pagamento de suprimento de fundos', 'P', '21891030000', 'BANCO', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 343, 16, 3, '', NULL, 'AD', 1605, 'Anulação de pagamento de suprimento de fundos', 'P', '21891030000', 'BANCO', -1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 360, 46, 1, '', NULL, NULL, 4601, 'Prestação de contas de suprimento de fundos: reconhecimento (outras variações diminutivas)', 'P', '39991000000', '11311020000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 361, 46, 1, '31', NULL, NULL, 4601, 'Prestação de contas de suprimento de fundos: reconhecimento (pessoal)', 'P', '31111990000', '11311020000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 362, 46, 1, '339030', NULL, NULL, 4601, 'Prestação de contas de suprimento de fundos: reconhecimento (material de consumo)', 'P', '33111990000', '11311020000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 363, 46, 1, '339036', NULL, NULL, 4601, 'Prestação de contas de suprimento de fundos: reconhecimento (serviços)', 'P', '33221990000', '11311020000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 364, 46, 1, '339039', NULL, NULL, 4601, 'Prestação de contas de suprimento de fundos: reconhecimento (serviços)', 'P', '33231990000', '11311020000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 365, 46, 1, '339014', NULL, NULL, 4601, 'Prestação de contas de suprimento de fundos: reconhecimento (diárias)', 'P', '33211010000', '11311020000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 366, 46, 1, '449051', NULL, NULL, 4601, 'Prestação de contas de suprimento de fundos: reconhecimento (bens imóveis)', 'P', '12321060100', '11311020000', 1, NULL, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 367, 46, 1, '449052', NULL, NULL, 4601, 'Prestação de contas de suprimento de fundos: reconhecimento (bens móveis)', 'P', '12311999900', '11311020000', 1, NULL, NULL FROM RDB$DATABASE
) AS S (ID, ID_TABELA, LANCAMENTO, NATUREZA_PREFIXO, RESTOS_TIPO, TIPO_DOCUMENTO, CDEVENTOCONTABIL,
        DESCRICAO, TIPO_LIVRO, CONTA_DEBITO, CONTA_CREDITO, SINAL, ANTES_DEBITO, ANTES_CREDITO)
ON E.ID = S.ID
WHEN MATCHED AND E.ENT_CODIGO IS NULL AND S.ANTES_DEBITO IS NOT NULL AND E.ID_TABELA = S.ID_TABELA
     AND E.CONTA_DEBITO = S.ANTES_DEBITO AND E.CONTA_CREDITO = S.ANTES_CREDITO THEN
    UPDATE SET E.CONTA_DEBITO = S.CONTA_DEBITO, E.CONTA_CREDITO = S.CONTA_CREDITO
WHEN NOT MATCHED THEN INSERT (ID, ENT_CODIGO, ID_TABELA, LANCAMENTO, NATUREZA_PREFIXO, RESTOS_TIPO,
        TIPO_DOCUMENTO, CDEVENTOCONTABIL, DESCRICAO, TIPO_LIVRO, CONTA_DEBITO, CONTA_CREDITO,
        VALOR_ORIGEM, SINAL)
    VALUES (S.ID, NULL, S.ID_TABELA, S.LANCAMENTO, S.NATUREZA_PREFIXO, S.RESTOS_TIPO,
        S.TIPO_DOCUMENTO, S.CDEVENTOCONTABIL, S.DESCRICAO, S.TIPO_LIVRO, S.CONTA_DEBITO,
        S.CONTA_CREDITO, 'VALOR', S.SINAL);

-- The facts that are not effective (permutative): the revenue that brings in an asset for a
-- liability or for another asset, and the expense that lowers a liability or buys an asset, with
-- no VPA or VPD. A credit operation (21) owes the loan: D the bank / C the long-term loan
-- (2.2.2, internal or external, in titles or contracts by the nature); a sale of assets (22)
-- takes the asset of its kind out at the value received (movable, immovable, intangible,
-- stocks, securities): the register does not say which asset was sold nor its book value, so a
-- gain or loss on it (4.6.2.2 / 3.6.2.2) is the accountant's note; an amortisation of loans
-- granted (23) lowers the loan receivable. The amortisation of debt (46) moves the loan to the
-- short-term liability it is paid from, and the financial investments (45) buy the asset of
-- their element (the loan granted, the company's capital, the property). Capital transfers
-- (24) are effective revenue and stay on their VPA. A row goes in only where its ID is missing.
MERGE INTO TORVANE_EVENTO_CONTABIL E
USING (
    SELECT 600, 8, 3, CAST('21' AS VARCHAR(20)), CAST(NULL AS VARCHAR(1)), CAST(NULL AS VARCHAR(3)), 803,
           CAST('Realização da receita: ingresso (operação de crédito interna: empréstimo a longo prazo)' AS VARCHAR(200)), CAST('P' AS VARCHAR(1)), CAST('BANCO' AS VARCHAR(30)),
           CAST('22211029800' AS VARCHAR(30)), 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 620, 9, 3, '21', NULL, NULL, 903, 'Anulação da receita: ingresso (operação de crédito interna: empréstimo a longo prazo)', 'P', 'BANCO', '22211029800', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 601, 8, 3, '2111', NULL, NULL, 803, 'Realização da receita: ingresso (operação de crédito interna em títulos: empréstimo a longo prazo)', 'P', 'BANCO', '22211019800', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 621, 9, 3, '2111', NULL, NULL, 903, 'Anulação da receita: ingresso (operação de crédito interna em títulos: empréstimo a longo prazo)', 'P', 'BANCO', '22211019800', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 602, 8, 3, '212', NULL, NULL, 803, 'Realização da receita: ingresso (operação de crédito externa: empréstimo a longo prazo)', 'P', 'BANCO', '22221020000', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 622, 9, 3, '212', NULL, NULL, 903, 'Anulação da receita: ingresso (operação de crédito externa: empréstimo a longo prazo)', 'P', 'BANCO', '22221020000', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 603, 8, 3, '2121', NULL, NULL, 803, 'Realização da receita: ingresso (operação de crédito externa em títulos: empréstimo a longo prazo)', 'P', 'BANCO', '22221010000', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 623, 9, 3, '2121', NULL, NULL, 903, 'Anulação da receita: ingresso (operação de crédito externa em títulos: empréstimo a longo prazo)', 'P', 'BANCO', '22221010000', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 604, 8, 3, '22', NULL, NULL, 803, 'Realização da receita: ingresso (alienação de bens móveis: baixa do bem)', 'P', 'BANCO', '12311999900', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 624, 9, 3, '22', NULL, NULL, 903, 'Anulação da receita: ingresso (alienação de bens móveis: baixa do bem)', 'P', 'BANCO', '12311999900', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 605, 8, 3, '2211', NULL, NULL, 803, 'Realização da receita: ingresso (alienação de títulos e aplicações: baixa da aplicação)', 'P', 'BANCO', '11411990000', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 625, 9, 3, '2211', NULL, NULL, 903, 'Anulação da receita: ingresso (alienação de títulos e aplicações: baixa da aplicação)', 'P', 'BANCO', '11411990000', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 606, 8, 3, '221102', NULL, NULL, 803, 'Realização da receita: ingresso (alienação de títulos e participações permanentes: baixa do investimento)', 'P', 'BANCO', '12211029900', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 626, 9, 3, '221102', NULL, NULL, 903, 'Anulação da receita: ingresso (alienação de títulos e participações permanentes: baixa do investimento)', 'P', 'BANCO', '12211029900', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 607, 8, 3, '2212', NULL, NULL, 803, 'Realização da receita: ingresso (alienação de estoques: baixa do estoque)', 'P', 'BANCO', '11511010000', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 627, 9, 3, '2212', NULL, NULL, 903, 'Anulação da receita: ingresso (alienação de estoques: baixa do estoque)', 'P', 'BANCO', '11511010000', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 608, 8, 3, '222', NULL, NULL, 803, 'Realização da receita: ingresso (alienação de bens imóveis: baixa do bem)', 'P', 'BANCO', '12321999900', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 628, 9, 3, '222', NULL, NULL, 903, 'Anulação da receita: ingresso (alienação de bens imóveis: baixa do bem)', 'P', 'BANCO', '12321999900', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 609, 8, 3, '223', NULL, NULL, 803, 'Realização da receita: ingresso (alienação de bens intangíveis: baixa do bem)', 'P', 'BANCO', '12421990000', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 629, 9, 3, '223', NULL, NULL, 903, 'Anulação da receita: ingresso (alienação de bens intangíveis: baixa do bem)', 'P', 'BANCO', '12421990000', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 610, 8, 3, '23', NULL, NULL, 803, 'Realização da receita: ingresso (amortização de empréstimos concedidos: baixa do crédito)', 'P', 'BANCO', '12111030100', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 630, 9, 3, '23', NULL, NULL, 903, 'Anulação da receita: ingresso (amortização de empréstimos concedidos: baixa do crédito)', 'P', 'BANCO', '12111030100', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 650, 13, 3, '46', NULL, NULL, 1303, 'Liquidação da despesa: amortização da dívida (empréstimo a pagar no curto prazo)', 'P', '22211029800', '21211020100', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 651, 14, 3, '46', NULL, NULL, 1403, 'Anulação de liquidação: amortização da dívida (empréstimo a pagar no curto prazo)', 'P', '22211029800', '21211020100', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 652, 15, 3, '46', NULL, NULL, 1503, 'Pagamento da despesa: baixa da obrigação (amortização da dívida)', 'P', '21211020100', 'BANCO', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 653, 16, 3, '46', NULL, NULL, 1603, 'Anulação de pagamento: baixa da obrigação (amortização da dívida)', 'P', '21211020100', 'BANCO', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 654, 15, 3, '46', NULL, 'RET', 1504, 'Retenção da despesa: obrigação transferida à consignação (amortização da dívida)', 'P', '21211020100', 'EXTRA', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 655, 17, 2, '46', NULL, NULL, 1702, 'Liquidação de restos: amortização da dívida (empréstimo a pagar no curto prazo)', 'P', '22211029800', '21211020100', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 656, 34, 2, '46', NULL, NULL, 3402, 'Anulação de liquidação de restos: amortização da dívida (empréstimo a pagar no curto prazo)', 'P', '22211029800', '21211020100', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 657, 18, 2, '46', NULL, NULL, 1802, 'Pagamento de restos: baixa da obrigação (amortização da dívida)', 'P', '21211020100', 'BANCO', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 658, 28, 2, '46', NULL, NULL, 2802, 'Anulação de pagamento de restos: baixa da obrigação (amortização da dívida)', 'P', '21211020100', 'BANCO', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 659, 19, 2, '46', 'P', NULL, 1902, 'Cancelamento de restos processados: a amortização volta ao empréstimo a longo prazo', 'P', '21211020100', '22211029800', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 660, 13, 3, '45', NULL, NULL, 1303, 'Liquidação da despesa: reconhecimento (inversões financeiras)', 'P', '12211029900', '21311010100', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 670, 14, 3, '45', NULL, NULL, 1403, 'Anulação de liquidação: reconhecimento (inversões financeiras)', 'P', '12211029900', '21311010100', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 680, 17, 2, '45', NULL, NULL, 1702, 'Liquidação de restos: reconhecimento (inversões financeiras)', 'P', '12211029900', '21311010100', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 690, 34, 2, '45', NULL, NULL, 3402, 'Anulação de liquidação de restos: reconhecimento (inversões financeiras)', 'P', '12211029900', '21311010100', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 661, 13, 3, '459061', NULL, NULL, 1303, 'Liquidação da despesa: reconhecimento (aquisição de imóveis)', 'P', '12321999900', '21311010100', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 671, 14, 3, '459061', NULL, NULL, 1403, 'Anulação de liquidação: reconhecimento (aquisição de imóveis)', 'P', '12321999900', '21311010100', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 681, 17, 2, '459061', NULL, NULL, 1702, 'Liquidação de restos: reconhecimento (aquisição de imóveis)', 'P', '12321999900', '21311010100', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 691, 34, 2, '459061', NULL, NULL, 3402, 'Anulação de liquidação de restos: reconhecimento (aquisição de imóveis)', 'P', '12321999900', '21311010100', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 662, 13, 3, '459065', NULL, NULL, 1303, 'Liquidação da despesa: reconhecimento (constituição ou aumento de capital de empresas)', 'P', '12211010100', '21311010100', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 672, 14, 3, '459065', NULL, NULL, 1403, 'Anulação de liquidação: reconhecimento (constituição ou aumento de capital de empresas)', 'P', '12211010100', '21311010100', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 682, 17, 2, '459065', NULL, NULL, 1702, 'Liquidação de restos: reconhecimento (constituição ou aumento de capital de empresas)', 'P', '12211010100', '21311010100', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 692, 34, 2, '459065', NULL, NULL, 3402, 'Anulação de liquidação de restos: reconhecimento (constituição ou aumento de capital de empresas)', 'P', '12211010100', '21311010100', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 663, 13, 3, '459066', NULL, NULL, 1303, 'Liquidação da despesa: reconhecimento (concessão de empréstimos)', 'P', '12111030100', '21311010100', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 673, 14, 3, '459066', NULL, NULL, 1403, 'Anulação de liquidação: reconhecimento (concessão de empréstimos)', 'P', '12111030100', '21311010100', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 683, 17, 2, '459066', NULL, NULL, 1702, 'Liquidação de restos: reconhecimento (concessão de empréstimos)', 'P', '12111030100', '21311010100', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 693, 34, 2, '459066', NULL, NULL, 3402, 'Anulação de liquidação de restos: reconhecimento (concessão de empréstimos)', 'P', '12111030100', '21311010100', -1 FROM RDB$DATABASE
) AS S (ID, ID_TABELA, LANCAMENTO, NATUREZA_PREFIXO, RESTOS_TIPO, TIPO_DOCUMENTO, CDEVENTOCONTABIL,
        DESCRICAO, TIPO_LIVRO, CONTA_DEBITO, CONTA_CREDITO, SINAL)
ON E.ID = S.ID
WHEN NOT MATCHED THEN INSERT (ID, ENT_CODIGO, ID_TABELA, LANCAMENTO, NATUREZA_PREFIXO, RESTOS_TIPO,
        TIPO_DOCUMENTO, CDEVENTOCONTABIL, DESCRICAO, TIPO_LIVRO, CONTA_DEBITO, CONTA_CREDITO,
        VALOR_ORIGEM, SINAL)
    VALUES (S.ID, NULL, S.ID_TABELA, S.LANCAMENTO, S.NATUREZA_PREFIXO, S.RESTOS_TIPO,
        S.TIPO_DOCUMENTO, S.CDEVENTOCONTABIL, S.DESCRICAO, S.TIPO_LIVRO, S.CONTA_DEBITO,
        S.CONTA_CREDITO, 'VALOR', S.SINAL);

-- The collection of the principal of the active debt (kind 'DA', TORVANE_RECEITA_DIVIDA_ATIVA):
-- the credit and its VPA were recognised when it was inscribed, so the collection is not
-- effective: D the bank / C the receivable of the active debt of its kind (1.1.2.5.1 tributária
-- for the taxes and contributions, by tax where the national list details it; 1.1.2.6.1 não
-- tributária for the rest), no VPA. Its restitution (9) reverses it. The inscription itself posts
-- nothing here: the receivable comes into the journal by the accountant's note (or the opening
-- balances), as the national chart has it. A row goes in only where its ID is missing.
MERGE INTO TORVANE_EVENTO_CONTABIL E
USING (
    SELECT 750, 8, 3, CAST('' AS VARCHAR(20)), CAST('DA' AS VARCHAR(3)), 803,
           CAST('Realização da receita: recebimento da dívida ativa não tributária (baixa do crédito inscrito)' AS VARCHAR(200)), CAST('P' AS VARCHAR(1)), CAST('BANCO' AS VARCHAR(30)),
           CAST('11261990000' AS VARCHAR(30)), 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 751, 8, 3, '11', 'DA', 803, 'Realização da receita: recebimento da dívida ativa tributária (baixa do crédito inscrito)', 'P', 'BANCO', '11251990000', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 752, 8, 3, '111', 'DA', 803, 'Realização da receita: recebimento da dívida ativa de outros impostos (baixa do crédito inscrito)', 'P', 'BANCO', '11251019900', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 753, 8, 3, '111250', 'DA', 803, 'Realização da receita: recebimento da dívida ativa do IPTU (baixa do crédito inscrito)', 'P', 'BANCO', '11251010500', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 754, 8, 3, '111253', 'DA', 803, 'Realização da receita: recebimento da dívida ativa do ITBI (baixa do crédito inscrito)', 'P', 'BANCO', '11251010600', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 755, 8, 3, '111303', 'DA', 803, 'Realização da receita: recebimento da dívida ativa do imposto de renda (baixa do crédito inscrito)', 'P', 'BANCO', '11251010100', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 756, 8, 3, '111451', 'DA', 803, 'Realização da receita: recebimento da dívida ativa do ISS (baixa do crédito inscrito)', 'P', 'BANCO', '11251010700', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 757, 8, 3, '112', 'DA', 803, 'Realização da receita: recebimento da dívida ativa das taxas pela prestação de serviços (baixa do crédito inscrito)', 'P', 'BANCO', '11251020200', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 758, 8, 3, '1121', 'DA', 803, 'Realização da receita: recebimento da dívida ativa das taxas pelo exercício do poder de polícia (baixa do crédito inscrito)', 'P', 'BANCO', '11251020100', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 759, 8, 3, '113', 'DA', 803, 'Realização da receita: recebimento da dívida ativa das contribuições de melhoria (baixa do crédito inscrito)', 'P', 'BANCO', '11251030100', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 760, 8, 3, '12', 'DA', 803, 'Realização da receita: recebimento da dívida ativa tributária das contribuições (baixa do crédito inscrito)', 'P', 'BANCO', '11251990000', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 761, 8, 3, '1215', 'DA', 803, 'Realização da receita: recebimento da créditos previdenciários inscritos (baixa do crédito inscrito)', 'P', 'BANCO', '11251060000', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 762, 8, 3, '124', 'DA', 803, 'Realização da receita: recebimento da dívida ativa da contribuição de iluminação pública (baixa do crédito inscrito)', 'P', 'BANCO', '11251040100', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 763, 8, 3, '131', 'DA', 803, 'Realização da receita: recebimento da dívida ativa de aluguéis (baixa do crédito inscrito)', 'P', 'BANCO', '11261040000', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 764, 8, 3, '16', 'DA', 803, 'Realização da receita: recebimento da dívida ativa de preços públicos (baixa do crédito inscrito)', 'P', 'BANCO', '11261030000', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 765, 8, 3, '191', 'DA', 803, 'Realização da receita: recebimento da dívida ativa de outras multas (baixa do crédito inscrito)', 'P', 'BANCO', '11261029900', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 766, 8, 3, '1931', 'DA', 803, 'Realização da receita: recebimento da dívida ativa tributária (baixa do crédito inscrito)', 'P', 'BANCO', '11251990000', 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 770, 9, 3, '', 'DA', 903, 'Anulação da receita: recebimento da dívida ativa não tributária (baixa do crédito inscrito)', 'P', 'BANCO', '11261990000', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 771, 9, 3, '11', 'DA', 903, 'Anulação da receita: recebimento da dívida ativa tributária (baixa do crédito inscrito)', 'P', 'BANCO', '11251990000', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 772, 9, 3, '111', 'DA', 903, 'Anulação da receita: recebimento da dívida ativa de outros impostos (baixa do crédito inscrito)', 'P', 'BANCO', '11251019900', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 773, 9, 3, '111250', 'DA', 903, 'Anulação da receita: recebimento da dívida ativa do IPTU (baixa do crédito inscrito)', 'P', 'BANCO', '11251010500', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 774, 9, 3, '111253', 'DA', 903, 'Anulação da receita: recebimento da dívida ativa do ITBI (baixa do crédito inscrito)', 'P', 'BANCO', '11251010600', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 775, 9, 3, '111303', 'DA', 903, 'Anulação da receita: recebimento da dívida ativa do imposto de renda (baixa do crédito inscrito)', 'P', 'BANCO', '11251010100', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 776, 9, 3, '111451', 'DA', 903, 'Anulação da receita: recebimento da dívida ativa do ISS (baixa do crédito inscrito)', 'P', 'BANCO', '11251010700', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 777, 9, 3, '112', 'DA', 903, 'Anulação da receita: recebimento da dívida ativa das taxas pela prestação de serviços (baixa do crédito inscrito)', 'P', 'BANCO', '11251020200', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 778, 9, 3, '1121', 'DA', 903, 'Anulação da receita: recebimento da dívida ativa das taxas pelo exercício do poder de polícia (baixa do crédito inscrito)', 'P', 'BANCO', '11251020100', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 779, 9, 3, '113', 'DA', 903, 'Anulação da receita: recebimento da dívida ativa das contribuições de melhoria (baixa do crédito inscrito)', 'P', 'BANCO', '11251030100', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 780, 9, 3, '12', 'DA', 903, 'Anulação da receita: recebimento da dívida ativa tributária das contribuições (baixa do crédito inscrito)', 'P', 'BANCO', '11251990000', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 781, 9, 3, '1215', 'DA', 903, 'Anulação da receita: recebimento da créditos previdenciários inscritos (baixa do crédito inscrito)', 'P', 'BANCO', '11251060000', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 782, 9, 3, '124', 'DA', 903, 'Anulação da receita: recebimento da dívida ativa da contribuição de iluminação pública (baixa do crédito inscrito)', 'P', 'BANCO', '11251040100', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 783, 9, 3, '131', 'DA', 903, 'Anulação da receita: recebimento da dívida ativa de aluguéis (baixa do crédito inscrito)', 'P', 'BANCO', '11261040000', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 784, 9, 3, '16', 'DA', 903, 'Anulação da receita: recebimento da dívida ativa de preços públicos (baixa do crédito inscrito)', 'P', 'BANCO', '11261030000', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 785, 9, 3, '191', 'DA', 903, 'Anulação da receita: recebimento da dívida ativa de outras multas (baixa do crédito inscrito)', 'P', 'BANCO', '11261029900', -1 FROM RDB$DATABASE
    UNION ALL
    SELECT 786, 9, 3, '1931', 'DA', 903, 'Anulação da receita: recebimento da dívida ativa tributária (baixa do crédito inscrito)', 'P', 'BANCO', '11251990000', -1 FROM RDB$DATABASE
) AS S (ID, ID_TABELA, LANCAMENTO, NATUREZA_PREFIXO, TIPO_DOCUMENTO, CDEVENTOCONTABIL, DESCRICAO,
        TIPO_LIVRO, CONTA_DEBITO, CONTA_CREDITO, SINAL)
ON E.ID = S.ID
WHEN NOT MATCHED THEN INSERT (ID, ENT_CODIGO, ID_TABELA, LANCAMENTO, NATUREZA_PREFIXO, TIPO_DOCUMENTO,
        CDEVENTOCONTABIL, DESCRICAO, TIPO_LIVRO, CONTA_DEBITO, CONTA_CREDITO, VALOR_ORIGEM, SINAL)
    VALUES (S.ID, NULL, S.ID_TABELA, S.LANCAMENTO, S.NATUREZA_PREFIXO, S.TIPO_DOCUMENTO,
        S.CDEVENTOCONTABIL, S.DESCRICAO, S.TIPO_LIVRO, S.CONTA_DEBITO, S.CONTA_CREDITO, 'VALOR', S.SINAL);
