// The rules a restos liquidation must meet before it is saved.
#include <cmath>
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

// The rules look at the liquidation itself only.
enum class TRows { Liquidacao };
using P = TPathOf;

// The rules, checked in this order; each failed one adds its entry and the checking goes on.
const std::vector<TRule<TContext, TRows>> kRules = {
    {"R1", TRows::Liquidacao, nullptr,
     [](TContext& C, size_t) {
         return TLibValidaChecks::VerificaTemEmpenhoTransportadoRestos(
             C.M.Femp_n_empenho, C.M.Femp_ano, C.Connection, C.Req);
     },
     P::Key, "undefined", kTransportado},
    {"R2", TRows::Liquidacao, nullptr,
     [](TContext& C, size_t) { return !Trim(C.M.Fprotocolo).empty(); }, P::Liquidacao, "protocolo",
     kProtocolado},
    {"R3", TRows::Liquidacao, nullptr,
     [](TContext& C, size_t) {
         return Cut(std::fabs(C.M.Fliq_valor)) !=
                std::fabs(
                    Cut(SumOf(C.M.FliquidacaoRestosFonte, &TConLiquidacaoRestosFonte::Fvalor)));
     },
     P::Row, "liquidacaoFonte.valor", kFontes},
    {"R4", TRows::Liquidacao, nullptr,
     [](TContext& C, size_t) { return C.M.Femp_n_empenho == kNullInt; }, P::Liquidacao,
     "emp_n_empenho", kEmpenho},
    {"R5", TRows::Liquidacao, nullptr,
     [](TContext& C, size_t) { return Trim(C.M.Fliq_historico).empty(); }, P::Liquidacao,
     "liq_historico", kHistorico},
    {"R6", TRows::Liquidacao, nullptr, [](TContext& C, size_t) { return C.M.Fliq_valor <= 0; },
     P::Liquidacao, "liq_valor", kValor},
    {"R7", TRows::Liquidacao, nullptr,
     [](TContext& C, size_t) { return Trim(C.M.Fliq_data).empty(); }, P::Liquidacao, "liq_data",
     kData},
    {"R8", TRows::Liquidacao, nullptr,
     [](TContext& C, size_t) { return C.LiqAno != C.Dados.exercicio; }, P::Liquidacao, "liq_data",
     kExercicio},
    {"R9", TRows::Liquidacao, nullptr,
     [](TContext& C, size_t) {
         return C.HasInvoices() &&
                Cut(std::fabs(C.M.Fliq_valor)) !=
                    std::fabs(Cut(
                        SumOf(C.M.FnotaFiscalRestos, &TConNotaFiscalRestos::Fnot_valor_liquido)));
     },
     P::Row, "notaFiscal.valor", kNotas},
    {"R10", TRows::Liquidacao, nullptr,
     [](TContext& C, size_t) {
         return C.FirstInvoice() != nullptr && Trim(C.FirstInvoice()->Fnot_numero).empty();
     },
     P::Key, "", kNotaNumero},
    {"R11", TRows::Liquidacao, nullptr,
     [](TContext& C, size_t) {
         return C.FirstInvoice() != nullptr && Trim(C.FirstInvoice()->Fnot_serie).empty();
     },
     P::Key, "", kNotaSerie},
    {"R12", TRows::Liquidacao, nullptr,
     [](TContext& C, size_t) {
         return C.FirstInvoice() != nullptr && C.FirstInvoice()->Fnot_valor_nota <= 0;
     },
     P::Key, "", kNotaValor},
    {"R13", TRows::Liquidacao, nullptr,
     [](TContext& C, size_t) {
         return C.FirstSource() != nullptr && C.FirstSource()->Fdesdobramento < 0;
     },
     P::Key, "", kDesdobramento},
    {"R14", TRows::Liquidacao, nullptr,
     [](TContext& C, size_t) { return C.LiqMes != C.Dados.competencia; }, P::Liquidacao, "liq_data",
     nullptr, [](TContext& C, size_t) { return MesDaLiquidacao(C.LiqMes); }},
    {"R15", TRows::Liquidacao, nullptr, [](TContext& C, size_t) { return C.ALiquidarValor() == 0; },
     P::Liquidacao, "liq_valor", " Este empenho já foi liquidado totalmente."},
    {"R16", TRows::Liquidacao, nullptr,
     [](TContext& C, size_t) { return Cut(C.M.Fliq_valor) > Cut(C.ALiquidarValor()); },
     P::Liquidacao, "liq_valor", nullptr,
     [](TContext& C, size_t) {
         return "O Valor disponível para este empenho é de " + C.ALiquidar().AsString() + ".";
     }},
    {"R17", TRows::Liquidacao, nullptr,
     [](TContext& C, size_t) {
         return ContractRules(C) && C.M.FrequisicaoDetalheArray.empty() && C.HasContract();
     },
     P::Key, "", kRequisicao},
    {"R18", TRows::Liquidacao, nullptr,
     [](TContext& C, size_t) {
         return ContractRules(C) && !C.M.FrequisicaoDetalheArray.empty() &&
                Cut(C.M.Fliq_valor) !=
                    Cut(SumOf(C.M.FrequisicaoDetalheArray, &TConLiquidacaoRestosReq::Fvalor_total));
     },
     P::Liquidacao, "liq_valor", kRequisicoes}};

// The entry's path: a Row path names a field of the last source, which it never names (so it
// is empty), or the key as it is when there is no source.
std::string PathOf(TContext& C, const TRule<TContext, TRows>& ARule, size_t) {
    switch (ARule.Path) {
        case P::Key:
            return ARule.Key;
        case P::Liquidacao: {
            const TModelField* field = C.M.Table().FindByColumn(ARule.Key);
            return field ? field->JsonName : std::string();
        }
        case P::Row:
            return C.HasSources() ? std::string() : std::string(ARule.Key);
    }
    return {};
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
        TLiquidationRules::Run(
            kRules, context, AErrors, [](TContext&, TRows) { return 1L; },
            [](TContext&, TRows, size_t) {}, PathOf);
    } catch (const std::exception& e) {
        // A failing look-up or a date that is none ends the rules; what they found stays.
        AErrors.add(&AModel, "undefined", e.what());
        AErrors.status = false;
        return;
    }
    AErrors.status = AErrors.errorCount() == 0;
}
