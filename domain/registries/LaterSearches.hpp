#pragma once
#include <memory>
#include <string>

#include "framework/Connection.hpp"
#include "framework/EntryPoint.hpp"
#include "framework/JsonMarshal.hpp"

class THorseRequest;

// The reads of later subsystems that search routes answer. This library cannot include
// those subsystems (they build on it), so it declares the reads here and each subsystem binds
// its own at start-up.
namespace TLaterSearches {

using TListRead = std::shared_ptr<const IJsonMarshal>(THorseRequest&, IConnection&);

// The accounting engine: the book-generation tables (TTiGeracaoLivrosDAO), a creditor's
// EFD-Reinf status from a period on (TLibValida::VerificaStatusReinf: creditor, period
// "yyyy-mm") and whether such a status counts as sent (TLibValida::ReinfFiltroByStatus:
// status, inserting).
inline TEntryPoint<TListRead> TiGeracaoLivros{"A consulta das tabelas de geração dos livros"};
inline TEntryPoint<int(int, const std::string&, THorseRequest&)> StatusReinf{
    "A consulta do status do credor no EFD-Reinf"};
inline TEntryPoint<bool(int, bool)> ReinfFiltroByStatus{
    "A verificação do status já enviado ao EFD-Reinf"};

// Treasury: a current account's breakdown and final balance (TConContaCorrenteFonteDAO).
inline TEntryPoint<int(THorseRequest&, IConnection&)> ContaDesdobramento{
    "A consulta do desdobramento da conta corrente"};
inline TEntryPoint<double(THorseRequest&, IConnection&)> SaldoFinal{
    "A consulta do saldo final da conta corrente"};

// Restos payments: the invoices and the liquidations of a restos payment
// (TConNotaFiscalPagRestosDAO, TConPagamentoRestosLiquidacaoDAO).
inline TEntryPoint<TListRead> NotaFiscalPagRestos{"A consulta das notas do pagamento de restos"};
inline TEntryPoint<TListRead> PagamentoRestosLiquidacao{
    "A consulta das liquidações do pagamento de restos"};

// The own pension regime: the adjustments of the investments (TConRppsInvestAjustesDAO).
inline TEntryPoint<TListRead> RppsInvestAjustes{
    "A consulta dos ajustes dos investimentos do RPPS"};

}  // namespace TLaterSearches
