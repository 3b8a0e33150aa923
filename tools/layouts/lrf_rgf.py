# The lines of the current net revenue (receita corrente líquida, RCL) and of the personnel
# expense of the fiscal-management report (RGF annex 1), after the National Treasury's Manual de
# Demonstrativos Fiscais, 14th edition (exercise 2024): RREO annex 3 and RGF annex 1, over the
# revenue natures of the 2024 structure and the expense natures of Portaria Interministerial
# STN/SOF 163/2001. Read by tools/gen-layout-seed.py into 22_lrf_groups_rgf_lines.sql at build time.
# Each row: (code, title, level, bold, base, items, sum).
#
# RCL: every annex that needs the current net revenue reads these lines (RCL_DOZE_MESES sums
# them over the twelve months ending at the period's last month).
# RGF_PESSOAL: the gross personnel expense and what the Manual leaves out of it.

R, D = "RECEITA", "DESPESA"


def t(code, title, level, bold="N", base="", items="", soma="", dim=None):
    return (code, title, level, bold, base, items, soma, dim)


# The current revenue prints before its deductions (restitutions), which DEDUÇÕES (II) takes
# off on a line of its own, so the RCL is the same as from the net revenue.
BRUTA = "BRUTA"


RCL = [
    t("RCL_RC", "RECEITAS CORRENTES (I)", 1, "S",
      soma="RCL_IMP,RCL_CON,RCL_PAT,RCL_AGR,RCL_IND,RCL_SER,RCL_TRF,RCL_OUT"),
    t("RCL_IMP", "Impostos, Taxas e Contribuições de Melhoria", 2, "S",
      soma="RCL_IPTU,RCL_ISS,RCL_ITBI,RCL_IRRF,RCL_OIMP"),
    t("RCL_IPTU", "IPTU", 3, base=R, items="111250", dim=BRUTA),
    t("RCL_ISS", "ISS", 3, base=R, items="111451", dim=BRUTA),
    t("RCL_ITBI", "ITBI", 3, base=R, items="111253", dim=BRUTA),
    t("RCL_IRRF", "IRRF", 3, base=R, items="111303", dim=BRUTA),
    t("RCL_OIMP", "Outros Impostos, Taxas e Contribuições de Melhoria", 3, base=R,
      items="11,-111250,-111451,-111253,-111303", dim=BRUTA),
    t("RCL_CON", "Contribuições", 2, base=R, items="12", dim=BRUTA),
    t("RCL_PAT", "Receita Patrimonial", 2, "S", soma="RCL_APL,RCL_OPAT"),
    t("RCL_APL", "Rendimentos de Aplicação Financeira", 3, base=R, items="1321", dim=BRUTA),
    t("RCL_OPAT", "Outras Receitas Patrimoniais", 3, base=R, items="13,-1321", dim=BRUTA),
    t("RCL_AGR", "Receita Agropecuária", 2, base=R, items="14", dim=BRUTA),
    t("RCL_IND", "Receita Industrial", 2, base=R, items="15", dim=BRUTA),
    t("RCL_SER", "Receita de Serviços", 2, base=R, items="16", dim=BRUTA),
    t("RCL_TRF", "Transferências Correntes", 2, "S",
      soma="RCL_FPM,RCL_ICMS,RCL_IPVA,RCL_ITR,RCL_FUNDEB,RCL_OTRF"),
    t("RCL_FPM", "Cota-Parte do FPM", 3, base=R, items="171151", dim=BRUTA),
    t("RCL_ICMS", "Cota-Parte do ICMS", 3, base=R, items="172150", dim=BRUTA),
    t("RCL_IPVA", "Cota-Parte do IPVA", 3, base=R, items="172151", dim=BRUTA),
    t("RCL_ITR", "Cota-Parte do ITR", 3, base=R, items="171152", dim=BRUTA),
    t("RCL_FUNDEB", "Transferências do FUNDEB", 3, base=R, items="1751", dim=BRUTA),
    t("RCL_OTRF", "Outras Transferências Correntes", 3, base=R,
      items="17,-171151,-172150,-172151,-171152,-1751", dim=BRUTA),
    t("RCL_OUT", "Outras Receitas Correntes", 2, base=R, items="19", dim=BRUTA),
    t("RCL_DED", "DEDUÇÕES (II)", 1, "S", soma="RCL_RDED,RCL_CSERV,RCL_COMP,RCL_DFUNDEB"),
    t("RCL_RDED", "Deduções da Receita Corrente Realizada (restituições)", 2, base=R, items="1",
      dim="DEDUCAO"),
    t("RCL_CSERV", "Contribuição do Servidor para o Plano de Previdência", 2, base=R,
      items="121501"),
    t("RCL_COMP", "Compensação Financeira entre Regimes Previdenciários", 2, base=R,
      items="199903"),
    t("RCL_DFUNDEB", "Dedução de Receita para Formação do FUNDEB", 2, base=R, items="9"),
    t("RCL", "RECEITA CORRENTE LÍQUIDA (III) = (I - II)", 1, "S", soma="RCL_RC,-RCL_DED"),
    # The revenue items of this server carry no source, so the União's obligatory transfers of
    # the parliamentary amendments are not told apart: the lines print 0,00 (docs/REPORTS.md).
    t("RCL_EMIND", "(-) Transferências obrigatórias da União relativas às emendas individuais"
      " (art. 166-A, § 1º, da CF) (IV)", 2),
    t("RCL_EMBAN", "(-) Transferências obrigatórias da União relativas às emendas de bancada"
      " (art. 166, § 16, da CF) (V)", 2),
    t("RCL_END", "RECEITA CORRENTE LÍQUIDA AJUSTADA PARA CÁLCULO DOS LIMITES DE ENDIVIDAMENTO"
      " (VI) = (III - IV - V)", 1, "S", soma="RCL,-RCL_EMIND,-RCL_EMBAN"),
    t("RCL_PES", "RECEITA CORRENTE LÍQUIDA AJUSTADA PARA CÁLCULO DOS LIMITES DA DESPESA COM"
      " PESSOAL (VII) = (III - IV - V)", 1, "S", soma="RCL,-RCL_EMIND,-RCL_EMBAN"),
]

PESSOAL = [
    t("PES_BRUTA", "DESPESA BRUTA COM PESSOAL (I)", 1, "S", soma="PES_ATIVO,PES_INATIVO,PES_TERC"),
    t("PES_ATIVO", "Pessoal Ativo", 2, base=D, items="31,-319001,-319003,-319005"),
    t("PES_INATIVO", "Pessoal Inativo e Pensionistas", 2, base=D, items="319001,319003,319005"),
    t("PES_TERC", "Outras despesas de pessoal decorrentes de contratos de terceirização ou de"
      " contratação de forma indireta (§ 1º do art. 18 da LRF)", 2, base=D, items="339034"),
    t("PES_NCOMP", "DESPESAS NÃO COMPUTADAS (II) (§ 1º do art. 19 da LRF)", 1, "S",
      soma="PES_INDEN,PES_JUDIC,PES_DEA,PES_VINC"),
    t("PES_INDEN", "Indenizações por Demissão e Incentivos à Demissão Voluntária", 2, base=D,
      items="319094"),
    t("PES_JUDIC", "Decorrentes de Decisão Judicial de período anterior ao da apuração", 2,
      base=D, items="319091"),
    t("PES_DEA", "Despesas de Exercícios Anteriores de período anterior ao da apuração", 2,
      base=D, items="319092"),
    # The inactive paid from the pension regime's own revenue are a nature and a source at once,
    # which one line of the evaluator does not combine: the line prints 0,00 (docs/REPORTS.md).
    t("PES_VINC", "Inativos e Pensionistas com Recursos Vinculados", 2),
    t("PES_LIQ", "DESPESA LÍQUIDA COM PESSOAL (III) = (I - II)", 1, "S",
      soma="PES_BRUTA,-PES_NCOMP"),
]

# RGF_DIVIDA: the consolidated debt (RGF annex 2) from the journal's balances of the PCASP
# liabilities (credit less debit) and what is deducted from it: the cash of the financial
# assets less the restos a pagar processados (those carried and the exercise's liquidated and
# not paid), never below zero, and the other financial assets.
P, RP = "PCASP", "RESTOS_P"
DIVIDA = [
    t("DC", "DÍVIDA CONSOLIDADA - DC (I)", 1, "S", soma="DC_EMP,DC_FIN,DC_OUT"),
    t("DC_EMP", "Empréstimos", 2, base=P, items="2121,2122,2221,2222"),
    t("DC_FIN", "Financiamentos", 2, base=P, items="2123,2124,2223,2224"),
    # Instalment plans, court-ordered debts and the other debts are not told apart by the
    # accounts the events of this server post to: the line prints 0,00 (docs/REPORTS.md).
    t("DC_OUT", "Parcelamento e Renegociação de Dívidas, Precatórios e Outras Dívidas", 2),
    t("DED", "DEDUÇÕES (II)", 1, "S", soma="DED_CAIXA,DED_HAVERES"),
    t("DED_CAIXA", "Disponibilidade de Caixa", 2, "S", soma="DED_BRUTA,-DED_RPP"),
    t("DED_BRUTA", "Disponibilidade de Caixa Bruta", 3, base=P, items="111"),
    t("DED_RPP", "(-) Restos a Pagar Processados", 3, soma="DED_RPP_ANT,DED_LIQ,-DED_PAGO"),
    t("DED_HAVERES", "Demais Haveres Financeiros", 2, base=P, items="114"),
    t("DCL", "DÍVIDA CONSOLIDADA LÍQUIDA (DCL) (III) = (I - II)", 1, "S", soma="DC,-DED"),
]
# Beside it, not part of the debt: the restos a pagar não processados outstanding.

# RGF_OPERACOES: the credit operations of the exercise (RGF annex 4), the revenue of category
# 2.1 realised; the anticipation of budget revenue is no budget revenue and no extra-budget type
# of this server marks it: its line prints 0,00 (docs/REPORTS.md).
OPERACOES = [
    t("OPC", "OPERAÇÕES DE CRÉDITO SUJEITAS AO LIMITE PARA FINS DE CONTRATAÇÃO (I)", 1, "S",
      soma="OPC_MOB,OPC_INT,OPC_EXT"),
    t("OPC_MOB", "Mobiliária", 2),
    t("OPC_INT", "Contratual Interna", 2, base=R, items="211"),
    t("OPC_EXT", "Contratual Externa", 2, base=R, items="212"),
    t("ARO", "OPERAÇÕES DE CRÉDITO POR ANTECIPAÇÃO DA RECEITA ORÇAMENTÁRIA (II)", 1, "S"),
]

ROWS = []
for dem, lines in (("RCL", RCL), ("RGF_PESSOAL", PESSOAL), ("RGF_DIVIDA", DIVIDA),
                   ("RGF_OPERACOES", OPERACOES)):
    for i, (code, title, level, bold, base, items, soma, dim) in enumerate(lines, 1):
        ROWS.append(line(dem, i * 10, code, title, level, bold, "N", base,
                         dim or ("CONTA" if base == P else "NATUREZA"), items, soma,
                         "S" if code == "DED_CAIXA" else "N", "C" if code.startswith("DC_") else
                         ("D" if base == P else None)))
# The restos processados deducted: those carried (outstanding), and the exercise's expense
# liquidated less paid up to the period's end; computed, not printed.
for i, (code, base, items, fig) in enumerate((("DED_RPP_ANT", RP, "3,4", 6), ("DED_LIQ", D, "3,4", 6),
                                              ("DED_PAGO", D, "3,4", 8)), 1):
    ROWS.append(line("RGF_DIVIDA", 900 + i, code, code, 3, "N", "S", base, "NATUREZA", items,
                     figura=fig))
ROWS.append(line("RGF_DIVIDA", 1000, "RPNP", "Restos a Pagar Não Processados", 2, "N", "N",
                 "RESTOS_NP", "NATUREZA", "3,4", figura=6))
