#pragma once
#include <memory>
#include <string>

#include "domain/accounting/EncerramentoBalancoController.hpp"
#include "domain/accounting/LibValida.hpp"
#include "framework/Connection.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/ModelBase.hpp"

class TRequestContent;
class THorseRequest;

// Accounting engine: the controllers of this area whose resources are not built yet. When a
// resource is built, its controller moves to a module of its own and leaves this file.

class TCompetenciaController {
public:
    static void Registry();
};

