#pragma once

#include <memory>
#include <string>
#include <vector>

#include "domain/document_flow/Reads.hpp"
#include "framework/AmountSum.hpp"
#include "framework/Connection.hpp"
#include "framework/DateTime.hpp"
#include "framework/ModelBase.hpp"

// The rules a liquidation of the current year and one of restos both apply, before a save and
// before a delete: their texts, said once, and the sums they compare. Each validation calls
// them at its own place, so that the order of its messages stays.
namespace TLiquidationRules {

inline constexpr const char* kTransportado =
    "Este empenho já foi transportado para restos e não é possível realizar esta operação";
inline constexpr const char* kProtocolado =
    "Este lançamento não pode ser alterado, pois a competência já foi protocolada.";
inline constexpr const char* kFontes =
    "O valor da liquidação deve ser igual ao valor das Fontes vinculadas.";
inline constexpr const char* kEmpenho = "O campo Empenho está em branco.";
inline constexpr const char* kHistorico = "O campo Histórico está em branco.";
inline constexpr const char* kValor = "O campo Valor da Liquidação está em branco.";
inline constexpr const char* kData = "O campo Data está em branco.";
inline constexpr const char* kExercicio =
    "Você está tentando lançar uma liquidação com a data fora do exercício selecionado. Não é "
    "permitido o lançamento de uma liquidação fora do exercício selecionado no momento";
inline constexpr const char* kNotas =
    "O valor da liquidação deve ser igual ao valor total das notas fiscais vinculadas.";
inline constexpr const char* kNotaNumero = "O campo Número da Nota Fiscal está em branco.";
inline constexpr const char* kNotaSerie = "O Campo Série da Nota Fiscal está em branco.";
inline constexpr const char* kNotaValor = "O Campo Valor da Nota Fiscal está em branco.";
inline constexpr const char* kDesdobramento = "O campo Desdobramento da Fonte está em branco.";
inline constexpr const char* kRequisicao =
    "Quando o empenho for proveniente de itens do contrato é necessário selecionar uma "
    "requisição.";
inline constexpr const char* kRequisicoes =
    "Quando houver requisições para a liquidação, o total das requisições deve ser igual ao "
    "valor da liquidação.";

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

// A liquidation dated outside the request's month (AMonth its own).
inline std::string MesDaLiquidacao(int AMonth) {
    return std::string("Você está tentando lançar um Liquidação com a data no mês de ") +
           MonthName(AMonth) + ". Não é permitido o lançamento fora do mês selecionado no momento";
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

// Whether the commitment AEmpenho of AEntidade and AAno comes from contract items (it has a
// contract link): its liquidation then needs a requisition.
inline bool FromContractItems(IConnection& AConnection, int AEntidade, int AAno, int AEmpenho) {
    return TDocumentFlow::FirstRow(
               AConnection,
               "SELECT FIRST 1 ID FROM CON_EMPENHO_CONTRATO WHERE ENT_CODIGO = :ENT"
               " AND EXE_ANO = :EXE AND EMP_N_EMPENHO = :EMP",
               {{"ENT", AEntidade}, {"EXE", AAno}, {"EMP", AEmpenho}}) != nullptr;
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
