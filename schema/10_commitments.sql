-- Commitments (subsystem 10): the columns of the commitment tables that the commitment
-- searches read (the commitments of a creditor lookup is in 29_commitments_by_creditor.sql).

CREATE TABLE CON_EMPENHO (
    EMP_N_EMPENHO INTEGER NOT NULL,
    ENT_CODIGO INTEGER NOT NULL,
    EXE_ANO INTEGER NOT NULL,
    CRE_CODIGO INTEGER,
    DES_CODREDUZIDO INTEGER,
    CDLOTE INTEGER,
    EMP_MOD_LICITACAO INTEGER,
    EMP_NUM_LICITACAO INTEGER,
    EMP_ANO_LICITACAO INTEGER,
    EMP_DATA DATE,
    EMP_VALOR NUMERIC(15, 2),
    TCE_CODIGO INTEGER,
    CONSTRAINT PK_CON_EMPENHO PRIMARY KEY (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO)
);

-- The funding sources of a commitment: use IDUSO, source code FONTE (three characters) and
-- breakdown DESDOBRAMENTO.
CREATE TABLE CON_EMPENHO_FONTE (
    ID INTEGER NOT NULL,
    EMP_N_EMPENHO INTEGER NOT NULL,
    ENT_CODIGO INTEGER NOT NULL,
    EXE_ANO INTEGER NOT NULL,
    IDUSO INTEGER,
    FONTE VARCHAR(3),
    DESDOBRAMENTO INTEGER,
    CONSTRAINT PK_CON_EMPENHO_FONTE PRIMARY KEY (ID)
);


GRANT ALL ON CON_EMPENHO TO ROLE SUBADMIN;
GRANT ALL ON CON_EMPENHO_FONTE TO ROLE SUBADMIN;

-- The commitment's expense type (CON_TIPO_DESPESA), which the expense type's delete looks for,
-- and its process (or agreement) number and year, read by the agreements' delete rule.
CREATE TABLE CON_EMPENHO (
    TDESP_CODIGO INTEGER,
    EMP_PROC_NUM VARCHAR(30),
    EMP_PROC_ANO INTEGER
);
