-- The Demonstração dos Fluxos de Caixa of the DCASP computed from declared lines
-- (TORVANE_AVALIA_DEMONSTRATIVO): the operating, investing and financing flows of the months 1
-- to MES and the cash at the exercise's start and at the month's end, beside the whole previous
-- exercise. The lines are written by tools/gen-layout-seed.py from
-- tools/layouts/dcasp_fluxos_caixa.py; docs/areas/statements.md describes them.

-- lines:
MERGE INTO TORVANE_DEMONSTRATIVO_LINHA L
USING (
    SELECT CAST('DFC' AS VARCHAR(40)) AS DEMONSTRATIVO, 10 AS LINHA, CAST('OP' AS VARCHAR(20)) AS CODIGO, CAST('FLUXOS DE CAIXA DAS ATIVIDADES OPERACIONAIS' AS VARCHAR(250)) AS TITULO, 1 AS NIVEL, CAST('S' AS VARCHAR(1)) AS NEGRITO, CAST('N' AS VARCHAR(1)) AS OCULTA, CAST('' AS VARCHAR(10)) AS BASE, CAST('NATUREZA' AS VARCHAR(10)) AS DIMENSAO, CAST('' AS VARCHAR(1000)) AS ITENS, CAST('OPI,-OPD' AS VARCHAR(500)) AS SOMA, CAST('N' AS VARCHAR(1)) AS POSITIVO, CAST(NULL AS VARCHAR(1)) AS LADO, 1 AS SINAL, CAST(NULL AS SMALLINT) AS FIGURA FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 20, 'OPI', 'INGRESSOS', 2, 'S', 'N', '', 'NATUREZA', '', 'RDO,RTC,OIO', 'N', NULL, 1, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 30, 'RDO', 'Receitas Derivadas e Originárias', 3, 'N', 'N', 'RECEITA', 'NATUREZA', '11,12,13,14,15,16,19', '', 'N', NULL, 1, 4 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 40, 'RTC', 'Transferências Correntes Recebidas', 3, 'N', 'N', 'RECEITA', 'NATUREZA', '17', '', 'N', NULL, 1, 4 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 50, 'OIO', 'Outros Ingressos Operacionais', 3, 'N', 'N', '', 'NATUREZA', '', 'RIC,XTR,XCD,XOI', 'N', NULL, 1, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 60, 'OPD', 'DESEMBOLSOS', 2, 'S', 'N', '', 'NATUREZA', '', 'DPE,DJU,DTC,ODO', 'N', NULL, 1, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 70, 'DPE', 'Pessoal e Demais Despesas', 3, 'N', 'N', '', 'NATUREZA', '', 'DPEE,DPEN,DPEP', 'N', NULL, 1, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 80, 'DJU', 'Juros e Encargos da Dívida', 3, 'N', 'N', '', 'NATUREZA', '', 'DJUE,DJUN,DJUP', 'N', NULL, 1, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 90, 'DTC', 'Transferências Concedidas', 3, 'N', 'N', '', 'NATUREZA', '', 'XTC', 'N', NULL, 1, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 100, 'ODO', 'Outros Desembolsos Operacionais', 3, 'N', 'N', '', 'NATUREZA', '', 'XDB,XOD', 'N', NULL, 1, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 110, 'IN', 'FLUXOS DE CAIXA DAS ATIVIDADES DE INVESTIMENTO', 1, 'S', 'N', '', 'NATUREZA', '', 'INI,-IND', 'N', NULL, 1, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 120, 'INI', 'INGRESSOS', 2, 'S', 'N', '', 'NATUREZA', '', 'RAB,RAE,ROK', 'N', NULL, 1, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 130, 'RAB', 'Alienação de Bens', 3, 'N', 'N', 'RECEITA', 'NATUREZA', '22', '', 'N', NULL, 1, 4 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 140, 'RAE', 'Amortização de Empréstimos e Financiamentos Concedidos', 3, 'N', 'N', 'RECEITA', 'NATUREZA', '23', '', 'N', NULL, 1, 4 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 150, 'ROK', 'Outros Ingressos de Investimentos', 3, 'N', 'N', 'RECEITA', 'NATUREZA', '24,25,26,27,28,29,8', '', 'N', NULL, 1, 4 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 160, 'IND', 'DESEMBOLSOS', 2, 'S', 'N', '', 'NATUREZA', '', 'DIN,DIF', 'N', NULL, 1, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 170, 'DIN', 'Aquisição de Ativo Não Circulante', 3, 'N', 'N', '', 'NATUREZA', '', 'DINE,DINN,DINP', 'N', NULL, 1, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 180, 'DIF', 'Concessão de Empréstimos e Financiamentos', 3, 'N', 'N', '', 'NATUREZA', '', 'DIFE,DIFN,DIFP', 'N', NULL, 1, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 190, 'FI', 'FLUXOS DE CAIXA DAS ATIVIDADES DE FINANCIAMENTO', 1, 'S', 'N', '', 'NATUREZA', '', 'FII,-FID', 'N', NULL, 1, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 200, 'FII', 'INGRESSOS', 2, 'S', 'N', '', 'NATUREZA', '', 'ROC', 'N', NULL, 1, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 210, 'ROC', 'Operações de Crédito', 3, 'N', 'N', 'RECEITA', 'NATUREZA', '21', '', 'N', NULL, 1, 4 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 220, 'FID', 'DESEMBOLSOS', 2, 'S', 'N', '', 'NATUREZA', '', 'DAM', 'N', NULL, 1, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 230, 'DAM', 'Amortização / Refinanciamento da Dívida', 3, 'N', 'N', '', 'NATUREZA', '', 'DAME,DAMN,DAMP', 'N', NULL, 1, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 240, 'GL', 'GERAÇÃO LÍQUIDA DE CAIXA E EQUIVALENTE DE CAIXA', 1, 'S', 'N', '', 'NATUREZA', '', 'OP,IN,FI', 'N', NULL, 1, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 250, 'CI', 'CAIXA E EQUIVALENTE DE CAIXA INICIAL', 1, 'S', 'N', 'PCASP', 'CONTA', '111', '', 'N', 'D', 1, 4 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 260, 'CF', 'CAIXA E EQUIVALENTE DE CAIXA FINAL', 1, 'S', 'N', 'PCASP', 'CONTA', '111', '', 'N', 'D', 1, 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 270, 'RIC', 'Receitas intraorçamentárias correntes', 1, 'N', 'S', 'RECEITA', 'NATUREZA', '7', '', 'N', NULL, 1, 4 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 280, 'XTR', 'Transferências recebidas', 1, 'N', 'S', 'PCASP', 'CONTA', '451', '', 'N', 'C', 1, 3 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 290, 'XTC', 'Transferências concedidas', 1, 'N', 'S', 'PCASP', 'CONTA', '351', '', 'N', 'D', 1, 3 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 300, 'XCD', 'Recebimentos extraorçamentários', 1, 'N', 'S', 'EXTRA', 'NATUREZA', 'CD', '', 'N', NULL, 1, 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 310, 'XDB', 'Pagamentos extraorçamentários', 1, 'N', 'S', 'EXTRA', 'NATUREZA', 'DB', '', 'N', NULL, 1, 1 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 320, 'XC', 'Movimento do caixa', 1, 'N', 'S', 'PCASP', 'CONTA', '111', '', 'N', 'D', 1, 3 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 330, 'XO', 'Outros', 1, 'N', 'S', '', 'NATUREZA', '', 'XC,-RDO,-RTC,-RIC,-XTR,-XCD,-RAB,-RAE,-ROK,-ROC,DPEE,DPEN,DPEP,DJUE,DJUN,DJUP,XTC,XDB,DINE,DINN,DINP,DIFE,DIFN,DIFP,DAME,DAMN,DAMP', 'N', NULL, 1, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 340, 'XOI', 'Outros recebimentos', 1, 'N', 'S', '', 'NATUREZA', '', 'XO', 'S', NULL, 1, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 350, 'XOD', 'Outros pagamentos', 1, 'N', 'S', '', 'NATUREZA', '', '-XO', 'S', NULL, 1, NULL FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 360, 'DPEE', 'Despesa paga', 1, 'N', 'S', 'DESPESA', 'NATUREZA', '31,33', '', 'N', NULL, 1, 8 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 370, 'DPEN', 'Restos não processados pagos', 1, 'N', 'S', 'RESTOS_NP', 'NATUREZA', '31,33', '', 'N', NULL, 1, 4 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 380, 'DPEP', 'Restos processados pagos', 1, 'N', 'S', 'RESTOS_P', 'NATUREZA', '31,33', '', 'N', NULL, 1, 4 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 390, 'DJUE', 'Despesa paga', 1, 'N', 'S', 'DESPESA', 'NATUREZA', '32', '', 'N', NULL, 1, 8 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 400, 'DJUN', 'Restos não processados pagos', 1, 'N', 'S', 'RESTOS_NP', 'NATUREZA', '32', '', 'N', NULL, 1, 4 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 410, 'DJUP', 'Restos processados pagos', 1, 'N', 'S', 'RESTOS_P', 'NATUREZA', '32', '', 'N', NULL, 1, 4 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 420, 'DINE', 'Despesa paga', 1, 'N', 'S', 'DESPESA', 'NATUREZA', '44', '', 'N', NULL, 1, 8 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 430, 'DINN', 'Restos não processados pagos', 1, 'N', 'S', 'RESTOS_NP', 'NATUREZA', '44', '', 'N', NULL, 1, 4 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 440, 'DINP', 'Restos processados pagos', 1, 'N', 'S', 'RESTOS_P', 'NATUREZA', '44', '', 'N', NULL, 1, 4 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 450, 'DIFE', 'Despesa paga', 1, 'N', 'S', 'DESPESA', 'NATUREZA', '45', '', 'N', NULL, 1, 8 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 460, 'DIFN', 'Restos não processados pagos', 1, 'N', 'S', 'RESTOS_NP', 'NATUREZA', '45', '', 'N', NULL, 1, 4 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 470, 'DIFP', 'Restos processados pagos', 1, 'N', 'S', 'RESTOS_P', 'NATUREZA', '45', '', 'N', NULL, 1, 4 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 480, 'DAME', 'Despesa paga', 1, 'N', 'S', 'DESPESA', 'NATUREZA', '46', '', 'N', NULL, 1, 8 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 490, 'DAMN', 'Restos não processados pagos', 1, 'N', 'S', 'RESTOS_NP', 'NATUREZA', '46', '', 'N', NULL, 1, 4 FROM RDB$DATABASE
    UNION ALL
    SELECT 'DFC', 500, 'DAMP', 'Restos processados pagos', 1, 'N', 'S', 'RESTOS_P', 'NATUREZA', '46', '', 'N', NULL, 1, 4 FROM RDB$DATABASE
) S ON (L.ENT_CODIGO IS NULL AND L.DEMONSTRATIVO = S.DEMONSTRATIVO AND L.CODIGO = S.CODIGO)
WHEN NOT MATCHED THEN INSERT (DEMONSTRATIVO, LINHA, CODIGO, TITULO, NIVEL, NEGRITO, OCULTA, BASE, DIMENSAO, ITENS, SOMA, POSITIVO, LADO, SINAL, FIGURA)
    VALUES (S.DEMONSTRATIVO, S.LINHA, S.CODIGO, S.TITULO, S.NIVEL, S.NEGRITO, S.OCULTA, S.BASE, S.DIMENSAO, S.ITENS, S.SOMA, S.POSITIVO, S.LADO, S.SINAL, S.FIGURA);
-- end of lines

-- The previous exercise's figure of each line, while the statement is read.
CREATE GLOBAL TEMPORARY TABLE TORVANE_DFC_ANTERIOR (
    CODIGO VARCHAR(20),
    VALOR NUMERIC(18, 2)
) ON COMMIT DELETE ROWS;

SET TERM ^ ;
-- The cash flows of months 1 to MES of the exercise beside the whole previous exercise: each
-- activity's receipts less its payments, their sum (the net change of cash), and the cash
-- (1.1.1) at the exercise's start and at the month's end, which the net change joins.
CREATE OR ALTER PROCEDURE DCASP_BAL_DFC (
    P1 INTEGER,
    MES INTEGER,
    EXERCICIO INTEGER,
    ENTIDADES VARCHAR(2000))
RETURNS (
    LINHA INTEGER,
    ESPECIFICACAO VARCHAR(250),
    NEGRITO INTEGER,
    EXERCICIO_ATUAL NUMERIC(15, 2),
    EXERCICIO_ANTERIOR NUMERIC(15, 2))
AS
DECLARE VARIABLE V_LISTA VARCHAR(2000);
DECLARE VARIABLE V_NEGRITO VARCHAR(1);
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('DCASP_BAL_DFC', COALESCE(CAST(:P1 AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:MES AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:EXERCICIO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:ENTIDADES AS VARCHAR(2000)), 'null'));
    V_LISTA = REPLACE(COALESCE(ENTIDADES, ''), ' ', '');
    DELETE FROM TORVANE_DFC_ANTERIOR;
    INSERT INTO TORVANE_DFC_ANTERIOR (CODIGO, VALOR)
    SELECT A.CODIGO, A.V1
      FROM TORVANE_AVALIA_DEMONSTRATIVO('DFC', :EXERCICIO - 1, 1, 12, :V_LISTA) A;
    FOR SELECT A.LINHA, A.TITULO, A.NEGRITO, A.V1, B.VALOR
        FROM TORVANE_AVALIA_DEMONSTRATIVO('DFC', :EXERCICIO, 1, :MES, :V_LISTA) A
        LEFT JOIN TORVANE_DFC_ANTERIOR B ON (B.CODIGO = A.CODIGO)
        ORDER BY A.LINHA
        INTO :LINHA, :ESPECIFICACAO, :V_NEGRITO, :EXERCICIO_ATUAL, :EXERCICIO_ANTERIOR
    DO
    BEGIN
        NEGRITO = IIF(V_NEGRITO = 'S', 1, 0);
        SUSPEND;
    END
END^
SET TERM ; ^

GRANT ALL ON TORVANE_DFC_ANTERIOR TO PROCEDURE DCASP_BAL_DFC;
GRANT ALL ON TORVANE_DFC_ANTERIOR TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE TORVANE_AVALIA_DEMONSTRATIVO TO PROCEDURE DCASP_BAL_DFC;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE DCASP_BAL_DFC;
GRANT EXECUTE ON PROCEDURE DCASP_BAL_DFC TO ROLE SUBADMIN;
