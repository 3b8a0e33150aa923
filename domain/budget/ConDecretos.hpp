#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A decree of additional credit (CON_DECRETOS): DEC_TIPO 1 to 11 combines the kind of credit
// (supplementary 1, 4, 8, 9; special 2, 5, 6, 7; extraordinary 3, 10, 11) with the source of
// its resources. DEC_NDECRETO is its number within the exercise (given by the save), NDECRETO2
// its official number, DEC_NLEI its law. ENT_CODIGO2 is the entity whose appropriations the
// reduction lines lower (ENT_CODIGO when none). DECRETO_DESCRICAO, ENTIDADEREDUCAO,
// TIPO_CREDITO, TIPO_DECRETO and DESCRICAO_COMUNICACAO are computed by the lists.
struct TConDecretos : TModel<TConDecretos> {
    std::string Farq_repositorio;
    int Fcdeventocontabil = kNullInt;
    int Fconv_ano = kNullInt;
    int Fconv_numero = kNullInt;
    std::string Fdatamod;
    std::string Fdata_publicacao;
    std::string Fdec_data;
    int Fdec_dia = kNullInt;
    int Fdec_ndecreto = kNullInt;
    int Fdec_nlei = kNullInt;
    int Fdec_tipo = kNullInt;
    double Fdec_valor = 0;
    int Fent_codigo = kNullInt;
    int Fent_codigo2 = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid_convenio = kNullInt;
    int Fid_lei = kNullInt;
    std::string Fjustificativa;
    int Flvr_lanc_orc2 = kNullInt;
    int Flvr_razao_orc = kNullInt;
    int Fmes_mes = kNullInt;
    int Fnclvr_lcto = kNullInt;
    int Fnclvr_lcto2 = kNullInt;
    int Fndecreto2 = kNullInt;
    std::string Fprotocolo;
    std::string Fprotocolo2;
    int Fseq_arquivo = kNullInt;
    int Fusuario = kNullInt;
    std::string Fveic_comunicacao;
    std::string Fdecreto_descricao;
    int Fid = kNullInt;
    std::string Fentidadereducao;
    std::string Fconv_objetivo;
    std::string Ftipo_credito;
    std::string Ftipo_decreto;
    int Fid_remessa = kNullInt;
    int Fid_tipo_comunicacao = kNullInt;
    std::string Furl;
    std::string Fdescricao_comunicacao;

    static const TModelTable& ModelTable();
};

// One supplement line of a decree (CON_DECRETO_SUP): SUP_VALOR raises the appropriation
// SUP_CODRED; CONSOME_MARGEM 1 counts it against the law's margin. SUP_NLANC numbers the lines
// within exercise and entity. fonte, fonte_stn and total_estimativa are working values of the
// validation (the source keys of the appropriation and the revenue estimate still free) and
// never travel in JSON; DOTACAO and DES_CARACTERIZACAO are computed by the line list.
struct TConDecretoSup : TModel<TConDecretoSup> {
    int Fconsome_margem = kNullInt;
    std::string Fdatamod;
    int Fdec_ndecreto = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_decreto = kNullInt;
    int Flvr_razao_orc = kNullInt;
    int Fmes_mes = kNullInt;
    int Fnclvr_lcto = kNullInt;
    int Fsup_codred = kNullInt;
    std::string Fsup_data;
    int Fsup_dia = kNullInt;
    int Fsup_nlanc = kNullInt;
    double Fsup_valor = 0;
    int Ftipo_decreto = kNullInt;
    int Fusuario = kNullInt;
    std::string Ffonte_stn;
    std::string Ffonte;
    double Ftotal_estimativa = 0;
    std::string Fdotacao;
    std::string Fdes_caracterizacao;

    static const TModelTable& ModelTable();
};

// One reduction line of a decree (CON_DECRETO_RED), stored under the decree's reducing entity:
// SUP_VALOR lowers the appropriation SUP_CODRED. The table keeps no margin mark: the list
// gives consomeMargem 0.
struct TConDecretoRed : TModel<TConDecretoRed> {
    std::string Fdatamod;
    int Fdec_ndecreto = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_decreto = kNullInt;
    int Flvr_razao_orc = kNullInt;
    int Fmes_mes = kNullInt;
    int Fnclvr_lcto = kNullInt;
    int Fsup_codred = kNullInt;
    std::string Fsup_data;
    int Fsup_dia = kNullInt;
    int Fsup_nlanc = kNullInt;
    double Fsup_valor = 0;
    int Ftipo_decreto = kNullInt;
    int Fusuario = kNullInt;
    std::string Ffonte_stn;
    std::string Ffonte;
    int Fconsome_margem = kNullInt;
    std::string Fdotacao;
    std::string Fdes_caracterizacao;

    static const TModelTable& ModelTable();
};

// A decree with its lines ("conDecretoSup", "conDecretoRed"): the body of a save, the answer of
// the detail. As a search list it runs over the supplement lines.
struct TCondecretosDetalhe : TConDecretos, IModelSearchList {
    std::vector<std::shared_ptr<TConDecretoSup>> FConDecretoSup;
    std::vector<std::shared_ptr<TConDecretoRed>> FConDecretoRed;
    TPaginacao Fpaginacao;

    // The decree's members and its lines of a JSON object; absent or null arrays give no lines,
    // null items are left out. Raises std::invalid_argument for values that do not convert.
    static std::shared_ptr<TCondecretosDetalhe> FromJson(const TJson& AJson);

    // Append one new empty line; give its index.
    int addDecretoSup();
    int addDecretoRed();
    void clearDecretoSup() { FConDecretoSup.clear(); }
    void clearDecretoRed() { FConDecretoRed.clear(); }

    std::shared_ptr<TModelBase> Model(int Aindex) const override;
    int Count() const override { return static_cast<int>(FConDecretoSup.size()); }
    int TotalPage() const override { return Fpaginacao.Ftotal > 0 ? Fpaginacao.Ftotal : 1; }

    TJson Marshal() const override;
};

// A batch change of the publication data of decrees ("condecretosLote"), as the "-decretolotes"
// job binds it from the stored request.
struct TCondecretossDetalhesLote : TModel<TCondecretossDetalhesLote> {
    std::vector<std::shared_ptr<TCondecretosDetalhe>> FCondecretosLote;
    TPaginacao Fpaginacao;

    static std::shared_ptr<TCondecretossDetalhesLote> FromJson(const TJson& AJson);
    int addCondecretosLote();
    void clearCondecretosLote() { FCondecretosLote.clear(); }

    static const TModelTable& ModelTable();
    TJson Marshal() const override;
};

using TConDecretossList = TModelListOf<TConDecretos>;
using TConDecretoSupsList = TModelListOf<TConDecretoSup>;
using TConDecretoRedsList = TModelListOf<TConDecretoRed>;
inline constexpr const char* kConDecretossMember = "conDecretoss";
inline constexpr const char* kConDecretoSupsMember = "conDecretoSups";
inline constexpr const char* kConDecretoRedsMember = "conDecretoReds";
