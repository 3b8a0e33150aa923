#include "generic_api/ConRequisicaoController.hpp"

#include <stdexcept>
#include <string>

#include "server/core/KvDadosCompetencia.hpp"

template class TBaseController<TConRequisicaoControllerClass, TConRequisicaoArrayListClass,
                               TConRequisicaoModelClass, TConRequisicaoDAOClass>;

namespace ConRequisicaoControllerDetail {

std::string NotOwned(const std::string& ACodigo, int AEntity) {
    return "A requisição " + ACodigo + " não pertence à entidade " + std::to_string(AEntity) + ".";
}

}  // namespace ConRequisicaoControllerDetail

void TConRequisicaoControllerClass::BeforeSave(THorseRequest& req,
                                               TConRequisicaoModelClass& AModel,
                                               IConnection& AConnection) {
    using namespace ConRequisicaoControllerDetail;
    TKvDadosCompetencia context = ContextOf(req);
    // The code is the requisition's key: one another entity has is not this entity's to write.
    std::shared_ptr<IDataSet> stored = AConnection.GetDataSet(
        "SELECT ENT_CODIGO FROM CON_REQUISICAO WHERE CODIGO = :CODIGO", false);
    stored->addParameter("CODIGO", AModel.Fcodigo).open();
    TClientDataSet& rows = stored->DataSet();
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.ValueByName("ENT_CODIGO").IsNull() ||
            rows.ValueByName("ENT_CODIGO").AsInteger() != context.entidade)
            throw std::invalid_argument(NotOwned(std::to_string(AModel.Fcodigo), context.entidade));
    AModel.Fent_codigo = context.entidade;
    TJson body = TJson::parse(AModel.Json(), nullptr, false);
    if (!body.is_object())
        body = TJson::object();
    body["entCodigo"] = context.entidade;
    AModel.SetJson(body.dump(-1, ' ', false, TJson::error_handler_t::replace));
}

void TConRequisicaoControllerClass::BeforeDelete(THorseRequest& req, IConnection& AConnection) {
    using namespace ConRequisicaoControllerDetail;
    TKvDadosCompetencia context = ContextOf(req);
    // The same condition the delete runs with; the generic check refused an empty one.
    const std::string condition =
        TGenericDAO::FilterCondition(TConRequisicaoModelClass::ModelTable(), req);
    std::shared_ptr<IDataSet> requisitions =
        AConnection.GetDataSet("SELECT CODIGO, ENT_CODIGO FROM CON_REQUISICAO WHERE " + condition);
    TClientDataSet& rows = requisitions->DataSet();
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.ValueByName("ENT_CODIGO").IsNull() ||
            rows.ValueByName("ENT_CODIGO").AsInteger() != context.entidade)
            throw std::invalid_argument(
                NotOwned(rows.ValueByName("CODIGO").AsString(), context.entidade));
}
