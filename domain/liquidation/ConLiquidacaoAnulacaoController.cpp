#include "domain/liquidation/ConLiquidacaoAnulacaoController.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "domain/accounting/AccountingValidation.hpp"
#include "domain/accounting/LibValida.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/liquidation/ConLiquidacaoAnulReqItemDAO.hpp"
#include "domain/liquidation/ConLiquidacaoAnulRequisicaoDAO.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacaoDAO.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacaoFonteDAO.hpp"
#include "domain/liquidation/ConNotaFiscalAnulDAO.hpp"
#include "domain/liquidation/LiquidationAnnulmentRules.hpp"
#include "domain/liquidation/LiquidationDates.hpp"
#include "framework/AmountSum.hpp"
#include "framework/Ascii.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/Json.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/Logs.hpp"
#include "framework/PostingMonths.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/core/SiaficDateCallback.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConLiquidacaoAnulacaoControllerDetail {

using TDocumentFlow::Cut;
using TDocumentFlow::N;

const std::string kTag = "TConLiquidacaoAnulacaoController";
const std::string kSaveFailure = "Não foi possível salvar a anulacão da liquidação";
const std::string kNotFound = "Anulação de Liquidação não encontrada.";
const std::string kNaoLocalizada = "Anulação de Liquidação não localizada.";
// Posting code of a liquidation annulment in the book-generation queue.
constexpr int kTabelaAnulacaoLiquidacao = 14;

// The stored annulment of a number of the entity and exercise: its mark and value.
struct TStored {
    bool Found = false;
    std::string Automatica;
    double Valor = 0;
};

TStored StoredByNumber(IConnection& AConnection, int ALanuCodigo, int AEntidade, int AExercicio) {
    TStored stored;
    auto rows = AConnection.GetDataSet(
        "SELECT FIRST 1 ANULACAO_AUTOMATICA, LANU_VALOR FROM CON_LIQUIDACAO_ANULACAO"
        " WHERE LANU_CODIGO = :COD AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
        false);
    rows->addParameter("COD", ALanuCodigo)
        .addParameter("ENT", AEntidade)
        .addParameter("EXE", AExercicio)
        .open();
    TClientDataSet& row = rows->DataSet();
    if (row.IsEmpty())
        return stored;
    row.First();
    stored.Found = true;
    const TFieldValue mark = row.ValueByName("ANULACAO_AUTOMATICA");
    stored.Automatica = mark.IsNull() ? std::string() : TAscii::Trim(mark.AsString());
    const TFieldValue value = row.ValueByName("LANU_VALOR");
    stored.Valor = value.IsNull() ? 0 : value.AsFloat();
    return stored;
}

// The annulled liquidation of the request's entity and exercise: its ID and its commitment's.
void ResolveLiquidacao(TConLiquidacaoAnulacao& AModel, IConnection& AConnection) {
    auto rows = AConnection.GetDataSet(
        "SELECT ID, ID_EMPENHO FROM CON_LIQUIDACAO WHERE LIQ_NUMERO = :LIQ"
        " AND EMP_N_EMPENHO = :EMP AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
        false);
    rows->addParameter("LIQ", AModel.Fliq_numero)
        .addParameter("EMP", AModel.Femp_n_empenho)
        .addParameter("ENT", AModel.Fent_codigo)
        .addParameter("EXE", AModel.Fexe_ano)
        .open();
    TClientDataSet& row = rows->DataSet();
    if (row.IsEmpty())
        throw std::runtime_error("Liquidação não encontrada.");
    row.First();
    AModel.Fid_liquidacao = TEmpRecords::IntOf(row.ValueByName("ID"));
    AModel.Fid_empenho = TEmpRecords::IntOf(row.ValueByName("ID_EMPENHO"));
}

// Whether annulment AId belongs to the request's entity and exercise.
bool Own(IConnection& AConnection, int AId, const TKvDadosCompetencia& ADados) {
    auto rows = AConnection.GetDataSet(
        "SELECT ID FROM CON_LIQUIDACAO_ANULACAO WHERE ID = :ID AND ENT_CODIGO = :ENT"
        " AND EXE_ANO = :EXE",
        false);
    rows->addParameter("ID", AId)
        .addParameter("ENT", ADados.entidade)
        .addParameter("EXE", ADados.exercicio)
        .open();
    return !rows->DataSet().IsEmpty();
}

void gravaFilhos(TConLiquidacaoAnulacaoDetalhe& AModel, IConnection& AConnection,
                 THorseRequest& Req) {
    TConLiquidacaoAnulacaoFonteDAO fontes(AConnection);
    for (const auto& fonte : AModel.FliquidacaoAnulacaoFonte) {
        if (!fonte)
            continue;
        fonte->Fid_liquidacaoanul = AModel.Fid;
        fonte->Flanu_codigo = AModel.Flanu_codigo;
        fonte->Fliq_numero = AModel.Fliq_numero;
        fonte->Femp_n_empenho = AModel.Femp_n_empenho;
        fonte->Fexe_ano = AModel.Fexe_ano;
        fonte->Fent_codigo = AModel.Fent_codigo;
        TRequestContent snapshot(&Req);
        fontes.AppendEditRecord(*fonte, TResourceHandler::ActionFor(fonte->Fid), snapshot);
    }
    TConNotaFiscalAnulDAO notas(AConnection);
    for (const auto& nota : AModel.FnotaFiscalAnulacao) {
        if (!nota)
            continue;
        nota->Fid_liquidacaoanul = AModel.Fid;
        nota->Flanu_codigo = AModel.Flanu_codigo;
        nota->Fliq_numero = AModel.Fliq_numero;
        nota->Femp_n_empenho = AModel.Femp_n_empenho;
        nota->Fexe_ano = AModel.Fexe_ano;
        nota->Fent_codigo = AModel.Fent_codigo;
        notas.AppendEditRecord(*nota, TResourceHandler::ActionFor(nota->Fid));
    }
    try {
        TConLiquidacaoAnulRequisicaoDAO requisicoes(AConnection);
        TConLiquidacaoAnulReqItemDAO itens(AConnection);
        requisicoes.DeleteRecordByIdMaster(AModel.Fid);
        for (const auto& requisicao : AModel.FrequisicaoDetalheArray) {
            if (!requisicao)
                continue;
            requisicao->Fid_anulacao = AModel.Fid;
            requisicao->Fliq_numero = AModel.Fliq_numero;
            requisicao->Femp_n_empenho = AModel.Femp_n_empenho;
            requisicao->Fent_codigo = AModel.Fent_codigo;
            requisicao->Fexe_ano = AModel.Fexe_ano;
            requisicao->Flanu_codigo = AModel.Flanu_codigo;
            requisicoes.AppendEditRecord(*requisicao, TResourceHandler::ActionFor(requisicao->Fid));
            for (const auto& item : requisicao->FconLiquidacaoAnulReqItemArray) {
                if (!item)
                    continue;
                item->Fid_requisicao = requisicao->Fid;
                itens.AppendEditRecord(*item, TResourceHandler::ActionFor(item->Fid));
            }
        }
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
}

// The annulment on the document frame: held by its liquidation, written with its children.
const TDocumentFlow::TSave<TConLiquidacaoAnulacaoDetalhe> kSave{
    .Tag = kTag,
    .SaveFailure = kSaveFailure,
    .File =
        [](TConLiquidacaoAnulacaoDetalhe& m, const TKvDadosCompetencia& dados) {
            m.Fent_codigo = dados.entidade;
            m.Fexe_ano = dados.exercicio;
        },
    .Action =
        [](const TConLiquidacaoAnulacaoDetalhe& m) {
            return m.Flanu_codigo <= 0 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
        },
    // What the liquidation has left to annul is checked and given back under its lock.
    .Owner = &TBalanceOwners::Liquidation,
    .Key = [](const TConLiquidacaoAnulacaoDetalhe& m) -> std::vector<TFieldValue> {
        return {TFieldValue(m.Femp_n_empenho), TFieldValue(m.Fliq_numero), TFieldValue(m.Fexe_ano),
                TFieldValue(m.Fent_codigo)};
    },
    .Validate =
        [](auto& m, TReturnError& errors, TDocumentFlow::TRun& run) {
            TConLiquidacaoAnulacaoDAO dao(run.Connection);
            TConLiquidacaoAnulacaoController::validaAnulacaoLiquidacao(m, dao, errors, run.Req,
                                                                       run.Action, run.Connection);
        },
    // The marks of automatic annulments are the postings' own: a user's annulment has none (a
    // stored automatic one was refused above).
    .Clean = [](TConLiquidacaoAnulacaoDetalhe& m) { m.Fanulacao_automatica.clear(); },
    .Write =
        [](auto& m, TDocumentFlow::TRun& run) {
            IConnection& c = run.Connection;
            ResolveLiquidacao(m, c);
            TConLiquidacaoAnulacaoDAO(c).AppendEditRecord(m, run.Action, run.Snapshot);
            gravaFilhos(m, c, run.Req);
        },
    .BookTable = kTabelaAnulacaoLiquidacao,
    .Book =
        [](const TConLiquidacaoAnulacaoDetalhe& m) {
            return TDocumentFlow::TBook{m.Flanu_data,
                                        " and a.emp_n_empenho = " + N(m.Femp_n_empenho) +
                                            " and a.liq_numero = " + N(m.Fliq_numero) +
                                            " and a.lanu_codigo = " + N(m.Flanu_codigo),
                                        m.Flanu_valor, m.Fent_codigo, m.Fnclvr_lcto};
        },
    // The annulment is saved: a send to e-Sfinge that does not start is logged, not answered
    // (a retry would save it twice). The export reads the annulment by its id and year.
    .After =
        [](TConLiquidacaoAnulacaoDetalhe& m, TDocumentFlow::TRun& run) {
            THorseRequest& Req = run.Req;
            Req.Query["id"] = N(m.Fid);
            Req.Query["empano"] = N(m.Fexe_ano);
            try {
                TLiquidationAnnulmentLaterCalls::EnviaAnulacaoEsfinge(Req);
            } catch (const std::exception& e) {
                TLibFunctions::PrintLogs(Tlogs{"[" + kTag + ".doInsertUpdate]", e.what()}, true);
            }
        },
};

void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    TDocumentFlow::Save(kSave, Req, Res);
}

// Only an annulment of the request's entity and exercise is deleted; the requisitions go with
// it: they no longer give their products back.
const TDocumentFlow::TDelete kDelete{
    .IdName = "anulação de liquidação",
    .NotFound = kNotFound,
    .Deleted = "Anulação de Liquidação excluída.",
    .Check =
        [](THorseRequest& Req, IConnection& c, int id) {
            return TConLiquidacaoAnulacaoDAO(c).VerificaExclusaoLiquidacaoAnul(Req, id);
        },
    .Own = [](THorseRequest& Req, IConnection& c,
              int id) { return Own(c, id, DadosCompetenciaOf(Req)); },
    .Rows =
        [](THorseRequest&, IConnection& c, int id) {
            TConLiquidacaoAnulacaoFonteDAO(c).DeleteRecordById(id);
            TConNotaFiscalAnulDAO(c).DeleteRecordById(id);
            TConLiquidacaoAnulRequisicaoDAO(c).DeleteRecordByIdMaster(id);
            return TConLiquidacaoAnulacaoDAO(c).DeleteRecordById(id);
        },
};

void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    TDocumentFlow::Delete(kDelete, Req, Res);
}

void List(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConLiquidacaoAnulacaoDAO(*connection).getConLiquidacaoAnulacao(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void ListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    TDocumentFlow::AnswerDetail<TConLiquidacaoAnulacaoDetalhe>(
        Req, Res, kNaoLocalizada,
        [](IConnection& c, THorseRequest& R) {
            return TConLiquidacaoAnulacaoDAO(c).getConLiquidacaoAnulacao(R);
        },
        [](TConLiquidacaoAnulacaoDetalhe& detail, IConnection& c, THorseRequest& R) {
            R.Query = {{"idLiquidacaoanul", N(detail.Fid)}};
            if (auto fontes = TConLiquidacaoAnulacaoFonteDAO(c).getConLiquidacaoAnulacaoFontes(R))
                detail.FliquidacaoAnulacaoFonte = std::move(fontes->Items);
            if (auto notas = TConNotaFiscalAnulDAO(c).getNotaFiscalAnul(R))
                detail.FnotaFiscalAnulacao = std::move(notas->Items);
            R.Query = {{"idAnulacao", N(detail.Fid)}};
            TConLiquidacaoAnulReqItemDAO itens(c);
            TDocumentFlow::RequisitionsWithItems(
                detail.FrequisicaoDetalheArray,
                TConLiquidacaoAnulRequisicaoDAO(c).getConLiquidacaoAnulRequisicao(R), R,
                [&](THorseRequest& Q) { return itens.getConLiquidacaoRequisicaoItem(Q); },
                [](auto& requisicao, auto items) {
                    requisicao.FconLiquidacaoAnulReqItemArray = std::move(items);
                });
        });
}

void ListSaldoDisponivel(THorseRequest& Req, THorseResponse& Res) {
    const int liquidacao = TResourceHandler::IntParam(Req, "liqNumero", "liquidação");
    const int empenho = TResourceHandler::IntParam(Req, "empNempenho", "empenho");
    auto connection = TRegisterResource::RequestConnection(Req);
    const double saldo =
        TConLiquidacaoAnulacaoDAO(*connection).saldoDisponivelCancelar(Req, liquidacao, empenho);
    Res.Status(200).Send(
        TReturnDefault::getReturn(Req, true, TJson{{"saldoliquidadodisponivel", saldo}}, ""));
}

}  // namespace ConLiquidacaoAnulacaoControllerDetail

void TConLiquidacaoAnulacaoController::validaAnulacaoLiquidacao(
    TConLiquidacaoAnulacaoDetalhe& AModel, TConLiquidacaoAnulacaoDAO& ADao, TReturnError& AErrors,
    THorseRequest& Req, TTipoAcaoGravar, IConnection& AConnection) {
    using namespace ConLiquidacaoAnulacaoControllerDetail;
    TConLiquidacaoAnulacaoDetalhe& m = AModel;
    AErrors.Clear();
    AErrors.status = true;
    const auto add = [&AErrors](const TModelBase* AModel, const char* AField,
                                const std::string& AMessage) {
        AErrors.add(AModel, AField, AMessage);
    };
    try {
        const TKvDadosCompetencia dados = DadosCompetenciaOf(Req);
        const std::string data = TAscii::Trim(m.Flanu_data);
        int mes = 0, ano = 0;
        if (!data.empty()) {
            const TDateTime::TParts parts = StrToDateOnly(data).Decode();
            mes = parts.Month;
            ano = parts.Year;
        }
        if (m.Femp_n_empenho == kNullInt)
            add(&m, "emp_n_empenho", "O campo Empenho está em branco.");
        if (m.Fliq_numero == kNullInt)
            add(&m, "liq_numero", "O campo Liquidação está em branco.");
        if (TAscii::Trim(m.Fliq_motivo).empty())
            add(&m, "liq_motivo", "O campo Motivo está em branco.");
        if (m.Flanu_valor <= 0)
            add(&m, "lanu_valor", "O campo Valor da Anulação está em branco.");
        TDocumentFlow::ClosedMonth(
            AConnection, dados.entidade, data, TPostedDocuments::LiquidationAnnulment,
            {m.Flanu_codigo, m.Fexe_ano, m.Fent_codigo}, AErrors, "lanuData");
        if (data.empty())
            add(&m, "lanu_data", "O campo Data está em branco.");
        if (TLibValidaChecks::VerificaTemEmpenhoTransportadoRestos(m.Femp_n_empenho, m.Fexe_ano,
                                                                   AConnection, Req))
            add(nullptr, "undefined",
                "Este empenho já foi transportado para restos e não é possível realizar esta "
                "operação");
        // An automatic annulment is the posting's that made it: the stored row of the number
        // decides, never the body's mark or id.
        TStored stored;
        if (m.Flanu_codigo > 0)
            stored = StoredByNumber(AConnection, m.Flanu_codigo, m.Fent_codigo, m.Fexe_ano);
        if (stored.Found && !stored.Automatica.empty())
            add(&m, "anulacao_automatica",
                "Esta anulação não pode ser alterada pois é referente a uma anulação automática "
                "de " +
                    std::string(stored.Automatica == "L" ? "Liquidação" : "Pagamento") + " .");
        TLiquidationAnnulmentRules::Exercise(m, ano, dados.exercicio, AErrors);
        const TDateTime lanuData = StrToDateOnly(data);
        const TDateTime anulacaoPagamento =
            ADao.verificaDataAnulacaoPagamento(Req, m.Fliq_numero, m.Femp_n_empenho);
        if (!anulacaoPagamento.IsEmpty() && anulacaoPagamento > lanuData)
            add(&m, "lanu_data",
                "A data informada não pode ser menor que a data da anulação do pagamento.");
        if (!ADao.VerificaMedicao(Req, m.Fliq_numero, m.Femp_n_empenho, m.Flanu_valor))
            add(&m, "undefined", "A data informada não pode ser menor que a data da liquidação.");
        const TDateTime liquidacao =
            ADao.verificaDataLiquidacao(Req, m.Fliq_numero, m.Femp_n_empenho);
        if (!liquidacao.IsEmpty() && liquidacao > lanuData)
            add(&m, "lanu_data", "A data informada não pode ser menor que a data da liquidação.");

        TAmountSum notas;
        for (const auto& nota : m.FnotaFiscalAnulacao) {
            if (!nota)
                continue;
            if (TAscii::Trim(nota->Fnot_numero).empty())
                add(nota.get(), "not_numero", "O campo Número da Nota Fiscal está em branco.");
            if (TAscii::Trim(nota->Fnot_serie).empty())
                add(nota.get(), "not_serie", "O Campo Série da Nota Fiscal está em branco.");
            if (nota->Fnota_valor_anul <= 0)
                add(nota.get(), "nota_valor_anul",
                    "O Campo Valor Anulado da Nota Fiscal está em branco.");
            notas.Add(nota->Fnota_valor_anul);
        }
        if (!m.FnotaFiscalAnulacao.empty() &&
            Cut(std::fabs(m.Flanu_valor)) != Cut(std::fabs(notas.Value())))
            add(&m, "lanu_valor",
                "O valor da anulação da liquidação deve ser igual ao valor total das notas "
                "fiscais vinculadas.");

        TLiquidationAnnulmentRules::Sources(m.FliquidacaoAnulacaoFonte, ano, true, AErrors);

        if (!m.Fcfg_possui_retencao)
            TLiquidationAnnulmentRules::Requisitions(m, m.FrequisicaoDetalheArray, m.Flanu_valor,
                                                     AErrors);
        TLiquidationAnnulmentRules::Month(m, mes, dados.competencia, AErrors);

        // No more than the liquidation still has open; a change gives its own stored value back
        // first.
        if (m.Flanu_valor > 0 && m.Fliq_numero != kNullInt && m.Femp_n_empenho != kNullInt) {
            double saldo = ADao.saldoDisponivelCancelar(Req, m.Fliq_numero, m.Femp_n_empenho);
            if (stored.Found)
                saldo += stored.Valor;
            if (Cut(m.Flanu_valor) > Cut(saldo))
                add(&m, "lanu_valor",
                    "O valor da anulação não pode ser superior ao saldo disponível da "
                    "liquidação.");
        }
    } catch (const std::exception& e) {
        AErrors.add(&m, "undefined", e.what());
        AErrors.status = false;
        return;
    }
    AErrors.status = AErrors.errorCount() == 0;
}

void TConLiquidacaoAnulacaoController::Registry() {
    using namespace ConLiquidacaoAnulacaoControllerDetail;
    TDocumentFlow::TRoutes routes(TDocumentFlow::kPrefix, kTag);
    routes.Add(TRouteMethod::Get, "liquidacaoanul/", "doList",
               "Falha ao requisitar a anulação da liquidação", List);
    routes.Add(TRouteMethod::Get, "liquidacaoanul/detalhe/", "doListDetalhe",
               "Falha ao requisitar a anulação liquidação detalhada", ListDetalhe);
    routes.Add(TRouteMethod::Get, "liquidacaoanul/saldoliquidadodisponivel/:liqNumero/:empNempenho",
               "doListSaldoDisponivel",
               "Falha ao requisitar o valor disponivel para anular a liquidação ",
               ListSaldoDisponivel);
    routes.Add(TRouteMethod::Post, "liquidacaoanul", "doInsertUpdate", kSaveFailure, InsertUpdate);
    routes.Add(TRouteMethod::Put, "liquidacaoanul/", "doInsertUpdate", kSaveFailure, InsertUpdate);
    routes.Add(TRouteMethod::Delete, "liquidacaoanul/:id", "doDeleteRecord",
               "Falha ao excluir a Anulação de Liquidação.", DeleteRecord);
}
