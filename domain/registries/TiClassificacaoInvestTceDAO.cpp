/*
 * Lists the child lines of annex 53 for the request's exercise as code and description pairs. The
 * spec's SELECT renames LINHA and DESCRICAO to the names ModelTable expects, and ReadLookup runs
 * it.
 */
#include "domain/registries/TiClassificacaoInvestTceDAO.hpp"

const TModelTable& TTiClassificacaoInvestTce::ModelTable() {
    using T = TTiClassificacaoInvestTce;
    static const TModelTable table =
        MakeModelTable<T>("TTiClassificacaoInvestTce", std::nullopt, std::nullopt,
                          {JsonField(&T::Fid_tce, "id_tce", "idTce"),
                           JsonField(&T::Ftce_descricao, "tce_descricao", "tceDescricao")});
    return table;
}

namespace TiClassificacaoInvestTceDAODetail {

const TLookupSpec kLookup{
    .Member = "tiClassificacaoInvestTceArray",
    .DetailGuard = false,
    .CountKey = "ID_TCE",
    .Build = [](const TLookupContext& C) {
        // CountKey is the alias ID_TCE, since the SELECT exposes no column called LINHA. The
        // exercise is bound, so another year gives another list.
        return TLookupSql{
            .Source =
                "SELECT LINHA AS ID_TCE, TRIM(DESCRICAO) AS TCE_DESCRICAO FROM LRF_BG_ANEXO_ITENS"
                " WHERE ANEXO = 53 AND LINHA_FILHA = 'S' AND EXE_ANO = :EXE_ANO",
            .Values = {{"EXE_ANO", C.Dados.exercicio}}};
    }};

}  // namespace TiClassificacaoInvestTceDAODetail

// The DAO is spelled Tti and the model TTi; C++ treats them as different prefixes.
TLookupResult<TTiClassificacaoInvestTce> TtiClassificacaoInvestTceDAO::gettiClassificacaoInvestTce(
    TRequestRef Req) {
    return ReadLookup<TTiClassificacaoInvestTce>(TiClassificacaoInvestTceDAODetail::kLookup,
                                                 Connection(), Req);
}
