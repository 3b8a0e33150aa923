/*
 * Declares one row and its list alias; a new record has a null id and empty texts until it is
 * filled.
 */
#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// TI_DOCUMENTO_COMPROBATORIO: Supporting-document types.
struct TTiDocumentoComprobatorioModelClass : TModel<TTiDocumentoComprobatorioModelClass> {
    int Fid = kNullInt;
    std::string Ftipo;
    std::string Fdescricao;

    static const TModelTable& ModelTable();
};

using TTiDocumentoComprobatorioArrayListClass = TModelList<TTiDocumentoComprobatorioModelClass>;
