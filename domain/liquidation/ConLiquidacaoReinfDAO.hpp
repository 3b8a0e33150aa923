#pragma once
#include <string>
#include <vector>

#include "domain/liquidation/LiquidationPartRow.hpp"

// The EFD-Reinf data of a liquidation: per income nature and creditor, the judicial decision,
// an observation, the IR base and the IR withheld, and the row's place in the R-4000-series
// events. One row per (nature, exercise, entity, commitment, liquidation number, creditor);
// ID_REINF4000 and STATUS are stored as null when 0 or below. The current year's row
// (CON_LIQUIDACAO_REINF) lists its nature's code and description, the restos row
// (CON_LIQUIDACAO_RESTOS_REINF) holds the commitment's year.
template <class TSelf>
struct TLiquidacaoReinfRow : TLiquidationPartRow<TSelf> {
    int Fcre_codigo = kNullInt;
    std::string Feve_nrrecibo;
    int Fid_natureza = kNullInt;
    int Fid_reinf4000 = kNullInt;
    std::string Fjudicial;
    std::string Fobservacao;
    int Fstatus = kNullInt;
    double Fvlrbaseir = 0;
    double Fvlrir = 0;

    // The columns both rows have, in the tables' order, AEmpAno before the commitment; the
    // judicial decision written by AJudicial.
    static std::vector<TEmpColumn> Shared(TEmpWrite AJudicial, std::vector<TEmpColumn> AEmpAno) {
        using T = TLiquidacaoReinfRow;
        using W = TEmpWrite;
        return EmpJoin(
            {{EmpField(&T::Fcre_codigo, "cre_codigo", W::AsIs)},
             AEmpAno,
             {EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
              EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
              EmpField(&T::Feve_nrrecibo, "eve_nrrecibo", W::Text),
              EmpField(&T::Fexe_ano, "exe_ano", W::AsIs), EmpField(&T::Fid, "id", W::ReadOnly),
              EmpField(&T::Fid_liquidacao, "id_liquidacao", W::AsIs),
              EmpField(&T::Fid_natureza, "id_natureza", W::AsIs),
              EmpField(&T::Fid_reinf4000, "id_reinf4000", W::NullBelow1),
              EmpField(&T::Fjudicial, "judicial", AJudicial),
              EmpField(&T::Fliq_numero, "liq_numero", W::AsIs),
              EmpField(&T::Fobservacao, "observacao", W::Text),
              EmpField(&T::Fstatus, "status", W::NullBelow1),
              EmpField(&T::Fvlrbaseir, "vlrbaseir", W::Amount),
              EmpField(&T::Fvlrir, "vlrir", W::Amount)}});
    }
};

struct TConLiquidacaoReinf : TLiquidacaoReinfRow<TConLiquidacaoReinf> {
    std::string Fnatureza_descricao;  // DESCRICAO of the nature, listed only
    std::string Fnatureza;            // the nature's code ("11001"), listed only

    static constexpr const char* kClassName = "TConLiquidacaoReinf";
    // ID is written only by an update (the data access adds it).
    static std::vector<TEmpColumn> MakeColumns() {
        using T = TConLiquidacaoReinf;
        return EmpJoin(
            {Shared(TEmpWrite::Text, {}),
             {EmpField(&T::Fnatureza_descricao, "natureza_descricao", "descricaoNatureza",
                       TEmpWrite::ReadOnly),
              EmpField(&T::Fnatureza, "natureza", "naturezaCodigo", TEmpWrite::ReadOnly)}});
    }
};

// The EFD-Reinf rows of the liquidations: the list is of the request's entity and exercise,
// only rows whose nature is in REINF_TI_NATUREZA, with the nature's code and description,
// filtered by the query's keys ("idLiquidacao"), paged.
inline const TChildRows::TTable kConLiquidacaoReinfRows{
    .Name = "CON_LIQUIDACAO_REINF",
    .Member = "conLiquidacaoReinfs",
    .List =
        "SELECT F.ID, F.ID_NATUREZA, F.OBSERVACAO, F.JUDICIAL, F.VLRBASEIR, F.VLRIR,"
        " F.ID_LIQUIDACAO, F.EXE_ANO, F.ENT_CODIGO, F.EMP_N_EMPENHO, F.LIQ_NUMERO,"
        " F.CRE_CODIGO, F.ID_REINF4000, F.STATUS, F.EVE_NRRECIBO, N.NATUREZA,"
        " N.DESCRICAO AS NATUREZA_DESCRICAO"
        " FROM CON_LIQUIDACAO_REINF F INNER JOIN REINF_TI_NATUREZA N ON F.ID_NATUREZA = N.ID"
        " WHERE F.EXE_ANO = :RF_EXE AND F.ENT_CODIGO = :RF_ENT",
    .Entity = "RF_ENT",
    .Exercise = "RF_EXE",
    .Matching = "ID_NATUREZA, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, LIQ_NUMERO, CRE_CODIGO"};

class TConLiquidacaoReinfDAO : public TChildRows::TDAO<TConLiquidacaoReinf> {
public:
    explicit TConLiquidacaoReinfDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConLiquidacaoReinfRows) {}

    auto getConLiquidacaoReinf(TRequestRef Req) { return List(Req); }
    // Writes the row, matching the table's key; an update (tpPut) of a stored row matches its
    // ID instead (a row changed in its nature or creditor too: on the natural key it would be
    // missed and inserted again under the ID it holds), and an update always writes its ID
    // into the row. Sets id.
    TConLiquidacaoReinf& AppendEditRecord(TConLiquidacaoReinf& AReinf, TTipoAcaoGravar AAction) {
        const bool update = AAction == TTipoAcaoGravar::tpPut;
        return UpsertById(
            AReinf, update,
            update &&
                Holds("SELECT FIRST 1 ID FROM CON_LIQUIDACAO_REINF WHERE ID = :ID", AReinf.Fid));
    }
    // Deletes every row of the liquidation with that ID; true when one went.
    bool DeleteRecord(int Aidliq) { return DeleteRecordByIdMaster(Aidliq); }
};
