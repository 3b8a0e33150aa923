#!/usr/bin/env python3
"""Writes the templates of the PCASP books and statements into reports/templates/.

The documents are rows of one table (heading, captions with the period variables, parts as
tables with their column heads, rows and totals), laid out by the budget-law generator's
document writer, so both families print alike.

    python3 tools/gen-legal-statements-templates.py
"""
import importlib.util
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
found = importlib.util.spec_from_file_location("budget_law_templates",
                                              os.path.join(HERE, "gen-budget-law-templates.py"))
base = importlib.util.module_from_spec(found)
found.loader.exec_module(base)
C, Part, document, variant = base.C, base.Part, base.document, base.variant

M = "frxCds_Padrao"
A = "cds_padrao_aux"
PERIODO = "[TIPO_EXERCICIO] - [PERIODO_SISTEMA][ENCERRAMENTO]"
MES = "Exercício de [Ano] - até [MES2][ENCERRAMENTO]"
DUAS = [C("Especificação", "ESPECIFICACAO", 110, bold="NEGRITO"), C("Exercício atual", "EXERCICIO_ATUAL", 40, True, False),
        C("Exercício anterior", "EXERCICIO_ANTERIOR", 40, True, False)]
# The restos annexes: their own heads, the processed restos without the liquidation (they were
# liquidated before they were inscribed). The layouts' TOTAL line is the total: no footer adds
# the rows, whose groups already carry the sums of their lines.
INSCRITOS = [C("Especificação", "ESPECIFICACAO", 60, bold="NEGRITO"),
             C("Inscritos em exercícios anteriores (a)", "INSCRITOS_ANTERIORES", 22, True),
             C("Inscritos em 31 de dezembro do exercício anterior (b)", "INSCRITOS_ULTIMO", 22, True)]
RESTOS_NP = INSCRITOS + [C("Liquidados (c)", "LIQUIDADOS", 22, True), C("Pagos (d)", "PAGOS", 22, True),
                         C("Cancelados (e)", "CANCELADOS", 22, True),
                         C("Saldo (f) = (a + b - d - e)", "SALDO", 22, True)]
RESTOS_P = INSCRITOS + [C("Pagos (c)", "PAGOS", 22, True), C("Cancelados (d)", "CANCELADOS", 22, True),
                        C("Saldo (e) = (a + b - c - d)", "SALDO", 22, True)]
DETALHADO = [C("Grupo", "ESPECIFICACAO", 70), C("Conta", "ECTCE_CODIGO", 30), C("Natureza", "CONTA", 26),
             C("Elem.", "ELEMENTO", 10), C("Tabelas", "TABELAS", 60), C("Saldo", "SALDO", 30, True)]
ANEXO17X = [C("Linha", "LINHA", 12), C("Descrição", "DESCRICAO", 100), C("Anexo 17", "VALOR_ANEXO", 30, True),
            C("Contabilizado", "VALOR_CONTABIL", 30, True), C("Diferença", "DIFERENCA", 30, True)]

DOCS = {}


def doc(name, landscape, heading, captions, parts, tags, consol=False):
    DOCS[name] = document(name[:-4], landscape, heading, captions, parts, consol=consol,
                          comment=f"PCASP books and statements (report tag {tags}).")


doc("Livro_Diario_PCASP.fr3", True, "LIVRO DIÁRIO", ["[MODELO_REL] - Livro [LIVRO]", PERIODO],
    [Part(M, [C("Data", "MCC_DATA", 18), C("Livro", "ID_NCLIVRO", 12), C("Conta", "ECTCE_CODIGO", 30),
              C("Especificação", "ESPECIFICACAO", 62), C("Histórico", "HISTORICO", 85),
              C("D/C", "TIPO_SALDO", 8), C("Débito", "DEBITO", 26, True), C("Crédito", "CREDITO", 26, True)],
          total_title="Total do período")], 256, consol=True)

RAZAO = [C("Conta", "ECTCE_CODIGO", 32), C("Especificação", "ESPECIFICACAO", 90), C("D/C", "TIPO_SALDO", 8),
         C("Saldo anterior", "SALDO_ANTERIOR", 30, True, False), C("Débito", "DEBITO", 30, True),
         C("Crédito", "CREDITO", 30, True), C("Saldo atual", "SALDO_ATUAL", 30, True, False)]
doc("Livro_Razao_Sintetico_PCASP.fr3", True, "LIVRO RAZÃO SINTÉTICO", ["[MODELO_REL]", PERIODO],
    [Part(M, RAZAO)], "22 and 257", consol=True)
doc("Livro_Razao_Sintetico_PCASP_FONTE.fr3", True, "LIVRO RAZÃO SINTÉTICO POR FONTE DE RECURSOS",
    ["[MODELO_REL]", PERIODO],
    [Part(M, RAZAO[:2] + [C("Fonte", "FONTERECURSOS", 18), C("Conta bancária", "COC_CODIGO", 18)] + RAZAO[2:])],
    "22 and 257", consol=True)

# The Balanço Orçamentário: the revenue rows (GRUPO 1) under the forecast's heads, then the
# expense rows (GRUPO 2) under the appropriation's, one dataset read twice.
doc("Rel_DCASP_anexo_12.fr3", True, "BALANÇO ORÇAMENTÁRIO",
    ["Anexo 12 - Lei Federal nº 4.320/64", MES],
    [Part(M, [C("Especificação", "ESPECIFICACAO", 112, bold="NEGRITO"),
              C("Previsão inicial (a)", "PREVISAO_INICIAL", 40, True, False),
              C("Previsão atualizada (b)", "PREVISAO_ATUALIZADA", 40, True, False),
              C("Receitas realizadas (c)", "REALIZADO", 40, True, False),
              C("Saldo (d) = (c - b)", "SALDO", 40, True, False)], name="Receitas"),
     Part(M, [C("Especificação", "ESPECIFICACAO", 86, bold="NEGRITO"),
              C("Dotação inicial (e)", "PREVISAO_INICIAL", 26, True, False),
              C("Dotação atualizada (f)", "PREVISAO_ATUALIZADA", 26, True, False),
              C("Despesas empenhadas (g)", "EMPENHADO", 26, True, False),
              C("Despesas liquidadas (h)", "LIQUIDADO", 26, True, False),
              C("Despesas pagas (i)", "PAGO", 26, True, False),
              C("Saldo da dotação (j) = (f - g)", "SALDO", 26, True, False)], name="Despesas")],
    "63, 116, 159 and 259", consol=True)
for band in DOCS["Rel_DCASP_anexo_12.fr3"][1]["bands"]:
    if band["name"] in ("Receitas", "Despesas"):
        band["condition"] = f"{M}.GRUPO = {1 if band['name'] == 'Receitas' else 2}"
doc("Rel_DCASP_BAL_BF.fr3", True, "BALANÇO FINANCEIRO", ["Anexo 13 - Lei Federal nº 4.320/64", MES],
    [Part(M, [C("Ingressos", "ESPECIFICACAO_ING", 80, bold="NEGRITO_ING"), C("Exercício atual", "EXERCICIO_ATUAL_ING", 29, True, False),
              C("Exercício anterior", "EXERCICIO_ANTERIOR_ING", 29, True, False),
              C("Dispêndios", "ESPECIFICACAO_DISP", 80, bold="NEGRITO_DISP"),
              C("Exercício atual", "EXERCICIO_ATUAL_DISP", 29, True, False),
              C("Exercício anterior", "EXERCICIO_ANTERIOR_DISP", 29, True, False)])],
    "66 and 260", consol=True)
doc("Rel_DCASP_anexo_14.fr3", True, "BALANÇO PATRIMONIAL", ["Anexo 14 - Lei Federal nº 4.320/64", MES],
    [Part(M, [C("Ativo", "ESPECIFICACAO_ATIVO", 80, bold="NEGRITO_ATIVO"), C("Exercício atual", "EXERCICIO_ATUAL_ATIVO", 29, True, False),
              C("Exercício anterior", "EXERCICIO_ANTERIOR_ATIVO", 29, True, False),
              C("Passivo e patrimônio líquido", "ESPECIFICACAO_PASSIVO", 80, bold="NEGRITO_PASSIVO"),
              C("Exercício atual", "EXERCICIO_ATUAL_PASSIVO", 29, True, False),
              C("Exercício anterior", "EXERCICIO_ANTERIOR_PASSIVO", 29, True, False)])],
    "67 and 258", consol=True)
doc("Rel_DCASP_DVP.fr3", False, "DEMONSTRAÇÃO DAS VARIAÇÕES PATRIMONIAIS",
    ["Anexo 15 - Lei Federal nº 4.320/64", MES], [Part(M, DUAS)], "70 and 261", consol=True)
doc("Rel_PlanoContas_PCASP.fr3", False, "PLANO DE CONTAS - PCASP", ["Exercício de [Ano]"],
    [Part(M, [C("Conta", "ETCE_CODIGO", 34), C("Especificação", "ESPECIFICACAO", 120),
              C("Saldo", "TIPO_SALDO", 12), C("Tipo", "TIPO_CONTA", 12)], totals=False)], 255)
doc("Rel_DCASP_DFC.fr3", False, "DEMONSTRAÇÃO DOS FLUXOS DE CAIXA", ["Anexo 18 - DCASP", MES],
    [Part(M, DUAS)], 262, consol=True)
doc("Rel_DCASP_COMPENSACAO.fr3", False, "CONTAS DE COMPENSAÇÃO", ["DCASP", MES], [Part(M, DUAS)], 265,
    consol=True)
doc("Rel_DCASP_SUP_DEF_FINANC.fr3", False, "DEMONSTRATIVO DO SUPERÁVIT/DÉFICIT FINANCEIRO",
    ["Apurado no balanço patrimonial", MES],
    [Part(M, [C("Fonte de recursos", "FONTE_RECURSOS", 30), C("Especificação", "ESPECIFICACAO", 110),
              C("Superávit/Déficit", "SUPERAVIT_DEFICIT", 40, True)])], 266, consol=True)
doc("Rel_DCASP_anexo_12_1.fr3", True, "DEMONSTRATIVO DE EXECUÇÃO DOS RESTOS A PAGAR NÃO PROCESSADOS",
    ["Anexo 12.1 - Balanço orçamentário", MES], [Part(M, RESTOS_NP, totals=False)], 267, consol=True)
doc("Rel_DCASP_anexo_12_2.fr3", True, "DEMONSTRATIVO DE EXECUÇÃO DOS RESTOS A PAGAR PROCESSADOS",
    ["Anexo 12.2 - Balanço orçamentário", MES], [Part(M, RESTOS_P, totals=False)], 268, consol=True)
doc("Rel_EVENTOS_CONTABEIS.fr3", True, "EVENTOS CONTÁBEIS", ["Exercício de [Ano]"],
    [Part(M, [C("Evento", "CODIGO", 14), C("Descrição", "DESCRICAO", 70), C("Conta", "ECTCE_CODIGO", 30),
              C("Especificação", "ESPECIFICACAO", 70), C("Tipo", "TIPO_CONTA", 10), C("Livro", "TIPO_LIVRO", 10),
              C("D/C", "TIPO_LANCAMENTO", 10), C("F/P", "TIPO_CALC_FINANC", 10)], totals=False)], 269)
doc("REL_NOTAS_EXPLICATIVAS.fr3", True, "NOTAS EXPLICATIVAS", ["[MODELO_REL]", MES],
    [Part(M, [C("Nota", "NUMERONOTA", 12), C("Conta", "ECTCE_CODIGO", 30), C("Especificação", "ESPECIFICACAO", 60),
              C("Saldo anterior", "SALDOANTERIOR", 26, True, False), C("Débito", "DEBITO", 26, True, False),
              C("Crédito", "CREDITO", 26, True, False), C("Nota explicativa", "DESCRICAO", 97)])], 270, consol=True)
doc("Rel_QuadroAtivoPassivoFin.fr3", False, "QUADRO DOS ATIVOS E PASSIVOS FINANCEIROS E PERMANENTES",
    ["Lei Federal nº 4.320/64, art. 105", MES],
    [Part(M, [C("Especificação", "ESPECIFICACAO", 85, bold="NEGRITO"), C("Ativo financeiro", "ATIVO_FINANCEIRO", 35, True, False),
              C("Passivo financeiro", "PASSIVO_FINANCEIRO", 35, True, False),
              C("Superávit/Déficit", "SUPERAVIT", 35, True, False)])], 279, consol=True)


# A balance of the trial balance on its side: the amount without sign and "D" or "C" beside it.
# The statement signs a balance by the account's nature (TIPO_SALDO), so a negative one lies on
# the other side; a zero balance has no side.
def SALDO(title, field):
    f, nature = f"{M}.{field}", f"{M}.TIPO_SALDO"
    side = (f"[IIF({f} = 0, '', IIF({nature} = 'C', IIF({f} > 0, 'C', 'D'), "
            f"IIF({f} > 0, 'D', 'C')))]")
    return [C(title, f"=[ABS({f})]", 28, True, False), C("D/C", "=" + side, 10, align="center")]


doc("Rel_balancetecontabil.fr3", True, "BALANCETE CONTÁBIL - PCASP",
    ["Exercício de [Ano] - [MES2] [M1]", "[INCONSISTENTE]"],
    [Part(M, [C("Conta", f"=[SET_MASCARA({M}.ECTCE_CODIGO, M_PCASP)]", 32), C("Especificação", "ESPECIFICACAO", 92), C("Tipo", "TIPO_CONTA", 10),
              *SALDO("Saldo anterior", "SALDOANTERIOR"),
              C("Débito", "DEBITO", 32, True), C("Crédito", "CREDITO", 32, True),
              *SALDO("Saldo seguinte", "SALDOSEGUINTE")]),
     Part(A, [C("Livro", "ID_LIVROSEQ", 20), C("Tabela", "TABELA", 80), C("Mês", "MES", 15),
              C("Tipo", "Tipo", 40), C("Débito", "DEBITO", 40, True), C("Crédito", "CREDITO", 40, True)],
          title="Lançamentos desbalanceados", totals=False)], 280, consol=True)
doc("Rel_Regras_validacao.fr3", True, "REGRAS DE VALIDAÇÃO", ["Exercício de [Ano]"],
    [Part(M, [C("Erro", "ERRO", 14), C("Sistema", "SISTEMA", 20), C("Caminho", "CAMINHO", 80),
              C("Descrição", "DESCRICAO_ERRO", 163)], totals=False)], 337)
VERIF = [C("Tipo", "TIPO", 36), C("Conta", "CONTA", 34)]
doc("Rel_verificacao_livros.fr3", True, "VERIFICAÇÃO DOS LIVROS", [MES],
    [Part(M, VERIF + [C("Débito", "DEBITO", 40, True), C("Crédito", "CREDITO", 40, True)], title="Livros"),
     Part(A, VERIF + [C("Orçado", "ORCADO", 26, True), C("Realizado", "REALIZADO", 26, True),
                      C("Liquidado", "LIQUIDADO", 26, True), C("Pago", "PAGO", 26, True),
                      C("Suplementado", "CREDITO_SUP", 26, True), C("Reduzido", "CREDITO_RED", 26, True)],
          title="Receitas e despesas", totals=False)], 338)
doc("Mapa_Controle.fr3", True, "MAPA DE CONTROLE POR FONTE DE RECURSOS", [MES],
    [Part(M, [C("Fonte", "FONTERECURSOS", 20), C("Descrição", "DESCRICAO_FONTE", 90),
              C("Saldo bancário", "SALDO_BANCO", 32, True), C("DDR", "SALDO_DDR", 32, True),
              C("A pagar", "SALDO_A_PAGAR", 32, True), C("Diferença", "DIFERENCA", 32, True)])], 349, consol=True)
doc("Rel_insconsitencia_ddr.fr3", True, "INCONSISTÊNCIA DA DISPONIBILIDADE POR DESTINAÇÃO DE RECURSOS",
    [MES], [Part(M, [C("Entidade", "ENT_CODIGO", 16), C("Fonte", "FONTE_RECURSOS", 18), C("Mês", "MES_MES", 12),
                     C("Conta", "ECTCE_CODIGO", 32), C("Descrição", "DESCRICAO", 120), C("Valor", "VALOR", 32, True)])],
    369)
doc("Rel_insconsitencia_controle_util.fr3", True, "CONTAS DE CONTROLE 7.2 X 8.2.1.1.4", [MES],
    [Part(M, [C("Conta 8", "ECTCE_CODIGO8", 32), C("Fonte", "FONTERECURSOS", 22), C("Descrição", "DESCRICAO_FONTE", 100),
              C("Conta 7", "ECTCE_CODIGO7", 32), C("Saldo 8", "SALDO8", 30, True), C("Saldo 7", "SALDO7", 30, True)])],
    370)
doc("Rel_insconsitencia_saldo_inicial.fr3", True, "SALDO INICIAL DAS CONTAS BANCÁRIAS - LIVROS X SISTEMA",
    ["Exercício de [Ano]"],
    [Part(M, [C("Código", "COC_CODIGO", 16), C("Conta", "CONTA", 28), C("Agência", "AGENCIA", 20),
              C("Descrição", "COC_DESCRICAO", 80), C("Fonte", "FONTERECURSOS", 20),
              C("Desdobr.", "DESDOBRAMENTO_FONTE", 16), C("Saldo nos livros", "SALDO", 32, True),
              C("Saldo no sistema", "SALDO_SISTEMA", 32, True)])], 371)
doc("Rel_anexo15_detalhado.fr3", True, "ANEXO 15 - DEMONSTRAÇÃO DAS VARIAÇÕES PATRIMONIAIS - DETALHADO",
    [MES], [Part(M, DETALHADO)], 372, consol=True)
doc("Rel_anexo14_detalhado.fr3", True, "ANEXO 14 - BALANÇO PATRIMONIAL - DETALHADO", [MES],
    [Part(M, DETALHADO)], 373, consol=True)
doc("Rel_Controle_fonte.fr3", True, "CONTROLE POR FONTE DE RECURSOS", [MES],
    [Part(M, [C("Fonte", "FONTE", 16), C("Conta", "ECTCE_CODIGO", 28), C("Saldo 7", "SALDO_7", 23, True),
              C("8.2.1.1.1", "SALDO_82111", 23, True), C("8.2.1.1.2", "SALDO_82112", 23, True),
              C("8.2.1.1.3.01", "SALDO_82113_01", 23, True), C("8.2.1.1.3.02", "SALDO_82113_02", 23, True),
              C("8.2.1.1.3.03", "SALDO_82113_03", 23, True), C("8.2.1.1.4", "SALDO_82114", 23, True),
              C("7 x 8", "SALDO7X8", 23, True), C("7 x 8.2.1.1.4", "SALDO7X82114", 25, True)])], 375)
doc("Rel_Anexo17_X_contabilizado.fr3", False, "ANEXO 17 X CONTABILIZADO", [MES],
    [Part(M, ANEXO17X, title="Ativo"), Part(A, ANEXO17X, title="Passivo")], 378, consol=True)
doc("Rel_termo_encerramento.fr3", True, "TERMO DE ENCERRAMENTO DOS LIVROS CONTÁBEIS",
    ["Exercício de [Ano] - até [MES2]",
     "Histórico da geração dos livros de cada competência, com seus protocolos e situação."],
    [Part(M, [C("Competência", "COMPETENCIA", 30), C("Geração", "DATA_GERACAO", 30), C("Usuário", "USUARIO_GERACAO", 30),
              C("Protocolo", "PROTOCOLO", 40), C("Data do protocolo", "DATA_PROTOCOLO", 26),
              C("Alteração", "ALTERACAO", 20), C("Reabriu", "REABRIU_MES", 18), C("Situação", "STATUS_MES", 22)],
          totals=False),
     Part(A, [C("Mês", "MES", 12), C("Referência", "REFERENCIA", 100), C("Descrição", "DESCRICAO_REFERENCIA", 60),
              C("Situação dos livros", "INCONSISTENCIA", 105)], title="Inconsistências", totals=False)], 379)
doc("Rel_Anexo18_detalhado.fr3", True, "ANEXO 18 - DETALHADO POR CONTA", [MES],
    [Part(M, [C("Grupo", "DESCRICAO_GRUPO", 50), C("Linha", "LINHA", 12), C("Descrição", "DESCRICAO", 70),
              C("Conta", "CONTA", 30), C("Tabela", "DESCRICAO_TABELA", 50),
              C("Exercício atual", "EXE_ATUAL", 32, True), C("Exercício anterior", "EXE_ANTERIOR", 32, True)])],
    422)

Level = base.Level
doc("RelRazao_Bal.fr3", False, "LIVRO RAZÃO", ["Exercício de [Ano] - mês de [Mes_1]"],
    [Level("CDS_SelRazao", "[CDS_SelRazao.CONTA] - [CDS_SelRazao.DESCRICAO]", money="SALDO_ATUAL",
           name="Conta"),
     Part("CDS_Razao_Junta", [C("Data", "DATA", 22), C("Documento", "DOCUMENTO", 26), C("Histórico", "HISTORICO", 82),
                              C("Débito", "DEBITO", 30, True), C("Crédito", "CREDITO", 30, True),
                              C("Saldo", "SALDO", 30, True, False)],
          master="Conta", name="Lancamentos", total_title="Total da conta")], "22 up to 2014")
RENDAS = [C("Data", "REC_DATA", 20), C("Lanç.", "REC_NLANC", 14), C("Receita", "CODIGO", 34),
          C("Descrição", "REO_DESCRICAO", 60), C("Histórico", "REC_HISTORICO", 75),
          C("Valor", "VALOR", 26, True), C("Anulado", "ANULADO", 24, True), C("Líquido", "LIQUIDO", 26, True)]
doc("quadro_rlocais.fr3", True, "QUADRO DE RENDAS LOCAIS", ["Período de [data_inicial] a [data_final]"],
    [Part("ClntDS_Rend_Locais", RENDAS)], 23)
doc("quadro_rlocais2.fr3", True, "QUADRO DE RENDAS LOCAIS - CONSOLIDADO",
    ["Período de [data_inicial] a [data_final]"],
    [Part("ClntDS_Rend_Locais", [C("Entidade", "ENT_CODIGO", 16)] + RENDAS)], 23, consol=True)

# The normative-instruction annexes.
TCE = "Instrução normativa do Tribunal de Contas"
MESANO = "Exercício de [Ano] - mês de [Mes2]"
LINHAS = [C("Código", "CODIGO", 26), C("Especificação", "ESPECIFICACAO", 104),
          C("No mês", "VALOR_MES", 30, True, False), C("Até o mês", "VALOR_ACUMULADO", 30, True, False)]
for name, tag, title in [
        ("Rel_BF_anexo_IV.fr3", 110, "ANEXO IV"), ("Rel_BF_anexo_V.fr3", 111, "ANEXO V"),
        ("Rel_BF_anexo_XXII.fr3", 115, "ANEXO XXII"), ("Rel_BF_anexo_XX.fr3", 117, "ANEXO XX"),
        ("Rel_BF_Anexo_VII.fr3", 120, "ANEXO VII"), ("Rel_BF_Anexo_VIII.fr3", 121, "ANEXO VIII"),
        ("Rel_BF_Anexo_XVIII.fr3", 122, "ANEXO XVIII")]:
    doc(name, False, title, [TCE, MESANO], [Part(M, LINHAS, totals=False)], tag, consol=True)
doc("Rel_BF_anexo_VI.fr3", True, "ANEXO VI - MOVIMENTAÇÃO EXTRAORÇAMENTÁRIA",
    [TCE, "Período de [data_inicial] a [data_final]"],
    [Part(M, [C("Grupo", "GRUPO", 12), C("Conta", "PLN_CONTAS", 30), C("Descrição", "PNL_DESCRICAO", 85),
              C("Saldo anterior", "ANT", 30, True), C("Débito", "DEBITO", 30, True),
              C("Crédito", "CREDITO", 30, True), C("Saldo atual", "SALDO", 30, True)])], 112, consol=True)
doc("Rel_BF_anexo_IX.fr3", True, "ANEXO IX", [TCE, "Período de [data_inicial] a [data_final]"],
    [Part(M, [C("Credor", "CREDOR", 16), C("Beneficiário", "=[benefiario_nome]", 70), C("Órgão", "ORGAO", 14),
              C("Unidade", "UNIDADE", 16), C("Empenho", "EMPENHO", 18), C("Data", "DATA", 20),
              C("Histórico", "HISTORICO", 61), C("Prestação de contas", "DATA_PRESTACAO_CONTAS", 30),
              C("Valor", "VALOR", 32, True)])], 113, consol=True)
doc("Rel_BF_Anexo_XIX.fr3", True, "ANEXO XIX - ADITIVOS DE CONTRATOS", [TCE, MESANO],
    [Part(M, [C("Data", "DATA_CONTRATO", 20), C("Contrato", "CONT_NUMERO", 18), C("Ano", "ANO_CONTRATO", 12),
              C("Aditivo", "NUM_ADITIVO", 14), C("Alteração", "TIPO_ALTERACAO", 50),
              C("Objeto", "CONT_OBJ_CONTRATO", 85), C("Vencimento", "DATA_VENCIMENTO_CONTRATO", 20),
              C("Empenho", "NUMERO_EMPENHO", 22), C("Valor", "VALOR_CONTRATO", 30, True)])], 123, consol=True)
doc("Rel_BF_Anexo_XXXII.fr3", False, "ANEXO XXXII", [TCE, "Período de [data_inicial] a [data_final]"],
    [Part(M, [C("Especificação", "DESCRICAO", 150), C("Valor", "VALOR", 40, True, False)], totals=False)],
    150, consol=True)
doc("Rel_TCE_Anexo_XXIII.fr3", False, "ANEXO XXIII - EXECUÇÕES DA DÍVIDA ATIVA", [TCE, MESANO],
    [Part(M, [C("Processo", "DAT_NRPROCESSO", 40), C("Devedor", "CRE_NOME", 80), C("Situação", "SITUACAO", 35),
              C("Valor", "DAT_VALOR", 35, True)])], 219, consol=True)
doc("Rel_TCE_Anexo_XLI.fr3", False, "ANEXO XLI - DESPESAS DO REGIME PRÓPRIO DE PREVIDÊNCIA", [TCE, MESANO],
    [Part(M, [C("Item", "POSICAO", 14), C("Tipo de despesa", "DESCRICAO", 136), C("Valor", "VALOR", 40, True)])],
    220, consol=True)
doc("Rel_TCE_Anexo_XXI.fr3", True, "ANEXO XXI - ADITIVOS DE CONVÊNIOS", [TCE, MESANO],
    [Part(M, [C("Convênio", "CONV_NUMERO", 20), C("Ano", "EXE_CONVENIO", 12), C("Aditivo", "NUM_ADITIVO", 14),
              C("Data", "DATA_ADITIVO", 20), C("Vencimento", "DATA_VENCIMENTO", 20),
              C("Natureza", "NOME_NATUREZA", 45), C("Objetivo", "CONV_OBJETIVO", 96),
              C("Empenho", "EMP_N_EMPENHO", 20), C("Valor", "VALOR", 30, True)])], 221, consol=True)
for name, tag, title in [("Rel_TCE_Anexo_XL.fr3", 222, "ANEXO XL"), ("Rel_TCE_Anexo_XXXIII.fr3", 223, "ANEXO XXXIII"),
                         ("Rel_TCE_Anexo_XXXI.fr3", 224, "ANEXO XXXI")]:
    doc(name, False, title, [TCE, MESANO],
        [Part(M, [C("Especificação", "DESCRICAO", 150), C("Valor", "VALOR", 40, True, False)], totals=False)],
        tag, consol=True)
CONTRATOS = [C("Contrato", "CONT_NUMERO", 18), C("Ano", "EXE_ANO", 12), C("Data", "CONT_DATA", 20),
             C("Vencimento", "CONT_DATA_VENC", 20), C("Credor", "CRE_NOME", 60), C("Objeto", "CONT_OBJ_CONTRATO", 67),
             C("Valor", "CONT_VALOR", 26, True), C("Aditivos", "VALOR_ADITIVOS", 26, True),
             C("Empenhado", "VALOR_EMPENHADO", 26, True)]
doc("Rel_TCE_Anexo_XVI.fr3", True, "ANEXO XVI - CONTRATOS", [TCE, MESANO], [Part(M, CONTRATOS)], 225, consol=True)
doc("Rel_SUBANEXO_I.fr3", True, "SUBANEXO I - EXTRATO DE CONTRATOS", [TCE, "Exercício de [Ano]"],
    [Part(M, CONTRATOS[:-1] + [C("Empenhado", "VALOR_EMPENHADO", 26, True), C("Saldo", "SALDO", 26, True)])],
    336, consol=True)
doc("Rel_SUBANEXO_IX.fr3", True, "SUBANEXO IX - EXTRATO DE CONTRATOS", [TCE, "Período de [data_inicial] a [data_final]"],
    [Part(M, CONTRATOS[:-1] + [C("Empenhado", "VALOR_EMPENHADO", 26, True), C("Saldo", "SALDO", 26, True)])],
    393, consol=True)
doc("Rel_SUBANEXO_I_OBRAS.fr3", True, "SUBANEXO I - EXTRATO DE CONTRATOS DE OBRAS", [TCE, "Exercício de [Ano]"],
    [Part(M, [C("Contrato", "CONT_NUMERO", 18), C("Ano", "EXE_ANO", 12), C("Obra", "OBRA_DESCRICAO", 70),
              C("Credor", "CRE_NOME", 60), C("Valor", "CONT_VALOR", 30, True), C("Aditivos", "VALOR_ADITIVOS", 28, True),
              C("Empenhado", "VALOR_EMPENHADO", 28, True), C("Saldo", "SALDO", 28, True)])], 392, consol=True)
doc("Rel_DemContasBancarias.fr3", True, "DEMONSTRATIVO DAS CONTAS BANCÁRIAS",
    ["Anexo XXVIII - " + TCE, "Saldos em [Data_inicial]"],
    [Part("frxDB_BANCO", [C("Banco", "BAN_CODIGO", 16), C("Agência", "AGENCIA", 22), C("Conta", "CONTA", 30),
                          C("Código", "COC_CODIGO", 16), C("Descrição", "COC_DESCRICAO", 120),
                          C("Encerramento", "DATA_ENCERRAMENTO", 24), C("Saldo", "SALDO", 36, True)])], 119,
    consol=True)
doc("Rel_TCE_Anexo_LVI.fr3", True, TCE, ["Período de [data_inicial] a [data_final]"],
    [Part("frxDBDados", [C("Lei", "DEC_NLEI", 20), C("Decreto", "NDECRETO2", 20), C("Tipo", "DEC_TIPO", 16),
                         C("Data", "DEC_DATA", 22), C("Valor", "DEC_VALOR", 36, True),
                         C("Suplementado", "TOTAL_SUPL", 36, True), C("Reduzido", "TOTAL_RED", 36, True),
                         C("Crédito", "TOTAL_CRED", 36, True)])], 232, consol=True)
doc("Rel_TCE_Anexo_XLVI.fr3", False, TCE, ["Exercício de [Ano] - até [Mes2]"],
    [Part("frxDBDados", [C("Código", "CODIGO", 26), C("Especificação", "DESCRICAO", 124),
                         C("Valor", "VALOR", 40, True, False)], totals=False)], 234, consol=True)

# SIOPS.
SIOPS_DESP = [C("Especificação", "ESPECIFICACAO", 90), C("Dotação inicial", "DOTACAO_INICIAL", 30, True, False),
              C("Dotação atualizada", "DOTACAO_ATUALIZADA", 30, True, False), C("Empenhado", "EMPENHADO", 30, True, False),
              C("Liquidado", "LIQUIDADO", 30, True, False), C("Pago", "PAGO", 30, True, False)]
SIOPS = "SIOPS - Sistema de Informações sobre Orçamentos Públicos em Saúde"
PER = "Exercício de [Ano] - [TIPO_REL]"
doc("Rel_SIOPS_DESP_ORC.fr3", True, "DESPESAS COM SAÚDE POR NATUREZA", [SIOPS, PER], [Part("Cds_Siops", SIOPS_DESP, totals=False)], 237)
doc("Rel_SIOPS_DESP_FUNCAO.fr3", True, "DESPESAS COM SAÚDE POR SUBFUNÇÃO", [SIOPS, PER],
    [Part("Cds_Siops", [C("Função", "FUNCAO", 16), C("Subfunção", "SUBFUNCAO", 18)] + SIOPS_DESP, totals=False)], 238)
SIOPS_REC = [C("Especificação", "ESPECIFICACAO", 130), C("Previsão inicial", "PREVISAO_INICIAL", 36, True, False),
             C("Previsão atualizada", "PREVISAO_ATUALIZADA", 36, True, False), C("Realizado", "REALIZADO", 36, True, False),
             C("%", "PERCENTUAL", 20, True, False)]
doc("Rel_SIOPS_RECEITA.fr3", True, "RECEITAS PARA APURAÇÃO DA APLICAÇÃO EM SAÚDE", [SIOPS, PER],
    [Part("Cds_Siops", SIOPS_REC, totals=False)], 250)
doc("Rel_SIOPS_RECEITA_Mensal.fr3", True, "RECEITAS PARA APURAÇÃO DA APLICAÇÃO EM SAÚDE - MENSAL", [SIOPS, PER],
    [Part("Cds_Siops", SIOPS_REC, totals=False)], 387)
FONTE = [C("Fonte", "FONTE", 18)] + SIOPS_DESP
doc("Rel_SIOPS_DESP_FONTE.fr3", True, "DESPESAS COM SAÚDE POR FONTE DE RECURSOS", [SIOPS, PER],
    [Part(ds, FONTE, title=title, totals=False) for ds, title in
     [("Cds_Siops", "Tabela 1"), ("cds_tabela2", "Tabela 2"), ("cds_tabela3", "Tabela 3"), ("cds_tabela31", "Tabela 3.1"),
      ("cds_tabela4", "Tabela 4"), ("cds_tabela5", "Tabela 5"), ("cds_tabela6", "Tabela 6")]], 251)
doc("Rel_SIOPS_EXECUCAO_DESPESA.fr3", True, "EXECUÇÃO DA DESPESA - SIOPS", [SIOPS, PER],
    [Part(M, [C("Fonte", "FONTERECURSOS", 14), C("Função", "FUNCAO", 12), C("Subf.", "SUBFUNCAO", 12),
              C("Natureza", "CONTANATUREZA", 22), C("Descrição", "DESCRICAO", 77), C("Orçado", "ORCADO", 28, True),
              C("Atualizado", "ATUALIZADO", 28, True), C("Empenhado", "REALIZADO", 28, True),
              C("Liquidado", "LIQUIDADO", 28, True), C("Pago", "PAGOS", 28, True)])], 341)

# SISTN.
SISTN = "Secretaria do Tesouro Nacional - SISTN"
STN = ["Exercício de [Ano]"]
FUNCAO = [C("Função", "FUN_FUNCAO", 14), C("Subf.", "SUB_SUBFUNCAO", 14), C("Função", "FUN_DESCRICAO", 60),
          C("Subfunção", "SUB_DESCRICAO", 64)]
doc("Rel_SISTN_Bal_Funcao.fr3", True, SISTN, STN,
    [Part("frxDBDados", FUNCAO + [C("Empenhado", "EMPENHO", 25, True, False), C("Liquidado", "LIQUIDADO", 25, True, False),
                                  C("Pago", "PAGAMENTO", 25, True, False),
                                  C("Restos processados", "PROCESSADO", 25, True, False),
                                  C("Restos não processados", "N_PROCESSADO", 25, True, False)], totals=False)],
    227, consol=True)
RPV1 = [C("Não proc. inscritos", "NPROCVALOR", 22, True, False), C("Não proc. pagos", "NPROCPAGO", 22, True, False),
        C("Não proc. cancelados", "NPROCCANC", 22, True, False), C("Proc. inscritos", "PROCVALOR", 22, True, False),
        C("Proc. pagos", "PROCPAGO", 22, True, False), C("Proc. cancelados", "PROCCANC", 22, True, False)]
RPV2 = [C("NP inscr. anteriores", "INSC_NP_ANTERIORES", 16, True, False),
        C("NP inscr. exerc. ant.", "INSC_NP_EXERCICIO_ANT", 16, True, False),
        C("NP liquidados", "NP_LIQUIDADO", 16, True, False), C("NP pagos", "NP_PAGO", 16, True, False),
        C("NP cancelados", "NP_CANCELADO", 16, True, False), C("P inscr. anteriores", "INSC_P_ANTERIORES", 16, True, False),
        C("P inscr. exerc. ant.", "INSC_P_EXERCICIO_ANT", 16, True, False), C("P pagos", "P_PAGO", 16, True, False),
        C("P cancelados", "P_CANCELADO", 16, True, False)]
FUNCAO_RP = [C("Função", "FUN_FUNCAO", 12), C("Subf.", "SUB_SUBFUNCAO", 12), C("Função", "F_DESC", 40),
             C("Subfunção", "SUB_DESC", 44)]
doc("Rel_SISTN_Bal_RP_Funcao.fr3", True, SISTN, STN, [Part("frxDBDados", FUNCAO_RP + RPV1, totals=False)], 228, consol=True)
doc("Rel_SISTN_Bal_RP_Funcao_V2.fr3", True, SISTN, STN, [Part("frxDBDados", FUNCAO_RP + RPV2, totals=False)], 228,
    consol=True)
ELEM = [C("Elemento", "ELEMENTO", 24), C("Descrição", "DESCRICAO", 90)]
doc("Rel_SISTN_Bal_Despesas_Orc.fr3", True, SISTN, STN,
    [Part("frxDBDados", ELEM + [C("Empenhado", "EMPENHO", 30, True, False), C("Liquidado", "LIQUIDADO", 30, True, False),
                                C("Pago", "PAGAMENTO", 30, True, False),
                                C("Restos processados", "PROCESSADO", 30, True, False),
                                C("Restos não processados", "N_PROCESSADO", 30, True, False)], totals=False)],
    229, consol=True)
doc("Rel_SISTN_Bal_Desp_Orc_Restos.fr3", True, SISTN, STN, [Part("frxDBDados", ELEM + RPV1, totals=False)], 230,
    consol=True)
doc("Rel_SISTN_Bal_Desp_Orc_Restos_V2.fr3", True, SISTN, STN,
    [Part("frxDBDados", [C("Elemento", "ELEMENTO", 24), C("Descrição", "DESCRICAO", 66)] + RPV2, totals=False)], 230,
    consol=True)
doc("Rel_SISTN_Bal_Desp_Orc_Prog.fr3", True, SISTN, STN,
    [Part("frxDBDados", [C("Programa", "PRO_PROGRAMA", 20), C("Descrição", "PRO_DESCRICAO", 87),
                         C("Fixado", "FIXADO", 28, True), C("Empenhado", "EMPENHO", 28, True),
                         C("Liquidado", "LIQUIDADO", 28, True), C("Pago", "PAGAMENTO", 28, True),
                         C("Restos processados", "PROCESSADO", 29, True),
                         C("Restos não processados", "N_PROCESSADO", 29, True)])], 231, consol=True)

# The spending statements.
GASTO = "Período: [M2] - [TIPO][CONSOL]"
RECEITA = [C("Código", "REO_CODIGO", 30), C("Receita", "REO_DESCRICAO", 100), C("No mês", "REO_VALOR_MES", 30, True),
           C("Acumulado", "REO_ACUMULADO", 30, True)]
DESPESA = [C("Funcional", "FUNCIONAL", 30), C("Despesa", "DESCRICAO", 90), C("No mês", "VALOR_MES", 25, True),
           C("Acumulado", "VALOR_ACUMULADO", 25, True), C("%", "PERCENTUAL", 20, True, False)]
doc("Rel_Dem_Gastos_Educacao.fr3", False, "DEMONSTRATIVO DOS GASTOS COM EDUCAÇÃO", ["Constituição Federal, art. 212", GASTO],
    [Part("frxDBReceita", RECEITA, title="Receitas"), Part("frxDBDespesa", DESPESA, title="Despesas")], 73, consol=True)
for name, tag, title, basis in [("Gasto_saude.fr3", 75, "DEMONSTRATIVO DOS GASTOS COM SAÚDE", "Lei Complementar nº 141/2012"),
                                ("Gasto_Fundef.fr3", 89, "DEMONSTRATIVO DA APLICAÇÃO DOS RECURSOS DO FUNDEB", "Lei nº 14.113/2020")]:
    doc(name, False, title, [basis, GASTO],
        [Part("frxDB_Receita", RECEITA, title="Receitas"), Part("frxDB_Despesa", DESPESA, title="Despesas")], tag, consol=True)
PESSOAL = [C("Código", "DES_CODIGO", 24), C("Despesa", "DES_DESCRICAO", 100), C("No mês", "DES_VALOR_MES", 30, True),
           C("Acumulado", "DES_ACUMULADO", 30, True)]
doc("Rel_Dem_Gastos_Pessoal.fr3", True, "DEMONSTRATIVO DOS GASTOS COM PESSOAL",
    ["Lei Complementar nº 101/2000, arts. 18 a 20", GASTO],
    [Part("frxDB_Receita", [C("Código", "REO_CODIGO", 30), C("Receita corrente líquida", "REO_DESCRICAO", 147),
                            C("No mês", "REO_VALOR_MES", 50, True), C("Acumulado", "REO_ACUMULADO", 50, True)],
          title="Receita corrente líquida"),
     Part("frxDB_Despesa", [C("Grupo", "DES_GRUPO", 60)] + PESSOAL[:2] + [C("No mês", "DES_VALOR_MES", 40, True),
                                                                        C("Acumulado", "DES_ACUMULADO", 40, True)],
          title="Despesas com pessoal"),
     Part("frxDB_TOT_Despesa", [C("Total", "DES_DESCRICAO", 97), C("Despesa no mês", "DES_TOTAL_MES", 30, True, False),
                                C("Despesa acumulada", "DES_TOTAL_ACUMULADO", 30, True, False),
                                C("% da RCL", "PER_ACUMULADO", 20, True, False),
                                C("Limite prudencial", "PRUDENCIAL_ACUM", 30, True, False),
                                C("Mínimo a aplicar", "MINIMO_APLICAR_ACUM", 30, True, False),
                                C("% prudencial", "PERC_PRUDENCIAL", 20, True, False)], title="Apuração", totals=False)],
    "74 and 252", consol=True)

# The transfers.
REPASSE = [C("Código", "REO_CODIGO", 36), C("Receita", "REO_DESCRICAO", 94), C("Previsão", "PREVISAO", 30, True),
           C("Arrecadado", "ARRECADADA", 30, True)]
LANC = [C("Código", "CODIGO_FORMATADO", 40), C("Receita", "REO_DESCRICAO", 110), C("Valor", "V_NOMES", 40, True)]
doc("Dem_Repasse_PASEP_Con.fr3", False, "DEMONSTRATIVO DO PASEP", ["Mês de repasse: [MES_REPASSE]"],
    [Part("cds_DemReceitas", REPASSE)], 179)
doc("Dem_Repasse_Camara_Con.fr3", False, "DEMONSTRATIVO DO REPASSE À CÂMARA MUNICIPAL",
    ["Constituição Federal, art. 29-A - Exercício de [ANO_ARREC]", "Mês de repasse: [MES_REPASSE]"],
    [Part("cds_DemReceitas", [C("Código", "REO_CODIGO", 36), C("Receita", "REO_DESCRICAO", 94),
                              C("8% da previsão", "PREVISAO", 30, True), C("Arrecadado", "ARRECADADA", 30, True)])], 180)
doc("Dem_Repasse_PASEP_Grupo.fr3", False, "DEMONSTRATIVO DO PASEP POR GRUPO", ["Mês de repasse: [MES_REPASSE]"],
    [Part("cds_DemReceitas", [C("Código", "REO_CODIGO", 40), C("Receita", "REO_DESCRICAO", 110),
                              C("Arrecadado", "ARRECADADA", 40, True)]),
     Part("cds_receita", LANC, title="Receitas da base"), Part("CDS_Retencao", LANC, title="Retenções")], 254)

# Equilibrium, estimates and the verification.
EQ_REC = [C("Código", "CODIGO", 30), C("Receita", "DESCRICAO", 94), C("Previsto", "V_PREVISTO", 32, True, False),
          C("No mês", "V_MES", 32, True, False), C("Acumulado", "V_ACUMULADO", 32, True, False)]
EQ_DESP = [C("Código", "CODIGO", 30), C("Despesa", "DESCRICAO", 94), C("Autorizado", "V_AUTORIZADO", 32, True, False),
           C("No mês", "V_MES", 32, True, False), C("Acumulado", "V_ACUMULADO", 32, True, False)]
doc("Equilibrio.fr3", False, "DEMONSTRATIVO DO EQUILÍBRIO ORÇAMENTÁRIO", ["Exercício de [Ano] - até [Mes2] - [VTIPO]"],
    [Part("frxDB_Receita", EQ_REC, title="Receitas", totals=False),
     Part("frxDB_Despesa", EQ_DESP, title="Despesas", totals=False)], 81)
DOCS["Equilibrio.fr3"][1]["bands"].append(
    {"name": "Grafico", "type": "reportSummary", "height": 80,
     "objects": [{"name": "GraficoEquilibrio", "type": "chart", "kind": "bar", "left": 20, "top": 4, "width": 150,
                  "height": 72, "dataset": "frxDB_Grafico", "category": "frxDB_Grafico.LEGENDA",
                  "title": "Receitas x Despesas",
                  "series": [{"name": "Acumulado", "value": "frxDB_Grafico.VALOR"}]}]})
MESES = ["Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"]
doc("EstimativaMensalDespesa.fr3", True, "ESTIMATIVA MENSAL DA DESPESA", ["Exercício de [Ano]"],
    [Part("CDS_Desp_Detal", [C("Red.", "DES_CODREDUZIDO", 10), C("Órgão", "ORGAO_UNIDADE", 14),
                             C("Funcional", "FUNCIONAL", 45)] +
          [C(m, f"REO_ESTMES{i}", 17, True) for i, m in enumerate(MESES, start=1)])], 104)
doc("EstimativaMensalReceita.fr3", True, "ESTIMATIVA MENSAL DA RECEITA", ["Exercício de [Ano]"],
    [Part("CDS_Sel_Receita", [C("Receita", "REO_CODIGO_FORMATADO", 24), C("Descrição", "REO_DESCRICAO", 45)] +
          [C(m, f"REO_ESTMES{i}", 17, True) for i, m in enumerate(MESES, start=1)])], 105)
doc("CotasFinanceirasMensal.fr3", True, "COTAS FINANCEIRAS MENSAIS", ["Exercício de [Ano]"],
    [Part("CDS_SelCotasFinanceiras", [C("Categoria", "CAT_CODREDUZIDO", 16), C("Descrição", "CAT_DESCRICAO", 37)] +
          [C(m, f"COTA{i}", 16, True) for i, m in enumerate(MESES, start=1)] + [C("Total", "TOTAL", 20, True)])], 106)
doc("Rel_BF_Verificacao.fr3", True, "VERIFICAÇÃO DO BALANÇO FINANCEIRO", ["Exercício de [Ano] - até [Mes2]"],
    [Part("frxDB_BF_VERIF", [C("Descrição", "DESCRICAO", 77), C("Débito anterior", "DEBANT", 25, True),
                             C("Crédito anterior", "CREDANT", 25, True), C("Débito no mês", "DEBMES", 25, True),
                             C("Crédito no mês", "CREDMES", 25, True), C("Débito acumulado", "DEBACUM", 25, True),
                             C("Crédito acumulado", "CREDACUM", 25, True), C("Saldo devedor", "DEBSALDO", 25, True),
                             C("Saldo credor", "CREDSALDO", 25, True)])], 109, consol=True)


def main():
    root = os.path.dirname(HERE)
    for name, (comment, tree) in DOCS.items():
        with open(os.path.join(root, "reports", "templates", name), "w", encoding="utf-8") as f:
            f.write(f"// {comment}\n// Written by tools/gen-legal-statements-templates.py.\n")
            f.write(json.dumps(tree, ensure_ascii=False, indent=1))
            f.write("\n")


if __name__ == "__main__":
    main()
