/*
 * Serves the accountants over HTTP: the list, one accountant in detail, the two child lists, the
 * save and the deletes. Registry hands all routes to TRegisterResource, and the handlers take
 * their connection from the request and build the DAOs on it. POST and PUT share one handler,
 * which gives TOfficialSave the check to run and the step that replaces the periods and entity
 * links. The check gathers its findings in a TReturnError instead of stopping at the first one.
 */
#include "domain/creditors/ConContadorController.hpp"

#include <stdexcept>
#include <string>

#include "domain/creditors/ConContadorDAO.hpp"
#include "domain/creditors/OfficialSave.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Documents.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConContadorControllerDetail {

using TRegisterResource::RequestConnection;

const std::string kPrefix = "api/v1/torvane/contabil/contador";
// Shared by the POST and PUT routes and by the save itself, so a failure reads the same wherever
// it is reported.
const std::string kSaveFailure = "Não foi possível salvar o contador";

// A text made only of spaces counts as missing.
bool Blank(const std::string& AText) { return TAscii::Trim(AText).empty(); }
// An integer the body left null (the sentinel) is as missing as 0.
bool Missing(int AValue) { return AValue == 0 || AValue == kNullInt; }

// A pt-BR date; today for a text that is empty or no date.
TDateTime DateOrToday(const std::string& AText) {
    // DateOnly drops any time of day, so two texts for the same day compare as equal.
    const auto date = TryStrToDate(TAscii::Trim(AText));
    return date ? date->DateOnly() : TDateTime::Today();
}

// Every rule of the save at once, in their fixed order.
TReturnError validaContador(const TConContadorDetalhe& AModel, TTipoAcaoGravar AAction,
                            TConContadorDAO& ADAO) {
    TReturnError errors;
    try {
        // "4" is the code the messages below call "Terceirização Pessoa Jurídica"; only with it do
        // the CNPJ and the company name become mandatory.
        const bool outsourced = TAscii::Trim(AModel.Fcon_contador_terceiro) == "4";
        if (AModel.Fcon_nome.empty())
            errors.add(nullptr, "conNome", "O Campo Nome é obrigatório.");
        if (outsourced && AModel.Fcon_cnpj.empty())
            errors.add(nullptr, "conCnpj",
                       "Quando o provimento for \"Terceirização Pessoa Jurídica\" é necessário "
                       "informar o CNPJ.");
        if (outsourced && AModel.Fcon_razaosocial.empty())
            errors.add(nullptr, "conRazaosocial",
                       "Quando o provimento for \"Terceirização Pessoa Jurídica\" é necessário "
                       "informar a Razão Social.");
        if (Blank(AModel.Fcon_cpf)) {
            errors.add(nullptr, "conCpf", "O Campo CPF é obrigatório.");
        } else {
            // The check of the number and the search for a duplicate are independent, so one CPF
            // can bring both errors.
            if (!TLibFunctions::ValidaCPF(AModel.Fcon_cpf))
                errors.add(nullptr, "conCpf", "O CPF está Inválido.");
            // Asked for an insert only: on an update the accountant's own row would be found and
            // every save refused.
            if (AAction == TTipoAcaoGravar::tpPost && ADAO.VerificaExisteContador(AModel.Fcon_cpf))
                errors.add(nullptr, "conCpf",
                           "Atenção já existe um contador cadastrado com o mesmo CPF.");
        }
        // A CNPJ is optional unless the accountant is outsourced, but one that is given has to be
        // valid in either case.
        if (!Blank(AModel.Fcon_cnpj) && !TLibFunctions::ValidaCNPJ(AModel.Fcon_cnpj))
            errors.add(nullptr, "conCnpj", "O CNPJ está Inválido.");
        if (Blank(AModel.Fcon_crc))
            errors.add(nullptr, "conCrc", "O Campo CRC é obrigatório.");
        if (Blank(AModel.Fufcrccontador))
            errors.add(nullptr, "ufcrccontador", "O Campo UF do CRC é obrigatório.");
        if (AModel.Fcon_estado_civil.empty())
            errors.add(nullptr, "conEstadoCivil", "O Campo Estado Civil é obrigatório.");
        if (Blank(AModel.Fcon_end))
            errors.add(nullptr, "conEnd", "O Campo Endereço é obrigatório.");
        if (Blank(AModel.Fcon_num))
            errors.add(nullptr, "conNum", "O Campo Numero é obrigatório.");
        if (Blank(AModel.Fcon_bairro))
            errors.add(nullptr, "conBairro", "O Campo Bairro é obrigatório.");
        if (Blank(AModel.Fcon_cep))
            errors.add(nullptr, "conCep", "O Campo CEP é obrigatório.");
        // Schooling is an integer, so both 0 and the null sentinel count as not filled in.
        if (Missing(AModel.Fcon_escolaridade))
            errors.add(nullptr, "conEscolaridade", "O Campo Escolaridade é obrigatório.");
        if (Blank(AModel.Fcon_fone))
            errors.add(nullptr, "conFone", "O Campo Fone é obrigatório.");
        if (Blank(AModel.Fcon_celfone))
            errors.add(nullptr, "conCelfone", "O Campo Celular é obrigatório.");
        if (Blank(AModel.Fcon_nomemae))
            errors.add(nullptr, "conNomemae", "O Campo Nome da Mãe é obrigatório.");
        // Married ("C...") or in a stable union ("U..."), as the client codes it.
        const std::string& civil = AModel.Fcon_estado_civil;
        // Only the first character decides, and in upper case: "C" and "Casado" both ask for the
        // spouse's name and CPF, "S" does not. The Blank test comes first so that there is a
        // character to look at.
        if (!Blank(civil) && (civil[0] == 'C' || civil[0] == 'U')) {
            if (Blank(AModel.Fcon_nomeconjuge))
                errors.add(nullptr, "conNomeconjuge", "O Campo Nome do Cônjuge é obrigatório.");
            if (Blank(AModel.Fcon_cpfconjuge))
                errors.add(nullptr, "conCpfconjuge", "O Campo CPF do Cônjuge é obrigatório.");
            else if (!TLibFunctions::ValidaCPF(AModel.Fcon_cpfconjuge))
                errors.add(nullptr, "conCpfconjuge", "O CPF do Cônjuge está Inválido.");
        }
        // The field name is empty because the error concerns the whole list and not one input.
        if (AModel.Fentidades.empty())
            errors.add(nullptr, "", "Informe as Entidades.");
        // One error for each link without a usable code: links to the entities 5, 0 and -1 give
        // two errors.
        for (const auto& link : AModel.Fentidades)
            if (link->Fent_codigo <= 0)
                errors.add(nullptr, "entCodigo", "Informe o código da entidade.");
        if (AModel.Fperiodos.empty())
            errors.add(nullptr, "", "Informe o Período de Validade.");
        // Each period is checked by itself; periods are not compared with one another, so
        // overlapping ones pass.
        for (const auto& period : AModel.Fperiodos) {
            if (Blank(period->Fcon_data_ini))
                errors.add(nullptr, "conDataIni", "Informe a Data de Início.");
            if (Blank(period->Fcon_data_fim))
                errors.add(nullptr, "conDataFim", "Informe a Data de Término.");
            // A period that starts and ends on the same day passes. A missing date stands for
            // today here, so a period with no start and an end in the past gets this error besides
            // the one for the missing start.
            if (DateOrToday(period->Fcon_data_ini) > DateOrToday(period->Fcon_data_fim))
                errors.add(nullptr, "conDataIni",
                           "A Data de Início não pode ser menor que a Data Término.");
        }
        // Set last, from the count, so that the status always agrees with the errors collected
        // above.
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        // An exception, such as a failed duplicate search in the database, becomes one more entry
        // beside those already found instead of leaving the function.
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

// Answers one accountant with its periods and entity links. The request's own query selects it,
// and when several match, the first of the list is taken.
void doListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    auto connection = RequestConnection(Req);
    TConContadorDAO dao(*connection);
    const auto list = dao.getConContador(Req);
    // A null list and an empty one both mean that nothing matched.
    if (!list || list->Items.empty())
        throw std::runtime_error("Contador não localizado.");
    // The list holds the plain model, so its JSON is read again as the detail type, which adds the
    // two child lists. They start empty and are filled below.
    auto detail = JsonToModel<TConContadorDetalhe>(list->Items.front()->Marshal());
    // The child lists of the accountant: only its code filters them.
    const TQueryDict code = {{"conCodigo", std::to_string(detail->Fcon_codigo)}};
    // A null result means no links; the list then stays empty and is still written as an empty
    // array.
    if (auto links = TConContadorEntidadeDAO(*connection).getConContadorEntidade(Req, code))
        detail->Fentidades = links->Items;
    if (auto periods = TConContadorPeriodoDAO(*connection).getConContadorPeriodo(Req, code))
        detail->Fperiodos = periods->Items;
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

// A child list; none answers 400 with ANone as error.
template <typename TList>
void AnswerChildren(THorseRequest& Req, THorseResponse& Res, const std::shared_ptr<TList>& AList,
                    const std::string& ANone) {
    // Only a null list counts as none; a list object without items would be answered as it is.
    if (!AList)
        return TResourceHandler::AnswerError(Res, ANone);
    TResourceHandler::AnswerModel(Req, Res, AList.get());
}

// Stores an accountant for POST and PUT alike. The spec names the check and the work on the
// children, and Save drives both.
void doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    // The accountant and the whole of its children in one transaction.
    TOfficialSave::Save(
        Req, Res,
        TOfficialSave::TSpec<TConContadorDetalhe, TConContadorDAO>{
            .SaveFailure = kSaveFailure,
            .Validate = validaContador,
            .Children = [](IConnection& AConnection, TConContadorDetalhe& ADetail) {
                // ADetail must carry its final code by now. For a new accountant that code exists
                // only after AppendEditRecord has numbered the row, so the children cannot be
                // stored before it.
                TConContadorPeriodoDAO periods(AConnection);
                TOfficialSave::ReplaceRows(periods, &TConContadorPeriodoDAO::DeleteRecordByContador,
                                           ADetail.Fcon_codigo, ADetail.Fperiodos);
                // The links follow the same pattern as the periods: the delete works on the whole
                // accountant, so a link the client wants to keep has to be in the body again.
                TConContadorEntidadeDAO links(AConnection);
                TOfficialSave::ReplaceRows(links, &TConContadorEntidadeDAO::DeleteRecordByContador,
                                           ADetail.Fcon_codigo, ADetail.Fentidades);
            }});
}

// A route under the prefix, guarded under "[TContadorController.<AMethodName>]".
TRegisterRoute Route(TRouteMethod AMethod, const std::string& APath, const std::string& AMethodName,
                     const std::string& AFailure, TRegisterHandler AWork) {
    // The method name goes into the tag only: "doListDetalhe" gives
    // "[TContadorController.doListDetalhe]". The path alone decides which requests arrive.
    return TRegisterResource::GuardedRoute(AMethod, kPrefix + APath,
                                           "[TContadorController." + AMethodName + "]", AFailure,
                                           std::move(AWork));
}

// A delete by ":id" under the prefix: ADelete gives whether the row went.
TRegisterRoute Delete(const std::string& APath, const std::string& AMethodName,
                      const std::string& AFailure, const std::string& ADeleted,
                      const std::string& ANotFound, std::function<bool(IConnection&, int)> ADelete) {
    // The id from the path goes to ADelete, whose meaning varies by route: an accountant's code in
    // one, the ID of a child row in the others.
    return TRegisterResource::DeleteRoute(
        kPrefix + APath, "[TContadorController." + AMethodName + "]",
        TRegisterTexts{.DeleteFailure = AFailure, .Deleted = ADeleted, .NotFound = ANotFound,
                        .CodeName = "contador"},
        std::move(ADelete));
}

}  // namespace ConContadorControllerDetail

// Registers the paged list through the spec's List and everything else as extra routes.
void TContadorController::Registry() {
    using namespace ConContadorControllerDetail;
    // One handler for both verbs, so POST and PUT cannot drift apart in what they check or store.
    const auto save = [](THorseRequest& Req, THorseResponse& Res) { doInsertUpdate(Req, Res); };
    TRegisterResource::Register(TRegisterSpec<TConContador, TConContadorDAO>{
        .Prefix = kPrefix,
        .Tag = "TContadorController",
        .Texts = {.ListFailure = "Falha ao requisitar o contador"},
        .List = [](TConContadorDAO& ADAO, THorseRequest& Req) { return ADAO.getConContador(Req); },
        .Routes = {
            Route(TRouteMethod::Get, "/detalhe", "doListDetalhe",
                  "Falha ao requisitar o contador detalhado", doListDetalhe),
            Route(TRouteMethod::Get, "/periodo", "doFindPeriodo",
                  "Falha ao requisitar o período do contador",
                  [](THorseRequest& Req, THorseResponse& Res) {
                      // Held in a local so that the connection lives until the answer is written,
                      // while the DAO is only a temporary.
                      auto connection = RequestConnection(Req);
                      AnswerChildren(
                          Req, Res,
                          TConContadorPeriodoDAO(*connection).getConContadorPeriodo(Req),
                          "Não há período para esse contador.");
                  }),
            Route(TRouteMethod::Get, "/entidade", "doFindEntidade",
                  "Falha ao requisitar a entidade do contador",
                  [](THorseRequest& Req, THorseResponse& Res) {
                      // The request's query picks the links, as it does for the periods above.
                      auto connection = RequestConnection(Req);
                      AnswerChildren(
                          Req, Res,
                          TConContadorEntidadeDAO(*connection).getConContadorEntidade(Req),
                          "Não há entidade para esse contador.");
                  }),
            Route(TRouteMethod::Post, "/", "doInsertUpdate", kSaveFailure, save),
            Route(TRouteMethod::Put, "/", "doInsertUpdate", kSaveFailure, save),
            // The accountant's periods and links go with it; no other register is looked at.
            Delete("/:id", "doDeleteRecordContador", "Falha ao excluir o contador.", "Contador excluído.", "Contador não encontrado.",
                   [](IConnection& AConnection, int ACode) {
                              // The children go before the row they belong to. Their results are
                              // ignored, because an accountant without periods or links is still a
                              // successful delete; only the accountant's own row decides the
                              // answer.
                              TConContadorPeriodoDAO(AConnection).DeleteRecordByContador(ACode);
                              TConContadorEntidadeDAO(AConnection).DeleteRecordByContador(ACode);
                              return TConContadorDAO(AConnection).DeleteRecordById(ACode);
                          }),
            Delete("/periodo/:id", "doDeleteRecordContadorPeriodo", "Falha ao excluir o período do contador.", "Período do contador excluído.", "Período do contador não encontrado.",
                   [](IConnection& AConnection, int ACode) {
                              // The id here is the ID of the period's row, not the accountant's
                              // code, so the other periods stay.
                              return TConContadorPeriodoDAO(AConnection).DeleteRecordById(ACode);
                          }),
            Delete("/entidade/:id", "doDeleteRecordContadorEntidade", "Falha ao excluir a entidade do contador.", "Entidade do contador excluído.", "Entidade do contador não encontrado.",
                   [](IConnection& AConnection, int ACode) {
                              // Likewise the ID of the link's row; the entity itself is not
                              // touched.
                              return TConContadorEntidadeDAO(AConnection).DeleteRecordById(ACode);
                          })}});
}
