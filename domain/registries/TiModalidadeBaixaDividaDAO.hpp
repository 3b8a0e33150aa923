#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// Write-off modalities of debts of the exercise (TI_MODALIDADE_BAIXA_DIVIDA); the journal-note
// detail looks its modality up here by "codigo".
struct TTiModalidadeBaixaDivida : TModel<TTiModalidadeBaixaDivida> {
    int Fcodigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fmbda_codigo = kNullInt;
    std::string Fmbda_descricao;

    static const TModelTable& ModelTable();
};

class TTiModalidadeBaixaDividaDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTiModalidadeBaixaDivida> getTiModalidadeBaixaDivida(TRequestRef Req);
    TLookupResult<TTiModalidadeBaixaDivida> getTiModalidadeBaixaDivida(TRequestRef Req,
                                                                       const TQueryDict& AFilter);
};
