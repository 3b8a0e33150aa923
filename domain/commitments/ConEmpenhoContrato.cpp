#include "domain/commitments/ConEmpenhoContrato.hpp"

#include "domain/commitments/CommitmentJson.hpp"

const std::vector<TEmpColumn>& TConEmpenhoContratoItens::Columns() {
    using T = TConEmpenhoContratoItens;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcditem, "cditem", W::AsIs),
        EmpField(&T::Fcdproduto, "cdproduto", W::AsIs),
        EmpField(&T::Fcdunidade, "cdunidade", W::AsIs),
        EmpField(&T::Fdescricao, "descricao", W::Text),
        EmpField(&T::Fdesc_unidade, "desc_unidade", W::Text),
        EmpField(&T::Fid, "id", W::ReadOnly),
        EmpField(&T::Fid_contrato_empenho, "id_contrato_empenho", W::AsIs),
        EmpField(&T::Fquantidade, "quantidade", W::Amount),
        EmpField(&T::Fvl_desconto, "vl_desconto", W::Amount),
        EmpField(&T::Fvl_total, "vl_total", W::Amount),
        EmpField(&T::Fvl_unitario, "vl_unitario", W::Amount)};
    return columns;
}

const std::vector<TEmpColumn>& TConEmpenhoContrato::Columns() {
    using T = TConEmpenhoContrato;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcdlicitacao, "cdlicitacao", W::AsIs),
        EmpField(&T::Fcdmemorando, "cdmemorando", W::AsIs),
        EmpField(&T::Fcont_ano, "cont_ano", W::AsIs),
        EmpField(&T::Fcont_numero, "cont_numero", W::TextOrEmpty),
        EmpField(&T::Fdata, "data", W::Date),
        EmpField(&T::Fdotacao, "dotacao", W::Text),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
        EmpField(&T::Fid, "id", W::ReadOnly),
        EmpField(&T::Fid_contrato, "id_contrato", W::AsIs),
        EmpField(&T::Fid_empenho, "id_empenho", W::AsIs),
        EmpField(&T::Flinha, "linha", W::AsIs),
        EmpField(&T::Fvalor, "valor", W::Amount),
        EmpField(&T::Fvalor_desconto, "valor_desconto", W::Amount),
        EmpField(&T::Fvalor_total, "valor_total", W::Amount),
        EmpField(&T::Fcdcontrato_licit, "cdcontrato_licit", W::ReadOnly),
        EmpField(&T::Femp_data, "emp_data", W::ReadOnly)};
    return columns;
}

std::shared_ptr<TConEmpenhoContratoDetalhe> TConEmpenhoContratoDetalhe::FromJson(
    const TJson& AJson) {
    auto link = JsonToModel<TConEmpenhoContratoDetalhe>(AJson);
    link->FempContratoItens = TEmpJson::Items<TConEmpenhoContratoItens>(
        AJson, kEmpContratoItensMember,
        [](const TJson& A) { return JsonToModel<TConEmpenhoContratoItens>(A); });
    return link;
}

TJson TConEmpenhoContratoDetalhe::Marshal() const {
    TJson json = TConEmpenhoContrato::Marshal();
    json[kEmpContratoItensMember] = TEmpJson::Array(FempContratoItens);
    json["paginacao"] = Fpaginacao.Marshal();
    return json;
}
