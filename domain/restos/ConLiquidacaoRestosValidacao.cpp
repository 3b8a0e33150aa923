// The rules a restos liquidation must meet before it is saved.
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/accounting/AccountingValidation.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/LiquidationRules.hpp"
#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "domain/restos/ConLiquidacaoRestosController.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/PostingMonths.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConLiquidacaoRestosValidacaoDetail {

using TAscii::Trim;
using TDocumentFlow::Cut;
using namespace TLiquidationRules;

// What the rules read: the liquidation, the request's context and the looked-up values, each
// read when the first rule that needs it runs.
struct TContext {
    TContext(TConLiquidacaoRestosDetalhe& AModel, THorseRequest& AReq, IConnection& AConnection,
             TTipoAcaoGravar AAcao)
        : M(AModel), Req(AReq), Connection(AConnection), Acao(AAcao) {}

    TConLiquidacaoRestosDetalhe& M;
    THorseRequest& Req;
    IConnection& Connection;
    TTipoAcaoGravar Acao;
    TKvDadosCompetencia Dados;
    int LiqMes = 0, LiqAno = 0;

    bool IsPost() const { return Acao == TTipoAcaoGravar::tpPost; }
    bool HasSources() const { return !M.FliquidacaoRestosFonte.empty(); }
    bool HasInvoices() const { return !M.FnotaFiscalRestos.empty(); }
    const TConLiquidacaoRestosFonte* FirstSource() const {
        return HasSources() ? M.FliquidacaoRestosFonte.front().get() : nullptr;
    }
    const TConNotaFiscalRestosDetalhe* FirstInvoice() const {
        return HasInvoices() ? M.FnotaFiscalRestos.front().get() : nullptr;
    }

    // The amount the restos commitment still has for this liquidation (SP_CON_LIQUIDACAO_RESTOS,
    // first row): its value and its text as the field shows it.
    const TFieldValue& ALiquidar() {
        if (!FALiquidar) {
            auto rows = Connection.GetDataSet(
                "SELECT ALIQUIDAR  FROM SP_CON_LIQUIDACAO_RESTOS(:EXE, :ANO, :ENT, :EMP, :LIQ)  ",
                false);
            rows->addParameter("EXE", TFieldValue(M.Fexe_ano))
                .addParameter("ANO", TFieldValue(M.Femp_ano))
                .addParameter("ENT", TFieldValue(M.Fent_codigo))
                .addParameter("EMP", TFieldValue(M.Femp_n_empenho))
                .addParameter("LIQ", TFieldValue(IsPost() ? 0 : M.Fliq_numero))
                .open();
            TClientDataSet& row = rows->DataSet();
            // No row (a commitment the procedure does not know) has nothing to liquidate.
            FALiquidar = TFieldValue(0);
            if (!row.IsEmpty()) {
                row.First();
                if (const TFieldValue value = row.ValueByName("ALIQUIDAR"); !value.IsNull())
                    FALiquidar = value;
            }
        }
        return *FALiquidar;
    }
    double ALiquidarValor() { return ALiquidar().AsFloat(); }

    // The entity's "itensContrato" setting; nullopt without a settings row.
    std::optional<int> ItensContrato() {
        if (!FSettingsRead) {
            FSettingsRead = true;
            TRequestContent snapshot(&Req);
            snapshot.query.clear();
            snapshot.query["entCodigo"] = std::to_string(M.Fent_codigo);
            const auto settings = TConConfiguracoesDAO(Connection).getConConfiguracoes(&snapshot);
            if (settings && !settings->Items.empty() && settings->Items.front())
                FItensContrato = settings->Items.front()->Fitens_contrato;
        }
        return FItensContrato;
    }

    // Whether the commitment (of its own year) has contract rows.
    bool HasContract() {
        return FromContractItems(Connection, M.Fent_codigo, M.Femp_ano, M.Femp_n_empenho);
    }

private:
    std::optional<TFieldValue> FALiquidar;
    bool FSettingsRead = false;
    std::optional<int> FItensContrato;
};

bool ContractRules(TContext& C) {
    return C.IsPost() && C.ItensContrato().value_or(0) == 1;
}

// Where an entry points: a field of the liquidation (its JSON name), the key as it is, or the
// key as it is only when there is no source (a field of the last source otherwise, which it
// never names).
enum class TPath { Liquidacao, Key, KeyWithoutSource, Empty };

struct TRule {
    std::function<bool(TContext&)> FailsWhen;
    TPath Path;
    const char* Key;
    std::function<std::string(TContext&)> Message;
};

std::function<std::string(TContext&)> Text(const char* AText) {
    return [AText](TContext&) { return std::string(AText); };
}

// The rules, checked in this order; each failed one adds its entry and the checking goes on.
const std::vector<TRule>& Rules() {
    using P = TPath;
    static const std::vector<TRule> rules = {
        {[](TContext& C) {
             return TLibValidaChecks::VerificaTemEmpenhoTransportadoRestos(
                 C.M.Femp_n_empenho, C.M.Femp_ano, C.Connection, C.Req);
         },
         P::Key, "undefined", Text(kTransportado)},
        {[](TContext& C) { return !Trim(C.M.Fprotocolo).empty(); }, P::Liquidacao, "protocolo",
         Text(kProtocolado)},
        {[](TContext& C) {
             return Cut(std::fabs(C.M.Fliq_valor)) !=
                    std::fabs(
                        Cut(SumOf(C.M.FliquidacaoRestosFonte, &TConLiquidacaoRestosFonte::Fvalor)));
         },
         P::KeyWithoutSource, "liquidacaoFonte.valor", Text(kFontes)},
        {[](TContext& C) { return C.M.Femp_n_empenho == kNullInt; }, P::Liquidacao, "emp_n_empenho",
         Text(kEmpenho)},
        {[](TContext& C) { return Trim(C.M.Fliq_historico).empty(); }, P::Liquidacao,
         "liq_historico", Text(kHistorico)},
        {[](TContext& C) { return C.M.Fliq_valor <= 0; }, P::Liquidacao, "liq_valor", Text(kValor)},
        {[](TContext& C) { return Trim(C.M.Fliq_data).empty(); }, P::Liquidacao, "liq_data",
         Text(kData)},
        {[](TContext& C) { return C.LiqAno != C.Dados.exercicio; }, P::Liquidacao, "liq_data",
         Text(kExercicio)},
        {[](TContext& C) {
             return C.HasInvoices() &&
                    Cut(std::fabs(C.M.Fliq_valor)) !=
                        std::fabs(Cut(SumOf(C.M.FnotaFiscalRestos,
                                            &TConNotaFiscalRestos::Fnot_valor_liquido)));
         },
         P::KeyWithoutSource, "notaFiscal.valor", Text(kNotas)},
        {[](TContext& C) {
             return C.FirstInvoice() != nullptr && Trim(C.FirstInvoice()->Fnot_numero).empty();
         },
         P::Empty, "", Text(kNotaNumero)},
        {[](TContext& C) {
             return C.FirstInvoice() != nullptr && Trim(C.FirstInvoice()->Fnot_serie).empty();
         },
         P::Empty, "", Text(kNotaSerie)},
        {[](TContext& C) {
             return C.FirstInvoice() != nullptr && C.FirstInvoice()->Fnot_valor_nota <= 0;
         },
         P::Empty, "", Text(kNotaValor)},
        {[](TContext& C) {
             return C.FirstSource() != nullptr && C.FirstSource()->Fdesdobramento < 0;
         },
         P::Empty, "", Text(kDesdobramento)},
        {[](TContext& C) { return C.LiqMes != C.Dados.competencia; }, P::Liquidacao, "liq_data",
         [](TContext& C) { return MesDaLiquidacao(C.LiqMes); }},
        {[](TContext& C) { return C.ALiquidarValor() == 0; }, P::Liquidacao, "liq_valor",
         Text(" Este empenho já foi liquidado totalmente.")},
        {[](TContext& C) { return Cut(C.M.Fliq_valor) > Cut(C.ALiquidarValor()); }, P::Liquidacao,
         "liq_valor",
         [](TContext& C) {
             return "O Valor disponível para este empenho é de " + C.ALiquidar().AsString() + ".";
         }},
        {[](TContext& C) {
             return ContractRules(C) && C.M.FrequisicaoDetalheArray.empty() && C.HasContract();
         },
         P::Empty, "", Text(kRequisicao)},
        {[](TContext& C) {
             return ContractRules(C) && !C.M.FrequisicaoDetalheArray.empty() &&
                    Cut(C.M.Fliq_valor) != Cut(SumOf(C.M.FrequisicaoDetalheArray,
                                                     &TConLiquidacaoRestosReq::Fvalor_total));
         },
         P::Liquidacao, "liq_valor", Text(kRequisicoes)}};
    return rules;
}

void Add(TContext& C, TReturnError& AErrors, const TRule& ARule) {
    const std::string message = ARule.Message(C);
    switch (ARule.Path) {
        case TPath::Liquidacao:
            AErrors.add(&C.M, ARule.Key, message);
            break;
        case TPath::Key:
            AErrors.add(nullptr, ARule.Key, message);
            break;
        case TPath::KeyWithoutSource:
            if (C.HasSources())
                AErrors.add(nullptr, "", message);
            else
                AErrors.add(nullptr, ARule.Key, message);
            break;
        case TPath::Empty:
            AErrors.add(nullptr, "", message);
            break;
    }
}

}  // namespace ConLiquidacaoRestosValidacaoDetail

void TConLiquidacaoRestosController::validaLiquidacaoRestos(
    TConLiquidacaoRestosDetalhe& AModel, TConLiquidacaoRestosDAO&, TReturnError& AErrors,
    THorseRequest& Req, TTipoAcaoGravar ATipoAcaoGravar, IConnection& AConnection) {
    using namespace ConLiquidacaoRestosValidacaoDetail;
    AErrors.Clear();
    AErrors.status = true;
    try {
        TContext context(AModel, Req, AConnection, ATipoAcaoGravar);
        GetDadosCompetencia(Req, context.Dados);
        if (const std::string data = Trim(AModel.Fliq_data); !data.empty()) {
            const TDateTime::TParts parts = StrToDateOnly(data).Decode();
            context.LiqMes = parts.Month;
            context.LiqAno = parts.Year;
        }
        TDocumentFlow::ClosedMonth(AConnection, context.Dados.entidade, AModel.Fliq_data,
                                   TPostedDocuments::RestosLiquidation,
                                   {AModel.Fliq_numero, AModel.Femp_n_empenho, AModel.Femp_ano,
                                    AModel.Fexe_ano, AModel.Fent_codigo},
                                   AErrors, "liqData");
        for (const TRule& rule : Rules())
            if (rule.FailsWhen(context))
                Add(context, AErrors, rule);
    } catch (const std::exception& e) {
        // A failing look-up or a date that is none ends the rules; what they found stays.
        AErrors.add(&AModel, "undefined", e.what());
        AErrors.status = false;
        return;
    }
    AErrors.status = AErrors.errorCount() == 0;
}
