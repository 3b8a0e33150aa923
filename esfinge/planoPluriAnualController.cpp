#include "esfinge/planoPluriAnualController.hpp"

#include <stdexcept>

#include "esfinge/EsfingeConfigController.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/Horse.hpp"

namespace PlanoPluriAnualDTO {

const TEsfingeDtoTable<TAudienciasModelClass>& TAudienciasModelClass::Fields() {
    using T = TAudienciasModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        DateText("dataAudiencia", &T::FdataAudiencia, true),
        DateText("dataPrimeiraConvocacao", &T::FdataPrimeiraConvocacao, true),
        String("localAudiencia", &T::FlocalAudiencia),
        String("nomeVeiculoComunicacao", &T::FnomeVeiculoComunicacao),
        Integer("tipoMeioComunicacao", &T::FtipoMeioComunicacao)};
    return table;
}

const TEsfingeDtoTable<TTemasTransversaisModelClass>& TTemasTransversaisModelClass::Fields() {
    using T = TTemasTransversaisModelClass;
    static const TEsfingeDtoTable<T> table = {EsfingeDto::String("marcador", &T::Fmarcador)};
    return table;
}

const TEsfingeDtoTable<TPeriodoMetaFisicaAcaoModelClass>&
TPeriodoMetaFisicaAcaoModelClass::Fields() {
    using T = TPeriodoMetaFisicaAcaoModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {Integer("anoAcao", &T::FanoAcao),
                                              String("quantidadeMeta", &T::FquantidadeMeta),
                                              String("valorMeta", &T::FvalorMeta)};
    return table;
}

const TEsfingeDtoTable<TMetasFisicasAcoesModelClass>& TMetasFisicasAcoesModelClass::Fields() {
    using T = TMetasFisicasAcoesModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        String("descricaoMeta", &T::FdescricaoMeta),
        String("descricaoUnidadeMedida", &T::FdescricaoUnidadeMedida),
        String("metaCumulativa", &T::FmetaCumulativa),
        String("metaFinalPretendida", &T::FmetaFinalPretendida),
        List("periodoMetaFisicaAcao", &T::FperiodoMetaFisicaAcao),
        Integer("tipoMeta", &T::FtipoMeta),
        String("valorInicialApurado", &T::FvalorInicialApurado)};
    return table;
}

const TEsfingeDtoTable<TAcoesModelClass>& TAcoesModelClass::Fields() {
    using T = TAcoesModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        Integer("codigoAcao", &T::FcodigoAcao),
        Integer("codigoUnidadeGestoraResponsavel", &T::FcodigoUnidadeGestoraResponsavel),
        String("descricaoAcao", &T::FdescricaoAcao),
        Integer("funcao", &T::Ffuncao),
        String("iniciativa", &T::Finiciativa),
        List("metasFisicasAcoes", &T::FmetasFisicasAcoes),
        Integer("naturezaPoliticaPublica", &T::FnaturezaPoliticaPublica),
        String("objetivoEspecificoAcao", &T::FobjetivoEspecificoAcao),
        String("produtoAcao", &T::FprodutoAcao),
        Integer("subFuncao", &T::FsubFuncao),
        List("temasTransversais", &T::FtemasTransversais),
        String("valorGlobalAcao", &T::FvalorGlobalAcao)};
    return table;
}

const TEsfingeDtoTable<TProgramasModelClass>& TProgramasModelClass::Fields() {
    using T = TProgramasModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        List("acoes", &T::Facoes),
        Integer("codigoPrograma", &T::FcodigoPrograma),
        String("descricaoObjetivo", &T::FdescricaoObjetivo),
        String("descricaoPrograma", &T::FdescricaoPrograma),
        String("indicativoFonteFinanciamentoFiscal", &T::FindicativoFonteFinanciamentoFiscal),
        String("indicativoFonteFinanciamentoSeguridadeSocial",
               &T::FindicativoFonteFinanciamentoSeguridadeSocial),
        String("valorGlobalPrograma", &T::FvalorGlobalPrograma)};
    return table;
}

}  // namespace PlanoPluriAnualDTO

const TEsfingeDtoTable<TPlanoPluriAnualModelClass>& TPlanoPluriAnualModelClass::Fields() {
    using T = TPlanoPluriAnualModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        Integer("anoFimPPA", &T::FanoFimPPA),
        Integer("anoInicioPPA", &T::FanoInicioPPA),
        List("audiencias", &T::Faudiencias),
        DateText("dataDevolucaoExecutivo", &T::FdataDevolucaoExecutivo, true),
        DateText("dataEnvioLegislativo", &T::FdataEnvioLegislativo, true),
        String("descricaoEmenta", &T::FdescricaoEmenta),
        List("documentos", &T::Fdocumentos),
        String("numeroProtocoloLegislativo", &T::FnumeroProtocoloLegislativo),
        String("numeroTextoJuridico", &T::FnumeroTextoJuridico),
        List("programas", &T::Fprogramas),
        List("publicidades", &T::Fpublicidades),
        Integer("quantidadeRegistrosAcoes", &T::FquantidadeRegistrosAcoes),
        Integer("quantidadeRegistrosAudiencia", &T::FquantidadeRegistrosAudiencia),
        Integer("quantidadeRegistrosDocumentos", &T::FquantidadeRegistrosDocumentos),
        Integer("quantidadeRegistrosMetasFisicasAcoes", &T::FquantidadeRegistrosMetasFisicasAcoes),
        Integer("quantidadeRegistrosPeriodosMetasFisicasAcoes",
                &T::FquantidadeRegistrosPeriodosMetasFisicasAcoes),
        Integer("quantidadeRegistrosPrograma", &T::FquantidadeRegistrosPrograma),
        Integer("quantidadeRegistrosPublicidades", &T::FquantidadeRegistrosPublicidades),
        Integer("quantidadeRegistrosTemasTransversais", &T::FquantidadeRegistrosTemasTransversais)};
    return table;
}

void TPlanoPluriAnualModelClass::Totalizar() {
    FquantidadeRegistrosAcoes = 0;
    FquantidadeRegistrosMetasFisicasAcoes = 0;
    FquantidadeRegistrosPeriodosMetasFisicasAcoes = 0;
    FquantidadeRegistrosTemasTransversais = 0;
    FquantidadeRegistrosAudiencia = Faudiencias.qtd();
    FquantidadeRegistrosDocumentos = Fdocumentos.qtd();
    FquantidadeRegistrosPrograma = Fprogramas.qtd();
    FquantidadeRegistrosPublicidades = Fpublicidades.qtd();
    for (const auto& programa : Fprogramas) {
        FquantidadeRegistrosAcoes += programa->Facoes.qtd();
        for (const auto& acao : programa->Facoes) {
            FquantidadeRegistrosMetasFisicasAcoes += acao->FmetasFisicasAcoes.qtd();
            FquantidadeRegistrosTemasTransversais += acao->FtemasTransversais.qtd();
            for (const auto& meta : acao->FmetasFisicasAcoes)
                FquantidadeRegistrosPeriodosMetasFisicasAcoes += meta->FperiodoMetaFisicaAcao.qtd();
        }
    }
}

TEsfingeRetornoList TplanoPluriAnualController::Send(TRequestRef ARequest,
                                                     TPlanoPluriAnualModelClass* AModel) {
    static const std::string tag = "[TplanoPluriAnualController.Send]";
    if (!AModel)
        throw std::runtime_error("Dados invalidos.");
    try {
        for (const auto& documento : AModel->Fdocumentos)
            TEsfingePackSender::CompleteDocuments(*documento);
    } catch (const std::exception&) {
        const std::string message =
            "Arquivo PDF não encontrado para a Lei " + AModel->FnumeroTextoJuridico;
        TLibFunctions::PrintLogs(Tlogs{tag, message}, Settings().ShowLogs);
        throw std::runtime_error(message);
    }
    AModel->Totalizar();
    return TEsfingePackSender::Post(ARequest, kEndPoint,
                                    EsfingeWire::PlainSlashes(EsfingeDto::Serialise(*AModel)), tag);
}

void TplanoPluriAnualController::doSend(THorseRequest& Req, THorseResponse& Res) {
    TEsfingePackSender::DocumentRoute<TPlanoPluriAnualModelClass>(
        Req, Res, "[TplanoPluriAnualController.doSend]", kFixedText, &TplanoPluriAnualController::Send);
}

void TplanoPluriAnualController::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Post,
         TEsfingeConfigControllerClass::GetRootURL() + "/planoPluriAnual/:codigoUG", doSend},
    });
}
