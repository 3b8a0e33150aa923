#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/DateTime.hpp"

struct TReturnError;

// A posting lands in the month of its date, and only an open month of an opened exercise takes
// postings. A date whose year has no row in CON_EXERCICIO is refused first with
// TOpenedExercise's "O exercício <ano> não foi aberto: ..." (framework/OpenedExercise.hpp), and
// a year whose row is closed or finished with "O exercício <ano> está fechado: reabra o
// exercício para lançar ou alterar documentos.". A month
// whose row of CON_COMPETENCIA (entity, the date's year, the month) has COM_STATUS 1
// "Fechado" or 2 "Encerrado" refuses every save, change, delete, annulment and lot dated in
// it with "A competência de <mês> está fechada.". A month without a row reads as open, as
// its status reads 0 (a fresh install, a month not opened yet). A change or a delete touches
// two months: the stored document's and the new date's; both must be open.
//
// Every posting asks here, at the start of its validation, with its other date checks:
//
//     TPostingMonths(connection)
//         .Posted(dados.entidade, m.Femp_data)
//         .Stored(TPostedDocuments::Commitment, {m.Femp_n_empenho, m.Fexe_ano, m.Fent_codigo})
//         .AddTo(errors, "empData");
//
// The book generation of a month is no posting and is not asked here.

// Where a posted document keeps its date: the table, the date column and the columns of the
// key the posting names it by (compared with the key values, in this order). The month is
// read from the stored row with the row's own entity.
struct TPostedDocument {
    std::string Table;
    std::string DateColumn;
    std::vector<std::string> KeyColumns;
    std::string EntityColumn = "ENT_CODIGO";
};

// The posted documents whose stored date a change or a delete touches.
namespace TPostedDocuments {
// Each by its number (the key its save changes it by) and by ID (the key of its delete).
extern const TPostedDocument Commitment, CommitmentById;    // CON_EMPENHO
extern const TPostedDocument CommitmentAnnulment;           // by ID
extern const TPostedDocument Liquidation, LiquidationById;  // CON_LIQUIDACAO
extern const TPostedDocument LiquidationAnnulment, LiquidationAnnulmentById;
extern const TPostedDocument Payment, PaymentAnnulment;  // by ID
extern const TPostedDocument AdvanceRefund;              // by ID
extern const TPostedDocument JournalNote, JournalNoteById;
extern const TPostedDocument RestosCommitmentAnnulment;  // by ID
extern const TPostedDocument RestosLiquidation, RestosLiquidationById;
extern const TPostedDocument RestosLiquidationAnnulment, RestosLiquidationAnnulmentById;
// A restos payment and its annulment, written into the payment's own row (by ID).
extern const TPostedDocument RestosPayment, RestosPaymentAnnulment;
extern const TPostedDocument Revenue, RevenueById;  // CON_LANC_RECEITA
extern const TPostedDocument RevenueAnnulment, RevenueAnnulmentById;
// An extra-budget receipt or movement, and its annulment in the same row (by ID).
extern const TPostedDocument ExtraReceipt, ExtraReceiptById, ExtraReceiptAnnulment;
extern const TPostedDocument ExtraMovement, ExtraMovementById, ExtraMovementAnnulment;
extern const TPostedDocument Transfer, TransferByNumber;  // by ID; by number
extern const TPostedDocument Decree;                      // by ID
extern const TPostedDocument PensionMovement, PensionMovementById;
// What a sibling-system lot posted: its commitments and revenue entries (by the lot's ID).
extern const TPostedDocument LotCommitments, LotRevenues;
}  // namespace TPostedDocuments

// A posting's date as its model keeps it: a pt-BR text ("dd/mm/yyyy", with or without a
// time), an ISO 8601 text or a date-time. Blank texts, the empty masks and texts that are no
// date have no month: the posting's own date checks answer those.
struct TPostingDate {
    TPostingDate(const std::string& AText);
    TPostingDate(const char* AText) : TPostingDate(std::string(AText ? AText : "")) {}
    TPostingDate(TDateTime AValue);

    std::optional<TDateTime> Value;
};

// The months one posting touches, collected and then asked once.
class TPostingMonths {
public:
    explicit TPostingMonths(IConnection& AConnection) : FConnection(AConnection) {}

    // The month of a date the posting writes for entity AEntity.
    TPostingMonths& Posted(int AEntity, const TPostingDate& ADate);
    // The month of each stored row of ADocument whose key is AKey (none for a key that finds
    // no row, as an insert's does), with the row's own entity.
    TPostingMonths& Stored(const TPostedDocument& ADocument, const std::vector<TFieldValue>& AKey);

    // The refusal of the first year that was never opened or is closed, else "A competência de <mês> está
    // fechada." for the first month that is not open; empty when every month is open.
    std::string Refusal() const;
    // Refusal as one entry (APath, message) of AErrors, whose status then is false.
    void AddTo(TReturnError& AErrors, std::string_view APath) const;
    // Refusal raised as std::runtime_error.
    void Require() const;

private:
    struct TMonth {
        int Entity = 0;
        int Year = 0;
        int Month = 0;
    };

    IConnection& FConnection;
    std::vector<TMonth> FMonths;
};
