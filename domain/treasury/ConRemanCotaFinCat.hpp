#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// One item of a reallocation of financial quotas (CON_REMAN_COTA_FIN_CAT): tipo "S" supplements
// the category by valor, any other tipo reduces it. The save gives it its reallocation's
// number, entity, exercise and ID (idRemanejamento); catDescricao and naturezaDespesa are
// filled by the list only.
struct TConRemanCotaFinCat : TModel<TConRemanCotaFinCat> {
    int Fcat_codreduzido = kNullInt;
    int Fcodigo = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_remanejamento = kNullInt;
    std::string Ftipo;
    double Fvalor = 0;
    std::string Fcat_descricao;
    std::string Fnatureza_despesa;

    static const TModelTable& ModelTable();
};

using TConRemanCotaFinCatsList = TModelListOf<TConRemanCotaFinCat>;
inline constexpr const char* kConRemanCotaFinCatsMember = "conRemanCotaFinCats";
