#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// The commitments made on price-registration minutes (bidding modality 99) above 70000, with
// the minute's number and year.
struct TPesquisaEmpenhoexecucaoata : TModel<TPesquisaEmpenhoexecucaoata> {
    int Fcre_codigo = kNullInt;
    std::string Fcre_nome;
    std::string Femp_data;
    int Femp_n_empenho = kNullInt;
    double Femp_valor = 0;
    std::string Fnrata;

    static const TModelTable& ModelTable();
};

class TPesquisaEmpenhoexecucaoataDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TPesquisaEmpenhoexecucaoata> getPesquisaEmpenhoexecucaoata(TRequestRef Req);
};
