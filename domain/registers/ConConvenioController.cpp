#include "domain/registers/ConConvenioController.hpp"

#include <stdexcept>
#include <string>

#include "domain/registers/Con_convenioDAO.hpp"
#include "domain/registers/Con_convenio_participanteDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConConvenioControllerDetail {

constexpr const char* kPrefix = "api/v1/torvane/contabil/convenio";
constexpr const char* kTag = "TConConvenioController";
constexpr const char* kSaveFailure = "Não foi possível salvar o Convênio";

std::string Tag(const char* AMethod) { return std::string("[") + kTag + "." + AMethod + "]"; }

bool Blank(const std::string& AText) { return TAscii::Trim(AText).empty(); }
// A code left at 0, sent as null or left out.
bool Missing(int AValue) { return AValue == 0 || AValue == kNullInt; }

TDateTime DateOf(const std::string& AText) {
    const auto date = TryStrToDate(TAscii::Trim(AText));
    if (!date)
        throw std::invalid_argument("Data inválida '" + TAscii::Trim(AText) + "'");
    return *date;
}

// POST and PUT: the agreement and its participants in one transaction, committed before the
// answer (the agreement as stored, with its participants).
void SaveConvenio(THorseRequest& Req, THorseResponse& Res) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto connection = TRegisterResource::RequestConnection(Req);
    auto convenio = TConConvenioDetalhe::FromJson(*body);
    const TTipoAcaoGravar action = TResourceHandler::ActionFor(convenio->Fconv_numero);
    const TReturnError errors = validaConvenio(*convenio);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    TConConvenioDAO dao(*connection);
    TResourceHandler::InTransaction(*connection, [&] {
        dao.AppendEditRecord(*convenio, action, Req);
        gravaParticipantes(convenio->Fparticipantes, *connection, convenio->Fid);
    });
    TResourceHandler::AnswerModel(Req, Res, convenio.get());
}

}  // namespace ConConvenioControllerDetail

TReturnError validaConvenio(const TConConvenio& AConvenio) {
    using namespace ConConvenioControllerDetail;
    const TConConvenio& m = AConvenio;
    TReturnError errors;
    try {
        // Four digits at least: 0, 999, no value and negative years are refused.
        if (m.Fconv_ano < 1000)
            errors.add(nullptr, "convAno", "O Campo Ano de início da obra deve possuir 4 dígitos.");
        if (Blank(m.Fconv_dataassinatura))
            errors.add(nullptr, "convDataassinatura",
                       "O campo Data Assinatura está em branco. Favor preenchê-lo.");
        if (Blank(m.Fconv_datapublicacao))
            errors.add(nullptr, "convDatapublicacao",
                       "O campo Data da Publicação está em branco. Favor preenchê-lo.");
        if (!Blank(m.Fconv_datavencimento)) {
            const TDateTime assinatura = DateOf(m.Fconv_dataassinatura);
            if (DateOf(m.Fconv_datavencimento).Value <= assinatura.Value)
                errors.add(nullptr, "convDatavencimento",
                           "A data de vencimento deve ser superior a data de assinatura.");
        }
        if (Blank(m.Fconv_objetivo))
            errors.add(nullptr, "convObjetivo",
                       "O campo Objetivo está em branco. Favor preenchê-lo.");
        if (Missing(m.Fconv_tipo))
            errors.add(nullptr, "convTipo", "O campo Tipo está em branco. Favor preenchê-lo.");
        if (Blank(m.Fconv_obra))
            errors.add(nullptr, "convObra",
                       "O campo \"Convênio Referente a Obra\" está em branco. Favor preenchê-lo.");
        if (Missing(m.Fconv_modalidade))
            errors.add(nullptr, "convModalidade",
                       "O campo Modalidade está em branco. Favor preenchê-lo.");
        if (Missing(m.Fconv_esferagoverno))
            errors.add(nullptr, "convEsferagoverno",
                       "O campo Esfera está em branco. Favor preenchê-lo.");
        if (m.Fconv_valor == 0)
            errors.add(nullptr, "convValor", "O campo Valor está em branco. Favor preenchê-lo.");
        if (Missing(m.Fconv_tipoprestacaocontas))
            errors.add(nullptr, "convTipoprestacaocontas",
                       "O campo Tipo da Prestação está em branco. Favor preenchê-lo.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

void TConConvenioController::Registry() {
    using namespace ConConvenioControllerDetail;
    const std::string prefix = kPrefix;
    const TRegisterTexts texts = {.ListFailure = "Falha ao requisitar o Convênio",
                                  .SaveFailure = kSaveFailure,
                                  .DeleteFailure = "Falha ao excluir o convênio.",
                                  .Deleted = "Convênio excluído.",
                                  .NotFound = "Convênio não encontrado.",
                                  .CodeName = "convênio"};
    const TRegisterTexts participantTexts = {
        .DeleteFailure = "Falha ao excluir o participante do convênio.",
        .Deleted = "Participante do Convênio excluído.",
        .NotFound = "Participante do Convênio não encontrado.",
        .CodeName = "participante do convênio"};

    TRegisterResource::Register(TRegisterSpec<TConConvenio, TConConvenioDAO>{
        .Prefix = prefix,
        .Tag = kTag,
        .Texts = texts,
        .List = [](TConConvenioDAO& ADAO, THorseRequest& Req) {
            return ADAO.getConConvenioDAO(Req); },
        .Routes = {
            TRegisterResource::GuardedRoute(TRouteMethod::Post, prefix + "/",
                                            Tag("doInsertUpdate"), kSaveFailure, SaveConvenio),
            TRegisterResource::GuardedRoute(TRouteMethod::Put, prefix + "/",
                                            Tag("doInsertUpdate"), kSaveFailure, SaveConvenio),
            // The check runs before the transaction; the participants go with the agreement,
            // its other children by the tables' cascade.
            TRegisterResource::GuardedRoute(
                TRouteMethod::Delete, prefix + "/:id", Tag("doDeleteRecord"),
                texts.DeleteFailure,
                [texts](THorseRequest& Req, THorseResponse& Res) {
                    auto connection = TRegisterResource::RequestConnection(Req);
                    TConConvenioDAO dao(*connection);
                    TConConvenioParticipanteDAO participantes(*connection);
                    TRegisterResource::DeleteRecord(
                        Req, Res, *connection, texts,
                        [&](int AId) { return dao.VerificaExclusaoConvenio(AId); },
                        [&](int AId) {
                            participantes.DeleteRecordByConvenio(AId);
                            return dao.DeleteRecordById(AId);
                        });
                }),
            TRegisterResource::ListRoute(
                prefix + "/participante", Tag("doListParticipante"),
                "Falha ao requisitar os participantes do convênio",
                [](IConnection& AConnection, THorseRequest& Req) {
                    return std::shared_ptr<const IJsonMarshal>(
                        TConConvenioParticipanteDAO(AConnection).getConConvenioParticipante(Req));
                }),
            TRegisterResource::DeleteRoute(
                prefix + "/participante/:id", Tag("doDeleteRecordParticipante"), participantTexts,
                [](IConnection& AConnection, int AId) {
                    return TConConvenioParticipanteDAO(AConnection).DeleteRecordById(AId);
                })}});
}
