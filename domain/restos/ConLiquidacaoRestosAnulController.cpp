#include "domain/restos/ConLiquidacaoRestosAnulController.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "domain/accounting/AccountingValidation.hpp"
#include "domain/accounting/LibValida.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/liquidation/LiquidationAnnulmentRules.hpp"
#include "domain/restos/ConLiqRestosAnulReqItemDAO.hpp"
#include "domain/restos/ConLiquidacaoResAnulFonteDAO.hpp"
#include "domain/restos/ConLiquidacaoRestosAnulDAO.hpp"
#include "domain/restos/ConLiquidacaoRestosAnulReqDAO.hpp"
#include "framework/AmountSum.hpp"
#include "framework/Ascii.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/Json.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/PostingMonths.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/core/SiaficDateCallback.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConLiquidacaoRestosAnulControllerDetail {

using TDocumentFlow::Cut;
using TDocumentFlow::N;

const std::string kTag = "TConLiquidacaoRestosAnulController";
const std::string kSaveFailure = "Não foi possível salvar a anulacão da liquidação de restos";
const std::string kNotFound = "Anulação de Liquidação  de Restos não encontrada.";
const std::string kNaoLocalizada = "Anulação de Liquidação de Restos não localizada.";
// Posting code of a restos liquidation annulment in the book-generation queue.
constexpr int kTabelaAnulacaoLiquidacaoRestos = 34;

// A number the body leaves blank: absent (0), null (the no-value integer) or below 1.
bool Blank(int AValue) {
    return AValue == kNullInt || AValue <= 0;
}

// The mark of the stored annulment with the record's id in the request's entity and exercise;
// empty when it has none or there is no such annulment.
std::string StoredMark(IConnection& AConnection, int AId, const TKvDadosCompetencia& ADados) {
    auto rows = AConnection.GetDataSet(
        "SELECT ANULACAO_AUTOMATICA FROM CON_LIQUIDACAO_RESTOS_ANUL WHERE ID = :ID"
        " AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
        false);
    rows->addParameter("ID", AId)
        .addParameter("ENT", ADados.entidade)
        .addParameter("EXE", ADados.exercicio)
        .open();
    TClientDataSet& row = rows->DataSet();
    if (row.IsEmpty())
        return {};
    row.First();
    const TFieldValue mark = row.ValueByName("ANULACAO_AUTOMATICA");
    return mark.IsNull() ? std::string() : TAscii::Trim(mark.AsString());
}

// What a change gives back before its new amount is judged: the stored amount of the same
// annulment (its id in the request's entity and exercise) of the same liquidation.
double StoredValue(IConnection& AConnection, const TConLiquidacaoRestosAnul& AModel,
                   const TKvDadosCompetencia& ADados) {
    auto rows = AConnection.GetDataSet(
        "SELECT LANU_VALOR FROM CON_LIQUIDACAO_RESTOS_ANUL WHERE ID = :ID AND ENT_CODIGO = :ENT"
        " AND EXE_ANO = :EXE AND LIQ_NUMERO = :LIQ AND EMP_N_EMPENHO = :EMP AND EMP_ANO = :ANO"
        " AND COALESCE(TRIM(ANULACAO_AUTOMATICA), '') = ''",
        false);
    rows->addParameter("ID", AModel.Fid)
        .addParameter("ENT", ADados.entidade)
        .addParameter("EXE", ADados.exercicio)
        .addParameter("LIQ", AModel.Fliq_numero)
        .addParameter("EMP", AModel.Femp_n_empenho)
        .addParameter("ANO", AModel.Femp_ano)
        .open();
    TClientDataSet& row = rows->DataSet();
    if (row.IsEmpty())
        return 0;
    row.First();
    const TFieldValue value = row.ValueByName("LANU_VALOR");
    return value.IsNull() ? 0 : value.AsFloat();
}

// The annulled restos liquidation of the request's entity and exercise: its ID.
void ResolveLiquidacao(TConLiquidacaoRestosAnul& AModel, IConnection& AConnection) {
    auto rows = AConnection.GetDataSet(
        "SELECT ID FROM CON_LIQUIDACAO_RESTOS WHERE LIQ_NUMERO = :LIQ AND EMP_N_EMPENHO = :EMP"
        " AND EMP_ANO = :ANO AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
        false);
    rows->addParameter("LIQ", AModel.Fliq_numero)
        .addParameter("EMP", AModel.Femp_n_empenho)
        .addParameter("ANO", AModel.Femp_ano)
        .addParameter("ENT", AModel.Fent_codigo)
        .addParameter("EXE", AModel.Fexe_ano)
        .open();
    TClientDataSet& row = rows->DataSet();
    if (row.IsEmpty())
        throw std::runtime_error("Liquidação de restos não encontrada.");
    row.First();
    AModel.Fid_liquidacao = TEmpRecords::IntOf(row.ValueByName("ID"));
}

void gravaFilhos(TConLiquidacaoRestosAnulDetalhe& AModel, IConnection& AConnection) {
    TConLiquidacaoResAnulFonteDAO fontes(AConnection);
    for (const auto& fonte : AModel.FliquidacaoAnulacaoFonte) {
        if (!fonte)
            continue;
        fonte->Fid_liquidacaoanul = AModel.Fid;
        fonte->Flanu_codigo = AModel.Flanu_codigo;
        fonte->Fliq_numero = AModel.Fliq_numero;
        fonte->Femp_n_empenho = AModel.Femp_n_empenho;
        fonte->Fexe_ano = AModel.Fexe_ano;
        fonte->Femp_ano = AModel.Femp_ano;
        fonte->Fent_codigo = AModel.Fent_codigo;
        fontes.AppendEditRecord(*fonte, TResourceHandler::ActionFor(fonte->Fid));
    }
    try {
        // The stored requisitions (with their items) are replaced by the received ones.
        TConLiquidacaoRestosAnulReqDAO requisicoes(AConnection);
        requisicoes.DeleteRecordByIdMaster(AModel.Fid);
        for (const auto& requisicao : AModel.FconLiquidacaoRestosAnulReqDetalheArray) {
            if (!requisicao)
                continue;
            requisicao->Fid_anulacao = AModel.Fid;
            requisicao->Fliq_numero = AModel.Fliq_numero;
            requisicao->Femp_n_empenho = AModel.Femp_n_empenho;
            requisicao->Fent_codigo = AModel.Fent_codigo;
            requisicao->Fexe_ano = AModel.Fexe_ano;
            requisicao->Femp_ano = AModel.Femp_ano;
            requisicao->Flanu_codigo = AModel.Flanu_codigo;
            requisicoes.AppendEditRecord(*requisicao, TResourceHandler::ActionFor(requisicao->Fid));
            TConLiqRestosAnulReqItemDAO itens(AConnection);
            for (const auto& item : requisicao->FconLiqRestosAnulReqItemArray) {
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

// The annulment on the document frame: held by its restos liquidation, written with its
// sources and requisitions.
const TDocumentFlow::TSave<TConLiquidacaoRestosAnulDetalhe> kSave{
    .Tag = kTag,
    .SaveFailure = kSaveFailure,
    .File =
        [](TConLiquidacaoRestosAnulDetalhe& m, const TKvDadosCompetencia& dados) {
            m.Fent_codigo = dados.entidade;
            m.Fexe_ano = dados.exercicio;
        },
    .Action =
        [](const TConLiquidacaoRestosAnulDetalhe& m) {
            return m.Flanu_codigo <= 0 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
        },
    // What the liquidation has open is checked and taken under its lock, in the save's
    // transaction: an annulment that waited reads what the other left.
    .Owner = &TBalanceOwners::RestosLiquidation,
    .Key = [](const TConLiquidacaoRestosAnulDetalhe& m) -> std::vector<TFieldValue> {
        return {TFieldValue(m.Femp_n_empenho), TFieldValue(m.Fliq_numero), TFieldValue(m.Femp_ano),
                TFieldValue(m.Fexe_ano), TFieldValue(m.Fent_codigo)};
    },
    .Validate =
        [](auto& m, TReturnError& errors, TDocumentFlow::TRun& run) {
            TConLiquidacaoRestosAnulDAO dao(run.Connection);
            TConLiquidacaoRestosAnulController::validaAnulacaoLiquidacao(
                m, dao, errors, run.Req, run.Action, run.Connection);
        },
    // The marks of automatic annulments are the restos payments' own: a user's annulment has
    // none, so that it always counts against the liquidation's balance.
    .Clean = [](TConLiquidacaoRestosAnulDetalhe& m) { m.Fanulacao_automatica.clear(); },
    .Write =
        [](auto& m, TDocumentFlow::TRun& run) {
            IConnection& c = run.Connection;
            ResolveLiquidacao(m, c);
            TConLiquidacaoRestosAnulDAO(c).AppendEditRecord(m, run.Action, run.Snapshot);
            gravaFilhos(m, c);
        },
    .BookTable = kTabelaAnulacaoLiquidacaoRestos,
    .Book =
        [](const TConLiquidacaoRestosAnulDetalhe& m) {
            return TDocumentFlow::TBook{m.Flanu_data,
                                        " and a.emp_n_empenho = " + N(m.Femp_n_empenho) +
                                            " and a.liq_numero = " + N(m.Fliq_numero) +
                                            " and a.EMP_ANO = " + N(m.Femp_ano) +
                                            " and a.lanu_codigo = " + N(m.Flanu_codigo),
                                        m.Flanu_valor, m.Fent_codigo, m.Fnclvr_lcto};
        },
};

void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    TDocumentFlow::Save(kSave, Req, Res);
}

// The key of the liquidation that annulment AId (of the request's entity and exercise) annuls,
// as TBalanceOwners::RestosLiquidation names it; null values, which hold nothing, when there is
// no such annulment.
std::vector<TFieldValue> AnnulledLiquidation(IConnection& AConnection, int AId,
                                             const TKvDadosCompetencia& ADados) {
    auto rows = AConnection.GetDataSet(
        "SELECT EMP_N_EMPENHO, LIQ_NUMERO, EMP_ANO, EXE_ANO, ENT_CODIGO"
        " FROM CON_LIQUIDACAO_RESTOS_ANUL WHERE ID = :ID AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
        false);
    rows->addParameter("ID", AId)
        .addParameter("ENT", ADados.entidade)
        .addParameter("EXE", ADados.exercicio)
        .open();
    TClientDataSet& row = rows->DataSet();
    if (row.IsEmpty())
        return {TFieldValue(), TFieldValue(), TFieldValue(), TFieldValue(), TFieldValue()};
    row.First();
    std::vector<TFieldValue> key;
    for (const char* column : {"EMP_N_EMPENHO", "LIQ_NUMERO", "EMP_ANO", "EXE_ANO", "ENT_CODIGO"})
        key.push_back(row.ValueByName(column));
    return key;
}

// The delete refuses an annulment outside the request's entity and exercise (it has no date).
// What the annulment gives back returns to its liquidation's net value, which payments hold:
// the delete holds the liquidation too. The requisitions (with their items) go with it.
const TDocumentFlow::TDelete kDelete{
    .IdName = "anulação de liquidação de restos",
    .NotFound = kNotFound,
    .Deleted = "Anulação de Liquidação de Restos excluída.",
    .Check =
        [](THorseRequest& Req, IConnection& c, int id) {
            return TConLiquidacaoRestosAnulDAO(c).VerificaExclusaoLiquidacaoAnul(Req, id);
        },
    .Owner = &TBalanceOwners::RestosLiquidation,
    .Key = [](THorseRequest& Req, IConnection& c,
              int id) { return AnnulledLiquidation(c, id, DadosCompetenciaOf(Req)); },
    .Rows =
        [](THorseRequest&, IConnection& c, int id) {
            TConLiquidacaoResAnulFonteDAO(c).DeleteRecordById(id);
            TConLiquidacaoRestosAnulReqDAO(c).DeleteRecordByIdMaster(id);
            return TConLiquidacaoRestosAnulDAO(c).DeleteRecordById(id);
        },
};

void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    TDocumentFlow::Delete(kDelete, Req, Res);
}

void List(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConLiquidacaoRestosAnulDAO(*connection).getConLiquidacaoRestosAnul(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void ListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    TDocumentFlow::AnswerDetail<TConLiquidacaoRestosAnulDetalhe>(
        Req, Res, kNaoLocalizada,
        [](IConnection& c, THorseRequest& R) {
            return TConLiquidacaoRestosAnulDAO(c).getConLiquidacaoRestosAnul(R);
        },
        [](TConLiquidacaoRestosAnulDetalhe& detail, IConnection& c, THorseRequest& R) {
            R.Query = {{"idLiquidacaoanul", N(detail.Fid)}};
            if (auto fontes = TConLiquidacaoResAnulFonteDAO(c).getConLiquidacaoResAnulFontes(R))
                detail.FliquidacaoAnulacaoFonte = std::move(fontes->Items);
            R.Query = {{"idAnulacao", N(detail.Fid)}};
            TConLiqRestosAnulReqItemDAO itens(c);
            TDocumentFlow::RequisitionsWithItems(
                detail.FconLiquidacaoRestosAnulReqDetalheArray,
                TConLiquidacaoRestosAnulReqDAO(c).getConLiquidacaoRestosAnulReq(R), R,
                [&](THorseRequest& Q) { return itens.getConLiqRestosAnulReqItem(Q); },
                [](auto& requisicao, auto items) {
                    requisicao.FconLiqRestosAnulReqItemArray = std::move(items);
                });
        });
}

void ListSaldoDisponivel(THorseRequest& Req, THorseResponse& Res) {
    const int liquidacao = TResourceHandler::IntParam(Req, "liqNumero", "liquidação");
    const int empenho = TResourceHandler::IntParam(Req, "empNempenho", "empenho");
    const int ano = TResourceHandler::IntParam(Req, "empAno", "ano do empenho");
    auto connection = TRegisterResource::RequestConnection(Req);
    const double saldo = TConLiquidacaoRestosAnulDAO(*connection)
                             .saldoDisponivelCancelar(Req, liquidacao, empenho, ano);
    Res.Status(200).Send(
        TReturnDefault::getReturn(Req, true, TJson{{"saldoliquidadodisponivel", saldo}}, ""));
}

}  // namespace ConLiquidacaoRestosAnulControllerDetail

void TConLiquidacaoRestosAnulController::validaAnulacaoLiquidacao(
    TConLiquidacaoRestosAnulDetalhe& AModel, TConLiquidacaoRestosAnulDAO& ADao,
    TReturnError& AErrors, THorseRequest& Req, TTipoAcaoGravar ATipoAcaoGravar,
    IConnection& AConnection) {
    using namespace ConLiquidacaoRestosAnulControllerDetail;
    TConLiquidacaoRestosAnulDetalhe& m = AModel;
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
        if (Blank(m.Femp_n_empenho))
            add(&m, "emp_n_empenho", "O campo Empenho está em branco.");
        if (Blank(m.Fliq_numero))
            add(&m, "liq_numero", "O campo Liquidação está em branco.");
        if (TAscii::Trim(m.Fliq_motivo).empty())
            add(&m, "liq_motivo", "O campo Motivo está em branco.");
        if (m.Flanu_valor <= 0)
            add(&m, "lanu_valor", "O campo Valor da Anulação está em branco.");
        TDocumentFlow::ClosedMonth(
            AConnection, dados.entidade, data, TPostedDocuments::RestosLiquidationAnnulment,
            {m.Flanu_codigo, m.Fexe_ano, m.Fent_codigo}, AErrors, "lanuData");
        if (data.empty())
            add(&m, "lanu_data", "O campo Data está em branco.");
        if (TLibValidaChecks::VerificaTemEmpenhoTransportadoRestos(m.Femp_n_empenho, m.Femp_ano,
                                                                   AConnection, Req))
            add(nullptr, "undefined",
                "Este empenho já foi transportado para restos e não é possível realizar esta "
                "operação");
        // An automatic annulment belongs to the restos payment that wrote it.
        if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut &&
            !StoredMark(AConnection, m.Fid, dados).empty())
            add(&m, "anulacao_automatica",
                "Esta anulação não pode ser alterada pois é referente a uma anulação automática "
                "de Pagamento .");
        TLiquidationAnnulmentRules::Exercise(m, ano, dados.exercicio, AErrors);
        TLiquidationAnnulmentRules::Sources(m.FliquidacaoAnulacaoFonte, ano, false, AErrors);
        TLiquidationAnnulmentRules::Requisitions(m, m.FconLiquidacaoRestosAnulReqDetalheArray,
                                                 m.Flanu_valor, AErrors);
        TLiquidationAnnulmentRules::Month(m, mes, dados.competencia, AErrors);

        // No more than the liquidation still has open; a change gives its own stored amount
        // back first.
        if (m.Flanu_valor > 0 && !Blank(m.Fliq_numero) && !Blank(m.Femp_n_empenho)) {
            double saldo =
                ADao.saldoDisponivelCancelar(Req, m.Fliq_numero, m.Femp_n_empenho, m.Femp_ano);
            if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut)
                saldo += StoredValue(AConnection, m, dados);
            if (Cut(m.Flanu_valor) > Cut(saldo))
                add(&m, "lanu_valor", "Esta liquidação não possui saldo disponivel para anulação.");
        }
    } catch (const std::exception& e) {
        AErrors.add(nullptr, "", e.what());
        AErrors.status = false;
        return;
    }
    AErrors.status = AErrors.errorCount() == 0;
}

void TConLiquidacaoRestosAnulController::Registry() {
    using namespace ConLiquidacaoRestosAnulControllerDetail;
    TDocumentFlow::TRoutes routes(TDocumentFlow::kPrefix, kTag);
    routes.Add(TRouteMethod::Get, "liquidacaorestosanul/", "doList",
               "Falha ao requisitar a anulação da liquidação de restos", List);
    routes.Add(TRouteMethod::Get, "liquidacaorestosanul/detalhe/", "doListDetalhe",
               "Falha ao requisitar a anulação liquidação de restos detalhada", ListDetalhe);
    routes.Add(TRouteMethod::Get,
               "liquidacaorestosanul/saldoliquidadodisponivel/:liqNumero/:empNempenho/:empAno",
               "doListSaldoDisponivel",
               "Falha ao requisitar o valor disponivel para anular a liquidação de restos ",
               ListSaldoDisponivel);
    routes.Add(TRouteMethod::Post, "liquidacaorestosanul", "doInsertUpdate", kSaveFailure,
               InsertUpdate);
    routes.Add(TRouteMethod::Put, "liquidacaorestosanul/", "doInsertUpdate", kSaveFailure,
               InsertUpdate);
    routes.Add(TRouteMethod::Delete, "liquidacaorestosanul/:id", "doDeleteRecord",
               "Falha ao excluir a Anulação de Liquidação.", DeleteRecord);
}
