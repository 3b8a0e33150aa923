/*
 * Serves two amendment routes of a contract: one saves a body's amendments and appropriations, the
 * other proposes the next amendment number. A save parses the body, loads the stored contract,
 * validates the amendments, checks access to the contract's entity and then replaces the child
 * rows in one transaction. The stored contract is the source of the key, number, kind and exercise
 * copied into each child, so the body cannot set them. Validation has to come before the writes,
 * because the due date it compares with may come from amendments that the save deletes.
 */
#include "domain/contracts/ConContratoAditivoController.hpp"

#include <optional>
#include <string>

#include "domain/contracts/ConContrato.hpp"
#include "domain/contracts/ConContratoAditivoDAO.hpp"
#include "domain/contracts/ConContratoDotacaoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConContratoAditivoControllerDetail {

// The routes append their tail directly, so the final slash is needed: with "aditivo/seq/" the
// path becomes "api/v1/torvane/contabil/contrato/aditivo/seq/".
constexpr const char* kRoot = "api/v1/torvane/contabil/contrato/";
constexpr const char* kSaveFailure = "Não foi possível salvar o Aditivo do contrato";
constexpr const char* kSeqFailure = "Falha ao requisitar o número do Aditivo do contrato";

// Tag("doListNumAditivo") gives "[TConContratoController.doListNumAditivo]"; the prefix is the
// contract controller's name, not this class's.
std::string Tag(const char* AMethod) {
    return std::string("[TConContratoController.") + AMethod + "]";
}

// The stored contract an amendment save writes to: its copies come from here, not from the body.
struct TContrato {
    int Id = 0;
    std::string Numero;
    int Exercicio = kNullInt;
    int Tipo = kNullInt;
    int Entidade = 0;
};

using TFieldValues::IntOf;

// Returns nullopt both for a key below 1, without asking the database, and for a key with no row.
// The caller turns either into the same validation error.
std::optional<TContrato> StoredContrato(IConnection& AConnection, int AId) {
    if (AId < 1)
        return std::nullopt;
    auto rows = AConnection.GetDataSet(
        "SELECT ID, CONT_NUMERO, EXE_ANO, CONT_TIPO, ENT_CODIGO FROM CON_CONTRATO WHERE ID = :ID",
        false);
    rows->addParameter("ID", AId).open();
    TClientDataSet& row = rows->DataSet();
    if (row.IsEmpty())
        return std::nullopt;
    row.First();
    TContrato contrato;
    contrato.Id = AId;
    contrato.Numero = row.ValueByName("CONT_NUMERO").AsString();
    contrato.Exercicio = IntOf(row.ValueByName("EXE_ANO"));
    contrato.Tipo = IntOf(row.ValueByName("CONT_TIPO"));
    contrato.Entidade = static_cast<int>(row.ValueByName("ENT_CODIGO").AsInteger());
    return contrato;
}

// The contract's current due date: that of its latest amendment that has one (highest exercise,
// then number), else the contract's own; nullopt when the contract is not stored.
std::optional<TFieldValue> CurrentDueDate(IConnection& AConnection, int AId) {
    // The date filter sits in the join and not in the WHERE, so a contract without a dated
    // amendment still yields its row and falls back to CONT_DATA_VENC. With dated amendments
    // 2/2024 and 1/2025, the second wins because the exercise is compared before the number.
    auto rows = AConnection.GetDataSet(
        "SELECT FIRST 1 C.CONT_NUMERO, C.EXE_ANO, C.CONT_DATA,"
        " COALESCE(A.DATA_VENCIMENTO, C.CONT_DATA_VENC) AS DATA_VENCE_CONTRATO"
        " FROM CON_CONTRATO C LEFT JOIN CON_CONTRATO_ADITIVO A ON A.ID_CONTRATO = C.ID"
        " AND A.DATA_VENCIMENTO IS NOT NULL WHERE C.ID = :ID"
        " ORDER BY A.EXE_ADITIVO DESC NULLS LAST, A.NUM_ADITIVO DESC NULLS LAST",
        false);
    rows->addParameter("ID", AId).open();
    TClientDataSet& row = rows->DataSet();
    if (row.IsEmpty())
        return std::nullopt;
    row.First();
    return row.ValueByName("DATA_VENCE_CONTRATO");
}

// The nature is trimmed and upper-cased before the comparison, so " x+ " matches "X+". The codes
// are compared as given and must be written in upper case. A blank nature matches none of them.
bool OneOf(const std::string& ANatureza, std::initializer_list<const char*> ACodes) {
    const std::string natureza = TAscii::Upper(TAscii::Trim(ANatureza));
    for (const char* code : ACodes)
        if (natureza == code)
            return true;
    return false;
}

// Every failing check of every amendment at once; a body whose "id" names no stored contract is
// refused as well, since its amendments would belong to no contract.
TReturnError validaAditivos(const TConContratoDetalhe& ARecord, bool AContratoStored,
                            IConnection& AConnection) {
    TReturnError errors = TReturnError::New();
    try {
        if (!AContratoStored)
            errors.add(nullptr, "id", "Contrato não localizado.");
        // The outer optional tells whether the date was read, the inner one whether the contract
        // was found. Several "TE" amendments in one body therefore share a single query, even when
        // it found nothing.
        std::optional<std::optional<TFieldValue>> dueDate;  // read once, before any write
        for (const auto& element : ARecord.FcontAditivo) {
            if (!element)
                continue;
            const TConContratoAditivo& a = *element;
            const std::string natureza = TAscii::Trim(a.Fnatureza);
            const std::string nome = TAscii::Trim(a.Fnome_natureza);
            const bool semVencimento = TAscii::Trim(a.Fdata_vencimento).empty();
            if (natureza.empty())
                errors.add(&a, "natureza", "A Natureza do Aditivo deve ser preenchida.");
            // Termination natures may come without an amendment date. A blank nature is not among
            // them, so an amendment with both fields blank collects two errors, one for each
            // field.
            if (TAscii::Trim(a.Fdata_aditivo).empty() && !OneOf(natureza, {"TE", "E-"}))
                errors.add(&a, "data_aditivo", "A Data do Aditivo deve ser preenchida.");
            if (OneOf(natureza, {"P+", "X+", "X-", "TE", "E-"}) && semVencimento)
                errors.add(&a, "data_vencimento",
                           "A Data de Vencimento da Natureza " + nome + " deve ser preenchida.");
            if (OneOf(natureza, {"V+", "X+", "V-", "X-"}) && a.Fvalor == 0)
                errors.add(&a, "valor", "O Valor da Natureza " + nome + " deve ser informado.");
            // The closing date is compared only when there is one to compare and the body carries
            // a usable contract key; a missing date was already reported by the check above.
            if (natureza == "TE" && !semVencimento && ARecord.Fid >= 1) {
                if (!dueDate)
                    dueDate = CurrentDueDate(AConnection, ARecord.Fid);
                if (*dueDate) {
                    const TDateTime received = TryStrToDate(TAscii::Trim(a.Fdata_vencimento))
                                                   .value_or(TDateTime::Now());
                    // A contract found with no due date at all is refused too, since no closing
                    // date can equal it.
                    if ((*dueDate)->IsNull() || (*dueDate)->AsDateTime() != received)
                        errors.add(&a, "data_vencimento",
                                   "A data do Termo de Encerramento/Rescisão não pode ser"
                                   " diferente que a data do vencimento do contrato.");
                }
            }
        }
        // Status follows from the count once all checks have run, so adding an error anywhere
        // above is enough to refuse the save.
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        // An exception, such as a failed due date query, becomes a validation error beside those
        // already collected instead of leaving the function.
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

// The appropriations of the request's exercise are replaced by the body's, when it has any.
void gravaDotacoes(TConContratoDetalhe& ARecord, const TContrato& AContrato,
                   IConnection& AConnection, int AExercicio) {
    // An empty list means "leave as stored": without this return, a body that carries only
    // amendments would delete the exercise's appropriations.
    if (ARecord.FcontDotacao.empty())
        return;
    TConContratoDotacaoDAO dao(AConnection);
    dao.DeleteRecordByContratoAditivo(AContrato.Id, AExercicio);
    for (const auto& item : ARecord.FcontDotacao) {
        if (!item)
            continue;
        // The link and the contract's copies are overwritten with the stored values before each
        // write, whatever the body said.
        item->Fid_contrato = AContrato.Id;
        item->Fcont_numero = AContrato.Numero;
        item->Fcont_tipo = AContrato.Tipo;
        item->Fexe_ano = AContrato.Exercicio;
        dao.AppendEditRecord(*item, TResourceHandler::ActionFor(item->Fid));
    }
}

// The contract's amendments are replaced by the body's, when it has any.
void gravaAditivos(TConContratoDetalhe& ARecord, const TContrato& AContrato,
                   IConnection& AConnection, THorseRequest& Req) {
    // As with the appropriations, an empty list keeps the stored amendments; a body cannot remove
    // them all by sending none.
    if (ARecord.FcontAditivo.empty())
        return;
    TConContratoAditivoDAO dao(AConnection);
    // Deletes before writing, so amendments left out of the body disappear. Numbers assigned below
    // therefore start from what this loop has already written: for a contract whose rows are gone,
    // a first new amendment without a number gets 1.
    dao.DeleteRecordByContrato(AContrato.Id);
    for (const auto& element : ARecord.FcontAditivo) {
        if (!element)
            continue;
        // Must precede AppendEditRecord, which uses the contract key both to match the row and to
        // limit the numbering.
        element->Fid_contrato = AContrato.Id;
        element->Fcont_numero = AContrato.Numero;
        element->Fcont_tipo = AContrato.Tipo;
        element->Fexe_contrato = AContrato.Exercicio;
        dao.AppendEditRecord(*element, TResourceHandler::ActionFor(element->Fid), Req);
    }
}

void InsertUpdateAditivo(THorseRequest& Req, THorseResponse& Res) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto record = TConContratoDetalhe::FromJson(*body);
    if (!record)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto connection = TRegisterResource::RequestConnection(Req);
    // May be nullopt here; validaAditivos reports that as an error, so past the status check the
    // contract is known to exist and can be dereferenced.
    const std::optional<TContrato> contrato = StoredContrato(*connection, record->Fid);
    const TReturnError errors = validaAditivos(*record, contrato.has_value(), *connection);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    // The entity comes from the stored contract, not from the body, so a request cannot name
    // another entity to pass the check.
    if (!TEntityAccess::RequireEntity(Req, Res, contrato->Entidade))
        return;
    TKvDadosCompetencia dados = ContextOf(Req);
    // The answer follows the commit: a save that did not commit is answered as a failure.
    TResourceHandler::InTransaction(*connection, [&] {
        gravaDotacoes(*record, *contrato, *connection, dados.exercicio);
        gravaAditivos(*record, *contrato, *connection, Req);
    });
    // The record was changed in place during the save, so the answer carries the stored amendment
    // IDs and any numbers assigned.
    TResourceHandler::AnswerModel(Req, Res, record.get());
}

// A missing or malformed contract key is answered with its own message. Other exceptions are not
// caught here and leave the handler.
void ListNumAditivo(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    std::string numero;
    try {
        numero = TConContratoAditivoDAO(*connection).getNumAditivo(Req);
    } catch (const TIdContratoObrigatorio& e) {
        return TResourceHandler::AnswerError(Res, e.what());
    }
    Res.Status(200).Send(TReturnDefault::getReturn(
        Req, true, TJson{{"conContratoAditivo", TJson{{"numAditivo", numero}}}}, ""));
}

}  // namespace ConContratoAditivoControllerDetail

void TConContratoAditivoController::Registry() {
    using namespace ConContratoAditivoControllerDetail;
    using TRegisterResource::AddRoute;
    using TRegisterResource::GuardedRoute;
    // Each route carries its log tag and its failure text beside the handler, so a new route needs
    // all of them.
    const TRegisterRoute routes[] = {
        GuardedRoute(TRouteMethod::Get, std::string(kRoot) + "aditivo/seq/",
                     Tag("doListNumAditivo"), kSeqFailure, ListNumAditivo),
        GuardedRoute(TRouteMethod::Post, std::string(kRoot) + "aditivo/",
                     Tag("doInsertUpdateAditivo"), kSaveFailure, InsertUpdateAditivo),
    };
    TRegisterResource::AddRoutes(routes);
}
