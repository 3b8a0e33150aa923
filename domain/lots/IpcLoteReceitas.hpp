#pragma once

#include "domain/lots/IpcLote.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class TClientDataSet;
class TRequestContent;

// What a tax receipt lot (system 4, type 3) becomes in the accounting: budget revenue entries
// grouped by heading, bank account, entity, credit day and tax kind, each with its bank rows
// split by funding source, and the links of the lot's stored items to the entry that took
// them. Runs inside the lot's transaction on the job's connection.
class TIpcLoteReceitas {
public:
    // The revenue entries of one stored tax receipt lot.
    static void gerarReceitasTributos(TIpcLoteDetalhe& ALote, IConnection& AConnection,
                                      TRequestContent& Req);
    // Checks a tax receipt lot's items against the accounting's revenue headings, bank accounts
    // and funding sources (ATaxItems: the rows read from the tax system); any other lot passes.
    // Resets and fills AResult; raises nothing.
    static void validaLoteReceita(TIpcLoteDetalhe& ALote, TClientDataSet& ATaxItems,
                                  TReturnError& AResult, TRequestContent& Req,
                                  IConnection& AConnection);
};
