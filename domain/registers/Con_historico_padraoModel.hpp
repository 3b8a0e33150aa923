#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A standard description (CON_HISTORICO_PADRAO): a ready-made description text classed by the
// kind of operation it serves (HIP_TIPO_HISTORICO, see HistoricoTipoDescricaoSql). Codes
// number the whole table. "hipTipoDescricao" is the kind's caption, read by the list only.
struct TConHistoricoPadrao : TModel<TConHistoricoPadrao> {
    std::string Fdatamod;
    int Fhip_codigo = kNullInt;
    std::string Fhip_descricao;
    int Fhip_tipo_historico = kNullInt;
    std::string Fhip_tipo_descricao;
    int Fusuario = kNullInt;

    static const TModelTable& ModelTable();
};

using TConHistoricoPadraosList = TModelListOf<TConHistoricoPadrao>;
inline constexpr const char* kConHistoricoPadraosMember = "conHistoricoPadraos";

// The caption of the kind in AColumn (1 "Despesa Orçamentária" ... 7 "Conciliação Bancária"),
// an empty text for any other code or none: one CASE over the fixed list.
std::string HistoricoTipoDescricaoSql(const std::string& AColumn);
