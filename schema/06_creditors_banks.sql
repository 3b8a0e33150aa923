-- Banks, with their FEBRABAN code (the additional information of the LRF annexes reads them),
-- four chart-of-accounts codes, the cheque print layout (for each printed item its column,
-- line and size: the suffixes C, L and T) and the law that authorises a bank that is not an
-- official one. New codes are the greatest plus one: the key refuses a code that a concurrent
-- insert took.
CREATE TABLE CON_BANCO (
    BAN_CODIGO INTEGER NOT NULL,
    BAN_NOME VARCHAR(100),
    FEBRABAN VARCHAR(10),
    PLN_CODIGO_MOV INTEGER,
    PLN_CODIGO_VINC INTEGER,
    PLN_CODIGO_APLIC INTEGER,
    PLN_CODIGO_ARREC INTEGER,
    CH_VALOR_L INTEGER,
    CH_VALOR_C INTEGER,
    CH_VALOR_T INTEGER,
    CH_VALOREXT1_L INTEGER,
    CH_VALOREXT1_C INTEGER,
    CH_VALOREXT1_T INTEGER,
    CH_VALOREXT2_L INTEGER,
    CH_VALOREXT2_C INTEGER,
    CH_VALOREXT2_T INTEGER,
    CH_NOMINAL_L INTEGER,
    CH_NOMINAL_C INTEGER,
    CH_NOMINAL_T INTEGER,
    CH_CIDADE_L INTEGER,
    CH_CIDADE_C INTEGER,
    CH_CIDADE_T INTEGER,
    CH_DIA_L INTEGER,
    CH_DIA_C INTEGER,
    CH_DIA_T INTEGER,
    CH_MES_L INTEGER,
    CH_MES_C INTEGER,
    CH_MES_T INTEGER,
    CH_ANO_L INTEGER,
    CH_ANO_C INTEGER,
    CH_ANO_T INTEGER,
    CH_LINHAS INTEGER,
    CH_LPP INTEGER,
    CH_COMPR INTEGER,
    CH_AGENCIA_L INTEGER,
    CH_AGENCIA_C INTEGER,
    CH_AGENCIA_T INTEGER,
    CH_CONTA_L INTEGER,
    CH_CONTA_C INTEGER,
    CH_CONTA_T INTEGER,
    BANCO_NAO_OFICIAL INTEGER,
    LEI_NUMERO INTEGER,
    LEI_ANO INTEGER,
    DATA_CRIACAO DATE,
    USUARIO INTEGER,
    DATAMOD DATE,
    CONSTRAINT PK_CON_BANCO PRIMARY KEY (BAN_CODIGO)
);

GRANT ALL ON CON_BANCO TO ROLE SUBADMIN;

-- Bank agencies, tied to their bank by its key. AGE_AGENCIA keeps the number as typed, check
-- digit and separators included; AGE_MES and AGE_ANO are the month and year of sending to the
-- audit court's APLIC. New codes are the greatest plus one, as for banks.
CREATE TABLE CON_AGENCIA (
    AGE_CODIGO INTEGER NOT NULL,
    AGE_AGENCIA VARCHAR(20),
    AGE_NOME VARCHAR(100),
    BAN_CODIGO INTEGER,
    AGE_MES INTEGER,
    AGE_ANO INTEGER,
    USUARIO INTEGER,
    DATAMOD DATE,
    CONSTRAINT PK_CON_AGENCIA PRIMARY KEY (AGE_CODIGO)
);

CREATE INDEX IDX_CON_AGENCIA_BANCO ON CON_AGENCIA (BAN_CODIGO);

GRANT ALL ON CON_AGENCIA TO ROLE SUBADMIN;
