#pragma once

#include <string>

#include "domain/accounting/BookQueueDAO.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"

// What the annulments of a payment share, of the current year and of restos
// (docs/areas/document-flow.md): both save on TDocumentFlow::Save, and post with the annulment
// the annulments of what the payment withheld and of the liquidations it paid. The withholding
// members of a body are read as the payment saves read them (PaymentRows.hpp).
namespace TPaymentAnnulment {

// The book-generation queue row of a document an annulment posts with it (a withholding's
// annulment, the automatic annulment of a liquidation it paid): AMonth and ADate, posting code
// ATable and the filter of its rows, under the request's exercise, entity and user, for AEntity.
inline void Queue(IConnection& AConnection, const TKvDadosCompetencia& ADados,
                  TRequestContent& ASnapshot, int AMonth, const std::string& ADate, int ATable,
                  const std::string& AFilter, int AEntity) {
    TConNclistaGeracaoDAO(&AConnection)
        .getInserir_livros_tela(ADados.exercicio, ADados.entidade, ADados.idusuario, ADados.user,
                                ASnapshot, AMonth, ADate, ATable, AFilter, "", AEntity, "");
}

// A withholding (retention) payment, numbered below 0: its annulment annuls what it paid of its
// liquidations too.
template <class TPayment>
bool Withholding(const TPayment& APayment) {
    return APayment.Fpag_numero != kNullInt && APayment.Fpag_numero < 0;
}

// The refusal of an annulment whose payment withheld a consignment that an extra-budget
// payment still pays out: the consignment's account and that payment's number.
inline std::string LinkedConsignment(const std::string& AAccount, int AExtraPayment) {
    return " A consignação extra orçamentária da conta nº " + AAccount +
           " está vinculada ao pagamento extra orçamentário nº " + std::to_string(AExtraPayment) +
           ".";
}

}  // namespace TPaymentAnnulment
