/*
 * Maps the entity-level assignment to its columns and JSON names, and converts the batch body of a
 * save from and to JSON.
 */
#include "signatures/ConRelatAssin.hpp"

#include "framework/ModelChildren.hpp"

const TModelTable& TConRelatAssin::ModelTable() {
    using T = TConRelatAssin;
    // The last four entries have no column in CON_RELAT_ASSIN; they are filled when a list query
    // returns a column of that name.
    static const TModelTable table = MakeModelTable<T>(
        "TConRelatAssin", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fcod_relatorio, "cod_relatorio", "codRelatorio"),
         JsonField(&T::Fcod_assin, "cod_assin", "codAssin"),
         JsonField(&T::Fsistema, "sistema", "sistema"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fdatamod, "datamod", "datamod"), JsonField(&T::Fordem, "ordem", "ordem"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Ftem_assinatura, "tem_assinatura", "temAssinatura"),
         JsonField(&T::Fcargo, "cargo", "cargo"), JsonField(&T::Fnome, "nome", "nome")});
    return table;
}

std::shared_ptr<TConRelatAssinsLote> TConRelatAssinsLote::FromJson(const TJson& AJson) {
    auto lote = std::make_shared<TConRelatAssinsLote>();
    // The member name has to equal the one Marshal writes, or a client could not send back the
    // answer it received.
    lote->FconRelatAssinLote = TModelChildren::Bind<TConRelatAssin>(AJson, "conRelatAssinLote");
    return lote;
}

TJson TConRelatAssinsLote::Marshal() const {
    return TJson{{"conRelatAssinLote", TModelChildren::Marshal(FconRelatAssinLote)}};
}
