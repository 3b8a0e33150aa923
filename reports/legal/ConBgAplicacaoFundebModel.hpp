#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// CON_BG_APLICACAO_FUNDEB: what the entity built or bought with FUNDEB money in an exercise
// (the application type "tipo", 1 to 6), with quantity, unit of measure, PCASP account and
// value. The key is "id" (the database's for a new row), exercise and entity. "tipoAplic",
// "simbolo" and "especificacao" are read by the list and never stored.
struct TConBgAplicacaoFundebModel : TModel<TConBgAplicacaoFundebModel> {
    int Fid = kNullInt;
    int Fexe_ano = kNullInt;
    int Fent_codigo = kNullInt;
    int Ftipo = kNullInt;
    std::string Fdescricao;
    int Fquantidade = kNullInt;
    std::string Funidade;
    std::string Fpcasp_codigo;
    double Fvalor = 0;
    std::string Ftipo_aplic;
    std::string Fsimbolo;
    std::string Fespecificacao;

    static const TModelTable& ModelTable();
};

using TConBgAplicacaoFundebArrayList = TModelList<TConBgAplicacaoFundebModel>;

// The application types by code, in code order.
struct TTipoAplicacaoFundeb {
    int Codigo;
    const char* Texto;
};
inline constexpr TTipoAplicacaoFundeb kTiposAplicacaoFundeb[] = {
    {1, "ESCOLAS CONSTRUÍDAS/CONCLUÍDAS"},
    {2, "ESCOLAS AMPLIADAS"},
    {3, "ESCOLAS REFORMADAS"},
    {4, "EQUIPAMENTOS ADQUIRIDOS"},
    {5, "VEÍCULOS DE USO ESCOLAR ADQUIRIDOS"},
    {6, "MÓVEIS ADQUIRIDOS"},
};
