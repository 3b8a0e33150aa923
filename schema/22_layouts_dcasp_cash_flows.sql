-- The Demonstração dos Fluxos de Caixa of the DCASP computed from declared lines
-- (TORVANE_AVALIA_DEMONSTRATIVO): the operating, investing and financing flows of the months 1 to
-- MES and the cash at the exercise's start and at the month's end, beside the whole previous
-- exercise. The lines are written by tools/gen-layout-seed.py from
-- tools/layouts/dcasp_fluxos_caixa.py into 22_layouts_dcasp_cash_flows_lines.sql at build time;
-- docs/areas/statements.md describes them.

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
