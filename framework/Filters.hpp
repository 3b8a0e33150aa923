#pragma once
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/ModelBase.hpp"

class IConnection;
class IDataSet;

// The filters and the ordering of list routes, from the request's query parameters:
// codigo=1-9;*8, nome=CONTAINING('silva'), orderBy=nome desc. The results are Firebird SQL
// text for the caller to put after its " WHERE ". Every value from the request reaches that text
// only as a parameter (the bound form below) or a literal made here (numbers checked, texts quoted, dates converted) and every column
// comes from the model's field table, or, when the client asks for custom columns, from keys
// checked to be plain identifiers. Bad input fails with std::invalid_argument carrying
// "Parâmetros inválidos" or "Data inválida '<value>'".
//
// AServerVersion is the Firebird major version the SQL is for; 0 means the current database's.
// Firebird 3 and later compare texts with COLLATE PT_BR, Firebird 2 upper-cases both sides.
//
// Each builder also has a bound form, which takes a TBoundValues: the same grammar and the same
// checks, but where the literal form writes a value the text holds a parameter, each cast to the
// type of the literal it stands for ("CAST(:FLT_1 AS VARCHAR(8191))" for a text, "CAST(:FLT_2 AS
// BIGINT)" for a whole number, NUMERIC(18,<decimals>) or DOUBLE PRECISION for the others), so
// that it compares exactly as that literal did: a bare parameter would take the column's type,
// and a value longer than the column, a fraction on an integer column or a number beyond its
// range would then fail or be rounded where the literal simply did not match. Requests of one
// shape (the same keys, operators and number of list items) then give one statement text, which
// the attachment prepares once (framework/StatementCache). The one value the connection binds
// as null, -987654321, stays a literal in both forms.
namespace TLibFunctionsDatabase {

// The values of a statement's parameters, each under the name its text gives it: ":FLT_1",
// ":FLT_2", ... as the builders add them, ":FLT_FIRST" and ":FLT_SKIP" for the paging (a prefix
// no data-access class uses for its own parameters). Building the same request twice gives the
// same names in the same order.
class TBoundValues {
public:
    using TList = std::vector<std::pair<std::string, TFieldValue>>;

    // Adds AValue under the next name "FLT_<n>"; gives the marker for the text (":FLT_<n>").
    std::string Add(TFieldValue AValue);
    // Adds AValue under AName, replacing a value of that name; gives ":" + AName.
    std::string Set(const std::string& AName, TFieldValue AValue);
    const TList& Values() const { return FValues; }
    bool Empty() const { return FValues.empty(); }
    // Binds every value to ADataSet by name (a name its statement lacks is ignored there).
    void BindTo(IDataSet& ADataSet) const;

private:
    TList FValues;
    int FCount = 0;
};

// The major version of the active database (TActiveDatabase::Version).
int CurrentServerVersion();

// The frames' check of a request's filter before any statement: a key that names a number
// field of AClass (integer or decimal, not a Boolean) and holds a plain value or list ("5",
// "1;3", "1-9;*8") must hold numbers there, else std::invalid_argument names the key as sent:
// "O parâmetro banCodigo deve ser um número inteiro: 'abc'" ("... deve ser um número: ..." for
// a decimal). Values with an operator (EQUALS(...), NUMBER_NULL, ...) or a statement's keyword
// are left to getFilter's own rules.
void RequireNumberValues(const TModelTable& AClass, const TQueryDict* AQuery);

// The condition of every query key that names a field of Aclass (by its JSON name, letter case
// ignored; "codigo-2" is a second condition on codigo), joined by " and "; keys that name no
// field, or a secret one (pfSecret), are skipped. With "AllowCustomField" (or
// "allowcustomfield") among the keys, the keys are column expressions themselves
// ("E.ENT_CODIGO"): each must be an identifier, optionally after an alias and ".", except that
// key itself, "orderBy"/"orderby" and the column-selection keys starting with "[", which are
// skipped, as are the columns of secret fields (TModelTable::IsSecretColumn). With AsetOrder
// and an "orderBy" key (else an "orderby" key), the ORDER BY clause of MakeOrder follows, after
// "1=1" when there is no condition. Empty text for no dictionary or nothing to filter.
std::string getFilter(const TModelTable& Aclass, const TQueryDict* Aquery, bool AsetOrder,
                      int AServerVersion = 0);
// The same with the values bound: added to AValues, parameters in the text.
std::string getFilter(const TModelTable& Aclass, const TQueryDict* Aquery, bool AsetOrder,
                      TBoundValues& AValues, int AServerVersion = 0);

// The columns a select gives, upper case ("EXE_ANO"): what a filter around it as a derived
// table may name.
using TSelectedColumns = std::set<std::string>;

// The columns of ASelect's rows, read from the statement itself (no row is fetched); AValues
// are the values of its own parameters.
TSelectedColumns SelectedColumns(IConnection& AConnection, const std::string& ASelect,
                                 const TBoundValues& AValues);

// True when some key of Aquery would give a condition or an ordering: it names a field of
// Aclass, or the custom-column mode is on.
bool NamesAnyField(const TModelTable& Aclass, const TQueryDict* Aquery);

// getFilter (bound form, no ordering) around a select of its own as a derived table: a key whose
// column that select does not give (a member its model has and its query does not read) is
// skipped, as a key that names no field, instead of reaching the statement as an unknown column.
// In the custom-column mode the column part of each key ("E.ENT_CODIGO" gives ENT_CODIGO) must
// be among AColumns.
std::string getFilter(const TModelTable& Aclass, const TQueryDict* Aquery,
                      const TSelectedColumns& AColumns, TBoundValues& AValues,
                      int AServerVersion = 0);

// The column expression a field filters in a statement that joins tables, qualified by its
// table's alias ("LP.CRE_CODIGO", "TTC.DESCRICAO"); an empty text leaves the field's keys out.
using TFilterColumnOf = std::function<std::string(const TModelField&)>;

// The conditions of getFilter for a statement that joins tables, where a bare column name may
// belong to two of them: each key that names a field that is not secret (by its JSON name,
// "-suffix" allowed) filters the column expression AColumnOf gives for that field. Conditions only: no ordering
// (the caller orders the derived table around its statement), and no "AllowCustomField" mode
// (columns come only from AColumnOf). Empty text for no dictionary or nothing to filter.
std::string getFilter(const TModelTable& Aclass, const TQueryDict* Aquery,
                      const TFilterColumnOf& AColumnOf, int AServerVersion = 0);
std::string getFilter(const TModelTable& Aclass, const TQueryDict* Aquery,
                      const TFilterColumnOf& AColumnOf, TBoundValues& AValues,
                      int AServerVersion = 0);

// The condition of one column expression AField for the value AContent of its query key: an
// operator with its operand (EQUALS('x'), NUMBER_IN(1,2), DATE_NULL, ...) or a list of values
// and ranges ("1;5-9;*7"). Empty text for a blank value. AWithOutCollate leaves COLLATE PT_BR
// out (numeric columns); AFieldIsdate makes the operands of the date operators and the list
// values dates.
std::string MakeFilter(std::string_view AField, std::string_view AContent, bool AWithOutCollate,
                       bool AFieldIsdate, int AServerVersion = 0);
std::string MakeFilter(std::string_view AField, std::string_view AContent, bool AWithOutCollate,
                       bool AFieldIsdate, TBoundValues& AValues, int AServerVersion = 0);

// " ORDER BY " and the columns of AContent ("nome desc,codigo"): each item's first word is a
// JSON name of Aclass (items naming no field, or a secret one, are skipped), its second word,
// when ASC or DESC in any letter case, the direction; any other word is ignored. Text columns
// other than dates are ordered with COLLATE PT_BR on Firebird 3 and later. Empty text when no
// item names a field. AWithOutCollate is not used.
std::string MakeOrder(const TModelTable& Aclass, std::string_view AContent,
                      bool AWithOutCollate = false, int AServerVersion = 0);
// The same, skipping items whose column is not among AColumns (see SelectedColumns).
std::string MakeOrder(const TModelTable& Aclass, std::string_view AContent,
                      const TSelectedColumns& AColumns, int AServerVersion = 0);

// MakeFilter of the column expression AAlias with the value of the query key AField (exact
// name); empty text when there is no dictionary or no such key.
std::string MakeFilterFromField(const TQueryDict* Aquery, std::string_view AField,
                                std::string_view AAlias, bool AWithOutCollate, bool AFieldIsdate,
                                int AServerVersion = 0);
std::string MakeFilterFromField(const TQueryDict* Aquery, std::string_view AField,
                                std::string_view AAlias, bool AWithOutCollate, bool AFieldIsdate,
                                TBoundValues& AValues, int AServerVersion = 0);

}  // namespace TLibFunctionsDatabase
