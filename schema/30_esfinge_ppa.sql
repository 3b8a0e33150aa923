-- What the e-Sfinge exports of the multi-year plan and of its alteration read besides the
-- planning tables. A law altering the plan names its LEI row (ID, whose publications the
-- alteration sends), its PDF in the repository (ARQ_REPOSITORIO 'S', numbered SEQ_ARQUIVO) and
-- the planning module whose publications it takes (LEI_MODULO 3: those of
-- CON_LEIS_AUTORIZATIVAS_PUBLICA, any other: those of LEI_PUBLICACAO).
CREATE TABLE LEI_ALTERACAOPPA (
    ID INTEGER,
    ARQ_REPOSITORIO VARCHAR(1),
    LEI_MODULO INTEGER,
    SEQ_ARQUIVO INTEGER
);
