#include "domain/document_flow/PaymentFlow.hpp"

namespace TPaymentFlow {

std::string InOwnTransaction(IConnection& AConnection, const std::function<std::string()>& AWork) {
    if (!AConnection.Starttransaction())
        throw std::runtime_error("Falha ao iniciar a gravação.");
    try {
        std::string result = AWork();
        if (!AConnection.CommitTransaction())
            throw std::runtime_error("Falha ao confirmar a gravação.");
        return result;
    } catch (...) {
        Rollback(AConnection);
        throw;
    }
}

TJson Posted(TJson AAnswer, const std::string& ARequest) {
    if (!TAscii::Trim(ARequest).empty()) {
        const TJson parsed = TJsonText::Parse(ARequest);
        if (parsed.is_object())
            AAnswer["processoContabilizacao"] = parsed;
    }
    return AAnswer;
}

}  // namespace TPaymentFlow
