#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// An expense appropriation (TBO_DESPESA): one line of the expense budget of an entity in an
// exercise, known by its reduced code within exercise and entity and pointed at by other tables
// through its ID. The balances (despSaldo*, the alteration values, the totals), "status",
// "protocolo", "nclvrLcto" and the descriptions and flags are read only; "reoEstmesTotal" is
// only received (the total of the monthly estimates the save compares with the fixed value).
// Dates travel as pt-BR texts ("dd/mm/yyyy").
struct TTboDespesa : TModel<TTboDespesa> {
    int Fac_codigo = kNullInt;
    int Fatualiza_razao = kNullInt;
    int Fcat_codreduzido = kNullInt;
    int Fcdeventocontabil = kNullInt;
    std::string Fdatamod;
    std::string Fdata_cadastro;
    std::string Fdata_inativacao;
    int Fdesdobramento_fonte = kNullInt;
    int Fdesp_grp_educacao = kNullInt;
    int Fdesp_grp_pessoal = kNullInt;
    int Fdesp_grp_saude = kNullInt;
    int Fdesp_grp_seguridade = kNullInt;
    int Fdesp_mescriacao = kNullInt;
    std::string Fdesp_perc_sup;
    double Fdesp_saldo_bloqueado = 0;
    double Fdesp_saldo_empenhado = 0;
    double Fdesp_saldo_liquidado = 0;
    double Fdesp_saldo_pago = 0;
    double Fdesp_saldo_reservado = 0;
    double Fdesp_total_disp_operacoes = 0;
    double Fdesp_total_orc_atualizado = 0;
    double Fdesp_total_suplementado = 0;
    double Fdesp_valor_antecipacao = 0;
    double Fdesp_valor_creditoespecial = 0;
    double Fdesp_valor_creditoextra = 0;
    double Fdesp_valor_proprios = 0;
    double Fdesp_valor_reduzido = 0;
    double Fdesp_valor_suplementado = 0;
    double Fdesp_valor_transf = 0;
    int Fdesp_vinculado = kNullInt;
    std::string Fdestrec_codigo;
    std::string Fdes_c1;
    std::string Fdes_c2;
    std::string Fdes_c3;
    std::string Fdes_c4;
    std::string Fdes_c5;
    std::string Fdes_c6;
    std::string Fdes_caracterizacao;
    int Fdes_codreduzido = kNullInt;
    std::string Fdes_funcao;
    std::string Fdes_legislacao;
    std::string Fdes_orgao;
    std::string Fdes_programa;
    std::string Fdes_projat;
    std::string Fdes_subfuncao;
    std::string Fdes_unidade;
    double Fdes_valor_fixa = 0;
    double Fdes_valor_vinculado = 0;
    int Fdresp_codigo = kNullInt;
    int Fdrgrp_codigo = kNullInt;
    int Fentidade_externa_importada = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Ffonte_iduso = kNullInt;
    std::string Ffonte_recursos;
    int Ffonte_recursos2 = kNullInt;
    int Ffun_codreduzido = kNullInt;
    int Fid = kNullInt;
    int Fid_acao_emergencial = kNullInt;
    int Fid_orgao = kNullInt;
    int Flrf_magisterio = kNullInt;
    int Flrf_result_impos = kNullInt;
    int Flvr_lancto_orcamentario = kNullInt;
    int Fnclvr_lcto = kNullInt;
    int Forg_codigo = kNullInt;
    std::string Fprotocolo;
    double Freo_estmes1 = 0;
    double Freo_estmes10 = 0;
    double Freo_estmes11 = 0;
    double Freo_estmes12 = 0;
    double Freo_estmes2 = 0;
    double Freo_estmes3 = 0;
    double Freo_estmes4 = 0;
    double Freo_estmes5 = 0;
    double Freo_estmes6 = 0;
    double Freo_estmes7 = 0;
    double Freo_estmes8 = 0;
    double Freo_estmes9 = 0;
    int Fsalario_educacao = kNullInt;
    std::string Fstatus;
    int Ftipo_ensino = kNullInt;
    int Ftipo_margemexclusao = kNullInt;
    int Fusuario = kNullInt;
    std::string Fusuario_inativacao;
    double Freo_estmes_total = 0;
    std::string Fdotacao;
    std::string Fprj_descricao;
    std::string Forg_descricao;
    std::string Forgao_unidade;
    std::string Ffonte_recursos_despesa;
    std::string Ffonte_stn;
    std::string Fdescricao;
    std::string Fdesc_desdobramento;
    std::string Fdresp_descricao;
    std::string Fdestrec_descricao;
    bool Fcfg_gasto_pessoal = false;
    bool Fcfg_consumo_imediato = false;
    bool Fcfg_agente_endemias = false;
    bool Fcfg_suprimento_fundos = false;
    bool Fcfg_reconhecida_liquidacao = false;
    bool Fcfg_tipo_despesa_rpps = false;
    bool Fcfg_conta_pcasp = false;

    static const TModelTable& ModelTable();
};

using TTboDespesasList = TModelListOf<TTboDespesa>;
inline constexpr const char* kTboDespesasMember = "tboDespesas";
