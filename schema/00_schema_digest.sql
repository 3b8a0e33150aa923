-- The digest of the schema the database last took in full: a start whose program carries the
-- same schema finds nothing to apply and skips it.
CREATE TABLE TORVANE_ESQUEMA (
    RESUMO VARCHAR(32) NOT NULL
);
