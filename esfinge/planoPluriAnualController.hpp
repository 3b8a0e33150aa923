#pragma once
// The multi-year plan (PPA) as the e-Sfinge receives it, and its sender: POST
// "planejamento/planoplurianual/enviar", every "\/" of the body posted as a plain "/".
#include <string>

#include "esfinge/EsfingeDto.hpp"
#include "esfinge/EsfingePackSender.hpp"
#include "esfinge/EsfingeRetorno.hpp"
#include "framework/RequestRef.hpp"

class THorseRequest;
class THorseResponse;

// The document's parts; the fiscal-management document has classes of the same names.
namespace PlanoPluriAnualDTO {

struct TAudienciasModelClass {
    TDateTime FdataAudiencia;
    TDateTime FdataPrimeiraConvocacao;
    std::string FlocalAudiencia;
    std::string FnomeVeiculoComunicacao;
    int FtipoMeioComunicacao = kNullInt;
    static const TEsfingeDtoTable<TAudienciasModelClass>& Fields();
};

struct TTemasTransversaisModelClass {
    std::string Fmarcador;
    static const TEsfingeDtoTable<TTemasTransversaisModelClass>& Fields();
};

struct TPeriodoMetaFisicaAcaoModelClass {
    int FanoAcao = kNullInt;
    std::string FquantidadeMeta;  // amount text
    std::string FvalorMeta;       // amount text
    static const TEsfingeDtoTable<TPeriodoMetaFisicaAcaoModelClass>& Fields();
};

struct TMetasFisicasAcoesModelClass {
    std::string FdescricaoMeta;
    std::string FdescricaoUnidadeMedida;
    std::string FmetaCumulativa;
    std::string FmetaFinalPretendida;
    TEsfingeDtoList<TPeriodoMetaFisicaAcaoModelClass> FperiodoMetaFisicaAcao;
    int FtipoMeta = kNullInt;
    std::string FvalorInicialApurado;
    static const TEsfingeDtoTable<TMetasFisicasAcoesModelClass>& Fields();
};

struct TAcoesModelClass {
    int FcodigoAcao = kNullInt;
    int FcodigoUnidadeGestoraResponsavel = kNullInt;
    std::string FdescricaoAcao;
    int Ffuncao = kNullInt;
    std::string Finiciativa;
    TEsfingeDtoList<TMetasFisicasAcoesModelClass> FmetasFisicasAcoes;
    int FnaturezaPoliticaPublica = kNullInt;
    std::string FobjetivoEspecificoAcao;
    std::string FprodutoAcao;
    int FsubFuncao = kNullInt;
    TEsfingeDtoList<TTemasTransversaisModelClass> FtemasTransversais;
    std::string FvalorGlobalAcao;
    int FidAcao = kNullInt;  // the action's row, not sent
    static const TEsfingeDtoTable<TAcoesModelClass>& Fields();
};

struct TProgramasModelClass {
    TEsfingeDtoList<TAcoesModelClass> Facoes;
    int FcodigoPrograma = kNullInt;
    std::string FdescricaoObjetivo;
    std::string FdescricaoPrograma;
    std::string FindicativoFonteFinanciamentoFiscal;
    std::string FindicativoFonteFinanciamentoSeguridadeSocial;
    std::string FvalorGlobalPrograma;
    static const TEsfingeDtoTable<TProgramasModelClass>& Fields();
};

using TPublicidadesModelClass = TEsfingePublicidadeDTO;

}  // namespace PlanoPluriAnualDTO

struct TPlanoPluriAnualModelClass {
    int FanoFimPPA = kNullInt;
    int FanoInicioPPA = kNullInt;
    TEsfingeDtoList<PlanoPluriAnualDTO::TAudienciasModelClass> Faudiencias;
    TDateTime FdataDevolucaoExecutivo;
    TDateTime FdataEnvioLegislativo;
    std::string FdescricaoEmenta;
    TEsfingeDtoList<TEsfingeDocumentoDTO> Fdocumentos;
    std::string FnumeroProtocoloLegislativo;
    std::string FnumeroTextoJuridico;
    TEsfingeDtoList<PlanoPluriAnualDTO::TProgramasModelClass> Fprogramas;
    TEsfingeDtoList<PlanoPluriAnualDTO::TPublicidadesModelClass> Fpublicidades;
    int FquantidadeRegistrosAcoes = 0;
    int FquantidadeRegistrosAudiencia = 0;
    int FquantidadeRegistrosDocumentos = 0;
    int FquantidadeRegistrosMetasFisicasAcoes = 0;
    int FquantidadeRegistrosPeriodosMetasFisicasAcoes = 0;
    int FquantidadeRegistrosPrograma = 0;
    int FquantidadeRegistrosPublicidades = 0;
    int FquantidadeRegistrosTemasTransversais = 0;
    static const TEsfingeDtoTable<TPlanoPluriAnualModelClass>& Fields();

    // Each counter from the records of its kind in the whole tree.
    void Totalizar();
};

class TplanoPluriAnualController {
public:
    static constexpr const char* kEndPoint = "planejamento/planoplurianual/enviar";
    static constexpr const char* kFixedText =
        "Não foi possível enviar o plano pluri anual para o sistema Esfinge";

    // Completes the law's files from the repository ("Arquivo PDF não encontrado para a Lei
    // <number/year>" when one is missing), totals and posts the document ("Dados invalidos."
    // without one); the transport's results.
    static TEsfingeRetornoList Send(TRequestRef ARequest, TPlanoPluriAnualModelClass* AModel);
    static void doSend(THorseRequest& Req, THorseResponse& Res);
    // POST "api/v2/torvane/esfinge/planoPluriAnual/:codigoUG".
    static void Registry();
};
