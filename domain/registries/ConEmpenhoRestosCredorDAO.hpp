#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// The restos a pagar of the exercise (commitments of earlier exercises carried into it), as
// the front-end pays and liquidates them: the ordinary search reads the database's selection
// CON_EMPENHO_RESTOS_CREDOR, the lot search one row per liquidation with a value, its funding
// source, the commitment's latest payment and the liquidation's latest bank remittance. Each
// search fills only its own columns; the others keep their empty values.
struct TConEmpenhoRestosCredor : TModel<TConEmpenhoRestosCredor> {
    int Fcdcontrato_licit = kNullInt;
    int Fcfg_contribuinte_cprb = kNullInt;
    std::string Fcfg_cre_pessoa;
    std::string Fcfg_elemento;
    std::string Fcfg_emp_nrprocesso;
    int Fcfg_emp_tipo_pessoal = kNullInt;
    bool Fcfg_itens = false;
    bool Fcfg_notafiscal = false;
    std::string Fcfg_produtor_rural;
    std::string Fcnpjcpf;
    int Fcodcredor = kNullInt;
    std::string Fcredor;
    std::string Fdesc_desdobramento;
    int Fdesdobramento_fonte = kNullInt;
    std::string Fdestrec_codigo;
    std::string Fdestrec_descricao;
    int Fdes_codreduzido = kNullInt;
    int Fdia = kNullInt;
    std::string Fdotacao;
    int Fdresp_codigo = kNullInt;
    std::string Fdresp_descricao;
    int Fdrgrp_codigo = kNullInt;
    int Femp_ano = kNullInt;
    int Femp_cdlicitacao = kNullInt;
    std::string Femp_data;
    int Femp_mod_licitacao = kNullInt;
    double Femp_pago = 0;
    std::string Ffonte;
    std::string Ffonte_descricao;
    std::string Ffonte_recursos;
    std::string Ffonte_stn;
    std::string Fhistorico;
    int Fid_contrato = kNullInt;
    int Fid_empenho = kNullInt;
    int Fid_empenho_fonte = kNullInt;
    int Fid_liquidacao = kNullInt;
    int Fid_obra = kNullInt;
    int Fid_orgao = kNullInt;
    int Fliq_numero = kNullInt;
    int Fmes = kNullInt;
    int Fnempenho = kNullInt;
    std::string Fnro_licitacao;
    std::string Fnumero_contrato;
    std::string Forgao_unidade;
    int Forg_codigo = kNullInt;
    std::string Forg_descricao;
    std::string Fsub_descricao;
    std::string Fsub_elemento;
    std::string Ftipo_empenho;
    double Fvalor = 0;
    double Fvalor_apagar = 0;
    double Fvalor_liquidado = 0;
    double Fvalor_pago = 0;
    std::string Fliq_data;
    double Femp_disponivel = 0;
    int Fpag_numero = kNullInt;
    int Fid_pagamento = kNullInt;
    int Fcfg_ir = kNullInt;
    int Fcfg_cre_agencia_reinf = kNullInt;
    bool Fcfg_itens_contrato = false;
    int Fid_categoria_contrato = kNullInt;
    int Femp_consumo_imediato = kNullInt;
    std::string Fdata_pagamento;
    std::string Fdata_maxima;
    std::string Fdata_minima;
    int Fnliquidacao = kNullInt;
    int Fremessa = kNullInt;
    std::string Fccl_numero;
    static const TModelTable& ModelTable();
};

class TConEmpenhoRestosCredorDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    // Query "tag" (required, above 0): the selection code of CON_EMPENHO_RESTOS_CREDOR. The tag
    // is checked before any statement runs.
    TLookupResult<TConEmpenhoRestosCredor> getConEmpenhoRestosCredor(TRequestRef Req);
    // Query "data1" and "data2" (pt-BR dates, optional: bounds of the liquidation date; rows of
    // liquidation 0 pass either way), "empenhos", "credores" and "remessas" (values of the
    // filter grammar on the commitment, creditor and remittance numbers).
    TLookupResult<TConEmpenhoRestosCredor> getConEmpenhoRestosCredorLote(TRequestRef Req);
};
