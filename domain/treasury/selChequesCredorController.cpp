/*
 * Answers two HTTP listings of a bank account's cheques and prints a single cheque as a report
 * operation. The listings leave the query to TselChequesCredorDAO, and the detailed one then looks
 * up the bank postings of the numbered cheques. The print fills one TChequeImpressao from the
 * request's filter and from lookups of entity, creditor, account and settings, and a model number
 * picks the code that writes it. A model returns true or throws, so the step that marks a cheque
 * as printed is reached only after a print that did not fail.
 */
#include "domain/treasury/selChequesCredorController.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "domain/creditors/ConCredorDAO.hpp"
#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "domain/entities/ConEntidadeDAO.hpp"
#include "domain/treasury/ConCcLancamentosDAO.hpp"
#include "domain/treasury/ConContaCorrenteDAO.hpp"
#include "domain/treasury/selChequesCredorDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/Charset.hpp"
#include "framework/HttpClient.hpp"
#include "framework/Json.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/Logs.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace selChequesCredorControllerDetail {

constexpr const char* kRoot = "api/v1/torvane/contabil/";
constexpr const char* kSemModelo =
    "Não foi definido um modelo para impressão de cheques na configuração.";
constexpr const char* kFalhaImpressao = "Erro ao imprimir o cheque.";
constexpr const char* kSemFiltro = "Não foi encontrado os parâmetros para a requisição.";

// The DAO reads the account, the date and the paging from the request itself, so its exceptions
// for missing values surface inside Guarded. The pointer handed to AnswerModel is null when the
// DAO found no row.
void List(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(Res, "[TselChequesCredorController.doList]",
                              "Falha ao requisitar os dados da validação do financeiro", [&] {
                                  auto connection = TRegisterResource::RequestConnection(Req);
                                  auto list =
                                      TselChequesCredorDAO(*connection).getselChequesCredor(Req);
                                  TResourceHandler::AnswerModel(Req, Res, list.get());
                              });
}

// A missing key and a blank value both come back as an empty string, so callers need just one
// empty() test.
std::string Value(const std::map<std::string, std::string>& AValues, const std::string& AName) {
    const auto it = AValues.find(AName);
    return it == AValues.end() ? std::string() : TAscii::Trim(it->second);
}

// The parameters are tested before Guarded, so a wrong one gets its own message and no connection
// is taken for it.
void ListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    if (Value(Req.Params, "cocCodigo").empty())
        return TResourceHandler::AnswerError(Res, "O parâmetro coccodigo deve ser informado.");
    const std::string dataFinal = Value(Req.Query, "dataFinal");
    if (dataFinal.empty())
        return TResourceHandler::AnswerError(Res,
                                             "O parâmetro query dataFinal deve ser informado.");
    // The parsed date is dropped here; the DAO reads the same text again from the query.
    if (!TryStrToDate(dataFinal))
        return TResourceHandler::AnswerError(Res, "Data inválida '" + dataFinal + "'");
    TResourceHandler::Guarded(
        Res, "[TselChequesCredorController.doListDetalhe]",
        "Falha ao requisitar a listagem para a listagem de cheques", [&] {
            auto connection = TRegisterResource::RequestConnection(Req);
            TselChequesCredorDAO dao(*connection);
            TConCcLancamentosDAO lancamentos(*connection);
            TKvDadosCompetencia dados = ContextOf(Req);
            TSelChequesCredorDetalhadaCheques answer;
            // With no rows the loop is skipped and the answer goes out with its list as
            // constructed, not as a null model.
            if (auto rows = dao.getselChequesCredor(Req))
                for (const auto& row : rows->Items) {
                    // The element is created inside the answer first and then fetched by the index
                    // that addListagemCheque returns, so the code below fills it in place.
                    auto& detail = answer.FlistagemCheque.at(
                        static_cast<size_t>(answer.addListagemCheque()));
                    // Assigning through the base type copies only the listing columns and leaves
                    // the Fcheques of the detailed row untouched.
                    static_cast<TSelChequesCredor&>(*detail) = *row;
                    // A row with number 0 or a null number stays in the answer without postings,
                    // because there is no cheque number to look them up by.
                    if (row->Fccl_numero_cheque == 0 || row->Fccl_numero_cheque == kNullInt)
                        continue;
                    // Account, printed mark and number come from the row; entity, exercise and
                    // competence come from the request's context. This is one lookup per numbered
                    // row.
                    auto postings = lancamentos.getLancCheques(
                        Req, row->Fcodconta, dados.entidade, dados.exercicio, dados.competencia,
                        row->Fimpresso, row->Fccl_numero_cheque);
                    if (postings)
                        detail->Fcheques = postings->Items;
                }
            TResourceHandler::AnswerModel(Req, Res, &answer);
        });
}

// Sets the key AName of AKeys to AValue, in place of any key of that name whatever its letter
// case.
void SetKey(TQueryDict& AKeys, const std::string& AName, const std::string& AValue) {
    const std::string wanted = TAscii::Lower(AName);
    // erase already returns the next position, so std::next is used only when nothing was removed;
    // advancing an erased iterator would be undefined. With "COCCODIGO" = "7" present, setting
    // "cocCodigo" to "12" leaves just the new key.
    for (auto it = AKeys.begin(); it != AKeys.end();)
        it = TAscii::Lower(it->first) == wanted ? AKeys.erase(it) : std::next(it);
    AKeys[AName] = AValue;
}

// The amount the client sends: "." before the decimals, "," between groups of thousands.
double Valor(const std::string& AText) {
    // The text is rewritten with a decimal comma for ToDecimal: "1,234.56" loses its group comma,
    // its point becomes a comma, and "1234,56" yields 1234.56.
    std::string text;
    for (char c : AText)
        if (c != ',')
            text += c == '.' ? ',' : c;
    const auto value = TStrictNumber::ToDecimal(text);
    // The message quotes the text as the client sent it, not the rewritten one.
    if (!value)
        throw std::invalid_argument("'" + AText + "' não é um valor numérico válido.");
    return *value;
}

// The first ALength characters of a UTF-8 text.
std::string Primeiros(const std::string& AText, size_t ALength) {
    // at is a byte offset that moves by whole characters, so an accented letter is never split.
    // For "ação" and a length of 2 it goes to 1 and then 3, giving "aç". A shorter text is
    // returned whole.
    size_t at = 0;
    for (size_t count = 0; at < AText.size() && count < ALength; ++count)
        at += TCharset::NextCodePoint(AText, at).Length;
    return AText.substr(0, at);
}

// A value of the service's path, percent-encoded (UTF-8 bytes; unreserved characters kept).
std::string Segmento(const std::string& AText) {
    // A "/" inside a value becomes "%2F", so it cannot add a path segment; "São" becomes
    // "S%C3%A3o".
    std::string encoded;
    // The unsigned type matters for "%02X": a negative char would be widened and print as eight
    // digits, such as FFFFFFC3.
    for (unsigned char c : AText) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            // Room for "%", two hex digits and the closing null.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            encoded += hex;
        }
    }
    return encoded;
}

// Whole seconds since 1970-01-01 00:00 of the pt-BR date text (now when it is no date), the
// date-time taken as UTC.
int64_t Segundos(const std::string& AData) {
    const auto date = TryStrToDateTime(TAscii::Trim(AData));
    // Date values count days, and 25569 is that count for 1970-01-01. A value of 25570.5 leaves
    // 1.5 days, which is 129600 seconds.
    const double days = (date ? *date : TDateTime::Now()).Value - 25569.0;
    // The small addition keeps floor from losing a second when the fraction of a day multiplies
    // out to just below a whole number.
    return static_cast<int64_t>(std::floor(days * 86400.0 + 1e-6));
}

// The bank row's columns, lower-case names, each value as text.
TJson ColunasBanco(const IDataSetCursor& ARow) {
    TJson body = TJson::object();
    for (int i = 0; i < ARow.FieldCount(); ++i) {
        const TFieldDef& field = ARow.FieldDefs()[static_cast<size_t>(i)];
        const TFieldValue value = ARow.Value(i);
        std::string text = value.AsString();
        // Only pure date columns are rewritten, to a fixed day-first form; a null date keeps the
        // text AsString gives it.
        if (!value.IsNull() && field.Type == TFieldType::ftDate)
            text = FormatDateTime("dd/mm/yyyy", value.AsDateTime());
        body[TAscii::Lower(field.Name)] = text;
    }
    return body;
}

// The cheque sent to the cheque-printer service on the bank row's SERVER (this machine when
// blank), port of the setting PortaImpressoraCheque: with the layout a POST with the bank's
// row as body, without it a GET. Only a bank with a cheque layout (CH_VALOR_L not 0) can be
// printed. Any failure, a refused call included, fails the print.
bool ImprimeChequeRDPrintTorvane(IConnection& AConnection, const TChequeImpressao& ACheque,
                                 const std::string& AToken, bool AComLayout) {
    const TChequeImpressao& c = ACheque;
    try {
        // Several bank rows may share a clearing code; ordering by BAN_CODIGO makes FIRST 1 pick
        // the lowest code every time.
        auto bank = AConnection.GetDataSet(
            "SELECT FIRST 1 * FROM CON_BANCO WHERE COALESCE(CH_VALOR_L, 0) <> 0"
            " AND FEBRABAN = CAST(:FEBRABAN AS VARCHAR(10)) ORDER BY BAN_CODIGO",
            false);
        bank->addParameter("FEBRABAN", TFieldValue(c.banco));
        bank->open();
        TClientDataSet& row = bank->DataSet();
        // This exception, like the others in the block, ends in the catch below, so the client
        // does not see its text.
        if (row.IsEmpty())
            throw std::runtime_error("Banco " + c.banco + " sem layout de cheque.");
        row.First();
        const std::string server = TAscii::Trim(row.ValueByName("SERVER").AsString());
        TRecSendRequest request = TRecSendRequest::New();
        request.BaseURL = "http://" + (server.empty() ? std::string("127.0.0.1") : server) + ":" +
                          std::to_string(Settings().ChequePrinterPort);
        // The segments are positional, so their order is part of the service's contract. With a
        // blank SERVER, port "LPT1", bank "001", 1234.5, payee "Credor", city "Centro" and the
        // date 02/01/1970, the path is "/printRD/LPT1/001/1234.50/Credor/Centro/86400". A named
        // server gets no "printRD" prefix.
        request.EndPoint = (server.empty() ? "/printRD/" : "/") + Segmento(c.porta) + "/" +
                           Segmento(c.banco) + "/" +
                           Segmento(TselChequesCredorDAO::ValorTexto(c.valor)) + "/" +
                           Segmento(c.credor) + "/" + Segmento(c.cidade) + "/" +
                           std::to_string(Segundos(c.dataTexto));
        request.TerminarComBarra = false;
        request.Token = AToken;
        // Without the layout the request keeps the type and body that New gave it.
        if (AComLayout) {
            request.TipoRequisicao = TTipoRequisicao::trPost;
            request.Body = ColunasBanco(row).dump();
        }
        const TRecResponse response = TLibFunctions::sendRequest(request, true);
        if (response.StatusCode < 200 || response.StatusCode > 299)
            throw std::runtime_error("O serviço de impressão de cheques respondeu " +
                                     std::to_string(response.StatusCode) + ".");
        return true;
    } catch (const std::exception& e) {
        // The real cause goes to the log, and the caller gets one fixed message for every failure.
        TLibFunctions::PrintLogs(
            Tlogs{"[TselChequesCredorController.ImprimeChequeRDPrintTorvane]", e.what()},
            Settings().ShowLogs);
        throw std::runtime_error(kFalhaImpressao);
    }
}

// Gathers all data first, prints, and marks the cheque last. An exception at any step leaves the
// cheque unmarked by this call.
void Imprime(TLibFastReport& objReport, TReportParams& AReportParams) {
    if (!AReportParams.request)
        throw std::runtime_error(kSemFiltro);
    const auto filter = JsonStringToModel<TFilterReport>(AReportParams.request->body);
    if (!filter)
        throw std::runtime_error(kSemFiltro);
    // The lookups below filter by the stored query with their keys added, one after another.
    TRequestContent snapshot = *AReportParams.request;
    TQueryDict keys = snapshot.query;
    auto connection = TLibFunctionsDatabase::newConnection(snapshot);
    TKvDadosCompetencia dados = ContextOf(snapshot);
    TChequeImpressao c;

    // The order of the lookups matters because keys only grows: creditors are read with the entity
    // key set, accounts with the creditor key as well when there is one, and settings with all of
    // them.
    SetKey(keys, "entCodigo", std::to_string(dados.entidade));
    auto entities =
        TConEntidadeDAO(*connection)
            .getEntidadesRelatorio(snapshot, TConEntidadeDAO::getSelectEntidadesSimples(), keys);
    if (entities && !entities->Items.empty())
        c.cidade = entities->Items.front()->Fent_cidade;
    // Without a creditor code the lookup is skipped and the payee stays blank.
    if (filter->cred1 > 0) {
        SetKey(keys, "creCodigo", std::to_string(filter->cred1));
        auto creditors = TConCredorDAO(*connection).getCredor(snapshot, keys);
        if (creditors && !creditors->Items.empty())
            c.credor = creditors->Items.front()->Fcre_nome;
    }
    // Text that is no number becomes account 0. The same value is used for the lookup and later
    // for marking the cheque.
    const int conta = TStrictNumber::ToIntDef(TAscii::Trim(filter->coc1), 0);
    SetKey(keys, "cocCodigo", std::to_string(conta));
    auto accounts =
        TConContaCorrenteDAO(*connection).getContaCorrenteRelatorio(snapshot, keys, dados.entidade);
    if (accounts && !accounts->Items.empty()) {
        const TConContaCorrente& a = *accounts->Items.front();
        c.banco = a.Ffebraban;
        c.banNome = a.Fban_nome;
        c.cc = a.Fcoc_conta;
        c.descricaoCc = a.Fcoc_descricao;
        c.agencia = a.Fcoc_agencia;
        c.assinatura1 = a.Fcoc_assinatura1;
        c.cargo1 = a.Fcoc_cargo1;
        c.assinatura2 = a.Fcoc_assinatura2;
        c.cargo2 = a.Fcoc_cargo2;
    }
    // Stays 0 when the entity has no settings row, which leads to the kSemModelo error unless the
    // type is "CC".
    int modelo = 0;
    auto settings = TConConfiguracoesDAO(*connection).getConConfiguracoes(snapshot, keys);
    if (settings && !settings->Items.empty()) {
        const TConConfiguracoes& s = *settings->Items.front();
        modelo = s.Fmodelo;
        c.layout = s.Fimp_cheque_vertical;
        c.porta = s.Fporta;
    }
    c.valor = Valor(filter->valor);
    // The printed number is the parsed integer turned back into text, so the cheque and the
    // marking below use the same number.
    const int cheque = TStrictNumber::ToIntDef(TAscii::Trim(filter->numero_Cheque), 0);
    c.cheque = std::to_string(cheque);
    c.ref = Primeiros(filter->referencia, 80);
    c.tipo = filter->tipo_cheque;
    c.dataTexto = filter->data_inicial;
    // Must run before the date test and the switch, since both read modelo; a "CC" therefore
    // prints through model 4 whatever the settings say.
    if (c.tipo == "CC")
        modelo = 4;
    // Only models 2 to 4 read c.data. Models 1 and 5 send dataTexto through Segundos, which falls
    // back to the current time.
    if (modelo >= 2 && modelo <= 4)
        c.data = StrToDateOnly(filter->data_inicial);

    TselChequesCredorDAO dao(*connection);
    bool impresso = false;
    switch (modelo) {
    case 1: impresso = ImprimeChequeRDPrintTorvane(*connection, c, dados.token, true); break;
    case 2: impresso = dao.getModelo2Report(c); break;
    case 3: impresso = dao.getModelo3Report(c); break;
    case 4: impresso = dao.getJatoTintaReport(objReport, AReportParams, c); break;
    case 5: impresso = ImprimeChequeRDPrintTorvane(*connection, c, dados.token, false); break;
    default: throw std::runtime_error(kSemModelo);
    }
    // Counterfoils print without touching the postings; only type "C" changes the database.
    if (impresso && c.tipo == "C")
        TConCcLancamentosDAO(*connection)
            .setChequeImpresso(cheque, dados.entidade, dados.exercicio, conta);
}

}  // namespace selChequesCredorControllerDetail

// Turns any standard exception of the print into a TReportError that keeps the message text.
void TselChequesCredorController::doPrint(TLibFastReport& objReport,
                                          TReportParams& AReportParams) {
    try {
        selChequesCredorControllerDetail::Imprime(objReport, AReportParams);
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

void TselChequesCredorController::RegisterReportOperations() {
    TReportOperations::Register(TPrintTags{350}, doPrint);
}

void TselChequesCredorController::Registry() {
    using namespace selChequesCredorControllerDetail;
    const std::string root = kRoot;
    // Both routes must keep the parameter name "cocCodigo", which the DAO reads. The "/detalhe" in
    // the second path is also what the DAO tests to switch paging off, so renaming that route
    // would change its result.
    TRegisterResource::AddRoute(TRouteMethod::Get, root + "chequesCredor/:cocCodigo", List);
    TRegisterResource::AddRoute(TRouteMethod::Get, root + "chequesCredor/detalhe/:cocCodigo",
                                ListDetalhe);
}
