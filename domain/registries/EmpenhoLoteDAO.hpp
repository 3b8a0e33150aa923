#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// The payroll system's integration lots (IPC_LOTE of system 3) that became commitments of the
// entity: one row per lot and creditor with the total of the lot's dotation items that match
// the commitments' funding sources.
struct TEmpenhoLote : TModel<TEmpenhoLote> {
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    std::string Fcdlote;
    std::string Fcre_nome;
    double Fvalor = 0;

    static const TModelTable& ModelTable();
};

class TEmpenhoLoteDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TEmpenhoLote> getEmpenhoLote(TRequestRef Req);
    // The base query of the search, with the request's exercise and entity in its text as
    // bound parameters :EXE_ANO and :ENT_CODIGO.
    std::string getSQLBase(TRequestRef Req);
};
