#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// A clearance certificate of a creditor (CON_CERTIDAO): "certCodigo" counts within the
// creditor; the dates are pt-BR; "certTipoDescricao" is the type's name, read by the list only.
struct TConCertidao : TModel<TConCertidao> {
    int Fcert_codigo = kNullInt;
    std::string Fcert_dataemissao;
    std::string Fcert_datavalidade;
    std::string Fcert_descricao;
    std::string Fcert_numero;
    int Fcert_tipo_certidao = kNullInt;
    int Fcre_codigo = kNullInt;
    int Fid = kNullInt;
    std::string Fcert_tipo_descricao;

    static const TModelTable& ModelTable();
};

using TConCertidaosList = TModelListOf<TConCertidao>;
inline constexpr const char* kConCertidaoMember = "conCertidaos";
