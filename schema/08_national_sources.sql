-- The standard funding sources that the National Treasury set from 2023 on (Portaria STN
-- 710/2021 annex I, as the Treasury's MSC layout of 2025 lists them, the Union's codes among
-- them, with codes of later consolidations), kept once for every exercise: each source
-- code COD_FONTE (three digits) with its description. An exercise from 2023 on receives them
-- when it is created (SP_CARREGA_REGISTROS_NACIONAIS, schema/08_national_years.sql): a
-- TBO_FONTERECURSOS row of use 1 (resources of the current exercise) and of use 2 (of earlier
-- exercises) for each source and state version ("MS", "MT" and the empty one of other states), breakdown 0, active and detailed at
-- breakdown 0, with its TBO_FONTERECURSOS_STN row (DRGRP_CODIGO, the group, is the use;
-- DRESP_CODIGO is the source). The audit court's breakdowns and the sources of earlier exercises are its own and
-- are not shipped. A row goes in only where it is missing, so edited rows stay as they are.
CREATE TABLE TBO_FONTERECURSOS_PADRAO (
    COD_FONTE VARCHAR(3) NOT NULL,
    DESCRICAO VARCHAR(250),
    CONSTRAINT PK_TBO_FONTERECURSOS_PADRAO PRIMARY KEY (COD_FONTE)
);

GRANT ALL ON TBO_FONTERECURSOS_PADRAO TO ROLE SUBADMIN;

-- The rows come from data/national/funding_sources.csv through tools/gen-national-sources.py,
-- which the build runs into 08_national_sources_rows.sql, applied next.

-- The copy into an exercise (SP_CARREGA_REGISTROS_NACIONAIS) looks each source up by exercise and
-- code, in both tables.
CREATE INDEX IX_TBO_FONTERECURSOS_FONTE ON TBO_FONTERECURSOS (EXE_ANO, COD_FONTE);
CREATE INDEX IX_TBO_FONTERECURSOS_STN_FONTE ON TBO_FONTERECURSOS_STN (EXE_ANO, FONTE_RECURSOS);

-- Whether a source of resources is tied to a purpose (vinculada): by the national classification,
-- the sources not tied are 500 (não vinculados de impostos), 501 (outros não vinculados) and 502
-- (não vinculados da compensação de impostos); every other source is tied. P_FONTE is the
-- three-digit source or the use followed by it ("1500"), as the documents and the journal lines
-- carry it; no source is not tied.
SET TERM ^ ;
CREATE OR ALTER FUNCTION TORVANE_FONTE_VINCULADA (P_FONTE VARCHAR(20)) RETURNS BOOLEAN
AS
BEGIN
    IF (COALESCE(TRIM(P_FONTE), '') = '') THEN
        RETURN FALSE;
    RETURN RIGHT(TRIM(P_FONTE), 3) NOT IN ('500', '501', '502');
END^
SET TERM ; ^

GRANT EXECUTE ON FUNCTION TORVANE_FONTE_VINCULADA TO ROLE SUBADMIN;
