-- What the annual budget law (LOA) export reads besides the planning tables: the stamps of the
-- revenue and expense registers, the yearly budget of the accounting closing (month 99) by
-- appropriation and by revenue, and the budget unit of an entity that owns a revenue row.

-- The remittance stamp of the revenue forecast (the appropriations' is with the budget
-- alteration's, in 30_esfinge_dec.sql).
CREATE TABLE TBO_RECEITA (
    ID_REMESSA INTEGER
);

-- The appropriations of the accounting closing per year and month (99: the yearly budget):
-- organ and unit codes, action, expense nature (eight digits), funding destination group and
-- detail (DRGRP, DRESP), appropriation type and the appropriated amount.
CREATE TABLE CON_NCDESPESAS (
    ANO INTEGER,
    MES INTEGER,
    ENT_CODIGO INTEGER,
    TIPO_DOTACAO VARCHAR(2),
    ORGAO VARCHAR(10),
    UNIDADE VARCHAR(10),
    AC_CODIGO INTEGER,
    CONTANATUREZA VARCHAR(20),
    DRGRP_CODIGO INTEGER,
    DRESP_CODIGO INTEGER,
    ORCADO NUMERIC(18, 2),
    ID_REMESSA INTEGER
);

-- The revenue of the accounting closing: the month (99: the yearly forecast), the revenue
-- code, its operation type (deduction kind), funding destination and forecast amount.
CREATE TABLE CON_NCRECEITAS (
    MES INTEGER,
    TOPR_CODIGO INTEGER,
    RUBRICA VARCHAR(20),
    DRGRP_CODIGO INTEGER,
    DRESP_CODIGO INTEGER,
    ORCADO NUMERIC(18, 2),
    ID_REMESSA INTEGER
);

GRANT ALL ON CON_NCDESPESAS TO ROLE SUBADMIN;

SET TERM ^ ;

-- Stand-in of the customer's function: the budget-unit code (organ and unit codes joined) of an
-- entity in a year, the first of its units that is not an organ's own row ('000') in TBO_ORGAO;
-- null when it has none. A database that has its own function keeps it.
CREATE FUNCTION FI_ORGAOUNIDADE (ANO INTEGER, ENTIDADE INTEGER)
RETURNS VARCHAR(20)
AS
BEGIN
    RETURN (SELECT MIN(OG.ORG_ORGAO || OG.ORG_UNIDADE) FROM TBO_ORGAO OG
            WHERE OG.EXE_ANO = :ANO AND OG.ENT_CODIGO = :ENTIDADE AND OG.ORG_UNIDADE <> '000');
END^

SET TERM ; ^

GRANT EXECUTE ON FUNCTION FI_ORGAOUNIDADE TO ROLE SUBADMIN;
