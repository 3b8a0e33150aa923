#pragma once
#include <string>
#include <vector>

#include "domain/document_flow/ChildRows.hpp"

// The EFD-Reinf data of a liquidation: per income nature and creditor, the judicial decision,
// an observation, the IR base and the IR withheld, and the row's place in the R-4000-series
// events. One row per (nature, exercise, entity, commitment, liquidation number, creditor);
// ID_REINF4000 and STATUS are stored as null when 0 or below. The current year's row
// (CON_LIQUIDACAO_REINF) lists its nature's code and description, the restos row
// (CON_LIQUIDACAO_RESTOS_REINF) holds the commitment's year.
template <class TSelf>
struct TLiquidacaoReinfRow : TChildRows::TRow<TSelf> {
    int Fcre_codigo = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    std::string Feve_nrrecibo;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_liquidacao = kNullInt;
    int Fid_natureza = kNullInt;
    int Fid_reinf4000 = kNullInt;
    std::string Fjudicial;
    int Fliq_numero = kNullInt;
    std::string Fobservacao;
    int Fstatus = kNullInt;
    double Fvlrbaseir = 0;
    double Fvlrir = 0;

    // The columns both rows have, in the tables' order, AEmpAno before the commitment; the
    // judicial decision written by AJudicial.
    static std::vector<TEmpColumn> Shared(TEmpWrite AJudicial, std::vector<TEmpColumn> AEmpAno) {
        using T = TLiquidacaoReinfRow;
        using W = TEmpWrite;
        return TChildRows::Join(
            {{EmpField(&T::Fcre_codigo, "cre_codigo", "creCodigo", W::AsIs)},
             AEmpAno,
             {EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
              EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
              EmpField(&T::Feve_nrrecibo, "eve_nrrecibo", "eveNrrecibo", W::Text),
              EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
              EmpField(&T::Fid, "id", "id", W::ReadOnly),
              EmpField(&T::Fid_liquidacao, "id_liquidacao", "idLiquidacao", W::AsIs),
              EmpField(&T::Fid_natureza, "id_natureza", "idNatureza", W::AsIs),
              EmpField(&T::Fid_reinf4000, "id_reinf4000", "idReinf4000", W::NullBelow1),
              EmpField(&T::Fjudicial, "judicial", "judicial", AJudicial),
              EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
              EmpField(&T::Fobservacao, "observacao", "observacao", W::Text),
              EmpField(&T::Fstatus, "status", "status", W::NullBelow1),
              EmpField(&T::Fvlrbaseir, "vlrbaseir", "vlrbaseir", W::Amount),
              EmpField(&T::Fvlrir, "vlrir", "vlrir", W::Amount)}});
    }
};

struct TConLiquidacaoReinf : TLiquidacaoReinfRow<TConLiquidacaoReinf> {
    std::string Fnatureza_descricao;  // DESCRICAO of the nature, listed only
    std::string Fnatureza;            // the nature's code ("11001"), listed only

    static constexpr const char* kClassName = "TConLiquidacaoReinf";
    // ID is written only by an update (the data access adds it).
    static std::vector<TEmpColumn> MakeColumns() {
        using T = TConLiquidacaoReinf;
        return TChildRows::Join(
            {Shared(TEmpWrite::Text, {}),
             {EmpField(&T::Fnatureza_descricao, "natureza_descricao", "descricaoNatureza",
                       TEmpWrite::ReadOnly),
              EmpField(&T::Fnatureza, "natureza", "naturezaCodigo", TEmpWrite::ReadOnly)}});
    }
};

using TConLiquidacaoReinfsList = TModelListOf<TConLiquidacaoReinf>;
inline constexpr const char* kConLiquidacaoReinfsMember = "ConLiquidacaoReinfs";
