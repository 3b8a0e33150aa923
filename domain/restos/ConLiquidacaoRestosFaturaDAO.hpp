#pragma once
#include <vector>

#include "domain/liquidation/ConLiquidacaoFaturaDAO.hpp"
#include "domain/liquidation/LiquidationDates.hpp"

// A bank slip (TIPO 0) or another bill (fatura) a restos liquidation is to pay
// (CON_LIQUIDACAO_RESTOS_FATURA), under the liquidation's ID. DATAMOD and USUARIO are the
// caller's.
struct TConLiquidacaoRestosFatura : TLiquidacaoFaturaRow<TConLiquidacaoRestosFatura> {
    int Femp_ano = kNullInt;

    static constexpr const char* kClassName = "TConLiquidacaoRestosFatura";
    static std::vector<TEmpColumn> MakeColumns() {
        return Shared(
            {EmpField(&TConLiquidacaoRestosFatura::Femp_ano, "emp_ano", TEmpWrite::NullBelow1)});
    }
};

// The bank slips and bills of the restos liquidations: the list is of the request's entity and
// exercise ("conLiquidacaoRestosFaturaArray"), filtered and ordered by the query's keys that are
// the bill's JSON names ("idLiquidacao"), paged unless the path holds "/detalhe"; a write,
// whatever the action, matches liquidation, payee (trimmed and cut to 30 characters) and
// barcode, a date that is none failing before anything runs; DeleteRecordById deletes the bill
// with that ID, DeleteRecordByIdMaster every bill of the restos liquidation with that ID.
inline const TChildRows::TTable kConLiquidacaoRestosFaturaRows{
    .Name = "CON_LIQUIDACAO_RESTOS_FATURA",
    .Member = "conLiquidacaoRestosFaturaArray",
    .List =
        "SELECT BENEFICIARIO, CODIGO_BARRAS, DATAMOD, DATA_PAGAMENTO, DATA_VENCIMENTO, EMP_ANO,"
        " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, ID, ID_LIQUIDACAO, LIQ_NUMERO, TIPO, USUARIO,"
        " VALOR_ACRESCIMOS, VALOR_DESCONTOS, VALOR_PAGAMENTO, VALOR_TITULO"
        " FROM CON_LIQUIDACAO_RESTOS_FATURA WHERE EXE_ANO = :LRF_EXE AND ENT_CODIGO = :LRF_ENT",
    .Entity = "LRF_ENT",
    .Exercise = "LRF_EXE",
    .Order = " ORDER BY ID",
    .Paging = TChildRows::TPaging::NotOnDetail,
    .Matching = "ID_LIQUIDACAO, BENEFICIARIO, CODIGO_BARRAS",
    .Prepare = &TLiquidationDates::Prepare};

class TConLiquidacaoRestosFaturaDAO : public TChildRows::TDAO<TConLiquidacaoRestosFatura> {
public:
    explicit TConLiquidacaoRestosFaturaDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConLiquidacaoRestosFaturaRows) {}
};
