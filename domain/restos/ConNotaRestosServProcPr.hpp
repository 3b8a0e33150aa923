#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// A process of the EFD-Reinf process table under which the principal contribution of a
// restos document's service row was not withheld (CON_NOTA_RESTOS_SERV_PROC_PR), under the service
// row's ID (ID_SERVICO_NF); one row per service row, process type and number.
struct TConNotaRestosServProcPr : TModel<TConNotaRestosServProcPr> {
    int Fid = kNullInt;
    int Fid_servico_nf = kNullInt;
    std::string Finf_codsusp;
    std::string Finf_dtdecisao;
    std::string Fprc_nrproc;
    int Fprc_tpproc = kNullInt;
    double Fvalor_nretido = 0;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConNotaRestosServProcPrsList = TModelListOf<TConNotaRestosServProcPr>;
inline constexpr const char* kConNotaRestosServProcPrsMember = "conNotaRestosServProcPrs";
