// The exchange with the internal-control system (system 8) through its execute route, shared
// by the price-registration statements and the requisitions to liquidate.
#include <string>

#include "domain/budget/IntegrationCalls.hpp"
#include "framework/Base64.hpp"
#include "framework/HttpClient.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "server/core/RequestContent.hpp"

namespace {

constexpr const char* kExecuteRoute = "api/v1/torvane/execute";
constexpr int kControleInterno = 8;

}  // namespace

void TExecutionPairs::ControleInterno(TReportPrint::TContext& AContext, const std::string& ASelect,
                                      TClientDataSet& ARows) {
    // The statement's UTF-8 bytes in Base64: "Preço" reaches the execute route as it is.
    const std::string body = "{\"command\":\"" + TLibFunctions::EncodeBase64(ASelect) +
                             "\", \"exportFieldsTypes\":true}";
    TRecSendRequest call = TIntegrationCalls::MakeParamsStored(
        TTipoRequisicao::trPost, kExecuteRoute, body, AContext.Connection,
        AContext.Filter.entidade_selecionada, kControleInterno, *AContext.Params.request);
    if (!call.FHeader)
        call.FHeader = TNameValueLines{};
    call.FHeader->push_back("type=edtOpen");
    call.TerminarComBarra = false;
    TLibFunctions::get(call, ARows);
}
