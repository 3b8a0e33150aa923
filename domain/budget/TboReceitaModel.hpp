#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// One revenue forecast of an entity's budget (TBO_RECEITA): its revenue code in parts, the
// forecast and the monthly estimates, the values of four years, what was collected and annulled
// and the marks of the legal reports. Users and the sources know it by its reduced code, unique
// within exercise and entity; ID is the row's own number. RUBRICA, REO_DESCRICAO_FORMATADA,
// TIPO_ALIENACAO_BENS and RECEITA_DIVIDA are computed by the list.
struct TTboReceita : TModel<TTboReceita> {
    int Fcdeventocontabil = kNullInt;
    int Fcip_imposto = kNullInt;
    std::string Fdatamod;
    std::string Fdata_legislacao;
    int Fentidade_externa_importada = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Flvr_lancto_orcamentario = kNullInt;
    int Fnclvr_lcto = kNullInt;
    std::string Fprotocolo;
    std::string Freo_alinea;
    std::string Freo_anal;
    double Freo_ano1 = 0;
    double Freo_ano2 = 0;
    double Freo_ano3 = 0;
    double Freo_ano4 = 0;
    std::string Freo_calc_fundef;
    std::string Freo_calc_saude;
    std::string Freo_camara;
    std::string Freo_cateconomica;
    int Freo_codespeficacao = kNullInt;
    int Freo_codreduzido = kNullInt;
    std::string Freo_datamodificacao;
    std::string Freo_deducao;
    int Freo_deducao_pasep = kNullInt;
    std::string Freo_descricao;
    std::string Freo_det5;
    std::string Freo_det6;
    std::string Freo_educacao;
    double Freo_educacao_percentual = 0;
    double Freo_estmes1 = 0;
    double Freo_estmes10 = 0;
    double Freo_estmes11 = 0;
    double Freo_estmes12 = 0;
    double Freo_estmes2 = 0;
    double Freo_estmes3 = 0;
    double Freo_estmes4 = 0;
    double Freo_estmes5 = 0;
    double Freo_estmes6 = 0;
    double Freo_estmes7 = 0;
    double Freo_estmes8 = 0;
    double Freo_estmes9 = 0;
    std::string Freo_fonte;
    double Freo_fundef_percentual = 0;
    int Freo_grp_seguridade = kNullInt;
    std::string Freo_legislacao;
    int Freo_nivel = kNullInt;
    std::string Freo_pasep;
    std::string Freo_redutor;
    std::string Freo_rendas;
    std::string Freo_rubrica;
    double Freo_saude_percentual = 0;
    std::string Freo_subalinea;
    std::string Freo_subalinea1;
    std::string Freo_subalinea2;
    std::string Freo_subfonte;
    std::string Freo_usuario;
    double Freo_valor_anulado = 0;
    double Freo_valor_arrec = 0;
    double Freo_valor_prev = 0;
    int Fusuario = kNullInt;
    std::string Frubrica;
    std::string Freo_descricao_formatada;
    std::string Ftipo_alienacao_bens;
    std::string Freceita_divida;

    static const TModelTable& ModelTable();
};

// One funding source of a revenue (TBO_RECEITA_FONTE): its share in percent, the forecast
// share and value, and the national (STN) code of the source. The reads of a bank account's
// sources add the account, the source's descriptions and the value that falls to it.
struct TTboReceitaFonte : TModel<TTboReceitaFonte> {
    int Fdesdobramento_fonte = kNullInt;
    std::string Fdestrec_codigo;
    int Fdresp_codigo = kNullInt;
    int Fdrgrp_codigo = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Ffonte_iduso = kNullInt;
    int Ffonte_recursos = kNullInt;
    int Fid = kNullInt;
    double Fperc_fonte = 0;
    double Fperc_fonte_previsto = 0;
    int Freo_codreduzido = kNullInt;
    double Fvalor_prev = 0;
    std::string Fversao_estado_fonte;
    int Fcoc_codigo = kNullInt;
    std::string Fdescricao;
    std::string Fdesc_desdobramento;
    std::string Fcodigo;
    std::string Ffonte_stn;
    double Fvalor_fonte = 0;
    std::string Fcoc_descricao;
    int Fpnl_codreduzido = kNullInt;

    static const TModelTable& ModelTable();
};

// A revenue with its sources ("fontes"): the body of the save and its answer. As a search list
// it runs over the sources.
struct TTboReceitaDetalhe : TTboReceita, IModelSearchList {
    std::vector<std::shared_ptr<TTboReceitaFonte>> Ffontes;
    TPaginacao Fpaginacao;

    // The revenue's members and its sources of a JSON object; an absent or null "fontes" gives
    // none. Raises std::invalid_argument for values that do not convert ("fontes" that is no
    // array among them).
    static std::shared_ptr<TTboReceitaDetalhe> FromJson(const TJson& AJson);

    // Appends a new empty source; gives its index.
    int addFontes();

    std::shared_ptr<TModelBase> Model(int Aindex) const override;
    int Count() const override { return static_cast<int>(Ffontes.size()); }
    int TotalPage() const override { return Fpaginacao.Ftotal > 0 ? Fpaginacao.Ftotal : 1; }

    TJson Marshal() const override;
};

using TTboReceitasList = TModelListOf<TTboReceita>;
using TTboReceitaFontesList = TModelListOf<TTboReceitaFonte>;
inline constexpr const char* kTboReceitasMember = "tboReceitas";
inline constexpr const char* kTboReceitaFontesMember = "tboReceitaFontes";
