#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// What is left to liquidate of one restos commitment, per funding source, as the database's
// procedure SP_CON_LIQUIDACAO_RESTOS gives it.
struct TSpConLiquidacaorestos : TModel<TSpConLiquidacaorestos> {
    double Faliquidar = 0;
    double Fanulado = 0;
    double Fanul_liq = 0;
    std::string Fdescricao;
    int Fdesdobramento = kNullInt;
    int Fexe_ano = kNullInt;
    int Ffonte = kNullInt;
    double Fliquidado = 0;
    double Fliq_valor = 0;
    double Fvalor = 0;

    static const TModelTable& ModelTable();
};

class TSpConLiquidacaoRestosDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    // Query "idempenho" (the restos commitment, above 0) and "liqNumero" (the liquidation),
    // both required and read before the commitment is checked.
    TLookupResult<TSpConLiquidacaorestos> getSpConLiquidacaoRestos(TRequestRef Req);
};
