#include "domain/liquidation/ConLiquidacaoRequisicao.hpp"

#include "domain/commitments/CommitmentJson.hpp"

const std::vector<TEmpColumn>& TConLiquidacaoRequisicao::Columns() {
    using T = TConLiquidacaoRequisicao;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Farredondarvalor, "arredondarvalor", "arredondarvalor", W::ZeroBelow1),
        EmpField(&T::Fcdlicitacao, "cdlicitacao", "cdlicitacao", W::NullBelow1),
        EmpField(&T::Fcdrequisicao, "cdrequisicao", "cdrequisicao", W::NullBelow1),
        EmpField(&T::Fdtrequisicao, "dtrequisicao", "dtrequisicao", W::Date),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::NullBelow1),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::NullBelow1),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::NullBelow1),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_liquidacao, "id_liquidacao", "idLiquidacao", W::NullBelow1),
        EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::NullBelow1),
        EmpField(&T::Fnrrequisicao, "nrrequisicao", "nrrequisicao", W::Text),
        EmpField(&T::Fstatus, "status", "status", W::Text),
        EmpField(&T::Futilizacao, "utilizacao", "utilizacao", W::Text),
        EmpField(&T::Fvalor, "valor", "valor", W::Amount),
        EmpField(&T::Fvalor_desconto, "valor_desconto", "valorDesconto", W::Amount),
        EmpField(&T::Fvalor_total, "valor_total", "valorTotal", W::Amount)};
    return columns;
}

const TModelTable& TConLiquidacaoRequisicao::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConLiquidacaoRequisicao>("TConLiquidacaoRequisicao", Columns());
    return table;
}

std::shared_ptr<TConLiquidacaoRequisicaoDetalhe> TConLiquidacaoRequisicaoDetalhe::FromJson(
    const TJson& AJson) {
    auto requisition = JsonToModel<TConLiquidacaoRequisicaoDetalhe>(AJson);
    requisition->FconLiquidacaoRequisicaoItemArray = TEmpJson::Items<TConLiquidacaoRequisicaoItem>(
        AJson, kConLiquidacaoRequisicaoItemArrayKey,
        [](const TJson& A) { return JsonToModel<TConLiquidacaoRequisicaoItem>(A); });
    return requisition;
}

int TConLiquidacaoRequisicaoDetalhe::AddConLiquidacaoRequisicaoItemArray() {
    FconLiquidacaoRequisicaoItemArray.push_back(std::make_shared<TConLiquidacaoRequisicaoItem>());
    return static_cast<int>(FconLiquidacaoRequisicaoItemArray.size()) - 1;
}

TJson TConLiquidacaoRequisicaoDetalhe::Marshal() const {
    TJson json = TConLiquidacaoRequisicao::Marshal();
    json[kConLiquidacaoRequisicaoItemArrayKey] = TEmpJson::Array(FconLiquidacaoRequisicaoItemArray);
    json["paginacao"] = Fpaginacao ? Fpaginacao->Marshal() : TJson();
    return json;
}
