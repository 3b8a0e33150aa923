#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// Types of pension expense (TI_TIPO_DESP_PREV_REALIZADA).
struct TTiTipoDespPrevRealizada : TModel<TTiTipoDespPrevRealizada> {
    int Fcdtipodespesa = kNullInt;
    std::string Fnmtipodespesa;

    static const TModelTable& ModelTable();
};

class TTiTipoDespPrevRealizadaDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTiTipoDespPrevRealizada> getTiTipoDespPrevRealizada(TRequestRef Req);
    TLookupResult<TTiTipoDespPrevRealizada> getTiTipoDespPrevRealizada(TRequestRef Req,
                                                                       const TQueryDict& AFilter);
};
