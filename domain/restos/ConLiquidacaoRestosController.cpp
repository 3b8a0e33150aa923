#include "domain/restos/ConLiquidacaoRestosController.hpp"
#include "domain/restos/ConLiquidacaoRestosValidacao.hpp"

#include <functional>
#include <stdexcept>
#include <string>

#include "domain/budget/TboDespesaDAO.hpp"
#include "domain/commitments/ChangeFloor.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/LiquidationFrame.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/document_flow/RequisitionNotice.hpp"
#include "domain/restos/ConLiquidacaoRestosDAO.hpp"
#include "domain/restos/ConLiquidacaoRestosFaturaDAO.hpp"
#include "domain/restos/ConLiquidacaoRestosFonteDAO.hpp"
#include "domain/restos/ConLiquidacaoRestosItensDAO.hpp"
#include "domain/restos/ConLiquidacaoRestosMedicaoDAO.hpp"
#include "domain/restos/ConLiquidacaoRestosReinfDAO.hpp"
#include "domain/restos/ConLiquidacaoRestosReqDAO.hpp"
#include "domain/restos/ConLiquidacaoRestosReqItemDAO.hpp"
#include "domain/restos/ConNotaFiscalRestosDAO.hpp"
#include "domain/restos/ConNotaFiscalRestosServicoDAO.hpp"
#include "domain/restos/ConNotaRestosServProcAdDAO.hpp"
#include "domain/restos/ConNotaRestosServProcPrDAO.hpp"
#include "domain/restos/RestosLiquidationLaterCalls.hpp"
#include "domain/revenue/ConLancMovExtraReceitaDAO.hpp"
#include "domain/revenue/ConLancReceitaDAO.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/Json.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConLiquidacaoRestosControllerDetail {

const std::string kTag = "TConLiquidacaoRestosController";
const std::string kNoBody = "Não foi possível salvar a liquidação de restos";
const std::string kSaveFailure = "Não foi possível salvar a liquidação";
const std::string kDeleteFailure = "Falha ao excluir a  Liquidação de Restos.";
const std::string kNotFound = "Liquidação de restos não encontrada.";
// Posting codes: the liquidation and its retention payments.
constexpr int kTabelaLiquidacaoRestos = 17;
constexpr int kTabelaPagamentoRestos = 18;

using TDocumentFlow::N;
using namespace TLiquidationFrame;

// The liquidation's commitment must be a restos commitment of the request's entity and
// exercise, with the number and year the body gives.
void RequireCommitment(const TConLiquidacaoRestos& AModel, IConnection& AConnection) {
    if (!TDocumentFlow::FirstRow(
            AConnection,
            "SELECT ID FROM CON_EMPENHO_RESTOS WHERE ID = :ID AND EMP_N_EMPENHO = :EMP"
            " AND EMP_ANO = :ANO AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
            {{"ID", TFieldValue::IntegerOrNull(AModel.Fid_empenho)},
             {"EMP", TFieldValue::IntegerOrNull(AModel.Femp_n_empenho)},
             {"ANO", TFieldValue::IntegerOrNull(AModel.Femp_ano)},
             {"ENT", AModel.Fent_codigo},
             {"EXE", AModel.Fexe_ano}}))
        throw std::runtime_error("Empenho de restos não localizado.");
}

const std::string kNoticeTag = "[TConLiquidacaoRestosController.enviaRequisicoes]";

// Tells the procurement server (system 8) which liquidation used each requisition of the saved
// liquidation AModel (saved with them, so that they hold its keys); nothing without one. A
// refusal (status other than 200 and 201) raises its answer text.
void enviaRequisicoes(const TConLiquidacaoRestosDetalhe& AModel, IConnection& AConnection,
                      TRequestContent& ASnapshot) {
    TJson rows = TJson::array();
    for (const auto& requisicao : AModel.FrequisicaoDetalheArray)
        if (requisicao)
            rows.push_back(TRequisitionNotice::Row(
                requisicao->Fcdrequisicao, AModel.Fexe_ano, AModel.Femp_n_empenho, AModel.Femp_ano,
                AModel.Fent_codigo, AModel.Fliq_numero, AModel.Fliq_data));
    if (rows.empty())
        return;
    const TKvDadosCompetencia dados = ContextOf(ASnapshot);
    TRequisitionNotice::Send(rows, dados, dados.entidade, AConnection, ASnapshot, kNoticeTag);
}

// The same for the requisitions stored with liquidation AId, with an empty date: they are free
// again. Read now and sent when the result is called (a delete removes the requisitions before
// it sends); empty when there is none.
std::function<void()> PrepareRelease(int AId, IConnection& AConnection, THorseRequest& Req) {
    if (AId <= 0)
        return {};
    auto stored = TDocumentFlow::Opened(
        AConnection,
        "SELECT CDREQUISICAO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO"
        " FROM CON_LIQUIDACAO_RESTOS_REQ WHERE ID_LIQUIDACAO = :ID ORDER BY ID",
        {{"ID", AId}});
    TClientDataSet& data = stored->DataSet();
    if (data.IsEmpty())
        return {};
    TJson rows = TJson::array();
    for (data.First(); !data.Eof(); data.Next()) {
        const auto value = [&](const char* AName) {
            return TEmpRecords::IntOf(data.ValueByName(AName));
        };
        rows.push_back(TRequisitionNotice::Row(value("CDREQUISICAO"), value("EXE_ANO"),
                                               value("EMP_N_EMPENHO"), value("EMP_ANO"),
                                               value("ENT_CODIGO"), value("LIQ_NUMERO"), ""));
    }
    const TKvDadosCompetencia dados = ContextOf(Req);
    return [&AConnection, &Req, dados, rows = std::move(rows)] {
        TRequisitionNotice::Send(rows, dados, dados.entidade, AConnection, Req, kNoticeTag);
    };
}

// The invoices of liquidation AId with their service rows and those rows' processes.
void RemoveInvoices(int AId, IConnection& AConnection, THorseRequest& Req) {
    TConNotaFiscalRestosServicoDAO servicos(AConnection);
    TConNotaRestosServProcPrDAO principais(AConnection);
    TConNotaRestosServProcAdDAO adicionais(AConnection);
    TConNotaFiscalRestosDAO notas(AConnection);
    for (const auto& nota : ItemsOf(notas.getNotaFiscal(Req, {{"idLiquidacao", N(AId)}}))) {
        if (!nota)
            continue;
        for (const auto& servico :
             ItemsOf(servicos.getNotaFiscalRestosServico(Req, {{"idNotafiscal", N(nota->Fid)}}))) {
            if (!servico)
                continue;
            principais.DeleteRecordsOfService(servico->Fid);
            adicionais.DeleteRecordsOfService(servico->Fid);
            servicos.DeleteRecordById(servico->Fid, Req);
        }
    }
    notas.DeleteRecordById(AId);
}

// The parts every save writes, after the liquidation's own row.
void gravaPartes(TConLiquidacaoRestosDetalhe& AModel, IConnection& AConnection,
                 THorseRequest& Req) {
    SaveParts<TConLiquidacaoRestosFonteDAO>(AModel.FliquidacaoRestosFonte, AModel, AConnection);
    SaveParts<TConLiquidacaoRestosReinfDAO>(AModel.FliquidacaoRestosReinf, AModel, AConnection);
    // The stored invoices (with their service rows) are replaced by the received ones.
    RemoveInvoices(AModel.Fid, AConnection, Req);
    TConNotaFiscalRestosDAO notas(AConnection);
    TConNotaFiscalRestosServicoDAO servicos(AConnection);
    TConNotaRestosServProcPrDAO principais(AConnection);
    TConNotaRestosServProcAdDAO adicionais(AConnection);
    SaveEach(AModel.FnotaFiscalRestos, AModel,
             [&](TConNotaFiscalRestosDetalhe& ANota, TTipoAcaoGravar AAction) {
                 notas.AppendEditRecord(ANota, AAction, Req);
                 // Its service rows, each with its processes, linked to what was saved.
                 SaveServices(
                     ANota,
                     [&](auto& AServico) {
                         servicos.AppendEditRecord(AServico, ActionOf(AServico), Req);
                     },
                     [&](auto& AItem, TTipoAcaoGravar AItemAction) {
                         principais.AppendEditRecord(AItem, AItemAction, Req);
                     },
                     [&](auto& AItem, TTipoAcaoGravar AItemAction) {
                         adicionais.AppendEditRecord(AItem, AItemAction, Req);
                     });
             });
    SaveParts<TConLiquidacaoRestosMedicaoDAO>(AModel.Fmedicao, AModel, AConnection);
    SaveParts<TConLiquidacaoRestosItensDAO>(AModel.FliquidacaoRestosItens, AModel, AConnection,
                                            Req);
}

// The month's queue rows of the documents the save touched and the posting of the liquidation
// (code 17); the book-generation request, empty for exercises without books.
std::string QueueAndPost(TConLiquidacaoRestosDetalhe& m, TDocumentFlow::TRun& run) {
    TBookQueue queue(run.Connection, run.Snapshot, run.Dados);
    queue.Add(m.Fliq_mes, m.Fliq_data, kTabelaPagamentoRestos,
              {.Chaves = {{TBookColumn::EmpNEmpenho, m.Femp_n_empenho},
                          {TBookColumn::EmpAno, m.Femp_ano}},
               .PagamentosRetencao = true},
              m.Fent_codigo);
    for (const auto& receita : m.Freceita_orcamentaria)
        if (receita)
            queue.AddRevenue(receita->Fmes_mes, receita->Frec_data, receita->Frec_nlanc,
                             receita->Fent_codigo);
    for (const auto& receita : m.Freceita_extra)
        if (receita)
            queue.AddReceipt(receita->Fmov_mes, receita->Fmov_data, receita->Fmov_nlanc,
                             receita->Fent_codigo);
    return queue.Post(m.Fliq_data, kTabelaLiquidacaoRestos,
                      {.Chaves = {{TBookColumn::EmpNEmpenho, m.Femp_n_empenho},
                                  {TBookColumn::LiqNumero, m.Fliq_numero},
                                  {TBookColumn::EmpAno, m.Femp_ano}}},
                      m.Fliq_valor, m.Fnclvr_lcto);
}

// The restos liquidation on the document frame: held by its commitment (and, a change, by
// itself, which payments hold), written with its parts, withholdings and requisitions (a new
// one) and its bills, queued and posted (code 17).
const TDocumentFlow::TSave<TConLiquidacaoRestosDetalhe> kSave{
    .Tag = kTag,
    .SaveFailure = kNoBody,
    .File = FileUnderRequest<TConLiquidacaoRestosDetalhe>,
    .Action = ActionByNumber<TConLiquidacaoRestosDetalhe>,
    // What the commitment has left to liquidate is checked and taken under its lock, in the
    // save's transaction; a change also holds its own liquidation, which payments hold.
    .Owner = &TBalanceOwners::RestosCommitment,
    .Key = [](const TConLiquidacaoRestosDetalhe& m) -> std::vector<TFieldValue> {
        return {TFieldValue(m.Femp_n_empenho), TFieldValue(m.Femp_ano), TFieldValue(m.Fexe_ano),
                TFieldValue(m.Fent_codigo)};
    },
    .Hold =
        [](const TConLiquidacaoRestosDetalhe& m, TDocumentFlow::TRun& run) {
            if (run.Action == TTipoAcaoGravar::tpPut)
                TBalanceLock::Hold(
                    run.Connection, TBalanceOwners::RestosLiquidation,
                    {TFieldValue(m.Femp_n_empenho), TFieldValue(m.Fliq_numero),
                     TFieldValue(m.Femp_ano), TFieldValue(m.Fexe_ano), TFieldValue(m.Fent_codigo)});
        },
    .Validate =
        [](TConLiquidacaoRestosDetalhe& m, TReturnError& errors, TDocumentFlow::TRun& run) {
            TConLiquidacaoRestosDAO dao(run.Connection);
            TConLiquidacaoRestosValidacao::validaLiquidacaoRestos(m, dao, errors, run.Req,
                                                                   run.Action, run.Connection);
            // A change never below what its payments and annulments took.
            if (run.Action != TTipoAcaoGravar::tpPut)
                return;
            const std::string below = TChangeFloor::Refusal(
                m.Fliq_valor,
                TChangeFloor::OfRestosLiquidation(run.Connection, m.Fexe_ano, m.Fent_codigo,
                                                  m.Femp_n_empenho, m.Femp_ano, m.Fliq_numero));
            if (!below.empty()) {
                errors.add(&m, "liq_valor", below);
                errors.status = false;
            }
        },
    .Write =
        [](TConLiquidacaoRestosDetalhe& m, TDocumentFlow::TRun& run) {
            FirstSource(m, m.FliquidacaoRestosFonte, "O campo Fonte da Liquidação está em branco.");
            RequireCommitment(m, run.Connection);
            TConLiquidacaoRestosDAO(run.Connection).AppendEditRecord(m, run.Action, run.Snapshot);
            gravaPartes(m, run.Connection, run.Req);
            if (run.Action == TTipoAcaoGravar::tpPost) {
                // Never a liquidation with withholdings stored without its withholding
                // documents: while they cannot be written the save fails and nothing stays.
                if (m.TemRetencoes())
                    TRestosLiquidationLaterCalls::GeraRetencoes(m, run.Req, run.Snapshot,
                                                                run.Connection);
                SaveRequisitions<TConLiquidacaoRestosReqDAO, TConLiquidacaoRestosReqItemDAO>(
                    m.FrequisicaoDetalheArray,
                    &TConLiquidacaoRestosReqDetalhe::FconLiquidacaoRestosReqItemArray, m,
                    run.Connection);
            }
            SaveBills<TConLiquidacaoRestosFaturaDAO>(m.FboletoFaturas, m, run.Connection);
        },
    .Post = QueueAndPost,
    // The procurement server cannot be told to forget: it hears of the requisitions last, when
    // nothing but the commit is left.
    .Last =
        [](TConLiquidacaoRestosDetalhe& m, TDocumentFlow::TRun& run) {
            if (run.Action == TTipoAcaoGravar::tpPost)
                enviaRequisicoes(m, run.Connection, run.Snapshot);
        },
};

void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    TDocumentFlow::Save(kSave, Req, Res);
}

// The delete on the document frame; its checks also refuse a liquidation outside the request's
// entity and exercise (it has no date).
const TDocumentFlow::TDelete kDelete{
    .IdName = "liquidação de restos",
    .NotFound = kNotFound,
    .Deleted = "Liquidação de restos excluída.",
    .Check = [](THorseRequest& Req, IConnection& c,
                int id) { return TConLiquidacaoRestosDAO(c).VerificaExclusaoLiquidacao(Req, id); },
    // Held as its payments hold it, by its restos commitment (whose balances it changes and
    // which every restos save holds first): one saved meanwhile is seen by the checks.
    .Owner = &TBalanceOwners::RestosCommitment,
    .Key = [](THorseRequest&, IConnection& c, int id) {
        return TBalanceLock::KeyOfId(c, TBalanceOwners::RestosCommitment, id,
                                     "CON_LIQUIDACAO_RESTOS");
    },
    .Rows =
        [](THorseRequest& Req, IConnection& c, int id) {
            TConLiquidacaoRestosDAO dao(c);
            TRequestContent snapshot(&Req);
            const auto stored = dao.getConLiquidacaoRestos(snapshot, {{"id", N(id)}});
            TConLiquidacaoRestosFonteDAO(c).DeleteRecordById(id);
            RemoveInvoices(id, c, Req);
            TConLiquidacaoRestosMedicaoDAO(c).DeleteRecordById(id);
            TConLiquidacaoRestosItensDAO(c).DeleteRecordById(id);
            TConLiquidacaoRestosReinfDAO(c).DeleteRecord(id);
            TConLiquidacaoRestosFaturaDAO(c).DeleteRecordByIdMaster(id);
            // The withholding documents belong to the restos payments, which remove them.
            for (const auto& liquidacao : ItemsOf(stored))
                if (liquidacao)
                    TRestosLiquidationLaterCalls::ExcluiRetencoes(*liquidacao, snapshot, c);
            if (!dao.DeleteRecordById(id, Req))
                return false;
            // The requisitions go with their items, after the procurement server has heard
            // they are free; it hears it last, when nothing but the commit is left.
            const auto release = PrepareRelease(id, c, Req);
            TConLiquidacaoRestosReqItemDAO(c).DeleteRecordByLiquidacao(id);
            TConLiquidacaoRestosReqDAO(c).DeleteRecordByIdMaster(id);
            if (release)
                release();
            return true;
        },
};

void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    TDocumentFlow::Delete(kDelete, Req, Res);
}

void List(THorseRequest& Req, THorseResponse& Res) {
    TDocumentFlow::AnswerList(Req, Res, [](IConnection& c, THorseRequest& R) {
        return TConLiquidacaoRestosDAO(c).getConLiquidacaoRestos(R);
    });
}

void ListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    IConnection& c = *connection;
    auto detail = FirstAsDetail<TConLiquidacaoRestosDetalhe>(
        TConLiquidacaoRestosDAO(c).getConLiquidacaoRestos(Req),
        "Liquidação de Restos não localizada.", "Liquidação de restos não localizada.");

    if (const auto despesa = TDocumentFlow::First(
            TTboDespesaDAO(c).getTboDespesa(Req, {{"id", N(detail->Fid_despesa)}})))
        detail->Fdes_caracterizacao = despesa->Fdes_caracterizacao;

    const TQueryDict ofLiquidation{{"idLiquidacao", N(detail->Fid)}};
    const TQueryDict withCommitment{{"idLiquidacao", N(detail->Fid)},
                                    {"idEmpenho", N(detail->Fid_empenho)}};
    detail->FliquidacaoRestosFonte = Rows<TConLiquidacaoRestosFonteDAO>(c, Req, withCommitment);
    detail->Fmedicao = Rows<TConLiquidacaoRestosMedicaoDAO>(c, Req, withCommitment);
    detail->FliquidacaoRestosItens = Rows<TConLiquidacaoRestosItensDAO>(c, Req, withCommitment);
    detail->FliquidacaoRestosReinf = Rows<TConLiquidacaoRestosReinfDAO>(c, Req, ofLiquidation);

    const TQueryDict byNumbers{{"empNEmpenho", N(detail->Femp_n_empenho)},
                               {"liqNumero", N(detail->Fliq_numero)},
                               {"empAno", N(detail->Femp_ano)}};
    detail->Freceita_extra = AsDetail<TConLancMovExtraReceitasDetalhe>(
        TConLancMovExtraReceitaDAO(c).getConLancMovExtraReceita(Req, byNumbers));
    detail->Freceita_orcamentaria =
        AsDetail<TConLancReceitasDetalhe>(TConLancReceitaDAO(c).getConLancReceita(Req, byNumbers));
    detail->FnotaFiscalRestos =
        ReadInvoices<TConNotaFiscalRestosDetalhe, TConNotaFiscalRestosDAO,
                     TConNotaFiscalRestosServicoDAO, TConNotaRestosServProcPrDAO,
                     TConNotaRestosServProcAdDAO>(c, Req, byNumbers);

    detail->FrequisicaoDetalheArray =
        ReadRequisitions<TConLiquidacaoRestosReqDAO, TConLiquidacaoRestosReqItemDAO>(
            &TConLiquidacaoRestosReqDetalhe::FconLiquidacaoRestosReqItemArray, c, Req,
            ofLiquidation);
    detail->FboletoFaturas = Rows<TConLiquidacaoRestosFaturaDAO>(c, Req, ofLiquidation);
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

}  // namespace ConLiquidacaoRestosControllerDetail

void TConLiquidacaoRestosController::Registry() {
    using namespace ConLiquidacaoRestosControllerDetail;
    TDocumentFlow::TRoutes routes(TDocumentFlow::kPrefix, kTag);
    routes.Add(TRouteMethod::Get, "liquidacaorestos/", "doList",
               "Falha ao requisitar a liquidação de restos", List);
    routes.Add(TRouteMethod::Get, "liquidacaorestos/detalhe/", "doListDetalhe",
               "Falha ao requisitar a liquidação de restos detalhada", ListDetalhe);
    routes.Add(TRouteMethod::Post, "liquidacaorestos", "doInsertUpdate", kSaveFailure,
               InsertUpdate);
    routes.Add(TRouteMethod::Put, "liquidacaorestos/", "doInsertUpdate", kSaveFailure,
               InsertUpdate);
    routes.Add(TRouteMethod::Delete, "liquidacaorestos/:id", "doDeleteRecord", kDeleteFailure,
               DeleteRecord);
}
