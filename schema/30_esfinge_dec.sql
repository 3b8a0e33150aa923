-- What the e-Sfinge budget-alteration export stamps besides the decrees' own ID_REMESSA: the
-- remittance (ESFINGE_REMESSA.ID) that sent a budget line an alteration created; null until
-- sent.
CREATE TABLE TBO_DESPESA (
    ID_REMESSA INTEGER
);
