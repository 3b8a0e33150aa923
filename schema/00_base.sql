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
