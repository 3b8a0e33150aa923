#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// One bank document type of CON_DOCUMENTO (one catalogue for every entity): DOC_TIPO 1 is a
// debit in the reconciliation, any other value a credit; DOC_TIPODOCUMENTO the normalised
// operation. "docSicomDesc", "docTipoDesc", "operacoes" and "cfgPodeAlterar" (no bank posting
// uses the type) are filled by the list only.
struct TConDocumento : TModel<TConDocumento> {
    int Fdoc_codigo = kNullInt;
    std::string Fdoc_documento;
    int Fdoc_sicom = kNullInt;
    std::string Fdoc_sicom_desc;
    int Fdoc_tipo = kNullInt;
    std::string Fdoc_tipo_desc;
    int Fdoc_tipodocumento = kNullInt;
    std::string Foperacoes;
    int Fusuario = kNullInt;
    std::string Fdatamod;
    bool Fcfg_pode_alterar = false;

    static const TModelTable& ModelTable();
};

using TConDocumentosList = TModelListOf<TConDocumento>;
inline constexpr const char* kConDocumentosMember = "conDocumentos";
