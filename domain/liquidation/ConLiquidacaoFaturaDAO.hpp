#pragma once
#include "domain/liquidation/ConLiquidacaoFatura.hpp"
#include "domain/liquidation/LiquidationDates.hpp"

// The bills of the liquidations: the list is of every entity and exercise that the query's keys
// select ("idLiquidacao"), with "Boleto" or "Fatura" in tipoDesc, paged; a write, whatever the
// action, matches liquidation, beneficiary (trimmed, 30 characters) and bar code, blank dates
// (the empty input mask too) being null and a date that is none failing with "Data inválida
// '<text>'" before anything runs; DeleteRecordById deletes the bill with that ID,
// DeleteRecordByIdMaster every bill of the liquidation with that ID.
inline const TChildRows::TTable kConLiquidacaoFaturaRows{
    .Name = "CON_LIQUIDACAO_FATURA",
    .Member = kConLiquidacaoFaturaArrayMember,
    .List =
        "SELECT CLF.BENEFICIARIO, CLF.CODIGO_BARRAS, CLF.DATAMOD, CLF.DATA_PAGAMENTO,"
        " CLF.DATA_VENCIMENTO, CLF.EMP_N_EMPENHO, CLF.ENT_CODIGO, CLF.EXE_ANO, CLF.ID,"
        " CLF.ID_LIQUIDACAO, CLF.LIQ_NUMERO, CLF.TIPO, CLF.USUARIO, CLF.VALOR_ACRESCIMOS,"
        " CLF.VALOR_DESCONTOS, CLF.VALOR_PAGAMENTO, CLF.VALOR_TITULO,"
        " IIF(CLF.TIPO = 0, 'Boleto', 'Fatura') TIPO_DESC FROM CON_LIQUIDACAO_FATURA CLF",
    .Matching = "ID_LIQUIDACAO, BENEFICIARIO, CODIGO_BARRAS",
    .Prepare = &TLiquidationDates::Prepare};

class TConLiquidacaoFaturaDAO : public TChildRows::TDAO<TConLiquidacaoFatura> {
public:
    explicit TConLiquidacaoFaturaDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConLiquidacaoFaturaRows) {}

    auto getLiquidacaoFatura(TRequestRef Req) { return List(Req); }
};
