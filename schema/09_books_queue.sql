-- The regeneration queue and the book catalogue of the accounting books.
--
-- CON_NCLISTA_GERACAO: one row per posted document whose month's books were already generated
-- and must be generated again for it. The document is kept as data: up to four keys
-- (CHAVE_COLUNA_n, the column's name in the posting table as the application's closed list
-- spells it, and CHAVE_VALOR_n, its number), TIPO_EXTRA the extra-budget kind ('CD', 'DB'),
-- PAGAMENTOS_RETENCAO 'S' for the withholding payments only (numbered below 0) and ANULACOES the
-- ANULACAO_AUTOMATICA code of the annulments it takes ('L', 'N'). The reader makes the document's
-- condition from them. Rows queued before the keys were kept hold the condition (alias "a" of the
-- posting table) as text in FILTRO and their second condition alone in TIPO, and are read from
-- FILTRO. MES is the month code of the books (99 budget, 0 opening load, 1-12, 98 closing),
-- LIVROS the document's journal entry, FEITO 'S' once processed. Postings of one document on one
-- date meet in one row (upsert on EXE_ANO, ENT_CODIGO, ID_TABELA, DATA and the document's data).
CREATE DOMAIN DM_INTEGER AS INTEGER;

CREATE GENERATOR GEN_CON_NCLISTA_GERACAO_ID;

CREATE TABLE CON_NCLISTA_GERACAO (
    ID INTEGER,
    EXE_ANO INTEGER,
    ENT_CODIGO INTEGER,
    ID_TABELA INTEGER,
    FILTRO VARCHAR(500),
    DATA DATE,
    FEITO VARCHAR(1),
    LIVROS VARCHAR(100),
    TIPO VARCHAR(100),
    USUARIO INTEGER,
    MES INTEGER,
    CHAVE_COLUNA_1 VARCHAR(31),
    CHAVE_VALOR_1 INTEGER,
    CHAVE_COLUNA_2 VARCHAR(31),
    CHAVE_VALOR_2 INTEGER,
    CHAVE_COLUNA_3 VARCHAR(31),
    CHAVE_VALOR_3 INTEGER,
    CHAVE_COLUNA_4 VARCHAR(31),
    CHAVE_VALOR_4 INTEGER,
    TIPO_EXTRA VARCHAR(2),
    PAGAMENTOS_RETENCAO VARCHAR(1),
    ANULACOES VARCHAR(1)
);

-- Databases made before the queue kept second conditions had TIPO as an integer: it becomes
-- text once (the check keeps later starts from altering the table again, which would use up
-- the table's format versions).
SET TERM ^ ;
EXECUTE BLOCK AS
BEGIN
    IF (EXISTS(SELECT 1 FROM RDB$RELATION_FIELDS RF
               JOIN RDB$FIELDS F ON (F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE)
               WHERE RF.RDB$RELATION_NAME = 'CON_NCLISTA_GERACAO'
                 AND RF.RDB$FIELD_NAME = 'TIPO' AND F.RDB$FIELD_TYPE = 8)) THEN
        EXECUTE STATEMENT 'ALTER TABLE CON_NCLISTA_GERACAO ALTER COLUMN TIPO TYPE VARCHAR(100)';
END^
SET TERM ; ^

-- Rows queued before the queue had its ID take one, so they can be deleted one by one.
UPDATE CON_NCLISTA_GERACAO SET ID = GEN_ID(GEN_CON_NCLISTA_GERACAO_ID, 1) WHERE ID IS NULL;

CREATE INDEX IDX_CON_NCLISTA_GERACAO_ENT ON CON_NCLISTA_GERACAO (ENT_CODIGO, EXE_ANO);
-- The row of one document's posting on one date, which every posting of a month already
-- generated looks for (the upsert's match) before it adds its own: without it the match read
-- every queued row of the entity's exercise, and a save took longer the more the year held.
-- (Databases of the text conditions have IX_CON_NCLISTA_GERACAO_DOC, ending in FILTRO, too.)
CREATE INDEX IX_CON_NCLISTA_GERACAO_CHAVE ON CON_NCLISTA_GERACAO
    (EXE_ANO, ENT_CODIGO, ID_TABELA, DATA, CHAVE_VALOR_1);

SET TERM ^ ;
CREATE OR ALTER TRIGGER CON_NCLISTA_GERACAO_BI FOR CON_NCLISTA_GERACAO
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = GEN_ID(GEN_CON_NCLISTA_GERACAO_ID, 1);
END^
SET TERM ; ^

-- TI_GERACAO_LIVROS: the posting tables whose documents become books, one row per code (ENUM is
-- the code the generation request and the queue use). Its rows are the customer's data: the
-- table ships empty.
CREATE TABLE TI_GERACAO_LIVROS (
    CODIGO INTEGER NOT NULL,
    TABELA VARCHAR(100),
    DESCRICAO VARCHAR(200),
    AUTOMATICA VARCHAR(1),
    DESCRICAO_TABELA_LIVROS VARCHAR(200),
    DESC_LIVRO VARCHAR(100),
    DESC_LIVRO_2 VARCHAR(100),
    DESC_MES VARCHAR(100),
    ORDEM INTEGER,
    ENUM INTEGER,
    CONSTRAINT PK_TI_GERACAO_LIVROS PRIMARY KEY (CODIGO)
);

GRANT ALL ON CON_NCLISTA_GERACAO TO ROLE SUBADMIN;
GRANT USAGE ON GENERATOR GEN_CON_NCLISTA_GERACAO_ID TO ROLE SUBADMIN;
GRANT ALL ON TI_GERACAO_LIVROS TO ROLE SUBADMIN;
