-- The accounting events: which entries a document of each posting code (ID_TABELA, the codes of
-- the book-generation queue) posts in the journal. Book generation computes a document's entries
-- from these rows (TORVANE_LANCAMENTOS_EVENTOS, schema/17_books_entries.sql); docs/areas/books.md
-- lists the codes and the shipped events.
--
-- ENT_CODIGO null marks a shipped row. An entity that has any row of its own for a posting code
-- uses only its own rows for that code. LANCAMENTO numbers the entries of one document's event:
-- every LANCAMENTO is posted; rows sharing ID_TABELA and LANCAMENTO are alternatives, of which
-- the one that matches the document with the longest NATUREZA_PREFIXO, then with the most
-- conditions set, then the lowest ID, is posted.
-- Conditions: NATUREZA_PREFIXO the start of the document's expense or revenue nature (digits
-- only; '' any); RESTOS_TIPO 'P' processed or 'N' unprocessed restos (null any); GRUPO_FONTE the
-- source group of the document (null any); VINCULO_FONTE 'V' a document of a tied source, 'O' of
-- an ordinary one (TORVANE_FONTE_VINCULADA, schema/08_national_sources.sql; null any); TIPO_DOCUMENTO the document's kind where one posting
-- code stands for several (null any): 'SUP', 'ESP', 'EXT' a decree's supplementary, special and
-- extraordinary credit lines and 'RED' its reductions, 'EL' a document of a commitment in
-- liquidation, 'CD'/'DB' the receipts and movements of the extra-budget codes, 'DA' a revenue
-- entry or restitution collecting the principal of the active debt.
-- TIPO_LIVRO the book ('O' budget, 'C' control, 'P' patrimonial); CONTA_DEBITO and CONTA_CREDITO
-- a PCASP account of the chart (eleven digits) or a token naming an account of the document
-- ('BANCO': the PCASP account of the document's bank account); VALOR_ORIGEM the amount of the
-- document ('VALOR': its value); SINAL 1, or -1 for an entry posted reversed (debit and credit
-- exchanged, marked as a reversal).
CREATE GENERATOR GEN_TORVANE_EVENTO_CONTABIL;

CREATE TABLE TORVANE_EVENTO_CONTABIL (
    ID INTEGER NOT NULL,
    ENT_CODIGO INTEGER,
    ID_TABELA INTEGER NOT NULL,
    LANCAMENTO INTEGER NOT NULL,
    NATUREZA_PREFIXO VARCHAR(20) DEFAULT '' NOT NULL,
    RESTOS_TIPO VARCHAR(1),
    GRUPO_FONTE INTEGER,
    TIPO_DOCUMENTO VARCHAR(3),
    VINCULO_FONTE VARCHAR(1),
    CDEVENTOCONTABIL INTEGER,
    DESCRICAO VARCHAR(200),
    TIPO_LIVRO VARCHAR(1) NOT NULL,
    CONTA_DEBITO VARCHAR(30) NOT NULL,
    CONTA_CREDITO VARCHAR(30) NOT NULL,
    VALOR_ORIGEM VARCHAR(20) DEFAULT 'VALOR' NOT NULL,
    SINAL SMALLINT DEFAULT 1 NOT NULL,
    CONSTRAINT PK_TORVANE_EVENTO_CONTABIL PRIMARY KEY (ID),
    CONSTRAINT CK_TORVANE_EVENTO_LIVRO CHECK (TIPO_LIVRO IN ('O', 'C', 'P')),
    CONSTRAINT CK_TORVANE_EVENTO_SINAL CHECK (SINAL IN (1, -1)),
    CONSTRAINT CK_TORVANE_EVENTO_RESTOS CHECK (RESTOS_TIPO IS NULL OR RESTOS_TIPO IN ('P', 'N'))
);

CREATE INDEX IX_TORVANE_EVENTO_TABELA ON TORVANE_EVENTO_CONTABIL (ID_TABELA, ENT_CODIGO);

-- The shipped rows take IDs below 1000; a row saved without an ID takes one above them.
SET TERM ^ ;
CREATE OR ALTER TRIGGER TORVANE_EVENTO_CONTABIL_BI FOR TORVANE_EVENTO_CONTABIL
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = 1000 + GEN_ID(GEN_TORVANE_EVENTO_CONTABIL, 1);
END^
SET TERM ; ^

GRANT ALL ON TORVANE_EVENTO_CONTABIL TO ROLE SUBADMIN;
GRANT USAGE ON GENERATOR GEN_TORVANE_EVENTO_CONTABIL TO ROLE SUBADMIN;
GRANT USAGE ON GENERATOR GEN_TORVANE_EVENTO_CONTABIL TO TRIGGER TORVANE_EVENTO_CONTABIL_BI;
