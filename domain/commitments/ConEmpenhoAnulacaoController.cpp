/*
 * Serves the HTTP routes for commitment annulments and prints the annulment note. Reading routes
 * open the request's connection, ask a DAO and answer with the model. Saving and deleting first
 * take balance locks, then validate, then do their writes in one transaction whose last step tells
 * the procurement server, so a refusal there fails the whole operation. Locks, validation, writes
 * and notice must keep that order. Registry binds the handlers to their paths, and
 * RegisterReportOperations binds doPrint, which builds the report through NotaAnulacao.
 */
#include "domain/commitments/ConEmpenhoAnulacaoController.hpp"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/accounting/LibValida.hpp"
#include "domain/budget/IntegrationCalls.hpp"
#include "domain/budget/TboDespesaDAO.hpp"
#include "domain/commitments/ConEmpenhoAnulacao.hpp"
#include "domain/commitments/ConEmpenhoAnulacaoDAO.hpp"
#include "domain/commitments/ConEmpenhoAnulacaoValidacao.hpp"
#include "domain/commitments/ConEmpenhoPrint.hpp"
#include "domain/commitments/ConRequisicaoDAO.hpp"
#include "domain/commitments/EsfingeEstornoCalls.hpp"
#include "framework/Ascii.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/ClientData.hpp"
#include "framework/HttpClient.hpp"
#include "framework/Json.hpp"
#include "framework/Logs.hpp"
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

namespace ConEmpenhoAnulacaoControllerDetail {

// Ends with a slash because Registry appends the rest of each path directly: "fonte/" and ":id"
// follow it without a separator of their own.
constexpr const char* kRoot = "api/v1/torvane/contabil/empenho/anulacao/";
constexpr const char* kContratoAnulacaoRoute =
    "api/v1/torvane/integracao/share/contabil/contrato/anulacao";
constexpr int kIntegrationSystem = 8;
constexpr int kIntegrationTimeOut = 60000;
// Posting code of an annulment in the book-generation queue.
constexpr int kTabelaAnulacao = 12;

constexpr const char* kListFailure = "Falha ao requisitar a anulação do empenho.";
constexpr const char* kDetalheFailure = "Falha ao requisitar o empenho detalhado";
constexpr const char* kContratoItensFailure = "Falha ao requisitar os itens do contrato do empenho ";
constexpr const char* kFonteFailure = "Falha ao requisitar a fonte da anulação de empenho.";
constexpr const char* kContratoFailure =
    "Falha ao requisitar o contrato/itens da anulaçao do empenho.";
constexpr const char* kSaveFailure = "Não foi possível salvar a anulação do empenho.";
constexpr const char* kDeleteFailure = "Falha ao excluir a anulação de empenho.";
constexpr const char* kDeleteFonteFailure = "Falha ao excluir a fonte da anulação de empenho.";
constexpr const char* kNaoLocalizado = "Anulação do empenho não localizado.";

// Used where an exception is caught and must not reach the client as a failed request. Whether
// anything is printed depends on the ShowLogs setting.
void Log(const std::string& ATag, const std::string& AMessage) {
    TLibFunctions::PrintLogs(Tlogs{ATag, AMessage}, Settings().ShowLogs);
}

void List(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConEmpenhoAnulacaoDAO(*connection).getConEmpenhoAnulacao(Req);
    // AnswerModel gets a plain pointer; list keeps ownership until the handler returns, so the
    // model must not be released before this call.
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void ListFonte(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConEmpenhoAnulacaoFonteDAO(*connection).getConEmpenhoAnulacaoFonte(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void ListContrato(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConEmpenhoContratoAnulacaoDAO(*connection).List(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

// Looks the code up together with the current state version, since the code alone is not the whole
// search key. No matching row and a NULL description both give an empty text, so the caller needs
// no check.
std::string ModalidadeDescricao(IConnection& AConnection, int ACodigo) {
    auto rows = AConnection.GetDataSet(
        "SELECT FIRST 1 MLIC_DESCRICAO FROM TI_MODALIDADE_LICITACAO WHERE MLIC_CODIGO = :CODIGO"
        " AND VERSAO_ESTADO = :VERSAO",
        false);
    rows->addParameter("CODIGO", ACodigo).addParameter("VERSAO", TLibFunctions::getVersaoEstado());
    rows->open();
    if (rows->DataSet().IsEmpty())
        return {};
    rows->DataSet().First();
    const TFieldValue value = rows->DataSet().ValueByName("MLIC_DESCRICAO");
    return value.IsNull() ? std::string() : value.AsString();
}

// The annulment the request's query selects, with its sources, contract lines and their items.
std::shared_ptr<TConEmpenhoAnulacaoDetalhe> Detalhe(THorseRequest& Req, IConnection& AConnection) {
    auto list = TConEmpenhoAnulacaoDAO(AConnection).getConEmpenhoAnulacao(Req);
    if (!list || list->Items.empty())
        throw std::runtime_error(kNaoLocalizado);
    // The list row is of the flat type and cannot hold children, so it is turned into JSON and
    // read back as the detail type. Only the first row is used when the query matches several.
    auto detail = TConEmpenhoAnulacaoDetalhe::FromJson(list->Items.front()->Marshal());
    if (!detail)
        throw std::runtime_error(kNaoLocalizado);
    // A commitment without a bidding modality holds zero or the no-value integer. Both are
    // excluded here, which saves a query and leaves the description as the list gave it.
    if (detail->Femp_mod_licitacao > 0 && detail->Femp_mod_licitacao != kNullInt)
        detail->Fmlic_descricao = ModalidadeDescricao(AConnection, detail->Femp_mod_licitacao);
    // The annulment's ID is added to the request's own query, so the sources are narrowed to this
    // annulment. Their vector is moved rather than copied, as the list object is dropped right
    // after.
    if (auto fontes =
            TConEmpenhoAnulacaoFonteDAO(AConnection)
                .getConEmpenhoAnulacaoFonte(Req, {{"idEmpenhoAnul", std::to_string(detail->Fid)}}))
        detail->FconEmpenhoAnulacaoFonteArray = std::move(fontes->Items);
    // The member pointer tells the shared contract-line reader which vector of each line receives
    // its items.
    detail->FconEmpenhoContratoAnulacaoDetalheArray =
        TContractLines::Read<TConEmpenhoContratoAnulacao, TConEmpContratoAnulItens>(
            AConnection, Req, detail->Fid,
            &TConEmpenhoContratoAnulacaoDetalhe::FconEmpContratoAnulItensArray);
    return detail;
}

void ListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto detail = Detalhe(Req, *connection);
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

// Reads a required whole number from the query string. A missing parameter is treated as empty
// text, and text that TStrictNumber does not accept raises std::invalid_argument quoting it. With
// "id= 15 " the text is trimmed to "15" and 15 is returned.
int QueryInt(const THorseRequest& Req, const std::string& AName) {
    const auto it = Req.Query.find(AName);
    const std::string text = it == Req.Query.end() ? std::string() : TAscii::Trim(it->second);
    const auto number = TStrictNumber::ToInt64(text);
    if (!number)
        throw std::invalid_argument("Código inválido: '" + text + "'");
    return static_cast<int>(*number);
}

// Always 200: the client reads "status".
void VerificaAnulacao(THorseRequest& Req, THorseResponse& Res) {
    // The parameter is read inside the try block too, so a malformed id is also answered with
    // status false instead of leaving the handler as an exception. A refusal by the DAO carries
    // its own reason; an exception gives the general failure text with the detail beside it.
    try {
        const int id = QueryInt(Req, "id");
        auto connection = TRegisterResource::RequestConnection(Req);
        const TReturnError result = TConEmpenhoAnulacaoDAO(*connection).verificaAlteracaoTipo(Req, id);
        if (result.status)
            Res.Status(200).Send(TReturnDefault::getReturn(true, "Pode realizar a operação", ""));
        else
            Res.Status(200).Send(TReturnDefault::getReturn(false, result.error(), ""));
    } catch (const std::exception& e) {
        Log("[TConEmpenhoAnulacaoController.doVerificaAnulacao]", e.what());
        Res.Status(200).Send(TReturnDefault::getReturn(false, kListFailure, e.what()));
    }
}

// Unlike VerificaAnulacao, this one catches nothing: a bad idEmpenho leaves it as an exception for
// the guarded route, which holds the failure text given in Registry.
void ListVerificaContratoItens(THorseRequest& Req, THorseResponse& Res) {
    const int id = QueryInt(Req, "idEmpenho");
    auto connection = TRegisterResource::RequestConnection(Req);
    const int contrato = TConEmpenhoAnulacaoDAO(*connection).verificaContratoItens(id, Req);
    Res.Status(200).Send(TReturnDefault::getReturn(Req, true, TJson{{"ContratoItens", contrato}}, ""));
}

// Sends the body to the procurement server's annulment route; any status but 200 and 201
// fails with the reply's content.
void EnviaIntegracao(const TJson& ABody, IConnection& AConnection, int AEntidade,
                     THorseRequest& Req) {
    TRecSendRequest call = TIntegrationCalls::MakeParams(TTipoRequisicao::trPost,
                                                         kContratoAnulacaoRoute, ABody.dump(),
                                                         AConnection, AEntidade,
                                                         kIntegrationSystem, Req);
    call.TimeOut = kIntegrationTimeOut;
    const TRecResponse response = TLibFunctions::sendRequest(call);
    // The reply's own text is preferred, since it carries the server's reason. With status 500 and
    // an empty body the message ends in "(HTTP 500).". Callers run this inside their transaction,
    // so the exception leaves that block before it completes.
    if (response.StatusCode != 200 && response.StatusCode != 201)
        throw std::runtime_error(response.Content.empty()
                                     ? "O servidor de integração recusou a anulação (HTTP " +
                                           std::to_string(response.StatusCode) + ")."
                                     : response.Content);
}

// Sends all contract lines of a saved annulment in a single message: three lines give one POST
// with three items. An annulment without contract lines makes no call. It must run after the
// annulment is saved, because a new one has no valid ID before that.
void enviarAnulacaoContrato(TConEmpenhoAnulacaoDetalhe& AAnulacao, IConnection& AConnection,
                            THorseRequest& Req) {
    if (AAnulacao.FconEmpenhoContratoAnulacaoDetalheArray.empty())
        return;
    TJson items = TJson::array();
    int entidade = AAnulacao.Fent_codigo;
    for (const auto& line : AAnulacao.FconEmpenhoContratoAnulacaoDetalheArray) {
        // The annulment's keys and date replace whatever the line brought from the body, so the
        // message cannot disagree with the record just saved. The lines themselves are changed,
        // and the answer marshalled later in InsertUpdate shows these values.
        line->Fid_empenho_anul = AAnulacao.Fid;
        line->Femp_n_empenho = AAnulacao.Femp_n_empenho;
        line->Fexe_ano = AAnulacao.Fexe_ano;
        line->Fent_codigo = AAnulacao.Fent_codigo;
        line->Fanu_data = AAnulacao.Fanu_data;
        entidade = line->Fent_codigo;
        TJson item = TJson::object();
        item["cdcontrato"] = line->Fcdcontrato_licit;
        item["empNum"] = line->Femp_n_empenho;
        item["empAno"] = line->Fexe_ano;
        item["linha"] = line->Flinha;
        item["ano"] = line->Fcont_ano;
        item["entidade"] = line->Fent_codigo;
        item["anuId"] = line->Fanu_id;
        item["empDataAnulacao"] = line->Fanu_data;
        items.push_back(std::move(item));
    }
    EnviaIntegracao(TJson{{"empContratoItens", std::move(items)}}, AConnection, entidade, Req);
}

// Takes lines that were read before the deletion, since the rows are gone by the time this runs. A
// null or empty list means the annulment had no contract lines, and nothing is sent.
void enviarExclusaoAnulacaoContrato(const TConEmpenhoContratoAnulacaoArrayList* ALines,
                                    IConnection& AConnection, THorseRequest& Req) {
    if (ALines == nullptr || ALines->Items.empty())
        return;
    // One item is sent however many lines there were. Contract, line and contract year go out as
    // null; the commitment's number and year, the entity and the annulment's ID are taken from the
    // first line.
    const TConEmpenhoContratoAnulacao& line = *ALines->Items.front();
    TJson item = TJson::object();
    item["cdcontrato"] = nullptr;
    item["empNum"] = line.Femp_n_empenho;
    item["empAno"] = line.Fexe_ano;
    item["linha"] = nullptr;
    item["ano"] = nullptr;
    item["entidade"] = line.Fent_codigo;
    item["anuId"] = line.Fanu_id;
    item["anuData"] = "";
    // TJson::array keeps the single item inside an array, the same shape that the saving message
    // uses.
    EnviaIntegracao(TJson{{"empContratoItens", TJson::array({std::move(item)})}}, AConnection,
                    line.Fent_codigo, Req);
}

// Needs the annulment saved first: its ID and number are copied onto each source, and a new
// annulment has no valid ID until then. The loop visits only the sources in the body, so one left
// out of a change is not removed here; DeleteRecordFonte serves that purpose.
void salvarFontesAnulacao(TConEmpenhoAnulacaoDetalhe& AAnulacao, IConnection& AConnection) {
    TConEmpenhoAnulacaoFonteDAO dao(AConnection);
    for (const auto& fonte : AAnulacao.FconEmpenhoAnulacaoFonteArray) {
        if (!fonte)
            continue;
        fonte->Fid_empenho_anul = AAnulacao.Fid;
        fonte->Femp_n_empenho = AAnulacao.Femp_n_empenho;
        fonte->Fexe_ano = AAnulacao.Fexe_ano;
        fonte->Fent_codigo = AAnulacao.Fent_codigo;
        fonte->Fanu_codigo = AAnulacao.Fanu_codigo;
        // The action comes from the source's own ID, not from the annulment's action, so one
        // change of an annulment can both edit stored sources and add new ones.
        dao.AppendEditRecord(*fonte, TResourceHandler::ActionFor(fonte->Fid));
    }
}

// Passes the whole annulment so the shared writer can take the parent's keys from it; like the
// sources, the lines can be written only once the annulment has its ID.
void salvarContratosAnulacao(TConEmpenhoAnulacaoDetalhe& AAnulacao, IConnection& AConnection) {
    TContractLines::Write<TConEmpenhoContratoAnulacao, TConEmpContratoAnulItens>(
        AConnection, AAnulacao.FconEmpenhoContratoAnulacaoDetalheArray,
        &TConEmpenhoContratoAnulacaoDetalhe::FconEmpContratoAnulItensArray, AAnulacao);
}

// The number of the commitment with that ID; the no-value integer when there is none.
int NumeroEmpenho(IConnection& AConnection, int AIdEmpenho) {
    auto rows = AConnection.GetDataSet("SELECT EMP_N_EMPENHO FROM CON_EMPENHO WHERE ID = :ID", false);
    rows->addParameter("ID", AIdEmpenho).open();
    if (rows->DataSet().IsEmpty())
        return kNullInt;
    rows->DataSet().First();
    return TEmpRecords::IntOf(rows->DataSet().ValueByName("EMP_N_EMPENHO"));
}

// The number of the stored annulment with that ID; the no-value integer when there is none.
int NumeroAnulacao(IConnection& AConnection, int AId) {
    auto rows = AConnection.GetDataSet("SELECT ANU_CODIGO FROM CON_EMPENHO_ANULACAO WHERE ID = :ID",
                                       false);
    rows->addParameter("ID", AId).open();
    if (rows->DataSet().IsEmpty())
        return kNullInt;
    rows->DataSet().First();
    return TEmpRecords::IntOf(rows->DataSet().ValueByName("ANU_CODIGO"));
}

// The commitment of the annulment whose ID is AId (kNullInt when there is none).
int CommitmentOf(IConnection& AConnection, int AId) {
    auto row = AConnection.GetDataSet(
        "SELECT ID_EMPENHO FROM CON_EMPENHO_ANULACAO WHERE ID = :ID", false);
    row->addParameter("ID", AId).open();
    if (row->DataSet().IsEmpty())
        return kNullInt;
    row->DataSet().First();
    return TEmpRecords::IntOf(row->DataSet().ValueByName("ID_EMPENHO"));
}

// The appropriation's committed days brought up to date, by the save that holds it (its key as
// TBalanceOwners::Appropriation lists it: reduced code, exercise, entity).
void KeepDaysOf(IConnection& AConnection, const std::vector<TFieldValue>& AAppropriation) {
    // A key without its three parts, or with a null reduced code, names no appropriation, so there
    // are no days to update. This also covers an annulment whose commitment was not found.
    if (AAppropriation.size() != 3 || AAppropriation[0].IsNull())
        return;
    // The call wants another order than the key holds. A key of {57, 2024, 3}, that is reduced
    // code, exercise and entity, becomes the arguments 2024, 3, 57.
    KeepCommittedDays(AConnection, TEmpRecords::IntOf(AAppropriation[1]),
                      TEmpRecords::IntOf(AAppropriation[2]), TEmpRecords::IntOf(AAppropriation[0]));
}

// Handles both POST and PUT. The steps depend on each other: read the body, lock, validate,
// complete the numbers from the database, write in one transaction, answer, and finally start the
// export.
void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    TKvDadosCompetencia dados = ContextOf(Req);
    TRequestContent snapshot(&Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    const TJson* body = TResourceHandler::BodyObject(Req);
    auto annulment = body ? TConEmpenhoAnulacaoDetalhe::FromJson(*body) : nullptr;
    if (!annulment)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    // Filed under the request's entity and exercise, whatever the body says.
    annulment->Fent_codigo = dados.entidade;
    annulment->Fexe_ano = dados.exercicio;
    // The ID in the body decides, not the HTTP method: an ID of 0 creates an annulment even on
    // PUT, and an ID of 12 changes annulment 12 even on POST.
    const TTipoAcaoGravar action =
        annulment->Fid < 1 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
    // A change of an annulment can take back what it gave its appropriation: it takes the
    // appropriation's turn and holds it, as a commitment does, before the commitment.
    std::optional<TBalanceLock::TTurn> turn;
    std::vector<TFieldValue> appropriation;
    if (action == TTipoAcaoGravar::tpPut) {
        // The appropriation is found through the commitment's row in CON_EMPENHO, using the
        // commitment ID from the body.
        appropriation = TBalanceLock::KeyOfId(*connection, TBalanceOwners::Appropriation,
                                              annulment->Fid_empenho, "CON_EMPENHO");
        turn.emplace(TBalanceOwners::Appropriation, appropriation);
        TBalanceLock::StartHolding(*connection, TBalanceOwners::Appropriation, appropriation);
        KeepDaysOf(*connection, appropriation);
        // The appropriation comes first and the commitment second. Keeping one order wherever both
        // are held prevents two requests from each waiting for the lock the other has.
        TBalanceLock::Hold(*connection, TBalanceOwners::CommitmentById,
                           {TFieldValue(annulment->Fid_empenho)});
    } else {
        // What the commitment has left to annul is checked and given back under its lock.
        TBalanceLock::StartHolding(*connection, TBalanceOwners::CommitmentById,
                                   {TFieldValue(annulment->Fid_empenho)});
    }
    // Runs after the locks are taken, so the balances it checks cannot be changed by another
    // holder of those locks before the writes below.
    const TReturnError errors = TConEmpenhoAnulacaoValidacao::validaAnulacaoEmpenho(
        *annulment, Req, action, *connection);
    if (!errors.status) {
        // Nothing has been written yet, but the transaction and its locks have been open since
        // StartHolding and must be ended before the handler returns.
        connection->RollBackTransaction();
        return TResourceHandler::AnswerValidation(Res, errors);
    }
    // The commitment's number and, for a change, the stored number come from the database.
    annulment->Femp_n_empenho = NumeroEmpenho(*connection, annulment->Fid_empenho);
    if (action == TTipoAcaoGravar::tpPut)
        annulment->Fanu_codigo = NumeroAnulacao(*connection, annulment->Fid);

    // Declared outside the block because it is filled inside the transaction and read only when
    // the answer is built.
    std::string request;
    TResourceHandler::InOpenTransaction(*connection, [&] {
        // The annulment goes first: the sources, contract lines, book request and procurement
        // message below all use its ID or number.
        TConEmpenhoAnulacaoDAO(*connection).AppendEditRecord(*annulment, action, snapshot);
        salvarFontesAnulacao(*annulment, *connection);
        // True marks the commitment's requisitions as annulled; DeleteRecord passes false to undo
        // this once the last annulment is gone.
        TConRequisicaoDAO(*connection).AnulacaoByEmpenho(annulment->Fid_empenho, true);
        salvarContratosAnulacao(*annulment, *connection);
        // The annulment is identified for the books by two keys, the commitment's number and its
        // own. The ledger entry number is passed on only when it is at least 1: 7 becomes "7",
        // while 0 becomes an empty text.
        request = TLibValida::Gerar_livros_balanco({
            .Data = annulment->Fanu_data,
            .Tabela = kTabelaAnulacao,
            .Documento = {.Chaves = {{TBookColumn::EmpNEmpenho, annulment->Femp_n_empenho},
                                     {TBookColumn::AnuCodigo, annulment->Fanu_codigo}}},
            .Entidade = annulment->Fent_codigo,
            .EntidadeRequisicao = dados.entidade,
            .Exercicio = dados.exercicio,
            .Usuario = dados.idusuario,
            .NomeUsuario = dados.user,
            .Livros = annulment->Fnclvr_lcto >= 1 ? std::to_string(annulment->Fnclvr_lcto)
                                                  : std::string(),
            .Requisicao = snapshot,
            .Conexao = connection.get(),
        });
        // Last, so that nothing refused before leaves procurement holding a rolled-back line.
        enviarAnulacaoContrato(*annulment, *connection, Req);
    });
    // Left only after the transaction block has returned, so the next request in line starts from
    // the finished balances. A new annulment holds no turn, hence the test.
    if (turn)
        turn->Leave();
    // Marshalled after the writes, so the answer carries the IDs and numbers that saving filled
    // in, not just what the client sent.
    TJson answer = annulment->Marshal();
    // Exercises without books give no request: the member is left out.
    if (!TAscii::Trim(request).empty())
        answer["processoContabilizacao"] = TJsonText::Parse(request);
    Res.Status(200).Send(TReturnDefault::getReturn(Req, true, answer, ""));
    // The annulment is saved: a send that does not start is logged, never answered as a
    // failure (a retry would save it twice). The export reads the annulment by its id and its
    // commitment's year.
    try {
        TEsfingeEstornoCalls::SendCallBack(Req, {{"id", std::to_string(annulment->Fid)},
                                                 {"empano", std::to_string(annulment->Fexe_ano)}});
    } catch (const std::exception& e) {
        Log("[TConEmpenhoAnulacaoController.doSendCallBack]", e.what());
    }
}

// Removes an annulment with its sources, contract lines and items, gives the requisitions back
// when no other annulment remains, and tells the procurement server. A missing annulment is
// answered with status 200 and an error text.
void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    TKvDadosCompetencia dados = ContextOf(Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    const int id = TResourceHandler::IntParam(Req, "id", "anulação de empenho");
    TConEmpenhoAnulacaoDAO dao(*connection);
    // The removal takes back what the annulment gave its appropriation: it runs in the
    // appropriation's turn and under its lock, as a commitment does.
    const std::vector<TFieldValue> appropriation = TBalanceLock::KeyOfId(
        *connection, TBalanceOwners::Appropriation,
        CommitmentOf(*connection, id), "CON_EMPENHO");
    TBalanceLock::TTurn turn(TBalanceOwners::Appropriation, appropriation);
    TBalanceLock::StartHolding(*connection, TBalanceOwners::Appropriation, appropriation);
    KeepDaysOf(*connection, appropriation);
    // Checked under the appropriation's lock, so the answer still holds when the deletion starts.
    // A refusal rolls back to free the lock before replying.
    const TReturnError errors = dao.VerificaExclusao(id);
    if (!errors.status) {
        connection->RollBackTransaction();
        return TResourceHandler::AnswerValidation(Res, errors);
    }
    // Read before anything is deleted, because the commitment's ID is needed after the row itself
    // has gone.
    auto stored = dao.getConEmpenhoAnulacao(Req, {{"id", std::to_string(id)}});
    // Only an annulment of the request's entity and exercise is deleted.
    if (!stored || stored->Items.empty()) {
        connection->RollBackTransaction();
        return TResourceHandler::AnswerError(Res, "Anulação de Empenho não encontrado.", 200);
    }
    bool deleted = false;
    TResourceHandler::InOpenTransaction(*connection, [&] {
        // Children go before their parent: sources, then contract lines with their items, and the
        // annulment's row last, so no child is left pointing to a deleted annulment.
        TConEmpenhoAnulacaoFonteDAO(*connection).DeleteRecordByEmpenhoAnul(id);
        // The lines are loaded before the next statement deletes them, as the procurement message
        // at the end of this block is built from them.
        auto contractLines = TConEmpenhoContratoAnulacaoDAO(*connection)
                                 .List(Req, {{"idEmpenhoAnul", std::to_string(id)}});
        TContractLines::Delete<TConEmpenhoContratoAnulacao, TConEmpContratoAnulItens>(*connection,
                                                                                      id);
        deleted = dao.DeleteRecordById(id);
        // The requisitions stay annulled while another annulment of the commitment stands.
        const int commitment = stored->Items.front()->Fid_empenho;
        if (deleted) {
            // Runs after the delete, so the row just removed is not counted. If a commitment had
            // two annulments and one is deleted, the other is found and the requisitions stay as
            // they are; deleting that one too finds no row and releases them.
            auto others = connection->GetDataSet(
                "SELECT FIRST 1 ID FROM CON_EMPENHO_ANULACAO WHERE ID_EMPENHO = :ID_EMPENHO",
                false);
            others->addParameter("ID_EMPENHO", commitment);
            if (others->open().DataSet().IsEmpty())
                TConRequisicaoDAO(*connection).AnulacaoByEmpenho(commitment, false);
        }
        // Comes last for the same reason as in InsertUpdate: if the server refuses, the exception
        // is raised while the deletions can still be undone.
        enviarExclusaoAnulacaoContrato(contractLines.get(), *connection, Req);
    });
    turn.Leave();
    if (!deleted)
        return TResourceHandler::AnswerError(Res, "Anulação de Empenho não encontrado.", 200);
    Res.Status(200).Send(TReturnDefault::getReturn(true, "Anulação de Empenho excluído.", ""));
}

void DeleteRecordFonte(THorseRequest& Req, THorseResponse& Res) {
    TKvDadosCompetencia dados = ContextOf(Req);
    const int id = TResourceHandler::IntParam(Req, "id", "fonte da anulação de empenho");
    auto connection = TRegisterResource::RequestConnection(Req);
    // The request's entity goes along with the ID, so the DAO can tie the deletion to that entity.
    // A false result is answered as not found, with status 200.
    if (!TConEmpenhoAnulacaoFonteDAO(*connection).DeleteRecordById(id, dados.entidade))
        return TResourceHandler::AnswerError(Res, "Fonte da anulação de empenho não encontrada.",
                                             200);
    Res.Status(200).Send(
        TReturnDefault::getReturn(true, "Fonte da anulação de empenho excluída.", ""));
}

}  // namespace ConEmpenhoAnulacaoControllerDetail

// Binds each path to its handler. The tag and the failure text given with a route belong to the
// guard around it, so handlers can let exceptions out instead of catching them.
void TConEmpenhoAnulacaoController::Registry() {
    using namespace ConEmpenhoAnulacaoControllerDetail;
    using TRegisterResource::AddRoute;
    using TRegisterResource::GuardedRoute;
    const auto add = [](TRouteMethod AMethod, const std::string& APath, const char* ATag,
                        const char* AFailure, TRegisterHandler AWork) {
        // GuardedRoute wraps the handler with its bracketed log tag and failure text, and the
        // resulting route is then registered. The path is kRoot followed directly by APath.
        const TRegisterRoute route = GuardedRoute(AMethod, std::string(kRoot) + APath,
                                                  std::string("[") + ATag + "]", AFailure,
                                                  std::move(AWork));
        AddRoute(route.Method, route.Path, route.Handler);
    };
    add(TRouteMethod::Get, "", "TConEmpenhoController.doList", kListFailure, List);
    add(TRouteMethod::Get, "detalhe/", "TConEmpenhoController.doListDetalhe", kDetalheFailure,
        ListDetalhe);
    // Registered without the guard because VerificaAnulacao catches its own exceptions and must
    // answer 200 even then, which a general failure answer would not ensure.
    AddRoute(TRouteMethod::Get, std::string(kRoot) + "verificaAlteracaoTipo/", VerificaAnulacao);
    add(TRouteMethod::Get, "verificaContratoItens/",
        "TConEmpenhoAnulacaoController.doListVerificaContratoItens", kContratoItensFailure,
        ListVerificaContratoItens);
    add(TRouteMethod::Get, "fonte/", "TConEmpenhoController.doListEmpenhoFonte", kFonteFailure,
        ListFonte);
    add(TRouteMethod::Get, "contrato/", "TConEmpenhoController.doListEmpenhoContrato",
        kContratoFailure, ListContrato);
    // POST and PUT share one handler, which tells a new annulment from a change by the ID in the
    // body.
    add(TRouteMethod::Post, "", "TConEmpenhoController.doInsertUpdate", kSaveFailure,
        InsertUpdate);
    add(TRouteMethod::Put, "", "TConEmpenhoController.doInsertUpdate", kSaveFailure,
        InsertUpdate);
    // The name after the colon is the one IntParam looks up in the handler, so the two must match.
    // "fonte/:id" below has one more path segment and does not compete with this route.
    add(TRouteMethod::Delete, ":id", "TConEmpenhoController.doDeleteRecord", kDeleteFailure,
        DeleteRecord);
    add(TRouteMethod::Delete, "fonte/:id", "TConEmpenhoController.doDeleteRecordEmpenhoFonte",
        kDeleteFonteFailure, DeleteRecordFonte);
}

// ---------------------------------------------------------------------------------------------

namespace ConEmpenhoAnulacaoControllerDetail {

// Prepares the data of the annulment note and returns the template's name. The notes are the
// master set and the sources its detail set; callbacks refill the sources and set the signing
// organ each time the current note changes.
std::string NotaAnulacao(TReportPrint::TContext& AContext) {
    IConnection& connection = AContext.Connection;
    TReportParams& params = AContext.Params;
    auto notes = TConEmpenhoAnulacaoDAO(connection).getNotaEmpenhoAnulacaoReport(params);
    // The sources are given the statement of the note's row each time it moves.
    const auto carregarFonteNota = [&connection, &params](IDataSet& ADetail,
                                                          const IDataSetCursor& ANote) {
        try {
            const TEmpRecords::TQuery query =
                TConEmpenhoAnulacaoFonteDAO(connection).getFonteNotaEmpenhoAnulReport(params, ANote);
            // The same detail dataset is reused for each note, so the previous note's parameters
            // are cleared before the new statement and its values are set.
            ADetail.clearParameters();
            ADetail.setSQL(query.Sql, false);
            query.Values.BindTo(ADetail);
        } catch (const std::exception&) {
            throw std::runtime_error("erro ao buscar a fonte");
        }
    };
    // The detail set starts with a query that returns the table's columns but no rows, because "1
    // = 0" is never true. The report thus knows the fields before the first note supplies the real
    // statement.
    AContext.Report.AddDataSet("CDS_Nota_Empenho", notes, true)
        .AddDetailDataSet("cds_fonte_rec",
                          connection.GetDataSet(
                              "SELECT * FROM CON_EMPENHO_ANULACAO_FONTE WHERE 1 = 0", false),
                          "CDS_Nota_Empenho", carregarFonteNota);
    // Each note is signed by the signatories of its organ and unit ("02.001": organ 02, unit
    // 001), taken as the note's row becomes current.
    TConEmpenhoPrint::AddAssinaturasNota(AContext, "CDS_Nota_Empenho");
    AContext.Report.AfterScroll("CDS_Nota_Empenho", [&params](const IDataSetCursor& ANote) {
        const int field = ANote.FieldIndex("DES_ORGUNID");
        // Without the field, or past the last note, the parameters keep the values of the note
        // before.
        if (field < 0 || ANote.Eof())
            return;
        const TFieldValue value = ANote.Value(field);
        const std::string orgUnid = value.IsNull() ? std::string() : value.AsString();
        // "02.001" gives organ "02" from positions 0 and 1 and unit "001" from positions 3 to 5,
        // skipping the dot. The length is tested because substr raises an exception when its start
        // lies beyond the end: "02" gives organ "02" and an empty unit. A NULL field empties both.
        params.org_orgao = orgUnid.substr(0, 2);
        params.org_uni = orgUnid.size() > 3 ? orgUnid.substr(3, 3) : std::string();
    });
    return "nota_empenho_anulacao.fr3";
}

}  // namespace ConEmpenhoAnulacaoControllerDetail

void TConEmpenhoAnulacaoController::doPrint(TLibFastReport& objReport,
                                            TReportParams& AReportParams) {
    // Report callers get a single exception type. A TReportError passes through unchanged, which
    // is why its handler stands first; other standard exceptions are rethrown as TReportError with
    // the same message.
    try {
        TReportPrint::Run(objReport, AReportParams, ConEmpenhoAnulacaoControllerDetail::NotaAnulacao);
    } catch (const TReportError&) {
        throw;
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

void TConEmpenhoAnulacaoController::RegisterReportOperations() {
    // Links this print tag to doPrint, so a request for the tag reaches the annulment note. Until
    // this has run, the tag has no operation from this controller.
    TReportOperations::Register(TPrintTags{20}, doPrint);
}
