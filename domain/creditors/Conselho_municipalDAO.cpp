#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/Conselho_municipalDAO.hpp"

#include <stdexcept>
#include <vector>

#include "domain/creditors/ConselhoDocumento.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace Conselho_municipalDAODetail {

std::string SelectConselhos() {
    return "SELECT CM_CODIGO, CM_DATAINICIO, CM_TIPO, " + ConselhoTipoDescricaoSql("CM_TIPO") +
           " AS CM_TIPO_DESCRICAO, LEI_NUMERO, LEI_ANO, USUARIO, DATAMOD, CM_NATUREZA,"
           " SEQ_ARQUIVO, DATAVIGENCIA, TIPODOCUMENTO, DOCUMENTO, CONSELHO_INSTRUMENTO,"
           " CONSELHO_ENDERECO, CONSELHO_BAIRRO, CONSELHO_COMPLEMENTO, CONSELHO_CEP, RESP_NOME,"
           " RESP_EMAIL, RESP_FONE, CONSELHO_NUMERO, CONSELHO_REUNIAO, INATIVAR"
           " FROM CONSELHO_MUNICIPAL";
}

constexpr const char* kColumns =
    " (CM_CODIGO, CM_DATAINICIO, CM_TIPO, LEI_NUMERO, LEI_ANO, USUARIO, DATAMOD, CM_NATUREZA,"
    " SEQ_ARQUIVO, DATAVIGENCIA, TIPODOCUMENTO, DOCUMENTO, CONSELHO_INSTRUMENTO,"
    " CONSELHO_ENDERECO, CONSELHO_BAIRRO, CONSELHO_COMPLEMENTO, CONSELHO_CEP, RESP_NOME,"
    " RESP_EMAIL, RESP_FONE, CONSELHO_NUMERO, INATIVAR, CONSELHO_REUNIAO)"
    " VALUES (?, ?, ?, ?, ?, ?, CURRENT_DATE, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

}  // namespace Conselho_municipalDAODetail

std::shared_ptr<TConselhoMunicipalsList> TConselhoMunicipalDAO::getConselhoMunicipalDAO(
    THorseRequest& Req) {
    return TLibFunctionsDatabase::OpenModelList<TConselhoMunicipal>(
        Req, FConnection, Conselho_municipalDAODetail::SelectConselhos(),
        kConselhoMunicipalsMember, &Req.Query);
}

TConselhoMunicipal& TConselhoMunicipalDAO::AppendEditRecord(TConselhoMunicipal& AConselho,
                                                            TTipoAcaoGravar ATipoAcaoGravar,
                                                            THorseRequest& Req) {
    using namespace Conselho_municipalDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    const TConselhoMunicipal& c = AConselho;
    // Dates first: a text that is no date fails before anything is written.
    const TFieldValue inicio = TCreditorValues::PtBrDate(c.Fcm_datainicio);
    const TFieldValue vigencia = TCreditorValues::PtBrDate(c.Fdatavigencia);
    const auto values = [&](int ACodigo) {
        return std::vector<TFieldValue>{ACodigo,
                                        inicio,
                                        TFieldValue::TextOrNull(c.Fcm_tipo),
                                        TCreditorValues::NoneAtZero(c.Flei_numero),
                                        TCreditorValues::NoneAtZero(c.Flei_ano),
                                        TCreditorValues::NoneAtZero(dados.idusuario),
                                        TFieldValue::TextOrNull(c.Fcm_natureza),
                                        TCreditorValues::NoneAtZero(c.Fseq_arquivo),
                                        vigencia,
                                        TFieldValue::TextOrNull(c.Ftipodocumento),
                                        TFieldValue::TextOrNull(c.Fdocumento),
                                        TCreditorValues::NoneAtZero(c.Fconselho_instrumento),
                                        TFieldValue::TextOrNull(c.Fconselho_endereco),
                                        TFieldValue::TextOrNull(c.Fconselho_bairro),
                                        TFieldValue::TextOrNull(c.Fconselho_complemento),
                                        TFieldValue::TextOrNull(c.Fconselho_cep),
                                        TFieldValue::TextOrNull(c.Fresp_nome),
                                        TFieldValue::TextOrNull(c.Fresp_email),
                                        TFieldValue::TextOrNull(c.Fresp_fone),
                                        TFieldValue::TextOrNull(c.Fconselho_numero),
                                        TFieldValue::IntegerOrNull(c.Finativar),
                                        TCreditorValues::NoneAtZero(c.Fconselho_reuniao)};
    };
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost && AConselho.Fcm_codigo < 1) {
        // A plain INSERT: the key refuses a code a concurrent insert took meanwhile, and the
        // next one is tried, so a new council never overwrites another.
        AConselho.Fcm_codigo = TNumbering::InsertWithNextNumber(
            FConnection, "CONSELHO_MUNICIPAL", "CM_CODIGO", [&](int ACodigo) {
                FConnection.ExecuteSql(std::string("INSERT INTO CONSELHO_MUNICIPAL") + kColumns,
                                       values(ACodigo));
            });
    } else {
        FConnection.ExecuteSql(std::string("UPDATE OR INSERT INTO CONSELHO_MUNICIPAL") + kColumns +
                                   " MATCHING (CM_CODIGO)",
                               values(AConselho.Fcm_codigo));
    }
    return AConselho;
}

bool TConselhoMunicipalDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM CONSELHO_MUNICIPAL WHERE CM_CODIGO = ?",
                                  {Aid}) > 0;
}

TReturnError TConselhoMunicipalDAO::ValidaExclusao(int Aid) {
    TReturnError errors;
    try {
        auto conselho = FConnection.GetDataSet(
            "SELECT CM_CODIGO FROM CONSELHO_MUNICIPAL WHERE CM_CODIGO = :CODIGO", false);
        conselho->addParameter("CODIGO", Aid).open();
        if (conselho->DataSet().IsEmpty())
            return errors;
        auto membro = FConnection.GetDataSet(
            "SELECT FIRST 1 C.CPF FROM CONSELHO_MEMBROS C WHERE C.CM_CODIGO = :CODIGO", false);
        membro->addParameter("CODIGO", Aid).open();
        membro->DataSet().First();
        if (!membro->DataSet().IsEmpty())
            errors.add(nullptr, "DELETE",
                       "Este Conselho não pode ser excluído, pois o lnaçamento possui vinculos com "
                       "o membro " +
                           membro->DataSet().ValueByName("CPF").AsString() + ".");
        auto reuniao = FConnection.GetDataSet(
            "SELECT FIRST 1 C.CM_CODIGO FROM CONSELHO_REUNIAO C WHERE C.CM_CODIGO = :CODIGO",
            false);
        reuniao->addParameter("CODIGO", Aid).open();
        if (!reuniao->DataSet().IsEmpty())
            errors.add(nullptr, "DELETE",
                       "Este Conselho não pode ser excluído, pois o lançamento possui vinculos "
                       "dependentes.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}
