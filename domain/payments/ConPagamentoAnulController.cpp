#include "domain/payments/ConPagamentoAnulController.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "domain/accounting/BookQueueDAO.hpp"
#include "domain/accounting/LibValida.hpp"
#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacao.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacaoDAO.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacaoFonteDAO.hpp"
#include "domain/liquidation/ConLiquidacaoFonteDAO.hpp"
#include "domain/liquidation/ConNotaFiscalAnulDAO.hpp"
#include "domain/liquidation/ConNotaFiscalDAO.hpp"
#include "domain/liquidation/LiquidationDates.hpp"
#include "domain/payments/ConPagamentoAnulDAO.hpp"
#include "domain/payments/ConPagamentoAnulFonteDAO.hpp"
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
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/core/SiaficDateCallback.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConPagamentoAnulControllerDetail {

const std::string kPrefix = "api/v1/torvane/contabil/pagamento/anulacao/";
const std::string kTag = "TConPagamentoAnulController";
const std::string kSaveFailure = "Não foi possível salvar a anulação do pagamento.";
const std::string kNotFound = "Anulação do Pagamento não encontrado.";
const std::string kNaoLocalizado = "Anulação do Pagamento não localizado.";
// Posting codes in the book-generation queue: the payment annulment, and for a withholding
// payment the liquidation annulment, the revenue annulment and the extra-budget annulment.
constexpr int kTabelaAnulacaoPagamento = 16;
constexpr int kTabelaAnulacaoLiquidacao = 14;
constexpr int kTabelaAnulacaoReceita = 9;
constexpr int kTabelaAnulacaoExtra = 29;

std::string TagOf(const char* AMethod) {
    return "[" + kTag + "." + AMethod + "]";
}

std::string N(int AValue) {
    return std::to_string(AValue);
}

double Cut(double AValue) {
    return TLibFunctions::TotalSemArredondar(AValue, 2);
}

int RowInt(TClientDataSet& ARow, const char* AColumn) {
    return TEmpRecords::IntOf(ARow.ValueByName(AColumn));
}

double RowMoney(TClientDataSet& ARow, const char* AColumn) {
    const TFieldValue value = ARow.ValueByName(AColumn);
    return value.IsNull() ? 0 : value.AsFloat();
}

// The request's query replaced for the lookups of the save and the detail, and given back
// when they end.
class TQueryScope {
public:
    TQueryScope(THorseRequest& Req, TValueMap AQuery) : FReq(Req), FKept(Req.Query) {
        Req.Query = std::move(AQuery);
    }
    ~TQueryScope() { FReq.Query = std::move(FKept); }
    TQueryScope(const TQueryScope&) = delete;
    TQueryScope& operator=(const TQueryScope&) = delete;

private:
    THorseRequest& FReq;
    TValueMap FKept;
};

// The stored annulment of an id, of the request's entity and exercise.
struct TStored {
    bool Found = false;
    int PanuNumero = kNullInt;
    int IdPagamento = kNullInt;
    int IdLvrdiario = kNullInt;
    int LvrRazaoFinAnu = kNullInt;
    int IdLiquidacaoanul = kNullInt;
    int PagNumero = kNullInt;
    double Valor = 0;
    std::string Data;
};

TStored StoredById(IConnection& AConnection, int AId, const TKvDadosCompetencia& ADados) {
    TStored stored;
    auto rows = AConnection.GetDataSet(
        "SELECT PANU_NUMERO, ID_PAGAMENTO, ID_LVRDIARIO, LVR_RAZAO_FIN_ANU, ID_LIQUIDACAOANUL,"
        " PAG_NUMERO, PAG_VALOR_ANULADO, DATA_ANULACAO FROM CON_PAGAMENTO_ANUL"
        " WHERE ID = :ID AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
        false);
    rows->addParameter("ID", AId)
        .addParameter("ENT", ADados.entidade)
        .addParameter("EXE", ADados.exercicio)
        .open();
    TClientDataSet& row = rows->DataSet();
    if (row.IsEmpty())
        return stored;
    row.First();
    stored.Found = true;
    stored.PanuNumero = RowInt(row, "PANU_NUMERO");
    stored.IdPagamento = RowInt(row, "ID_PAGAMENTO");
    stored.IdLvrdiario = RowInt(row, "ID_LVRDIARIO");
    stored.LvrRazaoFinAnu = RowInt(row, "LVR_RAZAO_FIN_ANU");
    stored.IdLiquidacaoanul = RowInt(row, "ID_LIQUIDACAOANUL");
    stored.PagNumero = RowInt(row, "PAG_NUMERO");
    stored.Valor = RowMoney(row, "PAG_VALOR_ANULADO");
    const TFieldValue data = row.ValueByName("DATA_ANULACAO");
    if (!data.IsNull())
        stored.Data = FormatDateTime("dd/mm/yyyy", data.AsDateTime());
    return stored;
}

// The annulled payment, when it is of the request's entity and exercise: its numbers.
struct TPayment {
    bool Found = false;
    int PagNumero = kNullInt;
    int EmpNEmpenho = kNullInt;
    int LiqNumero = kNullInt;
};

TPayment PaymentOf(IConnection& AConnection, int AIdPagamento, const TKvDadosCompetencia& ADados) {
    TPayment payment;
    auto rows = AConnection.GetDataSet(
        "SELECT PAG_NUMERO, EMP_N_EMPENHO, LIQ_NUMERO FROM CON_PAGAMENTO WHERE ID = :ID"
        " AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
        false);
    rows->addParameter("ID", AIdPagamento)
        .addParameter("ENT", ADados.entidade)
        .addParameter("EXE", ADados.exercicio)
        .open();
    TClientDataSet& row = rows->DataSet();
    if (row.IsEmpty())
        return payment;
    row.First();
    payment.Found = true;
    payment.PagNumero = RowInt(row, "PAG_NUMERO");
    payment.EmpNEmpenho = RowInt(row, "EMP_N_EMPENHO");
    payment.LiqNumero = RowInt(row, "LIQ_NUMERO");
    return payment;
}

// The first extra-budget withholding of the payment that an extra-budget payment still pays
// out: the links of CON_LANC_MOV_EXTRA_VINC to the receipts of the payment's order, per
// extra-budget payment and account, whose linked value less the annulled one is above 0.
bool WithholdingStillPaid(IConnection& AConnection, int AIdPagamento,
                          const TKvDadosCompetencia& ADados, int& AAccount, int& AExtraPayment) {
    auto rows = AConnection.GetDataSet(
        "SELECT FIRST 1 V.MOV_NLANC_EXT, R.PNL_CODIGO FROM CON_LANC_MOV_EXTRA_VINC V"
        " JOIN CON_LANC_MOV_EXTRA_RECEITA R ON (R.MOV_NLANC = V.MOV_NLANC_REC"
        " AND R.EXE_ANO = V.EXE_ANO_REC AND R.ENT_CODIGO = V.ENT_CODIGO_REC)"
        " WHERE R.EXE_ANO = :EXE AND R.ENT_CODIGO = :ENT AND R.OP_NUMERO = (SELECT OP.OP_NUMERO"
        " FROM CON_PAGAMENTO P JOIN CON_OP OP ON (OP.ID = P.ID_OP) WHERE P.ID = :ID)"
        " GROUP BY V.MOV_NLANC_EXT, R.PNL_CODIGO"
        " HAVING SUM(COALESCE(V.MOV_VALOR, 0)) - SUM(COALESCE(V.MOV_VALOR_ANULADO, 0)) > 0"
        " ORDER BY V.MOV_NLANC_EXT, R.PNL_CODIGO",
        false);
    rows->addParameter("EXE", ADados.exercicio)
        .addParameter("ENT", ADados.entidade)
        .addParameter("ID", AIdPagamento)
        .open();
    TClientDataSet& row = rows->DataSet();
    if (row.IsEmpty())
        return false;
    row.First();
    AExtraPayment = RowInt(row, "MOV_NLANC_EXT");
    AAccount = RowInt(row, "PNL_CODIGO");
    return true;
}

// The automatic liquidation annulment "P" of a withholding payment's annulment: the annulled
// value taken from the liquidation, its first funding source and its invoices in list order.
// Gives its ID.
int WriteAutomaticAnnulment(TConPagamentoAnul& AModel, IConnection& AConnection,
                            THorseRequest& Req) {
    auto liquidation = AConnection.GetDataSet(
        "SELECT ID, ID_EMPENHO FROM CON_LIQUIDACAO WHERE EXE_ANO = :EXE AND ENT_CODIGO = :ENT"
        " AND EMP_N_EMPENHO = :EMP AND LIQ_NUMERO = :LIQ",
        false);
    liquidation->addParameter("EXE", AModel.Fexe_ano)
        .addParameter("ENT", AModel.Fent_codigo)
        .addParameter("EMP", AModel.Femp_n_empenho)
        .addParameter("LIQ", AModel.Fliq_numero)
        .open();
    TClientDataSet& row = liquidation->DataSet();
    if (row.IsEmpty())
        throw std::runtime_error("Liquidação não encontrada.");
    row.First();
    TQueryScope query(Req, {{"empNEmpenho", N(AModel.Femp_n_empenho)},
                            {"liqNumero", N(AModel.Fliq_numero)}});
    TRequestContent snapshot(&Req);
    const TDateTime date = StrToDateOnly(AModel.Fdata_anulacao);

    TConLiquidacaoAnulacao annulment;
    annulment.Flanu_codigo = 0;
    annulment.Fliq_numero = AModel.Fliq_numero;
    annulment.Femp_n_empenho = AModel.Femp_n_empenho;
    annulment.Fexe_ano = AModel.Fexe_ano;
    annulment.Fent_codigo = AModel.Fent_codigo;
    annulment.Flanu_mes = AModel.Fmes_anulacao;
    annulment.Flanu_dia = date.Decode().Day;
    annulment.Flanu_data = AModel.Fdata_anulacao;
    annulment.Flanu_valor = AModel.Fpag_valor_anulado;
    annulment.Fusuario = AModel.Fusuario;
    annulment.Fid_empenho = RowInt(row, "ID_EMPENHO");
    annulment.Fid_liquidacao = RowInt(row, "ID");
    annulment.Fanulacao_automatica = "P";
    annulment.Fliq_motivo = TAscii::Trim(AModel.Fpanu_motivo).substr(0, 500);
    TConLiquidacaoAnulacaoDAO(AConnection).AppendEditRecord(annulment, TTipoAcaoGravar::tpPost,
                                                           snapshot);

    TConLiquidacaoAnulacaoFonte source;
    source.Fid_liquidacaoanul = annulment.Fid;
    source.Flanu_codigo = annulment.Flanu_codigo;
    source.Femp_n_empenho = AModel.Femp_n_empenho;
    source.Fexe_ano = AModel.Fexe_ano;
    source.Fent_codigo = AModel.Fent_codigo;
    source.Fliq_numero = AModel.Fliq_numero;
    source.Fvalor_anulacao = AModel.Fpag_valor_anulado;
    source.Fiduso = 0;
    if (auto sources = TConLiquidacaoFonteDAO(AConnection).getConLiquidacaoFontes(Req);
        sources && !sources->Items.empty()) {
        const auto& first = *sources->Items.front();
        source.Ffonte = first.Ffonte;
        source.Fiduso = first.Fiduso;
        source.Fdesdobramento = first.Fdesdobramento;
        source.Fdestrec_codigo = first.Fdestrec_codigo;
        source.Fdresp_codigo = first.Fdresp_codigo;
        source.Fdrgrp_codigo = first.Fdrgrp_codigo;
    }
    TConLiquidacaoAnulacaoFonteDAO(AConnection)
        .AppendEditRecord(source, TTipoAcaoGravar::tpPost, snapshot);

    if (auto invoices = TConNotaFiscalDAO(AConnection).getNotaFiscal(Req)) {
        TAmountSum resta;
        resta.Add(AModel.Fpag_valor_anulado);
        TConNotaFiscalAnulDAO notas(AConnection);
        for (const auto& invoice : invoices->Items) {
            if (!invoice || resta.Value() <= 0)
                break;
            TConNotaFiscalAnul nota;
            nota.Fid_liquidacaoanul = annulment.Fid;
            nota.Flanu_codigo = annulment.Flanu_codigo;
            nota.Fliq_numero = AModel.Fliq_numero;
            nota.Femp_n_empenho = AModel.Femp_n_empenho;
            nota.Fexe_ano = AModel.Fexe_ano;
            nota.Fent_codigo = AModel.Fent_codigo;
            nota.Fnot_numero = invoice->Fnot_numero;
            nota.Fnot_serie = invoice->Fnot_serie;
            nota.Fid_notafiscal = invoice->Fid;
            nota.Fnota_valor_anul = std::min(invoice->Fnot_valor_liquido, resta.Value());
            resta.Add(-nota.Fnota_valor_anul);
            notas.AppendEditRecord(nota, TTipoAcaoGravar::tpPost);
        }
    }
    return annulment.Fid;
}

// The automatic liquidation annulment the annulment AStored wrote (the one tied to it, or for
// an annulment saved before the tie the latest "P" of its payment's liquidation of the same
// value and date), with its funding sources and invoice annulments.
void DeleteAutomaticAnnulment(IConnection& AConnection, const TStored& AStored) {
    int id = AStored.IdLiquidacaoanul;
    if (id < 1 && !AStored.Data.empty()) {
        auto rows = AConnection.GetDataSet(
            "SELECT FIRST 1 A.ID FROM CON_LIQUIDACAO_ANULACAO A"
            " JOIN CON_PAGAMENTO P ON (P.ID_LIQUIDACAO = A.ID_LIQUIDACAO)"
            " WHERE P.ID = :PAG AND P.PAG_NUMERO < 0 AND A.ANULACAO_AUTOMATICA = 'P'"
            " AND A.LANU_VALOR = :VALOR AND A.LANU_DATA = :DATA ORDER BY A.ID DESC",
            false);
        rows->addParameter("PAG", AStored.IdPagamento)
            .addParameter("VALOR", TFieldValue(AStored.Valor))
            .addParameter("DATA", TLiquidationDates::Date(AStored.Data))
            .open();
        TClientDataSet& row = rows->DataSet();
        if (!row.IsEmpty()) {
            row.First();
            id = RowInt(row, "ID");
        }
    }
    if (id < 1)
        return;
    // One no longer stored leaves nothing to remove; one whose month was protocolled stays,
    // and so does everything else.
    auto found = AConnection.GetDataSet(
        "SELECT COALESCE(PROTOCOLO, '') AS PROTOCOLO FROM CON_LIQUIDACAO_ANULACAO WHERE ID = :ID",
        false);
    found->addParameter("ID", id).open();
    if (found->DataSet().IsEmpty())
        return;
    if (!TConLiquidacaoAnulacaoDAO(AConnection).DeleteRecordById(id))
        throw std::runtime_error(
            "A anulação automática da liquidação não pode ser excluída, pois a competência já foi "
            "protocolada.");
    TConLiquidacaoAnulacaoFonteDAO(AConnection).DeleteRecordById(id);
    TConNotaFiscalAnulDAO(AConnection).DeleteRecordById(id);
}

void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    const TKvDadosCompetencia dados = DadosCompetenciaOf(Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    const TJson* body = TResourceHandler::BodyObject(Req);
    auto model = body ? TConPagamentoAnulDetalhe::FromJson(*body) : nullptr;
    if (!model)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    const TReturnError errors = TConPagamentoAnulController::doSave(Req, *model, *connection);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);

    // The annulment is stored: the posting and the e-Sfinge send that fail are logged, not
    // answered (a retry would save the annulment twice).
    TRequestContent snapshot(&Req);
    std::string request;
    try {
        TResourceHandler::InTransaction(*connection, [&] {
            request = TLibValida::Gerar_livros_balanco(
                model->Fdata_anulacao, kTabelaAnulacaoPagamento,
                " and a.panu_numero = " + N(model->Fpanu_numero), "", model->Fpag_valor_anulado,
                model->Fent_codigo,
                model->Fnclvr_lcto_anu > 0 ? N(model->Fnclvr_lcto_anu) : std::string(), snapshot,
                connection.get(), dados.exercicio, dados.entidade, dados.idusuario, dados.user,
                false);
            if (model->Fpag_numero != kNullInt && model->Fpag_numero < 0) {
                TConNclistaGeracaoDAO queue(connection.get());
                const std::string filtro = " AND  a.emp_n_empenho = " + N(model->Femp_n_empenho) +
                                           " and a.liq_numero = " + N(model->Fliq_numero);
                const std::string ano = " and a.emp_ano = " + N(model->Fexe_ano);
                for (const auto& [tabela, texto] :
                     {std::pair{kTabelaAnulacaoLiquidacao, filtro},
                      std::pair{kTabelaAnulacaoReceita, filtro + ano},
                      std::pair{kTabelaAnulacaoExtra, filtro + ano}})
                    queue.getInserir_livros_tela(dados.exercicio, dados.entidade, dados.idusuario,
                                                 dados.user, snapshot, model->Fmes_anulacao,
                                                 model->Fdata_anulacao, tabela, texto, "",
                                                 model->Fent_codigo, "");
            }
        });
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{TagOf("doInsertUpdate"), e.what()}, true);
        request.clear();
    }
    TJson answer = model->Marshal();
    // Exercises without books give no request: the member is left out.
    if (!TAscii::Trim(request).empty()) {
        try {
            answer["processoContabilizacao"] = TJsonText::Parse(request);
        } catch (const std::exception& e) {
            TLibFunctions::PrintLogs(Tlogs{TagOf("doInsertUpdate"), e.what()}, true);
        }
    }
    // The export reads the annulment by its id and year.
    Req.Query["id"] = N(model->Fid);
    Req.Query["empano"] = N(model->Fexe_ano);
    try {
        TPaymentAnnulmentLaterCalls::EnviaAnulacaoEsfinge(Req);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{TagOf("doInsertUpdate"), e.what()}, true);
    }
    const TJsonData data(std::move(answer));
    TResourceHandler::AnswerModel(Req, Res, &data);
}

// Raised inside the delete's transaction when the annulment row did not go, so that its
// children stay.
struct TNotDeleted : std::runtime_error {
    TNotDeleted() : std::runtime_error(kNotFound) {}
};

void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const int id = TResourceHandler::IntParam(Req, "id", "anulação do pagamento");
    TConPagamentoAnulDAO dao(*connection);
    const TReturnError errors = dao.ValidaExclusao(Req, id);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    const TStored stored = StoredById(*connection, id, DadosCompetenciaOf(Req));
    if (!stored.Found)
        return TResourceHandler::AnswerError(Res, kNotFound, 200);
    try {
        TResourceHandler::InTransaction(*connection, [&] {
            // Its bank rows and source rows, and the automatic annulment of a withholding
            // payment's liquidation it wrote, go with it.
            TConPagamentoAnulFonteDAO(*connection).DeleteRecordByIdPagAnul(id);
            if (stored.PagNumero != kNullInt && stored.PagNumero < 0)
                DeleteAutomaticAnnulment(*connection, stored);
            if (!dao.DeleteRecordById(id))
                throw TNotDeleted();
        });
    } catch (const TNotDeleted&) {
        return TResourceHandler::AnswerError(Res, kNotFound, 200);
    }
    Res.Status(200).Send(TReturnDefault::getReturn(true, "Anulação do Pagamento excluído.", ""));
}

void List(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConPagamentoAnulDAO(*connection).getConPagamentoAnul(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void ListFonte(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConPagamentoAnulFonteDAO(*connection).getConPagamentoAnulFonte(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void ListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConPagamentoAnulDAO(*connection).getConPagamentoAnul(Req);
    if (!list || list->Items.empty())
        throw std::runtime_error(kNaoLocalizado);
    auto detail = TConPagamentoAnulDetalhe::FromJson(list->Items.front()->Marshal());
    if (!detail)
        throw std::runtime_error(kNaoLocalizado);
    {
        TQueryScope query(Req, {{"idPagamentoanu", N(detail->Fid)}});
        if (auto fontes = TConPagamentoAnulFonteDAO(*connection).getConPagamentoAnulFonte(Req))
            detail->FpagamentoFonteAnul = std::move(fontes->Items);
    }
    // The organ and unit of the commitment's appropriation.
    auto organ = connection->GetDataSet(
        "SELECT FIRST 1 TD.DES_ORGAO || '.' || TD.DES_UNIDADE AS ORGAO_UNIDADE, OG.ORG_DESCRICAO"
        " FROM CON_EMPENHO E JOIN TBO_DESPESA TD ON (TD.ID = E.ID_DESPESA)"
        " LEFT JOIN TBO_ORGAO OG ON (OG.ID = TD.ID_ORGAO)"
        " WHERE E.EMP_N_EMPENHO = :EMP AND E.ENT_CODIGO = :ENT AND E.EXE_ANO = :EXE",
        false);
    organ->addParameter("EMP", detail->Femp_n_empenho)
        .addParameter("ENT", detail->Fent_codigo)
        .addParameter("EXE", detail->Fexe_ano)
        .open();
    if (TClientDataSet& row = organ->DataSet(); !row.IsEmpty()) {
        row.First();
        const TFieldValue unidade = row.ValueByName("ORGAO_UNIDADE");
        const TFieldValue descricao = row.ValueByName("ORG_DESCRICAO");
        detail->Forg_unidade = unidade.IsNull() ? std::string() : unidade.AsString();
        detail->Forg_descricao = descricao.IsNull() ? std::string() : descricao.AsString();
    }
    if (detail->Fpag_numero != kNullInt && detail->Fpag_numero < 0) {
        TQueryScope query(Req, {{"empNEmpenho", N(detail->Femp_n_empenho)},
                                {"liqNumero", N(detail->Fliq_numero)},
                                {"empAno", N(detail->Fexe_ano)},
                                {"entCodigo", N(detail->Fent_codigo)},
                                {"exeAno", N(detail->Fexe_ano)}});
        if (TPaymentAnnulmentLaterCalls::RetencoesExtraOrcamentarias.Bound())
            detail->FretencaoExtraOrcamentaria =
                TPaymentAnnulmentLaterCalls::RetencoesExtraOrcamentarias(Req, *connection);
        if (TPaymentAnnulmentLaterCalls::RetencoesOrcamentarias.Bound())
            detail->FretencaoOrcamentaria =
                TPaymentAnnulmentLaterCalls::RetencoesOrcamentarias(Req, *connection);
    }
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

}  // namespace ConPagamentoAnulControllerDetail

TReturnError TConPagamentoAnulController::doSave(THorseRequest& Req,
                                                 TConPagamentoAnulDetalhe& AModel,
                                                 IConnection& AConnection) {
    using namespace ConPagamentoAnulControllerDetail;
    const TKvDadosCompetencia dados = DadosCompetenciaOf(Req);
    TConPagamentoAnulDetalhe& m = AModel;
    // An annulment is filed under the request's entity and exercise, whatever the body says.
    m.Fent_codigo = dados.entidade;
    m.Fexe_ano = dados.exercicio;
    // An id below 1 (none, null or 0) inserts; any other updates the annulment of that id.
    const TTipoAcaoGravar action = TResourceHandler::ActionFor(m.Fid);
    // What the payment has left to annul is checked and given back under its lock, in the
    // save's transaction.
    TBalanceLock::StartHolding(AConnection, TBalanceOwners::Payment,
                               {TFieldValue(m.Fid_pagamento)});
    TStored stored;
    if (action == TTipoAcaoGravar::tpPut) {
        stored = StoredById(AConnection, m.Fid, dados);
        if (!stored.Found)
            throw std::runtime_error(kNotFound);
    }
    TReturnError errors;
    // A change gives back what the stored annulment took from the same payment.
    validaAnulacaoPagamento(m, errors, Req, action,
                            stored.Found && stored.IdPagamento == m.Fid_pagamento ? stored.Valor
                                                                                  : 0,
                            AConnection);
    if (!errors.status) {
        AConnection.RollBackTransaction();
        return errors;
    }

    // The annulment is of the payment it names: its numbers are the payment's.
    if (const TPayment payment = PaymentOf(AConnection, m.Fid_pagamento, dados); payment.Found) {
        m.Fpag_numero = payment.PagNumero;
        m.Femp_n_empenho = payment.EmpNEmpenho;
        m.Fliq_numero = payment.LiqNumero;
    }
    if (stored.Found) {
        // The stored number and journal links are the annulment's own.
        m.Fpanu_numero = stored.PanuNumero;
        if (m.Fid_lvrdiario < 1)
            m.Fid_lvrdiario = stored.IdLvrdiario;
        if (m.Flvr_razao_fin_anu < 1)
            m.Flvr_razao_fin_anu = stored.LvrRazaoFinAnu;
    } else {
        m.Fpanu_numero = 0;
    }
    m.Fusuario = dados.idusuario;
    TRequestContent snapshot(&Req);
    try {
        TResourceHandler::InOpenTransaction(AConnection, [&] {
            TConPagamentoAnulDAO(AConnection).AppendEditRecord(m, action, snapshot);
            TConPagamentoAnulFonteDAO fontes(AConnection);
            // The source rows are written again: the stored ones and their bank rows go first.
            fontes.DeleteRecordByIdPagAnul(m.Fid);
            for (const auto& fonte : m.FpagamentoFonteAnul) {
                if (!fonte)
                    continue;
                fonte->Fliq_numero = m.Fliq_numero;
                fonte->Femp_n_empenho = m.Femp_n_empenho;
                fonte->Fexe_ano = m.Fexe_ano;
                fonte->Fent_codigo = m.Fent_codigo;
                fonte->Fpag_numero = m.Fpag_numero;
                fonte->Fid_pagamentoanu = m.Fid;
                fonte->Fpanu_numero = m.Fpanu_numero;
                fonte->Fid = 0;
                fontes.AppendEditRecord(*fonte, TTipoAcaoGravar::tpPost);
            }
            // A withholding payment's annulment annuls its part of the liquidation too: once,
            // when it is inserted; a change writes again the one it wrote.
            if (m.Fpag_numero != kNullInt && m.Fpag_numero < 0 &&
                (action == TTipoAcaoGravar::tpPost || stored.IdLiquidacaoanul > 0)) {
                if (stored.IdLiquidacaoanul > 0)
                    DeleteAutomaticAnnulment(AConnection, stored);
                m.Fid_liquidacaoanul = WriteAutomaticAnnulment(m, AConnection, Req);
                AConnection.ExecuteSql(
                    "UPDATE CON_PAGAMENTO_ANUL SET ID_LIQUIDACAOANUL = ? WHERE ID = ?",
                    {TFieldValue(m.Fid_liquidacaoanul), TFieldValue(m.Fid)});
            }
        });
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
    return errors;
}

void TConPagamentoAnulController::validaAnulacaoPagamento(TConPagamentoAnulDetalhe& AModel,
                                                          TReturnError& AErrors,
                                                          THorseRequest& Req,
                                                          TTipoAcaoGravar ATipoAcaoGravar,
                                                          double AStored,
                                                          IConnection& AConnection) {
    using namespace ConPagamentoAnulControllerDetail;
    TConPagamentoAnulDetalhe& m = AModel;
    AErrors.Clear();
    AErrors.status = true;
    const auto add = [&AErrors](const std::string& APath, const std::string& AMessage) {
        AErrors.add(nullptr, APath, AMessage);
    };
    try {
        const TKvDadosCompetencia dados = DadosCompetenciaOf(Req);
        const std::string data = TAscii::Trim(m.Fdata_anulacao);
        int mes = 0, ano = 0;
        if (!data.empty()) {
            const TDateTime::TParts parts = StrToDateOnly(data).Decode();
            mes = parts.Month;
            ano = parts.Year;
        }
        TAmountSum fontes;
        for (const auto& fonte : m.FpagamentoFonteAnul)
            if (fonte)
                fontes.Add(fonte->Fanulado);
        if (Cut(std::fabs(m.Fpag_valor_anulado)) != Cut(std::fabs(fontes.Value())))
            add(m.FpagamentoFonteAnul.empty() ? "pagamentoFonteAnul.pag_valor_anulado" : "",
                "O valor da anulação do pagamento deve ser igual ao valor das Fontes "
                "vinculadas.");
        // A blank number arrives as null, absent or 0.
        if (m.Femp_n_empenho < 1)
            add("empNEmpenho", "O campo Empenho está em branco.");
        if (TAscii::Trim(m.Fpanu_motivo).empty())
            add("panuMotivo", "O campo Histórico está em branco.");
        if (m.Fpag_valor_anulado <= 0)
            add("pagValorAnulado", "O campo Valor do Pagamento está em branco.");
        TPostingMonths(AConnection)
            .Posted(dados.entidade, data)
            .Stored(TPostedDocuments::PaymentAnnulment, {m.Fid})
            .AddTo(AErrors, "dataAnulacao");
        if (data.empty())
            add("dataAnulacao", "O campo Data está em branco.");
        if (ano != dados.exercicio)
            add("dataAnulacao",
                "Você está tentando lançar uma Anulação de Pagamento com a data fora do exercício "
                "selecionado. Não é permitido o lançamento de uma Anulação de Pagamento fora do "
                "exercício selecionado no momento");
        if (m.FpagamentoFonteAnul.empty())
            add("pagamentoFonteAnul.fonte", "O campo Fonte do Pagamento está em branco.");
        else if (const auto& first = m.FpagamentoFonteAnul.front();
                 first && TAscii::Trim(first->Ftipo) == "F" && first->Fdesdobramento < 0)
            add("", "O campo Desdobramento da Fonte está em branco.");
        const std::string mesTexto =
            std::string("Você está tentando lançar uma Anulação de Pagamento com a data no mês "
                        "de ") +
            MonthName(mes) + ". Não é permitido o lançamento fora do mês selecionado no momento";
        if (mes != dados.competencia)
            add("dataAnulacao", mesTexto);
        if (mes != m.Fmes_anulacao)
            add("dataAnulacao", mesTexto);
        int account = 0, extraPayment = 0;
        if (WithholdingStillPaid(AConnection, m.Fid_pagamento, dados, account, extraPayment))
            add("tceCodigo", " A consignação extra orçamentária da conta nº " + N(account) +
                                 " está vinculada ao pagamento extra orçamentário nº " +
                                 N(extraPayment) + ".");
        // No more than the payment still has to annul; only a payment of the request's entity
        // and exercise has anything.
        double saldo = 0;
        if (PaymentOf(AConnection, m.Fid_pagamento, dados).Found)
            saldo = TConPagamentoAnulDAO(AConnection).saldoDisponivel(m.Fid_pagamento);
        if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut)
            saldo += AStored;
        if (Cut(saldo) - Cut(m.Fpag_valor_anulado) < 0)
            add("empNEmpenho", "Este pagamento não possui saldo disponivel para anulação.");
    } catch (const std::exception& e) {
        add("", e.what());
        AErrors.status = false;
        return;
    }
    AErrors.status = AErrors.errorCount() == 0;
}

void TConPagamentoAnulController::Registry() {
    using namespace ConPagamentoAnulControllerDetail;
    using TRegisterResource::AddRoute;
    using TRegisterResource::GuardedRoute;
    const auto add = [](TRouteMethod AMethod, const std::string& APath, const char* AMethodName,
                        const std::string& AFailure, TRegisterHandler AWork) {
        TRegisterRoute route = GuardedRoute(AMethod, "/" + kPrefix + APath, TagOf(AMethodName),
                                            AFailure, std::move(AWork));
        // The writing routes post entries: the dated callback goes in front of them.
        if (AMethod != TRouteMethod::Get)
            route = TRegisterResource::WithCallback(std::move(route), SiaficDateCallback);
        AddRoute(route);
    };
    add(TRouteMethod::Get, "", "doList", "Falha ao requisitar a anulação do pagamento", List);
    add(TRouteMethod::Get, "detalhe/", "doListDetalhe",
        "Falha ao requisitar a anulação do pagamento detalhada", ListDetalhe);
    add(TRouteMethod::Get, "fonte/", "doListFonte",
        "Falha ao requisitar a fonte da anulação do pagamento", ListFonte);
    add(TRouteMethod::Post, "", "doInsertUpdate", kSaveFailure, InsertUpdate);
    add(TRouteMethod::Put, "", "doInsertUpdate", kSaveFailure, InsertUpdate);
    add(TRouteMethod::Delete, ":id", "doDeleteRecord", "Falha ao excluir o pagamento.",
        DeleteRecord);
}
