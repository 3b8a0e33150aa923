#include "esfinge/GestaoFiscalDTOController.hpp"

#include <stdexcept>

#include "esfinge/EsfingePackSender.hpp"

const TEsfingeDtoTable<TComponentesFiscaisModelClass>& TComponentesFiscaisModelClass::Fields() {
    using T = TComponentesFiscaisModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        Integer("codigoComponente", &T::FcodigoComponente),
        String("valorComponente", &T::FvalorComponente)};
    return table;
}

const TEsfingeDtoTable<TPublicidadesModelClass>& TPublicidadesModelClass::Fields() {
    using T = TPublicidadesModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        DateText("dataPublicacao", &T::FdataPublicacao, false),
        String("descricaoVeiculoComunicacao", &T::FdescricaoVeiculoComunicacao),
        Integer("tipoMeioComunicacao", &T::FtipoMeioComunicacao),
        Integer("tipoRelatorioFiscal", &T::FtipoRelatorioFiscal),
        String("urlPublicidade", &T::FurlPublicidade)};
    return table;
}

const TEsfingeDtoTable<TGestaoFiscalDTOModelClass>& TGestaoFiscalDTOModelClass::Fields() {
    using T = TGestaoFiscalDTOModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        Integer("ano", &T::Fano),
        Integer("bimestre", &T::Fbimestre),
        List("componentesFiscais", &T::FcomponentesFiscaisArray),
        List("publicidades", &T::FpublicidadesArray),
        Integer("quantidadeRegistrosComponenteFiscal", &T::FquantidadeRegistrosComponenteFiscal),
        Integer("quantidadeRegistrosPublicidadeRelatorioFiscal",
                &T::FquantidadeRegistrosPublicidadeRelatorioFiscal)};
    return table;
}

void TGestaoFiscalDTOModelClass::Totalizar() {
    FquantidadeRegistrosComponenteFiscal = FcomponentesFiscaisArray.qtd();
    FquantidadeRegistrosPublicidadeRelatorioFiscal = FpublicidadesArray.qtd();
}

TEsfingeRetornoList TGestaoFiscalDTOController::Send(TRequestRef ARequest,
                                                     TGestaoFiscalDTOModelClass* AModel) {
    static const std::string tag = "[TGestaoFiscalDTOController.Send]";
    if (!AModel)
        throw std::runtime_error("Dados inválidos.");
    AModel->Totalizar();
    return TEsfingePackSender::Post(ARequest, kEndPoint, EsfingeDto::Serialise(*AModel), tag);
}
