-- The commitment control by bank account and source reads, for the restos a pagar, the bank
-- account each restos commitment pays from, as CON_EMPENHO_CONTA_FONTE keeps it for the
-- exercise's commitments; EMP_ANO is the restos commitment's year of origin.
CREATE TABLE CON_EMPENHO_RESTOS_CONTA_FONTE (
    ID INTEGER NOT NULL,
    EMP_N_EMPENHO INTEGER,
    EMP_ANO INTEGER,
    ENT_CODIGO INTEGER,
    EXE_ANO INTEGER,
    COC_CODIGO INTEGER,
    ID_EMPENHO INTEGER,
    CONSTRAINT PK_CON_EMP_RESTOS_CONTA_FONTE PRIMARY KEY (ID)
);

GRANT ALL ON CON_EMPENHO_RESTOS_CONTA_FONTE TO ROLE SUBADMIN;
