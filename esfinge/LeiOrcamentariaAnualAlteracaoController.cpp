#include "esfinge/LeiOrcamentariaAnualAlteracaoController.hpp"

#include <stdexcept>

#include "esfinge/EsfingeConfigController.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/Horse.hpp"

namespace LoaAlteracao {

const TEsfingeDtoTable<TAlteracoesOrcamentariasModelClass>&
TAlteracoesOrcamentariasModelClass::Fields() {
    using T = TAlteracoesOrcamentariasModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        Integer("categoriaEconomica", &T::FcategoriaEconomica),
        Integer("codigoAcao", &T::FcodigoAcao),
        Integer("elemento", &T::Felemento),
        Integer("especificacaoFontesRecursos", &T::FespecificacaoFontesRecursos),
        Integer("grupoFontesRecursos", &T::FgrupoFontesRecursos),
        Integer("grupoNaturezaDespesa", &T::FgrupoNaturezaDespesa),
        Integer("modalidadeAplicacao", &T::FmodalidadeAplicacao),
        Integer("tipoAlteracao", &T::FtipoAlteracao),
        Integer("unidadeOrcamentaria", &T::FunidadeOrcamentaria),
        String("valorAlteracao", &T::FvalorAlteracao)};
    return table;
}

const TEsfingeDtoTable<TFontesRecursosModelClass>& TFontesRecursosModelClass::Fields() {
    using T = TFontesRecursosModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        Integer("codigoFonteRecursos", &T::FcodigoFonteRecursos),
        String("valorFonteRecurso", &T::FvalorFonteRecurso)};
    return table;
}

const TEsfingeDtoTable<TProjetosAtividadesModelClass>& TProjetosAtividadesModelClass::Fields() {
    using T = TProjetosAtividadesModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        Integer("codigoAcao", &T::FcodigoAcao),
        String("descricaoAtividades", &T::FdescricaoAtividades),
        String("descricaoProjetos", &T::FdescricaoProjetos),
        Integer("funcao", &T::Ffuncao),
        Integer("naturezaPoliticaPublica", &T::FnaturezaPoliticaPublica),
        Integer("subFuncao", &T::FsubFuncao)};
    return table;
}

const TEsfingeDtoTable<TTemasTransversaisModelClass>& TTemasTransversaisModelClass::Fields() {
    using T = TTemasTransversaisModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {Integer("codigoAcao", &T::FcodigoAcao),
                                              String("marcador", &T::Fmarcador),
                                              Integer("tipoAtualizacao", &T::FtipoAtualizacao)};
    return table;
}

const TEsfingeDtoTable<TUnidadesOrcamentariasModelClass>&
TUnidadesOrcamentariasModelClass::Fields() {
    using T = TUnidadesOrcamentariasModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        Integer("codigoUnidadeGestora", &T::FcodigoUnidadeGestora),
        Integer("codigoUnidadeOrcamentaria", &T::FcodigoUnidadeOrcamentaria),
        String("descricaoUnidadeOrcamentaria", &T::FdescricaoUnidadeOrcamentaria)};
    return table;
}

}  // namespace LoaAlteracao

const TEsfingeDtoTable<TLeiOrcamentariaAnualAlteracaoModelClass>&
TLeiOrcamentariaAnualAlteracaoModelClass::Fields() {
    using T = TLeiOrcamentariaAnualAlteracaoModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        List("alteracoesOrcamentarias", &T::FalteracoesOrcamentariasArray),
        Integer("anoOrcamento", &T::FanoOrcamento),
        DateText("dataLeiAutorizativa", &T::FdataLeiAutorizativa, true),
        String("descricaoEmenta", &T::FdescricaoEmenta),
        List("documentos", &T::FdocumentosArray),
        List("fontesRecursos", &T::FfontesRecursosArray),
        String("indicativoLeiOriginal", &T::FindicativoLeiOriginal),
        String("numeroLeiAutorizativa", &T::FnumeroLeiAutorizativa),
        String("numeroTextoJuridico", &T::FnumeroTextoJuridico),
        List("projetosAtividades", &T::FprojetosAtividadesArray),
        List("publicidades", &T::FpublicidadesArray),
        Integer("quantidadeRegistrosAlteracaoOrcamentaria",
                &T::FquantidadeRegistrosAlteracaoOrcamentaria),
        Integer("quantidadeRegistrosDocumentoAlteracaoOrcamentaria",
                &T::FquantidadeRegistrosDocumentoAlteracaoOrcamentaria),
        Integer("quantidadeRegistrosFonteRecursosCreditoAdicionalAlteracaoOrcamentaria",
                &T::FquantidadeRegistrosFonteRecursosCreditoAdicionalAlteracaoOrcamentaria),
        Integer("quantidadeRegistrosProjetoAtividadeAlteracaoOrcamentaria",
                &T::FquantidadeRegistrosProjetoAtividadeAlteracaoOrcamentaria),
        Integer("quantidadeRegistrosPublicidadeAlteracaoOrcamentaria",
                &T::FquantidadeRegistrosPublicidadeAlteracaoOrcamentaria),
        Integer("quantidadeRegistrosTemasTransversais", &T::FquantidadeRegistrosTemasTransversais),
        Integer("quantidadeRegistrosUnidadeOrcamentariaAlteracaoOrcamentaria",
                &T::FquantidadeRegistrosUnidadeOrcamentariaAlteracaoOrcamentaria),
        List("temasTransversais", &T::FtemasTransversaisArray),
        Integer("tipoTextoJuridico", &T::FtipoTextoJuridico),
        List("unidadesOrcamentarias", &T::FunidadesOrcamentariasArray)};
    return table;
}

void TLeiOrcamentariaAnualAlteracaoModelClass::Totalizar() {
    FquantidadeRegistrosAlteracaoOrcamentaria = FalteracoesOrcamentariasArray.qtd();
    FquantidadeRegistrosDocumentoAlteracaoOrcamentaria = FdocumentosArray.qtd();
    FquantidadeRegistrosFonteRecursosCreditoAdicionalAlteracaoOrcamentaria =
        FfontesRecursosArray.qtd();
    FquantidadeRegistrosProjetoAtividadeAlteracaoOrcamentaria = FprojetosAtividadesArray.qtd();
    FquantidadeRegistrosPublicidadeAlteracaoOrcamentaria = FpublicidadesArray.qtd();
    FquantidadeRegistrosTemasTransversais = FtemasTransversaisArray.qtd();
    FquantidadeRegistrosUnidadeOrcamentariaAlteracaoOrcamentaria =
        FunidadesOrcamentariasArray.qtd();
}

TEsfingeRetornoList TLeiOrcamentariaAnualAlteracaoController::Send(
    TRequestRef ARequest, TLeiOrcamentariaAnualAlteracaoModelClass* AModel) {
    static const std::string tag = "[TLeiOrcamentariaAnualAlteracaoController.Send]";
    try {
        if (!AModel)
            throw std::runtime_error("Dados invalidos.");
        for (auto& document : AModel->FdocumentosArray)
            TEsfingePackSender::CompleteDocuments(*document);
        AModel->Totalizar();
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{tag, e.what()}, Settings().ShowLogs);
        throw;
    }
    return TEsfingePackSender::Post(ARequest, kEndPoint, EsfingeDto::Serialise(*AModel), tag);
}

void TLeiOrcamentariaAnualAlteracaoController::doSend(THorseRequest& Req, THorseResponse& Res) {
    TEsfingePackSender::DocumentRoute<TLeiOrcamentariaAnualAlteracaoModelClass>(
        Req, Res, "[TLeiOrcamentariaAnualAlteracaoController.doSend]", kFixedText,
        &TLeiOrcamentariaAnualAlteracaoController::Send);
}

void TLeiOrcamentariaAnualAlteracaoController::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Post,
         TEsfingeConfigControllerClass::GetRootURL() + "/alteracaoorcamentaria/:codigoUG", doSend},
    });
}
