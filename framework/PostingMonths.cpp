#include "framework/PostingMonths.hpp"

#include <algorithm>
#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/ModelBase.hpp"
#include "framework/OpenedExercise.hpp"

namespace TPostedDocuments {
const TPostedDocument Commitment{
    "CON_EMPENHO", "EMP_DATA", {"EMP_N_EMPENHO", "EXE_ANO", "ENT_CODIGO"}};
const TPostedDocument CommitmentById{"CON_EMPENHO", "EMP_DATA", {"ID"}};
const TPostedDocument CommitmentAnnulment{"CON_EMPENHO_ANULACAO", "ANU_DATA", {"ID"}};
const TPostedDocument Liquidation{
    "CON_LIQUIDACAO", "LIQ_DATA", {"EMP_N_EMPENHO", "LIQ_NUMERO", "EXE_ANO", "ENT_CODIGO"}};
const TPostedDocument LiquidationById{"CON_LIQUIDACAO", "LIQ_DATA", {"ID"}};
const TPostedDocument LiquidationAnnulment{
    "CON_LIQUIDACAO_ANULACAO", "LANU_DATA", {"LANU_CODIGO", "EXE_ANO", "ENT_CODIGO"}};
const TPostedDocument LiquidationAnnulmentById{"CON_LIQUIDACAO_ANULACAO", "LANU_DATA", {"ID"}};
const TPostedDocument Payment{"CON_PAGAMENTO", "PAG_DATA", {"ID"}};
const TPostedDocument PaymentAnnulment{"CON_PAGAMENTO_ANUL", "DATA_ANULACAO", {"ID"}};
const TPostedDocument AdvanceRefund{"CON_DEVOLUCAO_ADIANTAMENTO", "DANU_DATA", {"ID"}};
const TPostedDocument JournalNote{
    "CON_NOTAS_LANCAMENTOS_PCASP", "DATA_LANCAMENTO", {"CODIGO", "EXE_ANO", "ENT_CODIGO"}};
const TPostedDocument JournalNoteById{"CON_NOTAS_LANCAMENTOS_PCASP", "DATA_LANCAMENTO", {"ID"}};
const TPostedDocument RestosCommitmentAnnulment{"CON_EMPENHO_RESTOS_ANULACAO", "ANU_DATA", {"ID"}};
const TPostedDocument RestosLiquidation{
    "CON_LIQUIDACAO_RESTOS",
    "LIQ_DATA",
    {"LIQ_NUMERO", "EMP_N_EMPENHO", "EMP_ANO", "EXE_ANO", "ENT_CODIGO"}};
const TPostedDocument RestosLiquidationById{"CON_LIQUIDACAO_RESTOS", "LIQ_DATA", {"ID"}};
const TPostedDocument RestosLiquidationAnnulment{
    "CON_LIQUIDACAO_RESTOS_ANUL", "LANU_DATA", {"LANU_CODIGO", "EXE_ANO", "ENT_CODIGO"}};
const TPostedDocument RestosLiquidationAnnulmentById{
    "CON_LIQUIDACAO_RESTOS_ANUL", "LANU_DATA", {"ID"}};
const TPostedDocument RestosPayment{"CON_PAGAMENTO_RESTOS", "PAG_DATA", {"ID"}};
const TPostedDocument RestosPaymentAnnulment{"CON_PAGAMENTO_RESTOS", "DATA_ANULACAO", {"ID"}};
const TPostedDocument Revenue{
    "CON_LANC_RECEITA", "REC_DATA", {"REC_NLANC", "EXE_ANO", "ENT_CODIGO"}};
const TPostedDocument RevenueById{"CON_LANC_RECEITA", "REC_DATA", {"ID"}};
const TPostedDocument RevenueAnnulment{
    "CON_LANC_RECEITA_ANULACAO", "RANU_DATA", {"RANU_CODIGO", "EXE_ANO", "ENT_CODIGO"}};
const TPostedDocument RevenueAnnulmentById{"CON_LANC_RECEITA_ANULACAO", "RANU_DATA", {"ID"}};
const TPostedDocument ExtraReceipt{
    "CON_LANC_MOV_EXTRA_RECEITA", "MOV_DATA", {"MOV_NLANC", "EXE_ANO", "ENT_CODIGO"}};
const TPostedDocument ExtraReceiptById{"CON_LANC_MOV_EXTRA_RECEITA", "MOV_DATA", {"ID"}};
const TPostedDocument ExtraReceiptAnnulment{"CON_LANC_MOV_EXTRA_RECEITA", "DATA_ANULACAO", {"ID"}};
const TPostedDocument ExtraMovement{
    "CON_LANC_MOVIMENTO_EXTRA", "MOV_DATA", {"MOV_NLANC", "EXE_ANO", "ENT_CODIGO"}};
const TPostedDocument ExtraMovementById{"CON_LANC_MOVIMENTO_EXTRA", "MOV_DATA", {"ID"}};
const TPostedDocument ExtraMovementAnnulment{"CON_LANC_MOVIMENTO_EXTRA", "DATA_ANULACAO", {"ID"}};
const TPostedDocument Transfer{"CON_TRANSFERENCIA", "TRANS_DATA", {"ID"}};
const TPostedDocument TransferByNumber{
    "CON_TRANSFERENCIA", "TRANS_DATA", {"TRANS_CODIGO", "TRANS_TIPO", "EXE_ANO", "ENT_CODIGO"}};
const TPostedDocument Decree{"CON_DECRETOS", "DEC_DATA", {"ID"}};
const TPostedDocument PensionMovement{
    "CON_RPPS_INVEST_MOVIMENTACAO", "INVAR_DATA", {"MOV_CODIGO", "EXE_ANO", "ENT_CODIGO"}};
const TPostedDocument PensionMovementById{"CON_RPPS_INVEST_MOVIMENTACAO", "INVAR_DATA", {"ID"}};
const TPostedDocument LotCommitments{"CON_EMPENHO", "EMP_DATA", {"ID_LOTE"}};
const TPostedDocument LotRevenues{"CON_LANC_RECEITA", "REC_DATA", {"ID_LOTE"}};
}  // namespace TPostedDocuments

namespace postingMonthsDetail {

// COM_STATUS of a month that takes no posting.
constexpr int kFechado = 1;
constexpr int kEncerrado = 2;

std::optional<TDateTime> DateOf(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    if (text.empty() || text == "__/__/____" || text == "/  /")
        return std::nullopt;
    if (auto date = TryStrToDateTime(text))
        return date;
    return TryISO8601ToDate(text);
}

}  // namespace postingMonthsDetail

TPostingDate::TPostingDate(const std::string& AText) : Value(postingMonthsDetail::DateOf(AText)) {}

TPostingDate::TPostingDate(TDateTime AValue) {
    if (!AValue.IsEmpty() && AValue.InRange())
        Value = AValue;
}

TPostingMonths& TPostingMonths::Posted(int AEntity, const TPostingDate& ADate) {
    if (!ADate.Value)
        return *this;
    const TDateTime::TParts parts = ADate.Value->Decode();
    for (const TMonth& month : FMonths)
        if (month.Entity == AEntity && month.Year == parts.Year && month.Month == parts.Month)
            return *this;
    FMonths.push_back({AEntity, parts.Year, parts.Month});
    return *this;
}

TPostingMonths& TPostingMonths::Stored(const TPostedDocument& ADocument,
                                       const std::vector<TFieldValue>& AKey) {
    if (AKey.size() != ADocument.KeyColumns.size())
        throw std::logic_error("Chave incompleta para ler a data de " + ADocument.Table + ".");
    std::string sql = "SELECT " + ADocument.DateColumn + " AS DATA_POSTADA, " +
                      ADocument.EntityColumn + " AS ENTIDADE FROM " + ADocument.Table + " WHERE ";
    for (size_t i = 0; i < AKey.size(); ++i)
        sql += (i ? " AND " : "") + ADocument.KeyColumns[i] + " = :K" + std::to_string(i);
    auto rows = FConnection.GetDataSet(sql, false);
    for (size_t i = 0; i < AKey.size(); ++i) rows->addParameter("K" + std::to_string(i), AKey[i]);
    TClientDataSet& data = rows->open().DataSet();
    for (data.First(); !data.Eof(); data.Next()) {
        const TFieldValue date = data.ValueByName("DATA_POSTADA");
        if (date.IsNull())
            continue;
        Posted(static_cast<int>(data.ValueByName("ENTIDADE").AsInteger()), date.AsDateTime());
    }
    return *this;
}

std::string TPostingMonths::Refusal() const {
    using namespace postingMonthsDetail;
    // A month of an exercise that was never opened, or that is closed, takes nothing, whatever
    // its own row says.
    std::vector<int> years;
    for (const TMonth& month : FMonths) {
        if (std::find(years.begin(), years.end(), month.Year) != years.end())
            continue;
        years.push_back(month.Year);
        if (std::string refusal = TOpenedExercise::PostingRefusal(FConnection, month.Year);
            !refusal.empty())
            return refusal;
    }
    for (const TMonth& month : FMonths) {
        auto rows = FConnection.GetDataSet(
            "SELECT COM_STATUS FROM CON_COMPETENCIA WHERE ENT_CODIGO = :ENTIDADE AND"
            " EXE_ANO = :ANO AND COM_CODIGO = :MES",
            false);
        rows->addParameter("ENTIDADE", month.Entity)
            .addParameter("ANO", month.Year)
            .addParameter("MES", month.Month);
        TClientDataSet& data = rows->open().DataSet();
        for (data.First(); !data.Eof(); data.Next()) {
            const TFieldValue status = data.ValueByName("COM_STATUS");
            if (!status.IsNull() &&
                (status.AsInteger() == kFechado || status.AsInteger() == kEncerrado))
                return std::string("A competência de ") + MonthName(month.Month) + " está fechada.";
        }
    }
    return {};
}

void TPostingMonths::AddTo(TReturnError& AErrors, std::string_view APath) const {
    const std::string refusal = Refusal();
    if (refusal.empty())
        return;
    AErrors.add(nullptr, APath, refusal);
    AErrors.status = false;
}

void TPostingMonths::Require() const {
    const std::string refusal = Refusal();
    if (!refusal.empty())
        throw std::runtime_error(refusal);
}
