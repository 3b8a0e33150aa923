#pragma once

#include <memory>
#include <string>
#include <vector>

#include "domain/accounting/AccountingValidation.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/PaymentRules.hpp"
#include "domain/document_flow/Reads.hpp"
#include "framework/AmountSum.hpp"
#include "framework/Ascii.hpp"
#include "framework/Connection.hpp"
#include "framework/DateTime.hpp"
#include "framework/ModelBase.hpp"

// The rules a liquidation of the current year and one of restos both apply, before a save and
// before a delete: their texts, said once, the sums they compare and the rules both check the
// same way. Each validation calls them at its own place, so that the order of its messages
// stays.
namespace TLiquidationRules {

inline constexpr const char* kTransportado =
    "Este empenho já foi transportado para restos e não é possível realizar esta operação";
inline constexpr const char* kProtocolado =
    "Este lançamento não pode ser alterado, pois a competência já foi protocolada.";
inline constexpr const char* kFontes =
    "O valor da liquidação deve ser igual ao valor das Fontes vinculadas.";
inline constexpr const char* kNotas =
    "O valor da liquidação deve ser igual ao valor total das notas fiscais vinculadas.";
inline constexpr const char* kNotaNumero = "O campo Número da Nota Fiscal está em branco.";
inline constexpr const char* kNotaSerie = "O Campo Série da Nota Fiscal está em branco.";
inline constexpr const char* kNotaValor = "O Campo Valor da Nota Fiscal está em branco.";
inline constexpr const char* kDesdobramento = "O campo Desdobramento da Fonte está em branco.";
inline constexpr const char* kExclusaoProtocolada =
    "Esta liquidação não pode ser excluída, pois a competência já foi protocolada.";
inline constexpr const char* kExclusaoPaga =
    "Não é possível excluir esta liquidação, pois existe pagamento para a mesma.";
inline constexpr const char* kExclusaoAnulada =
    "Não é possível excluir esta liquidação, pois existe anulação para a mesma.";

// Whose field an entry's path names: none (the key itself), the liquidation's or the row's.
enum class TPathOf { Key, Liquidacao, Row };

// One rule of a validation's table over the rows of kind TKind its context TContext gives:
// when it runs (nullptr: always) and when it fails for a row, whose field the entry's path
// names, and its message (MessageOf instead, for one that carries values).
template <typename TContext, typename TKind>
struct TRule {
    const char* Id;
    TKind Rows;
    bool (*RunsWhen)(TContext&, size_t);
    bool (*FailsWhen)(TContext&, size_t);
    TPathOf Path;
    const char* Key;
    const char* Message;
    std::string (*MessageOf)(TContext&, size_t) = nullptr;
};

// Runs ARules in table order, every failed rule one entry of AErrors: each stretch of rules
// over the same kind of rows runs whole for every row in turn. ACount(C, kind) gives how many
// rows of the kind the rules look at (a negative count: nothing from there on runs),
// APrepare(C, kind, row) readies a row, APath(C, rule, row) gives an entry's path.
template <typename TContext, typename TKind, typename TCount, typename TPrepare, typename TPath>
void Run(const std::vector<TRule<TContext, TKind>>& ARules, TContext& C, TReturnError& AErrors,
         TCount ACount, TPrepare APrepare, TPath APath) {
    for (size_t first = 0; first < ARules.size();) {
        const TKind kind = ARules[first].Rows;
        size_t last = first;
        while (last < ARules.size() && ARules[last].Rows == kind) ++last;
        const long count = ACount(C, kind);
        if (count < 0)
            return;
        for (size_t row = 0; row < static_cast<size_t>(count); ++row) {
            APrepare(C, kind, row);
            for (size_t at = first; at < last; ++at) {
                const TRule<TContext, TKind>& rule = ARules[at];
                if (rule.RunsWhen != nullptr && !rule.RunsWhen(C, row))
                    continue;
                if (!rule.FailsWhen(C, row))
                    continue;
                const std::string message =
                    rule.MessageOf != nullptr ? rule.MessageOf(C, row) : rule.Message;
                AErrors.add(nullptr, APath(C, rule, row), message);
            }
        }
        first = last;
    }
}

// A commitment AEmpenho of AAno carried over to restos after the request's exercise is refused.
inline void TransportedRule(TReturnError& AErrors, IConnection& AConnection, THorseRequest& Req,
                            int AEmpenho, int AAno) {
    if (TLibValidaChecks::VerificaTemEmpenhoTransportadoRestos(AEmpenho, AAno, AConnection, Req))
        AErrors.add(nullptr, "undefined", kTransportado);
}

// The delete of a liquidation whose withholdings an extra-budget payment already paid out
// (AExtra: the payments' MOV_NLANC_EXT, the first one named) is refused.
inline void ExtraBudgetPaidRule(TReturnError& AErrors, const std::shared_ptr<IDataSet>& AExtra) {
    if (AExtra->DataSet().IsEmpty())
        return;
    AErrors.add(nullptr, "undefined",
                "Não é possível excluir esta liquidação, pois existe pagamento "
                "extra-orçamentário para as consignações n° " +
                    TPaymentRules::Trimmed(TDocumentFlow::FirstValue(AExtra, "MOV_NLANC_EXT")));
}

// A liquidation dated outside the request's month ACompetencia (AMonth its own) is refused.
inline void MonthRule(TReturnError& AErrors, const TModelBase& AModel, int AMonth,
                      int ACompetencia) {
    if (AMonth != ACompetencia)
        AErrors.add(&AModel, "liq_data",
                    std::string("Você está tentando lançar um Liquidação com a data no mês de ") +
                        MonthName(AMonth) +
                        ". Não é permitido o lançamento fora do mês selecionado no momento");
}

// A liquidation keeps one source row per use identifier, source and split (its save matches
// them): a source that repeats an earlier one's would be written over it, and the liquidation
// would keep less than its value. Each repeated source is refused, naming its own field.
template <typename TSource>
void RepeatedSourceRule(TReturnError& AErrors,
                        const std::vector<std::shared_ptr<TSource>>& ASources) {
    for (size_t i = 0; i < ASources.size(); ++i) {
        const TSource* source = ASources[i].get();
        if (source == nullptr)
            continue;
        for (size_t j = 0; j < i; ++j) {
            const TSource* earlier = ASources[j].get();
            if (earlier == nullptr || earlier->Fiduso != source->Fiduso ||
                earlier->Ffonte != source->Ffonte ||
                earlier->Fdesdobramento != source->Fdesdobramento)
                continue;
            AErrors.add(source, "fonte",
                        "A Fonte " + std::to_string(source->Fiduso) +
                            std::to_string(source->Ffonte) + " com o Desdobramento " +
                            std::to_string(source->Fdesdobramento) +
                            " foi informada mais de uma vez na liquidação.");
            break;
        }
    }
}

// The amounts AValue of the rows (empty ones skipped), summed exactly.
template <typename T, typename TRow>
double SumOf(const std::vector<std::shared_ptr<T>>& ARows, double TRow::*AValue) {
    TAmountSum sum;
    for (const auto& row : ARows)
        if (row)
            sum.Add((*row).*AValue);
    return sum.Value();
}

// The number of the first row's column AName (a total the rules compare); 0 when there is no
// row or it is null.
inline double FirstNumber(const std::shared_ptr<IDataSet>& ARows, const char* AName) {
    return TDocumentFlow::Money(TDocumentFlow::FirstValue(ARows, AName));
}

// The liquidation's own fields, in the order both screens check them: its commitment (missing
// when ANoEmpenho says so), history, value and date, and the date's year AYear (0 without a
// date) against the request's exercise AExercicio.
template <typename TModel>
void OwnFieldRules(TReturnError& AErrors, const TModel& AModel, bool ANoEmpenho, int AYear,
                   int AExercicio) {
    if (ANoEmpenho)
        AErrors.add(&AModel, "emp_n_empenho", "O campo Empenho está em branco.");
    if (TAscii::Trim(AModel.Fliq_historico).empty())
        AErrors.add(&AModel, "liq_historico", "O campo Histórico está em branco.");
    if (AModel.Fliq_valor <= 0)
        AErrors.add(&AModel, "liq_valor", "O campo Valor da Liquidação está em branco.");
    if (TAscii::Trim(AModel.Fliq_data).empty())
        AErrors.add(&AModel, "liq_data", "O campo Data está em branco.");
    if (AYear != AExercicio)
        AErrors.add(&AModel, "liq_data",
                    "Você está tentando lançar uma liquidação com a data fora do exercício "
                    "selecionado. Não é permitido o lançamento de uma liquidação fora do exercício "
                    "selecionado no momento");
}

// The requisitions ARows of a new liquidation AModel, when its entity takes contract items: a
// commitment of AEntidade and AAno that comes from contract items (it has a contract link)
// needs one, and their total must be the liquidation's value. True when there are requisitions
// and their total is the value.
template <typename TModel, typename TRow>
bool RequisitionRules(TReturnError& AErrors, IConnection& AConnection, const TModel& AModel,
                      const std::vector<std::shared_ptr<TRow>>& ARows, int AEntidade, int AAno) {
    if (ARows.empty()) {
        if (TDocumentFlow::FirstRow(
                AConnection,
                "SELECT FIRST 1 ID FROM CON_EMPENHO_CONTRATO WHERE ENT_CODIGO = :ENT"
                " AND EXE_ANO = :EXE AND EMP_N_EMPENHO = :EMP",
                {{"ENT", AEntidade}, {"EXE", AAno}, {"EMP", AModel.Femp_n_empenho}}) != nullptr)
            AErrors.add(nullptr, "",
                        "Quando o empenho for proveniente de itens do contrato é necessário "
                        "selecionar uma requisição.");
        return false;
    }
    if (TDocumentFlow::Cut(AModel.Fliq_valor) ==
        TDocumentFlow::Cut(SumOf(ARows, &TRow::Fvalor_total)))
        return true;
    AErrors.add(&AModel, "liq_valor",
                "Quando houver requisições para a liquidação, o total das requisições deve ser "
                "igual ao valor da liquidação.");
    return false;
}

// The delete of a stored liquidation (of AYear and AMonth, 0 without a date) outside the
// request's exercise or month is refused.
inline void StoredDateRules(TReturnError& AErrors, int AYear, int AMonth, int AExercicio,
                            int ACompetencia) {
    if (AYear != AExercicio)
        AErrors.add(nullptr, "exe_ano",
                    "Você está tentando excluir um registro com a data fora do exercício "
                    "selecionado. Não é permitido excluir um registro fora do exercício "
                    "selecionado no momento.");
    if (AMonth != ACompetencia)
        AErrors.add(nullptr, "LIQ_MES",
                    std::string("Atenção! você está tentando excluir um registro com a data no "
                                "mês de ") +
                        MonthName(AMonth) +
                        " Não é permitido excluir um registro fora do mês selecionado no "
                        "momento.");
}

}  // namespace TLiquidationRules
