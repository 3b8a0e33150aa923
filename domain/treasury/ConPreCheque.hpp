#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// One cheque of a bank account's cheque forecast, a row of CON_PRE_CHEQUE: the cheque posting
// (its key is id) with its forecast date and reconciliation mark.
struct TConPreCheque : TModel<TConPreCheque> {
    int Fccl_cheque_ticado = kNullInt;
    std::string Fccl_data;
    std::string Fccl_dt_prevista;
    std::string Fccl_historico;
    int Fccl_nlanc = kNullInt;
    int Fccl_numero_cheque = kNullInt;
    std::string Fccl_operacao;
    double Fccl_valor = 0;
    int Fcoc_codigo = kNullInt;
    std::string Fcoc_conta;
    int Fid = kNullInt;

    static const TModelTable& ModelTable();
};

using TConPreChequesList = TModelListOf<TConPreCheque>;
inline constexpr const char* kConPreChequesMember = "conPreCheques";
