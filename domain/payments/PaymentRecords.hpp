#pragma once
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/document_flow/PaymentRules.hpp"
#include "domain/document_flow/PaymentSide.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/document_flow/Rules.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/Numbering.hpp"
#include "framework/PostingMonths.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"
#include "server/core/KvDadosCompetencia.hpp"

// What the payment tables of the exercise and of restos share in their data access, on the
// caller's connection and transaction: the numbered write of a payment row and the reasons why
// a stored payment may not be deleted.
namespace TPaymentRecords {

// The table of one kind of payment.
struct TTable {
    const char* Name;      // "CON_PAGAMENTO"
    const char* Kind;      // "o pagamento", for the refusals of a write
    const char* NotFound;  // an update of an id the entity and exercise hold no payment of
    const TPostedDocument& Posted;
};

// Writes payment m into ATable by AColumns. tpPost numbers it within its exercise, entity and
// commitment (and AScope): a pag_numero of 0 or no value takes the greatest positive number plus
// one, a negative one the lowest negative number minus one (-1 first). A number another save
// takes meanwhile is never written over nor repeated. tpPut writes the stored payment of the
// model's id, refused when AEntidade and AExercicio hold none. Sets id, id_lvrdiario,
// lvr_razao_financeiro and pag_numero from the stored row. Values first: a bad date fails before
// a number is taken.
template <class TModel>
TModel& Write(IConnection& AConnection, const TTable& ATable, TModel& m,
              const std::vector<TEmpColumn>& AColumns, TTipoAcaoGravar AAction, int AUser,
              int AEntidade, int AExercicio, const std::string& AScope) {
    if (AAction == TTipoAcaoGravar::tpNone)
        throw std::invalid_argument(std::string("Informe se ") + ATable.Kind +
                                    " é incluído ou alterado.");
    const bool isNew = AAction == TTipoAcaoGravar::tpPost;
    TEmpRecords::TWrite write = TEmpRecords::Prepare(m, AColumns, isNew, AUser);
    const char* returning = "ID, ID_LVRDIARIO, LVR_RAZAO_FINANCEIRO, PAG_NUMERO";
    if (!isNew) {
        // An update writes the stored row of the payment's id, whatever numbers it now carries
        // (a payment moved to another liquidation stays one row), and only one of the entity
        // and exercise it is filed under: another entity's id, or none, is not written.
        if (m.Fid == kNullInt || m.Fid < 1)
            throw std::invalid_argument(std::string("Informe ") + ATable.Kind + " a alterar.");
        if (!TDocumentFlow::FirstRow(AConnection,
                                     std::string("SELECT ID FROM ") + ATable.Name +
                                         " WHERE ID = :ID AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
                                     {{"ID", m.Fid}, {"ENT", AEntidade}, {"EXE", AExercicio}}))
            throw std::invalid_argument(ATable.NotFound);
        write.Names.push_back("ID");
        write.Marks.push_back(":ID");
        write.Set("ID", TFieldValue(m.Fid));
        TPaymentSide::TakeReturned(
            m, TEmpRecords::Run(AConnection, ATable.Name, write, "ID", returning));
        return m;
    }
    // A new payment: the next number of its commitment, in the withholding series (-1, -2 ...)
    // when the received number is negative. The unique key on the numbering scope refuses a
    // number a concurrent save took, and the next one is tried: no stored row is written over.
    const bool retencao = m.Fpag_numero != kNullInt && m.Fpag_numero < 0;
    const std::string scope =
        std::string(retencao ? "PAG_NUMERO < 0" : "PAG_NUMERO > 0") +
        " AND EXE_ANO = " + std::to_string(TEmpRecords::IntOf(m.Fexe_ano)) +
        " AND ENT_CODIGO = " + std::to_string(TEmpRecords::IntOf(m.Fent_codigo)) +
        " AND EMP_N_EMPENHO = " + std::to_string(TEmpRecords::IntOf(m.Femp_n_empenho)) + AScope;
    const auto insert = [&](int ANumber) {
        write.Set("PAG_NUMERO", TFieldValue(ANumber));
        TPaymentSide::TakeReturned(
            m, TEmpRecords::Run(AConnection, ATable.Name, write, "", returning));
    };
    if (retencao)
        TNumbering::InsertWithPreviousNumber(AConnection, ATable.Name, "PAG_NUMERO", insert, scope);
    else
        TNumbering::InsertWithNextNumber(AConnection, ATable.Name, "PAG_NUMERO", insert, scope);
    return m;
}

// The reasons why the stored payment AId of the request's entity and exercise may not be
// deleted: its month protocolled or closed, a withholding payment, a date outside the request's
// exercise or month. AMissing (when given) answers an id the entity and exercise hold no row of;
// without it such an id fails on its empty date. Never raises.
inline TReturnError DeleteRules(IConnection& AConnection, const TTable& ATable, TRequestRef Req,
                                int AId, const char* AMissing) {
    return TDocumentFlow::Rules([&](TReturnError& result) {
        const TKvDadosCompetencia dados = ContextOf(Req);
        auto row = TDocumentFlow::OwnRow(AConnection, "*", ATable.Name, AId, dados);
        // Another entity's payment, or none, is not there for this request.
        if (!row && AMissing != nullptr)
            return result.add(nullptr, "id", AMissing);
        std::string protocolo;
        int numero = kNullInt;
        TPaymentRules::TMonthYear date;
        if (row) {
            protocolo = TPaymentRules::Trimmed(row->DataSet().ValueByName("PROTOCOLO"));
            numero = TEmpRecords::IntOf(row->DataSet().ValueByName("PAG_NUMERO"));
            date = TPaymentRules::MonthYearOfStored(row->DataSet().ValueByName("PAG_DATA"));
        }
        if (!protocolo.empty())
            result.add(nullptr, "protocolo",
                       "Este pagamento não pode ser excluído, pois a competência já foi "
                       "protocolada.");
        if (numero != kNullInt && numero < 0)
            result.add(nullptr, "pag_numero",
                       "Este pagamento não pode ser excluído, pois o lançamento está vinculado a "
                       "uma retenção. Primeiro você deve excluir a liquidação.");
        TDocumentFlow::ClosedMonthOfStored(AConnection, ATable.Posted, {TFieldValue(AId)}, result,
                                           "pag_data");
        TPaymentRules::StoredDate(result, date, dados, "um Pagamento");
    });
}

}  // namespace TPaymentRecords
