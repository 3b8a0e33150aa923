-- The journal computed from the documents this server writes and the accounting events
-- (TORVANE_EVENTO_CONTABIL, schema/09_books_events.sql), and the book procedure that returns it
-- to book generation. The file comes after the treasury, whose bank rows it reads.

-- The value of a restos commitment and of its cancellation, which the restos events read (the
-- contracts' schema declares them too).
CREATE TABLE CON_EMPENHO_RESTOS (
    EMP_VALOR NUMERIC(15, 2)
);

CREATE TABLE CON_EMPENHO_RESTOS_ANULACAO (
    EMP_N_EMPENHO INTEGER,
    ENT_CODIGO INTEGER,
    EXE_ANO INTEGER,
    EMP_ANO INTEGER,
    ANU_VALOR NUMERIC(15, 2)
);

-- The journal entry book generation wrote for a document: its posting code, the table its id
-- comes from (the book row's DESCRICAO_TABELA, as the entry's TABELA keeps it) and its id (the
-- book row's LANCAMENTO), so that a queued regeneration of the document rewrites that entry
-- instead of adding a second one. One posting code may stand for documents of two tables whose
-- ids come from two generators (the extra-budget receipts and movements share 22, 29, 30 and
-- 35), so the table is part of the key. Written by the run as it saves each entry.
CREATE TABLE TORVANE_LIVRO_DOCUMENTO (
    EXE_ANO INTEGER NOT NULL,
    ENT_CODIGO INTEGER NOT NULL,
    ID_TABELA INTEGER NOT NULL,
    ID_DOCUMENTO INTEGER NOT NULL,
    ID_NCLIVRO INTEGER NOT NULL,
    TABELA VARCHAR(50) DEFAULT '' NOT NULL,
    CONSTRAINT PK_TORVANE_LIVRO_DOCUMENTO PRIMARY KEY (EXE_ANO, ENT_CODIGO, ID_TABELA, TABELA, ID_DOCUMENTO)
);

GRANT ALL ON TORVANE_LIVRO_DOCUMENTO TO ROLE SUBADMIN;

-- A database whose records were keyed without the table: each record takes the table of the
-- entry it names (a record whose entry is gone keeps '', and no document's row finds it), and
-- the key then takes the table. Where a receipt and a movement of one id had been written as one
-- entry, the record names that entry under the table of its first document; the next full run of
-- the month writes them apart.
UPDATE TORVANE_LIVRO_DOCUMENTO M
   SET M.TABELA = COALESCE((SELECT LEFT(TRIM(J.TABELA), 50) FROM CON_NCLIVROS_DIARIO J
                             WHERE J.ID_NCLIVRO = M.ID_NCLIVRO AND J.ENT_CODIGO = M.ENT_CODIGO
                               AND J.EXE_ANO = M.EXE_ANO), '')
 WHERE M.TABELA = '';

SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE CHAVE VARCHAR(31);
BEGIN
    FOR SELECT TRIM(C.RDB$CONSTRAINT_NAME)
        FROM RDB$RELATION_CONSTRAINTS C
        WHERE C.RDB$RELATION_NAME = 'TORVANE_LIVRO_DOCUMENTO'
          AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'
          AND NOT EXISTS(SELECT 1 FROM RDB$INDEX_SEGMENTS S
                         WHERE S.RDB$INDEX_NAME = C.RDB$INDEX_NAME AND TRIM(S.RDB$FIELD_NAME) = 'TABELA')
        INTO :CHAVE
    DO
        EXECUTE STATEMENT 'ALTER TABLE TORVANE_LIVRO_DOCUMENTO DROP CONSTRAINT ' || CHAVE;
END^

EXECUTE BLOCK AS
BEGIN
    IF (NOT EXISTS(SELECT 1 FROM RDB$RELATION_CONSTRAINTS
                   WHERE RDB$RELATION_NAME = 'TORVANE_LIVRO_DOCUMENTO'
                     AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY')) THEN
        EXECUTE STATEMENT 'ALTER TABLE TORVANE_LIVRO_DOCUMENTO ADD CONSTRAINT PK_TORVANE_LIVRO_DOCUMENTO'
                          || ' PRIMARY KEY (EXE_ANO, ENT_CODIGO, ID_TABELA, TABELA, ID_DOCUMENTO)';
END^
SET TERM ; ^

CREATE EXCEPTION TORVANE_FILTRO_LIVRO_INVALIDO 'O filtro do documento na fila de geração dos livros é inválido.';
CREATE EXCEPTION TORVANE_EVENTO_INVALIDO 'O evento contábil é inválido.';

-- The extra-budget documents as the book codes see them: the receipts ('CD') and the movements
-- ('DB'), each once as posted (ANULACAO 0) and once as annulled (ANULACAO 1, when it has an
-- annulled value); INTERFERENCIA 1 when they name an entity of interference. A queued filter of
-- the codes 22, 30, 29 and 35 ("and a.mov_nlanc = … AND A.TIPO = 'CD'") reads this view. Each of
-- the four is a select of its own, so that a condition on the date or the ID reaches its table's
-- index (the books read a month by IX_CON_LANC_MOV_EXTRA_REC_DATA and the others).
CREATE OR ALTER VIEW TORVANE_EXTRA_ORCAMENTARIO (ID, TIPO, ANULACAO, INTERFERENCIA, EXE_ANO,
    ENT_CODIGO, MOV_NLANC, DATA, HISTORICO, NCLVR_LCTO, VALOR, COC_CODIGO, FONTERECURSOS,
    TCE_CODIGO, EMP_N_EMPENHO, EMP_ANO, LIQ_NUMERO)
AS
SELECT R.ID, CAST('CD' AS VARCHAR(2)), 0, IIF(COALESCE(R.ENT_INTERFERENCIA, 0) > 0, 1, 0),
       R.EXE_ANO, R.ENT_CODIGO, R.MOV_NLANC, R.MOV_DATA,
       CAST(NULLIF(TRIM(LEFT(R.MOV_HISTORICO, 1000)), '') AS VARCHAR(1000)), R.NCLVR_LCTO,
       CAST(R.MOV_VALOR AS NUMERIC(18, 2)),
       (SELECT FIRST 1 B.COC_CODIGO FROM CON_CC_LANCAMENTOS B WHERE B.ID_LVRDIARIO = R.ID_LVRDIARIO ORDER BY B.ID_LVRDIARIO, B.ID),
       CAST(R.FONTE_IDUSO || R.FONTE_RECURSOS AS VARCHAR(20)), R.TCE_CODIGO, R.EMP_N_EMPENHO, R.EMP_ANO,
       R.LIQ_NUMERO
  FROM CON_LANC_MOV_EXTRA_RECEITA R
UNION ALL
SELECT R.ID, CAST('CD' AS VARCHAR(2)), 1, IIF(COALESCE(R.ENT_INTERFERENCIA, 0) > 0, 1, 0),
       R.EXE_ANO, R.ENT_CODIGO, R.MOV_NLANC, R.DATA_ANULACAO,
       CAST(NULLIF(TRIM(LEFT(R.ANU_MOTIVO, 1000)), '') AS VARCHAR(1000)), R.NCLVR_LCTO_ANU,
       CAST(R.MOV_VALOR_ANULADO AS NUMERIC(18, 2)),
       (SELECT FIRST 1 B.COC_CODIGO FROM CON_CC_LANCAMENTOS B WHERE B.ID_LVRDIARIO = R.ID_LVRDIARIO_ANUL ORDER BY B.ID_LVRDIARIO, B.ID),
       CAST(R.FONTE_IDUSO || R.FONTE_RECURSOS AS VARCHAR(20)), R.TCE_CODIGO, R.EMP_N_EMPENHO, R.EMP_ANO,
       R.LIQ_NUMERO
  FROM CON_LANC_MOV_EXTRA_RECEITA R
 WHERE COALESCE(R.MOV_VALOR_ANULADO, 0) <> 0
UNION ALL
SELECT M.ID, CAST('DB' AS VARCHAR(2)), 0, IIF(COALESCE(M.ENT_INTERFERENCIAL, 0) > 0, 1, 0),
       M.EXE_ANO, M.ENT_CODIGO, M.MOV_NLANC, M.MOV_DATA,
       CAST(NULLIF(TRIM(LEFT(M.MOV_HISTORICO, 1000)), '') AS VARCHAR(1000)), M.NCLVR_LCTO,
       CAST(M.MOV_VALOR AS NUMERIC(18, 2)),
       (SELECT FIRST 1 B.COC_CODIGO FROM CON_CC_LANCAMENTOS B WHERE B.ID_LVRDIARIO = M.ID_LVRDIARIO ORDER BY B.ID_LVRDIARIO, B.ID),
       CAST(M.FONTE_IDUSO || M.FONTE_RECURSOS AS VARCHAR(20)), M.TCE_CODIGO, NULL, NULL, NULL
  FROM CON_LANC_MOVIMENTO_EXTRA M
UNION ALL
SELECT M.ID, CAST('DB' AS VARCHAR(2)), 1, IIF(COALESCE(M.ENT_INTERFERENCIAL, 0) > 0, 1, 0),
       M.EXE_ANO, M.ENT_CODIGO, M.MOV_NLANC, M.DATA_ANULACAO,
       CAST(NULLIF(TRIM(LEFT(M.ANU_MOTIVO, 1000)), '') AS VARCHAR(1000)), M.NCLVR_LCTO_ANU,
       CAST(M.PAG_VALOR_ANULADO AS NUMERIC(18, 2)),
       (SELECT FIRST 1 B.COC_CODIGO FROM CON_CC_LANCAMENTOS B WHERE B.ID_LVRDIARIO = M.ID_LVRDIARIO_ANUL ORDER BY B.ID_LVRDIARIO, B.ID),
       CAST(M.FONTE_IDUSO || M.FONTE_RECURSOS AS VARCHAR(20)), M.TCE_CODIGO, NULL, NULL, NULL
  FROM CON_LANC_MOVIMENTO_EXTRA M
 WHERE COALESCE(M.PAG_VALOR_ANULADO, 0) <> 0;

-- The books read each kind's documents of a month by exercise and date (the entity list is not
-- an index's key): TORVANE_DOCUMENTOS_CONTABEIS, through the view above for the extra-budget
-- ones. A queued document is read by its ID (the liquidation annulments have no other index on it).
CREATE INDEX IX_CON_DECRETOS_DATA ON CON_DECRETOS (EXE_ANO, DEC_DATA);
CREATE INDEX IX_CON_LANC_RECEITA_DATA ON CON_LANC_RECEITA (EXE_ANO, REC_DATA);
CREATE INDEX IX_CON_LANC_RECEITA_ANUL_DATA ON CON_LANC_RECEITA_ANULACAO (EXE_ANO, RANU_DATA);
CREATE INDEX IX_CON_EMPENHO_DATA ON CON_EMPENHO (EXE_ANO, EMP_DATA);
CREATE INDEX IX_CON_EMPENHO_ANULACAO_DATA ON CON_EMPENHO_ANULACAO (EXE_ANO, ANU_DATA);
CREATE INDEX IX_CON_LIQUIDACAO_DATA ON CON_LIQUIDACAO (EXE_ANO, LIQ_DATA);
CREATE INDEX IX_CON_LIQUIDACAO_ANUL_DATA ON CON_LIQUIDACAO_ANULACAO (EXE_ANO, LANU_DATA);
CREATE INDEX IX_CON_LIQUIDACAO_ANUL_ID ON CON_LIQUIDACAO_ANULACAO (ID);
-- A queued liquidation annulment is chosen by its liquidation's number.
CREATE INDEX IX_CON_LIQUIDACAO_ANUL_EMP ON CON_LIQUIDACAO_ANULACAO (EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, LIQ_NUMERO);
CREATE INDEX IX_CON_PAGAMENTO_DATA ON CON_PAGAMENTO (EXE_ANO, PAG_DATA);
CREATE INDEX IX_CON_PAGAMENTO_ANUL_DATA ON CON_PAGAMENTO_ANUL (EXE_ANO, DATA_ANULACAO);
CREATE INDEX IX_CON_LIQ_RESTOS_DATA ON CON_LIQUIDACAO_RESTOS (EXE_ANO, LIQ_DATA);
CREATE INDEX IX_CON_LIQ_RESTOS_ANUL_DATA ON CON_LIQUIDACAO_RESTOS_ANUL (EXE_ANO, LANU_DATA);
CREATE INDEX IX_CON_PAGAMENTO_RESTOS_DATA ON CON_PAGAMENTO_RESTOS (EXE_ANO, PAG_DATA);
CREATE INDEX IX_CON_PAGAMENTO_RESTOS_ANUL ON CON_PAGAMENTO_RESTOS (EXE_ANO, DATA_ANULACAO);
CREATE INDEX IX_CON_EMP_RESTOS_ANUL_DATA ON CON_EMPENHO_RESTOS_ANULACAO (EXE_ANO, ANU_DATA);
CREATE INDEX IX_CON_TRANSFERENCIA_DATA ON CON_TRANSFERENCIA (EXE_ANO, TRANS_DATA);
CREATE INDEX IX_CON_LANC_MOV_EXTRA_REC_DATA ON CON_LANC_MOV_EXTRA_RECEITA (EXE_ANO, MOV_DATA);
CREATE INDEX IX_CON_LANC_MOV_EXTRA_REC_ANUL ON CON_LANC_MOV_EXTRA_RECEITA (EXE_ANO, DATA_ANULACAO);
CREATE INDEX IX_CON_LANC_MOV_EXTRA_DATA ON CON_LANC_MOVIMENTO_EXTRA (EXE_ANO, MOV_DATA);
CREATE INDEX IX_CON_LANC_MOV_EXTRA_ANUL ON CON_LANC_MOVIMENTO_EXTRA (EXE_ANO, DATA_ANULACAO);

SET TERM ^ ;

-- The unsent entry recorded for a document (TORVANE_LIVRO_DOCUMENTO) of the posting code P_TABELA,
-- table P_TABELA_DOCUMENTO (the book row's DESCRICAO_TABELA) and id P_DOCUMENTO, of entity
-- P_ENTIDADE in exercise P_ANO: one row, ID_NCLIVRO null when none is recorded or the entry
-- recorded was sent or is gone. Two keyed reads, the record by its key and then its entry by the
-- journal's (a join left the optimiser free to scan the journal once per document).
CREATE OR ALTER PROCEDURE TORVANE_LIVRO_DOCUMENTO_ABERTO (
    P_ANO INTEGER,
    P_ENTIDADE INTEGER,
    P_TABELA INTEGER,
    P_DOCUMENTO INTEGER,
    P_TABELA_DOCUMENTO VARCHAR(100) = '')
RETURNS (
    ID_NCLIVRO INTEGER)
AS
DECLARE VARIABLE REGISTRADO INTEGER;
BEGIN
    SELECT M.ID_NCLIVRO FROM TORVANE_LIVRO_DOCUMENTO M
     WHERE M.EXE_ANO = :P_ANO AND M.ENT_CODIGO = :P_ENTIDADE
       AND M.ID_TABELA = :P_TABELA AND M.TABELA = LEFT(TRIM(COALESCE(:P_TABELA_DOCUMENTO, '')), 50)
       AND M.ID_DOCUMENTO = :P_DOCUMENTO
      INTO :REGISTRADO;
    IF (REGISTRADO IS NOT NULL) THEN
        SELECT J.ID_NCLIVRO FROM CON_NCLIVROS_DIARIO J
         WHERE J.ID_NCLIVRO = :REGISTRADO AND J.EXE_ANO = :P_ANO
           AND J.ENT_CODIGO = :P_ENTIDADE AND J.ID_TABELA = :P_TABELA
           AND COALESCE(J.PROTOCOLO, '') = ''
          INTO :ID_NCLIVRO;
    SUSPEND;
END^

-- The movements of the pension fund's investments, as TORVANE_DOCUMENTOS_CONTABEIS gives its
-- documents, with the investment's PCASP account. Its tables come with the pension schema, which
-- writes its body (schema/19_pension_movements_books.sql); here it gives no rows.
{{PROCEDURE_HEADER TORVANE_INVESTIMENTOS_LIVROS}}
AS
BEGIN
    IF (1 = 0) THEN
        SUSPEND;
END^

-- A commitment whose documents are those of an advance (suprimento de fundos, kind 'AD'): marked
-- as one (EMP_SUP_FUNDOS), or with an advance (CON_ADIANTAMENTO) on any of its liquidations. The
-- advance part makes the liquidation an advance whatever the mark, so its liquidation is never
-- an expense of its nature as well as the accountability that proves it.
CREATE OR ALTER FUNCTION TORVANE_EMPENHO_ADIANTAMENTO (P_ID_EMPENHO INTEGER, P_SUP_FUNDOS INTEGER)
    RETURNS BOOLEAN
AS
BEGIN
    IF (COALESCE(P_SUP_FUNDOS, 0) <> 0) THEN
        RETURN TRUE;
    RETURN EXISTS (SELECT 1 FROM CON_LIQUIDACAO L
                     JOIN CON_ADIANTAMENTO A ON (A.ID_LIQUIDACAO = L.ID)
                    WHERE L.ID_EMPENHO = :P_ID_EMPENHO);
END^

-- A revenue entry that collects the principal of the active debt (kind 'DA'): the credit was
-- recognised, with its VPA, when it was inscribed, so collecting it only turns the receivable of
-- the active debt into cash. From 2018 the revenue nature says so by its eighth digit, the type:
-- 3 the active debt of the revenue (4 its fines and interest; 2 and 5 to 8 fines and interest
-- too); before, by its heading 1.9.3 (receita da dívida ativa; 1.9.1 the fines and interest). An
-- entry that names an inscription (ID_DATCODIGO) collects it unless its nature is of fines and
-- interest: those are recognised by no document here before they are collected, so they stay
-- effective revenue on the VPA of their nature.
CREATE OR ALTER FUNCTION TORVANE_RECEITA_DIVIDA_ATIVA (P_ANO INTEGER, P_NATUREZA VARCHAR(30),
    P_INSCRICAO INTEGER) RETURNS BOOLEAN
AS
DECLARE VARIABLE TIPO VARCHAR(1);
DECLARE VARIABLE INSCRITA BOOLEAN;
BEGIN
    P_NATUREZA = COALESCE(P_NATUREZA, '');
    -- An entry saved without an inscription holds 0 or null.
    INSCRITA = EXISTS (SELECT 1 FROM CON_DATIVA_INSCRICAO D WHERE D.ID = :P_INSCRICAO);
    IF (COALESCE(P_ANO, 0) < 2018) THEN
        RETURN P_NATUREZA STARTING WITH '193'
               OR (INSCRITA AND NOT P_NATUREZA STARTING WITH '191');
    TIPO = SUBSTRING(P_NATUREZA FROM 8 FOR 1);
    RETURN TIPO = '3' OR (INSCRITA AND TIPO NOT IN ('2', '4', '5', '6', '7', '8'));
END^

-- An extra-budget account of deposits and guarantees received (the PCASP's 2.1.8.8.1.02
-- garantias, .03 depósitos judiciais, .04 depósitos não judiciais, cauções among them), as
-- opposed to the consignations (.01) and the other amounts to restore: the account of an
-- extra-budget type (its adjustment of the exercise, else its register's PCASP_CODIGO) decides
-- whether its receipts and returns are deposits ('CDG' / 'DBG').
CREATE OR ALTER FUNCTION TORVANE_CONTA_EXTRA_DEPOSITO (P_CONTA VARCHAR(30)) RETURNS BOOLEAN
AS
DECLARE VARIABLE CONTA VARCHAR(30);
BEGIN
    CONTA = REPLACE(COALESCE(TRIM(P_CONTA), ''), '.', '');
    RETURN CONTA STARTING WITH '2188102' OR CONTA STARTING WITH '2188103'
        OR CONTA STARTING WITH '2188104';
END^

-- The documents of the book codes: for each posting code of the ','-wrapped list P_RELACAO (null:
-- every code), the documents of the entity list P_ENTIDADES in exercise P_ANO. With no filter,
-- an ordinary month (P_MODO_MES 0) gives the documents dated within P_DATA_INICIAL to
-- P_DATA_FINAL, the budget month (-1) the budget law, the opening load (1) none. With the
-- filter of a queued document, its condition in the alias "a" of the code's own posting table
-- (a fixed map; the filter is our posting controllers' text and is refused when it holds ';' or
-- a quote but those of a code of one or two capital letters, as "A.TIPO = 'CD'"; a text that
-- does not start with AND selects none) selects the documents, whatever their date.
-- One row per document (a decree: one per line, all of one entry), with what its events read:
-- its nature (digits), restos kind, source group and kind, its value and bank account, and the
-- columns its account lines carry.
-- Each kind's select is written twice (DOCUMENT_SELECT in tools/gen-book-rows.py), each run
-- on its own: the period's documents by the kind's index on exercise and date (the budget's and
-- the opening load's, read whole, by the exercise), the queued document by its ID. So a month
-- reads its own documents wherever it is in the year, and a queued document only itself. Where a
-- kind's document is joined to the one it belongs to (a decree's lines, an annulment's document,
-- a restos commitment), "+ 0" on the document's side leaves the engine no way to read the other
-- table first, whatever the statistics say of a table of few rows.
CREATE OR ALTER PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS (
    P_ANO INTEGER,
    P_ENTIDADES VARCHAR(500),
    P_DATA_INICIAL DATE,
    P_DATA_FINAL DATE,
    P_MODO_MES INTEGER,
    P_RELACAO VARCHAR(500),
    P_FILTRO VARCHAR(500))
RETURNS (
    ID_TABELA INTEGER,
    ID_DOCUMENTO INTEGER,
    ENT_CODIGO INTEGER,
    MES INTEGER,
    MCC_DATA DATE,
    HISTORICO VARCHAR(1000),
    DESCRICAO_TABELA VARCHAR(100),
    NCLVR_LCTO INTEGER,
    NATUREZA VARCHAR(30),
    RESTOS_TIPO VARCHAR(1),
    GRUPO_FONTE INTEGER,
    TIPO_DOCUMENTO VARCHAR(10),
    VALOR NUMERIC(18, 2),
    COC_CODIGO INTEGER,
    FONTERECURSOS VARCHAR(20),
    DOTACAO INTEGER,
    EMP_N_EMPENHO INTEGER,
    EMP_ANO INTEGER,
    CPF_CNPJ_CREDOR VARCHAR(20),
    COC_SAIDA INTEGER,
    TCE_CODIGO INTEGER,
    CONTA_DOCUMENTO VARCHAR(30),
    FONTE_SAIDA VARCHAR(20))
AS
DECLARE VARIABLE FILTRADO BOOLEAN;
DECLARE VARIABLE TIPO_DOC VARCHAR(2);
DECLARE VARIABLE COLUNA_TIPO VARCHAR(31);
DECLARE VARIABLE RELACAO VARCHAR(500);
DECLARE VARIABLE ID_DOC INTEGER;
DECLARE VARIABLE CODIGO INTEGER;
DECLARE VARIABLE PROXIMO INTEGER;
DECLARE VARIABLE TABELA VARCHAR(31);
DECLARE VARIABLE SELECAO VARCHAR(1500);
BEGIN
    P_ENTIDADES = COALESCE(P_ENTIDADES, '');
    FILTRADO = COALESCE(TRIM(P_FILTRO), '') <> '';
    IF (FILTRADO AND {{QUEUED_FILTER_REFUSED P_FILTRO}}) THEN
        EXCEPTION TORVANE_FILTRO_LIVRO_INVALIDO;
    -- A filter of our posting controllers is a list of conditions, each after an AND: any other
    -- text selects no document of these tables.
    IF (FILTRADO AND NOT UPPER(TRIM(P_FILTRO)) STARTING WITH 'AND ') THEN
        EXIT;
    -- One pass for the whole selection; with a filter, one pass per code of the list, each over
    -- the documents the filter selects in the code's table.
    CODIGO = 0;
    WHILE (CODIGO IS NOT NULL) DO
    BEGIN
        IF (NOT FILTRADO) THEN
        BEGIN
            RELACAO = P_RELACAO;
            CODIGO = NULL;
            SELECAO = 'SELECT CAST(NULL AS INTEGER), CAST(NULL AS VARCHAR(2)) FROM RDB$DATABASE WHERE CAST(? AS INTEGER) IS NOT NULL' ||
                      ' AND CAST(? AS VARCHAR(500)) IS NOT NULL';
        END
        ELSE
        BEGIN
            TABELA = NULL;
            SELECT FIRST 1 M.CODIGO, M.TABELA FROM (
                   SELECT 5 AS CODIGO, CAST('TBO_RECEITA' AS VARCHAR(31)) AS TABELA FROM RDB$DATABASE
              UNION ALL SELECT 6, 'TBO_DESPESA' FROM RDB$DATABASE
              UNION ALL SELECT 7, 'CON_DECRETOS' FROM RDB$DATABASE
              UNION ALL SELECT 8, 'CON_LANC_RECEITA' FROM RDB$DATABASE
              UNION ALL SELECT 9, 'CON_LANC_RECEITA_ANULACAO' FROM RDB$DATABASE
              UNION ALL SELECT 11, 'CON_EMPENHO' FROM RDB$DATABASE
              UNION ALL SELECT 12, 'CON_EMPENHO_ANULACAO' FROM RDB$DATABASE
              UNION ALL SELECT 13, 'CON_LIQUIDACAO' FROM RDB$DATABASE
              UNION ALL SELECT 14, 'CON_LIQUIDACAO_ANULACAO' FROM RDB$DATABASE
              UNION ALL SELECT 15, 'CON_PAGAMENTO' FROM RDB$DATABASE
              UNION ALL SELECT 16, 'CON_PAGAMENTO_ANUL' FROM RDB$DATABASE
              UNION ALL SELECT 43, 'CON_EMPENHO' FROM RDB$DATABASE
              UNION ALL SELECT 46, 'CON_ADIANTAMENTO' FROM RDB$DATABASE
              UNION ALL SELECT 4, 'CON_EMPENHO_RESTOS' FROM RDB$DATABASE
              UNION ALL SELECT 17, 'CON_LIQUIDACAO_RESTOS' FROM RDB$DATABASE
              UNION ALL SELECT 18, 'CON_PAGAMENTO_RESTOS' FROM RDB$DATABASE
              UNION ALL SELECT 19, 'CON_EMPENHO_RESTOS_ANULACAO' FROM RDB$DATABASE
              UNION ALL SELECT 21, 'CON_TRANSFERENCIA' FROM RDB$DATABASE
              UNION ALL SELECT 22, 'TORVANE_EXTRA_ORCAMENTARIO' FROM RDB$DATABASE
              UNION ALL SELECT 28, 'CON_PAGAMENTO_RESTOS' FROM RDB$DATABASE
              UNION ALL SELECT 29, 'TORVANE_EXTRA_ORCAMENTARIO' FROM RDB$DATABASE
              UNION ALL SELECT 30, 'TORVANE_EXTRA_ORCAMENTARIO' FROM RDB$DATABASE
              UNION ALL SELECT 34, 'CON_LIQUIDACAO_RESTOS_ANUL' FROM RDB$DATABASE
              UNION ALL SELECT 35, 'TORVANE_EXTRA_ORCAMENTARIO' FROM RDB$DATABASE
              UNION ALL SELECT 39, 'CON_RPPS_INVEST_MOVIMENTACAO' FROM RDB$DATABASE) M
             WHERE M.CODIGO > :CODIGO AND POSITION(',' || M.CODIGO || ',' IN COALESCE(:P_RELACAO, '')) > 0
             ORDER BY M.CODIGO
              INTO :PROXIMO, :TABELA;
            IF (TABELA IS NULL) THEN
                LEAVE;
            CODIGO = PROXIMO;
            RELACAO = ',' || CODIGO || ',';
            -- The extra-budget view tells a receipt from a movement by its kind.
            COLUNA_TIPO = IIF(TABELA = 'TORVANE_EXTRA_ORCAMENTARIO', 'a.TIPO', 'NULL');
            -- A list of one entity (a queued run's) is compared as the entity's code, so that
            -- the filter's number reaches the indexes that lead with exercise and entity.
            SELECAO = 'SELECT DISTINCT a.ID, CAST(' || COLUNA_TIPO || ' AS VARCHAR(2)) FROM ' || TABELA || ' a WHERE a.EXE_ANO = ? AND' ||
                      IIF(P_ENTIDADES SIMILAR TO ',[0-9]+,',
                          ' a.ENT_CODIGO = CAST(TRIM(BOTH '','' FROM CAST(? AS VARCHAR(500))) AS INTEGER)',
                          ' POSITION('','' || a.ENT_CODIGO || '','' IN CAST(? AS VARCHAR(500))) > 0') ||
                      ' AND (1 = 1 ' || P_FILTRO || ')';
        END
        FOR EXECUTE STATEMENT (SELECAO) (P_ANO, P_ENTIDADES) INTO :ID_DOC, :TIPO_DOC
        DO
        BEGIN
            COC_SAIDA = NULL;
            FONTE_SAIDA = NULL;
            TCE_CODIGO = NULL;
            CONTA_DOCUMENTO = NULL;
            -- The budget law: the forecast of each analytic revenue item (month 99).
            {{DOCUMENT_KIND 5 TBO_RECEITA}}
                {{DOCUMENT_SELECT -1}}
                FOR SELECT R.ID, R.ENT_CODIGO, 99, CAST(:P_ANO || '-01-01' AS DATE), NULL, R.NCLVR_LCTO,
                       {{REVENUE_NATURE R}},
                       NULL, (SELECT FIRST 1 F.DRGRP_CODIGO FROM TBO_RECEITA_FONTE F WHERE F.ID_RECEITA = R.ID ORDER BY F.ID), NULL, R.REO_VALOR_PREV, NULL,
                       (SELECT FIRST 1 F.FONTE_IDUSO || F.FONTE_RECURSOS FROM TBO_RECEITA_FONTE F WHERE F.ID_RECEITA = R.ID ORDER BY F.ID), R.REO_CODREDUZIDO, NULL, NULL, NULL
                  FROM TBO_RECEITA R
                 WHERE R.EXE_ANO = :P_ANO AND POSITION(',' || R.ENT_CODIGO || ',' IN :P_ENTIDADES) > 0 AND COALESCE(R.REO_ANAL, 'N') = 'S'
                   AND COALESCE(R.REO_VALOR_PREV, 0) <> 0
                   {{DOCUMENT_CHOICE R}}
                  INTO {{DOCUMENT_INTO}}
                DO
                    SUSPEND;
                {{END_DOCUMENT_SELECT}}
            END
            -- The budget law: the fixed value of each appropriation (month 99).
            {{DOCUMENT_KIND 6 TBO_DESPESA}}
                {{DOCUMENT_SELECT -1}}
                FOR SELECT D.ID, D.ENT_CODIGO, 99, CAST(:P_ANO || '-01-01' AS DATE), NULL, D.NCLVR_LCTO,
                       {{APPROPRIATION_NATURE D}}, NULL, D.DRGRP_CODIGO, NULL, D.DES_VALOR_FIXA, NULL,
                       D.FONTE_IDUSO || D.FONTE_RECURSOS, D.DES_CODREDUZIDO, NULL, NULL, NULL
                  FROM TBO_DESPESA D
                 WHERE D.EXE_ANO = :P_ANO AND POSITION(',' || D.ENT_CODIGO || ',' IN :P_ENTIDADES) > 0 AND COALESCE(D.DES_VALOR_FIXA, 0) <> 0
                   {{DOCUMENT_CHOICE D}}
                  INTO {{DOCUMENT_INTO}}
                DO
                    SUSPEND;
                {{END_DOCUMENT_SELECT}}
            END
            -- A decree of additional credit: one row per line, all of the decree's entry; the kind of a
            -- supplement by its line, else by its decree (special 2, 5, 6, 7; extraordinary 3, 10, 11).
            {{DOCUMENT_KIND 7 CON_DECRETOS}}
                {{DOCUMENT_SELECT 0}}
                FOR SELECT C.ID, C.ENT_CODIGO, EXTRACT(MONTH FROM C.DEC_DATA), C.DEC_DATA,
                       CAST(NULLIF(TRIM(LEFT(C.JUSTIFICATIVA, 1000)), '') AS VARCHAR(1000)), C.NCLVR_LCTO,
                       {{APPROPRIATION_NATURE D}}, NULL, D.DRGRP_CODIGO,
                       CAST(DECODE(COALESCE(S.TIPO_DECRETO, C.DEC_TIPO), 2, 'ESP', 5, 'ESP', 6, 'ESP', 7, 'ESP',
                              3, 'EXT', 10, 'EXT', 11, 'EXT', 'SUP') AS VARCHAR(3)),
                       S.SUP_VALOR, NULL, D.FONTE_IDUSO || D.FONTE_RECURSOS, S.SUP_CODRED, NULL, NULL, NULL
                  FROM CON_DECRETOS C
                  JOIN CON_DECRETO_SUP S ON (S.ID_DECRETO = C.ID + 0)
                  LEFT JOIN TBO_DESPESA D ON (D.EXE_ANO = S.EXE_ANO AND D.ENT_CODIGO = S.ENT_CODIGO
                                        AND D.DES_CODREDUZIDO = S.SUP_CODRED)
                 WHERE C.EXE_ANO = :P_ANO AND POSITION(',' || C.ENT_CODIGO || ',' IN :P_ENTIDADES) > 0 AND COALESCE(S.SUP_VALOR, 0) <> 0
                   {{DOCUMENT_CHOICE C DEC_DATA}}
                  INTO {{DOCUMENT_INTO}}
                DO
                    SUSPEND;
                {{END_DOCUMENT_SELECT}}
            END
            -- Its reductions.
            {{DOCUMENT_KIND 7 CON_DECRETOS}}
                {{DOCUMENT_SELECT 0}}
                FOR SELECT C.ID, C.ENT_CODIGO, EXTRACT(MONTH FROM C.DEC_DATA), C.DEC_DATA,
                       CAST(NULLIF(TRIM(LEFT(C.JUSTIFICATIVA, 1000)), '') AS VARCHAR(1000)), C.NCLVR_LCTO,
                       {{APPROPRIATION_NATURE D}}, NULL, D.DRGRP_CODIGO,
                       CAST('RED' AS VARCHAR(3)),
                       R.SUP_VALOR, NULL, D.FONTE_IDUSO || D.FONTE_RECURSOS, R.SUP_CODRED, NULL, NULL, NULL
                  FROM CON_DECRETOS C
                  JOIN CON_DECRETO_RED R ON (R.ID_DECRETO = C.ID + 0)
                  LEFT JOIN TBO_DESPESA D ON (D.EXE_ANO = R.EXE_ANO AND D.ENT_CODIGO = R.ENT_CODIGO
                                        AND D.DES_CODREDUZIDO = R.SUP_CODRED)
                 WHERE C.EXE_ANO = :P_ANO AND POSITION(',' || C.ENT_CODIGO || ',' IN :P_ENTIDADES) > 0 AND COALESCE(R.SUP_VALOR, 0) <> 0
                   {{DOCUMENT_CHOICE C DEC_DATA}}
                  INTO {{DOCUMENT_INTO}}
                DO
                    SUSPEND;
                {{END_DOCUMENT_SELECT}}
            END
            -- A budget revenue entry, with the bank account of its first bank row; 'DA' when it
            -- collects the principal of the active debt (TORVANE_RECEITA_DIVIDA_ATIVA).
            {{DOCUMENT_KIND 8 CON_LANC_RECEITA}}
                {{DOCUMENT_SELECT 0}}
                FOR SELECT {{DOCUMENT_HEAD L REC_DATA REC_HISTORICO}},
                       L.NCLVR_LCTO, {{REVENUE_NATURE R}},
                       NULL, (SELECT FIRST 1 F.DRGRP_CODIGO FROM TBO_RECEITA_FONTE F WHERE F.ID_RECEITA = R.ID ORDER BY F.ID),
                       CAST(IIF(TORVANE_RECEITA_DIVIDA_ATIVA(L.EXE_ANO, {{REVENUE_NATURE R}}, L.ID_DATCODIGO), 'DA', NULL) AS VARCHAR(10)), L.REC_VALOR, (SELECT FIRST 1 B.COC_CODIGO FROM CON_CC_LANCAMENTOS B WHERE B.ID_LVRDIARIO = L.ID_LVRDIARIO ORDER BY B.ID_LVRDIARIO, B.ID),
                       (SELECT FIRST 1 F.FONTE_IDUSO || F.FONTE_RECURSOS FROM TBO_RECEITA_FONTE F WHERE F.ID_RECEITA = R.ID ORDER BY F.ID), R.REO_CODREDUZIDO, L.EMP_N_EMPENHO, L.EMP_ANO, NULL
                  FROM CON_LANC_RECEITA L
                  LEFT JOIN TBO_RECEITA R ON (R.ID = L.ID_RECEITA OR (L.ID_RECEITA IS NULL
                                        AND R.EXE_ANO = L.EXE_ANO AND R.ENT_CODIGO = L.ENT_CODIGO
                                        AND R.REO_CODREDUZIDO = L.REO_CODIGO))
                 {{DOCUMENT_WHERE L REC_DATA REC_VALOR}}
                  INTO {{DOCUMENT_INTO}}
                DO
                    SUSPEND;
                {{END_DOCUMENT_SELECT}}
            END
            -- An annulment (restitution) of a budget revenue entry, 'DA' as its entry.
            {{DOCUMENT_KIND 9 CON_LANC_RECEITA_ANULACAO}}
                {{DOCUMENT_SELECT 0}}
                FOR SELECT {{DOCUMENT_HEAD A RANU_DATA RANU_HISTORICO}},
                       A.NCLVR_LCTO, {{REVENUE_NATURE R}},
                       NULL, (SELECT FIRST 1 F.DRGRP_CODIGO FROM TBO_RECEITA_FONTE F WHERE F.ID_RECEITA = R.ID ORDER BY F.ID),
                       CAST(IIF(TORVANE_RECEITA_DIVIDA_ATIVA(L.EXE_ANO, {{REVENUE_NATURE R}}, L.ID_DATCODIGO), 'DA', NULL) AS VARCHAR(10)), A.RANU_VALOR,
                       COALESCE((SELECT FIRST 1 B.COC_CODIGO FROM CON_CC_LANCAMENTOS B WHERE B.ID_LVRDIARIO = A.ID_LVRDIARIO ORDER BY B.ID_LVRDIARIO, B.ID), (SELECT FIRST 1 B.COC_CODIGO FROM CON_CC_LANCAMENTOS B WHERE B.ID_LVRDIARIO = L.ID_LVRDIARIO ORDER BY B.ID_LVRDIARIO, B.ID)),
                       (SELECT FIRST 1 F.FONTE_IDUSO || F.FONTE_RECURSOS FROM TBO_RECEITA_FONTE F WHERE F.ID_RECEITA = R.ID ORDER BY F.ID), R.REO_CODREDUZIDO, A.EMP_N_EMPENHO, A.EMP_ANO, NULL
                  FROM CON_LANC_RECEITA_ANULACAO A
                  JOIN CON_LANC_RECEITA L ON (L.ID = A.ID_LANCRECEITA + 0)
                  LEFT JOIN TBO_RECEITA R ON (R.ID = L.ID_RECEITA OR (L.ID_RECEITA IS NULL
                                        AND R.EXE_ANO = L.EXE_ANO AND R.ENT_CODIGO = L.ENT_CODIGO
                                        AND R.REO_CODREDUZIDO = L.REO_CODIGO))
                 {{DOCUMENT_WHERE A RANU_DATA RANU_VALOR}}
                  INTO {{DOCUMENT_INTO}}
                DO
                    SUSPEND;
                {{END_DOCUMENT_SELECT}}
            END
            -- A commitment.
            {{DOCUMENT_KIND 11 CON_EMPENHO}}
                {{DOCUMENT_SELECT 0}}
                FOR SELECT {{DOCUMENT_HEAD E EMP_DATA EMP_HISTORICO}},
                       E.NCLVR_LCTO, {{APPROPRIATION_NATURE D}}, NULL, D.DRGRP_CODIGO, NULL, E.EMP_VALOR, NULL,
                       {{DOCUMENT_COMMITMENT D E EXE_ANO}}
                  FROM CON_EMPENHO E
                  {{COMMITMENT_JOINS E}}
                 {{DOCUMENT_WHERE E EMP_DATA EMP_VALOR}}
                  INTO {{DOCUMENT_INTO}}
                DO
                    SUSPEND;
                {{END_DOCUMENT_SELECT}}
            END
            -- The same commitment in liquidation, under its second book link.
            {{DOCUMENT_KIND 43 CON_EMPENHO}}
                {{DOCUMENT_SELECT 0}}
                FOR SELECT {{DOCUMENT_HEAD E EMP_DATA EMP_HISTORICO}},
                       E.NCLVR_LCTO2, {{APPROPRIATION_NATURE D}}, NULL, D.DRGRP_CODIGO, NULL, E.EMP_VALOR, NULL,
                       {{DOCUMENT_COMMITMENT D E EXE_ANO}}
                  FROM CON_EMPENHO E
                  {{COMMITMENT_JOINS E}}
                 {{DOCUMENT_WHERE E EMP_DATA EMP_VALOR}}
                   AND COALESCE(E.EM_LIQUIDACAO, 0) > 0
                  INTO {{DOCUMENT_INTO}}
                DO
                    SUSPEND;
                {{END_DOCUMENT_SELECT}}
            END
            -- An annulment of a commitment.
            {{DOCUMENT_KIND 12 CON_EMPENHO_ANULACAO}}
                {{DOCUMENT_SELECT 0}}
                FOR SELECT {{DOCUMENT_HEAD A ANU_DATA ANU_HISTORICO}},
                       A.NCLVR_LCTO, {{APPROPRIATION_NATURE D}}, NULL, D.DRGRP_CODIGO, CAST(IIF(COALESCE(E.EM_LIQUIDACAO, 0) > 0, 'EL', NULL) AS VARCHAR(3)), A.ANU_VALOR, NULL,
                       {{DOCUMENT_COMMITMENT D E EXE_ANO}}
                  FROM CON_EMPENHO_ANULACAO A
                  JOIN CON_EMPENHO E ON (E.ID = A.ID_EMPENHO)
                  {{COMMITMENT_JOINS E}}
                 {{DOCUMENT_WHERE A ANU_DATA ANU_VALOR}}
                  INTO {{DOCUMENT_INTO}}
                DO
                    SUSPEND;
                {{END_DOCUMENT_SELECT}}
            END
            -- A liquidation; of a commitment in liquidation 'EL', of an advance (suprimento de
            -- fundos, EMP_SUP_FUNDOS) 'AD', of both 'EL,AD'.
            {{DOCUMENT_KIND 13 CON_LIQUIDACAO}}
                {{DOCUMENT_SELECT 0}}
                FOR SELECT {{DOCUMENT_HEAD L LIQ_DATA LIQ_HISTORICO}},
                       L.NCLVR_LCTO, {{APPROPRIATION_NATURE D}}, NULL, D.DRGRP_CODIGO, CAST(NULLIF(TRIM(IIF(COALESCE(E.EM_LIQUIDACAO, 0) > 0, 'EL', '') || IIF(TORVANE_EMPENHO_ADIANTAMENTO(E.ID, E.EMP_SUP_FUNDOS), IIF(COALESCE(E.EM_LIQUIDACAO, 0) > 0, ',AD', 'AD'), '')), '') AS VARCHAR(10)), L.LIQ_VALOR, NULL,
                       {{DOCUMENT_COMMITMENT D E EXE_ANO}}
                  FROM CON_LIQUIDACAO L
                  JOIN CON_EMPENHO E ON (E.ID = L.ID_EMPENHO)
                  {{COMMITMENT_JOINS E}}
                 {{DOCUMENT_WHERE L LIQ_DATA LIQ_VALOR}}
                  INTO {{DOCUMENT_INTO}}
                DO
                    SUSPEND;
                {{END_DOCUMENT_SELECT}}
            END
            -- An annulment of a liquidation, of the liquidation's kinds.
            {{DOCUMENT_KIND 14 CON_LIQUIDACAO_ANULACAO}}
                {{DOCUMENT_SELECT 0}}
                FOR SELECT {{DOCUMENT_HEAD A LANU_DATA LIQ_MOTIVO}},
                       A.NCLVR_LCTO, {{APPROPRIATION_NATURE D}}, NULL, D.DRGRP_CODIGO, CAST(NULLIF(TRIM(IIF(COALESCE(E.EM_LIQUIDACAO, 0) > 0, 'EL', '') || IIF(TORVANE_EMPENHO_ADIANTAMENTO(E.ID, E.EMP_SUP_FUNDOS), IIF(COALESCE(E.EM_LIQUIDACAO, 0) > 0, ',AD', 'AD'), '')), '') AS VARCHAR(10)), A.LANU_VALOR, NULL,
                       {{DOCUMENT_COMMITMENT D E EXE_ANO}}
                  FROM CON_LIQUIDACAO_ANULACAO A
                  JOIN CON_LIQUIDACAO L ON (L.ID = A.ID_LIQUIDACAO)
                  JOIN CON_EMPENHO E ON (E.ID = L.ID_EMPENHO)
                  {{COMMITMENT_JOINS E}}
                 {{DOCUMENT_WHERE A LANU_DATA LANU_VALOR}}
                  INTO {{DOCUMENT_INTO}}
                DO
                    SUSPEND;
                {{END_DOCUMENT_SELECT}}
            END
            -- A payment ('AD' of an advance). A withholding payment (numbered below 0) is one row of
            -- its entry per source row: a withholding that goes to a consignation ('E', kind
            -- 'RET', with its extra-budget type) moves the liability to the consignation without
            -- the bank; the others are paid as any payment.
            {{DOCUMENT_KIND 15 CON_PAGAMENTO}}
                {{DOCUMENT_SELECT 0}}
                FOR SELECT {{DOCUMENT_HEAD P PAG_DATA PAG_HISTORICO}},
                       P.NCLVR_LCTO, {{APPROPRIATION_NATURE D}}, NULL, D.DRGRP_CODIGO,
                       CAST(TRIM(IIF(W.TIPO = 'E', 'RET', IIF(TORVANE_EMPENHO_ADIANTAMENTO(E.ID, E.EMP_SUP_FUNDOS), 'AD', NULL))) AS VARCHAR(10)),
                       IIF(W.ID IS NULL, P.PAG_VALOR, W.VALOR),
                       COALESCE((SELECT FIRST 1 B.COC_CODIGO FROM CON_CC_LANCAMENTOS B WHERE B.ID_LVRDIARIO = P.ID_LVRDIARIO ORDER BY B.ID_LVRDIARIO, B.ID),
                                (SELECT FIRST 1 F.COC_CODIGO FROM CON_PAGAMENTO_FONTE F WHERE F.ID_PAGAMENTO = P.ID
                                  ORDER BY F.ID)),
                       {{DOCUMENT_COMMITMENT D E EXE_ANO}},
                       W.TCE_CODIGO
                  FROM CON_PAGAMENTO P
                  JOIN CON_EMPENHO E ON (E.ID = P.ID_EMPENHO)
                  {{COMMITMENT_JOINS E}}
                  LEFT JOIN CON_PAGAMENTO_FONTE W ON (W.ID_PAGAMENTO = P.ID AND P.PAG_NUMERO < 0
                                                  AND COALESCE(W.VALOR, 0) <> 0)
                 WHERE P.EXE_ANO = :P_ANO AND POSITION(',' || P.ENT_CODIGO || ',' IN :P_ENTIDADES) > 0 AND P.PAG_NUMERO <> 0 AND COALESCE(P.PAG_VALOR, 0) <> 0
                   {{DOCUMENT_CHOICE P PAG_DATA}}
                  INTO {{DOCUMENT_INTO}}, :TCE_CODIGO
                DO
                    SUSPEND;
                {{END_DOCUMENT_SELECT}}
            END
            -- An annulment of a payment ('AD' of an advance), of a withholding payment too (numbered
            -- below 0): the bank row it writes gives the bank back what it annuls.
            {{DOCUMENT_KIND 16 CON_PAGAMENTO_ANUL}}
                {{DOCUMENT_SELECT 0}}
                FOR SELECT {{DOCUMENT_HEAD A DATA_ANULACAO PANU_MOTIVO}},
                       A.NCLVR_LCTO_ANU, {{APPROPRIATION_NATURE D}}, NULL, D.DRGRP_CODIGO,
                       CAST(IIF(TORVANE_EMPENHO_ADIANTAMENTO(E.ID, E.EMP_SUP_FUNDOS), 'AD', NULL) AS VARCHAR(10)), A.PAG_VALOR_ANULADO,
                       COALESCE((SELECT FIRST 1 B.COC_CODIGO FROM CON_CC_LANCAMENTOS B WHERE B.ID_LVRDIARIO = A.ID_LVRDIARIO ORDER BY B.ID_LVRDIARIO, B.ID), COALESCE((SELECT FIRST 1 B.COC_CODIGO FROM CON_CC_LANCAMENTOS B WHERE B.ID_LVRDIARIO = P.ID_LVRDIARIO ORDER BY B.ID_LVRDIARIO, B.ID),
                                (SELECT FIRST 1 F.COC_CODIGO FROM CON_PAGAMENTO_FONTE F WHERE F.ID_PAGAMENTO = P.ID
                                  ORDER BY F.ID))),
                       {{DOCUMENT_COMMITMENT D E EXE_ANO}},
                       CAST(NULL AS INTEGER)
                  FROM CON_PAGAMENTO_ANUL A
                  JOIN CON_PAGAMENTO P ON (P.ID = A.ID_PAGAMENTO)
                  JOIN CON_EMPENHO E ON (E.ID = P.ID_EMPENHO)
                  {{COMMITMENT_JOINS E}}
                 WHERE A.EXE_ANO = :P_ANO AND POSITION(',' || A.ENT_CODIGO || ',' IN :P_ENTIDADES) > 0 AND P.PAG_NUMERO <> 0
                   AND COALESCE(A.PAG_VALOR_ANULADO, 0) <> 0
                   {{DOCUMENT_CHOICE A DATA_ANULACAO}}
                  INTO {{DOCUMENT_INTO}}, :TCE_CODIGO
                DO
                    SUSPEND;
                {{END_DOCUMENT_SELECT}}
            END
            TCE_CODIGO = NULL;
            -- The restos carried into the exercise (the opening load, month 0, dated 1 January):
            -- the processed share and the unprocessed one of each restos commitment, as two rows of
            -- its one entry.
            {{DOCUMENT_KIND 4 CON_EMPENHO_RESTOS}}
                {{DOCUMENT_SELECT 1}}
                FOR SELECT R.ID, R.ENT_CODIGO, 0, CAST(:P_ANO || '-01-01' AS DATE), NULL, NULL,
                       {{APPROPRIATION_NATURE R}},
                       T.TIPO, NULL, NULL,
                       IIF(T.TIPO = 'P', IIF(R.RES_PROCESSADO = 1, R.EMP_VALOR, COALESCE(R.EMP_VALOR_PROCESSADO, 0)),
                           IIF(R.RES_PROCESSADO = 1, 0, R.EMP_VALOR - COALESCE(R.EMP_VALOR_PROCESSADO, 0))),
                       NULL, {{DOCUMENT_COMMITMENT R R EMP_ANO}}
                  FROM CON_EMPENHO_RESTOS R
                  CROSS JOIN (SELECT CAST('P' AS VARCHAR(1)) AS TIPO FROM RDB$DATABASE
                              UNION ALL SELECT 'N' FROM RDB$DATABASE) T
                  LEFT JOIN CON_CREDOR CR ON (CR.CRE_CODIGO = R.CRE_CODIGO)
                 WHERE R.EXE_ANO = :P_ANO AND POSITION(',' || R.ENT_CODIGO || ',' IN :P_ENTIDADES) > 0
                   {{DOCUMENT_CHOICE R}}
                  INTO {{DOCUMENT_INTO}}
                DO
                    IF (VALOR <> 0) THEN
                        SUSPEND;
                {{END_DOCUMENT_SELECT}}
            END
            -- A liquidation of restos (of the unprocessed ones).
            {{DOCUMENT_KIND 17 CON_LIQUIDACAO_RESTOS}}
                {{DOCUMENT_SELECT 0}}
                FOR SELECT {{DOCUMENT_HEAD L LIQ_DATA LIQ_HISTORICO}},
                       L.NCLVR_LCTO, {{APPROPRIATION_NATURE R}},
                       IIF(R.RES_PROCESSADO = 1, 'P', 'N'), NULL, NULL, L.LIQ_VALOR, NULL,
                       {{DOCUMENT_COMMITMENT R R EMP_ANO}}
                  FROM CON_LIQUIDACAO_RESTOS L
                  JOIN CON_EMPENHO_RESTOS R ON (R.ID = L.ID_EMPENHO + 0)
                  LEFT JOIN CON_CREDOR CR ON (CR.CRE_CODIGO = R.CRE_CODIGO)
                 {{DOCUMENT_WHERE L LIQ_DATA LIQ_VALOR}}
                  INTO {{DOCUMENT_INTO}}
                DO
                    SUSPEND;
                {{END_DOCUMENT_SELECT}}
            END
            -- An annulment of a restos liquidation.
            {{DOCUMENT_KIND 34 CON_LIQUIDACAO_RESTOS_ANUL}}
                {{DOCUMENT_SELECT 0}}
                FOR SELECT {{DOCUMENT_HEAD A LANU_DATA LIQ_MOTIVO}},
                       A.NCLVR_LCTO, {{APPROPRIATION_NATURE R}},
                       IIF(R.RES_PROCESSADO = 1, 'P', 'N'), NULL, NULL, A.LANU_VALOR, NULL,
                       {{DOCUMENT_COMMITMENT R R EMP_ANO}}
                  FROM CON_LIQUIDACAO_RESTOS_ANUL A
                  JOIN CON_LIQUIDACAO_RESTOS L ON (L.ID = A.ID_LIQUIDACAO + 0)
                  JOIN CON_EMPENHO_RESTOS R ON (R.ID = L.ID_EMPENHO + 0)
                  LEFT JOIN CON_CREDOR CR ON (CR.CRE_CODIGO = R.CRE_CODIGO)
                 {{DOCUMENT_WHERE A LANU_DATA LANU_VALOR}}
                  INTO {{DOCUMENT_INTO}}
                DO
                    SUSPEND;
                {{END_DOCUMENT_SELECT}}
            END
            -- A payment of restos (18) and its annulment (28, on the payment's own row), with the bank
            -- account of its first bank row, else of its first source row.
            IF (RELACAO IS NULL OR POSITION(',18,' IN RELACAO) > 0 OR POSITION(',28,' IN RELACAO) > 0) THEN
            BEGIN
                DESCRICAO_TABELA = 'CON_PAGAMENTO_RESTOS';
                {{DOCUMENT_SELECT 0}}
                FOR SELECT T.CODIGO, P.ID, P.ENT_CODIGO, IIF(T.CODIGO = 18, P.PAG_DATA, P.DATA_ANULACAO),
                       CAST(NULLIF(TRIM(LEFT(IIF(T.CODIGO = 18, P.PAG_HISTORICO, P.OBS_CANCELAMENTO), 1000)), '') AS VARCHAR(1000)),
                       IIF(T.CODIGO = 18, P.NCLVR_LCTO, P.NCLVR_LCTO_ANU),
                       {{APPROPRIATION_NATURE R}},
                       IIF(R.RES_PROCESSADO = 1, 'P', 'N'), NULL, NULL, IIF(T.CODIGO = 18, P.PAG_VALOR, P.VALOR_ANULACAO),
                       COALESCE((SELECT FIRST 1 B.COC_CODIGO FROM CON_CC_LANCAMENTOS B
                                  WHERE B.ID_LVRDIARIO = IIF(T.CODIGO = 18, P.ID_LVRDIARIO, P.ID_LVRDIARIO_ANUL) ORDER BY B.ID_LVRDIARIO, B.ID),
                                (SELECT FIRST 1 F.COC_CODIGO FROM CON_PAGAMENTO_RESTOS_FONTE F WHERE F.ID_PAGAMENTO = P.ID ORDER BY F.ID)),
                       {{DOCUMENT_COMMITMENT R R EMP_ANO}}
                  FROM CON_PAGAMENTO_RESTOS P
                  CROSS JOIN (SELECT 18 AS CODIGO FROM RDB$DATABASE UNION ALL SELECT 28 FROM RDB$DATABASE) T
                  JOIN CON_EMPENHO_RESTOS R ON (R.ID = P.ID_EMPENHO + 0)
                  LEFT JOIN CON_CREDOR CR ON (CR.CRE_CODIGO = R.CRE_CODIGO)
                 WHERE P.EXE_ANO = :P_ANO AND POSITION(',' || P.ENT_CODIGO || ',' IN :P_ENTIDADES) > 0
                   AND (:RELACAO IS NULL OR POSITION(',' || T.CODIGO || ',' IN :RELACAO) > 0)
                   AND COALESCE(IIF(T.CODIGO = 18, P.PAG_VALOR, P.VALOR_ANULACAO), 0) <> 0
                   {{DOCUMENT_CHOICE P PAG_DATA DATA_ANULACAO}}
                   {{BY_PERIOD}}AND IIF(T.CODIGO = 18, P.PAG_DATA, P.DATA_ANULACAO) BETWEEN :P_DATA_INICIAL AND :P_DATA_FINAL
                  INTO :ID_TABELA, :ID_DOCUMENTO, :ENT_CODIGO, :MCC_DATA, :HISTORICO, :NCLVR_LCTO, :NATUREZA, :RESTOS_TIPO,
                      :GRUPO_FONTE, :TIPO_DOCUMENTO, :VALOR, :COC_CODIGO, :FONTERECURSOS, :DOTACAO,
                      :EMP_N_EMPENHO, :EMP_ANO, :CPF_CNPJ_CREDOR
                DO
                BEGIN
                    MES = EXTRACT(MONTH FROM MCC_DATA);
                    SUSPEND;
                END
                {{END_DOCUMENT_SELECT}}
            END
            -- A cancellation of restos (an annulment of a restos commitment).
            {{DOCUMENT_KIND 19 CON_EMPENHO_RESTOS_ANULACAO}}
                {{DOCUMENT_SELECT 0}}
                FOR SELECT {{DOCUMENT_HEAD A ANU_DATA OBS_CANCELAMENTO}},
                       NULL, {{APPROPRIATION_NATURE R}},
                       IIF(R.RES_PROCESSADO = 1, 'P', 'N'), NULL, NULL, A.ANU_VALOR, NULL,
                       {{DOCUMENT_COMMITMENT R R EMP_ANO}}
                  FROM CON_EMPENHO_RESTOS_ANULACAO A
                  JOIN CON_EMPENHO_RESTOS R ON (R.ID = A.ID_EMPENHO + 0)
                  LEFT JOIN CON_CREDOR CR ON (CR.CRE_CODIGO = R.CRE_CODIGO)
                 {{DOCUMENT_WHERE A ANU_DATA ANU_VALOR}}
                  INTO {{DOCUMENT_INTO}}
                DO
                    SUSPEND;
                {{END_DOCUMENT_SELECT}}
            END
            -- A transfer between two bank accounts of the entity: the account that receives it
            -- (its 'CD' bank row) with that row's source, and the one the money leaves (its 'DB'
            -- row) with its own.
            {{DOCUMENT_KIND 21 CON_TRANSFERENCIA}}
                {{DOCUMENT_SELECT 0}}
                FOR SELECT {{DOCUMENT_HEAD T TRANS_DATA TRANS_HISTORICO}},
                       T.NCLVR_LCTO, NULL, NULL, NULL, NULL, T.TRANS_VALOR,
                       (SELECT FIRST 1 B.COC_CODIGO FROM CON_CC_LANCAMENTOS B WHERE B.ID_LVRDIARIO = T.ID_LVRDIARIO
                           AND B.ENT_CODIGO = T.ENT_CODIGO AND B.CCL_OPERACAO = 'CD' ORDER BY B.ID_LVRDIARIO, B.ID),
                       (SELECT FIRST 1 B.COC_CODIGO FROM CON_CC_LANCAMENTOS B WHERE B.ID_LVRDIARIO = T.ID_LVRDIARIO
                           AND B.ENT_CODIGO = T.ENT_CODIGO AND B.CCL_OPERACAO = 'DB' ORDER BY B.ID_LVRDIARIO, B.ID),
                       (SELECT FIRST 1 B.FONTE_IDUSO || B.FONTE_RECURSOS FROM CON_CC_LANCAMENTOS B WHERE B.ID_LVRDIARIO = T.ID_LVRDIARIO
                           AND B.ENT_CODIGO = T.ENT_CODIGO AND B.CCL_OPERACAO = 'CD' ORDER BY B.ID_LVRDIARIO, B.ID),
                       (SELECT FIRST 1 B.FONTE_IDUSO || B.FONTE_RECURSOS FROM CON_CC_LANCAMENTOS B WHERE B.ID_LVRDIARIO = T.ID_LVRDIARIO
                           AND B.ENT_CODIGO = T.ENT_CODIGO AND B.CCL_OPERACAO = 'DB' ORDER BY B.ID_LVRDIARIO, B.ID),
                       NULL, NULL, NULL, NULL
                  FROM CON_TRANSFERENCIA T
                 {{DOCUMENT_WHERE T TRANS_DATA TRANS_VALOR}}
                   AND COALESCE(T.TRANS_TIPO, 0) = 0
                  INTO :ID_DOCUMENTO, :ENT_CODIGO, :MES, :MCC_DATA, :HISTORICO, :NCLVR_LCTO, :NATUREZA, :RESTOS_TIPO,
                      :GRUPO_FONTE, :TIPO_DOCUMENTO, :VALOR, :COC_CODIGO, :COC_SAIDA, :FONTERECURSOS, :FONTE_SAIDA,
                      :DOTACAO, :EMP_N_EMPENHO, :EMP_ANO, :CPF_CNPJ_CREDOR
                DO
                    SUSPEND;
                {{END_DOCUMENT_SELECT}}
            END
            -- The movements of the pension fund's investments (TORVANE_INVESTIMENTOS_LIVROS).
            {{DOCUMENT_KIND 39 CON_RPPS_INVEST_MOVIMENTACAO}}
                FOR SELECT V.ID_DOCUMENTO, V.ENT_CODIGO, V.MES, V.MCC_DATA, V.HISTORICO, V.NCLVR_LCTO,
                           V.TIPO_DOCUMENTO, V.VALOR, V.COC_CODIGO, V.CONTA_INVESTIMENTO
                      FROM TORVANE_INVESTIMENTOS_LIVROS(:P_ANO, :P_ENTIDADES, :P_DATA_INICIAL,
                                                            :P_DATA_FINAL, :P_MODO_MES, :ID_DOC) V
                      INTO :ID_DOCUMENTO, :ENT_CODIGO, :MES, :MCC_DATA, :HISTORICO, :NCLVR_LCTO,
                           :TIPO_DOCUMENTO, :VALOR, :COC_CODIGO, :CONTA_DOCUMENTO
                DO
                BEGIN
                    NATUREZA = NULL;
                    RESTOS_TIPO = NULL;
                    GRUPO_FONTE = NULL;
                    FONTERECURSOS = NULL;
                    DOTACAO = NULL;
                    EMP_N_EMPENHO = NULL;
                    EMP_ANO = NULL;
                    CPF_CNPJ_CREDOR = NULL;
                    COC_SAIDA = NULL;
                    SUSPEND;
                    CONTA_DOCUMENTO = NULL;
                END
            END
            -- The extra-budget receipts ('CD') and movements ('DB') (22, or 30 with an entity of
            -- interference) and their annulments (29, 35), with their extra-budget account and
            -- the bank account of their first bank row. The receipt of a liquidation's
            -- withholding ('CDR': its commitment and liquidation have a withholding payment with a
            -- source row of its extra-budget type) is no money in: that payment moved the
            -- liability to the consignation. A withholding's receipt (or its annulment) stored
            -- without a source is of its liquidation's (the first source row), so its control
            -- entry is kept by source as every other one.
            IF (RELACAO IS NULL OR POSITION(',22,' IN RELACAO) > 0 OR POSITION(',30,' IN RELACAO) > 0
                OR POSITION(',29,' IN RELACAO) > 0 OR POSITION(',35,' IN RELACAO) > 0) THEN
            BEGIN
                {{DOCUMENT_SELECT 0}}
                FOR SELECT IIF(A.ANULACAO = 0, IIF(A.INTERFERENCIA = 0, 22, 30), IIF(A.INTERFERENCIA = 0, 29, 35)),
                       IIF(A.TIPO = 'CD', 'CON_LANC_MOV_EXTRA_RECEITA', 'CON_LANC_MOVIMENTO_EXTRA'),
                       A.ID, A.ENT_CODIGO, A.DATA, A.HISTORICO, A.NCLVR_LCTO,
                       IIF(A.TIPO = 'CD' AND A.ANULACAO = 0 AND A.LIQ_NUMERO IS NOT NULL AND EXISTS (
                               SELECT 1 FROM CON_PAGAMENTO P
                                 JOIN CON_PAGAMENTO_FONTE F ON (F.ID_PAGAMENTO = P.ID)
                                WHERE P.EXE_ANO = A.EXE_ANO AND P.ENT_CODIGO = A.ENT_CODIGO
                                  AND P.EMP_N_EMPENHO = A.EMP_N_EMPENHO AND P.LIQ_NUMERO = A.LIQ_NUMERO
                                  AND P.PAG_NUMERO < 0 AND F.TIPO = 'E' AND F.TCE_CODIGO = A.TCE_CODIGO),
                           'CDR', A.TIPO),
                       A.VALOR, A.COC_CODIGO,
                       IIF(CHAR_LENGTH(COALESCE(TRIM(A.FONTERECURSOS), '')) < 4 AND A.TIPO = 'CD'
                               AND A.LIQ_NUMERO IS NOT NULL,
                           COALESCE((SELECT FIRST 1 CAST(F.IDUSO || F.FONTE AS VARCHAR(20))
                                       FROM CON_LIQUIDACAO L
                                       JOIN CON_LIQUIDACAO_FONTE F ON (F.ID_LIQUIDACAO = L.ID)
                                      WHERE L.EXE_ANO = A.EXE_ANO AND L.ENT_CODIGO = A.ENT_CODIGO
                                        AND L.EMP_N_EMPENHO = A.EMP_N_EMPENHO
                                        AND L.LIQ_NUMERO = A.LIQ_NUMERO
                                        AND F.IDUSO IS NOT NULL AND COALESCE(TRIM(F.FONTE), '') <> ''
                                      ORDER BY F.ID), A.FONTERECURSOS),
                           A.FONTERECURSOS),
                       A.TCE_CODIGO, A.EMP_N_EMPENHO, A.EMP_ANO
                  FROM TORVANE_EXTRA_ORCAMENTARIO A
                 WHERE A.EXE_ANO = :P_ANO AND POSITION(',' || A.ENT_CODIGO || ',' IN :P_ENTIDADES) > 0 AND COALESCE(A.VALOR, 0) <> 0
                   AND (:RELACAO IS NULL OR POSITION(',' || IIF(A.ANULACAO = 0, IIF(A.INTERFERENCIA = 0, 22, 30),
                                                                IIF(A.INTERFERENCIA = 0, 29, 35)) || ',' IN :RELACAO) > 0)
                   {{DOCUMENT_CHOICE A DATA}}
                   {{BY_ID}}AND A.TIPO = :TIPO_DOC
                  INTO :ID_TABELA, :DESCRICAO_TABELA, :ID_DOCUMENTO, :ENT_CODIGO, :MCC_DATA, :HISTORICO, :NCLVR_LCTO,
                       :TIPO_DOCUMENTO, :VALOR, :COC_CODIGO, :FONTERECURSOS, :TCE_CODIGO, :EMP_N_EMPENHO, :EMP_ANO
                DO
                BEGIN
                    MES = EXTRACT(MONTH FROM MCC_DATA);
                    NATUREZA = NULL;
                    RESTOS_TIPO = NULL;
                    GRUPO_FONTE = NULL;
                    DOTACAO = NULL;
                    CPF_CNPJ_CREDOR = NULL;
                    COC_SAIDA = NULL;
                    SUSPEND;
                END
                {{END_DOCUMENT_SELECT}}
            END
            -- The accountability (prestação de contas) of an advance, on the day it was rendered
            -- and of the value its documents prove, unless it was not approved: what the advance
            -- spent becomes the expense of its nature.
            {{DOCUMENT_KIND 46 CON_ADIANTAMENTO}}
                {{DOCUMENT_SELECT 0}}
                FOR SELECT {{DOCUMENT_HEAD A DATA_PRESTACAO_CONTAS ADT_OBJETIVO}},
                       NULL, {{APPROPRIATION_NATURE D}}, NULL, D.DRGRP_CODIGO, CAST('AD' AS VARCHAR(10)),
                       A.VALOR_PRESTACAO_CONTAS, NULL,
                       {{DOCUMENT_COMMITMENT D E EXE_ANO}}
                  FROM CON_ADIANTAMENTO A
                  JOIN CON_LIQUIDACAO L ON (L.ID = A.ID_LIQUIDACAO + 0)
                  JOIN CON_EMPENHO E ON (E.ID = L.ID_EMPENHO)
                  {{COMMITMENT_JOINS E}}
                 {{DOCUMENT_WHERE A DATA_PRESTACAO_CONTAS VALOR_PRESTACAO_CONTAS}}
                   AND A.DATA_PRESTACAO_CONTAS IS NOT NULL
                   AND COALESCE(TRIM(A.APROVACAO_PRESTACAO_CONTAS), '') <> 'N'
                  INTO {{DOCUMENT_INTO}}
                DO
                    SUSPEND;
                {{END_DOCUMENT_SELECT}}
            END
        END
    END
END^

-- The accounting events of one document (TORVANE_EVENTO_CONTABIL): the entity's own rows of the
-- posting code when it has any, else the shipped ones; of each LANCAMENTO the row that matches
-- with a kind of the document (P_TIPO_DOCUMENTO: one kind, or several separated by ',', as
-- 'EL,AD'; of two kinds, the one named later, as the deposit's 'CDG' of 'CD,CDG'), then with the
-- longest nature prefix, then with the most conditions set, then the lowest ID. A kind names another document under the same code (a decree's reduction, an
-- advance, a withholding), so it goes before the nature.
CREATE OR ALTER PROCEDURE TORVANE_EVENTOS_DOCUMENTO (
    P_ENTIDADE INTEGER,
    P_ID_TABELA INTEGER,
    P_NATUREZA VARCHAR(30),
    P_RESTOS_TIPO VARCHAR(1),
    P_GRUPO_FONTE INTEGER,
    P_TIPO_DOCUMENTO VARCHAR(10),
    P_VINCULO_FONTE VARCHAR(1) = NULL)
RETURNS (
    LANCAMENTO INTEGER,
    CDEVENTOCONTABIL INTEGER,
    DESCRICAO VARCHAR(200),
    TIPO_LIVRO VARCHAR(1),
    CONTA_DEBITO VARCHAR(30),
    CONTA_CREDITO VARCHAR(30),
    VALOR_ORIGEM VARCHAR(20),
    SINAL SMALLINT)
AS
DECLARE VARIABLE PROPRIOS BOOLEAN;
BEGIN
    PROPRIOS = EXISTS (SELECT 1 FROM TORVANE_EVENTO_CONTABIL C
                        WHERE C.ENT_CODIGO = :P_ENTIDADE AND C.ID_TABELA = :P_ID_TABELA);
    FOR SELECT X.LANCAMENTO, X.CDEVENTOCONTABIL, X.DESCRICAO, X.TIPO_LIVRO, X.CONTA_DEBITO,
               X.CONTA_CREDITO, X.VALOR_ORIGEM, X.SINAL
          FROM (SELECT E.LANCAMENTO, E.CDEVENTOCONTABIL, E.DESCRICAO, E.TIPO_LIVRO, E.CONTA_DEBITO,
                       E.CONTA_CREDITO, E.VALOR_ORIGEM, E.SINAL,
                       ROW_NUMBER() OVER (PARTITION BY E.LANCAMENTO
                           ORDER BY IIF(E.TIPO_DOCUMENTO IS NULL, 1, 0),
                                    COALESCE(POSITION(',' || E.TIPO_DOCUMENTO || ',' IN ',' || :P_TIPO_DOCUMENTO || ','), 0) DESC,
                                    CHAR_LENGTH(E.NATUREZA_PREFIXO) DESC,
                                    IIF(E.RESTOS_TIPO IS NULL, 0, 1) + IIF(E.GRUPO_FONTE IS NULL, 0, 1) +
                                    IIF(E.TIPO_DOCUMENTO IS NULL, 0, 1) +
                                    IIF(E.VINCULO_FONTE IS NULL, 0, 1) DESC, E.ID) AS ORDEM
                  FROM TORVANE_EVENTO_CONTABIL E
                 WHERE E.ID_TABELA = :P_ID_TABELA
                   AND ((:PROPRIOS AND E.ENT_CODIGO = :P_ENTIDADE)
                        OR (NOT :PROPRIOS AND E.ENT_CODIGO IS NULL))
                   AND COALESCE(:P_NATUREZA, '') STARTING WITH E.NATUREZA_PREFIXO
                   AND (E.RESTOS_TIPO IS NULL OR E.RESTOS_TIPO = :P_RESTOS_TIPO)
                   AND (E.GRUPO_FONTE IS NULL OR E.GRUPO_FONTE = :P_GRUPO_FONTE)
                   AND (E.VINCULO_FONTE IS NULL OR E.VINCULO_FONTE = :P_VINCULO_FONTE)
                   AND (E.TIPO_DOCUMENTO IS NULL
                        OR POSITION(',' || E.TIPO_DOCUMENTO || ',' IN ',' || :P_TIPO_DOCUMENTO || ',') > 0)) X
         WHERE X.ORDEM = 1
         ORDER BY X.LANCAMENTO
          INTO :LANCAMENTO, :CDEVENTOCONTABIL, :DESCRICAO, :TIPO_LIVRO, :CONTA_DEBITO,
               :CONTA_CREDITO, :VALOR_ORIGEM, :SINAL
    DO
        SUSPEND;
END^

-- The book rows of the documents (TORVANE_DOCUMENTOS_CONTABEIS, same arguments but the month
-- mode, here last): for each document and each of its events two rows, the debit and the credit
-- of the event's amount, in the columns of NCSP_LIVROS_DIARIO. One entry per document: the rows
-- of a document share ID_TABELA and LANCAMENTO (the document's ID). A reversed event (SINAL -1)
-- exchanges debit and credit and is marked as a reversal (TMC_CODIGO 6; else 1). The token
-- 'BANCO' is the PCASP account of the document's bank account in the exercise (its adjustment of
-- the exercise, else its own); an event on 'BANCO' of a document whose bank account has none, or
-- that names no bank account, is refused: the books never guess a bank account.
-- NCLVR_LCTO is the document's book link when it names an entry of the same code, entity and
-- exercise (the entry a queued regeneration rewrites).
CREATE OR ALTER PROCEDURE TORVANE_LANCAMENTOS_EVENTOS (
    P_ANO INTEGER,
    P_ENTIDADES VARCHAR(500),
    P_DATA_INICIAL DATE,
    P_DATA_FINAL DATE,
    P_RELACAO VARCHAR(500),
    P_FILTRO VARCHAR(500),
    P_MODO_MES INTEGER = 0)
RETURNS (
    {{BOOK_ROW_DECLARE}},
    IDLIVROCONTA INTEGER)

AS
DECLARE VARIABLE ID_DOCUMENTO INTEGER;
DECLARE VARIABLE VINCULO INTEGER;
DECLARE VARIABLE NATUREZA VARCHAR(30);
DECLARE VARIABLE RESTOS_TIPO VARCHAR(1);
DECLARE VARIABLE GRUPO_FONTE INTEGER;
DECLARE VARIABLE TIPO_DOCUMENTO VARCHAR(10);
DECLARE VARIABLE VALOR NUMERIC(18, 2);
DECLARE VARIABLE HISTORICO_DOCUMENTO VARCHAR(1000);
DECLARE VARIABLE DOTACAO INTEGER;
DECLARE VARIABLE CONTA_BANCO VARCHAR(30);
DECLARE VARIABLE CONTA_SAIDA VARCHAR(30);
DECLARE VARIABLE CONTA_EXTRA VARCHAR(30);
DECLARE VARIABLE CONTA_INVESTIMENTO VARCHAR(30);
DECLARE VARIABLE COC_SAIDA INTEGER;
DECLARE VARIABLE TCE INTEGER;
DECLARE VARIABLE CONTA_CORRENTE INTEGER;
DECLARE VARIABLE EV_DESCRICAO VARCHAR(200);
DECLARE VARIABLE EV_LIVRO VARCHAR(1);
DECLARE VARIABLE EV_DEBITO VARCHAR(30);
DECLARE VARIABLE EV_CREDITO VARCHAR(30);
DECLARE VARIABLE EV_ORIGEM VARCHAR(20);
DECLARE VARIABLE EV_SINAL SMALLINT;
DECLARE VARIABLE EV_CODIGO INTEGER;
DECLARE VARIABLE CONTA_D VARCHAR(30);
DECLARE VARIABLE CONTA_C VARCHAR(30);
DECLARE VARIABLE QUANTIA NUMERIC(18, 2);
DECLARE VARIABLE LADO INTEGER;
DECLARE VARIABLE FONTE_SAIDA VARCHAR(20);
DECLARE VARIABLE COC_DOCUMENTO INTEGER;
DECLARE VARIABLE FONTE_DOCUMENTO VARCHAR(20);
DECLARE VARIABLE SAIDA_D BOOLEAN;
DECLARE VARIABLE SAIDA_C BOOLEAN;
BEGIN
    EXE_ANO = P_ANO;
    FOR SELECT D.ID_TABELA, D.ID_DOCUMENTO, D.ENT_CODIGO, D.MES, D.MCC_DATA, D.HISTORICO,
               D.DESCRICAO_TABELA, D.NCLVR_LCTO, D.NATUREZA, D.RESTOS_TIPO, D.GRUPO_FONTE,
               D.TIPO_DOCUMENTO, D.VALOR, D.COC_CODIGO, D.FONTERECURSOS, D.DOTACAO,
               D.EMP_N_EMPENHO, D.EMP_ANO, D.CPF_CNPJ_CREDOR, D.COC_SAIDA, D.TCE_CODIGO,
               D.CONTA_DOCUMENTO, D.FONTE_SAIDA
          FROM TORVANE_DOCUMENTOS_CONTABEIS(:P_ANO, :P_ENTIDADES, :P_DATA_INICIAL, :P_DATA_FINAL,
                                            :P_MODO_MES, :P_RELACAO, :P_FILTRO) D
          INTO :ID_TABELA, :ID_DOCUMENTO, :ENT_CODIGO, :MES, :MCC_DATA, :HISTORICO_DOCUMENTO,
               :DESCRICAO_TABELA, :VINCULO, :NATUREZA, :RESTOS_TIPO, :GRUPO_FONTE,
               :TIPO_DOCUMENTO, :VALOR, :COC_CODIGO, :FONTERECURSOS, :DOTACAO,
               :EMP_N_EMPENHO, :EMP_ANO, :CPF_CNPJ_CREDOR, :COC_SAIDA, :TCE, :CONTA_INVESTIMENTO,
               :FONTE_SAIDA
    DO
    BEGIN
        COC_DOCUMENTO = COC_CODIGO;
        FONTE_DOCUMENTO = FONTERECURSOS;
        LANCAMENTO = ID_DOCUMENTO;
        CONTANATUREZA = NATUREZA;
        DOTACAO_ORCAMENTARIO = DOTACAO;
        NCLVR_LCTO = NULL;
        IF (VINCULO > 0) THEN
            SELECT J.ID_NCLIVRO FROM CON_NCLIVROS_DIARIO J
             WHERE J.ID_NCLIVRO = :VINCULO AND J.ENT_CODIGO = :ENT_CODIGO AND J.EXE_ANO = :P_ANO
               AND J.ID_TABELA = :ID_TABELA
              INTO :NCLVR_LCTO;
        -- Else the unsent entry an earlier run wrote for the document.
        IF (NCLVR_LCTO IS NULL) THEN
            SELECT R.ID_NCLIVRO
              FROM TORVANE_LIVRO_DOCUMENTO_ABERTO(:P_ANO, :ENT_CODIGO, :ID_TABELA, :ID_DOCUMENTO,
                                                  :DESCRICAO_TABELA) R
              INTO :NCLVR_LCTO;
        -- The bank accounts: the document's (the debit side's 'BANCO') and the one its money
        -- leaves (the credit side's; a transfer's other account, else the same).
        LADO = 0;
        WHILE (LADO < 2) DO
        BEGIN
            CONTA_CORRENTE = IIF(LADO = 0, COC_CODIGO, COALESCE(COC_SAIDA, COC_CODIGO));
            CONTA_D = NULL;
            IF (CONTA_CORRENTE IS NOT NULL) THEN
                SELECT COALESCE(
                           (SELECT FIRST 1 NULLIF(TRIM(A.PCASP_CODIGO), '') FROM CON_CONTA_CORRENTE_AJUSTES A
                             WHERE A.COC_CODIGO = C.COC_CODIGO AND A.ENT_CODIGO = :ENT_CODIGO
                               AND A.EXE_ANO = :P_ANO),
                           NULLIF(TRIM(C.PCASP_CODIGO), ''))
                  FROM CON_CONTA_CORRENTE C
                 WHERE C.COC_CODIGO = :CONTA_CORRENTE
                  INTO :CONTA_D;
            CONTA_D = RPAD(REPLACE(CONTA_D, '.', ''), 11, '0');
            IF (LADO = 0) THEN
                CONTA_BANCO = CONTA_D;
            ELSE
                CONTA_SAIDA = CONTA_D;
            LADO = LADO + 1;
        END
        -- The extra-budget account ('EXTRA'): the PCASP account of the document's extra-budget
        -- type, its adjustment of the exercise first; 2.1.8.8.1.01.99 (other consignees, among the
        -- amounts to restore) when it has none.
        CONTA_EXTRA = NULL;
        IF (TCE IS NOT NULL) THEN
            SELECT COALESCE(
                       (SELECT FIRST 1 NULLIF(TRIM(A.PCASP_CODIGO), '') FROM CON_TIPO_CONTA_EXTRA_AJUSTES A
                         WHERE A.TCE_CODIGO = T.TCE_CODIGO AND A.EXE_ANO = :P_ANO
                           AND (A.ENT_CODIGO = :ENT_CODIGO OR A.ENT_CODIGO IS NULL)
                         ORDER BY A.ENT_CODIGO NULLS LAST),
                       NULLIF(TRIM(T.PCASP_CODIGO), ''))
              FROM CON_TIPO_CONTA_EXTRA T
             WHERE T.TCE_CODIGO = :TCE
              INTO :CONTA_EXTRA;
        CONTA_EXTRA = COALESCE(RPAD(REPLACE(CONTA_EXTRA, '.', ''), 11, '0'), '21881019900');
        -- A receipt or a return of a deposit or guarantee (its type's account is one of deposits,
        -- TORVANE_CONTA_EXTRA_DEPOSITO) is also of the kind 'CDG' / 'DBG', named last so that
        -- its own events go before those of every extra-budget receipt or movement.
        IF (ID_TABELA IN (22, 29, 30, 35) AND TIPO_DOCUMENTO IN ('CD', 'DB')
            AND TORVANE_CONTA_EXTRA_DEPOSITO(CONTA_EXTRA)) THEN
            TIPO_DOCUMENTO = TIPO_DOCUMENTO || ',' || TIPO_DOCUMENTO || 'G';
        -- The investment's account ('INVESTIMENTO') of a pension investment's movement: the
        -- PCASP account its document gives; 1.1.1.1.1.50 (immediate-liquidity applications)
        -- when it has none.
        CONTA_INVESTIMENTO = COALESCE(RPAD(REPLACE(CONTA_INVESTIMENTO, '.', ''), 11, '0'), '11111500000');
        FOR SELECT E.CDEVENTOCONTABIL, E.DESCRICAO, E.TIPO_LIVRO, E.CONTA_DEBITO, E.CONTA_CREDITO,
                   E.VALOR_ORIGEM, E.SINAL
              FROM TORVANE_EVENTOS_DOCUMENTO(:ENT_CODIGO, :ID_TABELA, :NATUREZA, :RESTOS_TIPO,
                                             :GRUPO_FONTE, :TIPO_DOCUMENTO,
                                             IIF(TORVANE_FONTE_VINCULADA(:FONTE_DOCUMENTO), 'V', 'O')) E
              INTO :EV_CODIGO, :EV_DESCRICAO, :EV_LIVRO, :EV_DEBITO, :EV_CREDITO, :EV_ORIGEM,
                   :EV_SINAL
        DO
        BEGIN
            IF (EV_ORIGEM = 'VALOR') THEN
                QUANTIA = VALOR;
            ELSE
                EXCEPTION TORVANE_EVENTO_INVALIDO
                    'A origem do valor ' || EV_ORIGEM || ' do evento contábil ' ||
                    COALESCE(EV_CODIGO, '') || ' é desconhecida.';
            -- The bank account of an event on 'BANCO' must have its PCASP account.
            CONTA_CORRENTE = NULL;
            IF (EV_DEBITO = 'BANCO' AND CONTA_BANCO IS NULL) THEN
                CONTA_CORRENTE = COALESCE(COC_DOCUMENTO, -1);
            ELSE IF (EV_CREDITO = 'BANCO' AND CONTA_SAIDA IS NULL) THEN
                CONTA_CORRENTE = COALESCE(COC_SAIDA, COC_DOCUMENTO, -1);
            IF (CONTA_CORRENTE = -1) THEN
                EXCEPTION TORVANE_EVENTO_INVALIDO
                    'O documento ' || ID_DOCUMENTO || ' (' || COALESCE(DESCRICAO_TABELA, '') ||
                    ') não informa a conta bancária que o evento contábil ' ||
                    COALESCE(EV_CODIGO, '') || ' movimenta.';
            IF (CONTA_CORRENTE IS NOT NULL) THEN
            BEGIN
                EV_DESCRICAO = NULL;
                SELECT C.COC_DESCRICAO FROM CON_CONTA_CORRENTE C WHERE C.COC_CODIGO = :CONTA_CORRENTE
                  INTO :EV_DESCRICAO;
                EXCEPTION TORVANE_EVENTO_INVALIDO
                    'A conta bancária ' || CONTA_CORRENTE || ' (' || COALESCE(TRIM(EV_DESCRICAO), '') ||
                    ') não tem conta contábil do PCASP: informe-a no cadastro da conta bancária.';
            END
            CONTA_D = DECODE(EV_DEBITO, 'BANCO', CONTA_BANCO, 'EXTRA', CONTA_EXTRA,
                             'INVESTIMENTO', CONTA_INVESTIMENTO, EV_DEBITO);
            CONTA_C = DECODE(EV_CREDITO, 'BANCO', CONTA_SAIDA, 'EXTRA', CONTA_EXTRA,
                             'INVESTIMENTO', CONTA_INVESTIMENTO, EV_CREDITO);
            IF (EV_SINAL = -1) THEN
            BEGIN
                CONTA_D = CONTA_C;
                CONTA_C = DECODE(EV_DEBITO, 'BANCO', CONTA_BANCO, 'EXTRA', CONTA_EXTRA,
                                 'INVESTIMENTO', CONTA_INVESTIMENTO, EV_DEBITO);
            END
            -- The line on the account the money leaves (the credit side's 'BANCO', on the debit
            -- side once reversed) names that bank account and its source; the other lines the
            -- document's.
            SAIDA_D = IIF(EV_SINAL = -1, EV_CREDITO = 'BANCO', FALSE);
            SAIDA_C = IIF(EV_SINAL = -1, FALSE, EV_CREDITO = 'BANCO');
            TMC_CODIGO = IIF(EV_SINAL = -1, 6, 1);
            CDEVENTOCONTABIL = EV_CODIGO;
            HISTORICO = COALESCE(HISTORICO_DOCUMENTO, EV_DESCRICAO);
            TIPO_LIVRO = EV_LIVRO;
            IF (COALESCE(QUANTIA, 0) <> 0) THEN
            BEGIN
                LADO = 0;
                WHILE (LADO < 2) DO
                BEGIN
                    ECTCE_CODIGO = IIF(LADO = 0, CONTA_D, CONTA_C);
                    IF (IIF(LADO = 0, SAIDA_D, SAIDA_C)) THEN
                    BEGIN
                        COC_CODIGO = COALESCE(COC_SAIDA, COC_DOCUMENTO);
                        FONTERECURSOS = COALESCE(FONTE_SAIDA, FONTE_DOCUMENTO);
                    END
                    ELSE
                    BEGIN
                        COC_CODIGO = COC_DOCUMENTO;
                        FONTERECURSOS = FONTE_DOCUMENTO;
                    END
                    DEBITO = CAST(IIF(LADO = 0, QUANTIA, 0) AS NUMERIC(18, 2));
                    CREDITO = CAST(IIF(LADO = 0, 0, QUANTIA) AS NUMERIC(18, 2));
                    TIPO_CALCULO_FINANC = NULL;
                    SELECT FIRST 1 P.TIPO_CALCULO_FINANC FROM PLANO_CONTASPCASP P
                     WHERE P.EXE_ANO = :P_ANO AND P.ETCE_CODIGO = :ECTCE_CODIGO
                      INTO :TIPO_CALCULO_FINANC;
                    SUSPEND;
                    LADO = LADO + 1;
                END
            END
        END
    END
END^

-- The book rows of the PCASP journal notes (CON_NOTAS_LANCAMENTOS_PCASP, same arguments as
-- TORVANE_LANCAMENTOS_EVENTOS). A note has no events: each of its lines is a row of the note's
-- entry, on the line's account and book, a debit or a credit of its value by its side. Posting
-- code 3 for a note of the opening period (TIPO_PERIODO 0), filed under the opening load (month
-- 0); 33 for the others, under the month of their date (a closing note, TMC_CODIGO 3, under month
-- 98 by the run). With no filter the opening load (P_MODO_MES 1) gives the opening notes dated in
-- the period, an ordinary month (0) the others but the closing notes, which the year-end closing
-- reads (2, NCSP_LIVROS_DIARIO_ENCERRA); the filter of a queued note (alias "a" of the
-- notes' table, refused as the documents' filters are) selects the notes whose code is in
-- P_RELACAO, whatever their date. The rows carry the note's kind of movement (a reversal note, 6,
-- holds its origin's lines with the sides exchanged), its description as history, its ID as
-- LANCAMENTO, the line number as IDLIVROCONTA, and as NCLVR_LCTO its book link when it names an
-- entry of its code, entity and exercise.
CREATE OR ALTER PROCEDURE TORVANE_LANCAMENTOS_NOTAS (
    P_ANO INTEGER,
    P_ENTIDADES VARCHAR(500),
    P_DATA_INICIAL DATE,
    P_DATA_FINAL DATE,
    P_RELACAO VARCHAR(500),
    P_FILTRO VARCHAR(500),
    P_MODO_MES INTEGER = 0)
RETURNS (
    {{BOOK_ROW_DECLARE}},
    IDLIVROCONTA INTEGER)
AS
DECLARE VARIABLE FILTRADO BOOLEAN;
DECLARE VARIABLE SELECAO VARCHAR(1500);
DECLARE VARIABLE ID_DOC INTEGER;
DECLARE VARIABLE VINCULO INTEGER;
DECLARE VARIABLE LADO VARCHAR(1);
DECLARE VARIABLE QUANTIA NUMERIC(18, 2);
DECLARE VARIABLE CALCULO VARCHAR(1);
BEGIN
    P_ENTIDADES = COALESCE(P_ENTIDADES, '');
    FILTRADO = COALESCE(TRIM(P_FILTRO), '') <> '';
    IF (FILTRADO AND {{QUEUED_FILTER_REFUSED P_FILTRO}}) THEN
        EXCEPTION TORVANE_FILTRO_LIVRO_INVALIDO;
    IF (FILTRADO AND NOT UPPER(TRIM(P_FILTRO)) STARTING WITH 'AND ') THEN
        EXIT;
    -- A queued filter is a condition on the table of its own codes: of another code's document,
    -- it selects no note.
    IF (FILTRADO AND POSITION(',3,' IN COALESCE(P_RELACAO, '')) = 0
                 AND POSITION(',33,' IN COALESCE(P_RELACAO, '')) = 0) THEN
        EXIT;
    -- The notes to read, by their IDs: the queued filter's, or the month's in their order (read
    -- by the notes' index on exercise and date and sorted, "+ 0" keeping the engine from walking
    -- the year's IDs in order instead). Each note's lines are then read by its ID and the lines'
    -- index by note, so a queued note costs the same whatever its year holds. Both selections
    -- take the same four values; the filter's leaves the period alone.
    IF (FILTRADO) THEN
        SELECAO = 'SELECT a.ID FROM CON_NOTAS_LANCAMENTOS_PCASP a WHERE a.EXE_ANO = ? AND' ||
                  ' POSITION('','' || a.ENT_CODIGO || '','' IN CAST(? AS VARCHAR(500))) > 0' ||
                  ' AND (CAST(? AS DATE) IS NULL OR CAST(? AS DATE) IS NULL OR 1 = 1)' ||
                  ' AND (1 = 1 ' || P_FILTRO || ')';
    ELSE
        SELECAO = 'SELECT a.ID FROM CON_NOTAS_LANCAMENTOS_PCASP a WHERE a.EXE_ANO = ?' ||
                  ' AND POSITION('','' || a.ENT_CODIGO || '','' IN CAST(? AS VARCHAR(500))) > 0' ||
                  ' AND a.DATA_LANCAMENTO BETWEEN CAST(? AS DATE) AND CAST(? AS DATE)' ||
                  DECODE(P_MODO_MES,
                         1, ' AND a.TIPO_PERIODO = 0',
                         0, ' AND COALESCE(a.TIPO_PERIODO, 1) <> 0 AND COALESCE(a.TMC_CODIGO, 1) <> 3',
                         2, ' AND COALESCE(a.TIPO_PERIODO, 1) <> 0 AND a.TMC_CODIGO = 3',
                         ' AND 1 = 0') ||
                  ' ORDER BY a.ID + 0';
    EXE_ANO = P_ANO;
    DESCRICAO_TABELA = 'CON_NOTAS_LANCAMENTOS_PCASP';
    FOR EXECUTE STATEMENT (SELECAO) (P_ANO, P_ENTIDADES, P_DATA_INICIAL, P_DATA_FINAL)
        INTO :ID_DOC
    DO
        FOR SELECT IIF(COALESCE(N.TIPO_PERIODO, 1) = 0, 3, 33), N.ID, N.NCLVR_LCTO, N.ENT_CODIGO,
                   IIF(COALESCE(N.TIPO_PERIODO, 1) = 0, 0, EXTRACT(MONTH FROM N.DATA_LANCAMENTO)),
                   N.DATA_LANCAMENTO, COALESCE(N.TMC_CODIGO, 1), N.CDEVENTOCONTABIL,
                   CAST(NULLIF(TRIM(LEFT(N.DESCRICAO, 1000)), '') AS VARCHAR(1000)), N.ENCERRA,
                   N.INVAR_TIPOOPERACAO, D.CODIGO, D.ETCE_CODIGO, NULLIF(TRIM(D.TIPO_CONTA), ''),
                   NULLIF(TRIM(D.TIPO_SALDO), ''), D.TIPO_LANCAMENTO, D.VALOR,
                   NULLIF(TRIM(D.TIPO_CALC_FINANCEIRO), ''), D.TIPO_COD_CONTACORRENTE,
                   D.FONTE_RECURSOS, D.DESDOBRAMENTO_FONTE, D.DES_CODREDUZIDO, D.COC_CODIGO,
                   COALESCE(D.EMP_N_EMPENHO, D.EMP_N_EMPENHO_RESTO), D.EMP_ANO,
                   COALESCE(NULLIF(TRIM(CR.CRE_CNPJ), ''), NULLIF(TRIM(CR.CRE_CPF), '')),
                   IIF(COALESCE(TRIM(D.CONT_NUMERO), '') <> '' AND D.CONT_ANO > 0,
                       LPAD(TRIM(D.CONT_NUMERO), 11, '0') || '/' || LPAD(D.CONT_ANO, 4, '0'), NULL),
                   IIF(COALESCE(TRIM(D.CONV_NUMERO), '') <> '' AND D.CONV_ANO > 0,
                       TRIM(D.CONV_NUMERO) || '/' || D.CONV_ANO, NULL),
                   IIF(D.OBRA_NUMERO > 0, D.OBRA_NUMERO || '/' || COALESCE(D.OBRA_ANO, ''), NULL),
                   D.ORG_CODIGO, D.TCE_CODIGO, D.CODIGO_UG, D.DESPESA_MDE_ASP, D.COMPOE_DC,
                   D.PARC_CODIGO, D.PARCMOV_NUMPARCELA, D.PARC_ANO, D.MDIV_TIPO,
                   D.MDIV_TIPO_ATUALIZACAO, D.DRGRP_CODIGO, D.DRESP_CODIGO, D.DESTREC_CODIGO,
                   D.ID_CONTRATO
              FROM CON_NOTAS_LANCAMENTOS_PCASP N
              JOIN CON_NOTAS_LANCAMENTOS_PCASP_DET D ON (D.ID_NOTA = N.CODIGO
                                                     AND D.EXE_ANO = N.EXE_ANO
                                                     AND D.ENT_CODIGO = N.ENT_CODIGO)
              LEFT JOIN CON_CREDOR CR ON (CR.CRE_CODIGO = D.CRE_CODIGO)
             WHERE N.EXE_ANO = :P_ANO AND POSITION(',' || N.ENT_CODIGO || ',' IN :P_ENTIDADES) > 0
               AND (:P_RELACAO IS NULL
                    OR POSITION(',' || IIF(COALESCE(N.TIPO_PERIODO, 1) = 0, 3, 33) || ',' IN :P_RELACAO) > 0)
               AND N.ID = :ID_DOC
             ORDER BY D.CODIGO
              INTO :ID_TABELA, :LANCAMENTO, :VINCULO, :ENT_CODIGO, :MES, :MCC_DATA, :TMC_CODIGO,
                   :CDEVENTOCONTABIL, :HISTORICO, :ENCERRA, :INVAR_TIPOOPERACAO, :IDLIVROCONTA,
                   :ECTCE_CODIGO, :TIPO_LIVRO, :TIPO_SALDO, :LADO, :QUANTIA, :CALCULO,
                   :TIPO_COD_CONTACORRENTE, :FONTERECURSOS, :DESTINACAO, :DOTACAO_ORCAMENTARIO,
                   :COC_CODIGO, :EMP_N_EMPENHO, :EMP_ANO, :CPF_CNPJ_CREDOR, :NRCONTRATO,
                   :NRCONVENIO, :OBRA, :ORG_ORGAO, :TCE_CODIGO, :CODIGO_UG, :DESPESA_MDE_ASP,
                   :COMPOE_DC, :PARC_CODIGO, :PARCMOV_NUMPARCELA, :PARC_ANO, :MDIV_TIPO,
                   :MDIV_TIPO_ATUALIZACAO, :DRGRP_CODIGO, :DRESP_CODIGO, :DESTREC_CODIGO,
                   :ID_CONTRATO
        DO
        BEGIN
            IF (LADO IN ('D', 'C') AND COALESCE(QUANTIA, 0) <> 0) THEN
            BEGIN
                DEBITO = CAST(IIF(LADO = 'D', QUANTIA, 0) AS NUMERIC(18, 2));
                CREDITO = CAST(IIF(LADO = 'D', 0, QUANTIA) AS NUMERIC(18, 2));
                NCLVR_LCTO = NULL;
                IF (VINCULO > 0) THEN
                    SELECT J.ID_NCLIVRO FROM CON_NCLIVROS_DIARIO J
                     WHERE J.ID_NCLIVRO = :VINCULO AND J.ENT_CODIGO = :ENT_CODIGO
                       AND J.EXE_ANO = :P_ANO AND J.ID_TABELA = :ID_TABELA
                      INTO :NCLVR_LCTO;
                -- Else the unsent entry an earlier run wrote for the note, so that a queued
                -- regeneration of an edited note rewrites it rather than adding a second one.
                IF (NCLVR_LCTO IS NULL) THEN
                    SELECT R.ID_NCLIVRO
                      FROM TORVANE_LIVRO_DOCUMENTO_ABERTO(:P_ANO, :ENT_CODIGO, :ID_TABELA,
                                                          :LANCAMENTO, :DESCRICAO_TABELA) R
                      INTO :NCLVR_LCTO;
                TIPO_CALCULO_FINANC = CALCULO;
                IF (CALCULO IS NULL) THEN
                    SELECT FIRST 1 P.TIPO_CALCULO_FINANC FROM PLANO_CONTASPCASP P
                     WHERE P.EXE_ANO = :P_ANO AND P.ETCE_CODIGO = :ECTCE_CODIGO
                      INTO :TIPO_CALCULO_FINANC;
                SUSPEND;
            END
        END
END^

-- The book rows of the books' months: the rows computed from the documents
-- (TORVANE_LANCAMENTOS_EVENTOS) and those of the journal notes (TORVANE_LANCAMENTOS_NOTAS; the
-- closing notes are the year-end closing's, NCSP_LIVROS_DIARIO_ENCERRA). A queued call (twelve
-- arguments) gives the rows of the queued document: its filter and one of the posting codes of
-- the ','-wrapped list. A full-month call (nine) gives the procedure's rows of the entity list
-- whose date falls in the period (P_MODO_MES: -1 the budget, 1 the opening load, 0 a month).
CREATE OR ALTER PROCEDURE NCSP_LIVROS_DIARIO (
    {{BOOK_STEP_DECLARE}},
    P_FILTRO VARCHAR(500) = NULL,
    P_RELACAO VARCHAR(500) = NULL,
    P_LANCAMENTOS INTEGER = NULL)
RETURNS (
    {{BOOK_ROW_DECLARE}},
    IDLIVROCONTA INTEGER)
AS
BEGIN
    {{BOOK_STEP_CALL NCSP_LIVROS_DIARIO P_FILTRO P_RELACAO P_LANCAMENTOS}}
    FOR SELECT {{BOOK_ROW_COLUMNS L}}, CAST(NULL AS INTEGER)
        FROM TORVANE_LANCAMENTOS_EVENTOS(:P_ANO, :P_ENTIDADES, :P_DATA_INICIAL, :P_DATA_FINAL,
                                         IIF(:P_LANCAMENTOS IS NULL, NULL, :P_RELACAO),
                                         IIF(:P_LANCAMENTOS IS NULL, NULL, NULLIF(TRIM(:P_FILTRO), '')),
                                         :P_MODO_MES) L
        INTO {{BOOK_ROW_INTO}}, :IDLIVROCONTA
    DO
        SUSPEND;
    FOR SELECT {{BOOK_ROW_COLUMNS L}}, L.IDLIVROCONTA
        FROM TORVANE_LANCAMENTOS_NOTAS(:P_ANO, :P_ENTIDADES, :P_DATA_INICIAL, :P_DATA_FINAL,
                                        IIF(:P_LANCAMENTOS IS NULL, NULL, :P_RELACAO),
                                        IIF(:P_LANCAMENTOS IS NULL, NULL, NULLIF(TRIM(:P_FILTRO), '')),
                                        :P_MODO_MES) L
        INTO {{BOOK_ROW_INTO}}, :IDLIVROCONTA
    DO
        SUSPEND;
END^

SET TERM ; ^

GRANT EXECUTE ON PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE TORVANE_LIVRO_DOCUMENTO_ABERTO TO ROLE SUBADMIN;
GRANT SELECT ON TORVANE_LIVRO_DOCUMENTO TO PROCEDURE TORVANE_LIVRO_DOCUMENTO_ABERTO;
GRANT SELECT ON CON_NCLIVROS_DIARIO TO PROCEDURE TORVANE_LIVRO_DOCUMENTO_ABERTO;
GRANT EXECUTE ON PROCEDURE TORVANE_EVENTOS_DOCUMENTO TO ROLE SUBADMIN;
GRANT EXECUTE ON FUNCTION TORVANE_FONTE_VINCULADA TO PROCEDURE TORVANE_LANCAMENTOS_EVENTOS;
GRANT EXECUTE ON FUNCTION TORVANE_CONTA_EXTRA_DEPOSITO TO PROCEDURE TORVANE_LANCAMENTOS_EVENTOS;
GRANT EXECUTE ON FUNCTION TORVANE_CONTA_EXTRA_DEPOSITO TO ROLE SUBADMIN;
GRANT EXECUTE ON FUNCTION TORVANE_EMPENHO_ADIANTAMENTO TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT EXECUTE ON FUNCTION TORVANE_RECEITA_DIVIDA_ATIVA TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT EXECUTE ON FUNCTION TORVANE_RECEITA_DIVIDA_ATIVA TO ROLE SUBADMIN;
GRANT SELECT ON CON_DATIVA_INSCRICAO TO FUNCTION TORVANE_RECEITA_DIVIDA_ATIVA;
GRANT EXECUTE ON FUNCTION TORVANE_EMPENHO_ADIANTAMENTO TO ROLE SUBADMIN;
GRANT SELECT ON CON_LIQUIDACAO TO FUNCTION TORVANE_EMPENHO_ADIANTAMENTO;
GRANT SELECT ON CON_ADIANTAMENTO TO FUNCTION TORVANE_EMPENHO_ADIANTAMENTO;
GRANT SELECT ON CON_LIQUIDACAO_FONTE TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT EXECUTE ON PROCEDURE TORVANE_LANCAMENTOS_EVENTOS TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE TORVANE_LANCAMENTOS_NOTAS TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE NCSP_LIVROS_DIARIO TO ROLE SUBADMIN;
GRANT USAGE ON EXCEPTION TORVANE_FILTRO_LIVRO_INVALIDO TO ROLE SUBADMIN;
GRANT USAGE ON EXCEPTION TORVANE_EVENTO_INVALIDO TO ROLE SUBADMIN;
GRANT USAGE ON EXCEPTION TORVANE_FILTRO_LIVRO_INVALIDO TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT USAGE ON EXCEPTION TORVANE_EVENTO_INVALIDO TO PROCEDURE TORVANE_LANCAMENTOS_EVENTOS;
GRANT USAGE ON EXCEPTION TORVANE_FILTRO_LIVRO_INVALIDO TO PROCEDURE TORVANE_LANCAMENTOS_NOTAS;
GRANT SELECT ON TBO_RECEITA TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT EXECUTE ON PROCEDURE TORVANE_INVESTIMENTOS_LIVROS TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON TBO_RECEITA_FONTE TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON TBO_DESPESA TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON CON_DECRETOS TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON CON_DECRETO_SUP TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON CON_DECRETO_RED TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON CON_LANC_RECEITA TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON CON_LANC_RECEITA_ANULACAO TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON CON_CC_LANCAMENTOS TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON CON_EMPENHO TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON CON_CREDOR TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON CON_EMPENHO_ANULACAO TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON CON_LIQUIDACAO TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON CON_LIQUIDACAO_ANULACAO TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON CON_PAGAMENTO TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON CON_PAGAMENTO_FONTE TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON CON_PAGAMENTO_ANUL TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON TORVANE_EVENTO_CONTABIL TO PROCEDURE TORVANE_EVENTOS_DOCUMENTO;
GRANT EXECUTE ON PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS TO PROCEDURE TORVANE_LANCAMENTOS_EVENTOS;
GRANT EXECUTE ON PROCEDURE TORVANE_EVENTOS_DOCUMENTO TO PROCEDURE TORVANE_LANCAMENTOS_EVENTOS;
GRANT SELECT ON CON_NCLIVROS_DIARIO TO PROCEDURE TORVANE_LANCAMENTOS_EVENTOS;
GRANT EXECUTE ON PROCEDURE TORVANE_LIVRO_DOCUMENTO_ABERTO TO PROCEDURE TORVANE_LANCAMENTOS_EVENTOS;
GRANT SELECT ON CON_CONTA_CORRENTE TO PROCEDURE TORVANE_LANCAMENTOS_EVENTOS;
GRANT SELECT ON CON_CONTA_CORRENTE_AJUSTES TO PROCEDURE TORVANE_LANCAMENTOS_EVENTOS;
GRANT SELECT ON CON_TIPO_CONTA_EXTRA TO PROCEDURE TORVANE_LANCAMENTOS_EVENTOS;
GRANT SELECT ON CON_TIPO_CONTA_EXTRA_AJUSTES TO PROCEDURE TORVANE_LANCAMENTOS_EVENTOS;
GRANT SELECT ON CON_EMPENHO_RESTOS TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON CON_LIQUIDACAO_RESTOS TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON CON_LIQUIDACAO_RESTOS_ANUL TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON CON_PAGAMENTO_RESTOS TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON CON_PAGAMENTO_RESTOS_FONTE TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON CON_EMPENHO_RESTOS_ANULACAO TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON CON_TRANSFERENCIA TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON CON_ADIANTAMENTO TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON CON_LANC_MOV_EXTRA_RECEITA TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON TORVANE_EXTRA_ORCAMENTARIO TO PROCEDURE TORVANE_DOCUMENTOS_CONTABEIS;
GRANT SELECT ON CON_LANC_MOV_EXTRA_RECEITA TO VIEW TORVANE_EXTRA_ORCAMENTARIO;
GRANT SELECT ON CON_LANC_MOVIMENTO_EXTRA TO VIEW TORVANE_EXTRA_ORCAMENTARIO;
GRANT SELECT ON CON_CC_LANCAMENTOS TO VIEW TORVANE_EXTRA_ORCAMENTARIO;
GRANT SELECT ON TORVANE_EXTRA_ORCAMENTARIO TO ROLE SUBADMIN;
GRANT SELECT ON PLANO_CONTASPCASP TO PROCEDURE TORVANE_LANCAMENTOS_EVENTOS;
GRANT SELECT ON CON_NOTAS_LANCAMENTOS_PCASP TO PROCEDURE TORVANE_LANCAMENTOS_NOTAS;
GRANT SELECT ON CON_NOTAS_LANCAMENTOS_PCASP_DET TO PROCEDURE TORVANE_LANCAMENTOS_NOTAS;
GRANT EXECUTE ON PROCEDURE TORVANE_LIVRO_DOCUMENTO_ABERTO TO PROCEDURE TORVANE_LANCAMENTOS_NOTAS;
GRANT SELECT ON CON_CREDOR TO PROCEDURE TORVANE_LANCAMENTOS_NOTAS;
GRANT SELECT ON CON_NCLIVROS_DIARIO TO PROCEDURE TORVANE_LANCAMENTOS_NOTAS;
GRANT SELECT ON PLANO_CONTASPCASP TO PROCEDURE TORVANE_LANCAMENTOS_NOTAS;
GRANT EXECUTE ON PROCEDURE TORVANE_LANCAMENTOS_EVENTOS TO PROCEDURE NCSP_LIVROS_DIARIO;
GRANT EXECUTE ON PROCEDURE TORVANE_LANCAMENTOS_NOTAS TO PROCEDURE NCSP_LIVROS_DIARIO;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE NCSP_LIVROS_DIARIO;
