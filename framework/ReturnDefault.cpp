#include "framework/ReturnDefault.hpp"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/Logs.hpp"
#include "framework/Paginate.hpp"
#include "framework/SystemConfig.hpp"

// The sources of a library are compiled together (unity build): the helpers get a namespace
// of their own, always named at the call, so that they cannot meet those of another source.
namespace Envelope {
namespace {

// Integer fields of models without a value hold this number.
constexpr int64_t kNullSentinel = -987654321;
constexpr const char* kNullSentinelText = "-987654321";

// Seconds since midnight of the last program update; 0 while there was none. Written by the
// update-notification route and read by every answer, on any thread.
std::atomic<int> gUpdateSeconds{0};

// Blank as the users' texts count it: nothing but spaces and control characters.
bool IsBlank(const std::string& text) {
    for (unsigned char c : text) {
        if (c > ' ')
            return false;
    }
    return true;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t pos = text.find(from); pos != std::string::npos;
         pos = text.find(from, pos + to.size())) {
        text.replace(pos, from.size(), to);
    }
    return text;
}

// Line number `index` (from 0) of a text whose lines are separated by line feeds; empty when
// the text has fewer lines.
std::string LineOf(const std::string& text, size_t index) {
    size_t start = 0;
    for (size_t line = 0; line < index; ++line) {
        const size_t feed = text.find('\n', start);
        if (feed == std::string::npos)
            return "";
        start = feed + 1;
    }
    return text.substr(start, text.find('\n', start) - start);
}

std::string LastLine(const std::string& text) {
    const size_t feed = text.rfind('\n');
    return feed == std::string::npos ? text : text.substr(feed + 1);
}

// The value of a JSON text, or nothing when the text is not JSON.
std::optional<TJson> ParseJson(const std::string& text) {
    TJson value = TJsonText::Parse(text);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

// Scalars read as text: strings as they are, numbers and Booleans as written in JSON, null as
// an empty text. Objects and arrays do not.
std::optional<std::string> ScalarText(const TJson& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_null())
        return std::string();
    if (value.is_boolean() || value.is_number())
        return value.dump();
    return std::nullopt;
}

std::optional<std::string> MemberText(const TJson& value, const std::string& name) {
    if (!value.is_object())
        return std::nullopt;
    const auto member = value.find(name);
    if (member == value.end())
        return std::nullopt;
    return ScalarText(*member);
}

std::string UpdateVersionText() {
    const int seconds = gUpdateSeconds.load();
    if (seconds <= 0)
        return "";
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

bool IsNullSentinel(const TJson& value) {
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        return value.get<int64_t>() == kNullSentinel;
    }
    return value.is_string() && value.get_ref<const std::string&>() == kNullSentinelText;
}

// Done on the values and not on the assembled text: replacing the digits in the text would
// also change strings that merely contain them ("ab-987654321") and longer numbers such as
// -9876543210.
void ReplaceNullSentinels(TJson& value) {
    if (IsNullSentinel(value)) {
        value = nullptr;
        return;
    }
    if (value.is_structured()) {
        for (TJson& item : value) ReplaceNullSentinels(item);
    }
}

// The closing every envelope shares.
TJson Close(TJson envelope) {
    const std::string updateVersion = UpdateVersionText();
    if (!updateVersion.empty())
        envelope["updateVersion"] = updateVersion;
    ReplaceNullSentinels(envelope);
    return envelope;
}

void LogAssemblyFailure(const TJson& assembledSoFar, const std::exception& error) {
    // The envelope may hold a text that is no valid UTF-8 (that can be the very failure);
    // the log must not fail on it again.
    const std::string soFar = assembledSoFar.dump(-1, ' ', false, TJson::error_handler_t::replace);
    TLibFunctions::PrintLogs(Tlogs{" TReturnDefault.getReturn ", soFar, error.what()}, true);
}

// The first rule that matches wins; the markers are compared with the text upper-cased.
std::string Translated(const std::string& AError) {
    const std::string upper = TAscii::Upper(AError);
    const std::string upperFirstLine = LineOf(upper, 0);

    // Messages raised on purpose by the database: "EXCEPT_MSG_ERRO" and one separator
    // character precede the text for the user.
    const std::string marker = "EXCEPT_MSG_ERRO";
    if (const size_t pos = upper.find(marker); pos != std::string::npos) {
        const size_t start = pos + marker.size() + 1;
        return start < AError.size() ? AError.substr(start) : "";
    }
    // Firebird user exceptions put their message on the second line.
    if (TAscii::Contains(upperFirstLine, "EXCEPTION "))
        return LineOf(AError, 1);
    if (upperFirstLine == "ERROR WRITING DATA TO THE CONNECTION.") {
        return "Foi detectado um erro de conexão com o Banco de Dados, verifique as "
               "configurações de rede!";
    }
    if (TAscii::Contains(upper, "IS NOT A VALID FLOATING POINT"))
        return "Valor digitado inválido!";
    if (TAscii::Contains(upper, "IS NOT A VALID TIME"))
        return "Hora Inválida!";
    if (TAscii::Contains(upper, "IS NOT A VALID DATE")) {
        return "Data Inválida, para cancelar pressione ESC.";
    }
    if (TAscii::Contains(upper, "USE ESCAPE KEY TO ABANDON CHANGES")) {
        return "Preencha corretamente ou pressione <ESC>!";
    }
    if (TAscii::Contains(upper, "VIOLATION OF PRIMARY OR UNIQUE KEY")) {
        return "Esse registro não pode ser salvo/alterado, pois existem duplicidades de chave.";
    }
    if (TAscii::Contains(upper, "VIOLATION OF FOREIGN KEY")) {
        return "Esse registro não pode ser excluído porque existem outros registros "
               "dependentes.";
    }
    // A text longer than its column: Firebird gives the column's length, not its name.
    if (TAscii::Contains(upper, "STRING RIGHT TRUNCATION")) {
        const std::string marker = "EXPECTED LENGTH ";
        std::string limit;
        if (const size_t at = upper.find(marker); at != std::string::npos)
            for (size_t i = at + marker.size(); i < upper.size() && upper[i] >= '0' && upper[i] <= '9'; ++i)
                limit.push_back(upper[i]);
        return limit.empty()
                   ? "Um texto informado excede o tamanho permitido do seu campo."
                   : "Um texto informado excede o tamanho permitido: o limite é de " + limit +
                         " caracteres.";
    }
    // Firebird names the unknown token on the last line of its message.
    if (TAscii::Contains(upper, "TOKEN UNKNOWN")) {
        return "Conteúdo desconhecido: '" + LastLine(AError) + "'.";
    }
    if (TAscii::Contains(upper, "THERE IS NO DEFAULT PRINTER CURRENTLY SELECTED")) {
        return "Impressora selecionada não é valida ou não está Ativa!";
    }
    // Only ASCII letters are upper-cased, so the lower-case ó spelling arrives unchanged.
    if (upper == "FALHA CATASTRóFICA" || upper == "FALHA CATASTRÓFICA") {
        return "Não foi possível realizar esta operação. Houve um erro na conexão com o Banco "
               "de Dados. Feche o sistema e tente novamente. Se o problema persistir, contate "
               "o suporte técnico.";
    }
    if (TAscii::Contains(upper, "LOCK TIME-OUT ON WAIT TRANSACTION")) {
        return "Para efetuar a restauração do Backup é necessário que todos os usuários saiam "
               "do sistema.";
    }
    return AError;
}

// The text form: the error goes to the user translated, and also kept as it came.
void AddTranslatedError(TJson& envelope, const std::string& error) {
    if (IsBlank(error)) {
        envelope["error"] = error;
        return;
    }
    const std::string translated = Translated(error);
    // An error may itself be a JSON answer of another layer; its own message is the one for
    // the user.
    if (const std::optional<TJson> parsed = ParseJson(translated)) {
        if (const auto message = MemberText(*parsed, "message"))
            envelope["message"] = *message;
    } else {
        envelope["message"] = translated;
    }
    envelope["error"] = translated;
    envelope["errorOriginal"] = error;
}

TJson DataFromText(const std::string& data) {
    if (std::optional<TJson> parsed = ParseJson(data))
        return std::move(*parsed);
    return Translated(data);
}

// A scalar "paginacao" is a leftover of the caller's own paging; an object or array under that
// name is real content and stays.
void DropScalarPaginacao(TJson& data) {
    try {
        if (!data.is_object())
            return;
        const auto member = data.find("paginacao");
        if (member != data.end() && ScalarText(*member))
            data.erase(member);
    } catch (const std::exception& error) {
        TLibFunctions::PrintLogs(
            Tlogs{"[TReturnDefault.getReturn(AStatus: Boolean; data: TJSONValue; AError: "
                  "string): TJSONValue]",
                  error.what()},
            Settings().ShowLogs);
    }
}

TJson PagingWithNumbers(const TKvpaginate& paging) {
    TJson block = TJson::object();
    block["total"] = paging.Ftotal;
    block["totalReg"] = paging.FtotalReg;
    block["page"] = paging.Fpage;
    return block;
}

// Model lists were answered with texts here; the clients read them so.
TJson PagingWithTexts(const TKvpaginate& paging) {
    TJson block = TJson::object();
    block["total"] = std::to_string(paging.Ftotal);
    block["page"] = std::to_string(paging.Fpage);
    block["totalReg"] = std::to_string(paging.FtotalReg);
    return block;
}

TJson MarshalledData(const IJsonMarshal& data, TRequestRef request) {
    TJson json = data.Marshal();
    if (!json.is_object())
        throw std::runtime_error("os dados serializados não formam um objeto JSON");
    // A list carries a paging member of its own; the request's values replace it.
    json.erase("paginacao");
    const TKvpaginate paging = GetPaginate(request);
    if (paging.Fpaginate)
        json["paginacao"] = PagingWithTexts(paging);
    return json;
}

// Another service's plain-text answer becomes a JSON string, so that it can be read like its
// JSON answers. Escaped quotes in it are kept as escapes.
std::string QuotedWhenPlainText(std::string text) {
    if (TAscii::Contains(text, "{") || TAscii::Contains(text, "["))
        return text;
    std::optional<std::string> withEscapes;
    if (TAscii::Contains(text, "\\\"")) {
        withEscapes = text;
        text = ReplaceAll(text, "\\\"", "");
    }
    if (TAscii::Contains(text, "\""))
        return text;
    return "\"" + withEscapes.value_or(text) + "\"";
}

std::optional<std::string> OwnMessage(const TJson& value) {
    for (const char* name : {"message", "mensage", "mensagem"}) {
        if (auto message = MemberText(value, name))
            return message;
    }
    return std::nullopt;
}

std::optional<std::string> FirstErrorMessage(const TJson& value) {
    if (!value.is_object())
        return std::nullopt;
    for (const char* name : {"error", "erros"}) {
        const auto list = value.find(name);
        if (list == value.end() || !list->is_array() || list->empty())
            continue;
        if (auto message = OwnMessage(list->front()))
            return message;
    }
    return std::nullopt;
}

TJson MessageOfAnswer(const TJson& answer, const std::string& rawAnswer) {
    if (auto message = FirstErrorMessage(answer))
        return *message;
    if (auto message = OwnMessage(answer))
        return *message;
    if (TAscii::ContainsNoCase(rawAnswer, "Not Found")) {
        const auto path = MemberText(answer, "path");
        return path ? "URL não encontrada: " + *path : std::string("URL não encontrada.");
    }
    if (TAscii::Contains(rawAnswer, "No message available")) {
        return "Ocorreu um erro ao processar sua solicitação.";
    }
    return answer;
}

std::string WithoutJsonPunctuation(std::string text) {
    const std::string_view punctuation = "[]{}\"";
    std::erase_if(text, [&](char c) { return punctuation.find(c) != std::string_view::npos; });
    return text;
}

}  // namespace
}  // namespace Envelope

namespace Envelope {
namespace {

// Every envelope starts with "status", is filled by its overload and closed alike; a failure
// on the way is logged with what was assembled so far, and nothing is returned.
template <typename TFill>
std::optional<TJson> Assemble(bool AStatus, TFill fill) {
    TJson envelope = TJson::object();
    try {
        envelope["status"] = AStatus;
        fill(envelope);
        return Close(std::move(envelope));
    } catch (const std::exception& error) {
        LogAssemblyFailure(envelope, error);
        return std::nullopt;
    }
}

}  // namespace
}  // namespace Envelope

std::optional<TJson> TReturnDefault::getReturn(bool AStatus, const std::string& data,
                                               const std::string& AError) {
    return Envelope::Assemble(AStatus, [&](TJson& envelope) {
        if (!AStatus)
            Envelope::AddTranslatedError(envelope, AError);
        if (!Envelope::IsBlank(data))
            envelope["data"] = Envelope::DataFromText(data);
    });
}

std::optional<TJson> TReturnDefault::getReturn(TRequestRef ARequisaoHashCode, bool AStatus,
                                               std::optional<TJson> data,
                                               const std::string& AError) {
    return Envelope::Assemble(AStatus, [&](TJson& envelope) {
        if (!AStatus)
            envelope["error"] = AError;
        if (data)
            Envelope::DropScalarPaginacao(*data);
        envelope["data"] = data ? std::move(*data) : TJson::object();
        const TKvpaginate paging = GetPaginate(ARequisaoHashCode);
        if (paging.Fpaginate)
            envelope["paginacao"] = Envelope::PagingWithNumbers(paging);
    });
}

std::optional<TJson> TReturnDefault::getReturn(TRequestRef ARequisaoHashCode, bool AStatus,
                                               const IJsonMarshal* data,
                                               const std::string& AError) {
    return Envelope::Assemble(AStatus, [&](TJson& envelope) {
        if (!AStatus)
            envelope["error"] = AError;
        envelope["data"] =
            data ? Envelope::MarshalledData(*data, ARequisaoHashCode) : TJson::object();
    });
}

std::optional<TJson> TReturnDefault::GetRetorno(bool AStatus, const std::string& AJson,
                                                const IJsonMarshal* AData) {
    try {
        const std::string text =
            AData ? AData->Marshal().dump() : Envelope::QuotedWhenPlainText(AJson);
        const std::optional<TJson> answer = Envelope::ParseJson(text);
        TJson result = TJson::object();
        result["status"] = AStatus;
        result["message"] = answer ? Envelope::MessageOfAnswer(*answer, AJson)
                                   : TJson(Envelope::WithoutJsonPunctuation(AJson));
        return result;
    } catch (const std::exception& error) {
        TLibFunctions::PrintLogs(Tlogs{"[TReturnDefault.GetRetorno]", "", error.what()}, true);
        return std::nullopt;
    }
}

std::string TReturnDefault::TranslateError(const std::string& AError) {
    return Envelope::Translated(AError);
}

void TReturnDefault::SetUpdateTime(int hours, int minutes, int seconds) {
    const bool isTimeOfDay =
        hours >= 0 && hours < 24 && minutes >= 0 && minutes < 60 && seconds >= 0 && seconds < 60;
    if (!isTimeOfDay)
        return;
    Envelope::gUpdateSeconds.store(hours * 3600 + minutes * 60 + seconds);
}

void TReturnDefault::ClearUpdateTime() {
    Envelope::gUpdateSeconds.store(0);
}
