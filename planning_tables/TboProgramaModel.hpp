#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// TBO_PROGRAMA: Government programmes of the budget and of the multi-year plan, one row per
// programme and exercise.
struct TTboProgramaModelClass : TModel<TTboProgramaModelClass> {
    int Fpro_codigo = kNullInt;
    std::string Fpro_programa;
    std::string Fpro_descricao;
    std::string Fpro_objetivo;
    int Fexe_ano = kNullInt;
    int Fpro_mes = kNullInt;
    int Fano_criacao = kNullInt;
    int Fusuario = kNullInt;
    std::string Fdatamod;
    std::string Fprog_denominacao;
    int Forg_codigo = kNullInt;
    std::string Fprog_publico;
    std::string Fprog_justificativa;
    int Fprog_tipo = kNullInt;
    int Fent_codigo = kNullInt;
    int Fma_codigo = kNullInt;
    std::string Fprog_datai;
    std::string Fprog_dataf;
    int Fprog_htemporal = kNullInt;
    int Fpublico_alvo = kNullInt;
    int Fid_orgao = kNullInt;

    static const TModelTable& ModelTable();
};

using TTboProgramaArrayListClass = TModelList<TTboProgramaModelClass>;
