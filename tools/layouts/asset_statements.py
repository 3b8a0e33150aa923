# The lines of the asset statements of Lei 4.320/1964 over the PCASP accounts of the journal: the
# permanent assets (the investments, fixed assets and intangible assets of the non-current assets,
# and the stock, printed under "ALMOXARIFADO" only when asked) and the realisable assets (the
# short-term credits and values and the long-term realisable assets). Read by
# tools/gen-layout-seed.py into 22_layouts_asset_statements_lines.sql at build time.
# A line: (code, title, level, items); a level-1 line is a group (its title is the GRUPO of the
# lines below it) and sums nothing, a level-2 line sums the accounts of its prefixes.

P = "PCASP"

PERMANENTE = [
    ("INV", "INVESTIMENTOS", 1, ""),
    ("I1221", "Participações Permanentes", 2, "1221"),
    ("I1222", "Propriedades para Investimento", 2, "1222"),
    ("I1223", "Investimentos do RPPS de Longo Prazo", 2, "1223"),
    ("I1227", "Demais Investimentos Permanentes", 2, "1227"),
    ("I1228", "(-) Depreciação Acumulada de Propriedades para Investimento", 2, "1228"),
    ("I1229", "(-) Redução ao Valor Recuperável de Investimentos", 2, "1229"),
    ("IMO", "IMOBILIZADO", 1, ""),
    ("M1231", "Bens Móveis", 2, "1231"),
    ("M1232", "Bens Imóveis", 2, "1232"),
    ("M1238", "(-) Depreciação, Exaustão e Amortização Acumuladas", 2, "1238"),
    ("M1239", "(-) Redução ao Valor Recuperável de Imobilizado", 2, "1239"),
    ("INT", "INTANGÍVEL", 1, ""),
    ("T1241", "Softwares", 2, "1241"),
    ("T1242", "Marcas, Direitos e Patentes Industriais", 2, "1242"),
    ("T1243", "Direito de Uso de Imóveis", 2, "1243"),
    ("T1248", "(-) Amortização Acumulada", 2, "1248"),
    ("T1249", "(-) Redução ao Valor Recuperável de Intangível", 2, "1249"),
    ("ALM", "ALMOXARIFADO", 1, ""),
    ("E115", "Estoques", 2, "115"),
]

REALIZAVEL = [
    ("CCP", "ATIVO CIRCULANTE", 1, ""),
    ("R112", "Créditos a Curto Prazo", 2, "112"),
    ("R113", "Demais Créditos e Valores a Curto Prazo", 2, "113"),
    ("RLP", "ATIVO NÃO CIRCULANTE", 1, ""),
    ("R121", "Ativo Realizável a Longo Prazo", 2, "121"),
]


def rows_of(dem, lines):
    return [line(dem, i * 10, code, title, level, "S" if level == 1 else "N", "N",
                 P if items else "", "CONTA", items, "", "N", "D" if items else None)
            for i, (code, title, level, items) in enumerate(lines, 1)]


ROWS = rows_of("ATIVO_PERMANENTE", PERMANENTE) + rows_of("ATIVO_REALIZAVEL", REALIZAVEL)
