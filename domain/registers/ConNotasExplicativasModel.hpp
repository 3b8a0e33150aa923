#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// An explanatory note (CON_NOTAS_EXPLICATIVAS): a text an entity attaches, for one exercise, to
// an account of the PCASP chart ("pcaspCodigo") and to a span of dates. "id" identifies the row;
// "codigo" numbers the notes of an exercise and entity. "especificacao" is the account's text in
// the chart, read by the list and never written; "usuario" and "datamod" are set by the save.
struct TConNotasExplicativas : TModel<TConNotasExplicativas> {
    int Fcodigo = kNullInt;
    std::string Fdatamod;
    std::string Fdata_cadastro;
    std::string Fdata_fim;
    std::string Fdata_ini;
    std::string Fdescricao;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fmes = kNullInt;
    std::string Fpcasp_codigo;
    int Fusuario = kNullInt;
    int Fid = kNullInt;
    std::string Fespecificacao;

    static const TModelTable& ModelTable();
};

using TConNotasExplicativassList = TModelListOf<TConNotasExplicativas>;
inline constexpr const char* kConNotasExplicativassMember = "conNotasExplicativass";
