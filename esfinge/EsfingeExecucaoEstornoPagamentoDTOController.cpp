/*
 * Exports the annulment of a payment to e-Sfinge under the type code AOP. Read loads the annulment
 * through TConPagamentoAnulDAO and returns the JSON body with the keys of its row;
 * TEsfingeExport::Job posts that body and, when the service gives back a remittance, calls Stamp
 * with the same record. Shape() ties these functions to the route, the endpoint and the messages.
 * The synchronous Send uses the same shape but neither reads nor stamps a row.
 */
#include "esfinge/EsfingeExecucaoEstornoPagamentoDTOController.hpp"

#include <stdexcept>

#include "domain/payments/ConPagamentoAnulDAO.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/StatusProtocol.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace EsfingeExecucaoEstornoPagamentoDTOControllerDetail {

using namespace EsfingeExportValues;

TEsfingeExportRecord Read(IConnection& AConnection, TRequestContent& ARequest) {
    auto rows = TConPagamentoAnulDAO(AConnection).getEstornoPagamentoDTO(ARequest);
    // A missing dataset and an empty one are treated alike. The exception leaves Read before any
    // post, and RunJob turns it into the failed protocol.
    if (!rows || rows->DataSet().IsEmpty())
        throw std::runtime_error("Anulação do pagamento não encontrada");
    TClientDataSet& r = rows->DataSet();
    r.First();
    TEsfingeExportRecord record;
    // Integer gives a JSON null for an empty column while Text gives an empty string, so the key
    // is present in the body either way. The subcommitment number is a constant 0, not a column.
    record.Body = TJson{{"dataEstorno", Date(r, "DATA_ANULACAO", false)},
                        {"dataPagamento", Date(r, "PAG_DATA", false)},
                        {"numeroEmpenho", Integer(r, "EMP_N_EMPENHO")},
                        {"numeroSubempenho", 0},
                        {"sequencialEstornoPagamento", Integer(r, "PANU_NUMERO")},
                        {"sequencialPagamento", Integer(r, "PAG_NUMERO")},
                        {"unidadeOrcamentaria", Text(r, "ORGAO_UNIDADE")},
                        {"valorEstornoPagamento", Money(r, "PAG_VALOR_ANULADO")}};
    record.Id = static_cast<int>(r.ValueByName("ID").AsInteger());
    record.EmpAno = static_cast<int>(r.ValueByName("EMP_ANO").AsInteger());
    record.NumeroEmpenho = static_cast<int>(r.ValueByName("EMP_N_EMPENHO").AsInteger());
    return record;
}

void Stamp(IConnection& AConnection, int ARemessa, const TEsfingeExportRecord& ARecord,
           int AEntidade, int AExercicio) {
    // This DAO is given the commitment's year third and the exercise last, unlike the DAOs for
    // liquidations and their annulments. A call copied from one of those would still compile.
    TConPagamentoAnulDAO(AConnection)
        .setIdRemessa(ARemessa, ARecord.Id, ARecord.EmpAno, AEntidade, AExercicio);
}

}  // namespace EsfingeExecucaoEstornoPagamentoDTOControllerDetail

// The shape is a local static, built on the first call and kept until the program ends, so the
// reference returned here can be held by routes and jobs.
const TEsfingeExportShape& TEsfingeExecucaoEstornoPagamentoDTOController::Shape() {
    static const TEsfingeExportShape shape{
        "/execucaoorcamentaria/estornopagamento/:codigoUG",
        "AOP",
        "Não foi possível enviar o estorno do pagamento",
        "[TEsfingeExecucaoEstornoPagamentoDTOController.doSend]",
        "[TEstornoPagamentoDTOController.Send]",
        "/execucaoorcamentaria/estornopagamento/enviar",
        "ESTORNO",
        [](const std::string& k) {
            return std::string("Estorno do pagamento de empenho " + k + " enviado para o e-Sfinge");
        },
        [](const std::string& k) {
            return std::string("Não foi possível enviar o estorno do pagamento do empenho " + k +
                               " para o sistema e-Sfinge");
        },
        EsfingeExecucaoEstornoPagamentoDTOControllerDetail::Read,
        EsfingeExecucaoEstornoPagamentoDTOControllerDetail::Stamp};
    return shape;
}

TEsfingeRetornoList TEstornoPagamentoDTOController::Send(TRequestRef ARequest, const TJson* ADTO) {
    return TEsfingeExport::Send(ARequest, ADTO,
                                TEsfingeExecucaoEstornoPagamentoDTOController::Shape());
}
