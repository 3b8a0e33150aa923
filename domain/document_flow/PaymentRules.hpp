#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/document_flow/DocumentFlow.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"

// The rules the payments of the exercise and of restos share, each at its place in the
// document's own list so that the order of the messages stays: the fields of a payment, the
// fields of a lot payment when the lot is sent, and the month of its date.
namespace TPaymentRules {

inline bool Blank(const std::string& AText) {
    return TAscii::Trim(AText).empty();
}

// A stored text, trimmed (empty when null).
inline std::string Trimmed(const TFieldValue& AValue) {
    return AValue.IsNull() ? std::string() : TAscii::Trim(AValue.AsString());
}

struct TMonthYear {
    int Month = 0;
    int Year = 0;
};

// Month and year of a "dd/mm/yyyy" text; both 0 when blank, and when it is no date (AStrict: a
// text that is no date fails).
inline TMonthYear MonthYearOf(const std::string& ADate, bool AStrict) {
    const std::string text = TAscii::Trim(ADate);
    const auto date = text.empty() ? std::nullopt : TryStrToDate(text);
    if (!date && AStrict && !text.empty())
        throw std::invalid_argument("Data inválida '" + text + "'");
    if (!date)
        return {};
    const TDateTime::TParts parts = date->Decode();
    return {parts.Month, parts.Year};
}

// Month and year of a stored date; both 0 without one.
inline TMonthYear MonthYearOfStored(const TFieldValue& AValue) {
    if (AValue.IsNull())
        return {};
    const TDateTime::TParts parts = AValue.AsDateTime().Decode();
    return {parts.Month, parts.Year};
}

// Each payment of APayments that is there, given to AWork with the month and year of its date
// (AStrict as MonthYearOf): a payment without a date keeps those of the one before it.
template <class TPayment, class TWork>
void EachDated(const std::vector<std::shared_ptr<TPayment>>& APayments, bool AStrict, TWork AWork) {
    TMonthYear date;
    for (const auto& payment : APayments) {
        if (!payment)
            continue;
        if (!Blank(payment->Fpag_data))
            date = MonthYearOf(payment->Fpag_data, AStrict);
        AWork(*payment, date);
    }
}

// The delete of a stored payment or annulment (ANoun: "um Pagamento") dated ADate outside the
// request's exercise or month is refused.
inline void StoredDate(TReturnError& AErrors, const TMonthYear& ADate,
                       const TKvDadosCompetencia& ADados, const std::string& ANoun) {
    if (ADate.Year != ADados.exercicio)
        AErrors.add(nullptr, "exe_ano",
                    "Você está tentando excluir " + ANoun +
                        " com a data fora do exercício selecionado. Não é permitido excluir o "
                        "lançamento de um Pagamento fora do exercício selecionado no momento.");
    if (ADate.Month != ADados.competencia)
        AErrors.add(nullptr, "pag_mes",
                    "Atenção! você está tentando excluir " + ANoun + " com a data no mês de " +
                        MonthName(ADate.Month) +
                        " Não é permitido excluir o lançamento de um Pagamento fora do mês "
                        "selecionado no momento.");
}

inline const char* const kForaExercicio =
    "Você está tentando lançar um Pagamento com a data fora do exercício selecionado. Não é "
    "permitido o lançamento de um Pagamento fora do exercício selecionado no momento";

// The date of m in the request's month: "Você está tentando lançar <ANoun> com a data no mês
// de <mês>. ..." under "pag_data".
template <class TModel>
void Month(TReturnError& AErrors, const TModel& m, const TMonthYear& ADate, int ACompetencia,
           const char* ANoun) {
    if (ADate.Month != ACompetencia)
        AErrors.add(&m, "pag_data",
                    std::string("Você está tentando lançar ") + ANoun + " com a data no mês de " +
                        MonthName(ADate.Month) +
                        ". Não é permitido o lançamento fora do mês selecionado no momento");
}

// How a payment's fields are checked: what a missing number is, whether the commitment's id
// is checked, the posted document whose closed month refuses it, and the text of a date
// outside the exercise.
struct TFields {
    bool (*Missing)(int AValue);
    bool IdEmpenho;
    const TPostedDocument& Posted;
    const char* ForaExercicio = kForaExercicio;
};

// The fields of payment m, in their order: commitment, its id, history, amount, the closed
// month of its date (and of the stored payment), the date and its exercise.
template <class TModel>
void Fields(TReturnError& AErrors, const TModel& m, const TFields& AHow, const TMonthYear& ADate,
            IConnection& AConnection, const TKvDadosCompetencia& ADados) {
    if (AHow.Missing(m.Femp_n_empenho))
        AErrors.add(&m, "emp_n_empenho", "O campo Empenho está em branco.");
    if (AHow.IdEmpenho && AHow.Missing(m.Fid_empenho))
        AErrors.add(&m, "id_empenho", "O campo id do Empenho está em branco.");
    if (Blank(m.Fpag_historico))
        AErrors.add(&m, "pag_historico", "O campo Histórico está em branco.");
    if (!(m.Fpag_valor > 0))
        AErrors.add(&m, "pag_valor", "O campo Valor do Pagamento está em branco.");
    TDocumentFlow::ClosedMonth(AConnection, ADados.entidade, m.Fpag_data, AHow.Posted,
                               {TFieldValue(m.Fid)}, AErrors, "pagData");
    if (Blank(m.Fpag_data))
        AErrors.add(&m, "pag_data", "O campo Data está em branco.");
    if (ADate.Year != ADados.exercicio)
        AErrors.add(&m, "pag_data", AHow.ForaExercicio);
}

// The order AOp of a payment: none answers under AMissingAt; then its commitment, exercise,
// kind and liquidation, each answered under AAt (nullptr: under the order itself). ANoValueGiven:
// a kind or a liquidation without a value counts as given.
template <class TOp>
void Order(TReturnError& AErrors, const TOp* AOp, const TModelBase* AMissingAt,
           const TModelBase* AAt, bool ANoValueGiven) {
    if (!AOp)
        return AErrors.add(AMissingAt, "op.emp_n_numero", "O campo Empenho da OP está em branco.");
    const TModelBase* at = AAt ? AAt : AOp;
    const auto blank = [&](int AValue) {
        return AValue < 0 && !(ANoValueGiven && AValue == kNullInt);
    };
    if (AOp->Femp_n_numero < 1)
        AErrors.add(at, "op.emp_n_numero", "O campo Empenho da O.P. está em branco.");
    if (AOp->Fexe_ano < 1)
        AErrors.add(at, "op.exe_ano", "O campo Exercicio da O.P. está em branco.");
    if (blank(AOp->Fop_tipo))
        AErrors.add(at, "op.op_tipo", "O campo Tipo da O.P. está em branco.");
    if (blank(AOp->Fliq_numero))
        AErrors.add(at, "op.liq_numero", "O campo Liquidação da O.P. está em branco.");
}

// The fields of a lot payment when the lot is sent, in their order: the month of its date (a
// payment without one keeps the month of the one before it), commitment, its id, amount, the
// closed month, the date and its exercise.
template <class TModel>
void SentFields(TReturnError& AErrors, const TModel& m, const TPostedDocument& APosted,
                const TMonthYear& ADate, IConnection& AConnection,
                const TKvDadosCompetencia& ADados) {
    Month(AErrors, m, ADate, ADados.competencia, "um pagamento");
    const std::string empenho = TDocumentFlow::N(m.Femp_n_empenho);
    if (m.Femp_n_empenho <= 0)
        AErrors.add(&m, "emp_n_empenho", "O campo empenho está em branco.");
    if (m.Fid_empenho <= 0)
        AErrors.add(&m, "id_empenho", "O campo id do empenho " + empenho + " está em branco.");
    if (!(m.Fpag_valor > 0))
        AErrors.add(&m, "pag_valor", "O campo valor do empenho " + empenho + " está em branco.");
    TDocumentFlow::ClosedMonth(AConnection, ADados.entidade, m.Fpag_data, APosted,
                               {TFieldValue(m.Fid)}, AErrors, "pagData");
    if (Blank(m.Fpag_data))
        AErrors.add(&m, "pag_data", "O campo Data do empenho " + empenho + " está em branco.");
    if (ADate.Year != ADados.exercicio)
        AErrors.add(&m, "pag_data", kForaExercicio);
}

}  // namespace TPaymentRules
