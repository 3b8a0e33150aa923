#include "domain/restos/ConLiquidacaoRestosReq.hpp"

#include "domain/commitments/CommitmentJson.hpp"

const std::vector<TEmpColumn>& TConLiquidacaoRestosReq::Columns() {
    using T = TConLiquidacaoRestosReq;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Farredondarvalor, "arredondarvalor", "arredondarvalor", W::ZeroBelow1),
        EmpField(&T::Fcdlicitacao, "cdlicitacao", "cdlicitacao", W::NullBelow1),
        EmpField(&T::Fcdrequisicao, "cdrequisicao", "cdrequisicao", W::NullBelow1),
        EmpField(&T::Fdtrequisicao, "dtrequisicao", "dtrequisicao", W::Date),
        EmpField(&T::Femp_ano, "emp_ano", "empAno", W::NullBelow1),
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

const TModelTable& TConLiquidacaoRestosReq::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConLiquidacaoRestosReq>("TConLiquidacaoRestosReq", Columns());
    return table;
}

std::shared_ptr<TConLiquidacaoRestosReqDetalhe> TConLiquidacaoRestosReqDetalhe::FromJson(
    const TJson& AJson) {
    auto requisition = JsonToModel<TConLiquidacaoRestosReqDetalhe>(AJson);
    requisition->FconLiquidacaoRestosReqItemArray = TEmpJson::Items<TConLiquidacaoRestosReqItem>(
        AJson, kConLiquidacaoRestosReqItemArrayKey,
        [](const TJson& A) { return JsonToModel<TConLiquidacaoRestosReqItem>(A); });
    return requisition;
}

int TConLiquidacaoRestosReqDetalhe::AddConLiquidacaoRequisicaoItemArray() {
    FconLiquidacaoRestosReqItemArray.push_back(std::make_shared<TConLiquidacaoRestosReqItem>());
    return static_cast<int>(FconLiquidacaoRestosReqItemArray.size()) - 1;
}

TJson TConLiquidacaoRestosReqDetalhe::Marshal() const {
    TJson json = TConLiquidacaoRestosReq::Marshal();
    json["paginacao"] = Fpaginacao ? Fpaginacao->Marshal() : TJson();
    json[kConLiquidacaoRestosReqItemArrayKey] = TEmpJson::Array(FconLiquidacaoRestosReqItemArray);
    return json;
}
