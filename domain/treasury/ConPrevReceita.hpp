#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A revenue forecast entry of CON_PREV_RECEITA: a budget revenue (idReceita, the ID of its
// TBO_RECEITA row) expected on preData, numbered by preNlanc within entity and exercise. It is
// open while preDataRealizada is empty and realised once it holds the day the revenue came in.
// reoDescricao and rubrica (the revenue's classification code) are filled by the list only.
struct TConPrevReceita : TModel<TConPrevReceita> {
    std::string Fdatamod;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    std::string Fpre_data;
    std::string Fpre_data_realizada;
    int Fpre_dia = kNullInt;
    int Fpre_mes = kNullInt;
    int Fpre_nlanc = kNullInt;
    double Fpre_valor = 0;
    int Freo_codigo = kNullInt;
    int Fusuario = kNullInt;
    std::string Freo_descricao;
    std::string Frubrica;
    int Fid_receita = kNullInt;

    static const TModelTable& ModelTable();
};

using TConPrevReceitasList = TModelListOf<TConPrevReceita>;
inline constexpr const char* kConPrevReceitasMember = "conPrevReceitas";
