#pragma once
#include <string>

#include "framework/ModelList.hpp"

// One filter widget of a report's filter screen, as SP_RELATORIOS_FILTROS gives it. The
// members follow the order of the answer's JSON.
struct TSpRelatoriosFiltros : TModel<TSpRelatoriosFiltros> {
    std::string Ffiltro;
    std::string Ffiltro_check;
    int Ffil_codigo = kNullInt;
    std::string Ffil_descricao;
    int Ffil_ordem = kNullInt;
    int Fgrupo = kNullInt;
    int Fid = kNullInt;
    std::string Frel_descricao;
    std::string Fsistema;
    int Ftag_relatorio = kNullInt;
    std::string Fversao_estado;
    std::string Fdescricao_grupo;

    static const TModelTable& ModelTable();
};

using TSpRelatoriosFiltrossList = TModelListOf<TSpRelatoriosFiltros>;
inline constexpr const char* kSpRelatoriosFiltrossMember = "spRelatoriosFiltross";
