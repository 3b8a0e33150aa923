#include "signatures/ViDoziController.hpp"

#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <tuple>

#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "framework/DiskSpaceGuard.hpp"
#include "framework/Ascii.hpp"
#include "framework/Base64.hpp"
#include "framework/ClientData.hpp"
#include "framework/IniFile.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/Logs.hpp"
#include "framework/Processes.hpp"
#include "framework/ProgramFolder.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "reports/PrintReportController.hpp"
#include "server/core/HorseAuth.hpp"
#include "server/core/LibSystemSecurity.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/core/StatusProtocolDAO.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"
#include "signatures/ConAssinVidoziDAO.hpp"
#include "signatures/ViDoziClient.hpp"
#include "signatures/ViDoziState.hpp"

namespace ViDoziDetail {

constexpr const char* kRunTag = "[TViDoziController.MakeRelatorios]";
constexpr const char* kFailureTag = "[TViDoziController.doList]";

// What tells that the state file changed: whether it exists, its size and its modification
// time (nanoseconds on Linux), from one stat of the file.
struct TFileStamp {
    bool Exists = false;
    off_t Size = 0;
    timespec Modified{};
    bool operator==(const TFileStamp& AOther) const {
        return Exists == AOther.Exists && Size == AOther.Size &&
               Modified.tv_sec == AOther.Modified.tv_sec &&
               Modified.tv_nsec == AOther.Modified.tv_nsec;
    }
};

TFileStamp StampOf(const std::filesystem::path& AFile) {
    struct stat info {};
    TFileStamp stamp;
    if (::stat(AFile.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return stamp;
    stamp.Exists = true;
    stamp.Size = info.st_size;
    stamp.Modified = info.st_mtim;
    return stamp;
}

void Log(const std::string& ATag, const std::string& AText) {
    TLibFunctions::PrintLogs(Tlogs{ATag, TViDoziClient::MaskToken(AText)}, true);
}

// The settings of the run in "Vuvivova.ini", read for each run: the worker key of its token
// ("ViDoziWorkerKey"), and for the homologation environment the test instance of the service
// ("ViDoziTestUrl", "ViDoziTestToken") and the test signers' CPFs ("ViDoziTestCpfs", by
// position, comma-separated) and e-mail ("ViDoziTestEmail", "{n}" standing for the position).
struct TViDoziSettings {
    std::string WorkerKey = "7E3A9C41D25B86F0A1C4E97B3D680F2A";
    std::string TestUrl;
    std::string TestToken;
    std::vector<std::string> TestCpfs = {"52998224725", "11144477735", "12345678909"};
    std::string TestEmail = "assinante{n}@homologacao.invalid";

    static TViDoziSettings Read() {
        TViDoziSettings settings;
        const TIniFile ini(TProgramFolder::File("Vuvivova.ini"));
        std::string section = Settings().SystemName;
        for (auto pos = TAscii::Lower(section).find("x64"); pos != std::string::npos;
             pos = TAscii::Lower(section).find("x64"))
            section.erase(pos, 3);
        settings.WorkerKey = ini.ReadString(section, "ViDoziWorkerKey", settings.WorkerKey);
        settings.TestUrl = ini.ReadString(section, "ViDoziTestUrl", "");
        settings.TestToken = ini.ReadString(section, "ViDoziTestToken", "");
        const std::string cpfs = ini.ReadString(section, "ViDoziTestCpfs", "");
        if (!TAscii::Trim(cpfs).empty())
            settings.TestCpfs = TLibFunctions::CommaList(cpfs);
        settings.TestEmail = ini.ReadString(section, "ViDoziTestEmail", settings.TestEmail);
        return settings;
    }
};

int Int(const TClientDataSet& ARow, const char* AColumn) {
    const TFieldValue value = ARow.ValueByName(AColumn);
    return value.IsNull() ? 0 : static_cast<int>(value.AsInteger());
}

std::string Text(const TClientDataSet& ARow, const char* AColumn) {
    const TFieldValue value = ARow.ValueByName(AColumn);
    return value.IsNull() ? std::string() : value.AsString();
}

// The report filter that prints the note (the filter's defaults for everything else).
TJson Filtro(const TClientDataSet& ANote, const std::string& ATipo, const std::string& ADia,
             const std::string& AEmpData, int AMes) {
    const std::string tipo = TAscii::Trim(Text(ANote, "TIPO"));
    const int numero = Int(ANote, "EMP_N_EMPENHO");
    TJson filter = {{"tagRelatorio", Int(ANote, "TAGRELATORIO")},
                    // The platform's separator: the PDF lands below "Files" in this folder.
                    {"path", "s86/lx/" + ATipo + "/" + ADia},
                    {"titleRelatorio", "Nota de " + ATipo},
                    {"entidadeSelecionada", Int(ANote, "ENT_CODIGO")},
                    {"empAno", Int(ANote, "EMP_ANO")},
                    {"empAno2", Int(ANote, "EMP_ANO")},
                    {"tipoDam", 0},
                    {"tipoCons", 0},
                    {"tipoOp", 0},
                    {"tEmpRelatorio", 0},
                    {"pagOrdem", 1},
                    {"mes1", AMes},
                    {"mes2", AMes},
                    {"dataAssinatura", AEmpData},
                    {"dataInicial", AEmpData},
                    {"dataFinal", AEmpData},
                    {"orgao1", Text(ANote, "DES_ORGAO")},
                    {"orgao2", Text(ANote, "DES_ORGAO")},
                    {"unidade1", Text(ANote, "DES_UNIDADE")},
                    {"unidade2", Text(ANote, "DES_UNIDADE")},
                    {"nlanc1", numero},
                    {"nlanc2", numero},
                    {"emp1", numero},
                    {"emp2", numero},
                    {"tipoLancamento", Int(ANote, "LIQ_NUMERO")},
                    {"liq1", Int(ANote, "LIQ_NUMERO")},
                    {"liq2", Int(ANote, "LIQ_NUMERO")},
                    {"pag1", Int(ANote, "PAG_NUMERO")},
                    {"pag2", Int(ANote, "PAG_NUMERO")},
                    {"op1", Int(ANote, "OP_NUMERO")},
                    {"op2", Int(ANote, "OP_NUMERO")},
                    {"nanulacao1", Int(ANote, "ANU_CODIGO")},
                    {"nanulacao2", Int(ANote, "ANU_CODIGO")}};
    if (tipo == "LQ")
        filter["tipoLiquidacao"] = 1;
    if (tipo == "RC") {
        filter["rec1"] = 1;
        filter["rec2"] = 99999999;
        filter["tipoRec"] = "O";
    } else if (tipo == "EX") {
        filter["rec1"] = numero;
        filter["rec2"] = numero;
        filter["tipoRec"] = "E";
    }
    return filter;
}

// One note: its signers, the entity's service, the PDF and the call. Skipped notes are logged.
void EnviaNota(IConnection& AConnection, TRequestContent& AReq, const TClientDataSet& ANote,
               const std::string& ADateDocument, const TViDoziSettings& ASettings) {
    TConAssinVidoziDAO dao(AConnection);
    const int tag = Int(ANote, "TAGRELATORIO");
    const int entidade = Int(ANote, "ENT_CODIGO");
    const int exercicio = Int(ANote, "EXE_ANO");
    const TDateTime empDate = ANote.ValueByName("EMP_DATA").AsDateTime();
    const std::string empData = FormatDateTime("dd/mm/yyyy", empDate);
    const bool homologacao = Settings().Ambiente == 1;

    TDocument envelope;
    TConAssinVidozi& document = *envelope.Fdocument;
    auto signers = dao.getListSigners(tag, exercicio, entidade, empData, Text(ANote, "DES_ORGAO"),
                                      Text(ANote, "DES_UNIDADE"));
    if (!signers)
        return;
    TClientDataSet& rows = signers->DataSet();
    if (rows.IsEmpty()) {
        Log(kRunTag, "Não foi encontrada nenhuma assinatura para o relatório de Tag " +
                         std::to_string(tag) + " entidade " + std::to_string(entidade));
        return;
    }
    bool faulty = false;
    int position = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        ++position;
        const std::string codigo = std::to_string(Int(rows, "COD_ASSIN"));
        const std::string cpf = Text(rows, "ASS_CPF"), nome = Text(rows, "NOME"),
                          email = Text(rows, "EMAIL");
        const auto check = [&](const std::string& AValue, const char* AWhat) {
            if (!TAscii::Trim(AValue).empty())
                return;
            Log(kRunTag, std::string(AWhat) + codigo + " não pode ser vazio.");
            faulty = true;
        };
        check(cpf, "O CPF do signatário cód. ");
        check(nome, "O nome do signatário cód. ");
        check(email, "O e-mail do signatário cód. ");
        if (faulty)
            continue;
        auto& signer = *document.Fsigners[static_cast<size_t>(document.addSigners())];
        if (homologacao) {
            const size_t index = static_cast<size_t>(position - 1);
            signer.Fdocument = ASettings.TestCpfs.empty()
                                   ? std::string()
                                   : ASettings.TestCpfs[index % ASettings.TestCpfs.size()];
            signer.Fnome = "Signatário de teste " + std::to_string(position);
            std::string mail = ASettings.TestEmail;
            for (auto at = mail.find("{n}"); at != std::string::npos; at = mail.find("{n}"))
                mail.replace(at, 3, std::to_string(position));
            signer.Femail = mail;
        } else {
            signer.Fdocument = cpf;
            signer.Fnome = nome;
            signer.Femail = email;
        }
    }

    const std::string tipo = TViDoziController::TipoDocumento(tag, TAscii::Trim(Text(ANote, "TIPO")));
    const int numero = tag == 17 ? Int(ANote, "OP_NUMERO") : Int(ANote, "EMP_N_EMPENHO");

    // The service of the note's entity, from its own settings row only.
    const auto list = TConConfiguracoesDAO(AConnection).getConConfiguracoes(AReq, entidade);
    std::string baseUrl, token;
    int dias = 0;
    if (list && !list->Items.empty() && list->Items.front()->Fent_codigo == entidade) {
        baseUrl = list->Items.front()->Fhost_api_vidozi;
        token = list->Items.front()->Ftoken_vidozi;
        dias = list->Items.front()->Fqtd_dias_vidozi;
    }
    if (homologacao) {
        baseUrl = ASettings.TestUrl;
        token = ASettings.TestToken;
    }
    if (TAscii::Trim(baseUrl).empty() || TAscii::Trim(token).empty()) {
        Log(kRunTag, "Configure as informações da API ViDozi");
        return;
    }
    if (faulty) {
        Log(kRunTag, "Ajuste o cadastro de Assinaturas");
        return;
    }

    const std::string baseName = TStatusProtocolDAO::NewId();
    const auto dia = TryStrToDate(ADateDocument);
    AReq.body = Filtro(ANote, tipo, FormatDateTime("ddmmyyyy", dia ? *dia : empDate), empData,
                       empDate.Decode().Month)
                    .dump();
    AReq.header["entidade"] = std::to_string(entidade);
    AReq.header["exercicio"] = std::to_string(exercicio);
    TPrintReportController printer(AReq);
    const std::string relative = printer.MakeRelatorio(AConnection, baseName);

    document.Fpath.clear();
    document.Ffilename = baseName + ".pdf";
    document.Fnumber = numero;
    document.Fyear_document = empDate.Decode().Year;
    document.Fdate_document = empData;
    document.Fdescription.clear();
    document.Ftype_document = tipo;
    document.Fent_codigo = entidade;
    document.Fempresa = Text(ANote, "ENT_NOME");
    document.Fcontent_base64 =
        TLibFunctions::EncodeBase64Arquivo((TProgramFolder::File("Files") / relative).string());
    document.Fdeadline_at = FormatDateTime("dd/mm/yyyy", TDateTime(TDateTime::Now().Value + dias));
    document.Fauto_close = true;
    const std::string idExterno =
        TViDoziController::IdExterno(Int(ANote, "ID"), entidade, numero, Int(ANote, "PAG_NUMERO"),
                                     Int(ANote, "EMP_ANO"));
    document.Fid_externo = idExterno;
    document.Fid_origem = Int(ANote, "ID");
    TViDoziClient::Criar(AConnection, envelope, baseUrl, token,
                         TViDoziNote{entidade, empData, Int(ANote, "ID")}, idExterno, baseName);
}

}  // namespace ViDoziDetail

// (year, month, day) of "dd/mm/yyyy", or nothing.
std::optional<std::tuple<int, int, int>> ViDoziParseDate(const std::string& text) {
    if (text.size() != 10 || text[2] != '/' || text[5] != '/')
        return std::nullopt;
    auto day = TStrictNumber::ToInt64(text.substr(0, 2));
    auto month = TStrictNumber::ToInt64(text.substr(3, 2));
    auto year = TStrictNumber::ToInt64(text.substr(6, 4));
    if (!day || !month || !year || *month < 1 || *month > 12 || *day < 1 || *day > 31)
        return std::nullopt;
    return std::make_tuple(static_cast<int>(*year), static_cast<int>(*month),
                           static_cast<int>(*day));
}

std::string ViDoziNextDay(const std::string& ADate) {
    const auto date = ViDoziParseDate(ADate);
    if (!date)
        throw std::invalid_argument("Data inválida '" + ADate + "'");
    std::tm local{};
    local.tm_year = std::get<0>(*date) - 1900;
    local.tm_mon = std::get<1>(*date) - 1;
    local.tm_mday = std::get<2>(*date) + 1;
    local.tm_hour = 12;
    std::mktime(&local);
    char text[16];
    std::strftime(text, sizeof text, "%d/%m/%Y", &local);
    return text;
}

std::string ViDoziDate(int AOffsetDays) {
    std::time_t moment = std::time(nullptr) + static_cast<std::time_t>(AOffsetDays) * 24 * 3600;
    std::tm local{};
    localtime_r(&moment, &local);
    char text[16];
    std::strftime(text, sizeof text, "%d/%m/%Y", &local);
    return text;
}

bool TViDoziController::IsDue(const std::string& AToday) {
    TIniFile ini(TViDoziState::File());
    const bool inProcess = ini.ReadBool("VIDOZI", "IN_PROCESS", false);
    const bool sendFiles = ini.ReadBool("VIDOZI", "SEND_FILES", false);
    auto last = ViDoziParseDate(ini.ReadString("VIDOZI", "LAST_UPDATE", ""));
    if (!last)
        last = ViDoziParseDate(ViDoziDate(-1));
    auto today = ViDoziParseDate(AToday);
    return !inProcess && sendFiles && today && last && *today > *last;
}

bool TViDoziController::StartIfDue() {
    static std::mutex starting;
    std::lock_guard guard(starting);
    // No run starts while the disk is under the server's reserve; the next request tries again.
    if (TDiskSpaceGuard::Low())
        return false;
    TViDoziState state;
    if (!state.Due(ViDoziDate()))
        return false;
    // The claim is made before the child starts: a request that follows finds the day taken.
    const std::string claim = TStatusProtocolDAO::NewId();
    const std::string last = state.LastUpdate();
    state.SetClaim(claim);
    // A run that hangs (a service that never answers) is ended at the job bound of
    // Vuvivova.ini; its claim is released as for a run that fails.
    const std::chrono::seconds limit(Settings().JobTimeLimitSeconds);
    const bool started = TLibFunctions::StartSelfDetached(
        {"-vidozi"}, {std::string(TViDoziState::kClaimVariable) + "=" + claim}, limit,
        [claim, last, limit](TLibFunctions::TChildEnd AEnd) {
            const bool endedWell = AEnd == TLibFunctions::TChildEnd::Well;
            if (AEnd == TLibFunctions::TChildEnd::PastLimit)
                ViDoziDetail::Log("[TViDoziController.StartIfDue]",
                                  "O envio das assinaturas passou do tempo limite de " +
                                      std::to_string(limit.count()) +
                                      " segundos e foi encerrado.");
            try {
                bool moved = false;
                {
                    TViDoziState ended;
                    ended.Release(claim);
                    moved = ended.LastUpdate() != last;
                }
                // An idle server catches up day after day; a run that failed or moved nothing
                // waits for the next request.
                if (endedWell && moved)
                    StartIfDue();
            } catch (...) {
            }
        });
    if (!started)
        state.Release(claim);
    return started;
}

void TViDoziController::checkEnvio(THorseRequest& Req, THorseResponse& Res, const TNext& Next) {
    Next();
    // The file is read again only when it changed (or the day did), not on every request; a
    // due run is then claimed under the file's lock, so it starts once.
    static std::mutex lock;
    static std::string checkedOn;
    static ViDoziDetail::TFileStamp checkedStamp;
    static bool due = false;
    try {
        const std::string today = ViDoziDate();
        const ViDoziDetail::TFileStamp stamp = ViDoziDetail::StampOf(TViDoziState::File());
        {
            std::lock_guard guard(lock);
            if (checkedOn != today || !(checkedStamp == stamp)) {
                due = IsDue(today);
                checkedOn = today;
                checkedStamp = stamp;
            }
            if (!due)
                return;
        }
        StartIfDue();
    } catch (...) {
        // The check must never change the answer of the request it follows.
    }
}

void TViDoziController::doList(THorseRequest& Req, THorseResponse& Res) {
    // A run refused before it sends anything (no or no readable "dateDocument", a filter that
    // is no number) is answered 400 with its reason.
    TResourceHandler::Guarded(
        Res, ViDoziDetail::kFailureTag, "Não foi possível gerar os documentos para assinatura", [&] {
            TRequestContent snapshot(&Req);
            MakeRelatorios(snapshot);
            // The text is the answer's message; its data is empty.
            const std::optional<TJson> envelope = TReturnDefault::getReturn(true, "", "");
            TJson answer = {
                {"status", true}, {"message", "Arquivo recebido para geração"}, {"data", ""}};
            if (envelope)
                for (auto it = envelope->begin(); it != envelope->end(); ++it)
                    if (!answer.contains(it.key()))
                        answer[it.key()] = it.value();
            Res.Status(200).Send(answer);
        });
}

void TViDoziController::Registry() {
    TRegisterResource::AddRoute(TRouteMethod::Get,
                                std::string("api/v1/torvane/contabil/vidozi/") + "document/",
                                doList);
}

void TViDoziController::MakeRelatorios(TRequestContent& AReq) {
    using namespace ViDoziDetail;
    const std::string dateDocument = TViDoziRequest::Value(AReq.query, "dateDocument");
    const TViDoziSettings settings = TViDoziSettings::Read();
    auto connection = TLibFunctionsDatabase::newConnection(AReq);
    auto notes = TConAssinVidoziDAO(*connection).getListDocuments(AReq);
    try {
        TClientDataSet& rows = notes->DataSet();
        for (rows.First(); !rows.Eof(); rows.Next())
            EnviaNota(*connection, AReq, rows, dateDocument, settings);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(
            Tlogs{kFailureTag, "Exception", TViDoziClient::MaskToken(e.what())}, true);
    }
}

TDateTime TViDoziController::TokenExpiry(TDateTime ANow) {
    return TDateTime(ANow.DateOnly().Value + 1.0);
}

std::string TViDoziController::makeTokenLx() {
    const ViDoziDetail::TViDoziSettings settings = ViDoziDetail::TViDoziSettings::Read();
    // The claims of this system's tokens: the worker's user, and its database login and key
    // scrambled as every token carries them.
    TJson claims = TJson::object();
    claims["index"] = "8487";
    claims["user"] = TLibSystemSecurity::EncodeBase31("SRHNUY");
    claims["key"] = TLibSystemSecurity::EncodeBase31(settings.WorkerKey);
    claims["accessRouterUser"] = "ZODEDAVUZE";
    return THorseAuth::CreateToken(false, "", claims.dump(), TokenExpiry(TDateTime::Now()));
}

std::string TViDoziController::TipoDocumento(int ATag, const std::string& ATipo) {
    switch (ATag) {
        case 15:
        case 376:
            return "Empenho";
        case 17:
            return "Pagamento";
        case 20:
            return "Anulação de Empenho";
        case 21:
            return ATipo == "ANR" ? std::string("Anulação ") + " de Restos" : "Anulação ";
        case 37:
            return "Transferência";
        case 42:
            return std::string("Receita ") + (ATipo == "RC" ? "Orçamentária" : "Extra-Orçamentária");
        case 47:
            return ATipo == "LR" ? std::string("Liquidação") + " de Restos" : "Liquidação";
        case 151:
            return ATipo == "ALR" ? std::string("Anulação de Liquidação") + " de Restos"
                                  : "Anulação de Liquidação";
        case 152:
            return "Anulação Pagamento";
        default:
            return "";
    }
}

std::string TViDoziController::IdExterno(int AId, int AEntidade, int ANumero, int APagNumero,
                                         int AEmpAno) {
    if (AId > 0)
        return std::to_string(AId);
    std::string key = std::to_string(AEntidade) + std::to_string(ANumero);
    if (APagNumero > 0)
        key += std::to_string(APagNumero);
    if (AEmpAno > 0)
        key += std::to_string(AEmpAno);
    return key;
}
