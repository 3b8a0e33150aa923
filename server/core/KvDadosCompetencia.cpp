#include "server/core/KvDadosCompetencia.hpp"

#include <climits>
#include <exception>
#include <optional>
#include <string_view>

#include "framework/Ascii.hpp"
#include "framework/Base64.hpp"
#include "framework/Json.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "framework/TokenSubject.hpp"
#include "server/core/LibSystemSecurity.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

namespace kvDadosCompetenciaDetail {

// Snapshots are lenient about month and year: "2024a" still gives 2024.
int DigitsToInt(std::string_view AText) {
    std::string digits;
    for (char c : AText) {
        if (c >= '0' && c <= '9')
            digits.push_back(c);
    }
    return TStrictNumber::ToIntDef(digits, 0);
}

// A name that is no member (or a blank header) means the caller came from the web.
TAccessConnection AccessConnectionFromName(std::string_view AName) {
    return TAscii::Lower(TAscii::Trim(AName)) == "acintranet" ? TAccessConnection::acIntranet
                                                              : TAccessConnection::acWeb;
}

// "index" may come as a number or as a text; anything else, or a value that does not fit,
// gives 0.
int ClaimInteger(const TJson& AClaim) {
    if (AClaim.is_number_unsigned()) {
        uint64_t value = AClaim.get<uint64_t>();
        return value <= static_cast<uint64_t>(INT_MAX) ? static_cast<int>(value) : 0;
    }
    if (AClaim.is_number_integer()) {
        int64_t value = AClaim.get<int64_t>();
        return value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : 0;
    }
    if (AClaim.is_string())
        return TStrictNumber::ToIntDef(AClaim.get_ref<const std::string&>(), 0);
    return 0;
}

// The "user" claim travels scrambled. Nothing when the claim is not a text or the
// scrambler refuses it: the context must be readable even with a login it cannot open.
std::optional<std::string> UnscrambleClaim(const TJson& AClaim) {
    if (!AClaim.is_string())
        return std::nullopt;
    try {
        return TLibSystemSecurity::DecodeBase31(AClaim.get_ref<const std::string&>());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string RemoveFirstBearer(const std::string& AAuthorization) {
    std::string value = AAuthorization;
    size_t position = TAscii::Lower(value).find("bearer ");
    if (position != std::string::npos)
        value.erase(position, 7);
    return value;
}

// The object held as text in the "sub" claim of the token's payload. Signature and expiry
// are not checked: the authorisation middleware did that, and this runs on every request.
std::optional<TJson> TokenSubject(const std::string& AAuthorization) {
    return TokenSubjectOf(RemoveFirstBearer(AAuthorization));
}

void ReadToken(const std::string& AAuthorization, TKvDadosCompetencia& Result) {
    // Only bearer tokens carry claims; the login route sends Basic credentials.
    if (TAscii::Lower(AAuthorization).find("bearer") == std::string::npos)
        return;
    Result.token = AAuthorization;

    try {
        std::optional<TJson> subject = TokenSubject(AAuthorization);
        if (!subject)
            return;
        if (Result.idusuario < 1 && subject->contains("index"))
            Result.idusuario = ClaimInteger(subject->at("index"));
        if (subject->contains("user")) {
            if (auto user = UnscrambleClaim(subject->at("user")))
                Result.user = *user;
        }
    } catch (const std::exception&) {
        // A token that cannot be read leaves the claims unset; the request goes on.
    }
}

// The client information is loaded by the first requests after start-up, until it is in.
std::function<void()> gLoadClientInformation;

void LoadClientInformationWhilePending() {
    if (gLoadClientInformation)
        gLoadClientInformation();
}

}  // namespace kvDadosCompetenciaDetail

namespace kvDadosCompetenciaDetail {

TKvDadosCompetencia FromLive(const THorseRequest& Req) {
    TKvDadosCompetencia result;
    if (Req.PathInfo == "/")
        return result;
    result.idusuario = TStrictNumber::ToIntDef(Req.Header("idusuario"), 0);
    // Header names compare without case, so "authorization" in any spelling is one lookup.
    ReadToken(Req.Header("Authorization"), result);
    result.competencia = TStrictNumber::ToIntDef(Req.Header("competencia"), 0);
    result.exercicio = TStrictNumber::ToIntDef(Req.Header("exercicio"), 0);
    result.entidade = TStrictNumber::ToIntDef(Req.Header("entidade"), 0);
    result.idSistemaOrigem = TStrictNumber::ToIntDef(Req.Header("idsistemaorigem"), 1);
    result.AccessConnection = AccessConnectionFromName(Req.Header("AccessConnection"));
    LoadClientInformationWhilePending();
    return result;
}

TKvDadosCompetencia FromSnapshot(const TRequestContent& Req) {
    TKvDadosCompetencia result;
    result.idusuario = TStrictNumber::ToIntDef(Req.header.Value("idusuario"), 0);
    ReadToken(Req.header.Value("authorization"), result);
    result.competencia = DigitsToInt(Req.header.Value("competencia"));
    result.exercicio = DigitsToInt(Req.header.Value("exercicio"));
    result.entidade = DigitsToInt(Req.header.Value("entidade"));
    LoadClientInformationWhilePending();
    return result;
}

}  // namespace kvDadosCompetenciaDetail

TKvDadosCompetencia ContextOf(const THorseRequest& Request) {
    if (!Request.KeptContext())
        Request.KeepContext(kvDadosCompetenciaDetail::FromLive(Request));
    return *Request.KeptContext();
}

TKvDadosCompetencia ContextOf(const TRequestContent& Request) {
    return kvDadosCompetenciaDetail::FromSnapshot(Request);
}

TKvDadosCompetencia ContextOf(const TRequestView& Request) {
    if (const auto* live = dynamic_cast<const THorseRequest*>(&Request))
        return ContextOf(*live);
    if (const auto* snapshot = dynamic_cast<const TRequestContent*>(&Request))
        return ContextOf(*snapshot);
    return {};
}

TKvDadosCompetencia ContextOf(TRequestRef Request) {
    return Request.Empty() ? TKvDadosCompetencia() : ContextOf(*Request.View());
}

std::string ExerciseRefusal(const std::string& AText, const std::string& AMember) {
    const std::string text = TAscii::Trim(AText);
    if (text.empty())
        return {};
    const auto year = TStrictNumber::ToInt64(text);
    // 0 is what clients send for no exercise: as a blank, it is no refusal.
    if (year && (*year == 0 || (*year >= kFirstExercise && *year <= kLastExercise)))
        return {};
    return "O campo " + AMember + " deve ser um ano de " + std::to_string(kFirstExercise) +
           " a " + std::to_string(kLastExercise) + ".";
}

void BindClientInformationLoader(std::function<void()> ALoadPending) {
    kvDadosCompetenciaDetail::gLoadClientInformation = std::move(ALoadPending);
}
