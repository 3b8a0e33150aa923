-- What the payments' e-Sfinge disbursement rows and remittance stamp read of the restos
-- payments, a table defined by a later subsystem's file: the payment's numbers, its journal
-- posting and its remittance.
CREATE TABLE CON_PAGAMENTO_RESTOS (
    EXE_ANO INTEGER,
    ENT_CODIGO INTEGER,
    EMP_ANO INTEGER,
    NCLVR_LCTO INTEGER,
    ID_REMESSA INTEGER
);

-- What the payment's EFD-Reinf check reads of the events of payments to natural (R-4010) and
-- legal persons (R-4020), tables defined by an earlier subsystem's file: the establishment's
-- registration (the entity's CNPJ) the event was sent for.
CREATE TABLE REINF_R4010 (
    ID INTEGER NOT NULL,
    EMP_NRINSC VARCHAR(14)
);
CREATE TABLE REINF_R4020 (
    ID INTEGER NOT NULL,
    EMP_NRINSC VARCHAR(14)
);
