#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacaoFonteDAO.hpp"
#include "domain/liquidation/ConNotaFiscalAnulDAO.hpp"
#include "framework/ModelList.hpp"

// An annulment of a liquidation (CON_LIQUIDACAO_ANULACAO): it gives all or part of the
// liquidated amount back. Numbered within entity and exercise (LANU_CODIGO); a number of 0 or
// below is a new one. ANULACAO_AUTOMATICA marks the annulments other postings make ("L" a
// discount of a new liquidation's invoices, "P" a payment annulment, "N" a batch reversal).
// Beside the stored columns the list reads values of the commitment, its creditor and
// appropriation and the e-Sfinge remittance; those are never written.
struct TConLiquidacaoAnulacao : TLiquidationAnnulmentRows::TRecord<TConLiquidacaoAnulacao> {
    static constexpr const char* kClassName = "TConLiquidacaoAnulacao";
    int Fid_empenho = kNullInt;
    int Flvr_razao_fin = kNullInt;
    int Flvr_razao_orc = kNullInt;
    int Flvr_razao_patr = kNullInt;
    // Read with the list only.
    std::string Fdes_caracterizacao;
    bool Fcfg_possui_retencao = false;
    std::string Fws_protocolo_esfinge;
    int Fid_remessa = kNullInt;

    static std::vector<TEmpColumn> MakeColumns() {
        using T = TConLiquidacaoAnulacao;
        using W = TEmpWrite;
        return {

            EmpField(&T::Fanulacao_automatica, "anulacao_automatica", W::Text),
            EmpField(&T::Fcdeventocontabil, "cdeventocontabil", W::ReadOnly),
            EmpField(&T::Fdatamod, "datamod", W::Today),
            EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
            EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
            EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
            EmpField(&T::Fid, "id", W::ReadOnly),
            EmpField(&T::Fid_empenho, "id_empenho", W::AsIs),
            EmpField(&T::Fid_liquidacao, "id_liquidacao", W::AsIs),
            EmpField(&T::Flanu_codigo, "lanu_codigo", W::AsIs),
            EmpField(&T::Flanu_data, "lanu_data", W::Date),
            EmpField(&T::Flanu_dia, "lanu_dia", W::AsIs),
            EmpField(&T::Flanu_mes, "lanu_mes", W::AsIs),
            EmpField(&T::Flanu_valor, "lanu_valor", W::Amount),
            EmpField(&T::Fliq_motivo, "liq_motivo", W::Text, 500),
            EmpField(&T::Fliq_numero, "liq_numero", W::AsIs),
            EmpField(&T::Flvr_razao_fin, "lvr_razao_fin", W::ReadOnly),
            EmpField(&T::Flvr_razao_orc, "lvr_razao_orc", W::ReadOnly),
            EmpField(&T::Flvr_razao_patr, "lvr_razao_patr", W::ReadOnly),
            EmpField(&T::Fnclvr_lcto, "nclvr_lcto", W::ReadOnly),
            EmpField(&T::Fprotocolo, "protocolo", W::ReadOnly),
            EmpField(&T::Fusuario, "usuario", W::User),
            EmpField(&T::Fid_despesa, "id_despesa", W::ReadOnly),
            EmpField(&T::Fcre_codigo, "cre_codigo", W::ReadOnly),
            EmpField(&T::Fcre_nome, "cre_nome", W::ReadOnly),
            EmpField(&T::Fdes_codreduzido, "des_codreduzido", W::ReadOnly),
            EmpField(&T::Fdes_caracterizacao, "des_caracterizacao", W::ReadOnly),
            EmpField(&T::Fdotacao, "dotacao", W::ReadOnly),
            EmpField(&T::Forg_unidade, "org_unidade", W::ReadOnly),
            EmpField(&T::Ftipo_empenho, "tipo_empenho", W::ReadOnly),
            EmpField(&T::Fdes_subelemento, "des_subelemento", W::ReadOnly),
            EmpField(&T::Fsub_descricao, "sub_descricao", W::ReadOnly),
            EmpField(&T::Fcfg_contribuinte_cprb, "cfg_contribuinte_cprb", W::ReadOnly),
            EmpField(&T::Fcfg_produtor_rural, "cfg_produtor_rural", W::ReadOnly),
            EmpField(&T::Fcfg_cre_pessoa, "cfg_cre_pessoa", W::ReadOnly),
            EmpField(&T::Fcfg_notafiscal, "cfg_notafiscal", W::ReadOnly),
            EmpField(&T::Fcfg_possui_retencao, "cfg_possui_retencao", W::ReadOnly),
            EmpField(&T::Fws_protocolo_esfinge, "ws_protocolo_esfinge", W::ReadOnly),
            EmpField(&T::Fid_remessa, "id_remessa", W::ReadOnly)};
    }
};

using TConLiquidacaoAnulacaosList = TModelListOf<TConLiquidacaoAnulacao>;
inline constexpr const char* kConLiquidacaoAnulacaosMember = "conLiquidacaoAnulacaos";

// The annulment with its funding sources, invoice annulments and requisitions (with their
// items): the body of the save and the answer of the detail. It owns its elements.
struct TConLiquidacaoAnulacaoDetalhe
    : TLiquidationAnnulmentRows::TDetail<TConLiquidacaoAnulacaoDetalhe, TConLiquidacaoAnulacao,
                                         TLiquidationAnnulmentTables> {
    std::vector<std::shared_ptr<TConNotaFiscalAnul>> FnotaFiscalAnulacao;
};
