#include "domain/contracts/ConObraController.hpp"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/contracts/ConObraDetalhe.hpp"
#include "domain/contracts/ConObraEngenheiroDAO.hpp"
#include "domain/contracts/ConObraHistoricoDAO.hpp"
#include "domain/contracts/ConObraUnidadeDAO.hpp"
#include "domain/contracts/TiDetalheObraDAO.hpp"
#include "domain/contracts/TiNaturezaObraDAO.hpp"
#include "domain/registries/LookupPattern.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConObraControllerDetail {

constexpr const char* kRoot = "api/v1/torvane/contabil/obra";
constexpr const char* kSaveFailure = "Não foi possível salvar a Obra";
constexpr const char* kNotLocated = "Obra não localizada.";

std::string Tag(const char* AMethod) {
    return std::string("[TConObraController.") + AMethod + "]";
}

// The entity of the work AId, or of the work of the child row AId of AChildTable (names of
// this module only); nullopt when there is no such row.
std::optional<int> EntityOf(IConnection& AConnection, int AId, const char* AChildTable = nullptr) {
    const std::string sql =
        AChildTable == nullptr
            ? std::string("SELECT O.ENT_CODIGO FROM CON_OBRA O WHERE O.ID = :ID")
            : std::string("SELECT O.ENT_CODIGO FROM ") + AChildTable +
                  " C JOIN CON_OBRA O ON O.ID = C.ID_OBRA WHERE C.ID = :ID";
    auto found = AConnection.GetDataSet(sql, false);
    found->addParameter("ID", AId).open();
    TClientDataSet& rows = found->DataSet();
    if (rows.IsEmpty())
        return std::nullopt;
    rows.First();
    const TFieldValue value = rows.ValueByName("ENT_CODIGO");
    return value.IsNull() ? 0 : static_cast<int>(value.AsInteger());
}

// A write may touch only works of entities the user may act on (a work without an entity is
// anyone's).
bool MayTouch(THorseRequest& Req, THorseResponse& Res, std::optional<int> AEntity) {
    return !AEntity || *AEntity < 1 || TEntityAccess::RequireEntity(Req, Res, *AEntity);
}

// ARead: the reader's route form (the request's own query as its filter).
template <typename TDAO, typename TList>
TRegisterRoute ListRoute(const char* APath, const char* AMethod, const char* AFailure,
                         std::shared_ptr<TList> (TDAO::*ARead)(TRequestRef)) {
    return TRegisterResource::ListRoute(
        std::string(kRoot) + APath, Tag(AMethod), AFailure,
        [ARead](IConnection& AConnection,
                THorseRequest& Req) -> std::shared_ptr<const IJsonMarshal> {
            TDAO dao(AConnection);
            return (dao.*ARead)(Req);
        });
}

void ListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    TConObraDAO dao(*connection);
    auto works = dao.getConObraDAO(Req);
    if (!works || works->Items.empty())
        throw std::runtime_error(kNotLocated);
    auto detail = TConObraDetalhe::FromJson(works->Items.front()->Marshal());
    if (!detail)
        throw std::runtime_error(kNotLocated);
    const TQueryDict ofWork = {{"idObra", std::to_string(detail->Fid)}};
    if (auto list = TConObraEngenheiroDAO(*connection).getConObraEngenheiroDAO(Req, ofWork))
        detail->Fengenheiros = list->Items;
    if (auto list = TConObraUnidadeDAO(*connection).getConObraUnidadeDAO(Req, ofWork))
        detail->Funidades = list->Items;
    if (auto list = TConObraHistoricoDAO(*connection).getConObraHistoricoDAO(Req, ofWork))
        detail->Fhistoricos = list->Items;
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

// Replaces the stored children of one kind of the work by the received ones, linked to the
// work and inserted afresh (so numbered from 1); an empty or absent array keeps them.
template <typename TDAO, typename TChild, typename TLink>
void SaveChildren(std::vector<std::shared_ptr<TChild>>& AChildren, IConnection& AConnection,
                  const TConObra& AObra, TLink ALink) {
    if (AChildren.empty())
        return;
    TDAO dao(AConnection);
    dao.DeleteRecordByIdObra(AObra.Fid);
    for (const auto& child : AChildren) {
        child->Fid_obra = AObra.Fid;
        child->Fexe_ano = AObra.Fexe_ano;
        ALink(*child);
        dao.AppendEditRecord(*child, TTipoAcaoGravar::tpPost);
    }
}

void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto record = TConObraDetalhe::FromJson(*body);
    if (!record)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    // A quantity without its unit of measure: the unit is missing, not unit 0.
    if (body->find("obraUnidMedida") == body->end())
        record->Fobra_unid_medida = kNullInt;
    const TTipoAcaoGravar action = TResourceHandler::ActionFor(record->Fid);
    auto connection = TRegisterResource::RequestConnection(Req);
    if (!MayTouch(Req, Res, record->Fent_codigo))
        return;
    if (action == TTipoAcaoGravar::tpPut && !MayTouch(Req, Res, EntityOf(*connection, record->Fid)))
        return;
    TConObraDAO dao(*connection);
    TReturnError errors = TConObraController::validaObra(*record, dao, action);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    // An update keeps its own row: the year and number of another work are refused.
    if (action == TTipoAcaoGravar::tpPut && dao.OutraObraComNumero(*record) != 0) {
        errors.add(record.get(), "obra_numero",
                   "Já existe uma obra com este número no exercício informado.");
        errors.status = false;
        return TResourceHandler::AnswerValidation(Res, errors);
    }
    TResourceHandler::InTransaction(*connection, [&] {
        dao.AppendEditRecord(*record, action, Req);
        SaveChildren<TConObraUnidadeDAO>(record->Funidades, *connection, *record,
                                         [&](TConObraUnidade& A) {
                                             A.Fobra_num = record->Fobra_numero;
                                         });
        SaveChildren<TConObraEngenheiroDAO>(record->Fengenheiros, *connection, *record,
                                            [&](TConObraEngenheiro& A) {
                                                A.Fobra_numero = record->Fobra_numero;
                                            });
        SaveChildren<TConObraHistoricoDAO>(record->Fhistoricos, *connection, *record,
                                           [&](TConObraHistorico& A) {
                                               A.Fobra_numero = record->Fobra_numero;
                                           });
    });
    TResourceHandler::AnswerModel(Req, Res, record.get());
}

// A DELETE route whose row belongs to a work of an entity the user may act on.
TRegisterRoute DeleteRoute(const char* APath, const char* AMethod, TRegisterTexts ATexts,
                           const char* AChildTable, std::function<bool(IConnection&, int)> ADelete) {
    const std::string tag = Tag(AMethod);
    const std::string failure = ATexts.DeleteFailure;
    return TRegisterResource::GuardedRoute(
        TRouteMethod::Delete, std::string(kRoot) + APath, tag, failure,
        [texts = std::move(ATexts), AChildTable, remove = std::move(ADelete)](
            THorseRequest& Req, THorseResponse& Res) {
            auto connection = TRegisterResource::RequestConnection(Req);
            const int id = TResourceHandler::IntParam(Req, "id", texts.CodeName);
            if (!MayTouch(Req, Res, EntityOf(*connection, id, AChildTable)))
                return;
            TRegisterResource::DeleteRecord(Req, Res, *connection, texts, nullptr,
                                            [&](int ACode) { return remove(*connection, ACode); });
        });
}

}  // namespace ConObraControllerDetail

TReturnError TConObraController::validaObra(const TConObra& AModel, TConObraDAO&,
                                            TTipoAcaoGravar) {
    TReturnError errors = TReturnError::New();
    const TConObra& m = AModel;
    try {
        const std::string state = TLibFunctions::getVersaoEstado();
        const auto blank = [](const std::string& AText) { return TAscii::Trim(AText).empty(); };
        // A null start month, start year or PCASP type is as missing as a 0.
        if (m.Fobra_tipo < 0)
            errors.add(&m, "obra_tipo", "O campo Tipo é obrigatório.");
        if (m.Fobra_mesinicio < 1)
            errors.add(&m, "obra_mesinicio", "O campo Mês de início é obrigatório.");
        if (m.Fobra_anoinicio < 1)
            errors.add(&m, "obra_anoinicio", "O campo Ano de início é obrigatório.");
        if (blank(m.Fobra_natureza))
            errors.add(&m, "obra_natureza", "O campo Natureza é obrigatório.");
        if (blank(m.Fobra_descricao))
            errors.add(&m, "obra_descricao", "O campo Descrição é obrigatório.");
        if (blank(m.Fobra_tipo_execucao))
            errors.add(&m, "obra_tipo_execucao", "O campo Execução é obrigatório.");
        if (blank(m.Ftipo_servico_engenharia))
            errors.add(&m, "tipo_servico_engenharia",
                       "O campo Tipo de Serviço de Engenharia é obrigatório.");
        const std::string& service = m.Ftipo_servico_engenharia;
        const bool address =
            (!service.empty() && (service[0] == 'D' || service[0] == 'I')) ||
            (state == "MS" && TAscii::Trim(service) == "S");
        if (address && blank(m.Fobra_endereco))
            errors.add(&m, "obra_endereco", "O campo Endereço é obrigatório.");
        if (address && blank(m.Fobra_bairro))
            errors.add(&m, "obra_bairro", "O campo Bairro é obrigatório.");
        if (m.Fqtd_unid_medida > 0 && m.Fobra_unid_medida < 0)
            errors.add(&m, "qtd_unid_medida", "O campo Unidade de Medida é obrigatório.");
        if (m.Ftce_codigo < 1)
            errors.add(&m, "tce_codigo", "O campo Tipo PCASP é obrigatório.");
        if (blank(m.Fempop_codigo) && state == "MT")
            errors.add(&m, "empop_codigo", "O campo GEOOBRAS é obrigatório.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

void TConObraController::Registry() {
    using namespace ConObraControllerDetail;
    using TRegisterResource::AddRoute;
    std::vector<TRegisterRoute> routes;
    routes.push_back(ListRoute<TConObraDAO>("/", "doList", "Falha ao requisitar a Obra.",
                                            &TConObraDAO::getConObraDAO));
    routes.push_back(TRegisterResource::GuardedRoute(
        TRouteMethod::Get, std::string(kRoot) + "/detalhe/", Tag("doListDetalhe"),
        "Falha ao requisitar a obra detalhada.", ListDetalhe));
    routes.push_back(ListRoute<TConObraUnidadeDAO>("/unidades/", "doListUnidades",
                                                   "Falha ao requisitar as Unidades da Obra.",
                                                   &TConObraUnidadeDAO::getConObraUnidadeDAO));
    routes.push_back(ListRoute<TConObraEngenheiroDAO>(
        "/engenheiros/", "doListEngenheiros", "Falha ao requisitar o Engenheiro da Obra.",
        &TConObraEngenheiroDAO::getConObraEngenheiroDAO));
    routes.push_back(ListRoute<TConObraHistoricoDAO>(
        "/historicos/", "doListHistoricos", "Falha ao requisitar o Histórico da Obra.",
        &TConObraHistoricoDAO::getConObraHistoricoDAO));
    routes.push_back(ListRoute<TTiNaturezaObraDAO>("/natureza/", "doListNaturezaObra",
                                                   "Falha ao requisitar a Natureza da Obra.",
                                                   &TTiNaturezaObraDAO::getTiNaturezaObra));
    routes.push_back(ListRoute<TTiDetalheObraDAO>("/tidetalheobra/", "doListTiDetalheObra",
                                                  "Falha ao requisitar a TI Detalhe da Obra.",
                                                  &TTiDetalheObraDAO::getDetalheObraDAO));
    for (TRouteMethod method : {TRouteMethod::Post, TRouteMethod::Put})
        routes.push_back(TRegisterResource::GuardedRoute(method, std::string(kRoot) + "/",
                                                         Tag("doInsertUpdate"), kSaveFailure,
                                                         InsertUpdate));
    routes.push_back(DeleteRoute(
        "/:id", "doDeleteRecord",
        {.DeleteFailure = "Falha ao excluir a Obra.",
         .Deleted = "Obra excluída.",
         .NotFound = "Obra não encontrada.",
         .CodeName = "obra"},
        nullptr, [](IConnection& AConnection, int AId) {
            TConObraUnidadeDAO(AConnection).DeleteRecordByIdObra(AId);
            TConObraEngenheiroDAO(AConnection).DeleteRecordByIdObra(AId);
            TConObraHistoricoDAO(AConnection).DeleteRecordByIdObra(AId);
            return TConObraDAO(AConnection).DeleteRecordById(AId);
        }));
    routes.push_back(DeleteRoute("/unidades/:id", "doDeleteRecordUnidades",
                                 {.DeleteFailure = "Falha ao excluir a Unidade da Obra.",
                                  .Deleted = "Unidade da Obra excluído.",
                                  .NotFound = "Unidade da Obra não encontrado.",
                                  .CodeName = "unidade da obra"},
                                 "CON_OBRA_UNIDADE", [](IConnection& AConnection, int AId) {
                                     return TConObraUnidadeDAO(AConnection).DeleteRecordById(AId);
                                 }));
    routes.push_back(DeleteRoute(
        "/engenheiros/:id", "doDeleteRecordEngenheiros",
        {.DeleteFailure = "Falha ao excluir o Engenheiro da Obra.",
         .Deleted = "Engenheiro da Obra excluído.",
         .NotFound = "Engenheiro da Obra não encontrado.",
         .CodeName = "engenheiro da obra"},
        "CON_OBRA_ENGENHEIRO", [](IConnection& AConnection, int AId) {
            return TConObraEngenheiroDAO(AConnection).DeleteRecordById(AId);
        }));
    routes.push_back(DeleteRoute(
        "/historicos/:id", "doDeleteRecordHistoricos",
        {.DeleteFailure = "Falha ao excluir o Histórico da Obra.",
         .Deleted = "Histórico da Obra excluído.",
         .NotFound = "Histórico da Obra não encontrado.",
         .CodeName = "histórico da obra"},
        "CON_OBRA_HISTORICO", [](IConnection& AConnection, int AId) {
            return TConObraHistoricoDAO(AConnection).DeleteRecordById(AId);
        }));
    TRegisterResource::AddRoutes(routes);
}
