/*
 * Serves the routes that start a book generation or a balance update for one exercise and entity,
 * and holds the controller that carries out that work in the launched child. A start checks its
 * parameters, takes a lock row, launches the child and answers with its protocol, while the GET
 * routes answer directly from the database. In the child the constructor turns the stored request
 * into Frequest and FTabelas, which the DAO is built on. EncerraBalanco then runs Pass, which
 * writes the books step by step and can nest further passes through Reprocess; AtualizaSaldo
 * instead refreshes the balances month by month. Both send progress through Report into the
 * protocol row, whose final status comes from FSucess, so that flag must be set before the
 * eaTerminate report.
 */
#include "domain/accounting/EncerramentoBalancoController.hpp"

#include <algorithm>
#include <climits>
#include <set>
#include <stdexcept>

#include "domain/accounting/BookQueueDAO.hpp"
#include "domain/accounting/ConNclivrosDiario.hpp"
#include "domain/accounting/RegistroGeracaoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/IndexStatistics.hpp"
#include "framework/Json.hpp"
#include "framework/Connection.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/Logs.hpp"
#include "framework/OpenedExercise.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/JobLauncher.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ProtocolRequest.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/core/StatusProtocol.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"
#include "server/core/RegisterResource.hpp"

namespace BookGenerationController {

const std::string kPrefix = "api/v1/torvane/contabil/";
// The bracket stays open here; each use appends its method name and the closing bracket.
const std::string kTag = "[TEncerramentoBalancoController.";

// Zero-based, so month m is found at m - 1: month 3 reads entry 2, "Março". Callers must rule out
// codes below 1 and above 12 first.
const char* const kBookMonthNames[] = {"Janeiro", "Fevereiro", "Março",    "Abril",
                                   "Maio",    "Junho",     "Julho",    "Agosto",
                                   "Setembro", "Outubro",  "Novembro", "Dezembro"};

// The posting codes whose books also refresh the balances of their document.
const std::set<int> kTablesWithBalance = {3,  5,  6,  7,  8,  9,  11, 12, 13, 14,
                                          15, 16, 17, 18, 21, 22, 28, 29, 30, 33,
                                          34, 35, 38, 39, 41, 42, 43, 44, 45};

// The characters (code points) AStart (1-based) to AStart + ACount - 1 of a UTF-8 text.
std::string Characters(const std::string& AText, size_t AStart, size_t ACount) {
    // Whole characters are copied, so a cut never splits an accented letter.
    // Characters("Geral-Março", 7, 20) skips the six characters of "Geral-" and returns "Março",
    // although "ç" takes two bytes. A start beyond the end returns an empty text.
    std::string out;
    size_t index = 0;
    for (size_t i = 0; i < AText.size();) {
        const unsigned char c = static_cast<unsigned char>(AText[i]);
        // The lead byte gives the length of the sequence: 0xC3 shifted right by 5 is 0x6, so two
        // bytes. A byte that starts no valid sequence counts as one character, which keeps the
        // walk moving forward.
        size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the text counts with the bytes that are left.
        length = std::min(length, AText.size() - i);
        ++index;
        if (index >= AStart && index < AStart + ACount)
            out.append(AText, i, length);
        i += length;
    }
    return out;
}

// A text shorter than the prefix compares unequal and gives false without an exception, because
// position 0 is valid even in an empty text.
bool StartsWith(const std::string& AText, const std::string& APrefix) {
    return AText.compare(0, APrefix.size(), APrefix) == 0;
}

// A whole number of the request: a JSON number or a text of digits; anything else keeps the
// current value.
int IntOf(const TJson& AObject, const char* AName, int ACurrent) {
    const auto it = AObject.find(AName);
    if (it == AObject.end())
        return ACurrent;
    if (it->is_number_integer())
        return static_cast<int>(it->get<int64_t>());
    // A number with a fraction is cut towards zero: 3.9 becomes 3.
    if (it->is_number())
        return static_cast<int>(it->get<double>());
    if (it->is_string()) {
        // Blanks around the digits are accepted; a text that is no number, or lies outside the
        // 32-bit range, falls through to the current value.
        const auto value = TStrictNumber::ToInt64(TAscii::Trim(it->get<std::string>()));
        if (value && *value >= INT32_MIN && *value <= INT32_MAX)
            return static_cast<int>(*value);
    }
    return ACurrent;
}

// Numbers are true when they are not 0, while texts are true only when they spell "true" in any
// letter case, so the text "1" gives false. Null, arrays and objects keep the current value.
bool BoolOf(const TJson& AObject, const char* AName, bool ACurrent) {
    const auto it = AObject.find(AName);
    if (it == AObject.end())
        return ACurrent;
    if (it->is_boolean())
        return it->get<bool>();
    if (it->is_number())
        return it->get<double>() != 0;
    if (it->is_string())
        return TAscii::EqualsNoCase(it->get<std::string>(), "true");
    return ACurrent;
}

// A missing or null member keeps the current value. Other values that are not text come back in
// their JSON form, so the number 7 becomes "7".
std::string TextOf(const TJson& AObject, const char* AName, const std::string& ACurrent) {
    const auto it = AObject.find(AName);
    if (it == AObject.end() || it->is_null())
        return ACurrent;
    if (it->is_string())
        return it->get<std::string>();
    return it->dump();
}

// An integer query parameter of a start route; missing: "O query params <name> é obrigatório".
int RequiredQueryInt(const THorseRequest& Req, const std::string& AName,
                     const std::string& ARemove = "") {
    std::string text = Req.QueryValue(AName);
    // Each character of ARemove is stripped wherever it stands, before the check for an empty
    // value: with "$", the text "$12" reads as 12 and a lone "$" counts as missing.
    for (char c : ARemove) text.erase(std::remove(text.begin(), text.end(), c), text.end());
    text = TAscii::Trim(text);
    if (text.empty())
        throw std::invalid_argument("O query params " + AName + " é obrigatório");
    const auto value = TStrictNumber::ToInt64(text);
    if (!value || *value < INT32_MIN || *value > INT32_MAX)
        throw std::invalid_argument("'" + text + "' não é um valor inteiro válido");
    return static_cast<int>(*value);
}

// Tells whether the parameter was sent at all, even with an empty value; names are compared
// without regard to letter case.
bool HasQuery(const THorseRequest& Req, const std::string& AName) {
    for (const auto& [name, value] : Req.Query)
        if (TAscii::EqualsNoCase(name, AName))
            return true;
    return false;
}

// The request's token in the bearer form the token's readers take, whatever the letter case
// of "Bearer" in the header.
std::string BearerOf(const THorseRequest& Req) {
    // A header without the scheme is taken as the bare token. Taking the first seven characters of
    // a shorter header is allowed, and the cut at 7 is reached only when those seven matched.
    std::string token = TAscii::Trim(Req.Header("authorization"));
    if (TAscii::Lower(token.substr(0, 7)) == "bearer ")
        token = TAscii::Trim(token.substr(7));
    return "Bearer " + token;
}

// Admits a start under the generation lock and launches its child. The lock row goes in first
// (check and write are one step), without a protocol; the child's protocol then takes its
// place in it. A start that cannot launch gives its lock back.
// The entity the run's request names in its body ("entidade", bare or wrapped), 0 when none.
int BodyEntity(const TRequestContent& ASnapshot) {
    // Parsing with exceptions switched off yields a value that is no object when the body is
    // malformed, so such a body gives 0 here instead of an error.
    const TJson body = TJson::parse(ASnapshot.body, nullptr, false);
    if (!body.is_object())
        return 0;
    const TJson& request =
        body.contains("processoContabilizacao") && body["processoContabilizacao"].is_object()
            ? body["processoContabilizacao"]
            : body;
    const auto entity = request.find("entidade");
    return entity != request.end() && entity->is_number_integer() ? entity->get<int>() : 0;
}

// The order matters: entity and exercise are checked before the lock row exists, so a refused
// start leaves nothing behind. The lock comes before the launch, so that of two simultaneous
// starts for the same exercise and entity only one reaches the launcher.
void Start(THorseRequest& Req, THorseResponse& Res, int AExercicio, int AEntidade, int AUser,
           const std::string& ASwitch, const std::string& AFlag, const std::string& AValue) {
    TRequestContent snapshot(&Req);
    snapshot.RequestReference = nullptr;
    // The lock's entity (query) and the run's entity (body) are the user's to act on, like the
    // entity of the request context.
    if (!TEntityAccess::RequireEntity(Req, Res, AEntidade))
        return;
    if (const int bodyEntity = BodyEntity(snapshot);
        bodyEntity != 0 && !TEntityAccess::RequireEntity(Req, Res, bodyEntity))
        return;
    auto connection = TLibFunctionsDatabase::newConnection(Req);
    // The books are made of the exercise's chart: a year never opened has none, and a closed
    // year's books are written no more.
    TOpenedExercise::RequireOpenForPostings(*connection, AExercicio);
    TRegistroGeracaoDAO locks(*connection);
    TRegistroGeracao lock;
    lock.Fexe_ano = AExercicio;
    lock.Fent_codigo = AEntidade;
    lock.Fusuario = AUser;
    // The empty protocol marks a lock whose child is not launched yet. SetProtocol below looks for
    // this same empty value when it fills in the real one.
    lock.Fid_protocolo = "";
    const auto admission = locks.Admit(lock);
    if (admission.ClearedStale)
        TConNcgeracaoLivrosDAO(*connection).setLimpaGeracaoLivros(snapshot);
    // A refused start launches nothing: it answers with the protocol of the run that holds the
    // lock, so the caller can follow that run instead.
    if (!admission.Admitted) {
        auto running =
            TProtocolRequestController::GetProtocol(admission.Holder.Fid_protocolo, connection.get());
        TResourceHandler::AnswerModel(Req, Res, running.get());
        return;
    }
    std::shared_ptr<TTblProtocoloRequisicoes> protocol;
    try {
        protocol = TJobLauncher::Launch(Req, ASwitch, AFlag, AValue);
        // Only the row of this admission: a run that already ended left no lock to write back.
        locks.SetProtocol(AExercicio, AEntidade, "", protocol->Fid);
    } catch (...) {
        locks.DeleteLock(AExercicio, AEntidade);
        throw;
    }
    const std::string tag = kTag + (ASwitch == "-contabilizar" ? "doEncerraBalanco]" : "doAtualizarSaldos]");
    // For a generation by user 7 of entity 5 in 2024, the logged text is the switch, the protocol
    // id and then "-e 5 -y 2024 -u 7 -p s". The flag and its value are left out when the flag is
    // empty.
    TLibFunctions::PrintLogs(Tlogs{tag, ASwitch + " " + protocol->Fid +
                                                                   " -e " + std::to_string(AEntidade) +
                                                                   " -y " + std::to_string(AExercicio) +
                                                                   " -u " + std::to_string(AUser) +
                                                                   (AFlag.empty() ? "" : " " + AFlag + " " + AValue)},
                             true);
    TResourceHandler::AnswerModel(Req, Res, protocol.get());
}

// The text a progress action writes into the protocol.
std::string ProgressText(TExecuteAction AAction, const std::string& ALabel, int AIndex,
                         int ACount) {
    // The suffix brings its own leading space, so the texts below join it directly: "Março" gives
    // " da Competência de Março", and no label gives nothing.
    const std::string S = ALabel.empty() ? "" : " da Competência de " + ALabel;
    switch (AAction) {
        case TExecuteAction::eaStarting:
            return "Inicializando o processo" + S;
        case TExecuteAction::eaCleaning:
            return "Realizando a limpeza dos livros" + S;
        case TExecuteAction::eaLoading:
            return "Carregando os dados para o processo" + S;
        case TExecuteAction::eaProcessing:
            return (ALabel.empty() ? "" : ALabel + " - ") + "Gerando os livros " +
                   std::to_string(AIndex) + " de " + std::to_string(ACount);
        case TExecuteAction::eaUploading:
            // AtualizaSaldo sends labels such as "Geral-Março"; the name begins at character 7,
            // after "Geral-".
            if (StartsWith(ALabel, "Geral"))
                return "Atualizando os saldos da competência de " + Characters(ALabel, 7, 20);
            // A leading star, put there by Pass, marks free text from a posting's history instead
            // of a month name. The star itself is dropped.
            return "Atualizando os livros " +
                   (StartsWith(ALabel, "*") ? Characters(ALabel, 2, 50) : S);
        case TExecuteAction::eaDeleting:
            return "Removento encerramento";
        case TExecuteAction::eaInconsistencia:
            return "Verificando Inconsistências";
        case TExecuteAction::eaReprocessing:
            return "O sistema está verificando os livros após a contabilização";
        // Neither has a progress text: eaNone blanks the one shown before, and for eaTerminate
        // WriteProtocol puts in the closing text itself.
        case TExecuteAction::eaNone:
        case TExecuteAction::eaTerminate:
            return "";
    }
    return "";
}

}  // namespace BookGenerationController

// ----- routes -----

void TEncerramentoBalancoController::Registry() {
    using namespace BookGenerationController;
    TRegisterResource::AddRoutes({
        {TRouteMethod::Post, kPrefix + "contabilizar/", doEncerraBalanco},
        {TRouteMethod::Post, kPrefix + "atualizarsaldos/", doAtualizarSaldos},
        {TRouteMethod::Get, kPrefix + "contabilizar/verificarContabilizacao/", doListContabilizacao},
        {TRouteMethod::Get, kPrefix + "contabilizar/verificarInconsistencia/", doListInconsistencia},
        {TRouteMethod::Get, kPrefix + "contabilizar/carregaCompetencia/", doListCompetenciaContabilizacao},
        {TRouteMethod::Get, kPrefix + "contabilizar/carregaTabelas/", doListTabelasContabilizacao},
    });
}

void TEncerramentoBalancoController::doEncerraBalanco(THorseRequest& Req, THorseResponse& Res) {
    using namespace BookGenerationController;
    TResourceHandler::Guarded(
        Res, kTag + "doEncerraBalanco]", "Falha ao iniciar a contabilização", [&] {
            const int entidade = RequiredQueryInt(Req, "entidade");
            const int exercicio = RequiredQueryInt(Req, "exercicio");
            // A missing or blank parameter becomes "s", so the child's "-p" flag is never left
            // without a value.
            std::string print = TAscii::Trim(Req.QueryValue("imprimerelatorio"));
            if (!HasQuery(Req, "imprimerelatorio") || print.empty())
                print = "s";
            // The user of the lock: "idusuario" when it is a number, the token's user when it
            // is something else, 0 without it.
            int user = 0;
            if (HasQuery(Req, "idusuario")) {
                const auto value = TStrictNumber::ToInt64(TAscii::Trim(Req.QueryValue("idusuario")));
                if (value && *value >= INT32_MIN && *value <= INT32_MAX)
                    user = static_cast<int>(*value);
                else
                    user = TLibFunctionsDatabase::GetUserInfo(BearerOf(Req), false).Fid;
            }
            Start(Req, Res, exercicio, entidade, user, "-contabilizar", "-p", print);
        });
}

void TEncerramentoBalancoController::doAtualizarSaldos(THorseRequest& Req, THorseResponse& Res) {
    using namespace BookGenerationController;
    TResourceHandler::Guarded(
        Res, kTag + "doAtualizarSaldos]", "Falha ao iniciar a atualização de saldos", [&] {
            // Every parameter is checked before a protocol or a lock exists.
            const int entidade = RequiredQueryInt(Req, "entidade");
            const int exercicio = RequiredQueryInt(Req, "exercicio");
            // The "$" is stripped before the number is read, so "$7" is user 7. A value that is
            // still no integer stops the start here.
            const int user = RequiredQueryInt(Req, "idusuario", "$");
            Start(Req, Res, exercicio, entidade, user, "-atualizarsaldos", "", "");
        });
}

void TEncerramentoBalancoController::doListContabilizacao(THorseRequest& Req,
                                                          THorseResponse& Res) {
    using namespace BookGenerationController;
    TResourceHandler::Guarded(
        Res, kTag + "doListContabilizacao]",
        "Falha ao requisitar se há o processo de contabilização.", [&] {
            TRequestContent snapshot(&Req);
            snapshot.RequestReference = nullptr;
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            TRegistroGeracaoDAO locks(*connection);
            // Old records go before the rows are read, so that they cannot be reported as a
            // generation in progress.
            locks.DeleteRecordAntigos();
            auto rows = locks.getRegistroGeracao(Req);
            // Only a generation that is reported as running and has a row is tested for staleness,
            // since the test needs that row's exercise and entity. Once it is cleared, the rows
            // are read again because the first list is out of date.
            if (locks.verificaContabilizacao(Req) && !rows.empty() &&
                locks.ClearStale(rows.front().Fexe_ano, rows.front().Fent_codigo)) {
                TConNcgeracaoLivrosDAO(*connection).setLimpaGeracaoLivros(snapshot);
                locks.DeleteRecord(Req);
                rows = locks.getRegistroGeracao(Req);
            }
            // Asked again after the clean-up above, which may just have ended what looked like a
            // running generation.
            const bool running = locks.verificaContabilizacao(Req);
            // The keys are present in each answer; the last three stay empty unless a generation
            // is running and its row was found.
            TJson data{{"processoContabilizacao", running},
                       {"usuario", ""},
                       {"data", ""},
                       {"id", ""}};
            if (running && !rows.empty()) {
                data["usuario"] = rows.front().Fuser_name;
                data["data"] = FormatDateTime("dd/mm/yyyy hh:nn:ss", rows.front().Fdata);
                data["id"] = rows.front().Fid_protocolo;
            }
            Res.Status(200).Send(TReturnDefault::getReturn(Req, true, data, ""));
        });
}

void TEncerramentoBalancoController::doListInconsistencia(THorseRequest& Req,
                                                          THorseResponse& Res) {
    using namespace BookGenerationController;
    TResourceHandler::Guarded(
        Res, kTag + "doListInconsistencia]",
        "Falha ao requisitar se geração possui inconsistencia^s ", [&] {
            TRequestContent snapshot(&Req);
            snapshot.RequestReference = nullptr;
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            TConNcgeracaoLivrosDAO months(*connection);
            // The call with 0 is made only when the one with -1 returned false, and either of them
            // returning true makes the answer true.
            bool open = months.atualiza_inconsistencia(snapshot, -1);
            if (!open)
                open = months.atualiza_inconsistencia(snapshot, 0);
            const TJson data{{"possuiInconsistencia", open},
                             {"possuiInconsistenciaMapa", months.veriricaIconsistenciaMapa(snapshot)},
                             {"removerEncerramento", months.veriricaExcluirEncerramento(snapshot)},
                             {"encerraBalanco", months.veriricarEncerrar(snapshot)}};
            Res.Status(200).Send(TReturnDefault::getReturn(Req, true, data, ""));
        });
}

void TEncerramentoBalancoController::doListCompetenciaContabilizacao(THorseRequest& Req,
                                                                     THorseResponse& Res) {
    using namespace BookGenerationController;
    TResourceHandler::Guarded(
        Res, kTag + "doListCompetenciaContabilizacao]",
        "Falha ao requisitar os meses para a contabilização", [&] {
            TRequestContent snapshot(&Req);
            snapshot.RequestReference = nullptr;
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            // The DAO is a temporary that ends with this statement, while the connection lives on
            // until the handler returns; only the list is used afterwards.
            auto list = TConNcgeracaoLivrosDAO(*connection).carregaMeses(snapshot);
            TResourceHandler::AnswerModel(Req, Res, list.get());
        });
}

void TEncerramentoBalancoController::doListTabelasContabilizacao(THorseRequest& Req,
                                                                 THorseResponse& Res) {
    using namespace BookGenerationController;
    TResourceHandler::Guarded(
        Res, kTag + "doListTabelasContabilizacao]",
        "Falha ao requisitar as tabelas para a contabilização", [&] {
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            auto list = TTiGeracaoLivrosDAO(*connection).getTiGeracaoLivrosContabilizacao(Req);
            TResourceHandler::AnswerModel(Req, Res, list.get());
        });
}

// ----- the request -----

void TEncerramentoBalancoController::ReadRequest(TRequestContent& AStartParams,
                                                 TparamsStart& ARequest,
                                                 TparamsTabelas& ATabelas) {
    using namespace BookGenerationController;
    // Members the request leaves out keep the value ARequest came in with. The order of the reads
    // is part of the result, because "mapa", "encerra" and the context each overwrite what was
    // read earlier.
    const TJson body = TJsonText::Parse(AStartParams.body);
    if (!body.is_object())
        throw std::invalid_argument("A requisição da contabilização não é um objeto JSON.");
    const auto wrapped = body.find("processoContabilizacao");
    const TJson& request =
        wrapped != body.end() && wrapped->is_object() ? *wrapped : body;

    TparamsStart& P = ARequest;
    // The whole request is kept because protocol updates and the reads of the generation queue
    // need it later in the run.
    P.request = AStartParams;
    P.Initial = true;

    if (const auto tabelas = request.find("tabelas");
        tabelas != request.end() && tabelas->is_array()) {
        // An item without a table code takes the code of the item before it, so one table can
        // carry several filters: {"tabela": 3, "filtro": "a"} followed by {"filtro": "b"} gives
        // table 3 twice. A first item without a code gets 0.
        std::uint8_t previous = 0;
        for (const auto& item : *tabelas) {
            TTabela tabela;
            tabela.tabela = item.is_object() && item.contains("tabela")
                                ? static_cast<std::uint8_t>(IntOf(item, "tabela", 0) & 0xFF)
                                : previous;
            tabela.filtro = item.is_object() ? TextOf(item, "filtro", "") : "";
            previous = tabela.tabela;
            ATabelas.push_back(std::move(tabela));
        }
    }

    P.entidade = IntOf(request, "entidade", P.entidade);
    P.ano = IntOf(request, "exercicio", P.ano);
    P.mesSelecionado = IntOf(request, "mesSelecionado", P.mesSelecionado);
    P.NomeDaMaquima = TextOf(request, "NomeDaMaquima", P.NomeDaMaquima);
    P.Geracao = IntOf(request, "Geracao", P.Geracao);
    P.usuario = TextOf(request, "usuario", P.usuario);
    P.mesEncerramento = IntOf(request, "mesEncerramento", P.mesEncerramento);
    P.mapa = IntOf(request, "mapa", P.mapa);
    // A map run drops the closing month, and this must come before the closing flag is derived
    // below: mesEncerramento 12 with mapa 1 becomes -1, so closing starts as false.
    if (P.mapa == 1)
        P.mesEncerramento = -1;

    // Taken from the month before "encerra" replaces it. With mesEncerramento 12 and encerra 0,
    // closing stays true while the stored month becomes 0; only "encerrarCompetencia" can still
    // change the flag.
    bool closing = P.mesEncerramento > 0;
    P.mesEncerramento = IntOf(request, "encerra", P.mesEncerramento);
    closing = BoolOf(request, "encerrarCompetencia", closing);
    P.ultimoMes = IntOf(request, "ultimoMes", P.ultimoMes);
    P.checkInconsistencia = BoolOf(request, "checkInconsistencia", P.checkInconsistencia);

    // The context is looked up only when the entity or the year is missing (0); otherwise this
    // stays a default object that nothing reads.
    TKvDadosCompetencia context;
    if (P.entidade == 0 || P.ano == 0)
        context = ContextOf(AStartParams);
    if (P.entidade == 0)
        P.entidade = context.entidade;
    // A year taken from the context brings its month along, and the selected month and closing
    // month of the request are dropped because they belonged to no known year.
    if (P.ano == 0) {
        P.ano = context.exercicio;
        P.mesSelecionado = context.competencia;
        P.mesEncerramento = -1;
    }
    if (TAscii::Trim(P.NomeDaMaquima).empty())
        P.NomeDaMaquima = "SERVIDOR";

    if (const auto meses = request.find("meses"); meses != request.end() && meses->is_array()) {
        // Declared outside the loop, so a code other than 99, 0 or 1 to 12 keeps the label of the
        // item before it, with the monthly kind.
        std::string label;
        for (const auto& item : *meses) {
            // An item that is no object or has no "mes" reads as 0 and so becomes an opening load
            // step.
            const int code = item.is_object() ? IntOf(item, "mes", 0) : 0;
            TTypeGeracao kind = TTypeGeracao::tgMensal;
            if (code == 99) {
                label = "Orçamento";
                kind = TTypeGeracao::tgOrcamento;
            } else if (code == 0) {
                label = "Carga Inicial";
                kind = TTypeGeracao::tgInicial;
            } else if (code >= 1 && code <= 12) {
                label = kBookMonthNames[code - 1];
            }
            P.meses.push_back(Tmes{code, label, kind, false});
            // The closing steps follow right behind the last month, because Pass works through the
            // list in order. With months 11 and 12, ultimoMes 12 and closing true, the steps are
            // Novembro, Dezembro, Encerramento and Encerramento dos Restos; the last one alone has
            // EncerrarCompetencia set.
            if (code == P.ultimoMes && closing) {
                P.meses.push_back(Tmes{code, "Encerramento", TTypeGeracao::tgEncerramento, false});
                P.meses.push_back(
                    Tmes{code, "Encerramento dos Restos", TTypeGeracao::tgEncerramento, true});
            }
            // The opening load is followed by a step of its own that closes it. Pass needs the
            // load first, since the closing adds to the same month 0.
            if (code == 0)
                P.meses.push_back(
                    Tmes{code, "Encerramento da Carga Inicial", TTypeGeracao::tgInicialEncerra, false});
        }
    }
    P.dataEncerramento = TDateTime();
    P.removerEncerramento = false;
    P.FirstStep = false;
    // This id names the protocol row that WriteProtocol updates; without it the run has no row of
    // its own to report into.
    for (const auto& [name, value] : AStartParams.params)
        if (TAscii::EqualsNoCase(name, "protocolID"))
            P.protocolID = value;
}

std::unique_ptr<TEncerramentoBalancoController> TEncerramentoBalancoController::create(
    TRequestContent& AStartParams) {
    return std::make_unique<TEncerramentoBalancoController>(AStartParams);
}

TEncerramentoBalancoController::TEncerramentoBalancoController(TRequestContent& AStartParams) {
    // The run's transaction writes each entry and line with the same few statements: they are
    // prepared once per run.
    TConnectionParams params = TLibFunctionsDatabase::newConnection()->Params();
    params.keepPreparedWrites = true;
    // Pass opens its transaction on this connection. The one created next is separate, so what is
    // done through it does not depend on the commit or rollback of the books.
    FConnection = TDatabase::Create(params);
    FMarksConnection = TLibFunctionsDatabase::newConnection();
    // Must run before the DAO is built, since the DAO is given Frequest and FTabelas as this call
    // fills them.
    ReadRequest(AStartParams, Frequest, FTabelas);
    EntidadeInconsistencia = Frequest.entidade;
    AnoInconsistencia = Frequest.ano;
    fTimeIserstRegister = TDateTime::Now();
    FDAO = std::make_unique<TEncerramentoBalancaoDAO>(Frequest, FTabelas, FLancamento,
                                                      *FConnection, FMarksConnection.get());
    // The callback holds the address of this object, so the controller must not be copied or moved
    // while it is in use; create hands it out on the heap.
    FonProcess = [this](TExecuteAction AAction, const std::string& ALabel, int AIndex,
                        int ACount) { WriteProtocol(AAction, ALabel, AIndex, ACount); };
}

TEncerramentoBalancoController::~TEncerramentoBalancoController() {
    FDAO.reset();  // it works on the connection: it goes first
}

// ----- progress -----

void TEncerramentoBalancoController::Report(TExecuteAction AAction, const std::string& ALabel,
                                            int AIndex, int ACount) {
    // Without a callback, progress is dropped silently and the run goes on.
    if (FonProcess)
        FonProcess(AAction, ALabel, AIndex, ACount);
}

void TEncerramentoBalancoController::WriteProtocol(TExecuteAction AAction,
                                                   const std::string& ALabel, int AIndex,
                                                   int ACount) {
    using namespace BookGenerationController;
    // The row is read again for each report, and a missing one ends the report quietly instead of
    // failing the run. Neither this read nor the update is given the run's connection: a write
    // inside that transaction would stay unseen until the commit and vanish with a rollback.
    auto row = TProtocolRequestController::GetProtocol(Frequest.protocolID, nullptr);
    if (!row)
        return;
    row->Fstatus = kProtocolRunning;
    row->Fresponse_content = ProgressText(AAction, ALabel, AIndex, ACount);
    // Only the closing report sets the end time and a final status; any other action leaves the
    // protocol running.
    if (AAction == TExecuteAction::eaTerminate) {
        row->Fdata_fim = FormatDateTime("dd/mm/yyyy hh:nn:ss", TDateTime::Now());
        // The label separates the two kinds of work: AtualizaSaldo ends with "Geral", while Pass
        // ends without a label and so gets the generation's text.
        if (FSucess) {
            row->Fstatus = kProtocolFinished;
            row->Fresponse_content =
                StartsWith(ALabel, "Geral")
                    ? "O processo de Atualização de Saldos foi realizado com Sucesso."
                    : "O processo de Contabilização foi realizado com Sucesso.";
        } else {
            row->Fstatus = kProtocolFailed;
            // A regeneration tells its failure; a full run ends with the findings' text.
            row->Fresponse_content = Frequest.Geracao == 0 || FFailure.empty()
                                         ? "O Sistema encontrou inconsistências no encerramento"
                                         : TJson{{"Error", FFailure}}.dump();
        }
    }
    TProtocolRequestController::UpdateProtocol(Frequest.request, *row, nullptr,
                                               TtypeProcesso::tpInfo, TtypeMessage::tmGroup, false);
}

// ----- book generation -----

void TEncerramentoBalancoController::EncerraBalanco(TRequestContent&, const std::string&) {
    // Each pass adds one, and a pass goes on to Reprocess while the count is below 6. From 3, the
    // passes run at 4, 5 and 6 at most, unless the map adjustment sets the count back. A finding
    // costs an extra step: found at 4, it makes 5, and the next pass at 6 is the last.
    qtd_contabilizacao = 3;
    // Pass stores a failure only while this text is empty, so one left from an earlier run would
    // hide the new cause.
    FFailure.clear();
    Report(TExecuteAction::eaStarting);
    Pass(Frequest);
}

// Stops at the first entry that is not written and returns false; Pass turns that into an
// exception, which rolls the whole run back. An empty row set returns true.
bool TEncerramentoBalancoController::WalkRows(const TparamsStart& AParams, IDataSet& ARows,
                                              int AEntryId) {
    using namespace BookGenerationController;
    auto& rows = ARows.DataSet();
    const int count = rows.RecordCount();
    // Larger sets report less often, because each report reads and writes the protocol row. 150
    // rows use a step of 30 and report at rows 1, 31, 61, 91 and 121.
    const int step = count < 200 ? 30 : count < 1000 ? 50 : count < 2000 ? 80 : 100;
    int nextPoint = 1;
    // One counter serves the whole walk and is handed to every entry; it does not restart with a
    // new posting.
    int lineCounter = 0;
    // The rows of one posting (ID_TABELA and LANCAMENTO), one after the other, are one entry:
    // it is written with its lines in a few statements.
    TBookRowsWalk walk(AParams, ARows);
    for (int first = 0; first < count;) {
        // The walk reads from the cursor's row, so the cursor must stand on the entry's first row
        // before table and posting are taken. Both are kept as copies because the search for the
        // end moves the cursor on.
        rows.MoveTo(first);
        const std::string table = walk.Table();
        const std::string posting = walk.Posting();
        // The end is exclusive: postings A, A, B give the entries [0, 2) and [2, 3). Rows of one
        // posting must arrive next to each other, since an A after the B would be written as a
        // second entry.
        int end = first + 1;
        for (; end < count; ++end) {
            rows.MoveTo(end);
            if (walk.Posting() != posting)
                break;
        }
        // Each row position of the entry is checked, not only its first, so a long entry cannot
        // jump over a report point and silence all later reports.
        for (int position = first + 1; position <= end; ++position)
            if (position == nextPoint) {
                nextPoint += step;
                Report(TExecuteAction::eaProcessing, "", position, count);
            }
        // A table code that is no number refreshes no balance; its entry is still written.
        const auto code = TStrictNumber::ToInt64(TAscii::Trim(table));
        const bool balance = code && kTablesWithBalance.count(static_cast<int>(*code)) != 0;
        if (!FDAO->WriteEntry(walk, first, end, AEntryId, balance, lineCounter))
            return false;
        first = end;
    }
    return true;
}

// Works in a fixed order: cleaning, one round per step, final balances, check, optional
// reprocessing, end of the run. An exception at any point goes to the handler at the end, where
// only the outermost pass rolls back.
void TEncerramentoBalancoController::Pass(const TparamsStart& AParams) {
    // The outermost pass holds the run's transaction; a reprocessing pass runs inside it, and
    // only the outermost pass ends the run (commit, lock, final report), so that the client
    // never reads a finished protocol before the books are there.
    const bool outermost = FPassDepth == 0;
    // The destructor lowers the depth on each way out, exceptions included. Without it a failed
    // pass would leave the next run looking nested, and that run would neither open nor commit a
    // transaction.
    struct TDepth {
        int& Depth;
        ~TDepth() { --Depth; }
    } depth{++FPassDepth};
    // A working copy: the pre-check may replace its months and the map step clears its flag, while
    // the caller's parameters stay as they were.
    TparamsStart P = AParams;
    ++qtd_contabilizacao;
    FSucess = true;

    // Declared outside the try block so that the handler can name the failing step. It is still
    // empty when the failure comes before the first step.
    std::string label;  // the step in progress
    Tmes M;             // the last step reached
    // Outside the transaction, once it ended: what others see of the run goes, whatever its
    // outcome.
    auto release = [&] {
        // FDAO is looked up when this runs, not when it is defined, so it works on whichever DAO
        // Reprocess has put in place by then.
        FDAO->setRemoveUsuarioGeracao();
        FDAO->remove_registro_contabilizacao();
    };
    try {
        // Only the outermost pass opens the transaction; nested passes write into the one already
        // open on the same connection.
        if (outermost && !FConnection->Starttransaction())
            throw std::runtime_error("Não foi possível iniciar a transação da contabilização.");
        FDAO->setMesGeracao(false, P, 0);
        // A pass that writes whole months (and the cleaning before it) moves each month's
        // balances once, from the month's lines, at the end of each step, instead of once per
        // line written or removed; a queued regeneration moves only what its entries' lines
        // change, line by line, and its month updates do not sum the month again. What the
        // pass reads is the run's kind (a full run's reprocessing pass reads whole months too).
        const int kind = FDAO->StartParams().Geracao;
        // This cannot be replaced by P.Geracao: in the reprocessing pass of a full run P.Geracao
        // is 1, while its DAO is built from Frequest and still answers 0, so that pass also counts
        // as writing whole months.
        const bool wholeMonths = kind == 0 || kind == 2;
        if (wholeMonths)
            FDAO->DeferBalances(true);
        else
            FDAO->BalancesFollowLines(true);
        // Clean-up.
        FDAO->setUsuarioGeracao();
        // Reprocess(1) sends Geracao 1, so its pass skips this cleaning and does not wipe what the
        // outer pass has just written.
        if (P.Geracao == 0) {
            FDAO->Remove_lista_geracaoEntidade(P.entidade, P.ano);
            Report(TExecuteAction::eaCleaning);
            for (const Tmes& step : P.meses) {
                FDAO->LimpaDadosTabela(step);
                FDAO->LimpaGeracaoLRF(step);
                FDAO->encerraInvestimento(step);
            }
            for (const TTabela& tabela : FTabelas) {
                FDAO->ApagaLivro(tabela.tabela);
                FDAO->ApagaSegundoLivro(tabela.tabela);
                FDAO->SetLivroNaoGerado(tabela.tabela);
            }
            FDAO->SetGenerators();
        }
        // Inconsistency pre-check.
        if (P.Geracao == 0 && P.checkInconsistencia && FDAO->ValidaInconsistencia()) {
            // The months found by the check replace the requested ones, and the last month follows
            // them. When the list is empty, no step runs and the last month keeps its old value.
            P.meses = FDAO->getMesesInconsistencia();
            if (!P.meses.empty())
                P.ultimoMes = P.meses.back().mes;
        }
        for (size_t i = 0; i < P.meses.size(); ++i) FDAO->RemoveLivrosNaoGerados(-1);
        // The months the pass writes whole lose what was written of them before, lines
        // included, before any of them is written: the closing steps write month 98, and the
        // closing of the opening load adds to month 0, which its opening load step replaces.
        std::set<int> replaced;
        for (const Tmes& step : P.meses) {
            if (step.tipoGeracao == TTypeGeracao::tgInicialEncerra)
                continue;
            // Both closing steps map to month 98, and the set lets it through once. Dezembro,
            // Encerramento and Encerramento dos Restos remove month 12 and month 98, one time
            // each.
            const int month = step.tipoGeracao == TTypeGeracao::tgEncerramento ? 98 : step.mes;
            if (replaced.insert(month).second)
                FDAO->RemoveLivrosDoMes(month);
        }

        P.Initial = true;
        for (const Tmes& step : P.meses) {
            M = step;
            label = step.mes_descricao;
            const int closing = step.EncerrarCompetencia ? 1 : 0;
            if (step.tipoGeracao != TTypeGeracao::tgInicialEncerra &&
                step.tipoGeracao != TTypeGeracao::tgEncerramento && P.Geracao == 0)
                FDAO->RemoveLivrosNaoGerados(step.mes);
            FDAO->setUsuarioGeracao();
            // The month is marked for the time it is being worked on; the calls with false further
            // down take marks away again.
            FDAO->setGeracaoCompetencia(step.mes, true);
            Report(TExecuteAction::eaLoading, step.mes_descricao);

            const int closesLoad = step.tipoGeracao == TTypeGeracao::tgInicialEncerra ? 1 : 0;
            // Yields one row per document to write; the rows of each book are fetched one document
            // at a time below. With no result the step writes no books but still goes through the
            // balance calls.
            auto documents = FDAO->getlivro_atualiza(step, closing, closesLoad);
            if (documents) {
                auto& docs = documents->DataSet();
                for (docs.First(); !docs.Eof(); docs.Next()) {
                    // An id above 0 belongs to an entry of the generation queue, which is taken
                    // off the list below; 0 marks a document that did not come from there.
                    const int id = static_cast<int>(docs.ValueByName("ID").AsInteger());
                    const int entidade = static_cast<int>(docs.ValueByName("ENT_CODIGO").AsInteger());
                    const int ano = static_cast<int>(docs.ValueByName("EXE_ANO").AsInteger());
                    auto rows = FDAO->getlivro(
                        step, closing, ano, entidade, docs.ValueByName("DATA").AsDateTime(),
                        TBookQueueKeys::Condition(docs), docs.ValueByName("ID_TABELA").AsString(),
                        static_cast<int>(docs.ValueByName("LIVRO_GERADO").AsInteger()),
                        static_cast<int>(docs.ValueByName("MES").AsInteger()),
                        static_cast<int>(docs.ValueByName("ENCERRACARGA").AsInteger()));
                    if (rows) {
                        if (!WalkRows(P, *rows, id != 0 ? -1 : 0))
                            throw std::runtime_error("O lançamento do livro não foi gravado.");
                        std::string historico;
                        auto& bookRows = rows->DataSet();
                        if (!bookRows.IsEmpty()) {
                            // The walk has moved the cursor, so it is set to the last row
                            // explicitly. That row's history is shown as progress for documents
                            // with an id; with no rows the text stays empty.
                            bookRows.MoveTo(bookRows.RecordCount() - 1);
                            historico = bookRows.ValueByName("HISTORICO").AsString();
                        }
                        // The star tells ProgressText to print the history text itself instead of
                        // treating it as a month name.
                        Report(TExecuteAction::eaUploading,
                               id != 0 ? "*" + BookGenerationController::Characters(historico, 1, 40)
                                       : step.mes_descricao);
                    }
                    // Taken off the queue only after its books were written: an exception above
                    // leaves the entry in place. An entry without any rows is removed as well.
                    if (id > 0)
                        FDAO->Remove_lista_geracao(std::to_string(id), entidade, ano);
                }
            }
            // The step's months (and those cleaned before it) get their balances before
            // anything reads them.
            if (wholeMonths)
                FDAO->DeferBalances(true);
            Report(TExecuteAction::eaUploading, step.mes_descricao);

            // Read again in each step over the run's own connection, which sees the changes the
            // run has not committed yet. Each row found refreshes the balance of its own entity,
            // year and month, not that of the step.
            auto queued = TConNclistaGeracaoDAO(FConnection.get())
                              .getConNclistaGeracao(P.request, std::to_string(P.entidade),
                                                    std::to_string(P.ano));
            if (queued)
                for (const auto& row : queued->Items)
                    FDAO->AtualizaSaldo(step, P.ultimoMes, P.dataEncerramento, row->Fent_codigo,
                                        row->Fexe_ano, row->Fmes);
            // The last month is left for the call after the loop. With steps 1, 2 and 3 and
            // ultimoMes 3, months 1 and 2 are refreshed here and month 3 there.
            if (P.Geracao == 0 && step.mes != P.ultimoMes &&
                step.tipoGeracao != TTypeGeracao::tgInicial)
                FDAO->AtualizaSaldo(step, P.ultimoMes, P.dataEncerramento, 0, 0, 0);
            FDAO->setCompetenciaGerada(step);
        }
        if (wholeMonths)
            FDAO->DeferBalances(false);

        // M is the last step of the list. For a regeneration the line-by-line mode is switched off
        // only after this call, so that this update does not sum the month again either; for whole
        // months the deferred balances were already settled above.
        FDAO->AtualizaSaldo(M, P.ultimoMes, P.dataEncerramento, 0, 0, 0);
        if (!wholeMonths)
            FDAO->BalancesFollowLines(false);
        if (M.mes == 12 && P.mapa == 1) {
            // Back to the starting value, so the test below is sure to call Reprocess after the
            // adjustment, even if the rounds were already used up.
            qtd_contabilizacao = 3;
            FDAO->ajusta_mapa(M);
            P.mapa = 0;
        }
        FDAO->setGeracaoCompetencia(M.mes, true);

        FDAO->setRemoveUsuarioGeracao();
        FDAO->setGeracaoCompetencia(P.ultimoMes, false);
        FDAO->setMesGeracao(true, P, M.mes);
        // A regeneration makes no check at this point, so eaNone just blanks the progress text.
        Report(P.Geracao == 0 ? TExecuteAction::eaInconsistencia : TExecuteAction::eaNone);
        FSucess = true;
        std::string finding;
        // Decided by the run's kind, not the pass's, so the reprocessing passes of a full run are
        // checked too.
        if (Frequest.Geracao == 0 &&
            FDAO->VerificaInconsistenciaAposGeracao(P.ultimoMes, &finding)) {
            TLibFunctions::PrintLogs(
                Tlogs{"[TEncerramentoBalancoController.EncerraBalanco]",
                      "Inconsistências encontradas após contabilizar " + M.mes_descricao + ": " +
                          finding},
                true);
            // A finding does not undo the books: they are still committed, and the protocol ends
            // as failed. A reprocessing pass sets the flag anew, so the last pass to run decides
            // the final status.
            FSucess = false;
            ++qtd_contabilizacao;
            if (FonFindInconsistencia)
                FonFindInconsistencia(P);
        }
        // Called before the commit, so that the nested pass joins this transaction. It may replace
        // FDAO, and the calls below then work on the new object.
        if (qtd_contabilizacao < 6)
            Reprocess(1);
        // The months' marks go with the books.
        FDAO->setGeracaoCompetencia(M.mes, false);
        FDAO->setMesGeracao(true, P, M.mes);
        if (outermost && !FConnection->CommitTransaction())
            throw std::runtime_error("Não foi possível gravar os livros da contabilização.");
    } catch (const std::exception& e) {
        // The innermost pass that fails names its step and the cause (the database's or the
        // check's message); the passes around it hand the same text on, to the child's log and,
        // for a regeneration, to its protocol.
        if (FFailure.empty())
            FFailure = "Erro ao contabilizar " + label + ": " + e.what();
        // In an outer pass this is the text the inner pass stored, so nested handlers do not stack
        // their own prefixes on it.
        const std::string message = FFailure;
        if (!outermost)
            throw std::runtime_error(message);
        // Nothing of the run stays: the books and the months' status are as they were.
        FConnection->RollBackTransaction();
        // A failing clean-up is only logged; otherwise its exception would take the place of the
        // message that explains why the run failed.
        try {
            release();
        } catch (const std::exception& cleanup) {
            TLibFunctions::PrintLogs(Tlogs{"[TEncerramentoBalancoController.EncerraBalanco]",
                                           cleanup.what()},
                                     true);
        }
        // Must come before the report, because WriteProtocol picks the failed status from this
        // flag.
        FSucess = false;
        Report(TExecuteAction::eaTerminate);
        throw std::runtime_error(message);
    }
    if (!outermost)
        return;
    // Runs only after the commit. The final report comes last, so a client that reads a finished
    // protocol finds both the books and a released lock.
    release();
    TIndexStatistics::AfterBulkChange();
    Report(TExecuteAction::eaTerminate);
}

// Builds fresh parameters from the original request and runs a nested Pass over the months the DAO
// still names as not generated. With no such month it returns without running a pass or touching
// the DAO.
void TEncerramentoBalancoController::Reprocess(int AKind) {
    TparamsStart R;
    R.entidade = Frequest.entidade;
    R.mesSelecionado = Frequest.mesSelecionado;
    R.meses = Frequest.meses;
    R.ano = Frequest.ano;
    R.usuario = Frequest.usuario;
    R.NomeDaMaquima = Frequest.NomeDaMaquima;
    R.removerEncerramento = Frequest.removerEncerramento;
    R.dataEncerramento = Frequest.dataEncerramento;
    R.mapa = Frequest.mapa;
    R.mesEncerramento = Frequest.mesEncerramento;
    R.request = Frequest.request;
    R.protocolID = Frequest.protocolID;
    R.ultimoMes = std::max(Frequest.ultimoMes, Frequest.mesSelecionado);
    R.checkInconsistencia = false;
    R.Initial = false;
    // Kind 1 forces Geracao 1, which makes the nested pass skip cleaning and pre-check; another
    // kind keeps the run's own value.
    R.Geracao = AKind == 1 ? 1 : Frequest.Geracao;
    if (R.mapa == 1) {
        R.removerEncerramento = true;
        R.mesEncerramento = -1;
    }
    R.meses = FDAO->GetMesesNaoGerados(Frequest, AKind);
    // The tables stay cleared for the rest of the run: the DAO restored at the end is built on
    // this empty list too.
    FTabelas.clear();
    if (R.meses.empty())
        return;
    // The end of the new list becomes the last month, so the nested pass leaves that month's
    // balance for its final update.
    R.ultimoMes = R.meses.back().mes;
    Report(TExecuteAction::eaReprocessing);
    // Built from Frequest and not from R, so that its start parameters still tell the run's kind.
    // Pass has switched off both balance modes by this point, so no deferred work is lost with the
    // old DAO.
    FDAO = std::make_unique<TEncerramentoBalancaoDAO>(Frequest, TparamsTabelas{}, FLancamento,
                                                      *FConnection, FMarksConnection.get());
    Pass(R);
    // Not reached when the nested pass throws; the outer handler then cleans up through the DAO
    // created above.
    FDAO = std::make_unique<TEncerramentoBalancaoDAO>(Frequest, FTabelas, FLancamento,
                                                      *FConnection, FMarksConnection.get());
}

// ----- balance update -----

void TEncerramentoBalancoController::AtualizaSaldo(TRequestContent&, const std::string&) {
    using namespace BookGenerationController;
    // Walks the budget, the opening load and the months up to the selected one, and stops at the
    // first that fails. It opens no transaction of its own.
    Report(TExecuteAction::eaStarting);
    FSucess = true;
    const int selected = Frequest.mesSelecionado;
    // A month above December has no books of its own: the walk stops at December.
    const int last = std::min(selected, 12);
    const std::string year = std::to_string(Frequest.ano);
    auto endCalls = [&] {
        // When a month fails this runs twice, once before the throw and again in the outer
        // handler, so these calls must bear being repeated. The mark is removed for the month as
        // selected, not for the one capped at 12.
        FDAO->setGeracaoCompetencia(selected, false);
        FDAO->setRemoveUsuarioGeracao();
        FDAO->remove_registro_contabilizacao();
    };
    try {
        // The index covers three kinds: -1 is the budget, sent as month 99; 0 is the opening load;
        // 1 and up are the months. With month 3 selected, five updates run: 99, 0, 1, 2 and 3.
        for (int i = -1; i <= last; ++i) {
            const std::string label = i == -1 ? "Orçamento" : i == 0 ? "Carga Inicial" : kBookMonthNames[i - 1];
            // Budget and opening load are dated on the first day of the year, each real month on
            // its last: for 2024, month 3 also gets "31/12/2024".
            const std::string date = (i < 1 ? "01/01/" : "31/12/") + year;
            const int month = i == -1 ? 99 : i;
            Report(TExecuteAction::eaUploading, "Geral-" + label);
            // A month whose balances the database did not update fails the update, whatever
            // the kind of run: the protocol must not report success for balances not written.
            bool updated = false;
            // An exception is logged and then treated like a false result, so both end with the
            // same general message and the cause itself stands only in the log.
            try {
                updated = FDAO->AtualizaSaldoGeral(Frequest.entidade, Frequest.ano, month, date);
            } catch (const std::exception& e) {
                TLibFunctions::PrintLogs(Tlogs{"[TEncerramentoBalancoController.AtualizaSaldo]",
                                               e.what()},
                                         true);
            }
            if (!updated) {
                endCalls();
                // Set before the throw, because the outer handler sends the final report and the
                // protocol status depends on it.
                FSucess = false;
                throw std::runtime_error("Erro ao atualizar os saldos ");
            }
        }
    } catch (...) {
        try {
            // A failure of these calls is logged and swallowed, so that the final report is still
            // sent and the original exception is the one passed on.
            endCalls();
        } catch (const std::exception& e) {
            TLibFunctions::PrintLogs(Tlogs{"[TEncerramentoBalancoController.AtualizaSaldo]",
                                           e.what()},
                                     true);
        }
        Report(TExecuteAction::eaTerminate, "Geral");
        throw;
    }
    // The mark and the generation record go before the final report, so a finished protocol is not
    // shown while the lock is still held.
    endCalls();
    Report(TExecuteAction::eaTerminate, "Geral");
}
