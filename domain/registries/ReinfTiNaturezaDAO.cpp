#include "domain/registries/ReinfTiNaturezaDAO.hpp"

#include "framework/Ascii.hpp"

const TModelTable& TReinfTiNatureza::ModelTable() {
    using T = TReinfTiNatureza;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfTiNatureza", std::nullopt, std::nullopt,
        {JsonField(&T::Fdec_terceiro, "dec_terceiro", "decTerceiro"),
         JsonField(&T::Fdeducao, "deducao", "deducao"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fext_pf, "ext_pf", "extPf"), JsonField(&T::Fext_pj, "ext_pj", "extPj"),
         JsonField(&T::Ffci, "fci", "fci"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_grupo, "id_grupo", "idGrupo"),
         JsonField(&T::Fisento, "isento", "isento"),
         JsonField(&T::Fnatureza, "natureza", "natureza"), JsonField(&T::Frra, "rra", "rra"),
         JsonField(&T::Ftipo_pessoa, "tipo_pessoa", "tipoPessoa"),
         JsonField(&T::Ftributo, "tributo", "tributo"),
         JsonField(&T::Fir_reinf, "ir_reinf", "irReinf"),
         JsonField(&T::Fcre_pessoa, "cre_pessoa", "crePessoa")});
    return table;
}

namespace ReinfTiNaturezaDAODetail {

// The person kind asked for; "X" marks the natures of both kinds when the request names none.
std::string PersonKind(const TLookupContext& AContext) {
    const std::string kind = TAscii::Trim(AContext.QueryValue("crePessoa"));
    return kind.empty() ? "X" : kind;
}

const TLookupSpec kLookup{
    .Member = "reinfTiNaturezaArray",
    .DetailGuard = false,
    .CountKey = "ID",
    .Build = [](const TLookupContext& C) {
        return TLookupSql{
            .Source =
                "SELECT T.ID, T.ID_GRUPO, T.NATUREZA, T.DESCRICAO, T.FCI, T.DEC_TERCEIRO, T.RRA,"
                " T.DEDUCAO, T.ISENTO, T.EXT_PF, T.EXT_PJ, T.TIPO_PESSOA, T.TRIBUTO,"
                " CAST(CASE"
                " WHEN T.TIPO_PESSOA CONTAINING 'PJ/PF' AND COALESCE(T.EXT_PF, '') <> 'N/A'"
                " AND COALESCE(T.EXT_PJ, '') <> 'N/A' THEN CAST(:CRE_PESSOA AS VARCHAR(100))"
                " WHEN COALESCE(T.EXT_PJ, '') <> 'N/A' AND T.TIPO_PESSOA CONTAINING 'PJ' THEN 'J'"
                " WHEN COALESCE(T.EXT_PF, '') <> 'N/A' AND T.TIPO_PESSOA CONTAINING 'PF' THEN 'F'"
                " ELSE CAST('' AS VARCHAR(100)) END AS VARCHAR(100)) AS CRE_PESSOA,"
                " CASE WHEN T.TRIBUTO CONTAINING 'IR' THEN 1 ELSE 0 END AS IR_REINF"
                " FROM REINF_TI_NATUREZA T",
            .Values = {{"CRE_PESSOA", PersonKind(C)}}};
    }};

}  // namespace ReinfTiNaturezaDAODetail

TLookupResult<TReinfTiNatureza> TReinfTiNaturezaDAO::getReinfTiNatureza(TRequestRef Req) {
    return ReadLookup<TReinfTiNatureza>(ReinfTiNaturezaDAODetail::kLookup, Connection(), Req);
}

TLookupResult<TReinfTiNatureza> TReinfTiNaturezaDAO::getReinfTiNatureza(TRequestRef Req,
                                                                        const TQueryDict& AFilter) {
    return ReadLookup<TReinfTiNatureza>(ReinfTiNaturezaDAODetail::kLookup, Connection(), Req,
                                        AFilter);
}
