/*
 * Serves the list and the menu of publishable reports and runs their publication as a job. The
 * POST handler only launches the job and answers with its protocol; doPublicacao then does the
 * work against that protocol's id. For each marked item it builds a filter body, puts it in
 * AContext.body and prints from that context, so the body has to be set before each print.
 * Progress texts go to the protocol row between prints, and an exception stops the remaining
 * items.
 */
#include "reports/RelatoriosPublicacaoController.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "domain/entities/ConEntidadeDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SystemConfig.hpp"
#include "reports/PrintReportController.hpp"
#include "reports/RelatoriosPublicacaoDAO.hpp"
#include "reports/ReportsRegistrations.hpp"
#include "server/core/JobLauncher.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/KvServer.hpp"
#include "server/core/ProtocolRequest.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"
#include "server/core/RegisterResource.hpp"

namespace RelatoriosPublicacaoControllerDetail {

// Ends in a slash because the other two routes append their name to it; the list itself answers at
// the bare prefix.
constexpr const char* kPrefix = "api/v1/torvane/contabil/relatoriosPublicacao/";
constexpr const char* kJobTag = "[TCheckParams.publicaRelatorios]";

std::string Two(int AValue) { return (AValue < 10 ? "0" : "") + std::to_string(AValue); }

// "dd/mm/yyyy" of the last day of month AMonth (1 to 12) of AYear.
std::string LastDay(int AMonth, int AYear) {
    // AMonth indexes the table directly, so it must already be within 1 to 12; the filter builder
    // clamps it first. February gets 29 days in 2024 and 2000 but 28 in 1900, as in LastDay(2,
    // 2024), which gives "29/02/2024".
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int day = days[AMonth - 1];
    if (AMonth == 2 && ((AYear % 4 == 0 && AYear % 100 != 0) || AYear % 400 == 0))
        day = 29;
    return Two(day) + "/" + Two(AMonth) + "/" + std::to_string(AYear);
}

}  // namespace RelatoriosPublicacaoControllerDetail

void TrelatoriosPublicacaoController::Registry() {
    using RelatoriosPublicacaoControllerDetail::kPrefix;
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, kPrefix, doList},
        {TRouteMethod::Get, std::string(kPrefix) + "lista", doListMenu},
        {TRouteMethod::Post, std::string(kPrefix) + "publicaRelatorios", doPublicarRelatorios},
    });
}

void TrelatoriosPublicacaoController::doList(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(Res, "[TrelatoriosPublicacaoController.doList]",
                              "Falha ao requisitar os Relatórios", [&] {
                                  // The DAO keeps only a reference to the connection, so the
                                  // connection is held in a local that outlives both the DAO and
                                  // the list.
                                  auto connection = TLibFunctionsDatabase::newConnection(Req);
                                  const auto list = TRelatoriosPublicacaoDAO(*connection)
                                                        .getRelatoriosPublicacao(Req);
                                  // The pointer is null when the entity has no publishable report.
                                  TResourceHandler::AnswerModel(Req, Res, list.get());
                              });
}

void TrelatoriosPublicacaoController::doListMenu(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(Res, "[TrelatoriosPublicacaoController.doListMenu]",
                              "Falha ao requisitar o menu de publicação dos relatórios", [&] {
                                  auto connection = TLibFunctionsDatabase::newConnection(Req);
                                  // The menu is a plain JSON tree and not a model, so it is
                                  // wrapped by getReturn instead of going through AnswerModel.
                                  Res.Status(200).Send(TReturnDefault::getReturn(
                                      Req, true,
                                      TRelatoriosPublicacaoDAO(*connection).getAnexos(Req), ""));
                              });
}

void TrelatoriosPublicacaoController::doPublicarRelatorios(THorseRequest& Req,
                                                           THorseResponse& Res) {
    using RelatoriosPublicacaoControllerDetail::kJobTag;
    TResourceHandler::Guarded(
        Res, "[TrelatoriosPublicacaoController.doPublicarRelatorios]",
        "Falha ao iniciar a publicação dos relatórios", [&] {
            // Nothing is printed within this request. The protocol returned here is the row whose
            // id the job receives and whose response content it rewrites as it advances.
            const auto protocol = TJobLauncher::Launch(Req, "-publicarelatorios");
            TKvDadosCompetencia dados = ContextOf(Req);
            // The command line as the child got it, without the token.
            TLibFunctions::PrintLogs(
                Tlogs{kJobTag, "-publicarelatorios " + protocol->Fid + " -s " +
                                   Req.Header("sistema") + " -e " +
                                   std::to_string(dados.entidade) + " -c " +
                                   std::to_string(dados.competencia) + " -y " +
                                   std::to_string(dados.exercicio) + " -u " +
                                   std::to_string(dados.idusuario)},
                Settings().ShowLogs);
            TResourceHandler::AnswerModel(Req, Res, protocol.get());
        });
}

// Works in three layers, where the later one wins: the item's own members, the defaults common to
// the reports, then the switch by tag. A new option therefore needs its default above the switch
// and its exception inside it.
TJson TrelatoriosPublicacaoController::stringSetParametrosFiltroDefault(
    const std::string& AEntAbrev, int ABalanceteRpps, int ABalOrcModelo2,
    const TrelatoriosPublicacao& AItem, const TRequestContent& AContext) {
    using namespace RelatoriosPublicacaoControllerDetail;
    TKvDadosCompetencia dados = ContextOf(AContext);
    // Competência 13 is printed as month 12, and 0 as month 1, which also keeps LastDay inside its
    // table.
    const int c = std::clamp(dados.competencia, 1, 12);
    const int y = dados.exercicio;
    const std::string ano = std::to_string(y);
    const std::string lastDay = LastDay(c, y);
    const std::string firstDay = "01/" + std::to_string(c) + "/" + ano;

    TJson body = AItem.Marshal();
    // By default both dates are the last day of the month, so competência 3 of 2024 gives
    // "31/03/2024" twice. Reports that need a span move the first date in the switch.
    body["dataInicial"] = lastDay;
    body["dataFinal"] = lastDay;
    body["mesmafolha"] = "1";
    body["anuTipo"] = "0";
    body["contaEncerradas"] = "";
    body["separarfonterecursos"] = "N";
    body["tipoRel"] = "";
    body["FiltroBFModeloReduzido"] = "";
    // These options are numbers, unlike the text ones above. The loop also clears the tagRelatorio
    // copied from the item, which is written again after the switch, and mes1, mes2 and
    // anoexercicio, which get their values just below; moving the loop down would lose them.
    for (const char* zero : {"quebra", "mes1", "mes2", "ordem", "TipoAdministracao", "tipoPag",
                             "semNop", "modeloRel", "TipoResto", "anoexercicio", "sintetico",
                             "unificado", "tipoCons", "tagRelatorio", "pagOrdem"})
        body[zero] = 0;
    body["mes1"] = c;
    body["mes2"] = c;
    body["anoexercicio"] = y;
    body["ano1"] = "0";
    body["apresentaHistorico"] = false;
    body["exportType"] = "etPublicacao";
    body["entidadeSelecionada"] = dados.entidade;
    body["anoSelecionado"] = y;
    body["mesSelecionado"] = c;
    body["ignoreSocket"] = true;

    // A null tag becomes 0, so the null marker never reaches the body and the default branch
    // applies.
    int tag = AItem.Ftag_relatorio == kNullInt ? 0 : AItem.Ftag_relatorio;
    switch (tag) {
        case 3: body["anuTipo"] = "1"; body["tipoRel"] = "M"; break;
        // Accumulates from January: with competência 5 the months run from 1 to 5, since mes2
        // keeps its default.
        case 7: body["mes1"] = 1; break;
        case 8: body["ordem"] = 1; break;
        case 9:
            body["dataInicial"] = firstDay;
            body["semNop"] = 1;
            body["tipoRel"] = "TC";
            break;
        case 10:
            body["FiltroBFModeloReduzido"] = "N";
            // Model 3 is taken for every entity when the state version is "MT"; elsewhere it needs
            // both the abbreviation "RPPS" and the setting at 1.
            body["modeloRel"] = TLibFunctions::getVersaoEstado() == "MT" ||
                                        (AEntAbrev == "RPPS" && ABalanceteRpps == 1)
                                    ? 3
                                    : 0;
            break;
        case 13: body["contaEncerradas"] = "0"; body["ano1"] = ano; break;
        case 18:
        case 182: body["tipoRel"] = ""; break;
        case 23:
        case 99: body["dataInicial"] = firstDay; break;
        case 63: body["anuTipo"] = "1"; break;
        case 69:
        case 72: body["anuTipo"] = "0"; break;
        // These reports cover the whole exercise whatever the month, from "01/01" to "31/12"; only
        // tag 84 keeps anuTipo "0".
        case 84: case 165: case 166: case 167: case 168: case 169: case 170: case 171:
        case 173: case 174:
            body["dataInicial"] = "01/01/" + ano;
            body["dataFinal"] = "31/12/" + ano;
            body["anuTipo"] = tag == 84 ? "0" : "1";
            break;
        case 116:
            body["anuTipo"] = "1";
            // The setting holds a report tag and not a flag: only the value 116 redirects the
            // print to report 159.
            if (ABalOrcModelo2 == 116)
                tag = 159;
            break;
        // Printed as report 3, but with tipoRel "A" where tag 3 itself uses "M". The tag changes
        // after the switch has chosen its case, so the options of case 3 are not applied.
        case 131: body["tipoRel"] = "A"; body["anuTipo"] = "1"; tag = 3; break;
        default: break;
    }
    // Must stay after the switch, which may have replaced the tag (116 by 159, 131 by 3).
    body["tagRelatorio"] = tag;
    return body;
}

void TrelatoriosPublicacaoController::doPublicacao(TRequestContent& AContext,
                                                   TRelatoriosPublicacaoLista* ALista,
                                                   IConnection& AConnection,
                                                   const std::string& AidProtocol) {
    using RelatoriosPublicacaoControllerDetail::kJobTag;
    // A null list ends quietly, without touching the protocol; an empty one is an error.
    if (ALista == nullptr)
        return;
    if (ALista->FRelatoriosPublicacaoLista.empty())
        throw std::runtime_error("Não enviou a lista de publicação de relatórios.");
    const std::string abrev = TConEntidadeDAO(AConnection).getEntAbrev(AContext);
    const auto settings = TConConfiguracoesDAO(AConnection).getconfiguracao(&AContext);
    // Without a settings row both options are 0, so neither the "RPPS" model nor report 159 is
    // chosen through them.
    const int balanceteRpps = settings ? settings->Fbalancete_rpps : 0;
    const int balOrcModelo2 = settings ? settings->Fbal_orc_modelo2 : 0;
    // Checked before the first print, so a job without its protocol stops before producing
    // anything.
    auto row = TProtocolRequestController::GetProtocol(AidProtocol, &AConnection);
    if (!row)
        throw std::runtime_error("Registro não encontrado.");
    // Reads the row again each time, so the text is set on its current state and not on a copy
    // held since before the last print. A protocol that has vanished meanwhile ends the batch.
    const auto progress = [&](const std::string& AText) {
        row = TProtocolRequestController::GetProtocol(AidProtocol, &AConnection);
        if (!row)
            throw std::runtime_error("Registro não encontrado.");
        row->Fresponse_content = AText;
        TProtocolRequestController::UpdateProtocol(AContext, *row, &AConnection,
                                                   TtypeProcesso::tpInfo, TtypeMessage::tmPrivate,
                                                   false);
    };

    int total = 0;
    // Each comparison adds 0 or 1. The test must match the one in the loop below, or the progress
    // would count to a wrong total; " S " is marked, "s" is not.
    for (const auto& item : ALista->FRelatoriosPublicacaoLista)
        total += TAscii::Trim(item->Fenviar) == "S";
    // Without the agent's repository the files would land beside the program; a list with no
    // report marked prints nothing and needs none.
    if (total > 0 && TAscii::Trim(TKvServer::pathRepositorio()).empty())
        throw std::runtime_error("Pasta de repositório não configurada para a publicação.");
    int index = 0;
    for (const auto& item : ALista->FRelatoriosPublicacaoLista) {
        if (TAscii::Trim(item->Fenviar) != "S")
            continue;
        // Counts marked items only: with two marked out of five, the texts read "1 de 2" and "2 de
        // 2".
        ++index;
        TJson body =
            stringSetParametrosFiltroDefault(abrev, balanceteRpps, balOrcModelo2, *item, AContext);
        // Two bodies are kept because the progress update and the print both read AContext: the
        // update runs without ignoreSocket, the print with it as the text "true".
        TJson quiet = body;
        body.erase("ignoreSocket");
        AContext.body = body.dump();
        progress("Gerando Anexo " + std::to_string(index) + " de " + std::to_string(total));
        quiet["ignoreSocket"] = "true";
        AContext.body = quiet.dump();
        // Runs synchronously on the body just set, so the reports come out one at a time in list
        // order.
        TPrintReportController(AContext).print(AidProtocol);
        TLibFunctions::PrintLogs(Tlogs{kJobTag, "Gerando Relatórios"}, Settings().ShowLogs);
        // Puts back the body without ignoreSocket, which the next progress call or the final one
        // runs with.
        AContext.body = body.dump();
    }
    // Also reached when no item is marked; it is then the only progress text written.
    progress("Geração finalizada");
    TLibFunctions::PrintLogs(
        Tlogs{"[TrelatoriosPublicacaoController.doPublicacao]", "Publicação de Relatórios"},
        Settings().ShowLogs);
}
