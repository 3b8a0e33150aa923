-- The movement book of the bank accounts: one row per amount that enters ("CD") or leaves
-- ("DB") one account in one exercise. ID is given by the trigger below; CCL_NLANC numbers the
-- rows of one account within exercise and entity (the unique index refuses a number taken by a
-- concurrent insert, which then takes the next one). A journal note's postings carry the note's
-- LVR_FINANCEIRO in LVR_LANC_RAZAO and are removed by it. CCL_CHEQUE_TICADO 1 with
-- CCL_TICAGEM_DATA marks a row cleared on the bank statement.
CREATE TABLE CON_CC_LANCAMENTOS (
    ID INTEGER,
    EXE_ANO INTEGER,
    ENT_CODIGO INTEGER,
    CCL_DATA DATE,
    CCL_DIA INTEGER,
    MES_MES INTEGER,
    CCL_HISTORICO VARCHAR(500),
    CCL_OPERACAO VARCHAR(2),
    CCL_VALOR NUMERIC(18,2),
    COC_CODIGO INTEGER,
    FONTE_IDUSO INTEGER,
    FONTE_RECURSOS INTEGER,
    DESDOBRAMENTO_FONTE INTEGER,
    LVR_LANC_RAZAO INTEGER,
    ID_LVRDIARIO INTEGER,
    USUARIO INTEGER,
    DATAMOD DATE,
    CCL_NLANC INTEGER,
    DOC_CODIGO INTEGER,
    CCL_NUMERO_CHEQUE INTEGER,
    CCL_TICAGEM_DATA DATE,
    CCL_CHEQUE_TICADO INTEGER,
    CCL_LANC_MANUAL INTEGER,
    CCL_DT_LANC_MANUAL DATE,
    CCL_DT_PREVISTA DATE,
    CCL_CHEQUE_IMPR INTEGER,
    COD_FUNCIONARIO INTEGER,
    FUNCIONARIO VARCHAR(150),
    CC_CREDOR INTEGER,
    CCL_NUMERO_DOC VARCHAR(50),
    DRGRP_CODIGO INTEGER,
    DRESP_CODIGO INTEGER,
    DESTREC_CODIGO VARCHAR(10)
);

CREATE UNIQUE INDEX UQ_CON_CC_LANCAMENTOS_ID ON CON_CC_LANCAMENTOS (ID);
CREATE INDEX IDX_CON_CC_LANCAMENTOS_LVR ON CON_CC_LANCAMENTOS (LVR_LANC_RAZAO, ENT_CODIGO, EXE_ANO);
CREATE INDEX IDX_CON_CC_LANCAMENTOS_NLANC ON CON_CC_LANCAMENTOS (EXE_ANO, ENT_CODIGO, COC_CODIGO, CCL_NLANC);
-- The postings of a document's book link (ID_LVRDIARIO) in the order they were written: the
-- books take a document's bank account from its first one ("WHERE B.ID_LVRDIARIO = ... ORDER BY
-- B.ID_LVRDIARIO, B.ID", read at this index's first key of the link). Ordered by ID alone, that
-- first one was found by walking the postings in ID order from the first of all: a month's
-- payments read longer the later the month.
CREATE INDEX IX_CON_CC_LANCAMENTOS_LIVRO ON CON_CC_LANCAMENTOS (ID_LVRDIARIO, ID);
-- The greatest number of an account's postings in an exercise, read by every new posting: the
-- ascending index above would walk all of them.
CREATE DESCENDING INDEX IX_CON_CC_LANC_NLANC_DESC ON CON_CC_LANCAMENTOS (EXE_ANO, ENT_CODIGO, COC_CODIGO, CCL_NLANC);
-- One number per exercise, entity and account; a row that lacks any of the four (written by
-- a posting without a number) is not held to it.
CREATE UNIQUE INDEX UQ_CON_CC_LANCAMENTOS_NUMERO ON CON_CC_LANCAMENTOS COMPUTED BY (EXE_ANO || '/' || ENT_CODIGO || '/' || COC_CODIGO || '/' || CCL_NLANC);
CREATE INDEX IDX_CON_CC_LANCAMENTOS_DOC ON CON_CC_LANCAMENTOS (DOC_CODIGO);

CREATE GENERATOR GEN_CON_CC_LANCAMENTOS_ID;

-- An insert without ID (or with one below 1) takes the next number; numbers that rows stored
-- with an ID of their own already hold are stepped over.
SET TERM ^ ;
CREATE OR ALTER TRIGGER CON_CC_LANCAMENTOS_BI FOR CON_CC_LANCAMENTOS
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL OR NEW.ID <= 0) THEN
    BEGIN
        NEW.ID = GEN_ID(GEN_CON_CC_LANCAMENTOS_ID, 1);
        WHILE (EXISTS(SELECT 1 FROM CON_CC_LANCAMENTOS WHERE ID = NEW.ID)) DO
            NEW.ID = GEN_ID(GEN_CON_CC_LANCAMENTOS_ID, 1);
    END
END^
SET TERM ; ^

GRANT ALL ON CON_CC_LANCAMENTOS TO ROLE SUBADMIN;
GRANT USAGE ON GENERATOR GEN_CON_CC_LANCAMENTOS_ID TO ROLE SUBADMIN;
