#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/accounting/ConCcLancamentos.hpp"
#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/ConEmpenhoAnulacao.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacao.hpp"
#include "domain/payments/ConPagamentoAnul.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// A refund of an advance (CON_DEVOLUCAO_ADIANTAMENTO): money a servant gives back of an advance
// that was committed, liquidated and paid. It reverses, for the refunded amount, the payment,
// the liquidation and the commitment (one annulment of each, linked by their numbers and IDs)
// and records the money coming back into a bank account. Numbered within entity and exercise
// (DANU_CODIGO); the database gives a new refund its ID, its journal entry (ID_LVRDIARIO) and
// its financial ledger posting (DANU_LVR_RAZAO_FINANCEIRO). Integers without a value hold
// kNullInt; dates are "dd/mm/yyyy" texts. The last group of members comes only from the lists.
struct TConDevolucaoAdiantamento : TModel<TConDevolucaoAdiantamento> {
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

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConDevolucaoAdiantamento>("TConDevolucaoAdiantamento");
    }
    // The columns and how the refund's upsert writes them.
    static const std::vector<TEmpColumn>& Columns();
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
    static std::shared_ptr<TConDevolucaoAdiantamentosDetalhe> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};
