#pragma once
#include <string>

#include "framework/ModelList.hpp"

// A spending line of the internal controller's queries: the month's and the year's figures.
struct TControladorConsultas : TModel<TControladorConsultas> {
    std::string Fcodigo;
    std::string Fdescricao;
    int Fgrupo = kNullInt;
    double Fliquidado_ate_mes = 0;
    double Fliquidado_mes = 0;
    int FID = kNullInt;

    static const TModelTable& ModelTable();
};

// A revenue line of the internal controller's queries.
struct TControladorConsultasRec : TModel<TControladorConsultasRec> {
    std::string Fcodigo_formatado;
    std::string Freo_descricao;
    double Fvalor = 0;

    static const TModelTable& ModelTable();
};

using TControladorConsultasArrayList = TModelListOf<TControladorConsultas>;
using TControladorConsultasRecArrayList = TModelListOf<TControladorConsultasRec>;
inline constexpr const char* kControladorConsultasMember = "controladorConsultasArray";
inline constexpr const char* kControladorConsultasRecMember = "controladorConsultasRecArray";
