/*
 * Reads the extra-budget accounts from a stored procedure, narrowing its rows by a WHERE clause
 * that only kind "E" receives. The kind comes from the query, the entity, month and exercise from
 * the request's context. The finished statement and its bound values then go to the generic
 * lister, which applies the query's filters and paging.
 */
#include "domain/revenue/conSelContasExtrasDAO.hpp"

#include <stdexcept>
#include <string>

#include "framework/ClientData.hpp"
#include "framework/DateTime.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace conSelContasExtrasDAODetail {

// The last day of month AMonth of AYear as month/day/year without leading zeros.
std::string LastDayOfMonth(int AMonth, int AYear) {
    // Checked before DaysInMonth is asked, so a month such as 0 or 13 ends in a readable message.
    if (AMonth < 1 || AMonth > 12)
        throw std::invalid_argument("Competência inválida: " + std::to_string(AMonth));
    // Month 2 of 2024 gives "2/29/2024".
    return std::to_string(AMonth) + "/" + std::to_string(DaysInMonth(AYear, AMonth)) + "/" +
           std::to_string(AYear);
}

// The kind of selection of the query; raises when it is missing or empty.
std::string Tipo(TRequestRef Req) {
    // Without a request behind the reference there is no query to read, which counts as a missing
    // "tipo".
    if (Req.View() == nullptr)
        throw std::invalid_argument("O query params tipo é obrigatório");
    const auto& query = Req.View()->QueryValues();
    const auto it = query.find("tipo");
    if (it == query.end())
        throw std::invalid_argument("O query params tipo é obrigatório");
    if (it->second.empty())
        throw std::invalid_argument("O valor informado para o tipo é inválido.");
    return it->second;
}

}  // namespace conSelContasExtrasDAODetail

std::shared_ptr<TConSelContasextrassList> TconSelContasExtrasDAO::getconSelContasExtras(
    TRequestRef Req) {
    using namespace conSelContasExtrasDAODetail;
    // Read first, so a request without a kind fails before its context is read.
    const std::string tipo = Tipo(Req);
    TKvDadosCompetencia dados = ContextOf(Req);
    std::string condition;
    // For another kind the condition stays empty and the procedure's rows are not narrowed here.
    // The two later pieces begin with "and", so they rely on the "where" set first.
    if (tipo == "E") {
        // The limit day itself still counts as active: for month 4 of 2024, an account inactivated
        // on 4/30/2024 stays and one of 4/29/2024 drops out.
        condition = " where (DATA_INATIVACAO is null OR DATA_INATIVACAO >= '" +
                    LastDayOfMonth(dados.competencia, dados.exercicio) + "')";
        if (dados.exercicio > 2018)
            condition += " and substring(pcasp_codigo from 1 for 4) in ('2188','1138') ";
        if (TLibFunctions::getVersaoEstado() == "MT")
            condition +=
                " and ((GRUPO = 'C' and (tce_duodecimo = 0 and TCE_OBRIG_PATR = 0))"
                " or (GRUPO = 'R'))";
    }
    const std::string inner =
        "SELECT ORDEM, GRUPO, DESCRICAO_GRUPO, PNL_CODREDUZIDO, PNL_CODIGO_FORMATADO, ENTIDADE,"
        " PNL_TIPO, DESCRICAO, PNL_CONSOLIDADO, TCE_DUODECIMO, TCE_OBRIG_PATR, INATIVAR_CONTA,"
        " DATA_INATIVACAO, PNL_TIPO_SICOM, PLN_COD_TCE_MT, PCASP_CODIGO, TIPO_CONTA_CORRENTE"
        " FROM CON_SEL_CONTAS_EXTRAS(:SEL_ENT, :SEL_ENT2, :SEL_TIPO, :SEL_EXE)" +
        condition;
    TLibFunctionsDatabase::TBoundValues scope;
    // The names must match the markers in the statement; the same entity fills both entity
    // parameters.
    scope.Set("SEL_ENT", dados.entidade);
    scope.Set("SEL_ENT2", dados.entidade);
    scope.Set("SEL_TIPO", tipo);
    scope.Set("SEL_EXE", dados.exercicio);
    return TEmpRecords::List<TConSelContasextras>(Req, FConnection, inner,
                                                  kConSelContasextrassMember, std::move(scope),
                                                  {}, true);
}
