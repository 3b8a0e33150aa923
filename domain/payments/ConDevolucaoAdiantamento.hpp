#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/accounting/ConCcLancamentos.hpp"
#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/CommitmentJson.hpp"
#include "domain/commitments/ConEmpenhoAnulacao.hpp"
#include "domain/document_flow/ChildRows.hpp"
#include "domain/document_flow/PaymentRows.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacao.hpp"
#include "domain/payments/ConPagamentoAnul.hpp"
#include "framework/Json.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A refund of an advance (CON_DEVOLUCAO_ADIANTAMENTO): money a servant gives back of an advance
// that was committed, liquidated and paid. It reverses, for the refunded amount, the payment,
// the liquidation and the commitment (one annulment of each, linked by their numbers and IDs)
// and records the money coming back into a bank account. Numbered within entity and exercise
// (DANU_CODIGO); the database gives a new refund its ID, its journal entry (ID_LVRDIARIO) and
// its financial ledger posting (DANU_LVR_RAZAO_FINANCEIRO). Integers without a value hold
// kNullInt; dates are "dd/mm/yyyy" texts. The last group of members comes only from the lists.
struct TConDevolucaoAdiantamento : TChildRows::TRow<TConDevolucaoAdiantamento> {
    int Fanu_codigo = kNullInt;
    int Fcdeventocontabil = kNullInt;
    int Fcdeventocontabil_emp = kNullInt;
    int Fcdeventocontabil_liq = kNullInt;
    int Fcdeventocontabil_pag = kNullInt;
    int Fdanu_codigo = kNullInt;
    std::string Fdanu_data;
    int Fdanu_lvr_razao_financeiro = kNullInt;
    std::string Fdanu_motivo;
    int Fdanu_tipo_doc = kNullInt;
    double Fdanu_valor = 0;
    std::string Fdatamod;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_empenho = kNullInt;
    int Fid_empenho_anul = kNullInt;
    int Fid_liquidacao = kNullInt;
    int Fid_liquidacaoanul = kNullInt;
    int Fid_pagamento = kNullInt;
    int Fid_lvrdiario = kNullInt;
    int Flanu_codigo = kNullInt;
    int Fliq_numero = kNullInt;
    int Fnclvr_lcto = kNullInt;  // the journal entry the client gives; not stored
    std::string Fnum_documento;
    int Fpag_numero = kNullInt;
    int Fpanu_numero = kNullInt;
    int Fusuario = kNullInt;
    double Fpag_valor = 0;
    std::string Fpag_data;
    int Fsol_numero = kNullInt;
    int Fid_pagamentoanul = kNullInt;
    std::string Fdata_anulacao;
    std::string Fpag_historico;
    std::string Fdotacao;
    int Fdes_codreduzido = kNullInt;
    std::string Fdes_caracterizacao;

    static constexpr const char* kClassName = "TConDevolucaoAdiantamento";
    // The columns and how the refund's upsert writes them.
    static std::vector<TEmpColumn> MakeColumns() {
        using T = TConDevolucaoAdiantamento;
        using W = TEmpWrite;
        // A column the lists fill and no save writes, compared as a date by the list filters.
        const auto listDate = [](std::string T::*AMember, const char* AColumn) {
            TEmpColumn column = EmpField(AMember, AColumn, W::Date);
            column.Rule = W::ReadOnly;
            return column;
        };
        return {EmpField(&T::Fanu_codigo, "anu_codigo", W::AsIs),
                EmpField(&T::Fcdeventocontabil, "cdeventocontabil", W::ReadOnly),
                EmpField(&T::Fcdeventocontabil_emp, "cdeventocontabil_emp", W::ReadOnly),
                EmpField(&T::Fcdeventocontabil_liq, "cdeventocontabil_liq", W::ReadOnly),
                EmpField(&T::Fcdeventocontabil_pag, "cdeventocontabil_pag", W::ReadOnly),
                EmpField(&T::Fdanu_codigo, "danu_codigo", W::AsIs),
                EmpField(&T::Fdanu_data, "danu_data", W::Date),
                EmpField(&T::Fdanu_lvr_razao_financeiro, "danu_lvr_razao_financeiro", W::ReadOnly),
                EmpField(&T::Fdanu_motivo, "danu_motivo", W::Text, 4000),
                EmpField(&T::Fdanu_tipo_doc, "danu_tipo_doc", W::AsIs),
                EmpField(&T::Fdanu_valor, "danu_valor", W::Amount),
                EmpField(&T::Fdatamod, "datamod", W::Today),
                EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
                EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
                EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
                EmpField(&T::Fid, "id", W::ReadOnly),
                EmpField(&T::Fid_empenho, "id_empenho", W::AsIs),
                EmpField(&T::Fid_empenho_anul, "id_empenho_anul", W::AsIs),
                EmpField(&T::Fid_liquidacao, "id_liquidacao", W::AsIs),
                EmpField(&T::Fid_liquidacaoanul, "id_liquidacaoanul", W::AsIs),
                EmpField(&T::Fid_pagamento, "id_pagamento", W::AsIs),
                EmpField(&T::Fid_lvrdiario, "id_lvrdiario", W::ReadOnly),
                EmpField(&T::Flanu_codigo, "lanu_codigo", W::AsIs),
                EmpField(&T::Fliq_numero, "liq_numero", W::AsIs),
                EmpField(&T::Fnclvr_lcto, "nclvr_lcto", W::ReadOnly),
                EmpField(&T::Fnum_documento, "num_documento", W::Text, 60),
                EmpField(&T::Fpag_numero, "pag_numero", W::AsIs),
                EmpField(&T::Fpanu_numero, "panu_numero", W::AsIs),
                EmpField(&T::Fusuario, "usuario", W::User),
                EmpField(&T::Fpag_valor, "pag_valor", W::ReadOnly),
                listDate(&T::Fpag_data, "pag_data"),
                EmpField(&T::Fsol_numero, "sol_numero", W::ReadOnly),
                EmpField(&T::Fid_pagamentoanul, "id_pagamentoanul", W::AsIs),
                listDate(&T::Fdata_anulacao, "data_anulacao"),
                EmpField(&T::Fpag_historico, "pag_historico", W::ReadOnly),
                EmpField(&T::Fdotacao, "dotacao", W::ReadOnly),
                EmpField(&T::Fdes_codreduzido, "des_codreduzido", W::ReadOnly),
                EmpField(&T::Fdes_caracterizacao, "des_caracterizacao", W::ReadOnly)};
    }
};

// TConDevolucaoAdiantamentoArrayList: "condevolucaoadiantamentoArray" and "paginacao".
using TConDevolucaoAdiantamentoArrayList = TModelListOf<TConDevolucaoAdiantamento>;
inline constexpr const char* kConDevolucaoAdiantamentoArrayMember = "condevolucaoadiantamentoArray";

// The refund as the client sends and receives it, with its bank postings ("financeiro") and
// the commitment, liquidation and payment annulments it writes. It owns its elements.
struct TConDevolucaoAdiantamentosDetalhe : TConDevolucaoAdiantamento {
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TConCcLancamentos>> Ffinanceiro;
    std::vector<std::shared_ptr<TConEmpenhoAnulacao>> FempenhoAnulacao;
    std::vector<std::shared_ptr<TConLiquidacaoAnulacao>> FliquidacaoAnulacao;
    TConPagamentoAnuls FpagamentoAnulacao;

    // The refund and its children of a JSON object. Raises std::invalid_argument for values
    // that do not convert.
    static std::shared_ptr<TConDevolucaoAdiantamentosDetalhe> FromJson(const TJson& AJson) {
        using TPaymentFlow::Plain;
        auto refund = JsonToModel<TConDevolucaoAdiantamentosDetalhe>(AJson);
        refund->Ffinanceiro = Plain<TConCcLancamentos>(AJson, "financeiro");
        refund->FempenhoAnulacao = Plain<TConEmpenhoAnulacao>(AJson, "empenhoAnulacao");
        refund->FliquidacaoAnulacao = Plain<TConLiquidacaoAnulacao>(AJson, "liquidacaoAnulacao");
        refund->FpagamentoAnulacao = Plain<TConPagamentoAnul>(AJson, "pagamentoAnulacao");
        return refund;
    }

    TJson Marshal() const override {
        TJson json = TConDevolucaoAdiantamento::Marshal();
        json["paginacao"] = Fpaginacao.Marshal();
        json["financeiro"] = TEmpJson::Array(Ffinanceiro);
        json["empenhoAnulacao"] = TEmpJson::Array(FempenhoAnulacao);
        json["liquidacaoAnulacao"] = TEmpJson::Array(FliquidacaoAnulacao);
        json["pagamentoAnulacao"] = TEmpJson::Array(FpagamentoAnulacao);
        return json;
    }
};
