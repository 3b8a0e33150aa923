/*
 * Describes how a payment of the exercise is stored and named in JSON, and how the JSON of a lot
 * becomes its model. The column table is joined from four pieces: the first columns shared by
 * payment records, this payment's own columns, the shared list query columns and a closing group.
 * The lot takes another path: its JsonToModel passes the whole object to the lot's own FromJson.
 */
#include "domain/payments/ConPagamento.hpp"

#include "domain/commitments/CommitmentJson.hpp"
#include "domain/document_flow/PaymentRows.hpp"
#include "framework/LibRtti.hpp"

// The write mode decides who owns a value. Columns marked ReadOnly, such as id, id_lvrdiario and
// the ledger numbers, are read but left out of what a payment save stores. Giving one of them a
// writing mode would let a request body replace values that the database or other saves maintain.
const std::vector<TEmpColumn>& TConPagamento::Columns() {
    using T = TConPagamento;
    using W = TEmpWrite;
    // The pieces are joined in the order written here. FirstColumns gets ReadOnly for
    // data_anulacao because the annulment's own save writes that date, not the payment's.
    // ListedColumns takes this payment's fonte column as an argument and puts it right after
    // fonte_descricao, since the shared base has no such member.
    static const std::vector<TEmpColumn> columns = TPaymentFlow::Joined<TEmpColumn>(
        {FirstColumns(W::ReadOnly),
         {EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
          EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
          EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
          EmpField(&T::Fid, "id", "id", W::ReadOnly),
          EmpField(&T::Fid_empenho, "id_empenho", "idEmpenho", W::AsIs),
          EmpField(&T::Fid_liquidacao, "id_liquidacao", "idLiquidacao", W::AsIs),
          EmpField(&T::Fid_lvrdiario, "id_lvrdiario", "idLvrdiario", W::ReadOnly),
          EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
          EmpField(&T::Flvr_razao_financeiro, "lvr_razao_financeiro", "lvrRazaoFinanceiro",
                   W::ReadOnly),
          EmpField(&T::Flvr_razao_fin_anu, "lvr_razao_fin_anu", "lvrRazaoFinAnu", W::ReadOnly),
          EmpField(&T::Flvr_razao_orc, "lvr_razao_orc", "lvrRazaoOrc", W::ReadOnly),
          EmpField(&T::Flvr_razao_orc_anu, "lvr_razao_orc_anu", "lvrRazaoOrcAnu", W::ReadOnly),
          EmpField(&T::Flvr_razao_patr, "lvr_razao_patr", "lvrRazaoPatr", W::ReadOnly),
          EmpField(&T::Flvr_razao_patr_anu, "lvr_razao_patr_anu", "lvrRazaoPatrAnu", W::ReadOnly),
          EmpField(&T::Flvr_razao_ret, "lvr_razao_ret", "lvrRazaoRet", W::ReadOnly),
          EmpField(&T::Fmes_anulacao, "mes_anulacao", "mesAnulacao", W::ReadOnly),
          EmpField(&T::Fnclvr_lcto, "nclvr_lcto", "nclvrLcto", W::ReadOnly),
          EmpField(&T::Fnclvr_lcto_anu, "nclvr_lcto_anu", "nclvrLctoAnu", W::ReadOnly),
          EmpField(&T::Fnum_laudo_medicao, "num_laudo_medicao", "numLaudoMedicao", W::Text),
          EmpField(&T::Fpag_data, "pag_data", "pagData", W::Date),
          EmpField(&T::Fpag_dia, "pag_dia", "pagDia", W::AsIs),
          EmpField(&T::Fpag_historico, "pag_historico", "pagHistorico", W::Text),
          EmpField(&T::Fpag_mes, "pag_mes", "pagMes", W::AsIs),
          EmpField(&T::Fpag_numero, "pag_numero", "pagNumero", W::AsIs),
          EmpField(&T::Fpag_valor, "pag_valor", "pagValor", W::Amount),
          EmpField(&T::Fpag_valor_anulado, "pag_valor_anulado", "pagValorAnulado", W::ReadOnly),
          EmpField(&T::Fpanu_motivo, "panu_motivo", "panuMotivo", W::ReadOnly),
          EmpField(&T::Fprotocolo, "protocolo", "protocolo", W::ReadOnly),
          EmpField(&T::Fprotocolo_anu, "protocolo_anu", "protocoloAnu", W::ReadOnly),
          EmpField(&T::Ftipo_pagamento, "tipo_pagamento", "tipoPagamento", W::Text),
          EmpField(&T::Fusuario, "usuario", "usuario", W::User),
          EmpField(&T::Fvalor_laudo_med, "valor_laudo_med", "valorLaudoMed", W::Amount)},
         ListedColumns(EmpField(&T::Ffonte, "fonte", "fonte", W::ReadOnly)),
         {EmpField(&T::Fsaldo_disponivel, "saldo_disponivel", "saldoDisponivel", W::ReadOnly),
          EmpField(&T::Femp_pago, "emp_pago", "empPago", W::ReadOnly),
          EmpField(&T::Fid_tipo_inciso, "id_tipo_inciso", "idTipoInciso", W::NullBelow1),
          EmpField(&T::Fjustificativa_inciso, "justificativa_inciso", "justificativaInciso",
                   W::Text, 1000),
          EmpField(&T::Fid_remessa, "id_remessa", "idRemessa", W::ReadOnly)}});
    return columns;
}

// A full specialisation, so JsonToModel calls for this type come here and not to the general
// template. Generic code that knows only the type, such as a job binding its stored lot, therefore
// gets the payments with their children too.
template <>
std::shared_ptr<TConPagamentosDetalhesLote> JsonToModel<TConPagamentosDetalhesLote>(
    const TJson& AJson) {
    return TConPagamentosDetalhesLote::FromJson(AJson);
}
