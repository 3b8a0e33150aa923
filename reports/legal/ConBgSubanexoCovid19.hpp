#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A line of the COVID-19 sub-annex of the annual accounts (annex 5, CON_BG_SUBANEXO_COVID19):
// "id" is the layout line, and the ten amounts split the money by its origin (the totals are
// stored as sent). "linhaPai", "detalhado", "linhaFilha", "descricao" and "negrito" come from
// the layout and are never written.
struct TConBgSubanexoCovid19 : TModel<TConBgSubanexoCovid19> {
    int Fid = kNullInt;
    int Fexe_ano = kNullInt;
    int Fent_codigo = kNullInt;
    double Fvl_ap_financeiro = 0;
    double Fvl_aux_financeiro = 0;
    double Fvl_aux_financeiro2 = 0;
    double Fvl_rec_federal = 0;
    double Fvl_aux_cultura = 0;
    double Fvl_outros_recursos = 0;
    double Fvl_total_federal = 0;
    double Fvl_rec_estaduais = 0;
    double Fvl_rec_proprios = 0;
    double Fvl_total_geral = 0;
    int Flinha_pai = kNullInt;
    std::string Fdetalhado;
    std::string Flinha_filha;
    std::string Fdescricao;
    std::string Fnegrito;

    static const TModelTable& ModelTable();
};

// An action beside the COVID-19 sub-annex (CON_BG_SUBANEXO_COVID19_ACAO), numbered by "id"
// within exercise and entity. An action without "funcional" is not checked.
struct TConBgSubanexoCovid19Acao : TModel<TConBgSubanexoCovid19Acao> {
    int Fid = kNullInt;
    int Fexe_ano = kNullInt;
    int Fent_codigo = kNullInt;
    int Fac_codigo = kNullInt;
    std::string Ffuncional;
    int Ftipo_aplicacao = kNullInt;
    std::string Faplicacao;

    static const TModelTable& ModelTable();
};

using TConBgSubanexoCovid19sList = TModelListOf<TConBgSubanexoCovid19>;
inline constexpr const char* kConBgSubanexoCovid19sMember = "conBgSubanexoCovid19s";
using TConBgSubanexoCovid19AcaosList = TModelListOf<TConBgSubanexoCovid19Acao>;
inline constexpr const char* kConBgSubanexoCovid19AcaosMember = "conBgSubanexoCovid19Acaos";

// The lines and the actions saved together, and the combined view of both: the lines under
// "conBgSubanexoCovid19Itens" (each with an empty "paginacao" of its own), the actions under
// "conBgSubanexoCovid19Acao".
struct TConBgSubanexoCovid19ItensDetalhesLote : IJsonMarshal {
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TConBgSubanexoCovid19>> FConBgSubanexoCovid19Itens;
    std::vector<std::shared_ptr<TConBgSubanexoCovid19Acao>> FConBgSubanexoCovid19Acao;

    // The batch of a JSON object (absent or null members: none). Raises std::invalid_argument
    // for a member that is no list and for values that do not convert.
    static std::shared_ptr<TConBgSubanexoCovid19ItensDetalhesLote> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};
