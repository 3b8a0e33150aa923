#pragma once
#include <vector>

#include "domain/commitments/CommitmentShared.hpp"
#include "domain/document_flow/ChildRows.hpp"

// A funding source of a liquidation: the part of the liquidated amount (VALOR) that falls on
// one use identifier, source and split, one row per liquidation and those three. From 2023 on
// DRGRP_CODIGO holds the use identifier, DRESP_CODIGO the source and DESTREC_CODIGO the split of
// seven digits. ANULADO (and, of the current year's row, PAGO) is kept by the later annulments
// and payments. The current year's row is CON_LIQUIDACAO_FONTE, the restos row
// CON_LIQUIDACAO_RESTOS_FONTE, with the commitment's year.
template <class TSelf>
struct TLiquidacaoFonteRow : TFonteClassificada<TChildRows::TRow<TSelf>> {
    using B = TFonteClassificada<TChildRows::TRow<TSelf>>;
    double Fanulado = 0;
    int Fid_liquidacao = kNullInt;
    int Fliq_numero = kNullInt;
    double Fvalor = 0;

    // The columns both rows have, in the tables' order: ANULADO written by AAnulado, AEmpAno
    // before the commitment and APago before the amount.
    static std::vector<TEmpColumn> Shared(TEmpWrite AAnulado, std::vector<TEmpColumn> AEmpAno,
                                          std::vector<TEmpColumn> APago) {
        using T = TLiquidacaoFonteRow;
        using W = TEmpWrite;
        return EmpJoin({{EmpField(&T::Fanulado, "anulado", AAnulado)},
                        B::ClassificationColumns(W::AsIs, W::AsIs),
                        AEmpAno,
                        B::KeyColumns(),
                        {EmpField(&T::Fid_liquidacao, "id_liquidacao", W::AsIs),
                         EmpField(&T::Fliq_numero, "liq_numero", W::AsIs)},
                        APago,
                        {EmpField(&T::Fvalor, "valor", W::Amount)},
                        B::DescriptionColumns("fonteDescricao")});
    }
};

// ANULADO and PAGO are written only (as 0.00) when the row is created.
struct TConLiquidacaoFonte : TLiquidacaoFonteRow<TConLiquidacaoFonte> {
    double Fpago = 0;

    static constexpr const char* kClassName = "TConLiquidacaoFonte";
    static std::vector<TEmpColumn> MakeColumns() {
        return Shared(TEmpWrite::InsertOnly, {},
                      {EmpField(&TConLiquidacaoFonte::Fpago, "pago", TEmpWrite::InsertOnly)});
    }
};

inline constexpr const char* kConLiquidacaoFontesMember = "conLiquidacaoFontes";
