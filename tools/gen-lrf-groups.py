#!/usr/bin/env python3
"""Writes the shipped group statements of annexes read by groups (TORVANE_GRUPO_ANEXO_PADRAO)
from a table's GRUPOS: (edition, annex, type, send, group, kind, statement), kind R a quadro of
revenue lines, D of expense lines, L the check of a minimum, P the restos of a function, N a
figure no document of this server keeps. The output goes between "-- group statements:" and "-- end of group statements".

    python3 tools/gen-lrf-groups.py schema/22_lrf_groups_siope.sql tools/layouts/lrf_mde_asps.py
"""
import runpy
import sys

ARGS = ":EXE_ANO, :MES1, :MES2, :ENTIDADES"
ESPECIFICACAO = '"COLUNADADO__ESPECIFICAÇÃO"'
TEXTS = {
    "R": ("SELECT NUMERO, DESCRICAO AS " + ESPECIFICACAO + ", PREVISAO_INICIAL AS \"COLUNA__PREVISÃO_INICIAL\","
          " PREVISAO_ATUALIZADA AS \"COLUNA__PREVISÃO_ATUALIZADA\", REALIZADA AS COLUNA__RECEITAS_REALIZADAS,"
          ' PERCENTUAL AS "COLUNA__%" FROM MDE_ASPS_QUADRO_RECEITA({s}, ' + ARGS + ")"),
    "D": ("SELECT NUMERO, DESCRICAO AS " + ESPECIFICACAO + ", DOTACAO_INICIAL AS \"COLUNA__DOTAÇÃO_INICIAL\","
          " DOTACAO_ATUALIZADA AS \"COLUNA__DOTAÇÃO_ATUAL\", EMPENHADA AS COLUNA__EMPENHADAS,"
          " LIQUIDADA AS COLUNA__LIQUIDADAS, PAGA AS COLUNA__PAGAS,"
          " RESTOS_NAO_PROCESSADOS AS \"COLUNA__INSCRITAS_EM_RP\""
          " FROM MDE_ASPS_QUADRO_DESPESA({s}, " + ARGS + ")"),
    "L": ("SELECT NUMERO, DESCRICAO AS " + ESPECIFICACAO + ", EMPENHADA AS COLUNA__EMPENHADAS,"
          " LIQUIDADA AS COLUNA__LIQUIDADAS, PAGA AS COLUNA__PAGAS"
          " FROM MDE_ASPS_LIMITE({s}, " + ARGS + ")"),
    "P": ("SELECT NUMERO, DESCRICAO AS " + ESPECIFICACAO + ", INSCRITOS AS COLUNA__INSCRITOS,"
          " CANCELADOS AS COLUNA__CANCELADOS, LIQUIDADOS AS COLUNA__LIQUIDADOS, PAGOS AS COLUNA__PAGOS,"
          " A_PAGAR AS COLUNA__A_PAGAR FROM MDE_ASPS_RESTOS({s}, " + ARGS + ")"),
    "N": ("SELECT 1 AS NUMERO, CAST('Informação não mantida por este sistema' AS VARCHAR(100)) AS "
          + ESPECIFICACAO + " FROM RDB$DATABASE"),
}


def q(text):
    return "'" + text.replace("'", "''") + "'"


def main():
    target, table = sys.argv[1], sys.argv[2]
    rows = runpy.run_path(table, init_globals={"line": lambda *a, **k: None})["GRUPOS"]
    out = []
    for edicao, anexo, tipo, envio, grupo, kind, statement in rows:
        sql = TEXTS[kind].replace("{s}", q(statement))
        out.append("UPDATE OR INSERT INTO TORVANE_GRUPO_ANEXO_PADRAO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO,"
                   f" ENVIO, GRUPO, SQL_TEXTO)\n    VALUES ({edicao}, {anexo}, {tipo}, {envio}, {grupo}, {q(sql)})\n"
                   "    MATCHING (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO, GRUPO);")
    text = open(target, encoding="utf-8").read()
    start = text.index("-- group statements:\n") + len("-- group statements:\n")
    end = text.index("-- end of group statements")
    text = text[:start] + "\n".join(out) + "\n" + text[end:]
    open(target, "w", encoding="utf-8").write(text)


if __name__ == "__main__":
    main()
