#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// TI_TIPO_CONTRIBUICAO: the kinds of pension contribution the entity's regime uses (the
// servants', the employer's normal, supplementary, ... as its own law sets them), which a
// contribution due (CON_RPPS_VALOR_DEVIDO.TCONTRIB_CODIGO) names. Entered by the entity: no
// national register numbers them.
struct TTiTipoContribuicaoModelClass : TModel<TTiTipoContribuicaoModelClass> {
    int Ftcontrib_codigo = kNullInt;
    std::string Ftcontrib_descricao;

    static const TModelTable& ModelTable();
};

using TTiTipoContribuicaoArrayListClass = TModelList<TTiTipoContribuicaoModelClass>;
