#include "domain/creditors/Conselho_membrosDAO.hpp"
#include "domain/creditors/CreditorValues.hpp"

#include <stdexcept>

#include "domain/creditors/ConselhoDocumento.hpp"
#include "domain/creditors/Conselho_municipalModel.hpp"
#include "framework/Ascii.hpp"
#include "framework/TextHelpers.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace Conselho_membrosDAODetail {

constexpr const char* kTable = "CONSELHO_MEMBROS";
constexpr const char* kNumber = "SEQ_ARQUIVO";

std::string SelectMembros() {
    return "SELECT C.DATA_INICIO, C.CM_CODIGO, C.CPF, C.NOME, C.TIPO, C.DATAVIGENCIA,"
           " C.REPRESENT, C.TIPODOCUMENTO, C.DOCUMENTO, C.DATADOCUMENTO, C.USUARIO, C.DATAMOD,"
           " C.REPRESENTATIVIDADE, C.SEQ_ARQUIVO, C.MCMUNIC_IDENTIFICTIPO, C.PESS_MATRICULA,"
           " C.ARQ_REPOSITORIO, C.MEMBROS_ENDERECO, C.MEMBROS_BAIRRO, C.MEMBROS_COMPLEMENTO,"
           " C.MEMBROS_CEP, C.MEMBROS_EMAIL, C.MEMBROS_FONE, C.MEMBROS_NUMERO,"
           " C.MEMBROS_SEGMENTO, C.ID, " +
           ConselhoTipoDescricaoSql("T.CM_TIPO") +
           " AS CM_TIPO_DESCRICAO"
           " FROM CONSELHO_MEMBROS C JOIN CONSELHO_MUNICIPAL T ON T.CM_CODIGO = C.CM_CODIGO";
}

}  // namespace Conselho_membrosDAODetail

std::shared_ptr<TConselhoMembrossList> TConselhoMembrosDAO::getConselhoMembrosDAO(
    THorseRequest& Req) {
    return getConselhoMembrosDAO(Req, RequestQuery(Req));
}

std::shared_ptr<TConselhoMembrossList> TConselhoMembrosDAO::getConselhoMembrosDAO(
    THorseRequest& Req, const TQueryDict& AFilter) {
    return TLibFunctionsDatabase::OpenModelList<TConselhoMembros>(
        Req, FConnection, Conselho_membrosDAODetail::SelectMembros(), kConselhoMembrossMember,
        &AFilter);
}

TConselhoMembros& TConselhoMembrosDAO::AppendEditRecord(TConselhoMembros& AMembros,
                                                        TTipoAcaoGravar ATipoAcaoGravar,
                                                        THorseRequest& Req) {
    using namespace Conselho_membrosDAODetail;
    using namespace TConselhoDocumento;
    using namespace TRowById;
    TKvDadosCompetencia dados = ContextOf(Req);
    TConselhoMembros& m = AMembros;
    std::string documento = TLibFunctions::UpperCaseMesmo(TAscii::Trim(m.Fdocumento));
    if (documento == std::to_string(kNullInt))
        documento.clear();
    const TFieldValue inicio = TCreditorValues::PtBrDate(m.Fdata_inicio);
    const TFieldValue vigencia = TCreditorValues::PtBrDate(m.Fdatavigencia);
    const TFieldValue dataDocumento = TCreditorValues::PtBrDate(m.Fdatadocumento);
    const TColumnValues key = {{"DATA_INICIO", inicio},
                               {"DATAVIGENCIA", vigencia},
                               {"DOCUMENTO", TFieldValue::TextOrNull(documento)},
                               {"CM_CODIGO", TCreditorValues::NoneAtZero(m.Fcm_codigo)},
                               {"CPF", TFieldValue::TextOrNull(m.Fcpf)}};

    std::optional<TStoredRow> stored;
    if (m.Fid >= 1)
        stored = FindById(FConnection, kTable, kNumber, m.Fid);
    if (!stored)
        stored = FindMatching(FConnection, kTable, kNumber, key);
    int number = kNullInt;
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut && m.Fseq_arquivo > 0)
        number = m.Fseq_arquivo;
    else if (stored && stored->Number > 0)
        number = stored->Number;
    else
        number = NextDocumentNumber(FConnection, kTable, kNumber);

    TColumnValues columns = key;
    columns.insert(
        columns.end(),
        {{"NOME", TFieldValue::TextOrNull(m.Fnome)},
         {"TIPO", TFieldValue::TextOrNull(m.Ftipo)},
         {"REPRESENT", TFieldValue::TextOrNull(m.Frepresent)},
         {"TIPODOCUMENTO", TFieldValue::TextOrNull(m.Ftipodocumento)},
         {"DATADOCUMENTO", dataDocumento},
         {"USUARIO", TCreditorValues::NoneAtZero(dados.idusuario)},
         {"REPRESENTATIVIDADE", TFieldValue::TextOrNull(m.Frepresentatividade)},
         {"SEQ_ARQUIVO", number},
         {"MCMUNIC_IDENTIFICTIPO", TCreditorValues::NoneAtZero(m.Fmcmunic_identifictipo)},
         {"PESS_MATRICULA", TCreditorValues::NoneAtZero(m.Fpess_matricula)},
         {"ARQ_REPOSITORIO", TFieldValue::TextOrNull(m.Farq_repositorio)},
         {"MEMBROS_ENDERECO", TFieldValue::TextOrNull(m.Fmembros_endereco)},
         {"MEMBROS_BAIRRO", TFieldValue::TextOrNull(m.Fmembros_bairro)},
         {"MEMBROS_COMPLEMENTO", TFieldValue::TextOrNull(m.Fmembros_complemento)},
         {"MEMBROS_CEP", TFieldValue::TextOrNull(m.Fmembros_cep)},
         {"MEMBROS_EMAIL", TFieldValue::TextOrNull(m.Fmembros_email)},
         {"MEMBROS_FONE", TFieldValue::TextOrNull(m.Fmembros_fone)},
         {"MEMBROS_NUMERO", TFieldValue::TextOrNull(m.Fmembros_numero)},
         {"MEMBROS_SEGMENTO", TCreditorValues::NoneAtZero(m.Fmembros_segmento)}});
    if (stored) {
        UpdateRow(FConnection, kTable, stored->Id, columns);
        m.Fid = stored->Id;
    } else {
        m.Fid = InsertRow(FConnection, kTable, columns);
    }
    m.Fseq_arquivo = number;
    m.Fdocumento = documento;
    if (m.Fcm_codigo == 0)
        m.Fcm_codigo = kNullInt;
    return m;
}

bool TConselhoMembrosDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM CONSELHO_MEMBROS WHERE ID = ?", {Aid}) > 0;
}

bool TConselhoMembrosDAO::Upload(int Aid, const std::string& Aarquivo) {
    const std::string flag = TAscii::Trim(Aarquivo);
    return FConnection.ExecuteSql(
               "UPDATE CONSELHO_MEMBROS T SET T.ARQ_REPOSITORIO = ?"
               " WHERE T.ID = ?",
               {TFieldValue::TextOrNull(flag), Aid}) > 0;
}

bool TConselhoMembrosDAO::Exists(int Aid) {
    return TRowById::FindById(FConnection, Conselho_membrosDAODetail::kTable,
                              Conselho_membrosDAODetail::kNumber, Aid)
        .has_value();
}
