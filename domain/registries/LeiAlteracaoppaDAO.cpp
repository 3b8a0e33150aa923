/*
 * Reads the plan-altering laws through one fixed select, which the lookup frame wraps as a derived
 * table so that filter and paging work on its result columns. Both overloads share that
 * declaration and differ only in where the filter keys come from.
 */
#include "domain/registries/LeiAlteracaoppaDAO.hpp"

const TModelTable& TLeiAlteracaoppa::ModelTable() {
    using T = TLeiAlteracaoppa;
    static const TModelTable table =
        MakeModelTable<T>("TLeiAlteracaoppa", std::nullopt, std::nullopt,
                          {JsonField(&T::Fdescricao, "descricao", "descricao"),
                           JsonField(&T::Flei_ano, "lei_ano", "leiAno"),
                           JsonField(&T::Flei_data, "lei_data", "leiData"),
                           JsonField(&T::Flei_natureza, "lei_natureza", "leiNatureza"),
                           JsonField(&T::Flei_nlei, "lei_nlei", "leiNlei")});
    return table;
}

namespace LeiAlteracaoppaDAODetail {

const TLookupSpec kGetLeiAlteracaoppa{
    .Member = "leiAlteracaoppas", .CountKey = "LEI_NLEI", .Build = [](const TLookupContext&) {
        // COALESCE lets the comparison decide rows with a null description too. The condition sits
        // in the base select, so the page and its total both respect it.
        return TLookupSql{.Source =
                              "SELECT LEI_NLEI, LEI_ANO, DESCRICAO, LEI_NATUREZA, LEI_DATA"
                              " FROM LEI_ALTERACAOPPA WHERE COALESCE(DESCRICAO, '') <> ''"};
    }};

}  // namespace LeiAlteracaoppaDAODetail

TLookupResult<TLeiAlteracaoppa> TLeiAlteracaoppaDAO::getLeiAlteracaoppa(TRequestRef Req) {
    return ReadLookup<TLeiAlteracaoppa>(LeiAlteracaoppaDAODetail::kGetLeiAlteracaoppa, Connection(),
                                        Req);
}

// AFilter replaces the request's query as the filter; the paging and the context still come from
// Req.
TLookupResult<TLeiAlteracaoppa> TLeiAlteracaoppaDAO::getLeiAlteracaoppa(TRequestRef Req,
                                                                        const TQueryDict& AFilter) {
    return ReadLookup<TLeiAlteracaoppa>(LeiAlteracaoppaDAODetail::kGetLeiAlteracaoppa, Connection(),
                                        Req, AFilter);
}
