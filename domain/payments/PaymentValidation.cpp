#include "domain/payments/PaymentValidation.hpp"

#include <cmath>
#include <map>
#include <utility>

#include "domain/accounting/LibValida.hpp"
#include "domain/commitments/ConEmpenhoDAO.hpp"
#include "domain/document_flow/PaymentRows.hpp"
#include "domain/document_flow/PaymentRules.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/document_flow/Rules.hpp"
#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "domain/entities/ConEntidadeDAO.hpp"
#include "domain/payments/ConPagamentoDAO.hpp"
#include "domain/payments/PaymentLaterCalls.hpp"
#include "framework/PostingMonths.hpp"
#include "framework/TextHelpers.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

namespace PaymentValidationDetail {

using namespace TPaymentRules;
using TDocumentFlow::Cut;
using TDocumentFlow::N;
using TDocumentFlow::Opened;
using TPaymentFlow::FirstOf;
using TPaymentFlow::LastOf;

// A number the client left without a value: the no-value integer or 0.
bool BlankNumber(int AValue) {
    return AValue == kNullInt || AValue == 0;
}

const TFields kFields{&BlankNumber, true, TPostedDocuments::Payment};

// The TOTAL of the first row of ASql with AValues bound (0 when null).
double SumOf(IConnection& AConnection, const std::string& ASql,
             std::initializer_list<std::pair<const char*, TFieldValue>> AValues) {
    return TDocumentFlow::Money(
        TDocumentFlow::FirstValue(Opened(AConnection, ASql, AValues), "TOTAL"));
}

// What the stored payment AId holds of the liquidation (commitment AEmpenho, liquidation ALiq)
// through its source rows, less what was annulled of it.
double StoredShare(IConnection& AConnection, int AId, int AEmpenho, int ALiq) {
    if (AId <= 0)
        return 0;
    return SumOf(AConnection,
                 "SELECT SUM(T.VALOR) AS TOTAL FROM ("
                 "SELECT F.VALOR FROM CON_PAGAMENTO_FONTE F WHERE F.ID_PAGAMENTO = :ID"
                 " AND F.EMP_N_EMPENHO = :EMP AND F.LIQ_NUMERO = :LIQ"
                 " UNION ALL SELECT -COALESCE(AF.ANULADO, 0) FROM CON_PAGAMENTO_ANUL_FONTE AF"
                 " JOIN CON_PAGAMENTO_ANUL A ON (A.ID = AF.ID_PAGAMENTOANU)"
                 " WHERE A.ID_PAGAMENTO = :ID AND AF.EMP_N_EMPENHO = :EMP"
                 " AND AF.LIQ_NUMERO = :LIQ) T",
                 {{"ID", AId}, {"EMP", AEmpenho}, {"LIQ", ALiq}});
}

// What the stored payment AId took from the bank account and source breakdown of ARow.
double StoredDebit(IConnection& AConnection, int AId, const TConPagamentoFonte& ARow) {
    if (AId <= 0)
        return 0;
    return SumOf(AConnection,
                 "SELECT SUM(F.VALOR) AS TOTAL FROM CON_PAGAMENTO_FONTE F"
                 " WHERE F.ID_PAGAMENTO = :ID AND F.TIPO = 'F' AND F.COC_CODIGO = :COC"
                 " AND F.IDUSO = :IDUSO AND F.FONTE = :FONTE AND F.DESDOBRAMENTO = :DESD",
                 {{"ID", AId},
                  {"COC", ARow.Fcoc_codigo},
                  {"IDUSO", ARow.Fiduso},
                  {"FONTE", ARow.Ffonte},
                  {"DESD", ARow.Fdesdobramento}});
}

// The EFD-Reinf status of the newest event of the creditor ACredor in the entity ACnpj since
// the request's month: R-4010 for a natural person, else R-4020. The events keep the CNPJ as
// digits; the entity's may carry its mask.
int ReinfStatus(IConnection& AConnection, bool APessoaFisica, const std::string& APeriodo,
                int ACredor, const std::string& ACnpj) {
    const std::string table = APessoaFisica ? "REINF_R4010" : "REINF_R4020";
    const TFieldValue status = TDocumentFlow::FirstValue(
        Opened(AConnection,
               "SELECT FIRST 1 R.STATUS FROM " + table +
                   " R WHERE R.EVE_PERAPUR >= :PERIODO AND R.CRE_CODIGO = :CREDOR"
                   " AND R.EMP_NRINSC = :CNPJ ORDER BY R.ID DESC",
               {{"PERIODO", APeriodo},
                {"CREDOR", ACredor},
                {"CNPJ", TLibFunctions::SomenteNumero(ACnpj)}}),
        "STATUS");
    return status.IsNull() ? 0 : static_cast<int>(status.AsInteger());
}

// The order of a payment (the first one only), its entries under the payment.
void CheckOrder(TReturnError& AErrors, const TConPagamentosDetalhe& AModel) {
    Order(AErrors, AModel.FOp.empty() ? nullptr : AModel.FOp.front().get(), &AModel, &AModel,
          false);
}

// The amount check: the payment against the sum of its source rows, both cut to two decimals
// and without sign. ALast is the context of the entry.
void CheckAmount(TReturnError& AErrors, const TConPagamentosDetalhe& AModel,
                 const TModelBase* ALast) {
    double sum = 0;
    for (const auto& row : AModel.FfontePagamento)
        if (row)
            sum += row->Fvalor;
    if (std::fabs(Cut(AModel.Fpag_valor)) != std::fabs(Cut(sum)))
        AErrors.add(ALast, "PagamentoFonte.pag_valor",
                    "O valor do pagamento deve ser igual ao valor das Fontes vinculadas.");
}

// What of the liquidation APayment pays is still payable to it: the liquidation's balance
// plus, for an update, what the stored payment itself holds of it.
double Payable(const TConPagamento& APayment, TRequestContent& Req, IConnection& AConnection,
               TTipoAcaoGravar ATipoAcaoGravar) {
    double saldo =
        TConPagamentoDAO(AConnection).saldoDisponivel(Req, APayment.Fliq_numero,
                                                      APayment.Femp_n_empenho);
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut)
        saldo += StoredShare(AConnection, APayment.Fid, APayment.Femp_n_empenho,
                             APayment.Fliq_numero);
    return saldo;
}

// The bank balance of the account and source of row f against its value.
void AccountBalanceRule(TReturnError& AErrors, const TConPagamentosDetalhe& m,
                        const TConPagamentoFonte& f, IConnection& AConnection, THorseRequest& Req,
                        TTipoAcaoGravar ATipoAcaoGravar) {
    const std::string sourceKey = N(f.Fiduso) + N(f.Ffonte);
    // The balance is read by a later area's reader, bound at start-up.
    double saldo = TPaymentLaterCalls::SaldoContaFonte(Req,
                                                       {{"iduso", N(f.Fiduso)},
                                                        {"fonte", N(f.Ffonte)},
                                                        {"desdobramento", N(f.Fdesdobramento)},
                                                        {"cocCodigo", N(f.Fcoc_codigo)},
                                                        {"drgrpCodigo", N(f.Fdrgrp_codigo)},
                                                        {"drespCodigo", N(f.Fdresp_codigo)},
                                                        {"destrecCodigo", f.Fdestrec_codigo}},
                                                       AConnection);
    // An update's own stored debit is in the balance already: it is available again.
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut)
        saldo += StoredDebit(AConnection, m.Fid, f);
    if (Cut(saldo) < Cut(f.Fvalor))
        AErrors.add(&f, "cocCodigo",
                    "A conta corrente código " + N(f.Fcoc_codigo) + " no desdobramento " +
                        sourceKey + "." + N(f.Fdesdobramento) +
                        " selecionado não possui saldo suficiente, para operação.");
}

}  // namespace PaymentValidationDetail

TReturnError TPaymentValidation::saldosPagamento(TConPagamentosDetalhe& AModel,
                                                 IConnection& AConnection, THorseRequest& Req,
                                                 TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace PaymentValidationDetail;
    TConPagamentosDetalhe& m = AModel;
    return TDocumentFlow::Rules(
        [&](TReturnError& errors) {
            TRequestContent snapshot(&Req);
            for (const auto& row : m.FfontePagamento)
                if (row && row->Ftipo == "F")
                    AccountBalanceRule(errors, m, *row, AConnection, Req, ATipoAcaoGravar);
            if (Payable(m, snapshot, AConnection, ATipoAcaoGravar) - m.Fpag_valor < -0.000001)
                errors.add(&m, "emp_n_empenho",
                           "O total liquidado deste empenho já foi pago totalmente.");
        },
        "");
}

TReturnError TPaymentValidation::validaPagamento(TConPagamentosDetalhe& AModel,
                                                 IConnection& AConnection, THorseRequest& Req,
                                                 TTipoAcaoGravar ATipoAcaoGravar,
                                                 bool ABalances) {
    using namespace PaymentValidationDetail;
    TConPagamentosDetalhe& m = AModel;
    // A failure while checking is answered without a path.
    return TDocumentFlow::Rules(
        [&](TReturnError& errors) {
            const TKvDadosCompetencia dados = ContextOf(Req);
            TRequestContent snapshot(&Req);
            const TMonthYear date = MonthYearOf(m.Fpag_data, false);

            CheckAmount(errors, m, LastOf(m.FfontePagamento).get());
            Fields(errors, m, kFields, date, AConnection, dados);
            CheckOrder(errors, m);

            if (!FirstOf(m.FfontePagamento))
                errors.add(&m, "PagamentoFonte.fonte",
                           "O campo Fonte do Pagamento está em branco.");
            std::string sourceKey;
            for (const auto& row : m.FfontePagamento) {
                if (!row || row->Ftipo != "F")
                    continue;
                const TConPagamentoFonte& f = *row;
                if (f.Fdesdobramento < 0)
                    errors.add(&f, "PagamentoFonte.desdobramento",
                               "O campo Desdobramento da Fonte está em branco.");
                if (m.Ffinanceiro.empty())
                    errors.add(&m, "cocCodigo",
                               "As informações da Guia Dados Financeiros deve ser informado.");
                sourceKey = N(f.Fiduso) + N(f.Ffonte);
                if (ABalances)
                    AccountBalanceRule(errors, m, f, AConnection, Req, ATipoAcaoGravar);
            }
            Month(errors, m, date, dados.competencia, " um Pagamento");
            // The payable balance, for updates too: an update's own stored amount counts back.
            if (ABalances &&
                Payable(m, snapshot, AConnection, ATipoAcaoGravar) - m.Fpag_valor < -0.000001)
                errors.add(&m, "emp_n_empenho",
                           "O total liquidado deste empenho já foi pago totalmente.");

            const auto settings = TDocumentFlow::First(
                TConConfiguracoesDAO(AConnection).getConConfiguracoes(snapshot, dados.entidade));
            const auto commitment = TDocumentFlow::First(
                TConEmpenhoDAO(AConnection).getConEmpenho(snapshot, {{"id", N(m.Fid_empenho)}}));
            if (commitment) {
                if (commitment->Fid_categoria_contrato > 0 && !sourceKey.empty() &&
                    !TConPagamentoDAO(AConnection)
                         .doValidaOrdemCronologicaByLiquidacao(dados.exercicio, dados.entidade,
                                                               m.Femp_n_empenho, m.Fliq_numero)) {
                    if (m.Fid_tipo_inciso < 1)
                        errors.add(&m, "id_tipo_inciso",
                                   "Quando o pagamento da liquidação selecionada estiver fora da "
                                   "ordem cronológica, o campo Inciso é obrigatório");
                    if (Blank(m.Fjustificativa_inciso))
                        errors.add(&m, "justificativa_inciso",
                                   "Quando o pagamento da liquidação selecionada estiver fora da "
                                   "ordem cronológica, o campo Justificativa é obrigatório");
                }
                const int credor = commitment->Fcre_codigo;
                if (const auto creditor = TDocumentFlow::FirstRow(
                        AConnection, "SELECT CRE_PESSOA FROM CON_CREDOR WHERE CRE_CODIGO = :CRE",
                        {{"CRE", credor}})) {
                    const auto entities =
                        TConEntidadeDAO(AConnection).getEntidadesReinf(std::string());
                    const std::string cnpj =
                        entities ? Trimmed(TDocumentFlow::FirstValue(entities, "ENT_CNPJ")) : "";
                    const bool fisica =
                        Trimmed(creditor->DataSet().ValueByName("CRE_PESSOA")) == "F";
                    const std::string periodo = N(dados.exercicio) + "-" +
                                                (dados.competencia < 10 ? "0" : "") +
                                                N(dados.competencia);
                    const int status = ReinfStatus(AConnection, fisica, periodo, credor, cnpj);
                    if (status > 0 && TLibValida::ReinfFiltroByStatus(
                                          status, ATipoAcaoGravar == TTipoAcaoGravar::tpPost)) {
                        errors.add(
                            &m, "reinf",
                            std::string("Não é possível inserir novas informações para o "
                                        "Credor, pois já existe informação enviada para o "
                                        "EFD Reinf. Para realizar esse processo, é necessário "
                                        "retificar o evento ") +
                                (fisica ? "R4010" : "R4020") + " para este credor.");
                        return;
                    }
                }
                if (settings && settings->Flaudo_medicao_pagamento == 1 && m.Fid_empenho > 0 &&
                    commitment->Fid_obra > 0) {
                    // "Quando o Pagamento for referente a Obra o <what> deve ser informado."
                    const auto required = [&](bool AMissing, const char* APath, const char* AWhat) {
                        if (AMissing)
                            errors.add(&m, APath,
                                       std::string("Quando o Pagamento for referente a Obra o ") +
                                           AWhat + " deve ser informado.");
                    };
                    required(Blank(m.Fnum_laudo_medicao), "num_laudo_medicao",
                             "Nº do Laudo da Medição");
                    required(Blank(m.Fdt_inicio_laudo_med), "dt_inicio_laudo_med",
                             "Período de Início");
                    required(Blank(m.Fdt_fim_laudo_med), "dt_fim_laudo_med", "Período de Término");
                    required(m.Fvalor_laudo_med <= 0, "valor_laudo_med", "Valor");
                }
            }
        },
        "");
}

TReturnError TPaymentValidation::validaPagamentoLoteEnvio(TConPagamentosDetalhesLote& AModel,
                                                          TRequestContent& Req,
                                                          IConnection& AConnection) {
    using namespace PaymentValidationDetail;
    return TDocumentFlow::Rules([&](TReturnError& errors) {
        const TKvDadosCompetencia dados = ContextOf(Req);
        // What earlier payments of the lot take of each liquidation.
        std::map<std::pair<int, int>, double> taken;
        EachDated(AModel.FPayments, false, [&](const auto& m, const TMonthYear& current) {
            SentFields(errors, m, TPostedDocuments::Payment, current, AConnection, dados);
            const std::string empenho = N(m.Femp_n_empenho);
            double& before = taken[{m.Femp_n_empenho, m.Fliq_numero}];
            const double saldo = TConPagamentoDAO(AConnection)
                                     .saldoDisponivel(Req, m.Fliq_numero, m.Femp_n_empenho);
            if (saldo - before - m.Fpag_valor < -0.000001)
                errors.add(&m, "emp_n_empenho",
                           "O total liquidado do empenho " + empenho + " já foi pago totalmente.");
            before += m.Fpag_valor;
        });
    });
}

TReturnError TPaymentValidation::validaPagamentoLote(TConPagamentosDetalhesLote& AModel,
                                                     TRequestContent& Req,
                                                     IConnection& AConnection) {
    using namespace PaymentValidationDetail;
    return TDocumentFlow::Rules([&](TReturnError& errors) {
        const TKvDadosCompetencia dados = ContextOf(Req);
        if (!FirstOf(AModel.FPayments))
            errors.add(nullptr, "undefined", "É necessário os itens do pagamento de lote.");
        const TModelBase* lastRow = nullptr;
        std::map<std::pair<int, int>, double> taken;
        EachDated(AModel.FPayments, false, [&](const auto& m, const TMonthYear& current) {
            if (const TModelBase* last = LastOf(m.FfontePagamento).get())
                lastRow = last;
            CheckAmount(errors, m, lastRow);
            Fields(errors, m, kFields, current, AConnection, dados);
            CheckOrder(errors, m);
            // The job completes the payment from its first bank row: without one it cannot.
            if (m.Ffinanceiro.empty() || !m.Ffinanceiro.front())
                errors.add(&m, "cocCodigo",
                           "As informações da Guia Dados Financeiros deve ser informado.");
            if (!m.FfontePagamento.empty() && m.FfontePagamento.front() &&
                m.FfontePagamento.front()->Ftipo == "F" &&
                m.FfontePagamento.front()->Fdesdobramento < 0)
                errors.add(m.FfontePagamento.front().get(), "PagamentoFonte.desdobramento",
                           "O campo Desdobramento da Fonte está em branco.");
            Month(errors, m, current, dados.competencia, "um pagamento");
            // The payable balance less what earlier payments of the lot take of the same
            // liquidation; an update counts its own stored amount back.
            double& before = taken[{m.Femp_n_empenho, m.Fliq_numero}];
            if (Payable(m, Req, AConnection, TPaymentFlow::ActionOf(m)) - before - m.Fpag_valor <
                -0.000001)
                errors.add(&m, "emp_n_empenho",
                           "O total liquidado deste empenho já foi pago totalmente.");
            before += m.Fpag_valor;
        });
    });
}
