/*
 * Reads, stores and deletes the code and description pairs of TI_APLIC_TIPO_ENTIDADE. The two read
 * overloads share kTipoEntidade and so the same SELECT, one of them passing a filter along. Saving
 * and deleting go to TAplicCodeTables, which gets the table and its key column by name, so a
 * renamed column has to be changed in the SELECT, the model table and those calls.
 */
#include "domain/registries/TiAplicTipoEntidadeDAO.hpp"

#include "domain/registries/AplicCodeTables.hpp"

const TModelTable& TTiAplicTipoEntidade::ModelTable() {
    using T = TTiAplicTipoEntidade;
    static const TModelTable table = MakeModelTable<T>(
        "TTiAplicTipoEntidade", std::nullopt, std::nullopt,
        {JsonField(&T::Ftent_codigo, "tent_codigo", "tentCodigo"),
         JsonField(&T::Ftent_descricao, "tent_descricao", "tentDescricao")});
    return table;
}

namespace TiAplicTipoEntidadeDAODetail {

const TLookupSpec kTipoEntidade{
    .Member = "tiAplicTipoEntidades",
    .Alias = "T",
    .CountKey = "TENT_CODIGO",
    .Build = [](const TLookupContext&) {
        // No parameters are bound: neither the exercise nor the entity narrows this base query.
        return TLookupSql{.Source = "SELECT TENT_CODIGO, TENT_DESCRICAO FROM TI_APLIC_TIPO_ENTIDADE"};
    }};

}  // namespace TiAplicTipoEntidadeDAODetail

TLookupResult<TTiAplicTipoEntidade> TTiAplicTipoEntidadeDAO::getTiAplicTipoEntidade(
    TRequestRef Req) {
    return ReadLookup<TTiAplicTipoEntidade>(TiAplicTipoEntidadeDAODetail::kTipoEntidade,
                                            Connection(), Req);
}

TTiAplicTipoEntidade& TTiAplicTipoEntidadeDAO::AppendEditRecord(
    TTiAplicTipoEntidade& ATiAplicTipoEntidade, TTipoAcaoGravar ATipoAcaoGravar) {
    // The model's own code is overwritten only when Save returns one; otherwise it stays as the
    // caller set it. The caller's object is both input and result.
    if (auto code = TAplicCodeTables::Save(Connection(), "TI_APLIC_TIPO_ENTIDADE", "TENT_CODIGO",
                                           "TENT_DESCRICAO", ATipoAcaoGravar,
                                           ATiAplicTipoEntidade.Ftent_codigo,
                                           ATiAplicTipoEntidade.Ftent_descricao))
        ATiAplicTipoEntidade.Ftent_codigo = *code;
    return ATiAplicTipoEntidade;
}

bool TTiAplicTipoEntidadeDAO::DeleteRecordById(int Aid) {
    // TENT_CODIGO is the key compared with Aid, and the result of DeleteByKey is passed on as it
    // is.
    return TAplicCodeTables::DeleteByKey(Connection(), "TI_APLIC_TIPO_ENTIDADE", "TENT_CODIGO",
                                         Aid);
}

TLookupResult<TTiAplicTipoEntidade> TTiAplicTipoEntidadeDAO::getTiAplicTipoEntidade(
    TRequestRef Req, const TQueryDict& AFilter) {
    return ReadLookup<TTiAplicTipoEntidade>(TiAplicTipoEntidadeDAODetail::kTipoEntidade,
                                            Connection(), Req, AFilter);
}
