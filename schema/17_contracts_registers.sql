-- The registers public works use (subsystem 17): the entity's own units of measure with their
-- symbol, the fixed standard list of units, the catalogue of public-works items; and the columns
-- of the commitments that name the contract amendment they spend (a commitment of contract
-- ID_CONTRATO refers to its amendment COD_CONT_ADITIVO of exercise ANO_CONT_ADITIVO).
--
-- Units and items are numbered over the whole table (the greatest code plus one); a unit is
-- identified by its code alone, so two units may share a description.

CREATE TABLE TI_UNIDADE_MEDIDA (
    UNMED_CODIGO INTEGER NOT NULL,
    UNMED_DESCRICAO VARCHAR(100),
    SIMBOLO VARCHAR(10),
    CONSTRAINT PK_TI_UNIDADE_MEDIDA PRIMARY KEY (UNMED_CODIGO)
);

-- The standard list of units, read only.
CREATE TABLE TI_UNIDADE_MEDIDA_SICOM (
    CODIGO INTEGER NOT NULL,
    DESCRICAO VARCHAR(100),
    SIMBOLO VARCHAR(10),
    CONSTRAINT PK_TI_UNIDADE_MEDIDA_SICOM PRIMARY KEY (CODIGO)
);

-- OBRAITEM_TIPO: 1 material, 2 labour, 3 material and labour; OBRAITEM_UNID_MEDIDA a code of
-- TI_UNIDADE_MEDIDA.
CREATE TABLE CON_OBRA_ITEM (
    OBRAITEM_CODIGO INTEGER NOT NULL,
    OBRAITEM_DESCRICAO VARCHAR(250),
    OBRAITEM_UNID_MEDIDA INTEGER,
    OBRAITEM_TIPO INTEGER,
    CONSTRAINT PK_CON_OBRA_ITEM PRIMARY KEY (OBRAITEM_CODIGO)
);

CREATE TABLE CON_EMPENHO (
    COD_CONT_ADITIVO INTEGER,
    ANO_CONT_ADITIVO INTEGER
);

CREATE TABLE CON_EMPENHO_RESTOS (
    COD_CONT_ADITIVO INTEGER,
    ANO_CONT_ADITIVO INTEGER
);

GRANT ALL ON TI_UNIDADE_MEDIDA TO ROLE SUBADMIN;
GRANT SELECT ON TI_UNIDADE_MEDIDA_SICOM TO ROLE SUBADMIN;
GRANT ALL ON CON_OBRA_ITEM TO ROLE SUBADMIN;
