/*
 * Helpers for the payment tables: one opens a query with named parameters, one runs a statement,
 * and one collects the reasons that forbid deleting a stored payment. The delete check reads the
 * payment through the first helper, within the request's entity and exercise, and gathers its
 * refusals in one result. It turns exceptions into a refusal, while the two helpers let them reach
 * the caller.
 */
#include "domain/payments/PaymentRecords.hpp"

#include <stdexcept>

#include "domain/document_flow/DocumentFlow.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace TPaymentRecords {

std::shared_ptr<IDataSet> Open(IConnection& AConnection, const std::string& ASql,
                               const std::vector<std::pair<const char*, TFieldValue>>& AValues) {
    // Parameters are added between creating and opening the dataset, since the query runs with the
    // values it holds at open.
    auto rows = AConnection.GetDataSet(ASql, false);
    for (const auto& [name, value] : AValues) rows->addParameter(name, value);
    rows->open();
    return rows;
}

int Execute(IConnection& AConnection, const std::string& ASql, std::vector<TFieldValue> AValues) {
    try {
        return AConnection.ExecuteSql(ASql, std::move(AValues));
    } catch (const std::exception& e) {
        // Rethrown as a plain runtime_error with the same message, so callers cannot tell database
        // errors apart by exception type.
        throw std::runtime_error(e.what());
    }
}

TReturnError DeleteRules(IConnection& AConnection, const TTable& ATable, TRequestRef Req, int AId,
                         const char* AMissing) {
    TReturnError result = TReturnError::New();
    try {
        TKvDadosCompetencia dados;
        GetDadosCompetencia(Req, dados);
        auto stored = Open(AConnection,
                           std::string("SELECT * FROM ") + ATable.Name +
                               " WHERE ID = :ID AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
                           {{"ID", TFieldValue(AId)},
                            {"ENT", TFieldValue(dados.entidade)},
                            {"EXE", TFieldValue(dados.exercicio)}});
        TClientDataSet& row = stored->DataSet();
        // Another entity's payment, or none, is not there for this request.
        if (row.IsEmpty() && AMissing != nullptr) {
            // With no row the remaining rules have nothing to judge, so this is the single message
            // returned.
            result.add(nullptr, "id", AMissing);
            result.status = false;
            return result;
        }
        std::string protocolo;
        // Month and year 0 stand for "no date". A null PAG_DATA, or a missing row when AMissing is
        // null, therefore fails the exercise rule below and the delete stays refused.
        int numero = kNullInt, mes = 0, ano = 0;
        if (!row.IsEmpty()) {
            row.First();
            const TFieldValue stamp = row.ValueByName("PROTOCOLO");
            // Null and blank both count as not protocolled.
            protocolo = stamp.IsNull() ? std::string() : TAscii::Trim(stamp.AsString());
            numero = TEmpRecords::IntOf(row.ValueByName("PAG_NUMERO"));
            if (const TFieldValue data = row.ValueByName("PAG_DATA"); !data.IsNull()) {
                const TDateTime::TParts parts = data.AsDateTime().Decode();
                mes = parts.Month;
                ano = parts.Year;
            }
        }
        if (!protocolo.empty())
            result.add(nullptr, "protocolo",
                       "Este pagamento não pode ser excluído, pois a competência já foi "
                       "protocolada.");
        // Withholding payments are numbered -1, -2 and so on. The kNullInt test comes first so
        // that an absent number is not taken for one of them.
        if (numero != kNullInt && numero < 0)
            result.add(nullptr, "pag_numero",
                       "Este pagamento não pode ser excluído, pois o lançamento está vinculado a "
                       "uma retenção. Primeiro você deve excluir a liquidação.");
        TDocumentFlow::ClosedMonthOfStored(AConnection, ATable.Posted, {TFieldValue(AId)}, result,
                                           "pag_data");
        if (ano != dados.exercicio)
            result.add(nullptr, "exe_ano",
                       "Você está tentando excluir um Pagamento com a data fora do exercício "
                       "selecionado. Não é permitido excluir o lançamento de um Pagamento fora do "
                       "exercício selecionado no momento.");
        // Compared apart from the year: with April 2024 selected, a payment of March 2023 gets
        // both messages, one of April 2023 just the exercise message.
        if (mes != dados.competencia)
            result.add(nullptr, "pag_mes",
                       std::string("Atenção! você está tentando excluir um Pagamento com a data "
                                   "no mês de ") +
                           MonthName(mes) +
                           " Não é permitido excluir o lançamento de um Pagamento fora do mês "
                           "selecionado no momento.");
        // Decided after all the rules have run, so the user sees every reason at once.
        result.status = result.errorCount() == 0;
    } catch (const std::exception& e) {
        // A failed read also refuses the delete, with the error text as its message.
        result.add(nullptr, "undefined", e.what());
        result.status = false;
    }
    return result;
}

}  // namespace TPaymentRecords
