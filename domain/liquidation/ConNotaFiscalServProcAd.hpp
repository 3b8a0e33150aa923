#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// A process behind a additional contribution not withheld on a service invoice
// (CON_NOTA_FISCAL_SERV_PROC_AD): matched on (ID_SERVICO_NF, PRC_TPPROC, PRC_NRPROC); ID is given
// by the database. PRC_TPPROC: 1 administrative, 2 judicial.
struct TConNotaFiscalServProcAd : TModel<TConNotaFiscalServProcAd> {
    int Fid = kNullInt;
    int Fid_servico_nf = kNullInt;
    std::string Finf_codsusp;
    std::string Finf_dtdecisao;
    std::string Fprc_nrproc;
    int Fprc_tpproc = kNullInt;
    double Fvalor_nretido = 0;
    std::string Fprc_tpproc_desc;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConNotaFiscalServProcAdsList = TModelListOf<TConNotaFiscalServProcAd>;
inline constexpr const char* kConNotaFiscalServProcAdsMember = "conNotaFiscalServProcAds";
