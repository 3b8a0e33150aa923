#include "domain/revenue/ConLancReceitaAnulacaoController.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "domain/accounting/LibValida.hpp"
#include "domain/revenue/AnulReceitasFonteDAO.hpp"
#include "domain/revenue/ConLancReceitaAnulFonteDAO.hpp"
#include "domain/revenue/ConLancReceitaAnulacaoDAO.hpp"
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

namespace ConLancReceitaAnulacaoControllerDetail {

const std::string kPrefix = "/api/v1/torvane/contabil/";
const std::string kTag = "TConlancReceitaAnulacaoController";
const std::string kSaveFailure = "Não foi possível salvar a anulação da receita";
const std::string kNaoLocalizada = "Lançamento de Anulação da Receita não localizada";
// The posting code of a revenue annulment in the book-generation queue.
constexpr int kTabelaAnulacaoReceita = 9;

std::string TagOf(const std::string& AClass, const char* AMethod) {
    return "[" + AClass + "." + AMethod + "]";
}

std::string N(int AValue) {
    return std::to_string(AValue);
}

double Cut(double AValue) {
    return TLibFunctions::TotalSemArredondar(AValue, 2);
}

// The entry of number ANumber of the request's entity and exercise: its value, annulled total
// and date.
struct TEntry {
    bool Found = false;
    double Valor = 0;
    double Anulado = 0;
    TDateTime Data;
};

TEntry EntryOf(IConnection& AConnection, int ANumber, const TKvDadosCompetencia& ADados) {
    TEntry entry;
    auto rows = AConnection.GetDataSet(
        "SELECT REC_VALOR, REC_VALOR_ANULADO, REC_DATA FROM CON_LANC_RECEITA"
        " WHERE REC_NLANC = :NLANC AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
        false);
    rows->addParameter("NLANC", ANumber)
        .addParameter("ENT", ADados.entidade)
        .addParameter("EXE", ADados.exercicio)
        .open();
    TClientDataSet& row = rows->DataSet();
    if (row.IsEmpty())
        return entry;
    row.First();
    const auto money = [&row](const char* AColumn) {
        const TFieldValue value = row.ValueByName(AColumn);
        return value.IsNull() ? 0.0 : value.AsFloat();
    };
    entry.Found = true;
    entry.Valor = money("REC_VALOR");
    entry.Anulado = money("REC_VALOR_ANULADO");
    if (const TFieldValue data = row.ValueByName("REC_DATA"); !data.IsNull())
        entry.Data = data.AsDateTime();
    return entry;
}

// A pt-BR date, or day 0 when the text is none.
TDateTime DayOf(const std::string& AText) {
    try {
        return StrToDateOnly(TAscii::Trim(AText));
    } catch (const std::exception&) {
        return TDateTime();
    }
}

// The source rows of a new annulment: each is new (the annulment has none stored yet), numbered
// within the annulment and tied to it.
void gravarFinanceiroAnulacao(TConLancReceitaAnulacaosDetalhe& AModel, IConnection& AConnection,
                              TRequestContent& ASnapshot) {
    TConLancReceitaAnulFonteDAO fontes(AConnection);
    for (const auto& fonte : AModel.FreceitaFinanceiro) {
        if (!fonte)
            continue;
        fonte->Fid_receita_anul = AModel.Fid;
        fonte->Franu_codigo = AModel.Franu_codigo;
        fonte->Fid = 0;
        fontes.AppendEditRecord(*fonte, TTipoAcaoGravar::tpPost, ASnapshot);
    }
}

void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    TRequestContent snapshot(&Req);
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    auto connection = TRegisterResource::RequestConnection(Req);
    const TJson* body = TResourceHandler::BodyObject(Req);
    auto model = body ? TConLancReceitaAnulacaosDetalhe::FromJson(*body) : nullptr;
    if (!model)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    const TTipoAcaoGravar action =
        model->Franu_codigo < 1 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
    // What the entry has left to annul is checked and taken under its lock, in the save's
    // transaction: a save that waited reads the total the other left.
    TBalanceLock::StartHolding(
        *connection, TBalanceOwners::RevenueEntry,
        {TFieldValue(model->Frec_nlanc), TFieldValue(dados.exercicio), TFieldValue(dados.entidade)});
    TReturnError errors;
    TConlancReceitaAnulacaoController::validaAnulacaoReceita(*model, dados, *connection, errors);
    if (!errors.status) {
        connection->RollBackTransaction();
        return TResourceHandler::AnswerValidation(Res, errors);
    }
    // The annulment, its source rows and its place in the book-generation queue are one
    // transaction: a failure in any leaves none of them.
    std::string request;
    TResourceHandler::InOpenTransaction(*connection, [&] {
        TConLancReceitaAnulacaoDAO(*connection).AppendEditRecord(*model, action, snapshot);
        if (action == TTipoAcaoGravar::tpPost)
            gravarFinanceiroAnulacao(*model, *connection, snapshot);
        request = TLibValida::Gerar_livros_balanco(
            model->Franu_data, kTabelaAnulacaoReceita,
            " and a.rec_nlanc = " + N(model->Frec_nlanc) +
                " and a.ranu_codigo = " + N(model->Franu_codigo),
            "", model->Franu_valor, model->Fent_codigo,
            model->Fnclvr_lcto >= 1 ? N(model->Fnclvr_lcto) : std::string(), snapshot,
            connection.get(), dados.exercicio, dados.entidade, dados.idusuario, dados.user, false);
    });
    TJson answer = model->Marshal();
    // Exercises without books give no request: the member is left out.
    if (!TAscii::Trim(request).empty())
        answer["processoContabilizacao"] = TJsonText::Parse(request);
    const TJsonData data(std::move(answer));
    TResourceHandler::AnswerModel(Req, Res, &data);
}

void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const int id = TResourceHandler::IntParam(Req, "id", "anulação de receita");
    TConLancReceitaAnulacaoDAO dao(*connection);
    TReturnError errors;
    dao.ValidaExclusao(Req, id, errors);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    bool deleted = false;
    TResourceHandler::InTransaction(*connection, [&] { deleted = dao.DeleteRecordById(Req, id); });
    if (!deleted)
        return TResourceHandler::AnswerError(
            Res, "Lançamento de Anulação de Receita  não encontrado.", 200);
    Res.Status(200).Send(
        TReturnDefault::getReturn(true, "Lançamento de Anulação de Receita excluído.", ""));
}

void List(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConLancReceitaAnulacaoDAO(*connection).getConLancReceitaAnulacao(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void ListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConLancReceitaAnulacaoDAO(*connection).getConLancReceitaAnulacao(Req);
    if (!list || list->Items.empty())
        throw std::runtime_error(kNaoLocalizada);
    auto detail = TConLancReceitaAnulacaosDetalhe::FromJson(list->Items.front()->Marshal());
    if (!detail)
        throw std::runtime_error(kNaoLocalizada);
    Req.Params["idLancReceita"] = N(detail->Fid_lancreceita);
    Req.Params["idRanuCodigo"] = N(detail->Fid);
    if (auto fontes = TanulReceitasFonteDAO(*connection).getAnulReceitasFonte(Req))
        detail->FdadosFinanceiros = std::move(fontes->Items);
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

}  // namespace ConLancReceitaAnulacaoControllerDetail

void TConlancReceitaAnulacaoController::validaAnulacaoReceita(
    const TConLancReceitaAnulacaosDetalhe& AModel, const TKvDadosCompetencia& ADados,
    IConnection& AConnection, TReturnError& AErrors) {
    using namespace ConLancReceitaAnulacaoControllerDetail;
    const TConLancReceitaAnulacaosDetalhe& m = AModel;
    AErrors.Clear();
    AErrors.status = true;
    try {
        // Each row is counted in units of four decimals, the total cut to cents.
        TAmountSum fontes;
        const TConLancReceitaAnulFonte* last = nullptr;
        for (const auto& fonte : m.FreceitaFinanceiro)
            if (fonte) {
                fontes.Add(fonte->Fvalor_anulado);
                last = fonte.get();
            }
        if (std::fabs(Cut(fontes.Value())) != std::fabs(Cut(m.Franu_valor)))
            AErrors.add(last, "valor_anulado",
                        "O valor da anulação deve ser igual ao valor dos dados Financeiros.");
        TPostingMonths(AConnection)
            .Posted(ADados.entidade, m.Franu_data)
            .Stored(TPostedDocuments::RevenueAnnulment,
                    {m.Franu_codigo, ADados.exercicio, ADados.entidade})
            .AddTo(AErrors, "ranuData");
        int mes = 0, ano = 0;
        if (const std::string data = TAscii::Trim(m.Franu_data); !data.empty()) {
            const TDateTime::TParts parts = StrToDateOnly(data).Decode();
            mes = parts.Month;
            ano = parts.Year;
        }
        if (!TAscii::Trim(m.Fprotocolo).empty())
            AErrors.add(&m, "protocolo",
                        "Esta anulação não pode ser alterada, pois a competência já foi "
                        "protocolada.");
        if (m.Fid_lancreceita == 0)
            AErrors.add(&m, "id_lancreceita", "Por favor, escolha um lançamento de receita.");
        if (m.Franu_valor == 0)
            AErrors.add(&m, "ranu_valor", "O valor da anulação não pode ser zerado. ");
        if (TAscii::Trim(m.Franu_historico).empty())
            AErrors.add(&m, "ranu_historico",
                        "O campo motivo está em branco. Por favor, preencha.");
        if (ano != ADados.exercicio)
            AErrors.add(&m, "exe_ano",
                        "Você está tentando lançar uma Anulação de Receita com a data fora do "
                        "exercício selecionado. Não é permitido o lançamento de uma Anulação de "
                        "Receita fora do exercício selecionado no momento.");
        if (mes != ADados.competencia)
            AErrors.add(&m, "ranu_mes",
                        std::string("Atenção! você está tentando lançar uma Anulação de Receita "
                                    "com a data no mês de ") +
                            (mes >= 1 && mes <= 12 ? MonthName(mes) : "") +
                            " Não é permitido o lançamento de uma Anulação de Receita fora do "
                            "mês selecionado no momento.");
        // Every new annulment (a number below 1, null included) is held to its entry's balance
        // and date; a change of a stored one is not.
        if (m.Franu_codigo < 1) {
            if (const TEntry entry = EntryOf(AConnection, m.Frec_nlanc, ADados); entry.Found) {
                if (std::fabs(Cut(entry.Valor)) - std::fabs(Cut(entry.Anulado)) <
                    std::fabs(Cut(m.Franu_valor)))
                    AErrors.add(&m, "ranu_valor",
                                "O valor Anulado está maior que o valor disponível da receita. ");
                if (DayOf(m.Franu_data).Value < entry.Data.Value)
                    AErrors.add(&m, "ranu_data",
                                "A data da Anulação não pode ser anterior a data de Lançamento "
                                "da Receita.");
            }
        }
    } catch (const std::exception& e) {
        AErrors.add(nullptr, "undefined", e.what());
    }
    AErrors.status = AErrors.errorCount() == 0;
}

void TConlancReceitaAnulacaoController::Registry() {
    using namespace ConLancReceitaAnulacaoControllerDetail;
    using TRegisterResource::AddRoute;
    using TRegisterResource::GuardedRoute;
    const std::string prefix = kPrefix + "lancreceitaanulacao/";
    const auto add = [&](TRouteMethod AMethod, const std::string& APath, const char* AMethodName,
                         const std::string& AFailure, TRegisterHandler AWork) {
        TRegisterRoute route = GuardedRoute(AMethod, prefix + APath, TagOf(kTag, AMethodName),
                                            AFailure, std::move(AWork));
        // The writing routes post entries: the dated callback goes in front of them.
        if (AMethod != TRouteMethod::Get)
            route = TRegisterResource::WithCallback(std::move(route), SiaficDateCallback);
        AddRoute(route);
    };
    add(TRouteMethod::Get, "", "doList", "Falha ao requisitar o lançamento da anulação da receita",
        List);
    add(TRouteMethod::Get, "detalhe/", "doListDetalhe",
        "Falha ao requisitar a  anulação  da receita detalhada", ListDetalhe);
    add(TRouteMethod::Post, "", "doInsertUpdate", kSaveFailure, InsertUpdate);
    add(TRouteMethod::Put, "", "doInsertUpdate", kSaveFailure, InsertUpdate);
    add(TRouteMethod::Delete, ":id", "doDeleteRecord", "Falha ao excluir a Anulação de receita.",
        DeleteRecord);
}
