#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// A journal entry (CON_NCLIVROS_DIARIO) of an entity and exercise: a posting turned into a book
// entry of month MES (99 budget, 0 opening load, 1 to 12, 98 closing). Dates are pt-BR text.
struct TConNclivrosDiario : TModel<TConNclivrosDiario> {
    int Fcdevento = kNullInt;
    std::string Fconta_gerada;
    std::string Fdata;
    std::string Fdatamod;
    int Fent_codigo = kNullInt;
    int Fent_codigo2 = kNullInt;
    int Fexe_ano = kNullInt;
    std::string Fhistorico;
    int Fid_livroseq = kNullInt;
    int Fid_nclivro = kNullInt;
    int Fid_tabela = kNullInt;
    int Flivro_protocolo = kNullInt;
    int Flvr_lanc_razao = kNullInt;
    int Fmes = kNullInt;
    int Fnclvr_lcto2 = kNullInt;
    std::string Fprotocolo;
    std::string Ftabela;
    std::string Ftmc_codigo_enc;
    int Fusuario = kNullInt;
    double Fvalor = 0;

    static const TModelTable& ModelTable();
};

using TConNclivrosDiariosList = TModelListOf<TConNclivrosDiario>;
inline constexpr const char* kConNclivrosDiariosMember = "conNclivrosDiarios";

// One account line of a journal entry, for the three line tables that split the lines by the
// class of the PCASP account: 'C' CON_NCLIVROS_DIARIO_CTAS_SALDOC (control, classes 7 and 8),
// 'O' CON_NCLIVROS_DIARIO_CTAS_SALDOO (budgetary, 5 and 6), 'P' CON_NCLIVROS_DIARIO_CTAS_SALDOP
// (patrimonial, 1 to 4). The three have the same members and one field table.
template <char Letter>
struct TConNclivrosDiarioCtasSaldo : TModel<TConNclivrosDiarioCtasSaldo<Letter>> {
    std::string Fagencia;
    int Fajus_tipo_vp = kNullInt;
    int Fajus_vp = kNullInt;
    std::string Fbanco;
    int Fcdeventocontabil = kNullInt;
    std::string Fcdtce_contacorrente;
    std::string Fchave_sicom;
    int Fcoc_codigo = kNullInt;
    int Fcoc_tipo_conta = kNullInt;
    std::string Fcodigo_ug;
    int Fcompoe_dc = kNullInt;
    std::string Fcontacor;
    std::string Fcontacorrente;
    std::string Fcontanatureza;
    std::string Fcontanatureza_original;
    int Fconta_do_aplic = kNullInt;
    int Fcont_ano = kNullInt;
    std::string Fcont_numero;
    std::string Fcpf_cnpj_credor;
    double Fcredito = 0;
    std::string Fdatamod;
    double Fdebito = 0;
    std::string Fdescricao_tabela;
    std::string Fdesdobramento;
    int Fdespesa_mde_asp = kNullInt;
    std::string Fdestinacao;
    std::string Fdestrec_codigo;
    std::string Fdes_funcao;
    std::string Fdes_subelemento;
    std::string Fdotacao_orcamentario;
    int Fdresp_codigo = kNullInt;
    int Fdrgrp_codigo = kNullInt;
    std::string Fectce_codigo;
    int Femp_ano = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fem_liquidacao = kNullInt;
    int Fencerra = kNullInt;
    int Fent_codigo = kNullInt;
    int Fent_interfinan = kNullInt;
    std::string Fesprc_codigo;
    std::string Fesprc_codigo_original;
    int Fexe_ano = kNullInt;
    std::string Ffonterecursos;
    std::string Fhistorico;
    int Fid_contrato = kNullInt;
    int Fid_nclivro = kNullInt;
    int Fid_nclivroconta = kNullInt;
    int Fid_tabela = kNullInt;
    int Finvar_corte = kNullInt;
    int Finvar_inicial = kNullInt;
    int Finvar_perda = kNullInt;
    int Finvar_tipooperacao = kNullInt;
    std::string Flancamento_saldo_anterior;
    std::string Fmcc_data;
    std::string Fmdiv_tipo;
    std::string Fmdiv_tipo_atualizacao;
    int Fmes = kNullInt;
    std::string Fnome_arquivo;
    std::string Fnrcontrato;
    std::string Fnrconvenio;
    std::string Fobra;
    std::string Forg_orgao;
    std::string Fpagamento_doc;
    int Fparcmov_numparcela = kNullInt;
    int Fparc_ano = kNullInt;
    int Fparc_codigo = kNullInt;
    std::string Fprogramatrabalho;
    int Fresto_sem_disp_caixa = kNullInt;
    double Fsaldoanterior_credito = 0;
    double Fsaldoanterior_debito = 0;
    int Fsublivro = kNullInt;
    int Ftce_codigo = kNullInt;
    std::string Ftipo_arquivo;
    std::string Ftipo_calculo_financ;
    int Ftipo_cod_contacorrente = kNullInt;
    std::string Ftipo_livro;
    std::string Ftipo_saldo;
    std::string Ftmc_codigo;
    std::string Ftmc_codigo_enc;
    int Ftmovf_codigo = kNullInt;
    std::string Ftopr_codigo;
    int Ftrans_tipo = kNullInt;
    int Fusuario = kNullInt;

    static const TModelTable& ModelTable();
};

using TConNclivrosDiarioCtasSaldoC = TConNclivrosDiarioCtasSaldo<'C'>;
using TConNclivrosDiarioCtasSaldoO = TConNclivrosDiarioCtasSaldo<'O'>;
using TConNclivrosDiarioCtasSaldoP = TConNclivrosDiarioCtasSaldo<'P'>;

extern template struct TConNclivrosDiarioCtasSaldo<'C'>;
extern template struct TConNclivrosDiarioCtasSaldo<'O'>;
extern template struct TConNclivrosDiarioCtasSaldo<'P'>;

using TConNclivrosDiarioCtasSaldoCsList = TModelListOf<TConNclivrosDiarioCtasSaldoC>;
using TConNclivrosDiarioCtasSaldoOsList = TModelListOf<TConNclivrosDiarioCtasSaldoO>;
using TConNclivrosDiarioCtasSaldoPsList = TModelListOf<TConNclivrosDiarioCtasSaldoP>;
inline constexpr const char* kConNclivrosDiarioCtasSaldoCsMember = "conNclivrosDiarioCtasSaldoCs";
inline constexpr const char* kConNclivrosDiarioCtasSaldoOsMember = "conNclivrosDiarioCtasSaldoOs";
inline constexpr const char* kConNclivrosDiarioCtasSaldoPsMember = "conNclivrosDiarioCtasSaldoPs";

// A journal entry with its account lines, for saving an entry together with them. It owns the
// line objects; JSON carries the three arrays as "conNclivrosDiarioCtasSaldoC", "...O", "...P".
struct TConNcLivrosDiarioDetalhe : TConNclivrosDiario {
    std::vector<std::shared_ptr<TConNclivrosDiarioCtasSaldoC>> FConNclivrosDiarioCtasSaldoC;
    std::vector<std::shared_ptr<TConNclivrosDiarioCtasSaldoO>> FConNclivrosDiarioCtasSaldoO;
    std::vector<std::shared_ptr<TConNclivrosDiarioCtasSaldoP>> FConNclivrosDiarioCtasSaldoP;
    TPaginacao Fpaginacao;

    // Append one new, empty line and give its index.
    int addConNclivrosDiarioCtasSaldoC();
    int addConNclivrosDiarioCtasSaldoO();
    int addConNclivrosDiarioCtasSaldoP();
    // Drop every line of that array.
    void clearConNclivrosDiarioCtasSaldoC() { FConNclivrosDiarioCtasSaldoC.clear(); }
    void clearConNclivrosDiarioCtasSaldoO() { FConNclivrosDiarioCtasSaldoO.clear(); }
    void clearConNclivrosDiarioCtasSaldoP() { FConNclivrosDiarioCtasSaldoP.clear(); }
    TPaginacao& GetPaginacao() { return Fpaginacao; }

    TJson Marshal() const override;
};
