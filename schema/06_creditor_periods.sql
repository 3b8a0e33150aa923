-- Creditors (subsystem 6): the periods in which a creditor is inactive. While a period covers a
-- date, no commitment and no restos commitment is posted for the creditor at that date. Periods
-- belong to the creditor alone and may overlap; a null end means open-ended. New codes are the
-- greatest plus one: the key refuses a code that a concurrent insert took.
CREATE TABLE CON_CREDOR_PERIODO_INATIVO (
    PER_CODIGO INTEGER NOT NULL,
    PER_CRE_CODIGO INTEGER,
    PER_DATAINICIAL DATE,
    PER_DATAFINAL DATE,
    PER_MOTIVO VARCHAR(500),
    CONSTRAINT PK_CON_CREDOR_PERIODO_INATIVO PRIMARY KEY (PER_CODIGO)
);

CREATE INDEX IDX_CON_CREDOR_PERIODO_CREDOR ON CON_CREDOR_PERIODO_INATIVO (PER_CRE_CODIGO);

GRANT ALL ON CON_CREDOR_PERIODO_INATIVO TO ROLE SUBADMIN;
