-- What the payment annulments read and stamp of tables later subsystems define: the restos
-- payment holds its own annulment (MES_ANULACAO) and its remittance (ID_REMESSA_ANUL); the links
-- of extra-budget payments to the receipts they pay out carry the value linked and the value
-- of the link annulled.
CREATE TABLE CON_PAGAMENTO_RESTOS (
    ID INTEGER NOT NULL,
    EXE_ANO INTEGER,
    ENT_CODIGO INTEGER,
    EMP_ANO INTEGER,
    MES_ANULACAO INTEGER,
    ID_REMESSA_ANUL INTEGER
);

CREATE TABLE CON_LANC_MOV_EXTRA_VINC (
    MOV_NLANC_EXT INTEGER,
    MOV_NLANC_REC INTEGER,
    EXE_ANO_REC INTEGER,
    ENT_CODIGO_REC INTEGER,
    MOV_VALOR NUMERIC(18, 2),
    MOV_VALOR_ANULADO NUMERIC(18, 2)
);
