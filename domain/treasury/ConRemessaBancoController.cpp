/*
 * Serves the HTTP routes of bank remittances and prints the liquidations of one. The handlers take
 * the request's connection and leave the SQL to the DAOs. A save goes through the exercise check,
 * the existence check and validaRemessa before one transaction writes the header and its items.
 * Refusals the handlers foresee are answered on the spot, while other failures leave them as
 * exceptions for the guarded route. Registry and RegisterReportOperations connect the routes and
 * the print tag to these functions.
 */
#include "domain/treasury/ConRemessaBancoController.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/treasury/ConRemessaBancoDAO.hpp"
#include "domain/treasury/ConRemessaBancoItensDAO.hpp"
#include "domain/treasury/LiquidacaoDisponivelRemessaDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/Logs.hpp"
#include "framework/OpenedExercise.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SystemConfig.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConRemessaBancoControllerDetail {

constexpr const char* kRoot = "api/v1/torvane/contabil/banco/remessa/";
constexpr const char* kSaveFailure = "Não foi possível salvar a remessa.";
constexpr const char* kNotFound = "Remessa não encontrada.";
constexpr const char* kNaoLocalizada = "Remessa não localizada.";
constexpr const char* kDataLiquidacao = "Informe a data da liquidação.";

// Tag("doList") gives "[TConRemessaBancoController.doList]", the label under which a route or a
// log entry appears.
std::string Tag(const char* AMethod) {
    return std::string("[TConRemessaBancoController.") + AMethod + "]";
}

// Text made only of spaces counts as blank, so the required-field rules refuse it too.
bool Blank(const std::string& AText) {
    return TAscii::Trim(AText).empty();
}
// kNullInt stands for a value that was not given. It is compared on its own, so the result does
// not depend on that constant being negative; 0 is refused as well.
bool NotPositive(int AValue) {
    return AValue == kNullInt || AValue <= 0;
}

// A pt-BR date of a rule; anything else ends the checks.
TDateTime DateOf(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    const auto parsed = TryStrToDate(text);
    if (!parsed)
        throw std::invalid_argument("Data inválida '" + text + "'");
    return *parsed;
}

void List(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConRemessaBancoDAO(*connection).getRemessaBanco(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

// The detail is that of the first remittance the list query finds for this request; further rows
// are ignored. No row at all raises an exception instead of answering an empty object.
void ListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConRemessaBancoDAO(*connection).getRemessaBanco(Req);
    if (!list || list->Items.empty())
        throw std::runtime_error(kNaoLocalizada);
    // The list holds plain headers, so the row goes through its JSON to become the type that can
    // carry items. That JSON has no item array, which is why the items are still empty here and
    // are loaded next.
    auto detail = TConRemessaBancoDetalhe::FromJson(list->Items.front()->Marshal());
    if (!detail)
        throw std::runtime_error(kNaoLocalizada);
    // The ID of the header just found is passed as idRemessa beside the request, which ties the
    // items to that header.
    auto items = TConRemessaBancoItensDAO(*connection)
                     .getRemessaBanco(Req, {{"idRemessa", std::to_string(detail->Fid)}});
    // A missing list is no error here: the detail is then answered without items.
    if (items)
        for (const auto& item : items->Items)
            if (item)
                detail->FconRemessaBancoItensArray.push_back(
                    JsonToModel<TConRemessaBancoItens>(item->Marshal()));
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

void ListLiquidacao(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TLiquidacaoDisponivelRemessaDAO(*connection).getLiquidacaoDisponivelRemessa(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

// Each download produces the file anew: getFileRemessa runs the procedure and writes the file,
// then this handler reads it back and sends its bytes. The order matters, because getFileRemessa
// looks only at the ID and the entity and exercise are checked by Exists.
void GetFile(THorseRequest& Req, THorseResponse& Res) {
    const int id = TResourceHandler::IntParam(Req, "id", "remessa");
    auto connection = TRegisterResource::RequestConnection(Req);
    TConRemessaBancoDAO dao(*connection);
    // A remittance the request's entity does not have gives no line, as one whose procedure
    // writes none: the procedure is not run for it.
    constexpr const char* kNoInformation = "Não existe informação para a remessa.";
    if (!dao.Exists(id, Req))
        return TResourceHandler::AnswerError(Res, kNoInformation, 200);
    // An empty path means that the procedure gave no rows, and it gets the same answer as a
    // remittance that was not found.
    const std::string path = TAscii::Trim(dao.getFileRemessa(id));
    if (path.empty())
        return TResourceHandler::AnswerError(Res, kNoInformation, 200);
    // Binary mode hands over the bytes as they were written, with their line ends and Windows-1252
    // characters untouched.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // A file that did not open leaves the stream false, so nothing is copied and the next check
    // raises.
    if (in)
        bytes << in.rdbuf();
    if (!in || in.bad())
        throw std::runtime_error("Falha ao ler o arquivo " + path);
    // Only the last segment goes into the header, so the client receives the file's name without
    // the server's folder.
    const std::string name = std::filesystem::path(path).filename().string();
    Res.SetHeader("arquivo", name);
    Res.SetHeader("Content-Type", "application/octet-stream");
    Res.SetHeader("Content-Disposition", "attachment");
    Res.Status(200).SendStream(bytes.str());
}

// Serves both POST and PUT. The checks run from the cheapest to the one that queries each item,
// and nothing is written until all of them have passed.
void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    try {
        auto model = TConRemessaBancoDetalhe::FromJson(*body);
        if (!model)
            return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
        TConRemessaBancoDetalhe& m = *model;
        TKvDadosCompetencia dados = ContextOf(Req);
        auto connection = TRegisterResource::RequestConnection(Req);
        // A remittance is of the request's exercise, which must take documents.
        TOpenedExercise::RequireOpenForPostings(*connection, dados.exercicio);
        TConRemessaBancoDAO dao(*connection);
        // The id in the body picks insert or update, not the HTTP verb. A missing id is turned
        // into 0 first, so both cases take the same path.
        const TTipoAcaoGravar action = TResourceHandler::ActionFor(m.Fid == kNullInt ? 0 : m.Fid);
        // An unknown id gets a plain refusal here. The update in the DAO also raises when it
        // matches no row, which covers a remittance deleted between this check and the
        // transaction.
        if (action == TTipoAcaoGravar::tpPut && !dao.Exists(m.Fid, Req))
            return TResourceHandler::AnswerError(Res, kNotFound, 200);
        // The items pay liquidations of the request's entity and exercise, whatever the body
        // says: the available list offers no others.
        for (const auto& item : m.FconRemessaBancoItensArray) {
            // Set before the checks and the save, so both work with the request's values.
            item->Fent_codigo = dados.entidade;
            item->Fexe_ano = dados.exercicio;
        }
        const TReturnError errors = TConRemessaBancoController::validaRemessa(m, *connection, Req);
        if (!errors.status)
            return TResourceHandler::AnswerValidation(Res, errors);
        // The header is written first because an insert gives m.Fid its number only then, and the
        // items need it. Header, entity settings and items share the transaction, so a failure at
        // any item must leave none of them changed.
        TResourceHandler::InTransaction(*connection, [&] {
            dao.AppendEditRecord(m, action, Req);
            TConRemessaBancoItensDAO items(*connection);
            // The stored items are those of the body: the others go.
            if (action == TTipoAcaoGravar::tpPut) {
                // Example: with items 7, 8 and 9 stored and a body holding item 7 and one without
                // id, keep is {7}. Items 8 and 9 are deleted, 7 is updated and the other is
                // inserted.
                std::vector<int> keep;
                for (const auto& item : m.FconRemessaBancoItensArray)
                    if (!NotPositive(item->Fid))
                        keep.push_back(item->Fid);
                // Has to run before the items are written: a newly inserted item is not in keep,
                // so a later deletion would remove it again.
                items.DeleteOthers(m.Fid, keep);
            }
            for (const auto& item : m.FconRemessaBancoItensArray) {
                // Overwrites whatever idRemessa the body carried, so the item is stored under this
                // remittance.
                item->Fid_remessa = m.Fid;
                // Items of a new remittance are inserted whatever id they carry; on an update the
                // item's own id decides between insert and update.
                items.AppendEditRecord(
                    *item, action == TTipoAcaoGravar::tpPut
                               ? TResourceHandler::ActionFor(item->Fid == kNullInt ? 0 : item->Fid)
                               : TTipoAcaoGravar::tpPost);
            }
        });
        // The answer is the same object the DAOs worked on, so a new remittance comes back with
        // its number.
        TResourceHandler::AnswerModel(Req, Res, model.get());
    } catch (const std::exception&) {
        // Logs the body that could not be saved. The bare throw then passes on the same exception
        // with its type intact, and the guarded route deals with it.
        TLibFunctions::PrintLogs(Tlogs{Tag("doInsertUpdate"), body->dump()}, Settings().ShowLogs);
        throw;
    }
}

void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    const int id = TResourceHandler::IntParam(Req, "id", "remessa");
    auto connection = TRegisterResource::RequestConnection(Req);
    TOpenedExercise::RequireOpenForPostings(*connection, ContextOf(Req).exercicio);
    // Declared outside the lambda so that the result outlives the transaction. It stays false when
    // no remittance of this ID exists in the request's entity and exercise.
    bool deleted = false;
    TResourceHandler::InTransaction(
        *connection, [&] { deleted = TConRemessaBancoDAO(*connection).DeleteRecordById(id, Req); });
    if (!deleted)
        return TResourceHandler::AnswerError(Res, kNotFound, 200);
    Res.Status(200).Send(TReturnDefault::getReturn(true, "Remessa excluída.", ""));
}

// Callback of TReportPrint::Run: it puts the rows into the report and returns the name of the
// layout to print. The dataset name has to be the one the layout refers to.
std::string LiquidacaoRemessa(TReportPrint::TContext& AContext) {
    auto rows = TConRemessaBancoDAO(AContext.Connection).getDatasetMaster(AContext.Params);
    AContext.Report.AddDataSet("frxCds_Padrao", rows, true);
    return "Rel_LiquidacaoRemessa.fr3";
}

}  // namespace ConRemessaBancoControllerDetail

// Collects the refusals instead of stopping at the first, so the client can show them together. An
// entry names the object and the field it concerns; nullptr with an empty field marks one that
// belongs to no single field. Items are dereferenced without a test, so the array must hold no
// null entries.
TReturnError TConRemessaBancoController::validaRemessa(const TConRemessaBancoDetalhe& AModel,
                                                       IConnection& Aconnection,
                                                       THorseRequest& Req) {
    using namespace ConRemessaBancoControllerDetail;
    TReturnError errors;
    errors.Clear();
    const TConRemessaBancoDetalhe& m = AModel;
    try {
        if (NotPositive(m.Fcoc_codigo))
            errors.add(&m, "coc_codigo", "O campo Beneficiário está em branco.");
        if (Blank(m.Fconvenio))
            errors.add(&m, "convenio", "A conta corrente não possuí um convênio.");
        // The field starts at 0, so a body without the amount is refused here too.
        if (m.Fvalor_remessa <= 0)
            errors.add(&m, "valor_remessa",
                       "O valor total da remessa não pode ser menor ou igual a zero.");
        if (m.FconRemessaBancoItensArray.empty())
            errors.add(nullptr, "", "selecione pelo menos uma liquidação para gerar a remessa.");
        TLiquidacaoDisponivelRemessaDAO disponiveis(Aconnection);
        for (const auto& entry : m.FconRemessaBancoItensArray) {
            const TConRemessaBancoItens& i = *entry;
            const bool semEmpenho = NotPositive(i.Femp_n_empenho);
            if (semEmpenho)
                errors.add(&i, "emp_n_empenho", "Informe o empenho da remessa.");
            // Unlike the commitment and the creditor, a liquidation may have the number 0; only
            // negative numbers are refused.
            const bool semLiquidacao = i.Fliq_numero < 0;
            if (semLiquidacao)
                errors.add(&i, "liq_numero", "Informe a liquidação da remessa.");
            if (NotPositive(i.Fcre_codigo))
                errors.add(&i, "cre_codigo", "Informe o credor da remessa.");
            const std::string barras = TAscii::Trim(i.Fcodigo_barras);
            // The barcode is required only when segmentoJ is 1, that is, when bills are paid.
            const bool semBarras = m.Fsegmento_j == 1 && barras.empty();
            if (semBarras)
                errors.add(&i, "codigo_barras",
                           "Quando a remessa for referente a boleto/faturas, o código de barras é "
                           "obrigatório.");
            // Applies to any barcode given, whatever segmentoJ is. An empty one is left to the
            // rule above, so the same item is not refused twice. After trimming, 43 characters are
            // refused and 44 or 47 pass.
            const bool barrasInvalido = !barras.empty() && barras.size() < 44;
            if (barrasInvalido)
                errors.add(&i, "codigo_barras", "O código de barras informado não é válido.");
            // The creditor's account, agency and operation matter only when the money is credited
            // to that account, so a bill payment may leave them blank.
            if (m.Fsegmento_j == 0) {
                if (Blank(i.Fcre_conta))
                    errors.add(&i, "cre_conta", "Informe a conta do credor.");
                if (Blank(i.Fcre_agencia))
                    errors.add(&i, "cre_agencia", "Informe a agência do credor.");
                if (Blank(i.Foperacao))
                    errors.add(&i, "operacao", "Informe a operação da conta do credor.");
            }
            if (Blank(i.Fliq_data))
                errors.add(&i, "liq_data", kDataLiquidacao);
            if (Blank(i.Fliq_data_vencimento))
                errors.add(&i, "liq_data_vencimento", kDataLiquidacao);
            if (Blank(i.Fdata_pagamento))
                errors.add(&i, "data_pagamento", "Informe a data para pagamento.");
            // Blank dates were refused above and must not reach DateOf, whose exception would end
            // the checks for the remaining items as well. Paying on the day of the liquidation is
            // allowed: liquidated and paid on the 10th passes, liquidated on the 11th and paid on
            // the 10th is refused.
            if (!Blank(i.Fliq_data) && !Blank(i.Fdata_pagamento) &&
                DateOf(i.Fliq_data) > DateOf(i.Fdata_pagamento))
                errors.add(&i, "liq_data",
                           "A data para pagamento não pode ser menor que a data da liquidação.");
            if (i.Fvalor_pago <= 0)
                errors.add(&i, "valor_pago", "O valor pago não pode ser menor ou igual a zero.");
            // What the liquidation still has comes from the database, not from the body; an
            // item that names no liquidation or bill is refused by its own rules already.
            if (!semEmpenho && !semLiquidacao && !semBarras && !barrasInvalido) {
                const double disponivel = disponiveis.Disponivel(
                    Req, i.Femp_n_empenho, i.Fliq_numero, i.Femp_ano, i.Fcodigo_barras);
                // Both amounts go through the same conversion to two decimals, so digits beyond
                // the cents do not decide. With 150.25 available, paying 150.25 passes and paying
                // 151 is refused.
                if (TLibFunctions::TotalSemArredondar(disponivel, 2) <
                    TLibFunctions::TotalSemArredondar(i.Fvalor_pago, 2))
                    errors.add(&i, "valor_pago",
                               "O valor pago não pode ser maior que o valor disponível.");
            }
        }
    } catch (const std::exception& e) {
        // An exception, from a date or from the database, becomes an entry of its own. Refusals
        // found earlier are kept, but the items not yet reached remain unchecked.
        errors.add(nullptr, "", e.what());
    }
    // InsertUpdate reads this status and not the entries, so it must be set after the last rule,
    // also when the checks were cut short.
    errors.status = errors.errorCount() == 0;
    return errors;
}

// Any std::exception leaves as a TReportError with the same message, so the caller of the print
// has one type to deal with.
void TConRemessaBancoController::doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    try {
        TReportPrint::Run(objReport, AReportParams,
                          ConRemessaBancoControllerDetail::LiquidacaoRemessa);
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

void TConRemessaBancoController::RegisterReportOperations() {
    TReportOperations::Register(TPrintTags{417}, doPrint);
}

void TConRemessaBancoController::Registry() {
    using namespace ConRemessaBancoControllerDetail;
    using TRegisterResource::GuardedRoute;
    const std::string p = kRoot;
    // The ":id" in a path must keep the name that GetFile and DeleteRecord read with IntParam.
    // POST and PUT share a handler, which is why their tag and failure text are the same.
    const std::vector<TRegisterRoute> routes = {
        GuardedRoute(TRouteMethod::Get, p, Tag("doList"), "Falha ao requisitar a remessa", List),
        GuardedRoute(TRouteMethod::Get, p + "detalhe/", Tag("doListDetalhe"),
                     "Falha ao requisitar a remessa detalhada", ListDetalhe),
        GuardedRoute(TRouteMethod::Get, p + "liquidacao/", Tag("doListLiquidacaoRemessa"),
                     "Falha ao requisitar as liquidações para gerar a remessa.", ListLiquidacao),
        GuardedRoute(TRouteMethod::Get, p + "arquivo/:id", Tag("doGetFileRemessa"),
                     "Falha ao requisitar o arquivo da remessa", GetFile),
        GuardedRoute(TRouteMethod::Post, p, Tag("doInsertUpdate"), kSaveFailure, InsertUpdate),
        GuardedRoute(TRouteMethod::Put, p, Tag("doInsertUpdate"), kSaveFailure, InsertUpdate),
        GuardedRoute(TRouteMethod::Delete, p + ":id", Tag("doDeleteRecord"),
                     "Falha ao excluir a remessa.", DeleteRecord)};
    TRegisterResource::AddRoutes(routes);
}
