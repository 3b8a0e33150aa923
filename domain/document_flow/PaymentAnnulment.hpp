#pragma once

#include <cmath>
#include <string>

#include "domain/accounting/BookQueueDAO.hpp"
#include "domain/accounting/TreasuryCalls.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"

// What the annulments of a payment share, of the current year and of restos
// (docs/areas/document-flow.md): both save on TDocumentFlow::Save, and post with the annulment
// the annulments of what the payment withheld and of the liquidations it paid. The withholding
// members of a body are read as the payment saves read them (PaymentRows.hpp).
namespace TPaymentAnnulment {

// The book-generation queue row of a document an annulment posts with it (a withholding's
// annulment, the automatic annulment of a liquidation it paid): AMonth and ADate, posting code
// ATable and the filter of its rows, under the request's exercise, entity and user, for AEntity.
inline void Queue(IConnection& AConnection, const TKvDadosCompetencia& ADados,
                  TRequestContent& ASnapshot, int AMonth, const std::string& ADate, int ATable,
                  const TBookDocument& ADocument, int AEntity) {
    TConNclistaGeracaoDAO(&AConnection)
        .getInserir_livros_tela(ADados.exercicio, ADados.entidade, ADados.idusuario, ADados.user,
                                ASnapshot, AMonth, ADate, ATable, ADocument, AEntity, "");
}

// A withholding (retention) payment, numbered below 0: its annulment annuls what it paid of its
// liquidations too.
template <class TPayment>
bool Withholding(const TPayment& APayment) {
    return APayment.Fpag_numero != kNullInt && APayment.Fpag_numero < 0;
}

// The refusal of an annulment whose payment withheld a consignment that an extra-budget
// payment still pays out: the consignment's account and that payment's number.
inline std::string LinkedConsignment(const std::string& AAccount, int AExtraPayment) {
    return " A consignação extra orçamentária da conta nº " + AAccount +
           " está vinculada ao pagamento extra orçamentário nº " + std::to_string(AExtraPayment) +
           ".";
}

// What the bank rows of one annulment share: its exercise, entity and user, the journal entry
// and financial ledger posting they are tied to (a delete removes them by the journal entry),
// its date ("dd/mm/yyyy"), day and month, and their description.
struct TBankTie {
    int ExeAno = kNullInt;
    int EntCodigo = kNullInt;
    int Usuario = kNullInt;
    int Lvr = kNullInt;
    int IdLvrdiario = kNullInt;
    std::string Data;
    int Dia = kNullInt;
    int Mes = kNullInt;
    std::string Historico;
};

// The money an annulment gives back to the bank account of one paying source row S (its
// COC_CODIGO; 0 the cash account) as the payment took it: a credit ("CD") of AValue on the
// row's funding source, reconciled on the annulment's date, inside the caller's transaction.
// A row without an account (a withholding's) moved no money and gives nothing back.
template <class TSource>
void CreditBack(const TSource& s, double AValue, const TBankTie& ATie, TRequestContent& ASnapshot,
                IConnection& AConnection) {
    if (s.Fcoc_codigo == kNullInt || s.Fcoc_codigo < 0 || std::fabs(AValue) < 0.005)
        return;
    TConCcLancamentos b;
    b.Fexe_ano = ATie.ExeAno;
    b.Fent_codigo = ATie.EntCodigo;
    b.Fusuario = ATie.Usuario;
    b.Flvr_lanc_razao = ATie.Lvr;
    b.Fid_lvrdiario = ATie.IdLvrdiario;
    b.Fcoc_codigo = s.Fcoc_codigo;
    b.Fccl_operacao = "CD";
    b.Fccl_valor = std::fabs(AValue);
    b.Fccl_historico = ATie.Historico;
    b.Fccl_cheque_ticado = 1;
    b.Fccl_lanc_manual = 0;
    b.Fccl_data = ATie.Data;
    b.Fccl_ticagem_data = ATie.Data;
    b.Fccl_dia = ATie.Dia;
    b.Fmes_mes = ATie.Mes;
    b.Ffonte_iduso = s.Fiduso;
    b.Ffonte_recursos = s.Ffonte;
    b.Fdesdobramento_fonte = s.Fdesdobramento;
    b.Fdrgrp_codigo = s.Fdrgrp_codigo;
    b.Fdresp_codigo = s.Fdresp_codigo;
    b.Fdestrec_codigo = s.Fdestrec_codigo;
    TTreasuryCalls::GravaLancamento(b, TTipoAcaoGravar::tpPost, ASnapshot, AConnection);
}

}  // namespace TPaymentAnnulment
