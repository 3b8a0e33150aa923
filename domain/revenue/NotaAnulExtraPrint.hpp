#pragma once

#include "server/core/ReportParams.hpp"

class TLibFastReport;

// The annulment notes of extra-budget receipts and payments (report tags 209 to 212), run by the
// report job for tag 209 to 212: the note rows
// (TNotaAnulExtraDAO) with, for each row, its counterpart entries; receipts as
// "frxDB_Nota_Anul_Receita_Pag" and "frxDB_ContaCorrente" on "RelNotaAnulReceitaExtra.fr3",
// payments as "frxDB_Anul_Pag_Extra" and "frxDB_Conta_Despesa" on "RelNotaAnulPagExtra.fr3".
namespace TNotaAnulExtraPrint {

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);

// Registers doPrint as the print of its tag 209 to 212.
void RegisterReportOperations();

}  // namespace TNotaAnulExtraPrint
