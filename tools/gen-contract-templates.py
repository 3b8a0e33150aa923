#!/usr/bin/env python3
"""Writes the contract report templates (reports/templates/) from one table of documents.

Each list is a grouped document on the portrait or landscape base: a heading line, a group
header per break (its caption and the column captions), a row per master record, optionally a
row per detail record under it, the group's totals and the grand totals. Run it after editing
the table; the written files are committed.

    tools/gen-contract-templates.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "reports", "templates")

MONEY = {"kind": "number", "pattern": "#,##0.00"}
DATE = {"kind": "date", "pattern": "dd/mm/yyyy"}
ROW = 4.5


def col(title, expr, width, align=None, fmt=None, total=False):
    return {"title": title, "expr": expr, "width": width, "align": align, "format": fmt,
            "total": total}


def money(title, expr, width=24, total=True):
    return col(title, expr, width, "right", MONEY, total)


def date(title, expr, width=18):
    return col(title, expr, width, None, DATE)


def text(name, left, top, width, value, bold=False, align=None, fmt=None, frame=None,
         height=ROW, wrap=False):
    obj = {"type": "text", "name": name, "left": round(left, 2), "top": top,
           "width": round(width, 2), "height": height, "text": value}
    if align:
        obj["align"] = align
    if fmt:
        obj["format"] = fmt
    if bold:
        obj["font"] = {"bold": True}
    if frame:
        obj["frame"] = frame
    if wrap:
        obj["wrap"] = True
        obj["stretch"] = True
    return obj


def lefts(columns, start=0):
    out, at = [], start
    for c in columns:
        out.append(at)
        at += c["width"] + 1
    return out


def cells(prefix, columns, start, band_expr, bold=False, top=0):
    objs = []
    for i, (c, left) in enumerate(zip(columns, lefts(columns, start))):
        objs.append(text(f"{prefix}{i}", left, top, c["width"],
                         band_expr(c), bold=bold, align=c["align"], fmt=c["format"]))
    return objs


def captions(prefix, columns, start, top):
    return [text(f"{prefix}{i}", left, top, c["width"], c["title"], bold=True, align=c["align"])
            for i, (c, left) in enumerate(zip(columns, lefts(columns, start)))]


def totals(prefix, columns, start, band, label, top=0):
    objs = []
    first = next((i for i, c in enumerate(columns) if c["total"]), None)
    if first is None:
        return objs
    starts = lefts(columns, start)
    objs.append(text(prefix + "Rot", start, top, starts[first] - start - 1, label, bold=True))
    for i, (c, left) in enumerate(zip(columns, starts)):
        if c["total"]:
            objs.append(text(f"{prefix}{i}", left, top, c["width"], f"[SUM({c['expr']}, {band})]",
                             bold=True, align="right", fmt=MONEY, frame={"top": True}))
    return objs


def table(doc):
    columns = []
    for c in doc["columns"]:
        out = {"title": c["title"], "expr": c["expr"], "width": c["width"]}
        if c["align"]:
            out["align"] = c["align"]
        if c["format"]:
            out["format"] = c["format"]
        if c["total"]:
            out["total"] = "SUM"
        columns.append(out)
    bands = [{"name": "PageHeader1", "objects": [
        {"name": "Titulo",
         "text": f"[IIF(Trim(Str_Titulo_Relatorio) = '', '{doc['title']}', Str_Titulo_Relatorio)]"}]}]
    if doc.get("legend"):
        bands.append({"name": "Legenda", "type": "reportTitle", "height": 6, "objects": [
            text("LegendaTexto", 0, 0, 277 if doc.get("landscape") else 190, doc["legend"],
                 bold=True)]})
    out = {"format": "torvane-report/1",
           "parent": "Padrao/frxTabelaPaisagem.fr3" if doc.get("landscape") else "Padrao/frxTabela.fr3",
           "title": doc["title"], "bands": bands,
           "table": {"dataset": doc["dataset"], "columns": columns}}
    if any(c["total"] for c in doc["columns"]):
        out["table"]["totalTitle"] = doc.get("total", "Total geral")
    return out


def termo(doc):
    """A closing term: a letter per contract (a new page each) with its movements and the
    signatures of the entity's officer and the supplier."""
    ds = doc["dataset"]
    cols = doc["columns"]
    w = 190
    head = [
        text("TermoTitulo", 0, 0, w, doc["heading"], bold=True, align="center", height=7, wrap=True),
        text("TermoTexto", 0, 9, w, doc["body"], height=ROW, wrap=True),
    ]
    head[0]["font"] = {"bold": True, "size": 12}
    head[1]["align"] = "justify"
    bands = [{"name": "PageHeader1", "objects": [
        {"name": "Titulo", "text": doc["title"]}]},
        {"name": "Contrato", "type": "groupHeader", "height": 9 + ROW + 2,
         "stretch": True, "startNewPage": True, "for": "Dados", "expr": doc["group"],
         "objects": head},
        {"name": "ContratoColunas", "type": "groupHeader", "height": ROW + 2, "for": "Dados",
         "expr": doc["group"], "objects": captions("Cab", cols, 0, 1)},
        {"name": "Dados", "type": "masterData", "height": ROW, "dataset": ds,
         "objects": cells("Col", cols, 0, lambda c: f"[{c['expr']}]")}]
    foot = totals("GT", cols, 0, "Dados", "Total")
    foot.append(text("Encerramento", 0, 8, w, doc["closing"], wrap=True))
    foot[-1]["align"] = "justify"
    if doc.get("html_closing"):
        foot[-1]["html"] = True
    foot += [
        text("Local", 0, 28, w, doc["place"], align="right"),
        {"type": "line", "name": "LinhaEntidade", "left": 5, "top": 50, "width": 80, "height": 0},
        {"type": "line", "name": "LinhaCredor", "left": 105, "top": 50, "width": 80, "height": 0},
        text("AssEntidade", 5, 51, 80, doc["sign_left"], align="center", height=9, wrap=True),
        text("AssCredor", 105, 51, 80, doc["sign_right"], align="center", height=9, wrap=True),
    ]
    bands.append({"name": "ContratoRodape", "type": "groupFooter", "height": 62, "for": "Contrato",
                  "keepTogether": True, "stretch": True, "objects": foot})
    return {"format": "torvane-report/1", "parent": "Padrao/frxPadraoRetrato.fr3",
            "title": doc["title"], "bands": bands}


def document(doc):
    if doc.get("kind") == "termo":
        return termo(doc)
    if doc.get("variant_of"):
        return {"format": "torvane-report/1", "parent": doc["variant_of"], "title": doc["title"],
                "bands": doc["bands"]}
    if not doc.get("group") and not doc.get("detail"):
        return table(doc)
    ds = doc["dataset"]
    width = 277 if doc.get("landscape") else 190
    bands = [
        {"name": "PageHeader1", "objects": [
            {"name": "Titulo",
             "text": f"[IIF(Trim(Str_Titulo_Relatorio) = '', '{doc['title']}', Str_Titulo_Relatorio)]"}]},
    ]
    if doc.get("legend"):
        bands.append({"name": "Legenda", "type": "reportTitle", "height": 6, "objects": [
            text("LegendaTexto", 0, 0, width, doc["legend"], bold=True)]})
    cols = doc["columns"]
    group = doc.get("group")
    head_lines = group["lines"] if group else []
    top = 0
    head = []
    for i, line in enumerate(head_lines):
        head.append(text(f"Grupo{i}", 0, top, width, line, bold=(i == 0)))
        top += ROW + 0.5
    head += captions("Cab", cols, 0, top + 0.5)
    header = {"name": "Grupo", "type": "groupHeader", "height": top + ROW + 1.5,
              "objects": head, "for": "Dados", "expr": group["expr"]} if group else \
        {"name": "Cabecalho", "type": "pageHeader", "height": ROW + 1.5,
         "objects": captions("Cab", cols, 0, 0.5)}
    if group:
        header["keepTogether"] = True
    bands.append(header)
    bands.append({"name": "Dados", "type": "masterData", "height": ROW, "dataset": ds,
                  "objects": cells("Col", cols, 0, lambda c: f"[{c['expr']}]")})
    detail = doc.get("detail")
    if detail:
        dcols = detail["columns"]
        start = detail.get("indent", 20)
        bands.append({"name": "DetalheCab", "type": "detailHeader", "height": ROW,
                      "master": "Dados", "for": "Detalhe",
                      "objects": captions("DCab", dcols, start, 0)})
        bands.append({"name": "Detalhe", "type": "detailData", "height": ROW,
                      "dataset": detail["dataset"], "master": "Dados",
                      "objects": cells("DCol", dcols, start, lambda c: f"[{c['expr']}]")})
    if group and doc.get("legal"):
        foot = totals("GT", cols, 0, "Dados", group["total"])
        legal = text("Fundamentacao", 0, ROW + 2, width, "[FUNDAMENTACAO]", wrap=True)
        legal["html"] = True
        legal["align"] = "justify"
        foot.append(legal)
        bands.append({"name": "GrupoTotal", "type": "groupFooter", "height": 2 * ROW + 6,
                      "stretch": True, "for": "Grupo", "objects": foot})
    elif group and any(c["total"] for c in cols):
        bands.append({"name": "GrupoTotal", "type": "groupFooter", "height": ROW + 2.5,
                      "for": "Grupo", "objects": totals("GT", cols, 0, "Dados", group["total"])})
    summary = totals("TG", cols, 0, "Dados", doc.get("total", "Total geral"), top=1)
    for line in doc.get("summary_lines", []):
        summary.append(text(f"Resumo{len(summary)}", 0, 7 + 5 * (len(summary) - 1), width, line))
    if summary:
        bands.append({"name": "TotalGeral", "type": "reportSummary", "height": ROW + 3,
                      "objects": summary})
    out = {"format": "torvane-report/1",
           "parent": "Padrao/frxPadraoPaisagem.fr3" if doc.get("landscape") else
           "Padrao/frxPadraoRetrato.fr3",
           "title": doc["title"], "bands": bands}
    return out


# The commitments by contract (157): the synthetic list and the analytic one with the
# payments of each commitment.
E = "CdsSp_Empenho_Contrato"
P = "CdsCon_PagamentoAnalitico"
EMPENHO_CONTRATO_COLS = [
    col("Empenho", f"IntToStr({E}.EMP_N_EMPENHO) + '/' + IntToStr({E}.EXERCICIO)", 20, "right"),
    col("Tipo", f"{E}.EMP_DESC_TIPO", 20),
    date("Data", f"{E}.EMP_DATA"),
    col("Dotação", f"{E}.CODIGO_FORMATADO", 60),
    money("Empenhado", f"{E}.EMP_VALOR"),
    money("Anulado", f"{E}.ANULADO"),
    money("Liquidado", f"{E}.EMP_LIQUIDADO"),
    money("Pago", f"{E}.PAGO"),
    money("A pagar", f"{E}.A_PAGAR"),
]
EMPENHO_CONTRATO_GROUP = {
    "expr": f"{E}.NUMERO_CONTRATO_ANO",
    "lines": [f"Contrato [{E}.NUMERO_CONTRATO_ANO] - [{E}.CRE_NOME]",
              f"Assinatura [FormatDateTime('dd/mm/yyyy', {E}.CONT_DATA)]   Valor do contrato "
              f"[FormatFloat('#,##0.00', {E}.CONT_VALOR)]"],
    "total": "Total do contrato",
}
DOCUMENTS = {
    "EmpenhoContrato.fr3": {
        "title": "Empenhos por Contrato", "dataset": E, "landscape": True,
        "legend": "[ORIGEM]", "columns": EMPENHO_CONTRATO_COLS, "group": EMPENHO_CONTRATO_GROUP,
    },
    "EmpenhoContratoAnalitico.fr3": {
        "title": "Empenhos por Contrato - Analítico", "dataset": E, "landscape": True,
        "legend": "[ORIGEM]", "columns": EMPENHO_CONTRATO_COLS, "group": EMPENHO_CONTRATO_GROUP,
        "detail": {"dataset": P, "indent": 22, "columns": [
            col("Pagamento", f"{P}.PAG_NUMERO", 20, "right"),
            date("Data", f"{P}.PAG_DATA"),
            money("Valor pago", f"{P}.PAG_VALOR", total=False)]},
    },
}

# The contract management reports.
M = "frxCds_Padrao"
DOCUMENTS.update({
    "Rel_Contrato_aditivo.fr3": {
        "title": "Aditivos de Contratos", "dataset": M, "landscape": True,
        "group": {"expr": f"{M}.CONTRATO", "lines": [
            f"Contrato [{M}.CONTRATO] - [{M}.NOMECREDOR]",
            f"Assinatura [FormatDateTime('dd/mm/yyyy', {M}.DATACONTRATO)]   Vencimento "
            f"[FormatDateTime('dd/mm/yyyy', {M}.CONT_DATA_VENC)]   Valor do contrato "
            f"[FormatFloat('#,##0.00', {M}.CONT_VALOR)]   [IIF({M}.TIPOAJUSTE = 2, 'Convênio', 'Contrato')]"]},
        "columns": [
            col("Aditivo", f"{M}.ADITIVO", 18, "right"),
            col("Natureza", f"{M}.NATUREZA", 62),
            date("Data", f"{M}.DATA_ADITIVO", 20),
            date("Vencimento", f"{M}.DATA_VENCIMENTO", 20),
            money("Valor anterior", f"{M}.VLCONTRATO", 30, total=False),
            money("Valor do aditivo", f"{M}.VALORADITIVO", 30, total=False),
            money("Valor atualizado", f"{M}.VLCONTRATO_ADIT", 30, total=False)],
    },
    "Rel_Contratos_vigentes.fr3": {
        "title": "Contratos Vigentes por Dotação", "dataset": M, "landscape": True,
        "group": {"expr": f"{M}.CONTRATO", "lines": [
            f"[{M}.CONTRATO]", f"[{M}.DADOS_CONTRATO][{M}.CONT_DATA_VENC]"],
            "total": "Total do contrato"},
        "columns": [
            col("Entidade", f"{M}.ENT_NOME", 56),
            col("Reduzido", f"{M}.DES_CODREDUZIDO", 16, "right"),
            col("Dotação", f"{M}.DOTACAO", 58),
            col("Caracterização", f"{M}.DES_CARACTERIZACAO", 44),
            col("Fonte", f"{M}.FONTE_RECURSOS", 14),
            money("Contratado", f"{M}.VALOR_CONTRATADO"),
            money("Utilizado", f"{M}.VALOR_UTILIZADO"),
            money("Saldo", f"{M}.SALDO")],
    },
    "Rel_EmpenhoContratoPrazo.fr3": {
        "title": "Empenhos Fora da Vigência do Contrato", "dataset": M, "landscape": True,
        "group": {"expr": f"{M}.CONTRATO", "lines": [
            f"Contrato [Trim({M}.CONT_NUMERO)]/[{M}.EXE_ANO]   Assinatura "
            f"[FormatDateTime('dd/mm/yyyy', {M}.CONT_DATA)]   Vencimento "
            f"[FormatDateTime('dd/mm/yyyy', {M}.CONT_DATA_VENC)]"],
            "total": "Total do contrato"},
        "columns": [
            col("Empenho", f"{M}.EMP_N_EMPENHO", 22, "right"),
            date("Data", f"{M}.EMP_DATA", 20),
            col("Credor", f"IntToStr({M}.CRE_CODIGO) + ' - ' + {M}.CRE_NOME", 110),
            col("Entidade", f"{M}.ENT", 80),
            money("Valor", f"{M}.EMP_VALOR", 30)],
    },
    "Rel_ContratoVencido.fr3": {
        "title": "Contratos a Vencer no Período", "dataset": M, "landscape": True,
        "columns": [
            col("Contrato", f"Trim({M}.CONT_NUMERO) + '/' + IntToStr({M}.EXE_ANO)", 22, "right"),
            date("Assinatura", f"{M}.CONT_DATA", 22),
            date("Vencimento", f"{M}.CONT_DATA_VENC", 22),
            date("Vencimento aditivo", f"{M}.DATA_VENCIMENTO", 28),
            col("Credor", f"IntToStr({M}.CRE_CODIGO) + ' - ' + {M}.CRE_NOME", 120)],
    },
    "Rel_Detalhada_Empenho_Contrato.fr3": {
        "title": "Empenhos por Dotação do Contrato", "dataset": M, "landscape": True,
        "group": {"expr": f"Trim({M}.CONT_NUMERO) + '/' + IntToStr({M}.CONT_ANO) + '-' + IntToStr({M}.DES_CODREDUZIDO)",
                  "lines": [
            f"Contrato [Trim({M}.CONT_NUMERO)]/[{M}.CONT_ANO] - [{M}.CRE_NOME]   Vencimento "
            f"[FormatDateTime('dd/mm/yyyy', IIF(IsNull({M}.DATA_VENC_ADITIVO), {M}.CONT_DATA_VENC, {M}.DATA_VENC_ADITIVO))]",
            f"Dotação [{M}.DES_CODREDUZIDO] - [{M}.DOTACAO]   Fonte [{M}.FONTE]   Contratado "
            f"[FormatFloat('#,##0.00', {M}.VALOR_CONTRATADO)]   Utilizado "
            f"[FormatFloat('#,##0.00', {M}.VALOR_UTILIZADO)]   Saldo a empenhar "
            f"[FormatFloat('#,##0.00', {M}.SALDO_EMPENHAR)]"],
            "total": "Total da dotação"},
        "columns": [
            col("Empenho", f"IntToStr({M}.EMP_N_EMPENHO) + '/' + IntToStr({M}.EMP_ANO)", 24, "right"),
            date("Data", f"{M}.EMP_DATA", 20),
            col("Tipo", f"{M}.TIPO", 30),
            col("Fonte do empenho", f"{M}.FONTE_EMP", 40),
            money("Valor empenhado", f"{M}.EMP_VALOR", 32)],
    },
})

# The contract statements (253, 273, 409) and the closing terms (385, 420).
EXEC_COLS = [
    col("Empenho", f"{M}.NUMERO_EMPENHO", 20, "right"),
    date("Data", f"{M}.EMP_DATA", 18),
    money("Empenhado", f"IIF({M}.TOTALIZAR = 'S', {M}.VALOR_EMPENHO, 0)", 24),
    col("Liquidação", f"{M}.LIQ_NUMERO", 18, "right"),
    col("Nota fiscal", f"{M}.NOTA_NUMERO", 26),
    money("Liquidado", f"{M}.LIQ_VALOR", 24, total=False),
    col("OP", f"{M}.OP_NUMERO", 14, "right"),
    date("Pagamento", f"{M}.PAG_DATA", 20),
    money("Pago", f"{M}.PAG_VALOR", 24),
]
EXEC_GROUP = {"expr": f"{M}.NRCONTRATO", "lines": [
    f"Contrato [{M}.NRCONTRATO] - [{M}.NMCREDOR]   Licitação [{M}.LICITACAO]",
    f"Assinatura [FormatDateTime('dd/mm/yyyy', {M}.DATA_CONTRATO)]   Vencimento "
    f"[FormatDateTime('dd/mm/yyyy', {M}.DATA_VENC_EXECUCAO)]   Valor do contrato "
    f"[FormatFloat('#,##0.00', {M}.VALOR_CONTRATO)]   Aditivos [FormatFloat('#,##0.00', {M}.VALOR_ADITIVO)]"
    f"   Valor atualizado [FormatFloat('#,##0.00', {M}.VALOR_CONTRATO_ATUALIZADO)]",
    f"Objeto: [{M}.OBJETO]"], "total": "Total do contrato"}
DOCUMENTS.update({
    "Extrato_Contrato.fr3": {
        "title": "Extrato de Contrato", "dataset": M, "landscape": True,
        "group": {"expr": f"{M}.NRCONTRATO", "lines": [
            f"Contrato [{M}.NRCONTRATO] - [{M}.NMCREDOR]   Entidade [{M}.ENT_NOME]",
            f"Assinatura [FormatDateTime('dd/mm/yyyy', {M}.DATA_CONTRATO)]   Vencimento "
            f"[FormatDateTime('dd/mm/yyyy', {M}.DATA_VENCIMENTO)]   Valor do contrato "
            f"[FormatFloat('#,##0.00', {M}.VALOR_CONTRATO)]   Aditivos "
            f"[FormatFloat('#,##0.00', {M}.VALOR_ADITIVO)]   Valor atualizado "
            f"[FormatFloat('#,##0.00', {M}.VALOR_CONTRATO_ATUALIZADO)]",
            f"Objeto: [{M}.OBJETO]"], "total": "Total do contrato"},
        "columns": [
            col("Empenho", f"{M}.NUMERO_EMPENHO", 24, "right"),
            date("Data", f"{M}.EMP_DATA", 22),
            money("Empenhado", f"{M}.VALOR_EMPENHADO", 34),
            money("Liquidado", f"{M}.VALOR_LIQUIDADO", 34),
            money("Pago", f"{M}.VALOR_PAGO", 34),
            money("A pagar", f"{M}.VALOR_EMPENHADO - {M}.VALOR_PAGO", 34)],
    },
    "Rel_Exec_Contrato.fr3": {
        "title": "Extrato de Execução de Contrato", "dataset": M, "landscape": True,
        "legend": "Movimento até [data1][IIF(QUEBRA_POR_ANO, ' - quebra por ano', '')]"
                  "[IIF(DEMONSTRAR_LIQUIDACAO = 1, ' - com histórico das liquidações', '')]",
        "group": EXEC_GROUP, "columns": EXEC_COLS,
    },
    "Rel_Exec_EmpenhoContratoAta.fr3": {
        "title": "Execução de Contratos Acima de R$ 70.000,00", "dataset": M, "landscape": True,
        "legend": "[IIF(DEMONSTRAR_LIQUIDACAO = 1, 'Com histórico das liquidações', '')]",
        "group": EXEC_GROUP, "columns": EXEC_COLS,
    },
})
TERMO_COLS = [
    col("Empenho", f"{M}.NUMERO_EMPENHO", 22, "right"),
    date("Data", f"{M}.EMP_DATA", 18),
    money("Empenhado", f"IIF({M}.TOTALIZAR = 'S', {M}.VALOR_EMPENHO, 0)", 26),
    col("Liquidação", f"{M}.LIQ_NUMERO", 20, "right"),
    col("Nota fiscal", f"{M}.NOTA_NUMERO", 30),
    date("Pagamento", f"{M}.PAG_DATA", 20),
    money("Pago", f"{M}.PAG_VALOR", 26),
]
TERMO_ASSINATURAS = {
    "sign_left": f"[{M}.ENT_RESPONSAVEL]\nCPF [{M}.ENT_CPF_RESP]",
    "sign_right": f"[{M}.CRE_NOME]\nCPF/CNPJ [FORMATA_CPFCNPJ({M}.CPF_CNPJ)]",
    "place": f"[{M}.ENT_CIDADE] - [{M}.ENT_UF], [DataExtenso(Date)].",
}
DOCUMENTS.update({
    "Rel_Termo_Encerramento_Contrato.fr3": dict(TERMO_ASSINATURAS, **{
        "kind": "termo", "title": "Termo de Encerramento de Contrato", "dataset": M,
        "group": f"{M}.NRCONTRATO",
        "heading": "TERMO DE ENCERRAMENTO DO CONTRATO Nº [{M}.NRCONTRATO]".replace("{M}", M),
        "body": (f"Pelo presente termo, [{M}.ENT_NOME], inscrita no CNPJ sob o nº "
                 f"[FORMATA_CPFCNPJ({M}.ENT_CNPJ)], com sede em [{M}.ENT_ENDERECO], "
                 f"nº [{M}.ENT_NUMERO], [{M}.ENT_BAIRRO], [{M}.ENT_CIDADE] - [{M}.ENT_UF], neste ato "
                 f"representada por [{M}.ENT_RESPONSAVEL], e [{M}.CRE_NOME], inscrito(a) no CPF/CNPJ "
                 f"sob o nº [FORMATA_CPFCNPJ({M}.CPF_CNPJ)], estabelecido(a) em [{M}.CRE_RUA], "
                 f"[{M}.CRE_BAIRRO], [{M}.CRE_CIDADE] - [{M}.CRE_UF], dão por encerrado o Contrato "
                 f"nº [{M}.NRCONTRATO], assinado em [FormatDateTime('dd/mm/yyyy', {M}.CONT_DATA)], "
                 f"com vigência até [FormatDateTime('dd/mm/yyyy', {M}.DATA_VENCIMENTO)], cujo objeto é "
                 f"[{M}.CONT_OBJ_CONTRATO], no valor de R$ [FormatFloat('#,##0.00', {M}.CONT_VALOR)], "
                 f"atualizado pelos aditivos para R$ [FormatFloat('#,##0.00', {M}.VALOR_CONTRATO_ATUALIZADO)], "
                 f"executado conforme os empenhos e pagamentos abaixo."),
        "closing": ("E, por estarem de pleno acordo, declaram cumpridas as obrigações do contrato "
                    "e assinam o presente termo."),
        "columns": TERMO_COLS,
    }),
    "Rel_Termo_Encerramento_Contrato_rpps.fr3": {
        "variant_of": "Rel_Termo_Encerramento_Contrato.fr3",
        "title": "Termo de Encerramento de Contrato - RPPS",
        "bands": [{"name": "Contrato", "objects": [{"name": "TermoTitulo", "text":
            f"TERMO DE ENCERRAMENTO DO CONTRATO Nº [{M}.NRCONTRATO] - REGIME PRÓPRIO DE PREVIDÊNCIA SOCIAL"}]}],
    },
    "Rel_Termo_Encerramento_NotaEmpenho.fr3": dict(TERMO_ASSINATURAS, **{
        "kind": "termo", "title": "Termo de Encerramento de Notas de Empenho", "dataset": M,
        "group": f"{M}.NRCONTRATO",
        "heading": f"TERMO DE ENCERRAMENTO DAS NOTAS DE EMPENHO DO CONTRATO Nº [{M}.NRCONTRATO]",
        "body": (f"[{M}.ENT_NOME], inscrita no CNPJ sob o nº [FORMATA_CPFCNPJ({M}.ENT_CNPJ)], e "
                 f"[{M}.CRE_NOME], inscrito(a) no CPF/CNPJ sob o nº [FORMATA_CPFCNPJ({M}.CPF_CNPJ)], "
                 f"estabelecido(a) em [{M}.CRE_RUA], [{M}.CRE_BAIRRO], CEP [{M}.CRE_CEP], "
                 f"[{M}.CRE_CIDADE] - [{M}.CRE_ESTADO], declaram encerradas as notas de empenho abaixo, "
                 f"emitidas sob o Contrato nº [{M}.NRCONTRATO] (licitação [{M}.LICITACAO]), de objeto "
                 f"[{M}.OBJETO], no valor atualizado de R$ "
                 f"[FormatFloat('#,##0.00', {M}.VALOR_CONTRATO_ATUALIZADO)]."),
        "closing": "E, por estarem de acordo, assinam o presente termo.",
        "columns": TERMO_COLS,
    }),
})

# The requisitions to liquidate (426): each commitment with the internal-control system's
# authorised requisitions of it.
R = "frxContInt"
DOCUMENTS["Rel_RequisicaoALiquidar.fr3"] = {
    "title": "Requisições a Liquidar", "dataset": M, "landscape": True,
    "group": {"expr": f"{M}.ENT_CODIGO", "lines": [f"Entidade [{M}.ENT_CODIGO] - [{M}.ENT_NOME]"],
              "total": "Total da entidade"},
    "columns": [
        col("Empenho", f"IntToStr({M}.EMP_N_EMPENHO) + '/' + IntToStr({M}.EMP_ANO)", 22, "right"),
        date("Data", f"{M}.EMP_DATA", 20),
        col("Credor", f"IntToStr({M}.CRE_CODIGO) + ' - ' + {M}.CRE_NOME", 80),
        col("Fonte", f"{M}.FONTE", 22),
        col("Destinação", f"{M}.DESTREC_DESCRICAO", 60),
        money("Valor empenhado", f"{M}.EMP_VALOR", 30)],
    "detail": {"dataset": R, "indent": 24, "columns": [
        col("Requisição", f"{R}.NRREQUISICAO", 26, "right"),
        date("Data", f"{R}.DTREQUISICAO", 20),
        col("Utilização", f"{R}.UTILIZACAO", 90),
        money("Valor requisitado", f"{R}.VALOR", 30, total=False)]},
}


# The price-registration and direct-procurement statements (335, 348, 403, 413) and their
# closing terms (386, 408, 414): the bidding's data and legal basis come from the
# internal-control system as report variables of each row.
LICITACAO_LINES = [
    "Licitação [NRLICITACAO] - [NMMETODO]   Processo [NRPROCESSO]   Critério [NMCRITERIO]   "
    "[TIPO_CONTRATO] [NRCONTRATO]",
    "Objeto: [OBJETO]   Homologação [DTHOMOLOGACAO]",
]
ATA_COLS = [
    col("Empenho", f"{M}.NUMERO_EMPENHO", 22, "right"),
    date("Data", f"{M}.EMP_DATA", 20),
    col("Credor", f"{M}.CRE_NOME", 80),
    col("CPF/CNPJ", f"FORMATA_CPFCNPJ({M}.CRE_CPFCNPF)", 34),
    money("Empenhado", f"{M}.EMP_VALOR", 26),
    money("Liquidado", f"{M}.VALOR_LIQUIDADO", 26),
    money("Pago", f"{M}.VALOR_PAGO", 26),
    money("Saldo", f"{M}.SALDO", 26),
]
def ata(title):
    return {"title": title, "dataset": M, "landscape": True, "legal": True,
            "group": {"expr": f"{M}.NRATA", "lines": [f"Ata / Licitação [{M}.NRATA]"] + LICITACAO_LINES,
                      "total": "Total"},
            "columns": ATA_COLS}
DOCUMENTS.update({
    "Rel_Extrato_Empenho_Licit.fr3": {
        "title": "Extrato de Empenhos por Licitação", "dataset": M, "landscape": True, "legal": True,
        "group": {"expr": f"{M}.CHAVE", "lines": [
            f"Licitação [{M}.CHAVE] - [{M}.MLIC_DESCRICAO]"] + LICITACAO_LINES, "total": "Total"},
        "columns": [
            col("Empenho", f"{M}.EMP_N_EMPENHO", 18, "right"),
            date("Data", f"{M}.EMP_DATA", 20),
            col("Credor", f"IntToStr({M}.CRE_CODIGO) + ' - ' + {M}.CRE_NOME", 76),
            col("CPF/CNPJ", f"FORMATA_CPFCNPJ({M}.CPF_CNPJ)", 34),
            col("Dotação", f"{M}.CODIGO", 70),
            col("Fonte", f"IntToStr({M}.FONTE_IDUSO) + {M}.FONTE_RECURSOS", 14),
            money("Valor", f"{M}.EMP_VALOR", 26)],
    },
    "Rel_Exec_Ata.fr3": ata("Execução de Atas de Registro de Preço"),
    "Rel_Extratoempenho.fr3": ata("Empenhos de Atas de Registro de Preço no Exercício"),
    "Rel_Exec_Dispensa.fr3": ata("Execução de Dispensa"),
})
ATA_TERMO_COLS = [
    col("Empenho", f"{M}.NUMERO_EMPENHO", 24, "right"),
    date("Data", f"{M}.EMP_DATA", 22),
    money("Empenhado", f"{M}.EMP_VALOR", 34),
    money("Liquidado", f"{M}.VALOR_LIQUIDADO", 34),
    money("Pago", f"{M}.VALOR_PAGO", 34),
    money("Saldo", f"{M}.SALDO", 34),
]
def ata_termo(title, heading, what):
    return {"kind": "termo", "title": title, "dataset": M, "group": f"{M}.NRATA",
            "heading": heading + " Nº [NRCONTRATO]",
            "body": (f"Pelo presente termo, [{M}.ENT_NOME] e [{M}.CRE_NOME], inscrito(a) no CPF/CNPJ "
                     f"sob o nº [FORMATA_CPFCNPJ({M}.CRE_CPFCNPF)], dão por encerrada {what} nº "
                     "[NRCONTRATO], do processo nº [NRPROCESSO], na modalidade [NMMETODO] nº "
                     "[NRLICITACAO], de objeto [OBJETO], celebrada em [DTCONTRATO] e válida até "
                     "[DTVALIDADE], no valor de R$ [VLCONTRATO], executada conforme os empenhos abaixo."),
            "closing": "[FUNDAMENTACAO]", "html_closing": True,
            "sign_left": f"[{M}.ENT_NOME]", "sign_right": f"[{M}.CRE_NOME]\nCPF/CNPJ "
                                                          f"[FORMATA_CPFCNPJ({M}.CRE_CPFCNPF)]",
            "place": "[DataExtenso(Date)].",
            "columns": ATA_TERMO_COLS}
DOCUMENTS.update({
    "Rel_Termo_Encerramento_Ata.fr3": ata_termo(
        "Termo de Encerramento de Ata de Registro de Preço",
        "TERMO DE ENCERRAMENTO DA ATA DE REGISTRO DE PREÇO", "a Ata de Registro de Preço"),
    "Rel_Termo_Encerramento_Credenciamento.fr3": ata_termo(
        "Termo de Encerramento de Credenciamento", "TERMO DE ENCERRAMENTO DO CREDENCIAMENTO",
        "o credenciamento"),
    "Rel_Termo_Encerramento_Dispensa.fr3": ata_termo(
        "Termo de Encerramento de Dispensa", "TERMO DE ENCERRAMENTO DA DISPENSA", "a dispensa"),
})


def main():
    for name, doc in DOCUMENTS.items():
        comment = f"// {doc['title']}: written by tools/gen-contract-templates.py; edit the table there.\n"
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
            f.write(comment + json.dumps(document(doc), ensure_ascii=False, indent=1) + "\n")


if __name__ == "__main__":
    main()
