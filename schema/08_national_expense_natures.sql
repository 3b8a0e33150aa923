-- The standard expense natures (Portaria Interministerial STN/SOF 163/2001, as updated, in the
-- Treasury's list of natures of the MSC layout), kept once for every exercise:
-- TI_DESPESA_PADRAO the natures by category, group, modality and element (DES_C2 '0' and DES_C3,
-- DES_C4 '00' for the levels above), TI_DESPESA_SUBELEMENTO_PADRAO the sub-elements of those
-- natures (DES_C5), TI_ELEMENTO_PADRAO each element and TI_SUBELEMENTO_PADRAO each element and
-- sub-element pair, with one title. The rows come from data/national/expense_natures.csv and
-- expense_natures_kept.csv through tools/gen-national-expense-natures.py, which the build runs
-- into 08_national_expense_natures_rows.sql, applied next. An exercise receives them when it is
-- created (SP_CARREGA_REGISTROS_NACIONAIS, schema/08_national_years.sql): the elements into
-- TI_ELEMENTO and the pairs into TI_SUBELEMENTO for each state version, and from 2025 the
-- natures, sub-elements among them, into TI_DESPESA. A row goes in only where it is missing, so
-- edited rows stay as they are.
CREATE TABLE TI_ELEMENTO_PADRAO (
    ELDE_CODIGO VARCHAR(10) NOT NULL,
    ELDE_DESCRICAO VARCHAR(250),
    CONSTRAINT PK_TI_ELEMENTO_PADRAO PRIMARY KEY (ELDE_CODIGO)
);

CREATE TABLE TI_DESPESA_PADRAO (
    DES_C1 VARCHAR(2) NOT NULL,
    DES_C2 VARCHAR(2) NOT NULL,
    DES_C3 VARCHAR(2) NOT NULL,
    DES_C4 VARCHAR(2) NOT NULL,
    DESCRICAO VARCHAR(250),
    CONSTRAINT PK_TI_DESPESA_PADRAO PRIMARY KEY (DES_C1, DES_C2, DES_C3, DES_C4)
);

GRANT ALL ON TI_ELEMENTO_PADRAO TO ROLE SUBADMIN;
GRANT ALL ON TI_DESPESA_PADRAO TO ROLE SUBADMIN;


CREATE TABLE TI_DESPESA_SUBELEMENTO_PADRAO (
    DES_C1 VARCHAR(2) NOT NULL,
    DES_C2 VARCHAR(2) NOT NULL,
    DES_C3 VARCHAR(2) NOT NULL,
    DES_C4 VARCHAR(2) NOT NULL,
    DES_C5 VARCHAR(2) NOT NULL,
    DESCRICAO VARCHAR(250),
    CONSTRAINT PK_TI_DESPESA_SUBELEM_PADRAO PRIMARY KEY (DES_C1, DES_C2, DES_C3, DES_C4, DES_C5)
);

CREATE TABLE TI_SUBELEMENTO_PADRAO (
    SUB_ELEMENTO VARCHAR(10) NOT NULL,
    SUB_SUBELEMENTO VARCHAR(10) NOT NULL,
    SUB_DESCRICAO VARCHAR(250),
    CONSTRAINT PK_TI_SUBELEMENTO_PADRAO PRIMARY KEY (SUB_ELEMENTO, SUB_SUBELEMENTO)
);

GRANT ALL ON TI_DESPESA_SUBELEMENTO_PADRAO TO ROLE SUBADMIN;
GRANT ALL ON TI_SUBELEMENTO_PADRAO TO ROLE SUBADMIN;

SET TERM ^ ;
-- Element 98 was shipped with the title of the compensations to the RGPS, which the list gives
-- to element 86; the year-less row is set right where it kept that title. The exercises already
-- holding it keep their rows.
UPDATE TI_ELEMENTO_PADRAO SET ELDE_DESCRICAO = 'Despesa do Orçamento de Investimento'
 WHERE ELDE_CODIGO = '98' AND ELDE_DESCRICAO = 'Compensações ao RGPS'^

-- The expense-nature view the nature search reads ("naturezadespesa/"), year-less: one row per
-- standard nature of TI_DESPESA_PADRAO (sub-element '00') and of TI_DESPESA_SUBELEMENTO_PADRAO,
-- numbered after the last CAT_CODREDUZIDO, with its category, group, element and sub-element
-- (CAT_CATECONOMICA, CAT_SUBCATECONOMICA, CAT_ELEMENTO, CAT_SUBELEMENTO; the modality is in the
-- codes), the code dotted ("3.3.90.39.00") and plain ("33903900"), analytic 'S' from the element
-- level down. With EXERCICIO, the natures of that exercise's
-- TI_DESPESA (from 2025, the entity's sub-elements among them) join the standard ones. A
-- nature whose code the view holds is left as it is, so the entity's own rows stay.
-- Every nature of the view also has its row of the expense categories (TI_CATEGORIA) under the
-- same reduced code, so an appropriation's CAT_CODREDUZIDO picked from the search names a
-- category: the six parts of DES_C1 to DES_C6 (category, group, modality, element, sub-element,
-- '00'), the title and whether it is analytic. A reduced code TI_CATEGORIA already holds keeps
-- its row; a new nature is numbered after the last code of either table.
CREATE OR ALTER PROCEDURE TORVANE_CARREGA_CATEGORIAS (
    EXERCICIO INTEGER = NULL)
AS
DECLARE VARIABLE C1 VARCHAR(2);
DECLARE VARIABLE C2 VARCHAR(2);
DECLARE VARIABLE C3 VARCHAR(2);
DECLARE VARIABLE C4 VARCHAR(2);
DECLARE VARIABLE C5 VARCHAR(2);
DECLARE VARIABLE DESCRICAO VARCHAR(250);
DECLARE VARIABLE CODIGO VARCHAR(30);
DECLARE VARIABLE NOVO INTEGER;
DECLARE VARIABLE ULTIMO INTEGER;
BEGIN
    SELECT COALESCE(MAX(CAT_CODREDUZIDO), 0) FROM TI_CATEGORIA_VIEW INTO :NOVO;
    SELECT COALESCE(MAX(CAT_CODREDUZIDO), 0) FROM TI_CATEGORIA INTO :ULTIMO;
    ULTIMO = MAXVALUE(NOVO, ULTIMO);
    FOR SELECT N.C1, N.C2, N.C3, N.C4, N.C5, N.DESCRICAO
          FROM (SELECT 0 ORIGEM, P.DES_C1 C1, P.DES_C2 C2, P.DES_C3 C3, P.DES_C4 C4,
                       CAST('00' AS VARCHAR(2)) C5, P.DESCRICAO
                  FROM TI_DESPESA_PADRAO P
                UNION ALL
                SELECT 0, S.DES_C1, S.DES_C2, S.DES_C3, S.DES_C4, S.DES_C5, S.DESCRICAO
                  FROM TI_DESPESA_SUBELEMENTO_PADRAO S
                UNION ALL
                SELECT 1, D.DES_C1, D.DES_C2, D.DES_C3, D.DES_C4, D.DES_C5, D.DESCRICAO
                  FROM TI_DESPESA D
                 WHERE D.EXE_ANO = :EXERCICIO) N
         ORDER BY N.ORIGEM, N.C1, N.C2, N.C3, N.C4, N.C5
        INTO :C1, :C2, :C3, :C4, :C5, :DESCRICAO
    DO
    BEGIN
        CODIGO = C1 || '.' || C2 || '.' || C3 || '.' || C4 || '.' || C5;
        NOVO = NULL;
        SELECT FIRST 1 V.CAT_CODREDUZIDO FROM TI_CATEGORIA_VIEW V
         WHERE V.CODIGO_FORMATADO = :CODIGO
         ORDER BY V.CAT_CODREDUZIDO
          INTO :NOVO;
        IF (NOVO IS NULL) THEN
        BEGIN
            ULTIMO = ULTIMO + 1;
            NOVO = ULTIMO;
            INSERT INTO TI_CATEGORIA_VIEW (CAT_CODREDUZIDO, CAT_CATECONOMICA,
                CAT_SUBCATECONOMICA, CAT_ELEMENTO, CAT_SUBELEMENTO, CAT_ITEM, CAT_SUBITEM,
                CAT_DESCRICAO, CAT_ANALITICA, CODIGO_FORMATADO, CODIGO_FORMATADO2)
            VALUES (:NOVO, :C1, :C2, :C4, :C5, NULL, NULL, :DESCRICAO,
                IIF(:C4 = '00', 'N', 'S'), :CODIGO, :C1 || :C2 || :C3 || :C4 || :C5);
        END
        IF (NOT EXISTS (SELECT 1 FROM TI_CATEGORIA C WHERE C.CAT_CODREDUZIDO = :NOVO)) THEN
            INSERT INTO TI_CATEGORIA (CAT_CODREDUZIDO, CAT_CATECONOMICA, CAT_SUBCATECONOMICA,
                CAT_ELEMENTO, CAT_SUBELEMENTO, CAT_ITEM, CAT_SUBITEM, CAT_DESCRICAO,
                CAT_ANALITICA)
            VALUES (:NOVO, :C1, :C2, :C3, :C4, :C5, '00', :DESCRICAO, IIF(:C4 = '00', 'N', 'S'));
    END
END^

SET TERM ; ^

GRANT SELECT ON TI_DESPESA_PADRAO TO PROCEDURE TORVANE_CARREGA_CATEGORIAS;
GRANT SELECT ON TI_DESPESA_SUBELEMENTO_PADRAO TO PROCEDURE TORVANE_CARREGA_CATEGORIAS;
GRANT SELECT ON TI_DESPESA TO PROCEDURE TORVANE_CARREGA_CATEGORIAS;
GRANT ALL ON TI_CATEGORIA_VIEW TO PROCEDURE TORVANE_CARREGA_CATEGORIAS;
GRANT ALL ON TI_CATEGORIA TO PROCEDURE TORVANE_CARREGA_CATEGORIAS;
GRANT EXECUTE ON PROCEDURE TORVANE_CARREGA_CATEGORIAS TO ROLE SUBADMIN;
