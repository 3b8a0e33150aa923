#pragma once
// The statements of the treasury reports that print one query: the lists of bank accounts,
// closed accounts, transfers, cheques and advances' documents, the investment statement, the
// PASEP DARF, the debit notice and the statement of payments due. Each takes the print's filter
// and prologue and answers its statement, every value bound.
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace TTreasuryListsDAO {

using TExecFrame::TPrologue;
using TExecFrame::TStatement;

TStatement ContaCorrente(TFilterReport& AFilter, const TPrologue& APrologue);         // 201
TStatement ContasEncerradas(TFilterReport& AFilter, const TPrologue& APrologue);      // 124
TStatement Transferencias(TFilterReport& AFilter, const TPrologue& APrologue);        // 90
TStatement Cheques(TFilterReport& AFilter, const TPrologue& APrologue);               // 239
TStatement PrestacaoContasDoc(TFilterReport& AFilter, const TPrologue& APrologue);    // 206
TStatement InvestimentoDetalhado(TFilterReport& AFilter, const TPrologue& APrologue); // 401
TStatement SaldoFinanceiroFonte(TFilterReport& AFilter, const TPrologue& APrologue);  // 361
TStatement DispCaixaFonte(TFilterReport& AFilter, const TPrologue& APrologue);        // 389
TStatement ControleEmpenhoBanco(TFilterReport& AFilter, const TPrologue& APrologue);  // 421
TStatement Pasep(TFilterReport& AFilter, const TPrologue& APrologue);                 // 88
TStatement AvisoDebito(TFilterReport& AFilter, const TPrologue& APrologue);           // 353
TStatement ExtratoPagtoDevido(TFilterReport& AFilter, const TPrologue& APrologue);    // 381

// The source detail as the financial balance prints it, an SQL expression over AColumn: up to
// 2022 the detail left-padded with zeros to 3 characters; from 2023 the detail right-padded with
// zeros to 7, of which the last 4 characters, or the first 4 when it ends in "000".
std::string DetalheFonte(int AExercicio, const std::string& AColumn);

// The last day of the month AMes of AExercicio.
TDateTime UltimoDia(int AExercicio, int AMes);

// The document numbers of the advances' range: AdiantDoc2 made of 44 nines also takes the
// numbers written with letters.
inline constexpr const char* kTodosDocumentos = "99999999999999999999999999999999999999999999";

}  // namespace TTreasuryListsDAO
