#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A public work of CON_OBRA: what it is, where it lies, when it started, its nature and type,
// the contract that covers it and its stage. Works are numbered within their year (OBRA_NUMERO)
// across every entity; the ID is the database's.
//
// Integer members start at 0, so that a body that leaves one out is told from one that sends
// null (the binder's no-value integer): the checks of a save treat the two apart. The last
// members but three (obra_tipo_descricao, descricao_natureza) are read only.
struct TConObra : TModel<TConObra> {
    int Fcont_ano = 0;
    std::string Fcont_numero;
    int Fcont_tipo = 0;
    std::string Fdatamod;
    std::string Fempop_codigo;
    int Fent_codigo = 0;
    int Fexe_ano = 0;
    int Fid = 0;
    int Fobra_anoinicio = 0;
    std::string Fobra_bairro;
    std::string Fobra_complemento;
    std::string Fobra_descricao;
    std::string Fobra_detnatureza;
    std::string Fobra_endereco;
    double Fobra_latitude_final = 0;
    double Fobra_latitude_inicial = 0;
    std::string Fobra_lat_graus_final;
    std::string Fobra_lat_min_final;
    std::string Fobra_lat_seg_final;
    std::string Fobra_lat_hor_final;
    std::string Fobra_lat_graus_inicial;
    std::string Fobra_lat_min_inicial;
    std::string Fobra_lat_seg_inicial;
    std::string Fobra_lat_hor_inicial;
    std::string Fobra_lhorizonte_final;
    std::string Fobra_lhorizonte_inicial;
    std::string Fobra_lohorizonte_final;
    std::string Fobra_lohorizonte_inicial;
    double Fobra_longitude_final = 0;
    double Fobra_longitude_inicial = 0;
    std::string Fobra_long_graus_final;
    std::string Fobra_long_min_final;
    std::string Fobra_long_seg_final;
    std::string Fobra_long_hor_final;
    std::string Fobra_long_graus_inicial;
    std::string Fobra_long_min_inicial;
    std::string Fobra_long_seg_inicial;
    std::string Fobra_long_hor_inicial;
    int Fobra_mesinicio = 0;
    std::string Fobra_natureza;
    int Fobra_numero = 0;
    int Fobra_prazoconclusao = 0;
    int Fobra_tipo = 0;
    std::string Fobra_tipo_execucao;
    int Fobra_unid_medida = 0;
    int Forg_codigo = 0;
    int Fqtd_unid_medida = 0;
    int Ftce_codigo = 0;
    std::string Ftipo_servico_engenharia;
    int Fusuario = 0;
    std::string Fobra_tipo_descricao;
    std::string Fdescricao_natureza;
    int Fid_contrato = 0;
    std::string Fobra_etapa;
    std::string Fobra_dataconclusao;  // "dd/mm/yyyy"
    int Fobra_percconclusao = 0;

    static const TModelTable& ModelTable();
};

using TConObrasList = TModelListOf<TConObra>;
inline constexpr const char* kConObrasMember = "conObras";
