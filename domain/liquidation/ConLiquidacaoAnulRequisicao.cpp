#include "domain/liquidation/ConLiquidacaoAnulRequisicao.hpp"

#include "domain/commitments/CommitmentJson.hpp"

const std::vector<TEmpColumn>& TConLiquidacaoAnulRequisicao::Columns() {
    using T = TConLiquidacaoAnulRequisicao;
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
        EmpField(&T::Fid_anulacao, "id_anulacao", "idAnulacao", W::NullBelow1),
        EmpField(&T::Flanu_codigo, "lanu_codigo", "lanuCodigo", W::NullBelow1),
        EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::NullBelow1),
        EmpField(&T::Fnrrequisicao, "nrrequisicao", "nrrequisicao", W::Text),
        EmpField(&T::Fstatus, "status", "status", W::Text),
        EmpField(&T::Futilizacao, "utilizacao", "utilizacao", W::Text),
        EmpField(&T::Fvalor, "valor", "valor", W::Amount),
        EmpField(&T::Fvalor_desconto, "valor_desconto", "valorDesconto", W::Amount),
        EmpField(&T::Fvalor_total, "valor_total", "valorTotal", W::Amount)};
    return columns;
}

const TModelTable& TConLiquidacaoAnulRequisicao::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConLiquidacaoAnulRequisicao>("TConLiquidacaoAnulRequisicao", Columns());
    return table;
}

std::shared_ptr<TConLiquidacaoAnulRequisicaoDetalhe> TConLiquidacaoAnulRequisicaoDetalhe::FromJson(
    const TJson& AJson) {
    auto requisition = JsonToModel<TConLiquidacaoAnulRequisicaoDetalhe>(AJson);
    requisition->FconLiquidacaoAnulReqItemArray = TEmpJson::Items<TConLiquidacaoAnulReqItem>(
        AJson, kConLiquidacaoAnulReqItemArrayKey,
        [](const TJson& A) { return JsonToModel<TConLiquidacaoAnulReqItem>(A); });
    return requisition;
}

int TConLiquidacaoAnulRequisicaoDetalhe::addConLiquidacaoAnulReqItemArray() {
    FconLiquidacaoAnulReqItemArray.push_back(std::make_shared<TConLiquidacaoAnulReqItem>());
    return static_cast<int>(FconLiquidacaoAnulReqItemArray.size()) - 1;
}

TJson TConLiquidacaoAnulRequisicaoDetalhe::Marshal() const {
    TJson json = TConLiquidacaoAnulRequisicao::Marshal();
    json[kConLiquidacaoAnulReqItemArrayKey] = TEmpJson::Array(FconLiquidacaoAnulReqItemArray);
    json["paginacao"] = Fpaginacao ? Fpaginacao->Marshal() : TJson();
    return json;
}
