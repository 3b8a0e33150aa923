#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/accounting/NoteColumns.hpp"
#include "domain/registries/TiContacorrenteDAO.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// One line of a PCASP journal note (CON_NOTAS_LANCAMENTOS_PCASP_DET): a debit or credit
// (tipo_lancamento "D"/"C") on one PCASP account (etce_codigo, of book tipo_conta "P", "C" or
// "O" and normal balance tipo_saldo) with the "conta corrente" attributes the account asks for.
// codigo numbers the line within its note; id_nota holds the note's number, id_notalanc its ID.
// tmovf_codigo and lancaContascontrole travel in bodies and answers only.
struct TConNotasLancamentosPcaspDet : TModel<TConNotasLancamentosPcaspDet> {
    int Fano_inscricao = kNullInt;
    std::string Fatributosf;
    int Fcoc_codigo = kNullInt;
    int Fcodigo = kNullInt;
    std::string Fcodigo_ug;
    int Fcompoe_dc = kNullInt;
    std::string Fcontr_especial;
    int Fcont_ano = kNullInt;
    std::string Fcont_numero;
    int Fconv_ano = kNullInt;
    std::string Fconv_numero;
    int Fcre_codigo = kNullInt;
    int Fdec_ndecreto = kNullInt;
    int Fdesdobramento_fonte = kNullInt;
    int Fdesobrigacontcod = kNullInt;
    int Fdesobrigaparc = kNullInt;
    int Fdesobrigatcecod = kNullInt;
    int Fdesobriga_cocconta = kNullInt;
    int Fdespesa_mde_asp = kNullInt;
    std::string Fdestrec_codigo;
    int Fdes_codreduzido = kNullInt;
    int Fdresp_codigo = kNullInt;
    int Fdrgrp_codigo = kNullInt;
    int Femp_ano = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Femp_n_empenho_resto = kNullInt;
    int Fent_codigo = kNullInt;
    std::string Fetce_codigo;
    int Fexe_ano = kNullInt;
    std::string Ffonte_recursos;
    int Fid = kNullInt;
    int Fid_contrato = kNullInt;
    int Fid_modalidadebaixa = kNullInt;
    int Fid_movfinanceira = kNullInt;
    int Fid_nota = kNullInt;
    int Fid_notalanc = kNullInt;
    int Fid_operacaoreceita = kNullInt;
    int Fid_orgao = kNullInt;
    std::string Fimposto;
    int Flei_ano = kNullInt;
    int Flei_numero = kNullInt;
    std::string Fmat_bens;
    std::string Fmdiv_tipo;
    std::string Fmdiv_tipo_atualizacao;
    int Fmodalidade_baixa = kNullInt;
    int Fmov_financeiro = kNullInt;
    int Fobra_ano = kNullInt;
    int Fobra_numero = kNullInt;
    int Foperacao_receita = kNullInt;
    int Fop_numero = kNullInt;
    int Forg_codigo = kNullInt;
    int Fparcmov_numparcela = kNullInt;
    std::string Fparcmov_tipo;
    int Fparc_ano = kNullInt;
    int Fparc_ano_parc = kNullInt;
    int Fparc_codigo = kNullInt;
    int Fparc_codigo_parc = kNullInt;
    std::string Fpat_bens;
    std::string Fprograma_trabalho;
    int Freo_codreduzido = kNullInt;
    std::string Ftaxa;
    int Ftce_codigo = kNullInt;
    std::string Ftipo_calc_financeiro;
    int Ftipo_cod_contacorrente = kNullInt;
    std::string Ftipo_conta;
    std::string Ftipo_lancamento;
    std::string Ftipo_saldo;
    double Fvalor = 0;
    int Ftmovf_codigo = kNullInt;
    int FlancaContascontrole = kNullInt;

    static const TModelTable& ModelTable();
    // The members with their columns and write rules, in declaration order.
    static const std::vector<TNoteColumn>& Columns();
};

using TConNotasLancamentosPcaspDetsList = TModelListOf<TConNotasLancamentosPcaspDet>;
inline constexpr const char* kConNotasLancamentosPcaspDetsMember = "conNotasLancamentosPcaspDets";

// A line as the note's detail answers it: the line with the conta-corrente rules of its account
// ("contaCorrente") and the descriptions of what it names, filled by the detail.
struct TConNotasLancamentosPcaspDetsDetalhe : TConNotasLancamentosPcaspDet {
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TTiContaCorrente>> FContaCorrente;
    std::string Frubrica;
    std::string Freo_descricao;
    std::string Fcoc_descricao;
    std::string Fcre_nome;
    std::string Fdotacao;
    std::string Fdes_caracterizacao;
    std::string Femp_historico;
    std::string Ffunc_descricao;
    std::string Fdescricao_contrato;
    std::string Fconv_objetivo;
    std::string Ftce_descricao;
    std::string Fdesc_fonte;
    std::string Fdesc_desdobramento;
    std::string Forg_descricao;
    std::string Flei_descricao;
    std::string Forgaounidade;
    std::string Ftmovf_descricao;
    std::string Ftopr_descricao;  // JSON "toprDecricao"
    std::string Fmbda_descricao;
    std::string Fdecreto_descricao;
    std::string Fobra_descricao;
    std::string Fdresp_descricao;
    std::string Fdestrec_descricao;
    std::string Fentidade;
    std::string Femp_historico_restos;

    // The line's members of a JSON object (descriptions and "contaCorrente" are answers only
    // and are not read). Raises std::invalid_argument for values that do not convert.
    static std::shared_ptr<TConNotasLancamentosPcaspDetsDetalhe> FromJson(const TJson& AJson);

    int addContaCorrente();
    void clearContaCorrente() { FContaCorrente.clear(); }
    TPaginacao& GetPaginacao() { return Fpaginacao; }

    TJson Marshal() const override;
};

inline constexpr const char* kContaCorrenteMember = "contaCorrente";
