/*
 * Holds one liquidation row of a restos payment in memory, together with the table that maps its
 * fields to columns. Whole-number fields start as kNullInt, so "not given" stays distinct from a
 * real 0, while the two amounts start at 0. The DAO fills these rows from its selects and writes
 * them back through the column table, and the list type carries them under the member name below.
 */
#pragma once
#include <string>
#include <vector>

#include "domain/document_flow/ChildRows.hpp"

// One liquidation a restos payment pays (CON_PAGAMENTO_RESTOS_LIQUIDACAO): which liquidation of
// the commitment (0: its processed balance), from which funding source, how much, and how much
// of it was annulled. SEQ numbers the rows of one payment number of the commitment; the
// history is computed by the lists.
struct TConPagamentoRestosLiquidacao : TChildRows::TRow<TConPagamentoRestosLiquidacao> {
    int Fdesdobramento = kNullInt;
    std::string Fdestrec_codigo;
    int Fdresp_codigo = kNullInt;
    int Fdrgrp_codigo = kNullInt;
    int Femp_ano = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Ffonte = kNullInt;
    int Fid = kNullInt;
    int Fiduso = kNullInt;
    int Fid_pagamento = kNullInt;
    // 0 is a real value here, the processed balance, and differs from kNullInt; testing this field
    // for zero to find a missing liquidation would mix up the two.
    int Fliq_numero = kNullInt;
    // Gross or net depending on the read: the DAO's List gives the stored amount,
    // getConpagamentoPagamento the amount less its annulled part. A net row must not be written
    // back as it stands, or the annulled part would be taken off twice.
    double Fliq_valor = 0;
    double Fliq_valor_anulado = 0;
    int Fpag_numero = kNullInt;
    int Fseq = kNullInt;
    int Fid_empenho = kNullInt;
    std::string Fliq_historico;

    static constexpr const char* kClassName = "TConPagamentoRestosLiquidacao";
    // Lists the same columns and write modes as Columns() in the .cpp, without the camelCase
    // names; a field added or changed in one belongs in the other too.
    static std::vector<TEmpColumn> MakeColumns() {
        using T = TConPagamentoRestosLiquidacao;
        using W = TEmpWrite;
        return {EmpField(&T::Fdesdobramento, "desdobramento", W::AsIs),
                EmpField(&T::Fdestrec_codigo, "destrec_codigo", W::Text),
                EmpField(&T::Fdresp_codigo, "dresp_codigo", W::AsIs),
                EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", W::AsIs),
                EmpField(&T::Femp_ano, "emp_ano", W::AsIs),
                EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
                EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
                EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
                EmpField(&T::Ffonte, "fonte", W::AsIs),
                EmpField(&T::Fid, "id", W::ReadOnly),
                EmpField(&T::Fiduso, "iduso", W::AsIs),
                EmpField(&T::Fid_pagamento, "id_pagamento", W::AsIs),
                EmpField(&T::Fliq_numero, "liq_numero", W::AsIs),
                EmpField(&T::Fliq_valor, "liq_valor", W::Amount),
                EmpField(&T::Fliq_valor_anulado, "liq_valor_anulado", W::Amount),
                EmpField(&T::Fpag_numero, "pag_numero", W::AsIs),
                EmpField(&T::Fseq, "seq", W::ReadOnly),
                EmpField(&T::Fid_empenho, "id_empenho", W::AsIs),
                EmpField(&T::Fliq_historico, "liq_historico", W::ReadOnly)};
    }
};

using TConPagamentoRestosLiquidacaosList = TModelListOf<TConPagamentoRestosLiquidacao>;
inline constexpr const char* kConPagamentoRestosLiquidacaosMember =
    "conPagamentoRestosLiquidacaos";
