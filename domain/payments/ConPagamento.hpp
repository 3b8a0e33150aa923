#pragma once
#include <string>
#include <vector>

#include "domain/accounting/ConCcLancamentos.hpp"
#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/CommitmentJson.hpp"
#include "domain/commitments/CommitmentShared.hpp"
#include "domain/document_flow/PaymentRows.hpp"
#include "domain/payments/ConOp.hpp"
#include "domain/payments/ConPagamentoFonte.hpp"
#include "framework/Json.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// The members every payment row carries, of the exercise or of restos (TSelf): its numbers,
// date, amount and history, its postings, protocols and works measurement; and those its list
// query adds of its order and commitment (read only), whose columns ListedColumns gives.
template <class TSelf>
struct TPaymentRecord : TModel<TSelf> {
    int Fcdeventocontabil = kNullInt;
    int Fcdeventocontabil_anu = kNullInt;
    std::string Fdatamod;
    std::string Fdata_anulacao;
    std::string Fdt_fim_laudo_med;
    std::string Fdt_inicio_laudo_med;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_empenho = kNullInt;
    int Fid_lvrdiario = kNullInt;
    int Fliq_numero = kNullInt;
    int Flvr_razao_financeiro = kNullInt;
    int Flvr_razao_fin_anu = kNullInt;
    int Flvr_razao_orc = kNullInt;
    int Flvr_razao_orc_anu = kNullInt;
    int Flvr_razao_ret = kNullInt;
    int Fmes_anulacao = kNullInt;
    int Fnclvr_lcto = kNullInt;
    int Fnclvr_lcto_anu = kNullInt;
    std::string Fnum_laudo_medicao;
    std::string Fpag_data;
    int Fpag_dia = kNullInt;
    std::string Fpag_historico;
    int Fpag_mes = kNullInt;
    int Fpag_numero = kNullInt;
    double Fpag_valor = 0;
    std::string Fprotocolo;
    std::string Fprotocolo_anu;
    std::string Ftipo_pagamento;
    int Fusuario = kNullInt;
    double Fvalor_laudo_med = 0;
    // From the list query.
    int Fop_numero = kNullInt;
    std::string Ftipo_empenho;
    int Fcre_codigo = kNullInt;
    std::string Fcre_nome;
    std::string Forg_unidade;
    std::string Forg_descricao;
    int Fdes_codreduzido = kNullInt;
    std::string Fdotacao;
    std::string Fdes_caracterizacao;
    std::string Fcontrato;
    std::string Flicitacao;
    std::string Ffonte_descricao;
    double Fliq_valor_liquido = 0;
    double Fliq_pago = 0;
    double Femp_disponivel = 0;

    // The first columns of every payment, the annulment's date written as ADataAnulacao.
    static std::vector<TEmpColumn> FirstColumns(TEmpWrite ADataAnulacao) {
        using T = TPaymentRecord;
        using W = TEmpWrite;
        return {EmpField(&T::Fcdeventocontabil, "cdeventocontabil", W::ReadOnly),
                EmpField(&T::Fcdeventocontabil_anu, "cdeventocontabil_anu", W::ReadOnly),
                EmpField(&T::Fdatamod, "datamod", W::Today),
                EmpField(&T::Fdata_anulacao, "data_anulacao", ADataAnulacao),
                EmpField(&T::Fdt_fim_laudo_med, "dt_fim_laudo_med", W::Date),
                EmpField(&T::Fdt_inicio_laudo_med, "dt_inicio_laudo_med", W::Date)};
    }
    // The columns of the list query's members in the lists' order, ASource (the payment's own
    // source member) after the source's description.
    static std::vector<TEmpColumn> ListedColumns(TEmpColumn ASource) {
        using T = TPaymentRecord;
        using W = TEmpWrite;
        return {EmpField(&T::Fop_numero, "op_numero", W::ReadOnly),
                EmpField(&T::Ftipo_empenho, "tipo_empenho", W::ReadOnly),
                EmpField(&T::Fcre_codigo, "cre_codigo", W::ReadOnly),
                EmpField(&T::Fcre_nome, "cre_nome", W::ReadOnly),
                EmpField(&T::Forg_unidade, "org_unidade", W::ReadOnly),
                EmpField(&T::Forg_descricao, "org_descricao", W::ReadOnly),
                EmpField(&T::Fdes_codreduzido, "des_codreduzido", W::ReadOnly),
                EmpField(&T::Fdotacao, "dotacao", W::ReadOnly),
                EmpField(&T::Fdes_caracterizacao, "des_caracterizacao", W::ReadOnly),
                EmpField(&T::Fcontrato, "contrato", W::ReadOnly),
                EmpField(&T::Flicitacao, "licitacao", W::ReadOnly),
                EmpField(&T::Ffonte_descricao, "fonte_descricao", W::ReadOnly),
                std::move(ASource),
                EmpField(&T::Fliq_valor_liquido, "liq_valor_liquido", W::ReadOnly),
                EmpField(&T::Fliq_pago, "liq_pago", W::ReadOnly),
                EmpField(&T::Femp_disponivel, "emp_disponivel", W::ReadOnly)};
    }
};

// A payment of a liquidation of a commitment of the exercise (CON_PAGAMENTO). Within exercise,
// entity and commitment, ordinary payments are numbered 1, 2, 3 ... and the withholding
// payments that liquidations and sibling-system lots create -1, -2, -3 ...; no stored payment
// carries 0. The database gives a new payment its ID, its journal entry (ID_LVRDIARIO) and its
// financial ledger posting (LVR_RAZAO_FINANCEIRO), and links it to its payment order (ID_OP);
// the annulment, posting, protocol and remittance columns are kept by others and only read
// here.
struct TConPagamento : TPaymentRecord<TConPagamento> {
    int Fid_liquidacao = kNullInt;
    int Flvr_razao_patr = kNullInt;
    int Flvr_razao_patr_anu = kNullInt;
    double Fpag_valor_anulado = 0;
    std::string Fpanu_motivo;
    // From the list query.
    std::string Ffonte;
    double Fsaldo_disponivel = 0;
    double Femp_pago = 0;
    // Written again.
    int Fid_tipo_inciso = kNullInt;
    std::string Fjustificativa_inciso;
    int Fid_remessa = kNullInt;

    static const TModelTable& ModelTable() { return EmpTableOf<TConPagamento>("TConPagamento"); }
    // The columns and how the payment's upsert writes them (the lot's write leaves out the
    // inciso and its justification).
    static const std::vector<TEmpColumn>& Columns();
};

inline const std::vector<TEmpColumn>& TConPagamento::Columns() {
    using T = TConPagamento;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns =
        EmpJoin({FirstColumns(W::ReadOnly),
                 {EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
                  EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
                  EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
                  EmpField(&T::Fid, "id", W::ReadOnly),
                  EmpField(&T::Fid_empenho, "id_empenho", W::AsIs),
                  EmpField(&T::Fid_liquidacao, "id_liquidacao", W::AsIs),
                  EmpField(&T::Fid_lvrdiario, "id_lvrdiario", W::ReadOnly),
                  EmpField(&T::Fliq_numero, "liq_numero", W::AsIs),
                  EmpField(&T::Flvr_razao_financeiro, "lvr_razao_financeiro", W::ReadOnly),
                  EmpField(&T::Flvr_razao_fin_anu, "lvr_razao_fin_anu", W::ReadOnly),
                  EmpField(&T::Flvr_razao_orc, "lvr_razao_orc", W::ReadOnly),
                  EmpField(&T::Flvr_razao_orc_anu, "lvr_razao_orc_anu", W::ReadOnly),
                  EmpField(&T::Flvr_razao_patr, "lvr_razao_patr", W::ReadOnly),
                  EmpField(&T::Flvr_razao_patr_anu, "lvr_razao_patr_anu", W::ReadOnly),
                  EmpField(&T::Flvr_razao_ret, "lvr_razao_ret", W::ReadOnly),
                  EmpField(&T::Fmes_anulacao, "mes_anulacao", W::ReadOnly),
                  EmpField(&T::Fnclvr_lcto, "nclvr_lcto", W::ReadOnly),
                  EmpField(&T::Fnclvr_lcto_anu, "nclvr_lcto_anu", W::ReadOnly),
                  EmpField(&T::Fnum_laudo_medicao, "num_laudo_medicao", W::Text),
                  EmpField(&T::Fpag_data, "pag_data", W::Date),
                  EmpField(&T::Fpag_dia, "pag_dia", W::AsIs),
                  EmpField(&T::Fpag_historico, "pag_historico", W::Text),
                  EmpField(&T::Fpag_mes, "pag_mes", W::AsIs),
                  EmpField(&T::Fpag_numero, "pag_numero", W::AsIs),
                  EmpField(&T::Fpag_valor, "pag_valor", W::Amount),
                  EmpField(&T::Fpag_valor_anulado, "pag_valor_anulado", W::ReadOnly),
                  EmpField(&T::Fpanu_motivo, "panu_motivo", W::ReadOnly),
                  EmpField(&T::Fprotocolo, "protocolo", W::ReadOnly),
                  EmpField(&T::Fprotocolo_anu, "protocolo_anu", W::ReadOnly),
                  EmpField(&T::Ftipo_pagamento, "tipo_pagamento", W::Text),
                  EmpField(&T::Fusuario, "usuario", W::User),
                  EmpField(&T::Fvalor_laudo_med, "valor_laudo_med", W::Amount)},
                 ListedColumns(EmpField(&T::Ffonte, "fonte", W::ReadOnly)),
                 {EmpField(&T::Fsaldo_disponivel, "saldo_disponivel", W::ReadOnly),
                  EmpField(&T::Femp_pago, "emp_pago", W::ReadOnly),
                  EmpField(&T::Fid_tipo_inciso, "id_tipo_inciso", W::NullBelow1),
                  EmpField(&T::Fjustificativa_inciso, "justificativa_inciso", W::Text, 1000),
                  EmpField(&T::Fid_remessa, "id_remessa", W::ReadOnly)}});
    return columns;
}

using TConPagamentosList = TModelListOf<TConPagamento>;
inline constexpr const char* kConPagamentosMember = "conPagamentos";

// A payment with the children every payment carries: the body of its save, of each payment of
// a lot and the answer of its detail. The bank rows ("financeiro"), the withholdings
// ("retencaoOrcamentaria", "retencaoExtraOrcamentaria": revenue entries and extra-budget
// receipts of an area after this one, kept as the JSON objects the body or their own save
// gave), the source rows ("fontePagamento") and the order ("op").
template <class TPayment, class TSource>
struct TPaymentDetail : TPayment {
    std::vector<std::shared_ptr<TConCcLancamentos>> Ffinanceiro;
    std::vector<TJson> FretencaoOrcamentaria;
    std::vector<TJson> FretencaoExtraOrcamentaria;
    std::vector<std::shared_ptr<TSource>> FfontePagamento;
    std::vector<std::shared_ptr<TConOp>> FOp;

protected:
    // The payment TSelf and these children of a JSON object; a child array the body leaves out
    // is empty. Raises std::invalid_argument for values that do not convert.
    template <class TSelf>
    static std::shared_ptr<TSelf> Read(const TJson& AJson) {
        using namespace TPaymentFlow;
        auto d = JsonToModel<TSelf>(AJson);
        if (!AJson.is_object())
            return d;
        d->Ffinanceiro = Plain<TConCcLancamentos>(AJson, "financeiro");
        d->FretencaoOrcamentaria = Objects(AJson, "retencaoOrcamentaria");
        d->FretencaoExtraOrcamentaria = Objects(AJson, "retencaoExtraOrcamentaria");
        d->FfontePagamento = Plain<TSource>(AJson, "fontePagamento");
        d->FOp = Plain<TConOp>(AJson, "op");
        return d;
    }
    TJson MarshalChildren() const {
        TJson json = TPayment::Marshal();
        json["financeiro"] = TEmpJson::Array(Ffinanceiro);
        json["retencaoOrcamentaria"] = TJson(FretencaoOrcamentaria);
        json["retencaoExtraOrcamentaria"] = TJson(FretencaoExtraOrcamentaria);
        json["fontePagamento"] = TEmpJson::Array(FfontePagamento);
        json["op"] = TEmpJson::Array(FOp);
        return json;
    }
};

// A payment of the exercise (POST "pagamento", PUT "pagamento/") with its children.
struct TConPagamentosDetalhe : TPaymentDetail<TConPagamento, TConPagamentoFonte> {
    static std::shared_ptr<TConPagamentosDetalhe> FromJson(const TJson& AJson) {
        return Read<TConPagamentosDetalhe>(AJson);
    }
    TJson Marshal() const override { return MarshalChildren(); }
};

// The body of POST "pagamentoLote": one payment per element of "conPagamentoLote".
struct TConPagamentosDetalhesLote
    : TPaymentFlow::TPaymentLot<TConPagamentosDetalhesLote, TConPagamentosDetalhe> {
    static constexpr const char* kMember = "conPagamentoLote";
    static constexpr const char* kClassName = "TConPagamentosDetalhesLote";
};

// The job binds the stored lot with its payments (TConPagamentosDetalhesLote::FromJson).
template <>
inline std::shared_ptr<TConPagamentosDetalhesLote> JsonToModel<TConPagamentosDetalhesLote>(
    const TJson& AJson) {
    return TConPagamentosDetalhesLote::FromJson(AJson);
}
