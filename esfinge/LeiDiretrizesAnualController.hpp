#pragma once
// The budget-guidelines law (LDO) of an exercise as the e-Sfinge receives it, and its sender:
// POST "planejamento/leidiretrizesanual/enviar". The sender has no route of its own: the LDO
// goes only through its assembler's GET.
#include <string>

#include "esfinge/EsfingeDto.hpp"
#include "esfinge/EsfingePackSender.hpp"
#include "esfinge/EsfingeRetorno.hpp"
#include "framework/RequestRef.hpp"

// The tree's child classes share their names with those of other documents: they live here.
namespace LeiDiretrizesAnual {

struct TAudienciasModelClass {
    TDateTime FdataAudiencia;
    TDateTime FdataPrimeiraConvocacao;
    std::string FlocalAudiencia;
    std::string FnomeVeiculoComunicacao;
    int FtipoMeioComunicacao = kNullInt;
    static const TEsfingeDtoTable<TAudienciasModelClass>& Fields();
};

struct TMetasPrioridadeModelClass {
    std::string FdescricaoUnidadeMedida;
    std::string FquantidadeUnidadePrevista;    // amount text
    std::string FvalorMetaFinanceiraPrevista;  // amount text
    static const TEsfingeDtoTable<TMetasPrioridadeModelClass>& Fields();
};

struct TAcoesModelClass {
    int FcodigoAcao = kNullInt;
    TEsfingeDtoList<TMetasPrioridadeModelClass> FmetasPrioridadeArray;
    int Fid_acao = kNullInt;  // the PPA_ACOES row: kept for its goals, not sent
    static const TEsfingeDtoTable<TAcoesModelClass>& Fields();
};

struct TMetasFiscaisModelClass {
    int FtipoMetaFiscal = kNullInt;
    int FanoMetaFiscal = kNullInt;
    std::string FvalorMetaFiscal;
    std::string FvalorConstanteMetaFiscal;
    std::string FvalorRealizadoAnosAnteriores;
    static const TEsfingeDtoTable<TMetasFiscaisModelClass>& Fields();
};

struct TAlienacoesModelClass {
    int FanoAlienacao = kNullInt;
    int FnumeroSequencial = kNullInt;
    std::string FdescricaoAlienacao;
    std::string FvalorAlienacao;
    std::string FnumeroLaudoAlienacao;  // always empty
    static const TEsfingeDtoTable<TAlienacoesModelClass>& Fields();
};

struct TAplicacoesAlienacoesModelClass {
    int FanoAplicacaoAlienacao = kNullInt;
    int FnumeroSequencial = kNullInt;
    std::string FdescricaoAplicacao;
    std::string FvalorAplicacao;
    static const TEsfingeDtoTable<TAplicacoesAlienacoesModelClass>& Fields();
};

struct TRenunciaReceitasAumentoDespesasModelClass {
    int FnumeroSequencial = kNullInt;
    std::string FdescricaoRenunciaAumentoDespesa;
    std::string FvalorRenunciaAumentoDespesa;
    static const TEsfingeDtoTable<TRenunciaReceitasAumentoDespesasModelClass>& Fields();
};

struct TCompensacaoRenunciaReceitaAumentoDespesasModelClass {
    std::string FdescricaoCompensacao;
    int FnumeroSequencial = kNullInt;
    std::string FvalorCompensacao;
    static const TEsfingeDtoTable<TCompensacaoRenunciaReceitaAumentoDespesasModelClass>& Fields();
};

struct TPassivoContingenteOutrosRiscosFiscaisModelClass {
    std::string FdescricaoPassivoContingente;
    int FtipoPassivoContingente = kNullInt;
    std::string FvalorPassivoContingente;
    static const TEsfingeDtoTable<TPassivoContingenteOutrosRiscosFiscaisModelClass>& Fields();
};

using TDocumentosModelClass = TEsfingeDocumentoDTO;

using TPublicidadesModelClass = TEsfingePublicidadeDTO;

struct TLeiDiretrizesAnualModelClass {
    std::string FnumeroTextoJuridico;
    int FanoLDO = kNullInt;
    std::string FdescricaoEmenta;
    TDateTime FdataEnvioLegislativo;
    std::string FnumeroProtocoloLegislativo;
    TDateTime FdataDevolucaoLegislativo;
    TEsfingeDtoList<TAudienciasModelClass> FaudienciasArray;
    TEsfingeDtoList<TAcoesModelClass> FacoesArray;
    TEsfingeDtoList<TMetasFiscaisModelClass> FmetasFiscaisArray;
    TEsfingeDtoList<TAlienacoesModelClass> FalienacoesArray;
    TEsfingeDtoList<TAplicacoesAlienacoesModelClass> FaplicacoesAlienacoesArray;
    TEsfingeDtoList<TRenunciaReceitasAumentoDespesasModelClass>
        FrenunciaReceitasAumentoDespesasArray;
    TEsfingeDtoList<TCompensacaoRenunciaReceitaAumentoDespesasModelClass>
        FcompensacaoRenunciaReceitaAumentoDespesasArray;
    TEsfingeDtoList<TPassivoContingenteOutrosRiscosFiscaisModelClass>
        FpassivoContingenteOutrosRiscosFiscaisArray;
    TEsfingeDtoList<TDocumentosModelClass> FdocumentosArray;
    TEsfingeDtoList<TPublicidadesModelClass> FpublicidadesArray;
    int FquantidadeRegistrosAcao = 0;
    int FquantidadeRegistrosAlienacaoAtivo = 0;
    int FquantidadeRegistrosAplicacaoAlienacaoAtivo = 0;
    int FquantidadeRegistrosAudiencia = 0;
    int FquantidadeRegistrosCompensacaoRenuncia = 0;
    int FquantidadeRegistrosDocumentos = 0;
    int FquantidadeRegistrosMetaFiscal = 0;
    int FquantidadeRegistrosMetaPrioridade = 0;
    int FquantidadeRegistrosPassivoContingente = 0;
    int FquantidadeRegistrosPublicidades = 0;
    int FquantidadeRegistrosRenunciaReceita = 0;
    int FidLei = 0;  // the LEI row: kept for the stamp, not sent
    static const TEsfingeDtoTable<TLeiDiretrizesAnualModelClass>& Fields();

    // The eleven counters from the tree (the goals summed over every action).
    void Totalizar();
};

}  // namespace LeiDiretrizesAnual

using LeiDiretrizesAnual::TLeiDiretrizesAnualModelClass;

class TLeiDiretrizesAnualController {
public:
    static constexpr const char* kEndPoint = "planejamento/leidiretrizesanual/enviar";

    // Completes the attached files from the repository, totals and posts the document
    // ("Dados invalidos." without one); the transport's results.
    static TEsfingeRetornoList Send(TRequestRef ARequest, TLeiDiretrizesAnualModelClass* AModel);
};
