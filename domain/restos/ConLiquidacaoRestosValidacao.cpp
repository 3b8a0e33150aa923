#include "domain/restos/ConLiquidacaoRestosValidacao.hpp"

// The rules a restos liquidation must meet before it is saved.
#include <cmath>
#include <string>

#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/LiquidationRules.hpp"
#include "domain/document_flow/PaymentRules.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/document_flow/Rules.hpp"
#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "domain/restos/ConLiquidacaoRestosController.hpp"
#include "framework/Ascii.hpp"
#include "framework/PostingMonths.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConLiquidacaoRestosValidacaoDetail {

using TAscii::Trim;
using TDocumentFlow::Cut;
using namespace TLiquidationRules;

// The amount the restos commitment still has for the liquidation m (SP_CON_LIQUIDACAO_RESTOS,
// first row) as the field shows it; 0 without a row (a commitment the procedure does not know)
// or with a null one.
TFieldValue ALiquidar(IConnection& AConnection, const TConLiquidacaoRestosDetalhe& m, bool APost) {
    const TFieldValue value = TDocumentFlow::FirstValue(
        TDocumentFlow::Opened(
            AConnection,
            "SELECT ALIQUIDAR  FROM SP_CON_LIQUIDACAO_RESTOS(:EXE, :ANO, :ENT, :EMP, :LIQ)  ",
            {{"EXE", m.Fexe_ano},
             {"ANO", m.Femp_ano},
             {"ENT", m.Fent_codigo},
             {"EMP", m.Femp_n_empenho},
             {"LIQ", APost ? 0 : m.Fliq_numero}}),
        "ALIQUIDAR");
    return value.IsNull() ? TFieldValue(0) : value;
}

// The entity's "itensContrato" setting; 0 without a settings row.
int ItensContrato(IConnection& AConnection, THorseRequest& Req, int AEntidade) {
    TRequestContent snapshot(&Req);
    const auto settings = TDocumentFlow::First(
        TConConfiguracoesDAO(AConnection).getConConfiguracoes(snapshot, AEntidade));
    return settings ? settings->Fitens_contrato : 0;
}

}  // namespace ConLiquidacaoRestosValidacaoDetail

void TConLiquidacaoRestosValidacao::validaLiquidacaoRestos(
    TConLiquidacaoRestosDetalhe& AModel, TConLiquidacaoRestosDAO&, TReturnError& AErrors,
    THorseRequest& Req, TTipoAcaoGravar ATipoAcaoGravar, IConnection& AConnection) {
    using namespace ConLiquidacaoRestosValidacaoDetail;
    TConLiquidacaoRestosDetalhe& m = AModel;
    const bool post = ATipoAcaoGravar == TTipoAcaoGravar::tpPost;
    // A failing look-up or a date that is none ends the rules; what they found stays.
    TDocumentFlow::CheckRules(AErrors, "", [&](const auto& add) {
        // The totals of the parts name a field of the last source, which they never name (so
        // the path is empty), or the key as it is when there is no source.
        const auto part = [&](const char* AKey, const std::string& AMessage) {
            add(m.FliquidacaoRestosFonte.empty() ? std::string(AKey) : std::string(), AMessage);
        };
        const TKvDadosCompetencia dados = ContextOf(Req);
        const TPaymentRules::TMonthYear data = TPaymentRules::MonthYearOf(m.Fliq_data, true);
        TDocumentFlow::ClosedMonth(
            AConnection, dados.entidade, m.Fliq_data, TPostedDocuments::RestosLiquidation,
            {m.Fliq_numero, m.Femp_n_empenho, m.Femp_ano, m.Fexe_ano, m.Fent_codigo}, AErrors,
            "liqData");
        TransportedRule(AErrors, AConnection, Req, m.Femp_n_empenho, m.Femp_ano);
        if (!Trim(m.Fprotocolo).empty())
            AErrors.add(&m, "protocolo", kProtocolado);
        if (Cut(std::fabs(m.Fliq_valor)) !=
            std::fabs(Cut(SumOf(m.FliquidacaoRestosFonte, &TConLiquidacaoRestosFonte::Fvalor))))
            part("liquidacaoFonte.valor", kFontes);
        OwnFieldRules(AErrors, m, m.Femp_n_empenho == kNullInt, data.Year, dados.exercicio);
        const auto& notas = m.FnotaFiscalRestos;
        if (!notas.empty() &&
            Cut(std::fabs(m.Fliq_valor)) !=
                std::fabs(Cut(SumOf(notas, &TConNotaFiscalRestos::Fnot_valor_liquido))))
            part("notaFiscal.valor", kNotas);
        // The first invoice and the first source only.
        const TConNotaFiscalRestosDetalhe* nota = notas.empty() ? nullptr : notas.front().get();
        if (nota != nullptr && Trim(nota->Fnot_numero).empty())
            add("", kNotaNumero);
        if (nota != nullptr && Trim(nota->Fnot_serie).empty())
            add("", kNotaSerie);
        if (nota != nullptr && nota->Fnot_valor_nota <= 0)
            add("", kNotaValor);
        const auto& fontes = m.FliquidacaoRestosFonte;
        if (!fontes.empty() && fontes.front() != nullptr && fontes.front()->Fdesdobramento < 0)
            add("", kDesdobramento);
        RepeatedSourceRule(AErrors, fontes);
        MonthRule(AErrors, m, data.Month, dados.competencia);
        const TFieldValue aLiquidar = ALiquidar(AConnection, m, post);
        if (aLiquidar.AsFloat() == 0)
            AErrors.add(&m, "liq_valor", " Este empenho já foi liquidado totalmente.");
        if (Cut(m.Fliq_valor) > Cut(aLiquidar.AsFloat()))
            AErrors.add(&m, "liq_valor",
                        "O Valor disponível para este empenho é de " + aLiquidar.AsString() + ".");
        // The requisitions of a new liquidation, when the entity takes contract items.
        if (post && ItensContrato(AConnection, Req, m.Fent_codigo) == 1)
            RequisitionRules(AErrors, AConnection, m, m.FrequisicaoDetalheArray, m.Fent_codigo,
                             m.Femp_ano);
    });
}
