#pragma once
#include <string>
#include <utility>
#include <vector>

#include "domain/reinf/ReinfEventTable.hpp"
#include "framework/ModelBase.hpp"

// The header row of the payment events R-4010 (to a natural person) and R-4020 (to a legal
// person): one establishment's payments of one period to one beneficiary. The two tables hold
// the same columns but the beneficiary's document (BEN_CPFBENEF, BEN_CNPJBENEF); what each
// event does with the receipt columns WS_* is its own.
namespace TReinfPaymentHeader {

// The listed columns, the receipt's included, ABeneficiary in the document's place.
inline std::vector<std::string> ViewColumns(const std::string& ABeneficiary) {
    return {"ID",           "REINF_ID",        "ENT_CODIGO",      "STATUS",
            "CAD_USUARIO_ID", "CAD_DATA",      "MOD_USUARIO_ID",  "MOD_DATA",
            "EVE_INDRETIF", "EVE_NRRECIBO",    "EVE_PERAPUR",     "EVE_TPAMB",
            "EVE_PROCEMI",  "EVE_VERPROC",     "EMP_TPINSC",      "EMP_NRINSC",
            "EMP_NATJUR",   "EST_TPINSCESTAB", "EST_NRINSCESTAB", ABeneficiary,
            "BEN_NMBENEF",  "BEN_ISENIMUN",    "BEN_IDEEVTADIC",  "CRE_CODIGO",
            "WS_DATA_RECEPCAO", "WS_PROTOCOLO", "WS_RECIBO",      "WS_EVENTO_ID"};
}

// The written columns; the receipt's only when the event takes them from the body
// (AWritesReceipt).
inline std::vector<TReinfColumn> Written(const std::string& ABeneficiary, bool AWritesReceipt) {
    using V = TReinfValue;
    std::vector<TReinfColumn> columns{
        {"REINF_ID", V::Text},     {"ENT_CODIGO"},           {"STATUS"},
        {"CAD_USUARIO_ID"},        {"CAD_DATA", V::Date},    {"MOD_USUARIO_ID"},
        {"MOD_DATA", V::Date},     {"EVE_INDRETIF"},         {"EVE_NRRECIBO", V::Text},
        {"EVE_PERAPUR", V::Text},  {"EVE_TPAMB"},            {"EVE_PROCEMI"},
        {"EVE_VERPROC", V::Text},  {"EMP_TPINSC"},           {"EMP_NRINSC", V::Text},
        {"EMP_NATJUR", V::Text},   {"EST_TPINSCESTAB"},      {"EST_NRINSCESTAB", V::Text},
        {ABeneficiary, V::Text},   {"BEN_NMBENEF", V::Text}, {"BEN_ISENIMUN"},
        {"BEN_IDEEVTADIC", V::Text}, {"CRE_CODIGO"}};
    if (AWritesReceipt)
        columns.insert(columns.end(), {{"WS_DATA_RECEPCAO", V::Date},
                                       {"WS_PROTOCOLO", V::Text},
                                       {"WS_RECIBO", V::Text},
                                       {"WS_EVENTO_ID"}});
    return columns;
}

// The columns an upsert matches a stored header on.
inline std::vector<std::string> Matching(const std::string& ABeneficiary) {
    return {"STATUS",     "EVE_INDRETIF",    "EVE_NRRECIBO", "EVE_PERAPUR",
            "EMP_NRINSC", "EST_NRINSCESTAB", ABeneficiary};
}

// The model's field table: ABeneficiary first, the shared fields up to the receipt's date,
// then AReceipt (each event keeps its own order of the other receipt fields).
template <typename T>
std::vector<TModelField> Fields(TModelField ABeneficiary, std::vector<TModelField> AReceipt) {
    std::vector<TModelField> fields{
        std::move(ABeneficiary),
        JsonField(&T::Fben_ideevtadic, "ben_ideevtadic", "benIdeevtadic"),
        JsonField(&T::Fben_isenimun, "ben_isenimun", "benIsenimun"),
        JsonField(&T::Fben_nmbenef, "ben_nmbenef", "benNmbenef"),
        JsonField(&T::Fcad_data, "cad_data", "cadData"),
        JsonField(&T::Fcad_usuario_id, "cad_usuario_id", "cadUsuarioId"),
        JsonField(&T::Fcre_codigo, "cre_codigo", "creCodigo"),
        JsonField(&T::Femp_natjur, "emp_natjur", "empNatjur"),
        JsonField(&T::Femp_nrinsc, "emp_nrinsc", "empNrinsc"),
        JsonField(&T::Femp_tpinsc, "emp_tpinsc", "empTpinsc"),
        JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
        JsonField(&T::Fest_nrinscestab, "est_nrinscestab", "estNrinscestab"),
        JsonField(&T::Fest_tpinscestab, "est_tpinscestab", "estTpinscestab"),
        JsonField(&T::Feve_indretif, "eve_indretif", "eveIndretif"),
        JsonField(&T::Feve_nrrecibo, "eve_nrrecibo", "eveNrrecibo"),
        JsonField(&T::Feve_perapur, "eve_perapur", "evePerapur"),
        JsonField(&T::Feve_procemi, "eve_procemi", "eveProcemi"),
        JsonField(&T::Feve_tpamb, "eve_tpamb", "eveTpamb"),
        JsonField(&T::Feve_verproc, "eve_verproc", "eveVerproc"),
        JsonField(&T::Fid, "id", "id"),
        JsonField(&T::Fmod_data, "mod_data", "modData"),
        JsonField(&T::Fmod_usuario_id, "mod_usuario_id", "modUsuarioId"),
        JsonField(&T::Freinf_id, "reinf_id", "reinfId"),
        JsonField(&T::Fstatus, "status", "status"),
        JsonField(&T::Fws_data_recepcao, "ws_data_recepcao", "wsDataRecepcao")};
    for (auto& field : AReceipt)
        fields.push_back(std::move(field));
    return fields;
}

}  // namespace TReinfPaymentHeader
