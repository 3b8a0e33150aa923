#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// An engineer's role in a public work (CON_OBRA_ENGENHEIRO): the engineer of the register
// CON_ENGENHEIRO (obr_eng_codigo), the role (1 Fiscal, 2 Responsável Técnico, 3 Projetista),
// its period and ART number; numbered within the work (sequencia). The members from eng_codigo
// on are read only.
struct TConObraEngenheiro : TModel<TConObraEngenheiro> {
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_obra = kNullInt;
    int Fobra_numero = kNullInt;
    int Fobr_eng_codigo = kNullInt;
    std::string Fobr_eng_data_fim;     // "dd/mm/yyyy"
    std::string Fobr_eng_data_inicio;  // "dd/mm/yyyy"
    int Fobr_eng_tipo = kNullInt;
    std::string Fobr_num_art;
    int Fsequencia = kNullInt;
    int Feng_codigo = kNullInt;
    std::string Feng_cpf;
    std::string Feng_nome;
    std::string Feng_regcrea;
    std::string Fobr_eng_tipo_descricao;

    static const TModelTable& ModelTable();
};

using TConObraEngenheirosList = TModelListOf<TConObraEngenheiro>;
inline constexpr const char* kConObraEngenheirosMember = "conObraEngenheiros";
