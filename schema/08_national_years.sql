-- How the national registers kept once (schema/08_national_expense_natures.sql,
-- schema/08_national_sources.sql) reach an exercise: SP_CARREGA_REGISTROS_NACIONAIS copies into
-- one exercise what its year reads, for each state version ("MS", "MT" and the empty one of
-- an installation of another state):
-- - up to 2024 the expense elements (TI_ELEMENTO);
-- - from 2025 the expense natures (TI_DESPESA, sub-element '00');
-- - the year-less nature view the nature search reads (TI_CATEGORIA_VIEW) and the expense
--   categories under its reduced codes (TI_CATEGORIA), for every year, with the natures of
--   the exercise's TI_DESPESA;
-- - from 2023 the funding sources (TBO_FONTERECURSOS, uses 1 and 2, breakdown 0) and their
--   national classification (TBO_FONTERECURSOS_STN).
-- A row goes in only where the exercise has none with its key, so the entity's own rows stay
-- as they are. A new exercise gets them as it is inserted into CON_EXERCICIO; the exercises a
-- database already holds get them when the schema is applied.
SET TERM ^ ;
CREATE OR ALTER PROCEDURE SP_CARREGA_REGISTROS_NACIONAIS (
    EXERCICIO INTEGER)
AS
DECLARE VARIABLE VERSAO VARCHAR(2);
DECLARE VARIABLE ESTADO INTEGER;
DECLARE VARIABLE IDUSO INTEGER;
DECLARE VARIABLE COD_FONTE VARCHAR(3);
DECLARE VARIABLE DESCRICAO VARCHAR(250);
DECLARE VARIABLE NOVO_ID INTEGER;
BEGIN
    IF (EXERCICIO IS NULL) THEN
        EXIT;
    ESTADO = 1;
    WHILE (ESTADO <= 3) DO
    BEGIN
        VERSAO = DECODE(ESTADO, 1, 'MS', 2, 'MT', '');
        ESTADO = ESTADO + 1;

        IF (EXERCICIO <= 2024) THEN
            INSERT INTO TI_ELEMENTO (ELDE_CODIGO, EXE_ANO, VERSAO_ESTADO, ELDE_DESCRICAO)
            SELECT P.ELDE_CODIGO, :EXERCICIO, :VERSAO, P.ELDE_DESCRICAO
              FROM TI_ELEMENTO_PADRAO P
             WHERE NOT EXISTS (SELECT 1 FROM TI_ELEMENTO E
                                WHERE E.ELDE_CODIGO = P.ELDE_CODIGO AND E.EXE_ANO = :EXERCICIO
                                  AND E.VERSAO_ESTADO = :VERSAO);

        IF (EXERCICIO >= 2023) THEN
        BEGIN
            IDUSO = 1;
            WHILE (IDUSO <= 2) DO
            BEGIN
                FOR SELECT P.COD_FONTE, P.DESCRICAO FROM TBO_FONTERECURSOS_PADRAO P
                    ORDER BY P.COD_FONTE
                    INTO :COD_FONTE, :DESCRICAO
                DO
                BEGIN
                    IF (NOT EXISTS (SELECT 1 FROM TBO_FONTERECURSOS F
                                     WHERE F.EXE_ANO = :EXERCICIO AND F.IDUSO = :IDUSO
                                       AND F.COD_FONTE = :COD_FONTE
                                       AND COALESCE(F.COD_DESDOBRAMENTO, 0) = 0
                                       AND F.VERSAO_ESTADO = :VERSAO)) THEN
                    BEGIN
                        SELECT COALESCE(MAX(ID), 0) + 1 FROM TBO_FONTERECURSOS INTO :NOVO_ID;
                        INSERT INTO TBO_FONTERECURSOS (ID, EXE_ANO, IDUSO, COD_FONTE,
                            COD_DESDOBRAMENTO, VERSAO_ESTADO, DESCRICAO, DESC_DESDOBRAMENTO,
                            RETENCAO_EXTRA, ATIVO, DETALHAMENTO)
                        VALUES (:NOVO_ID, :EXERCICIO, :IDUSO, :COD_FONTE, 0, :VERSAO, :DESCRICAO,
                            :DESCRICAO, 'N', 'S', 0);
                    END
                    IF (NOT EXISTS (SELECT 1 FROM TBO_FONTERECURSOS_STN S
                                     WHERE S.EXE_ANO = :EXERCICIO
                                       AND S.FONTE_RECURSOS = :IDUSO || :COD_FONTE
                                       AND COALESCE(S.DESDOBRAMENTO_FONTE, 0) = 0
                                       AND S.VERSAO_ESTADO = :VERSAO)) THEN
                    BEGIN
                        SELECT COALESCE(MAX(ID), 0) + 1 FROM TBO_FONTERECURSOS_STN INTO :NOVO_ID;
                        INSERT INTO TBO_FONTERECURSOS_STN (ID, EXE_ANO, VERSAO_ESTADO, FONTE,
                            FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRGRP_DESCRICAO,
                            DRESP_CODIGO, DRESP_DESCRICAO, DESTREC_CODIGO, DESCRICAO, ALTERACAO,
                            PADRAO, DETALHAMENTO, FONTE_DESCRICAO)
                        VALUES (:NOVO_ID, :EXERCICIO, :VERSAO, :IDUSO || :COD_FONTE,
                            :IDUSO || :COD_FONTE, 0, :IDUSO,
                            IIF(:IDUSO = 1, 'Recursos do Exercício Corrente',
                                'Recursos de Exercícios Anteriores'),
                            CAST(:COD_FONTE AS INTEGER), :DESCRICAO, '0000', :DESCRICAO, 0, 1, 0,
                            :DESCRICAO);
                    END
                END
                IDUSO = IDUSO + 1;
            END
        END
    END

    IF (EXERCICIO >= 2025) THEN
        INSERT INTO TI_DESPESA (EXE_ANO, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5, DESCRICAO)
        SELECT :EXERCICIO, P.DES_C1, P.DES_C2, P.DES_C3, P.DES_C4, '00', P.DESCRICAO
          FROM TI_DESPESA_PADRAO P
         WHERE NOT EXISTS (SELECT 1 FROM TI_DESPESA D
                            WHERE D.EXE_ANO = :EXERCICIO AND D.DES_C1 = P.DES_C1
                              AND D.DES_C2 = P.DES_C2 AND D.DES_C3 = P.DES_C3
                              AND D.DES_C4 = P.DES_C4 AND D.DES_C5 = '00');

    EXECUTE PROCEDURE TORVANE_CARREGA_CATEGORIAS(:EXERCICIO);
END^

CREATE OR ALTER TRIGGER CON_EXERCICIO_REGISTROS_AI FOR CON_EXERCICIO
ACTIVE AFTER INSERT POSITION 10
AS
BEGIN
    EXECUTE PROCEDURE SP_CARREGA_REGISTROS_NACIONAIS(NEW.EXE_ANO);
END^

EXECUTE BLOCK AS
DECLARE VARIABLE ANO INTEGER;
BEGIN
    FOR SELECT EXE_ANO FROM CON_EXERCICIO INTO :ANO DO
        EXECUTE PROCEDURE SP_CARREGA_REGISTROS_NACIONAIS(:ANO);
END^
SET TERM ; ^

GRANT SELECT ON TI_ELEMENTO_PADRAO TO PROCEDURE SP_CARREGA_REGISTROS_NACIONAIS;
GRANT SELECT ON TI_DESPESA_PADRAO TO PROCEDURE SP_CARREGA_REGISTROS_NACIONAIS;
GRANT SELECT ON TBO_FONTERECURSOS_PADRAO TO PROCEDURE SP_CARREGA_REGISTROS_NACIONAIS;
GRANT ALL ON TI_ELEMENTO TO PROCEDURE SP_CARREGA_REGISTROS_NACIONAIS;
GRANT ALL ON TI_DESPESA TO PROCEDURE SP_CARREGA_REGISTROS_NACIONAIS;
GRANT ALL ON TBO_FONTERECURSOS TO PROCEDURE SP_CARREGA_REGISTROS_NACIONAIS;
GRANT ALL ON TBO_FONTERECURSOS_STN TO PROCEDURE SP_CARREGA_REGISTROS_NACIONAIS;
GRANT EXECUTE ON PROCEDURE TORVANE_CARREGA_CATEGORIAS TO PROCEDURE SP_CARREGA_REGISTROS_NACIONAIS;
GRANT EXECUTE ON PROCEDURE SP_CARREGA_REGISTROS_NACIONAIS TO TRIGGER CON_EXERCICIO_REGISTROS_AI;
GRANT EXECUTE ON PROCEDURE SP_CARREGA_REGISTROS_NACIONAIS TO ROLE SUBADMIN;
