#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/restos/ConLiquidacaoResAnulFonteDAO.hpp"
#include "framework/ModelList.hpp"

// An annulment of a restos liquidation (CON_LIQUIDACAO_RESTOS_ANUL): it gives all or part of
// the liquidated amount back. Numbered within entity and exercise (LANU_CODIGO); a number of 0
// or below is a new one. ANULACAO_AUTOMATICA is blank for the annulments users enter and "P"
// for those the restos payments write. Beside the stored columns the list reads values of the
// restos commitment and its creditor; those are never written.
struct TConLiquidacaoRestosAnul : TLiquidationAnnulmentRows::TRecord<TConLiquidacaoRestosAnul> {
    static constexpr const char* kClassName = "TConLiquidacaoRestosAnul";
    int Femp_ano = kNullInt;
    bool Fcfg_itens = false;

    static std::vector<TEmpColumn> MakeColumns() {
        using T = TConLiquidacaoRestosAnul;
        using W = TEmpWrite;
        return {EmpField(&T::Fcdeventocontabil, "cdeventocontabil", W::ReadOnly),
                EmpField(&T::Fdatamod, "datamod", W::Today),
                EmpField(&T::Femp_ano, "emp_ano", W::AsIs),
                EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
                EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
                EmpField(&T::Fexe_ano, "exe_ano", W::AsIs), EmpField(&T::Fid, "id", W::ReadOnly),
                EmpField(&T::Fid_liquidacao, "id_liquidacao", W::AsIs),
                EmpField(&T::Flanu_codigo, "lanu_codigo", W::AsIs),
                EmpField(&T::Flanu_data, "lanu_data", W::Date),
                EmpField(&T::Flanu_dia, "lanu_dia", W::AsIs),
                EmpField(&T::Flanu_mes, "lanu_mes", W::AsIs),
                EmpField(&T::Flanu_valor, "lanu_valor", W::Amount),
                EmpField(&T::Fliq_motivo, "liq_motivo", W::Text, 500),
                EmpField(&T::Fliq_numero, "liq_numero", W::AsIs),
                EmpField(&T::Fnclvr_lcto, "nclvr_lcto", W::ReadOnly),
                EmpField(&T::Fprotocolo, "protocolo", W::ReadOnly),
                EmpField(&T::Fusuario, "usuario", W::User),
                EmpField(&T::Fid_despesa, "id_despesa", "id_despesa", W::ReadOnly),
                EmpField(&T::Fcre_codigo, "cre_codigo", W::ReadOnly),
                EmpField(&T::Fcre_nome, "cre_nome", W::ReadOnly),
                EmpField(&T::Fdes_codreduzido, "des_codreduzido", W::ReadOnly),
                EmpField(&T::Fdotacao, "dotacao", W::ReadOnly),
                EmpField(&T::Forg_unidade, "org_unidade", W::ReadOnly),
                EmpField(&T::Ftipo_empenho, "tipo_empenho", W::ReadOnly),
                EmpField(&T::Fdes_subelemento, "des_subelemento", W::ReadOnly),
                EmpField(&T::Fsub_descricao, "sub_descricao", W::ReadOnly),
                // Written, not read back by the list.
                EmpField(&T::Fanulacao_automatica, "anulacao_automatica", W::Text),
                EmpField(&T::Fcfg_itens, "cfg_itens", W::ReadOnly),
                EmpField(&T::Fcfg_notafiscal, "cfg_notafiscal", W::ReadOnly),
                EmpField(&T::Fcfg_contribuinte_cprb, "cfg_contribuinte_cprb", W::ReadOnly),
                EmpField(&T::Fcfg_produtor_rural, "cfg_produtor_rural", W::ReadOnly),
                EmpField(&T::Fcfg_cre_pessoa, "cfg_cre_pessoa", W::ReadOnly)};
    }
};

// The annulment with its funding sources and requisitions (with their items): the body of the
// save and the answer of the detail.
struct TConLiquidacaoRestosAnulDetalhe
    : TLiquidationAnnulmentRows::TDetail<TConLiquidacaoRestosAnulDetalhe, TConLiquidacaoRestosAnul,
                                         TRestosLiquidationAnnulmentTables> {};

using TConLiquidacaoRestosAnulsList = TModelListOf<TConLiquidacaoRestosAnul>;
inline constexpr const char* kConLiquidacaoRestosAnulsMember = "conLiquidacaoRestosAnuls";
