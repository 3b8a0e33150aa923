/*
 * Answers two annulment search routes through one template, Run, which opens the connection, reads
 * the report tag, turns it into a name for the messages and calls the route's own read. Each route
 * supplies its message prefixes, a function from tag to name and a lambda that runs its
 * data-access class. Exceptions raised on the way are logged and answered as a failure within Run.
 */
#include "domain/registries/ExtraAnulacaoSearches.hpp"

#include <string>

#include "domain/registries/ExtraReportTags.hpp"
#include "domain/registries/SelLancMovextraDAO.hpp"
#include "domain/registries/TiClassificacaoExtraDAO.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ExtraAnulacaoSearchesDetail {

// The kind of accounts as the payment-annulment screen names it.
std::string AccountsText(TExtraAccountKind AKind) {
    switch (AKind) {
        case TExtraAccountKind::ExtraBudget:
            return " das contas de Extra-Orçamentários ";
        case TExtraAccountKind::Interference:
            return " das contas de Interferência Financeira ";
        case TExtraAccountKind::Bank:
            // Bank leaves the switch and shares the closing return with any value outside the
            // enumeration.
            break;
    }
    return " das contas bancárias";
}

// The failure text grows by the screen's name once the tag has been read: a missing or
// malformed tag answers the text alone.
template <typename TRead>
void Run(const TSearchRoute& ARoute, THorseRequest& Req, THorseResponse& Res,
         const std::string& AFailurePrefix, const std::string& ANothingPrefix,
         std::string (*ANameOf)(int), TRead ARead) {
    // Declared outside the try block so that the handler can still read whatever text had been
    // reached when the exception was raised.
    std::string failureText = AFailurePrefix;
    try {
        auto connection = TLibFunctionsDatabase::newConnection(Req);
        const int tag = TExtraReportTags::FromQuery(TLookup::MakeContext(Req));
        const std::string name = ANameOf(tag);
        failureText = AFailurePrefix + name;
        auto list = ARead(*connection);
        // An empty result gets its own answer here, before list.get() is handed on as the model.
        if (!list)
            return TResourceHandler::AnswerError(Res, ANothingPrefix + name + ".");
        TResourceHandler::AnswerModel(Req, Res, list.get());
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{TSearchRoutes::Tag(ARoute), e.what()}, Settings().ShowLogs);
        TResourceHandler::AnswerFailure(Res, "", failureText, e);
    }
}

// Tags without a title, such as 49, give an empty name, so the messages then hold only their
// prefix.
std::string ScreenName(int ATag) {
    return TExtraReportTags::Of(ATag).Title;
}

// Tag 210, for example, has the Interference kind and so gives " das contas de Interferência
// Financeira ".
std::string AccountsName(int ATag) {
    return AccountsText(TExtraReportTags::Of(ATag).AccountKind);
}

}  // namespace ExtraAnulacaoSearchesDetail

namespace TExtraAnulacaoSearches {

void doListContaExtraOrcamentariaAnulacao(const TSearchRoute& ARoute, THorseRequest& Req,
                                          THorseResponse& Res) {
    using namespace ExtraAnulacaoSearchesDetail;
    // The lambda captures Req by reference, which holds because Run calls it before returning.
    Run(ARoute, Req, Res, "Falha ao requisitar o filtro de ",
        "Não foi encontrado nenhum registro para o filtro de ", ScreenName,
        [&](IConnection& AConnection) {
            return TselLancMovextraDAO(AConnection).getselLancMovextra(Req);
        });
}

void doListContasPagamentoAnulacao(const TSearchRoute& ARoute, THorseRequest& Req,
                                   THorseResponse& Res) {
    using namespace ExtraAnulacaoSearchesDetail;
    Run(ARoute, Req, Res, "Falha ao requisitar o filtro ",
        "Não foi encontrado nenhum registro para o filtro ", AccountsName,
        [&](IConnection& AConnection) {
            return TTiClassificacaoExtraDAO(AConnection).getTiClassificacaoExtra(Req);
        });
}

}  // namespace TExtraAnulacaoSearches
