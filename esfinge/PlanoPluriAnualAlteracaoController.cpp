#include "esfinge/PlanoPluriAnualAlteracaoController.hpp"

#include <stdexcept>

#include "esfinge/EsfingeConfigController.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/Horse.hpp"

const TEsfingeDtoTable<TAlteracoesProgramasModelClass>& TAlteracoesProgramasModelClass::Fields() {
    using T = TAlteracoesProgramasModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        Integer("codigoPrograma", &T::FcodigoPrograma),
        String("descricaoObjetivo", &T::FdescricaoObjetivo),
        String("descricaoPrograma", &T::FdescricaoPrograma),
        String("indicativoFonteFinanciamentoFiscal", &T::FindicativoFonteFinanciamentoFiscal),
        String("indicativoFonteFinanciamentoSeguridadeSocial",
               &T::FindicativoFonteFinanciamentoSeguridadeSocial),
        Integer("tipoAtualizacao", &T::FtipoAtualizacao),
        String("valorGlobalPrograma", &T::FvalorGlobalPrograma)};
    return table;
}

const TEsfingeDtoTable<TAlteracoesAcaoModelClass>& TAlteracoesAcaoModelClass::Fields() {
    using T = TAlteracoesAcaoModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        Integer("tipoAtualizacao", &T::FtipoAtualizacao),
        Integer("codigoAcao", &T::FcodigoAcao),
        Integer("codigoPrograma", &T::FcodigoPrograma),
        Integer("funcao", &T::Ffuncao),
        Integer("subFuncao", &T::FsubFuncao),
        String("descricaoAcao", &T::FdescricaoAcao),
        String("iniciativa", &T::Finiciativa),
        String("objetivoEspecificoAcao", &T::FobjetivoEspecificoAcao),
        String("produtoAcao", &T::FprodutoAcao),
        String("valorGlobalAcao", &T::FvalorGlobalAcao),
        Integer("naturezaPoliticaPublica", &T::FnaturezaPoliticaPublica),
        Integer("codigoUnidadeGestoraResponsavel", &T::FcodigoUnidadeGestoraResponsavel)};
    return table;
}

const TEsfingeDtoTable<TAlteracoesMetaFisicaAcaoModelClass>&
TAlteracoesMetaFisicaAcaoModelClass::Fields() {
    using T = TAlteracoesMetaFisicaAcaoModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        Integer("codigoAcao", &T::FcodigoAcao),
        String("descricaoMeta", &T::FdescricaoMeta),
        String("descricaoUnidadeMedida", &T::FdescricaoUnidadeMedida),
        String("metaCumulativa", &T::FmetaCumulativa),
        String("metaFinalPretendida", &T::FmetaFinalPretendida),
        Integer("tipoAtualizacao", &T::FtipoAtualizacao),
        Integer("tipoMeta", &T::FtipoMeta),
        String("valorInicialApurado", &T::FvalorInicialApurado)};
    return table;
}

const TEsfingeDtoTable<TAlteracoesMetaTransversalModelClass>&
TAlteracoesMetaTransversalModelClass::Fields() {
    using T = TAlteracoesMetaTransversalModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        Integer("anoInicioPPA", &T::FanoInicioPPA), Integer("codigoAcao", &T::FcodigoAcao),
        String("marcador", &T::Fmarcador), Integer("tipoAtualizacao", &T::FtipoAtualizacao)};
    return table;
}

const TEsfingeDtoTable<TAlteracoesPeriodoMetaFisicaAcaoModelClass>&
TAlteracoesPeriodoMetaFisicaAcaoModelClass::Fields() {
    using T = TAlteracoesPeriodoMetaFisicaAcaoModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        Integer("anoAcao", &T::FanoAcao),
        Integer("anoInicioPPA", &T::FanoInicioPPA),
        Integer("codigoAcao", &T::FcodigoAcao),
        String("descricaoUnidadeMedida", &T::FdescricaoUnidadeMedida),
        String("quantidadeMeta", &T::FquantidadeMeta),
        String("tipoAtualizacao", &T::FtipoAtualizacao),
        String("valorMeta", &T::FvalorMeta)};
    return table;
}

const TEsfingeDtoTable<TAlteracoesPublicidadesModelClass>&
TAlteracoesPublicidadesModelClass::Fields() {
    using T = TAlteracoesPublicidadesModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        DayNumber("dataPublicacao", &T::FdataPublicacao),
        String("nomeVeiculoComunicacao", &T::FnomeVeiculoComunicacao),
        Integer("numeroSequencial", &T::FnumeroSequencial),
        Integer("tipoMeioComunicacao", &T::FtipoMeioComunicacao),
        String("urlPublicidade", &T::FurlPublicidade)};
    return table;
}

const TEsfingeDtoTable<TPlanoPluriAnualAlteracaoModelClass>&
TPlanoPluriAnualAlteracaoModelClass::Fields() {
    using T = TPlanoPluriAnualAlteracaoModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        List("alteracoesAcao", &T::FalteracoesAcaoArray),
        List("alteracoesDocumentos", &T::FalteracoesDocumentosArray),
        List("alteracoesMetaFisicaAcao", &T::FalteracoesMetaFisicaAcaoArray),
        List("alteracoesMetaTransversal", &T::FalteracoesMetaTransversalArray),
        List("alteracoesPeriodoMetaFisicaAcao", &T::FalteracoesPeriodoMetaFisicaAcaoArray),
        List("alteracoesProgramas", &T::FalteracoesProgramasArray),
        List("alteracoesPublicidades", &T::FalteracoesPublicidadesArray),
        Integer("anoInicioPPA", &T::FanoInicioPPA),
        String("descricaoEmenta", &T::FdescricaoEmenta),
        String("numeroTextoJuridico", &T::FnumeroTextoJuridico),
        Integer("quantidadeRegistrosAlteracaoAcao", &T::FquantidadeRegistrosAlteracaoAcao),
        Integer("quantidadeRegistrosAlteracaoDocumentos",
                &T::FquantidadeRegistrosAlteracaoDocumentos),
        Integer("quantidadeRegistrosAlteracaoMetaFisicaAcao",
                &T::FquantidadeRegistrosAlteracaoMetaFisicaAcao),
        Integer("quantidadeRegistrosAlteracaoPrograma", &T::FquantidadeRegistrosAlteracaoPrograma),
        Integer("quantidadeRegistrosAlteracaoPublicidades",
                &T::FquantidadeRegistrosAlteracaoPublicidades),
        Integer("quantidadeRegistrosAudiencia", &T::FquantidadeRegistrosAudiencia),
        Integer("quantidadeRegistrosMarcadorMetasTransversal",
                &T::FquantidadeRegistrosMarcadorMetasTransversal),
        Integer("quantidadeRegistrosPeriodosMetasFisicasAcoes",
                &T::FquantidadeRegistrosPeriodosMetasFisicasAcoes)};
    return table;
}

void TPlanoPluriAnualAlteracaoModelClass::Totalizar() {
    FquantidadeRegistrosAlteracaoAcao = FalteracoesAcaoArray.qtd();
    FquantidadeRegistrosAlteracaoDocumentos = FalteracoesDocumentosArray.qtd();
    FquantidadeRegistrosAlteracaoMetaFisicaAcao = FalteracoesMetaFisicaAcaoArray.qtd();
    FquantidadeRegistrosAlteracaoPrograma = FalteracoesProgramasArray.qtd();
    FquantidadeRegistrosAlteracaoPublicidades = FalteracoesPublicidadesArray.qtd();
    FquantidadeRegistrosAudiencia = 0;
    FquantidadeRegistrosMarcadorMetasTransversal = FalteracoesMetaTransversalArray.qtd();
    FquantidadeRegistrosPeriodosMetasFisicasAcoes = FalteracoesPeriodoMetaFisicaAcaoArray.qtd();
}

TEsfingeRetornoList TPlanoPluriAnualAlteracaoController::Send(
    TRequestRef ARequest, TPlanoPluriAnualAlteracaoModelClass* AModel) {
    static const std::string tag = "[TPlanoPluriAnualAlteracaoController.Send]";
    if (!AModel)
        throw std::runtime_error("Dados invalidos.");
    try {
        for (const auto& documento : AModel->FalteracoesDocumentosArray)
            TEsfingePackSender::CompleteDocuments(*documento);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{tag, e.what()}, Settings().ShowLogs);
        throw;
    }
    AModel->Totalizar();
    return TEsfingePackSender::Post(ARequest, kEndPoint, EsfingeDto::Serialise(*AModel), tag);
}

void TPlanoPluriAnualAlteracaoController::doSend(THorseRequest& Req, THorseResponse& Res) {
    TEsfingePackSender::DocumentRoute<TPlanoPluriAnualAlteracaoModelClass>(
        Req, Res, "[TPlanoPluriAnualAlteracaoController.doSend]", kFixedText, &TPlanoPluriAnualAlteracaoController::Send);
}

void TPlanoPluriAnualAlteracaoController::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Post,
         TEsfingeConfigControllerClass::GetRootURL() + "/planoPluriAnualAlteracao/:codigoUG",
         doSend},
    });
}
