#pragma once
#include <string>

#include "framework/DateTime.hpp"
#include "framework/ModelBase.hpp"

// The book-generation lock row (REGISTRO_GERACAO) of an exercise, entity and user.
struct TRegistroGeracao : TModel<TRegistroGeracao> {
    TDateTime Fdata;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fusuario = kNullInt;
    std::string Fuser_name;
    TDateTime Fdata_servidor;
    TDateTime Fhora;
    std::string Fid_protocolo;

    static const TModelTable& ModelTable();
};
