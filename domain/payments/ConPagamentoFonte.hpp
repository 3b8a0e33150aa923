#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentShared.hpp"
#include "framework/ModelList.hpp"

// One row of the split of a payment, of the exercise or of restos (TSelf): TIPO "F" a funding
// source paid from the bank account COC_CODIGO (0: cash), "O" a withholding that becomes budget
// revenue (COD_REDUZIDO), "E" one that becomes an extra-budget receipt (TCE_CODIGO). SEQ numbers
// the rows of one payment. The members after `valor` come only from the list queries.
template <class TSelf>
struct TPaymentSource : TFonteClassificada<TModel<TSelf>> {
    using B = TFonteClassificada<TModel<TSelf>>;
    double Fanulado = 0;
    int Fcoc_codigo = kNullInt;
    int Fcod_reduzido = kNullInt;
    int Fid_pagamento = kNullInt;
    int Fpag_numero = kNullInt;
    int Fseq = kNullInt;
    int Ftce_codigo = kNullInt;
    std::string Ftipo;
    double Fvalor = 0;
    double Fvalor_disponivel = 0;
    std::string Fccl_numero_doc;
    int Fccl_numero_cheque = kNullInt;
    int Fid_lvrdiario = kNullInt;
    std::string Fcoc_descricao;
    int Fdoc_codigo = kNullInt;

    // What the columns of one kind of row declare: how DRESP_CODIGO and SEQ are written and the
    // columns of the kind's own members at their places.
    struct TKind {
        TEmpWrite Dresp;
        TEmpWrite Seq;
        std::vector<TEmpColumn> AfterDrgrp;        // restos: the commitment's year
        std::vector<TEmpColumn> AfterIdPagamento;  // the exercise: the liquidation
        std::vector<TEmpColumn> Last;              // the exercise: the DAM number
    };

    // The columns of the row and how its upsert writes them, in their order.
    static std::vector<TEmpColumn> SourceColumns(const TKind& AKind) {
        using T = TPaymentSource;
        using W = TEmpWrite;
        return EmpJoin(
            {{EmpField(&T::Fanulado, "anulado", W::Amount),
              EmpField(&T::Fcoc_codigo, "coc_codigo", W::AsIs),
              EmpField(&T::Fcod_reduzido, "cod_reduzido", W::NullBelow1)},
             B::ClassificationColumns(AKind.Dresp, W::AsIs),
             AKind.AfterDrgrp,
             B::KeyColumns(),
             {EmpField(&T::Fid_pagamento, "id_pagamento", W::AsIs)},
             AKind.AfterIdPagamento,
             {EmpField(&T::Fpag_numero, "pag_numero", W::AsIs),
              EmpField(&T::Fseq, "seq", AKind.Seq),
              EmpField(&T::Ftce_codigo, "tce_codigo", W::NullBelow1),
              EmpField(&T::Ftipo, "tipo", W::Text), EmpField(&T::Fvalor, "valor", W::Amount)},
             B::DescriptionColumns("fonteDescricao"),
             {EmpField(&T::Fvalor_disponivel, "valor_disponivel", W::ReadOnly),
              EmpField(&T::Fccl_numero_doc, "ccl_numero_doc", W::ReadOnly),
              EmpField(&T::Fccl_numero_cheque, "ccl_numero_cheque", W::ReadOnly),
              EmpField(&T::Fid_lvrdiario, "id_lvrdiario", W::ReadOnly),
              EmpField(&T::Fcoc_descricao, "coc_descricao", W::ReadOnly),
              EmpField(&T::Fdoc_codigo, "doc_codigo", W::ReadOnly)},
             AKind.Last});
    }

    // The rows of one kind as written: from 2023 on a paying source ("F") takes its national
    // classification from its use, source and breakdown; other rows are kept as given.
    void ClassifyPayingSource() {
        if (Ftipo == "F")
            this->ClassifyBySource();
    }
};

// A source row of a payment of the exercise (CON_PAGAMENTO_FONTE), of one liquidation;
// `num_dam` is written too.
struct TConPagamentoFonte : TPaymentSource<TConPagamentoFonte> {
    int Fliq_numero = kNullInt;
    std::string Fnum_dam;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConPagamentoFonte>("TConPagamentoFonte");
    }
    static const std::vector<TEmpColumn>& Columns() {
        using T = TConPagamentoFonte;
        static const std::vector<TEmpColumn> columns = SourceColumns(
            {.Dresp = TEmpWrite::NullBelow1,
             .Seq = TEmpWrite::AsIs,
             .AfterIdPagamento = {EmpField(&T::Fliq_numero, "liq_numero", TEmpWrite::AsIs)},
             .Last = {EmpField(&T::Fnum_dam, "num_dam", TEmpWrite::Text)}});
        return columns;
    }
};

using TConPagamentoFontesList = TModelListOf<TConPagamentoFonte>;
inline constexpr const char* kConPagamentoFontesMember = "conPagamentoFontes";
