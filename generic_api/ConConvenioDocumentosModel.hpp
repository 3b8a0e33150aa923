#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// CON_CONVENIO_DOCUMENTOS: the documents of an agreement, as a nature, a file name and an
// address; no file passes through here. DESCRICAO is no column: the list reads the nature's.
struct TConConvenioDocumentosModelClass : TModel<TConConvenioDocumentosModelClass> {
    int Fid = kNullInt;
    int Fid_convenio = kNullInt;
    int Fid_natureza_arquivo = kNullInt;
    std::string Fnome_arquivo;
    std::string Furl;
    int Fid_remessa = kNullInt;
    std::string Fdescricao;

    static const TModelTable& ModelTable();
};

using TConConvenioDocumentosArrayListClass = TModelList<TConConvenioDocumentosModelClass>;
