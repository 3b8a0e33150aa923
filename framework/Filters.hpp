#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "framework/ModelBase.hpp"

// The filters and the ordering of list routes, from the request's query parameters:
// codigo=1-9;*8, nome=CONTAINING('silva'), orderBy=nome desc. The results are Firebird SQL
// text for the caller to put after its " WHERE ". Every value from the request reaches that text
// only as a literal made here (numbers checked, texts quoted, dates converted) and every column
// comes from the model's field table, or, when the client asks for custom columns, from keys
// checked to be plain identifiers. Bad input fails with std::invalid_argument carrying
// "Parâmetros inválidos" or "Data inválida '<value>'".
//
// AServerVersion is the Firebird major version the SQL is for; 0 means the current database's.
// Firebird 3 and later compare texts with COLLATE PT_BR, Firebird 2 upper-cases both sides.
namespace TLibFunctionsDatabase {

// The major version of the active database (TActiveDatabase::Version).
int CurrentServerVersion();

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

// The condition of one column expression AField for the value AContent of its query key: an
// operator with its operand (EQUALS('x'), NUMBER_IN(1,2), DATE_NULL, ...) or a list of values
// and ranges ("1;5-9;*7"). Empty text for a blank value. AWithOutCollate leaves COLLATE PT_BR
// out (numeric columns); AFieldIsdate makes the operands of the date operators and the list
// values dates.
std::string MakeFilter(std::string_view AField, std::string_view AContent, bool AWithOutCollate,
                       bool AFieldIsdate, int AServerVersion = 0);

// " ORDER BY " and the columns of AContent ("nome desc,codigo"): each item's first word is a
// JSON name of Aclass (items naming no field, or a secret one, are skipped), its second word,
// when ASC or DESC in any letter case, the direction; any other word is ignored. Text columns
// other than dates are ordered with COLLATE PT_BR on Firebird 3 and later. Empty text when no
// item names a field. AWithOutCollate is not used.
std::string MakeOrder(const TModelTable& Aclass, std::string_view AContent,
                      bool AWithOutCollate = false, int AServerVersion = 0);

// MakeFilter of the column expression AAlias with the value of the query key AField (exact
// name); empty text when there is no dictionary or no such key.
std::string MakeFilterFromField(const TQueryDict* Aquery, std::string_view AField,
                                std::string_view AAlias, bool AWithOutCollate, bool AFieldIsdate,
                                int AServerVersion = 0);

}  // namespace TLibFunctionsDatabase
