# The lines of the budget-law annexes (Lei 4.320/1964, annexes as updated by Portaria
# Interministerial STN/SOF 163/2001), over the natures of revenue and expense. Read by
# tools/gen-layout-seed.py into 22_layouts_budget_law_lines.sql at build time.
# line(statement, line, code, title, level, bold, hidden, base, dimension, items, sum, positive)

R, D = "RECEITA", "DESPESA"

ANEXO1_RECEITA = [
    ("RCT", "RECEITAS CORRENTES", 1, ""),
    ("R11", "Impostos, Taxas e Contribuições de Melhoria", 2, "11"),
    ("R12", "Contribuições", 2, "12"),
    ("R13", "Receita Patrimonial", 2, "13"),
    ("R14", "Receita Agropecuária", 2, "14"),
    ("R15", "Receita Industrial", 2, "15"),
    ("R16", "Receita de Serviços", 2, "16"),
    ("R17", "Transferências Correntes", 2, "17"),
    ("R19", "Outras Receitas Correntes", 2, "19"),
    ("R7", "Receitas Correntes Intraorçamentárias", 2, "7"),
    ("RKT", "RECEITAS DE CAPITAL", 1, ""),
    ("R21", "Operações de Crédito", 2, "21"),
    ("R22", "Alienação de Bens", 2, "22"),
    ("R23", "Amortização de Empréstimos", 2, "23"),
    ("R24", "Transferências de Capital", 2, "24"),
    ("R29", "Outras Receitas de Capital", 2, "25,26,27,28,29"),
    ("R8", "Receitas de Capital Intraorçamentárias", 2, "8"),
]
ANEXO1_DESPESA = [
    ("DCT", "DESPESAS CORRENTES", 1, ""),
    ("D31", "Pessoal e Encargos Sociais", 2, "31"),
    ("D32", "Juros e Encargos da Dívida", 2, "32"),
    ("D33", "Outras Despesas Correntes", 2, "33"),
    ("DKT", "DESPESAS DE CAPITAL", 1, ""),
    ("D44", "Investimentos", 2, "44"),
    ("D45", "Inversões Financeiras", 2, "45"),
    ("D46", "Amortização da Dívida", 2, "46"),
    ("D9", "Reserva de Contingência", 2, "9"),
    ("D7", "Reserva do RPPS", 2, "7"),
]

ROWS = []
for dem, base, lines in (("ANEXO1_RECEITA", R, ANEXO1_RECEITA), ("ANEXO1_DESPESA", D, ANEXO1_DESPESA)):
    for i, (code, title, level, items) in enumerate(lines, 1):
        ROWS.append(line(dem, i * 10, code, title, level, "S" if level == 1 else "N", "N",
                         base if items else "", "NATUREZA", items))

# The summary: current and capital revenue against current and capital expense, the deficit on
# the revenue side and the surplus on the expense side, and the totals that then agree.
for dem, rows in (
    ("ANEXO1_RESUMO_RECEITA", [
        ("RC", "Receitas Correntes", R, "1,7", "", "N", "N"),
        ("RK", "Receitas de Capital", R, "2,8", "", "N", "N"),
        ("BR", "", "", "", "", "N", "N"),
        ("XR", "Receitas", R, "1,2,7,8", "", "N", "S"),
        ("XD", "Despesas", D, "3,4,7,9", "", "N", "S"),
        ("DEF", "Déficit", "", "", "XD,-XR", "S", "N"),
        ("TOT", "Total", "", "", "RC,RK,DEF", "N", "N"),
    ]),
    ("ANEXO1_RESUMO_DESPESA", [
        ("DC", "Despesas Correntes", D, "3", "", "N", "N"),
        ("DK", "Despesas de Capital", D, "4", "", "N", "N"),
        ("RES", "Reserva de Contingência", D, "7,9", "", "N", "N"),
        ("XR", "Receitas", R, "1,2,7,8", "", "N", "S"),
        ("XD", "Despesas", D, "3,4,7,9", "", "N", "S"),
        ("SUP", "Superávit", "", "", "XR,-XD", "S", "N"),
        ("TOT", "Total", "", "", "DC,DK,RES,SUP", "N", "N"),
    ]),
):
    for i, (code, title, base, items, soma, pos, hidden) in enumerate(rows, 1):
        ROWS.append(line(dem, i * 10, code, title, 1, "S" if code == "TOT" else "N", hidden,
                         base, "NATUREZA", items, soma, pos))
