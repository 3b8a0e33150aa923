#pragma once
#include <memory>
#include <string>

#include "domain/accounting/ConNclivrosDiario.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The journal (CON_NCLIVROS_DIARIO), on the connection it is given and inside whatever
// transaction the caller holds.
class TConNclivrosDiarioDAO {
public:
    explicit TConNclivrosDiarioDAO(IConnection& Aconnection) : Fconnection(Aconnection) {}

    // The journal entries of the request's entity and exercise, filtered, ordered and paged by
    // the query (the model's JSON names); nullptr when none.
    std::shared_ptr<TConNclivrosDiariosList> getConNclivrosDiario(TRequestRef Req);
    // Stores the entry with CONTA_GERADA 'N', ID_LIVROSEQ 0, DATAMOD today and the request's
    // user (not the record's); CDEVENTO 0 when not above 0, ENT_CODIGO2 and NCLVR_LCTO2 null
    // when not above 0. An id below 1 is a new entry: it takes a fresh id from the generator
    // and is inserted, so it never overwrites another entry (an id some other writer took is
    // skipped). A known id is matched on id, entity and exercise. Gives the record with the
    // stored id. A bad date fails with "Data inválida '<text>'"; database errors pass unchanged.
    TConNclivrosDiario& AppendEditRecord(TConNclivrosDiario& AConNclivrosDiario,
                                         TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // What AppendEditRecord stores of an entry, for a writer that stores entries in statements of
    // its own: the columns after ID_NCLIVRO (Columns() names them all, ID_NCLIVRO first), the
    // markers of their values (Marks(), "?" for each value of Values, the fixed ones written in)
    // and the values of AEntry with AUserId as its user. A bad date fails as AppendEditRecord does.
    static const char* Columns();
    static const char* Marks();
    static std::vector<TFieldValue> Values(const TConNclivrosDiario& AEntry, int AUserId);
    // How many times a new entry that finds its generator id already taken tries the next one.
    static int NewIdAttempts();
    // Deletes the entry Aid of the request's entity and exercise (its account lines are the
    // caller's to delete first); true when it was there.
    bool DeleteRecordById(TRequestRef Req, int Aid);
    // The account lines of the request's entity, exercise and competência (months 0 and 99
    // count as 1, 98 as 12) as the audit court's accounting entries, ordered by control and
    // sequence number: a date before the exercise is 1 January of it, the account its first 9
    // characters, credit 1 / debit 2, reversals (movement 6) movement 2 with the mark 'S'.
    std::shared_ptr<IDataSet> getLancamentoContabilPlanoUnicoDTO(TRequestRef Req);
    // The financial applications of the month in the audit court's columns; the export sends
    // none, so the dataset is always empty.
    std::shared_ptr<IDataSet> getAplicacaoFinanceiraPlanoUnicoDTO(TRequestRef Req);
    // Stamps month AMes of the books as sent to the audit court with remittance AIdRemessa:
    // ID_REMESSA where still empty (current accounts used in the exercise, debt contracts moved
    // by journal notes, the month's rows of the four journal tables, the competência), the
    // protocol on the month status, the month's journal rows and the catalogue's posting
    // tables. Months 0 and 99 count as 1, 98 as 12. Each step runs even when an earlier one
    // failed; the failures' messages, joined, are raised at the end as one exception.
    void setIdRemessa(int AIdRemessa, int AexeAno, int AMes, int AEntCodigo,
                      const std::string& AUsuario);

    // The month a month code of the books is sent in: 0 and 99 with January, 98 with
    // December. For a code, and as SQL over a column that holds one.
    static int SentMonthOf(int AMes);
    static std::string SentMonthOf(const std::string& AColumn);

private:
    IConnection& Fconnection;
};
