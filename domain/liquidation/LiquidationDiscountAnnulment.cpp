/*
 * Annuls the part of a liquidation that was granted as a discount, by saving annulment records
 * derived from the liquidation itself. Once the entity's settings and the value allow it, a
 * commitment of a type other than 1 first gets a liquidation annulment with its source and invoice
 * rows; the commitment annulment with its own source rows follows for either kind. Both annulments
 * split the value over the funding sources through SourceRows and Shares, so their source amounts
 * agree. Each parent is saved before its rows, which carry values taken from it.
 */
#include "domain/liquidation/LiquidationDiscountAnnulment.hpp"

#include <cmath>
#include <memory>
#include <vector>

#include "domain/commitments/ConEmpenhoAnulacao.hpp"
#include "domain/commitments/ConEmpenhoAnulacaoDAO.hpp"
#include "domain/document_flow/AutomaticAnnulment.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacao.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacaoDAO.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacaoFonteDAO.hpp"
#include "domain/liquidation/ConNotaFiscalAnulDAO.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

namespace LiquidationDiscountAnnulmentDetail {

// Whether the entity of the liquidation annuls the discounts: it has settings and they do not
// turn it off. The settings are read under the request with the liquidation's entity (a stored
// request keeps its query names lower-cased).
bool GeraAnulacao(const TConLiquidacaoDetalhe& AModel, THorseRequest& Req,
                  IConnection& AConnection) {
    TRequestContent snapshot(&Req);
    snapshot.query["entcodigo"] = std::to_string(AModel.Fent_codigo);
    const auto settings =
        TDocumentFlow::First(TConConfiguracoesDAO(AConnection).getConConfiguracoes(&snapshot));
    // An entity without a settings row gets no annulment, the same as one whose flag is other than
    // 0.
    return settings && settings->Fnao_gerar_anulacao_desconto == 0;
}

// The shares of AValue for sources of the values AWeights: in proportion to them (equally when
// they have none), the remainder of the cents on the last.
std::vector<double> Shares(double AValue, const std::vector<double>& AWeights) {
    std::vector<double> shares;
    if (AWeights.empty())
        return shares;
    // The split is done in whole cents so that the shares add up exactly to the rounded value. For
    // 100.00 over three equal weights, 10000 cents give 3333, 3333 and, as the remainder, 3334.
    const long long cents = std::llround(AValue * 100.0);
    double total = 0;
    // A negative weight counts as zero here and in the loop below; otherwise the proportions would
    // not add up to one.
    for (double weight : AWeights) total += weight > 0 ? weight : 0;
    long long given = 0;
    for (size_t i = 0; i + 1 < AWeights.size(); ++i) {
        const double part = total > 0 ? (AWeights[i] > 0 ? AWeights[i] : 0) / total
                                      : 1.0 / static_cast<double>(AWeights.size());
        // Rounding down keeps the sum given so far from passing the total of a positive value, so
        // the last share does not turn negative. The small addend keeps a product that floating
        // point leaves just under a whole cent from losing that cent.
        const long long share = static_cast<long long>(std::floor(cents * part + 1e-9));
        shares.push_back(static_cast<double>(share) / 100.0);
        given += share;
    }
    shares.push_back(static_cast<double>(cents - given) / 100.0);
    return shares;
}

// One source row (a TRow) of an annulment per funding source of the liquidation that carries
// one, its share of AValue and the source's codes in it, given to AWrite.
template <class TRow, class TWrite>
void SourceRows(const TConLiquidacaoDetalhe& AModel, double AValue, TWrite AWrite) {
    std::vector<std::shared_ptr<TConLiquidacaoFonte>> sources;
    std::vector<double> weights;
    for (const auto& source : AModel.FliquidacaoFonte)
        if (source) {
            // Source and weight are pushed together, null entries left out of both, so that index
            // i means the same source in sources, weights and shares. A liquidation without
            // sources yields no rows.
            sources.push_back(source);
            weights.push_back(source->Fvalor);
        }
    const std::vector<double> shares = Shares(AValue, weights);
    for (size_t i = 0; i < sources.size(); ++i) {
        const TConLiquidacaoFonte& source = *sources[i];
        TRow row;
        row.Femp_n_empenho = AModel.Femp_n_empenho;
        row.Fexe_ano = AModel.Fexe_ano;
        row.Fent_codigo = AModel.Fent_codigo;
        row.Fvalor_anulacao = shares[i];
        TAutomaticAnnulment::SourceCodes(row, source);
        // The row is complete except for the keys of its parent annulment; AWrite fills those in
        // and saves it.
        AWrite(row);
    }
}

// The annulment of the commitment ("L") with its funding sources.
void AnulacaoEmpenho(TConLiquidacaoDetalhe& AModel, double AValue, int ATipoEmpenho,
                     THorseRequest& Req, IConnection& AConnection) {
    // Commitment, entity, user, date and ledger fields are all taken from the liquidation, so the
    // annulment falls on the liquidation's own day and month.
    TConEmpenhoAnulacao annulment;
    annulment.Fanu_codigo = 0;
    annulment.Femp_n_empenho = AModel.Femp_n_empenho;
    annulment.Fexe_ano = AModel.Fexe_ano;
    annulment.Fent_codigo = AModel.Fent_codigo;
    annulment.Fusuario = AModel.Fusuario;
    annulment.Fid_empenho = AModel.Fid_empenho;
    annulment.Fmes_mes = AModel.Fliq_mes;
    annulment.Fanu_dia = AModel.Fliq_dia;
    annulment.Fanu_data = AModel.Fliq_data;
    annulment.Flvr_razao_orc = AModel.Flvr_razao_orc;
    annulment.Flvr_razao_financeiro = AModel.Flvr_razao_financeiro;
    annulment.Fanul_codigomotivo = 4;
    annulment.Fanulacao_automatica = "L";
    annulment.Fanu_tipo = 2;
    annulment.Fpag_numero = 0;
    annulment.Fanu_valor = AValue;
    // The text names type 1 "Ordinário" and any other type "Global", the same division
    // geraAnulacaoDesconto makes.
    annulment.Fanu_historico =
        "Empenho " + std::to_string(AModel.Femp_n_empenho) + " Liquidação " +
        std::to_string(AModel.Fliq_numero) +
        " - Anulação de Empenho referente a desconto concedido na nota de liquidação de Empenho " +
        (ATipoEmpenho == 1 ? "Ordinário" : "Global") + " ' ,  ";
    TRequestContent snapshot(&Req);
    // This save has to come before the source rows: the callback below reads Fid and Fanu_codigo
    // from annulment by reference, and Fanu_codigo is still 0 up to here.
    TConEmpenhoAnulacaoDAO(AConnection)
        .AppendEditRecord(annulment, TTipoAcaoGravar::tpPost, snapshot);
    TConEmpenhoAnulacaoFonteDAO dao(AConnection);
    SourceRows<TConEmpenhoAnulacaoFonte>(AModel, AValue, [&](TConEmpenhoAnulacaoFonte& row) {
        row.Fid_empenho_anul = annulment.Fid;
        row.Fanu_codigo = annulment.Fanu_codigo;
        dao.AppendEditRecord(row, TTipoAcaoGravar::tpPost);
    });
}

}  // namespace LiquidationDiscountAnnulmentDetail

// Entry point for a liquidation with a discount of AValue. All records are written through
// AConnection, and no transaction is opened or closed here, so the order of the saves matters
// within whatever the caller has begun.
void TLiquidationDiscountAnnulment::geraAnulacaoDesconto(TConLiquidacaoDetalhe& AModel,
                                                         double AValue, int ATipoEmpenho,
                                                         THorseRequest& Req,
                                                         IConnection& AConnection) {
    using namespace LiquidationDiscountAnnulmentDetail;
    // A zero or negative value writes nothing, though the settings are read first in either case.
    if (!GeraAnulacao(AModel, Req, AConnection) || AValue <= 0)
        return;
    // Type 1 skips this block and gets the commitment annulment alone.
    if (ATipoEmpenho != 1) {
        TConLiquidacaoAnulacao annulment;
        annulment.Fliq_numero = AModel.Fliq_numero;
        annulment.Femp_n_empenho = AModel.Femp_n_empenho;
        annulment.Fexe_ano = AModel.Fexe_ano;
        annulment.Fent_codigo = AModel.Fent_codigo;
        annulment.Fusuario = AModel.Fusuario;
        annulment.Fid_empenho = AModel.Fid_empenho;
        annulment.Fid_liquidacao = AModel.Fid;
        annulment.Flanu_mes = AModel.Fliq_mes;
        annulment.Flanu_dia = AModel.Fliq_dia;
        annulment.Flanu_data = AModel.Fliq_data;
        annulment.Flvr_razao_orc = AModel.Flvr_razao_orc;
        annulment.Flvr_razao_fin = AModel.Flvr_razao_financeiro;
        annulment.Fanulacao_automatica = "L";
        annulment.Fliq_motivo =
            "Anulação de Liquidação referente a desconto concedido na nota de liquidação de "
            "Empenho Global";
        annulment.Flanu_valor = AValue;
        TRequestContent snapshot(&Req);
        // Saved ahead of its source and invoice rows, since UnderAnnulment fills each of them from
        // this record.
        TConLiquidacaoAnulacaoDAO(AConnection)
            .AppendEditRecord(annulment, TTipoAcaoGravar::tpPost, snapshot);
        TConLiquidacaoAnulacaoFonteDAO fontes(AConnection);
        SourceRows<TConLiquidacaoAnulacaoFonte>(AModel, AValue, [&](auto& row) {
            TAutomaticAnnulment::UnderAnnulment(row, annulment);
            fontes.AppendEditRecord(row, TTipoAcaoGravar::tpPost);
        });
        // One invoice annulment per invoice of the liquidation that grants a discount.
        TConNotaFiscalAnulDAO notas(AConnection);
        // Invoice rows carry each invoice's own discount, not a share of AValue. With discounts of
        // 30.00, 0 and 20.00, two rows are written, for 30.00 and 20.00; they total AValue only
        // when the caller passes 50.00.
        for (const auto& invoice : AModel.FnotaFiscal) {
            if (!invoice || !(invoice->Fnot_valor_desconto > 0))
                continue;
            TConNotaFiscalAnul row;
            TAutomaticAnnulment::UnderAnnulment(row, annulment);
            row.Fnot_numero = invoice->Fnot_numero;
            row.Fnot_serie = invoice->Fnot_serie;
            row.Fid_notafiscal = invoice->Fid;
            row.Fnota_valor_anul = invoice->Fnot_valor_desconto;
            notas.AppendEditRecord(row, TTipoAcaoGravar::tpPost);
        }
    }
    // Reached for every type, with the full AValue, after any liquidation annulment has been
    // written.
    AnulacaoEmpenho(AModel, AValue, ATipoEmpenho, Req, AConnection);
}
