-- The book-generation lock: one row per exercise, entity and user while a generation or a
-- balance update runs. The running job refreshes DATA every few seconds; a row older than two
-- minutes counts as left behind by a run that died. One row per exercise and entity holds the
-- lock: the unique index refuses a second start's row, also one of the same moment.

CREATE TABLE REGISTRO_GERACAO (
    EXE_ANO INTEGER NOT NULL,
    ENT_CODIGO INTEGER NOT NULL,
    USUARIO INTEGER NOT NULL,
    DATA TIMESTAMP,
    ID_PROTOCOLO VARCHAR(32),
    CONSTRAINT PK_REGISTRO_GERACAO PRIMARY KEY (EXE_ANO, ENT_CODIGO, USUARIO)
);

CREATE UNIQUE INDEX UQ_REGISTRO_GERACAO_LOCK ON REGISTRO_GERACAO (EXE_ANO, ENT_CODIGO);

GRANT ALL ON REGISTRO_GERACAO TO ROLE SUBADMIN;

-- The books the extra-budget account types re-post when their PCASP code of an exercise changes:
-- the PCASP journal notes with their lines (the journal and its account lines are in
-- 09_books_journal.sql, the regeneration queue they fill in 09_books_queue.sql).

CREATE TABLE CON_NOTAS_LANCAMENTOS_PCASP (
    CODIGO INTEGER NOT NULL,
    EXE_ANO INTEGER NOT NULL,
    ENT_CODIGO INTEGER NOT NULL,
    PROTOCOLO VARCHAR(50),
    CONSTRAINT PK_CON_NOTAS_LANCAMENTOS_PCASP PRIMARY KEY (CODIGO, EXE_ANO, ENT_CODIGO)
);

CREATE TABLE CON_NOTAS_LANCAMENTOS_PCASP_DET (
    ID_NOTA INTEGER,
    EXE_ANO INTEGER,
    ENT_CODIGO INTEGER,
    TCE_CODIGO INTEGER,
    ETCE_CODIGO VARCHAR(30)
);

-- The entity's chart of accounts, with the extra-budget account type an account belongs to
-- (PNL_TIPO), as the type's delete check reads it.
CREATE TABLE CON_PLN_CONTAS (
    PNL_CODREDUZIDO INTEGER NOT NULL,
    ENT_CODIGO INTEGER NOT NULL,
    EXE_ANO INTEGER NOT NULL,
    PNL_TIPO INTEGER,
    CONSTRAINT PK_CON_PLN_CONTAS PRIMARY KEY (PNL_CODREDUZIDO, ENT_CODIGO, EXE_ANO)
);

-- Opening balances of the accounts, by extra-budget account type.
CREATE TABLE CON_SALDO_INICIAL (
    ID INTEGER NOT NULL,
    ENT_CODIGO INTEGER,
    EXE_ANO INTEGER,
    TCE_CODIGO INTEGER,
    CONSTRAINT PK_CON_SALDO_INICIAL PRIMARY KEY (ID)
);

GRANT ALL ON CON_NOTAS_LANCAMENTOS_PCASP TO ROLE SUBADMIN;
GRANT ALL ON CON_NOTAS_LANCAMENTOS_PCASP_DET TO ROLE SUBADMIN;
GRANT ALL ON CON_PLN_CONTAS TO ROLE SUBADMIN;
GRANT ALL ON CON_SALDO_INICIAL TO ROLE SUBADMIN;
