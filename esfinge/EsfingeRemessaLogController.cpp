/*
 * Turns the raw text of a failed e-Sfinge send into error entries for the caller and one log row.
 * Messages are collected from several places of the answer, filling the returned entries and the
 * model's message side by side; the model then goes to the DAO's doSaveLog on the caller's
 * connection. Parsing, reading and saving share one try block, so a failure there is printed and
 * the entries are still returned. The small JSON helpers match member names exactly, unlike those
 * of EsfingeJson.
 */
#include "esfinge/EsfingeRemessaLogController.hpp"

#include <stdexcept>

#include "esfinge/EsfingeRetorno.hpp"
#include "framework/Ascii.hpp"
#include "framework/Logs.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvDadosCompetencia.hpp"

template class TBaseController<TEsfingeRemessaLogControllerClass, TEsfingeRemessaLogArrayListClass,
                               TEsfingeRemessaLogModelClass, TEsfingeRemessaLogDAOClass>;

namespace EsfingeRemessaLogDetail {

// A nested member "a.b" of AObject, as text; nullopt when absent.
std::optional<std::string> Nested(const TJson& AObject, const std::string& AFirst,
                                  const std::string& ASecond) {
    const auto first = AObject.find(AFirst);
    if (first == AObject.end() || !first->is_object())
        return std::nullopt;
    const auto second = first->find(ASecond);
    if (second == first->end())
        return std::nullopt;
    // A string is taken without its quotes; another value keeps its JSON form, so the number 411
    // gives "411".
    return second->is_string() ? second->get<std::string>() : second->dump();
}

// Asked before AsText where an unusable member must add no entry, since AsText alone gives an
// empty text for it. Booleans, nulls, arrays and objects do not count as text.
bool IsText(const TJson& AObject, const std::string& AName) {
    const auto it = AObject.find(AName);
    return it != AObject.end() && (it->is_string() || it->is_number());
}

std::string AsText(const TJson& AObject, const std::string& AName) {
    const auto it = AObject.find(AName);
    if (it == AObject.end())
        return {};
    return it->is_string() ? it->get<std::string>() : it->is_number() ? it->dump() : "";
}

}  // namespace EsfingeRemessaLogDetail

TReturnError TEsfingeRemessaLogControllerClass::getErroRemessaLog(
    int AId, const std::string& AChaveRegistro, const std::string& AEvento,
    const std::string& AErro, IConnection& AConnection, TRequestRef AReq) {
    using namespace EsfingeRemessaLogDetail;
    TReturnError result = TReturnError::New();
    // Seeds the list with the raw text before anything can throw, so the caller has an entry even
    // when the answer is not JSON.
    result.add(nullptr, AEvento, AErro);
    try {
        const TJson parsed = TJsonText::Parse(AErro);
        const bool parses = !parsed.is_discarded();
        // Valid JSON of another kind, such as [1], jumps to the handler: the raw text stays the
        // entry and no row is saved. Text that is not JSON at all carries on and is logged, with
        // an empty message.
        if (parses && !parsed.is_object())
            throw std::runtime_error("A resposta do e-Sfinge não é um objeto JSON");
        auto model = std::make_shared<TEsfingeRemessaLogModelClass>();
        std::string online;
        if (parses) {
            // Drops the raw text only now that the answer is known to be an object whose own
            // messages can replace it.
            result = TReturnError::New();
            // Adds one text to the returned entries and, unless AInMessage is false, to the logged
            // message, where "\r" ends each text.
            const auto entry = [&](const std::string& AText, bool AInMessage = true) {
                result.add(nullptr, AEvento, AText);
                if (AInMessage)
                    model->Fmensagem += AText + "\r";
            };
            for (const char* name : {"mensagem", "error"})
                if (IsText(parsed, name))
                    entry(AsText(parsed, name));
            online = AsText(parsed, "idRemessaOnline");
            for (const char* list : {"mensagenValidacaoCampos", "erros"}) {
                const auto items = parsed.find(list);
                if (items == parsed.end() || !items->is_array())
                    continue;
                for (const TJson& item : *items) {
                    if (!item.is_object())
                        continue;
                    online = AsText(item, "idRemessaOnline");
                    entry(AsText(item, "mensagem"));
                    // Only items of "erros" are searched for the accounting details below.
                    if (std::string(list) != "erros")
                        continue;
                    const std::pair<const char*, const char*> nested[] = {
                        {"codigoContaContabil", "Conta Contábil: "},
                        {"codigoEspecificacaoReceita", "Receita: "},
                        {"historicoLancamento", "Histórico: "}};
                    // The caller's entry carries the label while the logged message gets the bare
                    // value: "Receita: 4111" against "4111".
                    for (const auto& [member, prefix] : nested)
                        if (const auto value = Nested(item, "objetoErro", member)) {
                            result.add(nullptr, AEvento, prefix + *value);
                            model->Fmensagem += *value + "\r";
                        }
                }
            }
            const auto restrictions = parsed.find("objetoErro");
            if (restrictions != parsed.end() && restrictions->is_array()) {
                // Long lists get a leading count that goes to the caller alone, not into the
                // logged message.
                if (restrictions->size() > 50 && IsText(parsed, "mensagem"))
                    entry("Existem " + std::to_string(restrictions->size()) + " \"" +
                              AsText(parsed, "mensagem") + "\"",
                          false);
                size_t walked = 0;
                for (const TJson& item : *restrictions) {
                    // Stops at the 52nd item. With 60 restrictions the caller gets the count line
                    // and the first 51 texts; the full answer is still kept in Fresponse_content.
                    if (++walked > 51)
                        break;
                    std::string text;
                    if (item.is_object()) {
                        if (item.contains("descricaoRestricao"))
                            text += AsText(item, "descricaoRestricao") + "\r";
                        if (item.contains("complementoMensagem"))
                            text += AsText(item, "complementoMensagem") + "\r";
                    }
                    model->Fmensagem += text;
                    result.add(nullptr, AEvento, text);
                }
            }
        }
        const auto number = TStrictNumber::ToInt64(TAscii::Trim(online));
        // A missing or non-numeric remittance number is logged as 0, not as kNullInt, which
        // doSaveLog would treat as no value.
        model->Fid_remessa_online = number ? static_cast<int>(*number) : 0;
        model->Fid_registro = AId;
        model->Fidentificador = TAscii::Trim(AChaveRegistro);
        model->Fevento = TAscii::Trim(AEvento);
        model->Fresponse_content = AErro;
        TKvDadosCompetencia context = ContextOf(AReq);
        model->Fusuario = context.idusuario;
        // Runs last, once the model is complete. If the insert raises, the handler below prints it
        // and the entries already built are unaffected.
        TEsfingeRemessaLogDAOClass(model, AConnection, AReq).doSaveLog();
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(
            Tlogs{"[TEsfingeRemessaLogControllerClass.getErroRemessaLog]", e.what()},
            Settings().ShowLogs);
    }
    return result;
}
