-- The monthly statement of the pension regime (tag 217, SP_REL_DEMONSTRATIVO_MENSAL): the revenue
-- the listed entities realised in the month beside the expense they committed in it, face to
-- face line by line. Its lines are the year's own codes: each revenue item of the
-- forecast (its nature, as R_RUBRICA "1.2.1.8.01.1.1", and description) with what the entries
-- of the month realised less their restitutions (TORVANE_RECEITA_REALIZADA), and each element of
-- expense of the appropriations (category, group, modality and element, "3.1.90.01", named by
-- the exercise's register of natures or the national one) with what the month committed less
-- its annulments (TORVANE_EXECUCAO_DOTACAO); a line of no figure is left out. So a pension
-- regime's contributions, investment income, benefits (3.1.90.01, 3.1.90.03) and administration
-- print under their own codes; the totals of the print are the month's revenue and expense.
-- Every line is of level 1.

-- The lines of each side of one call, numbered in their order, before they are set face to face.
CREATE GLOBAL TEMPORARY TABLE TORVANE_DEMONSTRATIVO_MENSAL_L (
    LADO VARCHAR(1),
    POSICAO INTEGER,
    RUBRICA VARCHAR(20),
    DESCRICAO VARCHAR(250),
    VALOR NUMERIC(15, 2)
) ON COMMIT DELETE ROWS;

SET TERM ^ ;
CREATE OR ALTER PROCEDURE SP_REL_DEMONSTRATIVO_MENSAL (
    EXERCICIO INTEGER,
    MES INTEGER,
    ENTIDADES VARCHAR(2000))
RETURNS (
    LINHA INTEGER,
    R_NIVEL INTEGER,
    R_RUBRICA VARCHAR(20),
    R_DESCRICAO VARCHAR(250),
    R_VALOR NUMERIC(15, 2),
    D_NIVEL INTEGER,
    D_RUBRICA VARCHAR(20),
    D_DESCRICAO VARCHAR(250),
    D_VALOR NUMERIC(15, 2))
AS
DECLARE VARIABLE V_LISTA VARCHAR(2000);
DECLARE VARIABLE V_POSICAO INTEGER;
DECLARE VARIABLE V_RUBRICA VARCHAR(20);
DECLARE VARIABLE V_DESCRICAO VARCHAR(250);
DECLARE VARIABLE V_VALOR NUMERIC(15, 2);
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('SP_REL_DEMONSTRATIVO_MENSAL', COALESCE(CAST(:EXERCICIO AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:MES AS VARCHAR(2000)), 'null') || ', ' || COALESCE(CAST(:ENTIDADES AS VARCHAR(2000)), 'null'));
    V_LISTA = REPLACE(COALESCE(ENTIDADES, ''), ' ', '');
    DELETE FROM TORVANE_DEMONSTRATIVO_MENSAL_L;

    -- The revenue realised in the month, by nature of the forecast's items.
    V_POSICAO = 0;
    FOR SELECT X.RUBRICA, MAX(X.DESCRICAO), SUM(X.VALOR)
          FROM (SELECT TRIM(TRAILING '.' FROM
                           COALESCE(TRIM(R.REO_CATECONOMICA) || '.', '')
                           || COALESCE(TRIM(R.REO_FONTE) || '.', '')
                           || COALESCE(TRIM(R.REO_SUBFONTE) || '.', '')
                           || COALESCE(TRIM(R.REO_RUBRICA) || '.', '')
                           || COALESCE(TRIM(R.REO_ALINEA) || '.', '')
                           || COALESCE(TRIM(R.REO_SUBALINEA) || '.', '')
                           || COALESCE(TRIM(R.REO_SUBALINEA1) || '.', '')
                           || COALESCE(TRIM(R.REO_SUBALINEA2), '')) AS RUBRICA,
                       R.REO_DESCRICAO AS DESCRICAO,
                       COALESCE((SELECT SUM(Z.REALIZADO) FROM TORVANE_RECEITA_REALIZADA Z
                                  WHERE Z.EXE_ANO = R.EXE_ANO AND Z.ENT_CODIGO = R.ENT_CODIGO
                                    AND Z.REO_CODIGO = R.REO_CODREDUZIDO
                                    AND Z.MES = :MES), 0) AS VALOR
                  FROM TBO_RECEITA R
                 WHERE R.EXE_ANO = :EXERCICIO
                   AND POSITION(',' || R.ENT_CODIGO || ',' IN :V_LISTA) > 0
                   AND COALESCE(R.REO_ANAL, 'S') = 'S') X
         GROUP BY X.RUBRICA
        HAVING SUM(X.VALOR) <> 0
         ORDER BY X.RUBRICA
          INTO :V_RUBRICA, :V_DESCRICAO, :V_VALOR
    DO
    BEGIN
        V_POSICAO = V_POSICAO + 1;
        INSERT INTO TORVANE_DEMONSTRATIVO_MENSAL_L (LADO, POSICAO, RUBRICA, DESCRICAO, VALOR)
        VALUES ('R', :V_POSICAO, :V_RUBRICA, :V_DESCRICAO, :V_VALOR);
    END

    -- The expense committed in the month, by element.
    V_POSICAO = 0;
    FOR SELECT X.NATUREZA, SUM(X.EMP_PER)
          FROM TORVANE_EXECUCAO_DOTACAO(:EXERCICIO, :MES, :MES, :V_LISTA) X
         GROUP BY X.NATUREZA
        HAVING SUM(X.EMP_PER) <> 0
         ORDER BY X.NATUREZA
          INTO :V_RUBRICA, :V_VALOR
    DO
    BEGIN
        V_POSICAO = V_POSICAO + 1;
        V_DESCRICAO = NULL;
        SELECT N.DESCRICAO FROM TORVANE_NATUREZA_DESPESA(:EXERCICIO, REPLACE(:V_RUBRICA, '.', '')) N
          INTO :V_DESCRICAO;
        INSERT INTO TORVANE_DEMONSTRATIVO_MENSAL_L (LADO, POSICAO, RUBRICA, DESCRICAO, VALOR)
        VALUES ('D', :V_POSICAO, :V_RUBRICA, :V_DESCRICAO, :V_VALOR);
    END

    -- Face to face: line N of the revenue beside line N of the expense.
    FOR SELECT DISTINCT L.POSICAO FROM TORVANE_DEMONSTRATIVO_MENSAL_L L ORDER BY 1
          INTO :LINHA
    DO
    BEGIN
        R_NIVEL = NULL; R_RUBRICA = NULL; R_DESCRICAO = NULL; R_VALOR = NULL;
        D_NIVEL = NULL; D_RUBRICA = NULL; D_DESCRICAO = NULL; D_VALOR = NULL;
        SELECT 1, L.RUBRICA, L.DESCRICAO, L.VALOR FROM TORVANE_DEMONSTRATIVO_MENSAL_L L
         WHERE L.LADO = 'R' AND L.POSICAO = :LINHA
          INTO :R_NIVEL, :R_RUBRICA, :R_DESCRICAO, :R_VALOR;
        SELECT 1, L.RUBRICA, L.DESCRICAO, L.VALOR FROM TORVANE_DEMONSTRATIVO_MENSAL_L L
         WHERE L.LADO = 'D' AND L.POSICAO = :LINHA
          INTO :D_NIVEL, :D_RUBRICA, :D_DESCRICAO, :D_VALOR;
        SUSPEND;
    END
END^
SET TERM ; ^

GRANT ALL ON TORVANE_DEMONSTRATIVO_MENSAL_L TO ROLE SUBADMIN;
GRANT ALL ON TORVANE_DEMONSTRATIVO_MENSAL_L TO PROCEDURE SP_REL_DEMONSTRATIVO_MENSAL;
GRANT SELECT ON TBO_RECEITA TO PROCEDURE SP_REL_DEMONSTRATIVO_MENSAL;
GRANT SELECT ON TORVANE_RECEITA_REALIZADA TO PROCEDURE SP_REL_DEMONSTRATIVO_MENSAL;
GRANT EXECUTE ON PROCEDURE TORVANE_EXECUCAO_DOTACAO TO PROCEDURE SP_REL_DEMONSTRATIVO_MENSAL;
GRANT EXECUTE ON PROCEDURE TORVANE_NATUREZA_DESPESA TO PROCEDURE SP_REL_DEMONSTRATIVO_MENSAL;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE SP_REL_DEMONSTRATIVO_MENSAL;
GRANT EXECUTE ON PROCEDURE SP_REL_DEMONSTRATIVO_MENSAL TO ROLE SUBADMIN;
