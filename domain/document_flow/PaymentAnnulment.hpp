#pragma once

#include <algorithm>
#include <string>

#include "domain/accounting/BookQueueDAO.hpp"
#include "framework/Connection.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"

// What the annulments of a payment share, of the current year and of restos
// (docs/areas/document-flow.md): both save on TDocumentFlow::Save, and post with the annulment
// the annulments of what the payment withheld and of the liquidations it paid. The payment
// saves read the withholding objects of their bodies alike (NumberOf, TextOf).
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

// The refusal of an annulment whose payment withheld a consignment that an extra-budget
// payment still pays out: the consignment's account and that payment's number.
inline std::string LinkedConsignment(const std::string& AAccount, int AExtraPayment) {
    return " A consignação extra orçamentária da conta nº " + AAccount +
           " está vinculada ao pagamento extra orçamentário nº " + std::to_string(AExtraPayment) +
           ".";
}

// The member of a withholding object of the body under its JSON name or its column name: a
// whole number (the no-value integer when neither is one), or a text (empty when neither is).
inline int NumberOf(const TJson& AObject, const char* ACamel, const char* ASnake) {
    for (const char* name : {ACamel, ASnake}) {
        const auto it = AObject.find(name);
        if (it != AObject.end() && it->is_number_integer())
            return it->get<int>();
    }
    return kNullInt;
}

inline std::string TextOf(const TJson& AObject, const char* ACamel, const char* ASnake) {
    for (const char* name : {ACamel, ASnake}) {
        const auto it = AObject.find(name);
        if (it != AObject.end() && it->is_string())
            return it->get<std::string>();
    }
    return {};
}

// The first AChars characters (not bytes) of a UTF-8 text.
inline std::string FirstChars(const std::string& AText, size_t AChars) {
    size_t pos = 0;
    for (size_t count = 0; pos < AText.size() && count < AChars; ++count) {
        const unsigned char c = static_cast<unsigned char>(AText[pos]);
        pos += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    }
    return AText.substr(0, std::min(pos, AText.size()));
}

}  // namespace TPaymentAnnulment
