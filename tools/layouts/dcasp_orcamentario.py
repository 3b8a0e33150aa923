# The lines of the Balanço Orçamentário (with its annexes of restos a pagar) and of the Balanço
# Financeiro, after the DCASP of the MCASP (Part V), over the revenue and expense
# natures (Portaria Interministerial STN/SOF 163/2001, revenue origins of the 2018 structure), the
# restos, the extra-budget documents and the PCASP accounts of the journal. Read by
# tools/gen-layout-seed.py into 22_layouts_dcasp_budget_lines.sql at build time.
# Each row: (code, title, level, bold, base, items, sum, positive, hidden, side, figure).

R, D, P, NP, PR, X = "RECEITA", "DESPESA", "PCASP", "RESTOS_NP", "RESTOS_P", "EXTRA"
TODA_RECEITA = "1,2,7,8"
TODA_DESPESA = "3,4,7,9"
INTRA = "3191,3291,3391,4491,4591,4691"


def t(code, title, level, bold="N", base="", items="", soma="", pos="N", hidden="N", lado=None,
      fig=None, dim=None):
    return (code, title, level, bold, base, items, soma, pos, hidden, lado, fig, dim)


BAL_ORC_RECEITA = [
    t("TIT", "RECEITAS ORÇAMENTÁRIAS", 0, "S"),
    t("RI", "RECEITAS (EXCETO INTRAORÇAMENTÁRIAS) (I)", 1, "S", soma="RC,RK"),
    t("RC", "Receitas Correntes", 2, "S", soma="R11,R12,R13,R14,R15,R16,R17,R19"),
    t("R11", "Impostos, Taxas e Contribuições de Melhoria", 3, base=R, items="11"),
    t("R12", "Contribuições", 3, base=R, items="12"),
    t("R13", "Receita Patrimonial", 3, base=R, items="13"),
    t("R14", "Receita Agropecuária", 3, base=R, items="14"),
    t("R15", "Receita Industrial", 3, base=R, items="15"),
    t("R16", "Receita de Serviços", 3, base=R, items="16"),
    t("R17", "Transferências Correntes", 3, base=R, items="17"),
    t("R19", "Outras Receitas Correntes", 3, base=R, items="19"),
    t("RK", "Receitas de Capital", 2, "S", soma="R21,R22,R23,R24,R29"),
    t("R21", "Operações de Crédito", 3, base=R, items="21"),
    t("R22", "Alienação de Bens", 3, base=R, items="22"),
    t("R23", "Amortização de Empréstimos", 3, base=R, items="23"),
    t("R24", "Transferências de Capital", 3, base=R, items="24"),
    t("R29", "Outras Receitas de Capital", 3, base=R, items="25,26,27,28,29"),
    t("RII", "RECEITAS (INTRAORÇAMENTÁRIAS) (II)", 1, "S", base=R, items="7,8"),
    t("RIII", "SUBTOTAL DAS RECEITAS (III) = (I + II)", 1, "S", soma="RI,RII"),
    t("RIV", "OPERAÇÕES DE CRÉDITO / REFINANCIAMENTO (IV)", 1, "S", soma="RIV1,RIV2"),
    t("RIV1", "Operações de Crédito Internas", 2),
    t("RIV2", "Operações de Crédito Externas", 2),
    t("RV", "SUBTOTAL COM REFINANCIAMENTO (V) = (III + IV)", 1, "S", soma="RIII,RIV"),
    t("XR", "Receita realizada", 1, base=R, items=TODA_RECEITA, hidden="S", fig=4),
    t("XD", "Despesa empenhada", 1, base=D, items=TODA_DESPESA, hidden="S", fig=4),
    t("DEF", "DÉFICIT (VI)", 1, "S", soma="XD,-XR", pos="S"),
    t("TOT", "TOTAL (VII) = (V + VI)", 1, "S", soma="RV"),
    # The balances of earlier exercises used for additional credits: the printer fills them
    # from the decrees (TORVANE_SALDOS_ANTERIORES), in the realised column only.
    t("SEA", "SALDOS DE EXERCÍCIOS ANTERIORES (UTILIZADOS PARA CRÉDITOS ADICIONAIS)", 1, "S"),
    t("SEA1", "Superávit Financeiro", 2),
    t("SEA2", "Reabertura de Créditos Adicionais", 2),
    # The revenue realised before its deductions (restitutions), the deductions, and the net
    # revenue the lines above print.
    t("RBRU", "RECEITA REALIZADA BRUTA", 1, "S", base=R, items=TODA_RECEITA, dim="BRUTA"),
    t("RDED", "(-) DEDUÇÕES DA RECEITA REALIZADA", 1, "S", base=R, items=TODA_RECEITA,
      dim="DEDUCAO"),
    t("RLIQ", "RECEITA REALIZADA LÍQUIDA", 1, "S", soma="RBRU,-RDED"),
]

BAL_ORC_DESPESA = [
    t("TIT", "DESPESAS ORÇAMENTÁRIAS", 0, "S"),
    t("DVIII", "DESPESAS (EXCETO INTRAORÇAMENTÁRIAS) (VIII)", 1, "S", soma="DC,DK,D9,D7"),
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
    t("DIX", "DESPESAS (INTRAORÇAMENTÁRIAS) (IX)", 1, "S", base=D, items=INTRA),
    t("DX", "SUBTOTAL DAS DESPESAS (X) = (VIII + IX)", 1, "S", soma="DVIII,DIX"),
    # No nature of the registers marks an amortisation as refinancing: these lines stay empty.
    t("DXI", "AMORTIZAÇÃO DA DÍVIDA / REFINANCIAMENTO (XI)", 1, "S", soma="DXI1,DXI2"),
    t("DXI1", "Amortização da Dívida Interna", 2, soma="DXI11,DXI12"),
    t("DXI11", "Dívida Mobiliária", 3),
    t("DXI12", "Outras Dívidas", 3),
    t("DXI2", "Amortização da Dívida Externa", 2, soma="DXI21,DXI22"),
    t("DXI21", "Dívida Mobiliária", 3),
    t("DXI22", "Outras Dívidas", 3),
    t("DXII", "SUBTOTAL COM REFINANCIAMENTO (XII) = (X + XI)", 1, "S", soma="DX,DXI"),
    t("XR", "Receita realizada", 1, base=R, items=TODA_RECEITA, hidden="S", fig=4),
    t("XD", "Despesa empenhada", 1, base=D, items=TODA_DESPESA, hidden="S", fig=4),
    t("SUP", "SUPERÁVIT (XIII)", 1, "S", soma="XR,-XD", pos="S"),
    t("TOT", "TOTAL (XIV) = (XII + XIII)", 1, "S", soma="DXII"),
]


def restos(base):
    return [
        t("EI", "DESPESAS (EXCETO INTRAORÇAMENTÁRIAS) (I)", 1, "S", soma="EC,EK"),
        t("EC", "DESPESAS CORRENTES", 2, "S", soma="E31,E32,E33"),
        t("E31", "Pessoal e Encargos Sociais", 3, base=base, items="31,-3191"),
        t("E32", "Juros e Encargos da Dívida", 3, base=base, items="32,-3291"),
        t("E33", "Outras Despesas Correntes", 3, base=base, items="33,-3391"),
        t("EK", "DESPESAS DE CAPITAL", 2, "S", soma="E44,E45,E46"),
        t("E44", "Investimentos", 3, base=base, items="44,-4491"),
        t("E45", "Inversões Financeiras", 3, base=base, items="45,-4591"),
        t("E46", "Amortização da Dívida", 3, base=base, items="46,-4691"),
        t("EII", "DESPESAS (INTRAORÇAMENTÁRIAS) (II)", 1, "S", base=base, items=INTRA),
        t("TOT", "TOTAL (III) = (I + II)", 1, "S", soma="EI,EII"),
    ]


# The cash the statement explains: what the cash accounts moved in the months, less what the
# budget and extra-budget lines explain; the rest is the other receipts (or payments).
def outros(sinal):
    menos = "-" if sinal > 0 else ""
    mais = "" if sinal > 0 else "-"
    return [
        t("XC", "Movimento do caixa", 1, base=P, items="111,1135", lado="D", hidden="S", fig=3),
        t("XRO", "Receita realizada", 1, base=R, items=TODA_RECEITA, hidden="S", fig=4),
        t("XTR", "Transferências recebidas", 1, base=P, items="451", lado="C", hidden="S", fig=3),
        t("XTC", "Transferências concedidas", 1, base=P, items="351", lado="D", hidden="S", fig=3),
        t("XPG", "Despesa paga", 1, base=D, items=TODA_DESPESA, hidden="S", fig=8),
        t("XPN", "Restos não processados pagos", 1, base=NP, items="3,4", hidden="S", fig=4),
        t("XPP", "Restos processados pagos", 1, base=PR, items="3,4", hidden="S", fig=4),
        t("XCD", "Recebimentos extraorçamentários", 1, base=X, items="CD", hidden="S", fig=1),
        t("XDB", "Pagamentos extraorçamentários", 1, base=X, items="DB", hidden="S", fig=1),
        t("XO", "Outros", 1, hidden="S",
          soma=",".join(s.replace("+", mais).replace("~", menos) for s in
                        ("+XC", "~XRO", "~XTR", "+XTC", "+XPG", "+XPN", "+XPP", "~XCD", "+XDB"))),
    ]


# The budget revenue and expense by the kind of their sources (the standard sources from 2023:
# the year's, use 1, and earlier years' balances, use 2): ordinary (500 to 502) and earmarked,
# the earmarked by what they are tied to (education 540 to 599, health 600 to 659, social
# assistance 660 to 699, the own pension regime 800 to 809) and the other earmarked sources, so
# every source is counted once and the kinds add up to the line above them.
def fontes(*codes):
    return ",".join(a + c for a in ("1", "2") for c in codes)


def recursos(base, prefix, fig):
    def by_source(code, title, codes):
        return t(prefix + code, title, 3, base=base, items=fontes(*codes), fig=fig, dim="FONTE")
    return [
        t(prefix + "O", "Ordinária", 2, base=base, items=fontes("500", "501", "502"), fig=fig,
          dim="FONTE"),
        t(prefix + "V", "Vinculada", 2, soma=f"{prefix},-{prefix}O"),
        by_source("E", "Recursos Vinculados à Educação", ("54", "55", "56", "57", "58", "59")),
        by_source("S", "Recursos Vinculados à Saúde", ("60", "61", "62", "63", "64", "65")),
        by_source("A", "Recursos Vinculados à Assistência Social", ("66", "67", "68", "69")),
        by_source("P", "Recursos Vinculados à Previdência Social - RPPS", ("80",)),
        t(prefix + "X", "Outras Destinações de Recursos", 3,
          soma=",".join([prefix + "V"] + ["-" + prefix + k for k in "ESAP"])),
    ]


BAL_FIN_INGRESSOS = [
    t("RO", "Receita Orçamentária (I)", 1, "S", base=R, items=TODA_RECEITA, fig=4),
] + recursos(R, "RO", 4) + [
    t("TR", "Transferências Financeiras Recebidas (II)", 1, "S", soma="TR1,TR2,TR3,TR4"),
    t("TR1", "Transferências Recebidas para a Execução Orçamentária", 2, base=P, items="4511", lado="C", fig=3),
    t("TR2", "Transferências Recebidas Independentes de Execução Orçamentária", 2, base=P, items="4512",
      lado="C", fig=3),
    t("TR3", "Transferências Recebidas para Aportes de Recursos para o RPPS", 2, base=P, items="4513",
      lado="C", fig=3),
    t("TR4", "Outras Transferências Recebidas", 2, base=P, items="451,-4511,-4512,-4513", lado="C", fig=3),
    t("RE", "Recebimentos Extraorçamentários (III)", 1, "S", soma="INP,IPR,DEP,OUT"),
    t("INP", "Inscrição de Restos a Pagar Não Processados", 2, soma="XE,-XL"),
    t("IPR", "Inscrição de Restos a Pagar Processados", 2, soma="XL,-XP"),
    t("DEP", "Depósitos Restituíveis e Valores Vinculados", 2, base=X, items="CD", fig=1),
    t("OUT", "Outros Recebimentos Extraorçamentários", 2, soma="XO", pos="S"),
    t("SA", "Saldo do Exercício Anterior (IV)", 1, "S", soma="SA1,SA2"),
    t("SA1", "Caixa e Equivalentes de Caixa", 2, base=P, items="111", lado="D", fig=4),
    t("SA2", "Depósitos Restituíveis e Valores Vinculados", 2, base=P, items="1135", lado="D", fig=4),
    t("TOT", "TOTAL (V) = (I + II + III + IV)", 1, "S", soma="RO,TR,RE,SA"),
    t("XE", "Despesa empenhada", 1, base=D, items=TODA_DESPESA, hidden="S", fig=4),
    t("XL", "Despesa liquidada", 1, base=D, items=TODA_DESPESA, hidden="S", fig=6),
    t("XP", "Despesa paga", 1, base=D, items=TODA_DESPESA, hidden="S", fig=8),
] + outros(1)

BAL_FIN_DISPENDIOS = [
    t("DO", "Despesa Orçamentária (VI)", 1, "S", base=D, items=TODA_DESPESA, fig=4),
] + recursos(D, "DO", 4) + [
    t("TC", "Transferências Financeiras Concedidas (VII)", 1, "S", soma="TC1,TC2,TC3,TC4"),
    t("TC1", "Transferências Concedidas para a Execução Orçamentária", 2, base=P, items="3511", lado="D", fig=3),
    t("TC2", "Transferências Concedidas Independentes de Execução Orçamentária", 2, base=P, items="3512",
      lado="D", fig=3),
    t("TC3", "Transferências Concedidas para Aportes de Recursos para o RPPS", 2, base=P, items="3513",
      lado="D", fig=3),
    t("TC4", "Outras Transferências Concedidas", 2, base=P, items="351,-3511,-3512,-3513", lado="D", fig=3),
    t("PE", "Pagamentos Extraorçamentários (VIII)", 1, "S", soma="PNP,PPR,DEP,OUT"),
    t("PNP", "Pagamento de Restos a Pagar Não Processados", 2, base=NP, items="3,4", fig=4),
    t("PPR", "Pagamento de Restos a Pagar Processados", 2, base=PR, items="3,4", fig=4),
    t("DEP", "Depósitos Restituíveis e Valores Vinculados", 2, base=X, items="DB", fig=1),
    t("OUT", "Outros Pagamentos Extraorçamentários", 2, soma="XO", pos="S"),
    t("SS", "Saldo para o Exercício Seguinte (IX)", 1, "S", soma="SS1,SS2"),
    t("SS1", "Caixa e Equivalentes de Caixa", 2, base=P, items="111", lado="D", fig=1),
    t("SS2", "Depósitos Restituíveis e Valores Vinculados", 2, base=P, items="1135", lado="D", fig=1),
    t("TOT", "TOTAL (X) = (VI + VII + VIII + IX)", 1, "S", soma="DO,TC,PE,SS"),
] + outros(-1)

ROWS = []
for dem, lines in (("BAL_ORC_RECEITA", BAL_ORC_RECEITA), ("BAL_ORC_DESPESA", BAL_ORC_DESPESA),
                   ("BAL_ORC_RP_NAO_PROCESSADOS", restos(NP)), ("BAL_ORC_RP_PROCESSADOS", restos(PR)),
                   ("BAL_FIN_INGRESSOS", BAL_FIN_INGRESSOS), ("BAL_FIN_DISPENDIOS", BAL_FIN_DISPENDIOS)):
    for i, (code, title, level, bold, base, items, soma, pos, hidden, lado, fig, dim) in enumerate(lines, 1):
        ROWS.append(line(dem, i * 10, code, title, level, bold, hidden, base,
                         dim or ("NATUREZA" if base != P else "CONTA"), items, soma, pos, lado, 1, fig))
