#!/usr/bin/env python3
"""Writes the templates of the restos a pagar reports (reports/templates/) from one table.

Each document is a chain of levels (a type, an entity, a year of origin ...), each level a band
of its own dataset with its total under it, and at the foot of the chain the rows with their
columns, grouped by the given expressions, each group with its total, and the grand total.

    tools/gen-restos-templates.py            # rewrites the templates
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "reports", "templates")
WIDTH = 277  # landscape page width inside the margins

NUM = {"kind": "number", "pattern": "#,##0.00"}
DATE = {"kind": "date", "pattern": "dd/mm/yyyy"}


def col(title, expr, width, align="left", fmt=None, total=False):
    return {"title": title, "expr": expr, "width": width, "align": align, "format": fmt,
            "total": total}


def money(title, expr, width=22):
    return col(title, expr, width, "right", NUM, True)


def text(name, left, width, value, height=4.5, align="left", bold=False, fmt=None, top=0,
         frame=None, fill=None, size=None):
    o = {"type": "text", "name": name, "left": round(left, 2), "top": top,
         "width": round(width, 2), "height": height, "text": value}
    if align != "left":
        o["align"] = align
    if fmt:
        o["format"] = fmt
    font = {}
    if bold:
        font["bold"] = True
    if size:
        font["size"] = size
    if font:
        o["font"] = font
    if frame:
        o["frame"] = frame
    if fill:
        o["fill"] = fill
    return o


def scaled(columns):
    total = sum(c["width"] for c in columns)
    left = 0.0
    out = []
    for c in columns:
        w = c["width"] * WIDTH / total
        out.append((left, w, c))
        left += w
    return out


def cells(prefix, columns, value, bold=False):
    return [text(f"{prefix}{i}", left, w, value(c), align=c["align"], bold=bold,
                 fmt=c["format"] if value(c).startswith("[") and c["format"] else None)
            for i, (left, w, c) in enumerate(scaled(columns))]


def totals(prefix, columns, label, band, fill=None):
    objs = []
    placed = scaled(columns)
    first_total = next(i for i, (_, _, c) in enumerate(placed) if c["total"])
    label_width = placed[first_total][0]
    objs.append(text(f"{prefix}Rotulo", 0, label_width, label, bold=True, fill=fill, height=5,
                     top=0.5))
    for i, (left, w, c) in enumerate(placed):
        if c["total"]:
            objs.append(text(f"{prefix}{i}", left, w, f"[SUM({c['expr']}, {band})]",
                             align="right", bold=True, fmt=NUM, fill=fill, height=5, top=0.5))
    objs.append({"type": "line", "name": f"{prefix}Linha", "left": 0, "top": 0.2,
                 "width": WIDTH, "height": 0, "lineWidth": 0.5})
    return objs


def document(d):
    bands = [{"name": "PageHeader1",
              "objects": [{"name": "Titulo", "text": d["titulo"]}]}]
    if d.get("legenda"):
        bands.append({"name": "Legenda", "type": "reportTitle", "height": 6,
                      "objects": [text("LegendaTexto", 0, WIDTH, d["legenda"], height=5,
                                       bold=True)]})
    levels = d.get("niveis", [])
    rows = d["linhas"]
    columns = rows["colunas"]
    footers = []
    master = None
    # The total of a level stands under the rows of the level below it (a detail footer of that
    # band), so each row of the level gets its own.
    below = [level["nome"] for level in levels[1:]] + [rows["nome"]]
    for n, level in enumerate(levels):
        kind = "masterData" if n == 0 else "detailData"
        band = {"name": level["nome"], "type": kind, "dataset": level["dataset"], "height": 7,
                "keepTogether": False,
                "objects": [text(f"{level['nome']}Texto", 0, WIDTH, level["texto"], height=5.5,
                                 top=1, bold=True, fill=level.get("fill", "#E6E6E6"))]}
        if master:
            band["master"] = master
        bands.append(band)
        footers.append({"name": f"{level['nome']}Total", "type": "detailFooter",
                        "for": below[n], "height": 7,
                        "objects": totals(f"{level['nome']}T", columns, level["total"],
                                          rows["nome"], fill="#F2F2F2")})
        master = level["nome"]
    leaf_kind = "detailData" if master else "masterData"
    header_kind = "detailHeader" if master else "masterHeader"
    bands.append({"name": f"{rows['nome']}Cabecalho", "type": header_kind, "for": rows["nome"],
                  "height": 5.5, "reprint": True,
                  "objects": cells("Cab", columns, lambda c: c["title"], bold=True)
                  + [{"type": "line", "name": "CabLinha", "left": 0, "top": 5.2, "width": WIDTH,
                      "height": 0, "lineWidth": 0.5}]})
    for g in rows.get("grupos", []):
        bands.append({"name": g["nome"], "type": "groupHeader", "for": rows["nome"],
                      "expr": g["expr"], "height": 5.5,
                      "objects": [text(f"{g['nome']}Texto", 0, WIDTH, g["titulo"], height=5,
                                       top=0.5, bold=True)]})
    leaf = {"name": rows["nome"], "type": leaf_kind, "dataset": rows["dataset"], "height": 4.5,
            "stretch": True, "split": True,
            "objects": [dict(o, wrap=True, stretch=True) if o["name"] == f"Col{rows.get('quebra', -1)}"
                        else o
                        for o in cells("Col", columns, lambda c: f"[{c['expr']}]")]}
    if master:
        leaf["master"] = master
    bands.append(leaf)
    for g in reversed(rows.get("grupos", [])):
        bands.append({"name": f"{g['nome']}Total", "type": "groupFooter", "for": g["nome"],
                      "height": 6.5,
                      "objects": totals(f"{g['nome']}T", columns, g["total"], rows["nome"])})
    bands.extend(reversed(footers))
    bands.append({"name": "TotalGeral", "type": "reportSummary", "height": 7,
                  "objects": totals("TG", columns, d.get("totalGeral", "Total geral"),
                                    rows["nome"])})
    out = {"format": "torvane-report/1", "parent": "Padrao/frxPadraoPaisagem.fr3",
           "title": d["nome"], "font": {"family": "Liberation Sans", "size": 7},
           "bands": bands}
    return f"// {d['comentario']}\n// Written by tools/gen-restos-templates.py; edit the table there.\n" \
        + json.dumps(out, ensure_ascii=False, indent=1) + "\n"


def placed(columns, left0):
    total = sum(c["width"] for c in columns)
    left = left0
    out = []
    for c in columns:
        w = c["width"] * (WIDTH - left0) / total
        out.append((left, w, c))
        left += w
    return out


def chain(d):
    """A chain of levels that each print their own columns: a caption band above each level's
    rows, each level indented under the one above it, a total under each level's rows where its
    columns have one, and the first level's grand total."""
    bands = [{"name": "PageHeader1",
              "objects": [{"name": "Titulo", "text": d["titulo"]}]}]
    master = None
    footers = []
    for n, level in enumerate(d["niveis"]):
        name = level["nome"]
        cols = placed(level["colunas"], level.get("recuo", 0))
        header = {"name": f"{name}Cabecalho",
                  "type": "masterHeader" if n == 0 else "detailHeader", "for": name,
                  "height": 5, "reprint": n == 0,
                  "objects": [text(f"{name}Cab{i}", left, w, c["title"], align=c["align"],
                                   bold=True, fill=level.get("fill"), top=0.5)
                              for i, (left, w, c) in enumerate(cols)]}
        if level.get("condicao"):
            header["condition"] = level["condicao"]
        bands.append(header)
        band = {"name": name, "type": "masterData" if n == 0 else "detailData",
                "dataset": level["dataset"], "height": 4.5, "stretch": True,
                "objects": [text(f"{name}Col{i}", left, w, f"[{c['expr']}]", align=c["align"],
                                 fmt=c["format"], bold=n == 0)
                            for i, (left, w, c) in enumerate(cols)]}
        if level.get("condicao"):
            band["condition"] = level["condicao"]
        if master:
            band["master"] = master
        bands.append(band)
        if n > 0 and any(c["total"] for c in level["colunas"]):
            footers.append((n, {"name": f"{name}Total", "type": "detailFooter", "for": name,
                                "height": 5.5,
                                "objects": [text(f"{name}T{i}", left, w,
                                                 f"[SUM({c['expr']}, {name})]" if c["total"]
                                                 else (level["total"] if i == 0 else ""),
                                                 align=c["align"] if c["total"] else "left",
                                                 fmt=NUM if c["total"] else None, bold=True,
                                                 top=0.5)
                                            for i, (left, w, c) in enumerate(cols)]}))
        master = name
    for _, footer in reversed(footers):
        bands.append(footer)
    first = d["niveis"][0]
    cols = placed(first["colunas"], 0)
    bands.append({"name": "TotalGeral", "type": "reportSummary", "height": 7,
                  "objects": [{"type": "line", "name": "TGLinha", "left": 0, "top": 0.5,
                               "width": WIDTH, "height": 0, "lineWidth": 0.5}]
                  + [text(f"TG{i}", left, w,
                          f"[SUM({c['expr']}, {first['nome']})]" if c["total"]
                          else ("Total geral" if i == 0 else ""),
                          align=c["align"] if c["total"] else "left",
                          fmt=NUM if c["total"] else None, bold=True, top=1)
                     for i, (left, w, c) in enumerate(cols)]})
    out = {"format": "torvane-report/1", "parent": "Padrao/frxPadraoPaisagem.fr3",
           "title": d["nome"], "font": {"family": "Liberation Sans", "size": 7},
           "bands": bands}
    return f"// {d['comentario']}\n// Written by tools/gen-restos-templates.py; edit the table there.\n" \
        + json.dumps(out, ensure_ascii=False, indent=1) + "\n"


def restos_columns(ds, year="EXERCICIO", nemp="NEMP"):
    return [
        col("Empenho", f"IntToStr({ds}.{nemp}) + '/' + IntToStr({ds}.{year})", 17, "right"),
        col("Data", f"{ds}.EMP_DATA", 15, fmt=DATE),
        col("Credor", f"IntToStr({ds}.CRE_CODIGO) + ' - ' + {ds}.CREDOR"
                      f" + IIF(HISTORICO = '1', ' - ' + {ds}.HISTORICO, '')", 56),
        col("Classificação", f"{ds}.FUNCIONAL", 52),
        col("Fonte", f"{ds}.FONTE", 11, "center"),
        money("Inscrito", f"{ds}.INSCRITO"),
        money("Anulado", f"{ds}.ANULADO", 20),
        money("Liquidado", f"{ds}.LIQUIDADO"),
        money("Pago", f"{ds}.PAGO"),
        money("A pagar", f"{ds}.APAGAR"),
    ]


def year_group(ds, column="EXERCICIO", name="Ano"):
    return {"nome": name, "expr": f"{ds}.{column}",
            "titulo": f"Exercício de origem: [{ds}.{column}]",
            "total": f"Total do exercício de [{ds}.{column}]"}


R = "frxDB_Rel_Empenhos"
TIPO = {"nome": "Tipo", "dataset": "frxDB_TIPO", "texto": "[frxDB_TIPO.DESCRICAO]",
        "total": "Total de [frxDB_TIPO.DESCRICAO]"}
TITULO_SALDOS = "[IIF(Trim(TITULO) = '', 'Relação de Restos a Pagar Processados/Não Processados', TITULO)]"

DOCUMENTS = [
    {"arquivo": "SaldoRestos.fr3", "nome": "Saldos de Restos a Pagar",
     "comentario": "The restos a pagar balances at the end of the month (tags 84, 140), by type.",
     "titulo": TITULO_SALDOS,
     "niveis": [TIPO],
     "linhas": {"nome": "Empenho", "dataset": R, "colunas": restos_columns(R), "quebra": 2,
                "grupos": [year_group(R)]}},
    {"arquivo": "SaldoRestosc.fr3", "nome": "Saldos de Restos a Pagar Consolidados",
     "comentario": "The restos a pagar balances at the end of the month (tags 84, 140), "
                   "consolidated: by type and entity.",
     "titulo": TITULO_SALDOS,
     "niveis": [TIPO, {"nome": "Entidade", "dataset": "frxDB_Sel_Entidades",
                       "texto": "Entidade: [frxDB_Sel_Entidades.ENT_CODIGO] - [frxDB_Sel_Entidades.ENT_NOME]",
                       "total": "Total da entidade [frxDB_Sel_Entidades.ENT_NOME]", "fill": "#F2F2F2"}],
     "linhas": {"nome": "Empenho", "dataset": R, "colunas": restos_columns(R), "quebra": 2,
                "grupos": [year_group(R)]}},
    {"arquivo": "SaldoRestosContrato.fr3", "nome": "Saldos de Restos a Pagar por Contrato",
     "comentario": "The restos a pagar balances with their contracts (tags 84, 140 with the "
                   "contract option): by type and year of origin.",
     "titulo": TITULO_SALDOS,
     "linhas": {"nome": "Empenho", "dataset": R, "quebra": 2,
                "colunas": [c for c in restos_columns(R) if c["title"] != "Fonte"][:4]
                + [col("Contrato", f"{R}.ID_CONTRATO", 12, "right")]
                + [c for c in restos_columns(R) if c["total"]],
                "grupos": [{"nome": "TipoResto", "expr": f"{R}.TIPO",
                            "titulo": f"[IIF({R}.TIPO = 'P', 'Restos a Pagar Processados', 'Restos a Pagar Não Processados')]",
                            "total": f"Total dos [IIF({R}.TIPO = 'P', 'processados', 'não processados')]"},
                           year_group(R)]}},
    {"arquivo": "Restos_Inscritos_Ano_Prefeitura.fr3", "nome": "Restos a Pagar Inscritos",
     "comentario": "The restos a pagar inscribed in the exercise by area (tags 165, 166, 167, "
                   "171, 172).",
     "titulo": "[IIF(Trim(TITULO) = '', 'Relação de Restos a Pagar Inscritos', TITULO)]",
     "linhas": {"nome": "Empenho", "dataset": R, "colunas": restos_columns(R), "quebra": 2,
                "grupos": [{"nome": "TipoResto", "expr": f"{R}.TIPO",
                            "titulo": f"[IIF({R}.TIPO = 'P', 'Restos a Pagar Processados', 'Restos a Pagar Não Processados')]",
                            "total": f"Total dos [IIF({R}.TIPO = 'P', 'processados', 'não processados')]"},
                           {"nome": "Entidade", "expr": f"{R}.ENT_CODIGO",
                            "titulo": f"Entidade: [{R}.ENT_CODIGO] - [{R}.ENT_NOME]",
                            "total": f"Total da entidade [{R}.ENT_CODIGO]"}]}},
    {"arquivo": "Restos_Pagos_Ano_Prefeitura.fr3", "nome": "Restos a Pagar Pagos",
     "comentario": "The restos a pagar paid in the exercise by area (tags 168, 169, 170, 173, "
                   "174).",
     "titulo": "[IIF(Trim(TITULO) = '', 'Relação de Restos a Pagar Pagos', TITULO)]",
     "linhas": {"nome": "Empenho", "dataset": R, "colunas": restos_columns(R), "quebra": 2,
                "grupos": [{"nome": "TipoResto", "expr": f"{R}.TIPO",
                            "titulo": f"[IIF({R}.TIPO = 'P', 'Restos a Pagar Processados', 'Restos a Pagar Não Processados')]",
                            "total": f"Total dos [IIF({R}.TIPO = 'P', 'processados', 'não processados')]"},
                           {"nome": "Entidade", "expr": f"{R}.ENT_CODIGO",
                            "titulo": f"Entidade: [{R}.ENT_CODIGO] - [{R}.ENT_NOME]",
                            "total": f"Total da entidade [{R}.ENT_CODIGO]"},
                           year_group(R)]}},
    {"arquivo": "Rel_balanco_programa.fr3", "nome": "Execução Orçamentária por Programa",
     "comentario": "The budget execution by program (tag 240).",
     "titulo": "Execução Orçamentária por Programa",
     "linhas": {"nome": "Programa", "dataset": "frxCds_Padrao", "quebra": 0,
                "colunas": [col("Programa", "frxCds_Padrao.PROGRAMA", 90),
                            money("Orçado", "frxCds_Padrao.ORCADO", 30),
                            money("Empenhado", "frxCds_Padrao.EMPENHADO", 30),
                            money("Liquidado", "frxCds_Padrao.LIQUIDADO", 30),
                            money("Pago", "frxCds_Padrao.PAGO", 30)]}},
]


S = "CDS_SelRestos_Anos"


def list_columns(anulado="Anulado"):
    return [
        col("Empenho", f"IntToStr({S}.EMPENHO) + '/' + IntToStr({S}.ANO_EMP)", 17, "right"),
        col("Data", f"{S}.EMP_DATA", 15, fmt=DATE),
        col("Credor", f"IntToStr({S}.CRE_CODIGO) + ' - ' + {S}.CREDOR"
                      f" + IIF(HISTORICO = '1', ' - ' + {S}.HISTORICO, '')", 52),
        col("Classificação", f"{S}.FUNCIONAL", 52),
        col("Fonte", f"{S}.FONTE_RECURSOS", 17, "center"),
        col("Tipo", f"{S}.TIPO", 7, "center"),
        money("Inscrito", f"{S}.INSCRITO"),
        money(anulado, f"{S}.ANUL", 20),
        money("Liquidado", f"{S}.LIQUIDADO"),
        money("Pago", f"{S}.PAGO"),
        money("A pagar", f"{S}.APAGAR"),
    ]


ENTIDADE_LISTA = {"nome": "Entidade", "expr": f"{S}.ENT",
                  "titulo": f"Entidade: [{S}.ENT] - [{S}.ENT_NOME]",
                  "total": f"Total da entidade [{S}.ENT_NOME]"}
for arquivo, nome, titulo, anulado, consolidado in [
        ("RestosaPagar.fr3", "Restos a Pagar", "Relação de Restos a Pagar", "Anulado", False),
        ("RestosaPagarc.fr3", "Restos a Pagar Consolidados", "Relação de Restos a Pagar",
         "Anulado", True),
        ("RestosCancelados.fr3", "Restos a Pagar Cancelados",
         "Relação de Restos a Pagar Cancelados", "Cancelado", False),
        ("RestosCanceladosc.fr3", "Restos a Pagar Cancelados Consolidados",
         "Relação de Restos a Pagar Cancelados", "Cancelado", True)]:
    DOCUMENTS.append({
        "arquivo": arquivo, "nome": nome,
        "comentario": f"The list of {nome.lower()} (tags 18, 139) by "
                      + ("entity and " if consolidado else "") + "year of origin.",
        "titulo": f"[IIF(Trim(cabecalho) = '', '{titulo}', cabecalho)]",
        "linhas": {"nome": "Empenho", "dataset": S, "colunas": list_columns(anulado),
                   "quebra": 2,
                   "grupos": ([ENTIDADE_LISTA] if consolidado else [])
                   + [year_group(S, "ANO_EMP")]}})

P = "CDS_Restos_Emp"
A = "CDS_SelRestos_Anos"
PROC_COLUMNS = [
    col("Empenho", f"IntToStr({P}.EMP_N_EMPENHO) + '/' + IntToStr({P}.EXERCICIO)", 17, "right"),
    col("Data", f"{P}.EMP_DATA", 15, fmt=DATE),
    col("Credor", f"IntToStr({P}.CRE_CODIGO) + ' - ' + {P}.CREDOR", 64),
    col("Classificação", f"{P}.FUNCIONAL", 56),
    money("Inscrito", f"{P}.INSCRITO"),
    money("Anulado", f"{P}.ANULADO"),
    money("Pago", f"{P}.PAGO"),
    money("A pagar", f"{P}.APAGAR"),
]
ANO_PROC = {"nome": "Ano", "dataset": A, "texto": f"Exercício de origem: [{A}.ANO_RESTO]",
            "total": f"Total do exercício de [{A}.ANO_RESTO]", "fill": "#F2F2F2"}
TIPO_PROC = {"nome": "TipoProc", "expr": f"{P}.TIPO_PROC", "titulo": f"[{P}.DESCRICAO_TIPO]",
             "total": f"Total dos [{P}.DESCRICAO_TIPO]"}
DOCUMENTS += [
    {"arquivo": "RestosaPagarProc.fr3", "nome": "Restos a Pagar por Exercício de Origem",
     "comentario": "The restos a pagar processed and unprocessed by year of origin (tag 182).",
     "titulo": "[IIF(Trim(cabecalho) = '', 'Relação de Restos a Pagar Processados/Não Processados', cabecalho)]",
     "niveis": [ANO_PROC],
     "linhas": {"nome": "Empenho", "dataset": P, "colunas": PROC_COLUMNS, "quebra": 2,
                "grupos": [TIPO_PROC]}},
    {"arquivo": "RestosaPagarcProc.fr3",
     "nome": "Restos a Pagar por Exercício de Origem Consolidados",
     "comentario": "The restos a pagar processed and unprocessed by entity and year of origin "
                   "(tag 182, consolidated).",
     "titulo": "[IIF(Trim(cabecalho) = '', 'Relação de Restos a Pagar Processados/Não Processados', cabecalho)]",
     "niveis": [{"nome": "Entidade", "dataset": "CDS_Sel_Entidade2",
                 "texto": "Entidade: [CDS_Sel_Entidade2.ENT_CODIGO] - [CDS_Sel_Entidade2.ENT_NOME]",
                 "total": "Total da entidade [CDS_Sel_Entidade2.ENT_NOME]"}, ANO_PROC],
     "linhas": {"nome": "Empenho", "dataset": P, "colunas": PROC_COLUMNS, "quebra": 2,
                "grupos": [TIPO_PROC]}},
]

C = "frxCds_Padrao"
DOCUMENTS.append(
    {"arquivo": "RestoPagoCancelados.fr3", "nome": "Restos a Pagar Pagos e Cancelados no Mês",
     "comentario": "The restos a pagar payments cancelled in the working month (tag 126), by "
                   "entity.",
     "titulo": "Relação de Pagamentos de Restos a Pagar Cancelados no Mês",
     "linhas": {"nome": "Pagamento", "dataset": C, "quebra": 3,
                "colunas": [col("Pagamento", f"{C}.PAG_NUMERO", 16, "right"),
                            col("Empenho", f"IntToStr({C}.EMP_N_EMPENHO) + '/' + IntToStr({C}.EMP_ANO)", 18, "right"),
                            col("Data", f"{C}.PAG_DATA", 16, fmt=DATE),
                            col("Credor", f"IntToStr({C}.CRE_CODIGO) + ' - ' + {C}.CRE_NOME", 70),
                            col("Cancelado em", f"{C}.DATA_ANULACAO", 18, fmt=DATE),
                            col("Motivo", f"{C}.OBS_CANCELAMENTO", 60),
                            money("Pago", f"{C}.PAG_VALOR", 24),
                            money("Cancelado", f"{C}.VALOR_ANULACAO", 24)],
                "grupos": [{"nome": "Entidade", "expr": f"{C}.ENT_CODIGO",
                            "titulo": f"Entidade: [{C}.ENT_CODIGO]",
                            "total": f"Total da entidade [{C}.ENT_CODIGO]"}]}})

E = "CDS_Restos_Emp"
L = "Cds_Rel_Liquidacao"
NF = "cds_Nota_Fiscal"
CHAINS = [
    {"arquivo": "RestosNaoProcessadosLiquidados.fr3",
     "nome": "Restos a Pagar Não Processados Liquidados",
     "comentario": "The unprocessed restos a pagar liquidated in the period (tag 128): each "
                   "commitment, its liquidations and their invoices.",
     "titulo": "Relação de Restos a Pagar Não Processados Liquidados",
     "niveis": [
         {"nome": "Empenho", "dataset": E, "fill": "#E6E6E6", "colunas": [
             col("Empenho", f"IntToStr({E}.NEMP) + '/' + IntToStr({E}.EMP_ANO)", 16, "right"),
             col("Data", f"{E}.EMP_DATA", 15, fmt=DATE),
             col("Credor", f"IIF(COM_CREDOR, IntToStr({E}.CRE_CODIGO) + ' - ' + {E}.CREDOR, '')"
                           f" + IIF(COM_HISTORICO, ' - ' + {E}.HISTORICO, '')", 55),
             col("Classificação", f"{E}.FUNCIONAL", 52),
             money("Inscrito", f"{E}.INSCRITO"),
             money("Anulado", f"{E}.ANULADO", 20),
             money("Liquidado no período", f"{E}.LIQUIDADO_PERIODO", 26),
             money("Pago", f"{E}.PAGO"),
             money("A pagar", f"{E}.APAGAR")]},
         {"nome": "Liquidacao", "dataset": L, "recuo": 16, "total": "Total liquidado",
          "colunas": [col("Liquidação", f"{L}.LIQ_NUMERO", 20, "right"),
                      col("Data", f"{L}.LIQ_DATA", 20, fmt=DATE),
                      money("Valor", f"{L}.LIQ_VALOR", 25), col("", "''", 150)]},
         {"nome": "Nota", "dataset": NF, "recuo": 36, "total": "Total das notas",
          "colunas": [col("Nota fiscal", f"{NF}.NOT_NUMERO", 25),
                      col("Série", f"{NF}.NOT_SERIE", 15),
                      money("Valor da nota", f"{NF}.NOT_VALOR_NOTA", 25), col("", "''", 150)]},
     ]},
]


def main():
    for d in DOCUMENTS:
        with open(os.path.join(OUT, d["arquivo"]), "w", encoding="utf-8") as f:
            f.write(document(d))
    for d in CHAINS:
        with open(os.path.join(OUT, d["arquivo"]), "w", encoding="utf-8") as f:
            f.write(chain(d))


if __name__ == "__main__":
    main()
