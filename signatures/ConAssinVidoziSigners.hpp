#pragma once
#include <string>

#include "framework/ModelBase.hpp"

// One signer of a document sent to the e-signature service. The body sent carries only
// "document" (the CPF), "name" and "email"; id and idVidozi are read from answers.
struct TConAssinVidoziSigners : TModel<TConAssinVidoziSigners> {
    std::string Fdocument;
    int Fid = kNullInt;
    int Fid_vidozi = kNullInt;
    std::string Fnome;
    std::string Femail;

    static const TModelTable& ModelTable();
    TJson Marshal() const override;
};
