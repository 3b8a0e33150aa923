-- The national lists behind the front-end's pickers, kept once without a year: the states and
-- municipalities of the IBGE, the schooling levels and street types of eSocial, the EFD-Reinf
-- service types, forms of taxation of income paid abroad, countries, natures of income and
-- relationships of a paying source with its beneficiary abroad, the bidding modalities of
-- Lei 14.133/2021 and of Lei 8.666/1993, the legal grounds of a contract made without tender
-- (Lei 14.133/2021, arts. 74 and 75) and the divisions of infant education (Lei 9.394/1996,
-- art. 30). Their rows come from data/national/*.csv (written
-- by tools/gen-national-lookups.py at build time); TORVANE_CARREGA_PESQUISAS
-- (schema/08_registries_national_lookups.sql) copies them into the tables the lookups read
-- when an exercise is opened.

CREATE TABLE SRV_ESTADOS_PADRAO (
    ID INTEGER NOT NULL,
    UF VARCHAR(2) NOT NULL,
    DESCRICAO VARCHAR(100) NOT NULL,
    CONSTRAINT PK_SRV_ESTADOS_PADRAO PRIMARY KEY (ID)
);

-- ID is the municipality's IBGE code, ESTADO its state's (the code's first two digits);
-- LDESCRICAO the name in capitals without accents.
CREATE TABLE SRV_CIDADES_PADRAO (
    ID INTEGER NOT NULL,
    DESCRICAO VARCHAR(150) NOT NULL,
    LDESCRICAO VARCHAR(150) NOT NULL,
    ESTADO INTEGER NOT NULL,
    CONSTRAINT PK_SRV_CIDADES_PADRAO PRIMARY KEY (ID)
);

CREATE TABLE TI_TIPO_ESCOLARIDADE_PADRAO (
    ID INTEGER NOT NULL,
    DESCRICAO VARCHAR(150) NOT NULL,
    CONSTRAINT PK_TI_TIPO_ESCOLARIDADE_PADRAO PRIMARY KEY (ID)
);

CREATE TABLE REINF_TI_TIPO_SERVICO_PADRAO (
    CODIGO INTEGER NOT NULL,
    DESCRICAO VARCHAR(250) NOT NULL,
    CONSTRAINT PK_REINF_TI_TIPO_SERVICO_PADRAO PRIMARY KEY (CODIGO)
);

CREATE TABLE REINF_TI_CLASS_TRIBUT_PADRAO (
    CODIGO INTEGER NOT NULL,
    DESCRICAO VARCHAR(500) NOT NULL,
    CONSTRAINT PK_REINF_TI_CLASS_TRIBUT_PADRAO PRIMARY KEY (CODIGO)
);

-- MLIC_CODIGO is, for Lei 14.133/2021, the modality's item of article 28 (I pregão ... V
-- diálogo competitivo), 10 dispensa and 11 inexigibilidade (the modalities the legal grounds
-- and the commitment checks name); for Lei 8.666/1993, 20 plus the item of article 22
-- (21 concorrência ... 25 leilão), and 26 the pregão of Lei 10.520/2002.
CREATE TABLE TI_MODALIDADE_LICITACAO_PADRAO (
    MLIC_CODIGO INTEGER NOT NULL,
    MLIC_DESCRICAO VARCHAR(200) NOT NULL,
    CONSTRAINT PK_TI_MODALIDADE_LIC_PADRAO PRIMARY KEY (MLIC_CODIGO)
);

-- CODIGO is the item of Lei 14.133/2021's article 75 (dispensa, 1 to 18) or 69 plus the item of
-- article 74 (inexigibilidade, 70 to 74): the lookup's modality is "10" below 70, "11" from it.
CREATE TABLE TI_FUNDAMENTACAO_LEGAL_PADRAO (
    CODIGO INTEGER NOT NULL,
    DESCRICAO VARCHAR(500) NOT NULL,
    CONSTRAINT PK_TI_FUNDAMENT_LEGAL_PADRAO PRIMARY KEY (CODIGO)
);

-- CODIGO is the item of Lei 9.394/1996's article 30 (1 creche, 2 pré-escola), as the
-- appropriations' TIPO_ENSINO keeps it.
CREATE TABLE TI_TIPO_ENSINO_PADRAO (
    CODIGO INTEGER NOT NULL,
    DESCRICAO VARCHAR(100) NOT NULL,
    CONSTRAINT PK_TI_TIPO_ENSINO_PADRAO PRIMARY KEY (CODIGO)
);

-- ID is the street type's number here (the list's own codes, "R", "AV", are letters and the
-- creditors keep an integer); CODIGO the eSocial code.
CREATE TABLE SRV_TIPO_LOGRADOURO_PADRAO (
    ID INTEGER NOT NULL,
    CODIGO VARCHAR(10) NOT NULL,
    DESCRICAO VARCHAR(100) NOT NULL,
    CONSTRAINT PK_SRV_TIPO_LOGRADOURO_PADRAO PRIMARY KEY (ID)
);

-- The Receita Federal's three-digit country codes ("105", "249").
CREATE TABLE REINF_TI_PAIS_PADRAO (
    CODIGO VARCHAR(10) NOT NULL,
    NOME VARCHAR(150) NOT NULL,
    CONSTRAINT PK_REINF_TI_PAIS_PADRAO PRIMARY KEY (CODIGO)
);

-- The natures of income with the table's flags as it prints them: FCI, DEC_TERCEIRO (13th
-- salary), RRA, DEDUCAO and ISENTO (deductions, exempt income allowed) 'S' or 'N'; EXT_PF and
-- EXT_PJ the country of a beneficiary abroad, natural or legal person: 'F' optional, 'O'
-- required, 'N' not to be given, 'N/A'; TIPO_PESSOA the declarants ('PJ', 'PF', 'PJ/PF');
-- TRIBUTO the taxes withheld ("IR, CSLL, COFINS, PP, Agreg"). ID_GRUPO is the nature's group,
-- its code's first two digits.
CREATE TABLE REINF_TI_NATUREZA_PADRAO (
    NATUREZA VARCHAR(10) NOT NULL,
    ID_GRUPO INTEGER NOT NULL,
    DESCRICAO VARCHAR(500) NOT NULL,
    FCI VARCHAR(10) NOT NULL,
    DEC_TERCEIRO VARCHAR(10) NOT NULL,
    RRA VARCHAR(10) NOT NULL,
    DEDUCAO VARCHAR(10) NOT NULL,
    ISENTO VARCHAR(10) NOT NULL,
    EXT_PF VARCHAR(10) NOT NULL,
    EXT_PJ VARCHAR(10) NOT NULL,
    TIPO_PESSOA VARCHAR(10) NOT NULL,
    TRIBUTO VARCHAR(50) NOT NULL,
    CONSTRAINT PK_REINF_TI_NATUREZA_PADRAO PRIMARY KEY (NATUREZA)
);

CREATE TABLE REINF_TI_RENDIMENTOS_EXT_PADRAO (
    CODIGO INTEGER NOT NULL,
    DESCRICAO VARCHAR(500) NOT NULL,
    CONSTRAINT PK_REINF_TI_REND_EXT_PADRAO PRIMARY KEY (CODIGO)
);

GRANT ALL ON SRV_ESTADOS_PADRAO TO ROLE SUBADMIN;
GRANT ALL ON SRV_CIDADES_PADRAO TO ROLE SUBADMIN;
GRANT ALL ON TI_TIPO_ESCOLARIDADE_PADRAO TO ROLE SUBADMIN;
GRANT ALL ON REINF_TI_TIPO_SERVICO_PADRAO TO ROLE SUBADMIN;
GRANT ALL ON REINF_TI_CLASS_TRIBUT_PADRAO TO ROLE SUBADMIN;
GRANT ALL ON TI_MODALIDADE_LICITACAO_PADRAO TO ROLE SUBADMIN;
GRANT ALL ON TI_FUNDAMENTACAO_LEGAL_PADRAO TO ROLE SUBADMIN;
GRANT ALL ON TI_TIPO_ENSINO_PADRAO TO ROLE SUBADMIN;
GRANT ALL ON SRV_TIPO_LOGRADOURO_PADRAO TO ROLE SUBADMIN;
GRANT ALL ON REINF_TI_PAIS_PADRAO TO ROLE SUBADMIN;
GRANT ALL ON REINF_TI_NATUREZA_PADRAO TO ROLE SUBADMIN;
GRANT ALL ON REINF_TI_RENDIMENTOS_EXT_PADRAO TO ROLE SUBADMIN;

-- The schooling levels' longest title is 125 characters: databases made with the older width
-- take the new one.
SET TERM ^ ;
EXECUTE BLOCK AS
BEGIN
    IF (EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS RF
                  JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE
                 WHERE RF.RDB$RELATION_NAME = 'TI_TIPO_ESCOLARIDADE'
                   AND RF.RDB$FIELD_NAME = 'DESCRICAO' AND F.RDB$CHARACTER_LENGTH < 150)) THEN
        EXECUTE STATEMENT
            'ALTER TABLE TI_TIPO_ESCOLARIDADE ALTER COLUMN DESCRICAO TYPE VARCHAR(150)';
END^
SET TERM ; ^
