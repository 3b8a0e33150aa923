# The lines of the RREO (Relatório Resumido da Execução Orçamentária) after the National
# Treasury's Manual de Demonstrativos Fiscais, 14th edition (exercise 2024), over the revenue and
# expense natures (Portaria Interministerial STN/SOF 163/2001, revenue origins of the 2018
# structure). Read by tools/gen-layout-seed.py into 22_lrf_groups_rreo_lines.sql at build time.
# Each row: (code, title, level, bold, base, items, sum, positive, hidden, figure, side).

R, D, P, NP, PR = "RECEITA", "DESPESA", "PCASP", "RESTOS_NP", "RESTOS_P"
TODA_RECEITA = "1,2,7,8"
TODA_DESPESA = "3,4,7,9"
INTRA = "3191,3291,3391,4491,4591,4691"


def t(code, title, level, bold="N", base="", items="", soma="", pos="N", hidden="N", fig=None,
      lado=None, dim=None):
    return (code, title, level, bold, base, items, soma, pos, hidden, fig, lado, dim)


# Annex 1, the budget balance: revenue by category and origin (the taxes by kind), the
# intra-budget revenue, refinancing and the deficit; the same lines and codes as the Balanço
# Orçamentário's, so that both close on the same totals.
RREO1_RECEITA = [
    t("RI", "RECEITAS (EXCETO INTRA-ORÇAMENTÁRIAS) (I)", 1, "S", soma="RC,RK"),
    t("RC", "RECEITAS CORRENTES", 2, "S", soma="R11,R12,R13,R14,R15,R16,R17,R19"),
    t("R11", "Impostos, Taxas e Contribuições de Melhoria", 3, soma="R111,R112,R113"),
    t("R111", "Impostos", 4, base=R, items="111"),
    t("R112", "Taxas", 4, base=R, items="112"),
    t("R113", "Contribuições de Melhoria", 4, base=R, items="113"),
    t("R12", "Contribuições", 3, base=R, items="12"),
    t("R13", "Receita Patrimonial", 3, base=R, items="13"),
    t("R14", "Receita Agropecuária", 3, base=R, items="14"),
    t("R15", "Receita Industrial", 3, base=R, items="15"),
    t("R16", "Receita de Serviços", 3, base=R, items="16"),
    t("R17", "Transferências Correntes", 3, base=R, items="17"),
    t("R19", "Outras Receitas Correntes", 3, base=R, items="19"),
    t("RK", "RECEITAS DE CAPITAL", 2, "S", soma="R21,R22,R23,R24,R29"),
    t("R21", "Operações de Crédito", 3, base=R, items="21"),
    t("R22", "Alienação de Bens", 3, base=R, items="22"),
    t("R23", "Amortização de Empréstimos", 3, base=R, items="23"),
    t("R24", "Transferências de Capital", 3, base=R, items="24"),
    t("R29", "Outras Receitas de Capital", 3, base=R, items="25,26,27,28,29"),
    t("RII", "RECEITAS (INTRA-ORÇAMENTÁRIAS) (II)", 1, "S", base=R, items="7,8"),
    t("RIII", "SUBTOTAL DAS RECEITAS (III) = (I + II)", 1, "S", soma="RI,RII"),
    t("RIV", "OPERAÇÕES DE CRÉDITO / REFINANCIAMENTO (IV)", 1, "S", soma="RIV1,RIV2"),
    t("RIV1", "Operações de Crédito Internas", 2),
    t("RIV2", "Operações de Crédito Externas", 2),
    t("RV", "SUBTOTAL COM REFINANCIAMENTO (V) = (III + IV)", 1, "S", soma="RIII,RIV"),
    t("XR", "Receita realizada", 1, base=R, items=TODA_RECEITA, hidden="S", fig=4),
    t("XD", "Despesa empenhada", 1, base=D, items=TODA_DESPESA, hidden="S", fig=4),
    t("DEF", "DÉFICIT (VI)", 1, "S", soma="XD,-XR", pos="S"),
    t("TOT", "TOTAL (VII) = (V + VI)", 1, "S", soma="RV"),
    # As in the Balanço Orçamentário: the balances of earlier exercises used for additional
    # credits (from the decrees, in the column up to the bimester), then the revenue before its
    # deductions, the deductions and the net revenue.
    t("SEA", "SALDOS DE EXERCÍCIOS ANTERIORES (UTILIZADOS PARA CRÉDITOS ADICIONAIS)", 1, "S"),
    t("SEA1", "Superávit Financeiro", 2),
    t("SEA2", "Reabertura de Créditos Adicionais", 2),
    t("RBRU", "RECEITA REALIZADA BRUTA", 1, "S", base=R, items=TODA_RECEITA, dim="BRUTA"),
    t("RDED", "(-) DEDUÇÕES DA RECEITA REALIZADA", 1, "S", base=R, items=TODA_RECEITA,
      dim="DEDUCAO"),
    t("RLIQ", "RECEITA REALIZADA LÍQUIDA", 1, "S", soma="RBRU,-RDED"),
]

RREO1_DESPESA = [
    t("DVIII", "DESPESAS (EXCETO INTRA-ORÇAMENTÁRIAS) (VIII)", 1, "S", soma="DC,DK,D9,D7"),
    t("DC", "DESPESAS CORRENTES", 2, "S", soma="D31,D32,D33"),
    t("D31", "Pessoal e Encargos Sociais", 3, base=D, items="31,-3191"),
    t("D32", "Juros e Encargos da Dívida", 3, base=D, items="32,-3291"),
    t("D33", "Outras Despesas Correntes", 3, base=D, items="33,-3391"),
    t("DK", "DESPESAS DE CAPITAL", 2, "S", soma="D44,D45,D46"),
    t("D44", "Investimentos", 3, base=D, items="44,-4491"),
    t("D45", "Inversões Financeiras", 3, base=D, items="45,-4591"),
    t("D46", "Amortização da Dívida", 3, base=D, items="46,-4691"),
    t("D9", "RESERVA DE CONTINGÊNCIA", 2, "S", base=D, items="9"),
    t("D7", "RESERVA DO RPPS", 2, "S", base=D, items="7"),
    t("DIX", "DESPESAS (INTRA-ORÇAMENTÁRIAS) (IX)", 1, "S", base=D, items=INTRA),
    t("DX", "SUBTOTAL DAS DESPESAS (X) = (VIII + IX)", 1, "S", soma="DVIII,DIX"),
    t("DXI", "AMORTIZAÇÃO DA DÍVIDA / REFINANCIAMENTO (XI)", 1, "S", soma="DXI1,DXI2"),
    t("DXI1", "Amortização da Dívida Interna", 2),
    t("DXI2", "Amortização da Dívida Externa", 2),
    t("DXII", "SUBTOTAL COM REFINANCIAMENTO (XII) = (X + XI)", 1, "S", soma="DX,DXI"),
    t("XR", "Receita realizada", 1, base=R, items=TODA_RECEITA, hidden="S", fig=4),
    t("XD", "Despesa empenhada", 1, base=D, items=TODA_DESPESA, hidden="S", fig=4),
    t("SUP", "SUPERÁVIT (XIII)", 1, "S", soma="XR,-XD", pos="S"),
    t("TOT", "TOTAL (XIV) = (XII + XIII)", 1, "S", soma="DXII"),
]

# The detail tables of the intra-budget revenue and expense under the balance.
RREO1_RECEITA_INTRA = [
    t("RII", "RECEITAS (INTRA-ORÇAMENTÁRIAS) (II)", 1, "S", soma="R7,R8"),
    t("R7", "RECEITAS CORRENTES", 2, base=R, items="7"),
    t("R8", "RECEITAS DE CAPITAL", 2, base=R, items="8"),
]

RREO1_DESPESA_INTRA = [
    t("DIX", "DESPESAS (INTRA-ORÇAMENTÁRIAS) (IX)", 1, "S", soma="DC,DK"),
    t("DC", "DESPESAS CORRENTES", 2, "S", soma="D31,D32,D33"),
    t("D31", "Pessoal e Encargos Sociais", 3, base=D, items="3191"),
    t("D32", "Juros e Encargos da Dívida", 3, base=D, items="3291"),
    t("D33", "Outras Despesas Correntes", 3, base=D, items="3391"),
    t("DK", "DESPESAS DE CAPITAL", 2, "S", soma="D44,D45,D46"),
    t("D44", "Investimentos", 3, base=D, items="4491"),
    t("D45", "Inversões Financeiras", 3, base=D, items="4591"),
    t("D46", "Amortização da Dívida", 3, base=D, items="4691"),
]

# Annex 6, the primary and nominal results above the line: the primary revenue (without the
# financial investments' yield, credit operations, loans repaid and asset sales), the primary
# expense (without interest, debt amortisation and the loans granted), both without the
# intra-budget natures; the result is the revenue realised less what was paid, the restos paid
# included.
RENDIMENTOS = "1321"
PRIMARIA_CORRENTE = "1,-%s" % RENDIMENTOS
PRIMARIA_CAPITAL = "2,-21,-22,-23"
DESPESA_PRIMARIA = "31,-3191,33,-3391,44,-4491,45,-4591,-459066,-459064,9"
RESTOS_PRIMARIOS = "31,33,44,45,-459066,-459064"

RREO6_RECEITA = [
    t("RI", "RECEITAS CORRENTES (I)", 1, "S", soma="R11,R12,R13,R17,R19"),
    t("R11", "Impostos, Taxas e Contribuições de Melhoria", 2, base=R, items="11"),
    t("R12", "Contribuições", 2, base=R, items="12"),
    t("R13", "Receita Patrimonial", 2, soma="RII,R13O"),
    t("RII", "Aplicações Financeiras (II)", 3, base=R, items=RENDIMENTOS),
    t("R13O", "Outras Receitas Patrimoniais", 3, base=R, items="13,-" + RENDIMENTOS),
    t("R17", "Transferências Correntes", 2, base=R, items="17"),
    t("R19", "Demais Receitas Correntes", 2, base=R, items="14,15,16,19"),
    t("RIII", "RECEITAS PRIMÁRIAS CORRENTES (III) = (I - II)", 1, "S", soma="RI,-RII"),
    t("RIV", "RECEITAS DE CAPITAL (IV)", 1, "S", soma="RV,RVI,RVII,R24,R29"),
    t("RV", "Operações de Crédito (V)", 2, base=R, items="21"),
    t("RVI", "Amortização de Empréstimos (VI)", 2, base=R, items="23"),
    t("RVII", "Alienação de Bens (VII)", 2, base=R, items="22"),
    t("R24", "Transferências de Capital", 2, base=R, items="24"),
    t("R29", "Outras Receitas de Capital", 2, base=R, items="25,26,27,28,29"),
    t("RVIII", "RECEITAS PRIMÁRIAS DE CAPITAL (VIII) = (IV - V - VI - VII)", 1, "S",
      soma="RIV,-RV,-RVI,-RVII"),
    t("RIX", "RECEITA PRIMÁRIA TOTAL (IX) = (III + VIII)", 1, "S", soma="RIII,RVIII"),
]

RREO6_DESPESA = [
    t("DX", "DESPESAS CORRENTES (X)", 1, "S", soma="D31,DXI,D33"),
    t("D31", "Pessoal e Encargos Sociais", 2, base=D, items="31,-3191"),
    t("DXI", "Juros e Encargos da Dívida (XI)", 2, base=D, items="32,-3291"),
    t("D33", "Outras Despesas Correntes", 2, base=D, items="33,-3391"),
    t("DXII", "DESPESAS PRIMÁRIAS CORRENTES (XII) = (X - XI)", 1, "S", soma="DX,-DXI"),
    t("DXIII", "DESPESAS DE CAPITAL (XIII)", 1, "S", soma="D44,D45,DXVI"),
    t("D44", "Investimentos", 2, base=D, items="44,-4491"),
    t("D45", "Inversões Financeiras", 2, soma="DXIV,DXV,D45O"),
    t("DXIV", "Concessão de Empréstimos e Financiamentos (XIV)", 3, base=D, items="459066"),
    t("DXV", "Aquisição de Título de Capital já Integralizado (XV)", 3, base=D, items="459064"),
    t("D45O", "Demais Inversões Financeiras", 3, base=D, items="45,-4591,-459066,-459064"),
    t("DXVI", "Amortização da Dívida (XVI)", 2, base=D, items="46,-4691"),
    t("DXVII", "DESPESAS PRIMÁRIAS DE CAPITAL (XVII) = (XIII - XIV - XV - XVI)", 1, "S",
      soma="DXIII,-DXIV,-DXV,-DXVI"),
    t("DXVIII", "RESERVA DE CONTINGÊNCIA (XVIII)", 1, "S", base=D, items="9"),
    t("DXIX", "DESPESA PRIMÁRIA TOTAL (XIX) = (XII + XVII + XVIII)", 1, "S",
      soma="DXII,DXVII,DXVIII"),
]


def primario(prefixo):
    return [
        t(prefixo + "R", "Receita Primária Total (IX)", 2, base=R,
          items=PRIMARIA_CORRENTE + "," + PRIMARIA_CAPITAL, fig=4),
        t(prefixo + "D", "(-) Despesa Primária Paga", 2, base=D, items=DESPESA_PRIMARIA, fig=8),
        t(prefixo + "P", "(-) Restos a Pagar Processados Pagos", 2, base=PR, items=RESTOS_PRIMARIOS,
          fig=4),
        t(prefixo + "N", "(-) Restos a Pagar Não Processados Pagos", 2, base=NP,
          items=RESTOS_PRIMARIOS, fig=4),
    ]


def juros(prefixo):
    return [
        t(prefixo + "A", "Juros, Encargos e Variações Monetárias Ativos (XXII)", 2, base=R,
          items=RENDIMENTOS, fig=4),
        t(prefixo + "P", "(-) Juros, Encargos e Variações Monetárias Passivos (XXIII)", 2, base=D,
          items="32,-3291", fig=8),
    ]


RREO6_PRIMARIO = primario("X") + [
    t("XX", "RESULTADO PRIMÁRIO - Acima da Linha (XX)", 1, "S", soma="XR,-XD,-XP,-XN"),
]
RREO6_JUROS = juros("J") + [
    t("XXIV", "RESULTADO DOS JUROS NOMINAIS - Acima da Linha (XXIV) = (XXII - XXIII)", 1, "S",
      soma="JA,-JP"),
]
RREO6_NOMINAL = [t("H" + c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], "S", c[9])
                 for c in primario("X") + juros("J")] + [
    t("XX", "Resultado Primário - Acima da Linha (XX)", 2, soma="HXR,-HXD,-HXP,-HXN"),
    t("XXIV", "Resultado dos Juros Nominais - Acima da Linha (XXIV)", 2, soma="HJA,-HJP"),
    t("XXV", "RESULTADO NOMINAL - Acima da Linha (XXV) = (XX + XXIV)", 1, "S", soma="XX,XXIV"),
]

# Below the line: the consolidated debt (loans and financing, short and long term, and the
# debt's other obligations) less the cash, at the previous exercise's end and at the period's.
RREO6_DIVIDA = [
    t("DC", "DÍVIDA CONSOLIDADA (XXVI)", 1, "S", base=P, items="212,222", lado="C"),
    t("DD", "DEDUÇÕES (XXVII)", 1, "S", soma="DD1"),
    t("DD1", "Disponibilidade de Caixa", 2, base=P, items="111", lado="D"),
    t("DCL", "DÍVIDA CONSOLIDADA LÍQUIDA (XXVIII) = (XXVI - XXVII)", 1, "S", soma="DC,-DD"),
]

# Annex 9, the golden rule: credit operations beside the capital expense.
RREO9_RECEITA = [
    t("RI", "RECEITAS DE OPERAÇÕES DE CRÉDITO (I)", 1, "S", soma="R211,R212"),
    t("R211", "Operações de Crédito Internas", 2, base=R, items="211"),
    t("R212", "Operações de Crédito Externas", 2, base=R, items="212"),
]
RREO9_DESPESA = [
    t("DII", "DESPESAS DE CAPITAL (II)", 1, "S", soma="D44,D45,D46"),
    t("D44", "Investimentos", 2, base=D, items="44"),
    t("D45", "Inversões Financeiras", 2, base=D, items="45"),
    t("D46", "Amortização da Dívida", 2, base=D, items="46"),
]
RREO9_RESULTADO = [
    t("XR", "Receitas de Operações de Crédito (I)", 2, base=R, items="21"),
    t("XD", "(-) Despesas de Capital (II)", 2, base=D, items="44,45,46"),
    t("III", "RESULTADO PARA APURAÇÃO DA REGRA DE OURO (III) = (I - II)", 1, "S", soma="XR,-XD"),
]

# Annex 4, the own pension regime (RPPS): the revenue and expense of the listed entities whose
# budget unit is of the kind "RPPS" (none: every line 0). No document separates the financial
# plan from the pension plan, so all of it is the pension plan's.
RREO4_RECEITA = [
    t("RI", "RECEITAS CORRENTES (I)", 1, "S", soma="R12,R13,R16,R19,R7"),
    t("R12", "Receita de Contribuições", 2, base=R, items="12"),
    t("R13", "Receita Patrimonial", 2, base=R, items="13"),
    t("R16", "Receita de Serviços", 2, base=R, items="16"),
    t("R19", "Outras Receitas Correntes", 2, base=R, items="11,14,15,17,19"),
    t("R7", "Receitas Correntes Intraorçamentárias", 2, base=R, items="7"),
    t("RII", "RECEITAS DE CAPITAL (II)", 1, "S", base=R, items="2,8"),
    t("RIII", "TOTAL DAS RECEITAS PREVIDENCIÁRIAS (III) = (I + II)", 1, "S", soma="RI,RII"),
]
RREO4_DESPESA = [
    t("DIV", "BENEFÍCIOS (IV)", 1, "S", soma="D01,D03,D05"),
    t("D01", "Aposentadorias", 2, base=D, items="319001,319101"),
    t("D03", "Pensões por Morte", 2, base=D, items="319003,319103"),
    t("D05", "Outros Benefícios Previdenciários", 2, base=D, items="319005,319105,339005"),
    t("DV", "OUTRAS DESPESAS PREVIDENCIÁRIAS (V)", 1, "S",
      base=D, items="3,4,-319001,-319101,-319003,-319103,-319005,-319105,-339005"),
    t("DVI", "TOTAL DAS DESPESAS PREVIDENCIÁRIAS (VI) = (IV + V)", 1, "S", soma="DIV,DV"),
]
RREO4_RESULTADO = [
    t("XR", "Total das Receitas Previdenciárias (III)", 2, base=R, items=TODA_RECEITA, fig=4),
    t("XD", "(-) Total das Despesas Previdenciárias (VI)", 2, base=D, items=TODA_DESPESA),
    t("VII", "RESULTADO PREVIDENCIÁRIO (VII) = (III - VI)", 1, "S", soma="XR,-XD"),
]
RREO4_RESERVA = [
    t("RES", "VALOR", 1, "S", base=D, items="7"),
]
RREO4_BENS = [
    t("BD", "BENS E DIREITOS DO RPPS", 1, "S", soma="B111,B114,B12"),
    t("B111", "Caixa e Equivalentes de Caixa", 2, base=P, items="111", lado="D"),
    t("B114", "Investimentos e Aplicações", 2, base=P, items="114", lado="D"),
    t("B12", "Outros Bens e Direitos", 2, base=P, items="12", lado="D"),
]

# Annex 11, the revenue of asset sales by kind of asset.
RREO11_RECEITA = [
    t("RI", "RECEITAS DE ALIENAÇÃO DE ATIVOS (I)", 1, "S", soma="R221,R222,R223"),
    t("R221", "Receita de Alienação de Bens Móveis", 2, base=R, items="221"),
    t("R222", "Receita de Alienação de Bens Imóveis", 2, base=R, items="222"),
    t("R223", "Receita de Alienação de Bens Intangíveis", 2, base=R, items="223"),
]

# Annex 14, the simplified statement: the totals of the other annexes' statements, one figure
# (up to the bimester) each.
RREO14_BALANCO = [
    t("PI", "Previsão Inicial da Receita", 2, base=R, items=TODA_RECEITA, fig=1),
    t("PA", "Previsão Atualizada da Receita", 2, base=R, items=TODA_RECEITA, fig=2),
    t("RR", "Receitas Realizadas", 2, base=R, items=TODA_RECEITA, fig=4),
    t("XD", "Despesa empenhada", 2, base=D, items=TODA_DESPESA, hidden="S", fig=4),
    t("DEF", "Déficit Orçamentário", 2, soma="XD,-RR", pos="S"),
    t("DI", "Dotação Inicial", 2, base=D, items=TODA_DESPESA, fig=1),
    t("DA", "Dotação Atualizada", 2, base=D, items=TODA_DESPESA, fig=2),
    t("CA", "Créditos Adicionais", 2, soma="DA,-DI"),
    t("DE", "Despesas Empenhadas", 2, base=D, items=TODA_DESPESA, fig=4),
    t("DL", "Despesas Liquidadas", 2, base=D, items=TODA_DESPESA, fig=6),
    t("DP", "Despesas Pagas", 2, base=D, items=TODA_DESPESA, fig=8),
    t("SUP", "Superávit Orçamentário", 2, soma="RR,-DE", pos="S"),
]
RREO14_FUNCAO = [
    t("DE", "Despesas Empenhadas", 2, base=D, items=TODA_DESPESA, fig=4),
    t("DL", "Despesas Liquidadas", 2, base=D, items=TODA_DESPESA, fig=6),
]
RREO14_RESTOS = [
    t("PI1", "Inscritos em exercícios anteriores", 2, base=PR, items="3,4", hidden="S", fig=1),
    t("PI2", "Inscritos no exercício anterior", 2, base=PR, items="3,4", hidden="S", fig=2),
    t("PI", "Restos a Pagar Processados - Inscrição", 2, soma="PI1,PI2"),
    t("PC", "Restos a Pagar Processados - Cancelamento até o Bimestre", 2, base=PR, items="3,4", fig=5),
    t("PP", "Restos a Pagar Processados - Pagamento até o Bimestre", 2, base=PR, items="3,4", fig=4),
    t("PS", "Restos a Pagar Processados - Saldo a Pagar", 2, base=PR, items="3,4", fig=6),
    t("NI1", "Inscritos em exercícios anteriores", 2, base=NP, items="3,4", hidden="S", fig=1),
    t("NI2", "Inscritos no exercício anterior", 2, base=NP, items="3,4", hidden="S", fig=2),
    t("NI", "Restos a Pagar Não Processados - Inscrição", 2, soma="NI1,NI2"),
    t("NC", "Restos a Pagar Não Processados - Cancelamento até o Bimestre", 2, base=NP, items="3,4", fig=5),
    t("NP", "Restos a Pagar Não Processados - Pagamento até o Bimestre", 2, base=NP, items="3,4", fig=4),
    t("NS", "Restos a Pagar Não Processados - Saldo a Pagar", 2, base=NP, items="3,4", fig=6),
    t("TS", "Total - Saldo a Pagar", 1, "S", soma="PS,NS"),
]
RREO14_CREDITO = [
    t("OC", "Operações de Crédito", 2, base=R, items="21", fig=4),
    t("DK", "Despesas de Capital", 2, base=D, items="44,45,46", fig=4),
]
RREO14_PREVIDENCIA = [
    t("RP", "Receitas Previdenciárias Realizadas", 2, base=R, items=TODA_RECEITA, fig=4),
    t("DP", "Despesas Previdenciárias Liquidadas", 2, base=D, items=TODA_DESPESA, fig=6),
    t("RES", "Resultado Previdenciário", 1, "S", soma="RP,-DP"),
]
RREO14_ALIENACAO = [
    t("RA", "Receita de Alienação de Ativos", 2, base=R, items="22", fig=4),
]

STATEMENTS = [
    ("RREO1_RECEITA", RREO1_RECEITA), ("RREO1_DESPESA", RREO1_DESPESA),
    ("RREO1_RECEITA_INTRA", RREO1_RECEITA_INTRA), ("RREO1_DESPESA_INTRA", RREO1_DESPESA_INTRA),
    ("RREO6_RECEITA", RREO6_RECEITA), ("RREO6_DESPESA", RREO6_DESPESA),
    ("RREO6_PRIMARIO", RREO6_PRIMARIO), ("RREO6_JUROS", RREO6_JUROS),
    ("RREO6_NOMINAL", RREO6_NOMINAL), ("RREO6_DIVIDA", RREO6_DIVIDA),
    ("RREO9_RECEITA", RREO9_RECEITA), ("RREO9_DESPESA", RREO9_DESPESA),
    ("RREO9_RESULTADO", RREO9_RESULTADO),
    ("RREO4_RECEITA", RREO4_RECEITA), ("RREO4_DESPESA", RREO4_DESPESA),
    ("RREO4_RESULTADO", RREO4_RESULTADO), ("RREO4_RESERVA", RREO4_RESERVA),
    ("RREO4_BENS", RREO4_BENS),
    ("RREO11_RECEITA", RREO11_RECEITA),
    ("RREO14_BALANCO", RREO14_BALANCO), ("RREO14_FUNCAO", RREO14_FUNCAO),
    ("RREO14_RESTOS", RREO14_RESTOS), ("RREO14_CREDITO", RREO14_CREDITO),
    ("RREO14_PREVIDENCIA", RREO14_PREVIDENCIA), ("RREO14_ALIENACAO", RREO14_ALIENACAO),
]

ROWS = []
for dem, lines in STATEMENTS:
    for i, (code, title, level, bold, base, items, soma, pos, hidden, fig, lado, dim) in enumerate(lines, 1):
        ROWS.append(line(dem, i * 10, code, title, level, bold, hidden, base,
                         dim or ("CONTA" if base == P else "NATUREZA"), items, soma, pos, lado, 1, fig))
