#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// Types of financial movement of the exercise (TI_TIPO_MOVIMENTACAO_FINANCEIRA); the journal-note
// detail looks its type up here by "codigo". TIPO_SALDO: 'C' for the codes that begin with 2
// and for 102, 'D' for the others.
struct TTiTipoMovimentacaoFinanceira : TModel<TTiTipoMovimentacaoFinanceira> {
    int Fcodigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Ftmovf_codigo = kNullInt;
    std::string Ftmovf_descricao;
    std::string Ftipo_saldo;

    static const TModelTable& ModelTable();
};

class TTiTipoMovimentacaoFinanceiraDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTiTipoMovimentacaoFinanceira> getTiTipoMovimentacaoFinanceira(TRequestRef Req);
    TLookupResult<TTiTipoMovimentacaoFinanceira> getTiTipoMovimentacaoFinanceira(
        TRequestRef Req, const TQueryDict& AFilter);
};
