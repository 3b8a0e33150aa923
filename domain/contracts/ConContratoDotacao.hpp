#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// An appropriation a contract reserves (CON_CONTRATO_DOTACAO), of an exercise (exeAnoDotacao) and an
// entity of its own: the JSON member entCodigo is the column ENT_DOTACAO, and a query filter by
// entCodigo filters that column. dotacao, entNome and fonte are read, never written.
struct TConContratoDotacao : TModel<TConContratoDotacao> {
    std::string Fcont_numero;
    int Fcont_tipo = kNullInt;
    std::string Fdestrec_codigo;
    int Fdes_codreduzido = kNullInt;
    int Fdresp_codigo = kNullInt;
    int Fdrgrp_codigo = kNullInt;
    int Fent_dotacao = kNullInt;
    int Fexe_ano = kNullInt;
    int Fexe_ano_dotacao = kNullInt;
    int Fid = kNullInt;
    int Fid_contrato = kNullInt;
    int Fid_despesa = kNullInt;
    std::string Forigem;
    int Fsequencia = kNullInt;
    std::string Fsubelemento;
    double Fvalor_contratado = 0;
    double Fvalor_utilizado = 0;
    std::string Fdotacao;
    std::string Fent_nome;
    std::string Ffonte;

    static const TModelTable& ModelTable();
};

using TConContratoDotacaosList = TModelListOf<TConContratoDotacao>;
inline constexpr const char* kTConContratoDotacaosListMember = "conContratoDotacaos";
