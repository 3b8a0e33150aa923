/*
 * Converts the answer of a send between the service's JSON and TEsfingeRetorno. FromJson reads the
 * single values through the tolerant EsfingeJson helpers, which other e-Sfinge code also uses, and
 * ToJson writes them back under fixed camelCase names. Missing numbers are kNullInt in the struct
 * and null in JSON.
 */
#include "esfinge/EsfingeRetorno.hpp"

#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"

namespace EsfingeJson {

// The pointer refers into AObject, so it is valid only while that object lives unchanged. A value
// that is not an object has no members and gives nullptr.
const TJson* Member(const TJson& AObject, const std::string& AName) {
    if (!AObject.is_object())
        return nullptr;
    // An exact name wins over one that differs in case: with both "Key" and "key" present, asking
    // for "key" gives the latter. The slower scan runs only when the exact lookup fails, and
    // returns the first match.
    const auto exact = AObject.find(AName);
    if (exact != AObject.end())
        return &*exact;
    const std::string lower = TAscii::Lower(AName);
    for (auto it = AObject.begin(); it != AObject.end(); ++it)
        if (TAscii::Lower(it.key()) == lower)
            return &*it;
    return nullptr;
}

std::string Text(const TJson& AObject, const std::string& AName) {
    const TJson* value = Member(AObject, AName);
    if (!value)
        return {};
    if (value->is_string())
        return value->get<std::string>();
    // The number 12 reads as "12", the same as the string "12", so callers need not care which
    // form the service used. Null, booleans, arrays and objects fall through to empty.
    if (value->is_number())
        return value->dump();
    return {};
}

}  // namespace EsfingeJson

TEsfingeRetorno TEsfingeRetorno::FromJson(const TJson& AAnswer) {
    if (!AAnswer.is_object())
        throw std::runtime_error("A resposta do e-Sfinge não é um objeto JSON");
    TEsfingeRetorno result;
    result.FCodigoRegistroInformacao = EsfingeJson::Text(AAnswer, "codigoRegistroInformacao");
    // Text that is not a number leaves the field at kNullInt, so an absent member raises nothing.
    if (const auto number = TStrictNumber::ToInt64(EsfingeJson::Text(AAnswer, "idRemessaOnline")))
        result.FIdRemessaOnline = static_cast<int>(*number);
    if (const auto number =
            TStrictNumber::ToInt64(EsfingeJson::Text(AAnswer, "idControleInterno")))
        result.FIdControleInterno = static_cast<int>(*number);
    const auto restrictions = AAnswer.find("restricoesCONs");
    if (restrictions != AAnswer.end() && restrictions->is_array())
        for (const TJson& item : *restrictions) {
            // An item that is not an object still makes an entry, with all its texts empty,
            // because Text gives empty for it.
            TRestricoesCONs r;
            r.FCodigoRestricao = EsfingeJson::Text(item, "codigoRestricao");
            r.FComplementoMensagem = EsfingeJson::Text(item, "complementoMensagem");
            r.FDescricaoAssunto = EsfingeJson::Text(item, "descricaoAssunto");
            r.FDescricaoRestricao = EsfingeJson::Text(item, "descricaoRestricao");
            r.FIndicativoRestricaoImpeditivo =
                EsfingeJson::Text(item, "indicativoRestricaoImpeditivo");
            result.FRestricoesCONs.push_back(std::move(r));
        }
    return result;
}

TJson TEsfingeRetorno::ToJson() const {
    TJson restrictions = TJson::array();
    for (const TRestricoesCONs& r : FRestricoesCONs)
        restrictions.push_back({{"codigoRestricao", r.FCodigoRestricao},
                                {"complementoMensagem", r.FComplementoMensagem},
                                {"descricaoAssunto", r.FDescricaoAssunto},
                                {"descricaoRestricao", r.FDescricaoRestricao},
                                {"indicativoRestricaoImpeditivo", r.FIndicativoRestricaoImpeditivo}});
    // Writes null in place of the sentinel. FromJson reads null as empty text and so arrives at
    // kNullInt again.
    const auto number = [](int AValue) {
        return AValue == kNullInt ? TJson(nullptr) : TJson(AValue);
    };
    return TJson{{"codigoRegistroInformacao", FCodigoRegistroInformacao},
                 {"idRemessaOnline", number(FIdRemessaOnline)},
                 {"restricoesCONs", restrictions},
                 {"idControleInterno", number(FIdControleInterno)}};
}
