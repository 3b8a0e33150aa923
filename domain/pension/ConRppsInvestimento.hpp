#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/pension/ConRppsInvestAjustes.hpp"
#include "domain/pension/ConRppsInvestMovimentacao.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelChildren.hpp"
#include "framework/ModelList.hpp"

// One investment of the pension fund (CON_RPPS_INVESTIMENTO): identified within entity and
// exercise by its number, year and type (the number is the client's), with the fund and the
// institution that administer it, its fees, periods and risk data, its revenue classification
// and bank accounts, and its closing date. The members after versao_estado are read by the list
// (the year's adjustment) or filled by the detail, and never written.
struct TConRppsInvestimento : TModel<TConRppsInvestimento> {
    int Fcoc_codigo = kNullInt;
    int Fcoc_codigo_inv = kNullInt;
    int Fcod_credorfundo = kNullInt;
    int Fcod_credorinstituicao = kNullInt;
    std::string Fdata_encerramento;
    std::string Fdescricao;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_tipoinvest = kNullInt;
    std::string Finvs_agencia_risco;
    int Finvs_ano = kNullInt;
    std::string Finvs_ativoexterior;
    std::string Finvs_indice_ref;
    std::string Finvs_investidoresqualif;
    double Finvs_nivel_risco = 0;
    int Finvs_numinvestimento = kNullInt;
    std::string Finvs_observacaocarencia;
    std::string Finvs_observacaocotizacao;
    double Finvs_pl_fundos_perc = 0;
    double Finvs_politica_invest = 0;
    std::string Finvs_possuiprazocarencia;
    std::string Finvs_possuiprazocotizacao;
    int Finvs_possuitaxaingresso = kNullInt;
    int Finvs_possuitaxaperformance = kNullInt;
    int Finvs_possuitaxasaida = kNullInt;
    int Finvs_prazocarencia = kNullInt;
    int Finvs_prazocotizacao = kNullInt;
    double Finvs_rec_rpps_perc = 0;
    double Finvs_taxaadministracao = 0;
    double Finvs_taxaingresso = 0;
    double Finvs_taxaperformance = 0;
    double Finvs_taxasaida = 0;
    int Finvs_tipotaxaadministracao = kNullInt;
    std::string Finv_data;
    int Fipc_14 = kNullInt;
    int Fmovimento = kNullInt;
    std::string Fpcasp_codigo;
    int Frec_prev_orig_recurso = kNullInt;
    int Frec_prev_tipo_ug = kNullInt;
    std::string Frec_prev_ug;
    int Freo_codigo = kNullInt;
    double Fsaldo_disponivel = 0;
    int Ftinv_codigo = kNullInt;
    std::string Fversao_estado;
    std::string Ftinv_descricao;
    std::string Fcre_nome_fundo;
    std::string Fcre_nome_instituicao;
    std::string Freo_descricao;
    std::string Fcoc_descricao;
    std::string Fpcasp_descricao;
    std::string FnomeEntidadeug;
    std::string Forigem_recurso;
    std::string Ftipo_recurso;
    std::string Fcoc_descricaoinv;
    int Fid_receita = kNullInt;
    std::string Fdescricao_segmento;
    std::string Ftce_descricao;
    double Fperc_limite = 0;
    int Fid_tce = kNullInt;
    int Ftipo_segmento = kNullInt;

    static const TModelTable& ModelTable();
};

using TConRppsInvestimentosList = TModelListOf<TConRppsInvestimento>;
inline constexpr const char* kConRppsInvestimentosMember = "conRppsInvestimentos";

// An investment with the adjustments of its years ("investimentoAjustes") and the movements
// that carry it into the exercise's books ("investimentoMovimentacao"): the save's body and
// the detail's answer. The paging block is never sent.
struct TConRppsInvestimentoDetalhe : TConRppsInvestimento {
    std::vector<std::shared_ptr<TConRppsInvestAjustes>> FinvestimentoAjustes;
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TConRppsInvestMovimentacaoDetalhe>> FinvestimentoMovimentacao;

    // The investment's members and its child arrays; raises std::invalid_argument as the
    // binder.
    static std::shared_ptr<TConRppsInvestimentoDetalhe> FromJson(const TJson& AJson);

    int addInvestimentoAjustes() { return TModelChildren::Add(FinvestimentoAjustes); }
    int addMovimentacao() { return TModelChildren::Add(FinvestimentoMovimentacao); }
    void clearInvestimentoAjustes() { FinvestimentoAjustes.clear(); }
    void clearMovimentacao() { FinvestimentoMovimentacao.clear(); }
    TPaginacao& GetPaginacao() { return Fpaginacao; }

    TJson Marshal() const override;
};

// The state of an investment's initial movement in the exercise: what the earlier exercises
// carry (applications, valuations and devaluations), and which tabs of the form it opens.
struct TMovimentacaoinicial {
    int invs_numinvestimento = 0;
    int invs_ano = 0;
    int tinv_codigo = 0;
    double aplicacao = 0;
    double desvalorizacao = 0;
    double valorizacao = 0;
    double resgate_valor = 0;
    double resgate = 0;
    bool movimento_anterior = false;
    bool contaaux = false;
    bool abaaplicacao = false;
    bool abafonte = false;
    std::string protocolo;

    // The "movimentacaoinicial" object: the amounts as numbers with two decimals at least, the
    // marks as the texts "true" and "false".
    TJson ToJson() const;
};
