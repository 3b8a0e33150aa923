#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/liquidation/ConLiquidacao.hpp"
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
struct TConLiquidacaoRestos : TLiquidacaoComum<TConLiquidacaoRestos, kNullInt> {
    int Femp_ano = kNullInt;
    double Fliq_liquido = 0;
    int Fliq_tipo = kNullInt;
    int Flvr_razao_orcamentario = kNullInt;
    // Read with the list only.
    int Fid_despesa = kNullInt;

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

    // Each child array with its JSON name, in the order of the answer.
    template <typename TSelf, typename TVisit>
    static void EachPart(TSelf& ASelf, TVisit AVisit) {
        AVisit(ASelf.FliquidacaoRestosFonte, "liquidacaoRestosFonte");
        AVisit(ASelf.FnotaFiscalRestos, "notaFiscalRestos");
        AVisit(ASelf.FliquidacaoRestosItens, "liquidacaoRestosItens");
        AVisit(ASelf.Fmedicao, "medicao");
        AVisit(ASelf.Freceita_orcamentaria, "receita_orcamentaria");
        AVisit(ASelf.Freceita_extra, "receita_extra");
        AVisit(ASelf.FliquidacaoRestosReinf, "liquidacaoRestosReinf");
        AVisit(ASelf.FrequisicaoDetalheArray, "requisicaoDetalheArray");
        AVisit(ASelf.FboletoFaturas, "boletoFaturas");
    }

    TJson Marshal() const override;
};
