-- The budget-law annexes computed from their layouts (schema/22_layouts.sql) over the budget and
-- its execution. The shipped lines follow Lei 4.320/1964 with the categories of Portaria
-- Interministerial 163/2001; an entity's own lines replace them (docs/areas/statements.md). The
-- lines are written by tools/gen-layout-seed.py from tools/layouts/budget_law.py into
-- 22_layouts_budget_law_lines.sql at build time.

SET TERM ^ ;
-- Annex 1: revenue by economic category and origin beside expense by category and group. With
-- P5 1 (the execution, as the reports call it) the revenue realised and the expense committed
-- (less annulments) up to month MES; otherwise the initial forecast and appropriation. Each
-- side's detail lines alone carry figures, so the print's totals add them once.
CREATE OR ALTER PROCEDURE ORC_ANEXO1 (
    MES INTEGER,
    EXERCICIO INTEGER,
    ENTIDADE INTEGER,
    CONSOLIDADO INTEGER,
    P5 INTEGER,
    MODELO_ANEXO1 VARCHAR(10),
    ENTIDADES VARCHAR(2000))
RETURNS (
    LINHA INTEGER,
    NIVEL INTEGER,
    R_ESPECIFICACAO VARCHAR(250),
    R_VALOR NUMERIC(15, 2),
    D_ESPECIFICACAO VARCHAR(250),
    D_VALOR NUMERIC(15, 2))
AS
DECLARE VARIABLE V_COLUNA INTEGER;
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('ORC_ANEXO1', COALESCE(CAST(:MES AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:EXERCICIO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:ENTIDADE AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:CONSOLIDADO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:P5 AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:MODELO_ANEXO1 AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:ENTIDADES AS VARCHAR(2000)), 'null'));
    V_COLUNA = IIF(P5 = 1, 4, 1);
    FOR SELECT L.LINHA, COALESCE(L.E_NIVEL, L.D_NIVEL), L.E_TITULO, L.E_VALOR, L.D_TITULO,
               L.D_VALOR
        FROM TORVANE_DEMONSTRATIVO_LADOS('ANEXO1_RECEITA', 'ANEXO1_DESPESA', :V_COLUNA,
                                         :V_COLUNA, :EXERCICIO, 1, :MES, :ENTIDADES,
                                         :ENTIDADE) L
        INTO :LINHA, :NIVEL, :R_ESPECIFICACAO, :R_VALOR, :D_ESPECIFICACAO, :D_VALOR
    DO
        SUSPEND;
END^

-- Annex 1's summary: current and capital revenue and expense, the deficit or the surplus, and
-- the two totals, which agree.
CREATE OR ALTER PROCEDURE RESUMO (
    MES INTEGER,
    EXERCICIO INTEGER,
    ENTIDADE INTEGER,
    CONSOLIDADO INTEGER,
    P5 INTEGER,
    P6 INTEGER,
    ENTIDADES VARCHAR(2000))
RETURNS (
    LINHA INTEGER,
    R_ESPECIFICACAO VARCHAR(250),
    R_VALOR NUMERIC(15, 2),
    D_ESPECIFICACAO VARCHAR(250),
    D_VALOR NUMERIC(15, 2))
AS
DECLARE VARIABLE V_COLUNA INTEGER;
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('RESUMO', COALESCE(CAST(:MES AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:EXERCICIO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:ENTIDADE AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:CONSOLIDADO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:P5 AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:P6 AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:ENTIDADES AS VARCHAR(2000)), 'null'));
    V_COLUNA = IIF(P5 = 1, 4, 1);
    FOR SELECT L.LINHA, L.E_TITULO, IIF(TRIM(COALESCE(L.E_TITULO, '')) = '', NULL, L.E_VALOR),
               L.D_TITULO, L.D_VALOR
        FROM TORVANE_DEMONSTRATIVO_LADOS('ANEXO1_RESUMO_RECEITA', 'ANEXO1_RESUMO_DESPESA',
                                         :V_COLUNA, :V_COLUNA, :EXERCICIO, 1, :MES, :ENTIDADES,
                                         :ENTIDADE) L
        INTO :LINHA, :R_ESPECIFICACAO, :R_VALOR, :D_ESPECIFICACAO, :D_VALOR
    DO
        SUSPEND;
END^
SET TERM ; ^

GRANT EXECUTE ON PROCEDURE TORVANE_DEMONSTRATIVO_LADOS TO PROCEDURE ORC_ANEXO1;
GRANT EXECUTE ON PROCEDURE TORVANE_DEMONSTRATIVO_LADOS TO PROCEDURE RESUMO;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE ORC_ANEXO1;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE RESUMO;
GRANT EXECUTE ON PROCEDURE ORC_ANEXO1 TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE RESUMO TO ROLE SUBADMIN;
