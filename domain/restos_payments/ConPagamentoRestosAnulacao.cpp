#include <stdexcept>
#include <string>
#include <utility>

#include "domain/accounting/BookQueueDAO.hpp"
#include "domain/accounting/LibValida.hpp"
#include "domain/restos/ConLiquidacaoResAnulFonteDAO.hpp"
#include "domain/restos/ConLiquidacaoRestosDAO.hpp"
#include "domain/restos/ConLiquidacaoRestosAnulDAO.hpp"
#include "domain/restos/ConLiquidacaoRestosFonteDAO.hpp"
#include "domain/restos_payments/ConPagamentoRestosController.hpp"
#include "domain/restos_payments/ConPagamentoRestosDAO.hpp"
#include "domain/restos_payments/ConPagamentoRestosFonteDAO.hpp"
#include "domain/restos_payments/ConPagamentoRestosLiquidacaoDAO.hpp"
#include "domain/restos_payments/RestosPaymentSave.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

// The annulment of a restos payment: written into the payment row, its source and liquidation
// rows and, for a retention payment, automatic annulments ("P") of the liquidations it paid;
// its removal clears all of that again. Each runs in one transaction with its book-queue rows.
namespace ConPagamentoRestosAnulacaoDetail {

const std::string kSaveFailure = "Não foi possível salvar o pagamento";
const std::string kNaoEncontrada = "Anulação de Pagamento de Restos não encontrada.";
// Posting codes: the annulment, its budget and extra-budget withholdings' annulments and the
// automatic annulments of restos liquidations.
constexpr int kTabelaAnulacao = 28;
constexpr int kTabelaReceitaAnulacao = 9;
constexpr int kTabelaReceitaExtraAnulacao = 29;
constexpr int kTabelaAnulacaoLiquidacao = 34;
constexpr size_t kMotivo = 500;

using namespace TRestosPaymentSave;

std::string N(int AValue) {
    return std::to_string(AValue);
}

TKvDadosCompetencia Context(TRequestRef Req) {
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    return dados;
}

int NumberOf(const TJson& AObject, const char* ACamel, const char* ASnake) {
    for (const char* name : {ACamel, ASnake}) {
        const auto it = AObject.find(name);
        if (it != AObject.end() && it->is_number_integer())
            return it->get<int>();
    }
    return kNullInt;
}

std::string TextOf(const TJson& AObject, const char* ACamel, const char* ASnake) {
    for (const char* name : {ACamel, ASnake}) {
        const auto it = AObject.find(name);
        if (it != AObject.end() && it->is_string())
            return it->get<std::string>();
    }
    return {};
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

int DayOf(const std::string& ADate) {
    const auto date = TryStrToDate(TAscii::Trim(ADate));
    return date ? date->Decode().Day : kNullInt;
}

int MonthOf(const std::string& ADate) {
    const auto date = TryStrToDate(TAscii::Trim(ADate));
    return date ? date->Decode().Month : 0;
}

std::string LiquidationFilter(const TConPagamentoRestos& m, int ALiqNumero, int ALanuCodigo) {
    return " and a.emp_n_empenho = " + N(m.Femp_n_empenho) + " and a.liq_numero = " +
           N(ALiqNumero) + " and a.EMP_ANO = " + N(m.Femp_ano) + " and a.lanu_codigo = " +
           N(ALanuCodigo);
}

std::string AnnulmentFilter(const TConPagamentoRestos& m) {
    return " and a.emp_n_empenho = " + N(m.Femp_n_empenho) + " and a.pag_numero = " +
           N(m.Fpag_numero);
}

// The stored payment's keys and value over the body's: the annulment writes only the rows of
// the payment it names, and is bounded by what was paid.
void TakeStored(TConPagamentoRestosDetalhe& m, const TConPagamentoRestos& AStored) {
    m.Fid_empenho = AStored.Fid_empenho;
    m.Femp_n_empenho = AStored.Femp_n_empenho;
    m.Femp_ano = AStored.Femp_ano;
    m.Fexe_ano = AStored.Fexe_ano;
    m.Fent_codigo = AStored.Fent_codigo;
    m.Fpag_numero = AStored.Fpag_numero;
    m.Fpag_valor = AStored.Fpag_valor;
    m.Fnclvr_lcto = AStored.Fnclvr_lcto;
}

}  // namespace ConPagamentoRestosAnulacaoDetail

void TConPagamentoRestosController::anulaLiquidacoesPagamentoRestos(
    TConPagamentoRestosDetalhe& AModel, IConnection& AConnection, THorseRequest& Req) {
    using namespace ConPagamentoRestosAnulacaoDetail;
    TConPagamentoRestosDetalhe& m = AModel;
    const TKvDadosCompetencia dados = Context(Req);
    TRequestContent snapshot(&Req);
    TConNclistaGeracaoDAO queue(&AConnection);
    for (const auto& row : m.FpagamentoLiquidacao) {
        if (!row)
            continue;
        // The restos liquidation paid, of the payment's commitment.
        Req.Query = {{"liqNumero", N(row->Fliq_numero)},
                     {"empNEmpenho", N(m.Femp_n_empenho)},
                     {"empAno", N(m.Femp_ano)},
                     {"idEmpenho", N(m.Fid_empenho)}};
        const auto liquidacoes = TConLiquidacaoRestosDAO(AConnection).getConLiquidacaoRestos(Req);
        const int idLiquidacao = liquidacoes && !liquidacoes->Items.empty() &&
                                         liquidacoes->Items.front()
                                     ? liquidacoes->Items.front()->Fid
                                     : kNullInt;
        if (idLiquidacao == kNullInt)
            throw std::runtime_error("Liquidação de restos " + N(row->Fliq_numero) +
                                     " não localizada.");
        TConLiquidacaoRestosAnul anulacao;
        anulacao.Flanu_codigo = 0;
        anulacao.Fliq_numero = row->Fliq_numero;
        anulacao.Femp_n_empenho = m.Femp_n_empenho;
        anulacao.Fexe_ano = m.Fexe_ano;
        anulacao.Femp_ano = m.Femp_ano;
        anulacao.Fent_codigo = m.Fent_codigo;
        anulacao.Flanu_mes = m.Fmes_anulacao;
        anulacao.Flanu_dia = DayOf(m.Fdata_anulacao);
        anulacao.Flanu_data = m.Fdata_anulacao;
        anulacao.Flanu_valor = row->Fliq_valor_anulado;
        anulacao.Fusuario = m.Fusuario;
        anulacao.Fid_liquidacao = idLiquidacao;
        anulacao.Fanulacao_automatica = "P";
        anulacao.Fliq_motivo = FirstChars(m.Fobs_cancelamento, kMotivo);
        TConLiquidacaoRestosAnulDAO(AConnection)
            .AppendEditRecord(anulacao, TTipoAcaoGravar::tpPost, snapshot);

        Req.Query = {{"idLiquidacao", N(idLiquidacao)}};
        const auto fontes = TConLiquidacaoRestosFonteDAO(AConnection).getConLiquidacaoRestosFontes(Req);
        if (!fontes || fontes->Items.empty() || !fontes->Items.front())
            throw std::runtime_error("Fonte da liquidação de restos " + N(row->Fliq_numero) +
                                     " não localizada.");
        const TConLiquidacaoRestosFonte& f = *fontes->Items.front();
        TConLiquidacaoResAnulFonte fonte;
        fonte.Ffonte = f.Ffonte;
        fonte.Fiduso = f.Fiduso;
        fonte.Fdesdobramento = f.Fdesdobramento;
        fonte.Fdestrec_codigo = f.Fdestrec_codigo;
        fonte.Fdresp_codigo = f.Fdresp_codigo;
        fonte.Fdrgrp_codigo = f.Fdrgrp_codigo;
        fonte.Fid_liquidacaoanul = anulacao.Fid;
        fonte.Flanu_codigo = anulacao.Flanu_codigo;
        fonte.Fliq_numero = row->Fliq_numero;
        fonte.Femp_n_empenho = m.Femp_n_empenho;
        fonte.Fexe_ano = m.Fexe_ano;
        fonte.Femp_ano = m.Femp_ano;
        fonte.Fent_codigo = m.Fent_codigo;
        fonte.Fvalor_anulacao = row->Fliq_valor_anulado;
        TConLiquidacaoResAnulFonteDAO(AConnection).AppendEditRecord(fonte, TTipoAcaoGravar::tpPost);

        SetContextQuery(snapshot, m);
        queue.getInserir_livros_tela(dados.exercicio, dados.entidade, dados.idusuario, dados.user,
                                     snapshot, MonthOf(m.Fdata_anulacao), m.Fdata_anulacao,
                                     kTabelaAnulacaoLiquidacao,
                                     LiquidationFilter(m, row->Fliq_numero, anulacao.Flanu_codigo),
                                     "", m.Fent_codigo, "");
    }
}

TReturnError TConPagamentoRestosController::doSaveAnul(THorseRequest& Req,
                                                       TConPagamentoRestosDetalhe& AModel,
                                                       IConnection& AConnection) {
    using namespace ConPagamentoRestosAnulacaoDetail;
    TConPagamentoRestosDetalhe& m = AModel;
    const TKvDadosCompetencia dados = Context(Req);
    TConPagamentoRestosDAO dao(AConnection);
    const auto missing = [&m] {
        TReturnError errors = TReturnError::New();
        errors.add(&m, "id", "Pagamento de Restos não encontrado.");
        errors.status = false;
        return errors;
    };
    if (m.Fid == kNullInt || m.Fid <= 0)
        return missing();
    // The payment is read, checked and annulled under its lock, and under those of the
    // liquidations its annulment gives back to (their rows follow what was paid of them), in
    // the save's transaction: an annulment that waited writes over the other one.
    if (!AConnection.Starttransaction())
        throw std::runtime_error("Falha ao iniciar a gravação.");
    HoldPaid(AConnection, {m.Fid}, {});
    HoldPaid(AConnection, {}, StoredPaidKeys(AConnection, m.Fid));
    const auto stored = dao.getStoredPayment(Req, m.Fid);
    if (!stored) {
        Rollback(AConnection);
        return missing();
    }
    TakeStored(m, *stored);
    const TTipoAcaoGravar action = TTipoAcaoGravar::tpPut;
    TReturnError errors = validaAnulacaoPagamentoRestos(m, AConnection, action, Req);
    // Consignments retained on the payment that an extra-budget payment still holds, found
    // through the payment's order.
    int movimento = kNullInt;
    std::string conta;
    if (dao.ConsignacaoVinculada(Req, m.Fid, movimento, conta)) {
        std::shared_ptr<TConPagamentoRestosFonte> first;
        for (const auto& row : m.FfontePagamento)
            if (row && !first)
                first = row;
        errors.add(first.get(), "tce_codigo",
                   " A consignação extra orçamentária da conta nº " + conta +
                       " está vinculada ao pagamento extra orçamentário nº " + N(movimento) + ".");
        errors.status = false;
    }
    if (!errors.status) {
        Rollback(AConnection);
        return errors;
    }
    TRequestContent snapshot(&Req);
    try {
        dao.AppendEditRecordAnul(m, action, snapshot);
        TConPagamentoRestosFonteDAO fontes(AConnection);
        for (const auto& row : m.FfontePagamento) {
            if (!row)
                continue;
            row->Femp_ano = m.Femp_ano;
            row->Femp_n_empenho = m.Femp_n_empenho;
            row->Fexe_ano = m.Fexe_ano;
            row->Fent_codigo = m.Fent_codigo;
            row->Fpag_numero = m.Fpag_numero;
            row->Fid_pagamento = m.Fid;
            fontes.AppendEditRecordAnul(*row, action);
        }
        TConPagamentoRestosLiquidacaoDAO liquidacoes(AConnection);
        for (const auto& row : m.FpagamentoLiquidacao) {
            if (!row)
                continue;
            row->Femp_ano = m.Femp_ano;
            row->Femp_n_empenho = m.Femp_n_empenho;
            row->Fexe_ano = m.Fexe_ano;
            row->Fent_codigo = m.Fent_codigo;
            row->Fpag_numero = m.Fpag_numero;
            row->Fid_pagamento = m.Fid;
            row->Fid_empenho = m.Fid_empenho;
            liquidacoes.AppendEditRecordAnul(*row, action);
        }
        SetContextQuery(snapshot, m);
        TConNclistaGeracaoDAO queue(&AConnection);
        if (m.Fpag_numero != kNullInt && m.Fpag_numero < 0) {
            // A new annulment of a retention payment replaces the automatic annulments of the
            // one before: the liquidations it paid are annulled by what it annuls now.
            for (const auto& [liquidacao, lanuCodigo] : dao.ExcluiAnulacoesAutomaticas(m))
                queue.getInserir_livros_tela(
                    dados.exercicio, dados.entidade, dados.idusuario, dados.user, snapshot,
                    MonthOf(m.Fdata_anulacao), m.Fdata_anulacao, kTabelaAnulacaoLiquidacao,
                    LiquidationFilter(m, liquidacao, lanuCodigo), "", m.Fent_codigo, "");
            anulaLiquidacoesPagamentoRestos(m, AConnection, Req);
        }
        // The book queue in the same transaction.
        for (const TJson& entry : m.FretencaoOrcamentaria)
            queue.getInserir_livros_tela(m.Fexe_ano, m.Fent_codigo, dados.idusuario, dados.user,
                                         snapshot, NumberOf(entry, "mesMes", "mes_mes"),
                                         TextOf(entry, "recData", "rec_data"),
                                         kTabelaReceitaAnulacao,
                                         " AND a.rec_nlanc = " +
                                             N(NumberOf(entry, "recNlanc", "rec_nlanc")),
                                         "", NumberOf(entry, "entCodigo", "ent_codigo"), "");
        for (const TJson& receipt : m.FretencaoExtraOrcamentaria)
            queue.getInserir_livros_tela(dados.exercicio, dados.entidade, dados.idusuario,
                                         dados.user, snapshot, NumberOf(receipt, "movMes", "mov_mes"),
                                         TextOf(receipt, "movData", "mov_data"),
                                         kTabelaReceitaExtraAnulacao,
                                         " AND a.mov_nlanc = " +
                                             N(NumberOf(receipt, "movNlanc", "mov_nlanc")),
                                         "", NumberOf(receipt, "entCodigo", "ent_codigo"), "");
        errors.messageSucesso = TLibValida::Gerar_livros_balanco(
            m.Fdata_anulacao, kTabelaAnulacao, AnnulmentFilter(m), "", m.Fpag_valor, m.Fent_codigo,
            m.Fnclvr_lcto != kNullInt && m.Fnclvr_lcto >= 1 ? N(m.Fnclvr_lcto) : std::string(),
            snapshot, &AConnection, dados.exercicio, dados.entidade, dados.idusuario, dados.user,
            false);
        if (!AConnection.CommitTransaction())
            throw std::runtime_error("Falha ao confirmar a gravação.");
    } catch (const std::exception& e) {
        Rollback(AConnection);
        throw std::runtime_error(e.what());
    }
    return errors;
}

void TConPagamentoRestosController::doInsertUpdateAnul(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConPagamentoRestosAnulacaoDetail;
    const TKvDadosCompetencia dados = Context(Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto model = TConPagamentoRestosDetalhe::FromJson(*body);
    model->Fent_codigo = dados.entidade;
    model->Fexe_ano = dados.exercicio;
    const TReturnError saved = doSaveAnul(Req, *model, *connection);
    if (!saved.status)
        return TResourceHandler::AnswerValidation(Res, saved);
    TJson answer = model->Marshal();
    if (!TAscii::Trim(saved.messageSucesso).empty()) {
        const TJson parsed = TJsonText::Parse(saved.messageSucesso);
        if (parsed.is_object())
            answer["processoContabilizacao"] = parsed;
    }
    const TJsonData data(std::move(answer));
    TResourceHandler::AnswerModel(Req, Res, &data);
}

void TConPagamentoRestosController::doDeleteRecordAnul(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConPagamentoRestosAnulacaoDetail;
    const TKvDadosCompetencia dados = Context(Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    IConnection& c = *connection;
    const int id = TResourceHandler::IntParam(Req, "id", "anulação de pagamento de restos");
    TConPagamentoRestosDAO dao(c);
    // What the annulment gave back to the liquidations is paid again: it is checked and taken
    // under the payment's lock and theirs, in the delete's transaction.
    if (!c.Starttransaction())
        throw std::runtime_error("Falha ao iniciar a gravação.");
    HoldPaid(c, {id}, {});
    HoldPaid(c, {}, StoredPaidKeys(c, id));
    // The checks come first, as for the payment's delete: an annulment that is not there has
    // no date in the exercise or month, and is refused with those entries.
    const TReturnError errors = dao.ValidaExclusaoAnul(Req, id);
    if (!errors.status) {
        Rollback(c);
        return TResourceHandler::AnswerValidation(Res, errors);
    }
    // Only an annulled payment of the request's entity and exercise has an annulment to remove.
    const auto stored = dao.getStoredPayment(Req, id);
    if (!stored || TAscii::Trim(stored->Fdata_anulacao).empty()) {
        Rollback(c);
        return TResourceHandler::AnswerError(Res, kNaoEncontrada, 200);
    }
    const TConPagamentoRestos& p = *stored;
    TRequestContent snapshot(&Req);
    try {
        TConNclistaGeracaoDAO queue(&c);
        SetContextQuery(snapshot, p);
        if (p.Fpag_numero != kNullInt && p.Fpag_numero < 0)
            for (const auto& [liquidacao, lanuCodigo] : dao.ExcluiAnulacoesAutomaticas(p))
                queue.getInserir_livros_tela(dados.exercicio, dados.entidade, dados.idusuario,
                                             dados.user, snapshot, MonthOf(p.Fdata_anulacao),
                                             p.Fdata_anulacao, kTabelaAnulacaoLiquidacao,
                                             LiquidationFilter(p, liquidacao, lanuCodigo), "",
                                             p.Fent_codigo, "");
        if (!dao.DeleteRecordByIdAnul(Req, id))
            throw std::runtime_error(kNaoEncontrada);
        dao.LimpaValoresAnulados(id);
        TLibValida::Gerar_livros_balanco(
            p.Fdata_anulacao, kTabelaAnulacao, AnnulmentFilter(p), "", p.Fpag_valor, p.Fent_codigo,
            p.Fnclvr_lcto != kNullInt && p.Fnclvr_lcto >= 1 ? N(p.Fnclvr_lcto) : std::string(),
            snapshot, &c, dados.exercicio, dados.entidade, dados.idusuario, dados.user, false);
        if (!c.CommitTransaction())
            throw std::runtime_error("Falha ao confirmar a gravação.");
    } catch (const std::exception&) {
        Rollback(c);
        throw;
    }
    Res.Status(200).Send(
        TReturnDefault::getReturn(true, "Anulação de Pagamento de Restos excluída.", ""));
}
