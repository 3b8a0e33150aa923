#pragma once
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ReturnDefault.hpp"
#include "generic_api/GenericApiDocs.hpp"
#include "server/http/Horse.hpp"
#include "server/core/ResourceHandler.hpp"

// A table on the generic table API as a REST resource, on the table's root route:
//   GET    "/"  the list, filtered by the query, ordered by "orderBy", paged by the headers;
//   POST   "/"  insert or update of one record, or of {"modelArray": [...]} in one transaction;
//   DELETE "/"  the rows the query's fields select (a query that selects none is refused; one
//               whose rows are not there answers 200 with status false, kNotFound).
//
// A table is its model (field table), its list and DAO classes and one controller line:
//   class TXControllerClass final
//       : public TBaseController<TXControllerClass, TXArrayListClass, TXModelClass, TXDAOClass> {};
// The root route is "api/v2/torvane/contabil/" and the table's name in lower case. A controller
// changes a hook, or the route, by declaring a static function of the same name and signature;
// the base calls it through TController, so the table's version runs.
namespace GenericApi {

// "api/v2/torvane/contabil/<table in lower case>".
std::string RootURL(const TModelTable& ATable);
// The name of a table's controller for log lines: the model's class name with "ModelClass"
// (its last word) replaced by "ControllerClass".
std::string ControllerName(const TModelTable& ATable);
// The "modelArray" array of a batch body; nullptr for one record (no such member, or one that
// is not an array).
const TJson* BatchArray(const THorseRequest& Req);
// The body of a single record: the parsed JSON, or the raw body parsed into AParsed when it came
// without a JSON content type. Raises when there is no JSON body.
const TJson& RecordBody(const THorseRequest& Req, TJson& AParsed);
// {"item":n}: which element of a batch failed, counted from 1.
std::string ItemText(size_t APosition);
// "O item <n> do lote não é um registro: ..." for an element that is no JSON object (null).
std::string NotARecordText(size_t APosition);
// Logs the failure under "[<controller>.<AMethod>]" (ShowLogs).
void LogFailure(const TModelTable& ATable, const char* AMethod, const std::string& AMessage);
// Rolls back a write that failed; a failure of the rollback itself is logged, the connection
// rolls back when it is released in any case.
void RollBack(IConnection& AConnection, const TModelTable& ATable, const char* AMethod);
void StartTransaction(IConnection& AConnection);
// An entry for each text of AModel longer than its column ("O campo <json> excede o tamanho
// permitido: o limite é de <n> caracteres."), so that the save names the field and its limit.
// Asked once the database refused a text (IsTextTooLong): a save's own rules may still turn a
// member into its column's value (a "Sim" stored as 'S').
TReturnError ValidateTextLengths(const TModelBase& AModel, IConnection& AConnection);
// Whether a database failure is a text longer than its column or than a statement can hold.
bool IsTextTooLong(const std::string& AMessage);
void Commit(IConnection& AConnection);
// Raises "Informe um registro para exclusão." when the query selects no row by a field of the
// table: nothing, blanks, or only an ordering. Checked before the connection is opened.
void RequireDeleteCondition(const TModelTable& ATable, THorseRequest& Req);

// The entities whose rows of ATable the request's user may read and write: none to limit when
// the table has no entity column (ent_codigo), or the request names no user of this server, or
// its user is an administrator; otherwise the entities linked to the user.
std::optional<std::set<int>> EntityScope(const THorseRequest& Req, const TModelTable& ATable);
// True when every row of ATable that ACondition (with AValues bound) selects belongs to an
// entity of AScope or to none; otherwise answers the refusal of the first other entity (403)
// and gives false.
bool RowsInScope(THorseResponse& Res, IConnection& AConnection, const TModelTable& ATable,
                 const std::set<int>& AScope, const std::string& ACondition,
                 const std::vector<TFieldValue>& AValues = {});
// The same for the stored row a save of AModel would update (matched as the save matches it),
// and for the row its single key column names when the save matches other columns; true for a
// record that names no stored row.
bool SavedRowInScope(THorseResponse& Res, IConnection& AConnection, const TModelBase& AModel,
                     const std::set<int>& AScope);

// The entry of a save's failure: a database error in the words the envelope's errors get
// (TReturnDefault::TranslateError), anything else as it is; a reference to a row that does not
// exist (the foreign key's target missing) is said so, naming the member of ATable, not in the
// words of a delete that other rows depend on.
std::string SaveFailureText(const std::exception& AError, const TModelTable* ATable = nullptr);
// The text of an insert or update that names a row that does not exist (the engine's message
// AError), naming the member by its JSON name when ATable has one foreign-key field; empty when
// AError is no such violation.
std::string MissingReferenceText(const std::string& AError, const TModelTable* ATable);

inline const char* const kListFailure = "Falha ao requisitar o Banco";
inline const char* const kSaveFailure = "Falha ao Atualizar o registro";
inline const char* const kDeleteFailure = "Falha ao excluir o registro.";
inline const char* const kDeleted = "Registro excluido com sucesso.";
inline const char* const kNotFound = "Nenhum registro encontrado para exclusão.";

}  // namespace GenericApi

template <typename TController, typename TArrayList, typename TModel, typename TDAO>
class TBaseController {
public:
    // Hooks. A validation adds its entries to a result and clears its status to fail.
    static TReturnError ValidateSave(THorseRequest& req, TModel& AModel, IConnection& AConnection) {
        return TReturnError::New();
    }
    static TReturnError ValidateDelete(THorseRequest& req) { return TReturnError::New(); }
    static void BeforeSave(THorseRequest& req, TModel& AModel, IConnection& AConnection) {}
    static void BeforeDelete(THorseRequest& req, IConnection& AConnection) {}
    static void AfterSave(THorseRequest& req, TModel& AModel, IConnection& AConnection) {}
    // Runs once the save is committed, for each saved record, outside any transaction: work that
    // must see the committed rows (a job that reads them through a connection of its own). The
    // save is done by then: a failure here is logged and the answer stays the saved record.
    static void AfterCommit(THorseRequest& req, TModel& AModel) {}

    static std::string GetRootURL() { return GenericApi::RootURL(TModel::ModelTable()); }

    static void Registry() {
        const std::string root = TController::GetRootURL();
        THorse::Get(root, &TController::doList);
        THorse::Post(root, &TController::doSave);
        THorse::Delete(root, &TController::doDelete);
        TController::registerSwagger(root);
    }

    // Records the table for the API documentation (GenericApiDocs.hpp).
    static void registerSwagger(const std::string& ABasePath) {
        TGenericApiDocs::Register({ABasePath, &TModel::ModelTable(), "modelArray"});
    }

    static std::shared_ptr<IConnection> makeConnection(THorseRequest& req) {
        return TLibFunctionsDatabase::newConnection(req);
    }

    static TDAO makeDAO(std::shared_ptr<TModel> AModel, IConnection& AConnection,
                        TRequestRef Areq) {
        return TDAO(std::move(AModel), AConnection, Areq);
    }

    static void doList(THorseRequest& Req, THorseResponse& Res) {
        try {
            std::shared_ptr<IConnection> connection = TController::makeConnection(Req);
            TDAO dao = TController::makeDAO(nullptr, *connection, Req);
            if (const auto scope = GenericApi::EntityScope(Req, TModel::ModelTable()))
                dao.ScopeToEntities(*scope);
            std::shared_ptr<TArrayList> list = dao.doList();
            Res.Status(200).Send(TReturnDefault::getReturn(Req, true, list.get(), ""));
        } catch (const std::exception& e) {
            GenericApi::LogFailure(TModel::ModelTable(), "doList", e.what());
            TResourceHandler::AnswerFailure(Res, "", GenericApi::kListFailure, e);
        }
    }

    static void doSave(THorseRequest& Req, THorseResponse& Res) {
        std::shared_ptr<IConnection> connection;
        bool inTransaction = false;
        try {
            const TJson* batch = GenericApi::BatchArray(Req);
            connection = TController::makeConnection(Req);
            if (batch != nullptr) {
                SaveBatch(Req, Res, *connection, *batch);
                return;
            }
            GenericApi::StartTransaction(*connection);
            inTransaction = true;
            TJson parsed;
            std::shared_ptr<TModel> model =
                JsonToModel<TModel>(GenericApi::RecordBody(Req, parsed));
            if (const auto scope = GenericApi::EntityScope(Req, TModel::ModelTable());
                scope && !GenericApi::SavedRowInScope(Res, *connection, *model, *scope)) {
                GenericApi::RollBack(*connection, TModel::ModelTable(), "doSave");
                return;
            }
            TReturnError error;
            saveOneModel(Req, model, error, *connection);
            if (!error.status) {
                GenericApi::RollBack(*connection, TModel::ModelTable(), "doSave");
                Res.Status(400).Send(
                    TReturnDefault::getReturn(false, error.error(), GenericApi::kSaveFailure));
                return;
            }
            TController::AfterSave(Req, *model, *connection);
            GenericApi::Commit(*connection);
            inTransaction = false;
            RunAfterCommit(Req, *model);
            Res.Status(200).Send(TReturnDefault::getReturn(Req, true, model.get(), ""));
        } catch (const std::exception& e) {
            if (inTransaction)
                GenericApi::RollBack(*connection, TModel::ModelTable(), "doSave");
            GenericApi::LogFailure(TModel::ModelTable(), "doSave", e.what());
            TResourceHandler::AnswerFailure(Res, "", "", e);
        }
    }

    static void doDelete(THorseRequest& Req, THorseResponse& Res) {
        const TReturnError validation = TController::ValidateDelete(Req);
        if (!validation.status) {
            Res.Status(400).Send(
                TReturnDefault::getReturn(false, validation.error(), GenericApi::kDeleteFailure));
            return;
        }
        std::shared_ptr<IConnection> connection;
        bool inTransaction = false;
        try {
            GenericApi::RequireDeleteCondition(TModel::ModelTable(), Req);
            connection = TController::makeConnection(Req);
            GenericApi::StartTransaction(*connection);
            inTransaction = true;
            TDAO dao = TController::makeDAO(nullptr, *connection, Req);
            // Every row the condition takes must be of the user's entities.
            if (const auto scope = GenericApi::EntityScope(Req, TModel::ModelTable());
                scope && !GenericApi::RowsInScope(
                             Res, *connection, TModel::ModelTable(), *scope,
                             TDAO::FilterCondition(TModel::ModelTable(), Req))) {
                GenericApi::RollBack(*connection, TModel::ModelTable(), "doDelete");
                return;
            }
            TController::BeforeDelete(Req, *connection);
            const bool deleted = dao.doDelete();
            GenericApi::Commit(*connection);
            // As the registers answer a delete that finds no row.
            if (!deleted) {
                Res.Status(200).Send(TReturnDefault::getReturn(false, "", GenericApi::kNotFound));
                return;
            }
            Res.Status(200).Send(TReturnDefault::getReturn(true, GenericApi::kDeleted, ""));
        } catch (const std::exception& e) {
            if (inTransaction)
                GenericApi::RollBack(*connection, TModel::ModelTable(), "doDelete");
            GenericApi::LogFailure(TModel::ModelTable(), "doDelete", e.what());
            Res.Status(TResourceHandler::FailureStatus(e))
                .Send(TReturnDefault::getReturn(false, e.what(), GenericApi::kDeleteFailure));
        }
    }

    // The checks and the save of one record: required fields, then ValidateSave, then
    // BeforeSave and the DAO's save, whose failure becomes an entry with an empty path. AError
    // holds this record's outcome only.
    static void saveOneModel(THorseRequest& req, const std::shared_ptr<TModel>& AModel,
                             TReturnError& AError, IConnection& AConnection) {
        AError = TLibRtti::ValidateRequired(*AModel);
        if (AError.status)
            AError = TController::ValidateSave(req, *AModel, AConnection);
        if (!AError.status)
            return;
        try {
            TDAO dao = TController::makeDAO(AModel, AConnection, req);
            TController::BeforeSave(req, *AModel, AConnection);
            dao.doSave();
        } catch (const std::exception& e) {
            // A text the database found too long is named by its field and the limit.
            if (GenericApi::IsTextTooLong(e.what())) {
                TReturnError lengths = GenericApi::ValidateTextLengths(*AModel, AConnection);
                if (!lengths.status) {
                    AError = lengths;
                    return;
                }
            }
            AError.status = false;
            AError.add(nullptr, "", GenericApi::SaveFailureText(e, &TModel::ModelTable()));
        }
    }

private:
    // All or nothing: the first element that fails rolls back every element before it.
    static void SaveBatch(THorseRequest& Req, THorseResponse& Res, IConnection& AConnection,
                          const TJson& ABatch) {
        auto list = std::make_shared<TArrayList>();
        list->Items.reserve(ABatch.size());
        GenericApi::StartTransaction(AConnection);
        size_t position = 0;
        try {
            for (const TJson& element : ABatch) {
                ++position;
                // A null (or any other non-record) element refuses the whole batch, naming it.
                if (!element.is_object()) {
                    GenericApi::RollBack(AConnection, TModel::ModelTable(), "doSave");
                    Res.Status(400).Send(TReturnDefault::getReturn(
                        false, GenericApi::NotARecordText(position),
                        GenericApi::ItemText(position)));
                    return;
                }
                std::shared_ptr<TModel> model = JsonToModel<TModel>(element);
                if (const auto scope = GenericApi::EntityScope(Req, TModel::ModelTable());
                    scope && !GenericApi::SavedRowInScope(Res, AConnection, *model, *scope)) {
                    GenericApi::RollBack(AConnection, TModel::ModelTable(), "doSave");
                    return;
                }
                list->Items.push_back(model);
                TReturnError error;
                saveOneModel(Req, model, error, AConnection);
                if (!error.status) {
                    GenericApi::RollBack(AConnection, TModel::ModelTable(), "doSave");
                    Res.Status(400).Send(TReturnDefault::getReturn(false, error.error(),
                                                                   GenericApi::ItemText(position)));
                    return;
                }
                TController::AfterSave(Req, *model, AConnection);
            }
            GenericApi::Commit(AConnection);
        } catch (const std::exception& e) {
            GenericApi::RollBack(AConnection, TModel::ModelTable(), "doSave");
            GenericApi::LogFailure(TModel::ModelTable(), "doSave", e.what());
            Res.Status(TResourceHandler::FailureStatus(e))
                .Send(TReturnDefault::getReturn(false, e.what(), GenericApi::ItemText(position)));
            return;
        }
        for (const std::shared_ptr<TModel>& model : list->Items) RunAfterCommit(Req, *model);
        Res.Status(200).Send(TReturnDefault::getReturn(Req, true, list.get(), ""));
    }

    static void RunAfterCommit(THorseRequest& Req, TModel& AModel) {
        try {
            TController::AfterCommit(Req, AModel);
        } catch (const std::exception& e) {
            GenericApi::LogFailure(TModel::ModelTable(), "AfterCommit", e.what());
        }
    }
};
