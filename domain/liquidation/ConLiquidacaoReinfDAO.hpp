#pragma once
#include "domain/liquidation/ConLiquidacaoReinf.hpp"

// The EFD-Reinf rows of the liquidations: the list is of the request's entity and exercise,
// only rows whose nature is in REINF_TI_NATUREZA, with the nature's code and description,
// filtered by the query's keys ("idLiquidacao"), paged.
inline const TChildRows::TTable kConLiquidacaoReinfRows{
    .Name = "CON_LIQUIDACAO_REINF",
    .Member = kConLiquidacaoReinfsMember,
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
