#pragma once
#include <string>
#include <vector>

#include "domain/document_flow/ChildRows.hpp"

// A bill through which a liquidation is paid: a boleto when TIPO is 0, a fatura otherwise. One
// row per (liquidation, beneficiary, bar code), the beneficiary as stored (trimmed, 30
// characters). The current year's row (CON_LIQUIDACAO_FATURA) lists its kind's name too, the
// restos row (CON_LIQUIDACAO_RESTOS_FATURA) holds the commitment's year.
template <class TSelf>
struct TLiquidacaoFaturaRow : TChildRows::TRow<TSelf> {
    std::string Fbeneficiario;
    std::string Fcodigo_barras;
    std::string Fdatamod;
    std::string Fdata_pagamento;
    std::string Fdata_vencimento;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_liquidacao = kNullInt;
    int Fliq_numero = kNullInt;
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
        return TChildRows::Join(
            {{EmpField(&T::Fbeneficiario, "beneficiario", "beneficiario", W::Text, 30),
              EmpField(&T::Fcodigo_barras, "codigo_barras", "codigoBarras", W::Text),
              EmpField(&T::Fdatamod, "datamod", "datamod", W::Date),
              EmpField(&T::Fdata_pagamento, "data_pagamento", "dataPagamento", W::Date),
              EmpField(&T::Fdata_vencimento, "data_vencimento", "dataVencimento", W::Date)},
             AEmpAno,
             {EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::NullBelow1),
              EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::NullBelow1),
              EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::NullBelow1),
              EmpField(&T::Fid, "id", "id", W::ReadOnly),
              EmpField(&T::Fid_liquidacao, "id_liquidacao", "idLiquidacao", W::NullBelow1),
              EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::NullBelow1),
              EmpField(&T::Ftipo, "tipo", "tipo", W::AsIs),
              EmpField(&T::Fusuario, "usuario", "usuario", W::NullBelow1),
              EmpField(&T::Fvalor_acrescimos, "valor_acrescimos", "valorAcrescimos", W::Amount),
              EmpField(&T::Fvalor_descontos, "valor_descontos", "valorDescontos", W::Amount),
              EmpField(&T::Fvalor_pagamento, "valor_pagamento", "valorPagamento", W::Amount),
              EmpField(&T::Fvalor_titulo, "valor_titulo", "valorTitulo", W::Amount)}});
    }
};

struct TConLiquidacaoFatura : TLiquidacaoFaturaRow<TConLiquidacaoFatura> {
    std::string Ftipo_desc;  // "Boleto" or "Fatura", listed only

    static constexpr const char* kClassName = "TConLiquidacaoFatura";
    static std::vector<TEmpColumn> MakeColumns() {
        return TChildRows::Join({Shared(),
                                 {EmpField(&TConLiquidacaoFatura::Ftipo_desc, "tipo_desc",
                                           "tipoDesc", TEmpWrite::ReadOnly)}});
    }
};

using TConLiquidacaoFaturaArrayList = TModelListOf<TConLiquidacaoFatura>;
inline constexpr const char* kConLiquidacaoFaturaArrayMember = "ConLiquidacaoFaturaArray";
