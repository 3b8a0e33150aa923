/*
 * Ties each member of the certificate model to its column name and its JSON name, in one table
 * that is shared by whatever reads or writes the model through it.
 */
#include "domain/creditors/ConCertidao.hpp"

#include "framework/LibRtti.hpp"

const TModelTable& TConCertidao::ModelTable() {
    using T = TConCertidao;
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const TModelTable table = MakeModelTable<T>(
        "TConCertidao", std::nullopt, std::nullopt,
        {JsonField(&T::Fcert_codigo, "cert_codigo", "certCodigo"),
         JsonField(&T::Fcert_dataemissao, "cert_dataemissao", "certDataemissao"),
         JsonField(&T::Fcert_datavalidade, "cert_datavalidade", "certDatavalidade"),
         JsonField(&T::Fcert_descricao, "cert_descricao", "certDescricao"),
         JsonField(&T::Fcert_numero, "cert_numero", "certNumero"),
         JsonField(&T::Fcert_tipo_certidao, "cert_tipo_certidao", "certTipoCertidao"),
         JsonField(&T::Fcre_codigo, "cre_codigo", "creCodigo"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fcert_tipo_descricao, "cert_tipo_descricao", "certTipoDescricao")});
    return table;
}
