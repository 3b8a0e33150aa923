#pragma once
// The annual budget law (LOA) as the e-Sfinge receives it: the law with its hearings, budget
// units, revenue forecasts, projects and activities (with their cross-cutting themes),
// appropriations by funding source, its PDF and its publications. Every date goes out as ISO
// text, a zero date as "". The item classes share their names with items of other planning
// documents, hence their own namespace.
#include <string>

#include "esfinge/EsfingeDto.hpp"
#include "esfinge/EsfingePackSender.hpp"

namespace EsfingeLOA {

struct TAudienciasModelClass {
    TDateTime FdataPrimeiraConvocacao;
    TDateTime FdataAudiencia;
    std::string FlocalAudiencia;
    int FtipoMeioComunicacao = kNullInt;
    std::string FnomeVeiculoComunicacao;
    static const TEsfingeDtoTable<TAudienciasModelClass>& Fields();
};

struct TUnidadesOrcamentariasModelClass {
    int FcodigoUnidadeGestora = kNullInt;
    int FcodigoUnidadeOrcamentaria = kNullInt;
    std::string FdescricaoUnidadeOrcamentaria;
    static const TEsfingeDtoTable<TUnidadesOrcamentariasModelClass>& Fields();
};

struct TPrevisaoReceitasModelClass {
    int FcodigoUnidadeOrcamentaria = kNullInt;
    int FtipoDeducaoReceita = kNullInt;
    int FcodigoEspecificacaoReceita = kNullInt;
    int FgrupoDestinacaoRecursos = kNullInt;
    int FespecificacaoDestinacaoRecursos = kNullInt;
    std::string FvalorOrcado;  // amount text ("1234.50")
    static const TEsfingeDtoTable<TPrevisaoReceitasModelClass>& Fields();
};

struct TTemasTransversaisModelClass {
    std::string Fmarcador;
    static const TEsfingeDtoTable<TTemasTransversaisModelClass>& Fields();
};

struct TProjetosAtividadesModelClass {
    int FcodigoAcao = kNullInt;
    int Ffuncao = kNullInt;
    int FsubFuncao = kNullInt;
    std::string FdescricaoProjetos;
    std::string FdescricaoAtividades;
    int FnaturezaPoliticaPublica = kNullInt;
    TEsfingeDtoList<TTemasTransversaisModelClass> FtemasTransversais;
    int Fid_acao = kNullInt;  // PPA_ACOES.ID, the key of the themes; not sent
    static const TEsfingeDtoTable<TProjetosAtividadesModelClass>& Fields();
};

struct TFontesRecursosModelClass {
    int FanoOrcamento = kNullInt;
    int FtipoDotacao = kNullInt;
    int FcodigoUnidadeOrcamentaria = kNullInt;
    int FcodigoAcao = kNullInt;
    int FcategoriaEconomica = kNullInt;
    int FgrupoNaturezaDespesa = kNullInt;
    int FmodalidadeAplicacao = kNullInt;
    int Felemento = kNullInt;
    int FgrupoDestinacaoRecursos = kNullInt;
    int FespecificacaoDestinacaoRecursos = kNullInt;
    std::string FvalorOrcado;
    static const TEsfingeDtoTable<TFontesRecursosModelClass>& Fields();
};

struct TDocumentosModelClass {
    std::string FnomeArquivo;
    std::string Farquivo;  // Base64; the sender fills an empty one from the repository
    static const TEsfingeDtoTable<TDocumentosModelClass>& Fields();
};

using TPublicidadesModelClass = TEsfingePublicidadeDTO;

struct TLeiOrcamentariaAnualModelClass {
    std::string FnumeroTextoJuridico;  // "<number>/<year>"
    int FanoOrcamento = kNullInt;
    std::string FdescricaoEmenta;
    TDateTime FdataEnvioLegislativo;
    std::string FnumeroProtocoloLegislativo;
    TDateTime FdataDevolucaoLegislativo;
    TEsfingeDtoList<TAudienciasModelClass> Faudiencias;
    TEsfingeDtoList<TUnidadesOrcamentariasModelClass> FunidadesOrcamentarias;
    TEsfingeDtoList<TPrevisaoReceitasModelClass> FprevisaoReceitas;
    TEsfingeDtoList<TProjetosAtividadesModelClass> FprojetosAtividades;
    TEsfingeDtoList<TFontesRecursosModelClass> FfontesRecursos;
    TEsfingeDtoList<TDocumentosModelClass> Fdocumentos;
    TEsfingeDtoList<TPublicidadesModelClass> Fpublicidades;
    int FquantidadeRegistrosAudiencia = 0;
    int FquantidadeRegistrosDocumentos = 0;
    int FquantidadeRegistrosFonteRecursos = 0;
    int FquantidadeRegistrosPrevisaoReceita = 0;
    int FquantidadeRegistrosProjetoAtividade = 0;
    int FquantidadeRegistrosPublicidades = 0;
    int FquantidadeRegistrosUnidadeOrcamentaria = 0;
    int FquantidadeRegistrosTemasTransversais = 0;  // the themes of every project
    int Fid_lei = kNullInt;  // CON_LEIS_AUTORIZATIVAS.ID, for the error log; not sent
    static const TEsfingeDtoTable<TLeiOrcamentariaAnualModelClass>& Fields();

    void Totalizar();
};

}  // namespace EsfingeLOA

using EsfingeLOA::TLeiOrcamentariaAnualModelClass;
