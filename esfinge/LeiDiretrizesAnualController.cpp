#include "esfinge/LeiDiretrizesAnualController.hpp"

#include <stdexcept>

#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"

namespace LeiDiretrizesAnual {

using namespace EsfingeDto;

const TEsfingeDtoTable<TAudienciasModelClass>& TAudienciasModelClass::Fields() {
    using T = TAudienciasModelClass;
    static const TEsfingeDtoTable<T> table = {
        DateText("dataAudiencia", &T::FdataAudiencia, true),
        DateText("dataPrimeiraConvocacao", &T::FdataPrimeiraConvocacao, true),
        String("localAudiencia", &T::FlocalAudiencia),
        String("nomeVeiculoComunicacao", &T::FnomeVeiculoComunicacao),
        Integer("tipoMeioComunicacao", &T::FtipoMeioComunicacao)};
    return table;
}

const TEsfingeDtoTable<TMetasPrioridadeModelClass>& TMetasPrioridadeModelClass::Fields() {
    using T = TMetasPrioridadeModelClass;
    static const TEsfingeDtoTable<T> table = {
        String("descricaoUnidadeMedida", &T::FdescricaoUnidadeMedida),
        String("quantidadeUnidadePrevista", &T::FquantidadeUnidadePrevista),
        String("valorMetaFinanceiraPrevista", &T::FvalorMetaFinanceiraPrevista)};
    return table;
}

const TEsfingeDtoTable<TAcoesModelClass>& TAcoesModelClass::Fields() {
    using T = TAcoesModelClass;
    static const TEsfingeDtoTable<T> table = {Integer("codigoAcao", &T::FcodigoAcao),
                                              List("metasPrioridade", &T::FmetasPrioridadeArray)};
    return table;
}

const TEsfingeDtoTable<TMetasFiscaisModelClass>& TMetasFiscaisModelClass::Fields() {
    using T = TMetasFiscaisModelClass;
    static const TEsfingeDtoTable<T> table = {
        Integer("tipoMetaFiscal", &T::FtipoMetaFiscal),
        Integer("anoMetaFiscal", &T::FanoMetaFiscal),
        String("valorMetaFiscal", &T::FvalorMetaFiscal),
        String("valorConstanteMetaFiscal", &T::FvalorConstanteMetaFiscal),
        String("valorRealizadoAnosAnteriores", &T::FvalorRealizadoAnosAnteriores)};
    return table;
}

const TEsfingeDtoTable<TAlienacoesModelClass>& TAlienacoesModelClass::Fields() {
    using T = TAlienacoesModelClass;
    static const TEsfingeDtoTable<T> table = {
        Integer("anoAlienacao", &T::FanoAlienacao),
        Integer("numeroSequencial", &T::FnumeroSequencial),
        String("descricaoAlienacao", &T::FdescricaoAlienacao),
        String("valorAlienacao", &T::FvalorAlienacao),
        String("numeroLaudoAlienacao", &T::FnumeroLaudoAlienacao)};
    return table;
}

const TEsfingeDtoTable<TAplicacoesAlienacoesModelClass>& TAplicacoesAlienacoesModelClass::Fields() {
    using T = TAplicacoesAlienacoesModelClass;
    static const TEsfingeDtoTable<T> table = {
        Integer("anoAplicacaoAlienacao", &T::FanoAplicacaoAlienacao),
        Integer("numeroSequencial", &T::FnumeroSequencial),
        String("descricaoAplicacao", &T::FdescricaoAplicacao),
        String("valorAplicacao", &T::FvalorAplicacao)};
    return table;
}

const TEsfingeDtoTable<TRenunciaReceitasAumentoDespesasModelClass>&
TRenunciaReceitasAumentoDespesasModelClass::Fields() {
    using T = TRenunciaReceitasAumentoDespesasModelClass;
    static const TEsfingeDtoTable<T> table = {
        Integer("numeroSequencial", &T::FnumeroSequencial),
        String("descricaoRenunciaAumentoDespesa", &T::FdescricaoRenunciaAumentoDespesa),
        String("valorRenunciaAumentoDespesa", &T::FvalorRenunciaAumentoDespesa)};
    return table;
}

const TEsfingeDtoTable<TCompensacaoRenunciaReceitaAumentoDespesasModelClass>&
TCompensacaoRenunciaReceitaAumentoDespesasModelClass::Fields() {
    using T = TCompensacaoRenunciaReceitaAumentoDespesasModelClass;
    static const TEsfingeDtoTable<T> table = {
        String("descricaoCompensacao", &T::FdescricaoCompensacao),
        Integer("numeroSequencial", &T::FnumeroSequencial),
        String("valorCompensacao", &T::FvalorCompensacao)};
    return table;
}

const TEsfingeDtoTable<TPassivoContingenteOutrosRiscosFiscaisModelClass>&
TPassivoContingenteOutrosRiscosFiscaisModelClass::Fields() {
    using T = TPassivoContingenteOutrosRiscosFiscaisModelClass;
    static const TEsfingeDtoTable<T> table = {
        String("descricaoPassivoContingente", &T::FdescricaoPassivoContingente),
        Integer("tipoPassivoContingente", &T::FtipoPassivoContingente),
        String("valorPassivoContingente", &T::FvalorPassivoContingente)};
    return table;
}

const TEsfingeDtoTable<TLeiDiretrizesAnualModelClass>& TLeiDiretrizesAnualModelClass::Fields() {
    using T = TLeiDiretrizesAnualModelClass;
    static const TEsfingeDtoTable<T> table = {
        String("numeroTextoJuridico", &T::FnumeroTextoJuridico),
        Integer("anoLDO", &T::FanoLDO),
        String("descricaoEmenta", &T::FdescricaoEmenta),
        DateText("dataEnvioLegislativo", &T::FdataEnvioLegislativo, true),
        String("numeroProtocoloLegislativo", &T::FnumeroProtocoloLegislativo),
        DateText("dataDevolucaoLegislativo", &T::FdataDevolucaoLegislativo, true),
        List("audiencias", &T::FaudienciasArray),
        List("acoes", &T::FacoesArray),
        List("metasFiscais", &T::FmetasFiscaisArray),
        List("alienacoes", &T::FalienacoesArray),
        List("aplicacoesAlienacoes", &T::FaplicacoesAlienacoesArray),
        List("renunciaReceitasAumentoDespesas", &T::FrenunciaReceitasAumentoDespesasArray),
        List("compensacaoRenunciaReceitaAumentoDespesas",
             &T::FcompensacaoRenunciaReceitaAumentoDespesasArray),
        List("passivoContingenteOutrosRiscosFiscais",
             &T::FpassivoContingenteOutrosRiscosFiscaisArray),
        List("documentos", &T::FdocumentosArray),
        List("publicidades", &T::FpublicidadesArray),
        Integer("quantidadeRegistrosAcao", &T::FquantidadeRegistrosAcao),
        Integer("quantidadeRegistrosAlienacaoAtivo", &T::FquantidadeRegistrosAlienacaoAtivo),
        Integer("quantidadeRegistrosAplicacaoAlienacaoAtivo",
                &T::FquantidadeRegistrosAplicacaoAlienacaoAtivo),
        Integer("quantidadeRegistrosAudiencia", &T::FquantidadeRegistrosAudiencia),
        Integer("quantidadeRegistrosCompensacaoRenuncia",
                &T::FquantidadeRegistrosCompensacaoRenuncia),
        Integer("quantidadeRegistrosDocumentos", &T::FquantidadeRegistrosDocumentos),
        Integer("quantidadeRegistrosMetaFiscal", &T::FquantidadeRegistrosMetaFiscal),
        Integer("quantidadeRegistrosMetaPrioridade", &T::FquantidadeRegistrosMetaPrioridade),
        Integer("quantidadeRegistrosPassivoContingente",
                &T::FquantidadeRegistrosPassivoContingente),
        Integer("quantidadeRegistrosPublicidades", &T::FquantidadeRegistrosPublicidades),
        Integer("quantidadeRegistrosRenunciaReceita", &T::FquantidadeRegistrosRenunciaReceita)};
    return table;
}

void TLeiDiretrizesAnualModelClass::Totalizar() {
    FquantidadeRegistrosAcao = FacoesArray.qtd();
    FquantidadeRegistrosAlienacaoAtivo = FalienacoesArray.qtd();
    FquantidadeRegistrosAplicacaoAlienacaoAtivo = FaplicacoesAlienacoesArray.qtd();
    FquantidadeRegistrosAudiencia = FaudienciasArray.qtd();
    FquantidadeRegistrosCompensacaoRenuncia = FcompensacaoRenunciaReceitaAumentoDespesasArray.qtd();
    FquantidadeRegistrosDocumentos = FdocumentosArray.qtd();
    FquantidadeRegistrosMetaFiscal = FmetasFiscaisArray.qtd();
    FquantidadeRegistrosMetaPrioridade = 0;
    for (const auto& action : FacoesArray)
        FquantidadeRegistrosMetaPrioridade += action->FmetasPrioridadeArray.qtd();
    FquantidadeRegistrosPassivoContingente = FpassivoContingenteOutrosRiscosFiscaisArray.qtd();
    FquantidadeRegistrosPublicidades = FpublicidadesArray.qtd();
    FquantidadeRegistrosRenunciaReceita = FrenunciaReceitasAumentoDespesasArray.qtd();
}

}  // namespace LeiDiretrizesAnual

TEsfingeRetornoList TLeiDiretrizesAnualController::Send(TRequestRef ARequest,
                                                        TLeiDiretrizesAnualModelClass* AModel) {
    static const std::string tag = "[TLeiDiretrizesAnualController.Send]";
    std::string body;
    try {
        if (!AModel)
            throw std::runtime_error("Dados invalidos.");
        for (auto& document : AModel->FdocumentosArray)
            TEsfingePackSender::CompleteDocuments(*document);
        AModel->Totalizar();
        body = EsfingeDto::Serialise(*AModel);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{tag, e.what()}, Settings().ShowLogs);
        throw;
    }
    // The post logs its own failures under the same tag.
    return TEsfingePackSender::Post(ARequest, kEndPoint, body, tag);
}
