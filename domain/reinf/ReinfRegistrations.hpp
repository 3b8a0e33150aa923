#pragma once
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class TRequestContent;

// EFD-Reinf: the controllers of this area whose resources are not built yet. When a resource is
// built, its controller moves to a module of its own and leaves this file.

class TReinfR4010Controller {
public:
    static void Registry();
};

// The R-4000 assessment a "-apurar4000" job binds from the stored request: the month
// assessed and the Reinf entity (the rows come with the R-4000 resource).
struct TReinfR4000Detalhe : TModel<TReinfR4000Detalhe> {
    int Fmes = kNullInt;
    int Fent_codigo = kNullInt;
    static const TModelTable& ModelTable();
};

class TReinfR4000Controller {
public:
    static void Registry();
    // Stores the assessed R-4000 rows. Not part of this version yet: raises a clear message.
    static TReturnError doSave(TReinfR4000Detalhe& AModel, IConnection& objConnection,
                               const TRequestContent& Req);
};
