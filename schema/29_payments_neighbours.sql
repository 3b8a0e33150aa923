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

