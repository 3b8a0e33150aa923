#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// LDO_AMF_MEM_CALCULO: Memory of calculation of the fiscal goals of the guidelines law, per entity
// and exercise: six years at current and constant prices, the GDP and the net current revenue,
// with the realised values of the second year.
struct TLdoAmfMemCalculoModelClass : TModel<TLdoAmfMemCalculoModelClass> {
    int Fid = kNullInt;
    int Fexe_ano = kNullInt;
    int Fent_codigo = kNullInt;
    double Fvl_corrente_ano1 = 0;
    double Fvl_corrente_ano2 = 0;
    double Fvl_realizado_ano2 = 0;
    double Fvl_corrente_ano3 = 0;
    double Fvl_corrente_ano4 = 0;
    double Fvl_corrente_ano5 = 0;
    double Fvl_corrente_ano6 = 0;
    double Fvl_constante_ano1 = 0;
    double Fvl_constante_ano2 = 0;
    double Fvl_constante_ano3 = 0;
    double Fvl_constante_ano4 = 0;
    double Fvl_constante_ano5 = 0;
    double Fvl_constante_ano6 = 0;
    double Fvl_pib_ano1 = 0;
    double Fvl_pib_ano2 = 0;
    double Fvl_pib_realiz_ano2 = 0;
    double Fvl_pib_ano3 = 0;
    double Fvl_pib_ano4 = 0;
    double Fvl_pib_ano5 = 0;
    double Fvl_pib_ano6 = 0;
    double Fvl_rcl_ano1 = 0;
    double Fvl_rcl_ano2 = 0;
    double Fvl_rcl_realiz_ano2 = 0;
    double Fvl_rcl_ano3 = 0;
    double Fvl_rcl_ano4 = 0;
    double Fvl_rcl_ano5 = 0;
    double Fvl_rcl_ano6 = 0;

    static const TModelTable& ModelTable();
};

using TLdoAmfMemCalculoArrayListClass = TModelList<TLdoAmfMemCalculoModelClass>;
