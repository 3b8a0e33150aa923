#pragma once
#include <memory>
#include <vector>

#include "domain/liquidation/ConLiquidacaoRequisicaoDAO.hpp"
#include "domain/liquidation/LiquidationDates.hpp"
#include "domain/restos/ConLiquidacaoRestosReqItemDAO.hpp"
#include "framework/Json.hpp"

// A procurement requisition a restos liquidation settles (CON_LIQUIDACAO_RESTOS_REQ).
struct TConLiquidacaoRestosReq : TLiquidacaoRequisicaoRow<TConLiquidacaoRestosReq> {
    int Femp_ano = kNullInt;

    static constexpr const char* kClassName = "TConLiquidacaoRestosReq";
    static std::vector<TEmpColumn> MakeColumns() {
        return Shared(
            {EmpField(&TConLiquidacaoRestosReq::Femp_ano, "emp_ano", TEmpWrite::NullBelow1)});
    }
};

inline constexpr const char* kConLiquidacaoRestosReqItemArrayKey =
    "conLiquidacaoRestosReqItemArray";

// A requisition with its products, as a restos liquidation carries it. It owns its items; its
// paging block is never filled.
struct TConLiquidacaoRestosReqDetalhe : TConLiquidacaoRestosReq {
    std::shared_ptr<TPaginacao> Fpaginacao;
    std::vector<std::shared_ptr<TConLiquidacaoRestosReqItem>> FconLiquidacaoRestosReqItemArray;

    // The requisition's members and items of a JSON object. Raises std::invalid_argument for
    // values that do not convert.
    static std::shared_ptr<TConLiquidacaoRestosReqDetalhe> FromJson(const TJson& AJson) {
        auto requisition = JsonToModel<TConLiquidacaoRestosReqDetalhe>(AJson);
        TLiquidationParts::Read(requisition->FconLiquidacaoRestosReqItemArray, AJson,
                                kConLiquidacaoRestosReqItemArrayKey);
        return requisition;
    }
    TJson Marshal() const override {
        TJson json = TConLiquidacaoRestosReq::Marshal();
        json["paginacao"] = Fpaginacao ? Fpaginacao->Marshal() : TJson();
        json[kConLiquidacaoRestosReqItemArrayKey] =
            TEmpJson::Array(FconLiquidacaoRestosReqItemArray);
        return json;
    }
};

// The procurement requisitions the restos liquidations settle: the list is of the request's
// entity and exercise, the query's keys selecting ("idLiquidacao"), paged; a write, whatever
// the action, matches liquidation number, commitment year, commitment, entity, exercise,
// procurement process and requisition code (keys below 1 are null; ARREDONDARVALOR below 1 is
// 0), a date that is none failing before anything runs; DeleteRecordById deletes the
// requisition with that ID, DeleteRecordByIdMaster every requisition of the restos liquidation
// with that ID.
inline const TChildRows::TTable kConLiquidacaoRestosReqRows{
    .Name = "CON_LIQUIDACAO_RESTOS_REQ",
    .Member = "conLiquidacaoRestosReqArray",
    .List =
        "SELECT CLR.ID, CLR.LIQ_NUMERO, CLR.EMP_ANO, CLR.EMP_N_EMPENHO, CLR.ENT_CODIGO,"
        " CLR.EXE_ANO, CLR.CDLICITACAO, CLR.CDREQUISICAO, CLR.NRREQUISICAO, CLR.UTILIZACAO,"
        " CLR.DTREQUISICAO, CLR.VALOR, CLR.VALOR_DESCONTO, CLR.STATUS, CLR.ARREDONDARVALOR,"
        " CLR.VALOR_TOTAL, CLR.ID_LIQUIDACAO FROM CON_LIQUIDACAO_RESTOS_REQ CLR"
        " WHERE CLR.ENT_CODIGO = :LRR_ENT AND CLR.EXE_ANO = :LRR_EXE",
    .Entity = "LRR_ENT",
    .Exercise = "LRR_EXE",
    .Matching =
        "LIQ_NUMERO, EMP_ANO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CDLICITACAO,"
        " CDREQUISICAO",
    .Prepare = &TLiquidationDates::Prepare};

class TConLiquidacaoRestosReqDAO : public TChildRows::TDAO<TConLiquidacaoRestosReq> {
public:
    explicit TConLiquidacaoRestosReqDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConLiquidacaoRestosReqRows) {}

    auto getConLiquidacaoRequisicao(TRequestRef Req) { return List(Req); }
};
