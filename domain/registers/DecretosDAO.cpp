#include "domain/registers/DecretosDAO.hpp"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "domain/registers/LeiDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/Numbering.hpp"
#include "framework/RowById.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace DecretosDAODetail {

const std::string kSelect =
    "SELECT DECR_NUMERO, DECR_ANO, LEI_NUMERO, LEI_ANO, DECR_DATA, DECR_TIPO, DECR_NUMEROALT,"
    " DECR_ANOALT, LEI_NUMEROALT, LEI_ANOALT, SEQ_ARQUIVO, MES_CRIACAO, ANO_CRIACAO, USUARIO,"
    " DATAMOD, DATA_PUBLICACAO, VEIC_COMUNICACAO, ARQ_REPOSITORIO, ID_LEI, ID"
    " FROM DECRETOS";

// The next document number of the year: decrees and budget decrees of one year share one
// folder, so one sequence.
int NextDocumentNumber(IConnection& AConnection, int AAno) {
    TNumbering::HoldNumbering(AConnection, "DECRETO_DOCUMENTO");
    auto dataSet = AConnection.GetDataSet(
        "SELECT COALESCE(MAX(S), 0) + 1 AS N FROM ("
        " SELECT SEQ_ARQUIVO AS S FROM DECRETOS WHERE DECR_ANO = :ANO_DECRETO"
        " UNION ALL"
        " SELECT SEQ_ARQUIVO AS S FROM CON_DECRETOS WHERE EXE_ANO = :ANO_ORCAMENTO)",
        false);
    dataSet->addParameter("ANO_DECRETO", AAno).addParameter("ANO_ORCAMENTO", AAno).open();
    TClientDataSet& row = dataSet->DataSet();
    row.First();
    return static_cast<int>(row.ValueByName("N").AsInteger());
}

int FirstId(IDataSet& ADataSet) {
    TClientDataSet& row = ADataSet.DataSet();
    if (row.IsEmpty())
        return 0;
    row.First();
    return static_cast<int>(row.ValueByName("ID").AsInteger());
}

// The document number a decree holds; 0 when it has none.
int StoredDocumentNumber(IConnection& AConnection, int Aid) {
    auto dataSet = AConnection.GetDataSet(
        "SELECT COALESCE(SEQ_ARQUIVO, 0) AS N FROM DECRETOS WHERE ID = :ID", false);
    dataSet->addParameter("ID", Aid).open();
    TClientDataSet& row = dataSet->DataSet();
    if (row.IsEmpty())
        return 0;
    row.First();
    return static_cast<int>(row.ValueByName("N").AsInteger());
}

}  // namespace DecretosDAODetail

std::shared_ptr<TDecretossList> TDecretosDAO::getDecretos(THorseRequest& Req) {
    return TRegisterListRead::Read<TDecretos>(Req, FConnection, DecretosDAODetail::kSelect,
                                              kDecretossMember,
                                              TRegisterListRead::TListPaging::Paged);
}

std::shared_ptr<TDecretossList> TDecretosDAO::getDecretos(THorseRequest& Req,
                                                          const TQueryDict& AFilter) {
    return TRegisterListRead::Read<TDecretos>(Req, AFilter, FConnection, DecretosDAODetail::kSelect,
                                              kDecretossMember,
                                              TRegisterListRead::TListPaging::Paged);
}

TDecretos& TDecretosDAO::AppendEditRecord(TDecretos& ADecretos, TTipoAcaoGravar ATipoAcaoGravar,
                                          THorseRequest& Req) {
    using namespace TCreditorValues;
    TKvDadosCompetencia dados = ContextOf(Req);
    TDecretos& m = ADecretos;

    // The number and year name one decree: saves take turns on the decrees' numbering row
    // from here to their commit, so two saves of one pair never both insert it.
    TNumbering::HoldNumbering(FConnection, "DECRETO_DOCUMENTO");
    bool insert = ATipoAcaoGravar != TTipoAcaoGravar::tpPut;
    if (!insert && !Exists(m.Fid))
        throw std::runtime_error("Decreto não encontrado.");
    const int holder = IdOf(m.Fdecr_numero, m.Fdecr_ano, insert ? 0 : m.Fid);
    if (!insert && holder > 0)
        throw std::runtime_error(kDecretoCadastrado);
    // A new decree of a stored number and year is that decree: it is updated, and keeps its
    // document number unless the body gives one.
    if (insert && holder > 0) {
        insert = false;
        m.Fid = holder;
        if (m.Fseq_arquivo <= 0)
            m.Fseq_arquivo = DecretosDAODetail::StoredDocumentNumber(FConnection, holder);
    }
    const int number = insert || m.Fseq_arquivo <= 0
                           ? DecretosDAODetail::NextDocumentNumber(FConnection, m.Fdecr_ano)
                           : m.Fseq_arquivo;
    if (m.Fid_lei <= 0)
        m.Fid_lei = TLeiDAO(FConnection).IdOf(m.Flei_numero, m.Flei_ano);

    const TRowById::TColumnValues columns = {{"DECR_NUMERO", NoneAtZero(m.Fdecr_numero)},
                                             {"DECR_ANO", NoneAtZero(m.Fdecr_ano)},
                                             {"LEI_NUMERO", NoneAtZero(m.Flei_numero)},
                                             {"LEI_ANO", NoneAtZero(m.Flei_ano)},
                                             {"DECR_DATA", Date(m.Fdecr_data)},
                                             {"DECR_TIPO", Integer(m.Fdecr_tipo)},
                                             {"DECR_NUMEROALT", NoneAtZero(m.Fdecr_numeroalt)},
                                             {"DECR_ANOALT", NoneAtZero(m.Fdecr_anoalt)},
                                             {"LEI_NUMEROALT", NoneAtZero(m.Flei_numeroalt)},
                                             {"LEI_ANOALT", NoneAtZero(m.Flei_anoalt)},
                                             {"SEQ_ARQUIVO", number},
                                             {"MES_CRIACAO", NoneAtZero(m.Fmes_criacao)},
                                             {"ANO_CRIACAO", NoneAtZero(m.Fano_criacao)},
                                             {"USUARIO", NoneAtZero(dados.idusuario)},
                                             {"DATA_PUBLICACAO", Date(m.Fdata_publicacao)},
                                             {"VEIC_COMUNICACAO", Text(m.Fveic_comunicacao)},
                                             {"ID_LEI", Positive(m.Fid_lei)},
                                             {"ARQ_REPOSITORIO", Text(m.Farq_repositorio)}};

    if (insert)
        m.Fid = TRowById::InsertRow(FConnection, "DECRETOS", columns);
    else
        TRowById::UpdateRow(FConnection, "DECRETOS", m.Fid, columns);
    m.Fseq_arquivo = number;
    m.Fusuario = dados.idusuario > 0 ? dados.idusuario : kNullInt;
    m.Fdecr_data = TAscii::Trim(m.Fdecr_data);
    return m;
}

bool TDecretosDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM DECRETOS WHERE ID = ?", {Aid}) > 0;
}

bool TDecretosDAO::VerificaExisteDecreto(int ANumero, int AAno, int AExceptId) {
    return IdOf(ANumero, AAno, AExceptId) > 0;
}

bool TDecretosDAO::Upload(int Aid, const std::string& Aarquivo) {
    const std::string flag = TAscii::Trim(Aarquivo);
    return FConnection.ExecuteSql("UPDATE DECRETOS T SET T.ARQ_REPOSITORIO = ? WHERE T.ID = ?",
                                  {TFieldValue::TextOrNull(flag), Aid}) > 0;
}

bool TDecretosDAO::Exists(int Aid) {
    auto dataSet = FConnection.GetDataSet("SELECT ID FROM DECRETOS WHERE ID = :ID", false);
    dataSet->addParameter("ID", Aid).open();
    return DecretosDAODetail::FirstId(*dataSet) > 0;
}

int TDecretosDAO::IdOf(int ANumero, int AAno, int AExceptId) {
    auto dataSet = FConnection.GetDataSet(
        "SELECT FIRST 1 ID FROM DECRETOS WHERE DECR_NUMERO = :NUMERO AND DECR_ANO = :ANO"
        " AND ID <> :EXCETO ORDER BY ID",
        false);
    dataSet->addParameter("NUMERO", ANumero)
        .addParameter("ANO", AAno)
        .addParameter("EXCETO", AExceptId)
        .open();
    return DecretosDAODetail::FirstId(*dataSet);
}
