#!/usr/bin/env python3
"""Writes the templates of the fiscal-responsibility annexes into a folder (the build's
templates folder): one child of Padrao/frxAnexoLRF.fr3 per annex, from the table below.

An annex line names its file, its title, the captions of its groups (None: the parent's tables
without captions, one per group the print opened) and, for the annexes of fixed layout, the
datasets its tables read. A variant line names its file and the file it varies (its parent);
it may give captions of its own (a new layout of the groups).

    python3 tools/gen-lrf-annex-templates.py <folder>
"""
import json
import os
import sys

RREO = "RELATÓRIO RESUMIDO DA EXECUÇÃO ORÇAMENTÁRIA"
RGF = "RELATÓRIO DE GESTÃO FISCAL"


def G(*captions):
    return list(captions)


# The captions of annexes whose groups this server ships: the quadros of their table.
def shipped(table, name):
    import runpy
    here = os.path.dirname(os.path.abspath(__file__))
    quadros = runpy.run_path(os.path.join(here, "layouts", table), init_globals={"line": lambda *a, **k: None})[name]
    return [caption for caption, _, _ in quadros]


# (file, title, captions, datasets): datasets None reads Cds_grupo1 ... in the captions' order.
ANNEXES = [
    # RREO and RGF annexes read by groups.
    ("Rel_LRF_RREO_ANEXO4", RREO + " - ANEXO 4 - DEMONSTRATIVO DAS RECEITAS E DESPESAS PREVIDENCIÁRIAS", None, None),
    ("Rel_LRF_RREO_ANEXO6", RREO + " - ANEXO 6 - DEMONSTRATIVO DOS RESULTADOS PRIMÁRIO E NOMINAL",
     G("RECEITAS PRIMÁRIAS", "DESPESAS PRIMÁRIAS", "RESULTADO PRIMÁRIO - ACIMA DA LINHA",
       "JUROS NOMINAIS - ACIMA DA LINHA", "RESULTADO NOMINAL - ACIMA DA LINHA",
       "DÍVIDA CONSOLIDADA LÍQUIDA", "RESULTADO NOMINAL - ABAIXO DA LINHA", "AJUSTE METODOLÓGICO",
       "RESULTADO PRIMÁRIO - ABAIXO DA LINHA", "META DE RESULTADO PRIMÁRIO (LDO)",
       "META DE RESULTADO NOMINAL (LDO)", "INFORMAÇÕES ADICIONAIS"), None),
    ("Rel_LRF_RREO_ANEXO8", RREO + " - ANEXO 8 - DEMONSTRATIVO DAS RECEITAS E DESPESAS COM MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO",
     shipped("lrf_mde_asps.py", "ANEXO8"), None),
    ("Rel_LRF_RREO_ANEXO9", RREO + " - ANEXO 9 - DEMONSTRATIVO DAS RECEITAS DE OPERAÇÕES DE CRÉDITO E DESPESAS DE CAPITAL",
     G("RECEITAS DE OPERAÇÕES DE CRÉDITO", "DESPESAS DE CAPITAL", "RESULTADO PARA APURAÇÃO DA REGRA DE OURO"), None),
    ("Rel_LRF_RREO_ANEXO12", RREO + " - ANEXO 12 - DEMONSTRATIVO DAS RECEITAS E DESPESAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE",
     shipped("lrf_mde_asps.py", "ANEXO12"), None),
    ("Rel_LRF_RREO_ANEXO13", RREO + " - ANEXO 13 - DEMONSTRATIVO DAS PARCERIAS PÚBLICO-PRIVADAS",
     G("IMPACTO DAS CONTRATAÇÕES DE PPP", "DESPESAS DE CARÁTER CONTINUADO DERIVADAS DE PPP CONTRATADAS"), None),
    ("Rel_LRF_RREO_ANEXO21", RREO + " - ANEXO 21 - DEMONSTRATIVO COMPLEMENTAR", None, None),
    ("Rel_LRF_RGF_ANEXO2", RGF + " - ANEXO 2 - DEMONSTRATIVO DA DÍVIDA CONSOLIDADA LÍQUIDA",
     G("DÍVIDA CONSOLIDADA", "DEDUÇÕES", "OUTROS VALORES NÃO INTEGRANTES DA DC"), None),
    ("Rel_LRF_RGF_ANEXO4", RGF + " - ANEXO 4 - DEMONSTRATIVO DAS OPERAÇÕES DE CRÉDITO",
     G("OPERAÇÕES DE CRÉDITO", "APURAÇÃO DO CUMPRIMENTO DOS LIMITES", "OUTRAS OPERAÇÕES"), None),
    ("Rel_LRF_RGF_ANEXO5", RGF + " - ANEXO 5 - DEMONSTRATIVO DA DISPONIBILIDADE DE CAIXA E DOS RESTOS A PAGAR", None, None),
    # RREO and RGF annexes of fixed layout.
    ("Rel_RREO_Anexo_I", RREO + " - ANEXO 1 - BALANÇO ORÇAMENTÁRIO",
     G("RECEITAS", "DESPESAS"), ["frxDB_SelBalOrc_Rec", "frxDB_SelBalOrc_Desp"]),
    ("Rel_RREO_Anexo_I_2015", RREO + " - ANEXO 1 - BALANÇO ORÇAMENTÁRIO",
     G("RECEITAS", "DESPESAS", "RECEITAS INTRAORÇAMENTÁRIAS", "DESPESAS INTRAORÇAMENTÁRIAS"),
     ["frxDB_SelBalOrc_Rec", "frxDB_SelBalOrc_Desp", "frx_SelBalOrc_RecG3", "frx_SelBalOrc_DespG4"]),
    ("Rel_RREO_Anexo_III", RREO + " - ANEXO 3 - DEMONSTRATIVO DA RECEITA CORRENTE LÍQUIDA",
     G("RECEITA CORRENTE LÍQUIDA"), ["frxDB_Receita"]),
    ("Rel_RREO_Anexo_XIV", RREO + " - ANEXO 11 - DEMONSTRATIVO DA RECEITA DE ALIENAÇÃO DE ATIVOS E APLICAÇÃO DOS RECURSOS",
     G("RECEITAS DE ALIENAÇÃO DE ATIVOS", "APLICAÇÃO DOS RECURSOS", "SALDO FINANCEIRO A APLICAR"),
     ["frxDB_SelDem_Alien_Bens", "frxDB_SelDem_Alien_Bens2", "frxDB_SelDem_Alien_Bens3"]),
    ("Rel_RREO_Anexo_XIV_BIM_2015", RREO + " - ANEXO 14 - DEMONSTRATIVO SIMPLIFICADO DO RELATÓRIO RESUMIDO DA EXECUÇÃO ORÇAMENTÁRIA",
     G("BALANÇO ORÇAMENTÁRIO", "DESPESAS POR FUNÇÃO/SUBFUNÇÃO", "RECEITA CORRENTE LÍQUIDA - RCL",
       "RECEITAS E DESPESAS DOS REGIMES DE PREVIDÊNCIA", "RESULTADOS NOMINAL E PRIMÁRIO",
       "RESTOS A PAGAR", "DESPESAS COM MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO",
       "RECEITAS DE OPERAÇÕES DE CRÉDITO E DESPESAS DE CAPITAL",
       "PROJEÇÃO ATUARIAL DOS REGIMES DE PREVIDÊNCIA", "RECEITA DA ALIENAÇÃO DE ATIVOS E APLICAÇÃO DOS RECURSOS",
       "DESPESAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE", "DESPESAS DE CARÁTER CONTINUADO DERIVADAS DE PPP"),
     ["CDS_Balr", "CDS_Funcao", "CDS_RCL", "CDS_PREVIDENCIA", "CDS_Resultado", "cds_resto", "cds_ensino",
      "cds_operacao", "CDS_Projecao", "CDS_Alienacao", "cds_saude", "cds_ppp"]),
    ("REL_RGF_Anexo_I", RGF + " - ANEXO 1 - DEMONSTRATIVO DA DESPESA COM PESSOAL",
     G("DESPESA COM PESSOAL", "APURAÇÃO DO CUMPRIMENTO DO LIMITE LEGAL"),
     ["frxDBRGF_Anexo_I", "frxDBRGF_Anexo_I_G2"]),
    ("Rel_RGF_Anexo_VI", RGF + " - ANEXO 6 - DEMONSTRATIVO SIMPLIFICADO DO RELATÓRIO DE GESTÃO FISCAL",
     G("DESPESA COM PESSOAL", "[GRUPO_DESCRICAO]", "GARANTIAS DE VALORES", "OPERAÇÕES DE CRÉDITO",
       "RESTOS A PAGAR", "LIMITES"),
     ["frxDBAnexo_VI", "frxDBGrupo2", "frxDBGrupo3", "frxDBGrupo4", "frxDBGrupo5", "frxDBGrupo6"]),
    # SIOPE.
    ("Rel_SIOPE_ANEXO1", "SIOPE - ANEXO 1 - DEMONSTRATIVO DAS RECEITAS E DESPESAS COM EDUCAÇÃO", None, None),
    ("Rel_SIOPE_ANEXO2", "SIOPE - ANEXO 2 - REMUNERAÇÃO DOS PROFISSIONAIS DA EDUCAÇÃO", None, None),
]

# The period line of the annexes that print another than "M1 a M2 de <exercise>".
PERIODS = {
    "REL_RGF_Anexo_I": "[ULTIMO]: [MES_I]/[ANO_I] a [MES_F]/[ANO_F] - Poder [PODER] [CAMARA]",
}
# The RREO's period names its bimester (1 to 6), the one that ends in the period's last month.
RREO_PERIOD = "[M1] a [M2] de [Ano] - [(MES_AUX + 1) div 2]º bimestre"

# The column heads of the annexes whose fields carry short names (a field's own name, "_" as a
# blank, elsewhere).
RREO_ANEXO_I_TITLES = {
    "COLUNA__PREVISAO_INICIAL": "Previsão Inicial", "COLUNA__PREVISAO_ATUALIZADA": "Previsão Atualizada (a)",
    "COLUNA__NO_BIMESTRE": "Realizadas no Bimestre (b)", "COLUNA__PERC_B_A": "% (b/a)",
    "COLUNA__ATE_BIMESTRE": "Realizadas até o Bimestre (c)", "COLUNA__PERC_C_A": "% (c/a)",
    "COLUNA__SALDO": "Saldo (a-c)",
    "COLUNA__DOTACAO_INICIAL": "Dotação Inicial (d)", "COLUNA__DOTACAO_ATUALIZADA": "Dotação Atualizada (e)",
    "COLUNA__EMPENHADAS_BIMESTRE": "Empenhadas no Bimestre", "COLUNA__EMPENHADAS_ATE": "Empenhadas até o Bimestre (f)",
    "COLUNA__SALDO_EMPENHO": "Saldo (g) = (e-f)", "COLUNA__LIQUIDADAS_BIMESTRE": "Liquidadas no Bimestre",
    "COLUNA__LIQUIDADAS_ATE": "Liquidadas até o Bimestre (h)", "COLUNA__SALDO_LIQUIDACAO": "Saldo (i) = (e-h)",
    "COLUNA__PAGAS_ATE": "Pagas até o Bimestre (j)",
    "COLUNA__RESTOS_NAO_PROCESSADOS": "Inscritas em RP Não Processados (k)",
}
RREO_TITLES = {
    "COLUNA__PREVISAO_ATUALIZADA": "Previsão Atualizada", "COLUNA__RECEITAS_REALIZADAS": "Receitas Realizadas até o Bimestre",
    "COLUNA__DOTACAO_ATUALIZADA": "Dotação Atualizada", "COLUNA__EMPENHADAS": "Despesas Empenhadas até o Bimestre",
    "COLUNA__LIQUIDADAS": "Despesas Liquidadas até o Bimestre", "COLUNA__PAGAS": "Despesas Pagas até o Bimestre",
    "COLUNA__ATE_BIMESTRE": "Até o Bimestre", "COLUNA__EXERCICIO_ANTERIOR": "Em 31/Dez do Exercício Anterior",
    "COLUNA__SALDO_NAO_REALIZADO": "Saldo não Realizado", "COLUNA__SALDO_NAO_EXECUTADO": "Saldo não Executado",
    "COLUNA__PREVISTO": "Previsão - Dotação", "COLUNA__REALIZADO": "Realizadas - Empenhadas",
    "COLUNA__PREVISAO_INICIAL": "Previsão Inicial", "COLUNA__DOTACAO_INICIAL": "Dotação Inicial",
    "COLUNA__REGISTROS_DO_EXERCICIO": "Registros do Exercício",
    "COLUNA__EXERCICIO_CORRENTE": "Exercício Corrente", "COLUNA__SALDO": "Saldo",
}
# The RREO's column heads take up to three lines.
RREO_STYLE = {"rowHeight": 4.5, "headerHeight": 11, "headerFont": {"bold": True},
              "totalFont": {"bold": True}}
# RREO annex 3 heads its months by name, the twelve ending at the period's last month (the
# print's variables COLUNA_MES1, the Manual's MR-11, to COLUNA_MES12, its MR); its fourteen
# figures keep up to 999.999.999,99 on one line in a smaller face.
RCL_TITLES = dict({"COLUNA__MR-%d" % (12 - i) if i < 12 else "COLUNA__MR": "[COLUNA_MES%d]" % i
                   for i in range(1, 13)}, **{"COLUNA__TOTAL": "TOTAL", "COLUNA__PREVISÃO": "PREVISÃO"})
TABLE_OPTIONS = {
    "Rel_RREO_Anexo_III": {"font": {"size": 6.5}, "shares": {"text": 4, "number": 2}},
}
TITLES = {
    "Rel_RREO_Anexo_III": RCL_TITLES,
    "Rel_LRF_RREO_ANEXO4": RREO_TITLES,
    "Rel_LRF_RREO_ANEXO6": RREO_TITLES,
    "Rel_LRF_RREO_ANEXO13": RREO_TITLES,
    "Rel_RREO_Anexo_XIV": RREO_TITLES,
    "Rel_RREO_Anexo_XIV_BIM_2015": RREO_TITLES,
    "Rel_LRF_RREO_ANEXO9": RREO_TITLES,
    "Rel_RREO_Anexo_I": RREO_ANEXO_I_TITLES,
    "Rel_RREO_Anexo_I_2015": RREO_ANEXO_I_TITLES,
}

# (file, the file it varies, captions or None to keep its parent's).
VARIANTS = [
    ("Rel_LRF_RREO_ANEXO4_v1", "Rel_LRF_RREO_ANEXO4", None),
    ("Rel_LRF_RREO_ANEXO4_v2", "Rel_LRF_RREO_ANEXO4",
     G("RECEITAS PREVIDENCIÁRIAS - RPPS (PLANO PREVIDENCIÁRIO)",
       "DESPESAS PREVIDENCIÁRIAS - RPPS (PLANO PREVIDENCIÁRIO)",
       "RESULTADO PREVIDENCIÁRIO - RPPS (PLANO PREVIDENCIÁRIO)",
       "RECURSOS RPPS ARRECADADOS EM EXERCÍCIOS ANTERIORES", "RESERVA ORÇAMENTÁRIA DO RPPS",
       "APORTES DE RECURSOS PARA O PLANO PREVIDENCIÁRIO DO RPPS",
       "BENS E DIREITOS DO RPPS (PLANO PREVIDENCIÁRIO)",
       "RECEITAS PREVIDENCIÁRIAS - RPPS (PLANO FINANCEIRO)",
       "DESPESAS PREVIDENCIÁRIAS - RPPS (PLANO FINANCEIRO)",
       "RESULTADO PREVIDENCIÁRIO - RPPS (PLANO FINANCEIRO)",
       "APORTES DE RECURSOS PARA O PLANO FINANCEIRO DO RPPS",
       "BENS E DIREITOS DO RPPS (PLANO FINANCEIRO)", "BENEFÍCIOS MANTIDOS PELO TESOURO",
       "RECEITAS DA ADMINISTRAÇÃO DO RPPS", "DESPESAS DA ADMINISTRAÇÃO DO RPPS",
       "RESULTADO DA ADMINISTRAÇÃO DO RPPS", "BENS E DIREITOS DA ADMINISTRAÇÃO DO RPPS",
       "INFORMAÇÕES ADICIONAIS", "NOTAS")),
    ("Rel_LRF_RREO_ANEXO6_V1", "Rel_LRF_RREO_ANEXO6", None),
    ("Rel_LRF_RREO_ANEXO8_v2", "Rel_LRF_RREO_ANEXO8", None),
    ("Rel_LRF_RREO_ANEXO8_v3", "Rel_LRF_RREO_ANEXO8", None),
    ("Rel_LRF_RREO_ANEXO12_6BIM", "Rel_LRF_RREO_ANEXO12", None),
    ("Rel_LRF_RREO_ANEXO13_V1", "Rel_LRF_RREO_ANEXO13", None),
    ("Rel_LRF_RGF_ANEXO2_QD", "Rel_LRF_RGF_ANEXO2", None),
    ("Rel_LRF_RGF_ANEXO4_QD", "Rel_LRF_RGF_ANEXO4", None),
    ("Rel_LRF_RGF_ANEXO5_CM", "Rel_LRF_RGF_ANEXO5", None),
    ("REL_RGF_Anexo_I_2015", "REL_RGF_Anexo_I", None),
    ("REL_RGF_Anexo_I_DET", "REL_RGF_Anexo_I",
     G("DESPESA COM PESSOAL", "DESPESA BRUTA COM PESSOAL", "APURAÇÃO DO CUMPRIMENTO DO LIMITE LEGAL")),
    ("REL_RGF_Anexo_I_DET_2022", "REL_RGF_Anexo_I",
     G("DESPESA COM PESSOAL", "DESPESA BRUTA COM PESSOAL", "DESPESAS NÃO COMPUTADAS",
       "APURAÇÃO DO CUMPRIMENTO DO LIMITE LEGAL", "LIMITES")),
    ("Rel_RGF_Anexo_VI_2015", "Rel_RGF_Anexo_VI", None),
]

# The annual-accounts XML annexes of the audit court: number and variants.
XML = [
    (4, ["_v1", "_v2"]), (5, []), (6, []), (7, []), (8, []), (9, ["_v2"]), (10, []), (11, []),
    (12, ["_2016", "_v1"]), (13, ["_v1"]), (14, ["_v1"]), (15, []), (16, []), (17, ["_v1"]),
    (18, []), (19, []), (20, ["_v2"]), (21, ["_v2"]), (22, ["_v2", "_v3"]), (23, ["_v2", "_v3"]),
    (24, ["_v2", "_v3"]), (25, []), (26, []), (27, []), (28, []),
    (29, ["_v2", "_v3", "_v4", "_v5"]), (30, ["_v2", "_v3", "_v4", "_v5"]), (31, ["_v1", "_v2"]),
    (32, ["_v1", "_v2"]), (33, []), (34, ["_v1"]), (35, ["_v1", "_v2"]),
    (38, ["_v2", "_v3", "_v4"]), (39, ["_v1", "_v2"]), (40, []), (41, []), (42, []), (43, []),
    (44, []), (45, ["_v1"]), (46, ["_v1"]), (47, []), (48, []), (49, ["_v2"]),
    (50, ["_v1", "_v2"]), (51, []), (52, []), (53, ["_v2", "_v3"]), (54, []), (70, []),
    (188, ["_v1", "_v2"]), (189, []), (247, []),
]


# The annexes that are the DCASP's own statements name them under the MCASP's titles (Part V),
# after the court's number and before its framing.
XML_STATEMENTS = {
    12: "BALANÇO ORÇAMENTÁRIO", 13: "BALANÇO FINANCEIRO", 14: "BALANÇO PATRIMONIAL",
    15: "DEMONSTRAÇÃO DAS VARIAÇÕES PATRIMONIAIS",
    18: "DEMONSTRAÇÃO DAS MUTAÇÕES DO PATRIMÔNIO LÍQUIDO", 19: "DEMONSTRAÇÃO DOS FLUXOS DE CAIXA",
}


def tables(captions, datasets, titles=None, options=None):
    out = []
    for i, caption in enumerate(captions):
        table = {"dataset": datasets[i] if datasets else "Cds_grupo%d" % (i + 1), "columns": "fields",
                 "grid": True, "titles": dict({"DESCRICAO": "Descrição"}, **(titles or {}))}
        table.update(options or {})
        if caption:
            table["caption"] = caption
        out.append(table)
    return out


def child(parent, comment, title=None, captions=None, datasets=None, period=None, titles=None,
          options=None):
    tree = {"format": "torvane-report/1", "parent": parent}
    if title:
        objects = [{"name": "Titulo", "text": title}]
        if period:
            objects.append({"name": "Periodo", "text": period})
        tree["bands"] = [{"name": "TituloAnexo", "objects": objects}]
    if captions:
        tree["tables"] = tables(captions, datasets, titles, options)
        if titles:
            tree["tableStyle"] = RREO_STYLE
    return "// " + comment + "\n// Written by tools/gen-lrf-annex-templates.py.\n" + \
        json.dumps(tree, ensure_ascii=False, indent=1) + "\n"


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    files = {}
    for name, title, captions, datasets in ANNEXES:
        files[name] = child("Padrao/frxAnexoLRF.fr3", "The annex " + name + ".", title, captions,
                            datasets, PERIODS.get(name, RREO_PERIOD if title.startswith(RREO) else None),
                            TITLES.get(name), TABLE_OPTIONS.get(name))
    datasets_of = {name: datasets for name, _, _, datasets in ANNEXES}
    for name, base, captions in VARIANTS:
        datasets = datasets_of[base]
        if captions and datasets:
            # A new layout reads its further groups under the base's naming: frxDB..._G<n>.
            datasets = [datasets[i] if i < len(datasets) else datasets[0] + "_G%d" % (i + 1)
                        for i in range(len(captions))]
        files[name] = child(base + ".fr3", "A variant of " + base + ".", None, captions, datasets,
                            titles=TITLES.get(base))
    for number, variants in XML:
        base = "Rel_BG_XML%d" % number
        statement = XML_STATEMENTS.get(number)
        title = "ANEXO %d - %sPRESTAÇÃO DE CONTAS ANUAL (TCE-MS)" % (
            number, statement + " - " if statement else "")
        files[base] = child("Padrao/frxAnexoLRF.fr3", "Annual-accounts annex %d." % number, title)
        for variant in variants:
            files[base + variant] = child(base + ".fr3", "A variant of " + base + ".")
    for name, text in files.items():
        with open(os.path.join(folder, name + ".fr3"), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
