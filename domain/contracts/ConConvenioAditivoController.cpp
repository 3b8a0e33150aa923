/*
 * Publishes the HTTP routes for amendments of agreements and supplies the rules for saving one.
 * Registry hands the record type, its DAO, the user texts and the two validators to
 * TConvenioSatellite::Register, and adds two routes of its own: the amendments in force and the
 * number for an agreement. validaConvenioAditivo gathers all broken rules in one answer, measuring
 * the amendment's date against the month and exercise of the request's context.
 */
#include "domain/contracts/ConConvenioAditivoController.hpp"

#include <optional>
#include <stdexcept>
#include <string>

#include "domain/contracts/ConConvenioAditivoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConConvenioAditivoControllerDetail {

constexpr const char* kPrefix = "api/v1/torvane/contabil/convenio/aditivo";
constexpr const char* kTag = "TConConvenioAditivoController";
constexpr const char* kListFailure = "Falha ao requisitar o Aditivo do Convênio";

// Tag("doListAditivo") gives "[TConConvenioAditivoController.doListAditivo]".
std::string Tag(const char* AMethod) { return std::string("[") + kTag + "." + AMethod + "]"; }

// A pt-BR date of the body; nullopt when blank. A text that is no date fails the check.
std::optional<TDateTime> DateOf(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    if (text.empty())
        return std::nullopt;
    const auto date = TryStrToDate(text);
    if (!date)
        throw std::invalid_argument("Data inválida '" + text + "'");
    // Without the time of day, two texts for the same day compare as equal.
    return date->DateOnly();
}

// The comparison is exact, case included, so the caller trims the value first.
bool OneOf(const std::string& AValue, std::initializer_list<const char*> ACodes) {
    for (const char* code : ACodes)
        if (AValue == code)
            return true;
    return false;
}

// Every rule of an amendment's save, in order. The agreement is not looked up. An agreement
// year without a value (JSON null) is missing, as one of fewer than four digits is.
TReturnError validaConvenioAditivo(const TConConvenioAditivo& AModel, THorseRequest& Req) {
    TReturnError errors;
    try {
        TKvDadosCompetencia dados = ContextOf(Req);
        const std::optional<TDateTime> date = DateOf(AModel.Fdata_aditivo);
        // A blank date leaves both at 0, and the month and year comparisons below still run on
        // those zeros, besides the error for the missing date.
        int month = 0;
        int year = 0;
        if (date) {
            const TDateTime::TParts parts = date->Decode();
            month = parts.Month;
            year = parts.Year;
        }
        const std::string natureza = TAscii::Trim(AModel.Fnatureza);
        // The year is measured by its digits: 998 gives "998", three characters, and fails.
        if (AModel.Fexe_convenio == kNullInt || std::to_string(AModel.Fexe_convenio).size() < 4)
            errors.add(nullptr, "exeConvenio", "O Campo Ano de início da obra deve possuir 4 dígitos.");
        if (natureza.empty())
            errors.add(nullptr, "natureza",
                       "O campo Natureza do Convênio está em branco. Favor preenchê-lo.");
        // The codes overlap: the V pair needs a value, the P pair a due date, the X pair and "OC"
        // both. A blank natureza matches none, so it brings only its own error. A negative value
        // passes, as only zero is refused.
        if (OneOf(natureza, {"V-", "V+", "X-", "X+", "OC"}) && AModel.Fvalor == 0)
            errors.add(nullptr, "valor", "Para a natureza selecionada, o valor não pode ser zero.");
        const std::optional<TDateTime> due = DateOf(AModel.Fdata_vencimento);
        if (OneOf(natureza, {"P-", "P+", "X-", "X+", "OC"}) && !due)
            errors.add(nullptr, "dataVencimento",
                       "Para a natureza selecionada, a data do vencimento deve ser preenchida.");
        // Runs only when both dates are present; a due date on the very day of the amendment
        // passes.
        if (date && due && *due < *date)
            errors.add(nullptr, "dataVencimento",
                       "A Data de Vencimento deve ser superior a data dos Convênio/Aditivos "
                       "anteriores");
        if (!date)
            errors.add(nullptr, "dataAditivo", "O campo  data do aditivo deve ser preenchida.");
        if (AModel.Fexe_aditivo != kNullInt && year < AModel.Fexe_aditivo)
            errors.add(nullptr, "exeAditivo",
                       "A Data de Vencimento deve estar a partir do exercício do N.º do Aditivo.");
        // MonthName is asked only for a month from 1 to 12; with a blank date the text simply
        // names no month.
        if (month != dados.competencia)
            errors.add(nullptr, "dataAditivo",
                       std::string("Você está tentando lançar um Aditivo com a data no mês de ") +
                           (month >= 1 && month <= 12 ? MonthName(month) : "") +
                           ". Não é permitido o lançamento de um Aditivo fora do mês selecionado "
                           "no momento");
        if (year != dados.exercicio)
            errors.add(nullptr, "dataAditivo",
                       "Você está tentando lançar um Aditivo com a data fora do exercício "
                       "selecionado. Não é permitido o lançamento de um Aditivo fora do exercício "
                       "selecionado no momento");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        // Starts afresh: a failure, such as a due date that does not read, discards the errors
        // already gathered and leaves its message alone under "undefined".
        errors = TReturnError();
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

}  // namespace ConConvenioAditivoControllerDetail

void TConConvenioAditivoController::Registry() {
    using namespace ConConvenioAditivoControllerDetail;
    const std::string prefix = kPrefix;
    // Designated initializers must keep the order in which TRoutes and its nested texts declare
    // their members, or this does not compile.
    TConvenioSatellite::Register(TConvenioSatellite::TRoutes<TConConvenioAditivo,
                                                             TConConvenioAditivoDAO>{
        .Prefix = prefix,
        .Tag = kTag,
        .Texts = {.ListFailure = kListFailure,
                  .SaveFailure = "Não foi possível salvar o Aditivo do Convênio",
                  .DeleteFailure = "Falha ao excluir o aditivo do convênio.",
                  .Deleted = "Aditivo do convênio excluído.",
                  .NotFound = "Aditivo do convênio não encontrado.",
                  .CodeName = "aditivo do convênio"},
        .Id = &TConConvenioAditivo::Fid,
        .Validate = &validaConvenioAditivo,
        .ValidateDelete = [](TConConvenioAditivoDAO& ADAO, int AId,
                             THorseRequest& Req) { return ADAO.ValidaExclusao(Req, AId); },
        .Routes = {
            TRegisterResource::ListRoute(
                prefix + "/vigente/", Tag("doListAditivoVigente"),
                "Falha ao requisitar o Aditivo Vigênte do Convênio",
                [](IConnection& AConnection, THorseRequest& Req) {
                    // The DAO lives only for this expression; the list it returns is held by the
                    // shared pointer and outlasts it.
                    return std::shared_ptr<const IJsonMarshal>(
                        TConConvenioAditivoDAO(AConnection).getConConvenioAditivoVigente(Req));
                }),
            TRegisterResource::GuardedRoute(
                TRouteMethod::Get, prefix + "/numeroAditivo/:idConvenio", Tag("doListAditivo"),
                kListFailure, [](THorseRequest& Req, THorseResponse& Res) {
                    // Read before a connection is requested, so a parameter that fails costs none.
                    const int agreement =
                        TResourceHandler::IntParam(Req, "idConvenio", "convênio");
                    auto connection = TRegisterResource::RequestConnection(Req);
                    const int next = TConConvenioAditivoDAO(*connection).getAditivo(agreement);
                    // The number travels inside the standard envelope: 3 is sent as {"numAditivo":
                    // 3} with a success flag and an empty message.
                    Res.Status(200).Send(TReturnDefault::getReturn(
                        Req, true, TJson{{"numAditivo", next}}, ""));
                })}});
}
