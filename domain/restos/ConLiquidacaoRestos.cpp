#include "domain/restos/ConLiquidacaoRestos.hpp"

#include "domain/commitments/CommitmentShared.hpp"
#include "domain/liquidation/LiquidationDates.hpp"

const std::vector<TEmpColumn>& TConLiquidacaoRestos::Columns() {
    using T = TConLiquidacaoRestos;
    using W = TEmpWrite;
    // LIQ_NUMERO is set by the data access (the number on insert), LIQ_LIQUIDO on insert from
    // the amount.
    static const std::vector<TEmpColumn> columns = EmpJoin(
        {{EmpField(&T::Fcdeventocontabil, "cdeventocontabil", "cdeventocontabil", W::ReadOnly),
          EmpField(&T::Fcod_tipo_ensino, "cod_tipo_ensino", "codTipoEnsino", W::AsIs),
          EmpField(&T::Fdatamod, "datamod", "datamod", W::Today),
          EmpField(&T::Femp_ano, "emp_ano", "empAno", W::AsIs)},
         KeyColumns(),
         {EmpField(&T::Fliq_liquido, "liq_liquido", "liqLiquido", W::InsertOnly),
          EmpField(&T::Fliq_mes, "liq_mes", "liqMes", W::AsIs),
          EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
          EmpField(&T::Fliq_pago, "liq_pago", "liqPago", W::InsertOnly),
          EmpField(&T::Fliq_tipo, "liq_tipo", "liqTipo", W::AsIs),
          EmpField(&T::Fliq_valor, "liq_valor", "liqValor", W::Amount),
          EmpField(&T::Flvr_razao_financeiro, "lvr_razao_financeiro", "lvrRazaoFinanceiro",
                   W::ReadOnly),
          EmpField(&T::Flvr_razao_orcamentario, "lvr_razao_orcamentario", "lvrRazaoOrcamentario",
                   W::ReadOnly),
          EmpField(&T::Flvr_razao_patr, "lvr_razao_patr", "lvrRazaoPatr", W::ReadOnly),
          EmpField(&T::Fnclvr_lcto, "nclvr_lcto", "nclvrLcto", W::ReadOnly),
          EmpField(&T::Fpess_crc_contador, "pess_crc_contador", "pessCrcContador", W::Text, 30)},
         ListColumns(),
         {EmpField(&T::Fcfg_contribuinte_cprb, "cfg_contribuinte_cprb", "cfgContribuinteCprb",
                   W::ReadOnly),
          EmpField(&T::Fcfg_produtor_rural, "cfg_produtor_rural", "cfgProdutorRural", W::ReadOnly),
          EmpField(&T::Fcfg_cre_pessoa, "cfg_cre_pessoa", "cfgCrePessoa", W::ReadOnly),
          EmpField(&T::Fcfg_itens, "cfg_itens", "cfgItens", W::ReadOnly),
          EmpField(&T::Fcfg_notafiscal, "cfg_notafiscal", "cfgNotafiscal", W::ReadOnly),
          EmpField(&T::Fcfg_ir, "cfg_ir", "cfgIr", W::ReadOnly),
          EmpField(&T::Fcfg_cre_agencia_reinf, "cfg_cre_agencia_reinf", "cfgCreAgenciaReinf",
                   W::ReadOnly),
          EmpField(&T::Fid_despesa, "id_despesa", "idDespesa", W::ReadOnly),
          EmpField(&T::Fprotocolo_web, "protocolo_web", "protocoloWeb", W::TextKept, 100)}});
    return columns;
}

std::shared_ptr<TConLiquidacaoRestosDetalhe> TConLiquidacaoRestosDetalhe::FromJson(
    const TJson& AJson) {
    auto d = JsonToModel<TConLiquidacaoRestosDetalhe>(AJson);
    if (!AJson.is_object())
        return d;
    d->Fliq_data = TLiquidationDates::Cleaned(d->Fliq_data);
    d->Fliq_dataatesto = TLiquidationDates::Cleaned(d->Fliq_dataatesto);
    EachPart(*d, [&](auto& AItems, const char* AMember) {
        TLiquidationParts::Read(AItems, AJson, AMember);
    });
    return d;
}

TJson TConLiquidacaoRestosDetalhe::Marshal() const {
    TJson json = TConLiquidacaoRestos::Marshal();
    EachPart(*this, [&](const auto& AItems, const char* AMember) {
        json[AMember] = TLiquidationParts::Array(AItems);
    });
    return json;
}
