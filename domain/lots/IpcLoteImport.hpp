#pragma once
#include <string>

#include "domain/lots/IpcLote.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class TRequestContent;

// The import of a lot body, the work of the "-ipclotes" child: each lot is checked, then
// stored with its children and posted in a transaction of its own (payroll lots through
// TIpcLoteFolha, tax receipt lots through TIpcLoteReceitas); the answer's success text is the
// book-generation request of the months the lots touched.
class TIpcLoteImport {
public:
    static TReturnError doSaveIpcLote(TIpcLoteDetalheClass& AModel, IConnection& objConnection,
                                      const TRequestContent& Req, const std::string& AidProtocol);
};
