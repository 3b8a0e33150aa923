#pragma once
// A customer's own book procedures in a test database: NCSP_LIVROS_DIARIO,
// NCSP_LIVROS_DIARIO_ENCERRA and NCSP_LIVROS_ABERTURA_APLIC replaced (CREATE OR ALTER, as a
// customer's database replaces ours) by procedures that give the rows a test puts in the fixture
// table TESTE_LIVROS_DIARIO: rows no document gives (accounts out of the chart, contract texts,
// sub-books...), for the tests of what the run and the notes make of book rows. Each logs its
// call as ours do. PROCEDIMENTO names the procedure that gives a row in a full-month call, FILTRO
// the queued document it belongs to; amounts are texts, so that "1234.56" and the pt-BR
// "1.234,56" can both be given.
#include <string>
#include <utility>
#include <vector>

#include "framework/Connection.hpp"

namespace customer_book_procedures {

// The columns of the book procedures, in their order, with their types.
inline const std::vector<std::pair<std::string, std::string>>& Columns() {
    static const std::vector<std::pair<std::string, std::string>> columns = {
    {"NCLVR_LCTO", "INTEGER"},
    {"EXE_ANO", "INTEGER"},
    {"ENT_CODIGO", "INTEGER"},
    {"MES", "INTEGER"},
    {"TMC_CODIGO", "INTEGER"},
    {"MCC_DATA", "DATE"},
    {"HISTORICO", "VARCHAR(1000)"},
    {"DEBITO", "VARCHAR(30)"},
    {"CREDITO", "VARCHAR(30)"},
    {"CDEVENTOCONTABIL", "VARCHAR(20)"},
    {"DESCRICAO_TABELA", "VARCHAR(100)"},
    {"ID_TABELA", "INTEGER"},
    {"ENT_CODIGO2", "INTEGER"},
    {"NCLVR_LCTO2", "INTEGER"},
    {"LANCAMENTO", "INTEGER"},
    {"ECTCE_CODIGO", "VARCHAR(100)"},
    {"TIPO_LIVRO", "VARCHAR(10)"},
    {"TIPO_SALDO", "VARCHAR(10)"},
    {"CONTA_DO_APLIC", "VARCHAR(100)"},
    {"LANCAMENTO_SALDO_ANTERIOR", "VARCHAR(100)"},
    {"SALDOANTERIOR_DEBITO", "VARCHAR(30)"},
    {"SALDOANTERIOR_CREDITO", "VARCHAR(30)"},
    {"CONTANATUREZA", "VARCHAR(100)"},
    {"CPF_CNPJ_CREDOR", "VARCHAR(100)"},
    {"FONTERECURSOS", "VARCHAR(100)"},
    {"CONTACORRENTE", "VARCHAR(100)"},
    {"DESTINACAO", "VARCHAR(100)"},
    {"DOTACAO_ORCAMENTARIO", "VARCHAR(100)"},
    {"PROGRAMATRABALHO", "VARCHAR(100)"},
    {"ESPRC_CODIGO", "VARCHAR(100)"},
    {"ORG_ORGAO", "VARCHAR(100)"},
    {"NRCONTRATO", "VARCHAR(100)"},
    {"NRCONVENIO", "VARCHAR(100)"},
    {"EMP_N_EMPENHO", "VARCHAR(100)"},
    {"EMP_ANO", "VARCHAR(100)"},
    {"OBRA", "VARCHAR(100)"},
    {"PAGAMENTO_DOC", "VARCHAR(100)"},
    {"DES_SUBELEMENTO", "VARCHAR(100)"},
    {"DESDOBRAMENTO", "VARCHAR(100)"},
    {"AJUS_VP", "VARCHAR(100)"},
    {"AJUS_TIPO_VP", "VARCHAR(100)"},
    {"ENT_INTERFINAN", "VARCHAR(100)"},
    {"DES_FUNCAO", "VARCHAR(100)"},
    {"CDTCE_CONTACORRENTE", "VARCHAR(100)"},
    {"TIPO_COD_CONTACORRENTE", "VARCHAR(100)"},
    {"TIPO_CALCULO_FINANC", "VARCHAR(100)"},
    {"ENCERRA", "VARCHAR(100)"},
    {"TRANS_TIPO", "VARCHAR(100)"},
    {"COC_CODIGO", "VARCHAR(100)"},
    {"BANCO", "VARCHAR(100)"},
    {"AGENCIA", "VARCHAR(100)"},
    {"COC_TIPO_CONTA", "VARCHAR(100)"},
    {"CONTACOR", "VARCHAR(100)"},
    {"TIPO_ARQUIVO", "VARCHAR(100)"},
    {"NOME_ARQUIVO", "VARCHAR(100)"},
    {"CHAVE_SICOM", "VARCHAR(100)"},
    {"TCE_CODIGO", "VARCHAR(100)"},
    {"SUBLIVRO", "VARCHAR(100)"},
    {"CODIGO_UG", "VARCHAR(100)"},
    {"TOPR_CODIGO", "VARCHAR(100)"},
    {"TMOVF_CODIGO", "VARCHAR(100)"},
    {"CONTANATUREZA_ORIGINAL", "VARCHAR(100)"},
    {"ESPRC_CODIGO_ORIGINAL", "VARCHAR(100)"},
    {"INVAR_TIPOOPERACAO", "VARCHAR(100)"},
    {"INVAR_CORTE", "VARCHAR(100)"},
    {"INVAR_INICIAL", "VARCHAR(100)"},
    {"INVAR_PERDA", "VARCHAR(100)"},
    {"DESPESA_MDE_ASP", "VARCHAR(100)"},
    {"COMPOE_DC", "VARCHAR(100)"},
    {"EM_LIQUIDACAO", "VARCHAR(100)"},
    {"RESTO_SEM_DISP_CAIXA", "VARCHAR(100)"},
    {"PARC_CODIGO", "VARCHAR(100)"},
    {"PARCMOV_NUMPARCELA", "VARCHAR(100)"},
    {"PARC_ANO", "VARCHAR(100)"},
    {"MDIV_TIPO", "VARCHAR(100)"},
    {"MDIV_TIPO_ATUALIZACAO", "VARCHAR(100)"},
    {"DRGRP_CODIGO", "VARCHAR(100)"},
    {"DRESP_CODIGO", "VARCHAR(100)"},
    {"DESTREC_CODIGO", "VARCHAR(100)"},
    {"ID_CONTRATO", "VARCHAR(100)"},
    {"IDLIVROCONTA", "INTEGER"},
    };
    return columns;
}

// The procedure AName with its arguments (the queued call's three more for NCSP_LIVROS_DIARIO),
// giving the fixture's rows of a full-month call to it or, for NCSP_LIVROS_DIARIO, of the queued
// document's filter and one of its posting codes.
inline std::string Procedure(const std::string& AName) {
    const bool daily = AName == "NCSP_LIVROS_DIARIO";
    std::string returns, select, into;
    for (const auto& [name, type] : Columns()) {
        if (!daily && name == "IDLIVROCONTA")
            continue;
        returns += (returns.empty() ? "" : ", ") + name + " " + type;
        select += (select.empty() ? "" : ", ") + ("D." + name);
        into += (into.empty() ? "" : ", ") + (":" + name);
    }
    std::string log =
        "COALESCE(CAST(:P_DATA_INICIAL AS VARCHAR(10)), 'null') || ', ' ||"
        " COALESCE(CAST(:P_DATA_FINAL AS VARCHAR(10)), 'null') || ', ' || COALESCE(:P_ANO, 'null') ||"
        " ', ' || COALESCE(:P_MODO_MES, 'null') || ', ' || COALESCE(:P_ENTIDADES, 'null') || ', ' ||"
        " COALESCE(:P_6, 'null') || ', ' || COALESCE(:P_7, 'null') || ', ' || COALESCE(:P_8, 'null') ||"
        " ', ' || COALESCE(:P_ENCERRA, 'null')";
    if (daily)
        log += " || ', ' || COALESCE(:P_FILTRO, 'null') || ', ' || COALESCE(:P_RELACAO, 'null') ||"
               " ', ' || COALESCE(:P_LANCAMENTOS, 'null')";
    const std::string fullMonth =
        "D.PROCEDIMENTO = '" + AName + "'"
        " AND COALESCE(:P_ENTIDADES, '') CONTAINING (',' || D.ENT_CODIGO || ',')"
        " AND D.MCC_DATA BETWEEN :P_DATA_INICIAL AND :P_DATA_FINAL";
    const std::string where =
        daily ? "(:P_LANCAMENTOS IS NOT NULL"
                " AND COALESCE(TRIM(D.FILTRO), '') = COALESCE(TRIM(:P_FILTRO), '')"
                " AND COALESCE(:P_RELACAO, '') CONTAINING (',' || D.ID_TABELA || ','))"
                " OR (:P_LANCAMENTOS IS NULL AND " + fullMonth + ")"
              : fullMonth;
    return "CREATE OR ALTER PROCEDURE " + AName +
           " (P_DATA_INICIAL DATE, P_DATA_FINAL DATE, P_ANO INTEGER, P_MODO_MES INTEGER,"
           " P_ENTIDADES VARCHAR(500), P_6 INTEGER, P_7 INTEGER, P_8 VARCHAR(20), P_ENCERRA INTEGER" +
           (daily ? std::string(", P_FILTRO VARCHAR(500) = NULL, P_RELACAO VARCHAR(500) = NULL,"
                                " P_LANCAMENTOS INTEGER = NULL")
                  : std::string()) +
           ") RETURNS (" + returns + ") AS BEGIN EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('" +
           AName + "', " + log + "); FOR SELECT " + select +
           " FROM TESTE_LIVROS_DIARIO D WHERE " + where + " INTO " + into + " DO SUSPEND; END";
}

// Creates the fixture table and installs the three procedures in the database of AConnection.
inline void Install(IConnection& AConnection) {
    std::string table = "CREATE TABLE TESTE_LIVROS_DIARIO (PROCEDIMENTO VARCHAR(63), FILTRO VARCHAR(500)";
    for (const auto& [name, type] : Columns()) table += ", " + name + " " + type;
    AConnection.ExecuteSql(table + ")");
    for (const char* name :
         {"NCSP_LIVROS_DIARIO", "NCSP_LIVROS_DIARIO_ENCERRA", "NCSP_LIVROS_ABERTURA_APLIC"})
    {
        AConnection.ExecuteSql(Procedure(name));
        AConnection.ExecuteSql(std::string("GRANT SELECT ON TESTE_LIVROS_DIARIO TO PROCEDURE ") + name);
    }
}

}  // namespace customer_book_procedures
