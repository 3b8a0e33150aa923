#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// Expense sub-elements: TI_SUBELEMENTO until 2024, the expense natures of TI_DESPESA from 2025.
struct TTiSubelemento : TModel<TTiSubelemento> {
    std::string Fdatamod;
    int Fexe_ano = kNullInt;
    std::string Fsub_descricao;
    std::string Fsub_elemento;
    std::string Fsub_subelemento;
    int Fusuario = kNullInt;
    std::string Fversao_estado;
    int Fcontrato_licitacao = kNullInt;
    std::string Fnatureza;

    static const TModelTable& ModelTable();
};

class TTiSubelementoDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTiSubelemento> getTiSubelemento(TRequestRef Req);
    TLookupResult<TTiSubelemento> getTiSubelemento(TRequestRef Req, const TQueryDict& AFilter);
};
