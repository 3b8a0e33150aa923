#include "domain/restos/ConLiquidacaoRestosAnulReq.hpp"

#include "domain/commitments/CommitmentJson.hpp"

const std::vector<TEmpColumn>& TConLiquidacaoRestosAnulReq::Columns() {
    using T = TConLiquidacaoRestosAnulReq;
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

const TModelTable& TConLiquidacaoRestosAnulReq::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConLiquidacaoRestosAnulReq>("TConLiquidacaoRestosAnulReq", Columns());
    return table;
}

std::shared_ptr<TConLiquidacaoRestosAnulReqDetalhe> TConLiquidacaoRestosAnulReqDetalhe::FromJson(
    const TJson& AJson) {
    auto requisition = JsonToModel<TConLiquidacaoRestosAnulReqDetalhe>(AJson);
    requisition->FconLiqRestosAnulReqItemArray = TEmpJson::Items<TConLiqRestosAnulReqItem>(
        AJson, kConLiqRestosAnulReqItemArrayKey,
        [](const TJson& A) { return JsonToModel<TConLiqRestosAnulReqItem>(A); });
    return requisition;
}

int TConLiquidacaoRestosAnulReqDetalhe::addConLiqRestosAnulReqItemArray() {
    FconLiqRestosAnulReqItemArray.push_back(std::make_shared<TConLiqRestosAnulReqItem>());
    return static_cast<int>(FconLiqRestosAnulReqItemArray.size()) - 1;
}

TJson TConLiquidacaoRestosAnulReqDetalhe::Marshal() const {
    TJson json = TConLiquidacaoRestosAnulReq::Marshal();
    json[kConLiqRestosAnulReqItemArrayKey] = TEmpJson::Array(FconLiqRestosAnulReqItemArray);
    json["paginacao"] = Fpaginacao ? Fpaginacao->Marshal() : TJson();
    return json;
}
