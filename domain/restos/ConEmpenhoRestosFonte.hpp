#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// A funding source of a restos commitment (CON_EMPENHO_RESTOS_FONTE): its amount VALOR and
// processed amount PROCESSADO (the note prints their sum), and what was annulled, liquidated
// and paid from it. From 2023 on its DRGRP, DRESP and DESTREC codes are its use,
// source and breakdown. The descriptions come only from the list query.
struct TConEmpenhoRestosFonte : TModel<TConEmpenhoRestosFonte> {
    double Fanulado = 0;
    int Fdesdobramento = kNullInt;
    std::string Fdestrec_codigo;
    int Fdresp_codigo = kNullInt;
    int Fdrgrp_codigo = kNullInt;
    int Femp_ano = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Ffonte = kNullInt;
    int Fid = kNullInt;
    int Fiduso = kNullInt;
    int Fid_empenho = kNullInt;
    double Fliquidado = 0;
    double Fpago = 0;
    double Fprocessado = 0;
    double Fvalor = 0;
    std::string Fdescricao;
    std::string Fdesc_desdobramento;
    std::string Fdresp_descricao;
    std::string Fdestrec_descricao;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConEmpenhoRestosFontes = std::vector<std::shared_ptr<TConEmpenhoRestosFonte>>;
// TConEmpenhoRestosFontesList: "conEmpenhoRestosFontes" and "paginacao".
using TConEmpenhoRestosFontesList = TModelListOf<TConEmpenhoRestosFonte>;
inline constexpr const char* kConEmpenhoRestosFontesMember = "conEmpenhoRestosFontes";
