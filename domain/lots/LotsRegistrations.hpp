#pragma once
#include <string>

#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class TRequestContent;

// Lots from sibling systems: the controllers of this area whose resources are not built yet. When a
// resource is built, its controller moves to a module of its own and leaves this file.

// The lots a sibling system delivers, as the lot jobs bind them from the stored request. Its
// members come with the lot resource; the jobs read the lot list from the body themselves.
struct TIpcLoteDetalheClass : TModel<TIpcLoteDetalheClass> {
    static const TModelTable& ModelTable();
};

class TIpcLoteController {
public:
    static void Registry();
    // Store and post a lot, or reverse one. Not part of this version yet: both raise a clear
    // message.
    static TReturnError doSaveIpcLote(TIpcLoteDetalheClass& AModel, IConnection& objConnection,
                                      const TRequestContent& Req, const std::string& AidProtocol);
    static TReturnError doSaveEstornarLote(TIpcLoteDetalheClass& AModel,
                                           IConnection& objConnection, const TRequestContent& Req);
};
