#pragma once
#include <map>
#include <string>

#include "domain/lots/IpcLote.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class TConNclistaGeracaoDAO;
class TRequestContent;
struct TConEmpenho;
struct TConEmpenhoFonte;
struct TConPagamento;
struct TConLancMovExtraReceita;
struct TConLancReceita;

// What a payroll lot (system 3) becomes in the accounting: per appropriation row a commitment
// with its liquidation, funding-source rows and payroll or rescission record; per row with
// deductions a payment of the deductions with its order, payment-source rows, extra-budget
// receipts and budget revenue entries with their bank rows. Everything runs inside the lot's
// transaction on the job's connection; each liquidation, payment, receipt and revenue is queued
// for book generation. New numbers are the owners' data-access classes' (maximum plus one).
class TIpcLoteFolha {
public:
    // The commitments of the lot's rows; fills each row's emp_n_empenho, id_despesa and
    // id_empenho (and id_liquidacao). A lot of one row commits the lot's total; with several
    // rows each commits its value as the lot's sum check counts it (the lot's total for the
    // provisions 9001 to 9003).
    static void gerarEmpenhosFolha(TIpcLoteDetalhe& ALote, IConnection& AConnection,
                                   TRequestContent& Req, const std::string& AempDataPadrao,
                                   TConNclistaGeracaoDAO& AQueue);
    // Holds, in the lot's open transaction, every appropriation the lot's commitments spend
    // (TBalanceLock, in the order of reduced code and entity, as a reduction decree takes them,
    // so that two lots over the same appropriations never wait for each other crosswise), adds
    // what was committed since into each one's days, and checks that each has free what the
    // lot's rows commit of it: the lot's check at its import ran holding nothing, and a
    // commitment or another lot may have spent the amount since. A code of no appropriation
    // is passed over, as the import's check passes it. Each appropriation that has not enough
    // adds "A dotação cód. <code> não possuí saldo suficiente" to AErrors.
    static void reservarDotacoes(TIpcLoteDetalhe& ALote, IConnection& AConnection,
                                 TReturnError& AErrors);
    // Holds, after the appropriations, the bank accounts the payments of the lot's deductions
    // write on (each deduction's account, AcocCodigoPadrao when it names none), in code order,
    // as a payment holds the accounts it debits: their balance by source is checked by other
    // saves, and holding them adds their earlier postings into their days.
    static void reservarContas(const TIpcLoteDetalhe& ALote, IConnection& AConnection,
                               int AcocCodigoPadrao);
    // Replaces the stored appropriation rows and deductions of the stored lot ALote with the
    // lot's; deductions without a bank account take AcocCodigoPadrao.
    static void gravarDotacoesLote(TIpcLoteDetalhe& ALote, IConnection& AConnection,
                                   int AcocCodigoPadrao);
    // The payments of the deductions of the lot's rows, with everything that hangs on them.
    static void gerarPagamentosRetencoes(TIpcLoteDetalhe& ALote, IConnection& AConnection,
                                         int Aipc_11, TConNclistaGeracaoDAO& AQueue,
                                         const std::string& AempDataPadrao, int AcocCodigoPadrao,
                                         TRequestContent& Req);

    // One row of a query, column names upper-case; what the steps read of TBO_DESPESA.
    using TRow = std::map<std::string, TFieldValue>;

private:
    // The liquidation number 1 of the commitment, queued with code 13; its ID.
    static int gerarLiquidacaoEmpenho(TConEmpenho& AEmpenho, IConnection& AConnection,
                                      TRequestContent& Req, TConNclistaGeracaoDAO& AQueue);
    // The commitment's funding-source row from its expense, then the liquidation's.
    static void gerarFonteEmpenho(TConEmpenho& AEmpenho, int AIdLiquidacao,
                                  IConnection& AConnection, TRequestContent& Req);
    static void gerarFonteLiquidacao(TConEmpenhoFonte& AFonte, int AIdLiquidacao,
                                     IConnection& AConnection, TRequestContent& Req);
    // The payroll record of a row whose lot type is not 3; the rescission record of one whose
    // type is 3.
    static void gerarFolhaLiquidacao(TIpcItemDotacao& ARow, IConnection& AConnection,
                                     TRequestContent& Req);
    static void gerarRescisaoLiquidacao(TIpcItemDotacao& ARow, IConnection& AConnection,
                                        TRequestContent& Req);
    // The payment order of the payment of deductions; its number.
    static int gerarOrdemPagamento(TConPagamento& APagamento, IConnection& AConnection,
                                   TRequestContent& Req);
    static void gerarFontePagamentoRetencao(TIpcItemDotacaoDesconto& ADesconto,
                                            IConnection& AConnection, int AIdPagamento,
                                            TRequestContent& Req);
    // The extra-budget receipt of a consignment (tce_codigo above 0) with its two bank rows,
    // queued with code 22.
    static void gerarReceitaExtraRetencao(TIpcItemDotacaoDesconto& ADesconto,
                                          IConnection& AConnection, int Aipc_11,
                                          TConNclistaGeracaoDAO& AQueue, const std::string& AData,
                                          int AOpNumero, TRequestContent& Req);
    static void gerarLancamentosBancariosExtra(TConLancMovExtraReceita& AReceita,
                                               IConnection& AConnection, const TRow* ADespesa,
                                               TRequestContent& Req);
    // The budget revenue of a deduction owed to the entity (codreduzido above 0) with its bank
    // rows split over the revenue's sources, queued with code 8.
    static void gerarReceitaOrcamentariaRetencao(TIpcItemDotacaoDesconto& ADesconto,
                                                 IConnection& AConnection,
                                                 TConNclistaGeracaoDAO& AQueue,
                                                 const std::string& AData, int AOpNumero,
                                                 TRequestContent& Req);
    static void gerarLancamentosBancariosReceita(TConLancReceita& AReceita,
                                                 IConnection& AConnection, TRequestContent& Req);
};
