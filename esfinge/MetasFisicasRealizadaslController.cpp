#include "esfinge/MetasFisicasRealizadaslController.hpp"

#include <stdexcept>

#include "esfinge/EsfingeConfigController.hpp"
#include "esfinge/EsfingePackSender.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/Horse.hpp"

const TEsfingeDtoTable<TMetasFisicas>& TMetasFisicas::Fields() {
    using T = TMetasFisicas;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        Integer("codigoAcao", &T::FCodigoAcao),
        String("descricaoUnidadeMedida", &T::FDescricaoUnidadeMedida),
        String("quantidadeUnidadeMedida", &T::FQuantidadeUnidadeMedida),
        Integer("tipoAcao", &T::FTipoAcao)};
    return table;
}

const TEsfingeDtoTable<TMetasFisicasRealizadasModel>& TMetasFisicasRealizadasModel::Fields() {
    using T = TMetasFisicasRealizadasModel;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        Integer("anoInicioPPA", &T::FAnoInicioPPA),
        Integer("anoRealizacao", &T::FAnoRealizacao),
        List("metasFisicasRealizadas", &T::FMetasFisicasRealizadas),
        Integer("quantidadeRegistrosMetasFisicasRealizadas",
                &T::FQuantidadeRegistrosMetasFisicasRealizadas)};
    return table;
}

void TMetasFisicasRealizadasModel::Totalizar() {
    FQuantidadeRegistrosMetasFisicasRealizadas = FMetasFisicasRealizadas.qtd();
}

TEsfingeRetornoList TMetasFisicasRealizadaslController::Send(TRequestRef ARequest,
                                                             TMetasFisicasRealizadasModel* AModel) {
    static const std::string tag = "[TMetasFisicasRealizadaslController.Send]";
    if (!AModel)
        throw std::runtime_error("Dados invalidos.");
    AModel->Totalizar();
    return TEsfingePackSender::Post(ARequest, kEndPoint, EsfingeDto::Serialise(*AModel), tag);
}

void TMetasFisicasRealizadaslController::doSend(THorseRequest& Req, THorseResponse& Res) {
    TEsfingePackSender::DocumentRoute<TMetasFisicasRealizadasModel>(
        Req, Res, "[TMetasFisicasRealizadaslController.doSend]", kFixedText, &TMetasFisicasRealizadaslController::Send);
}

void TMetasFisicasRealizadaslController::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Post,
         TEsfingeConfigControllerClass::GetRootURL() +
             "/planoPluriAnual/metasFisicasRealizadas/:codigoUG",
         doSend},
    });
}
