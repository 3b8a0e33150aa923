# The lines of the constitutional minimums in education (CF, art. 212; maintenance and
# development of education, MDE) and health (LC 141/2012, art. 7; public health actions and
# services, ASPS), and of the FUNDEB (Lei 14.113/2020): the revenue base, the expense counted and
# the expense left out. They follow the Manual de Demonstrativos Fiscais, 14th edition (exercise
# 2024), annexes 8 and 12 of the RREO. Read by tools/gen-layout-seed.py into
# 22_lrf_groups_siope_lines.sql at build time.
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


def chave(funcao="%", subfuncao="%", fonte="%", natureza="%"):
    """The LIKE patterns of dimension CHAVE (function.subfunction.source.nature) for the
    year's source and the previous years' balances alike; fonte without the leading digit."""
    return ",".join(f"{funcao}.{subfuncao}.{a}{fonte}.{natureza}" for a in ANOS)


def chaves(*patterns):
    return ",".join(chave(*p) for p in patterns)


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
     ("CHAVE", chave("12", fonte="500")), ""),
    ("MDE_FUNDEB", "(-) Despesas custeadas com recursos do FUNDEB", 3,
     ("CHAVE", chave("12", fonte="54_")), ""),
    ("MDE_OUTRAS", "(-) Despesas custeadas com outros recursos", 3, None,
     "F12,-MDE_IMP,-MDE_FUNDEB"),
    ("APLICADO", "TOTAL DAS DESPESAS COM MDE CUSTEADAS COM RECEITAS DE IMPOSTOS", 1, None, "MDE_IMP"),
]

# Health: the expense of function 10 paid from the tax revenue counts; the transfers of the SUS
# and the other sources tied to health are shown and left out.
ASPS = [
    ("F10", "DESPESAS NA FUNÇÃO SAÚDE (10)", 1, ("FUNCAO", "10"), ""),
    ("ASPS_IMP", "Despesas com ASPS custeadas com receitas de impostos", 2,
     ("CHAVE", chave("10", fonte="500")), ""),
    ("ASPS_SUS", "(-) Despesas custeadas com transferências e outros recursos da saúde", 3,
     ("CHAVE", chave("10", fonte="6%")), ""),
    ("ASPS_OUTRAS", "(-) Despesas custeadas com outros recursos", 3, None,
     "F10,-ASPS_IMP,-ASPS_SUS"),
    ("APLICADO", "TOTAL DAS DESPESAS COM ASPS CUSTEADAS COM RECEITAS DE IMPOSTOS", 1, None, "ASPS_IMP"),
]

# The FUNDEB applied: what its sources pay, of which the pay of the basic-education
# professionals (personnel, group 3.1) that must reach 70 % of what the fund received.
FUNDEB_SOURCES = ("540", "541", "542", "543")
FUNDEB = [
    ("FUNDEB_PROF", "Remuneração dos profissionais da educação básica (mínimo de 70%)", 2,
     ("CHAVE", chaves(*[("%", "%", c, "31%") for c in FUNDEB_SOURCES])), ""),
    ("FUNDEB_OUTRAS", "Outras despesas custeadas com recursos do FUNDEB", 2, None,
     "APLICADO,-FUNDEB_PROF"),
    ("APLICADO", "TOTAL DAS DESPESAS CUSTEADAS COM RECURSOS DO FUNDEB", 1,
     ("FONTE", fontes(*FUNDEB_SOURCES)), ""),
]

# The quadros of the RREO annexes 8 (education) and 12 (health) that the lines above do not hold
# already: by sub-function, by economic category, the additional revenue and its expense.
def subfuncoes(prefix, funcao, fonte, items, total_title):
    lines = []
    for sub, title in items:
        lines.append((prefix + sub, title, 2, ("CHAVE", chave(funcao, sub, fonte)), ""))
    lines.append((prefix + "T", total_title, 1, ("CHAVE", chave(funcao, fonte=fonte)), ""))
    lines.insert(len(items), (prefix + "O", "Demais subfunções", 2, None,
                              ",".join([prefix + "T"] + ["-" + prefix + s for s, _ in items])))
    return lines


MDE_SUBFUNCOES = [("365", "Educação Infantil"), ("361", "Ensino Fundamental"),
                  ("362", "Ensino Médio"), ("363", "Ensino Profissional"),
                  ("364", "Ensino Superior"), ("366", "Educação de Jovens e Adultos"),
                  ("367", "Educação Especial")]
ASPS_SUBFUNCOES = [("301", "Atenção Básica"), ("302", "Assistência Hospitalar e Ambulatorial"),
                   ("303", "Suporte Profilático e Terapêutico"), ("304", "Vigilância Sanitária"),
                   ("305", "Vigilância Epidemiológica"), ("306", "Alimentação e Nutrição")]

# The FUNDEB's pay of the professionals and its other expense, by stage of education.
FUNDEB_PROF = []
FUNDEB_OUTRAS = []
for sub, title in (("365", "Educação Infantil"), ("361", "Ensino Fundamental")):
    prof = chaves(*[("12", sub, c, "31%") for c in FUNDEB_SOURCES])
    FUNDEB_PROF.append(("P" + sub, title, 2, ("CHAVE", prof), ""))
    FUNDEB_OUTRAS.append(("H" + sub, title, 3, ("CHAVE", chaves(*[("12", sub, c) for c in FUNDEB_SOURCES])), ""))
    FUNDEB_OUTRAS.append(("P" + sub, title, 3, ("CHAVE", prof), ""))
    FUNDEB_OUTRAS.append(("O" + sub, title, 2, None, "H" + sub + ",-P" + sub))
FUNDEB_PROF.append(("T", "TOTAL DA REMUNERAÇÃO DOS PROFISSIONAIS DA EDUCAÇÃO BÁSICA", 1,
                    ("CHAVE", chaves(*[("%", "%", c, "31%") for c in FUNDEB_SOURCES])), ""))
FUNDEB_OUTRAS.append(("T", "TOTAL DAS OUTRAS DESPESAS", 1, None, "FT,-FP"))
FUNDEB_OUTRAS.append(("FT", "", 3, ("FONTE", fontes(*FUNDEB_SOURCES)), ""))
FUNDEB_OUTRAS.append(("FP", "", 3, ("CHAVE", chaves(*[("%", "%", c, "31%") for c in FUNDEB_SOURCES])), ""))

# The revenue beyond the taxes tied to education (Salário-Educação and the FNDE programmes) and
# the expense its sources paid.
ADICIONAIS_RECEITA = [
    ("SE", "Transferências do Salário-Educação", 2, "171550", ""),
    ("PDDE", "Transferências do FNDE - PDDE", 2, "171551", ""),
    ("PNAE", "Transferências do FNDE - PNAE", 2, "171552", ""),
    ("PNATE", "Transferências do FNDE - PNATE", 2, "171553", ""),
    ("FNDE", "Outras Transferências do FNDE", 2, "171559", ""),
    ("T", "TOTAL DAS RECEITAS ADICIONAIS PARA O FINANCIAMENTO DO ENSINO", 1, "", "SE,PDDE,PNAE,PNATE,FNDE"),
]
ADICIONAIS_DESPESA = [
    ("SE", "Custeadas com Salário-Educação", 2, ("FONTE", fontes("550")), ""),
    ("PDDE", "Custeadas com o PDDE", 2, ("FONTE", fontes("551")), ""),
    ("PNAE", "Custeadas com o PNAE", 2, ("FONTE", fontes("552")), ""),
    ("PNATE", "Custeadas com o PNATE", 2, ("FONTE", fontes("553")), ""),
    ("OUT", "Custeadas com outros recursos vinculados à educação", 2,
     ("FONTE", fontes("569", "570", "571", "572", "573", "574", "575", "576", "599")), ""),
    ("T", "TOTAL DAS DESPESAS CUSTEADAS COM RECEITAS ADICIONAIS", 1, None, "SE,PDDE,PNAE,PNATE,OUT"),
]

ASPS_CATEGORIA = [
    ("C", "DESPESAS CORRENTES", 2, ("CHAVE", chave("10", fonte="500", natureza="3%")), ""),
    ("K", "DESPESAS DE CAPITAL", 2, ("CHAVE", chave("10", fonte="500", natureza="4%")), ""),
    ("T", "TOTAL DAS DESPESAS COM ASPS CUSTEADAS COM RECEITAS DE IMPOSTOS", 1, None, "C,K"),
]
ASPS_RECURSOS = [
    ("P", "Recursos próprios (receitas de impostos)", 2, ("CHAVE", chave("10", fonte="500")), ""),
    ("SUS", "Recursos transferidos por outros entes e demais recursos da saúde", 2,
     ("CHAVE", chave("10", fonte="6%")), ""),
    ("O", "Outros recursos", 2, None, "T,-P,-SUS"),
    ("T", "TOTAL DAS DESPESAS COM SAÚDE", 1, ("FUNCAO", "10"), ""),
]

QUADROS = [
    ("MDE8_IMPOSTOS", R, [l for l in BASE if l[0] in ("IPTU", "ITBI", "ISS", "IRRF")]
     + [("T", "TOTAL DA RECEITA DE IMPOSTOS", 1, "", "IPTU,ITBI,ISS,IRRF")]),
    ("MDE8_TRANSFERENCIAS", R, [l for l in BASE if l[0] in ("FPM", "ITR", "ICMS", "IPVA", "IPI")]
     + [("T", "TOTAL DA RECEITA DE TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS", 1, "", "FPM,ITR,ICMS,IPVA,IPI")]),
    ("MDE8_RECEITAS_ADICIONAIS", R, ADICIONAIS_RECEITA),
]
QUADROS_DESPESA = [
    ("MDE8_FUNDEB_PROFISSIONAIS", FUNDEB_PROF),
    ("MDE8_FUNDEB_OUTRAS", FUNDEB_OUTRAS),
    ("MDE8_IMPOSTOS_SUBFUNCAO", subfuncoes("S", "12", "500", MDE_SUBFUNCOES,
                                           "TOTAL DAS DESPESAS COM AÇÕES TÍPICAS DE MDE")),
    ("MDE8_DESPESAS_ADICIONAIS", ADICIONAIS_DESPESA),
    ("MDE8_TOTAL_SUBFUNCAO", subfuncoes("S", "12", "%", MDE_SUBFUNCOES,
                                        "TOTAL GERAL DAS DESPESAS COM MDE")),
    ("ASPS12_SUBFUNCAO", subfuncoes("S", "10", "500", ASPS_SUBFUNCOES,
                                    "TOTAL DAS DESPESAS COM ASPS CUSTEADAS COM RECEITAS DE IMPOSTOS")),
    ("ASPS12_CATEGORIA", ASPS_CATEGORIA),
    ("ASPS12_NAO_COMPUTADAS", [
        ("SUS", "Custeadas com transferências e outros recursos da saúde", 2,
         ("CHAVE", chave("10", fonte="6%")), ""),
        ("O", "Custeadas com outros recursos", 2, None, "F10,-ASPS_IMP,-SUS"),
        ("F10", "", 3, ("FUNCAO", "10"), ""),
        ("ASPS_IMP", "", 3, ("CHAVE", chave("10", fonte="500")), ""),
        ("T", "TOTAL DAS DESPESAS COM SAÚDE NÃO COMPUTADAS NO CÁLCULO DO MÍNIMO", 1, None, "SUS,O"),
    ]),
    ("ASPS12_TOTAL_SUBFUNCAO", subfuncoes("S", "10", "%", ASPS_SUBFUNCOES,
                                          "TOTAL DAS DESPESAS COM SAÚDE")),
    ("ASPS12_RECURSOS", ASPS_RECURSOS),
]
# SIOPS: the expense of function 10 by category and group of nature and by sub-function; the
# "_SP" statements leave out the employer's social contributions (elements 3.1.90.13 and
# 3.1.91.13), as the federal system's statements may.
SIOPS_NATUREZA = [
    ("DC", "DESPESAS CORRENTES", 1, "3"),
    ("D31", "Pessoal e Encargos Sociais", 2, "31"),
    ("D32", "Juros e Encargos da Dívida", 2, "32"),
    ("D33", "Outras Despesas Correntes", 2, "33"),
    ("DK", "DESPESAS DE CAPITAL", 1, "4"),
    ("D44", "Investimentos", 2, "44"),
    ("D45", "Inversões Financeiras", 2, "45"),
    ("D46", "Amortização da Dívida", 2, "46"),
]
PATRONAIS = ("319013", "319113")


def sem_patronais(items):
    """The patterns of CHAVE items less the employer's contributions they take in."""
    out = items.split(",")
    for item in items.split(","):
        funcao, sub, fonte, natureza = item.split(".")
        for element in PATRONAIS:
            if element.startswith(natureza.rstrip("%")):
                out.append("-" + ".".join((funcao, sub, fonte, element + "%")))
    return ",".join(out)


for suffix, adjust in (("", lambda items: items), ("_SP", sem_patronais)):
    lines = [(code, title, level, ("CHAVE", adjust(chave("10", natureza=prefix + "%"))), "")
             for code, title, level, prefix in SIOPS_NATUREZA]
    lines.append(("T", "TOTAL DAS DESPESAS COM SAÚDE", 1, None, "DC,DK"))
    QUADROS_DESPESA.append(("SIOPS_NATUREZA" + suffix, lines))
    lines = [(code, title, level, ("CHAVE", adjust(items)) if dim == "CHAVE" else None, soma)
             for code, title, level, (dim, items), soma in
             [(c, t, l, i if i else ("", ""), so) for c, t, l, i, so in
              subfuncoes("S", "10", "%", ASPS_SUBFUNCOES, "TOTAL DAS DESPESAS COM SAÚDE")]]
    QUADROS_DESPESA.append(("SIOPS_SUBFUNCAO" + suffix, lines))

# Lines of level 3 with no title are figures other lines need: computed, not printed.
HIDDEN = {"FT", "FP", "F10", "ASPS_IMP"}

ROWS = []
for dem, base, lines in QUADROS:
    for i, (code, title, level, items, soma) in enumerate(lines, 1):
        ROWS.append(line(dem, i * 10, code, title, level, "S" if level == 1 else "N", "N",
                         base if items else "", "NATUREZA", items, soma))
for dem, lines in QUADROS_DESPESA:
    for i, (code, title, level, items, soma) in enumerate(lines, 1):
        dim, itens = items if items else ("NATUREZA", "")
        hidden = "S" if code in HIDDEN or code.startswith(("H", "P")) and dem == "MDE8_FUNDEB_OUTRAS" else "N"
        ROWS.append(line(dem, i * 10, code, title, level, "S" if level == 1 else "N", hidden,
                         D if itens else "", dim, itens, soma))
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

# The groups of the RREO annexes 8 (education) and 12 (health) as this server ships them
# (TORVANE_GRUPO_ANEXO_PADRAO), one quadro each, from the edition of exercise 2024 on, for the
# bimesters (send 0) and the year's close (send 1). Read by tools/gen-lrf-groups.py.
# (caption, kind, statement): kind R a quadro of revenue lines, D of expense lines, L the check
# of a minimum (its statement the area), P the restos of the function named, N a figure no
# document of this server keeps.
ANEXO8 = [
    ("RECEITA DE IMPOSTOS", "R", "MDE8_IMPOSTOS"),
    ("RECEITA DE TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS", "R", "MDE8_TRANSFERENCIAS"),
    ("RECEITAS RECEBIDAS DO FUNDEB", "R", "MDE_FUNDEB_RECEITA"),
    ("RESULTADO LÍQUIDO DAS TRANSFERÊNCIAS DO FUNDEB", "N", ""),
    ("DESPESAS COM RECURSOS DO FUNDEB - PROFISSIONAIS DA EDUCAÇÃO BÁSICA", "D", "MDE8_FUNDEB_PROFISSIONAIS"),
    ("DESPESAS COM RECURSOS DO FUNDEB - OUTRAS DESPESAS", "D", "MDE8_FUNDEB_OUTRAS"),
    ("INDICADORES DO FUNDEB", "L", "FUNDEB"),
    ("CONTROLE DA UTILIZAÇÃO DE RECURSOS DO FUNDEB NO EXERCÍCIO SUBSEQUENTE", "N", ""),
    ("DESPESAS COM AÇÕES TÍPICAS DE MDE - RECEITAS DE IMPOSTOS - EXCETO FUNDEB", "D", "MDE8_IMPOSTOS_SUBFUNCAO"),
    ("APURAÇÃO DAS DESPESAS PARA FINS DE LIMITE MÍNIMO CONSTITUCIONAL", "D", "MDE_APLICACAO"),
    ("APURAÇÃO DO LIMITE MÍNIMO CONSTITUCIONAL", "L", "MDE"),
    ("CONTROLE DO VALOR REFERENTE AO PERCENTUAL MÍNIMO NÃO CUMPRIDO EM EXERCÍCIOS ANTERIORES", "N", ""),
    ("RESTOS A PAGAR PARA CUMPRIMENTO DO LIMITE", "N", ""),
    ("RECEITAS ADICIONAIS PARA O FINANCIAMENTO DO ENSINO", "R", "MDE8_RECEITAS_ADICIONAIS"),
    ("DESPESAS CUSTEADAS COM RECEITAS ADICIONAIS PARA O FINANCIAMENTO DO ENSINO", "D", "MDE8_DESPESAS_ADICIONAIS"),
    ("TOTAL GERAL DAS DESPESAS COM MDE", "D", "MDE8_TOTAL_SUBFUNCAO"),
    ("RESTOS A PAGAR DE DESPESAS COM MDE", "P", "12"),
    ("CONTROLE DA DISPONIBILIDADE FINANCEIRA - RECEITAS DE IMPOSTOS", "N", ""),
    ("CONTROLE DA DISPONIBILIDADE FINANCEIRA - FUNDEB", "N", ""),
    ("CONCILIAÇÃO BANCÁRIA DO FUNDEB", "N", ""),
]
ANEXO12 = [
    ("RECEITA DE IMPOSTOS", "R", "MDE8_IMPOSTOS"),
    ("RECEITA DE TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS", "R", "MDE8_TRANSFERENCIAS"),
    ("DESPESAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE (ASPS) - POR SUBFUNÇÃO", "D", "ASPS12_SUBFUNCAO"),
    ("DESPESAS COM ASPS - POR CATEGORIA ECONÔMICA", "D", "ASPS12_CATEGORIA"),
    ("APURAÇÃO DAS DESPESAS PARA FINS DE LIMITE MÍNIMO", "D", "ASPS_APLICACAO"),
    ("APURAÇÃO DO CUMPRIMENTO DO LIMITE MÍNIMO PARA APLICAÇÃO EM ASPS", "L", "ASPS"),
    ("CONTROLE DO VALOR REFERENTE AO PERCENTUAL MÍNIMO NÃO CUMPRIDO EM EXERCÍCIOS ANTERIORES", "N", ""),
    ("EXECUÇÃO DE RESTOS A PAGAR", "P", "10"),
    ("CONTROLE DOS RESTOS A PAGAR CANCELADOS OU PRESCRITOS", "N", ""),
    ("RECEITAS ADICIONAIS PARA O FINANCIAMENTO DA SAÚDE NÃO COMPUTADAS NO CÁLCULO DO MÍNIMO", "N", ""),
    ("DESPESAS COM SAÚDE NÃO COMPUTADAS NO CÁLCULO DO MÍNIMO", "D", "ASPS12_NAO_COMPUTADAS"),
    ("DESPESAS TOTAIS COM SAÚDE - POR SUBFUNÇÃO", "D", "ASPS12_TOTAL_SUBFUNCAO"),
    ("DESPESAS TOTAIS COM SAÚDE EXECUTADAS COM RECURSOS PRÓPRIOS E TRANSFERIDOS", "D", "ASPS12_RECURSOS"),
    ("CONTROLE DA EXECUÇÃO DE RESTOS A PAGAR COM DISPONIBILIDADE DE CAIXA", "N", ""),
]
GRUPOS = []
for annex, quadros in ((8, ANEXO8), (12, ANEXO12)):
    for envio in (0, 1):
        for grupo, (caption, kind, statement) in enumerate(quadros, 1):
            GRUPOS.append((2024, annex, 1, envio, grupo, kind, statement))
# SIOPE (the federal system on public education budgets), annex 1 (annex type 8888, one group,
# no send): the expense of function 12 by sub-function, whatever its source.
GRUPOS.append((2024, 1, 8888, 0, 1, "D", "MDE8_TOTAL_SUBFUNCAO"))
