-- The book-generation lock: one row per exercise, entity and user while a generation or a
-- balance update runs. The running job refreshes DATA every few seconds; a row older than two
-- minutes counts as left behind by a run that died.

CREATE TABLE REGISTRO_GERACAO (
    EXE_ANO INTEGER NOT NULL,
    ENT_CODIGO INTEGER NOT NULL,
    USUARIO INTEGER NOT NULL,
    DATA TIMESTAMP,
    ID_PROTOCOLO VARCHAR(32),
    CONSTRAINT PK_REGISTRO_GERACAO PRIMARY KEY (EXE_ANO, ENT_CODIGO, USUARIO)
);

GRANT ALL ON REGISTRO_GERACAO TO ROLE SUBADMIN;
