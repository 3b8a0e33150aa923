#include "domain/commitments/ConRequisicao.hpp"

#include "domain/commitments/CommitmentJson.hpp"

const std::vector<TEmpColumn>& TConRequisicao::Columns() {
    using T = TConRequisicao;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcdrequisicao, "cdrequisicao", W::AsIs),
        EmpField(&T::Fcodigo, "codigo", W::AsIs),
        EmpField(&T::Fdata, "data", W::Date),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
        EmpField(&T::Fid_empenho, "id_empenho", W::AsIs),
        EmpField(&T::Fnrrequisicao, "nrrequisicao", W::Text),
        EmpField(&T::Futilizacao, "utilizacao", W::Text),
        EmpField(&T::Fvalor, "valor", W::Amount),
        EmpField(&T::Fvalor_desconto, "valor_desconto", W::Amount),
        EmpField(&T::Fvalor_total, "valor_total", W::Amount),
        EmpField(&T::Fstatus, "status", W::Text),
        EmpField(&T::Farredondarvalor, "arredondarvalor", W::AsIs)};
    return columns;
}

const std::vector<TEmpColumn>& TConRequisicaoItem::Columns() {
    using T = TConRequisicaoItem;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcod_requisicao, "cod_requisicao", W::AsIs),
        EmpField(&T::Fdesc_item, "desc_item", W::Text, 1000),
        EmpField(&T::Fdesc_unidade, "desc_unidade", W::Text, 200),
        EmpField(&T::Flinha, "linha", W::AsIs),
        EmpField(&T::Fquantidade, "quantidade", W::Amount),
        EmpField(&T::Fvalor_desconto, "valor_desconto", W::Amount),
        EmpField(&T::Fv_unitario, "v_unitario", W::Amount),
        EmpField(&T::Fvalor_total, "valor_total", W::Amount)};
    return columns;
}

std::shared_ptr<TConRequisicaoDetalhe> TConRequisicaoDetalhe::FromJson(const TJson& AJson) {
    auto requisition = JsonToModel<TConRequisicaoDetalhe>(AJson);
    requisition->FrequisicaoItens = TEmpJson::Items<TConRequisicaoItem>(
        AJson, kRequisicaoItensMember,
        [](const TJson& A) { return JsonToModel<TConRequisicaoItem>(A); });
    return requisition;
}

TJson TConRequisicaoDetalhe::Marshal() const {
    TJson json = TConRequisicao::Marshal();
    json[kRequisicaoItensMember] = TEmpJson::Array(FrequisicaoItens);
    json["paginacao"] = Fpaginacao.Marshal();
    return json;
}
