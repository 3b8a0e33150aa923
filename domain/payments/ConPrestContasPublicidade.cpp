#include "domain/payments/ConPrestContasPublicidade.hpp"

#include "domain/commitments/CommitmentJson.hpp"
#include "framework/LibRtti.hpp"

const std::vector<TEmpColumn>& TConPrestContasPublicidade::Columns() {
    using T = TConPrestContasPublicidade;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
        EmpField(&T::Fpag_numero, "pag_numero", "pagNumero", W::AsIs),
        EmpField(&T::Femp_ano, "emp_ano", "empAno", W::AsIs),
        EmpField(&T::Ftipo_doc, "tipo_doc", "tipoDoc", W::AsIs),
        EmpField(&T::Fnumero_doc, "numero_doc", "numeroDoc", W::Text),
        EmpField(&T::Fserie_doc, "serie_doc", "serieDoc", W::Text),
        EmpField(&T::Ffornecedor, "fornecedor", "fornecedor", W::Text),
        EmpField(&T::Fobjeto, "objeto", "objeto", W::Text, 500),
        EmpField(&T::Fdata, "data", "data", W::Date),
        EmpField(&T::Fvalor, "valor", "valor", W::Amount),
        EmpField(&T::Flicitacao, "licitacao", "licitacao", W::Text),
        EmpField(&T::Fcontrato, "contrato", "contrato", W::Text),
        EmpField(&T::Fusuario, "usuario", "usuario", W::User),
        EmpField(&T::Fdatamod, "datamod", "datamod", W::Today),
        EmpField(&T::Fid_pagamento, "id_pagamento", "idPagamento", W::NullBelow1),
        EmpField(&T::Fid_pagamentorestos, "id_pagamentorestos", "idPagamentorestos", W::NullBelow1),
        EmpField(&T::Fid_contrato, "id_contrato", "idContrato", W::NullBelow1),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fcre_nome, "cre_nome", "creNome", W::ReadOnly),
        EmpField(&T::Fpag_data, "pag_data", "pagData", W::ReadOnly),
        EmpField(&T::Fpag_valor, "pag_valor", "pagValor", W::ReadOnly),
        EmpField(&T::Fcodigo, "codigo", "codigo", W::ReadOnly)};
    return columns;
}

std::shared_ptr<TConPrestContasPublicidadeDetalhe> TConPrestContasPublicidadeDetalhe::FromJson(
    const TJson& AJson) {
    auto d = JsonToModel<TConPrestContasPublicidadeDetalhe>(AJson);
    d->FConPrestContas = TEmpJson::Items<TConPrestContasPublicidade>(
        AJson, "conPrestContas",
        [](const TJson& A) { return JsonToModel<TConPrestContasPublicidade>(A); });
    return d;
}

TJson TConPrestContasPublicidadeDetalhe::Marshal() const {
    TJson json = TConPrestContasPublicidade::Marshal();
    json["conPrestContas"] = TEmpJson::Array(FConPrestContas);
    json["paginacao"] = Fpaginacao.Marshal();
    return json;
}
