-- Revenue execution: the revenue entries of the entity. ID_RECEITA is the ID of the revenue
-- forecast (TBO_RECEITA) the entry collects; REC_TIPO 'C' marks a budget withholding.
-- Only the columns the budget's revenue lists read so far.
CREATE TABLE CON_LANC_RECEITA (
    EXE_ANO INTEGER,
    ENT_CODIGO INTEGER,
    REO_CODIGO INTEGER,
    ID_RECEITA INTEGER,
    REC_DATA DATE,
    REC_HISTORICO VARCHAR(500),
    REC_VALOR NUMERIC(15, 2),
    REC_TIPO VARCHAR(1)
);

GRANT ALL ON CON_LANC_RECEITA TO ROLE SUBADMIN;
