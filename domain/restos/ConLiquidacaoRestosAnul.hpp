#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/restos/ConLiquidacaoResAnulFonteDAO.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// An annulment of a restos liquidation (CON_LIQUIDACAO_RESTOS_ANUL): it gives all or part of
// the liquidated amount back. Numbered within entity and exercise (LANU_CODIGO); a number of 0
// or below is a new one. ANULACAO_AUTOMATICA is blank for the annulments users enter and "P"
// for those the restos payments write. Beside the stored columns the list reads values of the
// restos commitment and its creditor; those are never written.
struct TConLiquidacaoRestosAnul : TModel<TConLiquidacaoRestosAnul> {
    int Fcdeventocontabil = kNullInt;
    std::string Fdatamod;
    int Femp_ano = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_liquidacao = kNullInt;
    int Flanu_codigo = kNullInt;
    std::string Flanu_data;
    int Flanu_dia = kNullInt;
    int Flanu_mes = kNullInt;
    double Flanu_valor = 0;
    std::string Fliq_motivo;
    int Fliq_numero = kNullInt;
    int Fnclvr_lcto = kNullInt;
    std::string Fprotocolo;
    int Fusuario = kNullInt;
    int Fid_despesa = kNullInt;
    // Read with the list only.
    int Fcre_codigo = kNullInt;
    std::string Fcre_nome;
    int Fdes_codreduzido = kNullInt;
    std::string Fdotacao;
    std::string Forg_unidade;
    std::string Ftipo_empenho;
    std::string Fdes_subelemento;
    std::string Fsub_descricao;
    // Written, not read back by the list.
    std::string Fanulacao_automatica;
    bool Fcfg_itens = false;
    bool Fcfg_notafiscal = false;
    int Fcfg_contribuinte_cprb = kNullInt;
    std::string Fcfg_produtor_rural;
    std::string Fcfg_cre_pessoa;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConLiquidacaoRestosAnul>("TConLiquidacaoRestosAnul");
    }
    static const std::vector<TEmpColumn>& Columns();
};

// The annulment with its funding sources and requisitions (with their items): the body of the
// save and the answer of the detail.
struct TConLiquidacaoRestosAnulDetalhe
    : TConLiquidacaoRestosAnul,
      TLiquidationAnnulmentRows::TChildren<TRestosLiquidationAnnulmentTables> {
    // The annulment and its children of a JSON object. Raises std::invalid_argument for values
    // that do not convert.
    static std::shared_ptr<TConLiquidacaoRestosAnulDetalhe> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};

using TConLiquidacaoRestosAnulsList = TModelListOf<TConLiquidacaoRestosAnul>;
inline constexpr const char* kConLiquidacaoRestosAnulsMember = "ConLiquidacaoRestosAnuls";
