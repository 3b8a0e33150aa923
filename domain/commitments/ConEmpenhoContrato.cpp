#include "domain/commitments/ConEmpenhoContrato.hpp"

#include "domain/commitments/CommitmentJson.hpp"

const std::vector<TEmpColumn>& TConEmpenhoContratoItens::Columns() {
    using T = TConEmpenhoContratoItens;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcditem, "cditem", "cditem", W::AsIs),
        EmpField(&T::Fcdproduto, "cdproduto", "cdproduto", W::AsIs),
        EmpField(&T::Fcdunidade, "cdunidade", "cdunidade", W::AsIs),
        EmpField(&T::Fdescricao, "descricao", "descricao", W::Text),
        EmpField(&T::Fdesc_unidade, "desc_unidade", "descUnidade", W::Text),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_contrato_empenho, "id_contrato_empenho", "idContratoEmpenho", W::AsIs),
        EmpField(&T::Fquantidade, "quantidade", "quantidade", W::Amount),
        EmpField(&T::Fvl_desconto, "vl_desconto", "vlDesconto", W::Amount),
        EmpField(&T::Fvl_total, "vl_total", "vlTotal", W::Amount),
        EmpField(&T::Fvl_unitario, "vl_unitario", "vlUnitario", W::Amount)};
    return columns;
}

const std::vector<TEmpColumn>& TConEmpenhoContrato::Columns() {
    using T = TConEmpenhoContrato;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcdlicitacao, "cdlicitacao", "cdlicitacao", W::AsIs),
        EmpField(&T::Fcdmemorando, "cdmemorando", "cdmemorando", W::AsIs),
        EmpField(&T::Fcont_ano, "cont_ano", "contAno", W::AsIs),
        EmpField(&T::Fcont_numero, "cont_numero", "contNumero", W::TextOrEmpty),
        EmpField(&T::Fdata, "data", "data", W::Date),
        EmpField(&T::Fdotacao, "dotacao", "dotacao", W::Text),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_contrato, "id_contrato", "idContrato", W::AsIs),
        EmpField(&T::Fid_empenho, "id_empenho", "idEmpenho", W::AsIs),
        EmpField(&T::Flinha, "linha", "linha", W::AsIs),
        EmpField(&T::Fvalor, "valor", "valor", W::Amount),
        EmpField(&T::Fvalor_desconto, "valor_desconto", "valorDesconto", W::Amount),
        EmpField(&T::Fvalor_total, "valor_total", "valorTotal", W::Amount),
        EmpField(&T::Fcdcontrato_licit, "cdcontrato_licit", "cdcontratoLicit", W::ReadOnly),
        EmpField(&T::Femp_data, "emp_data", "empData", W::ReadOnly)};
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
