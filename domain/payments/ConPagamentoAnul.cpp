/*
 * Maps a payment's annulment and its source rows to columns and JSON, and converts the annulment
 * with its children in both directions. FromJson fills the plain columns first, then adds what the
 * column table does not cover: source rows, withholdings and the organ's texts. Marshal starts
 * from the base annulment's JSON and sets the same members on top, plus the paging, which is
 * written but not read here. A child added to one direction has to be added to the other, or it is
 * lost between request and answer.
 */
#include "domain/payments/ConPagamentoAnul.hpp"

#include "domain/commitments/CommitmentJson.hpp"
#include "domain/document_flow/PaymentRows.hpp"
#include "domain/liquidation/LiquidationDates.hpp"
#include "framework/LibRtti.hpp"

// Everything from id onwards is read only, so a newly written column belongs before it, at its
// place in the upsert. The modes treat a 0 differently: iduso stays 0 under ZeroBelow1, tce_codigo
// becomes null under NullBelow1, and doc_codigo keeps 0 because NullBelow0 clears only negative
// numbers.
const std::vector<TEmpColumn>& TConPagamentoAnulFonte::Columns() {
    using T = TConPagamentoAnulFonte;
    using W = TEmpWrite;
    // In the order of the upsert's columns; the descriptions are read only.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fpanu_numero, "panu_numero", W::AsIs),
        EmpField(&T::Fpag_numero, "pag_numero", W::AsIs),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
        EmpField(&T::Fliq_numero, "liq_numero", W::AsIs),
        EmpField(&T::Fseq, "seq", W::AsIs),
        EmpField(&T::Ftipo, "tipo", W::Text),
        EmpField(&T::Fcoc_codigo, "coc_codigo", W::AsIs),
        EmpField(&T::Fiduso, "iduso", W::ZeroBelow1),
        EmpField(&T::Ffonte, "fonte", W::AsIs),
        EmpField(&T::Fdesdobramento, "desdobramento", W::AsIs),
        EmpField(&T::Fcod_reduzido, "cod_reduzido", W::NullBelow1),
        EmpField(&T::Fanulado, "anulado", W::Amount),
        EmpField(&T::Ftce_codigo, "tce_codigo", W::NullBelow1),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", W::AsIs),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", W::AsIs),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", W::Text),
        EmpField(&T::Fdoc_codigo, "doc_codigo", W::NullBelow0),
        EmpField(&T::Fccl_numero_doc, "ccl_numero_doc", W::Text),
        EmpField(&T::Fccl_numero_cheque, "ccl_numero_cheque", W::Text),
        EmpField(&T::Fid_pagamentoanu, "id_pagamentoanu", W::AsIs),
        EmpField(&T::Fnum_dam, "num_dam", W::Text),
        EmpField(&T::Fid, "id", W::ReadOnly),
        EmpField(&T::Freo_descricao, "reo_descricao", W::ReadOnly),
        EmpField(&T::Ftce_descricao, "tce_descricao", W::ReadOnly),
        EmpField(&T::Fcoc_descricao, "coc_descricao", W::ReadOnly),
        EmpField(&T::Fdoc_documento, "doc_documento", W::ReadOnly),
        EmpField(&T::Ffonte_descricao, "fonte_descricao", W::ReadOnly),
        EmpField(&T::Fdresp_descricao, "dresp_descricao", W::ReadOnly),
        EmpField(&T::Fdesc_desdobramento, "desc_desdobramento", W::ReadOnly),
        EmpField(&T::Fdestrec_descricao, "destrec_descricao", W::ReadOnly)};
    return columns;
}

// Several columns that TConPagamento only reads are written here, among them data_anulacao,
// pag_valor_anulado and panu_motivo: this save owns them. lvr_razao_orc_anu and lvr_razao_patr_anu
// use the mode Null, so a number the model holds for them is not stored, while lvr_razao_fin_anu
// is kept when it is 1 or more.
const std::vector<TEmpColumn>& TConPagamentoAnul::Columns() {
    using T = TConPagamentoAnul;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcdeventocontabil_anu, "cdeventocontabil_anu", W::NullBelow1),
        EmpField(&T::Fdatamod, "datamod", W::Today),
        EmpField(&T::Fdata_anulacao, "data_anulacao", W::Date),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", W::AsIs), EmpField(&T::Fid, "id", W::ReadOnly),
        EmpField(&T::Fid_lvrdiario, "id_lvrdiario", W::NullBelow1),
        EmpField(&T::Fid_pagamento, "id_pagamento", W::AsIs),
        EmpField(&T::Fliq_numero, "liq_numero", W::AsIs),
        EmpField(&T::Flvr_razao_fin_anu, "lvr_razao_fin_anu", W::NullBelow1),
        EmpField(&T::Flvr_razao_orc_anu, "lvr_razao_orc_anu", W::Null),
        EmpField(&T::Flvr_razao_patr_anu, "lvr_razao_patr_anu", W::Null),
        EmpField(&T::Fmes_anulacao, "mes_anulacao", W::AsIs),
        EmpField(&T::Fnclvr_lcto_anu, "nclvr_lcto_anu", W::ReadOnly),
        EmpField(&T::Fpag_numero, "pag_numero", W::AsIs),
        EmpField(&T::Fpag_valor_anulado, "pag_valor_anulado", W::Amount),
        EmpField(&T::Fpanu_motivo, "panu_motivo", W::Text, 500),
        EmpField(&T::Fpanu_numero, "panu_numero", W::AsIs),
        EmpField(&T::Fprotocolo_anu, "protocolo_anu", W::ReadOnly),
        EmpField(&T::Fusuario, "usuario", W::User),
        // Written by the save of a withholding payment's annulment only, never from a body.
        EmpField(&T::Fid_liquidacaoanul, "id_liquidacaoanul", W::ReadOnly),
        EmpField(&T::Fcre_codigo, "cre_codigo", W::ReadOnly),
        EmpField(&T::Fcontrato, "contrato", W::ReadOnly),
        EmpField(&T::Flicitacao, "licitacao", W::ReadOnly),
        EmpField(&T::Fdotacao, "dotacao", W::ReadOnly),
        EmpField(&T::Fdes_codreduzido, "des_codreduzido", W::ReadOnly),
        EmpField(&T::Ftipo_empenho, "tipo_empenho", W::ReadOnly),
        EmpField(&T::Fdes_caracterizacao, "des_caracterizacao", W::ReadOnly),
        EmpField(&T::Ffonte_descricao, "fonte_descricao", W::ReadOnly),
        EmpField(&T::Fcre_nome, "cre_nome", W::ReadOnly),
        EmpField(&T::Ffonte, "fonte", W::ReadOnly),
        EmpField(&T::Fws_protocolo_esfinge, "ws_protocolo_esfinge", W::ReadOnly),
        EmpField(&T::Fid_remessa, "id_remessa", W::ReadOnly)};
    return columns;
}

std::shared_ptr<TConPagamentoAnulDetalhe> TConPagamentoAnulDetalhe::FromJson(const TJson& AJson) {
    using TPaymentFlow::Objects;
    using TPaymentFlow::TextOf;
    // Has to come first: it creates the object that the steps below complete, and it covers only
    // the members with an entry in the column table.
    auto d = JsonToModel<TConPagamentoAnulDetalhe>(AJson);
    // The date is replaced in place, so whatever later checks or stores the annulment sees the
    // cleaned text and not the body's.
    d->Fdata_anulacao = TLiquidationDates::Cleaned(d->Fdata_anulacao);
    // The rows are not tied to the annulment at this point: panu_numero, id_pagamentoanu and their
    // other keys stay as the body gave them.
    d->FpagamentoFonteAnul = TEmpJson::Items<TConPagamentoAnulFonte>(
        AJson, "pagamentoFonteAnul",
        [](const TJson& A) { return JsonToModel<TConPagamentoAnulFonte>(A); });
    // Both withholding lists stay JSON objects instead of becoming models, so their fields are not
    // checked against a column table here.
    d->FretencaoExtraOrcamentaria = Objects(AJson, "retencaoExtraOrcamentaria");
    d->FretencaoOrcamentaria = Objects(AJson, "retencaoOrcamentaria");
    // The organ and unit come under their JSON names only.
    d->Forg_unidade = TextOf(AJson, "orgUnidade", "orgUnidade");
    // The same name is passed twice because TextOf takes two spellings; a body that sends
    // org_descricao is therefore not matched.
    d->Forg_descricao = TextOf(AJson, "orgDescricao", "orgDescricao");
    return d;
}

TJson TConPagamentoAnulDetalhe::Marshal() const {
    // The call names the base class on purpose: a plain Marshal() would call this method again
    // without end.
    TJson json = TConPagamentoAnul::Marshal();
    json["paginacao"] = Fpaginacao.Marshal();
    json["pagamentoFonteAnul"] = TEmpJson::Array(FpagamentoFonteAnul);
    // The withholdings as the objects they came as (an array, empty when there is none).
    json["retencaoExtraOrcamentaria"] = TJson(FretencaoExtraOrcamentaria);
    json["retencaoOrcamentaria"] = TJson(FretencaoOrcamentaria);
    // The annulment's column table has no entry for the organ, so the base JSON lacks these two
    // texts and they are set by hand.
    json["orgUnidade"] = Forg_unidade;
    json["orgDescricao"] = Forg_descricao;
    return json;
}
