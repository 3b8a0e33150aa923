#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// How the annulled value of an extra-budget receipt splits over bank accounts and funding
// sources (CON_LC_MV_EXTRA_REC_ANUL_FONTE): one row per account and source, tied to the receipt
// by its ID (ID_MOVNLANC) and its number, entity and exercise. The annulment replaces them all
// on every save; SEQ numbers them within the annulment. The list adds the descriptions of the
// account, the source and the breakdown.
struct TConLcMvExtraRecAnulFonte : TModel<TConLcMvExtraRecAnulFonte> {
    int Fconta = 0;
    int Fdesdobramento_fonte = 0;
    std::string Fdestrec_codigo;
    int Fdresp_codigo = 0;
    int Fdrgrp_codigo = 0;
    int Fent_codigo = 0;
    int Fexe_ano = 0;
    int Ffonte_recursos = 0;
    int Fid = 0;
    int Fiduso = 0;
    int Fid_movnlanc = 0;
    int Fmov_nlanc = 0;
    int Fseq = 0;
    double Fvalor_anulado = 0;
    std::string Fdresp_descricao;
    std::string Fcoc_descricao;
    std::string Fdesc_desdobramento;
    std::string Fdestrec_descricao;
    std::string Ffonte_descricao;

    static const TModelTable& ModelTable();
    // Each member's column and how the save writes it.
    static const std::vector<TEmpColumn>& Columns();
};

// The source rows of a list read ("conLcMvExtraRecAnulFonteArray", with "paginacao").
using TConLcMvExtraRecAnulFonteArrayList = TModelListOf<TConLcMvExtraRecAnulFonte>;
inline constexpr const char* kConLcMvExtraRecAnulFonteMember = "conLcMvExtraRecAnulFonteArray";
