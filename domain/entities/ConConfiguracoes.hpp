#pragma once
#include <string>
#include <vector>

#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// The settings of one entity (a row of CON_CONFIGURACOES): how commitments, liquidations,
// payments, reports, cheques, transfers, contracts and the links to sibling systems behave for
// it. Other areas read it through TConConfiguracoesDAO.
//
// Integers start at 0, not at the no-value sentinel: a settings body that leaves a key out stores
// 0, one that sends the key as null stores NULL.
struct TConConfiguracoes : TModel<TConConfiguracoes> {
    int Fcons_pag = 0;
    int Fsaldos_financ = 0;
    int Femp_ordinario = 0;
    int Femp_ordem = 0;
    int Fpag_ordem = 0;
    int Femp_credor = 0;
    int Falt_credor = 0;
    int Fvisualiza_previsao = 0;
    std::string Ftyn_servidor;
    int Fcont_int_integracao = 0;
    int Fvexor_integracao = 0;
    int Fcontr_data_emp = 0;
    int Fmsg_emp_pagar = 0;
    std::string Frodape;
    int Fmodelo = 0;
    std::string Fporta;
    int Fcontrolar_consig = 0;
    int Fimprime_copia = 0;
    int Fusar_mesmo_npag = 0;
    int Fpesq_dotacao = 0;
    int Fusar_caixa_fundos = 0;
    int Fusuario = 0;
    std::string Fdatamod;
    int Fdescricaoconsolidado = 0;
    std::string Fncontdataempenho;
    std::string Fpesquisaempdotacao;
    std::string Fsairtransfinanxi;
    std::string Fncontdatapgt;
    std::string Fintbancocredores;
    std::string Futilassinorguni;
    std::string Fvinagenciacredor;
    std::string Fnaorealizavelanexo17;
    std::string Fhabilitadotacao;
    std::string Fhabilitasubelemento;
    std::string Fhabilitatipobem;
    std::string Fhabilitacontapatrimonial;
    std::string Fhabilitadtlancliqret;
    std::string Futilizaintvexordesc;
    int Fcip_imposto = 0;
    std::string Fhabilitacontempenho;
    std::string Futilizaanexo10detalent;
    int Fbalancete_rpps = 0;
    std::string Fversaolayoutxmllrf;
    std::string Fnomeusuarioproxy;
    std::string Fsenhausuarioproxy;
    std::string Fipproxy;
    std::string Fportaproxy;
    std::string Flinklayoutxmllrf;
    std::string Flayoutxmllrf;
    std::string Futilizacalcdespesaaplicada;
    int Fvinagenciacredor2 = 0;
    int Fgera_lote_rec_vexor = 0;
    int Fliq_automatico = 0;
    int Fcheque_agrupado = 0;
    int Fmde_38_1 = 0;
    int Fimp_contracheque = 0;
    int Fimp_rodcredor_nfempenho = 0;
    std::string Fimprimir_cancel_restos_bal_fin;
    std::string Fsepara_interf_financ_balanco;
    int Fmodelo_balanco_orcamentario = 0;
    int Fusar_mesmo_nliq = 0;
    std::string Fusar_resp_liquid_assinat;
    int Finterf_financ_bal_orcament = 0;
    int Fanexo_17_modelo = 0;
    int Fbalanco_financeiro_rpps = 0;
    int Fvariacoes_patrimoniais_rpps = 0;
    int Fbalanco_patrimonial_rpps = 0;
    std::string Fmsg_backup;
    int Frealizavel_no_mov_extra = 0;
    std::string Ftyn_libera_rpps;
    int Fbal_orc_modelo2 = 0;
    int Fnota_emp_cabecalho = 0;
    std::string Fexibir_rodape_usuario;
    std::string Fdesc_credor_nf_empenho;
    std::string Fdesc_credor_nf_liquidacao;
    std::string Fdesc_credor_nf_pagamento;
    std::string Fmanter_valores_tbo_despesa;
    int Fmodelo_anexo1 = 0;
    int Finformatizacao_ass_social = 0;
    int Fsaldo_realizavel_positivo = 0;
    int Fhav_fin_saldo_banc_balanco = 0;
    int Fmodelo_rel_gastos_educ = 0;
    std::string Fdemons_interf_anx10;
    std::string Fexibir_reducoes_qdc;
    int Fguia_pagto_automatico = 0;
    std::string Fmunic_habitantes;
    std::string Fdb_tyn;
    std::string Fdb_cont_interno;
    std::string Fdb_vexor;
    std::string Fdb_credor;
    std::string Frod_credor_automatic;
    int Fnota_empenho_contrato = 0;
    int Fcertidao_credor_empenho = 0;
    int Fn_decreto_tipo = 0;
    int Fimp_cheque_vertical = 0;
    int Fcapa_emp_cabecalho = 0;
    std::string Fdata_venc_contrato_liq;
    int Fnao_demonstrar_patr_almox = 0;
    std::string Fmostrar_debitos_credor_pref;
    std::string Fcontabilizar_reserva_ldo;
    int Fdemonstrar_intra_anexo12 = 0;
    int Fmsg_liq_pagar = 0;
    int Fperiodo_diaria = 0;
    std::string Fcomputar_rcl_dem_gastos_folha;
    int Findice_proj_receita_tabela = 0;
    int Fid = 0;
    int Fcont_compras = 0;
    int Fcont_licitacao = 0;
    int Fcont_protocolo = 0;
    int Fusar_sequencial_aditivo_tela = 0;
    int Fimp_cheque_sequencial = 0;
    int Fusar_pesquisa_rec_sintetica = 0;
    int Fanexo_8_caixa_disp = 0;
    int Fpreenche_hist_pag_extra = 0;
    int Fcoc_codigo_auxinv = 0;
    std::string Fimprimir_brasao;
    int Fcont_almoxarifado = 0;
    int Fcont_patrimonio = 0;
    int Finvest_saldo_atual = 0;
    int Fbkp_relatorios = 0;
    int Flaudo_medicao_pagamento = 0;
    int Fcontrolar_saldo_fonte_transf = 0;
    int Findice_receita_ppa = 0;
    int Freceita_semdivida = 0;
    int Fitens_contrato = 0;
    int Fsaldo_dotacao_data_emp = 0;
    int Fent_codigo = 0;
    int Fdecreto_fonte_diferente = 0;
    int Fdecreto_excesso_fonte = 0;
    std::string Fconvenio;
    int Fenvio_seq_diario = 0;
    int Fenvio_num_seq = 0;
    int Fseguimento_num = 0;
    std::string Fenvio_data;
    std::string Fhost_api_vidozi;
    std::string Ftoken_vidozi;
    int Fqtd_dias_vidozi = 0;
    int Fobrigar_conta_empenho = 0;
    int Fexige_contrato_tyn = 0;
    int Fnao_gerar_anulacao_desconto = 0;
    int Fexige_contrato_licitacao = 0;
    int Fesfinge = 0;
    int Fbloquear_fundamentacao = 0;

    static const TModelTable& ModelTable();
};

// What the settings save writes into a column.
enum TSaveRule {
    srValue,       // the integer; the no-value sentinel as NULL
    srTextOrNull,  // the text without surrounding blanks and control characters; NULL when empty
    srTextOrN,     // the same, "N" when empty
    srTextOrS,     // the same, "S" when empty
    srFixedN,      // always "N", whatever the body holds
    srFixedNull,   // always NULL, whatever the body holds
    srUser,        // the requesting user (idusuario of the request context)
    srToday,       // the database's current date
    srDate,        // the text as a date; NULL when blank; "Data inválida '<text>'" otherwise
    srKey,         // ID: numbered when the entity's row is created, never changed
    srEntity,      // ENT_CODIGO: the request's entity when its row is created, never changed
    srNotWritten,  // only read: the save leaves the stored value
};

inline constexpr bool kCoalesced = true;

// One column of the settings: its field (member, column, JSON key), its save rule and whether
// it is read as COALESCE(column, 0).
struct TSettingColumn {
    TModelField Field;
    TSaveRule Rule;
    bool Coalesced = false;
};

// The 143 columns in the order the settings are read and answered.
const std::vector<TSettingColumn>& SettingColumns();

// Holds at most one record: the settings row of one entity.
using TConConfiguracoessList = TModelListOf<TConConfiguracoes>;
inline constexpr const char* kConfiguracoesMember = "configuracoes";
