#include "domain/restos/ConLiquidacaoRestos.hpp"

#include "domain/commitments/CommitmentShared.hpp"
#include "domain/liquidation/LiquidationDates.hpp"

const std::vector<TEmpColumn>& TConLiquidacaoRestos::Columns() {
    using T = TConLiquidacaoRestos;
    using W = TEmpWrite;
    // LIQ_NUMERO is set by the data access (the number on insert), LIQ_LIQUIDO on insert from
    // the amount.
    static const std::vector<TEmpColumn> columns = EmpJoin(
        {{EmpField(&T::Fcdeventocontabil, "cdeventocontabil", W::ReadOnly),
          EmpField(&T::Fcod_tipo_ensino, "cod_tipo_ensino", W::AsIs),
          EmpField(&T::Fdatamod, "datamod", W::Today), EmpField(&T::Femp_ano, "emp_ano", W::AsIs)},
         KeyColumns(),
         {EmpField(&T::Fliq_liquido, "liq_liquido", W::InsertOnly),
          EmpField(&T::Fliq_mes, "liq_mes", W::AsIs),
          EmpField(&T::Fliq_numero, "liq_numero", W::AsIs),
          EmpField(&T::Fliq_pago, "liq_pago", W::InsertOnly),
          EmpField(&T::Fliq_tipo, "liq_tipo", W::AsIs),
          EmpField(&T::Fliq_valor, "liq_valor", W::Amount),
          EmpField(&T::Flvr_razao_financeiro, "lvr_razao_financeiro", W::ReadOnly),
          EmpField(&T::Flvr_razao_orcamentario, "lvr_razao_orcamentario", W::ReadOnly),
          EmpField(&T::Flvr_razao_patr, "lvr_razao_patr", W::ReadOnly),
          EmpField(&T::Fnclvr_lcto, "nclvr_lcto", W::ReadOnly),
          EmpField(&T::Fpess_crc_contador, "pess_crc_contador", W::Text, 30)},
         ListColumns(),
         {EmpField(&T::Fcfg_contribuinte_cprb, "cfg_contribuinte_cprb", W::ReadOnly),
          EmpField(&T::Fcfg_produtor_rural, "cfg_produtor_rural", W::ReadOnly),
          EmpField(&T::Fcfg_cre_pessoa, "cfg_cre_pessoa", W::ReadOnly),
          EmpField(&T::Fcfg_itens, "cfg_itens", W::ReadOnly),
          EmpField(&T::Fcfg_notafiscal, "cfg_notafiscal", W::ReadOnly),
          EmpField(&T::Fcfg_ir, "cfg_ir", W::ReadOnly),
          EmpField(&T::Fcfg_cre_agencia_reinf, "cfg_cre_agencia_reinf", W::ReadOnly),
          EmpField(&T::Fid_despesa, "id_despesa", W::ReadOnly),
          EmpField(&T::Fprotocolo_web, "protocolo_web", W::TextKept, 100)}});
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
