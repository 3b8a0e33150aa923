# The lines of the RREO (Relatório Resumido da Execução Orçamentária) after the National
# Treasury's Manual de Demonstrativos Fiscais, 14th edition (exercise 2024), over the revenue and
# expense natures (Portaria Interministerial STN/SOF 163/2001, revenue origins of the 2018
# structure). Read by tools/gen-layout-seed.py into schema/22_lrf_groups_rreo.sql.
# Each row: (code, title, level, bold, base, items, sum, positive, hidden, figure).

R, D = "RECEITA", "DESPESA"
TODA_RECEITA = "1,2,7,8"
TODA_DESPESA = "3,4,7,9"
INTRA = "3191,3291,3391,4491,4591,4691"


def t(code, title, level, bold="N", base="", items="", soma="", pos="N", hidden="N", fig=None):
    return (code, title, level, bold, base, items, soma, pos, hidden, fig)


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

STATEMENTS = [
    ("RREO1_RECEITA", RREO1_RECEITA), ("RREO1_DESPESA", RREO1_DESPESA),
    ("RREO1_RECEITA_INTRA", RREO1_RECEITA_INTRA), ("RREO1_DESPESA_INTRA", RREO1_DESPESA_INTRA),
]

ROWS = []
for dem, lines in STATEMENTS:
    for i, (code, title, level, bold, base, items, soma, pos, hidden, fig) in enumerate(lines, 1):
        ROWS.append(line(dem, i * 10, code, title, level, bold, hidden, base, "NATUREZA", items, soma,
                         pos, None, 1, fig))
