-- What the commitment's e-Sfinge export row and remittance stamp read of tables defined by
-- later subsystems' files: the restos commitment's remittance, the contract's debt flag and
-- e-Sfinge number, the action's kind.
CREATE TABLE CON_EMPENHO_RESTOS (
    ID_REMESSA INTEGER
);

CREATE TABLE CON_CONTRATO (
    CONT_DIVIDA INTEGER,
    CONT_NR_ESFINGE VARCHAR(50)
);

CREATE TABLE PPA_ACOES (
    TIPO_ACAO INTEGER
);
