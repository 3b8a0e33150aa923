/*
 * Builds the e-Sfinge document for the annulment of a commitment and describes that export to the
 * shared job code in TEsfingeExport. Shape() hands over the texts, the type code ANE and two
 * functions: Read turns the annulment's row into a JSON body plus its keys, and Stamp writes the
 * remittance back after the post. Job calls them in that order and gives Stamp the record that
 * Read returned. Send posts a body that is already built, with no protocol and no stamp.
 */
#include "esfinge/EsfingeExecucaoEstornoEmpenhoDTOController.hpp"

#include <stdexcept>

#include "domain/commitments/ConEmpenhoAnulacaoDAO.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/StatusProtocol.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace EsfingeExecucaoEstornoEmpenhoDTOControllerDetail {

using namespace EsfingeExportValues;

TEsfingeExportRecord Read(IConnection& AConnection, TRequestContent& ARequest) {
    // The id is tested before the query runs, so a request without it fails with its own message
    // and not with the one for an annulment that was not found.
    if (ARequest.query.find("id") == ARequest.query.end())
        throw std::runtime_error("O query params id é obrigatório");
    auto rows = TConEmpenhoAnulacaoDAO(AConnection).getEstornoEmpenhoDTO(ARequest);
    if (!rows || rows->DataSet().IsEmpty())
        throw std::runtime_error("Anulação de empenho não encontrada. ID:" +
                                 ARequest.query.Value("id"));
    TClientDataSet& r = rows->DataSet();
    r.First();
    TEsfingeExportRecord record;
    // The reason is cut to 255 characters, not bytes, so an accented letter counts once. The false
    // passed to Date means that a zero date is still formatted and not sent as empty text.
    record.Body = TJson{{"dataEstorno", Date(r, "ANU_DATA", false)},
                        {"descricaoMotivoEstorno", FirstCharacters(r, "ANU_HISTORICO", 255)},
                        {"numeroEmpenho", Integer(r, "EMP_N_EMPENHO")},
                        {"numeroEstorno", Integer(r, "ANU_CODIGO")},
                        {"unidadeOrcamentaria", Text(r, "ORGAO_UNIDADE")},
                        {"valorEstornoEmpenho", Money(r, "ANU_VALOR")}};
    // These keys travel beside the body: Id tells Stamp which row to mark, and the other two name
    // the commitment in messages, so number 15 of 2024 becomes "15/2024".
    record.Id = static_cast<int>(r.ValueByName("ID").AsInteger());
    record.EmpAno = static_cast<int>(r.ValueByName("EMP_ANO").AsInteger());
    record.NumeroEmpenho = static_cast<int>(r.ValueByName("EMP_N_EMPENHO").AsInteger());
    return record;
}

void Stamp(IConnection& AConnection, int ARemessa, const TEsfingeExportRecord& ARecord,
           int AEntidade, int AExercicio) {
    TConEmpenhoAnulacaoDAO(AConnection)
        .setIdRemessa(ARemessa, ARecord.Id, AExercicio, AEntidade, ARecord.EmpAno);
}

}  // namespace EsfingeExecucaoEstornoEmpenhoDTOControllerDetail

const TEsfingeExportShape& TEsfingeExecucaoEstornoEmpenhoDTOController::Shape() {
    static const TEsfingeExportShape shape{
        "/execucaoorcamentaria/estornoempenho/:codigoUG",
        "ANE",
        "Não foi possível enviar o estorno do empenho",
        "[TEsfingeExecucaoEstornoEmpenhoDTOController.doSend]",
        "[TEstornoEmpenhoDTOController.Send]",
        "/execucaoorcamentaria/estornoempenho/enviar",
        "ESTORNO",
        [](const std::string& k) {
            return std::string("Estorno do empenho " + k + " enviada para o e-Sfinge");
        },
        [](const std::string& k) {
            return std::string("Não foi possível enviar o estorno do empenho " + k +
                               " para o sistema e-Sfinge");
        },
        EsfingeExecucaoEstornoEmpenhoDTOControllerDetail::Read,
        EsfingeExecucaoEstornoEmpenhoDTOControllerDetail::Stamp};
    return shape;
}

TEsfingeRetornoList TEstornoEmpenhoDTOController::Send(TRequestRef ARequest, const TJson* ADTO) {
    return TEsfingeExport::Send(ARequest, ADTO,
                                TEsfingeExecucaoEstornoEmpenhoDTOController::Shape());
}
