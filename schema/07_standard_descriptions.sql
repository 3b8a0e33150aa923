-- Accounting registers: the standard descriptions, ready-made texts classed by the kind of
-- operation they serve (HIP_TIPO_HISTORICO 1 to 7), shared by every entity and exercise.
CREATE TABLE CON_HISTORICO_PADRAO (
    HIP_CODIGO INTEGER NOT NULL,
    HIP_DESCRICAO VARCHAR(1000),
    HIP_TIPO_HISTORICO INTEGER,
    USUARIO INTEGER,
    DATAMOD DATE,
    CONSTRAINT PK_CON_HISTORICO_PADRAO PRIMARY KEY (HIP_CODIGO)
);

GRANT ALL ON CON_HISTORICO_PADRAO TO ROLE SUBADMIN;
