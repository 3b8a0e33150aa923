#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// ESFINGE_REMESSA_CANCELAMENTO: a request to cancel records already sent to the e-Sfinge, with
// its justification. A row written without "id" takes one from the database.
struct TEsfingeRemessaCancelamentoModelClass : TModel<TEsfingeRemessaCancelamentoModelClass> {
    int Fid = kNullInt;
    int Ftipo = kNullInt;
    std::string Fjustificativa;
    int Femp_n_empenho = kNullInt;
    int Fliq_numero = kNullInt;
    int Fgestao_fiscal = kNullInt;
    std::string Fdescricao;
    int Fusuario = kNullInt;
    std::string Fdatamod;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid_remessa = kNullInt;

    static const TModelTable& ModelTable();
};

using TEsfingeRemessaCancelamentoArrayListClass = TModelList<TEsfingeRemessaCancelamentoModelClass>;
