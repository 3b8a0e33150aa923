/*
 * Serves three listings of an account's reconciliation and builds its printed report. The web
 * handlers first read the account, type and date, answer a refusal if one fails, and then query
 * the DAO on the request's connection inside a guard that carries a failure text. The print fills
 * a report with linked data sets, whose detail SQL is set again from the current master row, and
 * returns the template's name. Registry adds the routes, and RegisterReportOperations ties the
 * print to its tag.
 */
#include "domain/treasury/conTicagemController.hpp"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "domain/treasury/conTicagemDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace conTicagemControllerDetail {

constexpr const char* kRoot = "api/v1/torvane/contabil/";
constexpr const char* kListFailure = "Falha ao requisitar a listagem para a concilicação bancária ";
constexpr const char* kSaldoFailure = "Falha ao requisitar o saldo da concilicação bancária ";

std::string Tag(const char* AMethod) {
    return std::string("[TconTicagemController.") + AMethod + "]";
}

// The account starts at -1 because Inputs refuses negative codes, which leaves 0 as an acceptable
// account.
struct TInputs {
    int Conta = -1;
    int Tipo = 0;
    std::string Data;
};

// A route parameter read without regard to the letter case of its name.
std::string ParamAnyCase(const THorseRequest& Req, const std::string& AName) {
    // AName must be passed in lower case, since the route's name alone is lowered before the
    // comparison.
    for (const auto& [name, value] : Req.Params)
        if (TAscii::Lower(name) == AName)
            return value;
    return "";
}

// Text that does not parse, or a number outside the int range, yields the default instead of a
// wrapped value: 3000000000 as an account becomes -1 and is refused.
int IntOr(const std::string& AText, int ADefault) {
    const auto value = TStrictNumber::ToInt64(TAscii::Trim(AText));
    return value && *value >= INT32_MIN && *value <= INT32_MAX ? static_cast<int>(*value)
                                                               : ADefault;
}

// The account, type and date, or the refusal of a missing one (answered with its text).
bool Inputs(THorseRequest& Req, THorseResponse& Res, TInputs& AInputs) {
    AInputs.Conta = IntOr(ParamAnyCase(Req, "coccodigo"), -1);
    AInputs.Tipo = IntOr(ParamAnyCase(Req, "tipo"), 0);
    AInputs.Data = Req.QueryValue("data");
    const char* refusal = nullptr;
    // The first failing test decides the answer. The date is tested here just for being blank; its
    // format is checked when the DAO parses it, inside the guard.
    if (AInputs.Conta < 0)
        refusal = "O parâmetro coccodigo deve ser informado.";
    else if (AInputs.Tipo < 0)
        refusal = "O parâmetro tipo deve ser informado.";
    else if (TAscii::Trim(AInputs.Data).empty())
        refusal = "O parâmetro query data deve ser informado.";
    if (refusal == nullptr)
        return true;
    TResourceHandler::AnswerError(Res, refusal);
    return false;
}

void List(THorseRequest& Req, THorseResponse& Res) {
    TInputs in;
    if (!Inputs(Req, Res, in))
        return;
    // The final 0 picks the ungrouped procedure. The list is null when no row matches, and
    // AnswerModel is then given that null.
    TResourceHandler::Guarded(Res, Tag("doList"), kListFailure, [&] {
        auto connection = TRegisterResource::RequestConnection(Req);
        auto list = TconTicagemDAO(*connection).getconTicagem(Req, in.Conta, in.Tipo, in.Data, 0);
        TResourceHandler::AnswerModel(Req, Res, list.get());
    });
}

// Runs one query for the grouped rows and then a further one for each row whose cheque number is
// not "0", all on the same connection.
void ListAgrupada(THorseRequest& Req, THorseResponse& Res) {
    TInputs in;
    if (!Inputs(Req, Res, in))
        return;
    TResourceHandler::Guarded(Res, Tag("doListAgrupada"), kListFailure, [&] {
        auto connection = TRegisterResource::RequestConnection(Req);
        TconTicagemDAO dao(*connection);
        auto rows = dao.getconTicagem(Req, in.Conta, in.Tipo, in.Data, 1);
        TconticagemDetalhadaItens answer;
        if (rows)
            for (const auto& row : rows->Items) {
                // The add call returns the new item's index. The reference is fetched anew in each
                // turn, because adding another item may move the array's storage.
                auto& detail = answer.FconTicagemAgrupadaItens.at(
                    static_cast<size_t>(answer.addconTicagemAgrupadaItensTicagem()));
                // Copies just the TConTicagem part of the detail, so its own item list is not
                // touched.
                static_cast<TConTicagem&>(*detail) = *row;
                // A row with cheque "0" stays in the answer without items; the DAO's cheque
                // condition excludes that number as well.
                if (detail->Fccl_numero_cheque == "0")
                    continue;
                // A blank number is sent as "*", and the DAO strips the asterisks before binding
                // it.
                const std::string cheque = TAscii::Trim(detail->Fccl_numero_cheque).empty()
                                               ? std::string("*")
                                               : detail->Fccl_numero_cheque;
                auto items = dao.getconTicagemItens(Req, in.Conta, in.Tipo, in.Data, cheque);
                if (items)
                    detail->FitensTicagem = items->Items;
            }
        TResourceHandler::AnswerModel(Req, Res, &answer);
    });
}

// Fixes the value at two decimals, so 1234.5 becomes "1234.50" and a binary remainder such as
// 0.30000000000000004 becomes "0.30".
std::string Amount(double AValue) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", AValue);
    return text;
}

void ListSaldoConciliacao(THorseRequest& Req, THorseResponse& Res) {
    TInputs in;
    if (!Inputs(Req, Res, in))
        return;
    TResourceHandler::Guarded(Res, Tag("doListSaldoConciliacao"), kSaldoFailure, [&] {
        auto connection = TRegisterResource::RequestConnection(Req);
        const TSaldoConciliacao saldo =
            TconTicagemDAO(*connection).getSaldosConciliacao(Req, in.Conta, in.Tipo, in.Data);
        // Parsing the rounded text puts the amount in the JSON as a number, not as a string.
        const auto number = [](double AValue) { return TJsonText::Parse(Amount(AValue)); };
        const TJson data{{"SaldoConciliacao",
                          {{"totalconciliacao", number(saldo.totalconciliacao)},
                           {"saldocontabil", number(saldo.saldocontabil)},
                           {"saldoextrato", number(saldo.saldoextrato)},
                           {"saldolancmanual", number(saldo.saldolancmanual)}}}};
        Res.Status(200).Send(TReturnDefault::getReturn(Req, true, data, ""));
    });
}

// Whether the report's entity is the one the setting names: its upper-case name equals it.
bool ConfiguredEntity(TReportPrint::TContext& AContext) {
    // The setting is trimmed but keeps its letter case, while the database name is upper-cased, so
    // the setting matches only when written in capitals. A blank setting ends the check before the
    // query.
    const std::string configured = TAscii::Trim(Settings().ReconciliationEntityName);
    if (configured.empty())
        return false;
    TKvDadosCompetencia dados = ContextOf(*AContext.Params.request);
    auto data = AContext.Connection.GetDataSet(
        "SELECT FIRST 1 ENT_NOME FROM CON_ENTIDADE WHERE ENT_CODIGO = :ENT", false);
    data->addParameter("ENT", TFieldValue(dados.entidade));
    data->open();
    if (data->DataSet().IsEmpty())
        return false;
    const TFieldValue name = data->DataSet().ValueByName("ENT_NOME");
    return !name.IsNull() && TAscii::Upper(TAscii::Trim(name.AsString())) == configured;
}

// Adds the data sets of the chosen layout to the report and returns the template to print. The
// data set names are what link a detail to its master, so they must agree between the calls.
std::string Conciliacao(TReportPrint::TContext& AContext) {
    TReportParams& params = AContext.Params;
    IConnection& connection = AContext.Connection;
    TconTicagemDAO dao(connection);
    const bool own = ConfiguredEntity(AContext);
    // Runs per account row and replaces the detail's SQL. It builds its own DAO and captures the
    // context's connection and parameters, so it does not depend on the local dao, which ends with
    // this function.
    const auto rowsOfAccount = [&connection, &params](IDataSet& ADetail,
                                                      const IDataSetCursor& AAccount) {
        ADetail.setSQL(TconTicagemDAO(connection).getConTicagemReport(params, AAccount), false);
    };
    // The false condition gives the detail its columns without rows until an account row supplies
    // the real SQL.
    const auto emptyRows = [&connection] {
        return connection.GetDataSet(
            "SELECT * FROM CON_TICAGEM(0, 0, 1, CURRENT_DATE, 0, 1) WHERE 1 = 0", false);
    };
    // Whatever is not "1", a blank included, takes the layout of one account after the other.
    if (TAscii::Trim(AContext.Filter.mesmafolha) != "1") {
        AContext.Report.AddDataSet("CDS_Conta_Corrente", dao.getConciliacaoReport(params), true)
            .AddDetailDataSet("ClntDS_Concialiacao_Bancaria", emptyRows(), "CDS_Conta_Corrente",
                              rowsOfAccount);
        return own ? "Conciliacao_BancariaT2.fr3" : "Conciliacao_Bancaria2.fr3";
    }
    const auto accountsOfBank = [&connection, &params](IDataSet& ADetail,
                                                       const IDataSetCursor& ABank) {
        ADetail.setSQL(TconTicagemDAO(connection).getContaCorrenteReport(params, ABank), false);
    };
    // Three levels: a bank row selects its accounts, and an account row selects its reconciliation
    // rows. The empty account query must list the same columns as getContaCorrenteReport, which
    // replaces it.
    AContext.Report.AddDataSet("CDS_Banco", dao.getConciliacaoMesmaFolhaReport(params), true)
        .AddDetailDataSet(
            "CDS_Conta_Corrente",
            connection.GetDataSet("SELECT ENT_CODIGO, COC_CODIGO, COC_AGENCIA, COC_CONTA,"
                                  " COC_DESCRICAO FROM CON_CONTA_CORRENTE WHERE 1 = 0",
                                  false),
            "CDS_Banco", accountsOfBank)
        .AddDetailDataSet("ClntDS_Concialiacao_Bancaria", emptyRows(), "CDS_Conta_Corrente",
                          rowsOfAccount);
    return own ? "Conciliacao_BancariaT.fr3" : "Conciliacao_Bancaria.fr3";
}

}  // namespace conTicagemControllerDetail

void TconTicagemController::doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    try {
        TReportPrint::Run(objReport, AReportParams, conTicagemControllerDetail::Conciliacao);
    } catch (const std::exception& e) {
        // Standard exceptions leave as TReportError with their text unchanged.
        throw TReportError(e.what());
    }
}

void TconTicagemController::RegisterReportOperations() {
    TReportOperations::Register(TPrintTags{13}, doPrint);
}

void TconTicagemController::Registry() {
    using namespace conTicagemControllerDetail;
    const std::string root = kRoot;
    // This pattern has two segments after "ticagem" and the next two have three, so a path fits
    // one shape or the other.
    TRegisterResource::AddRoute(TRouteMethod::Get, root + "ticagem/:coccodigo/:tipo", List);
    TRegisterResource::AddRoute(TRouteMethod::Get, root + "ticagem/agrupada/:coccodigo/:tipo",
                                ListAgrupada);
    TRegisterResource::AddRoute(TRouteMethod::Get,
                                root + "ticagem/saldoconciliacao/:coccodigo/:tipo",
                                ListSaldoConciliacao);
}
