#!/usr/bin/env python3
"""Writes the column lists of the books into the schema files that name them.

The book procedures (NCSP_LIVROS_DIARIO, NCSP_LIVROS_DIARIO_ENCERRA, NCSP_LIVROS_ABERTURA_APLIC
and the procedures whose rows they return) all return the same book row, and the three account
line tables of the journal have the same columns. PSQL has no row type, so each list is kept
here once and a schema file names it by a marker, which this tool replaces:

    {{BOOK_ROW_DECLARE}}      the book row's parameters, one a line: "NCLVR_LCTO INTEGER, ..."
    {{BOOK_ROW_COLUMNS X}}    its columns read from the alias X: "X.NCLVR_LCTO, X.EXE_ANO, ..."
    {{BOOK_ROW_INTO}}         its variables, as an INTO list: ":NCLVR_LCTO, :EXE_ANO, ..."
    {{BOOK_LINE_DECLARE}}     the columns of an account line table, one a line
    {{BOOK_STEP_DECLARE}}     the parameters of a book procedure, one a line
    {{BOOK_STEP_CALL NAME P...}}
                              the registration of the book procedure NAME's call
                              (TORVANE_REGISTRA_CHAMADA) with those parameters and its further
                              parameters P (not dates)
    {{BOOK_LINE_BALANCE_TRIGGER X}}
                              the trigger by which each line of CON_NCLIVROS_DIARIO_CTAS_SALDOX
                              moves its month's balance (TORVANE_SALDO_CONTAS_LINHA), or
                              marks its month while a run defers the balances (TORVANE_SALDO_ADIA)
    {{MOVEMENT_ROW_DECLARE}}, {{MOVEMENT_ROW_COLUMNS X}}, {{MOVEMENT_ROW_INTO}}
                              the same for the row of the movement by account
                              (TORVANE_MOVIMENTO_CONTAS and the procedures that return it)

TORVANE_DOCUMENTOS_CONTABEIS reads each kind of document by a select of its own; what every
kind shares is written here once:

    {{DOCUMENT_KIND N TABLE}} the head of a kind's block: it runs when the relation is empty or
                              names code N, and sets ID_TABELA N and DESCRICAO_TABELA 'TABLE'
    {{DOCUMENT_HEAD X D H}}   the first columns of a document of alias X dated by column D, with
                              history H: its ID, entity, month, date and history
    {{DOCUMENT_SELECT M}} ... {{END_DOCUMENT_SELECT}}
                              a kind's select, on the lines between the two markers (each alone
                              on its line), written twice: once for a full call of month mode M
                              (the period's documents, or the exercise's for the budget, -1, and
                              the opening load, 1) and once for the queued document's ID, each
                              run on its own (IF ... ELSE IF), so that each is one index's read
                              and not one select of "the period's or the queued one", which no
                              index serves. Within the block:
    {{DOCUMENT_WHERE X D V}}  the document's selection: of the exercise and the entities, a value
                              V not zero, and its choice (DOCUMENT_CHOICE X D)
    {{DOCUMENT_CHOICE X D...}}
                              the choice of the copy: dated D in the period (D2... the other
                              dates a row may be dated by: any of them), none for a kind read
                              whole (no D); or the document X of the queued ID
    {{BY_PERIOD}}, {{BY_ID}}  at a line's start: the line is written in that copy only
    {{DOCUMENT_INTO}}         the document row's variables, as an INTO list
    {{QUEUED_FILTER_REFUSED F}}
                              true when the queued filter F is not our posting controllers'
                              conditions: it holds ';', or a quote but those of a code of one or
                              two capital letters ("A.TIPO = 'CD'", "coalesce(a.X,'N') = 'L'"),
                              so it could end the statement it is written into or open a string
    {{APPROPRIATION_NATURE D}} the nature of the appropriation D, its four parts joined
    {{REVENUE_NATURE R}}      the classification of the revenue item R, its parts joined
    {{DOCUMENT_COMMITMENT D E Y}}
                              the last columns of a document of the commitment E (of the
                              appropriation D): source, appropriation, the commitment's number
                              and year (E.Y) and the creditor's CNPJ, else CPF (alias CR)
    {{COMMITMENT_JOINS E}}    the commitment E's appropriation (alias D) and creditor (CR)

The restos inscription (TORVANE_RESTOS_INSCRICAO) reads the documents of the whole exercise or
of one commitment by one select written twice in the same way:

    {{EXERCISE_SELECT}} ... {{END_EXERCISE_SELECT}}
                              the select on the lines between the two markers, once for the
                              whole exercise (P_EMPENHO NULL) and once for the commitment of
                              number V_NUMERO (IF ... ELSE), each on an index of its own
    {{EXERCISE_CHOICE X H}}   the rows of alias X (which carries the commitment's number): of
                              the exercise P_ANO read through alias H's index by exercise (X's
                              when H is not given); or of number V_NUMERO by X's index by number,
                              the exercise read "+ 0" so that no index by exercise joins it
    {{BY_EXERCISE}}, {{BY_COMMITMENT}}
                              at a line's start: the line is written in that copy only

A procedure that a later schema file defines, and earlier ones call, is declared first by a
placeholder that gives no rows; its header is the real one's, read from the schema file that
defines it (the other .sql files of the input's folder; the last in name order where several do):

    {{PROCEDURE_HEADER NAME}} "CREATE OR ALTER PROCEDURE NAME (" and the parameters and RETURNS
                              of the real procedure, up to its AS

A declaration continues at the marker's column; a list wraps within 100 characters, its later
lines at the marker's column. What follows the marker on its line stays after the list (the
closing parenthesis, a further column). A marker this tool does not know fails it. The build
runs it at configure time for every schema file that holds a marker (cmake/BookRows.cmake) and
embeds the output in the file's place:

    python3 tools/gen-book-rows.py schema/17_books_entries.sql build/generated/schema/17_books_entries.sql
    python3 tools/gen-book-rows.py - -         (from standard input to standard output)
    python3 tools/gen-book-rows.py --self-test (checks the markers that take arguments)
"""
import glob
import os
import re
import sys

WIDTH = 100

# The book row, in the order the run reads it.
BOOK_ROW = [
    ("NCLVR_LCTO", "INTEGER"),
    ("EXE_ANO", "INTEGER"),
    ("ENT_CODIGO", "INTEGER"),
    ("MES", "INTEGER"),
    ("TMC_CODIGO", "INTEGER"),
    ("MCC_DATA", "DATE"),
    ("HISTORICO", "VARCHAR(1000)"),
    ("DEBITO", "VARCHAR(30)"),
    ("CREDITO", "VARCHAR(30)"),
    ("CDEVENTOCONTABIL", "VARCHAR(20)"),
    ("DESCRICAO_TABELA", "VARCHAR(100)"),
    ("ID_TABELA", "INTEGER"),
    ("ENT_CODIGO2", "INTEGER"),
    ("NCLVR_LCTO2", "INTEGER"),
    ("LANCAMENTO", "INTEGER"),
    ("ECTCE_CODIGO", "VARCHAR(100)"),
    ("TIPO_LIVRO", "VARCHAR(10)"),
    ("TIPO_SALDO", "VARCHAR(10)"),
    ("CONTA_DO_APLIC", "VARCHAR(100)"),
    ("LANCAMENTO_SALDO_ANTERIOR", "VARCHAR(100)"),
    ("SALDOANTERIOR_DEBITO", "VARCHAR(30)"),
    ("SALDOANTERIOR_CREDITO", "VARCHAR(30)"),
    ("CONTANATUREZA", "VARCHAR(100)"),
    ("CPF_CNPJ_CREDOR", "VARCHAR(100)"),
    ("FONTERECURSOS", "VARCHAR(100)"),
    ("CONTACORRENTE", "VARCHAR(100)"),
    ("DESTINACAO", "VARCHAR(100)"),
    ("DOTACAO_ORCAMENTARIO", "VARCHAR(100)"),
    ("PROGRAMATRABALHO", "VARCHAR(100)"),
    ("ESPRC_CODIGO", "VARCHAR(100)"),
    ("ORG_ORGAO", "VARCHAR(100)"),
    ("NRCONTRATO", "VARCHAR(100)"),
    ("NRCONVENIO", "VARCHAR(100)"),
    ("EMP_N_EMPENHO", "VARCHAR(100)"),
    ("EMP_ANO", "VARCHAR(100)"),
    ("OBRA", "VARCHAR(100)"),
    ("PAGAMENTO_DOC", "VARCHAR(100)"),
    ("DES_SUBELEMENTO", "VARCHAR(100)"),
    ("DESDOBRAMENTO", "VARCHAR(100)"),
    ("AJUS_VP", "VARCHAR(100)"),
    ("AJUS_TIPO_VP", "VARCHAR(100)"),
    ("ENT_INTERFINAN", "VARCHAR(100)"),
    ("DES_FUNCAO", "VARCHAR(100)"),
    ("CDTCE_CONTACORRENTE", "VARCHAR(100)"),
    ("TIPO_COD_CONTACORRENTE", "VARCHAR(100)"),
    ("TIPO_CALCULO_FINANC", "VARCHAR(100)"),
    ("ENCERRA", "VARCHAR(100)"),
    ("TRANS_TIPO", "VARCHAR(100)"),
    ("COC_CODIGO", "VARCHAR(100)"),
    ("BANCO", "VARCHAR(100)"),
    ("AGENCIA", "VARCHAR(100)"),
    ("COC_TIPO_CONTA", "VARCHAR(100)"),
    ("CONTACOR", "VARCHAR(100)"),
    ("TIPO_ARQUIVO", "VARCHAR(100)"),
    ("NOME_ARQUIVO", "VARCHAR(100)"),
    ("CHAVE_SICOM", "VARCHAR(100)"),
    ("TCE_CODIGO", "VARCHAR(100)"),
    ("SUBLIVRO", "VARCHAR(100)"),
    ("CODIGO_UG", "VARCHAR(100)"),
    ("TOPR_CODIGO", "VARCHAR(100)"),
    ("TMOVF_CODIGO", "VARCHAR(100)"),
    ("CONTANATUREZA_ORIGINAL", "VARCHAR(100)"),
    ("ESPRC_CODIGO_ORIGINAL", "VARCHAR(100)"),
    ("INVAR_TIPOOPERACAO", "VARCHAR(100)"),
    ("INVAR_CORTE", "VARCHAR(100)"),
    ("INVAR_INICIAL", "VARCHAR(100)"),
    ("INVAR_PERDA", "VARCHAR(100)"),
    ("DESPESA_MDE_ASP", "VARCHAR(100)"),
    ("COMPOE_DC", "VARCHAR(100)"),
    ("EM_LIQUIDACAO", "VARCHAR(100)"),
    ("RESTO_SEM_DISP_CAIXA", "VARCHAR(100)"),
    ("PARC_CODIGO", "VARCHAR(100)"),
    ("PARCMOV_NUMPARCELA", "VARCHAR(100)"),
    ("PARC_ANO", "VARCHAR(100)"),
    ("MDIV_TIPO", "VARCHAR(100)"),
    ("MDIV_TIPO_ATUALIZACAO", "VARCHAR(100)"),
    ("DRGRP_CODIGO", "VARCHAR(100)"),
    ("DRESP_CODIGO", "VARCHAR(100)"),
    ("DESTREC_CODIGO", "VARCHAR(100)"),
    ("ID_CONTRATO", "VARCHAR(100)"),
]

# The columns of CON_NCLIVROS_DIARIO_CTAS_SALDOP, _SALDOO and _SALDOC.
BOOK_LINE = [
    ("AGENCIA", "VARCHAR(100)"),
    ("AJUS_TIPO_VP", "INTEGER"),
    ("AJUS_VP", "INTEGER"),
    ("BANCO", "VARCHAR(100)"),
    ("CDEVENTOCONTABIL", "INTEGER"),
    ("CDTCE_CONTACORRENTE", "VARCHAR(100)"),
    ("CHAVE_SICOM", "VARCHAR(100)"),
    ("COC_CODIGO", "INTEGER"),
    ("COC_TIPO_CONTA", "INTEGER"),
    ("CODIGO_UG", "VARCHAR(100)"),
    ("COMPOE_DC", "INTEGER"),
    ("CONTACOR", "VARCHAR(100)"),
    ("CONTACORRENTE", "VARCHAR(100)"),
    ("CONTANATUREZA", "VARCHAR(100)"),
    ("CONTANATUREZA_ORIGINAL", "VARCHAR(100)"),
    ("CONTA_DO_APLIC", "INTEGER"),
    ("CONT_ANO", "INTEGER"),
    ("CONT_NUMERO", "VARCHAR(100)"),
    ("CPF_CNPJ_CREDOR", "VARCHAR(100)"),
    ("CREDITO", "NUMERIC(18,2)"),
    ("DATAMOD", "DATE"),
    ("DEBITO", "NUMERIC(18,2)"),
    ("DESCRICAO_TABELA", "VARCHAR(100)"),
    ("DESDOBRAMENTO", "VARCHAR(100)"),
    ("DESPESA_MDE_ASP", "INTEGER"),
    ("DESTINACAO", "VARCHAR(100)"),
    ("DESTREC_CODIGO", "VARCHAR(100)"),
    ("DES_FUNCAO", "VARCHAR(100)"),
    ("DES_SUBELEMENTO", "VARCHAR(100)"),
    ("DOTACAO_ORCAMENTARIO", "VARCHAR(100)"),
    ("DRESP_CODIGO", "INTEGER"),
    ("DRGRP_CODIGO", "INTEGER"),
    ("ECTCE_CODIGO", "VARCHAR(100)"),
    ("EMP_ANO", "INTEGER"),
    ("EMP_N_EMPENHO", "INTEGER"),
    ("EM_LIQUIDACAO", "INTEGER"),
    ("ENCERRA", "INTEGER"),
    ("ENT_CODIGO", "INTEGER"),
    ("ENT_INTERFINAN", "INTEGER"),
    ("ESPRC_CODIGO", "VARCHAR(100)"),
    ("ESPRC_CODIGO_ORIGINAL", "VARCHAR(100)"),
    ("EXE_ANO", "INTEGER"),
    ("FONTERECURSOS", "VARCHAR(100)"),
    ("HISTORICO", "VARCHAR(1000)"),
    ("ID_CONTRATO", "INTEGER"),
    ("ID_NCLIVRO", "INTEGER"),
    ("ID_NCLIVROCONTA", "INTEGER"),
    ("ID_TABELA", "INTEGER"),
    ("INVAR_CORTE", "INTEGER"),
    ("INVAR_INICIAL", "INTEGER"),
    ("INVAR_PERDA", "INTEGER"),
    ("INVAR_TIPOOPERACAO", "INTEGER"),
    ("LANCAMENTO_SALDO_ANTERIOR", "VARCHAR(100)"),
    ("MCC_DATA", "DATE"),
    ("MDIV_TIPO", "VARCHAR(100)"),
    ("MDIV_TIPO_ATUALIZACAO", "VARCHAR(100)"),
    ("MES", "INTEGER"),
    ("NOME_ARQUIVO", "VARCHAR(100)"),
    ("NRCONTRATO", "VARCHAR(100)"),
    ("NRCONVENIO", "VARCHAR(100)"),
    ("OBRA", "VARCHAR(100)"),
    ("ORG_ORGAO", "VARCHAR(100)"),
    ("PAGAMENTO_DOC", "VARCHAR(100)"),
    ("PARCMOV_NUMPARCELA", "INTEGER"),
    ("PARC_ANO", "INTEGER"),
    ("PARC_CODIGO", "INTEGER"),
    ("PROGRAMATRABALHO", "VARCHAR(100)"),
    ("RESTO_SEM_DISP_CAIXA", "INTEGER"),
    ("SALDOANTERIOR_CREDITO", "NUMERIC(18,2)"),
    ("SALDOANTERIOR_DEBITO", "NUMERIC(18,2)"),
    ("SUBLIVRO", "INTEGER"),
    ("TCE_CODIGO", "INTEGER"),
    ("TIPO_ARQUIVO", "VARCHAR(100)"),
    ("TIPO_CALCULO_FINANC", "VARCHAR(100)"),
    ("TIPO_COD_CONTACORRENTE", "INTEGER"),
    ("TIPO_LIVRO", "VARCHAR(100)"),
    ("TIPO_SALDO", "VARCHAR(100)"),
    ("TMC_CODIGO", "VARCHAR(100)"),
    ("TMC_CODIGO_ENC", "VARCHAR(100)"),
    ("TMOVF_CODIGO", "INTEGER"),
    ("TOPR_CODIGO", "VARCHAR(100)"),
    ("TRANS_TIPO", "INTEGER"),
    ("USUARIO", "INTEGER"),
    ("ID_REMESSA", "INTEGER"),
]

# The row of the movement by account.
MOVEMENT_ROW = [
    ("ECTCE_CODIGO", "VARCHAR(20)"),
    ("TIPO_SALDO", "VARCHAR(1)"),
    ("DEBITO", "NUMERIC(15, 2)"),
    ("CREDITO", "NUMERIC(15, 2)"),
    ("SALDOANTERIOR_DEBITO", "NUMERIC(15, 2)"),
    ("SALDOANTERIOR_CREDITO", "NUMERIC(15, 2)"),
    ("NIVEL", "INTEGER"),
]

# The document row of TORVANE_DOCUMENTOS_CONTABEIS's selects, in the order they read it.
DOCUMENT_ROW = ["ID_DOCUMENTO", "ENT_CODIGO", "MES", "MCC_DATA", "HISTORICO", "NCLVR_LCTO", "NATUREZA",
                "RESTOS_TIPO", "GRUPO_FONTE", "TIPO_DOCUMENTO", "VALOR", "COC_CODIGO", "FONTERECURSOS",
                "DOTACAO", "EMP_N_EMPENHO", "EMP_ANO", "CPF_CNPJ_CREDOR"]

# The parameters the book procedures (NCSP_LIVROS_DIARIO, NCSP_LIVROS_DIARIO_ENCERRA and
# NCSP_LIVROS_ABERTURA_APLIC) are called with by the run.
BOOK_STEP = [
    ("P_DATA_INICIAL", "DATE"),
    ("P_DATA_FINAL", "DATE"),
    ("P_ANO", "INTEGER"),
    ("P_MODO_MES", "INTEGER"),
    ("P_ENTIDADES", "VARCHAR(500)"),
    ("P_6", "INTEGER"),
    ("P_7", "INTEGER"),
    ("P_8", "VARCHAR(20)"),
    ("P_ENCERRA", "INTEGER"),
]

ROWS = {"BOOK_ROW": BOOK_ROW, "MOVEMENT_ROW": MOVEMENT_ROW, "BOOK_STEP": BOOK_STEP}

MARKER = re.compile(r"\{\{([A-Z_]+)((?: [A-Za-z0-9_]+)*)\}\}")


def declare(columns, indent):
    return (",\n" + " " * indent).join(f"{name} {kind}" for name, kind in columns)


def wrap(items, indent):
    """The items joined by ", ", wrapped within WIDTH, the later lines at indent."""
    lines, line = [], ""
    for item in items:
        if line and indent + len(line) + len(item) + 3 > WIDTH:
            lines.append(line + ",")
            line = ""
        line += (", " if line else "") + item
    lines.append(line)
    return ("\n" + " " * indent).join(lines)


def lines(items, indent):
    return ("\n" + " " * indent).join(items)


def balance_trigger(table, indent):
    # While a run writes whole months (TORVANE_SALDO_ADIA), a line only marks its month (once
    # per month in the run's transaction); the run then writes the marked months' balances from
    # their lines at once (TORVANE_SALDO_ADIA again).
    return lines([
        f"CREATE OR ALTER TRIGGER TORVANE_SALDO_LINHA_{table} FOR CON_NCLIVROS_DIARIO_CTAS_SALDO{table}",
        "ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0",
        "AS",
        "BEGIN",
        "    IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'TORVANE_SALDO_ADIADO') IS NOT NULL) THEN",
        "    BEGIN",
        "        IF (NOT INSERTING) THEN",
        "            EXECUTE PROCEDURE TORVANE_SALDO_MARCA_MES(OLD.EXE_ANO, OLD.ENT_CODIGO, OLD.MES);",
        "        IF (NOT DELETING) THEN",
        "            EXECUTE PROCEDURE TORVANE_SALDO_MARCA_MES(NEW.EXE_ANO, NEW.ENT_CODIGO, NEW.MES);",
        "    END",
        "    ELSE",
        "        EXECUTE PROCEDURE TORVANE_SALDO_CONTAS_LINHA(IIF(INSERTING, 'I', IIF(DELETING, 'D', 'U')),",
        "            OLD.EXE_ANO, OLD.ENT_CODIGO, OLD.MES, OLD.ECTCE_CODIGO, OLD.DEBITO, OLD.CREDITO,",
        "            NEW.EXE_ANO, NEW.ENT_CODIGO, NEW.MES, NEW.ECTCE_CODIGO, NEW.DEBITO, NEW.CREDITO);",
        "END^"], indent)


def document_kind(code, table, indent):
    return lines([
        f"IF (RELACAO IS NULL OR POSITION(',{code},' IN RELACAO) > 0) THEN",
        "BEGIN",
        f"    ID_TABELA = {code};",
        f"    DESCRICAO_TABELA = '{table}';"], indent)


def document_head(alias, date, history):
    return (f"{alias}.ID, {alias}.ENT_CODIGO, EXTRACT(MONTH FROM {alias}.{date}), {alias}.{date}, "
            f"CAST(NULLIF(TRIM(LEFT({alias}.{history}, 1000)), '') AS VARCHAR(1000))")


# The copy of a DOCUMENT_SELECT block being written: "period" or "id" (None outside a block).
CHOICE = None


def document_choice(alias, dates):
    if CHOICE == "id":
        return f"AND {alias}.ID = :ID_DOC"
    ranges = [f"{alias}.{date} BETWEEN :P_DATA_INICIAL AND :P_DATA_FINAL" for date in dates]
    if not ranges:
        return ""
    return "AND " + (ranges[0] if len(ranges) == 1 else "(" + " OR ".join(ranges) + ")")


def document_where(alias, date, value, indent):
    return lines([
        f"WHERE {alias}.EXE_ANO = :P_ANO AND POSITION(',' || {alias}.ENT_CODIGO || ',' IN :P_ENTIDADES) > 0"
        f" AND COALESCE({alias}.{value}, 0) <> 0",
        "  " + document_choice(alias, [date])], indent)


BLOCK_START = re.compile(r"^( *)\{\{(DOCUMENT|EXERCISE)_SELECT((?: -?[0-9]+)?)\}\}$")
BLOCK_END = re.compile(r"^ *\{\{END_(DOCUMENT|EXERCISE)_SELECT\}\}$")
ONLY = re.compile(r"\{\{BY_(PERIOD|ID|EXERCISE|COMMITMENT)\}\}")


def block_copies(kind, mode):
    """The copies of a block, each with the condition it runs on: a kind's select (DOCUMENT, of
    month mode mode) the period's and the queued document's; the inscription's (EXERCISE) the
    whole exercise's and one commitment's."""
    if kind == "DOCUMENT" and mode:
        return [("period", f"IF (ID_DOC IS NULL AND P_MODO_MES = {mode}) THEN"),
                ("id", "ELSE IF (ID_DOC IS NOT NULL) THEN")]
    if kind == "EXERCISE" and not mode:
        return [("exercise", "IF (P_EMPENHO IS NULL) THEN"), ("commitment", "ELSE")]
    raise ValueError(f"a {kind}_SELECT block with the wrong arguments")


def exercise_choice(alias, through):
    if CHOICE == "exercise":
        return f"{through}.EXE_ANO = :P_ANO"
    return f"{alias}.EMP_N_EMPENHO = :V_NUMERO AND {alias}.EXE_ANO + 0 = :P_ANO"


def document_select(copies, number, body, indent):
    """The lines of a block, numbered, each with its copy (block_copies)."""
    pad = " " * indent
    out = []
    for choice, head in copies:
        # BEGIN and END keep an IF of the select's own from taking the ELSE.
        out += [(number, pad + head, None), (number, pad + "BEGIN", None)]
        for at, line in body:
            only = ONLY.search(line)
            if only and only.group(1).lower() != choice:
                continue
            line = ONLY.sub("", line)
            out.append((at, ("    " + line) if line.strip() else line, choice))
        out.append((number, pad + "END", None))
    return out


SCHEMA_FOLDER = "schema"
SOURCE = None


def procedure_header(name):
    """The header of the procedure NAME as the schema file that defines it writes it."""
    found = None
    for path in sorted(glob.glob(os.path.join(SCHEMA_FOLDER, "*.sql"))):
        if SOURCE is not None and os.path.abspath(path) == os.path.abspath(SOURCE):
            continue
        with open(path, encoding="utf-8") as file:
            text = file.read()
        match = re.search(rf"^CREATE OR ALTER PROCEDURE {name} \(\n.*?(?=^AS$)", text, re.M | re.S)
        if match:
            found = match.group(0).rstrip("\n")
    if found is None:
        raise ValueError(f"no schema file defines the procedure {name}")
    return generate(found)


def appropriation_nature(alias):
    return " || ".join(f"COALESCE({alias}.DES_C{part}, '')" for part in range(1, 5))


def revenue_nature(alias):
    parts = ["REO_CATECONOMICA", "REO_FONTE", "REO_SUBFONTE", "REO_RUBRICA", "REO_ALINEA",
             "REO_SUBALINEA", "REO_SUBALINEA1", "REO_SUBALINEA2"]
    return " || ".join(f"COALESCE({alias}.{part}, '')" for part in parts)


def document_commitment(appropriation, commitment, year):
    return (f"{appropriation}.FONTE_IDUSO || {appropriation}.FONTE_RECURSOS, {appropriation}.DES_CODREDUZIDO, "
            f"{commitment}.EMP_N_EMPENHO, {commitment}.{year}, "
            "COALESCE(NULLIF(TRIM(CR.CRE_CNPJ), ''), NULLIF(TRIM(CR.CRE_CPF), ''))")


def commitment_joins(alias, indent):
    return lines([
        f"LEFT JOIN TBO_DESPESA D ON (D.EXE_ANO = {alias}.EXE_ANO AND D.ENT_CODIGO = {alias}.ENT_CODIGO",
        f"                      AND D.DES_CODREDUZIDO = {alias}.DES_CODREDUZIDO)",
        f"LEFT JOIN CON_CREDOR CR ON (CR.CRE_CODIGO = {alias}.CRE_CODIGO)"], indent)


def book_step_call(name, further, indent):
    values = [f"COALESCE(CAST(:{column} AS VARCHAR(10)), 'null')" if kind == "DATE"
              else f"COALESCE(:{column}, 'null')" for column, kind in BOOK_STEP]
    values += [f"COALESCE(:{column}, 'null')" for column in further]
    out, line = [], ""
    for value in values:
        if line and indent + 4 + len(line) + len(value) + 12 > WIDTH:
            out.append(line + " || ', ' ||")
            line = value
        else:
            line += (" || ', ' || " if line else "") + value
    out.append(line + ");")
    return lines([f"EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('{name}',"] + ["    " + text for text in out],
                 indent)


def expand(match, indent):
    name, arguments = match.group(1), match.group(2).split()
    if name == "PROCEDURE_HEADER" and len(arguments) == 1 and indent == 0:
        return procedure_header(arguments[0])
    if name.endswith("_DECLARE") and name[:-8] in ROWS and not arguments:
        return declare(ROWS[name[:-8]], indent)
    if name == "BOOK_LINE_DECLARE" and not arguments:
        return declare(BOOK_LINE, indent)
    if name.endswith("_COLUMNS") and name[:-8] in ROWS and len(arguments) == 1:
        return wrap([f"{arguments[0]}.{column}" for column, _ in ROWS[name[:-8]]], indent)
    if name.endswith("_INTO") and name[:-5] in ROWS and not arguments:
        return wrap([f":{column}" for column, _ in ROWS[name[:-5]]], indent)
    if name == "BOOK_STEP_CALL" and arguments:
        return book_step_call(arguments[0], arguments[1:], indent)
    if name == "BOOK_LINE_BALANCE_TRIGGER" and len(arguments) == 1:
        return balance_trigger(arguments[0], indent)
    if name == "DOCUMENT_KIND" and len(arguments) == 2:
        return document_kind(arguments[0], arguments[1], indent)
    if name == "DOCUMENT_HEAD" and len(arguments) == 3:
        return document_head(*arguments)
    if name == "DOCUMENT_WHERE" and len(arguments) == 3 and CHOICE in ("period", "id"):
        return document_where(*arguments, indent)
    if name == "DOCUMENT_CHOICE" and arguments and CHOICE in ("period", "id"):
        return document_choice(arguments[0], arguments[1:])
    if name == "EXERCISE_CHOICE" and len(arguments) in (1, 2) and CHOICE in ("exercise", "commitment"):
        return exercise_choice(arguments[0], arguments[-1])
    if name == "APPROPRIATION_NATURE" and len(arguments) == 1:
        return appropriation_nature(arguments[0])
    if name == "REVENUE_NATURE" and len(arguments) == 1:
        return revenue_nature(arguments[0])
    if name == "DOCUMENT_COMMITMENT" and len(arguments) == 3:
        return document_commitment(*arguments)
    if name == "COMMITMENT_JOINS" and len(arguments) == 1:
        return commitment_joins(arguments[0], indent)
    if name == "QUEUED_FILTER_REFUSED" and len(arguments) == 1:
        return f"NOT ({arguments[0]} SIMILAR TO '([^'';]|''[A-Z]{{1,2}}'')*')"
    if name == "DOCUMENT_INTO" and not arguments:
        return wrap([f":{column}" for column in DOCUMENT_ROW], indent)
    raise ValueError(f"unknown marker {match.group(0)}")


def blocks(text):
    """The lines of text, numbered, each with the copy of a DOCUMENT_SELECT block it belongs to
    (None outside them), each block written as its two copies."""
    out, block = [], None
    for number, line in enumerate(text.split("\n"), 1):
        start = BLOCK_START.match(line)
        end = BLOCK_END.match(line)
        if start:
            if block is not None:
                raise SystemExit(f"line {number}: a select block inside another")
            try:
                copies = block_copies(start.group(2), start.group(3).strip())
            except ValueError as error:
                raise SystemExit(f"line {number}: {error}")
            block = (number, len(start.group(1)), copies, [], start.group(2))
        elif end:
            if block is None or block[4] != end.group(1):
                raise SystemExit(f"line {number}: END_{end.group(1)}_SELECT without its block")
            out += document_select(block[2], block[0], block[3], block[1])
            block = None
        elif block is not None:
            block[3].append((number, line))
        else:
            out.append((number, line, None))
    if block is not None:
        raise SystemExit(f"line {block[0]}: {block[4]}_SELECT without END_{block[4]}_SELECT")
    return out


def generate(text):
    global CHOICE
    out = []
    for number, line, choice in blocks(text):
        CHOICE = choice
        try:
            written = MARKER.sub(lambda m: expand(m, m.start()), line)
        except ValueError as error:
            raise SystemExit(f"line {number}: {error}")
        finally:
            CHOICE = None
        if "{{" in written and "{{" in line:
            raise SystemExit(f"line {number}: a marker this tool does not read: {line.strip()}")
        # A line that held only a marker that writes nothing here is left out.
        if written.strip() or not line.strip():
            out.append(written)
    return "\n".join(out)


def self_test():
    """The markers that take arguments or read another file, on a folder of two schema files."""
    import tempfile
    global SCHEMA_FOLDER, SOURCE
    failures = []

    def check(what, got, expected):
        if got != expected:
            failures.append(f"{what}:\n{got!r}\n!=\n{expected!r}")

    with tempfile.TemporaryDirectory() as folder:
        real = ("CREATE OR ALTER PROCEDURE P_REAL (\n    A INTEGER,\n    B DATE = NULL)\n"
                "RETURNS (\n    {{MOVEMENT_ROW_DECLARE}})\nAS\nBEGIN\nEND^\n")
        for name, text in [("20_real.sql", real), ("10_early.sql", "{{PROCEDURE_HEADER P_REAL}}\nAS\n")]:
            with open(os.path.join(folder, name), "w", encoding="utf-8") as file:
                file.write(text)
        SCHEMA_FOLDER, SOURCE = folder, os.path.join(folder, "10_early.sql")
        header = generate("{{PROCEDURE_HEADER P_REAL}}")
        check("a placeholder takes the real header, its markers written",
              header, generate(real[:real.index("AS\n")].rstrip("\n")))
        check("the real header's row", header.splitlines()[4], "    ECTCE_CODIGO VARCHAR(20),")
        for text, why in [("{{PROCEDURE_HEADER P_NONE}}", "a procedure no file defines"),
                          ("    {{PROCEDURE_HEADER P_REAL}}", "a header not at the line's start"),
                          ("{{DOCUMENT_WHERE A B}}", "a marker short of an argument"),
                          ("{{BOOK_ROW_LIST}}", "an unknown marker")]:
            try:
                generate(text)
                failures.append(f"{why} is not refused: {text}")
            except SystemExit:
                pass
        SOURCE = os.path.join(folder, "20_real.sql")
        try:
            generate("{{PROCEDURE_HEADER P_REAL}}")
            failures.append("a file that defines the procedure itself reads its own header")
        except SystemExit:
            pass
    check("a kind's head", generate("  {{DOCUMENT_KIND 13 CON_LIQUIDACAO}}"),
          "  IF (RELACAO IS NULL OR POSITION(',13,' IN RELACAO) > 0) THEN\n  BEGIN\n"
          "      ID_TABELA = 13;\n      DESCRICAO_TABELA = 'CON_LIQUIDACAO';")
    block = generate("  {{DOCUMENT_SELECT 0}}\n  FOR SELECT X.ID FROM T X\n"
                     "   {{DOCUMENT_WHERE X DT V}}\n   {{DOCUMENT_CHOICE X}}\n   {{BY_ID}}AND X.K = 1\n"
                     "   {{BY_PERIOD}}AND X.K = 2\n  DO SUSPEND;\n  {{END_DOCUMENT_SELECT}}")
    where = ("WHERE X.EXE_ANO = :P_ANO AND POSITION(',' || X.ENT_CODIGO || ',' IN :P_ENTIDADES) > 0"
             " AND COALESCE(X.V, 0) <> 0")
    check("a kind's select, once for the period and once for the queued ID", block,
          "  IF (ID_DOC IS NULL AND P_MODO_MES = 0) THEN\n  BEGIN\n      FOR SELECT X.ID FROM T X\n"
          f"       {where}\n         AND X.DT BETWEEN :P_DATA_INICIAL AND :P_DATA_FINAL\n"
          "       AND X.K = 2\n      DO SUSPEND;\n  END\n"
          "  ELSE IF (ID_DOC IS NOT NULL) THEN\n  BEGIN\n      FOR SELECT X.ID FROM T X\n"
          f"       {where}\n         AND X.ID = :ID_DOC\n       AND X.ID = :ID_DOC\n       AND X.K = 1\n"
          "      DO SUSPEND;\n  END")
    check("a row dated by any of two dates",
          generate("{{DOCUMENT_SELECT 0}}\n{{DOCUMENT_CHOICE P A B}}\n{{END_DOCUMENT_SELECT}}").split("\n")[2],
          "    AND (P.A BETWEEN :P_DATA_INICIAL AND :P_DATA_FINAL OR P.B BETWEEN :P_DATA_INICIAL AND :P_DATA_FINAL)")
    check("the inscription's select, once for the exercise and once for one commitment",
          generate("  {{EXERCISE_SELECT}}\n  FOR SELECT 1 FROM T X JOIN H ON (H.K = X.K)\n"
                   "   WHERE {{EXERCISE_CHOICE X H}}\n{{BY_COMMITMENT}}   AND X.ID = 1\n"
                   "  DO SUSPEND;\n  {{END_EXERCISE_SELECT}}"),
          "  IF (P_EMPENHO IS NULL) THEN\n  BEGIN\n      FOR SELECT 1 FROM T X JOIN H ON (H.K = X.K)\n"
          "       WHERE H.EXE_ANO = :P_ANO\n      DO SUSPEND;\n  END\n  ELSE\n  BEGIN\n"
          "      FOR SELECT 1 FROM T X JOIN H ON (H.K = X.K)\n"
          "       WHERE X.EMP_N_EMPENHO = :V_NUMERO AND X.EXE_ANO + 0 = :P_ANO\n       AND X.ID = 1\n"
          "      DO SUSPEND;\n  END")
    for text, why in [("{{DOCUMENT_WHERE A B C}}", "a selection outside a kind's select"),
                      ("{{DOCUMENT_SELECT 0}}\nFOR SELECT 1", "a kind's select without its end"),
                      ("{{END_DOCUMENT_SELECT}}", "an end without its select"),
                      ("{{BY_ID}}AND 1 = 1", "a copy's line outside a kind's select"),
                      ("{{EXERCISE_SELECT}}\n{{DOCUMENT_CHOICE X D}}\n{{END_EXERCISE_SELECT}}",
                       "a kind's choice in the inscription's select"),
                      ("{{DOCUMENT_SELECT 0}}\nX\n{{END_EXERCISE_SELECT}}", "a block ended by another's end"),
                      ("{{EXERCISE_SELECT 1}}\nX\n{{END_EXERCISE_SELECT}}", "an inscription's select with a mode"),
                      ("{{EXERCISE_CHOICE X}}", "an inscription's choice outside its select")]:
        try:
            generate(text)
            failures.append(f"{why} is not refused: {text!r}")
        except SystemExit:
            pass
    check("a call registered with a further parameter",
          generate("{{BOOK_STEP_CALL NCSP_X P_FILTRO}}").replace("\n", " ").replace("    ", " ").count("COALESCE("), 10)
    for failure in failures:
        print(failure)
    print("gen-book-rows self-test:", "failed" if failures else "passed")
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        raise SystemExit(self_test())
    if len(argv) != 3:
        raise SystemExit(__doc__)
    global SCHEMA_FOLDER, SOURCE
    if argv[1] == "-":
        source = sys.stdin.buffer.read()
    else:
        SCHEMA_FOLDER, SOURCE = os.path.dirname(argv[1]) or ".", argv[1]
        with open(argv[1], "rb") as file:
            source = file.read()
    text = generate(source.decode("utf-8")).encode("utf-8")
    if argv[2] == "-":
        sys.stdout.buffer.write(text)
    else:
        with open(argv[2], "wb") as out:
            out.write(text)


if __name__ == "__main__":
    main(sys.argv)
