#!/usr/bin/env python3
"""Writes the templates of the management reports of commitments into reports/templates/.

Each is a child of the generic table (portrait or landscape): its title, a caption band with
the report variables it prints, the columns of its master dataset "frxCds_Padrao" with a total
per money column, and its groups. The payroll statement adds the totals of "frxCds_Padrao_1"
in the summary.

    python3 tools/gen-management-templates.py
"""
import json
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "reports", "templates")
M = {"kind": "number", "pattern": "#,##0.00"}
DT = {"kind": "date", "pattern": "dd/mm/yyyy"}

def col(title, expr, width, kind='t', total=None, ds='frxCds_Padrao'):
    e = expr if ('(' in expr or '+' in expr or "'" in expr or '.' in expr) else ds + '.' + expr
    c = {"title": title, "expr": e, "width": width}
    if kind in ('n', 'i'):
        c["align"] = "right"
    if kind == 'n':
        c["format"] = M
        c["total"] = total or "SUM"
    if kind == 'd':
        c["format"] = DT
    if kind == 'm':
        c["align"] = "right"
        c["format"] = M
    return c

def write(name, comment, title, cols, landscape=False, legend=None, groups=None, total="Total geral",
          extra_bands=None, small=False):
    width = 277 if landscape else 190
    # The table widens its columns to the page, it never narrows them.
    assert sum(c["width"] for c in cols) <= width, name
    bands = [{"name": "PageHeader1", "objects": [{"name": "Titulo",
              "text": "[IIF(Trim(Str_Titulo_Relatorio) = '', '%s', Str_Titulo_Relatorio)]" % title.replace("'", "''")}]}]
    if legend:
        objs = []
        for i, line in enumerate(legend):
            objs.append({"type": "text", "name": "Legenda%d" % (i + 1), "left": 0, "top": 5 * i,
                         "width": width, "height": 5, "text": line, "font": {"bold": i == 0}})
        bands.append({"name": "Legenda", "type": "reportTitle", "height": 5 * len(legend) + 1, "objects": objs})
    bands += extra_bands or []
    t = {"format": "torvane-report/1",
         "parent": "Padrao/frxTabelaPaisagem.fr3" if landscape else "Padrao/frxTabela.fr3",
         "title": title}
    if small:
        t["font"] = {"family": "Liberation Sans", "size": 6.5}
    t["bands"] = bands
    table = {"dataset": "frxCds_Padrao"}
    if groups:
        table["groups"] = groups
    table["totalTitle"] = total
    table["columns"] = cols
    t["table"] = table
    with open(os.path.join(OUT, name), 'w') as f:
        f.write("// " + comment + "\n")
        f.write(json.dumps(t, ensure_ascii=False, indent=1))
        f.write("\n")

def grp(expr, title, total, ds='frxCds_Padrao'):
    return {"expr": ds + '.' + expr, "title": title, "keepTogether": False, "totalTitle": total}

P = 'frxCds_Padrao.'
diarias = [
    col("Emp.", "EMP_N_EMPENHO", 8, 'i'), col("Liq.", "LIQ_NUMERO", 6, 'i'),
    col("Data", "LIQ_DATA", 13, 'd'),
    col("Beneficiário", "benefiario_nome", 40),
    col("Matrícula", "MATRICULA", 11, 'i'),
    col("Destino", "DESTINO", 26), col("Objetivo", "OBJETIVO", 40),
    col("Saída", "DATA_SAIDA", 13, 'd'), col("Retorno", "DATA_RETORNO", 13, 'd'),
    col("Qtde.", "FormatFloat('0.0', frxCds_Padrao.QUANTIDADE)", 8),
    col("Valor diária", "VALOR_DIARIA", 15, 'm'), col("Valor total", "VALOR_TOTAL", 16, 'n'),
    col("Prestação", "DATA_PRESTACAO_CONTAS", 14, 'd')]
for c in diarias:
    if c["title"] == "Beneficiário":
        c["expr"] = "benefiario_nome"
write("Rel_BF_anexo_X.fr3",
      "Annex X of the audit court's instruction (report tag 114): the per-diems granted, with the beneficiary's name from the payroll.",
      "Anexo X - Relação de Diárias Concedidas", diarias, landscape=True,
      legend=["ANEXO X - RELAÇÃO DE DIÁRIAS CONCEDIDAS NO PERÍODO",
              "Credor: [frxCds_Padrao.CREDOR] - [frxCds_Padrao.CRE_NOME]   Órgão/Unidade: [frxCds_Padrao.ORGAO].[frxCds_Padrao.UNIDADE]"],
      groups=[grp("ENT_CODIGO", "Entidade [frxCds_Padrao.ENT_CODIGO] - [frxCds_Padrao.ENT_NOME]", "Total da entidade")],
      total="Total das diárias concedidas")
write("Rel_LIQUIDACAO_DIARIA.fr3",
      "The per-diem liquidations with the beneficiary's name from the payroll (report tag 342).",
      "Liquidações de Diárias", diarias, landscape=True,
      groups=[grp("ENT_CODIGO", "Entidade [frxCds_Padrao.ENT_CODIGO] - [frxCds_Padrao.ENT_NOME]", "Total da entidade")])
write("Rel_EMP_BENEFICIO_ASSISTENCIAS.fr3",
      "The commitments of benefits and assistance with their accountability (report tag 246).",
      "Empenhos de Benefícios e Assistências",
      [col("Empenho", "EMP_N_EMPENHO", 10, 'i'), col("Data", "EMP_DATA", 13, 'd'),
       col("Beneficiário", "CRE_NOME", 45), col("Histórico", "EMP_HISTORICO", 55),
       col("Prest. contas", "DATA_PRESTACAO_CONTAS", 14, 'd'),
       col("Valor empenhado", "EMP_VALOR", 20, 'n'), col("Valor prestado", "VALOR_PRESTACAO_CONTAS", 20, 'n')],
      legend=["Demonstrar data de pagamento: [IIF(DEMONSTRAR_DATAPAG = 'S', 'Sim', 'Não')]"], landscape=True)
write("Rel_EMP_Gen_Elem_SubElemnto.fr3",
      "The commitments by expense genre, element and sub-element, with the bidding that covers each (report tag 247).",
      "Empenhos por Gênero, Elemento e Subelemento",
      [col("Emp.", "NEMP", 9, 'i'), col("Data", "EMP_DATA", 12, 'd'), col("Credor", "CREDOR", 40),
       col("Natureza", "NATUREZA", 22), col("Subel.", "DES_SUBELEMENTO", 7), col("Fonte", "FONTE_RECURSOS", 10),
       col("Licitação", "NUM_LICITACAO", 14), col("Modalidade", "MLIC_DESCRICAO", 24),
       col("Pagamento", "IIF(DEMONSTRAR_DATAPAG = 'S', FormatDateTime('dd/mm/yyyy', frxCds_Padrao.PAG_DATA), '')", 13),
       col("Empenhado", "EMP", 15, 'n'), col("Anulado", "ANUL", 14, 'n'), col("Liquidado", "LIQ", 15, 'n'),
       col("Pago", "PAGO", 15, 'n'), col("A pagar", "APAGAR", 15, 'n')],
      landscape=True, small=True,
      legend=["Demonstrar data de pagamento: [IIF(DEMONSTRAR_DATAPAG = 'S', 'Sim', 'Não')]"],
      groups=[grp("CODIGO_TIPO_DESPESA", "Gênero [frxCds_Padrao.CODIGO_TIPO_DESPESA] - [frxCds_Padrao.TIPO_DESPESA]", "Total do gênero")])
write("Rel_Dem_Quadri_Despesa.fr3",
      "The quadrimestral expense statement (report tag 248): the commitments of May to December, split into expense to liquidate and liquidated expense.",
      "Demonstrativo Quadrimestral da Despesa",
      [col("Empenho", "EMPENHO", 10, 'i'), col("Data", "DATA", 13, 'd'), col("Red.", "DES_CODREDUZIDO", 8, 'i'),
       col("Dotação", "DOTACAO", 55), col("Credor", "CREDOR", 45),
       col("Empenhado", "EMPENHADO", 18, 'n'), col("Liquidado", "LIQUIDADO", 18, 'n'), col("Pago", "PAGO", 18, 'n')],
      landscape=True,
      legend=["LRF, art. 42: empenhos dos dois últimos quadrimestres (maio a dezembro)"],
      groups=[grp("STATUS", "[frxCds_Padrao.STATUS]", "Total")])
write("Rel_restos_funcao.fr3",
      "The restos a pagar by function and subfunction, processed and not processed (report tag 275).",
      "Restos a Pagar por Função e Subfunção",
      [col("Subfunção", "frxCds_Padrao.DES_SUBFUNCAO + ' - ' + frxCds_Padrao.SUB_DESCRICAO", 50),
       col("Fonte", "IIF(separar_fonte, frxCds_Padrao.FONTE_RECURSOS, '')", 12),
       col("Não proc. inscrito", "NPROCVALOR", 18, 'n'), col("Não proc. pago", "NPROCPAGO", 18, 'n'),
       col("Não proc. cancelado", "NPROCCANC", 18, 'n'), col("Proc. inscrito", "PROCVALOR", 18, 'n'),
       col("Proc. pago", "PROCPAGO", 18, 'n'), col("Proc. cancelado", "PROCCANC", 18, 'n')],
      landscape=True,
      legend=["Separar por fonte de recursos: [IIF(separar_fonte, 'Sim', 'Não')]"],
      groups=[grp("DES_FUNCAO", "Função [frxCds_Padrao.DES_FUNCAO] - [frxCds_Padrao.FUN_DESCRICAO]", "Total da função")])
write("Rel_paganuldosperiodo.fr3",
      "The payments annulled in a period, of commitments of the exercise and of restos a pagar (report tag 277).",
      "Pagamentos Anulados no Período",
      [col("OP", "OP_NUMERO", 9, 'i'), col("Pagamento", "PAG_NUMERO", 10, 'i'),
       col("Empenho", "IIF(frxCds_Padrao.TIPO = 2, IntToStr(frxCds_Padrao.EMP_N_EMPENHO) + '/' + IntToStr(frxCds_Padrao.EMP_ANO), IntToStr(frxCds_Padrao.EMP_N_EMPENHO))", 14),
       col("Órgão/Unid.", "frxCds_Padrao.DES_ORGAO + '.' + frxCds_Padrao.DES_UNIDADE", 12),
       col("Credor", "CRE_NOME", 45), col("Fonte", "FONTE_RECURSOS", 10), col("Anulação", "DATA_ANULACAO", 13, 'd'),
       col("Valor pago", "PAG_VALOR", 18, 'n'), col("Valor anulado", "PAG_VALOR_ANULADO", 18, 'n')],
      landscape=True,
      groups=[grp("TIPO", "[IIF(frxCds_Padrao.TIPO = 1, 'Empenhos do exercício', 'Restos a pagar')]", "Total"),
              ])
write("Rel_Comparativo_despesa_lic.fr3",
      "The expense made with and without bidding, by expense element and, in the analytic layout, by creditor (report tag 282).",
      "Comparativo da Despesa com e sem Licitação",
      [col("Credor", "IIF(sintetico = '1', '', IntToStr(frxCds_Padrao.CRE_CODIGO) + ' - ' + frxCds_Padrao.CRE_NOME)", 40),
       col("Empenhado s/ lic.", "EMP_VALOR", 16, 'n'), col("Liquidado s/ lic.", "LIQ_VALOR", 16, 'n'),
       col("Pago s/ lic.", "PAGO_VALOR", 16, 'n'), col("Empenhado c/ lic.", "EMP_VALORLIC", 16, 'n'),
       col("Liquidado c/ lic.", "LIQ_VALOR_LIC", 16, 'n'), col("Pago c/ lic.", "PAGO_VALOR_LIC", 16, 'n'),
       col("Total empenhado", "TOTAL_EMPENHADO", 16, 'n'), col("Total liquidado", "TOTAL_LIQUIDADO", 16, 'n'),
       col("Total pago", "TOTAL_PAGO", 16, 'n')],
      landscape=True, small=True,
      legend=["A partir de [data1]   [IIF(sintetico = '1', 'Sintético', 'Analítico')]"],
      groups=[grp("ELEMENTO", "Elemento [frxCds_Padrao.ELEMENTO] - [frxCds_Padrao.ELEMENTO_DESCRICAO]", "Total do elemento")])
write("Rel_EmpenhosALiquidar.fr3",
      "The commitments to liquidate, by funding source, with the break by organ and unit and by genre (report tag 284).",
      "Empenhos a Liquidar",
      [col("Empenho", "EMP_N_EMPENHO", 10, 'i'), col("Data", "EMP_DATA", 13, 'd'), col("Red.", "DES_CODREDUZIDO", 8, 'i'),
       col("Credor", "frxCds_Padrao.CRE_NOME", 45), col("Fonte", "FONTE", 18),
       col("Órgão/Unid.", "IIF(QUEBRA_ORGAO = '1', '', frxCds_Padrao.ORGAO_UNIDADE)", 12),
       col("Gênero", "IIF(QUEBRA_GENERO = '1', '', frxCds_Padrao.TDES_DESCRICAO)", 26),
       col("Empenhado", "EMP_VALOR", 18, 'n'), col("Liquidado", "LIQ_VALOR", 18, 'n'), col("A liquidar", "ALIQUIDAR", 18, 'n')],
      landscape=True,
      legend=["Quebra por órgão: [IIF(QUEBRA_ORGAO = '1', 'Sim', 'Não')]   Quebra por gênero: [IIF(QUEBRA_GENERO = '1', 'Sim', 'Não')]   [IIF(sintetico = '1', 'Sintético', 'Analítico')]"],
      groups=[grp("ENT_CODIGO", "Entidade [frxCds_Padrao.ENT_CODIGO] - [frxCds_Padrao.ENT_NOME][IIF(QUEBRA_ORGAO = '1', '   Órgão/Unidade ' + frxCds_Padrao.ORGAO_UNIDADE + ' - ' + frxCds_Padrao.ORG_DESCRICAO, '')][IIF(QUEBRA_GENERO = '1', '   Gênero ' + frxCds_Padrao.TDES_DESCRICAO, '')]", "Subtotal")])
write("Rel_Anulacoes.fr3",
      "The annulments of commitments, liquidations and payments of a period (report tag 331).",
      "Relação de Anulações",
      [col("Empenho", "EMP_N_EMPENHO", 10, 'i'), col("Número", "NUMERO", 9, 'i'), col("Data", "DATA_ANULACAO", 13, 'd'),
       col("Credor", "CRE_NOME", 45), col("Fonte", "frxCds_Padrao.FONTE_IDUSO + frxCds_Padrao.FONTE_RECURSOS", 10),
       col("OP", "OP_NUMERO", 9, 'i'), col("Motivo", "MOTIVO", 50), col("Valor anulado", "VALOR_ANULADO", 18, 'n')],
      landscape=True,
      groups=[grp("TIPO_ANULACAO", "Anulações de [frxCds_Padrao.DESCRICAO_TIPO]", "Total")])
write("Rel_EmpenhoRequisicao.fr3",
      "The commitments with the requisitions they serve (report tag 344).",
      "Empenhos por Requisição",
      [col("Empenho", "EMP_N_EMPENHO", 10, 'i'), col("Data", "EMP_DATA", 13, 'd'), col("Credor", "CRE_NOME", 40),
       col("Requisições", "REQUISICOES", 30), col("Valor requisições", "VALOR_REQUISICOES", 17, 'n'),
       col("Empenhado", "EMP", 17, 'n'), col("Anulado", "ANUL", 16, 'n'), col("Liquidado", "LIQ", 17, 'n'),
       col("Pago", "PAGO", 17, 'n')],
      landscape=True,
      groups=[grp("ENT_CODIGO", "Entidade [frxCds_Padrao.ENT_CODIGO] - [frxCds_Padrao.ENT_NOME]", "Total da entidade")])
write("Rel_EmpenhoRequisicaoSaldoLiquidar.fr3",
      "The commitments with requisitions that are still to liquidate (report tag 399).",
      "Empenhos por Requisição com Saldo a Liquidar",
      [col("Empenho", "EMP_N_EMPENHO", 10, 'i'), col("Data", "EMP_DATA", 13, 'd'), col("Credor", "CRE_NOME", 40),
       col("Requisições", "REQUISICOES", 30), col("Valor requisições", "VALOR_REQUISICOES", 17, 'n'),
       col("Empenhado", "EMP", 17, 'n'), col("Liquidado", "LIQ", 17, 'n'),
       col("Saldo a liquidar", "frxCds_Padrao.EMP - frxCds_Padrao.ANUL - frxCds_Padrao.LIQ", 17, 'n')],
      landscape=True,
      groups=[grp("ENT_CODIGO", "Entidade [frxCds_Padrao.ENT_CODIGO] - [frxCds_Padrao.ENT_NOME]", "Total da entidade")])
meses = [("JANEIRO", "Jan"), ("FEVEREIRO", "Fev"), ("MARCO", "Mar"), ("ABRIL", "Abr"), ("MAIO", "Mai"),
         ("JUNHO", "Jun"), ("JULHO", "Jul"), ("AGOSTO", "Ago"), ("SETEMBRO", "Set"), ("OUTUBRO", "Out"),
         ("NOVEMBRO", "Nov"), ("DEZEMBRO", "Dez")]
# The genre statement has its own bands: its totals are the stage's (committed, liquidated and
# paid do not add up across stages, so there is no organ or grand total).
def genero_mensal():
    cols = [("Gênero", "frxCds_Padrao.TDES_DESCRICAO", 41, False)] + \
           [(a, "frxCds_Padrao." + m, 18, True) for m, a in meses] + [("Total", "frxCds_Padrao.TOTAL", 20, True)]
    def text(name, left, width, value, money=False, bold=False, frame=None):
        o = {"type": "text", "name": name, "left": left, "top": 0, "width": width, "height": 4.5, "text": value}
        if money:
            o["align"] = "right"
            o["format"] = M
        if bold:
            o["font"] = {"bold": True}
        if frame:
            o["frame"] = {frame: True}
        return o
    head, data, foot = [], [], [text("RotuloEstagio", 0, 41, "Total do estágio [frxCds_Padrao.TIPO]", bold=True)]
    left = 0
    for i, (title, expr, width, money) in enumerate(cols, 1):
        h = text("Titulo%d" % i, left, width, title, money, True, "bottom")
        if money:
            h.pop("format")
        head.append(h)
        data.append(text("Coluna%d" % i, left, width, "[%s]" % expr, money))
        if money:
            foot.append(text("Total%d" % i, left, width, "[SUM(%s, Dados)]" % expr, money, True, "top"))
        left += width
    t = {"format": "torvane-report/1", "parent": "Padrao/frxPadraoPaisagem.fr3",
         "title": "Gênero de Despesa Mensal", "font": {"family": "Liberation Sans", "size": 6.5},
         "bands": [
             {"name": "PageHeader1", "objects": [{"name": "Titulo",
              "text": "[IIF(Trim(Str_Titulo_Relatorio) = '', 'Gênero de Despesa Mensal', Str_Titulo_Relatorio)]"}]},
             {"name": "Legenda", "type": "reportTitle", "height": 6, "objects": [
                 {"type": "text", "name": "Legenda1", "left": 0, "top": 0, "width": 277, "height": 5,
                  "text": "Quebra por órgão: [IIF(QUEBRA_ORGAO = '1', 'Sim', 'Não')]", "font": {"bold": True}}]},
             {"name": "Cabecalho", "type": "masterHeader", "for": "Dados", "height": 5.5, "reprint": True,
              "objects": head},
             {"name": "GrupoOrgao", "type": "groupHeader", "for": "Dados", "expr": "frxCds_Padrao.ORGAO_UNIDADE",
              "height": 5.5, "condition": "QUEBRA_ORGAO = '1'", "objects": [
                  text("TituloOrgao", 0, 277, "Órgão/Unidade [frxCds_Padrao.ORGAO_UNIDADE] - [frxCds_Padrao.ORG_DESCRICAO]",
                       bold=True)]},
             {"name": "GrupoEstagio", "type": "groupHeader", "for": "Dados", "expr": "frxCds_Padrao.TIPO",
              "height": 5.5, "objects": [text("TituloEstagio", 0, 277, "[frxCds_Padrao.TIPO]", bold=True)]},
             {"name": "Dados", "type": "masterData", "dataset": "frxCds_Padrao", "height": 4.5,
              "objects": data},
             {"name": "RodapeEstagio", "type": "groupFooter", "for": "GrupoEstagio", "height": 6,
              "objects": foot}]}
    with open(os.path.join(OUT, "Rel_GeneroDespesaMensal.fr3"), "w") as f:
        f.write("// The committed, liquidated and paid expense of each genre month by month (report tag 356): "
                "by stage, with its totals, within the organ break when QUEBRA_ORGAO is 1.\n")
        f.write(json.dumps(t, ensure_ascii=False, indent=1))
        f.write("\n")


genero_mensal()
folha = [("DES_VALOR_FIXA", "Fixado"), ("ATUALIZADO", "Atualizado")] + [("MES%d" % i, a) for i, (_, a) in enumerate(meses, 1)] + \
        [("SOMA_GERAL", "Total"), ("MEDIA", "Média"), ("AEMPENHAR", "A empenhar"), ("SALDO_DISPONIVEL", "Saldo"), ("DEFICIT", "Déficit")]
# The appropriation column and the money columns fill the 277 mm exactly, so that the totals of
# the summary stand under their columns.
summary_objs = [{"type": "text", "name": "TotFonteTit", "left": 0, "top": 0, "width": 30, "height": 4.5,
                 "text": "Fonte [frxCds_Padrao_1.FONTE]", "font": {"bold": True}}]
x = 30.0
w = 13.0
for i, (c, _) in enumerate(folha):
    summary_objs.append({"type": "text", "name": "TotFonte%d" % i, "left": round(x, 2), "top": 0, "width": round(w, 2),
                         "height": 4.5, "text": "[frxCds_Padrao_1.%s]" % c, "format": M, "align": "right",
                         "font": {"bold": True}})
    x += w
write("Rel_Extratofolhtyn.fr3",
      "The payroll commitment statement (report tag 397): each personnel appropriation month by month, and the totals by entity and source (frxCds_Padrao_1) in the summary.",
      "Extrato de Empenhos da Folha",
      [col("Dotação", "frxCds_Padrao.DOTACAO", 30)] + [col(a, c, 13, 'n') for c, a in folha],
      landscape=True, small=True,
      legend=["Quebra: [IIF(Trim(QUEBRA) = '', 'nenhuma', QUEBRA)]"],
      groups=[grp("ENT_CODIGO", "Entidade [frxCds_Padrao.ENT_CODIGO] - [frxCds_Padrao.ENT_NOME]", "Total da entidade")],
      extra_bands=[{"name": "TotaisTitulo", "type": "reportSummary", "height": 6, "objects": [
                        {"type": "text", "name": "TotaisTexto", "left": 0, "top": 1, "width": 277, "height": 4.5,
                         "text": "Totais por entidade e fonte", "font": {"bold": True}}]},
                   {"name": "TotaisFonte", "type": "reportSummary", "dataset": "frxCds_Padrao_1", "height": 4.5,
                    "objects": summary_objs}])
write("Rel_LiquidacaoRetencaoReinf.fr3",
      "The liquidations whose EFD-Reinf withholding was not made (report tag 419).",
      "Liquidações sem Retenção da EFD-Reinf",
      [col("Empenho", "EMP_N_EMPENHO", 10, 'i'), col("Liq.", "LIQ_NUMERO", 8, 'i'), col("Data", "LIQ_DATA", 13, 'd'),
       col("Credor", "CRE_NOME", 40), col("CPF/CNPJ", "CPFCNPJ", 20), col("Natureza", "frxCds_Padrao.CODIGO + ' - ' + frxCds_Padrao.DESCRICAO", 50),
       col("Nota fiscal", "NOTA_FISCAL", 14), col("Conta", "COC_CODIGO", 9, 'i'), col("Valor a reter", "VALOR_RETIDO", 17, 'n')],
      landscape=True,
      groups=[grp("ENT_CODIGO", "Entidade [frxCds_Padrao.ENT_CODIGO] - [frxCds_Padrao.ENT_NOME]", "Total da entidade")])
write("Rel_LiquidacaoRequisicao.fr3",
      "The liquidations by requisition, of the exercise and of restos a pagar, by funding source (report tag 423). A liquidation with several sources repeats its value and its requisitions' on each source, so the template totals nothing across sources.",
      "Liquidações por Requisição",
      [col("Empenho", "IIF(frxCds_Padrao.EMP_ANO = frxCds_Padrao.EXE_ANO, IntToStr(frxCds_Padrao.EMP_N_EMPENHO), IntToStr(frxCds_Padrao.EMP_N_EMPENHO) + '/' + IntToStr(frxCds_Padrao.EMP_ANO))", 14),
       col("Liq.", "LIQ_NUMERO", 8, 'i'), col("Data", "LIQ_DATA", 13, 'd'), col("Credor", "CRE_NOME", 40),
       col("Requisição", "NRREQUISICAO", 16), col("Utilização", "UTILIZACAO", 40),
       col("Valor liquidação", "frxCds_Padrao.LIQ_VALOR", 17, 'm'), col("Valor requisição", "frxCds_Padrao.VALOR_TOTAL", 17, 'm'),
       col("Anulado", "frxCds_Padrao.VALOR_ANULADO", 16, 'm')],
      landscape=True, total="",
      groups=[grp("FONTE", "Fonte [frxCds_Padrao.FONTE] - [frxCds_Padrao.DESTREC_DESCRICAO]", "")])
write("Rel_PAGAMENTO_DIARIA.fr3",
      "The payments of per-diem allowances (report tag 427).",
      "Pagamentos de Diárias",
      [col("Empenho", "EMP_N_EMPENHO", 10, 'i'), col("OP", "OP_NUMERO", 8, 'i'), col("Data", "PAG_DATA", 13, 'd'),
       col("Credor", "CRE_NOME", 38), col("Beneficiário", "BENEFICIARIO", 38), col("Destino", "DESTINO", 28),
       col("Saída", "DATA_SAIDA", 13, 'd'), col("Retorno", "DATA_RETORNO", 13, 'd'),
       col("Valor pago", "PAG_VALOR", 17, 'n'), col("Anulado", "PAG_VALOR_ANULADO", 16, 'n')],
      landscape=True,
      groups=[grp("ENT_CODIGO", "Entidade [frxCds_Padrao.ENT_CODIGO] - [frxCds_Padrao.ENT_NOME]", "Total da entidade")])
write("rel_extrato_credor_origem.fr3",
      "The creditor statement by origin of resources (report tag 430): what each creditor was paid from earmarked and other sources.",
      "Extrato do Credor por Origem de Recursos",
      [col("Exercício", "EXE_ANO", 10, 'i'), col("Dotação", "DOTACAO", 26), col("Natureza", "CAT_DESCRICAO", 50),
       col("Recursos vinculados", "RECURSOS_VINCULADOS", 20, 'n'), col("Recursos não vinculados", "RECURSOS_NVINCULADOS", 20, 'n'),
       col("Total", "TOTAL", 20, 'n')],
      landscape=True,
      legend=["Período: [Periodo_relatorio]"],
      groups=[grp("CRE_CODIGO", "Credor [frxCds_Padrao.CRE_CODIGO] - [frxCds_Padrao.CRE_NOME]", "Total do credor")])
print("ok")
