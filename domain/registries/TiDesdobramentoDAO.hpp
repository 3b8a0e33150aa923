#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// Breakdowns of the expense sub-elements (TI_DESDOBRAMENTO) with their unit.
struct TTiDesdobramento : TModel<TTiDesdobramento> {
    std::string Fdatamod;
    std::string Fdesd_descricao;
    std::string Fdesd_desdobramento;
    std::string Fdesd_elemento;
    std::string Fdesd_subelemento;
    int Fdesd_unid_med = kNullInt;
    int Fusuario = kNullInt;
    std::string Funmed_descricao;

    static const TModelTable& ModelTable();
};

class TTiDesdobramentoDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTiDesdobramento> getTidesdobramento(TRequestRef Req);
};
