#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// One counterpart entry of the financial posting of a revenue document, as the database's
// procedure VALIDA_CONTRAPARTIDA_RECEITA gives it: the bank account or cash that received the
// money (C1 to C3 classify it), its document, value and funding source. Every member is filled
// from the column of the same name; the record is only read, never written.
struct TValidaContrapartidaReceita : TModel<TValidaContrapartidaReceita> {
    std::string Fc1;
    std::string Fc2;
    std::string Fc3;
    int Fcodigo_doc = kNullInt;
    int Fcod_conta = kNullInt;
    int Fcod_reduzido = kNullInt;
    std::string Fdescricao;
    std::string Fdescricao_doc;
    int Fdesdobramento_fonte = kNullInt;
    std::string Fdestrec_codigo;
    int Fdresp_codigo = kNullInt;
    int Fdrgrp_codigo = kNullInt;
    int Ffonte_iduso = kNullInt;
    int Ffonte_recursos = kNullInt;
    std::string Fncheque;
    double Ftotal = 0;
    double Fvalor_lancamento = 0;
    std::string Fdescricao_stn;
    std::string Fdetalhamento_desc;
    std::string Ffonte_descricao;

    static const TModelTable& ModelTable();
    // The procedure's columns in the order the list selects them.
    static const std::vector<std::string>& Columns();
};

// The rows with the paging block: {"validaContrapartidaReceitas": [...], "paginacao": {...}}.
using TValidaContrapartidaReceitasList = TModelListOf<TValidaContrapartidaReceita>;
inline constexpr const char* kValidaContrapartidaReceitasMember = "validaContrapartidaReceitas";
