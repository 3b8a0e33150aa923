-- Objects every database of the server has, whatever the subsystems built on it.

-- The role of the application users' database logins.
CREATE ROLE SUBADMIN;

-- What the schema tool has applied.
CREATE TABLE TORVANE_SCHEMA (
    ARQUIVO VARCHAR(100) NOT NULL,
    APLICADO TIMESTAMP,
    CONSTRAINT PK_TORVANE_SCHEMA PRIMARY KEY (ARQUIVO)
);
