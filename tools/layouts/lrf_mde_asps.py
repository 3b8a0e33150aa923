# The lines of the constitutional minimums in education (CF, art. 212; maintenance and
# development of education, MDE) and health (LC 141/2012, art. 7; public health actions and
# services, ASPS), and of the FUNDEB (Lei 14.113/2020): the revenue base, the expense counted and
# the expense left out. They follow the Manual de Demonstrativos Fiscais, 14th edition (exercise
# 2024), annexes 8 and 12 of the RREO. Read by tools/gen-layout-seed.py into
# schema/22_lrf_groups_siope.sql.
# line(statement, line, code, title, level, bold, hidden, base, dimension, items, sum, positive)
#
# The statements' level-2 lines are what the minimum statements print (GASTOS_RECEITA,
# GASTOS_EDUCACAO_DESPESA, GASTOS_SAUDE_DESPESA, GASTOS_FUNDEB_DESPESA); the line BASE is the
# figure the percentages are taken of.

R, D = "RECEITA", "DESPESA"
# The sources of the year (1) and of previous years' balances (2).
ANOS = ("1", "2")


def fontes(*codes):
    return ",".join(a + c for a in ANOS for c in codes)


def funcao_fontes(funcao, *codes):
    return ",".join(funcao + "." + a + c for a in ANOS for c in codes)


# The tax revenue and the constitutional transfers of the municipality, by the prefix of the
# revenue nature (structure of Portaria Interministerial STN/SOF 163/2001 as from 2018).
BASE = [
    ("IMP", "RECEITA DE IMPOSTOS", 1, "", "IPTU,ITBI,ISS,IRRF"),
    ("IPTU", "Imposto sobre a Propriedade Predial e Territorial Urbana - IPTU", 2, "111250", ""),
    ("ITBI", "Imposto sobre Transmissão Inter Vivos - ITBI", 2, "111253", ""),
    ("ISS", "Imposto sobre Serviços de Qualquer Natureza - ISS", 2, "111451", ""),
    ("IRRF", "Imposto de Renda Retido na Fonte - IRRF", 2, "111303", ""),
    ("TRF", "RECEITA DE TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS", 1, "", "FPM,ITR,ICMS,IPVA,IPI"),
    ("FPM", "Cota-Parte FPM", 2, "171151", ""),
    ("ITR", "Cota-Parte ITR", 2, "171152", ""),
    ("ICMS", "Cota-Parte ICMS", 2, "172150", ""),
    ("IPVA", "Cota-Parte IPVA", 2, "172151", ""),
    ("IPI", "Cota-Parte IPI-Exportação", 2, "172152", ""),
    ("BASE", "TOTAL DA RECEITA DE IMPOSTOS E TRANSFERÊNCIAS", 1, "", "IMP,TRF"),
]

# The FUNDEB received: the transfers of the fund and of the Union's complement.
FUNDEB_RECEITA = [
    ("FUNDEB", "Transferências de Recursos do FUNDEB", 2, "17515", ""),
    ("BASE", "TOTAL DAS RECEITAS DO FUNDEB", 1, "", "FUNDEB"),
]

# Education: the expense of function 12 paid from the tax revenue counts; what the FUNDEB and
# the other sources tied to education pay is shown and left out.
MDE = [
    ("F12", "DESPESAS NA FUNÇÃO EDUCAÇÃO (12)", 1, ("FUNCAO", "12"), ""),
    ("MDE_IMP", "Despesas com MDE custeadas com receitas de impostos", 2,
     ("FUNC_FONTE", funcao_fontes("12", "500")), ""),
    ("MDE_FUNDEB", "(-) Despesas custeadas com recursos do FUNDEB", 3,
     ("FUNC_FONTE", funcao_fontes("12", "540", "541", "542", "543", "544")), ""),
    ("MDE_OUTRAS", "(-) Despesas custeadas com outros recursos", 3, None,
     "F12,-MDE_IMP,-MDE_FUNDEB"),
    ("APLICADO", "TOTAL DAS DESPESAS COM MDE CUSTEADAS COM RECEITAS DE IMPOSTOS", 1, None, "MDE_IMP"),
]

# Health: the expense of function 10 paid from the tax revenue counts; the transfers of the SUS
# and the other sources tied to health are shown and left out.
ASPS = [
    ("F10", "DESPESAS NA FUNÇÃO SAÚDE (10)", 1, ("FUNCAO", "10"), ""),
    ("ASPS_IMP", "Despesas com ASPS custeadas com receitas de impostos", 2,
     ("FUNC_FONTE", funcao_fontes("10", "500")), ""),
    ("ASPS_SUS", "(-) Despesas custeadas com transferências e outros recursos da saúde", 3,
     ("FUNC_FONTE", funcao_fontes("10", "6")), ""),
    ("ASPS_OUTRAS", "(-) Despesas custeadas com outros recursos", 3, None,
     "F10,-ASPS_IMP,-ASPS_SUS"),
    ("APLICADO", "TOTAL DAS DESPESAS COM ASPS CUSTEADAS COM RECEITAS DE IMPOSTOS", 1, None, "ASPS_IMP"),
]

# The FUNDEB applied: what its sources pay, of which the pay of the basic-education
# professionals (personnel, group 3.1) that must reach 70 % of what the fund received.
FUNDEB_SOURCES = ("540", "541", "542", "543")
FUNDEB = [
    ("FUNDEB_PROF", "Remuneração dos profissionais da educação básica (mínimo de 70%)", 2,
     ("FONTE_NAT", ",".join(a + c + ".31" for a in ANOS for c in FUNDEB_SOURCES)), ""),
    ("FUNDEB_OUTRAS", "Outras despesas custeadas com recursos do FUNDEB", 2, None,
     "APLICADO,-FUNDEB_PROF"),
    ("APLICADO", "TOTAL DAS DESPESAS CUSTEADAS COM RECURSOS DO FUNDEB", 1,
     ("FONTE", fontes(*FUNDEB_SOURCES)), ""),
]

ROWS = []
for dem, base, lines in (("MDE_ASPS_BASE", R, BASE), ("MDE_FUNDEB_RECEITA", R, FUNDEB_RECEITA)):
    for i, (code, title, level, items, soma) in enumerate(lines, 1):
        ROWS.append(line(dem, i * 10, code, title, level, "S" if level == 1 else "N", "N",
                         base if items else "", "NATUREZA", items, soma))
for dem, lines in (("MDE_APLICACAO", MDE), ("ASPS_APLICACAO", ASPS),
                   ("MDE_FUNDEB_APLICACAO", FUNDEB)):
    for i, (code, title, level, items, soma) in enumerate(lines, 1):
        dim, itens = items if items else ("NATUREZA", "")
        ROWS.append(line(dem, i * 10, code, title, level, "S" if level == 1 else "N", "N",
                         D if itens else "", dim, itens, soma))
