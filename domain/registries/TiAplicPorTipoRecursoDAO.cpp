/*
 * Reads, stores and deletes the code and description pairs of TI_APLIC_POR_TIPO_RECURSO. Both read
 * overloads go through ReadLookup with the same kPorTipoRecurso, so they share one query and
 * differ only in the filter. Writes bypass that spec and hand the table and column names to
 * TAplicCodeTables.
 */
#include "domain/registries/TiAplicPorTipoRecursoDAO.hpp"

#include "domain/registries/AplicCodeTables.hpp"

const TModelTable& TTiAplicPorTipoRecurso::ModelTable() {
    using T = TTiAplicPorTipoRecurso;
    static const TModelTable table = MakeModelTable<T>(
        "TTiAplicPorTipoRecurso", std::nullopt, std::nullopt,
        {JsonField(&T::Fcodigo, "codigo", "codigo"),
         JsonField(&T::Fdescricao, "descricao", "descricao")});
    return table;
}

namespace TiAplicPorTipoRecursoDAODetail {

const TLookupSpec kPorTipoRecurso{
    .Member = "tiAplicPorTipoRecursos",
    .Alias = "T",
    .CountKey = "CODIGO",
    .Build = [](const TLookupContext&) {
        // Nothing is bound and the context is ignored, so the base query is the same for each
        // request.
        return TLookupSql{.Source = "SELECT CODIGO, DESCRICAO FROM TI_APLIC_POR_TIPO_RECURSO"};
    }};

}  // namespace TiAplicPorTipoRecursoDAODetail

TLookupResult<TTiAplicPorTipoRecurso> TTiAplicPorTipoRecursoDAO::getTiAplicPorTipoRecurso(
    TRequestRef Req) {
    return ReadLookup<TTiAplicPorTipoRecurso>(TiAplicPorTipoRecursoDAODetail::kPorTipoRecurso,
                                              Connection(), Req);
}

TTiAplicPorTipoRecurso& TTiAplicPorTipoRecursoDAO::AppendEditRecord(
    TTiAplicPorTipoRecurso& ATiAplicPorTipoRecurso, TTipoAcaoGravar ATipoAcaoGravar) {
    // The model is changed in place, and the reference returned is the one passed in. When Save
    // yields no code the branch is skipped and Fcodigo keeps its value.
    if (auto code = TAplicCodeTables::Save(Connection(), "TI_APLIC_POR_TIPO_RECURSO", "CODIGO",
                                           "DESCRICAO", ATipoAcaoGravar,
                                           ATiAplicPorTipoRecurso.Fcodigo,
                                           ATiAplicPorTipoRecurso.Fdescricao))
        ATiAplicPorTipoRecurso.Fcodigo = *code;
    return ATiAplicPorTipoRecurso;
}

bool TTiAplicPorTipoRecursoDAO::DeleteRecordById(int Aid) {
    // The outcome is whatever DeleteByKey reports for the row whose CODIGO equals Aid.
    return TAplicCodeTables::DeleteByKey(Connection(), "TI_APLIC_POR_TIPO_RECURSO", "CODIGO", Aid);
}

TLookupResult<TTiAplicPorTipoRecurso> TTiAplicPorTipoRecursoDAO::getTiAplicPorTipoRecurso(
    TRequestRef Req, const TQueryDict& AFilter) {
    return ReadLookup<TTiAplicPorTipoRecurso>(TiAplicPorTipoRecursoDAODetail::kPorTipoRecurso,
                                              Connection(), Req, AFilter);
}
