#!/usr/bin/env python3
"""Writes the templates of the monthly commitment lists (reports/templates/) from one table.

Each document is a list on the landscape page: a caption under the page title, one band of rows
per dataset (a dataset under another prints its rows under each row of it), column titles
reprinted on every page, group and master totals, and the grand totals with any closing lines.
Run it from the repository's root after changing the table; the written files are committed.
"""
import json
import os

NUM = {"kind": "number", "pattern": "#,##0.00"}
DATE = {"kind": "date", "pattern": "dd/mm/yyyy"}
SPAN = 277.0  # the landscape page header's width
ROW = 4.5


def col(title, expr, width, kind="t", total=False):
    return {"title": title, "expr": expr, "width": width, "kind": kind, "total": total}


def text(name, left, top, width, height, value, kind="t", bold=False, frame=None, align=None,
         wrap=False):
    o = {"type": "text", "name": name, "left": round(left, 2), "top": top,
         "width": round(width, 2), "height": height, "text": value}
    if kind == "n":
        o["format"] = NUM
        o["align"] = "right"
    elif kind == "d":
        o["format"] = DATE
    elif kind == "r":
        o["align"] = "right"
    if align:
        o["align"] = align
    if bold:
        o["font"] = {"bold": True}
    if frame:
        o["frame"] = frame
    if wrap:
        o["wrap"] = True
        o["stretch"] = True
    return o


def layout(columns, indent):
    """The columns' left edges and widths, sharing the page width after the indent."""
    share = sum(c["width"] for c in columns)
    scale = (SPAN - indent) / share
    left = indent
    out = []
    for c in columns:
        w = c["width"] * scale
        out.append((left, w, c))
        left += w
    return out


def field(ds, expr):
    return expr if ("." in expr or "[" in expr or "(" in expr) else ds + "." + expr


def level_bands(lv, prefix):
    """The bands of one dataset: heading, column titles, rows, totals."""
    ds = lv["dataset"]
    name = lv["name"]
    detail = "master" in lv
    indent = lv.get("indent", 0)
    cols = layout(lv["columns"], indent)
    bands = []
    heading = lv.get("heading")
    head_h = (ROW + 1 if heading else 0) + ROW + 1
    header = {"name": name + "Cabecalho", "type": "detailHeader" if detail else "masterHeader",
              "for": name, "height": head_h, "reprint": True, "objects": []}
    if lv.get("condition"):
        header["condition"] = lv["condition"]
    top = 0
    if heading:
        header["objects"].append(text(name + "Titulo", indent, 0, SPAN - indent, ROW + 1,
                                      heading, bold=True))
        top = ROW + 1
    for i, (left, w, c) in enumerate(cols):
        header["objects"].append(text(f"{name}T{i}", left, top, w, ROW, c["title"],
                                      kind="r" if c["kind"] in ("n", "r") else "t", bold=True,
                                      frame={"bottom": True}))
    if lv.get("group"):
        g = lv["group"]
        bands.append({"name": name + "Grupo", "type": "groupHeader", "for": name,
                      "expr": g["expr"], "height": ROW + 2,
                      "objects": [text(name + "GrupoTitulo", indent, 0.5, SPAN - indent, ROW + 1,
                                       g["title"], bold=True)]})
    if lv.get("titles", True):
        bands.append(header)
    data = {"name": name, "type": "detailData" if detail else "masterData", "dataset": ds,
            "height": ROW, "stretch": True, "split": True, "objects": []}
    if detail:
        data["master"] = lv["master"]
    if lv.get("rowCondition"):
        data["condition"] = lv["rowCondition"]
    for i, (left, w, c) in enumerate(cols):
        data["objects"].append(text(f"{name}C{i}", left, 0, w, ROW,
                                    "[" + field(ds, c["expr"]) + "]", kind=c["kind"],
                                    bold=lv.get("bold", False), wrap=c["kind"] == "t"))
    bands.append(data)

    def totals(band, label, suffix):
        objs = [text(band + "Rotulo", indent, 0, SPAN - indent, ROW, label, bold=True)]
        for i, (left, w, c) in enumerate(cols):
            if c["total"]:
                objs.append(text(f"{band}{suffix}{i}", left, 0, w, ROW,
                                 f"[SUM({field(ds, c['expr'])}, {name})]", kind="n", bold=True,
                                 frame={"top": True}))
        return objs

    if lv.get("group") and any(c["total"] for _, _, c in cols):
        bands.append({"name": name + "GrupoTotal", "type": "groupFooter", "for": name + "Grupo",
                      "height": ROW + 2, "objects": totals(name + "GrupoTotal",
                                                           lv["group"]["totalTitle"], "G")})
    if lv.get("footer") and any(c["total"] for _, _, c in cols):
        footer = {"name": name + "Rodape", "type": "detailFooter" if detail else "masterFooter",
                  "for": name, "height": ROW + 2,
                  "objects": totals(name + "Rodape", lv["footer"], "F")}
        if lv.get("condition"):
            footer["condition"] = lv["condition"]
        bands.append(footer)
    return bands, cols


def document(d):
    bands = [{"name": "PageHeader1", "objects": [{"name": "Titulo", "text": d["title"]}]}]
    if d.get("legend"):
        legend = {"name": "Legenda", "type": "reportTitle", "height": ROW * len(d["legend"]) + 2,
                  "objects": []}
        for i, line in enumerate(d["legend"]):
            legend["objects"].append(text(f"Legenda{i}", 0, i * ROW, SPAN, ROW, line, bold=True))
        bands.append(legend)
    first_cols = None
    first = None
    for lv in d["levels"]:
        b, cols = level_bands(lv, "")
        bands += b
        if first is None:
            first, first_cols = lv, cols
    summary = {"name": "TotalGeral", "type": "reportSummary", "objects": []}
    top = 0.5
    source = d.get("summaryOf", first)
    if "summaryOf" in d:
        first_cols = layout(source["columns"], source.get("indent", 0))
    totalled = [(l, w, c) for l, w, c in first_cols if c["total"]]
    if totalled and d.get("grandTotal", True):
        summary["objects"].append(text("TotalRotulo", 0, top, 120, ROW,
                                       d.get("totalTitle", "Total geral"), bold=True))
        for i, (left, w, c) in enumerate(totalled):
            summary["objects"].append(text(f"Total{i}", left, top, w, ROW,
                                           f"[SUM({field(source['dataset'], c['expr'])}, {source['name']})]",
                                           kind="n", bold=True, frame={"top": True}))
        top += ROW + 0.5
    for i, (label, expr) in enumerate(d.get("closing", [])):
        last = totalled[-1] if totalled else first_cols[-1]
        summary["objects"].append(text(f"Fecho{i}R", 0, top, 120, ROW, label, bold=True))
        summary["objects"].append(text(f"Fecho{i}V", last[0] - 20, top, last[1] + 20, ROW,
                                       "[" + expr + "]", kind="n", bold=True))
        top += ROW
    if summary["objects"]:
        summary["height"] = top + 1
        bands.append(summary)
    return {"format": "torvane-report/1", "parent": "Padrao/frxPadraoPaisagem.fr3",
            "title": d["caption"], "bands": bands}


def title(expr_text):
    return expr_text


DOCS = []

# The consolidated entities, after the list (its totals then close the list, not the page).
ENTIDADES = {"name": "Entidades", "dataset": "frxDBDListaEntidadesConsol",
             "heading": "Entidades consolidadas", "condition": "Trim(CONSOL) <> ''",
             "columns": [col("Código", "ENT_CODIGO", 20, "r"), col("Entidade", "ENT_NOME", 250)]}


def doc(**d):
    DOCS.append(d)


# --- The month's lists (tags 5, 91, 9, 380): dataset CDS_EmpenhoMes ------------------------
E = "CDS_EmpenhoMes"
doc(file="EmpenhoMes.fr3",
    comment="The commitments of the month (report tag 5), with the month's annulled amount and the net committed.",
    caption="Relação dos Empenhos do Mês",
    title="Relação dos Empenhos do Mês de [mes][CONSOL]",
    levels=[{"name": "Empenho", "dataset": E, "columns": [
        col("Ent.", "ENT_CODIGO", 7, "r"), col("Empenho", "NEMP", 12, "r"),
        col("Data", "EMP_DATA", 15, "d"), col("Credor", "CREDOR", 62),
        col("Dotação", "COD_DOTACAO", 11, "r"), col("Fonte", "FONTE_RECURSOS", 11),
        col("Empenhado", "EMP", 22, "n", True), col("Anulado", "ANUL", 20, "n", True),
        col("Liquidado", "LIQ", 20, "n", True), col("Pago", "PAGO", 20, "n", True),
        col("A pagar", "APAGAR", 20, "n", True)]}],
    closing=[("Anulações do mês", "VALOR_ANUL"),
             ("Empenhado líquido do mês", f"SUM({E}.EMP, Empenho) - VALOR_ANUL")])

doc(file="LiquidacaoMes.fr3",
    comment="The liquidations of the month (report tag 91), with what was annulled of each.",
    caption="Relação das Liquidações do Mês",
    title="Relação das Liquidações do Mês de [mes][CONSOL]",
    levels=[{"name": "Liquidacao", "dataset": E, "columns": [
        col("Ent.", "ENT_CODIGO", 7, "r"), col("Liquidação", "LIQ_NUMERO", 12, "r"),
        col("Data", "LIQ_DATA", 15, "d"), col("Empenho", "NEMP", 12, "r"),
        col("Credor", "CREDOR", 62), col("Dotação", "DES_CODREDUZIDO", 11, "r"),
        col("Fonte", "FONTE_RECURSOS", 11), col("Liquidado", "LIQ_VALOR", 22, "n", True),
        col("Anulado", "LIQ_ANULADO", 20, "n", True), col("Líquido", "LIQ_LIQUIDO", 22, "n", True)]}])


def pagamentos(file, comment, extra):
    cols = [col("Ent.", "ENT_CODIGO", 7, "r"), col("OP", "NOP", 10, "r"),
            col("Data", "DATA", 15, "d"), col("Empenho", "NEMP", 14, "r"),
            col("Credor", extra[1], 70 if not extra[0] else 58)]
    if extra[0]:
        cols.append(col(*extra[0]))
    cols += [col("Tipo", "DESCR_TIPO", 30), col("Valor", "PAG_VALOR", 20, "n", True),
             col("Retenção", "RETENCAO", 18, "n", True), col("Líquido", "LIQUIDO", 20, "n", True)]
    doc(file=file, comment=comment, caption="Relação das Notas de Pagamento do Mês",
        title="[rel][CONSOL]",
        legend=["Pagamentos: [IIF(TIPO_REL_PAGAMENTO = 1, 'orçamentários', "
                "IIF(TIPO_REL_PAGAMENTO = 2, 'restos a pagar não processados', "
                "IIF(TIPO_REL_PAGAMENTO = 3, 'restos a pagar processados', 'todos')))]"
                "[IIF(SEPARA_FONTE, ' - por fonte de recursos', '')]"
                "[IIF(RELACAO_EMP_OP = 'S', ' - pela ordem das notas', '')]"],
        levels=[{"name": "Pagamento", "dataset": E, "columns": cols}])


pagamentos("Pag_Mensal.fr3", "The payment notes of the month (report tag 9).",
           (("Fonte", "FONTE_RECURSOS", 12), "CREDOR"))
pagamentos("Pag_Mensal_Hist.fr3",
           "The payment notes of the month with each payment's history (report tag 9).",
           (("Fonte", "FONTE_RECURSOS", 12),
            f"{E}.CREDOR] [IIF((HISTORICO = 'S') and not IsNull({E}.HISTORICO), '- ' + {E}.HISTORICO, '')"))
pagamentos("Pag_Mensal_NProcesso.fr3",
           "The payment notes of the month with the commitment's process number (report tag 9).",
           (("Processo", "NPROCESSO", 16), "CREDOR"))

doc(file="Rel_detalhado_pag_retencao.fr3",
    comment="The payments of a period with their sources and withholdings, by commitment (report tag 380).",
    caption="Relação Detalhada de Pagamentos com Retenções",
    title="Relação Detalhada de Pagamentos com Retenções[CONSOL]",
    levels=[{"name": "Linha", "dataset": E,
             "group": {"expr": f"{E}.QUEBRA",
                       "title": f"Empenho [{E}.NEMP] - [{E}.CREDOR] - [{E}.FUNCIONAL]",
                       "totalTitle": "Total do empenho"},
             "columns": [
                 col("Ent.", "ENT", 7, "r"), col("OP", "NOP", 10, "r"),
                 col("Pagamento", "NPAG", 16, "r"), col("Data", "DATA", 15, "d"),
                 col("Tipo", "DESCR_TIPO", 36), col("Fonte", "FONTE_RECURSOS", 12),
                 col("Descrição da fonte", "DES_FONTE", 60),
                 col("Retenção", "FONTE_RECURSOS_R", 14, "r"),
                 col("Pago pela fonte", "PAG_VALOR_FINAN", 24, "n", True),
                 col("Retido", "PAG_VALOR_FONTE", 22, "n", True)]}])

# --- The annulment lists (tags 8, 184, 189): dataset frxAnulacao_mes -----------------------
A = "frxAnulacao_mes"
doc(file="Rel_Anulacao_EmpenhoMes.fr3",
    comment="The commitment annulments of the month (report tag 8); the history under the creditor when asked.",
    caption="Relação das Anulações de Empenhos do Mês",
    title="Relação das Anulações de Empenhos do Mês de [mes]",
    grandTotal=False,
    levels=[{"name": "Anulacao", "dataset": A, "footer": "Total geral", "columns": [
        col("Ent.", "ENT_CODIGO", 7, "r"), col("Anulação", "ANU_CODIGO", 12, "r"),
        col("Data", "ANU_DATA", 15, "d"), col("Empenho", "NEMP", 12, "r"),
        col("Data emp.", "EMP_DATA", 15, "d"),
        col("Credor", f"{A}.CREDOR] [IIF(HISTORICO and not IsNull({A}.HISTORICO), '- ' + {A}.HISTORICO, '')", 80),
        col("Fonte", f"{A}.IDUSO][{A}.FONTE", 12), col("Anulado", "ANU_VALOR", 24, "n", True)]}, ENTIDADES])

LIQ_ANUL_184 = [
    col("Ent.", "ENT_CODIGO", 7, "r"), col("Empenho", "EMP_N_EMPENHO", 12, "r"),
    col("Liquidação", "LIQ_NUMERO", 17, "r"), col("Data liq.", "LIQ_DATA", 15, "d"),
    col("Credor", "CRE_NOME", 47), col("Funcional", "FUNCIONAL", 56),
    col("Anulação", "LANU_CODIGO", 12, "r"), col("Data", "LANU_DATA", 15, "d"),
    col("Fonte", f"{A}.IDUSO][{A}.FONTE", 10), col("Liquidado", "LIQ_VALOR", 20, "n"),
    col("Anulado", "VALOR_LIQ_ANUL", 20, "n", True)]
doc(file="Anulacao_LiquidacaoPeriodo.fr3",
    comment="The liquidation annulments of a period by source (report tag 184): each annulled source beside the liquidated one it took from.",
    caption="Anulações de Liquidações por Período",
    title="Anulações de Liquidações por Período",
    legend=["Período: [periodo]"],
    grandTotal=False,
    levels=[{"name": "Anulacao", "dataset": A, "footer": "Total geral", "columns": LIQ_ANUL_184}, ENTIDADES])
doc(file="Anulacao_LiquidacaoPeriodoMS.fr3",
    comment="The liquidation annulments of a period with the commitment's date and amount (report tag 189).",
    caption="Anulações de Liquidações por Período",
    title="Anulações de Liquidações por Período",
    legend=["Período: [periodo]"],
    grandTotal=False,
    levels=[{"name": "Anulacao", "dataset": A, "footer": "Total geral", "columns": [
        col("Ent.", "ENT_CODIGO", 7, "r"), col("Empenho", "EMP_N_EMPENHO", 12, "r"),
        col("Data emp.", "EMP_DATA", 15, "d"), col("Empenhado", "EMP_VALOR", 20, "n"),
        col("Liquidação", "LIQ_NUMERO", 17, "r"), col("Data liq.", "LIQ_DATA", 15, "d"),
        col("Liquidado", "LIQ_VALOR", 20, "n"), col("Credor", "CRE_NOME", 47),
        col("Anulação", "ANU_CODIGO", 12, "r"), col("Data", "ANU_DATA", 15, "d"),
        col("Fonte", f"{A}.IDUSO][{A}.FONTE", 10),
        col("Anulado", "VALOR_LIQ_ANUL", 20, "n", True)]}, ENTIDADES])

# --- The unpaid commitments (tags 7, 92, 94) ------------------------------------------------
M = "CDS_SelMeses"


def nao_pagos(file, comment, consol, liquidado, month_totals):
    cols = ([col("Ent.", "ENT", 7, "r")] if consol else []) + [
        col("Empenho", "NEMP", 12, "r"), col("Data", "EMP_DATA", 15, "d"),
        col("Credor", "CREDOR", 80), col("Empenhado", "EMP", 22, "n", True),
        col("Anulado", "ANUL", 20, "n", True)]
    if liquidado:
        cols.append(col("Liquidado", "LIQ", 20, "n", True))
    cols += [col("Pago", "PAGO", 20, "n", True), col("A pagar", "APAGAR", 22, "n", True)]
    doc(file=file, comment=comment, caption="Relação dos Empenhos Não Pagos",
        title="Relação dos Empenhos Não Pagos" + (" por Mês" if month_totals else "") +
              ("[CONSOL]" if consol else ""),
        legend=(["Entidades: [ENTIDADES]"] if consol else []),
        levels=[{"name": "Mes", "dataset": M, "titles": False, "bold": True, "columns": [
                    col("Mês", "MES_NOME", 200),
                    col("A pagar", "APAGAR", 22, "n", True)]},
                {"name": "Empenho", "dataset": "CDS_EmpenhoMes", "master": "Mes", "indent": 4,
                 "condition": f"{M}.MES <> 0",
                 "columns": cols, "footer": "Total do mês" if month_totals else None}],
        totalTitle="Total a pagar")


nao_pagos("EmpenhoNaoPago.fr3", "The unpaid commitments of the exercise under their months (report tag 7).",
          False, False, False)
nao_pagos("EmpenhoNaoPagoc.fr3", "The unpaid commitments of the exercise under their months, consolidated (report tag 7).",
          True, False, False)
nao_pagos("EmpenhoNaoPagoMes.fr3", "The unpaid commitments by month with the month's totals (report tag 92).",
          False, True, True)
nao_pagos("EmpenhoNaoPagoMesc.fr3", "The unpaid commitments by month with the month's totals, consolidated (report tag 92).",
          True, True, True)


def pagos(file, comment, consol):
    cols = ([col("Ent.", "ENT", 7, "r")] if consol else []) + [
        col("Empenho", "NEMP", 12, "r"), col("Data", "EMP_DATA", 15, "d"),
        col("Credor", "CREDOR", 80), col("Empenhado", "EMP", 22, "n", True),
        col("Anulado", "ANUL", 20, "n", True), col("Liquidado", "LIQ", 20, "n", True),
        col("Pago", "PAGO", 20, "n", True), col("A pagar", "APAGAR", 22, "n", True)]
    doc(file=file, comment=comment, caption="Relação dos Empenhos Não Pagos e Pagos",
        title="Relação dos Empenhos Não Pagos e Pagos" + ("[CONSOL]" if consol else ""),
        levels=[{"name": "Empenho", "dataset": E,
                 "group": {"expr": f"{E}.SITUACAO", "title": f"[{E}.SITUACAO]",
                           "totalTitle": "Total"},
                 "columns": cols}])


pagos("EmpNaoPagos_Pagos.fr3", "The unpaid and the paid commitments of the exercise (report tag 94).", False)
pagos("EmpNaoPagos_Pagosc.fr3", "The unpaid and the paid commitments of the exercise, consolidated (report tag 94).", True)


# --- The commitments of a period with their payments and sources (tag 43) -------------------
R = "CDS_Rel_Empenhos"
P = "CDS_Pag_Emp"
F = "cds_pagamento_det"


def empenhos43(file, comment, modelo, consol):
    credor = {0: col("Credor", "CREDOR", 70),
              1: col("Credor e histórico", f"{R}.CREDOR] - [{R}.HISTORICO", 90),
              2: None}[modelo]
    cols = [col("Empenho", f"{R}.NEMP][IIF({R}.TP_EMPENHO = 'R', '/' + IntToStr({R}.EMP_ANO), '')", 18, "r"),
            col("Data", "EMP_DATA", 15, "d"), col("Tipo", "TIPO_EMPENHO", 18)]
    if credor:
        cols.append(credor)
    cols += [col("Fonte", "FONTE_RECURSOS", 12), col("Empenhado", "EMP", 20, "n", True),
             col("Anulado", "ANUL", 18, "n", True), col("Liquidado", "LIQ", 20, "n", True),
             col("Pago", "PAGO", 20, "n", True), col("A pagar", "APAGAR", 20, "n", True)]
    empenhos = {"name": "Empenho", "dataset": R, "columns": cols}
    pagamentos = {"name": "Pagamento", "dataset": P, "master": "Empenho", "indent": 20,
                  "condition": f"not IsNull({P}.PAG_NUMERO)",
                  "columns": [col("Pagamento", "PAG_NUMERO", 16, "r"),
                              col("Data", "PAG_DATA", 16, "d"),
                              col("Histórico", "PAG_HISTORICO", 110),
                              col("Fonte", "FONTE_RECURSOS", 16),
                              col("Retido", "RETENCAO", 20, "n"),
                              col("Pago", "PAG_VALOR", 22, "n")]}
    fontes = {"name": "Fonte", "dataset": F, "master": "Pagamento", "indent": 60, "titles": False,
              "rowCondition": f"not IsNull({F}.FONTE_RECURSOS)",
              "columns": [col("Fonte", f"'Fonte ' + {F}.FONTE_RECURSOS", 60),
                          col("Valor", "VALOR_LANCAMENTO", 22, "n")]}
    legend = ["Empenhos [TIPO_EMP] - anos [ANO1] a [ANO2]",
              "[LICIT_ANO_MOD] [IIF(QUEBRAPORCONTRATO, 'Por contrato', '')]"]
    if consol:
        entidade = {"name": "Entidade", "dataset": "CDS_Sel_Entidades", "titles": False,
                    "bold": True,
                    "columns": [col("Entidade", "CDS_Sel_Entidades.ENT_CODIGO] - [CDS_Sel_Entidades.ENT_NOME", 200)]}
        empenhos.update({"master": "Entidade", "footer": "Total da entidade"})
        levels = [entidade, empenhos, pagamentos, fontes]
    else:
        levels = [empenhos, pagamentos, fontes]
    doc(file=file, comment=comment, caption="Relação de Empenhos por Período",
        title="Relação de Empenhos por Período" + ("[CONSOL]" if consol else ""),
        legend=legend, levels=levels, summaryOf=empenhos, summaryColumns=cols)


for modelo, suffix, what in ((0, "", "with the creditor"), (1, "_2", "with the creditor and the history"),
                             (2, "_3", "without creditor or history")):
    empenhos43(f"Empenhosl{suffix}.fr3",
               f"The commitments of a period {what}, each with its payments and their sources (report tag 43).",
               modelo, False)
    empenhos43(f"Empenhoscl{suffix}.fr3",
               f"The commitments of a period by entity {what}, each with its payments and their sources (report tag 43, consolidated).",
               modelo, True)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "reports", "templates")
    for d in DOCS:
        body = document(d)
        with open(os.path.join(root, d["file"]), "w", encoding="utf-8") as out:
            out.write("// " + d["comment"] + "\n")
            out.write(json.dumps(body, ensure_ascii=False, indent=1))
            out.write("\n")


if __name__ == "__main__":
    main()
