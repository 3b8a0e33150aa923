#pragma once
#include <string>

#include "domain/lots/IpcLote.hpp"
#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "framework/ModelBase.hpp"

class TRequestContent;
struct TConLancReceitasDetalhe;

// What the tax-administration system (system 4) says of the lots of one import body.
struct TIpcTributosDados {
    TClientDataSet Itens;         // the lots' items, read by a remote query
    TClientDataSet Detalhes;      // the items' breakdowns
    TClientDataSet Competencias;  // per lot, in how many competências its credit dates fall
};

// Tax lots (system 4): the data asked of the tax system, the lot's items stored from it, the
// checks of a receipt lot and what a receipt lot (type 3) becomes in the accounting: budget
// revenue entries grouped by heading, bank account, entity, credit day and tax kind, each with
// its bank rows split by funding source, and the links of the stored items to the entry that
// took them. Everything but the remote calls runs inside the lot's transaction.
class TIpcLoteReceitas {
public:
    // Asks the tax system for the items, breakdowns and competências of the lots
    // ASemicolonList ("12;13;") / ACommaList ("0,12,13"). Raises the failure of a call.
    static void buscarDadosTributos(const std::string& ASemicolonList,
                                    const std::string& ACommaList, IConnection& AConnection,
                                    TRequestContent& Req, TIpcTributosDados& ADados);
    // Replaces the stored items (and their breakdowns) of the stored lot ALote with the tax
    // system's rows of the lot.
    static void gravarItensTributos(TIpcLoteDetalhe& ALote, TIpcTributosDados& ADados,
                                    IConnection& AConnection, TRequestContent& Req);
    // The revenue entries of one stored tax receipt lot.
    static void gerarReceitasTributos(TIpcLoteDetalhe& ALote, IConnection& AConnection,
                                      TRequestContent& Req);
    // Checks a tax receipt lot's items against the accounting's revenue headings, bank accounts
    // and funding sources (ATaxItems: the rows read from the tax system); any other lot passes.
    // Resets and fills AResult; raises nothing.
    static void validaLoteReceita(TIpcLoteDetalhe& ALote, TClientDataSet& ATaxItems,
                                  TReturnError& AResult, TRequestContent& Req,
                                  IConnection& AConnection);

private:
    // One row of the tax items (the current row of ADados.Itens) stored as an item of ALote,
    // with its breakdown rows.
    static void gravarItemTributos(TIpcLoteDetalhe& ALote, TIpcTributosDados& ADados,
                                   IConnection& AConnection, TRequestContent& Req);
    // The bank rows of a stored revenue entry, one per funding source of its heading.
    static void gerarLancamentosBancariosTributos(TConLancReceitasDetalhe& AReceita,
                                                  IConnection& AConnection,
                                                  TRequestContent& Req);
    // The links of the stored items that make up the revenue entry.
    static void gravarItensReceitaLote(TConLancReceitasDetalhe& AReceita,
                                       IConnection& AConnection, int ACdlote, int ACipImposto,
                                       TRequestContent& Req);
};
