#include "esfinge/RegistrosContabeisMunicipaisDTOController.hpp"

#include <stdexcept>

#include "esfinge/EsfingeConfigController.hpp"
#include "framework/Ascii.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"

namespace LncCalls {

constexpr int kLongTimeOut = 3600000;  // the part and the cancellation wait up to an hour

void LogLine(const std::string& ATag, const std::string& AText) {
    TLibFunctions::PrintLogs(Tlogs{ATag, AText}, Settings().ShowLogs);
}

// Whether a refusal's text is a JSON object whose "mensagem" names one of AWords (ASCII words,
// letter case ignored).
bool MessageNames(const TJson& ARefusal, std::initializer_list<const char*> AWords) {
    const auto message = ARefusal.is_object() ? ARefusal.find("mensagem") : ARefusal.end();
    if (!ARefusal.is_object() || message == ARefusal.end() || !message->is_string())
        return false;
    const std::string text = TAscii::Lower(message->get<std::string>());
    for (const char* word : AWords)
        if (text.find(TAscii::Lower(word)) != std::string::npos)
            return true;
    return false;
}

TJson Refusal(const std::exception& AError) {
    return TJson::parse(AError.what(), nullptr, false);
}

TRecSendRequest Call(TTipoRequisicao AMethod, const std::string& AEndPoint, bool AWithSlash) {
    TRecSendRequest request = TRecSendRequest::New();
    request.TipoRequisicao = AMethod;
    request.EndPoint = AEndPoint;
    request.TerminarComBarra = AWithSlash;
    return request;
}

}  // namespace LncCalls

const TEsfingeDtoTable<TAplicacoesFinanceirasModelClass>& TAplicacoesFinanceirasModelClass::Fields() {
    using T = TAplicacoesFinanceirasModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        String("codigoContaContabil", &T::FcodigoContaContabil),
        String("contaCorrenteContabil", &T::FcontaCorrenteContabil),
        String("valorAplicado", &T::FvalorAplicado),
        String("valorRendimento", &T::FvalorRendimento),
        String("valorResgatado", &T::FvalorResgatado)};
    return table;
}

const TEsfingeDtoTable<TConciliacoesBancariasModelClass>& TConciliacoesBancariasModelClass::Fields() {
    using T = TConciliacoesBancariasModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        Integer("codigoAgencia", &T::FcodigoAgencia),
        Integer("codigoBanco", &T::FcodigoBanco),
        Integer("codigoConta", &T::FcodigoConta),
        String("dataOperacao", &T::FdataOperacao),
        String("dataRegularizacao", &T::FdataRegularizacao),
        String("descricaoOperacao", &T::FdescricaoOperacao),
        String("numeroDocumento", &T::FnumeroDocumento),
        Integer("numeroSequencial", &T::FnumeroSequencial),
        Integer("tipoDocumentoConciliacao", &T::FtipoDocumentoConciliacao),
        Integer("tipoOperacao", &T::FtipoOperacao),
        String("valorOperacao", &T::FvalorOperacao)};
    return table;
}

const TEsfingeDtoTable<TContasBancariasModelClass>& TContasBancariasModelClass::Fields() {
    using T = TContasBancariasModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        Integer("codigoAgencia", &T::FcodigoAgencia), Integer("codigoBanco", &T::FcodigoBanco),
        String("codigoConta", &T::FcodigoConta), String("nomeConta", &T::FnomeConta)};
    return table;
}

const TEsfingeDtoTable<TDividasModelClass>& TDividasModelClass::Fields() {
    using T = TDividasModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        DateText("dataContrato", &T::FdataContrato, false),
        DateText("dataLeiAutorizativa", &T::FdataLeiAutorizativa, false),
        String("descricaoEmenta", &T::FdescricaoEmenta),
        List("documentos", &T::FdocumentosArray),
        String("numeroCnpjContratado", &T::FnumeroCnpjContratado),
        String("numeroContrato", &T::FnumeroContrato),
        String("numeroLeiAutorizativa", &T::FnumeroLeiAutorizativa),
        Integer("tipoDivida", &T::FtipoDivida),
        String("valorAutorizado", &T::FvalorAutorizado),
        String("valorContratado", &T::FvalorContratado)};
    return table;
}

const TEsfingeDtoTable<TLancamentosContabeisModelClass>& TLancamentosContabeisModelClass::Fields() {
    using T = TLancamentosContabeisModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        String("atributoSuperavitFinanceiro", &T::FatributoSuperavitFinanceiro),
        String("codigoContaContabil", &T::FcodigoContaContabil),
        String("contaCorrenteContabil", &T::FcontaCorrenteContabil),
        DateText("dataLancamento", &T::FdataLancamento, false),
        String("historicoLancamento", &T::FhistoricoLancamento),
        String("indicativoEstornoLancamento", &T::FindicativoEstornoLancamento),
        String("numeroControle", &T::FnumeroControle),
        Integer("numeroSequencial", &T::FnumeroSequencial),
        Integer("tipoLancamento", &T::FtipoLancamento),
        Integer("tipoMovimentoContabil", &T::FtipoMovimentoContabil),
        String("valorLancamento", &T::FvalorLancamento)};
    return table;
}

const TEsfingeDtoTable<TSaldosBancariosModelClass>& TSaldosBancariosModelClass::Fields() {
    using T = TSaldosBancariosModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        Integer("codigoAgencia", &T::FcodigoAgencia), Integer("codigoBanco", &T::FcodigoBanco),
        Integer("codigoConta", &T::FcodigoConta), String("valorSaldo", &T::FvalorSaldo)};
    return table;
}

const TEsfingeDtoTable<TRegistrosContabeisMunicipaisModelClass>&
TRegistrosContabeisMunicipaisModelClass::Fields() {
    using T = TRegistrosContabeisMunicipaisModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        List("aplicacoesFinanceiras", &T::FaplicacoesFinanceirasArray),
        List("conciliacoesBancarias", &T::FconciliacoesBancariasArray),
        List("contasBancarias", &T::FcontasBancariasArray),
        List("dividas", &T::FdividasArray),
        List("lancamentosContabeis", &T::FlancamentosContabeisArray),
        List("saldosBancarios", &T::FsaldosBancariosArray)};
    return table;
}

const TEsfingeDtoTable<TFinalizarEnvioDTOModelClass>& TFinalizarEnvioDTOModelClass::Fields() {
    using T = TFinalizarEnvioDTOModelClass;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        String("chavePacote", &T::FchavePacote),
        Integer("quantidadeAplicacaoFinanceiraPU", &T::FquantidadeAplicacaoFinanceiraPU),
        Integer("quantidadeConciliacaoBancaria", &T::FquantidadeConciliacaoBancaria),
        Integer("quantidadeContaBancaria", &T::FquantidadeContaBancaria),
        Integer("quantidadeDivida", &T::FquantidadeDivida),
        Integer("quantidadeDocumentoDivida", &T::FquantidadeDocumentoDivida),
        Integer("quantidadeLancamentoContabilPU", &T::FquantidadeLancamentoContabilPU),
        Integer("quantidadeSaldosBancarios", &T::FquantidadeSaldosBancarios)};
    return table;
}

const TEsfingeDtoTable<TRegistrosContabeisMunicipaisDTOModelClass>&
TRegistrosContabeisMunicipaisDTOModelClass::Fields() {
    using T = TRegistrosContabeisMunicipaisDTOModelClass;
    static const TEsfingeDtoTable<T> table = {
        EsfingeDto::List("registrosContabeisMunicipais", &T::FregistosContabeisMunicipaisArray)};
    return table;
}

std::unique_ptr<TFinalizarEnvioDTOModelClass> TRegistrosContabeisMunicipaisDTOModelClass::Totalizar()
    const {
    auto totals = std::make_unique<TFinalizarEnvioDTOModelClass>();
    for (const auto& month : FregistosContabeisMunicipaisArray) {
        totals->FquantidadeAplicacaoFinanceiraPU += month->FaplicacoesFinanceirasArray.qtd();
        totals->FquantidadeConciliacaoBancaria += month->FconciliacoesBancariasArray.qtd();
        totals->FquantidadeContaBancaria += month->FcontasBancariasArray.qtd();
        totals->FquantidadeDivida += month->FdividasArray.qtd();
        for (const auto& debt : month->FdividasArray)
            totals->FquantidadeDocumentoDivida += debt->FdocumentosArray.qtd();
        totals->FquantidadeLancamentoContabilPU += month->FlancamentosContabeisArray.qtd();
        totals->FquantidadeSaldosBancarios += month->FsaldosBancariosArray.qtd();
    }
    return totals;
}

std::string TRegistrosContabeisMunicipaisDTOController::iniciarEnvio(
    TRequestRef ARequest, const TRegistrosContabeisMunicipaisDTOModelClass& AModel) {
    const TRecSendRequest request =
        LncCalls::Call(TTipoRequisicao::trGet,
             "/registroscontabeis/iniciarEnvio?anoMes=" + std::to_string(AModel.FanoMes), false);
    TJson answer;
    try {
        answer = TEsfingeConfigControllerClass::sendAnswer(ARequest, request);
    } catch (const std::exception& e) {
        // A package of the unit still open at the service: cancelled, so a new one can open.
        const TJson refusal = LncCalls::Refusal(e);
        const auto open = refusal.is_object() ? refusal.find("objetoErro") : refusal.end();
        if (!LncCalls::MessageNames(refusal, {"Existe", "remessa", "aberto"}) || open == refusal.end() ||
            !open->is_array() || open->empty())
            throw;
        const TJson& first = open->front();
        std::string key = first.is_string() ? first.get<std::string>() : first.dump();
        if (key.size() >= 2 && key.front() == '\'' && key.back() == '\'')
            key = key.substr(1, key.size() - 2);
        cancelarEnvioParcial(ARequest, key);
        return "";
    }
    const TJson* item = answer.is_array() ? (answer.empty() ? nullptr : &answer.front()) : &answer;
    if (item == nullptr || !item->is_object())
        return "";
    TFinalizarEnvioDTOModelClass opened;
    EsfingeDto::Bind(opened, *item);
    return opened.FchavePacote;
}

void TRegistrosContabeisMunicipaisDTOController::cancelarEnvioParcial(TRequestRef ARequest,
                                                                      const std::string& AKey) {
    TRecSendRequest request =
        LncCalls::Call(TTipoRequisicao::trPost, "/servicosGerais/cancelarEnvioParcial?chavePacote=" + AKey,
             false);
    request.TimeOut = LncCalls::kLongTimeOut;
    try {
        (void)TEsfingeConfigControllerClass::sendAnswer(ARequest, request);
    } catch (const std::exception& e) {
        LncCalls::LogLine("[TRegistrosContabeisMunicipaisDTOController.cancelarEnvioParcial]", e.what());
    }
}

TEsfingeRetornoList TRegistrosContabeisMunicipaisDTOController::Send(
    TRequestRef ARequest, TRegistrosContabeisMunicipaisDTOModelClass* AModel) {
    std::string key;
    try {
        if (!AModel)
            throw std::runtime_error("Dados invalidos.");
        for (auto& month : AModel->FregistosContabeisMunicipaisArray)
            for (auto& debt : month->FdividasArray)
                for (auto& document : debt->FdocumentosArray)
                    TEsfingePackSender::CompleteDocuments(*document);

        key = iniciarEnvio(ARequest, *AModel);
        if (TAscii::Trim(key).empty())
            key = iniciarEnvio(ARequest, *AModel);
        AModel->Fchave_pacote = key;
        if (TAscii::Trim(key).empty())
            throw std::runtime_error("Não foi possível obter a chave do Pacote.");

        auto totals = AModel->Totalizar();
        totals->FchavePacote = key;

        // The part: the array of months alone, every "/" (Base64 included) written "\/".
        std::string months = "[";
        for (const auto& month : AModel->FregistosContabeisMunicipaisArray) {
            if (months.size() > 1)
                months += ',';
            EsfingeDto::Serialise(*month, months);
        }
        months += ']';
        TRecSendRequest part = LncCalls::Call(
            TTipoRequisicao::trPost, "/registroscontabeis/enviarParcial?chavePacote=" + key, false);
        part.TimeOut = LncCalls::kLongTimeOut;
        part.Body = months;
        try {
            (void)TEsfingeConfigControllerClass::send(ARequest, part);
        } catch (const std::exception& e) {
            // The service refuses parts it has already taken by subject, package or unit: the
            // closing call still counts them.
            if (!LncCalls::MessageNames(LncCalls::Refusal(e), {"assunto", "parcial", "gestora"}))
                throw;
        }

        TRecSendRequest closing =
            LncCalls::Call(TTipoRequisicao::trPost, "/registroscontabeis/finalizarEnvio", true);
        closing.Body = EsfingeWire::PlainSlashes(EsfingeDto::Serialise(*totals));
        return TEsfingeConfigControllerClass::send(ARequest, closing);
    } catch (const std::exception& e) {
        if (!TAscii::Trim(key).empty())
            cancelarEnvioParcial(ARequest, key);
        LncCalls::LogLine("[TRegistrosContabeisMunicipaisDTOController.Send]", e.what());
        throw;
    }
}
