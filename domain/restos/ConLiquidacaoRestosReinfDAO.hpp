#pragma once
#include <vector>

#include "domain/liquidation/ConLiquidacaoReinfDAO.hpp"

// The income data of a restos liquidation that EFD-Reinf reports (CON_LIQUIDACAO_RESTOS_REINF):
// one row per liquidation, nature of income and creditor.
struct TConLiquidacaoRestosReinf : TLiquidacaoReinfRow<TConLiquidacaoRestosReinf> {
    int Femp_ano = kNullInt;

    static constexpr const char* kClassName = "TConLiquidacaoRestosReinf";
    static std::vector<TEmpColumn> MakeColumns() {
        return Shared(TEmpWrite::TextKept,
                      {EmpField(&TConLiquidacaoRestosReinf::Femp_ano, "emp_ano", TEmpWrite::AsIs)});
    }
};

// The EFD-Reinf income data of the restos liquidations: the list is of the request's entity
// and exercise ("conLiquidacaoRestosReinfs"), filtered and ordered by the query's keys that are
// the row's JSON names, paged unless the path holds "/detalhe".
inline const TChildRows::TTable kConLiquidacaoRestosReinfRows{
    .Name = "CON_LIQUIDACAO_RESTOS_REINF",
    .Member = "conLiquidacaoRestosReinfs",
    .List =
        "SELECT ID, ID_NATUREZA, OBSERVACAO, JUDICIAL, VLRBASEIR, VLRIR, ID_LIQUIDACAO, EXE_ANO,"
        " EMP_ANO, ENT_CODIGO, EMP_N_EMPENHO, LIQ_NUMERO, CRE_CODIGO, ID_REINF4000, STATUS,"
        " EVE_NRRECIBO FROM CON_LIQUIDACAO_RESTOS_REINF"
        " WHERE EXE_ANO = :LRR_EXE AND ENT_CODIGO = :LRR_ENT",
    .Entity = "LRR_ENT",
    .Exercise = "LRR_EXE",
    .Order = " ORDER BY ID",
    .Paging = TChildRows::TPaging::NotOnDetail,
    .Matching = "ID_NATUREZA, EXE_ANO, EMP_ANO, ENT_CODIGO, EMP_N_EMPENHO, LIQ_NUMERO, CRE_CODIGO"};

class TConLiquidacaoRestosReinfDAO : public TChildRows::TDAO<TConLiquidacaoRestosReinf> {
public:
    explicit TConLiquidacaoRestosReinfDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConLiquidacaoRestosReinfRows) {}

    // Writes the row: one per liquidation, nature of income and creditor (a second row of the
    // same nature and creditor changes the first). With tpPut a row stored under that id in
    // the same liquidation is changed by its id, its nature or creditor too. Sets id.
    TConLiquidacaoRestosReinf& AppendEditRecord(TConLiquidacaoRestosReinf& AReinf,
                                                TTipoAcaoGravar AAction) {
        const bool stored =
            AAction == TTipoAcaoGravar::tpPut && Holds(
                                                     "SELECT ID FROM CON_LIQUIDACAO_RESTOS_REINF"
                                                     " WHERE ID = :ID AND ID_LIQUIDACAO = :LIQ",
                                                     AReinf.Fid, AReinf.Fid_liquidacao);
        return UpsertById(AReinf, stored, stored);
    }
    // Deletes every row of the restos liquidation with that ID; true when one went.
    bool DeleteRecord(int Aidliq) { return DeleteRecordByIdMaster(Aidliq); }
};
