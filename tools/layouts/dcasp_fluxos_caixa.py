# The lines of the Demonstração dos Fluxos de Caixa (DFC), after the DCASP of the MCASP (Part V):
# the operating, investing and financing flows from the revenue realised by origin, the expense
# and restos paid by group, the financial transfers and the extra-budget documents, and the cash
# (PCASP 1.1.1) at the exercise's start and at the period's end. Read by tools/gen-layout-seed.py
# into 22_layouts_dcasp_cash_flows_lines.sql at build time.
# Each row: (code, title, level, bold, base, items, sum, positive, hidden, side, figure).

R, D, P, NP, PR, X = "RECEITA", "DESPESA", "PCASP", "RESTOS_NP", "RESTOS_P", "EXTRA"


def t(code, title, level, bold="N", base="", items="", soma="", pos="N", hidden="N", lado=None,
      fig=None, linha=None):
    return (code, title, level, bold, base, items, soma, pos, hidden, lado, fig, linha)


# What was paid of a group of natures: the exercise's expense paid and the restos paid.
def pago(code, items):
    return [
        t(code + "E", "Despesa paga", 1, base=D, items=items, hidden="S", fig=8),
        t(code + "N", "Restos não processados pagos", 1, base=NP, items=items, hidden="S", fig=4),
        t(code + "P", "Restos processados pagos", 1, base=PR, items=items, hidden="S", fig=4),
    ]


# The receipts and payments the lines name; what the cash moved beyond them is the other
# operating receipts (or payments).
NOMEADOS = ("RDO,RTC,RIC,XTR,XCD,RAB,RAE,ROK,ROC,ICS,RTK,"
            "-DPEE,-DPEN,-DPEP,-DJUE,-DJUN,-DJUP,-XTC,-XDB,"
            "-DINE,-DINN,-DINP,-DIFE,-DIFN,-DIFP,-DAME,-DAMN,-DAMP,-ODIE,-ODIN,-ODIP")

# The loans granted are the financial investments' element 66, direct or intra-budget; the
# rest of the group (real estate, company capital, securities) is the other investment payments.
CONCESSAO = "459066,459166"

DFC = [
    t("OP", "FLUXOS DE CAIXA DAS ATIVIDADES OPERACIONAIS", 1, "S", soma="OPI,-OPD"),
    t("OPI", "INGRESSOS", 2, "S", soma="RDO,RTC,OIO"),
    t("RDO", "Receitas Derivadas e Originárias", 3, base=R, items="11,12,13,14,15,16,19", fig=4),
    t("RTC", "Transferências Correntes Recebidas", 3, base=R, items="17", fig=4),
    t("OIO", "Outros Ingressos Operacionais", 3, soma="RIC,XTR,XCD,XOI"),
    t("OPD", "DESEMBOLSOS", 2, "S", soma="DPE,DJU,DTC,ODO"),
    t("DPE", "Pessoal e Demais Despesas", 3, soma="DPEE,DPEN,DPEP"),
    t("DJU", "Juros e Encargos da Dívida", 3, soma="DJUE,DJUN,DJUP"),
    t("DTC", "Transferências Concedidas", 3, soma="XTC"),
    t("ODO", "Outros Desembolsos Operacionais", 3, soma="XDB,XOD"),
    t("IN", "FLUXOS DE CAIXA DAS ATIVIDADES DE INVESTIMENTO", 1, "S", soma="INI,-IND"),
    t("INI", "INGRESSOS", 2, "S", soma="RAB,RAE,ROK"),
    t("RAB", "Alienação de Bens", 3, base=R, items="22", fig=4),
    t("RAE", "Amortização de Empréstimos e Financiamentos Concedidos", 3, base=R, items="23", fig=4),
    t("ROK", "Outros Ingressos de Investimentos", 3, base=R, items="25,26,27,28,29,-291,8", fig=4),
    t("IND", "DESEMBOLSOS", 2, "S", soma="DIN,DIF,ODI"),
    t("DIN", "Aquisição de Ativo Não Circulante", 3, soma="DINE,DINN,DINP"),
    t("DIF", "Concessão de Empréstimos e Financiamentos", 3, soma="DIFE,DIFN,DIFP"),
    t("FI", "FLUXOS DE CAIXA DAS ATIVIDADES DE FINANCIAMENTO", 1, "S", soma="FII,-FID"),
    t("FII", "INGRESSOS", 2, "S", soma="ROC,ICS,RTK,OIF"),
    t("ROC", "Operações de Crédito", 3, base=R, items="21", fig=4),
    t("FID", "DESEMBOLSOS", 2, "S", soma="DAM,ODF"),
    t("DAM", "Amortização / Refinanciamento da Dívida", 3, soma="DAME,DAMN,DAMP"),
    t("GL", "GERAÇÃO LÍQUIDA DE CAIXA E EQUIVALENTE DE CAIXA", 1, "S", soma="OP,IN,FI"),
    t("CI", "CAIXA E EQUIVALENTE DE CAIXA INICIAL", 1, "S", base=P, items="111", lado="D", fig=4),
    t("CF", "CAIXA E EQUIVALENTE DE CAIXA FINAL", 1, "S", base=P, items="111", lado="D", fig=1),
    t("RIC", "Receitas intraorçamentárias correntes", 1, base=R, items="7", hidden="S", fig=4),
    t("XTR", "Transferências recebidas", 1, base=P, items="451", lado="C", hidden="S", fig=3),
    t("XTC", "Transferências concedidas", 1, base=P, items="351", lado="D", hidden="S", fig=3),
    t("XCD", "Recebimentos extraorçamentários", 1, base=X, items="CD", hidden="S", fig=1),
    t("XDB", "Pagamentos extraorçamentários", 1, base=X, items="DB", hidden="S", fig=1),
    t("XC", "Movimento do caixa", 1, base=P, items="111", lado="D", hidden="S", fig=3),
    t("XO", "Outros", 1, hidden="S",
      soma="XC," + ",".join(s[1:] if s.startswith("-") else "-" + s for s in NOMEADOS.split(","))),
    t("XOI", "Outros recebimentos", 1, soma="XO", pos="S", hidden="S"),
    t("XOD", "Outros pagamentos", 1, soma="-XO", pos="S", hidden="S"),
] + pago("DPE", "31,33") + pago("DJU", "32") + pago("DIN", "44") + pago("DIF", CONCESSAO) \
  + pago("DAM", "46") + [
    # Lines of the model added later: their places fall between the lines above, so a stored
    # statement keeps its order when an upgrade adds them. The other financing receipts and
    # payments have no municipal nature of their own (the capital transfers and the company
    # capital have theirs): they print nought.
    t("ODI", "Outros Desembolsos de Investimentos", 3, soma="ODIE,ODIN,ODIP", linha=185),
    t("ICS", "Integralização do Capital Social de Empresas Dependentes", 3, base=R, items="291",
      fig=4, linha=212),
    t("RTK", "Transferências de Capital Recebidas", 3, base=R, items="24", fig=4, linha=214),
    t("OIF", "Outros Ingressos de Financiamento", 3, linha=216),
    t("ODF", "Outros Desembolsos de Financiamento", 3, linha=235),
] + pago("ODI", "45," + ",".join("-" + c for c in CONCESSAO.split(",")))

ROWS = [line("DFC", linha or i * 10, code, title, level, bold, hidden, base,
             "NATUREZA" if base != P else "CONTA", items, soma, pos, lado, 1, fig)
        for i, (code, title, level, bold, base, items, soma, pos, hidden, lado, fig, linha)
        in enumerate(DFC, 1)]
