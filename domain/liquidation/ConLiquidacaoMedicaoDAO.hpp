#pragma once
#include <string>
#include <vector>

#include "domain/liquidation/LiquidationPartRow.hpp"

// A measurement of a public work that a liquidation pays: the work (ID, number, year) and the
// measurement (ID, number, year, type). A liquidation holds one measurement of one work at
// most once. The current year's row (CON_LIQUIDACAO_MEDICAO) adds a status text, the restos
// row (CON_LIQUIDACAO_RESTOS_MEDICAO) the commitment's year.
template <class TSelf>
struct TLiquidacaoMedicaoRow : TLiquidationPartRow<TSelf> {
    int Fid_medicao = kNullInt;
    int Fid_obra = kNullInt;
    int Fobra_ano = kNullInt;
    int Fobra_medicao_ano = kNullInt;
    int Fobra_medicao_numero = kNullInt;
    std::string Fobra_medicao_tipo;
    int Fobra_numero = kNullInt;

    // The columns both rows have, in the tables' order.
    static std::vector<TEmpColumn> Shared() {
        using T = TLiquidacaoMedicaoRow;
        using W = TEmpWrite;
        return EmpJoin({T::PartKeys(W::AsIs),
                        {EmpField(&T::Fid_medicao, "id_medicao", W::AsIs),
                         EmpField(&T::Fid_obra, "id_obra", W::AsIs),
                         EmpField(&T::Fliq_numero, "liq_numero", W::AsIs),
                         EmpField(&T::Fobra_ano, "obra_ano", W::AsIs),
                         EmpField(&T::Fobra_medicao_ano, "obra_medicao_ano", W::AsIs),
                         EmpField(&T::Fobra_medicao_numero, "obra_medicao_numero", W::AsIs),
                         EmpField(&T::Fobra_medicao_tipo, "obra_medicao_tipo", W::Text),
                         EmpField(&T::Fobra_numero, "obra_numero", W::AsIs)}});
    }
};

struct TConLiquidacaoMedicao : TLiquidacaoMedicaoRow<TConLiquidacaoMedicao> {
    std::string Fstatus;

    static constexpr const char* kClassName = "TConLiquidacaoMedicao";
    static std::vector<TEmpColumn> MakeColumns() {
        return EmpJoin(
            {Shared(), {EmpField(&TConLiquidacaoMedicao::Fstatus, "status", TEmpWrite::Text)}});
    }
};

// The measurements of public works the liquidations pay: the list is of the request's entity
// and exercise, filtered by the query's keys ("idLiquidacao"), paged unless the path is a
// detail's; a write stores the measurement as received, whatever the action, matching entity,
// exercise, commitment, liquidation number, work number and year and measurement number, year
// and type; DeleteRecordById deletes every measurement of the liquidation with that ID.
inline const TChildRows::TTable kConLiquidacaoMedicaoRows{
    .Name = "CON_LIQUIDACAO_MEDICAO",
    .Member = "conLiquidacaoMedicaos",
    .List =
        "SELECT L.ENT_CODIGO, L.EXE_ANO, L.EMP_N_EMPENHO, L.LIQ_NUMERO, L.OBRA_NUMERO,"
        " L.OBRA_ANO, L.OBRA_MEDICAO_NUMERO, L.OBRA_MEDICAO_ANO, L.OBRA_MEDICAO_TIPO,"
        " L.STATUS, L.ID_OBRA, L.ID, L.ID_MEDICAO, L.ID_LIQUIDACAO"
        " FROM CON_LIQUIDACAO_MEDICAO L WHERE L.EXE_ANO = :LM_EXE AND L.ENT_CODIGO = :LM_ENT",
    .Entity = "LM_ENT",
    .Exercise = "LM_EXE",
    .Paging = TChildRows::TPaging::NotOnDetail,
    .Matching =
        "ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, LIQ_NUMERO, OBRA_NUMERO, OBRA_ANO,"
        " OBRA_MEDICAO_NUMERO, OBRA_MEDICAO_ANO, OBRA_MEDICAO_TIPO",
    .ById = "ID_LIQUIDACAO"};

class TConLiquidacaoMedicaoDAO : public TChildRows::TDAO<TConLiquidacaoMedicao> {
public:
    explicit TConLiquidacaoMedicaoDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConLiquidacaoMedicaoRows) {}

    auto getLiquidacaoMedicao(TRequestRef Req) { return List(Req); }
};
