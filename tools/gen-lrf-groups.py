#!/usr/bin/env python3
"""Writes the shipped group statements of annexes read by groups (TORVANE_GRUPO_ANEXO_PADRAO)
from a table's GRUPOS: (edition, annex, type, send, group, kind, statement), kind R a quadro of
revenue lines, D of expense lines, L the check of a minimum, P the restos of a function, N a
figure no document of this server keeps. The output is a schema file of its own, applied after
the hand-written file of the procedures the statements call; the build runs it at configure time
(cmake/EmbedSchema.cmake) and embeds the output with the schema files:

    python3 tools/gen-lrf-groups.py tools/layouts/lrf_mde_asps.py \
        build/generated/schema/22_lrf_groups_siope_group_statements.sql
"""
import os
import runpy
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import schema_output  # noqa: E402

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
    if len(sys.argv) != 3:
        sys.exit("usage: python3 tools/gen-lrf-groups.py tools/layouts/<table>.py <out.sql>")
    table = sys.argv[1]
    rows = runpy.run_path(table, init_globals={"line": lambda *a, **k: None})["GRUPOS"]
    source = os.path.relpath(os.path.abspath(table), os.path.dirname(schema_output.SCHEMA))
    out = [f"-- The shipped group statements of {source}, written by tools/gen-lrf-groups.py;"
           " do not edit."]
    for edicao, anexo, tipo, envio, grupo, kind, statement in rows:
        sql = TEXTS[kind].replace("{s}", q(statement))
        out.append("UPDATE OR INSERT INTO TORVANE_GRUPO_ANEXO_PADRAO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO,"
                   f" ENVIO, GRUPO, SQL_TEXTO)\n    VALUES ({edicao}, {anexo}, {tipo}, {envio}, {grupo}, {q(sql)})\n"
                   "    MATCHING (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO, GRUPO);")
    schema_output.write(schema_output.target(), "\n".join(out) + "\n")


if __name__ == "__main__":
    main()
