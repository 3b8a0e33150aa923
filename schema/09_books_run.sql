-- The book-generation run's tables and the stand-ins of the customer's book procedures.
--
-- CON_NCLIVROS_DIARIO_SALDO: the per-account sums of a month's account lines, kept by the
-- triggers of the three line tables as each line is written or removed, and put right from the
-- lines by the month's balance update (MES_ENCERRAMENTO set on a closing update).
-- CON_NCORDEM_GERACAO: the generation orders the run deletes.
--
-- The stand-ins of the customer's procedures log their calls through TORVANE_REGISTRA_CHAMADA
-- (which raises when the name is listed to fail). The book procedures compute their rows from the
-- documents: NCSP_LIVROS_DIARIO in schema/17_books_entries.sql, the year-end closing
-- NCSP_LIVROS_DIARIO_ENCERRA in schema/17_books_year_end.sql.

CREATE TABLE CON_NCLIVROS_DIARIO_SALDO (
    EXE_ANO INTEGER NOT NULL,
    ENT_CODIGO INTEGER NOT NULL,
    MES INTEGER NOT NULL,
    MES_ENCERRAMENTO INTEGER,
    ECTE_CODIGO VARCHAR(100),
    DEBITO NUMERIC(18,2),
    CREDITO NUMERIC(18,2)
);

CREATE INDEX IX_CON_NCLIVROS_DIARIO_SALDO ON CON_NCLIVROS_DIARIO_SALDO (ENT_CODIGO, EXE_ANO, MES);
-- A line's account in its month: what each written or removed line adds to or takes from.
CREATE INDEX IX_NCLIVROS_SALDO_CONTA ON CON_NCLIVROS_DIARIO_SALDO (ENT_CODIGO, EXE_ANO, MES, ECTE_CODIGO);
-- The lines of a month and account, which the month's balance sums; and the journal's entries of
-- a month, which its balance update marks and a month's cleaning removes: each read by the month,
-- never over the year.
CREATE INDEX IX_NCLIVROS_CTAS_C_MES ON CON_NCLIVROS_DIARIO_CTAS_SALDOC (ENT_CODIGO, EXE_ANO, MES, ECTCE_CODIGO);
CREATE INDEX IX_NCLIVROS_CTAS_O_MES ON CON_NCLIVROS_DIARIO_CTAS_SALDOO (ENT_CODIGO, EXE_ANO, MES, ECTCE_CODIGO);
CREATE INDEX IX_NCLIVROS_CTAS_P_MES ON CON_NCLIVROS_DIARIO_CTAS_SALDOP (ENT_CODIGO, EXE_ANO, MES, ECTCE_CODIGO);
CREATE INDEX IX_CON_NCLIVROS_DIARIO_MES ON CON_NCLIVROS_DIARIO (ENT_CODIGO, EXE_ANO, MES);

CREATE TABLE CON_NCORDEM_GERACAO (
    DATA DATE,
    USUARIO INTEGER,
    ENT_CODIGO INTEGER,
    EXE_ANO INTEGER
);

SET TERM ^ ;

-- The closing of the opening load (full-month calls only): no rows. The opening load's own call
-- gives the restos carried over and the opening notes, which hold the balances carried over;
-- nothing is left for its closing to post.
CREATE OR ALTER PROCEDURE NCSP_LIVROS_ABERTURA_APLIC (
    {{BOOK_STEP_DECLARE}})
RETURNS (
    {{BOOK_ROW_DECLARE}})
AS
BEGIN
    {{BOOK_STEP_CALL NCSP_LIVROS_ABERTURA_APLIC}}
    -- No rows: a selectable procedure all the same, as book generation selects from it.
    IF (1 = 0) THEN
        SUSPEND;
END^


-- The months still to generate: the status rows of the entity and exercise that are not sent
-- and either not generated or changed. 99 the budget, 0 to 12 ordinary months (0 the opening
-- load), 98 the year-end closing, given as its two steps, as a run from December has them:
-- "Encerramento" (the budget, control and result accounts, ENCERRA 0) and then "Encerramento
-- dos Restos" (ENCERRA 1, which closes the competencia). The descriptions are texts of the
-- database's character set (ISO 8859-1): the c with cedilla is character 231.
CREATE OR ALTER PROCEDURE NCSP_VERIFICA_LIVROS (
    P_ANO INTEGER,
    P_ENTIDADE INTEGER,
    P_USUARIO INTEGER,
    P_MES_ENCERRAMENTO INTEGER,
    P_TIPO INTEGER)
RETURNS (
    MES INTEGER,
    ENCERRA INTEGER,
    MES_DESCRICAO VARCHAR(50),
    TIPO VARCHAR(30))
AS
BEGIN
    FOR SELECT G.MES FROM CON_NCGERACAO_LIVROS G
        WHERE G.EXE_ANO = :P_ANO AND G.ENT_CODIGO = :P_ENTIDADE
          AND COALESCE(G.PROTOCOLO, '') = ''
          AND (G.DATA_GERACAO IS NULL OR G.ALTERACAO = 'S')
        INTO :MES
    DO
    BEGIN
        ENCERRA = 0;
        IF (MES = 99) THEN
        BEGIN
            MES_DESCRICAO = 'Or' || ASCII_CHAR(231) || 'amento';
            TIPO = 'Orcamento';
        END
        ELSE IF (MES = 98) THEN
        BEGIN
            MES_DESCRICAO = 'Encerramento';
            TIPO = 'encerra';
            SUSPEND;
            MES_DESCRICAO = 'Encerramento dos Restos';
            ENCERRA = 1;
        END
        ELSE IF (MES BETWEEN 0 AND 12) THEN
        BEGIN
            TIPO = 'mensal';
            MES_DESCRICAO = DECODE(MES, 0, 'Carga Inicial', 1, 'Janeiro', 2, 'Fevereiro',
                3, 'Mar' || ASCII_CHAR(231) || 'o', 4, 'Abril', 5, 'Maio', 6, 'Junho', 7, 'Julho', 8, 'Agosto',
                9, 'Setembro', 10, 'Outubro', 11, 'Novembro', 12, 'Dezembro');
        END
        ELSE
            TIPO = NULL;
        IF (TIPO IS NOT NULL) THEN
            SUSPEND;
    END
END^

-- The month's balances of the budget execution (CON_NCDESPESAS, CON_NCRECEITAS). Their tables
-- and the ledger they are read from load later: schema/31_books_execution_balances.sql writes
-- its body; here it writes nothing.
CREATE OR ALTER PROCEDURE TORVANE_SALDO_EXECUCAO_MES (
    P_ANO INTEGER,
    P_ENTIDADE INTEGER,
    P_MES INTEGER)
AS
BEGIN
END^

-- What an account line's write, change or removal (P_OPERACAO 'I', 'U', 'D': the trigger of its
-- line table passes its OLD and NEW values, the _ANTES and the plain parameters) does to its
-- month's balance: the line as it was is taken from its account's row, the line as it is added to
-- it; a change of none of the columns the balance reads does nothing. A line written opens its
-- account's row when the month has none; a line removed from a month whose rows were already
-- cleared leaves nothing behind. A line without month or account is in no month's balance.
CREATE OR ALTER PROCEDURE TORVANE_SALDO_CONTAS_LINHA (
    P_OPERACAO VARCHAR(1),
    P_ANO_ANTES INTEGER,
    P_ENTIDADE_ANTES INTEGER,
    P_MES_ANTES INTEGER,
    P_CONTA_ANTES VARCHAR(100),
    P_DEBITO_ANTES NUMERIC(18,2),
    P_CREDITO_ANTES NUMERIC(18,2),
    P_ANO INTEGER,
    P_ENTIDADE INTEGER,
    P_MES INTEGER,
    P_CONTA VARCHAR(100),
    P_DEBITO NUMERIC(18,2),
    P_CREDITO NUMERIC(18,2))
AS
    -- One line's debit and credit added to (A_SINAL 1) or taken from (-1) its account's row.
    DECLARE PROCEDURE MOVE_SALDO (
        A_ANO INTEGER,
        A_ENTIDADE INTEGER,
        A_MES INTEGER,
        A_CONTA VARCHAR(100),
        A_DEBITO NUMERIC(18,2),
        A_CREDITO NUMERIC(18,2),
        A_SINAL INTEGER)
    AS
    BEGIN
        IF (A_MES IS NULL OR A_CONTA IS NULL OR A_ANO IS NULL OR A_ENTIDADE IS NULL) THEN
            EXIT;
        UPDATE CON_NCLIVROS_DIARIO_SALDO S
            SET S.DEBITO = COALESCE(S.DEBITO, 0) + :A_SINAL * COALESCE(:A_DEBITO, 0),
                S.CREDITO = COALESCE(S.CREDITO, 0) + :A_SINAL * COALESCE(:A_CREDITO, 0)
            WHERE S.ENT_CODIGO = :A_ENTIDADE AND S.EXE_ANO = :A_ANO AND S.MES = :A_MES
              AND S.ECTE_CODIGO = :A_CONTA;
        IF (ROW_COUNT = 0 AND A_SINAL = 1) THEN
            INSERT INTO CON_NCLIVROS_DIARIO_SALDO (EXE_ANO, ENT_CODIGO, MES, MES_ENCERRAMENTO,
                                                   ECTE_CODIGO, DEBITO, CREDITO)
            VALUES (:A_ANO, :A_ENTIDADE, :A_MES, NULL, :A_CONTA, COALESCE(:A_DEBITO, 0),
                    COALESCE(:A_CREDITO, 0));
    END
BEGIN
    IF (P_OPERACAO = 'U' AND P_ENTIDADE IS NOT DISTINCT FROM P_ENTIDADE_ANTES
        AND P_ANO IS NOT DISTINCT FROM P_ANO_ANTES AND P_MES IS NOT DISTINCT FROM P_MES_ANTES
        AND P_CONTA IS NOT DISTINCT FROM P_CONTA_ANTES
        AND P_DEBITO IS NOT DISTINCT FROM P_DEBITO_ANTES
        AND P_CREDITO IS NOT DISTINCT FROM P_CREDITO_ANTES) THEN
        EXIT;
    IF (P_OPERACAO <> 'I') THEN
        EXECUTE PROCEDURE MOVE_SALDO(:P_ANO_ANTES, :P_ENTIDADE_ANTES, :P_MES_ANTES,
            :P_CONTA_ANTES, :P_DEBITO_ANTES, :P_CREDITO_ANTES, -1);
    IF (P_OPERACAO <> 'D') THEN
        EXECUTE PROCEDURE MOVE_SALDO(:P_ANO, :P_ENTIDADE, :P_MES, :P_CONTA, :P_DEBITO,
            :P_CREDITO, 1);
END^

-- The balance of a month's accounts from its lines: the month's per-account sums of the three
-- line tables, one row per account (MES_ENCERRAMENTO the month on a closing update, kind 'G'),
-- and no row for an account without lines in the month. Only the rows that differ are written:
-- after the lines' own updates, that is what an import or an edit by hand left out of step.
CREATE OR ALTER PROCEDURE TORVANE_SALDO_CONTAS_MES (
    P_ANO INTEGER,
    P_ENTIDADE INTEGER,
    P_MES INTEGER,
    P_TIPO VARCHAR(1))
AS
DECLARE VARIABLE ENCERRAMENTO INTEGER;
DECLARE VARIABLE CONTA VARCHAR(100);
DECLARE VARIABLE DEBITO NUMERIC(18,2);
DECLARE VARIABLE CREDITO NUMERIC(18,2);
DECLARE VARIABLE LINHAS INTEGER;
BEGIN
    ENCERRAMENTO = IIF(:P_TIPO = 'G', :P_MES, NULL);
    FOR SELECT L.ECTCE_CODIGO, SUM(COALESCE(L.DEBITO, 0)), SUM(COALESCE(L.CREDITO, 0))
        FROM (SELECT C.ECTCE_CODIGO, C.DEBITO, C.CREDITO FROM CON_NCLIVROS_DIARIO_CTAS_SALDOC C
              WHERE C.ENT_CODIGO = :P_ENTIDADE AND C.EXE_ANO = :P_ANO AND C.MES = :P_MES
              UNION ALL
              SELECT O.ECTCE_CODIGO, O.DEBITO, O.CREDITO FROM CON_NCLIVROS_DIARIO_CTAS_SALDOO O
              WHERE O.ENT_CODIGO = :P_ENTIDADE AND O.EXE_ANO = :P_ANO AND O.MES = :P_MES
              UNION ALL
              SELECT P.ECTCE_CODIGO, P.DEBITO, P.CREDITO FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP P
              WHERE P.ENT_CODIGO = :P_ENTIDADE AND P.EXE_ANO = :P_ANO AND P.MES = :P_MES) L
        GROUP BY L.ECTCE_CODIGO
        INTO :CONTA, :DEBITO, :CREDITO
    DO
    BEGIN
        SELECT COUNT(*) FROM CON_NCLIVROS_DIARIO_SALDO S
            WHERE S.ENT_CODIGO = :P_ENTIDADE AND S.EXE_ANO = :P_ANO AND S.MES = :P_MES
              AND S.ECTE_CODIGO IS NOT DISTINCT FROM :CONTA
            INTO :LINHAS;
        IF (LINHAS = 1) THEN
            UPDATE CON_NCLIVROS_DIARIO_SALDO S
                SET S.DEBITO = :DEBITO, S.CREDITO = :CREDITO, S.MES_ENCERRAMENTO = :ENCERRAMENTO
                WHERE S.ENT_CODIGO = :P_ENTIDADE AND S.EXE_ANO = :P_ANO AND S.MES = :P_MES
                  AND S.ECTE_CODIGO IS NOT DISTINCT FROM :CONTA
                  AND (S.DEBITO IS DISTINCT FROM :DEBITO OR S.CREDITO IS DISTINCT FROM :CREDITO
                       OR S.MES_ENCERRAMENTO IS DISTINCT FROM :ENCERRAMENTO);
        ELSE
        BEGIN
            IF (LINHAS > 1) THEN
                DELETE FROM CON_NCLIVROS_DIARIO_SALDO S
                    WHERE S.ENT_CODIGO = :P_ENTIDADE AND S.EXE_ANO = :P_ANO AND S.MES = :P_MES
                      AND S.ECTE_CODIGO IS NOT DISTINCT FROM :CONTA;
            INSERT INTO CON_NCLIVROS_DIARIO_SALDO (EXE_ANO, ENT_CODIGO, MES, MES_ENCERRAMENTO,
                                                   ECTE_CODIGO, DEBITO, CREDITO)
                VALUES (:P_ANO, :P_ENTIDADE, :P_MES, :ENCERRAMENTO, :CONTA, :DEBITO, :CREDITO);
        END
    END
    DELETE FROM CON_NCLIVROS_DIARIO_SALDO S
        WHERE S.ENT_CODIGO = :P_ENTIDADE AND S.EXE_ANO = :P_ANO AND S.MES = :P_MES
          AND NOT EXISTS (SELECT 1 FROM CON_NCLIVROS_DIARIO_CTAS_SALDOC C
                          WHERE C.ENT_CODIGO = S.ENT_CODIGO AND C.EXE_ANO = S.EXE_ANO
                            AND C.MES = S.MES AND C.ECTCE_CODIGO IS NOT DISTINCT FROM S.ECTE_CODIGO)
          AND NOT EXISTS (SELECT 1 FROM CON_NCLIVROS_DIARIO_CTAS_SALDOO O
                          WHERE O.ENT_CODIGO = S.ENT_CODIGO AND O.EXE_ANO = S.EXE_ANO
                            AND O.MES = S.MES AND O.ECTCE_CODIGO IS NOT DISTINCT FROM S.ECTE_CODIGO)
          AND NOT EXISTS (SELECT 1 FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP P
                          WHERE P.ENT_CODIGO = S.ENT_CODIGO AND P.EXE_ANO = S.EXE_ANO
                            AND P.MES = S.MES AND P.ECTCE_CODIGO IS NOT DISTINCT FROM S.ECTE_CODIGO);
END^

-- The balance of a month after its books: the month's journal entries get CONTA_GERADA 'S' and
-- the month's balance is put right from its lines (after the month's update of the accounts, the
-- call that follows it in a run, it finds nothing left to write).
CREATE OR ALTER PROCEDURE NCSP_ATUALIZA_CONTAS_DIARIO (
    P_ANO INTEGER,
    P_ENTIDADE INTEGER,
    P_MES INTEGER,
    P_TIPO VARCHAR(1),
    P_DATA DATE,
    P_MODO INTEGER)
AS
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('NCSP_ATUALIZA_CONTAS_DIARIO',
        COALESCE(:P_ANO, 'null') || ', ' || COALESCE(:P_ENTIDADE, 'null') || ', ' ||
        COALESCE(:P_MES, 'null') || ', ' || COALESCE(:P_TIPO, 'null') || ', ' ||
        COALESCE(CAST(:P_DATA AS VARCHAR(10)), 'null') || ', ' || COALESCE(:P_MODO, 'null'));
    UPDATE CON_NCLIVROS_DIARIO D SET D.CONTA_GERADA = 'S'
        WHERE D.ENT_CODIGO = :P_ENTIDADE AND D.EXE_ANO = :P_ANO AND D.MES = :P_MES
          AND D.CONTA_GERADA IS DISTINCT FROM 'S';
    EXECUTE PROCEDURE TORVANE_SALDO_CONTAS_MES(:P_ANO, :P_ENTIDADE, :P_MES, :P_TIPO);
END^

-- The balance of the accounts of a month (the run's step before the sequence numbers, once
-- per month it writes, and the balance-update job's every month): the month's balance written
-- again, and its balances of the budget execution (TORVANE_SALDO_EXECUCAO_MES), which come
-- from the documents, not the journal: the balance updates after each month's books and after
-- each regenerated entry leave them alone.
CREATE OR ALTER PROCEDURE NCSP_ATUALIZA_CONTAS (
    P_ANO INTEGER,
    P_ENTIDADE INTEGER,
    P_MES INTEGER,
    P_TIPO VARCHAR(1),
    P_DATA DATE,
    P_MODO INTEGER)
AS
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('NCSP_ATUALIZA_CONTAS',
        COALESCE(:P_ANO, 'null') || ', ' || COALESCE(:P_ENTIDADE, 'null') || ', ' || COALESCE(:P_MES, 'null') || ', ' || COALESCE(:P_TIPO, 'null') || ', ' || COALESCE(CAST(:P_DATA AS VARCHAR(10)), 'null') || ', ' || COALESCE(:P_MODO, 'null'));
    EXECUTE PROCEDURE TORVANE_SALDO_CONTAS_MES(:P_ANO, :P_ENTIDADE, :P_MES, :P_TIPO);
    EXECUTE PROCEDURE TORVANE_SALDO_EXECUCAO_MES(:P_ANO, :P_ENTIDADE, :P_MES);
END^

-- The sequence numbers of the entries of the exercise (only logged).
CREATE OR ALTER PROCEDURE ncsp_altera_sequencial (
    P_ANO INTEGER,
    P_ENTIDADE INTEGER)
AS
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('ncsp_altera_sequencial',
        COALESCE(:P_ANO, 'null') || ', ' || COALESCE(:P_ENTIDADE, 'null'));
END^

-- The balance of the accounts of one posting code, called as each entry of the code is written
-- (its lines follow): the month's balances follow every line as it is written or removed (the
-- line tables' triggers), so what the entries change is in them already, and the month is not
-- summed again here.
CREATE OR ALTER PROCEDURE NCSP_ATUALIZA_CONTAS_LIVROS (
    P_ANO INTEGER,
    P_ENTIDADE INTEGER,
    P_MES INTEGER,
    P_TIPO VARCHAR(1),
    P_DATA DATE,
    P_MODO INTEGER,
    P_TABELA INTEGER,
    P_FILTRO VARCHAR(200))
AS
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('NCSP_ATUALIZA_CONTAS_LIVROS',
        COALESCE(:P_ANO, 'null') || ', ' || COALESCE(:P_ENTIDADE, 'null') || ', ' || COALESCE(:P_MES, 'null') || ', ' || COALESCE(:P_TIPO, 'null') || ', ' || COALESCE(CAST(:P_DATA AS VARCHAR(10)), 'null') || ', ' || COALESCE(:P_MODO, 'null') || ', ' || COALESCE(:P_TABELA, 'null') || ', ' || COALESCE(:P_FILTRO, 'null'));
END^

-- The closing notes of December (only logged).
CREATE OR ALTER PROCEDURE GERAR_NOTAS_ENCERRAMENTO (
    P_ANO INTEGER,
    P_MES INTEGER,
    P_ENTIDADE INTEGER)
AS
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('GERAR_NOTAS_ENCERRAMENTO',
        COALESCE(:P_ANO, 'null') || ', ' || COALESCE(:P_MES, 'null') || ', ' || COALESCE(:P_ENTIDADE, 'null'));
END^

-- Each account line, as it is written, changed or removed, moves its month's balance.
{{BOOK_LINE_BALANCE_TRIGGER C}}
{{BOOK_LINE_BALANCE_TRIGGER O}}
{{BOOK_LINE_BALANCE_TRIGGER P}}

SET TERM ; ^

GRANT ALL ON CON_NCLIVROS_DIARIO_SALDO TO ROLE SUBADMIN;
GRANT ALL ON CON_NCORDEM_GERACAO TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE NCSP_LIVROS_ABERTURA_APLIC TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE NCSP_VERIFICA_LIVROS TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE NCSP_ATUALIZA_CONTAS_DIARIO TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE TORVANE_SALDO_CONTAS_MES TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE TORVANE_SALDO_EXECUCAO_MES TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE TORVANE_SALDO_EXECUCAO_MES TO PROCEDURE NCSP_ATUALIZA_CONTAS;
GRANT EXECUTE ON PROCEDURE TORVANE_SALDO_CONTAS_MES TO PROCEDURE NCSP_ATUALIZA_CONTAS_DIARIO;
GRANT EXECUTE ON PROCEDURE TORVANE_SALDO_CONTAS_MES TO PROCEDURE NCSP_ATUALIZA_CONTAS;
GRANT EXECUTE ON PROCEDURE TORVANE_SALDO_CONTAS_MES TO PROCEDURE NCSP_ATUALIZA_CONTAS_LIVROS;
GRANT EXECUTE ON PROCEDURE NCSP_ATUALIZA_CONTAS TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE NCSP_ALTERA_SEQUENCIAL TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE NCSP_ATUALIZA_CONTAS_LIVROS TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE GERAR_NOTAS_ENCERRAMENTO TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE NCSP_LIVROS_ABERTURA_APLIC;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE NCSP_ATUALIZA_CONTAS_DIARIO;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE NCSP_ATUALIZA_CONTAS;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE NCSP_ALTERA_SEQUENCIAL;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE NCSP_ATUALIZA_CONTAS_LIVROS;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE GERAR_NOTAS_ENCERRAMENTO;
GRANT SELECT ON CON_NCGERACAO_LIVROS TO PROCEDURE NCSP_VERIFICA_LIVROS;
GRANT ALL ON CON_NCLIVROS_DIARIO TO PROCEDURE NCSP_ATUALIZA_CONTAS_DIARIO;
GRANT ALL ON CON_NCLIVROS_DIARIO_SALDO TO PROCEDURE TORVANE_SALDO_CONTAS_MES;
GRANT SELECT ON CON_NCLIVROS_DIARIO_CTAS_SALDOC TO PROCEDURE TORVANE_SALDO_CONTAS_MES;
GRANT SELECT ON CON_NCLIVROS_DIARIO_CTAS_SALDOO TO PROCEDURE TORVANE_SALDO_CONTAS_MES;
GRANT SELECT ON CON_NCLIVROS_DIARIO_CTAS_SALDOP TO PROCEDURE TORVANE_SALDO_CONTAS_MES;
GRANT EXECUTE ON PROCEDURE TORVANE_SALDO_CONTAS_LINHA TO ROLE SUBADMIN;
GRANT ALL ON CON_NCLIVROS_DIARIO_SALDO TO PROCEDURE TORVANE_SALDO_CONTAS_LINHA;
GRANT EXECUTE ON PROCEDURE TORVANE_SALDO_CONTAS_LINHA TO TRIGGER TORVANE_SALDO_LINHA_C;
GRANT EXECUTE ON PROCEDURE TORVANE_SALDO_CONTAS_LINHA TO TRIGGER TORVANE_SALDO_LINHA_O;
GRANT EXECUTE ON PROCEDURE TORVANE_SALDO_CONTAS_LINHA TO TRIGGER TORVANE_SALDO_LINHA_P;
