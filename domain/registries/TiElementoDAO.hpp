#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// Expense elements (TI_ELEMENTO) of the exercise and state version.
struct TTiElemento : TModel<TTiElemento> {
    std::string Felde_codigo;
    std::string Felde_descricao;
    int Fexe_ano = kNullInt;
    std::string Fversao_estado;

    static const TModelTable& ModelTable();
};

class TTiElementoDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTiElemento> getTiElemento(TRequestRef Req);
};
