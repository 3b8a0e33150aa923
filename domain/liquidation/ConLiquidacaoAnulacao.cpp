#include "domain/liquidation/ConLiquidacaoAnulacao.hpp"

#include "domain/commitments/CommitmentJson.hpp"
#include "domain/liquidation/LiquidationDates.hpp"

const std::vector<TEmpColumn>& TConLiquidacaoAnulacao::Columns() {
    using T = TConLiquidacaoAnulacao;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fanulacao_automatica, "anulacao_automatica", "anulacaoAutomatica", W::Text),
        EmpField(&T::Fcdeventocontabil, "cdeventocontabil", "cdeventocontabil", W::ReadOnly),
        EmpField(&T::Fdatamod, "datamod", "datamod", W::Today),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_empenho, "id_empenho", "idEmpenho", W::AsIs),
        EmpField(&T::Fid_liquidacao, "id_liquidacao", "idLiquidacao", W::AsIs),
        EmpField(&T::Flanu_codigo, "lanu_codigo", "lanuCodigo", W::AsIs),
        EmpField(&T::Flanu_data, "lanu_data", "lanuData", W::Date),
        EmpField(&T::Flanu_dia, "lanu_dia", "lanuDia", W::AsIs),
        EmpField(&T::Flanu_mes, "lanu_mes", "lanuMes", W::AsIs),
        EmpField(&T::Flanu_valor, "lanu_valor", "lanuValor", W::Amount),
        EmpField(&T::Fliq_motivo, "liq_motivo", "liqMotivo", W::Text, 500),
        EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
        EmpField(&T::Flvr_razao_fin, "lvr_razao_fin", "lvrRazaoFin", W::ReadOnly),
        EmpField(&T::Flvr_razao_orc, "lvr_razao_orc", "lvrRazaoOrc", W::ReadOnly),
        EmpField(&T::Flvr_razao_patr, "lvr_razao_patr", "lvrRazaoPatr", W::ReadOnly),
        EmpField(&T::Fnclvr_lcto, "nclvr_lcto", "nclvrLcto", W::ReadOnly),
        EmpField(&T::Fprotocolo, "protocolo", "protocolo", W::ReadOnly),
        EmpField(&T::Fusuario, "usuario", "usuario", W::User),
        EmpField(&T::Fid_despesa, "id_despesa", "idDespesa", W::ReadOnly),
        EmpField(&T::Fcre_codigo, "cre_codigo", "creCodigo", W::ReadOnly),
        EmpField(&T::Fcre_nome, "cre_nome", "creNome", W::ReadOnly),
        EmpField(&T::Fdes_codreduzido, "des_codreduzido", "desCodreduzido", W::ReadOnly),
        EmpField(&T::Fdes_caracterizacao, "des_caracterizacao", "desCaracterizacao", W::ReadOnly),
        EmpField(&T::Fdotacao, "dotacao", "dotacao", W::ReadOnly),
        EmpField(&T::Forg_unidade, "org_unidade", "orgUnidade", W::ReadOnly),
        EmpField(&T::Ftipo_empenho, "tipo_empenho", "tipoEmpenho", W::ReadOnly),
        EmpField(&T::Fdes_subelemento, "des_subelemento", "desSubelemento", W::ReadOnly),
        EmpField(&T::Fsub_descricao, "sub_descricao", "subDescricao", W::ReadOnly),
        EmpField(&T::Fcfg_contribuinte_cprb, "cfg_contribuinte_cprb", "cfgContribuinteCprb",
                 W::ReadOnly),
        EmpField(&T::Fcfg_produtor_rural, "cfg_produtor_rural", "cfgProdutorRural", W::ReadOnly),
        EmpField(&T::Fcfg_cre_pessoa, "cfg_cre_pessoa", "cfgCrePessoa", W::ReadOnly),
        EmpField(&T::Fcfg_notafiscal, "cfg_notafiscal", "cfgNotafiscal", W::ReadOnly),
        EmpField(&T::Fcfg_possui_retencao, "cfg_possui_retencao", "cfgPossuiRetencao",
                 W::ReadOnly),
        EmpField(&T::Fws_protocolo_esfinge, "ws_protocolo_esfinge", "wsProtocoloEsfinge",
                 W::ReadOnly),
        EmpField(&T::Fid_remessa, "id_remessa", "idRemessa", W::ReadOnly)};
    return columns;
}

std::shared_ptr<TConLiquidacaoAnulacaoDetalhe> TConLiquidacaoAnulacaoDetalhe::FromJson(
    const TJson& AJson) {
    auto d = JsonToModel<TConLiquidacaoAnulacaoDetalhe>(AJson);
    d->Flanu_data = TLiquidationDates::Cleaned(d->Flanu_data);
    d->ReadChildren(AJson, [&] {
        d->FnotaFiscalAnulacao = TEmpJson::Items<TConNotaFiscalAnul>(
            AJson, "notaFiscalAnulacao",
            [](const TJson& A) { return JsonToModel<TConNotaFiscalAnul>(A); });
    });
    return d;
}

TJson TConLiquidacaoAnulacaoDetalhe::Marshal() const {
    TJson json = TConLiquidacaoAnulacao::Marshal();
    MarshalChildren(json,
                    [&] { json["notaFiscalAnulacao"] = TEmpJson::Array(FnotaFiscalAnulacao); });
    return json;
}
