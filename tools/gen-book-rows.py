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

A declaration continues at the marker's column; a list wraps within 100 characters, its later
lines at the marker's column. What follows the marker on its line stays after the list (the
closing parenthesis, a further column). A marker this tool does not know fails it. The build
runs it at configure time for every schema file that holds a marker (cmake/BookRows.cmake) and
embeds the output in the file's place:

    python3 tools/gen-book-rows.py schema/17_books_entries.sql build/generated/schema/17_books_entries.sql
    python3 tools/gen-book-rows.py - -         (from standard input to standard output)
"""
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

MARKER = re.compile(r"\{\{([A-Z_]+)(?: ([A-Za-z_][A-Za-z0-9_]*))?\}\}")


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


def expand(match, indent):
    name, argument = match.group(1), match.group(2)
    if name == "BOOK_ROW_DECLARE" and argument is None:
        return declare(BOOK_ROW, indent)
    if name == "BOOK_LINE_DECLARE" and argument is None:
        return declare(BOOK_LINE, indent)
    if name == "BOOK_ROW_COLUMNS" and argument is not None:
        return wrap([f"{argument}.{column}" for column, _ in BOOK_ROW], indent)
    if name == "BOOK_ROW_INTO" and argument is None:
        return wrap([f":{column}" for column, _ in BOOK_ROW], indent)
    raise ValueError(f"unknown marker {match.group(0)}")


def generate(text):
    out = []
    for number, line in enumerate(text.split("\n"), 1):
        try:
            out.append(MARKER.sub(lambda m: expand(m, m.start()), line))
        except ValueError as error:
            raise SystemExit(f"line {number}: {error}")
        if "{{" in out[-1] and "{{" in line:
            raise SystemExit(f"line {number}: a marker this tool does not read: {line.strip()}")
    return "\n".join(out)


def main(argv):
    if len(argv) != 3:
        raise SystemExit(__doc__)
    if argv[1] == "-":
        source = sys.stdin.buffer.read()
    else:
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
