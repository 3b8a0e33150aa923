-- The printed notes of liquidations and of their annulments: stand-ins of the customers'
-- selectable procedures CON_NOTA_LIQUIDACAO and CON_NOTA_LIQUIDACAO_ANULACAO (computed from the
-- liquidations and annulments this server writes) and CON_RELAT_FISCAL_ASSIN_S (the rows of its
-- own table within its arguments). The withholdings of the notes of exercises up to 2018 come
-- from VALIDA_CONTRAPARTIDA_DESPESA (16_treasury_validation.sql).

-- The liquidation note (report tag 47): one row per liquidation printed, computed from the
-- liquidations, their commitments, appropriations and creditors. LIQ_TIPO is 'Liquidação de
-- Restos a Pagar' for a liquidation of restos a pagar (CON_LIQUIDACAO_RESTOS, read through
-- EXECUTE STATEMENT because its tables are declared by a later subsystem), whose commitment
-- comes from the year EMP_ANO2 (0 for a liquidation of the exercise); NLIQ orders the
-- liquidations of a commitment. DES_ELEMENTO is the element "3.3.90.30" of the appropriation,
-- DES_ORG and DES_UNID its organ and unit, whose signatories sign the note.
-- Arguments: entity, exercise, the commitment numbers, the years of restos commitments, the
-- liquidation numbers and the dates (a null date or an upper bound of 0 leaves that end open).
-- Liquidations of the exercise always; of restos only when their year is within the years.
SET TERM ^ ;
CREATE OR ALTER PROCEDURE CON_NOTA_LIQUIDACAO (
    ENTIDADE INTEGER,
    EXERCICIO INTEGER,
    EMP1 INTEGER,
    EMP2 INTEGER,
    EMPANO1 INTEGER,
    EMPANO2 INTEGER,
    LIQ1 INTEGER,
    LIQ2 INTEGER,
    DATA1 DATE,
    DATA2 DATE)
RETURNS (
    ENT_CODIGO INTEGER,
    EXE_ANO INTEGER,
    EMP_NUMERO INTEGER,
    EMP_N_EMPENHO INTEGER,
    EMP_ANO2 INTEGER,
    NLIQ INTEGER,
    LIQ_NUMERO INTEGER,
    LIQ_DATA DATE,
    LIQ_VALOR NUMERIC(15, 2),
    LIQ_HISTORICO VARCHAR(4000),
    LIQ_TIPO VARCHAR(40),
    DES_ELEMENTO VARCHAR(20),
    DES_SUBELEMENTO VARCHAR(10),
    LVR_RAZAO_FINANCEIRO INTEGER,
    DES_ORG VARCHAR(10),
    DES_UNID VARCHAR(10),
    CRE_CODIGO INTEGER,
    CRE_NOME VARCHAR(250),
    DOTACAO VARCHAR(250),
    EMP_VALOR NUMERIC(15, 2))
AS
BEGIN
    FOR SELECT L.ENT_CODIGO, L.EXE_ANO, L.EMP_N_EMPENHO, L.EMP_N_EMPENHO, 0, L.LIQ_NUMERO,
               L.LIQ_NUMERO, L.LIQ_DATA, L.LIQ_VALOR, L.LIQ_HISTORICO, 'Liquidação Normal',
               LEFT(D.DES_C1 || '.' || D.DES_C2 || '.' || D.DES_C3 || '.' || D.DES_C4, 20),
               E.DES_SUBELEMENTO, L.LVR_RAZAO_FINANCEIRO, D.DES_ORGAO, D.DES_UNIDADE,
               E.CRE_CODIGO, C.CRE_NOME,
               D.DES_DOTACAO,
               E.EMP_VALOR
        FROM CON_LIQUIDACAO L
        JOIN CON_EMPENHO E ON (E.EMP_N_EMPENHO = L.EMP_N_EMPENHO AND E.ENT_CODIGO = L.ENT_CODIGO
                               AND E.EXE_ANO = L.EXE_ANO)
        LEFT JOIN TBO_DESPESA D ON (D.ID = E.ID_DESPESA)
        LEFT JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)
        WHERE L.ENT_CODIGO = :ENTIDADE AND L.EXE_ANO = :EXERCICIO
          AND (:EMP1 IS NULL OR L.EMP_N_EMPENHO >= :EMP1)
          AND (:EMP2 IS NULL OR :EMP2 = 0 OR L.EMP_N_EMPENHO <= :EMP2)
          AND (:LIQ1 IS NULL OR L.LIQ_NUMERO >= :LIQ1)
          AND (:LIQ2 IS NULL OR :LIQ2 = 0 OR L.LIQ_NUMERO <= :LIQ2)
          AND (:DATA1 IS NULL OR L.LIQ_DATA >= :DATA1)
          AND (:DATA2 IS NULL OR L.LIQ_DATA <= :DATA2)
        INTO :ENT_CODIGO, :EXE_ANO, :EMP_NUMERO, :EMP_N_EMPENHO, :EMP_ANO2, :NLIQ, :LIQ_NUMERO,
             :LIQ_DATA, :LIQ_VALOR, :LIQ_HISTORICO, :LIQ_TIPO, :DES_ELEMENTO, :DES_SUBELEMENTO,
             :LVR_RAZAO_FINANCEIRO, :DES_ORG, :DES_UNID, :CRE_CODIGO, :CRE_NOME, :DOTACAO,
             :EMP_VALOR
    DO
        SUSPEND;

    FOR EXECUTE STATEMENT (
        'SELECT L.ENT_CODIGO, L.EXE_ANO, L.EMP_N_EMPENHO, L.EMP_N_EMPENHO, L.EMP_ANO,'
        || ' L.LIQ_NUMERO, L.LIQ_NUMERO, L.LIQ_DATA, L.LIQ_VALOR, L.LIQ_HISTORICO,'
        || ' ''Liquidação de Restos a Pagar'','
        || ' LEFT(E.DES_C1 || ''.'' || E.DES_C2 || ''.'' || E.DES_C3 || ''.'' || E.DES_C4, 20),'
        || ' E.DES_SUBELEMENTO, L.LVR_RAZAO_FINANCEIRO, E.DES_ORGAO, E.DES_UNIDADE,'
        || ' E.CRE_CODIGO, C.CRE_NOME,'
        || ' E.DES_DOTACAO,'
        || ' E.EMP_SALDO_ANTERIOR'
        || ' FROM CON_LIQUIDACAO_RESTOS L'
        || ' JOIN CON_EMPENHO_RESTOS E ON (E.ID = L.ID_EMPENHO)'
        || ' LEFT JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)'
        || ' WHERE L.ENT_CODIGO = :ENT AND L.EXE_ANO = :EXE'
        || ' AND L.EMP_ANO BETWEEN :ANO1 AND :ANO2'
        || ' AND (L.EMP_N_EMPENHO >= :EMP1 OR CAST(:EMP1B AS INTEGER) IS NULL)'
        || ' AND (L.EMP_N_EMPENHO <= :EMP2 OR COALESCE(CAST(:EMP2B AS INTEGER), 0) = 0)'
        || ' AND (L.LIQ_NUMERO >= :LIQ1 OR CAST(:LIQ1B AS INTEGER) IS NULL)'
        || ' AND (L.LIQ_NUMERO <= :LIQ2 OR COALESCE(CAST(:LIQ2B AS INTEGER), 0) = 0)'
        || ' AND (L.LIQ_DATA >= :DATA1 OR CAST(:DATA1B AS DATE) IS NULL)'
        || ' AND (L.LIQ_DATA <= :DATA2 OR CAST(:DATA2B AS DATE) IS NULL)')
        (ENT := :ENTIDADE, EXE := :EXERCICIO, ANO1 := :EMPANO1, ANO2 := :EMPANO2,
         EMP1 := :EMP1, EMP1B := :EMP1, EMP2 := :EMP2, EMP2B := :EMP2, LIQ1 := :LIQ1,
         LIQ1B := :LIQ1, LIQ2 := :LIQ2, LIQ2B := :LIQ2, DATA1 := :DATA1, DATA1B := :DATA1,
         DATA2 := :DATA2, DATA2B := :DATA2)
        INTO :ENT_CODIGO, :EXE_ANO, :EMP_NUMERO, :EMP_N_EMPENHO, :EMP_ANO2, :NLIQ, :LIQ_NUMERO,
             :LIQ_DATA, :LIQ_VALOR, :LIQ_HISTORICO, :LIQ_TIPO, :DES_ELEMENTO, :DES_SUBELEMENTO,
             :LVR_RAZAO_FINANCEIRO, :DES_ORG, :DES_UNID, :CRE_CODIGO, :CRE_NOME, :DOTACAO,
             :EMP_VALOR
    DO
        SUSPEND;
END^
SET TERM ; ^

-- The note of a liquidation annulment (report tag 151): one row per annulment printed, computed
-- from the annulments, their liquidations, commitments, appropriations and creditors. EMP_ANO is
-- the year of the restos commitment (0 for an annulment of the exercise); the annulments of
-- restos liquidations (CON_LIQUIDACAO_RESTOS_ANUL) are read through EXECUTE STATEMENT because
-- their tables are declared by a later subsystem. DES_ORGUNID is "organ.unit" ("02.001").
-- Arguments: entity, exercise, the restos commitment's year (0: an annulment of the exercise)
-- and the annulment number (0 or below: every annulment).
SET TERM ^ ;
CREATE OR ALTER PROCEDURE CON_NOTA_LIQUIDACAO_ANULACAO (
    ENTIDADE INTEGER,
    EXERCICIO INTEGER,
    EMPANO INTEGER,
    NANULACAO INTEGER)
RETURNS (
    ENT_CODIGO INTEGER,
    EXE_ANO INTEGER,
    EMP_ANO INTEGER,
    EMP_NUMERO INTEGER,
    LIQ_NUMERO INTEGER,
    ANU_NUMERO INTEGER,
    ANU_DATA DATE,
    DES_ORGUNID VARCHAR(10),
    CRE_NOME VARCHAR(250),
    DOTACAO VARCHAR(250),
    LIQ_VALOR NUMERIC(15, 2),
    ANU_VALOR NUMERIC(15, 2),
    ANU_MOTIVO VARCHAR(500))
AS
BEGIN
    IF (COALESCE(:EMPANO, 0) = 0) THEN
        FOR SELECT A.ENT_CODIGO, A.EXE_ANO, 0, A.EMP_N_EMPENHO, A.LIQ_NUMERO, A.LANU_CODIGO,
                   A.LANU_DATA, LEFT(D.DES_ORGAO || '.' || D.DES_UNIDADE, 10), C.CRE_NOME,
                   D.DES_DOTACAO,
                   L.LIQ_VALOR, A.LANU_VALOR, A.LIQ_MOTIVO
            FROM CON_LIQUIDACAO_ANULACAO A
            LEFT JOIN CON_LIQUIDACAO L ON (L.EMP_N_EMPENHO = A.EMP_N_EMPENHO
                                           AND L.LIQ_NUMERO = A.LIQ_NUMERO
                                           AND L.ENT_CODIGO = A.ENT_CODIGO
                                           AND L.EXE_ANO = A.EXE_ANO)
            LEFT JOIN CON_EMPENHO E ON (E.EMP_N_EMPENHO = A.EMP_N_EMPENHO
                                        AND E.ENT_CODIGO = A.ENT_CODIGO AND E.EXE_ANO = A.EXE_ANO)
            LEFT JOIN TBO_DESPESA D ON (D.ID = E.ID_DESPESA)
            LEFT JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)
            WHERE A.ENT_CODIGO = :ENTIDADE AND A.EXE_ANO = :EXERCICIO
              AND (:NANULACAO IS NULL OR :NANULACAO <= 0 OR A.LANU_CODIGO = :NANULACAO)
            ORDER BY A.EMP_N_EMPENHO, A.LANU_CODIGO
            INTO :ENT_CODIGO, :EXE_ANO, :EMP_ANO, :EMP_NUMERO, :LIQ_NUMERO, :ANU_NUMERO,
                 :ANU_DATA, :DES_ORGUNID, :CRE_NOME, :DOTACAO, :LIQ_VALOR, :ANU_VALOR,
                 :ANU_MOTIVO
        DO
            SUSPEND;
    ELSE
        FOR EXECUTE STATEMENT (
            'SELECT A.ENT_CODIGO, A.EXE_ANO, A.EMP_ANO, A.EMP_N_EMPENHO, A.LIQ_NUMERO,'
            || ' A.LANU_CODIGO, A.LANU_DATA, LEFT(E.DES_ORGAO || ''.'' || E.DES_UNIDADE, 10),'
            || ' C.CRE_NOME,'
            || ' E.DES_DOTACAO,'
            || ' L.LIQ_VALOR, A.LANU_VALOR, A.LIQ_MOTIVO'
            || ' FROM CON_LIQUIDACAO_RESTOS_ANUL A'
            || ' LEFT JOIN CON_LIQUIDACAO_RESTOS L ON (L.EMP_N_EMPENHO = A.EMP_N_EMPENHO'
            || '   AND L.EMP_ANO = A.EMP_ANO AND L.LIQ_NUMERO = A.LIQ_NUMERO'
            || '   AND L.ENT_CODIGO = A.ENT_CODIGO AND L.EXE_ANO = A.EXE_ANO)'
            || ' LEFT JOIN CON_EMPENHO_RESTOS E ON (E.ID = L.ID_EMPENHO)'
            || ' LEFT JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)'
            || ' WHERE A.ENT_CODIGO = :ENT AND A.EXE_ANO = :EXE AND A.EMP_ANO = :ANO'
            || ' AND (A.LANU_CODIGO = :ANU OR COALESCE(CAST(:ANUB AS INTEGER), 0) <= 0)'
            || ' ORDER BY A.EMP_N_EMPENHO, A.LANU_CODIGO')
            (ENT := :ENTIDADE, EXE := :EXERCICIO, ANO := :EMPANO, ANU := :NANULACAO,
             ANUB := :NANULACAO)
            INTO :ENT_CODIGO, :EXE_ANO, :EMP_ANO, :EMP_NUMERO, :LIQ_NUMERO, :ANU_NUMERO,
                 :ANU_DATA, :DES_ORGUNID, :CRE_NOME, :DOTACAO, :LIQ_VALOR, :ANU_VALOR,
                 :ANU_MOTIVO
        DO
            SUSPEND;
END^
SET TERM ; ^

-- What the stand-in of CON_RELAT_FISCAL_ASSIN_S gives: the fiscal signatories of an entity in
-- the period they serve (a null end leaves it open). COD_ASSIN is null for those who sign every
-- liquidation note; the others sign only the notes of purchases and works. It stays filled: the
-- fiscal signatories by entity and period are the customer's own register, which no route of
-- this server keeps.
CREATE TABLE CON_RELAT_FISCAL_ASSIN_S_DADOS (
    ENT_CODIGO INTEGER NOT NULL,
    DATA_INICIO DATE,
    DATA_FIM DATE,
    COD_ASSIN INTEGER,
    NOME VARCHAR(250),
    CARGO VARCHAR(250),
    ORDEM INTEGER
);

-- Arguments: entity and the liquidation's date.
SET TERM ^ ;
CREATE OR ALTER PROCEDURE CON_RELAT_FISCAL_ASSIN_S (
    ENTIDADE INTEGER,
    DATA DATE)
RETURNS (
    COD_ASSIN INTEGER,
    NOME VARCHAR(250),
    CARGO VARCHAR(250))
AS
BEGIN
    FOR SELECT COD_ASSIN, NOME, CARGO
        FROM CON_RELAT_FISCAL_ASSIN_S_DADOS
        WHERE ENT_CODIGO = :ENTIDADE
          AND (DATA_INICIO IS NULL OR DATA_INICIO <= :DATA)
          AND (DATA_FIM IS NULL OR DATA_FIM >= :DATA)
        ORDER BY ORDEM, NOME
        INTO :COD_ASSIN, :NOME, :CARGO
    DO
        SUSPEND;
END^
SET TERM ; ^

GRANT ALL ON CON_RELAT_FISCAL_ASSIN_S_DADOS TO ROLE SUBADMIN;
GRANT SELECT ON CON_LIQUIDACAO TO PROCEDURE CON_NOTA_LIQUIDACAO;
GRANT SELECT ON CON_EMPENHO TO PROCEDURE CON_NOTA_LIQUIDACAO;
GRANT SELECT ON TBO_DESPESA TO PROCEDURE CON_NOTA_LIQUIDACAO;
GRANT SELECT ON CON_CREDOR TO PROCEDURE CON_NOTA_LIQUIDACAO;
GRANT SELECT ON CON_LIQUIDACAO_ANULACAO TO PROCEDURE CON_NOTA_LIQUIDACAO_ANULACAO;
GRANT SELECT ON CON_LIQUIDACAO TO PROCEDURE CON_NOTA_LIQUIDACAO_ANULACAO;
GRANT SELECT ON CON_EMPENHO TO PROCEDURE CON_NOTA_LIQUIDACAO_ANULACAO;
GRANT SELECT ON TBO_DESPESA TO PROCEDURE CON_NOTA_LIQUIDACAO_ANULACAO;
GRANT SELECT ON CON_CREDOR TO PROCEDURE CON_NOTA_LIQUIDACAO_ANULACAO;
GRANT SELECT ON CON_RELAT_FISCAL_ASSIN_S_DADOS TO PROCEDURE CON_RELAT_FISCAL_ASSIN_S;
GRANT EXECUTE ON PROCEDURE CON_NOTA_LIQUIDACAO TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE CON_NOTA_LIQUIDACAO_ANULACAO TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE CON_RELAT_FISCAL_ASSIN_S TO ROLE SUBADMIN;
