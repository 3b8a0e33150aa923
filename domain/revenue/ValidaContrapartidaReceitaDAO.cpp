/*
 * Turns the request's route into a SELECT over a stored procedure and hands it to the generic
 * record lister. The one-argument read supplies the query as filter and forwards to the
 * two-argument one. That one lets getSQLBase write the statement and fill the bound values in the
 * same pass, then gives both to the lister together, since the text is of no use without its
 * values.
 */
#include "domain/revenue/ValidaContrapartidaReceitaDAO.hpp"

#include <cstdint>
#include <stdexcept>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"
#include "server/http/HorseRequest.hpp"

namespace ValidaContrapartidaReceitaDAODetail {

// A whole number of the route's parameter AName; anything else fails the request here.
int RouteInt(THorseRequest& Req, const char* AName) {
    return TStrictNumber::NamedInt(AName, TAscii::Trim(Req.Param(AName)));
}

// Matches the text anywhere in the path, so a longer segment that merely begins with "/detalhe"
// counts as well.
bool Detail(THorseRequest& Req) {
    return Req.Path().find("/detalhe") != std::string::npos;
}

}  // namespace ValidaContrapartidaReceitaDAODetail

std::string TvalidaContrapartidaReceitaDAO::getSQLBase(
    THorseRequest& Req, TLibFunctionsDatabase::TBoundValues& AValues) {
    using namespace ValidaContrapartidaReceitaDAODetail;
    // Every value is read before the statement is built: a bad one never reaches the database.
    const int lvrRazao = RouteInt(Req, "lvrRazaoFinanceiro");
    const int exeAno = RouteInt(Req, "exeAno");
    const int entCodigo = RouteInt(Req, "entCodigo");
    // Only the blanks around this text are cut. Its content is not checked here, unlike the three
    // numbers above.
    const std::string anulacao = TAscii::Trim(Req.Param("anulacao"));
    std::string columns;
    // The first column brings a leading space and the later ones a comma, so columns A and B give
    // "SELECT A, B".
    for (const std::string& column : TValidaContrapartidaReceita::Columns())
        columns += (columns.empty() ? " " : ", ") + column;
    // The arguments stand in the order of the procedure's parameters; swapping two would still run
    // but ask for something else.
    return "SELECT" + columns + " FROM VALIDA_CONTRAPARTIDA_RECEITA(" +
           AValues.Set("VCR_LVR", lvrRazao) + ", " + AValues.Set("VCR_EXE", exeAno) + ", " +
           AValues.Set("VCR_ENT", entCodigo) + ", " + AValues.Set("VCR_ANULACAO", anulacao) + ")";
}

std::shared_ptr<TValidaContrapartidaReceitasList>
TvalidaContrapartidaReceitaDAO::getvalidaContrapartidaReceita(THorseRequest& Req) {
    return getvalidaContrapartidaReceita(Req, RequestQuery(Req));
}

std::shared_ptr<TValidaContrapartidaReceitasList>
TvalidaContrapartidaReceitaDAO::getvalidaContrapartidaReceita(THorseRequest& Req,
                                                              const TQueryDict& AFilter) {
    using namespace ValidaContrapartidaReceitaDAODetail;
    TLibFunctionsDatabase::TBoundValues scope;
    const std::string base = getSQLBase(Req, scope);
    return TEmpRecords::List<TValidaContrapartidaReceita>(Req, AFilter, FConnection, base,
                                                          kValidaContrapartidaReceitasMember,
                                                          std::move(scope), {}, !Detail(Req));
}
