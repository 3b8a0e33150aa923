/*
 * Declares one calendar event and its list alias.
 */
#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// CON_EVENTOS_CALENDARIO: Calendar events of an entity.
struct TConEventosCalendarioModelClass : TModel<TConEventosCalendarioModelClass> {
    int Fent_codigo = kNullInt;
    std::string Ftitulo;
    // Held as text, like Fdt_final; the field table marks both as dates, and empty is their
    // initial state.
    std::string Fdt_inicio;
    std::string Fdt_final;
    int Fusuario = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;

    static const TModelTable& ModelTable();
};

using TConEventosCalendarioArrayListClass = TModelList<TConEventosCalendarioModelClass>;
