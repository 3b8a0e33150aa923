#!/usr/bin/env python3
"""Writes the rows of the national lookup lists (data/national/*.csv) as schema statements.

Each list fills its year-less standard table (*_PADRAO, schema/05_registries_national_lookups.sql)
with UPDATE OR INSERT, so that a newer edition of a CSV corrects the rows it changes. The
build runs it at configure time; the output is embedded with the schema files:

    python3 tools/gen-national-lookups.py data/national build/generated/schema/<file>.sql
"""
import csv
import sys
import unicodedata
from pathlib import Path

ROWS_PER_BLOCK = 50  # each row takes contexts of the block, at most 256


def q(text):
    return "'" + str(text).replace("'", "''") + "'"


def plain_upper(text):
    """The name in capitals without accents, as the city searches compare it."""
    decomposed = unicodedata.normalize("NFKD", text)
    return "".join(c for c in decomposed if not unicodedata.combining(c)).upper()


# The flags of the natures of income as the table prints them: S/N; for the country of a
# beneficiary abroad F (optional), O (required), N (not to be given) or N/A; the declarants PJ,
# PF or both.
YES_NO = ("S", "N")
ABROAD = ("F", "O", "N", "N/A")
DECLARANTS = ("PJ", "PF", "PJ/PF")


def flag(text, allowed):
    if text not in allowed:
        raise SystemExit(f"flag {text!r} is none of {allowed}")
    return text


def nature(code):
    if len(code) != 5 or not code.isdigit():
        raise SystemExit(f"nature of income {code!r} is not five digits")
    return code


def three_digits(code):
    if len(code) != 3 or not code.isdigit():
        raise SystemExit(f"country code {code!r} is not three digits")
    return code


ROMAN = {"I": 1, "V": 5, "X": 10, "L": 50}


def roman(text):
    total = 0
    for i, c in enumerate(text):
        if c not in ROMAN:
            raise SystemExit(f"item {text!r} is not a Roman numeral")
        value = ROMAN[c]
        total += -value if i + 1 < len(text) and ROMAN.get(text[i + 1], 0) > value else value
    return total


# The legal grounds of a contract made without tender: the items of Lei 14.133/2021's article 75
# (dispensa) under their item's number, those of article 74 (inexigibilidade) under 69 plus
# theirs, so that the lookup's modality, "10" below code 70 and "11" from it, is the row's.
GROUND_FIRST_CODE = {"75": 0, "74": 69}


def legal_ground(r):
    if r["artigo"] not in GROUND_FIRST_CODE:
        raise SystemExit(f"legal ground {r['codigo']}: article {r['artigo']} is neither 74 nor 75")
    code = int(r["codigo"])
    if code != GROUND_FIRST_CODE[r["artigo"]] + roman(r["inciso"]):
        raise SystemExit(f"legal ground {code}: not the number of art. {r['artigo']}, {r['inciso']}")
    if not r["descricao"].startswith(f"Art. {r['artigo']}, {r['inciso']} - "):
        raise SystemExit(f"legal ground {code}: the title does not name its article and item")
    return code


# file: (table, key columns, columns, row -> values)
LISTS = {
    "ibge_ufs.csv": ("SRV_ESTADOS_PADRAO", ["ID"], ["ID", "UF", "DESCRICAO"],
                     lambda r: [int(r["codigo_uf"]), q(r["uf"]), q(r["nome"])]),
    "ibge_municipios.csv": ("SRV_CIDADES_PADRAO", ["ID"], ["ID", "DESCRICAO", "LDESCRICAO", "ESTADO"],
                            lambda r: [int(r["codigo_ibge"]), q(r["nome"]), q(plain_upper(r["nome"])),
                                       int(r["codigo_uf"])]),
    "esocial_grau_instrucao.csv": ("TI_TIPO_ESCOLARIDADE_PADRAO", ["ID"], ["ID", "DESCRICAO"],
                                   lambda r: [int(r["codigo"]), q(r["descricao"])]),
    "reinf_tipos_servico.csv": ("REINF_TI_TIPO_SERVICO_PADRAO", ["CODIGO"], ["CODIGO", "DESCRICAO"],
                                lambda r: [int(r["codigo"]), q(r["descricao"])]),
    "reinf_formas_tributacao.csv": ("REINF_TI_CLASS_TRIBUT_PADRAO", ["CODIGO"], ["CODIGO", "DESCRICAO"],
                                    lambda r: [int(r["codigo"]), q(r["descricao"])]),
    "lei14133_modalidades.csv": ("TI_MODALIDADE_LICITACAO_PADRAO", ["MLIC_CODIGO"],
                                 ["MLIC_CODIGO", "MLIC_DESCRICAO"],
                                 lambda r: [int(r["codigo"]), q(r["descricao"])]),
    "lei8666_modalidades.csv": ("TI_MODALIDADE_LICITACAO_PADRAO", ["MLIC_CODIGO"],
                                ["MLIC_CODIGO", "MLIC_DESCRICAO"],
                                lambda r: [int(r["codigo"]), q(r["descricao"])]),
    "lei14133_fundamentos_legais.csv": ("TI_FUNDAMENTACAO_LEGAL_PADRAO", ["CODIGO"],
                                        ["CODIGO", "DESCRICAO"],
                                        lambda r: [legal_ground(r), q(r["descricao"])]),
    "ldb_tipos_ensino.csv": ("TI_TIPO_ENSINO_PADRAO", ["CODIGO"], ["CODIGO", "DESCRICAO"],
                             lambda r: [int(r["codigo"]), q(r["descricao"])]),
    "esocial_tipos_logradouro.csv": ("SRV_TIPO_LOGRADOURO_PADRAO", ["ID"], ["ID", "CODIGO", "DESCRICAO"],
                                     lambda r: [int(r["id"]), q(r["codigo"]), q(r["descricao"])]),
    "reinf_paises.csv": ("REINF_TI_PAIS_PADRAO", ["CODIGO"], ["CODIGO", "NOME"],
                         lambda r: [q(three_digits(r["codigo"])), q(r["nome"])]),
    "reinf_naturezas_rendimento.csv": (
        "REINF_TI_NATUREZA_PADRAO", ["NATUREZA"],
        ["NATUREZA", "ID_GRUPO", "DESCRICAO", "FCI", "DEC_TERCEIRO", "RRA", "DEDUCAO", "ISENTO",
         "EXT_PF", "EXT_PJ", "TIPO_PESSOA", "TRIBUTO"],
        lambda r: [q(nature(r["natureza"])), int(r["natureza"][:2]), q(r["descricao"]),
                   q(flag(r["fci"], YES_NO)), q(flag(r["decimo_terceiro"], YES_NO)),
                   q(flag(r["rra"], YES_NO)), q(flag(r["deducao"], YES_NO)),
                   q(flag(r["isento"], YES_NO)), q(flag(r["exterior_pf"], ABROAD)),
                   q(flag(r["exterior_pj"], ABROAD)), q(flag(r["declarante"], DECLARANTS)),
                   q(r["tributo"])]),
    "reinf_relacao_fonte_pagadora.csv": ("REINF_TI_RENDIMENTOS_EXT_PADRAO", ["CODIGO"],
                                         ["CODIGO", "DESCRICAO"],
                                         lambda r: [int(r["codigo"]), q(r["descricao"])]),
}


def statements(folder):
    out = []
    seen = {}  # table -> key -> the file that gave it: two lists of one table share no key
    for name, (table, keys, columns, values) in LISTS.items():
        with open(folder / name, encoding="utf-8", newline="") as f:
            rows = [values(r) for r in csv.DictReader(f)]
        if not rows:
            raise SystemExit(f"{name}: no rows")
        taken = seen.setdefault(table, {})
        for r in rows:
            key = tuple(r[columns.index(k)] for k in keys)
            if key in taken:
                raise SystemExit(f"{name}: {table} key {key} is given by {taken[key]} too")
            taken[key] = name
        for start in range(0, len(rows), ROWS_PER_BLOCK):
            lines = ["EXECUTE BLOCK AS", "BEGIN"]
            for r in rows[start:start + ROWS_PER_BLOCK]:
                lines.append(f"    UPDATE OR INSERT INTO {table} ({', '.join(columns)})"
                             f" VALUES ({', '.join(str(v) for v in r)}) MATCHING ({', '.join(keys)});")
            lines.append("END^")
            out.append("\n".join(lines))
    return out


def main():
    folder, target = Path(sys.argv[1]), Path(sys.argv[2])
    text = ("-- Generated from data/national/*.csv by tools/gen-national-lookups.py; do not edit.\n"
            "SET TERM ^ ;\n" + "\n\n".join(statements(folder)) + "\nSET TERM ; ^\n")
    target.parent.mkdir(parents=True, exist_ok=True)
    if not target.exists() or target.read_text(encoding="utf-8") != text:
        target.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
