-- The protocols of long-running requests: one row per request that started a job. The job
-- child writes its status and result text into the row; the web client reads it back.

CREATE DOMAIN DM_VC00500 AS VARCHAR(500);
CREATE DOMAIN DM_BLOB_TXT04096 AS BLOB SUB_TYPE TEXT SEGMENT SIZE 4096;

-- TOKEN keeps the launching request's bearer token encrypted (never in clear text), so that
-- the job child can open its connection as the same user.
CREATE TABLE TBL_PROTOCOLO_REQUISICOES (
    ID VARCHAR(32) NOT NULL,
    STATUS INTEGER,
    CHECKED INTEGER,
    DATA_INICIO TIMESTAMP,
    DATA_FIM TIMESTAMP,
    TIPO_REQUISICAO INTEGER,
    USER_ID INTEGER,
    USER_NAME VARCHAR(100),
    REQUEST_CONTENT BLOB SUB_TYPE TEXT,
    RESPONSE_CONTENT BLOB SUB_TYPE TEXT,
    TOKEN DM_BLOB_TXT04096,
    CONSTRAINT PK_TBL_PROTOCOLO_REQUISICOES PRIMARY KEY (ID)
);

GRANT ALL ON TBL_PROTOCOLO_REQUISICOES TO ROLE SUBADMIN;

-- Stand-in of the customers' databases procedure that adds a column with a domain when the
-- table lacks it. Its arguments only ever come from the program's own constant texts, never
-- from a request, so building the ALTER TABLE text from them is safe.
SET TERM ^ ;
CREATE OR ALTER PROCEDURE CRIA_CAMPOS_TABELA (
    TABELA VARCHAR(63),
    CAMPO VARCHAR(63),
    DOMINIO VARCHAR(63))
AS
BEGIN
    IF (NOT EXISTS(SELECT 1 FROM RDB$RELATION_FIELDS
                   WHERE RDB$RELATION_NAME = UPPER(TRIM(:TABELA))
                     AND RDB$FIELD_NAME = UPPER(TRIM(:CAMPO)))) THEN
        EXECUTE STATEMENT 'ALTER TABLE ' || UPPER(TRIM(:TABELA)) || ' ADD ' ||
            UPPER(TRIM(:CAMPO)) || ' ' || UPPER(TRIM(:DOMINIO));
END^
SET TERM ; ^

GRANT EXECUTE ON PROCEDURE CRIA_CAMPOS_TABELA TO ROLE SUBADMIN;
