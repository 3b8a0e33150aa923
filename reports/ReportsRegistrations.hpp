#pragma once
#include <string>

#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class TRequestContent;

// Report engine: the controllers of this area whose resources are not built yet. When a resource is
// built, its controller moves to a module of its own and leaves this file.

class TControladorConsultasController {
public:
    static void Registry();
};

// The reports to publish, as the publication job binds them from the stored request. Its
// members come with the publication resource.
struct TRelatoriosPublicacaoLista : TModel<TRelatoriosPublicacaoLista> {
    static const TModelTable& ModelTable();
};

class TrelatoriosPublicacaoController {
public:
    static void Registry();
    // Publishes the reports (none when the body gave no list). Not part of this version yet:
    // raises a clear message.
    static void doPublicacao(TRequestContent& AContext, TRelatoriosPublicacaoLista* ALista,
                             IConnection& AConnection, const std::string& AidProtocol);
};
