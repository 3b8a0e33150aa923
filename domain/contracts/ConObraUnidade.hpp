#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A budget unit that takes part in a public work (CON_OBRA_UNIDADE): the organ/unit row of
// TBO_ORGAO (id_orgao) with its codes and organ year. The last three members are read only.
struct TConObraUnidade : TModel<TConObraUnidade> {
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_obra = kNullInt;
    int Fid_orgao = kNullInt;
    int Fobra_num = kNullInt;
    int Forg_ano = kNullInt;
    std::string Forg_orgao;
    std::string Forg_unidade;
    std::string Forg_descricao;
    std::string Fobra_descricao;
    std::string Fobra_tipo;

    static const TModelTable& ModelTable();
};

using TConObraUnidadesList = TModelListOf<TConObraUnidade>;
inline constexpr const char* kConObraUnidadesMember = "conObraUnidades";
