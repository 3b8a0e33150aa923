/*
 * Serves the HTTP routes for blocks and releases: a handler takes the request's connection, works
 * through TConSaldoBloqueadoDAO and answers a model, a validation result or a failure text. The
 * same handlers are registered under several paths, and the DAO looks at the request's path to
 * choose the rows, so what a handler returns depends on the route that reached it. A save runs in
 * a fixed order: turn on the appropriation, exercise check, lock, validation, then the write in
 * the transaction already open. The detail and the validation also fill statement values into the
 * record, which later steps and the answer rely on.
 */
#include "domain/budget/ConSaldoBloqueadoController.hpp"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "domain/budget/ConExtratoDotacaoValoresDAO.hpp"
#include "domain/budget/ConSaldoBloqueadoPrint.hpp"
#include "domain/budget/IntegrationCalls.hpp"
#include "domain/budget/TboDespesaDAO.hpp"
#include "domain/registries/FonterecursosDAO.hpp"
#include "domain/registries/LookupPattern.hpp"
#include "domain/registries/TiSubelementoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/ClientData.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/HttpClient.hpp"
#include "framework/OpenedExercise.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConSaldoBloqueadoControllerDetail {

constexpr const char* kRoot = "api/v1/torvane/contabil/";
constexpr const char* kListFailure = "Falha ao requisitar o Bloqueio/Liberação";
constexpr const char* kDesbloqueioFailure = "Falha ao requisitar os dados para o desbloqueio";
constexpr const char* kSaveFailure = "Não foi possível salvar o Bloqueio/Liberação";
constexpr const char* kDeleteFailure = "Falha ao excluir o Bloqueio/Liberação.";
constexpr const char* kDeleted = "Bloqueio/Liberação excluído.";
constexpr const char* kNotFound = "Bloqueio/Liberação não encontrado.";

// Builds the text handed to GuardedRoute beside the failure message: "doList" gives
// "[TConSaldoBloqueadoController.doList]".
std::string Tag(const char* AMethod) {
    return std::string("[TConSaldoBloqueadoController.") + AMethod + "]";
}

// Writes an amount for a message with two decimals and a decimal comma, without a thousands
// separator: 1234.5 becomes "1234,50".
std::string Money(double AValue) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", AValue);
    std::string result = text;
    for (char& c : result)
        if (c == '.')
            c = ',';
    return result;
}

// In the limit checks that use it, both sides pass through it with the same number of decimals, so
// an amount is never compared at one precision with a limit at another.
double Cut(double AValue, int ADecimals) {
    return TLibFunctions::TotalSemArredondar(AValue, ADecimals);
}

// The absent value becomes empty text, so joining two codes keeps just the part that exists: 1 and
// 500 give "1500", absent and 500 give "500". Zero is a value and gives "0".
std::string Decimal(int AValue) {
    return AValue == kNullInt ? "" : std::to_string(AValue);
}

// The statement values of the appropriation of reduced code ACode over the whole exercise into
// the record; the statement's first row, or nullptr.
std::shared_ptr<TConExtratoDotacaoValores> Statement(THorseRequest& Req, IConnection& AConnection,
                                                     TConSaldoBloqueado& ARecord) {
    std::shared_ptr<TConExtratoDotacaoValores> row;
    TConExtratoDotacaoValoresDAO dao(AConnection);
    auto list = dao.getConExtratoDotacaoValores(
        Req, {{"desCodreduzido", std::to_string(ARecord.Fdes_codigo)}});
    // A null list and an empty one both mean that there is no statement row.
    if (list && !list->Items.empty())
        row = list->Items.front();
    // Without a row the record keeps whatever it held in these fields.
    if (row) {
        // The joined code is more than display text: ListDetalhe filters the sources by it
        // afterwards, so this has to be set before that lookup.
        ARecord.Ffonte_recursos = Decimal(row->Ffonte_iduso) + Decimal(row->Ffonte_recursos);
        ARecord.Ffonte_stn = Decimal(row->Fdrgrp_codigo) + Decimal(row->Fdresp_codigo);
        ARecord.Ffonte_descricao = row->Ffonte_descricao;
        ARecord.Fvalor_dotacao = row->Fatual;
        ARecord.Fvalor_disponivel = row->Fa_emp;
        ARecord.Fbloqueio = row->Fbloqueio;
    }
    return row;
}

// The appropriation of reduced code ACode (first row), or nullptr.
std::shared_ptr<TTboDespesa> Appropriation(THorseRequest& Req, IConnection& AConnection,
                                           const std::string& AKey, const std::string& AValue) {
    // The caller chooses the key: the detail searches by "id", the validation by "desCodreduzido".
    // The key and value replace the request's own query as the filter.
    auto list = TTboDespesaDAO(AConnection).getTboDespesa(Req, {{AKey, AValue}});
    if (list && !list->Items.empty())
        return list->Items.front();
    return nullptr;
}

// Shared by the list routes of all three families and by the statement of one appropriation.
// Passing false keeps the path's condition in force, which is what makes the same call return
// blocks, releases or both.
void List(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    TConSaldoBloqueadoDAO dao(*connection);
    auto list = dao.getConSaldoBloqueado(Req, false);
    // The DAO gives nullptr when no row matches, so the answer is built from a null pointer in
    // that case.
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

// The query must carry "emp_data" and "id_despesa"; the DAO throws when one is missing, and the
// exception leaves this handler for the guarded route around it.
void ListReservaEmpenho(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    TConSaldoBloqueadoDAO dao(*connection);
    auto list = dao.getConSaldoBloqueadoEmpenho(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

// Reads an optional movement number. Missing, zero or negative values and those above 2147483647
// give 0, which the DAO takes as "no number given". The range is checked in 64 bits before the
// cast, so narrowing cannot turn a large number into another valid one.
int QueryCode(const THorseRequest& Req, const char* AName) {
    const auto value = TStrictNumber::ToInt64(TAscii::Trim(Req.QueryValue(AName)));
    return value && *value > 0 && *value <= 2147483647 ? static_cast<int>(*value) : 0;
}

void ListDesbloqueio(THorseRequest& Req, THorseResponse& Res) {
    const std::string data = TAscii::Trim(Req.QueryValue("sblData"));
    if (data.empty())
        throw std::invalid_argument("Informe o query params sblData.");
    auto connection = TRegisterResource::RequestConnection(Req);
    TConSaldoBloqueadoDAO dao(*connection);
    // "sblData" is the date the blocks may not be later than, not a filter of equal dates.
    TQueryDict query = Req.Query;
    // Taken out of the local copy, so the generic filter does not also compare it for equality;
    // the date travels as its own argument.
    query.erase("sblData");
    // The first number is the release being edited, whose amount is left out of the sum; the
    // second limits the result to one block. With both 0, every block with something left to
    // release is listed.
    const auto list = dao.getConSaldoDesBloqueio(Req, query, data, QueryCode(Req, "sblCodigo"),
                                                 QueryCode(Req, "sblCoddesbloq"));
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

// The quotation ACode of the integration server's internal-control module into the record.
void Quotation(THorseRequest& Req, IConnection& AConnection, TConSaldoBloqueado& ARecord) {
    // Filled by the call below as an output argument.
    TClientDataSet quotations;
    TConSaldoBloqueadoPrint::GetCotacoes(
        TIntegrationCalls::MakeParams(TTipoRequisicao::trGet,
                                      std::string(TConSaldoBloqueadoPrint::kQuotationRoute) +
                                          "?cdcotacao=" + std::to_string(ARecord.Fcdcotacao),
                                      "", AConnection, ARecord.Fent_codigo,
                                      TConSaldoBloqueadoPrint::kIntegrationSystem, Req),
        ARecord.Fexe_ano, quotations);
    // No quotation is an error and not a blank section: the exception ends the whole detail.
    if (quotations.IsEmpty())
        throw std::runtime_error("Não foi encontrado a cotação no Sistema do Integração.");
    quotations.First();
    // A column the answer does not have and a null value both read as empty text, so a shorter
    // answer from the integration server still fills the other fields.
    const auto text = [&](const char* AName) {
        const int index = quotations.FieldIndex(AName);
        if (index < 0)
            return std::string();
        const TFieldValue value = quotations.Value(index);
        return value.IsNull() ? std::string() : value.AsString();
    };
    ARecord.Fnrcotacao = text("NRCOTACAO");
    ARecord.Fdtcotacao = text("DTCOTACAO");
    ARecord.Fobs = text("OBS");
    ARecord.FnotificacaoIntegracao =
        "Registro referente a uma Cotação do Módulo do Controle Interno.";
}

// Builds the detail in steps that depend on each other: the movement, its appropriation, the block
// behind a release, the releasable balance, the quotation, the statement and last the source's
// breakdown, which needs the code the statement supplied.
void ListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    TConSaldoBloqueadoDAO dao(*connection);
    auto found = dao.getConSaldoBloqueado(Req, false);
    if (!found || found->Items.empty())
        throw std::runtime_error("Bloqueio/Liberação não localizado.");
    // A copy of the first row, so the lookups below complete the answer without touching the list.
    TConSaldoBloqueado detail = *found->Items.front();

    if (auto despesa = Appropriation(Req, *connection, "id", std::to_string(detail.Fid_despesa))) {
        detail.Fdes_caracterizacao = despesa->Fdes_caracterizacao;
        detail.Fdotacao = despesa->Fdotacao;
        // The description is found by two codes together, the appropriation's Fdes_c4 and the
        // movement's sub-element, so it can be looked up only once the appropriation is known.
        if (!TAscii::Trim(detail.Fdes_subelemento).empty()) {
            TTiSubelementoDAO subelementos(*connection);
            auto list = subelementos.getTiSubelemento(
                Req,
                {{"subElemento", despesa->Fdes_c4}, {"subSubelemento", detail.Fdes_subelemento}});
            if (list && !list->Items.empty())
                detail.Fsub_descricao = list->Items.front()->Fsub_descricao;
        }
    }
    // A release is recognised here by the block number it carries, not by its type letter.
    const bool release = detail.Fsbl_coddesbloq > 0;
    // The path's condition is ignored for this read: under "desbloqueiodotacao" it would admit
    // only "L" rows and the block would never be found.
    if (release) {
        // Both types bear that number: the block's row is the one asked for.
        auto blocks = dao.getConSaldoBloqueado(
            Req, {{"sblCodigo", std::to_string(detail.Fsbl_coddesbloq)}}, true);
        if (blocks)
            for (const auto& row : blocks->Items)
                if (TAscii::Trim(row->Fsbl_bloquiado) == "B") {
                    detail.Fsbl_historicodesbloqueio = row->Fsbl_historico;
                    break;
                }
    }
    // The releasable balance of the block: a release's block without the release itself, a
    // block's own.
    {
        // An empty filter replaces the request's query, which selects the movement shown; applied
        // to the blocks, a release's own id, for example, would not match its block.
        const TQueryDict none;
        // For a block of 1000 with 200 used and releases of 300 and 100, the detail of the 300
        // release shows 1000 - 200 - 100 = 700, and the detail of the block shows 400. The
        // movement's date is the upper limit for the block's date.
        auto balance =
            release
                ? dao.getConSaldoDesBloqueio(Req, none, detail.Fsbl_data, detail.Fsbl_codigo,
                                             detail.Fsbl_coddesbloq)
                : dao.getConSaldoDesBloqueio(Req, none, detail.Fsbl_data, 0, detail.Fsbl_codigo);
        if (balance && !balance->Items.empty())
            detail.Fsaldo_desbloqueio = balance->Items.front()->Fsaldo_desbloqueio;
    }
    // Movements without a quotation never reach the integration server, so their detail does not
    // depend on it.
    if (detail.Fcdcotacao > 0)
        Quotation(Req, *connection, detail);
    // Must come before the source lookup below, which filters by the Ffonte_recursos set here.
    Statement(Req, *connection, detail);
    {
        TFonterecursosDAO fontes(*connection);
        auto list =
            fontes.getTboFonterecursos(Req, {{"fonte", detail.Ffonte_recursos},
                                             {"codDesdobramento", Decimal(detail.Fdesdobramento)}});
        if (list && !list->Items.empty())
            detail.Fdesdobramento_descricao = list->Items.front()->Fdesc_desdobramento;
    }
    TResourceHandler::AnswerModel(Req, Res, &detail);
}

// What the appropriation of the record's reduced code (of the request's exercise and entity) has
// free to commit and holds blocked over the whole exercise, from its budget, its blocks and its
// commitments alone (TORVANE_DOTACAO_LIVRE on 31 December), with its source, current value, free
// and blocked amounts put into the record as the statement gives them. False when there is no
// such appropriation (nothing is put).
bool FreeAndBlocked(IConnection& AConnection, const TKvDadosCompetencia& ADados,
                    TConSaldoBloqueado& ARecord, double& AFree, double& ABlocked) {
    // The procedure takes its arguments from the row of D, hence the join on (1 = 1). A blank
    // source becomes null before the cast to integer, a missing breakdown matches 0, and FIRST 1
    // keeps the description subquery to one value.
    auto rows = AConnection.GetDataSet(
        "SELECT D.FONTE_IDUSO, CAST(NULLIF(TRIM(D.FONTE_RECURSOS), '') AS INTEGER) AS FONTE,"
        " D.DRGRP_CODIGO, D.DRESP_CODIGO,"
        " (SELECT FIRST 1 TF.DESCRICAO FROM TBO_FONTERECURSOS TF"
        "   WHERE TF.EXE_ANO = D.EXE_ANO AND TF.IDUSO = D.FONTE_IDUSO"
        "     AND TF.COD_FONTE = D.FONTE_RECURSOS"
        "     AND COALESCE(TF.COD_DESDOBRAMENTO, 0) = COALESCE(D.DESDOBRAMENTO_FONTE, 0)"
        "     AND TF.VERSAO_ESTADO = :UF"
        "   ORDER BY TF.ID) AS FONTE_DESCRICAO,"
        " L.ATUAL, L.A_EMP, L.BLOQUEIO"
        " FROM TBO_DESPESA D"
        " JOIN TORVANE_DOTACAO_LIVRE(D.EXE_ANO, D.ENT_CODIGO, D.DES_CODREDUZIDO, :DATA2) L"
        " ON (1 = 1)"
        " WHERE D.EXE_ANO = :EXE AND D.ENT_CODIGO = :ENT AND D.DES_CODREDUZIDO = :COD",
        false);
    rows->addParameter("DATA2", TFieldValue(TDateTime::Encode(ADados.exercicio, 12, 31)))
        .addParameter("EXE", ADados.exercicio)
        .addParameter("ENT", ADados.entidade)
        .addParameter("COD", ARecord.Fdes_codigo)
        .addParameter("UF", TLibFunctions::getVersaoEstado())
        .open();
    TClientDataSet& row = rows->DataSet();
    // Returns before anything is assigned, so the caller's two amounts keep the values they
    // started with.
    if (row.IsEmpty())
        return false;
    row.First();
    // Null stays kNullInt, so that Decimal turns it into empty text and not into a code "0".
    const auto integer = [&](const char* AName) {
        const TFieldValue value = row.ValueByName(AName);
        return value.IsNull() ? kNullInt : static_cast<int>(value.AsInteger());
    };
    const auto amount = [&](const char* AName) {
        const TFieldValue value = row.ValueByName(AName);
        return value.IsNull() ? 0.0 : value.AsFloat();
    };
    ARecord.Ffonte_recursos = Decimal(integer("FONTE_IDUSO")) + Decimal(integer("FONTE"));
    ARecord.Ffonte_stn = Decimal(integer("DRGRP_CODIGO")) + Decimal(integer("DRESP_CODIGO"));
    const TFieldValue description = row.ValueByName("FONTE_DESCRICAO");
    ARecord.Ffonte_descricao = description.IsNull() ? std::string() : description.AsString();
    ARecord.Fvalor_dotacao = amount("ATUAL");
    // The amount checked by the validation and the one shown in the record are set together and
    // cannot differ.
    ARecord.Fvalor_disponivel = AFree = amount("A_EMP");
    ARecord.Fbloqueio = ABlocked = amount("BLOQUEIO");
    return true;
}

// Handles both POST and PUT. The free amount is read and spent under one turn and one lock, so two
// saves on the same appropriation that both come this way cannot each pass the check on the same
// money.
void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto record = JsonToModel<TConSaldoBloqueado>(*body);
    if (!record)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    // The movement is written under the body's entity: one the user may act on.
    if (record->Fent_codigo != 0 && !TEntityAccess::RequireEntity(Req, Res, record->Fent_codigo))
        return;
    // A block spends the appropriation's free amount and a release what its blocks hold: both
    // are checked and written in the appropriation's turn and under its lock, as a commitment is.
    TKvDadosCompetencia dados = ContextOf(Req);
    // The key is the reduced code with the request's exercise and entity; the turn and the lock
    // must be given the same key to protect the same appropriation.
    const std::vector<TFieldValue> appropriation = {
        TFieldValue(record->Fdes_codigo), TFieldValue(dados.exercicio), TFieldValue(dados.entidade)};
    TBalanceLock::TTurn turn(TBalanceOwners::Appropriation, appropriation);
    auto connection = TRegisterResource::RequestConnection(Req);
    // The movement is of the request's exercise, which must take documents.
    TOpenedExercise::RequireOpenForPostings(*connection, dados.exercicio);
    TConSaldoBloqueadoDAO dao(*connection);
    // Insert or change is decided by the record's id, not by the HTTP verb.
    const TTipoAcaoGravar action = TResourceHandler::ActionFor(record->Fid);
    // From here a transaction is open: a refused movement rolls it back, an accepted one is
    // written inside it.
    TBalanceLock::StartHolding(*connection, TBalanceOwners::Appropriation, appropriation);
    KeepCommittedDays(*connection, dados.exercicio, dados.entidade, record->Fdes_codigo);
    // Runs after the lock so that the balances it reads are still true when the record is written.
    // It also changes the record, which is then saved with the appropriation id found here.
    const TReturnError errors = validaSaldoBloqueado(*record, dao, Req, action, *connection);
    if (!errors.status) {
        // The lock and anything done since it was taken are given up before the refusal is
        // answered.
        connection->RollBackTransaction();
        return TResourceHandler::AnswerValidation(Res, errors);
    }
    TResourceHandler::InOpenTransaction(*connection,
                                        [&] { dao.AppendEditRecord(*record, action, Req); });
    // The turn ends once the write is through, so the next save need not wait for the answer to be
    // built.
    turn.Leave();
    TResourceHandler::AnswerModel(Req, Res, record.get());
}

void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    const int id = TResourceHandler::IntParam(Req, "id", "Bloqueio/Liberação");
    auto connection = TRegisterResource::RequestConnection(Req);
    TOpenedExercise::RequireOpenForPostings(*connection, ContextOf(Req).exercicio);
    TConSaldoBloqueadoDAO dao(*connection);
    // Gives the reasons that forbid the deletion. A row outside the route's family raises none of
    // them; it shows up below as nothing deleted.
    const TReturnError errors = dao.VerificaExclusaoBloqueio(Req, id);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    // Set by reference inside the transaction, as the result is needed after it has ended.
    bool deleted = false;
    TResourceHandler::InTransaction(*connection, [&] { deleted = dao.DeleteRecordById(Req, id); });
    // Not found is answered as an error message with status 200.
    if (!deleted)
        return TResourceHandler::AnswerError(Res, kNotFound, 200);
    Res.Status(200).Send(TReturnDefault::getReturn(true, kDeleted, ""));
}

}  // namespace ConSaldoBloqueadoControllerDetail

// Failures are collected so that the user sees them together. An exception ends the remaining
// checks, adds its text as one more entry and makes the status false.
TReturnError validaSaldoBloqueado(TConSaldoBloqueado& AModel, TConSaldoBloqueadoDAO& ADAO,
                                  THorseRequest& Req, TTipoAcaoGravar AAction,
                                  IConnection& AConnection) {
    using namespace ConSaldoBloqueadoControllerDetail;
    TReturnError errors;
    TConSaldoBloqueado& m = AModel;
    try {
        TKvDadosCompetencia dados = ContextOf(Req);
        // A blank date leaves year and month at 0, so besides the blank-field message it also
        // fails the exercise and month checks at the end.
        int year = 0;
        int month = 0;
        const std::string date = TAscii::Trim(m.Fsbl_data);
        if (!date.empty()) {
            const auto parsed = TryStrToDate(date);
            if (!parsed)
                throw std::invalid_argument("Data inválida '" + date + "'");
            const TDateTime::TParts parts = parsed->Decode();
            year = parts.Year;
            month = parts.Month;
        }
        // The stored movement, as the route's family lists it.
        int storedCodigo = 0;
        // Both stay 0 for a new movement or one the route's family does not list; such a movement
        // is then judged as if its whole value were new.
        double storedValor = 0;
        if (m.Fid != 0 && m.Fid != kNullInt) {
            auto stored = ADAO.getConSaldoBloqueado(Req, {{"id", std::to_string(m.Fid)}}, false);
            if (stored && !stored->Items.empty()) {
                storedCodigo = stored->Items.front()->Fdes_codigo;
                storedValor = stored->Items.front()->Fsbl_valor;
            }
        }
        // A change names the movement it changes by its number.
        if (AAction == TTipoAcaoGravar::tpPut && m.Fsbl_codigo < 1)
            errors.add(&m, "sbl_codigo", "O campo Código do Bloqueio/Liberação está em branco.");
        if (m.Fdes_codigo == kNullInt)
            errors.add(&m, "des_codigo", "O campo Dotação está em branco.");
        const std::string tipo = TAscii::Trim(m.Fsbl_bloquiado);
        if (tipo.empty())
            errors.add(&m, "sbl_bloquiado", "O campo Tipo do Lançamento  está em branco.");
        // The id comes from the appropriation found by its reduced code and replaces the one sent
        // in the body.
        if (auto despesa =
                Appropriation(Req, AConnection, "desCodreduzido", std::to_string(m.Fdes_codigo)))
            m.Fid_despesa = despesa->Fid;
        double available = 0;
        double pending = 0;
        // The result can be ignored: without an appropriation both amounts stay 0, and a new block
        // of any positive value is refused as too high.
        FreeAndBlocked(AConnection, dados, m, available, pending);
        // Zero is accepted as a breakdown; a negative value counts as blank.
        if (m.Fdesdobramento < 0)
            errors.add(&m, "desdobramento", "O campo desdobramento está em branco.");
        if (TAscii::Trim(m.Fsbl_historico).empty())
            errors.add(&m, "sbl_historico", "O campo Histórico está em branco.");
        if (date.empty())
            errors.add(&m, "sbl_data", "O campo Data está em branco.");
        if (m.Fsbl_valor <= 0)
            errors.add(&m, "sbl_valor", "O campo valor está em branco.");
        if (tipo == "B") {
            const char* const tooHigh =
                " O valor do bloqueio não pode ser maior que o valor disponível para bloqueio.";
            if (TAscii::Trim(m.Fdes_subelemento).empty())
                errors.add(&m, "des_subelemento", "O campo SubElemento está em branco.");
            // A new block, or one moved to another appropriation, needs its whole value free. On
            // the same appropriation only the increase counts, since the stored value is already
            // set aside: from 1000 to 1200 needs 200, so it is refused with 150 free, while 1100
            // passes.
            if (storedCodigo != m.Fdes_codigo) {
                if (available < m.Fsbl_valor)
                    errors.add(&m, "sbl_valor", tooHigh);
            } else if (AAction == TTipoAcaoGravar::tpPut &&
                       Cut(m.Fsbl_valor - storedValor, 4) > Cut(available, 4)) {
                errors.add(&m, "sbl_valor", tooHigh);
            }
            // A block with 300 used in commitments cannot be lowered to 250.
            if (Cut(m.Fsbl_saldo_utilizado, 2) > Cut(m.Fsbl_valor, 2))
                errors.add(&m, "sbl_saldo_utilizado",
                           "O valor do bloqueio não pode ser menor que o já utilizado em "
                           "empenhos.");
        } else if (tipo == "L") {
            if (m.Fsbl_coddesbloq < 1)
                errors.add(&m, "sbl_coddesbloq",
                           "É necessário informar o bloqueio no qual será liberado o valor.");
            // First limit for a release: the total blocked on the whole appropriation. The
            // narrower limit, that of the block it names, follows below.
            if (Cut(m.Fsbl_valor, 2) > Cut(pending, 2))
                errors.add(&m, "sbl_valor",
                           " O valor do desbloqueio não pode ser maior que o valor pendente de "
                           "liberação.");
            // Catches what the check for a positive value lets through: 0.004 is above zero but
            // has nothing left at two decimals.
            if (Cut(m.Fsbl_valor, 2) == 0)
                errors.add(&m, "sbl_valor", " O Valor do desbloqueio deve ser maior que \"Zero\".");
            // The release's own number is passed so that its stored amount does not count against
            // itself: with a block of 1000, 200 used and another release of 300, this one may take
            // up to 500, whether it is new or being changed.
            const auto balance = ADAO.getConSaldoDesBloqueio(
                Req, {{"desCodreduzido", std::to_string(m.Fdes_codigo)}}, m.Fsbl_data,
                m.Fsbl_codigo, m.Fsbl_coddesbloq);
            if (balance && !balance->Items.empty()) {
                const double saldo = balance->Items.front()->Fsaldo_desbloqueio;
                if (Cut(m.Fsbl_valor, 2) > Cut(saldo, 2))
                    errors.add(&m, "sbl_valor",
                               "O valor do desbloqueio não pode ser maior que valor a ser "
                               "liberado. R$" +
                                   Money(saldo));
            }
        }
        if (year != dados.exercicio)
            errors.add(&m, "sbl_data",
                       "Você está tentando lançar um Registro com a data fora do exercício "
                       "selecionado. Não é permitido o lançamento fora do exercício selecionado "
                       "no momento");
        if (month != dados.competencia)
            errors.add(&m, "sbl_data",
                       std::string("Você está tentando lançar um Registro com a data no mês de ") +
                           MonthName(month) +
                           ". Não é permitido o lançamento fora do mês selecionado no momento");
        // Status follows from the number of entries, so a new check only has to add its entry
        // before this point.
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

// Paths matter beyond routing: the DAO searches them for parts such as "/extratodotacao",
// "/detalhe" and "/dotacaodesbloqueio" to choose rows and paging, so renaming a route here changes
// its result unless the DAO follows.
void TConSaldoBloqueadoController::Registry() {
    using namespace ConSaldoBloqueadoControllerDetail;
    using TRegisterResource::AddRoute;
    using TRegisterResource::GuardedRoute;
    std::vector<TRegisterRoute> routes;
    // Adds the common root, the method tag and the failure text to a route, so each line below
    // states just what differs.
    const auto add = [&](TRouteMethod AMethod, const std::string& APath, const char* AMethodName,
                         const char* AFailure, TRegisterHandler AWork) {
        routes.push_back(GuardedRoute(AMethod, std::string(kRoot) + APath, Tag(AMethodName),
                                      AFailure, std::move(AWork)));
    };
    add(TRouteMethod::Get, "bloqueio/", "doList", kListFailure, List);
    add(TRouteMethod::Get, "bloqueio/extratodotacao", "doList", kListFailure, List);
    add(TRouteMethod::Get, "bloqueio/detalhe", "doListDetalhe", kListFailure, ListDetalhe);
    add(TRouteMethod::Get, "bloqueio/empenho/", "doListReservaEmpenho", kListFailure,
        ListReservaEmpenho);
    add(TRouteMethod::Get, "bloqueio/dotacaodesbloqueio/", "doListDesbloqueio", kDesbloqueioFailure,
        ListDesbloqueio);
    add(TRouteMethod::Post, "bloqueio/", "doInsertUpdate", kSaveFailure, InsertUpdate);
    add(TRouteMethod::Put, "bloqueio/", "doInsertUpdate", kSaveFailure, InsertUpdate);
    add(TRouteMethod::Delete, "bloqueio/:id", "doDeleteRecord", kDeleteFailure, DeleteRecord);
    // These two families share every handler; the family name in the path is what limits one to
    // blocks and the other to releases.
    for (const char* family : {"bloqueiodotacao", "desbloqueiodotacao"}) {
        const std::string f = family;
        add(TRouteMethod::Get, f + "/", "doList", kListFailure, List);
        add(TRouteMethod::Get, f + "/detalhe", "doListDetalhe", kListFailure, ListDetalhe);
        add(TRouteMethod::Post, f + "/", "doInsertUpdate", kSaveFailure, InsertUpdate);
        add(TRouteMethod::Put, f + "/", "doInsertUpdate", kSaveFailure, InsertUpdate);
        add(TRouteMethod::Delete, f + "/:id", "doDeleteRecord", kDeleteFailure, DeleteRecord);
    }
    // The routes are handed over together once the list is complete.
    TRegisterResource::AddRoutes(routes);
}
