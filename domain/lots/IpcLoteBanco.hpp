#pragma once
#include <string>
#include <vector>

#include "domain/accounting/ConCcLancamentos.hpp"

// What the lot postings share for bank rows: the parts every row of a document has, and the
// split of a value among funding sources.
namespace TIpcLoteBanco {

// A new bank row (next number of the account) of the document's ledger links, account, date and
// description: not manual, no cheque, cleared, document 3. Operation, value and source are the
// caller's.
TConCcLancamentos BankRow(int AExeAno, int AEntCodigo, int ACocCodigo, int ALvrRazao,
                          int AIdLvrDiario, const std::string& AData, int ADia, int AMes,
                          const std::string& AHistorico);

// The shares of AValor by the sources' percentages: each cut (not rounded) to cents and taken
// as an absolute value; the last takes what the others leave of |AValor|.
std::vector<double> Shares(double AValor, const std::vector<double>& APercentages);

}  // namespace TIpcLoteBanco
