#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/restos/ConEmpRestosContratoAnul.hpp"
#include "domain/restos/ConEmpenhoRestosAnulacaoFonDAO.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"
#include "framework/Paginate.hpp"

// An annulment of a restos commitment (CON_EMPENHO_RESTOS_ANULACAO): it cancels all or part of
// what the commitment id_empenho still owes. Numbered anu_codigo over the whole table; the
// database gives ID. ANULACAO_AUTOMATICA 'L' marks one written for a discount on a
// liquidation note. The last group of members comes only from the list query.
struct TConEmpenhoRestosAnulacao : TModel<TConEmpenhoRestosAnulacao> {
    int Fanu_codigo = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Femp_ano = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fmes_mes = kNullInt;
    int Fanu_dia = kNullInt;
    int Fanu_tipo = kNullInt;
    double Fanu_valor = 0;
    double Fanu_valor_liq = 0;
    double Fanu_valor_liq_liquido = 0;
    std::string Fanu_usuario;
    int Fusuario = kNullInt;
    std::string Fdatamod;
    std::string Fanu_data;
    std::string Fobs_cancelamento;
    std::string Finsuficiencia;
    int Fdec_ndecreto = kNullInt;
    int Fdec_ano = kNullInt;
    std::string Fanulacao_automatica;
    int Flvr_razao_financeiro = kNullInt;
    int Flvr_razao_patrimonial = kNullInt;
    int Fcdeventocontabil = kNullInt;
    int Fid_empenho = kNullInt;
    int Fid = kNullInt;
    int Fnclvr_lcto = kNullInt;
    std::string Fprotocolo;
    int Fcre_codigo = kNullInt;
    std::string Fcontrato;
    std::string Flicitacao;
    std::string Fcre_nome;
    int Femp_mod_licitacao = kNullInt;
    std::string Fmlic_descricao;
    int Fid_contrato = kNullInt;
    std::string Fdotacao;
    std::string Fdes_caracterizacao;
    double Femp_valor = 0;
    double Femp_liquidado = 0;
    double Femp_pago = 0;
    double Femp_disp_liquidado = 0;
    std::string Ftipo_empenho;
    int Fid_remessa = kNullInt;

    static const TModelTable& ModelTable();
    // The columns and how the write stores them.
    static const std::vector<TEmpColumn>& Columns();
};

using TConEmpenhoRestosAnulacaos = std::vector<std::shared_ptr<TConEmpenhoRestosAnulacao>>;
using TConEmpenhoRestosAnulacaoArrayList = TModelListOf<TConEmpenhoRestosAnulacao>;
inline constexpr const char* kConEmpenhoRestosAnulacaoArrayMember = "conEmpenhoRestosAnulacaoArray";

// The annulment as the client sends and receives it: its funding-source rows and its contract
// lines with their items.
struct TConEmpenhoRestosAnulacaoDetalhe : TConEmpenhoRestosAnulacao {
    TConEmpRestosContratoAnulacaoDetalheArray FconEmpRestosContratoAnulacaoDetalheArray;
    TPaginacao Fpaginacao;
    TConEmpenhoRestosAnulacaoFons FconEmpenhoRestosAnulacaoFonArray;

    // Raises std::invalid_argument for values that do not convert.
    static std::shared_ptr<TConEmpenhoRestosAnulacaoDetalhe> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};
