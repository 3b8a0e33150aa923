#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// ESFINGE_REMESSA_LOG: one row per failed e-Sfinge send. MENSAGEM and RESPONSE_CONTENT are
// written only by the error log itself (TEsfingeRemessaLogDAOClass::doSave), never by the
// table's generic save.
struct TEsfingeRemessaLogModelClass : TModel<TEsfingeRemessaLogModelClass> {
    int Fid = kNullInt;
    int Fid_remessa_online = kNullInt;
    std::string Fevento;
    int Fid_registro = kNullInt;
    std::string Fidentificador;
    std::string Fmensagem;
    std::string Fresponse_content;
    std::string Fdatamod;
    int Fusuario = kNullInt;

    static const TModelTable& ModelTable();
};

using TEsfingeRemessaLogArrayListClass = TModelList<TEsfingeRemessaLogModelClass>;
