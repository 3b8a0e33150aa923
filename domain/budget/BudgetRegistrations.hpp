#pragma once
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class TRequestContent;

// Budget structure and alterations: the controllers of this area whose resources are not built yet.
// When a resource is built, its controller moves to a module of its own and leaves this file.

// A lot of decree alterations, as the "-decretolotes" job binds it from the stored request.
// Its members come with the decree resource.
struct TCondecretossDetalhesLote : TModel<TCondecretossDetalhesLote> {
    static const TModelTable& ModelTable();
};

class TConDecretosController {
public:
    static void Registry();
    // Validates and stores a decree lot. Not part of this version yet: raises a clear message.
    static TReturnError doSaveLote(const TRequestContent& Req, TCondecretossDetalhesLote& AModel,
                                   IConnection& Aconnection);
};

