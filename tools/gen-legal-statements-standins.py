#!/usr/bin/env python3
"""Writes schema/22_legal_statements.sql, the stand-ins of the PCASP books and statements.

The filled stand-ins (the DCASP statements, the checks of the books against the customer's
control rules, the accounting events, the explanatory notes, the annex 18 detail) return the
rows of their own table TORVANE_<procedure>, as the budget-law ones do: they are written by the
budget-law generator's writer from the table below. The computed ones (the ledger and the trial
balance, from the book lines) are written by hand in tools/legal-statements-computed.sql.

    python3 tools/gen-legal-statements-standins.py      (rewrites the schema file)
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
found = importlib.util.spec_from_file_location("budget_law_standins",
                                              os.path.join(HERE, "gen-budget-law-standins.py"))
writer = importlib.util.module_from_spec(found)
found.loader.exec_module(writer)

N = "NUMERIC(15, 2)"
V = "VARCHAR(250)"
K = "VARCHAR(20)"
I = "INTEGER"
LISTA = ("ENTIDADES", "VARCHAR(2000)", "list")
RESTOS = [("LINHA", I), ("ESPECIFICACAO", V), ("NEGRITO", I), ("INSCRITOS_ANTERIORES", N),
          ("INSCRITOS_ULTIMO", N), ("LIQUIDADOS", N), ("PAGOS", N), ("CANCELADOS", N),
          ("SALDO", N)]


PROCS = [
    # The explanatory notes of the accounts: the customer's notes with their balances.
    ("NCSP_LIVROS_MCCT_NOTAS",
     [("DATA1", "VARCHAR(10)", None), ("DATA2", "DATE", "mesdata"), ("EXERCICIO", I, "exe"),
      ("P4", I, None), LISTA, ("CONTA1", K, None), ("CONTA2", K, None), ("NOTA1", I, None),
      ("NOTA2", I, None)],
     [("ECTCE_CODIGO", K), ("ESPECIFICACAO", V), ("TIPO_LIVRO", "VARCHAR(1)"),
      ("TIPO_SALDO", "VARCHAR(1)"), ("DEBITO", N), ("CREDITO", N), ("SALDOANTERIOR_DEBITO", N),
      ("SALDOANTERIOR_CREDITO", N), ("NIVEL", I), ("NUMERONOTA", I), ("DESCRICAO", "VARCHAR(5000)")]),
    # The checks of the books against the customer's control rules.
    ("NCSP_RELACAO_MAPA", [("EXERCICIO", I, "exe"), ("MES", I, "mes"), LISTA],
     [("FONTERECURSOS", K), ("DESCRICAO_FONTE", V), ("SALDO_BANCO", N), ("SALDO_DDR", N),
      ("SALDO_A_PAGAR", N), ("DIFERENCA", N)]),
    ("NCSP_INCONSISTENCIA_DDR", [("MES", I, "mes"), ("EXERCICIO", I, "exe"), LISTA],
     [("ENT_CODIGO", I), ("FONTE_RECURSOS", K), ("MES_MES", I), ("ECTCE_CODIGO", K), ("DESCRICAO", V),
      ("VALOR", N)]),
    ("NCSP_INCONSISTENCIA_72X82114",
     [("EXERCICIO", I, "exe"), ("MES", I, "mes"), LISTA, ("P4", I, None)],
     [("ECTCE_CODIGO8", K), ("FONTERECURSOS", K), ("DESTINACAO", K), ("DESCRICAO_FONTE", V),
      ("ECTCE_CODIGO7", K), ("SALDO8", N), ("SALDO7", N)]),
    ("NCSP_INCONSISTENCIA_DDR_FONTE",
     [("EXERCICIO", I, "exe"), ("ENTIDADE", I, "ent"), ("MES", I, "mes"), ("ENCERRAMENTO", I, None)],
     [("FONTE", K), ("ECTCE_CODIGO", K), ("SALDO_7", N), ("SALDO_82111", N), ("SALDO_82112", N),
      ("SALDO_82113_01", N), ("SALDO_82113_02", N), ("SALDO_82113_03", N), ("SALDO_82114", N),
      ("SALDO7X8", N)]),
    ("NCSP_INCONSISTENCIA_ANEXO17",
     [("EXERCICIO", I, "exe"), ("MES", I, "mes"), LISTA, ("PARTE", I, "key:PARTE")],
     [("LINHA", I), ("DESCRICAO", V), ("VALOR_ANEXO", N), ("VALOR_CONTABIL", N),
      ("DIFERENCA", N)]),
    # The annex 18 (annex 17 of the budget law) lines by account: the customer's annex rule.
    ("SP_LRF_BG_ANEXO17_DETALHE",
     [("EXERCICIO", I, "exe"), LISTA, ("MES", I, "mes"), ("ORIGEM", K, None)],
     [("GRUPO", I), ("DESCRICAO_GRUPO", V), ("LINHA", I), ("DESCRICAO", V), ("CONTA", K),
      ("ID_TABELA", I), ("DESCRICAO_TABELA", V), ("EXE_ATUAL", N), ("EXE_ANTERIOR", N)]),
    # The ledger of the exercises before the PCASP: the old chart's accounts and their entries
    # were posted before this server's books; no table here holds them.
    ("CON_RAZAO", [("ENTIDADE", I, None), ("EXERCICIO", I, "exe"), ("MES", I, "mes"),
                   ("CONSOLIDADO", I, None), LISTA],
     [("C1", K), ("CONTA", K), ("DESCRICAO", V), ("SALDO_ANTERIOR", N), ("DEBITO", N),
      ("CREDITO", N), ("SALDO_ATUAL", N)]),
    ("CON_RAZAO_JUNTA", [("ENTIDADE", I, None), ("EXERCICIO", I, "exe"), ("MES", I, "mes"),
                         ("C1", K, "key:C1"), ("CONSOLIDADO", I, None), LISTA],
     [("DATA", "DATE"), ("DOCUMENTO", K), ("HISTORICO", V), ("DEBITO", N), ("CREDITO", N),
      ("SALDO", N)]),
    # The audit court's annexes: which figures each line gathers is the court's layout.
] + [(name, [("ENTIDADE", I, None), ("EXERCICIO", I, "exe"), ("MES1", I, None), ("MES", I, "mes"),
             ("CONSOLIDADO", I, None), LISTA],
      [("LINHA", I), ("CODIGO", K), ("ESPECIFICACAO", V), ("NEGRITO", I), ("VALOR_MES", N),
       ("VALOR_ACUMULADO", N)])
     for name in ("CON_BF_ANEXO_IV", "CON_BF_ANEXO_V", "CON_BF_ANEXO_VII", "CON_BF_ANEXO_VIII",
                  "CON_BF_ANEXO_XVIII", "CON_BF_ANEXO_XX", "CON_BF_ANEXO_XXII")] + [
    ("SP_RELANEXOXXXII", [("ENT1", I, None), ("ENT2", I, None), ("EXERCICIO", I, "exe"),
                          ("DATA1", "DATE", None), ("DATA2", "DATE", "mesdata"), LISTA],
     [("ORDEM", I), ("DESCRICAO", V), ("VALOR", N), ("IMPRIMIR", I)]),
    ("SP_REL_TCE_ANEXO_XXXIII_XL", [("EXERCICIO", I, "exe"), ("MES", I, "mes"), ("ANEXO", I, "key:ANEXO"),
                                    LISTA],
     [("DESCRICAO", V), ("VALOR", N)]),
    ("SP_REL_TCE_ANEXO_XLVI", [("EXERCICIO", I, "exe"), ("MES1", I, None), ("MES", I, "mes"), LISTA],
     [("GRUPO", I), ("ORDEM", I), ("CODIGO", K), ("DESCRICAO", V), ("VALOR", N)]),
    # (SIOPS, SISTN and the education, health and FUNDEB statements are computed:
    # schema/22_lrf_groups_siope.sql.)
    # The personnel statement: which expense counts towards the limit is the audit court's rule.
    ("GASTOS_PESSOAL_DESPESA",
     [("ENTIDADE", I, None), ("EXERCICIO", I, "exe"), ("MES", I, "mes"), ("CONSOLIDADO", I, None),
      ("ESTAGIO", I, None), ("FORMA", "VARCHAR(1)", None), ("CAMARA", "VARCHAR(1)", None),
      ("SOMENTE_EXERCICIO", "VARCHAR(1)", None), LISTA, ("FOLHA", "VARCHAR(1)", None),
      ("PATRONAL", "VARCHAR(1) DEFAULT 'S'", None)],
     [("CODENTIDADE", I), ("FUNCIONAL", K), ("ID_GRUPO", I), ("DES_GRUPO", V), ("DES_CODIGO", K),
      ("DES_ANO", I), ("DES_DESCRICAO", V)] +
     [(c, N) for c in ("DES_VALOR_MES", "DES_ACUMULADO", "DES_TOTAL_MES", "DES_TOTAL_ACUMULADO", "PER_MES",
                       "PER_ACUMULADO", "MINIMO_APLICAR_MES", "MINIMO_APLICAR_ACUM", "PER_DESPESAS",
                       "PRUDENCIAL_MES", "PRUDENCIAL_ACUM", "PERC_PRUDENCIAL")]),
    ("LEI_101_ANEXO_III", [("ENTIDADE", I, None), ("EXERCICIO", I, "exe"), ("MES", I, "mes"), ("P4", I, None),
                           ("SOMENTE_EXERCICIO", "VARCHAR(1)", None), LISTA],
     [("REO_CODIGO", K), ("REO_DESCRICAO", V), ("V_M1", N), ("TOTAL", N), ("T_M1", N), ("T_TOTAL", N)]),
    # The financial balance sheet's verification lines are the statement's layout.
    ("con_bf_verif", [("ENT1", I, None), ("ENT2", I, None), ("EXERCICIO", I, "exe"), ("MES", I, "mes"), LISTA],
     [("NLINHA", I), ("CODRED", I), ("DESCRICAO", V)] +
     [(c, N) for c in ("DEBANT", "CREDANT", "DEBMES", "CREDMES", "DEBACUM", "CREDACUM", "DEBSALDO", "CREDSALDO")]),
]


# Names that clash once cut to 31 characters take a short form.
CLASHES = {"NCSP_INCONSISTENCIA_DDR_FONTE": "TORVANE_NCSP_INCONS_DDR_FONTE"}
cut = writer.table_of
writer.table_of = lambda proc: CLASHES.get(proc, cut(proc))


def main():
    root = os.path.dirname(HERE)
    out = ["-- The stand-ins of the PCASP books and statements and of the statements that check the",
           "-- books.",
           "--",
           "-- Written by tools/gen-legal-statements-standins.py: the filled stand-ins first (the",
           "-- DCASP statements and the control checks rest on the customer's own rules), then the",
           "-- computed ones and the tables they read. Do not edit this file; edit the generator or",
           "-- tools/legal-statements-computed.sql.",
           ""]
    writer.write(out, PROCS)
    out.append(open(os.path.join(HERE, "legal-statements-computed.sql"), encoding="utf-8").read())
    with open(os.path.join(root, "schema", "22_legal_statements.sql"), "w", encoding="utf-8") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
