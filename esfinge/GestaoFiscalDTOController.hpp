#pragma once
// One fiscal-management record (bimester, LRF component values, report publications) as the
// e-Sfinge receives it, and its sender: POST "/gestaofiscal/enviar".
#include <string>

#include "esfinge/EsfingeDto.hpp"
#include "esfinge/EsfingeRetorno.hpp"
#include "framework/RequestRef.hpp"

struct TComponentesFiscaisModelClass {
    int FcodigoComponente = kNullInt;
    std::string FvalorComponente;  // amount text ("1500.00")
    static const TEsfingeDtoTable<TComponentesFiscaisModelClass>& Fields();
};

struct TPublicidadesModelClass {
    TDateTime FdataPublicacao;
    std::string FdescricaoVeiculoComunicacao;
    int FtipoMeioComunicacao = kNullInt;
    int FtipoRelatorioFiscal = kNullInt;
    std::string FurlPublicidade;
    static const TEsfingeDtoTable<TPublicidadesModelClass>& Fields();
};

struct TGestaoFiscalDTOModelClass {
    int Fano = kNullInt;
    int Fbimestre = kNullInt;
    TEsfingeDtoList<TComponentesFiscaisModelClass> FcomponentesFiscaisArray;
    TEsfingeDtoList<TPublicidadesModelClass> FpublicidadesArray;
    int FquantidadeRegistrosComponenteFiscal = 0;
    int FquantidadeRegistrosPublicidadeRelatorioFiscal = 0;
    int Fid = 0;  // the record's id: kept for the stamp, not sent
    static const TEsfingeDtoTable<TGestaoFiscalDTOModelClass>& Fields();

    void Totalizar();
};

class TGestaoFiscalDTOController {
public:
    static constexpr const char* kEndPoint = "/gestaofiscal/enviar";

    // Posts the document ("Dados inválidos." without one) and gives the transport's results.
    static TEsfingeRetornoList Send(TRequestRef ARequest, TGestaoFiscalDTOModelClass* AModel);
};
