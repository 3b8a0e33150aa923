#pragma once
// The alteration of the multi-year plan as the e-Sfinge receives it (flat: programmes, actions,
// goals, markers and goal periods side by side, each with its kind of change), and its sender:
// POST "planejamento/alteracaoplanoplurianual/enviar", the body as serialised.
#include <string>

#include "esfinge/EsfingeDto.hpp"
#include "esfinge/EsfingePackSender.hpp"
#include "esfinge/EsfingeRetorno.hpp"
#include "framework/RequestRef.hpp"

class THorseRequest;
class THorseResponse;

struct TAlteracoesProgramasModelClass {
    int FcodigoPrograma = kNullInt;
    std::string FdescricaoObjetivo;
    std::string FdescricaoPrograma;
    std::string FindicativoFonteFinanciamentoFiscal;
    std::string FindicativoFonteFinanciamentoSeguridadeSocial;
    int FtipoAtualizacao = kNullInt;
    std::string FvalorGlobalPrograma;
    static const TEsfingeDtoTable<TAlteracoesProgramasModelClass>& Fields();
};

struct TAlteracoesAcaoModelClass {
    int FtipoAtualizacao = kNullInt;
    int FcodigoAcao = kNullInt;
    int FcodigoPrograma = kNullInt;
    int Ffuncao = kNullInt;
    int FsubFuncao = kNullInt;
    std::string FdescricaoAcao;
    std::string Finiciativa;
    std::string FobjetivoEspecificoAcao;
    std::string FprodutoAcao;
    std::string FvalorGlobalAcao;
    int FnaturezaPoliticaPublica = kNullInt;
    int FcodigoUnidadeGestoraResponsavel = kNullInt;
    static const TEsfingeDtoTable<TAlteracoesAcaoModelClass>& Fields();
};

struct TAlteracoesMetaFisicaAcaoModelClass {
    int FcodigoAcao = kNullInt;
    std::string FdescricaoMeta;
    std::string FdescricaoUnidadeMedida;
    std::string FmetaCumulativa;
    std::string FmetaFinalPretendida;
    int FtipoAtualizacao = kNullInt;
    int FtipoMeta = kNullInt;
    std::string FvalorInicialApurado;
    static const TEsfingeDtoTable<TAlteracoesMetaFisicaAcaoModelClass>& Fields();
};

struct TAlteracoesMetaTransversalModelClass {
    int FanoInicioPPA = kNullInt;
    int FcodigoAcao = kNullInt;
    std::string Fmarcador;
    int FtipoAtualizacao = kNullInt;
    static const TEsfingeDtoTable<TAlteracoesMetaTransversalModelClass>& Fields();
};

struct TAlteracoesPeriodoMetaFisicaAcaoModelClass {
    int FanoAcao = kNullInt;
    int FanoInicioPPA = kNullInt;
    int FcodigoAcao = kNullInt;
    std::string FdescricaoUnidadeMedida;
    std::string FquantidadeMeta;
    std::string FtipoAtualizacao;  // the kind of change as decimal text
    std::string FvalorMeta;
    static const TEsfingeDtoTable<TAlteracoesPeriodoMetaFisicaAcaoModelClass>& Fields();
};

// The law's publications; the date goes as its day number (0 for none).
struct TAlteracoesPublicidadesModelClass {
    TDateTime FdataPublicacao;
    std::string FnomeVeiculoComunicacao;
    int FnumeroSequencial = kNullInt;
    int FtipoMeioComunicacao = kNullInt;
    std::string FurlPublicidade;
    static const TEsfingeDtoTable<TAlteracoesPublicidadesModelClass>& Fields();
};

using TAlteracoesDocumentosModelClass = TEsfingeDocumentoDTO;

struct TPlanoPluriAnualAlteracaoModelClass {
    TEsfingeDtoList<TAlteracoesAcaoModelClass> FalteracoesAcaoArray;
    TEsfingeDtoList<TAlteracoesDocumentosModelClass> FalteracoesDocumentosArray;
    TEsfingeDtoList<TAlteracoesMetaFisicaAcaoModelClass> FalteracoesMetaFisicaAcaoArray;
    TEsfingeDtoList<TAlteracoesMetaTransversalModelClass> FalteracoesMetaTransversalArray;
    TEsfingeDtoList<TAlteracoesPeriodoMetaFisicaAcaoModelClass>
        FalteracoesPeriodoMetaFisicaAcaoArray;
    TEsfingeDtoList<TAlteracoesProgramasModelClass> FalteracoesProgramasArray;
    TEsfingeDtoList<TAlteracoesPublicidadesModelClass> FalteracoesPublicidadesArray;
    int FanoInicioPPA = kNullInt;
    std::string FdescricaoEmenta;
    std::string FnumeroTextoJuridico;
    int FquantidadeRegistrosAlteracaoAcao = 0;
    int FquantidadeRegistrosAlteracaoDocumentos = 0;
    int FquantidadeRegistrosAlteracaoMetaFisicaAcao = 0;
    int FquantidadeRegistrosAlteracaoPrograma = 0;
    int FquantidadeRegistrosAlteracaoPublicidades = 0;
    int FquantidadeRegistrosAudiencia = 0;  // the document has no hearings
    int FquantidadeRegistrosMarcadorMetasTransversal = 0;
    int FquantidadeRegistrosPeriodosMetasFisicasAcoes = 0;
    int Fid_lei = 0;          // the altering law's row, not sent (the error log's record)
    int Fano_lei = kNullInt;  // not sent
    static const TEsfingeDtoTable<TPlanoPluriAnualAlteracaoModelClass>& Fields();

    void Totalizar();
};

class TPlanoPluriAnualAlteracaoController {
public:
    static constexpr const char* kEndPoint = "planejamento/alteracaoplanoplurianual/enviar";
    static constexpr const char* kFixedText =
        "Não foi possível enviar o plano pluri anual para o sistema Esfinge";

    // Completes the law's file from the repository ("O Arquivo informado não é válido" when it
    // is missing), totals and posts the document ("Dados invalidos." without one).
    static TEsfingeRetornoList Send(TRequestRef ARequest,
                                    TPlanoPluriAnualAlteracaoModelClass* AModel);
    static void doSend(THorseRequest& Req, THorseResponse& Res);
    // POST "api/v2/torvane/esfinge/planoPluriAnualAlteracao/:codigoUG".
    static void Registry();
};
