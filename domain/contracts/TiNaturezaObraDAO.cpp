/*
 * Lists the work natures that belong to the state version in force, which is read anew on each
 * call and bound into the query's fixed condition, apart from the filters the request brings.
 */
#include "domain/contracts/TiNaturezaObraDAO.hpp"

#include "domain/contracts/ConObraListRead.hpp"
#include "framework/ClientData.hpp"

const TModelTable& TTiNaturezaObra::ModelTable() {
    using T = TTiNaturezaObra;
    static const TModelTable table = MakeModelTable<T>(
        "TTiNaturezaObra", std::nullopt, std::nullopt,
        {JsonField(&T::Fcodigo, "codigo", "codigo"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fversao_estado, "versao_estado", "versaoEstado")});
    return table;
}

std::shared_ptr<TTiNaturezaObrasList> TTiNaturezaObraDAO::getTiNaturezaObra(TRequestRef Req) {
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("TNO_VERSAO", TLibFunctions::getVersaoEstado());
    // COALESCE makes a null VERSAO_ESTADO compare as empty text, since null would equal nothing.
    return ConObraListRead::Read<TTiNaturezaObra>(
        FConnection, Req,
        " SELECT CODIGO, VERSAO_ESTADO, DESCRICAO FROM TI_NATUREZA_OBRA"
        " WHERE COALESCE(VERSAO_ESTADO, '') = CAST(:TNO_VERSAO AS VARCHAR(2))",
        kTiNaturezaObrasMember, std::move(scope), true);
}
