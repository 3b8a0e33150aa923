-- What the accountability of advertising payments reads of the restos commitments and restos
-- payments, tables defined by other subsystems' files: the advertising mark, procurement and
-- contract of a restos commitment, and the numbers and history of a restos payment.
CREATE TABLE CON_EMPENHO_RESTOS (
    EMP_GASTO_PUBLICIDADE INTEGER,
    EMP_NUM_LICITACAO INTEGER,
    EMP_ANO_LICITACAO INTEGER,
    COD_CONTRATO VARCHAR(30),
    ANO_CONTRATO INTEGER,
    ID_CONTRATO INTEGER
);

CREATE TABLE CON_PAGAMENTO_RESTOS (
    EMP_N_EMPENHO INTEGER,
    LIQ_NUMERO INTEGER,
    PAG_HISTORICO VARCHAR(1000)
);
