/*
 * Starts e-Sfinge jobs from a request and, inside the job, routes a type code to the function that
 * sends that kind of record. A job is either a single send or a batch over the list of pending
 * events, and both go through doSendByEvento and the table in Groups. In a batch, the request's
 * query is rewritten for each row, because that is how the senders learn which record to read. The
 * senders write to the same protocol row as the batch, so the batch has to write its own outcome
 * last.
 */
#include "esfinge/EsfingeListEventosController.hpp"

#include <stdexcept>

#include "esfinge/EsfingeExecucaoEmpenhoDTOController.hpp"
#include "esfinge/EsfingeExecucaoEstornoEmpenhoDTOController.hpp"
#include "esfinge/EsfingeExecucaoEstornoLiquidacaoDTOController.hpp"
#include "esfinge/EsfingeExecucaoEstornoPagamentoDTOController.hpp"
#include "esfinge/EsfingeExecucaoLiquidacaoDTOController.hpp"
#include "esfinge/EsfingeExecucaoPagamentoEmpenhoDTOController.hpp"
#include "esfinge/EsfingeCancelarPorCodigoRegistroInformacaoControllerClass.hpp"
#include "esfinge/EsfingeCorrecaoEmpenhoDTOController.hpp"
#include "esfinge/EsfingeExport.hpp"
#include "esfinge/EsfingeGestaoFiscalDTOController.hpp"
#include "esfinge/EsfingeLOAAlteracaoController.hpp"
#include "esfinge/EsfingeRegistrosContabeisMunicipaisController.hpp"
#include "framework/Ascii.hpp"
#include "framework/Logs.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "framework/TextHelpers.hpp"
#include "server/core/JobLauncher.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ProtocolRequest.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"
#include "server/core/RegisterResource.hpp"

// Pairs with the extern template declaration in the header: the base's members are instantiated
// here, and units that rely on that declaration link against them.
template class TBaseController<TEsfingeListEventosControllerClass,
                               TEsfingeListEventosArrayListClass, TEsfingeListEventosModelClass,
                               TEsfingeListEventosDAOClass>;

namespace EsfingeListEventosControllerDetail {

using TSender = TReturnError (*)(IConnection&, TRequestContent&, const std::string&);

// Exact chooses between equality and a substring test: "XLRF" is not taken by the "LRF" group, but
// "XEMP" is taken by the "EMP" one.
struct TGroup {
    std::vector<const char*> Codes;
    bool Exact;
    TSender Sender;
};

// The senders by type code, tested in this order; a group takes a code that contains one of
// its codes, or equals it for the exact ones.
const std::vector<TGroup>& Groups() {
    static const std::vector<TGroup> groups{
        {{"DEC", "AOC"}, false, &TEsfingeLOAAlteracaoController::doSendProtocolo},
        {{"EMP", "ERS"}, false, &TEsfingeExecucaoEmpenhoDTOController::doSendProtocolo},
        {{"LIQ", "LRS"}, false, &TEsfingeExecucaoLiquidacaoDTOController::doSendProtocolo},
        {{"OPS", "RPS"}, false, &TEsfingeExecucaoPagamentoEmpenhoDTOController::doSendProtocolo},
        {{"AOP", "ARP"}, false, &TEsfingeExecucaoEstornoPagamentoDTOController::doSendProtocolo},
        {{"ANL", "ALQ", "ARL"}, false,
         &TEsfingeExecucaoEstornoLiquidacaoDTOController::doSendProtocolo},
        {{"ANE", "ARE"}, false, &TEsfingeExecucaoEstornoEmpenhoDTOController::doSendProtocolo},
        {{"LRF"}, true, &TEsfingeGestaoFiscalDTOController::doSendProtocolo},
        {{"LNC"}, true, &TEsfingeRegistrosContabeisMunicipaisController::doSendProtocolo},
        {{"CAR", "CAN"}, false,
         &TEsfingeCancelarPorCodigoRegistroInformacaoControllerClass::doSendProtocolo},
        {{"COR"}, true, &TEsfingeCorrecaoEmpenhoDTOController::doSendProtocolo},
    };
    return groups;
}

// Matching against the table is case-sensitive, so codes are brought to its form first: " emp "
// becomes "EMP".
std::string Normalised(const std::string& ACode) {
    return TAscii::Upper(TAscii::Trim(ACode));
}

bool Contains(const std::string& ACode, std::initializer_list<const char*> AList) {
    for (const char* item : AList)
        if (ACode.find(item) != std::string::npos)
            return true;
    return false;
}

void Save(TRequestContent& ARequest, TTblProtocoloRequisicoes& AProtocol) {
    TProtocolRequestController::UpdateProtocol(ARequest, AProtocol, nullptr, TtypeProcesso::tpInfo,
                                               TtypeMessage::tmPrivate, true);
}

// Changes the caller's copy as well as the stored row, replacing the previous content whole rather
// than merging into it.
void Write(TRequestContent& ARequest, TTblProtocoloRequisicoes& AProtocol, int AStatus,
           TJson AContent) {
    AProtocol.Fstatus = AStatus;
    AProtocol.Fresponse_content = AContent.dump();
    Save(ARequest, AProtocol);
}

// 7 gives "00007"; a number of five digits or more is left whole, never cut.
std::string Padded(int ACounter) {
    std::string text = std::to_string(ACounter);
    return text.size() >= 5 ? text : std::string(5 - text.size(), '0') + text;
}

}  // namespace EsfingeListEventosControllerDetail

void TEsfingeListEventosControllerClass::Registry() {
    // This Registry hides the base's static one, so the base has to be called explicitly or what
    // it registers is lost.
    TBaseController::Registry();
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, GetRootURL() + "/enviar/:codigoUG", &TEsfingeListEventosControllerClass::doSend},
    });
}

std::string TEsfingeListEventosControllerClass::TypeCodeOf(const std::string& ATipo) {
    const std::string trimmed = TAscii::Trim(ATipo);
    const auto number = TStrictNumber::ToInt64(trimmed);
    // A text that is no number counts as 0, so "EMP" gives "AOC" and not itself. " 7 " gives "7",
    // which no group takes, so that job ends as failed.
    const int64_t tipo = number.value_or(0);
    switch (tipo) {
        case 0: return "AOC";
        case 1:
        case 2: return "EXE";
        case 3: return "LNC";
        case 4: return "CAR";
        default: return trimmed;
    }
}

std::shared_ptr<TTblProtocoloRequisicoes> TEsfingeListEventosControllerClass::doSendCallBack(
    THorseRequest& req) {
    // A request without "tipo" is treated like an empty one and therefore starts the "AOC" batch.
    const auto it = req.Query.find("tipo");
    return TEsfingeExport::LaunchJob(req,
                                     TypeCodeOf(it == req.Query.end() ? std::string() : it->second));
}

void TEsfingeListEventosControllerClass::doSend(THorseRequest& Req, THorseResponse& Res) {
    try {
        // The 200 says that the job was started, not that anything was sent; the outcome is read
        // later from the protocol. A refused launch, such as for an entity with sending switched
        // off, lands in the catch.
        auto protocol = doSendCallBack(Req);
        Res.Status(200).Send(TReturnDefault::getReturn(Req, true, protocol.get(), ""));
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TEsfingeListEventosControllerClass.doSend]", e.what()},
                                 Settings().ShowLogs);
        Res.Status(400).Send(TReturnDefault::getReturn(
            false, "Não foi possível enviar os eventos para o e-Sfinge ", e.what()));
    }
}

bool TEsfingeListEventosControllerClass::doSendByEvento(IConnection& Aconnection,
                                                        TRequestContent& ARequest,
                                                        const std::string& AidProtocol,
                                                        const std::string& AEventoAbrev,
                                                        TReturnError& AResult) {
    using namespace EsfingeListEventosControllerDetail;
    const std::string code = Normalised(AEventoAbrev);
    bool sent = false;
    // The loop does not stop at the first match. A three-letter code fits one group at most, but a
    // longer one such as "CANE" contains both "ANE" and "CAN": both senders would run and AResult
    // would keep the later result.
    for (const TGroup& group : Groups()) {
        bool takes = false;
        for (const char* item : group.Codes)
            takes = takes || (group.Exact ? code == item : code.find(item) != std::string::npos);
        if (!takes)
            continue;
        // Means that the code was recognised, not that the send worked. It is set before the call
        // so that a sender that throws is not also reported as an unknown type.
        sent = true;
        try {
            AResult = group.Sender(Aconnection, ARequest, AidProtocol);
        } catch (const std::exception& e) {
            // A sender that cannot send at all: the record failed, the job goes on.
            AResult = TReturnError::New();
            AResult.add(nullptr, code, e.what());
            AResult.status = false;
            // Read again by id, because the sender may have saved the row before it threw. If the
            // row is gone, AResult alone carries the failure.
            if (auto protocol = TProtocolRequestController::GetProtocol(AidProtocol, nullptr))
                Write(ARequest, *protocol, kProtocolFailed,
                      TJson{{"mensagem", e.what()}, {"erros", AResult.Ferror}});
        }
    }
    return sent;
}

TReturnError TEsfingeListEventosControllerClass::doSendProtocolo(IConnection& Aconnection,
                                                                 TRequestContent& ARequest,
                                                                 const std::string& AidProtocol,
                                                                 const std::string& AEventoAbrev) {
    using namespace EsfingeListEventosControllerDetail;
    // Starts as failed, so the path for an unrecognised code can return it unchanged.
    TReturnError result = TReturnError::New();
    result.status = false;
    auto protocol = TProtocolRequestController::GetProtocol(AidProtocol, nullptr);
    if (!protocol)
        throw std::runtime_error("Protocolo não localizado");
    protocol->Fstatus = kProtocolRunning;
    const std::string code = Normalised(AEventoAbrev);

    // "AOC" is both a batch type and a code in the table: as a job type it walks the pending list,
    // while as a row's code it sends one decree group. "DEC" reaches the same sender directly,
    // without the list.
    if (!Contains(code, {"EXE", "AOC", "CAR"})) {
        if (!doSendByEvento(Aconnection, ARequest, AidProtocol, AEventoAbrev, result)) {
            Write(ARequest, *protocol, kProtocolFailed,
                  TJson{{"mensagem", "Tipo de envio não reconhecido: " + AEventoAbrev}});
            return result;
        }
        // A failed send keeps the 4 its sender wrote.
        if (code == "LNC" && result.status) {
            // The row is fetched again because the copy loaded above predates the send, and saving
            // that copy would put old values over what the sender wrote.
            auto ended = TProtocolRequestController::GetProtocol(AidProtocol, nullptr);
            if (ended)
                Write(ARequest, *ended, kProtocolFinished,
                      TJson{{"mensagem", "Processo finalizado"}});
        }
        return result;
    }

    TEsfingeListEventosDAOClass dao(nullptr, Aconnection, ARequest);
    // 4 is the "tipo" that TypeCodeOf maps to "CAR", so this batch lists that kind alone.
    auto rows = code == "CAR" ? dao.getListEventos(ARequest, {{"tipo", "4"}})
                              : dao.getListEventos(ARequest);
    // A reference into rows, which must stay alive until the loop is done.
    TClientDataSet& list = rows->DataSet();
    if (list.IsEmpty()) {
        Write(ARequest, *protocol, kProtocolFinished, TJson{{"mensagem", "Processo finalizado"}});
        return result;
    }
    // Cleared after the list is read, since getListEventos is given this request, and before the
    // loop, so that the launch's own parameters do not reach the senders.
    ARequest.query.clear();
    TJson failures = TJson::array();
    bool allSent = true;
    int counter = 1;
    for (list.First(); !list.Eof(); list.Next()) {
        const int count = static_cast<int>(list.ValueByName("QTD_EVENTOS").AsInteger());
        // Overwrites the outcome the previous record's sender left in the row, so the protocol
        // shows progress as running until the batch ends.
        Write(ARequest, *protocol, kProtocolRunning,
              TJson{{"mensagem", "Registro: [" + Padded(counter) + "] - Evento/Registros: [" +
                                     TAscii::Trim(list.ValueByName("EVENTOS").AsString()) + "/" +
                                     std::to_string(count) + "]"}});
        const std::string abrev = list.ValueByName("EVENTO_ABREV").AsString();
        // For "AOC" rows this is the decree group, which the alteration sender expects as
        // "ndecreto2"; for other kinds it is passed as "id".
        const std::string id = list.ValueByName("ID_EVENTO").AsString();
        if (abrev != "AOC")
            ARequest.query["id"] = id;
        else
            ARequest.query["ndecreto2"] = id;
        ARequest.query["empano"] = list.ValueByName("EMP_ANO").AsString();
        TReturnError one = TReturnError::New();
        // doSendByEvento leaves the result untouched when no group takes the code, so it must
        // start as failed for such a row to count as one.
        one.status = false;
        if (!doSendByEvento(Aconnection, ARequest, AidProtocol, abrev, one))
            one.add(nullptr, abrev, "Tipo de envio não reconhecido: " + abrev);
        // A failed record does not end the batch: its errors are gathered and the next row is
        // sent.
        if (!one.status) {
            allSent = false;
            for (const TJson& entry : one.Ferror) failures.push_back(entry);
        }
        // Numbering restarts once a kind's count is reached. Rows with counts 2, 2, 3, 3, 3 are
        // shown as 1, 2, 1, 2, 3, which relies on rows of one kind being adjacent.
        counter = counter == count ? 1 : counter + 1;
    }
    // The batch's outcome is that of all its records, not of the last one.
    if (allSent) {
        // Has to come after the last sender, whose own text and state would otherwise remain as
        // the batch's outcome.
        Write(ARequest, *protocol, kProtocolFinished, TJson{{"mensagem", "Processo finalizado"}});
        result = TReturnError::New();
    } else {
        Write(ARequest, *protocol, kProtocolFailed,
              TJson{{"mensagem", "Processo finalizado"}, {"erros", failures}});
        result = TReturnError::New();
        // The caller gets the same error list that was stored in the protocol, covering the failed
        // records together.
        result.Ferror = failures;
        result.status = false;
    }
    return result;
}
