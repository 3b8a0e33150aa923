#pragma once
#include <string>
#include <vector>

#include "domain/liquidation/LiquidationDates.hpp"
#include "domain/liquidation/LiquidationPartRow.hpp"

// A bill through which a liquidation is paid: a boleto when TIPO is 0, a fatura otherwise. One
// row per (liquidation, beneficiary, bar code), the beneficiary as stored (trimmed, 30
// characters). The current year's row (CON_LIQUIDACAO_FATURA) lists its kind's name too, the
// restos row (CON_LIQUIDACAO_RESTOS_FATURA) holds the commitment's year.
template <class TSelf>
struct TLiquidacaoFaturaRow : TLiquidationPartRow<TSelf> {
    std::string Fbeneficiario;
    std::string Fcodigo_barras;
    std::string Fdatamod;
    std::string Fdata_pagamento;
    std::string Fdata_vencimento;
    int Ftipo = kNullInt;
    int Fusuario = kNullInt;
    double Fvalor_acrescimos = 0;
    double Fvalor_descontos = 0;
    double Fvalor_pagamento = 0;
    double Fvalor_titulo = 0;

    // The columns both rows have, in the tables' order, AEmpAno before the commitment.
    static std::vector<TEmpColumn> Shared(std::vector<TEmpColumn> AEmpAno = {}) {
        using T = TLiquidacaoFaturaRow;
        using W = TEmpWrite;
        return EmpJoin({{EmpField(&T::Fbeneficiario, "beneficiario", W::Text, 30),
                         EmpField(&T::Fcodigo_barras, "codigo_barras", W::Text),
                         EmpField(&T::Fdatamod, "datamod", W::Date),
                         EmpField(&T::Fdata_pagamento, "data_pagamento", W::Date),
                         EmpField(&T::Fdata_vencimento, "data_vencimento", W::Date)},
                        AEmpAno,
                        T::PartKeys(W::NullBelow1),
                        {EmpField(&T::Fliq_numero, "liq_numero", W::NullBelow1),
                         EmpField(&T::Ftipo, "tipo", W::AsIs),
                         EmpField(&T::Fusuario, "usuario", W::NullBelow1),
                         EmpField(&T::Fvalor_acrescimos, "valor_acrescimos", W::Amount),
                         EmpField(&T::Fvalor_descontos, "valor_descontos", W::Amount),
                         EmpField(&T::Fvalor_pagamento, "valor_pagamento", W::Amount),
                         EmpField(&T::Fvalor_titulo, "valor_titulo", W::Amount)}});
    }
};

struct TConLiquidacaoFatura : TLiquidacaoFaturaRow<TConLiquidacaoFatura> {
    std::string Ftipo_desc;  // "Boleto" or "Fatura", listed only

    static constexpr const char* kClassName = "TConLiquidacaoFatura";
    static std::vector<TEmpColumn> MakeColumns() {
        return EmpJoin(
            {Shared(),
             {EmpField(&TConLiquidacaoFatura::Ftipo_desc, "tipo_desc", TEmpWrite::ReadOnly)}});
    }
};

// The bills of the liquidations: the list is of every entity and exercise that the query's keys
// select ("idLiquidacao"), with "Boleto" or "Fatura" in tipoDesc, paged; a write, whatever the
// action, matches liquidation, beneficiary (trimmed, 30 characters) and bar code, blank dates
// (the empty input mask too) being null and a date that is none failing with "Data inválida
// '<text>'" before anything runs; DeleteRecordById deletes the bill with that ID,
// DeleteRecordByIdMaster every bill of the liquidation with that ID.
inline const TChildRows::TTable kConLiquidacaoFaturaRows{
    .Name = "CON_LIQUIDACAO_FATURA",
    .Member = "conLiquidacaoFaturaArray",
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
