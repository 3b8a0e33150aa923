#pragma once
#include <string>
#include <vector>

#include "domain/liquidation/LiquidationPartRow.hpp"

// A good or service of a liquidation with its expense breakdown, unit of measure, quantity and
// value, under the liquidation's ID (ID_LIQUIDACAO). ILIQ_CODIGO numbers the items within
// entity and exercise, across all liquidations; a row is one (number, liquidation number,
// commitment, entity, exercise). The current year's row (CON_LIQUIDACAO_ITENS) lists the
// descriptions of unit and breakdown, the restos row (CON_LIQUIDACAO_RESTOS_ITENS) holds the
// commitment's year.
template <class TSelf>
struct TLiquidacaoItensRow : TLiquidationPartRow<TSelf> {
    std::string Fdatamod;
    std::string Fdesd_desdobramento;
    std::string Fdesd_elemento;
    std::string Fdesd_subelemento;
    int Filiq_codigo = kNullInt;
    double Filiq_quantidade = 0;
    int Filiq_uni_medida = kNullInt;
    double Filiq_valor = 0;
    int Flvr_razao_financeiro = kNullInt;
    int Fusuario = kNullInt;

    // The columns both rows have, in the tables' order, AEmpAno before the commitment.
    static std::vector<TEmpColumn> Shared(std::vector<TEmpColumn> AEmpAno = {}) {
        using T = TLiquidacaoItensRow;
        using W = TEmpWrite;
        return EmpJoin({{EmpField(&T::Fdatamod, "datamod", W::Today),
                         EmpField(&T::Fdesd_desdobramento, "desd_desdobramento", W::Text),
                         EmpField(&T::Fdesd_elemento, "desd_elemento", W::Text),
                         EmpField(&T::Fdesd_subelemento, "desd_subelemento", W::Text)},
                        AEmpAno,
                        T::PartKeys(W::AsIs),
                        {EmpField(&T::Filiq_codigo, "iliq_codigo", W::AsIs),
                         EmpField(&T::Filiq_quantidade, "iliq_quantidade", W::Amount),
                         EmpField(&T::Filiq_uni_medida, "iliq_uni_medida", W::AsIs),
                         EmpField(&T::Filiq_valor, "iliq_valor", W::Amount),
                         EmpField(&T::Fliq_numero, "liq_numero", W::AsIs),
                         EmpField(&T::Flvr_razao_financeiro, "lvr_razao_financeiro", W::AsIs),
                         EmpField(&T::Fusuario, "usuario", W::User)}});
    }
};

struct TConLiquidacaoItens : TLiquidacaoItensRow<TConLiquidacaoItens> {
    std::string Funmed_descricao;  // listed only
    std::string Fdesd_descricao;   // listed only

    static constexpr const char* kClassName = "TConLiquidacaoItens";
    static std::vector<TEmpColumn> MakeColumns() {
        using T = TConLiquidacaoItens;
        return EmpJoin({Shared(),
                        {EmpField(&T::Funmed_descricao, "unmed_descricao", TEmpWrite::ReadOnly),
                         EmpField(&T::Fdesd_descricao, "desd_descricao", TEmpWrite::ReadOnly)}});
    }
};

// The items of the liquidations: the list is of the request's entity and exercise, only items
// whose breakdown and unit of measure are registered, with their descriptions, filtered by the
// query's keys ("idLiquidacao"), paged unless the path is a detail's; DeleteRecordById deletes
// every item of the liquidation with that ID.
inline const TChildRows::TTable kConLiquidacaoItensRows{
    .Name = "CON_LIQUIDACAO_ITENS",
    .Member = "conLiquidacaoItenss",
    .List =
        "SELECT L.ILIQ_CODIGO, L.LIQ_NUMERO, L.EMP_N_EMPENHO, L.ENT_CODIGO, L.EXE_ANO,"
        " L.DESD_ELEMENTO, L.DESD_SUBELEMENTO, L.DESD_DESDOBRAMENTO, L.ILIQ_UNI_MEDIDA,"
        " L.ILIQ_QUANTIDADE, L.ILIQ_VALOR, L.LVR_RAZAO_FINANCEIRO, L.USUARIO, L.DATAMOD,"
        " L.ID_LIQUIDACAO, L.ID, T.DESD_DESCRICAO, M.UNMED_DESCRICAO"
        " FROM CON_LIQUIDACAO_ITENS L"
        " JOIN TI_DESDOBRAMENTO T ON (L.DESD_ELEMENTO = T.DESD_ELEMENTO"
        " AND L.DESD_SUBELEMENTO = T.DESD_SUBELEMENTO"
        " AND L.DESD_DESDOBRAMENTO = T.DESD_DESDOBRAMENTO)"
        " JOIN TI_UNIDADE_MEDIDA M ON (L.ILIQ_UNI_MEDIDA = M.UNMED_CODIGO)"
        " WHERE L.EXE_ANO = :LI_EXE AND L.ENT_CODIGO = :LI_ENT",
    .Entity = "LI_ENT",
    .Exercise = "LI_EXE",
    .Paging = TChildRows::TPaging::NotOnDetail,
    .Matching = "ILIQ_CODIGO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO",
    .ById = "ID_LIQUIDACAO"};

// The data access of the items of either year's liquidations (the table ATable).
template <class TItem, const TChildRows::TTable& ATable>
class TLiquidacaoItensDAO : public TChildRows::TDAO<TItem> {
public:
    explicit TLiquidacaoItensDAO(IConnection& Aconnection)
        : TChildRows::TDAO<TItem>(Aconnection, ATable) {}

    // Writes the item, matching number, liquidation number, commitment, entity and exercise.
    // tpPost without a number takes the entity and exercise's next one (a number taken
    // meanwhile is never overwritten: no key refuses a number another liquidation's item took,
    // so the sequence is held); a number given, and tpPut, write under that number. USUARIO
    // is the request's user, DATAMOD today; the restos item has the commitment's year among its
    // key. Sets id and iliq_codigo.
    TItem& AppendEditRecord(TItem& AItem, TTipoAcaoGravar AAction, TRequestRef Req) {
        TEmpRecords::TWrite write = this->Prepare(AItem, ContextOf(Req).idusuario);
        return this->Numbered(AItem, write, AAction, AItem.Filiq_codigo, "ILIQ_CODIGO",
                              TChildRows::InExercise(AItem.Fexe_ano, AItem.Fent_codigo));
    }
};

class TConLiquidacaoItensDAO
    : public TLiquidacaoItensDAO<TConLiquidacaoItens, kConLiquidacaoItensRows> {
public:
    using TLiquidacaoItensDAO::TLiquidacaoItensDAO;

    auto getConLiquidacaoItens(TRequestRef Req) { return this->List(Req); }
};
