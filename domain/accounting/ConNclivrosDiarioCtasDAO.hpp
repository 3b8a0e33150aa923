#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "domain/accounting/ConNclivrosDiario.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The account lines of the generated books, one table per book: 'C' control accounts
// (CON_NCLIVROS_DIARIO_CTAS_SALDOC), 'O' budgetary (..._SALDOO), 'P' patrimonial (..._SALDOP).
// A line is keyed by (ID_NCLIVROCONTA, ID_NCLIVRO, ENT_CODIGO, EXE_ANO): its number within its
// journal entry, the entry, the entity and the exercise. Every statement of a book names that
// book's table only. All of them run on the caller's connection inside the caller's
// transaction; none starts, commits or rolls back.

namespace TConNclivrosDiarioCtas {

// The books, in the order the book routes walk them.
inline constexpr char kLetters[] = {'C', 'P', 'O'};

// The table of book ALetter ('C', 'O' or 'P'); any other letter fails with
// "Tipo de livro inválido: '<letra>'".
const char* TableOf(char ALetter);

// The columns of a line table that the lines carry, in the order the statements name them.
const std::vector<std::string>& Columns();

}  // namespace TConNclivrosDiarioCtas

// The lines of one book, for the book routes. The entity and the exercise of every statement
// are the request's, never the line's.
template <char Letter>
class TConNclivrosDiarioCtasSaldoDAO {
public:
    using TLine = TConNclivrosDiarioCtasSaldo<Letter>;
    using TLinesList = TModelListOf<TLine>;

    explicit TConNclivrosDiarioCtasSaldoDAO(IConnection& Aconnection) : Fconnection(Aconnection) {}

    static const char* Table() { return TConNclivrosDiarioCtas::TableOf(Letter); }

    // The lines of the request's entity and exercise, filtered and ordered by the query (the
    // line's JSON names), by journal entry and line number when the query names no order;
    // paged unless the path holds "/detalhe". nullptr when no line matches.
    std::shared_ptr<TLinesList> getConNclivrosDiarioCtasSaldo(TRequestRef Req);
    // The same, filtered and ordered by AFilter.
    std::shared_ptr<TLinesList> getConNclivrosDiarioCtasSaldo(TRequestRef Req,
                                                              const TQueryDict& AFilter);

    // Writes ALine into entry ALine.Fid_nclivro of its entity and exercise and gives it back
    // with the stored line number. The number is the line's own with tpPut, or with tpPost
    // when it is above 0 (that line is then updated when it exists); otherwise the line takes
    // the next free number of its entry in this book, as a plain insert that never overwrites
    // a line another writer numbered meanwhile. USUARIO is the request's user and DATAMOD the
    // server date, whatever the line holds. A bad MCC_DATA fails with "Data inválida '<text>'";
    // database failures pass unchanged.
    TLine& AppendEditRecord(TLine& ALine, TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);

    // Deletes every line of journal entry Aid in the request's entity and exercise; true when
    // one was there. A failure is raised again as a plain error with the same message.
    bool DeleteRecordById(TRequestRef Req, int Aid);

private:
    std::shared_ptr<TLinesList> ReadLines(TRequestRef Req, const TQueryDict* AQuery);
    IConnection& Fconnection;
};

extern template class TConNclivrosDiarioCtasSaldoDAO<'C'>;
extern template class TConNclivrosDiarioCtasSaldoDAO<'O'>;
extern template class TConNclivrosDiarioCtasSaldoDAO<'P'>;

using TConNclivrosDiarioCtasSaldoCDAO = TConNclivrosDiarioCtasSaldoDAO<'C'>;
using TConNclivrosDiarioCtasSaldoODAO = TConNclivrosDiarioCtasSaldoDAO<'O'>;
using TConNclivrosDiarioCtasSaldoPDAO = TConNclivrosDiarioCtasSaldoDAO<'P'>;

// The lines of a book chosen at run time by its letter, for the writers whose rows come from
// the database's book procedure (the ledger update of a journal note): they give every value
// themselves, the entity and exercise included.
class TConNclivrosDiarioCtasDAO {
public:
    // One column of a line and its value; a null value stores null.
    using TColumnValues = std::vector<std::pair<std::string, TFieldValue>>;

    explicit TConNclivrosDiarioCtasDAO(IConnection& Aconnection) : Fconnection(Aconnection) {}

    // Writes one line of book ALetter with AValues, matched on ID_NCLIVROCONTA, ID_NCLIVRO,
    // ENT_CODIGO and EXE_ANO (an existing line of that key is updated). Column names must be
    // among TConNclivrosDiarioCtas::Columns() (case as given there); anything else fails with
    // "Coluna inválida na linha do livro: '<nome>'", and a missing key column with "Coluna
    // obrigatória ausente na linha do livro: '<nome>'".
    void WriteLine(char ALetter, const TColumnValues& AValues);

    // Deletes every line of journal entry AIdNclivro of entity AEntCodigo and exercise AExeAno
    // in book ALetter; gives the number of lines deleted.
    int DeleteEntryLines(char ALetter, int AIdNclivro, int AEntCodigo, int AExeAno);
    // The same in the three books.
    int DeleteEntryLines(int AIdNclivro, int AEntCodigo, int AExeAno);

    // The next free line number of journal entry AIdNclivro in book ALetter (1 for none).
    int NextLineNumber(char ALetter, int AIdNclivro, int AEntCodigo, int AExeAno);

private:
    IConnection& Fconnection;
};
