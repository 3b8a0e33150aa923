#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacaoFonteDAO.hpp"
#include "domain/liquidation/ConNotaFiscalAnulDAO.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// An annulment of a liquidation (CON_LIQUIDACAO_ANULACAO): it gives all or part of the
// liquidated amount back. Numbered within entity and exercise (LANU_CODIGO); a number of 0 or
// below is a new one. ANULACAO_AUTOMATICA marks the annulments other postings make ("L" a
// discount of a new liquidation's invoices, "P" a payment annulment, "N" a batch reversal).
// Beside the stored columns the list reads values of the commitment, its creditor and
// appropriation and the e-Sfinge remittance; those are never written.
struct TConLiquidacaoAnulacao : TModel<TConLiquidacaoAnulacao> {
    std::string Fanulacao_automatica;
    int Fcdeventocontabil = kNullInt;
    std::string Fdatamod;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_empenho = kNullInt;
    int Fid_liquidacao = kNullInt;
    int Flanu_codigo = kNullInt;
    std::string Flanu_data;
    int Flanu_dia = kNullInt;
    int Flanu_mes = kNullInt;
    double Flanu_valor = 0;
    std::string Fliq_motivo;
    int Fliq_numero = kNullInt;
    int Flvr_razao_fin = kNullInt;
    int Flvr_razao_orc = kNullInt;
    int Flvr_razao_patr = kNullInt;
    int Fnclvr_lcto = kNullInt;
    std::string Fprotocolo;
    int Fusuario = kNullInt;
    // Read with the list only.
    int Fid_despesa = kNullInt;
    int Fcre_codigo = kNullInt;
    std::string Fcre_nome;
    int Fdes_codreduzido = kNullInt;
    std::string Fdes_caracterizacao;
    std::string Fdotacao;
    std::string Forg_unidade;
    std::string Ftipo_empenho;
    std::string Fdes_subelemento;
    std::string Fsub_descricao;
    int Fcfg_contribuinte_cprb = kNullInt;
    std::string Fcfg_produtor_rural;
    std::string Fcfg_cre_pessoa;
    bool Fcfg_notafiscal = false;
    bool Fcfg_possui_retencao = false;
    std::string Fws_protocolo_esfinge;
    int Fid_remessa = kNullInt;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConLiquidacaoAnulacao>("TConLiquidacaoAnulacao");
    }
    static const std::vector<TEmpColumn>& Columns();
};

using TConLiquidacaoAnulacaosList = TModelListOf<TConLiquidacaoAnulacao>;
inline constexpr const char* kConLiquidacaoAnulacaosMember = "ConLiquidacaoAnulacaos";

// The annulment with its funding sources, invoice annulments and requisitions (with their
// items): the body of the save and the answer of the detail. It owns its elements.
struct TConLiquidacaoAnulacaoDetalhe
    : TConLiquidacaoAnulacao,
      TLiquidationAnnulmentRows::TChildren<TLiquidationAnnulmentTables> {
    std::vector<std::shared_ptr<TConNotaFiscalAnul>> FnotaFiscalAnulacao;

    // The annulment and its children of a JSON object. Raises std::invalid_argument for values
    // that do not convert.
    static std::shared_ptr<TConLiquidacaoAnulacaoDetalhe> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};
