#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// One use of an extra-budget source by an extra-budget payment (CON_LANC_MOV_EXTRA_VINC): the
// payment (MOV_NLANC_EXT, EXE_ANO_EXT, ENT_CODIGO_EXT, ID_MOVNLANCEXT) took "movValor" from a
// receipt (the _REC columns and ID_MOVNLANCREC) or from the opening or monthly balance of a
// journal note (ID_NOTA); "movValorAnulado" of it was annulled since. SEQUENCIA numbers the
// links within their payment. The members from "movHistoricopag" on are read by the list only;
// on a save "cocCodigo" above 0 makes the link a receipt link, else a note link.
struct TConLancMovExtraVinc : TModel<TConLancMovExtraVinc> {
    int Fdesdobramento_fonte = 0;
    std::string Fdestrec_codigo;
    int Fdresp_codigo = 0;
    int Fdrgrp_codigo = 0;
    int Fent_codigo_ext = 0;
    int Fent_codigo_rec = 0;
    int Fexe_ano_ext = 0;
    int Fexe_ano_rec = 0;
    int Ffonte_iduso = 0;
    std::string Ffonte_recursos;
    int Fid = 0;
    int Fid_movnlancext = 0;
    int Fid_movnlancrec = 0;
    int Fid_nota = 0;
    int Fmov_nlanc_ext = 0;
    int Fmov_nlanc_rec = 0;
    double Fmov_valor = 0;
    double Fmov_valor_anulado = 0;
    int Fpln_codigo = 0;
    int Fsequencia = 0;
    int Ftce_codigo = 0;
    std::string Fmov_historicopag;
    std::string Fmov_datapag;
    std::string Ffonte_recursospag;
    std::string Fmov_historicorec;
    int Fcoc_codigo = 0;
    int Fop_numero = 0;
    double Fvalor_disponivel = 0;

    static const TModelTable& ModelTable();
    // Each member's column and how the save writes it.
    static const std::vector<TEmpColumn>& Columns();
};

// The links of a list read ("conLancMovExtraVincs", with "paginacao").
using TConLancMovExtraVincsList = TModelListOf<TConLancMovExtraVinc>;
inline constexpr const char* kConLancMovExtraVincsMember = "conLancMovExtraVincs";
