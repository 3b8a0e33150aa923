#pragma once
#include <string>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/CommitmentShared.hpp"
#include "framework/ModelList.hpp"

// A funding-source line of a commitment (CON_EMPENHO_FONTE): a commitment may be paid from
// several, whose values add up to its own; each line is matched by its id. From 2023 on
// DRGRP_CODIGO holds the use identifier, DRESP_CODIGO the source and DESTREC_CODIGO the
// breakdown of seven digits.
struct TConEmpenhoFonte : TEmpenhoFonteComum<TConEmpenhoFonte> {
    static const TModelTable& ModelTable() {
        return EmpTableOf<TConEmpenhoFonte>("TConEmpenhoFonte");
    }
    static const std::vector<TEmpColumn>& Columns();
};

using TConEmpenhoFontesList = TModelListOf<TConEmpenhoFonte>;
inline constexpr const char* kConEmpenhoFontesMember = "conEmpenhoFontes";

// A bank account of the entity linked to the commitment's source (CON_EMPENHO_CONTA_FONTE):
// one account at most once per commitment.
struct TConEmpenhoContaFonte : TModel<TConEmpenhoContaFonte> {
    int Fcoc_codigo = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_empenho = kNullInt;
    std::string Fcoc_descricao;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConEmpenhoContaFonte>("TConEmpenhoContaFonte");
    }
    static const std::vector<TEmpColumn>& Columns();
};

using TConEmpenhoContaFonteArrayList = TModelListOf<TConEmpenhoContaFonte>;
inline constexpr const char* kConEmpenhoContaFonteArrayMember = "conEmpenhoContaFonteArray";
