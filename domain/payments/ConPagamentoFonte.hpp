#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// One row of the split of a payment, of the exercise or of restos (TSelf): TIPO "F" a funding
// source paid from the bank account COC_CODIGO (0: cash), "O" a withholding that becomes budget
// revenue (COD_REDUZIDO), "E" one that becomes an extra-budget receipt (TCE_CODIGO). SEQ numbers
// the rows of one payment. The members after `valor` come only from the list queries.
template <class TSelf>
struct TPaymentSource : TModel<TSelf> {
    double Fanulado = 0;
    int Fcoc_codigo = kNullInt;
    int Fcod_reduzido = kNullInt;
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
    int Fid_pagamento = kNullInt;
    int Fpag_numero = kNullInt;
    int Fseq = kNullInt;
    int Ftce_codigo = kNullInt;
    std::string Ftipo;
    double Fvalor = 0;
    std::string Fdescricao;  // JSON "fonteDescricao"
    std::string Fdesc_desdobramento;
    std::string Fdresp_descricao;
    std::string Fdestrec_descricao;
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
        std::vector<TEmpColumn> columns = {
            EmpField(&T::Fanulado, "anulado", "anulado", W::Amount),
            EmpField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo", W::AsIs),
            EmpField(&T::Fcod_reduzido, "cod_reduzido", "codReduzido", W::NullBelow1),
            EmpField(&T::Fdesdobramento, "desdobramento", "desdobramento", W::AsIs),
            EmpField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo", W::Text),
            EmpField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo", AKind.Dresp),
            EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo", W::AsIs)};
        const auto add = [&](const std::vector<TEmpColumn>& AMore) {
            columns.insert(columns.end(), AMore.begin(), AMore.end());
        };
        add(AKind.AfterDrgrp);
        add({EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
             EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
             EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
             EmpField(&T::Ffonte, "fonte", "fonte", W::AsIs),
             EmpField(&T::Fid, "id", "id", W::ReadOnly),
             EmpField(&T::Fiduso, "iduso", "iduso", W::AsIs),
             EmpField(&T::Fid_pagamento, "id_pagamento", "idPagamento", W::AsIs)});
        add(AKind.AfterIdPagamento);
        add({EmpField(&T::Fpag_numero, "pag_numero", "pagNumero", W::AsIs),
             EmpField(&T::Fseq, "seq", "seq", AKind.Seq),
             EmpField(&T::Ftce_codigo, "tce_codigo", "tceCodigo", W::NullBelow1),
             EmpField(&T::Ftipo, "tipo", "tipo", W::Text),
             EmpField(&T::Fvalor, "valor", "valor", W::Amount),
             EmpField(&T::Fdescricao, "descricao", "fonteDescricao", W::ReadOnly),
             EmpField(&T::Fdesc_desdobramento, "desc_desdobramento", "descDesdobramento",
                      W::ReadOnly),
             EmpField(&T::Fdresp_descricao, "dresp_descricao", "drespDescricao", W::ReadOnly),
             EmpField(&T::Fdestrec_descricao, "destrec_descricao", "destrecDescricao", W::ReadOnly),
             EmpField(&T::Fvalor_disponivel, "valor_disponivel", "valorDisponivel", W::ReadOnly),
             EmpField(&T::Fccl_numero_doc, "ccl_numero_doc", "cclNumeroDoc", W::ReadOnly),
             EmpField(&T::Fccl_numero_cheque, "ccl_numero_cheque", "cclNumeroCheque", W::ReadOnly),
             EmpField(&T::Fid_lvrdiario, "id_lvrdiario", "idLvrdiario", W::ReadOnly),
             EmpField(&T::Fcoc_descricao, "coc_descricao", "cocDescricao", W::ReadOnly),
             EmpField(&T::Fdoc_codigo, "doc_codigo", "docCodigo", W::ReadOnly)});
        add(AKind.Last);
        return columns;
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
    static const std::vector<TEmpColumn>& Columns();
};

using TConPagamentoFontes = std::vector<std::shared_ptr<TConPagamentoFonte>>;
using TConPagamentoFontesList = TModelListOf<TConPagamentoFonte>;
inline constexpr const char* kConPagamentoFontesMember = "conPagamentoFontes";
