#include <stdexcept>
#include <string>

#include "domain/accounting/BookQueueDAO.hpp"
#include "domain/accounting/LibValida.hpp"
#include "domain/restos/ConEmpenhoRestosDAO.hpp"
#include "domain/restos/ConEmpenhoRestosFonteDAO.hpp"
#include "domain/restos_payments/ConPagamentoRestosController.hpp"
#include "domain/restos_payments/ConPagamentoRestosDAO.hpp"
#include "domain/restos_payments/RestosPaymentSave.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"

// The restos payment lot in the job child: every payment completed from its commitment,
// checked, then written with its order, bank row, liquidation and source rows and its
// book-queue row in one transaction, so a failing payment leaves none of the lot.
namespace ConPagamentoRestosLoteDetail {

const std::string kTag = "[TConPagamentoRestosController.pagamentoLotes]";
constexpr int kTabelaPagamento = 18;
constexpr size_t kHistorico = 1500;

using namespace TRestosPaymentSave;

std::string N(int AValue) {
    return std::to_string(AValue);
}

void Log(const std::string& AText) {
    TLibFunctions::PrintLogs(Tlogs{kTag, AText}, Settings().ShowLogs);
}

// The first AChars characters (not bytes) of a UTF-8 text.
std::string FirstChars(const std::string& AText, size_t AChars) {
    size_t pos = 0;
    for (size_t count = 0; pos < AText.size() && count < AChars; ++count) {
        const unsigned char c = static_cast<unsigned char>(AText[pos]);
        pos += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    }
    return AText.substr(0, std::min(pos, AText.size()));
}

template <typename T>
std::shared_ptr<T> FirstOrNew(std::vector<std::shared_ptr<T>>& AItems) {
    for (const auto& item : AItems)
        if (item)
            return item;
    AItems.push_back(std::make_shared<T>());
    return AItems.back();
}

}  // namespace ConPagamentoRestosLoteDetail

void TConPagamentoRestosController::preparaPagamentoRestosLote(
    TRequestContent& Req, TConPagamentoRestosDetalhesLote& AModel, IConnection& AConnection) {
    using namespace ConPagamentoRestosLoteDetail;
    for (const auto& payment : AModel.FconPagamentoRestoLote) {
        if (!payment)
            continue;
        TConPagamentoRestosDetalhe& m = *payment;
        Req.query.clear();
        Req.query["id"] = N(m.Fid_empenho);
        const auto commitments = TConEmpenhoRestosDAO(AConnection).getConEmpenhoRestos(Req);
        const auto commitment =
            commitments && !commitments->Items.empty() ? commitments->Items.front() : nullptr;
        for (int* member : {&m.Fcdeventocontabil, &m.Fcdeventocontabil_anu,
                            &m.Flvr_razao_financeiro, &m.Flvr_razao_fin_anu, &m.Flvr_razao_orc,
                            &m.Flvr_razao_orc_anu, &m.Flvr_razao_ret, &m.Fmes_anulacao,
                            &m.Fnclvr_lcto, &m.Fnclvr_lcto_anu, &m.Fid_lvrdiario})
            *member = kNullInt;
        for (std::string* member : {&m.Fprotocolo, &m.Fprotocolo_anu, &m.Fdata_anulacao,
                                    &m.Fnum_laudo_medicao, &m.Fdt_inicio_laudo_med,
                                    &m.Fdt_fim_laudo_med})
            member->clear();
        m.Fvalor_anulacao = 0;
        m.Fvalor_laudo_med = 0;
        if (commitment) {
            if (TAscii::Trim(m.Fpag_historico).empty())
                m.Fpag_historico = FirstChars(commitment->Femp_historico, kHistorico);
            m.Fdes_codreduzido = commitment->Fdes_codreduzido;
        }
        const auto liquidacao = FirstOrNew(m.FpagamentoLiquidacao);
        liquidacao->Femp_n_empenho = m.Femp_n_empenho;
        liquidacao->Fexe_ano = m.Fexe_ano;
        liquidacao->Femp_ano = m.Femp_ano;
        liquidacao->Fpag_numero = m.Fpag_numero;
        liquidacao->Fliq_numero = m.Fliq_numero;
        liquidacao->Fliq_valor = m.Fpag_valor;
        liquidacao->Fliq_historico = m.Fpag_historico;
        const auto fonte = FirstOrNew(m.FfontePagamento);
        const auto op = FirstOrNew(m.FOp);
        op->Femp_n_numero = m.Femp_n_empenho;
        op->Fexe_ano = m.Fexe_ano;
        op->Femp_ano = m.Femp_ano;
        op->Fop_tipo = 2;

        Req.query.clear();
        Req.query["idEmpenho"] = N(m.Fid_empenho);
        const auto fontes = TConEmpenhoRestosFonteDAO(AConnection).getConEmpenhoFonte(Req);
        if (!fontes || fontes->Items.empty() || !fontes->Items.front())
            continue;
        const TConEmpenhoRestosFonte& f = *fontes->Items.front();
        liquidacao->Fdrgrp_codigo = f.Fdrgrp_codigo;
        liquidacao->Fdresp_codigo = f.Fdresp_codigo;
        liquidacao->Ffonte = f.Ffonte;
        liquidacao->Fiduso = f.Fiduso;
        liquidacao->Fdesdobramento = f.Fdesdobramento;
        liquidacao->Fdestrec_codigo = f.Fdestrec_codigo;
        std::shared_ptr<TConCcLancamentos> banco;
        for (const auto& row : m.Ffinanceiro)
            if (row && !banco)
                banco = row;
        fonte->Fdrgrp_codigo = f.Fdrgrp_codigo;
        fonte->Fdresp_codigo = f.Fdresp_codigo;
        fonte->Ffonte = f.Ffonte;
        fonte->Fiduso = f.Fiduso;
        fonte->Fdesdobramento = f.Fdesdobramento;
        fonte->Fdestrec_codigo = f.Fdestrec_codigo;
        fonte->Ftipo = "F";
        fonte->Fvalor = m.Fpag_valor;
        fonte->Fcod_reduzido = kNullInt;
        fonte->Fanulado = 0;
        fonte->Fcoc_codigo = banco ? banco->Fcoc_codigo : kNullInt;
        fonte->Fid_pagamento = m.Fid;
        fonte->Femp_n_empenho = m.Femp_n_empenho;
        fonte->Fexe_ano = m.Fexe_ano;
        fonte->Femp_ano = m.Femp_ano;
        fonte->Fent_codigo = m.Fent_codigo;
        // The bank row is the one the lot names; without it the lot's checks refuse the payment.
        if (!banco)
            continue;
        banco->Fexe_ano = m.Fexe_ano;
        banco->Fent_codigo = m.Fent_codigo;
        banco->Fdrgrp_codigo = f.Fdrgrp_codigo;
        banco->Fdresp_codigo = f.Fdresp_codigo;
        banco->Ffonte_recursos = f.Ffonte;
        banco->Ffonte_iduso = f.Fiduso;
        banco->Fdesdobramento_fonte = f.Fdesdobramento;
        banco->Fdestrec_codigo = f.Fdestrec_codigo;
        banco->Fccl_valor = m.Fpag_valor;
        banco->Fccl_operacao = "DB";
        banco->Fccl_cheque_impr = 0;
        banco->Fccl_cheque_ticado = 1;
        banco->Fmes_mes = m.Fpag_mes;
        banco->Fccl_dia = m.Fpag_dia;
        banco->Fccl_data = m.Fpag_data;
        banco->Fccl_ticagem_data = m.Fpag_data;
        banco->Fccl_lanc_manual = 0;
    }
}

TReturnError TConPagamentoRestosController::doSaveLote(const TRequestContent& Req,
                                                       TConPagamentoRestosDetalhesLote& AModel,
                                                       IConnection& Aconnection, int& opInicial,
                                                       int& OpFinal) {
    using namespace ConPagamentoRestosLoteDetail;
    TRequestContent snapshot = Req;
    TKvDadosCompetencia dados;
    GetDadosCompetencia(snapshot, dados);
    opInicial = 0;
    OpFinal = 99999;
    TReturnError result = TReturnError::New();
    std::vector<std::shared_ptr<TConPagamentoRestosDetalhe>> payments;
    for (const auto& item : AModel.FconPagamentoRestoLote)
        if (item)
            payments.push_back(item);
    try {
        if (payments.empty())
            throw std::runtime_error("Não enviou do pagamento em lote.");
        // Every payment of the lot is written with the action of the first one.
        const TTipoAcaoGravar action = ActionOf(*payments.front());
        for (const auto& m : payments) {
            // The lot's payments are filed under the job's entity and exercise.
            m->Fent_codigo = dados.entidade;
            m->Fexe_ano = dados.exercicio;
        }
        Log("Adicionando as informações dos lançamentos do pagamento em lote");
        preparaPagamentoRestosLote(snapshot, AModel, Aconnection);
        // The lot checks and spends what its liquidations have left under their locks, as a
        // single payment does, all taken in one order (HoldPaid), so that a lot and another
        // save never wait for each other.
        if (!Aconnection.Starttransaction())
            throw std::runtime_error("Falha ao iniciar a gravação.");
        std::vector<int> changed;
        std::vector<TPaidKey> paid;
        for (const auto& m : payments) {
            if (action == TTipoAcaoGravar::tpPut)
                changed.push_back(m->Fid);
            for (const TPaidKey& key : PaidKeys(*m)) paid.push_back(key);
        }
        HoldPaid(Aconnection, changed, {});
        for (const int id : changed)
            for (const TPaidKey& key : StoredPaidKeys(Aconnection, id)) paid.push_back(key);
        HoldPaid(Aconnection, {}, paid);
        Log("Validação dos lançamentos lançamentos do pagamento em lote");
        snapshot.query = Req.query;
        result = validaPagamentoRestosLote(AModel, Aconnection, snapshot);
        SetContextQuery(snapshot, *payments.front());
        if (!result.status) {
            Rollback(Aconnection);
            return result;
        }
        const std::string today = FormatDateTime("dd/mm/yyyy", TDateTime::Now());
        Log("Iniciando os lançamentos do pagamento em lote");
        TConPagamentoRestosDAO dao(Aconnection);
        TConNclistaGeracaoDAO queue(&Aconnection);
        for (const auto& payment : payments) {
            TConPagamentoRestosDetalhe& m = *payment;
            m.Ftipo_pagamento = "Pagamento em Lote " + today;
            dao.AppendEditRecordLote(m, action, snapshot);
            const int opNumero = SaveOrder(m, snapshot, Aconnection, true);
            if (opInicial == 0)
                opInicial = opNumero;
            OpFinal = opNumero;
            SaveBankRows(m,
                         "Pag. Resto nº " + N(m.Femp_n_empenho) + "/" + N(m.Femp_ano) +
                             " - parc. nº " + N(m.Fpag_numero) + " - OP nº " + N(opNumero),
                         snapshot, Aconnection);
            SaveLiquidations(m, Aconnection);
            SaveSources(m, true, Aconnection);
            queue.getInserir_livros_tela(dados.exercicio, dados.entidade, dados.idusuario,
                                         dados.user, snapshot, m.Fpag_mes, m.Fpag_data,
                                         kTabelaPagamento,
                                         " AND a.emp_n_empenho = " + N(m.Femp_n_empenho) +
                                             " and a.pag_numero = " + N(m.Fpag_numero) +
                                             " and a.emp_ano = " + N(m.Femp_ano),
                                         "", m.Fent_codigo, "");
        }
        // The month's book-generation request of the last payment, in the same transaction.
        const TConPagamentoRestosDetalhe& last = *payments.back();
        result.messageSucesso = TLibValida::Gerar_livros_balanco(
            last.Fpag_data, kTabelaPagamento, PaymentFilter(last), "", last.Fpag_valor,
            dados.entidade, "", snapshot, &Aconnection, dados.exercicio, dados.entidade,
            dados.idusuario, dados.user, false);
        Log("Lançando registros na contabilização dos pagamentos em lote");
        if (!Aconnection.CommitTransaction())
            throw std::runtime_error("Falha ao confirmar a gravação.");
    } catch (const std::exception& e) {
        Rollback(Aconnection);
        throw std::runtime_error(e.what());
    }
    return result;
}
