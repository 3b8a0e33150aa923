#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// The share of a parliamentary amendment given to one appropriation (CON_EMENDA_DOTACAO): the
// reduced code of an exercise and entity, its value and area of application (0 "Saúde" to 9
// "Outras Destinações"). dotacao and areaAplicacaoDesc are read, never written.
struct TConEmendaDotacao : TModel<TConEmendaDotacao> {
    int Farea_aplicacao = kNullInt;
    int Fdes_codreduzido = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_despesa = kNullInt;
    int Fid_emenda = kNullInt;
    std::string Fjustificativa;
    double Fvalor_dotacao = 0;
    std::string Fdotacao;
    std::string Farea_aplicacao_desc;

    static const TModelTable& ModelTable();
};

using TConEmendaDotacaoArrayList = TModelListOf<TConEmendaDotacao>;
inline constexpr const char* kConEmendaDotacaoArrayMember = "conEmendaDotacaoArray";
