#pragma once
// One alteration of the annual budget law (the additional-credit decrees of one decree group and
// kind) as the e-Sfinge receives it, and its sender: POST
// "planejamento/alteracaoorcamentaria/enviar".
#include <string>

#include "esfinge/EsfingeDto.hpp"
#include "esfinge/EsfingePackSender.hpp"
#include "esfinge/EsfingeRetorno.hpp"
#include "framework/RequestRef.hpp"

class THorseRequest;
class THorseResponse;

// The items of the document; their names are those of the service's sections, which other
// documents use for other shapes, hence the namespace.
namespace LoaAlteracao {

struct TAlteracoesOrcamentariasModelClass {
    int FcategoriaEconomica = kNullInt;
    int FcodigoAcao = kNullInt;
    int Felemento = kNullInt;
    int FespecificacaoFontesRecursos = kNullInt;
    int FgrupoFontesRecursos = kNullInt;
    int FgrupoNaturezaDespesa = kNullInt;
    int FmodalidadeAplicacao = kNullInt;
    int FtipoAlteracao = kNullInt;
    int FunidadeOrcamentaria = kNullInt;
    std::string FvalorAlteracao;  // amount text ("1234.50")
    static const TEsfingeDtoTable<TAlteracoesOrcamentariasModelClass>& Fields();
};

using TDocumentosModelClass = TEsfingeDocumentoDTO;

struct TFontesRecursosModelClass {
    int FcodigoFonteRecursos = kNullInt;
    std::string FvalorFonteRecurso;  // amount text
    static const TEsfingeDtoTable<TFontesRecursosModelClass>& Fields();
};

struct TProjetosAtividadesModelClass {
    int FcodigoAcao = kNullInt;
    std::string FdescricaoAtividades;
    std::string FdescricaoProjetos;
    int Ffuncao = kNullInt;
    int FnaturezaPoliticaPublica = kNullInt;
    int FsubFuncao = kNullInt;
    static const TEsfingeDtoTable<TProjetosAtividadesModelClass>& Fields();
};

using TPublicidadesModelClass = TEsfingePublicidadeDTO;

struct TTemasTransversaisModelClass {
    int FcodigoAcao = kNullInt;
    std::string Fmarcador;
    int FtipoAtualizacao = kNullInt;
    static const TEsfingeDtoTable<TTemasTransversaisModelClass>& Fields();
};

struct TUnidadesOrcamentariasModelClass {
    int FcodigoUnidadeGestora = kNullInt;
    int FcodigoUnidadeOrcamentaria = kNullInt;
    std::string FdescricaoUnidadeOrcamentaria;
    static const TEsfingeDtoTable<TUnidadesOrcamentariasModelClass>& Fields();
};

}  // namespace LoaAlteracao

struct TLeiOrcamentariaAnualAlteracaoModelClass {
    TEsfingeDtoList<LoaAlteracao::TAlteracoesOrcamentariasModelClass> FalteracoesOrcamentariasArray;
    int FanoOrcamento = kNullInt;
    TDateTime FdataLeiAutorizativa;
    std::string FdescricaoEmenta;
    TEsfingeDtoList<LoaAlteracao::TDocumentosModelClass> FdocumentosArray;
    TEsfingeDtoList<LoaAlteracao::TFontesRecursosModelClass> FfontesRecursosArray;
    std::string FindicativoLeiOriginal;
    std::string FnumeroLeiAutorizativa;
    std::string FnumeroTextoJuridico;
    TEsfingeDtoList<LoaAlteracao::TProjetosAtividadesModelClass> FprojetosAtividadesArray;
    TEsfingeDtoList<LoaAlteracao::TPublicidadesModelClass> FpublicidadesArray;
    int FquantidadeRegistrosAlteracaoOrcamentaria = 0;
    int FquantidadeRegistrosDocumentoAlteracaoOrcamentaria = 0;
    int FquantidadeRegistrosFonteRecursosCreditoAdicionalAlteracaoOrcamentaria = 0;
    int FquantidadeRegistrosProjetoAtividadeAlteracaoOrcamentaria = 0;
    int FquantidadeRegistrosPublicidadeAlteracaoOrcamentaria = 0;
    int FquantidadeRegistrosTemasTransversais = 0;
    int FquantidadeRegistrosUnidadeOrcamentariaAlteracaoOrcamentaria = 0;
    TEsfingeDtoList<LoaAlteracao::TTemasTransversaisModelClass> FtemasTransversaisArray;
    int FtipoTextoJuridico = kNullInt;  // 5 or 1: the decrees' kind
    TEsfingeDtoList<LoaAlteracao::TUnidadesOrcamentariasModelClass> FunidadesOrcamentariasArray;
    // Not sent: the decree group (stamp, error log, protocol texts) and the competência month.
    int Fndecreto2 = 0;
    int Fmes_mes = 0;
    static const TEsfingeDtoTable<TLeiOrcamentariaAnualAlteracaoModelClass>& Fields();

    void Totalizar();
};

class TLeiOrcamentariaAnualAlteracaoController {
public:
    static constexpr const char* kEndPoint = "planejamento/alteracaoorcamentaria/enviar";
    static constexpr const char* kFixedText =
        "Não foi possível enviar a alteração orçamentária para o sistema Esfinge";

    // Completes the attached files, totals and posts the document ("Dados invalidos." without
    // one); the transport's results.
    static TEsfingeRetornoList Send(TRequestRef ARequest,
                                    TLeiOrcamentariaAnualAlteracaoModelClass* AModel);
    static void doSend(THorseRequest& Req, THorseResponse& Res);
    // POST "api/v2/torvane/esfinge/alteracaoorcamentaria/:codigoUG"; the route list does not
    // serve it (the document goes only through its job).
    static void Registry();
};
