/*
 * Supports routes that share a path prefix, from their registration to the answer of a save. A
 * handler takes its entity and exercise from the request, reads stored rows within them and
 * collects broken rules in a list. Work that follows the main commit runs in its own transaction,
 * and the text it gives is merged into the answer.
 */
#include "domain/document_flow/PaymentSide.hpp"

#include <exception>

#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/Logs.hpp"

namespace TPaymentSide {

TPlainRoutes::TPlainRoutes(std::string APrefix, std::string ATag)
    : FPrefix(std::move(APrefix)), FTag(std::move(ATag)) {}

// APath brings its own leading slash: prefix "x" with "/:id" registers "/x/:id". Returns the
// object itself so that calls chain.
TPlainRoutes& TPlainRoutes::Add(TRouteMethod AMethod, const std::string& APath,
                                const char* AMethodName, const std::string& AFailure,
                                TRegisterHandler AWork) {
    TRegisterResource::AddRoute(TRegisterResource::GuardedRoute(
        AMethod, "/" + FPrefix + APath, "[" + FTag + "." + AMethodName + "]", AFailure,
        std::move(AWork)));
    return *this;
}

TKvDadosCompetencia DadosOf(TRequestRef Req) {
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    return dados;
}

std::shared_ptr<IDataSet> FirstRow(
    IConnection& AConnection, const std::string& ASql,
    const std::vector<std::pair<std::string, TFieldValue>>& AValues) {
    auto rows = AConnection.GetDataSet(ASql, false);
    for (const auto& [name, value] : AValues) rows->addParameter(name, value);
    rows->open();
    if (rows->DataSet().IsEmpty())
        return nullptr;
    rows->DataSet().First();
    return rows;
}

// A row of another entity or exercise gives nullptr, just like a missing id. ATable and AColumns
// go into the SQL text unbound, so they must be names fixed in code.
std::shared_ptr<IDataSet> StoredRow(IConnection& AConnection, const std::string& ATable,
                                    const std::string& AColumns, int AId,
                                    const TKvDadosCompetencia& ADados) {
    return FirstRow(AConnection,
                    "SELECT " + AColumns + " FROM " + ATable +
                        " WHERE ID = :ID AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
                    {{"ID", TFieldValue(AId)},
                     {"ENT", TFieldValue(ADados.entidade)},
                     {"EXE", TFieldValue(ADados.exercicio)}});
}

// A failure is logged and not raised, since the caller's own data is already committed; the empty
// result makes WithBook leave the member out.
std::string PostCommitted(IConnection& AConnection, const std::string& ATag,
                          const std::string& AWhat, const std::function<std::string()>& APost) {
    std::string request;
    try {
        TResourceHandler::InTransaction(AConnection, [&] { request = APost(); });
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{ATag, AWhat + e.what()}, true);
        // APost may have filled the text before the transaction failed.
        request.clear();
    }
    return request;
}

TJson WithBook(TJson AAnswer, const std::string& ARequest) {
    if (!TAscii::Trim(ARequest).empty())
        AAnswer["processoContabilizacao"] = TJsonText::Parse(ARequest);
    return AAnswer;
}

TReturnError Rules(const std::function<void(TReturnError&)>& ARules,
                   const std::string& AFailurePath, bool AFailureAlone) {
    TReturnError errors;
    try {
        ARules(errors);
    } catch (const std::exception& e) {
        // With two entries before the exception, the list ends with three, or with one when
        // AFailureAlone is set.
        if (AFailureAlone)
            errors.Clear();
        errors.add(nullptr, AFailurePath, e.what());
        errors.status = false;
        return errors;
    }
    errors.status = errors.errorCount() == 0;
    return errors;
}

}  // namespace TPaymentSide
