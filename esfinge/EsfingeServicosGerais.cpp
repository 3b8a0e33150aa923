/*
 * Shared steps of the general-service routes: settle which UG the request acts for, encode values
 * for the service's address, wrap the service's answer in a one-element list, and send the result
 * or the failure. Answer is the outer frame, as its ACall parameter does the work and returns the
 * list that becomes the 200 reply.
 */
#include "esfinge/EsfingeServicosGerais.hpp"

#include "domain/entities/ConEntidadeDAO.hpp"
#include "esfinge/EsfingeRetorno.hpp"
#include "framework/Ascii.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace EsfingeServicosGerais {

std::string Encoded(const std::string& AValue) {
    static const char* const hex = "0123456789ABCDEF";
    std::string encoded;
    // The unsigned type matters: bytes above 127 would be negative in a signed char, and the shift
    // below would then index outside the hex digits.
    for (unsigned char c : AValue) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            // The high four bits come first, then the low four: "/" is 0x2F and becomes "%2F". A
            // multi-byte character is encoded byte by byte.
            encoded += hex[c >> 4];
            encoded += hex[c & 15];
        }
    }
    return encoded;
}

TRequestContent WithUg(THorseRequest& Req) {
    TRequestContent snapshot(&Req);
    // Detaches the copy from the live request, so the snapshot stands on the values it holds.
    snapshot.RequestReference = nullptr;
    std::string ug;
    // Accepts both spellings, "codigoUG" first. A blank value counts as absent, so the other
    // spelling and then the entity's identifier are still tried.
    for (const char* name : {"codigoUG", "codigoug"}) {
        const auto it = Req.Query.find(name);
        if (it != Req.Query.end() && !TAscii::Trim(it->second).empty()) {
            ug = TAscii::Trim(it->second);
            break;
        }
    }
    // A database connection is opened only when the query names no UG.
    if (ug.empty()) {
        auto connection = TLibFunctionsDatabase::newConnection(Req);
        ug = std::to_string(TConEntidadeDAO(*connection).getIdentificadorLRF(snapshot));
    }
    // Stored under the lower-case key whichever spelling the query used, replacing a value already
    // held under that key.
    snapshot.params["codigoug"] = ug;
    return snapshot;
}

// Builds the list with one element whatever the answer holds: absent texts become empty and an
// absent "values" becomes an empty object.
TJson AssuntoList(const TJson& AAnswer) {
    const TJson* values = EsfingeJson::Member(AAnswer, "values");
    return TJson{{"modelArray",
                  TJson::array({TJson{{"campoFormatado", EsfingeJson::Text(AAnswer, "campoFormatado")},
                                      {"key", EsfingeJson::Text(AAnswer, "key")},
                                      {"values", values ? *values : TJson::object()}}})}};
}

// Same one-element shape as AssuntoList; "restricoesCONs" is replaced by an empty array unless it
// is an array, so readers can loop over it without a check.
TJson ConsultaList(const TJson& AAnswer) {
    const TJson* restrictions = EsfingeJson::Member(AAnswer, "restricoesCONs");
    return TJson{
        {"modelArray",
         TJson::array({TJson{
             {"codigoRegistroInformacao", EsfingeJson::Text(AAnswer, "codigoRegistroInformacao")},
             {"dataEnvio", EsfingeJson::Text(AAnswer, "dataEnvio")},
             {"restricoesCONs",
              restrictions && restrictions->is_array() ? *restrictions : TJson::array()},
             {"situacao", EsfingeJson::Text(AAnswer, "situacao")},
             {"tipoDadoEnviado", EsfingeJson::Text(AAnswer, "tipoDadoEnviado")}}})}};
}

void Answer(THorseRequest& Req, THorseResponse& Res, const std::string& ATag,
            const std::string& AFailure, const std::function<TJson()>& ACall) {
    try {
        // The call finishes before a status is set, so an exception from it leads to the 400 reply
        // alone.
        const TJson list = ACall();
        Res.Status(200).Send(TReturnDefault::getReturn(Req, true, list, ""));
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{ATag, e.what()}, Settings().ShowLogs);
        Res.Status(400).Send(TReturnDefault::getReturn(false, e.what(), AFailure));
    }
}

}  // namespace EsfingeServicosGerais
