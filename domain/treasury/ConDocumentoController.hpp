#pragma once
#include "domain/treasury/ConDocumento.hpp"
#include "framework/ModelBase.hpp"

// The bank document types under "api/v1/torvane/contabil/documentos/": list, save (POST and
// PUT) and delete of CON_DOCUMENTO.
class TConDocumentoController {
public:
    static void Registry();
};

// The rules of a save, every refusal at once; the SICOM document kind is required only in the
// state version "MS".
TReturnError validaDocumento(const TConDocumento& AModel);
