#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// An item of a contract (CON_CONTRATO_ITENS): a product of the bidding with its quantity and prices.
struct TConContratoItens : TModel<TConContratoItens> {
    int Fcdlicitacao = kNullInt;
    int Fcdmemorando = kNullInt;
    int Fcdproduto = kNullInt;
    int Fcdunidade = kNullInt;
    std::string Fcont_numero;
    int Fcont_tipo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_contrato = kNullInt;
    std::string Fnmproduto;
    std::string Fnmunidade;
    double Fqtd_licitada = 0;
    double Fvl_total = 0;
    double Fvl_unitario = 0;

    static const TModelTable& ModelTable();
};

using TConContratoItenssList = TModelListOf<TConContratoItens>;
inline constexpr const char* kTConContratoItenssListMember = "conContratoItenss";
