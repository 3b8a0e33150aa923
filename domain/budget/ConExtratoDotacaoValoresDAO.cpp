/*
 * Reads the statement of an appropriation from a selectable stored procedure. Query parameters, or
 * their defaults, become the procedure's arguments, while the request context supplies exercise
 * and entity. The procedure's rows are then wrapped in a derived table so that the query's
 * remaining keys can filter them by output column. One set of bound values serves both levels, and
 * so is complete only once the filter is built.
 */
#include "domain/budget/ConExtratoDotacaoValoresDAO.hpp"

#include <stdexcept>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/Ascii.hpp"
#include "framework/Filters.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConExtratoDotacaoValoresDAODetail {

// The query parameter AName trimmed, or ADefault when it is absent or blank.
std::string QueryOr(const TQueryDict* AQuery, const char* AName, const std::string& ADefault) {
    // Blank counts as absent, so "saldo=" or a value of spaces still gives the default.
    if (AQuery != nullptr) {
        const auto it = AQuery->find(AName);
        if (it != AQuery->end() && !TAscii::Trim(it->second).empty())
            return TAscii::Trim(it->second);
    }
    return ADefault;
}

// The procedure takes eleven arguments by position: ten are bound by name and the seventh is a
// fixed NULL. Their order must follow the procedure's declaration.
const char* const kSelect =
    "SELECT COD_REDUZIDO, PREV, SUPL, CRED_ESP, CRED_EXT, RED, ATUAL, EMP, EMP_ANUL, LIQ, PAGO,"
    " A_EMP, A_PAGAR, BLOQUEIO, DESBLOQUEIO, FONTE_IDUSO, FONTE_RECURSOS, FONTE_DESCRICAO,"
    " DESDOBRAMENTO, DRGRP_CODIGO, DRESP_CODIGO, DESDOBRAMENTO_DESCRICAO, DESTREC_CODIGO"
    " FROM CON_EXTRATO_DOTACAO_VALORES(:EXT_EXE, :EXT_ENT, :EXT_COD, :EXT_DATA1, :EXT_DATA2,"
    " :EXT_SALDO, NULL, :EXT_FONTE1, :EXT_FONTE2, :EXT_DESDOB1, :EXT_DESDOB2)";

}  // namespace ConExtratoDotacaoValoresDAODetail

std::shared_ptr<TConExtratoDotacaoValoressList>
TConExtratoDotacaoValoresDAO::getConExtratoDotacaoValores(TRequestRef Req) {
    return getConExtratoDotacaoValores(Req, RequestQuery(Req));
}

std::shared_ptr<TConExtratoDotacaoValoressList>
TConExtratoDotacaoValoresDAO::getConExtratoDotacaoValores(TRequestRef Req,
                                                          const TQueryDict& AFilter) {
    using namespace ConExtratoDotacaoValoresDAODetail;
    namespace db = TLibFunctionsDatabase;
    TKvDadosCompetencia dados = ContextOf(Req);
    const TQueryDict* query = &AFilter;

    // Checked before anything is bound or run, so a missing or blank code fails without a
    // statement being opened.
    const std::string code = QueryOr(query, "desCodreduzido", "");
    if (code.empty())
        throw std::invalid_argument("O query params desCodreduzido é obrigatório.");
    const std::string year = std::to_string(dados.exercicio);
    db::TBoundValues values;
    values.Set("EXT_EXE", dados.exercicio);
    values.Set("EXT_ENT", dados.entidade);
    values.Set("EXT_COD", TStrictNumber::ToIntDef(code, 0));
    // For exercise 2024 the defaults span 01/01/2024 to 31/12/2024; each end is defaulted on its
    // own.
    values.Set("EXT_DATA1", TCreditorValues::PtBrDate(QueryOr(query, "data1", "01/01/" + year)));
    values.Set("EXT_DATA2", TCreditorValues::PtBrDate(QueryOr(query, "data2", "31/12/" + year)));
    values.Set("EXT_SALDO", TStrictNumber::ToIntDef(QueryOr(query, "saldo", "0"), 0));
    // The sources are bound as text, which keeps leading zeros such as those of "0000"; the
    // breakdowns below are bound as integers.
    values.Set("EXT_FONTE1", QueryOr(query, "fonte1", "0000"));
    values.Set("EXT_FONTE2", QueryOr(query, "fonte2", "9999"));
    values.Set("EXT_DESDOB1", TStrictNumber::ToIntDef(QueryOr(query, "desdob1", "0"), 0));
    values.Set("EXT_DESDOB2", TStrictNumber::ToIntDef(QueryOr(query, "desdob2", "999999"), 0));

    TLibFunctionsDatabase::RequireNumberValues(TConExtratoDotacaoValores::ModelTable(), query);
    // Adds its own values to the set that already holds the EXT_ arguments, which is why BindTo
    // must come after this call.
    const std::string condition =
        db::getFilter(TConExtratoDotacaoValores::ModelTable(), query, true, values);
    // The condition names columns of the result, not procedure arguments, so it has to sit outside
    // the inner select.
    auto dataSet =
        FConnection.GetDataSet(std::string(" SELECT  TMP.* FROM (") + kSelect + ") AS TMP " +
                                   (condition.empty() ? "" : " WHERE " + condition),
                               false);
    values.BindTo(*dataSet);
    dataSet->open();
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return nullptr;
    rows.First();
    auto list = std::make_shared<TConExtratoDotacaoValoressList>(kConExtratoDotacaoValoressMember);
    FillRecordArray(rows, list->Items);
    return list;
}
