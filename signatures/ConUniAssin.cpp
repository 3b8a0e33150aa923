/*
 * Maps the assignment per organ and unit to its columns and JSON names, and converts the batch
 * body of its save from and to JSON.
 */
#include "signatures/ConUniAssin.hpp"

#include "framework/ModelChildren.hpp"

const TModelTable& TConUniAssin::ModelTable() {
    using T = TConUniAssin;
    // The column and JSON names differ for the signatory: rows carry ass_codigo, clients see
    // codAssin. Queries therefore have to return ASS_CODIGO, not COD_ASSIN.
    static const TModelTable table = MakeModelTable<T>(
        "TConUniAssin", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "id"), JsonField(&T::Fass_codigo, "ass_codigo", "codAssin"),
         JsonField(&T::Fcod_relatorio, "cod_relatorio", "codRelatorio"),
         JsonField(&T::Fsistema, "sistema", "sistema"), JsonField(&T::Fordem, "ordem", "ordem"),
         JsonField(&T::Forg_orgao, "org_orgao", "orgOrgao"),
         JsonField(&T::Forg_unidade, "org_unidade", "orgUnidade"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Ftem_assinatura, "tem_assinatura", "temAssinatura"),
         JsonField(&T::Fcargo, "cargo", "cargo"), JsonField(&T::Fnome, "nome", "nome")});
    return table;
}

std::shared_ptr<TConUniAssinsLote> TConUniAssinsLote::FromJson(const TJson& AJson) {
    auto lote = std::make_shared<TConUniAssinsLote>();
    lote->FconUniAssinLote = TModelChildren::Bind<TConUniAssin>(AJson, "conUniAssinLote");
    return lote;
}

TJson TConUniAssinsLote::Marshal() const {
    // Writes the list under the same member that FromJson reads, so the answer has the shape of
    // the request.
    return TJson{{"conUniAssinLote", TModelChildren::Marshal(FconUniAssinLote)}};
}
