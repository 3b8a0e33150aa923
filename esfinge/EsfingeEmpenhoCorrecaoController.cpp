/*
 * Carries a saved correction over to its commitment and then starts the sending of what is still
 * unreported. AfterSave rereads the stored row, works out the pending kinds and has
 * doAtualizaEmpenho rewrite the matching columns of CON_EMPENHO on the same connection. It leaves
 * the kinds in the model's FPendentes, the one link to AfterCommit, which must run later with the
 * same model object. Errors before the commit are logged and rethrown; errors after it are logged
 * only.
 */
#include "esfinge/EsfingeEmpenhoCorrecaoController.hpp"

#include <stdexcept>

#include "esfinge/EsfingeCorrecaoEmpenhoDTOController.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/StatusProtocol.hpp"
#include "server/http/HorseRequest.hpp"

// The one instantiation that the header's extern template declaration relies on; without it, users
// of the header would fail to link.
template class TBaseController<
    TEsfingeEmpenhoCorrecaoControllerClass, TEsfingeEmpenhoCorrecaoArrayListClass,
    TEsfingeEmpenhoCorrecaoModelClass, TEsfingeEmpenhoCorrecaoDAOClass>;

namespace EsfingeEmpenhoCorrecaoDetail {

// Zero, negative numbers and kNullInt all give an empty field value, so an id of 0 is not written
// as a link.
TFieldValue Number(int AValue) {
    return AValue > 0 && AValue != kNullInt ? TFieldValue(AValue) : TFieldValue();
}

// Trims before cutting, so outer blanks do not use up the AMax characters; blank text gives an
// empty field value.
TFieldValue Text(const std::string& AValue, size_t AMax = std::string::npos) {
    const std::string trimmed = TAscii::Trim(AValue);
    if (trimmed.empty())
        return TFieldValue();
    // The first AMax characters (letters of several bytes count as one).
    size_t characters = 0, end = 0;
    // Counts characters but moves by bytes, so a cut never splits a letter: "ação" with AMax 2
    // takes one byte for "a" and two for "ç", ending at byte 3.
    while (end < trimmed.size() && characters < AMax) {
        ++end;
        while (end < trimmed.size() && (static_cast<unsigned char>(trimmed[end]) & 0xC0) == 0x80)
            ++end;
        ++characters;
    }
    return TFieldValue(trimmed.substr(0, end));
}

bool Above0(int AValue) {
    return AValue > 0 && AValue != kNullInt;
}

void Log(const std::string& ATag, const std::string& AText) {
    TLibFunctions::PrintLogs(Tlogs{ATag, AText}, Settings().ShowLogs);
}

}  // namespace EsfingeEmpenhoCorrecaoDetail

// Replaces the whole column set of a pending kind, so a link value missing from the stored
// correction also overwrites what the commitment held. Kinds not in APendentes are left alone, and
// a kind other than the three known ones is passed over. The values in each list must keep the
// order of the question marks in its statement.
void TEsfingeEmpenhoCorrecaoControllerClass::doAtualizaEmpenho(
    const TEsfingeEmpenhoCorrecaoModelClass& Amodel, const TClientDataSet& ARow,
    const std::vector<std::string>& APendentes, IConnection& AConnection) {
    using namespace EsfingeEmpenhoCorrecaoDetail;
    try {
        const TFieldValue commitment(Amodel.Fid_empenho);
        // The order of the kinds matters: CONT clears EMP_LICIT_FUNDAMENTOLEGAL and LICIT sets it.
        // AfterSave lists CONT first, so with both pending the tender's value remains; the other
        // way round it would be wiped.
        for (const std::string& kind : APendentes) {
            if (kind == "CONT")
                AConnection.ExecuteSql(
                    "UPDATE CON_EMPENHO SET COD_CONTRATO = ?, ANO_CONTRATO = ?,"
                    " COD_CONT_ADITIVO = ?, ANO_CONT_ADITIVO = ?, ID_CONTRATO = ?,"
                    " ID_ADITIVO_CONTRATO = ?, EMP_LICIT_FUNDAMENTOLEGAL = NULL WHERE ID = ?",
                    {Text(Amodel.Fcont_numero), Number(Amodel.Fcont_ano),
                     Number(Amodel.Fcont_num_aditivo), Number(Amodel.Fcont_ano_aditivo),
                     Number(Amodel.Fid_contrato), Number(Amodel.Fid_aditivo_contrato), commitment});
            else if (kind == "LICIT")
                AConnection.ExecuteSql(
                    "UPDATE CON_EMPENHO SET EMP_NUM_LICITACAO = ?, EMP_ANO_LICITACAO = ?,"
                    " EMP_MOD_LICITACAO = ?, EMP_DATA_LICITACAO = ?, EMP_CAUSA_LICITACAO = ?,"
                    " EMP_LICIT_FUNDAMENTOLEGAL = ?, EMP_LICIT_RAZAO_ESCOLHA = ?,"
                    " EMP_CDLICITACAO = ?, EMP_TIPO_CONTRATO = ? WHERE ID = ?",
                    {Number(Amodel.Fnr_licitacao), Number(Amodel.Fano_licitacao),
                     Number(Amodel.Femp_mod_licitacao), ARow.ValueByName("EMP_DATA_LICITACAO"),
                     Text(Amodel.Femp_causa_licitacao, 245),
                     Number(Amodel.Femp_licit_fundamentolegal),
                     Text(Amodel.Femp_licit_razao_escolha, 245), Number(Amodel.Fid_licitacao),
                     Text(Amodel.Femp_tipo_contrato), commitment});
            else if (kind == "CONV")
                AConnection.ExecuteSql(
                    "UPDATE CON_EMPENHO SET EMP_PROC_NUM = ?, EMP_PROC_ANO = ?, EMP_DATA_CONV = ?,"
                    " COD_CONV_ADITIVO = ?, ANO_CONV_ADITIVO = ?, ID_CONVENIO = ? WHERE ID = ?",
                    {Text(Amodel.Fconv_numero), Number(Amodel.Fconv_ano), ARow.ValueByName("CONV_DATA"),
                     Number(Amodel.Fconv_num_aditivo), Number(Amodel.Fconv_ano_aditivo),
                     Number(Amodel.Fid_convenio), commitment});
        }
    } catch (const std::exception& e) {
        // Logged under this method's tag and rethrown, so AfterSave sees the failure and does not
        // hand any kinds to AfterCommit.
        Log("TEsfingeEmpenhoCorrecaoControllerClass.doAtualizaEmpenho", e.what());
        throw;
    }
}

void TEsfingeEmpenhoCorrecaoControllerClass::AfterSave(THorseRequest& req,
                                                       TEsfingeEmpenhoCorrecaoModelClass& Amodel,
                                                       IConnection& AConnection) {
    using namespace EsfingeEmpenhoCorrecaoDetail;
    try {
        // The row as stored: the body may have left columns out.
        auto rows = AConnection.GetDataSet("SELECT * FROM ESFINGE_EMPENHO_CORRECAO WHERE ID = :ID",
                                           false);
        // Amodel.Fid must already hold the saved row's id here, as it is the only key used to find
        // the row.
        rows->addParameter("ID", TFieldValue(Amodel.Fid)).open();
        TClientDataSet& row = rows->DataSet();
        if (row.IsEmpty())
            throw std::runtime_error("Correção de empenho não encontrada");
        row.First();
        // A separate record keeps the stored values apart from the request's model, which receives
        // nothing but the pending kinds.
        TEsfingeEmpenhoCorrecaoModelClass stored;
        TDAOFunctions::FillRecord(stored, row);
        std::vector<std::string> pending;
        // A kind is pending when its link id is above 0 and its remittance id is not. With
        // contract 15 unreported, tender 8 under remittance 40 and no agreement, the list holds
        // just CONT.
        if (Above0(stored.Fid_contrato) && !Above0(stored.Fid_remessa_cont))
            pending.push_back("CONT");
        if (Above0(stored.Fid_licitacao) && !Above0(stored.Fid_remessa_licit))
            pending.push_back("LICIT");
        if (Above0(stored.Fid_convenio) && !Above0(stored.Fid_remessa_conv))
            pending.push_back("CONV");
        doAtualizaEmpenho(stored, row, pending, AConnection);
        // Set after the updates have succeeded, and on Amodel because the stored copy ends with
        // this method.
        Amodel.FPendentes = pending;
    } catch (const std::exception& e) {
        Log("TEsfingeEmpenhoCorrecaoControllerClass.AfterSave", e.what());
        throw;
    }
}

void TEsfingeEmpenhoCorrecaoControllerClass::AfterCommit(
    THorseRequest& req, TEsfingeEmpenhoCorrecaoModelClass& Amodel) {
    for (const std::string& kind : Amodel.FPendentes) {
        // The try sits inside the loop, so a CONT job that fails to start does not hold back LICIT
        // or CONV.
        try {
            // The id and tipo keys are the ones getCorrecaoEmpenho looks up in a query.
            TEsfingeCorrecaoEmpenhoDTOController::doSendCallBack(
                req, {{"id", std::to_string(Amodel.Fid)}, {"tipo", kind}});
        } catch (const std::exception& e) {
            EsfingeEmpenhoCorrecaoDetail::Log(
                "[TEsfingeEmpenhoCorrecaoControllerClass.AfterCommit]",
                "A correção " + std::to_string(Amodel.Fid) + " (" + kind +
                    ") não foi enviada ao e-Sfinge: " + e.what());
        }
    }
    // Emptied so that another call with the same model does not start the same jobs twice.
    Amodel.FPendentes.clear();
}
