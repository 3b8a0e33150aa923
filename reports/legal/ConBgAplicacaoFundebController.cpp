#include "reports/legal/ConBgAplicacaoFundebController.hpp"

#include <optional>

#include "framework/DateTime.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/core/RowWalls.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"
#include "server/core/RegisterResource.hpp"

template class TBaseController<TConBgAplicacaoFundebController, TConBgAplicacaoFundebArrayList,
                               TConBgAplicacaoFundebModel, TConBgAplicacaoFundebDAO>;

namespace ConBgAplicacaoFundebControllerDetail {

constexpr const char* kTiposFailure = "Falha ao requisitar o tipo da aplicação";

TJson Tipos() {
    TJson tipos = TJson::array();
    for (const TTipoAplicacaoFundeb& tipo : kTiposAplicacaoFundeb)
        tipos.push_back({{"tipo", tipo.Codigo}, {"tipoAplic", tipo.Texto}});
    return TJson{{"modelArray", std::move(tipos)}};
}

TJson Envelope(std::optional<TJson> AEnvelope) {
    return AEnvelope ? *AEnvelope : TJson::object();
}

TJson Documented(const TJson& AExample) {
    return TJson{{"type", "object"}, {"example", AExample}};
}

// The Swagger path of GET "/tipoAplicacao".
TJson TiposPath(const std::string& ATag) {
    const TJson success = Envelope(TReturnDefault::getReturn(
        TRequestRef(), true,
        std::optional<TJson>(TJson{{"modelArray", TJson::array({{{"tipo", nullptr}, {"tipoAplic", ""}}})}}),
        ""));
    const TJson failure = Envelope(TReturnDefault::getReturn(false, kTiposFailure, ""));
    return TJson{
        {"get",
         {{"tags", TJson::array({ATag})},
          {"summary", "listagem"},
          {"description", "listagem"},
          {"responses",
           {{"200", {{"description", "sucessful operation"}, {"schema", Documented(success)}}},
            {"400", {{"description", "fail operation"}, {"schema", Documented(failure)}}}}}}}};
}

}  // namespace ConBgAplicacaoFundebControllerDetail

void TConBgAplicacaoFundebController::Registry() {
    const std::string root = GetRootURL();
    // The applications of the request's exercise: a closed year's take no change.
    TRowWalls::Declare({.Prefix = root,
                        .Table = "CON_BG_APLICACAO_FUNDEB",
                        .KeyColumn = "",
                        .ExerciseColumn = "EXE_ANO"});
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, root, &doList},
        {TRouteMethod::Get, root + "/tipoAplicacao", &doListAplicacao},
        {TRouteMethod::Post, root, &doSave},
        {TRouteMethod::Delete, root, &doDelete},
    });
    registerSwagger(root);
}

void TConBgAplicacaoFundebController::BeforeSave(THorseRequest& req,
                                                 TConBgAplicacaoFundebModel& AModel,
                                                 IConnection&) {
    TKvDadosCompetencia context = ContextOf(req);
    AModel.Fexe_ano = context.exercicio;
    AModel.Fent_codigo = context.entidade;
    // The kept body says which columns the save writes: the scope is always among them.
    TJson body = TJson::parse(AModel.Json(), nullptr, false);
    if (!body.is_object())
        body = TJson::object();
    body["exeAno"] = context.exercicio;
    body["entCodigo"] = context.entidade;
    // A record without its id is a new one: the database numbers an id below 1.
    if (!body.contains("id") || body["id"].is_null()) {
        body["id"] = 0;
        AModel.Fid = 0;
    }
    AModel.SetJson(body.dump(-1, ' ', false, TJson::error_handler_t::replace));
}

void TConBgAplicacaoFundebController::doListAplicacao(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConBgAplicacaoFundebControllerDetail;
    TResourceHandler::Guarded(Res, "[TConBgAplicacaoFundebController.doListAplicacao]",
                              kTiposFailure, [&] {
                                  Res.Status(200).Send(TReturnDefault::getReturn(
                                      Req, true, std::optional<TJson>(Tipos()), ""));
                              });
}

void TConBgAplicacaoFundebController::registerSwagger(const std::string& ABasePath) {
    using namespace ConBgAplicacaoFundebControllerDetail;
    const TDateTime today = TDateTime::Today();
    TDocumentedTable table{ABasePath, &TConBgAplicacaoFundebModel::ModelTable(), "modelArray"};
    table.ListHeaders = {{"exercicio", "ano selecionado", FormatDateTime("yyyy", today)},
                         {"competencia", "mes selecionado", FormatDateTime("m", today)},
                         {"entidade", "entidade selecionado", "1"}};
    const size_t slash = ABasePath.rfind('/');
    table.ExtraPaths["/" + ABasePath + "/tipoAplicacao"] =
        TiposPath(slash == std::string::npos ? ABasePath : ABasePath.substr(slash + 1));
    TGenericApiDocs::Register(std::move(table));
}
