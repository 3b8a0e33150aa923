#include "domain/payments/ConPagamentoAnul.hpp"

#include "domain/commitments/CommitmentJson.hpp"
#include "domain/document_flow/PaymentRows.hpp"
#include "domain/liquidation/LiquidationDates.hpp"
#include "framework/LibRtti.hpp"

const std::vector<TEmpColumn>& TConPagamentoAnulFonte::Columns() {
    using T = TConPagamentoAnulFonte;
    using W = TEmpWrite;
    // In the order of the upsert's columns; the descriptions are read only.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fpanu_numero, "panu_numero", "panuNumero", W::AsIs),
        EmpField(&T::Fpag_numero, "pag_numero", "pagNumero", W::AsIs),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
        EmpField(&T::Fseq, "seq", "seq", W::AsIs),
        EmpField(&T::Ftipo, "tipo", "tipo", W::Text),
        EmpField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo", W::AsIs),
        EmpField(&T::Fiduso, "iduso", "iduso", W::ZeroBelow1),
        EmpField(&T::Ffonte, "fonte", "fonte", W::AsIs),
        EmpField(&T::Fdesdobramento, "desdobramento", "desdobramento", W::AsIs),
        EmpField(&T::Fcod_reduzido, "cod_reduzido", "codReduzido", W::NullBelow1),
        EmpField(&T::Fanulado, "anulado", "anulado", W::Amount),
        EmpField(&T::Ftce_codigo, "tce_codigo", "tceCodigo", W::NullBelow1),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo", W::AsIs),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo", W::AsIs),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo", W::Text),
        EmpField(&T::Fdoc_codigo, "doc_codigo", "docCodigo", W::NullBelow0),
        EmpField(&T::Fccl_numero_doc, "ccl_numero_doc", "cclNumeroDoc", W::Text),
        EmpField(&T::Fccl_numero_cheque, "ccl_numero_cheque", "cclNumeroCheque", W::Text),
        EmpField(&T::Fid_pagamentoanu, "id_pagamentoanu", "idPagamentoanu", W::AsIs),
        EmpField(&T::Fnum_dam, "num_dam", "numDam", W::Text),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Freo_descricao, "reo_descricao", "reoDescricao", W::ReadOnly),
        EmpField(&T::Ftce_descricao, "tce_descricao", "tceDescricao", W::ReadOnly),
        EmpField(&T::Fcoc_descricao, "coc_descricao", "cocDescricao", W::ReadOnly),
        EmpField(&T::Fdoc_documento, "doc_documento", "docDocumento", W::ReadOnly),
        EmpField(&T::Ffonte_descricao, "fonte_descricao", "fonteDescricao", W::ReadOnly),
        EmpField(&T::Fdresp_descricao, "dresp_descricao", "drespDescricao", W::ReadOnly),
        EmpField(&T::Fdesc_desdobramento, "desc_desdobramento", "descDesdobramento", W::ReadOnly),
        EmpField(&T::Fdestrec_descricao, "destrec_descricao", "destrecDescricao", W::ReadOnly)};
    return columns;
}

const std::vector<TEmpColumn>& TConPagamentoAnul::Columns() {
    using T = TConPagamentoAnul;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcdeventocontabil_anu, "cdeventocontabil_anu", "cdeventocontabilAnu",
                 W::NullBelow1),
        EmpField(&T::Fdatamod, "datamod", "datamod", W::Today),
        EmpField(&T::Fdata_anulacao, "data_anulacao", "dataAnulacao", W::Date),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_lvrdiario, "id_lvrdiario", "idLvrdiario", W::NullBelow1),
        EmpField(&T::Fid_pagamento, "id_pagamento", "idPagamento", W::AsIs),
        EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
        EmpField(&T::Flvr_razao_fin_anu, "lvr_razao_fin_anu", "lvrRazaoFinAnu", W::NullBelow1),
        EmpField(&T::Flvr_razao_orc_anu, "lvr_razao_orc_anu", "lvrRazaoOrcAnu", W::Null),
        EmpField(&T::Flvr_razao_patr_anu, "lvr_razao_patr_anu", "lvrRazaoPatrAnu", W::Null),
        EmpField(&T::Fmes_anulacao, "mes_anulacao", "mesAnulacao", W::AsIs),
        EmpField(&T::Fnclvr_lcto_anu, "nclvr_lcto_anu", "nclvrLctoAnu", W::ReadOnly),
        EmpField(&T::Fpag_numero, "pag_numero", "pagNumero", W::AsIs),
        EmpField(&T::Fpag_valor_anulado, "pag_valor_anulado", "pagValorAnulado", W::Amount),
        EmpField(&T::Fpanu_motivo, "panu_motivo", "panuMotivo", W::Text, 500),
        EmpField(&T::Fpanu_numero, "panu_numero", "panuNumero", W::AsIs),
        EmpField(&T::Fprotocolo_anu, "protocolo_anu", "protocoloAnu", W::ReadOnly),
        EmpField(&T::Fusuario, "usuario", "usuario", W::User),
        // Written by the save of a withholding payment's annulment only, never from a body.
        EmpField(&T::Fid_liquidacaoanul, "id_liquidacaoanul", "idLiquidacaoanul", W::ReadOnly),
        EmpField(&T::Fcre_codigo, "cre_codigo", "creCodigo", W::ReadOnly),
        EmpField(&T::Fcontrato, "contrato", "contrato", W::ReadOnly),
        EmpField(&T::Flicitacao, "licitacao", "licitacao", W::ReadOnly),
        EmpField(&T::Fdotacao, "dotacao", "dotacao", W::ReadOnly),
        EmpField(&T::Fdes_codreduzido, "des_codreduzido", "desCodreduzido", W::ReadOnly),
        EmpField(&T::Ftipo_empenho, "tipo_empenho", "tipoEmpenho", W::ReadOnly),
        EmpField(&T::Fdes_caracterizacao, "des_caracterizacao", "desCaracterizacao", W::ReadOnly),
        EmpField(&T::Ffonte_descricao, "fonte_descricao", "fonteDescricao", W::ReadOnly),
        EmpField(&T::Fcre_nome, "cre_nome", "creNome", W::ReadOnly),
        EmpField(&T::Ffonte, "fonte", "fonte", W::ReadOnly),
        EmpField(&T::Fws_protocolo_esfinge, "ws_protocolo_esfinge", "wsProtocoloEsfinge",
                 W::ReadOnly),
        EmpField(&T::Fid_remessa, "id_remessa", "idRemessa", W::ReadOnly)};
    return columns;
}

std::shared_ptr<TConPagamentoAnulDetalhe> TConPagamentoAnulDetalhe::FromJson(const TJson& AJson) {
    using TPaymentFlow::Objects;
    using TPaymentFlow::TextOf;
    auto d = JsonToModel<TConPagamentoAnulDetalhe>(AJson);
    d->Fdata_anulacao = TLiquidationDates::Cleaned(d->Fdata_anulacao);
    d->FpagamentoFonteAnul = TEmpJson::Items<TConPagamentoAnulFonte>(
        AJson, "pagamentoFonteAnul",
        [](const TJson& A) { return JsonToModel<TConPagamentoAnulFonte>(A); });
    d->FretencaoExtraOrcamentaria = Objects(AJson, "retencaoExtraOrcamentaria");
    d->FretencaoOrcamentaria = Objects(AJson, "retencaoOrcamentaria");
    // The organ and unit come under their JSON names only.
    d->Forg_unidade = TextOf(AJson, "orgUnidade", "orgUnidade");
    d->Forg_descricao = TextOf(AJson, "orgDescricao", "orgDescricao");
    return d;
}

TJson TConPagamentoAnulDetalhe::Marshal() const {
    TJson json = TConPagamentoAnul::Marshal();
    json["paginacao"] = Fpaginacao.Marshal();
    json["pagamentoFonteAnul"] = TEmpJson::Array(FpagamentoFonteAnul);
    // The withholdings as the objects they came as (an array, empty when there is none).
    json["retencaoExtraOrcamentaria"] = TJson(FretencaoExtraOrcamentaria);
    json["retencaoOrcamentaria"] = TJson(FretencaoOrcamentaria);
    json["orgUnidade"] = Forg_unidade;
    json["orgDescricao"] = Forg_descricao;
    return json;
}
