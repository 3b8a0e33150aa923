/*
 * Reads, saves, deletes and changes the status of the expense appropriations, and asks the
 * database what an appropriation still has free on a date. The list methods end in the
 * getTboDespesa that takes a filter: it picks a SELECT by the request's path, binds the context's
 * values, adds filter and order, and fills the models. The member FExecution decides whether the
 * full list computes the balances, and the registration read switches it off for one call. The
 * save pairs kSaveColumns with a value list by position, so both change together. No method here
 * opens a transaction, and the numbering of new codes relies on the caller's.
 */
#include "domain/budget/TboDespesaDAO.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/Filters.hpp"
#include "framework/Numbering.hpp"
#include "framework/Paginate.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace TboDespesaDAODetail {

// Matches the part anywhere in the path, with case mattering. A new route whose path happens to
// contain "integracao" or "/detalhe" would therefore take on that variant's behaviour.
bool PathHas(const std::string& APath, const char* APart) {
    return APath.find(APart) != std::string::npos;
}

// The query parameter AName that a list variant requires: its value as a number (0 when it is
// no number); absent or blank, the list fails with AMessage.
int RequiredQueryInt(const TQueryDict* AQuery, const char* AName, const char* AMessage) {
    if (AQuery != nullptr) {
        const auto it = AQuery->find(AName);
        // A blank value fails like an absent one, but a text such as "abc" goes through as 0, so
        // empAno=abc asks for exercise 0 and not for an error here.
        if (it != AQuery->end() && !TAscii::Trim(it->second).empty())
            return TStrictNumber::ToIntDef(TAscii::Trim(it->second), 0);
    }
    throw std::invalid_argument(AMessage);
}

// The columns both lists give. The exercise, entity and state enter as :DSP_ parameters. What
// the appropriation committed, liquidated, paid, blocked, had supplemented, reduced and has
// free is its execution (M, kExecucao), computed from the documents over the exercise.
const char* const kCommonColumns =
    "D.DES_CODREDUZIDO, D.EXE_ANO, D.ENT_CODIGO, D.DES_ORGAO, D.DES_UNIDADE, D.DES_FUNCAO,"
    " D.DES_SUBFUNCAO, D.DES_PROGRAMA, D.DES_PROJAT, D.DES_C1, D.DES_C2, D.DES_C3, D.DES_C4,"
    " D.DES_C5, D.DES_C6, D.DES_CARACTERIZACAO, D.DES_LEGISLACAO,"
    " CAST(D.DES_VALOR_FIXA AS DM_NUM18_2) AS DES_VALOR_FIXA, D.DESP_VALOR_PROPRIOS,"
    " D.DES_VALOR_VINCULADO, D.DESP_VALOR_TRANSF,"
    " CAST(M.EMPENHADO AS DM_NUM18_2) AS DESP_SALDO_EMPENHADO,"
    " CAST(M.LIQUIDADO AS DM_NUM18_2) AS DESP_SALDO_LIQUIDADO,"
    " CAST(M.PAGO AS DM_NUM18_2) AS DESP_SALDO_PAGO,"
    " CAST(M.BLOQUEIO AS DM_NUM18_2) AS DESP_SALDO_BLOQUEADO,"
    " CAST(M.SUPL AS DM_NUM18_2) AS DESP_VALOR_SUPLEMENTADO,"
    " CAST(M.RED AS DM_NUM18_2) AS DESP_VALOR_REDUZIDO,"
    " CAST(M.CRED_ESP AS DM_NUM18_2) AS DESP_VALOR_CREDITOESPECIAL,"
    " M.CRED_EXT AS DESP_VALOR_CREDITOEXTRA, D.DESP_VALOR_ANTECIPACAO, D.DESP_GRP_SAUDE,"
    " D.DESP_GRP_EDUCACAO, D.DESP_GRP_PESSOAL, D.DESP_GRP_SEGURIDADE,"
    " D.LVR_LANCTO_ORCAMENTARIO, D.ORG_CODIGO, D.FUN_CODREDUZIDO, D.CAT_CODREDUZIDO,"
    " D.DESP_MESCRIACAO, LPAD(D.FONTE_RECURSOS, 3, '0') AS FONTE_RECURSOS, D.USUARIO,"
    " D.DATAMOD, D.FONTE_RECURSOS2, D.DESP_SALDO_RESERVADO, D.DESP_PERC_SUP,"
    " D.ENTIDADE_EXTERNA_IMPORTADA, D.FONTE_IDUSO, D.TIPO_ENSINO, D.CDEVENTOCONTABIL,"
    " D.AC_CODIGO, D.NCLVR_LCTO, D.TIPO_MARGEMEXCLUSAO, D.SALARIO_EDUCACAO, D.PROTOCOLO,"
    " D.ID_ACAO_EMERGENCIAL, D.ATUALIZA_RAZAO,"
    " M.SUPL + M.CRED_ESP + M.CRED_EXT AS DESP_TOTAL_SUPLEMENTADO,"
    " M.ATUAL AS DESP_TOTAL_ORC_ATUALIZADO, M.A_EMP AS DESP_TOTAL_DISP_OPERACOES, D.DRGRP_CODIGO,"
    " D.DRESP_CODIGO, D.DESTREC_CODIGO, D.STATUS, D.USUARIO_INATIVACAO, D.DATA_INATIVACAO,"
    " D.DES_ORGAO || '.' || D.DES_UNIDADE AS ORGAO_UNIDADE,"
    " D.DES_DOTACAO AS DOTACAO,"
    " D.FONTE_IDUSO || LPAD(D.FONTE_RECURSOS, 3, '0') || '.'"
    " || IIF(D.EXE_ANO > 2021, CAST(D.DESDOBRAMENTO_FONTE AS VARCHAR(12)), '')"
    " AS FONTE_RECURSOS_DESPESA,"
    " D.DRGRP_CODIGO || D.DRESP_CODIGO || '.' || D.DESTREC_CODIGO AS FONTE_STN";

// The WHERE of both lists already fixes exercise and entity, so the reduced code is what really
// sets the order of the rows.
const char* const kOrder = " ORDER BY D.DES_CODREDUZIDO, D.EXE_ANO, D.ENT_CODIGO";

// Joined under the alias M, from which kCommonColumns takes the balances. The condition 1 = 1
// restricts nothing, so the source itself has to give at most one row for each appropriation; a
// second would list the appropriation twice. LEFT keeps an appropriation for which it gives none.
const std::string kExecucao = std::string(" LEFT JOIN ") + kExecucaoDotacao + " M ON (1 = 1)";
// In its place, for a read of the registration alone: the same columns, null.
const std::string kSemExecucao =
    " LEFT JOIN (SELECT CAST(NULL AS NUMERIC(15, 2)) AS EMPENHADO,"
    " CAST(NULL AS NUMERIC(15, 2)) AS LIQUIDADO, CAST(NULL AS NUMERIC(15, 2)) AS PAGO,"
    " CAST(NULL AS NUMERIC(15, 2)) AS BLOQUEIO, CAST(NULL AS NUMERIC(15, 2)) AS SUPL,"
    " CAST(NULL AS NUMERIC(15, 2)) AS RED, CAST(NULL AS NUMERIC(15, 2)) AS CRED_ESP,"
    " CAST(NULL AS NUMERIC(15, 2)) AS CRED_EXT, CAST(NULL AS NUMERIC(15, 2)) AS ATUAL,"
    " CAST(NULL AS NUMERIC(15, 2)) AS A_EMP FROM RDB$DATABASE) M ON (1 = 1)";

// Joins no project, organ or source table, so an appropriation is listed even when those rows are
// missing, where the full list would drop some of them. It has no :DSP_UF parameter, which the
// caller must not bind for it, and it computes the execution whatever FExecution says.
std::string IntegrationSelect() {
    return std::string("SELECT ") + kCommonColumns +
           ", D.DATA_CADASTRO, D.DESDOBRAMENTO_FONTE FROM TBO_DESPESA D" + kExecucao +
           " WHERE D.EXE_ANO = :DSP_EXE AND D.ENT_CODIGO = :DSP_ENT" +
           kOrder;
}

// The full list. The settings flag of the patrimonial account is the request entity's own
// row ('N' when it has none), so a database without settings still lists its appropriations.
std::string FullSelect(bool AStateBreakdown, bool AExecution) {
    // The row's ID is a column of this list and not of the integration list, so a client that
    // means to delete needs this one. An appropriation without a registration date shows the first
    // day of its exercise: 01/01/2024 for 2024.
    std::string sql = std::string("SELECT ") + kCommonColumns +
                      ", D.DESP_VINCULADO, D.LRF_MAGISTERIO, D.LRF_RESULT_IMPOS,"
                      " D.REO_ESTMES1, D.REO_ESTMES2, D.REO_ESTMES3, D.REO_ESTMES4,"
                      " D.REO_ESTMES5, D.REO_ESTMES6, D.REO_ESTMES7, D.REO_ESTMES8,"
                      " D.REO_ESTMES9, D.REO_ESTMES10, D.REO_ESTMES11, D.REO_ESTMES12,"
                      " D.ID_ORGAO, D.ID,"
                      " IIF(D.DATA_CADASTRO IS NULL, CAST('01/01/' || D.EXE_ANO AS DM_DATE),"
                      " D.DATA_CADASTRO) AS DATA_CADASTRO,";
    // The alias F exists only when the join further down is added under the same flag; using one
    // without the other gives a statement the database rejects. Both forms name the column
    // DESDOBRAMENTO_FONTE, so the model is filled alike.
    sql += AStateBreakdown ? " IIF(D.DESDOBRAMENTO_FONTE IS NULL, NULL, F.CODIGO)"
                             " AS DESDOBRAMENTO_FONTE,"
                           : " D.DESDOBRAMENTO_FONTE,";
    // The CFG flags are worked out from the parts of the expense nature, compared as texts, so '1'
    // is not '01'. With C1 '3', C2 '3' and C4 '30', CFG_CONSUMO_IMEDIATO and CFG_CONTA_PCASP are
    // true whatever the settings say. With C1 '4' and C4 '52', CFG_CONSUMO_IMEDIATO is true, but
    // CFG_CONTA_PCASP needs the entity's setting to be 'S'.
    sql +=
        " PRJ.PRJ_DESCRICAO, O.ORG_DESCRICAO, TF.DESCRICAO, TF.DESC_DESDOBRAMENTO,"
        " TFS.DRESP_DESCRICAO, TFS.DESTREC_DESCRICAO,"
        " (D.DES_C1 = '3' AND D.DES_C2 = '3' AND D.DES_C4 IN ('01', '03', '04', '05', '34',"
        " '35', '36', '37', '39', '92')) AS CFG_GASTO_PESSOAL,"
        " (D.DES_C4 IN ('30', '32', '52')) AS CFG_CONSUMO_IMEDIATO,"
        " (D.DES_C1 = '3' AND D.DES_C2 = '1') AS CFG_AGENTE_ENDEMIAS,"
        " TRUE AS CFG_SUPRIMENTO_FUNDOS,"
        " (PCA.ORCAMENTARIA IS NOT NULL) AS CFG_RECONHECIDA_LIQUIDACAO,"
        " (ENT.ENT_ABREV = 'RPPS' OR D.DES_FUNCAO = '09') AS CFG_TIPO_DESPESA_RPPS,"
        " ((D.DES_C1 = '4' AND D.DES_C4 IN ('51', '52', '61')"
        " AND CFG.HABILITACONTAPATRIMONIAL = 'S') OR D.DES_C4 IN ('30', '32')) AS CFG_CONTA_PCASP"
        " FROM TBO_DESPESA D";
    // Both sources offer the alias M with the same column names, so the rest of the statement does
    // not change. Without execution the sums built on M, such as DESP_TOTAL_SUPLEMENTADO, are null
    // too, since null plus null is null.
    sql += AExecution ? kExecucao : kSemExecucao;
    // The kind of each join decides what gets listed. An entity absent from CON_ENTIDADE empties
    // the list, because ENT is cross joined, and an appropriation without its project in the
    // exercise or without its organ is dropped. The source tables are left joined, so a missing
    // source only leaves its descriptions null. COALESCE to 0 lets an appropriation without
    // breakdown meet a source whose breakdown is null or 0; a plain equality would never match two
    // nulls.
    sql +=
        " CROSS JOIN (SELECT COALESCE((SELECT FIRST 1 C.HABILITACONTAPATRIMONIAL"
        " FROM CON_CONFIGURACOES C WHERE C.ENT_CODIGO = :DSP_ENT ORDER BY C.ID), 'N')"
        " AS HABILITACONTAPATRIMONIAL FROM RDB$DATABASE) CFG"
        " CROSS JOIN (SELECT E.ENT_ABREV FROM CON_ENTIDADE E WHERE E.ENT_CODIGO = :DSP_ENT) ENT"
        " LEFT JOIN (SELECT P.ORCAMENTARIA, COALESCE(P.RECONHECIDA_LIQUIDACAO, 'N')"
        " AS RECONHECIDA_LIQUIDACAO FROM PLANO_CONTAS_ASSOCIATIVA P"
        " WHERE P.ANO_REFERENCIA = :DSP_EXE AND COALESCE(P.RECONHECIDA_LIQUIDACAO, 'N') = 'S')"
        " PCA ON (PCA.ORCAMENTARIA = D.DES_C1 || D.DES_C2 || D.DES_C3 || D.DES_C4)"
        " JOIN TBO_PROJAT PRJ ON (D.DES_PROJAT = PRJ.PRJ_PROJAT AND D.EXE_ANO = PRJ.EXE_ANO)"
        " JOIN TBO_ORGAO O ON (D.ID_ORGAO = O.ID)"
        " LEFT JOIN TBO_FONTERECURSOS TF ON (D.EXE_ANO = TF.EXE_ANO"
        " AND D.FONTE_IDUSO = TF.IDUSO AND D.FONTE_RECURSOS = TF.COD_FONTE"
        " AND COALESCE(D.DESDOBRAMENTO_FONTE, 0) = COALESCE(TF.COD_DESDOBRAMENTO, 0)"
        " AND TF.VERSAO_ESTADO = :DSP_UF)"
        " LEFT JOIN TBO_FONTERECURSOS_STN TFS ON (D.EXE_ANO = TFS.EXE_ANO"
        " AND D.DRGRP_CODIGO = TFS.DRGRP_CODIGO AND D.DRESP_CODIGO = TFS.DRESP_CODIGO"
        " AND D.DESTREC_CODIGO = TFS.DESTREC_CODIGO"
        " AND D.FONTE_IDUSO || D.FONTE_RECURSOS = TFS.FONTE_RECURSOS"
        " AND COALESCE(D.DESDOBRAMENTO_FONTE, 0) = COALESCE(TFS.DESDOBRAMENTO_FONTE, 0)"
        " AND TFS.VERSAO_ESTADO = :DSP_UF)";
    // Finds the breakdown by the code it details, or by its own code when it details none. A
    // breakdown with CODIGO 1200 and DETALHAMENTO 500 meets an appropriation that holds 500, and
    // the list then shows 1200.
    if (AStateBreakdown)
        sql +=
            " LEFT JOIN TBO_DESDOBRAMENTO_FONTE F ON (D.EXE_ANO = F.EXE_ANO"
            " AND COALESCE(D.DESDOBRAMENTO_FONTE, 0) = COALESCE(F.DETALHAMENTO, F.CODIGO, 0)"
            " AND F.VERSAO_ESTADO = :DSP_VERSAO)";
    // Parameters are bound by name, so the one value of :DSP_ENT serves the settings, the entity
    // and this condition together.
    return sql + " WHERE D.EXE_ANO = :DSP_EXE AND D.ENT_CODIGO = :DSP_ENT" + kOrder;
}

// The columns of the save, in the order of their values.
const char* const kSaveColumns[] = {"DES_CODREDUZIDO",
                                    "EXE_ANO",
                                    "ENT_CODIGO",
                                    "DES_ORGAO",
                                    "DES_UNIDADE",
                                    "DES_FUNCAO",
                                    "DES_SUBFUNCAO",
                                    "DES_PROGRAMA",
                                    "DES_PROJAT",
                                    "DES_C1",
                                    "DES_C2",
                                    "DES_C3",
                                    "DES_C4",
                                    "DES_C5",
                                    "DES_C6",
                                    "DES_CARACTERIZACAO",
                                    "DES_LEGISLACAO",
                                    "DES_VALOR_FIXA",
                                    "DESP_VALOR_PROPRIOS",
                                    "DES_VALOR_VINCULADO",
                                    "DESP_VALOR_TRANSF",
                                    "DESP_GRP_SAUDE",
                                    "DESP_GRP_EDUCACAO",
                                    "DESP_GRP_PESSOAL",
                                    "DESP_GRP_SEGURIDADE",
                                    "LVR_LANCTO_ORCAMENTARIO",
                                    "ORG_CODIGO",
                                    "FUN_CODREDUZIDO",
                                    "CAT_CODREDUZIDO",
                                    "DESP_MESCRIACAO",
                                    "FONTE_RECURSOS",
                                    "DESP_VINCULADO",
                                    "LRF_MAGISTERIO",
                                    "LRF_RESULT_IMPOS",
                                    "REO_ESTMES1",
                                    "REO_ESTMES2",
                                    "REO_ESTMES3",
                                    "REO_ESTMES4",
                                    "REO_ESTMES5",
                                    "REO_ESTMES6",
                                    "REO_ESTMES7",
                                    "REO_ESTMES8",
                                    "REO_ESTMES9",
                                    "REO_ESTMES10",
                                    "REO_ESTMES11",
                                    "REO_ESTMES12",
                                    "USUARIO",
                                    "DATAMOD",
                                    "FONTE_RECURSOS2",
                                    "DESP_PERC_SUP",
                                    "ENTIDADE_EXTERNA_IMPORTADA",
                                    "FONTE_IDUSO",
                                    "TIPO_ENSINO",
                                    "CDEVENTOCONTABIL",
                                    "AC_CODIGO",
                                    "TIPO_MARGEMEXCLUSAO",
                                    "SALARIO_EDUCACAO",
                                    "ID_ACAO_EMERGENCIAL",
                                    "ATUALIZA_RAZAO",
                                    "DATA_CADASTRO",
                                    "DESDOBRAMENTO_FONTE",
                                    "DRGRP_CODIGO",
                                    "DRESP_CODIGO",
                                    "DESTREC_CODIGO",
                                    "ID_ORGAO"};

// The scope of the reduced codes of one exercise and entity, from the model's integers.
std::string CodeScope(int AExercise, int AEntity) {
    // An absent number needs IS NULL, because "= NULL" is never true in SQL: the scope would hold
    // no row, and the numbering would not see the codes already taken there. The values are
    // written straight into the text, which suits integers only.
    const auto equals = [](const char* AColumn, int AValue) {
        return AValue == kNullInt ? std::string(AColumn) + " IS NULL"
                                  : std::string(AColumn) + " = " + std::to_string(AValue);
    };
    // Exercise 2024 and entity 1 give "EXE_ANO = 2024 AND ENT_CODIGO = 1"; without an entity the
    // second half becomes "ENT_CODIGO IS NULL".
    return equals("EXE_ANO", AExercise) + " AND " + equals("ENT_CODIGO", AEntity);
}

}  // namespace TboDespesaDAODetail

std::shared_ptr<TTboDespesasList> TTboDespesaDAO::getTboDespesaCadastro(TRequestRef Req) {
    return getTboDespesaCadastro(Req, RequestQuery(Req));
}

// The ordinary list with the balances left out: the documents of the exercise are not summed, and
// the balance columns come as null. Use it where only the registration matters, never to judge
// what is free.
std::shared_ptr<TTboDespesasList> TTboDespesaDAO::getTboDespesaCadastro(TRequestRef Req,
                                                                        const TQueryDict& AFilter) {
    // The flag belongs to the object, so every way out of this method has to set it back to true;
    // otherwise later lists of the same DAO would lose their balances. For the same reason one DAO
    // must not run two lists at once on different threads.
    FExecution = false;
    try {
        auto rows = getTboDespesa(Req, AFilter);
        FExecution = true;
        return rows;
    } catch (...) {
        // Catches every type, so the flag is restored whatever was thrown, and then passes the
        // same exception on unchanged.
        FExecution = true;
        throw;
    }
}

// Takes the request's own query as the filter; a caller with conditions of its own uses the
// overload below.
std::shared_ptr<TTboDespesasList> TTboDespesaDAO::getTboDespesa(TRequestRef Req) {
    return getTboDespesa(Req, RequestQuery(Req));
}

// AFilter replaces the request's query for the conditions, the order, entCodigo and the required
// parameters, but the path, the context and the paging still come from Req. A caller that passes
// its own filter from another route therefore still gets the variant its path selects.
std::shared_ptr<TTboDespesasList> TTboDespesaDAO::getTboDespesa(TRequestRef Req,
                                                                const TQueryDict& AFilter) {
    using namespace TboDespesaDAODetail;
    namespace db = TLibFunctionsDatabase;
    TKvDadosCompetencia dados = ContextOf(Req);
    // A request without a view counts as an empty path and gets the full, paged list of the
    // context's exercise.
    const std::string path = Req.View() != nullptr ? Req.View()->Path() : std::string();
    const TQueryDict* query = &AFilter;

    // The context's exercise holds unless the path asks for the restos: there empAno=2022 in a
    // session of 2024 lists the appropriations of 2022.
    int exercise = dados.exercicio;
    if (PathHas(path, "empAnoRestos"))
        exercise = RequiredQueryInt(query, "empAno", "O QueryParams empAno é obrigatório");
    // Called for its check alone: the list fails when decTipo is missing, and the number returned
    // is not kept.
    if (PathHas(path, "despesa/decretos"))
        RequiredQueryInt(query, "decTipo", "O QueryParams decTipo é obrigatório");
    int entity = dados.entidade;
    if (query != nullptr) {
        const auto it = query->find("entCodigo");
        if (it != query->end()) {
            // Only a number from 1 up replaces the context's entity; "0", "-3" and "abc" leave it
            // as it was, without an error.
            const int asked = TStrictNumber::ToIntDef(TAscii::Trim(it->second), 0);
            if (asked >= 1)
                entity = asked;
        }
    }

    // Source system 3 alone shows breakdowns through the state's table. The same flag goes to
    // FullSelect and to the binding of :DSP_VERSAO, because the parameter exists only in the join
    // that the flag adds.
    const bool stateBreakdown = dados.idSistemaOrigem == 3;
    const std::string inner =
        PathHas(path, "integracao") ? IntegrationSelect() : FullSelect(stateBreakdown, FExecution);
    // The values travel beside the SQL text: the context's are set first, the filter then receives
    // the same set, and the whole is bound to the final statement.
    db::TBoundValues values;
    values.Set("DSP_EXE", exercise);
    values.Set("DSP_ENT", entity);
    // The source registers hold a row per state version: the installation's names the source.
    if (!PathHas(path, "integracao"))
        values.Set("DSP_UF", TLibFunctions::getVersaoEstado());
    if (stateBreakdown)
        values.Set("DSP_VERSAO", TLibFunctions::getVersaoEstado());

    const TModelTable& table = TTboDespesa::ModelTable();
    std::shared_ptr<IDataSet> dataSet;
    // The detail reads all matching rows in the statement's own order, with no paging and without
    // looking at orderBy; the other paths go through getpaginateList.
    const bool detail = PathHas(path, "/detalhe");
    if (detail) {
        TLibFunctionsDatabase::RequireNumberValues(table, query);
        const std::string condition = db::getFilter(table, query, true, values);
        // The select is wrapped as TMP so that a condition can name its result columns, such as
        // ORGAO_UNIDADE, which a WHERE inside it could not. With no condition the word WHERE is
        // left out, as it would be a syntax error on its own.
        dataSet = FConnection.GetDataSet(" SELECT TMP.* FROM (" + inner + ") AS TMP " +
                                             (condition.empty() ? "" : " WHERE " + condition),
                                         false);
        // The binding must come before the open, since the statement runs there with the values it
        // has. The paged branch hands the values to getpaginateList instead.
        values.BindTo(*dataSet);
        dataSet->open();
    } else {
        TLibFunctionsDatabase::RequireNumberValues(table, query);
        const std::string condition = db::getFilter(table, query, false, values);
        std::string order;
        if (query != nullptr) {
            // Both spellings are accepted, and "orderBy" wins when a query carries the two. With
            // neither, the order text stays empty.
            auto it = query->find("orderBy");
            if (it == query->end())
                it = query->find("orderby");
            if (it != query->end())
                order = db::MakeOrder(table, it->second);
        }
        dataSet = db::getpaginateList(Req, FConnection, inner, condition, order, values);
    }
    // A reference into dataSet, so dataSet has to live until the models are filled.
    TClientDataSet& rows = dataSet->DataSet();
    // No match gives nullptr and not an empty list, so callers must test the pointer before using
    // it.
    if (rows.IsEmpty())
        return nullptr;
    rows.First();
    auto list = std::make_shared<TTboDespesasList>(kTboDespesasMember);
    FillRecordArray(rows, list->Items);
    // Only the paged branch has a total and a page to report, read once the list has run; a detail
    // leaves the paging of the list at its defaults.
    if (!detail) {
        const TKvpaginate paginate = GetPaginate(Req);
        list->Paginacao.Ftotal = paginate.Ftotal;
        list->Paginacao.Fpage = paginate.Fpage;
    }
    return list;
}

// Saves with one statement that updates or inserts, so the action matters only for numbering a new
// row. The balances and STATUS are not among the columns and an update leaves them alone. The
// record passed in is changed and returned by reference, with the ID and reduced code of the
// stored row.
TTboDespesa& TTboDespesaDAO::AppendEditRecord(TTboDespesa& ATboDespesa,
                                              TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req) {
    using namespace TboDespesaDAODetail;
    using namespace TCreditorValues;
    TKvDadosCompetencia dados = ContextOf(Req);
    TTboDespesa& m = ATboDespesa;

    // Kept apart from the model, which receives its code only from the row the database returns. A
    // code already above 0 is used as given, even on a tpPost, and can then match an existing row.
    int code = m.Fdes_codreduzido;
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost && code <= 0)
        // No key guards the reduced code in every database: the next one is taken while this
        // save holds the appropriations' numbering, until its transaction ends.
        code = TNumbering::NextHeldNumber(FConnection, "TBO_DESPESA", "TBO_DESPESA",
                                          "DES_CODREDUZIDO", CodeScope(m.Fexe_ano, m.Fent_codigo));
    const auto text = [](const std::string& AValue) { return Text(AValue); };
    // The position ties each value to its column: kSaveColumns has 65 names and this list 64
    // values, because DATAMOD has none. USUARIO is 47th in both, while FONTE_RECURSOS2 is the 49th
    // name and the 48th value. The empty value holds the place of LVR_LANCTO_ORCAMENTARIO, which
    // is not taken from the model; removing it would shift all that follow.
    const std::vector<TFieldValue> params = {code,
                                             Integer(m.Fexe_ano),
                                             Integer(m.Fent_codigo),
                                             text(m.Fdes_orgao),
                                             text(m.Fdes_unidade),
                                             text(m.Fdes_funcao),
                                             text(m.Fdes_subfuncao),
                                             text(m.Fdes_programa),
                                             text(m.Fdes_projat),
                                             text(m.Fdes_c1),
                                             text(m.Fdes_c2),
                                             text(m.Fdes_c3),
                                             text(m.Fdes_c4),
                                             text(m.Fdes_c5),
                                             text(m.Fdes_c6),
                                             text(m.Fdes_caracterizacao),
                                             text(m.Fdes_legislacao),
                                             m.Fdes_valor_fixa,
                                             m.Fdesp_valor_proprios,
                                             m.Fdes_valor_vinculado,
                                             m.Fdesp_valor_transf,
                                             Integer(m.Fdesp_grp_saude),
                                             Integer(m.Fdesp_grp_educacao),
                                             Integer(m.Fdesp_grp_pessoal),
                                             Integer(m.Fdesp_grp_seguridade),
                                             TFieldValue(),
                                             Positive(m.Forg_codigo),
                                             Positive(m.Ffun_codreduzido),
                                             Positive(m.Fcat_codreduzido),
                                             Integer(m.Fdesp_mescriacao),
                                             text(m.Ffonte_recursos),
                                             Integer(m.Fdesp_vinculado),
                                             Integer(m.Flrf_magisterio),
                                             Integer(m.Flrf_result_impos),
                                             m.Freo_estmes1,
                                             m.Freo_estmes2,
                                             m.Freo_estmes3,
                                             m.Freo_estmes4,
                                             m.Freo_estmes5,
                                             m.Freo_estmes6,
                                             m.Freo_estmes7,
                                             m.Freo_estmes8,
                                             m.Freo_estmes9,
                                             m.Freo_estmes10,
                                             m.Freo_estmes11,
                                             m.Freo_estmes12,
                                             NoneAtZero(dados.idusuario),
                                             Integer(m.Ffonte_recursos2),
                                             text(m.Fdesp_perc_sup),
                                             Integer(m.Fentidade_externa_importada),
                                             Integer(m.Ffonte_iduso),
                                             Integer(m.Ftipo_ensino),
                                             Integer(m.Fcdeventocontabil),
                                             Positive(m.Fac_codigo),
                                             Integer(m.Ftipo_margemexclusao),
                                             Integer(m.Fsalario_educacao),
                                             Positive(m.Fid_acao_emergencial),
                                             Integer(m.Fatualiza_razao),
                                             PtBrDate(m.Fdata_cadastro),
                                             Integer(m.Fdesdobramento_fonte),
                                             Integer(m.Fdrgrp_codigo),
                                             Integer(m.Fdresp_codigo),
                                             text(m.Fdestrec_codigo),
                                             Positive(m.Fid_orgao)};
    std::string columns;
    std::string marks;
    for (const char* column : kSaveColumns) {
        columns += std::string(columns.empty() ? "" : ", ") + column;
        // Names and marks grow in the same loop, so they cannot fall out of step:
        // "DES_CODREDUZIDO, EXE_ANO" goes with ":DES_CODREDUZIDO, :EXE_ANO". DATAMOD takes the
        // database server's date and has no parameter.
        marks += std::string(marks.empty() ? "" : ", ") +
                 (std::string(column) == "DATAMOD" ? "CURRENT_DATE" : ":" + std::string(column));
    }
    // The row is found by reduced code, exercise and entity, never by the model's ID. Code 15 of
    // entity 1 in 2024 is updated when it exists and inserted when it does not, and RETURNING
    // gives the keys in both cases.
    auto dataSet = FConnection.GetDataSet(
        "UPDATE OR INSERT INTO TBO_DESPESA (" + columns + ") VALUES (" + marks +
            ") MATCHING (DES_CODREDUZIDO, EXE_ANO, ENT_CODIGO) RETURNING ID, DES_CODREDUZIDO",
        false);
    // Counts values, not columns, so it stands still on DATAMOD.
    size_t at = 0;
    for (const char* column : kSaveColumns) {
        // Has to skip the same column that was written as CURRENT_DATE above; otherwise each later
        // value would land one column off.
        if (std::string(column) == "DATAMOD")
            continue;
        // at() throws when the value list is too short for the columns, but a surplus value at the
        // end would go unnoticed.
        dataSet->addParameter(column, params.at(at++));
    }
    // The statement is opened like a query, not executed, because RETURNING hands back a row; the
    // save itself happens at this point.
    dataSet->open();
    TClientDataSet& row = dataSet->DataSet();
    // When no row comes back the model keeps the ID and code it arrived with.
    if (!row.IsEmpty()) {
        row.First();
        m.Fid = static_cast<int>(row.ValueByName("ID").AsInteger());
        m.Fdes_codreduzido = static_cast<int>(row.ValueByName("DES_CODREDUZIDO").AsInteger());
    }
    return m;
}

// Deletes by ID without asking whether the appropriation is in use, so VerificaInativacaoExclusao
// has to be asked first, as the registered delete does. False means that no row had this ID.
bool TTboDespesaDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM TBO_DESPESA WHERE ID = ?", {Aid}) > 0;
}

// Status 0 stores 'I' and any other number stores 'A'; both write the current date and the user.
// It does not look for uses itself, and false means that no row had the ID.
bool TTboDespesaDAO::setStatusDespesa(TRequestRef Req, int Aid, int AStatus) {
    TKvDadosCompetencia dados = ContextOf(Req);
    return FConnection.ExecuteSql(
               "UPDATE TBO_DESPESA SET STATUS = ?, DATA_INATIVACAO = CURRENT_DATE,"
               " USUARIO_INATIVACAO = ? WHERE ID = ?",
               {std::string(AStatus == 0 ? "I" : "A"), TCreditorValues::Text(dados.user),
                Aid}) > 0;
}

// Runs one query for each kind of use and reports all that apply, so an appropriation with both a
// commitment and a contract gets two messages. The ID finds the appropriation, and its reduced
// code, exercise and entity then find the uses, since those tables are joined by these three.
TReturnError TTboDespesaDAO::VerificaInativacaoExclusao(int Aid) {
    struct TUse {
        const char* Sql;
        const char* Message;
    };
    // A further kind of use needs only an entry here, as long as its query takes :ID and gives a
    // row exactly when the use exists. FIRST 1 is enough, because only the presence of a row is
    // tested.
    static const TUse kUses[] = {
        {"SELECT FIRST 1 E.DES_CODREDUZIDO FROM TBO_DESPESA D"
         " JOIN CON_EMPENHO E ON (D.DES_CODREDUZIDO = E.DES_CODREDUZIDO"
         " AND D.EXE_ANO = E.EXE_ANO AND D.ENT_CODIGO = E.ENT_CODIGO) WHERE D.ID = :ID",
         "Essa dotação já foi empenhada e não pode ser desativada."},
        {"SELECT FIRST 1 E.DES_CODREDUZIDO FROM TBO_DESPESA D"
         " JOIN CON_CONTRATO_DOTACAO E ON (D.DES_CODREDUZIDO = E.DES_CODREDUZIDO"
         " AND D.EXE_ANO = E.EXE_ANO_DOTACAO AND D.ENT_CODIGO = E.ENT_DOTACAO) WHERE D.ID = :ID",
         "Essa dotação já foi utilizada no contrato e não pode ser desativada."}};
    TReturnError result;
    try {
        for (const TUse& use : kUses) {
            auto used = FConnection.GetDataSet(use.Sql, false);
            used->addParameter("ID", Aid).open();
            if (!used->DataSet().IsEmpty())
                result.add(nullptr, "undefined", use.Message);
        }
        result.status = result.errorCount() == 0;
    } catch (const std::exception& e) {
        // A query that fails refuses the operation with its own text, so an error is never taken
        // for "not in use".
        result.status = false;
        result.add(nullptr, "undefined", e.what());
    }
    return result;
}

// Asks the database procedure for the amount one appropriation still has to commit at the given
// date. The parameters are bound by name, but the procedure receives them in the order written in
// the call: exercise, entity, reduced code, date.
double FreeToCommitOn(IConnection& AConnection, int AExercise, int AEntity, int ACode,
                      const TFieldValue& ADate) {
    auto row = AConnection.GetDataSet(
        "SELECT L.A_EMP FROM TORVANE_DOTACAO_LIVRE(:EXE_ANO, :ENT_CODIGO, :CODRED, :DATA2) L",
        false);
    row->addParameter("EXE_ANO", AExercise)
        .addParameter("ENT_CODIGO", AEntity)
        .addParameter("CODRED", ACode)
        .addParameter("DATA2", ADate)
        .open();
    TClientDataSet& rows = row->DataSet();
    // No row and a null amount both count as 0 free, so a caller cannot tell an unknown
    // appropriation from one that is used up.
    if (rows.IsEmpty())
        return 0;
    rows.First();
    const TFieldValue value = rows.ValueByName("A_EMP");
    return value.IsNull() ? 0 : value.AsFloat();
}

// Runs the database procedure for a single appropriation, known by exercise, entity and reduced
// code and not by its ID, on the connection the caller passes.
void KeepCommittedDays(IConnection& AConnection, int AExercise, int AEntity, int ACode) {
    // A code of 0 or less names no appropriation, so the call ends without touching the database
    // and callers need not test for it.
    if (ACode <= 0)
        return;
    // The marks are positional, so the values must stay in the order exercise, entity, code; all
    // three are integers, and a swap would raise no type error.
    AConnection.ExecuteSql(
        "EXECUTE PROCEDURE TORVANE_DOTACAO_EMPENHADO_JUNTA(?, ?, ?)",
        {TFieldValue(AExercise), TFieldValue(AEntity), TFieldValue(ACode)});
}
