#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// The accounts offered to the extra-budget annulment notes and expense-process covers: the
// interference accounts, the extra-budget accounts or the entity's bank accounts, as the
// report's tag says.
struct TTiClassificacaoExtra : TModel<TTiClassificacaoExtra> {
    std::string Fpnl_codigo_formatado;
    int Fpnl_codreduzido = kNullInt;
    std::string Fpnl_descricao;

    static const TModelTable& ModelTable();
};

class TTiClassificacaoExtraDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    // Query "tagrelatorio" (required). Accounts deactivated before the end of the request's
    // month are left out.
    TLookupResult<TTiClassificacaoExtra> getTiClassificacaoExtra(TRequestRef Req);
};
