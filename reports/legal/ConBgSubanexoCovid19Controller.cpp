/*
 * Serves the COVID-19 sub-annex with handlers of its own, because a save carries a batch of lines
 * and actions rather than one row. Every handler runs inside Guarded with its own tag and failure
 * text, takes the request's connection and builds its DAOs on it. A save goes from body to batch,
 * validation, a single transaction and then the answer. Registry binds the handlers to their
 * routes and declares the wall on the lines' table under the same prefix.
 */
#include "reports/legal/ConBgSubanexoCovid19Controller.hpp"

#include <exception>
#include <string>

#include "framework/Ascii.hpp"
#include "reports/legal/AnnexInputs.hpp"
#include "reports/legal/ConBgSubanexoCovid19DAO.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RowWalls.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConBgSubanexoCovid19ControllerDetail {

constexpr const char* kRoot = "api/v1/torvane/contabil/";
constexpr const char* kClass = "TConBgSubanexoCovid19Controller";

// Built on first use and then shared, so the handlers can pass references to these texts freely.
const TRegisterTexts& Texts() {
    static const TRegisterTexts texts{
        .ListFailure = "Falha ao requisitar o subanexo do covid 19",
        .SaveFailure = "Não foi possível salvar o subanexo do covid.",
        .DeleteFailure = "Falha ao excluir as informações do subanexo do covid.",
        .Deleted = "Subanexo do covid excluído.",
        .NotFound = "Subanexo do covid não encontrado.",
        .CodeName = "linha"};
    return texts;
}

constexpr const char* kNoItems = "É necessário os itens do subanexo do covid.";
// The grid's own group; the other groups are the applications.
constexpr int kGrupoGrade = 1;
// Not a group that is looked up: the DAO tests only for 1, so 0 selects every line whose group is
// another number.
constexpr int kGrupoAplicacao = 0;

std::string Tag(const char* AMethod) { return TRegisterResource::TagOf("", kClass, AMethod); }

bool Blank(const std::string& AText) { return TAscii::Trim(AText).empty(); }

// Leaves the DAO's paging argument at its default, so both plain lists are paged. The list is null
// when the layout has no matching line, and that null is handed on to AnswerModel.
void AnswerLines(THorseRequest& Req, THorseResponse& Res, const char* AMethod, int AGrupo) {
    TResourceHandler::Guarded(Res, Tag(AMethod), Texts().ListFailure, [&] {
        auto connection = TRegisterResource::RequestConnection(Req);
        const auto list = TConBgSubanexoCovid19DAO(*connection).getConBgSubanexoCovid19(Req, AGrupo);
        TResourceHandler::AnswerModel(Req, Res, list.get());
    });
}

}  // namespace ConBgSubanexoCovid19ControllerDetail

TReturnError TConBgSubanexoCovid19Controller::validaSubanexoCovid19(
    const TConBgSubanexoCovid19ItensDetalhesLote& ALote) {
    using namespace ConBgSubanexoCovid19ControllerDetail;
    using TAnnexInputs::Number;
    TReturnError errors;
    // The early return also protects the save, which takes front() of the lines once validation
    // has passed; without it an empty batch would reach that call.
    if (ALote.FConBgSubanexoCovid19Itens.empty()) {
        errors.add(nullptr, "undefined", kNoItems);
        errors.status = false;
        return errors;
    }
    try {
        for (const auto& line : ALote.FConBgSubanexoCovid19Itens) {
            // Exercise and entity must be positive in the body although the DAO later replaces
            // them with the request's. A line sent with exeAno 2020 in a request for 2024 passes
            // here and is stored under 2024.
            if (Number(line->Fexe_ano) <= 0)
                errors.add(nullptr, "exeAno", "O campo ano está em branco.");
            if (Number(line->Fent_codigo) <= 0)
                errors.add(nullptr, "entCodigo", "O campo entidade do Empenho está em branco.");
            if (Number(line->Fid) <= 0)
                errors.add(nullptr, "id", "O campo id está em branco.");
        }
        for (const auto& action : ALote.FConBgSubanexoCovid19Acao) {
            // Skips only the checks: the save still writes such an action, with 0 for a missing
            // code or type.
            if (Blank(action->Ffuncional))
                continue;
            if (Number(action->Fac_codigo) <= 0)
                errors.add(nullptr, "acCodigo", "O campo ação está em branco.");
            if (Number(action->Ftipo_aplicacao) <= 0)
                errors.add(nullptr, "tipoAplicacao", "O campo tipo da aplicação está em branco.");
            if (Blank(action->Faplicacao))
                errors.add(nullptr, "aplicacao", "O campo aplicação está em branco.");
        }
    } catch (const std::exception& e) {
        errors.add(nullptr, "undefined", e.what());
    }
    // Computed after the catch, so an entry made from an exception turns the status false as well.
    errors.status = errors.errorCount() == 0;
    return errors;
}

void TConBgSubanexoCovid19Controller::doList(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConBgSubanexoCovid19ControllerDetail;
    AnswerLines(Req, Res, "doList", kGrupoGrade);
}

void TConBgSubanexoCovid19Controller::doListAplicacao(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConBgSubanexoCovid19ControllerDetail;
    AnswerLines(Req, Res, "doListAplicacao", kGrupoAplicacao);
}

void TConBgSubanexoCovid19Controller::doListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConBgSubanexoCovid19ControllerDetail;
    // The batch is a local passed by address, so it has to be answered inside this lambda. Copying
    // Items copies shared pointers, which keep the rows alive after each list is gone. A null list
    // leaves its vector empty, and the answer then has an empty list instead of a failure.
    TResourceHandler::Guarded(Res, Tag("doListDetalhe"), Texts().ListFailure, [&] {
        auto connection = TRegisterResource::RequestConnection(Req);
        TConBgSubanexoCovid19ItensDetalhesLote lote;
        // The combined view is whole: neither list is paged, whatever the headers ask.
        if (const auto lines = TConBgSubanexoCovid19DAO(*connection)
                                   .getConBgSubanexoCovid19(Req, kGrupoGrade, false))
            lote.FConBgSubanexoCovid19Itens = lines->Items;
        if (const auto actions = TConBgSubanexoCovid19AcaoDAO(*connection)
                                     .getConBgSubanexoCovid19Acao(Req, false))
            lote.FConBgSubanexoCovid19Acao = actions->Items;
        TResourceHandler::AnswerModel(Req, Res, &lote);
    });
}

void TConBgSubanexoCovid19Controller::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConBgSubanexoCovid19ControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doInsertUpdate"), Texts().SaveFailure, [&] {
        auto connection = TRegisterResource::RequestConnection(Req);
        const TJson* body = TResourceHandler::BodyObject(Req);
        // A request without a JSON object becomes an empty batch, so it gets the ordinary
        // validation answer about missing lines.
        const auto lote = body != nullptr
                              ? TConBgSubanexoCovid19ItensDetalhesLote::FromJson(*body)
                              : std::make_shared<TConBgSubanexoCovid19ItensDetalhesLote>();
        const TReturnError errors = validaSubanexoCovid19(*lote);
        // Leaves before the transaction starts, so a refused batch writes nothing.
        if (!errors.status)
            return TResourceHandler::AnswerValidation(Res, errors);
        // One action stands for all the lines, taken from the first. This has no effect on what is
        // stored, since the line DAO ignores it and always updates or inserts by key.
        const TTipoAcaoGravar action =
            TResourceHandler::ActionFor(lote->FConBgSubanexoCovid19Itens.front()->Fid);
        TConBgSubanexoCovid19DAO lines(*connection);
        TConBgSubanexoCovid19AcaoDAO actions(*connection);
        // The answer follows the commit: a write that did not commit is answered as a failure.
        TResourceHandler::InTransaction(*connection, [&] {
            // Comes before the first write and on the connection both DAOs use, so it belongs to
            // the same transaction as the rows.
            TAnnexInputs::HoldSaves(*connection, "BG_SUBANEXO_COVID19");
            for (const auto& line : lote->FConBgSubanexoCovid19Itens)
                lines.AppendEditRecord(*line, action, Req);
            // Each action is decided by its own id, so one batch can mix new and existing ones.
            // Number turns a missing id into 0 before ActionFor sees it.
            for (const auto& acao : lote->FConBgSubanexoCovid19Acao)
                actions.AppendEditRecord(*acao, TResourceHandler::ActionFor(TAnnexInputs::Number(acao->Fid)),
                                         Req);
        });
        // The batch now carries the numbers given to new actions and the request's exercise and
        // entity, which the DAOs wrote into the models.
        TResourceHandler::AnswerModel(Req, Res, lote.get());
    });
}

void TConBgSubanexoCovid19Controller::doDeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConBgSubanexoCovid19ControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doDeleteRecord"), Texts().DeleteFailure, [&] {
        auto connection = TRegisterResource::RequestConnection(Req);
        TConBgSubanexoCovid19DAO dao(*connection);
        // The callback holds the DAO by reference, so the DAO must outlive this call. What goes is
        // the stored amounts: the layout line remains, and the next list shows it again with
        // zeros.
        TRegisterResource::DeleteRecord(Req, Res, *connection, Texts(), nullptr,
                                        [&](int AId) { return dao.DeleteRecordById(Req, AId); });
    });
}

void TConBgSubanexoCovid19Controller::Registry() {
    using namespace ConBgSubanexoCovid19ControllerDetail;
    // The wall and all the routes are built from this one prefix, so changing it moves them
    // together.
    const std::string root = std::string(kRoot) + "subanexocovid";
    // The annex's lines of the request's exercise: a closed year's take no change.
    TRowWalls::Declare({.Prefix = root,
                        .Table = "CON_BG_SUBANEXO_COVID19",
                        .KeyColumn = "",
                        .ExerciseColumn = "EXE_ANO"});
    // POST and PUT share one handler: the ids in the body decide between insert and update, not
    // the verb. The POST path has no trailing slash, while the PUT path has one.
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, root + "/", doList},
        {TRouteMethod::Get, root + "/detalhe/", doListDetalhe},
        {TRouteMethod::Get, root + "/aplicacao/", doListAplicacao},
        {TRouteMethod::Post, root, doInsertUpdate},
        {TRouteMethod::Put, root + "/", doInsertUpdate},
        {TRouteMethod::Delete, root + "/:id", doDeleteRecord},
    });
}
