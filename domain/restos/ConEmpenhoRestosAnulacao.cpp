#include "domain/restos/ConEmpenhoRestosAnulacao.hpp"

#include "domain/commitments/CommitmentJson.hpp"
#include "domain/liquidation/LiquidationDates.hpp"
#include "framework/LibRtti.hpp"

const std::vector<TEmpColumn>& TConEmpenhoRestosAnulacao::Columns() {
    using T = TConEmpenhoRestosAnulacao;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = EmpJoin(
        {{
             EmpField(&T::Fanu_codigo, "anu_codigo", "anuCodigo", W::ReadOnly),
             EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
             EmpField(&T::Femp_ano, "emp_ano", "empAno", W::AsIs),
             EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
             EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
             EmpField(&T::Fmes_mes, "mes_mes", "mesMes", W::AsIs),
             EmpField(&T::Fanu_dia, "anu_dia", "anuDia", W::AsIs),
             EmpField(&T::Fanu_tipo, "anu_tipo", "anuTipo", W::AsIs),
             EmpField(&T::Fanu_valor, "anu_valor", "anuValor", W::Amount),
             EmpField(&T::Fanu_valor_liq, "anu_valor_liq", "anuValorLiq", W::Amount),
             EmpField(&T::Fanu_valor_liq_liquido, "anu_valor_liq_liquido", "anuValorLiqLiquido",
                      W::Amount),
             EmpField(&T::Fanu_usuario, "anu_usuario", "anuUsuario", W::Text),
             EmpField(&T::Fusuario, "usuario", "usuario", W::User),
             EmpField(&T::Fdatamod, "datamod", "datamod", W::Today),
             EmpField(&T::Fanu_data, "anu_data", "anuData", W::Date),
             EmpField(&T::Fobs_cancelamento, "obs_cancelamento", "obsCancelamento", W::Text),
             EmpField(&T::Finsuficiencia, "insuficiencia", "insuficiencia", W::Text),
             EmpField(&T::Fdec_ndecreto, "dec_ndecreto", "decNdecreto", W::AsIs),
             EmpField(&T::Fdec_ano, "dec_ano", "decAno", W::AsIs),
             EmpField(&T::Fanulacao_automatica, "anulacao_automatica", "anulacaoAutomatica",
                      W::Text),
             EmpField(&T::Flvr_razao_financeiro, "lvr_razao_financeiro", "lvrRazaoFinanceiro",
                      W::NullBelow1),
             EmpField(&T::Flvr_razao_patrimonial, "lvr_razao_patrimonial", "lvrRazaoPatrimonial",
                      W::NullBelow1),
             EmpField(&T::Fcdeventocontabil, "cdeventocontabil", "cdeventocontabil", W::AsIs),
             EmpField(&T::Fid_empenho, "id_empenho", "idEmpenho", W::AsIs),
             EmpField(&T::Fid, "id", "id", W::ReadOnly),
             EmpField(&T::Fnclvr_lcto, "nclvr_lcto", "nclvrLcto", W::ReadOnly),
             EmpField(&T::Fprotocolo, "protocolo", "protocolo", W::ReadOnly),
         },
         CommitmentListColumns(),
         {EmpField(&T::Fid_remessa, "id_remessa", "idRemessa", W::ReadOnly)}});
    return columns;
}

std::shared_ptr<TConEmpenhoRestosAnulacaoDetalhe> TConEmpenhoRestosAnulacaoDetalhe::FromJson(
    const TJson& AJson) {
    auto d = JsonToModel<TConEmpenhoRestosAnulacaoDetalhe>(AJson);
    d->Fanu_data = TLiquidationDates::Cleaned(d->Fanu_data);
    d->FconEmpenhoRestosAnulacaoFonArray = TEmpJson::Items<TConEmpenhoRestosAnulacaoFon>(
        AJson, "conEmpenhoRestosAnulacaoFonArray",
        [](const TJson& A) { return JsonToModel<TConEmpenhoRestosAnulacaoFon>(A); });
    d->FconEmpRestosContratoAnulacaoDetalheArray =
        TEmpJson::Items<TConEmpRestosContratoAnulacaoDetalhe>(
            AJson, "conEmpRestosContratoAnulacaoDetalheArray",
            [](const TJson& A) { return TConEmpRestosContratoAnulacaoDetalhe::FromJson(A); });
    return d;
}

TJson TConEmpenhoRestosAnulacaoDetalhe::Marshal() const {
    TJson json = TConEmpenhoRestosAnulacao::Marshal();
    json["conEmpRestosContratoAnulacaoDetalheArray"] =
        TEmpJson::Array(FconEmpRestosContratoAnulacaoDetalheArray);
    json["paginacao"] = Fpaginacao.Marshal();
    json["conEmpenhoRestosAnulacaoFonArray"] = TEmpJson::Array(FconEmpenhoRestosAnulacaoFonArray);
    return json;
}
