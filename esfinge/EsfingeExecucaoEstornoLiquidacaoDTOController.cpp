/*
 * Exports the annulment of a liquidation to e-Sfinge by supplying the type code ALQ, the texts and
 * the two database steps that TEsfingeExport::Job runs around the post. Read must find a row, or
 * it raises and nothing is posted. The record it returns carries the body to send and the keys
 * that Stamp needs afterwards, so the two functions share no other state. Send takes a finished
 * body straight to the service and leaves protocol and rows alone.
 */
#include "esfinge/EsfingeExecucaoEstornoLiquidacaoDTOController.hpp"

#include <stdexcept>

#include "domain/liquidation/ConLiquidacaoAnulacaoDAO.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/StatusProtocol.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace EsfingeExecucaoEstornoLiquidacaoDTOControllerDetail {

using namespace EsfingeExportValues;

TEsfingeExportRecord Read(IConnection& AConnection, TRequestContent& ARequest) {
    auto rows = TConLiquidacaoAnulacaoDAO(AConnection).getEstornoLiquidacaoDTO(ARequest);
    if (!rows || rows->DataSet().IsEmpty())
        throw std::runtime_error("Anulação da liquidação não encontrada");
    TClientDataSet& r = rows->DataSet();
    // The document is built from the first row alone; further rows of the result are not read.
    r.First();
    TEsfingeExportRecord record;
    // The body holds two dates and two sequence numbers: the LANU_ columns belong to the
    // annulment, LIQ_DATA and LIQ_NUMERO to the liquidation it reverses. Both pairs have the same
    // JSON type, so a mix-up would show neither at compile time nor in the document's form.
    record.Body = TJson{{"dataEstorno", Date(r, "LANU_DATA", false)},
                        {"dataLiquidacao", Date(r, "LIQ_DATA", false)},
                        {"descricaoMotivoEstorno", Text(r, "LIQ_MOTIVO")},
                        {"numeroEmpenho", Integer(r, "EMP_N_EMPENHO")},
                        {"numeroSubempenho", 0},
                        {"sequencialEstornoLiquidacao", Integer(r, "LANU_CODIGO")},
                        {"sequencialLiquidacao", Integer(r, "LIQ_NUMERO")},
                        {"unidadeOrcamentaria", Text(r, "ORGAO_UNIDADE")},
                        {"valorEstornoLiquidacao", Money(r, "LANU_VALOR")}};
    record.Id = static_cast<int>(r.ValueByName("ID").AsInteger());
    record.EmpAno = static_cast<int>(r.ValueByName("EMP_ANO").AsInteger());
    record.NumeroEmpenho = static_cast<int>(r.ValueByName("EMP_N_EMPENHO").AsInteger());
    return record;
}

void Stamp(IConnection& AConnection, int ARemessa, const TEsfingeExportRecord& ARecord,
           int AEntidade, int AExercicio) {
    // The arguments are plain integers, so the compiler accepts them in a wrong order. Here the
    // exercise comes third and the commitment's year last.
    TConLiquidacaoAnulacaoDAO(AConnection)
        .setIdRemessa(ARemessa, ARecord.Id, AExercicio, AEntidade, ARecord.EmpAno);
}

}  // namespace EsfingeExecucaoEstornoLiquidacaoDTOControllerDetail

const TEsfingeExportShape& TEsfingeExecucaoEstornoLiquidacaoDTOController::Shape() {
    static const TEsfingeExportShape shape{
        "/execucaoorcamentaria/estornoliquidacao/:codigoUG",
        "ALQ",
        "Não foi possível enviar o estorno da liquidação do empenho",
        "[TEsfingeExecucaoEstornoLiquidacaoDTOController.doSend]",
        "[TEstornoLiquidacaoDTOController.Send]",
        "/execucaoorcamentaria/estornoliquidacao/enviar",
        "ESTORNO",
        [](const std::string& k) {
            return std::string("Estorno da liquidação do empenho " + k +
                               " enviada para o e-Sfinge");
        },
        [](const std::string& k) {
            return std::string("Não foi possível enviar o estorno da liquidação do empenho " + k +
                               " para o sistema e-Sfinge");
        },
        EsfingeExecucaoEstornoLiquidacaoDTOControllerDetail::Read,
        EsfingeExecucaoEstornoLiquidacaoDTOControllerDetail::Stamp};
    return shape;
}

TEsfingeRetornoList TEstornoLiquidacaoDTOController::Send(TRequestRef ARequest, const TJson* ADTO) {
    return TEsfingeExport::Send(ARequest, ADTO,
                                TEsfingeExecucaoEstornoLiquidacaoDTOController::Shape());
}
