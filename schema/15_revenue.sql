-- Revenue (subsystem 15).

-- The budget revenue entries, with the columns other registers read: the agreements' delete
-- rule looks for an entry of the agreement's number and year (PROC_NUM, PROC_ANO).
CREATE TABLE CON_LANC_RECEITA (
    ID INTEGER NOT NULL,
    PROC_NUM VARCHAR(30),
    PROC_ANO INTEGER,
    CONSTRAINT PK_CON_LANC_RECEITA PRIMARY KEY (ID)
);

GRANT ALL ON CON_LANC_RECEITA TO ROLE SUBADMIN;
