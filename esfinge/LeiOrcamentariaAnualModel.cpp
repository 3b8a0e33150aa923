#include "esfinge/LeiOrcamentariaAnualModel.hpp"

namespace EsfingeLOA {

using namespace EsfingeDto;

const TEsfingeDtoTable<TAudienciasModelClass>& TAudienciasModelClass::Fields() {
    using T = TAudienciasModelClass;
    static const TEsfingeDtoTable<T> table = {
        DateText("dataPrimeiraConvocacao", &T::FdataPrimeiraConvocacao, true),
        DateText("dataAudiencia", &T::FdataAudiencia, true),
        String("localAudiencia", &T::FlocalAudiencia),
        Integer("tipoMeioComunicacao", &T::FtipoMeioComunicacao),
        String("nomeVeiculoComunicacao", &T::FnomeVeiculoComunicacao)};
    return table;
}

const TEsfingeDtoTable<TUnidadesOrcamentariasModelClass>& TUnidadesOrcamentariasModelClass::Fields() {
    using T = TUnidadesOrcamentariasModelClass;
    static const TEsfingeDtoTable<T> table = {
        Integer("codigoUnidadeGestora", &T::FcodigoUnidadeGestora),
        Integer("codigoUnidadeOrcamentaria", &T::FcodigoUnidadeOrcamentaria),
        String("descricaoUnidadeOrcamentaria", &T::FdescricaoUnidadeOrcamentaria)};
    return table;
}

const TEsfingeDtoTable<TPrevisaoReceitasModelClass>& TPrevisaoReceitasModelClass::Fields() {
    using T = TPrevisaoReceitasModelClass;
    static const TEsfingeDtoTable<T> table = {
        Integer("codigoUnidadeOrcamentaria", &T::FcodigoUnidadeOrcamentaria),
        Integer("tipoDeducaoReceita", &T::FtipoDeducaoReceita),
        Integer("codigoEspecificacaoReceita", &T::FcodigoEspecificacaoReceita),
        Integer("grupoDestinacaoRecursos", &T::FgrupoDestinacaoRecursos),
        Integer("especificacaoDestinacaoRecursos", &T::FespecificacaoDestinacaoRecursos),
        String("valorOrcado", &T::FvalorOrcado)};
    return table;
}

const TEsfingeDtoTable<TTemasTransversaisModelClass>& TTemasTransversaisModelClass::Fields() {
    using T = TTemasTransversaisModelClass;
    static const TEsfingeDtoTable<T> table = {String("marcador", &T::Fmarcador)};
    return table;
}

const TEsfingeDtoTable<TProjetosAtividadesModelClass>& TProjetosAtividadesModelClass::Fields() {
    using T = TProjetosAtividadesModelClass;
    static const TEsfingeDtoTable<T> table = {
        Integer("codigoAcao", &T::FcodigoAcao),
        Integer("funcao", &T::Ffuncao),
        Integer("subFuncao", &T::FsubFuncao),
        String("descricaoProjetos", &T::FdescricaoProjetos),
        String("descricaoAtividades", &T::FdescricaoAtividades),
        Integer("naturezaPoliticaPublica", &T::FnaturezaPoliticaPublica),
        List("temasTransversais", &T::FtemasTransversais)};
    return table;
}

const TEsfingeDtoTable<TFontesRecursosModelClass>& TFontesRecursosModelClass::Fields() {
    using T = TFontesRecursosModelClass;
    static const TEsfingeDtoTable<T> table = {
        Integer("anoOrcamento", &T::FanoOrcamento),
        Integer("tipoDotacao", &T::FtipoDotacao),
        Integer("codigoUnidadeOrcamentaria", &T::FcodigoUnidadeOrcamentaria),
        Integer("codigoAcao", &T::FcodigoAcao),
        Integer("categoriaEconomica", &T::FcategoriaEconomica),
        Integer("grupoNaturezaDespesa", &T::FgrupoNaturezaDespesa),
        Integer("modalidadeAplicacao", &T::FmodalidadeAplicacao),
        Integer("elemento", &T::Felemento),
        Integer("grupoDestinacaoRecursos", &T::FgrupoDestinacaoRecursos),
        Integer("especificacaoDestinacaoRecursos", &T::FespecificacaoDestinacaoRecursos),
        String("valorOrcado", &T::FvalorOrcado)};
    return table;
}

const TEsfingeDtoTable<TDocumentosModelClass>& TDocumentosModelClass::Fields() {
    using T = TDocumentosModelClass;
    static const TEsfingeDtoTable<T> table = {String("nomeArquivo", &T::FnomeArquivo),
                                              String("arquivo", &T::Farquivo)};
    return table;
}

const TEsfingeDtoTable<TLeiOrcamentariaAnualModelClass>& TLeiOrcamentariaAnualModelClass::Fields() {
    using T = TLeiOrcamentariaAnualModelClass;
    static const TEsfingeDtoTable<T> table = {
        String("numeroTextoJuridico", &T::FnumeroTextoJuridico),
        Integer("anoOrcamento", &T::FanoOrcamento),
        String("descricaoEmenta", &T::FdescricaoEmenta),
        DateText("dataEnvioLegislativo", &T::FdataEnvioLegislativo, true),
        String("numeroProtocoloLegislativo", &T::FnumeroProtocoloLegislativo),
        DateText("dataDevolucaoLegislativo", &T::FdataDevolucaoLegislativo, true),
        List("audiencias", &T::Faudiencias),
        List("unidadesOrcamentarias", &T::FunidadesOrcamentarias),
        List("previsaoReceitas", &T::FprevisaoReceitas),
        List("projetosAtividades", &T::FprojetosAtividades),
        List("fontesRecursos", &T::FfontesRecursos),
        List("documentos", &T::Fdocumentos),
        List("publicidades", &T::Fpublicidades),
        Integer("quantidadeRegistrosAudiencia", &T::FquantidadeRegistrosAudiencia),
        Integer("quantidadeRegistrosDocumentos", &T::FquantidadeRegistrosDocumentos),
        Integer("quantidadeRegistrosFonteRecursos", &T::FquantidadeRegistrosFonteRecursos),
        Integer("quantidadeRegistrosPrevisaoReceita", &T::FquantidadeRegistrosPrevisaoReceita),
        Integer("quantidadeRegistrosProjetoAtividade", &T::FquantidadeRegistrosProjetoAtividade),
        Integer("quantidadeRegistrosPublicidades", &T::FquantidadeRegistrosPublicidades),
        Integer("quantidadeRegistrosUnidadeOrcamentaria",
                &T::FquantidadeRegistrosUnidadeOrcamentaria),
        Integer("quantidadeRegistrosTemasTransversais", &T::FquantidadeRegistrosTemasTransversais)};
    return table;
}

void TLeiOrcamentariaAnualModelClass::Totalizar() {
    FquantidadeRegistrosAudiencia = Faudiencias.qtd();
    FquantidadeRegistrosDocumentos = Fdocumentos.qtd();
    FquantidadeRegistrosFonteRecursos = FfontesRecursos.qtd();
    FquantidadeRegistrosPrevisaoReceita = FprevisaoReceitas.qtd();
    FquantidadeRegistrosProjetoAtividade = FprojetosAtividades.qtd();
    FquantidadeRegistrosPublicidades = Fpublicidades.qtd();
    FquantidadeRegistrosUnidadeOrcamentaria = FunidadesOrcamentarias.qtd();
    FquantidadeRegistrosTemasTransversais = 0;
    for (const auto& project : FprojetosAtividades)
        FquantidadeRegistrosTemasTransversais += project->FtemasTransversais.qtd();
}

}  // namespace EsfingeLOA
