-- Objects every database of the server has, whatever the subsystems built on it.

-- The role of the application users' database logins.
CREATE ROLE SUBADMIN;

-- What the schema tool has applied.
CREATE TABLE TORVANE_SCHEMA (
    ARQUIVO VARCHAR(100) NOT NULL,
    APLICADO TIMESTAMP,
    CONSTRAINT PK_TORVANE_SCHEMA PRIMARY KEY (ARQUIVO)
);

-- One row per number sequence that no key guards: a save holds its row while it takes the
-- next number, so concurrent saves take them one after the other.
CREATE TABLE TORVANE_NUMERACAO (
    CHAVE VARCHAR(63) NOT NULL,
    CONSTRAINT PK_TORVANE_NUMERACAO PRIMARY KEY (CHAVE)
);

GRANT ALL ON TORVANE_NUMERACAO TO ROLE SUBADMIN;

-- The rows the saves that number a table by its greatest number plus one hold, one of 256 per
-- table name: two concurrent inserts of one table then never try the same number (the
-- engine's undo of an insert its key refused can lose another transaction's row). They exist
-- from the start, so a first save never inserts one concurrently with another. (The 32 rows
-- TABELA_00 to TABELA_31 of older installs are no longer held.)
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
    WHILE (I < 256) DO
    BEGIN
        IF (NOT EXISTS(SELECT 1 FROM TORVANE_NUMERACAO WHERE CHAVE = 'TABELA_' || LPAD(:I, 3, '0'))) THEN
            INSERT INTO TORVANE_NUMERACAO (CHAVE) VALUES ('TABELA_' || LPAD(:I, 3, '0'));
        I = I + 1;
    END
END^
SET TERM ; ^

-- The tables whose numbers run in many small series (a payment's or a liquidation's number
-- within its commitment) hold one of 1,024 rows by series instead of the table's row
-- (framework/Numbering.cpp lists them), so saves of different series do not wait for each other.
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE I INTEGER;
DECLARE T VARCHAR(31);
BEGIN
    FOR SELECT TRIM(T) FROM (SELECT 'CON_PAGAMENTO' AS T FROM RDB$DATABASE
                             UNION ALL SELECT 'CON_LIQUIDACAO' FROM RDB$DATABASE) INTO :T DO
    BEGIN
        I = 0;
        WHILE (I < 1024) DO
        BEGIN
            IF (NOT EXISTS(SELECT 1 FROM TORVANE_NUMERACAO WHERE CHAVE = :T || '#' || LPAD(:I, 4, '0'))) THEN
                INSERT INTO TORVANE_NUMERACAO (CHAVE) VALUES (:T || '#' || LPAD(:I, 4, '0'));
            I = I + 1;
        END
    END
END^
SET TERM ; ^

-- The row counts at which the statistics of a table's indexes were last computed
-- (framework/IndexStatistics), and under TABELA '*' the time of the last count.
CREATE TABLE TORVANE_ESTATISTICA_INDICES (
    TABELA VARCHAR(63) NOT NULL,
    LINHAS BIGINT,
    CALCULADO TIMESTAMP,
    CONSTRAINT PK_TORVANE_ESTATISTICA_INDICES PRIMARY KEY (TABELA)
);
