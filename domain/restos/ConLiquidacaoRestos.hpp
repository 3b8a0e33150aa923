#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/restos/ConLiquidacaoRestosFaturaDAO.hpp"
#include "domain/restos/ConLiquidacaoRestosFonte.hpp"
#include "domain/restos/ConLiquidacaoRestosItensDAO.hpp"
#include "domain/restos/ConLiquidacaoRestosMedicaoDAO.hpp"
#include "domain/restos/ConLiquidacaoRestosReinfDAO.hpp"
#include "domain/restos/ConLiquidacaoRestosReqDAO.hpp"
#include "domain/restos/ConNotaFiscalRestos.hpp"
#include "domain/revenue/ConLancMovExtraReceita.hpp"
#include "domain/revenue/ConLancReceita.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// A liquidation of a restos commitment (CON_LIQUIDACAO_RESTOS): the goods or services of a
// commitment carried over from an earlier exercise were delivered and are now owed. Numbered
// within its commitment (entity, exercise, commitment year and number); a number below 1 is a
// new one. LIQ_LIQUIDO and LIQ_PAGO are written on insert only. A PROTOCOLO locks the row.
// Beside the stored columns the list reads values of the commitment and its creditor; those
// are never written.
struct TConLiquidacaoRestos : TModel<TConLiquidacaoRestos> {
    int Fcdeventocontabil = kNullInt;
    int Fcod_tipo_ensino = kNullInt;
    std::string Fdatamod;
    int Femp_ano = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Ffonte_iduso = kNullInt;
    std::string Ffonte_recursos;
    int Fid = kNullInt;
    int Fid_empenho = kNullInt;
    int Fid_lvrdiario = kNullInt;
    std::string Fliq_data;
    std::string Fliq_dataatesto;
    int Fliq_dia = kNullInt;
    std::string Fliq_historico;
    double Fliq_liquido = 0;
    int Fliq_mes = kNullInt;
    int Fliq_numero = kNullInt;
    double Fliq_pago = 0;
    int Fliq_tipo = kNullInt;
    double Fliq_valor = 0;
    int Flvr_razao_financeiro = kNullInt;
    int Flvr_razao_orcamentario = kNullInt;
    int Flvr_razao_patr = kNullInt;
    int Fnclvr_lcto = kNullInt;
    std::string Fpess_crc_contador;
    int Fpess_matricula = kNullInt;
    int Fpess_matriculaatesto = kNullInt;
    std::string Fprotocolo;
    int Fusuario = kNullInt;
    // Read with the list only.
    std::string Forg_descricao;
    int Fcre_codigo = kNullInt;
    std::string Fdotacao;
    std::string Forg_unidade;
    int Fdes_codreduzido = kNullInt;
    std::string Fdes_caracterizacao;
    std::string Fcre_nome;
    std::string Ftipo_empenho;
    std::string Fsub_descricao;
    std::string Fdes_subelemento;
    double Femp_liquidado = 0;
    double Femp_disponivel = 0;
    double Femp_disp_liquidado = 0;
    int Fnclvr_lctopag = kNullInt;
    int Fcfg_contribuinte_cprb = kNullInt;
    std::string Fcfg_produtor_rural;
    std::string Fcfg_cre_pessoa;
    bool Fcfg_itens = false;
    bool Fcfg_notafiscal = false;
    int Fcfg_ir = kNullInt;
    int Fcfg_cre_agencia_reinf = kNullInt;
    int Fid_despesa = kNullInt;
    // Stored as received.
    std::string Fprotocolo_web;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConLiquidacaoRestos>("TConLiquidacaoRestos");
    }
    static const std::vector<TEmpColumn>& Columns();
};

using TConLiquidacaoRestossList = TModelListOf<TConLiquidacaoRestos>;
inline constexpr const char* kConLiquidacaoRestossMember = "conLiquidacaoRestoss";

// The liquidation with all its parts: the body of the save and the answer of the detail. The
// withholdings are revenue entries ("receita_orcamentaria") and extra-budget receipts
// ("receita_extra"), each with its bank rows. The retention payment's id, number and value are
// set by the save's withholdings and never travel in JSON. It owns its elements.
struct TConLiquidacaoRestosDetalhe : TConLiquidacaoRestos {
    std::vector<std::shared_ptr<TConLiquidacaoRestosFonte>> FliquidacaoRestosFonte;
    std::vector<std::shared_ptr<TConNotaFiscalRestosDetalhe>> FnotaFiscalRestos;
    std::vector<std::shared_ptr<TConLiquidacaoRestosItens>> FliquidacaoRestosItens;
    std::vector<std::shared_ptr<TConLiquidacaoRestosMedicao>> Fmedicao;
    std::vector<std::shared_ptr<TConLancReceitasDetalhe>> Freceita_orcamentaria;
    std::vector<std::shared_ptr<TConLancMovExtraReceitasDetalhe>> Freceita_extra;
    int FIdPagamentoRetencao = kNullInt;
    int FpagNumero = kNullInt;
    double FpagValorRetencao = 0;
    std::vector<std::shared_ptr<TConLiquidacaoRestosReinf>> FliquidacaoRestosReinf;
    std::vector<std::shared_ptr<TConLiquidacaoRestosReqDetalhe>> FrequisicaoDetalheArray;
    std::vector<std::shared_ptr<TConLiquidacaoRestosFatura>> FboletoFaturas;

    // The liquidation and its parts of a JSON object. Raises std::invalid_argument for values
    // that do not convert.
    static std::shared_ptr<TConLiquidacaoRestosDetalhe> FromJson(const TJson& AJson);

    // Whether the body carries withholdings (a row in either array).
    bool TemRetencoes() const { return !Freceita_orcamentaria.empty() || !Freceita_extra.empty(); }

    TJson Marshal() const override;
};
