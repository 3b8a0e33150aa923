-- Payments, advances and benefits (subsystem 12): what the liquidations read of the payments
-- so far (the automatic withholding payment of a liquidation has a negative number). The
-- payments' own work completes the table.
CREATE TABLE CON_PAGAMENTO (
    ID INTEGER NOT NULL,
    ID_LIQUIDACAO INTEGER,
    ID_EMPENHO INTEGER,
    PAG_NUMERO INTEGER,
    EMP_N_EMPENHO INTEGER,
    LIQ_NUMERO INTEGER,
    ENT_CODIGO INTEGER,
    EXE_ANO INTEGER,
    PAG_DATA DATE,
    PAG_VALOR NUMERIC(15, 2),
    NCLVR_LCTO INTEGER,
    CONSTRAINT PK_CON_PAGAMENTO PRIMARY KEY (ID)
);

CREATE INDEX IX_CON_PAGAMENTO_LIQ ON CON_PAGAMENTO (ID_LIQUIDACAO);

GRANT ALL ON CON_PAGAMENTO TO ROLE SUBADMIN;
