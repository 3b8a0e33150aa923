#pragma once

#include <string>

// The automatic annulments of a liquidation that other documents write in their own save (the
// discount a new liquidation's invoices grant, the annulment of a payment), of the current year
// and of restos: the rows each of them fills alike (docs/areas/document-flow.md). The key of
// their child rows is that of a user's annulment too.
namespace TAutomaticAnnulment {

// The codes of the funding source S into a row that takes value from it.
template <class TRow, class TSource>
void SourceCodes(TRow& ARow, const TSource& S) {
    ARow.Ffonte = S.Ffonte;
    ARow.Fiduso = S.Fiduso;
    ARow.Fdesdobramento = S.Fdesdobramento;
    ARow.Fdestrec_codigo = S.Fdestrec_codigo;
    ARow.Fdresp_codigo = S.Fdresp_codigo;
    ARow.Fdrgrp_codigo = S.Fdrgrp_codigo;
}

// The key a row of the annulment A repeats: its number and the keys of its liquidation (the
// restos commitment's year where both keep it).
template <class TRow, class TAnnulment>
void AnnulmentKey(TRow& ARow, const TAnnulment& A) {
    ARow.Flanu_codigo = A.Flanu_codigo;
    ARow.Fliq_numero = A.Fliq_numero;
    ARow.Femp_n_empenho = A.Femp_n_empenho;
    ARow.Fexe_ano = A.Fexe_ano;
    ARow.Fent_codigo = A.Fent_codigo;
    if constexpr (requires { ARow.Femp_ano = A.Femp_ano; })
        ARow.Femp_ano = A.Femp_ano;
}

// A row of the annulment A (a source row, an invoice annulment) under its ID, with its key.
template <class TRow, class TAnnulment>
void UnderAnnulment(TRow& ARow, const TAnnulment& A) {
    ARow.Fid_liquidacaoanul = A.Fid;
    AnnulmentKey(ARow, A);
}

// The automatic annulment "P" the annulment P of a payment writes for the liquidation it paid
// (number ALiq, id AIdLiquidacao): AValue of it on the day ADay of P's date, with AMotivo, a
// new number given by its save.
template <class TAnnulment, class TPaymentAnnulment>
void ForPayment(TAnnulment& A, const TPaymentAnnulment& P, int ALiq, int AIdLiquidacao,
                double AValue, int ADay, const std::string& AMotivo) {
    A.Flanu_codigo = 0;
    A.Fliq_numero = ALiq;
    A.Femp_n_empenho = P.Femp_n_empenho;
    A.Fexe_ano = P.Fexe_ano;
    if constexpr (requires { A.Femp_ano = P.Femp_ano; })
        A.Femp_ano = P.Femp_ano;
    A.Fent_codigo = P.Fent_codigo;
    A.Flanu_mes = P.Fmes_anulacao;
    A.Flanu_dia = ADay;
    A.Flanu_data = P.Fdata_anulacao;
    A.Flanu_valor = AValue;
    A.Fusuario = P.Fusuario;
    A.Fid_liquidacao = AIdLiquidacao;
    A.Fanulacao_automatica = "P";
    A.Fliq_motivo = AMotivo;
}

}  // namespace TAutomaticAnnulment
