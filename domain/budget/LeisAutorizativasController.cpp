#include "domain/budget/LeisAutorizativasController.hpp"

#include <climits>
#include <cmath>
#include <stdexcept>

#include "domain/budget/ConLeisAlteradasDAO.hpp"
#include "domain/registries/LeiAlteracaoppaDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterDocument.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace LeisAutorizativasControllerDetail {

const std::string kPrefix = "api/v1/torvane/contabil/leisautorizativas";
const std::string kTag = "TLeisAutorizativasController";
const std::string kSaveFailure = "Não foi possível salvar a Lei";
const std::string kDeleteFailure = "Falha ao excluir a Lei.";
const std::string kNotFound = "Lei não localizada.";

using TRegisterResource::TagOf;

std::string Path(const std::string& ARoute) {
    return "/" + kPrefix + "/" + ARoute;
}

// An integer of the route or query; AMissing when it is absent or no integer.
int LooseInt(const std::string& AText, int AMissing) {
    const auto value = TStrictNumber::ToInt64(TAscii::Trim(AText));
    if (!value || *value < INT_MIN || *value > INT_MAX)
        return AMissing;
    return static_cast<int>(*value);
}

bool Blank(const std::string& AText) {
    return TAscii::Trim(AText).empty();
}

// A model through its JSON, as the detail's members are built from the list's rows.
template <typename T, typename TFrom>
std::shared_ptr<T> Copy(const TFrom& AFrom) {
    return JsonToModel<T>(AFrom.Marshal());
}

void doListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    TConLeisAutorizativasDAO dao(*connection);
    const auto heads = dao.getConLeisAutorizativas(Req);
    if (!heads || heads->Items.empty())
        throw std::runtime_error(kNotFound);
    auto head = TConLeisAutorizativasDetalhe::FromJson(heads->Items.front()->Marshal());
    if (!head)
        throw std::runtime_error(kNotFound);

    // Both reads below take the law of the head, whatever the client's filter was.
    const TQueryDict law = {{"leiNlei", std::to_string(head->Flei_nlei)},
                            {"leiAno", std::to_string(head->Flei_ano)}};

    if (const auto altered = TConLeisAlteradasDAO(*connection).getConLeisAlteradas(Req, law))
        for (const auto& item : altered->Items)
            head->FleisAlteradas.push_back(Copy<TConLeisAlteradas>(*item));

    double orcamento = head->Flei_total_orcamento;
    double liberado = head->Flei_total_liberado;
    double utilizado = 0;
    if (const auto clauses = dao.getConLeisAutorizativasIncisos(Req, law)) {
        for (const auto& item : clauses->Items) {
            auto clause = Copy<TConLeisAutorizativasIncisos>(*item);
            double b = 0, r = 0, u = 0;
            dao.getSaldoLei(clause->Flei_nlei, clause->Flei_tipo_decreto, clause->Flei_ano, b, r,
                            u);
            clause->Flei_total_orcamento = b;
            clause->Flei_total_liberado = r;
            clause->Flei_total_utilizado = u;
            clause->Flei_total_disponivel = r - u;
            clause->Fperc_utilizado = TLeisAutorizativasController::PercentualUtilizado(r, u);
            orcamento = b;
            liberado = r;
            utilizado += u;
            clause->Fvinc_decreto =
                dao.getDecreto(clause->Flei_nlei, clause->Flei_tipo_decreto, clause->Flei_ano);
            head->FIncisos.push_back(std::move(clause));
        }
        head->Fpaginacao = clauses->Paginacao;
    }
    head->Flei_total_orcamento = orcamento;
    head->Flei_total_liberado = liberado;
    head->Flei_total_utilizado = utilizado;
    head->Flei_total_disponivel = liberado - utilizado;
    head->Fperc_utilizado = TLeisAutorizativasController::PercentualUtilizado(liberado, utilizado);
    TResourceHandler::AnswerModel(Req, Res, head.get());
}

// 200 with AValue as the one member AMember of "data".
void AnswerMember(THorseRequest& Req, THorseResponse& Res, const char* AMember, TJson AValue) {
    TJson data = TJson::object();
    data[AMember] = std::move(AValue);
    TResourceHandler::AnswerJson(Req, Res, std::move(data));
}

void doListTipoInciso(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const int codInciso = LooseInt(Req.QueryValue("codInciso"), -1);
    const int codTipo = LooseInt(Req.QueryValue("codTipo"), -1);
    AnswerMember(Req, Res, "tiposIncisos",
               TConLeisAutorizativasDAO(*connection).getTipoInciso(codInciso, codTipo));
}

void doListNovo(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    AnswerMember(Req, Res, "NovoRegistro",
                 TConLeisAutorizativasDAO(*connection).getInsereNovo(ContextOf(Req).exercicio));
}

// The law's PDF: named after the asking exercise, the clause's month and its document
// sequence.
void doGetPDF(THorseRequest& Req, THorseResponse& Res) {
    const int id = TResourceHandler::IntParam(Req, "id", "lei");
    if (id < 1)
        return;
    auto connection = TRegisterResource::RequestConnection(Req);
    TConLeisAutorizativasDAO dao(*connection);
    TQueryDict filter = RequestQuery(Req);
    filter["id"] = std::to_string(id);
    const auto rows = dao.getConLeisAutorizativas(Req, filter);
    if (!rows || rows->Items.empty())
        return;
    const TConLeisAutorizativas& row = *rows->Items.front();
    if (row.Farq_repositorio == "N")
        throw std::runtime_error(TRegisterDocument::kNoFile);
    TRegisterDocument::SendDocument(
        Res, TRegisterDocument::RelativePath("LEIS", "LEI_", ContextOf(Req).exercicio, row.Flei_mes,
                                             row.Fseq_arquivo));
}

// The clauses of the body under the head's data, each upserted on (law, year, kind); the head
// takes back the id and document sequence of the last one.
void gravarIncisos(TConLeisAutorizativasDetalhe& AHead, TConLeisAutorizativasDAO& ADAO,
                   THorseRequest& Req) {
    for (const auto& clause : AHead.FIncisos) {
        const double orcamento = ADAO.getValorOrcamento(AHead.Flei_ano);
        TConLeisAutorizativasIncisos& c = *clause;
        c.Flei_nlei = AHead.Flei_nlei;
        c.Flei_ano = AHead.Flei_ano;
        c.Flei_tipo = AHead.Flei_tipo;
        c.Flei_descricao = AHead.Flei_descricao;
        c.Flei_data = AHead.Flei_data;
        c.Flei_mes = AHead.Flei_mes;
        c.Fconsome_margem = AHead.Fconsome_margem;
        c.Flei_esferaorigem = AHead.Flei_esferaorigem;
        c.Flei_tipoaplicacao = AHead.Flei_tipoaplicacao;
        c.Flei_tipoaplic = AHead.Flei_tipoaplic;
        c.Flei_codveiccomunicacao = AHead.Flei_codveiccomunicacao;
        c.Flei_natureza = AHead.Flei_natureza;
        c.Flei_dataaprovacao = AHead.Flei_dataaprovacao;
        c.Flei_datapublicacao = AHead.Flei_datapublicacao;
        c.Flei_veiccomunicacao = AHead.Flei_veiccomunicacao;
        c.Farquivo = AHead.Farquivo;
        c.Farquivo_tipo = AHead.Farquivo_tipo;
        c.Flei_total_utilizado = 0;
        c.Flei_total_orcamento = orcamento;
        c.Flei_modulo = 4;
        ADAO.AppendEditRecordIncisos(c, TResourceHandler::ActionFor(c.Fid), Req);
        AHead.Fid = c.Fid;
        AHead.Fseq_arquivo = c.Fseq_arquivo;
        AHead.Flei_total_utilizado = c.Flei_total_utilizado;
        AHead.Flei_total_orcamento = c.Flei_total_orcamento;
        AHead.Flei_modulo = c.Flei_modulo;
    }
}

void gravarLeisAlteradas(TConLeisAutorizativasDetalhe& AHead, TConLeisAlteradasDAO& ADAO) {
    for (const auto& altered : AHead.FleisAlteradas) {
        altered->Flei_nlei = AHead.Flei_nlei;
        altered->Flei_ano = AHead.Flei_ano;
        altered->Flei_tipo_decreto = 0;
        ADAO.AppendEditRecord(*altered, TResourceHandler::ActionFor(altered->Fcodigo));
    }
}

void doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto head = TConLeisAutorizativasDetalhe::FromJson(*body);
    auto connection = TRegisterResource::RequestConnection(Req);
    const TReturnError errors =
        TLeisAutorizativasController::validaLeiAutorizativa(*head, Req, *connection);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    TResourceHandler::InTransaction(*connection, [&] {
        TConLeisAutorizativasDAO dao(*connection);
        TConLeisAlteradasDAO altered(*connection);
        altered.DeleteRecordById(head->Flei_nlei, head->Flei_ano);
        gravarIncisos(*head, dao, Req);
        gravarLeisAlteradas(*head, altered);
    });
    TResourceHandler::AnswerModel(Req, Res, head.get());
}

void doSetConsomeMargem(THorseRequest& Req, THorseResponse& Res) {
    const int lei = LooseInt(Req.Param("lei"), 0);
    const int consome = LooseInt(Req.Param("consomemargem"), -1);
    if (lei < 1)
        throw std::runtime_error("O número da lei deve ser informado.");
    if (consome != 0 && consome != 1)
        throw std::runtime_error(
            "O campo para alteração consomemargem deve ser informado como 0 ou 1.");
    auto connection = TRegisterResource::RequestConnection(Req);
    TResourceHandler::InTransaction(*connection, [&] {
        TConLeisAutorizativasDAO(*connection).setConsomeMargem(Req, lei, consome);
    });
    Res.Status(200).Send(
        TReturnDefault::getReturn(true, "A lei foi alterada a margem orçamentária-BG.", ""));
}

void doDeleteRecordllei(THorseRequest& Req, THorseResponse& Res) {
    const int lei = TResourceHandler::IntParam(Req, "leiNlei", "lei");
    const int ano = ContextOf(Req).exercicio;
    auto connection = TRegisterResource::RequestConnection(Req);
    TConLeisAutorizativasDAO dao(*connection);
    const TReturnError errors = dao.ValidaExclusaoLeis(lei, ano);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    bool deleted = false;
    TResourceHandler::InTransaction(*connection, [&] {
        TConLeisAlteradasDAO(*connection).DeleteRecordById(lei, ano);
        deleted = dao.DeleteRecordByIdIncisos(lei, ano);
    });
    if (deleted)
        Res.Status(200).Send(TReturnDefault::getReturn(true, "Lei excluída.", ""));
    else
        Res.Status(200).Send(TReturnDefault::getReturn(false, "", "Lei não encontrada."));
}

}  // namespace LeisAutorizativasControllerDetail

double TLeisAutorizativasController::PercentualUtilizado(double ALiberado, double AUtilizado) {
    if (ALiberado == 0)
        return 0;
    const double percent = 100.0 - (ALiberado - AUtilizado) * 100.0 / ALiberado;
    return std::round(percent * 100.0) / 100.0;
}

TReturnError TLeisAutorizativasController::validaLeiAutorizativa(
    const TConLeisAutorizativasDetalhe& ALei, THorseRequest& Req, IConnection& AConnection) {
    using namespace LeisAutorizativasControllerDetail;
    TReturnError errors = TReturnError::New();
    try {
        const auto add = [&](const char* APath, const char* AMessage) {
            errors.add(nullptr, APath, AMessage);
        };
        if (ALei.Flei_nlei == 0)
            add("", "O campo Número da Lei está em branco.");
        if (ALei.Flei_ano == 0)
            add("leiAno", "O campo Ano está em branco.");
        if (ALei.Flei_mes == 0)
            add("leiMes", "O campo lei_mes está em branco.");
        if (Blank(ALei.Flei_descricao))
            add("leiDescricao", "O campo Descrição está em branco.");
        if (ALei.Flei_tipo_valor == 0 && ALei.Flei_valor == 0)
            add("leiValor", "O campo Valor Autorizado está em branco.");
        if (ALei.Flei_tipo_valor == 1 && ALei.Flei_valor == 0)
            add("leiValor", "O campo Percentual Autorizado está em branco.");
        if (ALei.Flei_tipo_valor == 1 && ALei.Flei_valor > 100)
            add("leiValor", "O valor do percentual autorizado não pode ser maior que 100%.");
        if (Blank(ALei.Flei_esferaorigem))
            add("leiEsferaorigem", "O campo Origem da Lei está em branco.");
        if (ALei.Flei_natureza == 0)
            add("leiNatureza", "O campo Natureza da Lei está em branco.");
        if (ALei.Flei_codveiccomunicacao < 0)
            add("leiCodveiccomunicacao", "O campo Tipo de Veículo de Comunicação está em branco.");
        if (ALei.Flei_esferaorigem == "3" && Blank(ALei.Flei_dataaprovacao))
            add("leiDataaprovacao", "O campo Data da Aprovação está em branco.");
        if (Blank(ALei.Flei_data))
            add("leiData", "O campo Data da Lei está em branco.");
        if (Blank(ALei.Flei_veiccomunicacao))
            add("leiVeiccomunicacao", "O campo Veículo de Comunicação está em branco.");
        const bool alters = !ALei.Flei_tipoaplic.empty() && ALei.Flei_tipoaplic != "0";
        if (alters && ALei.FleisAlteradas.empty())
            add("undefined",
                "Quando o tipo da Lei for Alterada, é obrigatório informar a lei/ano.");
        if (alters) {
            TLeiAlteracaoppaDAO alteracoes(AConnection);
            for (const auto& altered : ALei.FleisAlteradas) {
                const auto found = alteracoes.getLeiAlteracaoppa(
                    Req, {{"leiNlei", std::to_string(altered->Flei_alterada)},
                          {"leiAno", std::to_string(altered->Flei_ano_alterada)}});
                if (!found || found->Items.empty())
                    add("leiAlterada", "Lei Inválida.");
            }
        }
        if (ALei.FIncisos.empty())
            add("undefined", "Por favor, preencha o Inciso da Lei.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

void TLeisAutorizativasController::Registry() {
    using namespace LeisAutorizativasControllerDetail;
    using TRegisterResource::GuardedRoute;
    const TRegisterDocument::TDocumentRoutes<TConLeisAutorizativas, TConLeisAutorizativasDAO>
        documents{
            .PreviewTag = TagOf(kTag, "doGetPdf"),
            .UploadTag = TagOf(kTag, "uploadPDF"),
            .UploadFailure = "Falha ao enviar o pdf da Lei.",
            .NotFound = "Lei não encontrada.",
            // The upload only (the preview is the law's own route): the law's file
            // lies where that preview reads it.
            .List =
                [](TConLeisAutorizativasDAO& ADAO, THorseRequest& Req, const TQueryDict& AFilter) {
                    return ADAO.getConLeisAutorizativas(Req, AFilter);
                },
            .Path =
                [](const TConLeisAutorizativas& ARow, THorseRequest& Req) {
                    return ARow.Fseq_arquivo > 0 ? TRegisterDocument::RelativePath(
                                                       "LEIS", "LEI_", ContextOf(Req).exercicio,
                                                       ARow.Flei_mes, ARow.Fseq_arquivo)
                                                 : std::string();
                }};
    const auto documentRoutes = std::make_shared<const decltype(documents)>(documents);
    TRegisterResource::Register(TRegisterSpec<TConLeisAutorizativas, TConLeisAutorizativasDAO>{
        .Prefix = kPrefix,
        .Tag = kTag,
        .Texts = {.ListFailure = "Falha ao requisitar a Lei",
                  .DeleteFailure = kDeleteFailure,
                  .Deleted = "Lei excluída.",
                  .NotFound = "Lei não encontrada.",
                  .CodeName = "lei"},
        .List = [](TConLeisAutorizativasDAO& ADAO,
                   THorseRequest& Req) { return ADAO.getConLeisAutorizativas(Req); },
        .ValidateDelete = [](TConLeisAutorizativasDAO& ADAO,
                             int AId) { return ADAO.ValidaExclusao(AId); },
        .Delete = [](TConLeisAutorizativasDAO& ADAO,
                     int AId) { return ADAO.DeleteRecordById(AId); },
        .Routes = {GuardedRoute(TRouteMethod::Get, Path("detalhe/"), TagOf(kTag, "doListDetalhe"),
                                "Falha ao requisitar a lei detalhada", &doListDetalhe),
                   GuardedRoute(TRouteMethod::Get, Path("tiposincisos/"), TagOf(kTag, "doListTipoInciso"),
                                "Falha ao requisitar os tipos do inciso", &doListTipoInciso),
                   GuardedRoute(TRouteMethod::Get, Path("novoregistro/"), TagOf(kTag, "doListNovo"),
                                "Falha ao requisitar o código do novo registro", &doListNovo),
                   GuardedRoute(TRouteMethod::Get, Path("preview/:id"), TagOf(kTag, "doGetPdf"),
                                "Falha ao requisitar o pdf da Lei.", &doGetPDF),
                   GuardedRoute(TRouteMethod::Post, Path(""), TagOf(kTag, "doInsertUpdate"), kSaveFailure,
                                &doInsertUpdate),
                   {TRouteMethod::Post, Path("upload/:id"),
                    [documentRoutes](THorseRequest& Req, THorseResponse& Res) {
                        TRegisterDocument::Upload(*documentRoutes, Req, Res);
                    }},
                   GuardedRoute(TRouteMethod::Post, Path("consomemargem/:lei/:consomemargem"),
                                TagOf(kTag, "doSetConsomeMargem"),
                                "Falha ao alterar a margem orçamentária da Lei.",
                                &doSetConsomeMargem),
                   GuardedRoute(TRouteMethod::Put, Path(""), TagOf(kTag, "doInsertUpdate"), kSaveFailure,
                                &doInsertUpdate),
                   GuardedRoute(TRouteMethod::Delete, Path("leis/:leiNlei"),
                                TagOf(kTag, "doDeleteRecordllei"), kDeleteFailure,
                                &doDeleteRecordllei)}});
}
