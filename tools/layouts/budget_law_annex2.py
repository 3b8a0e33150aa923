# The lines of annex 2 of the budget law (Lei 4.320/1964, art. 2, § 1, items II and III, with the
# categories, origins and groups of Portaria Interministerial STN/SOF 163/2001 and the origins of
# the 2018 structure of the revenue natures): the revenue by economic category and origin, the
# expense by economic category and group. Annex 10 reads the revenue lines too. Each line's code
# is the nature code it prints; the stand-ins list the year's own natures below the lines that
# have none below them (the revenue items and the elements of expense). Read by
# tools/gen-layout-seed.py into 22_layouts_budget_law_annex2_lines.sql at build time.
# line(statement, line, code, title, level, bold, hidden, base, dimension, items, sum, positive)

R, D = "RECEITA", "DESPESA"

ANEXO2_RECEITA = [
    ("1", "RECEITAS CORRENTES", 1, "1,7"),
    ("1.1", "Impostos, Taxas e Contribuições de Melhoria", 2, "11"),
    ("1.2", "Contribuições", 2, "12"),
    ("1.3", "Receita Patrimonial", 2, "13"),
    ("1.4", "Receita Agropecuária", 2, "14"),
    ("1.5", "Receita Industrial", 2, "15"),
    ("1.6", "Receita de Serviços", 2, "16"),
    ("1.7", "Transferências Correntes", 2, "17"),
    ("1.9", "Outras Receitas Correntes", 2, "19"),
    ("7", "Receitas Correntes Intraorçamentárias", 2, "7"),
    ("2", "RECEITAS DE CAPITAL", 1, "2,8"),
    ("2.1", "Operações de Crédito", 2, "21"),
    ("2.2", "Alienação de Bens", 2, "22"),
    ("2.3", "Amortização de Empréstimos", 2, "23"),
    ("2.4", "Transferências de Capital", 2, "24"),
    ("2.9", "Outras Receitas de Capital", 2, "25,26,27,28,29"),
    ("8", "Receitas de Capital Intraorçamentárias", 2, "8"),
]
ANEXO2_DESPESA = [
    ("3", "DESPESAS CORRENTES", 1, "3"),
    ("3.1", "Pessoal e Encargos Sociais", 2, "31"),
    ("3.2", "Juros e Encargos da Dívida", 2, "32"),
    ("3.3", "Outras Despesas Correntes", 2, "33"),
    ("4", "DESPESAS DE CAPITAL", 1, "4"),
    ("4.4", "Investimentos", 2, "44"),
    ("4.5", "Inversões Financeiras", 2, "45"),
    ("4.6", "Amortização da Dívida", 2, "46"),
    ("9", "RESERVA DE CONTINGÊNCIA", 1, "9"),
    ("7", "RESERVA DO RPPS", 1, "7"),
]

ROWS = []
for dem, base, lines in (("ANEXO2_RECEITA", R, ANEXO2_RECEITA), ("ANEXO2_DESPESA", D, ANEXO2_DESPESA)):
    for i, (code, title, level, items) in enumerate(lines, 1):
        ROWS.append(line(dem, i * 10, code, title, level, "S" if level == 1 else "N", "N", base,
                         "NATUREZA", items))
