#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// ESFINGE_REMESSA_CANCEL_ITENS: a sent record a cancellation request withdraws, with the record
// code the service gave (WS_PROTOCOLO). ID_REMESSA is set once its cancellation went.
struct TEsfingeRemessaCancelItensModelClass : TModel<TEsfingeRemessaCancelItensModelClass> {
    int Fid = kNullInt;
    int Fid_cancelamento = kNullInt;
    int Fcodigo = kNullInt;
    std::string Fidentificacao;
    std::string Fdata_lanc;
    int Fid_remessa_origem = kNullInt;
    int Fid_remessa_online = kNullInt;
    int Fid_tabela = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fliq_numero = kNullInt;
    int Fpag_numero = kNullInt;
    int Fanu_codigo = kNullInt;
    std::string Fevento_abrev;
    int Fid_remessa = kNullInt;
    std::string Fws_protocolo;

    static const TModelTable& ModelTable();
};

using TEsfingeRemessaCancelItensArrayListClass = TModelList<TEsfingeRemessaCancelItensModelClass>;
