#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "domain/document_flow/ChildRows.hpp"

// A funding source of a liquidation: the part of the liquidated amount (VALOR) that falls on
// one use identifier, source and split, one row per liquidation and those three. From 2023 on
// DRGRP_CODIGO holds the use identifier, DRESP_CODIGO the source and DESTREC_CODIGO the split of
// seven digits. ANULADO (and, of the current year's row, PAGO) is kept by the later annulments
// and payments. The current year's row is CON_LIQUIDACAO_FONTE, the restos row
// CON_LIQUIDACAO_RESTOS_FONTE, with the commitment's year.
template <class TSelf>
struct TLiquidacaoFonteRow : TChildRows::TRow<TSelf> {
    double Fanulado = 0;
    int Fdesdobramento = kNullInt;
    std::string Fdestrec_codigo;
    int Fdresp_codigo = kNullInt;
    int Fdrgrp_codigo = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Ffonte = kNullInt;
    int Fid = kNullInt;
    int Fiduso = kNullInt;
    int Fid_liquidacao = kNullInt;
    int Fliq_numero = kNullInt;
    double Fvalor = 0;
    // Read with the list only.
    std::string Fdescricao;  // JSON "fonteDescricao"
    std::string Fdesc_desdobramento;
    std::string Fdresp_descricao;
    std::string Fdestrec_descricao;

    // From 2023 on the national classification is the source itself.
    void ClassifyBySource() {
        if (Fexe_ano == kNullInt || Fexe_ano <= 2022)
            return;
        Fdrgrp_codigo = Fiduso;
        Fdresp_codigo = Ffonte;
        char detail[32];
        std::snprintf(detail, sizeof detail, "%.7d",
                      Fdesdobramento == kNullInt ? 0 : Fdesdobramento);
        Fdestrec_codigo = detail;
    }

    // The columns both rows have, in the tables' order: ANULADO written by AAnulado, AEmpAno
    // before the commitment and APago before the amount.
    static std::vector<TEmpColumn> Shared(TEmpWrite AAnulado, std::vector<TEmpColumn> AEmpAno,
                                          std::vector<TEmpColumn> APago) {
        using T = TLiquidacaoFonteRow;
        using W = TEmpWrite;
        return TChildRows::Join(
            {{EmpField(&T::Fanulado, "anulado", "anulado", AAnulado),
              EmpField(&T::Fdesdobramento, "desdobramento", "desdobramento", W::AsIs),
              EmpField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo", W::Text),
              EmpField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo", W::AsIs),
              EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo", W::AsIs)},
             AEmpAno,
             {EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
              EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
              EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
              EmpField(&T::Ffonte, "fonte", "fonte", W::AsIs),
              EmpField(&T::Fid, "id", "id", W::ReadOnly),
              EmpField(&T::Fiduso, "iduso", "iduso", W::AsIs),
              EmpField(&T::Fid_liquidacao, "id_liquidacao", "idLiquidacao", W::AsIs),
              EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs)},
             APago,
             {EmpField(&T::Fvalor, "valor", "valor", W::Amount),
              EmpField(&T::Fdescricao, "descricao", "fonteDescricao", W::ReadOnly),
              EmpField(&T::Fdesc_desdobramento, "desc_desdobramento", "descDesdobramento",
                       W::ReadOnly),
              EmpField(&T::Fdresp_descricao, "dresp_descricao", "drespDescricao", W::ReadOnly),
              EmpField(&T::Fdestrec_descricao, "destrec_descricao", "destrecDescricao",
                       W::ReadOnly)}});
    }
};

// ANULADO and PAGO are written only (as 0.00) when the row is created.
struct TConLiquidacaoFonte : TLiquidacaoFonteRow<TConLiquidacaoFonte> {
    double Fpago = 0;

    static constexpr const char* kClassName = "TConLiquidacaoFonte";
    static std::vector<TEmpColumn> MakeColumns() {
        return Shared(
            TEmpWrite::InsertOnly, {},
            {EmpField(&TConLiquidacaoFonte::Fpago, "pago", "pago", TEmpWrite::InsertOnly)});
    }
};

using TConLiquidacaoFontesList = TModelListOf<TConLiquidacaoFonte>;
inline constexpr const char* kConLiquidacaoFontesMember = "ConLiquidacaoFontes";
