#pragma once
// The achieved physical goals of the multi-year plan as the e-Sfinge receives them, and their
// sender: POST "planejamento/metafisicarealizada/enviar".
#include <string>

#include "esfinge/EsfingeDto.hpp"
#include "esfinge/EsfingeRetorno.hpp"
#include "framework/RequestRef.hpp"

class THorseRequest;
class THorseResponse;

struct TMetasFisicas {
    int FCodigoAcao = kNullInt;
    std::string FDescricaoUnidadeMedida;
    std::string FQuantidadeUnidadeMedida;  // amount text ("12.50")
    int FTipoAcao = kNullInt;
    static const TEsfingeDtoTable<TMetasFisicas>& Fields();
};

struct TMetasFisicasRealizadasModel {
    int FAnoInicioPPA = kNullInt;
    int FAnoRealizacao = kNullInt;
    TEsfingeDtoList<TMetasFisicas> FMetasFisicasRealizadas;
    int FQuantidadeRegistrosMetasFisicasRealizadas = 0;
    static const TEsfingeDtoTable<TMetasFisicasRealizadasModel>& Fields();

    void Totalizar();
};

class TMetasFisicasRealizadaslController {
public:
    static constexpr const char* kEndPoint = "planejamento/metafisicarealizada/enviar";
    static constexpr const char* kFixedText =
        "Não foi possível enviar o plano pluri anual para o sistema Esfinge";

    // Posts the document ("Dados invalidos." without one) and gives the transport's results.
    static TEsfingeRetornoList Send(TRequestRef ARequest, TMetasFisicasRealizadasModel* AModel);
    static void doSend(THorseRequest& Req, THorseResponse& Res);
    // POST "api/v2/torvane/esfinge/planoPluriAnual/metasFisicasRealizadas/:codigoUG".
    static void Registry();
};
