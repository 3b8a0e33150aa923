/*
 * Maps a contract line of a restos annulment to its columns, and converts the line together with
 * its items from and to JSON. The mapped fields go through the column list, while the item list
 * and the pagination are outside it and are handled by hand in FromJson and Marshal. The
 * "conEmpRestosContAnulItensArray" name must stay the same in both, or items sent out would not be
 * read back.
 */
#include "domain/restos/ConEmpRestosContratoAnul.hpp"

#include "domain/commitments/CommitmentJson.hpp"
#include "domain/liquidation/LiquidationDates.hpp"
#include "framework/LibRtti.hpp"

const std::vector<TEmpColumn>& TConEmpRestosContratoAnul::Columns() {
    using T = TConEmpRestosContratoAnul;
    using W = TEmpWrite;
    // cont_numero alone uses TextOrEmpty; it is also one of the columns the DAO matches a stored
    // line by.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Flanu_codigo, "lanu_codigo", "lanuCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Femp_ano, "emp_ano", "empAno", W::AsIs),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fid_contrato, "id_contrato", "idContrato", W::AsIs),
        EmpField(&T::Fcont_numero, "cont_numero", "contNumero", W::TextOrEmpty),
        EmpField(&T::Fcont_ano, "cont_ano", "contAno", W::AsIs),
        EmpField(&T::Fcdmemorando, "cdmemorando", "cdmemorando", W::AsIs),
        EmpField(&T::Fdotacao, "dotacao", "dotacao", W::Text),
        EmpField(&T::Fdata, "data", "data", W::Date),
        EmpField(&T::Fvalor, "valor", "valor", W::Amount),
        EmpField(&T::Fvalor_total, "valor_total", "valorTotal", W::Amount),
        EmpField(&T::Fvalor_desconto, "valor_desconto", "valorDesconto", W::Amount),
        EmpField(&T::Flinha, "linha", "linha", W::AsIs),
        EmpField(&T::Fcdlicitacao, "cdlicitacao", "cdlicitacao", W::AsIs),
        EmpField(&T::Fvalor_anulado, "valor_anulado", "valorAnulado", W::Amount),
        EmpField(&T::Fanu_id, "anu_id", "anuId", W::AsIs),
        EmpField(&T::Fid_empenho_anul, "id_empenho_anul", "idEmpenhoAnul", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly)};
    return columns;
}

const TModelTable& TConEmpRestosContratoAnul::ModelTable() {
    static const TModelTable table = EmpModelTable<TConEmpRestosContratoAnul>("TConEmpRestosContratoAnul", Columns());
    return table;
}

std::shared_ptr<TConEmpRestosContratoAnulacaoDetalhe> TConEmpRestosContratoAnulacaoDetalhe::FromJson(
    const TJson& AJson) {
    auto d = JsonToModel<TConEmpRestosContratoAnulacaoDetalhe>(AJson);
    // The date is stored with the Date mode, so it is cleaned here, before any write sees it.
    d->Fdata = TLiquidationDates::Cleaned(d->Fdata);
    d->FconEmpRestosContAnulItensArray = TEmpJson::Items<TConEmpRestosContAnulItens>(
        AJson, "conEmpRestosContAnulItensArray",
        [](const TJson& A) { return JsonToModel<TConEmpRestosContAnulItens>(A); });
    return d;
}

// Returns the index of the new, still blank item: 0 for the first one added, 2 for the third.
int TConEmpRestosContratoAnulacaoDetalhe::addConEmpContratoAnulItensArray() {
    FconEmpRestosContAnulItensArray.push_back(std::make_shared<TConEmpRestosContAnulItens>());
    return static_cast<int>(FconEmpRestosContAnulItensArray.size()) - 1;
}

TJson TConEmpRestosContratoAnulacaoDetalhe::Marshal() const {
    // The base class is named explicitly because Marshal is virtual; a plain call would come back
    // to this method without end.
    TJson json = TConEmpRestosContratoAnul::Marshal();
    json["conEmpRestosContAnulItensArray"] = TEmpJson::Array(FconEmpRestosContAnulItensArray);
    json["paginacao"] = Fpaginacao.Marshal();
    return json;
}
