#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/payments/PaymentAnnulSource.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"
#include "framework/Paginate.hpp"

// The value a payment annulment takes back from one row of its payment
// (CON_PAGAMENTO_ANUL_FONTE): TIPO "F" a funding source with its bank account COC_CODIGO (0:
// cash), "O" a budget-revenue withholding (COD_REDUZIDO), "E" an extra-budget withholding
// (TCE_CODIGO). SEQ numbers the rows of one annulment. The descriptions come only from the
// list query.
struct TConPagamentoAnulFonte : TPagamentoAnulFonteComum<TConPagamentoAnulFonte> {
    int Fid_pagamentoanu = kNullInt;
    int Fliq_numero = kNullInt;
    int Fpanu_numero = kNullInt;
    std::string Freo_descricao;
    std::string Ftce_descricao;
    std::string Fcoc_descricao;
    std::string Fdoc_documento;
    std::string Ffonte_descricao;
    std::string Fnum_dam;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConPagamentoAnulFonte>("TConPagamentoAnulFonte");
    }
    static const std::vector<TEmpColumn>& Columns();
};

inline constexpr const char* kConPagamentoAnulFonteArrayMember = "conPagamentoAnulFonteArray";

// An annulment (estorno) of a payment (CON_PAGAMENTO_ANUL): it takes back all or part of the
// value of one payment of a liquidated commitment. Numbered within entity and exercise
// (PANU_NUMERO). The database gives a new annulment its ID and its journal links
// (ID_LVRDIARIO, LVR_RAZAO_FIN_ANU); USUARIO is always the request's user and DATAMOD the
// database's date. ID_LIQUIDACAOANUL ties the annulment of a withholding payment to the
// automatic liquidation annulment ("P") it wrote, so that its delete removes that one only.
// The last group of members comes only from the list query.
struct TConPagamentoAnul : TModel<TConPagamentoAnul> {
    int Fcdeventocontabil_anu = kNullInt;
    std::string Fdatamod;
    std::string Fdata_anulacao;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_lvrdiario = kNullInt;
    int Fid_pagamento = kNullInt;
    int Fliq_numero = kNullInt;
    int Flvr_razao_fin_anu = kNullInt;
    int Flvr_razao_orc_anu = kNullInt;
    int Flvr_razao_patr_anu = kNullInt;
    int Fmes_anulacao = kNullInt;
    int Fnclvr_lcto_anu = kNullInt;
    int Fpag_numero = kNullInt;
    double Fpag_valor_anulado = 0;
    std::string Fpanu_motivo;
    int Fpanu_numero = kNullInt;
    std::string Fprotocolo_anu;
    int Fusuario = kNullInt;
    int Fid_liquidacaoanul = kNullInt;
    // From the list query.
    int Fcre_codigo = kNullInt;
    std::string Fcontrato;
    std::string Flicitacao;
    std::string Fdotacao;
    int Fdes_codreduzido = kNullInt;
    std::string Ftipo_empenho;
    std::string Fdes_caracterizacao;
    std::string Ffonte_descricao;
    std::string Fcre_nome;
    std::string Ffonte;
    std::string Fws_protocolo_esfinge;
    int Fid_remessa = kNullInt;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConPagamentoAnul>("TConPagamentoAnul");
    }
    // The columns and how the annulment's upsert writes them.
    static const std::vector<TEmpColumn>& Columns();
};

using TConPagamentoAnuls = std::vector<std::shared_ptr<TConPagamentoAnul>>;
// TConPagamentoAnulArrayList: "conPagamentoAnulArray" and "paginacao".
using TConPagamentoAnulArrayList = TModelListOf<TConPagamentoAnul>;
inline constexpr const char* kConPagamentoAnulArrayMember = "conPagamentoAnulArray";

// The annulment as the client sends and receives it: its source rows, and for a withholding
// payment the extra-budget receipts and budget-revenue annulments of the liquidation's
// withholdings (kept as the JSON objects the revenue area reads; their records belong to it).
// It owns its elements.
struct TConPagamentoAnulDetalhe : TConPagamentoAnul {
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TConPagamentoAnulFonte>> FpagamentoFonteAnul;
    std::vector<TJson> FretencaoExtraOrcamentaria;
    std::vector<TJson> FretencaoOrcamentaria;
    std::string Forg_unidade;
    std::string Forg_descricao;

    // The annulment and its source rows of a JSON object. Raises std::invalid_argument for
    // values that do not convert.
    static std::shared_ptr<TConPagamentoAnulDetalhe> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};
