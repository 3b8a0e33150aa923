-- Revenue entries (subsystem 15): the signatories' terms the collection document (DAM) print
-- checks the entry's date against (DAM and DAM2 are in 16_treasury_extra_dam.sql, the counterpart
-- VALIDA_CONTRAPARTIDA_RECEITA in 16_treasury_validation.sql).

-- The signatories' terms: a signatory signs for the entity (organ '00', unit '000' for the
-- entity as a whole) from DATA_INICIAL to DATA_FINAL.
CREATE TABLE CON_ASSINATURAS_PERIODO (
    ID INTEGER NOT NULL,
    CODIGO_ASSINATURA INTEGER,
    ENT_CODIGO INTEGER,
    ORG_ORGAO VARCHAR(10) DEFAULT '00',
    ORG_UNIDADE VARCHAR(10) DEFAULT '000',
    DATA_INICIAL DATE,
    DATA_FINAL DATE,
    CARGO VARCHAR(150),
    PORTARIA VARCHAR(100),
    CONSTRAINT PK_CON_ASSINATURAS_PERIODO PRIMARY KEY (ID)
);

GRANT ALL ON CON_ASSINATURAS_PERIODO TO ROLE SUBADMIN;
