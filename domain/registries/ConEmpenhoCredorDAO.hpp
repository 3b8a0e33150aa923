#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// The commitments of a selection (the report's tag) with their liquidation, payment,
// funding-source, bidding, contract, configuration and e-Sfinge data, as the database's
// procedure CON_EMPENHO_CREDOR gives them.
struct TConEmpenhoCredor : TModel<TConEmpenhoCredor> {
    std::string Fnro_licitacao;
    std::string Fhistorico;
    int Fdresp_codigo = kNullInt;
    std::string Fdata_pagamento;
    std::string Fdata_maxima;
    int Femp_n_empenho_restos = kNullInt;
    double Fvalor = 0;
    int Fnempenho = kNullInt;
    std::string Ffonte_recursos;
    std::string Ffonte_stn;
    double Fvalor_anul = 0;
    double Fvalor_pago = 0;
    int Fmes = kNullInt;
    std::string Fdotacao;
    int Fcodcredor = kNullInt;
    std::string Fdata_minima;
    int Fnliquidacao = kNullInt;
    int Femp_ano = kNullInt;
    int Fdes_codreduzido = kNullInt;
    std::string Fnumero_contrato;
    std::string Fliq_data;
    int Fdesdobramento_fonte = kNullInt;
    std::string Fcredor;
    std::string Fccl_numero;
    int Fdia = kNullInt;
    std::string Fdestrec_codigo;
    std::string Ffonte;
    int Fdrgrp_codigo = kNullInt;
    std::string Femp_data;
    std::string Fmlic_descricao;
    int Femp_mod_licitacao = kNullInt;
    std::string Ffonte_descricao;
    std::string Fdresp_descricao;
    std::string Fdestrec_descricao;
    std::string Fdesc_desdobramento;
    int Femp_cdlicitacao = kNullInt;
    int Fcdcontrato_licit = kNullInt;
    int Fid_empenho = kNullInt;
    int Fid_empenho_fonte = kNullInt;
    int Fid_contrato = kNullInt;
    std::string Fdes_caracterizacao;
    double Fvalor_apagar = 0;
    double Fvalor_liquidado = 0;
    int Fid_liquidacao = kNullInt;
    std::string Ftipo_empenho;
    double Fvalor_empenhado = 0;
    double Femp_pago = 0;
    std::string Forg_descricao;
    std::string Forgao_unidade;
    int Fid_obra = kNullInt;
    bool Fcfg_rescisao = false;
    bool Fcfg_recibo_servidor = false;
    bool Fcfg_recibo_eventual = false;
    bool Fcfg_diaria = false;
    bool Fcfg_folha = false;
    bool Fcfg_bilhete = false;
    bool Fcfg_itens = false;
    bool Fcfg_notafiscal = false;
    std::string Fcfg_elemento;
    std::string Fcfg_emp_nrprocesso;
    int Fcfg_emp_tipo_pessoal = kNullInt;
    bool Fcfg_adiantamento = false;
    std::string Fsub_descricao;
    int Fcfg_contribuinte_cprb = kNullInt;
    std::string Fcfg_produtor_rural;
    std::string Fcfg_cre_pessoa;
    std::string Fcnpjcpf;
    std::string Fsub_elemento;
    int Forg_codigo = kNullInt;
    int Fid_orgao = kNullInt;
    int Femp_tipo_empenho = kNullInt;
    double Femp_disp_liquidado = 0;
    int Fcdrequisicao = kNullInt;
    int Fcfg_ir = kNullInt;
    int Fcfg_cre_agencia_reinf = kNullInt;
    bool Fcfg_itens_contrato = false;
    int Fid_categoria_contrato = kNullInt;
    std::string Fliq_data_controle;
    int Femp_consumo_imediato = kNullInt;
    int Fid_remessa = kNullInt;
    int Fid_remessa_esfinge = kNullInt;
    std::string Fws_protocolo_esfinge;
    int Fremessa = 0;  // no column: always 0

    static const TModelTable& ModelTable();
};

class TConEmpenhoCredorDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    // Query "tag" (required, above 0), the period "data1" and "data2" (pt-BR dates, optional),
    // "empenhos", "credores" and "remessas" (values of the filter grammar) and "esfinge" (any
    // value: only what was sent to e-Sfinge). The tag is checked before any statement runs.
    TLookupResult<TConEmpenhoCredor> getConEmpenhoCredor(TRequestRef Req);
};
