-- What the e-Sfinge planning exports read besides the planning tables: the product of a
-- plan action (PPA_ACOES.ID_PRODUTO), whose unit of measure (TI_UNIDADE_MEDIDA) the
-- achieved goals carry.
CREATE TABLE PPA_PRODUTO (
    ID INTEGER NOT NULL,
    PROD_DESCRICAO VARCHAR(250),
    PROD_UNIDADE INTEGER,
    CONSTRAINT PK_PPA_PRODUTO PRIMARY KEY (ID)
);

GRANT ALL ON PPA_PRODUTO TO ROLE SUBADMIN;
