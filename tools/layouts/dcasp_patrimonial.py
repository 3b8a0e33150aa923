# The lines of the patrimonial statements of the DCASP (MCASP, 8th edition, Part V): the balance
# sheet (annex 14) with its quadro of financial and permanent assets and liabilities and its
# compensation accounts, the statement of changes in equity (DVP, annex 15) and the compensation
# accounts, over the PCASP accounts of the journal. Read by tools/gen-layout-seed.py into
# 22_layouts_dcasp_patrimonial_lines.sql at build time.
# A line: (code, title, level, items, side, sum); items are account prefixes (or, with an F or P
# first, prefixes of the accounts of that financial attribute); a title has neither.

P = "PCASP"

# The non-current assets are the MCASP's four groups (realizable in the long term, investments,
# property, intangible): the chart has no deferred assets since the PCASP.
# The two sides of the balance sheet face to face, quadro by quadro: each quadro of one side is
# padded with blank lines to the other's length, so that the quadros start on the same line.
# Hidden lines (level 0) print nothing and take no place; the figures only other lines read
# come last, so that the printed lines keep their numbers.
ATIVO = [
    [("AT", "ATIVO", 1, "", "", ""),
     ("AC", "Ativo Circulante", 1, "11", "D", ""),
     ("A111", "Caixa e Equivalentes de Caixa", 2, "111", "D", ""),
     ("A112", "Créditos a Curto Prazo", 2, "112", "D", ""),
     ("A113", "Demais Créditos e Valores a Curto Prazo", 2, "113", "D", ""),
     ("A114", "Investimentos e Aplicações Temporárias a Curto Prazo", 2, "114", "D", ""),
     ("A115", "Estoques", 2, "115", "D", ""),
     ("A116", "Ativo Não Circulante Mantido para Venda", 2, "116", "D", ""),
     ("A119", "VPD Pagas Antecipadamente", 2, "119", "D", ""),
     ("ANC", "Ativo Não Circulante", 1, "12", "D", ""),
     ("A121", "Ativo Realizável a Longo Prazo", 2, "121", "D", ""),
     ("A122", "Investimentos", 2, "122", "D", ""),
     ("A123", "Imobilizado", 2, "123", "D", ""),
     ("A124", "Intangível", 2, "124", "D", ""),
     ("TA", "TOTAL DO ATIVO", 1, "", "", "AC,ANC")],
    [("FPT", "ATIVOS E PASSIVOS FINANCEIROS E PERMANENTES", 1, "", "", ""),
     ("AF", "Ativo Financeiro", 2, "F1", "D", ""),
     ("AP", "Ativo Permanente", 2, "P1", "D", ""),
     ("TFP", "TOTAL", 1, "", "", "AF,AP")],
    [("CCT", "CONTAS DE COMPENSAÇÃO", 1, "", "", ""),
     ("APA", "Atos Potenciais Ativos", 1, "711", "D", ""),
     ("A7111", "Garantias e Contragarantias Recebidas", 2, "7111", "D", ""),
     ("A7112", "Direitos Conveniados e Outros Instrumentos Congêneres", 2, "7112", "D", ""),
     ("A7113", "Direitos Contratuais", 2, "7113", "D", ""),
     ("A7119", "Outros Atos Potenciais Ativos", 2, "7119", "D", "")],
]
PASSIVO = [
    [("PT", "PASSIVO E PATRIMÔNIO LÍQUIDO", 1, "", "", ""),
     ("PC", "Passivo Circulante", 1, "21", "C", ""),
     ("P211", "Obrigações Trabalhistas, Previdenciárias e Assistenciais a Pagar a Curto Prazo", 2, "211", "C", ""),
     ("P212", "Empréstimos e Financiamentos a Curto Prazo", 2, "212", "C", ""),
     ("P213", "Fornecedores e Contas a Pagar a Curto Prazo", 2, "213", "C", ""),
     ("P214", "Obrigações Fiscais a Curto Prazo", 2, "214", "C", ""),
     ("P215", "Obrigações de Repartição a Outros Entes", 2, "215", "C", ""),
     ("P217", "Provisões a Curto Prazo", 2, "217", "C", ""),
     ("P218", "Demais Obrigações a Curto Prazo", 2, "218", "C", ""),
     ("PNC", "Passivo Não Circulante", 1, "22", "C", ""),
     ("P221", "Obrigações Trabalhistas, Previdenciárias e Assistenciais a Pagar a Longo Prazo", 2, "221", "C", ""),
     ("P222", "Empréstimos e Financiamentos a Longo Prazo", 2, "222", "C", ""),
     ("P223", "Fornecedores e Contas a Pagar a Longo Prazo", 2, "223", "C", ""),
     ("P224", "Obrigações Fiscais a Longo Prazo", 2, "224", "C", ""),
     ("P227", "Provisões a Longo Prazo", 2, "227", "C", ""),
     ("P228", "Demais Obrigações a Longo Prazo", 2, "228", "C", ""),
     ("P229", "Resultado Diferido", 2, "229", "C", ""),
     ("TP", "TOTAL DO PASSIVO", 1, "", "", "PC,PNC"),
     ("PL", "Patrimônio Líquido", 1, "", "", "P231,P232,P233,P234,P235,P236,P237,P239"),
     ("P231", "Patrimônio Social e Capital Social", 2, "231", "C", ""),
     ("P232", "Adiantamentos para Futuro Aumento de Capital", 2, "232", "C", ""),
     ("P233", "Reservas de Capital", 2, "233", "C", ""),
     ("P234", "Ajustes de Avaliação Patrimonial", 2, "234", "C", ""),
     ("P235", "Reservas de Lucros", 2, "235", "C", ""),
     ("P236", "Demais Reservas", 2, "236", "C", ""),
     # The result of the exercise not closed yet (the VPA less the VPD) belongs to it.
     ("P237", "Resultados Acumulados", 2, "237,3,4", "C", ""),
     ("P239", "(-) Ações / Cotas em Tesouraria", 2, "239", "C", ""),
     ("TPL", "TOTAL DO PASSIVO E PATRIMÔNIO LÍQUIDO", 1, "", "", "TP,PL")],
    # The financial liabilities are the financial obligations of class 2 and the commitments
    # not yet liquidated, which the budget book keeps apart: before the closing the exercise's
    # credit committed to liquidate (or in liquidation), after it the restos not processed it
    # inscribed, with the restos not processed carried in and not yet liquidated (once
    # liquidated they are in class 2). The surplus by source (tags 266 and 279) reads these
    # same lines.
    [("FPT2", "", 1, "", "", ""),
     ("PF", "Passivo Financeiro", 2, "", "", "PFO,RNP"),
     ("PP", "Passivo Permanente", 2, "P21,P22", "C", ""),
     ("XA", "", 0, "1", "D", ""),
     ("SP", "Saldo Patrimonial", 2, "", "", "XA,-PF,-PP"),
     ("TFP2", "TOTAL", 1, "", "", "PF,PP,SP")],
    [("CCT2", "", 1, "", "", ""),
     ("APP", "Atos Potenciais Passivos", 1, "712", "D", ""),
     ("P7121", "Garantias e Contragarantias Concedidas", 2, "7121", "D", ""),
     ("P7122", "Obrigações Conveniadas e Outros Instrumentos Congêneres", 2, "7122", "D", ""),
     ("P7123", "Obrigações Contratuais", 2, "7123", "D", ""),
     ("P7129", "Outros Atos Potenciais Passivos", 2, "7129", "D", ""),
     # The two parts of the financial liabilities (line PF).
     ("PFO", "Obrigações Financeiras", 0, "F21,F22", "C", ""),
     ("RNP", "Restos a Pagar Não Processados", 0, "F6221301,F6221302,F6311,F6312,F6317", "C", "")],
]

# The DVP: the VPA (class 4) and the VPD (class 3) by group and subgroup, and the result of the
# period, which is the change of equity the closing carries to 2.3.7.1.1.01.
DVP = [
    ("VPA", "VARIAÇÕES PATRIMONIAIS AUMENTATIVAS", 1, "4", "C", ""),
    ("V41", "Impostos, Taxas e Contribuições de Melhoria", 2, "41", "C", ""),
    ("V411", "Impostos", 3, "411", "C", ""),
    ("V412", "Taxas", 3, "412", "C", ""),
    ("V413", "Contribuições de Melhoria", 3, "413", "C", ""),
    ("V42", "Contribuições", 2, "42", "C", ""),
    ("V43", "Exploração e Venda de Bens, Serviços e Direitos", 2, "43", "C", ""),
    ("V44", "Variações Patrimoniais Aumentativas Financeiras", 2, "44", "C", ""),
    ("V45", "Transferências e Delegações Recebidas", 2, "45", "C", ""),
    ("V451", "Transferências Intragovernamentais", 3, "451", "C", ""),
    ("V452", "Transferências Intergovernamentais", 3, "452", "C", ""),
    ("V459", "Outras Transferências e Delegações Recebidas", 3, "453,454,455,456,457,458,459", "C", ""),
    ("V46", "Valorização e Ganhos com Ativos e Desincorporação de Passivos", 2, "46", "C", ""),
    ("V49", "Outras Variações Patrimoniais Aumentativas", 2, "49", "C", ""),
    ("VPD", "VARIAÇÕES PATRIMONIAIS DIMINUTIVAS", 1, "3", "D", ""),
    ("V31", "Pessoal e Encargos", 2, "31", "D", ""),
    ("V311", "Remuneração a Pessoal", 3, "311", "D", ""),
    ("V312", "Encargos Patronais", 3, "312", "D", ""),
    ("V313", "Benefícios a Pessoal", 3, "313", "D", ""),
    ("V319", "Outras Variações Patrimoniais Diminutivas - Pessoal e Encargos", 3, "319", "D", ""),
    ("V32", "Benefícios Previdenciários e Assistenciais", 2, "32", "D", ""),
    ("V33", "Uso de Bens, Serviços e Consumo de Capital Fixo", 2, "33", "D", ""),
    ("V331", "Uso de Material de Consumo", 3, "331", "D", ""),
    ("V332", "Serviços", 3, "332", "D", ""),
    ("V333", "Depreciação, Amortização e Exaustão", 3, "333", "D", ""),
    ("V34", "Variações Patrimoniais Diminutivas Financeiras", 2, "34", "D", ""),
    ("V35", "Transferências e Delegações Concedidas", 2, "35", "D", ""),
    ("V351", "Transferências Intragovernamentais", 3, "351", "D", ""),
    ("V352", "Transferências Intergovernamentais", 3, "352", "D", ""),
    ("V359", "Outras Transferências e Delegações Concedidas", 3, "353,354,355,356,357,358,359", "D", ""),
    ("V36", "Desvalorização e Perda de Ativos e Incorporação de Passivos", 2, "36", "D", ""),
    ("V37", "Tributárias", 2, "37", "D", ""),
    ("V38", "Custo das Mercadorias e Produtos Vendidos, e dos Serviços Prestados", 2, "38", "D", ""),
    ("V39", "Outras Variações Patrimoniais Diminutivas", 2, "39", "D", ""),
    ("RES", "RESULTADO PATRIMONIAL DO PERÍODO", 1, "", "", "VPA,-VPD"),
]

# The compensation accounts: the potential assets and liabilities (class 7, 7.1; class 8 holds
# their execution, 8.1, the same figures on the credit side).
COMPENSACAO = [
    ("APA", "ATOS POTENCIAIS ATIVOS", 1, "711", "D", ""),
    ("A7111", "Garantias e Contragarantias Recebidas", 2, "7111", "D", ""),
    ("A7112", "Direitos Conveniados e Outros Instrumentos Congêneres", 2, "7112", "D", ""),
    ("A7113", "Direitos Contratuais", 2, "7113", "D", ""),
    ("A7119", "Outros Atos Potenciais Ativos", 2, "7119", "D", ""),
    ("APP", "ATOS POTENCIAIS PASSIVOS", 1, "712", "D", ""),
    ("P7121", "Garantias e Contragarantias Concedidas", 2, "7121", "D", ""),
    ("P7122", "Obrigações Conveniadas e Outros Instrumentos Congêneres", 2, "7122", "D", ""),
    ("P7123", "Obrigações Contratuais", 2, "7123", "D", ""),
    ("P7129", "Outros Atos Potenciais Passivos", 2, "7129", "D", ""),
    ("TOT", "TOTAL", 1, "", "", "APA,APP"),
]


def rows_of(dem, lines):
    rows = []
    for i, (code, title, level, items, side, soma) in enumerate(lines, 1):
        financial = items[:1] in ("F", "P")
        rows.append(line(dem, i * 10, code, title, max(level, 1), "S" if level == 1 else "N",
                         "S" if level == 0 else "N", P if items else "",
                         "FINANCEIRO" if financial else "CONTA", items, soma, "N",
                         side or None))
    return rows


def padded(quadros, others):
    lines = []
    for n, (mine, theirs) in enumerate(zip(quadros, others)):
        lines += mine
        shown = len([l for l in mine if l[2] != 0])
        wanted = len([l for l in theirs if l[2] != 0])
        # A blank line where the other side has more lines, before the quadro's total.
        at = len(lines) - 1 if mine[-1][5] else len(lines)
        for k in range(wanted - shown):
            lines.insert(at, (f"B{n}{k}", "", 2, "", "", ""))
    return lines


ROWS = (rows_of("BP_ATIVO", padded(ATIVO, PASSIVO)) + rows_of("BP_PASSIVO", padded(PASSIVO, ATIVO))
        + rows_of("DVP", DVP) + rows_of("COMPENSACAO", COMPENSACAO))
