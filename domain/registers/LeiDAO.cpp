/*
 * Reads, saves and deletes the laws of table LEI and answers the checks asked before a save or a
 * delete. Both lists share one SELECT, which the list reader completes from the request or a given
 * filter. In a save a new law first takes a document number under a held numbering and an edited
 * law is first looked up; then one set of column values serves the insert and the update alike.
 * The delete applies no rule of its own, so ValidaExclusao has to be asked before
 * DeleteRecordById. All statements run on the connection handed to the object.
 */
#include "domain/registers/LeiDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "framework/Ascii.hpp"
#include "framework/Numbering.hpp"
#include "framework/RowById.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace LeiDAODetail {

// The text stops after the join because the request decides filter and order. Origins other than 1
// and 2, null included, are captioned Municipal. The left join keeps a law whose nature is null or
// not in TI_NATUREZA_LEI; its DESCRICAO is then null.
const std::string kSelect =
    "SELECT L.LEI_NUMERO, L.LEI_ANO, L.LEI_MES, L.LEI_ANO_ENVIO, L.LEI_ORIGEM,"
    " CASE L.LEI_ORIGEM WHEN 1 THEN 'Federal' WHEN 2 THEN 'Estadual' ELSE 'Municipal' END"
    " AS LEI_ORIGEM_DESCRICAO,"
    " L.LEI_TIPO, L.LEI_NUMERO_ALTERADA, L.LEI_ANO_ALTERADA, L.LEI_DATA, L.SEQ_ARQUIVO,"
    " L.LEI_FINALIDADE, L.USUARIO, L.DATAMOD, L.LEI_DESCRICAO, L.LEI_NATUREZA, L.LEI_TEXTO,"
    " L.LEI_DATAPUBLICACAO, L.LEI_VEICCOMUNICACAO, L.LEI_CODVEICCOMUNICACAO, L.ARQ_REPOSITORIO,"
    " L.ID, T.DESCRICAO"
    " FROM LEI L LEFT JOIN TI_NATUREZA_LEI T ON L.LEI_NATUREZA = T.CODIGO";

// The next document number of the year: laws and authorising laws of one year share one
// folder, so one sequence.
int NextDocumentNumber(IConnection& AConnection, int AAno) {
    // The numbering has to be held before the maximum is read: two saves reading the same maximum
    // would otherwise take the same number.
    TNumbering::HoldNumbering(AConnection, "LEI_DOCUMENTO");
    // With 7 as the highest number among the laws of a year and 9 among its authorising laws the
    // next is 10. A year with no rows gives a null maximum, which COALESCE turns into 0, so the
    // first number is 1.
    auto dataSet = AConnection.GetDataSet(
        "SELECT COALESCE(MAX(S), 0) + 1 AS N FROM ("
        " SELECT SEQ_ARQUIVO AS S FROM LEI WHERE LEI_ANO = :ANO_LEI"
        " UNION ALL"
        " SELECT SEQ_ARQUIVO AS S FROM CON_LEIS_AUTORIZATIVAS WHERE LEI_ANO = :ANO_AUTORIZATIVA)",
        false);
    dataSet->addParameter("ANO_LEI", AAno).addParameter("ANO_AUTORIZATIVA", AAno).open();
    TClientDataSet& row = dataSet->DataSet();
    row.First();
    return static_cast<int>(row.ValueByName("N").AsInteger());
}

}  // namespace LeiDAODetail

std::shared_ptr<TLeisList> TLeiDAO::getLei(THorseRequest& Req) {
    return TRegisterListRead::Read<TLei>(Req, FConnection, LeiDAODetail::kSelect, kLeisMember,
                                         TRegisterListRead::TListPaging::UnpagedOnDetail);
}

// Differs from the other overload only in the filter, which the caller supplies; statement, member
// name and paging are the same.
std::shared_ptr<TLeisList> TLeiDAO::getLei(THorseRequest& Req, const TQueryDict& AFilter) {
    return TRegisterListRead::Read<TLei>(Req, AFilter, FConnection, LeiDAODetail::kSelect,
                                         kLeisMember,
                                         TRegisterListRead::TListPaging::UnpagedOnDetail);
}

// Any action other than tpPut inserts. ALei is changed in place and returned, so the caller sees
// the id, number and user that were stored.
TLei& TLeiDAO::AppendEditRecord(TLei& ALei, TTipoAcaoGravar ATipoAcaoGravar, THorseRequest& Req) {
    using namespace TCreditorValues;
    TKvDadosCompetencia dados = ContextOf(Req);
    TLei& m = ALei;
    const bool insert = ATipoAcaoGravar != TTipoAcaoGravar::tpPut;
    // Looked up before anything is written, because the result of UpdateRow is not examined
    // further down.
    if (!insert && !Exists(m.Fid))
        throw std::runtime_error("Lei não encontrada.");
    // An edit draws no new number: the document is found through seqArquivo, so another number
    // would part the law from its file.
    const int number =
        insert ? LeiDAODetail::NextDocumentNumber(FConnection, m.Flei_ano) : m.Fseq_arquivo;
    // DATAMOD and the two descriptions are listed by kSelect but not written here. A column added
    // to this set goes into inserts and updates at once.
    const TRowById::TColumnValues columns = {
        {"LEI_NUMERO", Integer(m.Flei_numero)},
        {"LEI_ANO", Integer(m.Flei_ano)},
        {"LEI_MES", Integer(m.Flei_mes)},
        {"LEI_ANO_ENVIO", Integer(m.Flei_ano_envio)},
        {"LEI_ORIGEM", Integer(m.Flei_origem)},
        {"LEI_TIPO", Integer(m.Flei_tipo)},
        {"LEI_NUMERO_ALTERADA", NoneAtZero(m.Flei_numero_alterada)},
        {"LEI_ANO_ALTERADA", NoneAtZero(m.Flei_ano_alterada)},
        {"LEI_DATA", Date(m.Flei_data)},
        {"SEQ_ARQUIVO", Integer(number)},
        {"LEI_FINALIDADE", Integer(m.Flei_finalidade)},
        {"USUARIO", NoneAtZero(dados.idusuario)},
        {"LEI_DESCRICAO", Text(m.Flei_descricao)},
        {"LEI_NATUREZA", NoneAtZero(m.Flei_natureza)},
        {"LEI_TEXTO", Text(m.Flei_texto)},
        {"LEI_DATAPUBLICACAO", Date(m.Flei_datapublicacao)},
        {"LEI_VEICCOMUNICACAO", Text(m.Flei_veiccomunicacao)},
        {"LEI_CODVEICCOMUNICACAO", NoneAtZero(m.Flei_codveiccomunicacao)},
        {"ARQ_REPOSITORIO", Text(m.Farq_repositorio)}};

    if (insert)
        m.Fid = TRowById::InsertRow(FConnection, "LEI", columns);
    else
        TRowById::UpdateRow(FConnection, "LEI", m.Fid, columns);
    // The model is brought up to date only after the write, so a write that throws leaves ALei as
    // it came in.
    m.Fseq_arquivo = number;
    m.Fusuario = dados.idusuario > 0 ? dados.idusuario : kNullInt;
    m.Flei_data = TAscii::Trim(m.Flei_data);
    return m;
}

// False means that no row had this id. Contracts and decrees naming the law are not looked at
// here.
bool TLeiDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM LEI WHERE ID = ?", {Aid}) > 0;
}

// An edit passes the law's own id, so that law 12 does not count as a duplicate of itself.
bool TLeiDAO::VerificaExisteLei(int ANumero, int AAno, int AExceptId) {
    auto dataSet = FConnection.GetDataSet(
        "SELECT FIRST 1 ID FROM LEI WHERE LEI_NUMERO = :NUMERO AND LEI_ANO = :ANO"
        " AND ID <> :EXCETO",
        false);
    dataSet->addParameter("NUMERO", ANumero)
        .addParameter("ANO", AAno)
        .addParameter("EXCETO", AExceptId)
        .open();
    return !dataSet->DataSet().IsEmpty();
}

// Contract and decree are both checked before the answer, so a law held by both gets two entries.
// A failing query does not leave the method: its message becomes an entry and the status turns
// false.
TReturnError TLeiDAO::ValidaExclusao(int Aid) {
    TReturnError errors;
    try {
        auto law =
            FConnection.GetDataSet("SELECT LEI_NUMERO, LEI_ANO FROM LEI WHERE ID = :ID", false);
        law->addParameter("ID", Aid).open();
        TClientDataSet& lawRow = law->DataSet();
        if (lawRow.IsEmpty())
            return errors;  // the delete reports the law as not found
        lawRow.First();
        // Kept for the decree query below, which also searches by number and year.
        const TFieldValue numero = lawRow.ValueByName("LEI_NUMERO");
        const TFieldValue ano = lawRow.ValueByName("LEI_ANO");

        // One contract is enough to refuse; the order by ID makes the message name the one with
        // the lowest ID.
        auto contract = FConnection.GetDataSet(
            "SELECT FIRST 1 CONT_NUMERO, EXE_ANO FROM CON_CONTRATO WHERE ID_LEI = :ID ORDER BY ID",
            false);
        contract->addParameter("ID", Aid).open();
        TClientDataSet& contractRow = contract->DataSet();
        if (!contractRow.IsEmpty()) {
            contractRow.First();
            errors.add(nullptr, "undefined",
                       "Não é possível excluir esta lei, pois está vinculada ao contrato n° " +
                           TAscii::Trim(contractRow.ValueByName("CONT_NUMERO").AsString()) + "/" +
                           contractRow.ValueByName("EXE_ANO").AsString() + ".");
        }

        // A decree names its law by ID_LEI; older saves left it empty and named the law by
        // number and year only, which counts as well.
        auto decree = FConnection.GetDataSet(
            "SELECT FIRST 1 DECR_NUMERO, DECR_ANO FROM DECRETOS WHERE ID_LEI = :ID"
            " OR (COALESCE(ID_LEI, 0) <= 0 AND LEI_NUMERO = :NUMERO AND LEI_ANO = :ANO)"
            " ORDER BY ID",
            false);
        // When law 5, number 100 of 2020, is to be deleted, a decree with ID_LEI 5 counts, and so
        // does one with an empty ID_LEI that names 100/2020. A decree with ID_LEI 8 does not, even
        // if it carries the same number and year.
        decree->addParameter("ID", Aid)
            .addParameter("NUMERO", numero)
            .addParameter("ANO", ano)
            .open();
        TClientDataSet& decreeRow = decree->DataSet();
        if (!decreeRow.IsEmpty()) {
            decreeRow.First();
            errors.add(nullptr, "undefined",
                       "Não é possível excluir esta lei, pois está vinculada ao decreto n° " +
                           decreeRow.ValueByName("DECR_NUMERO").AsString() + "/" +
                           decreeRow.ValueByName("DECR_ANO").AsString() + ".");
        }
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

// Changes the flag in the row only; the document itself is not handled here.
bool TLeiDAO::Upload(int Aid, const std::string& Aarquivo) {
    const std::string flag = TAscii::Trim(Aarquivo);
    return FConnection.ExecuteSql("UPDATE LEI T SET T.ARQ_REPOSITORIO = ? WHERE T.ID = ?",
                                  {TFieldValue::TextOrNull(flag), Aid}) > 0;
}

bool TLeiDAO::Exists(int Aid) {
    auto dataSet = FConnection.GetDataSet("SELECT ID FROM LEI WHERE ID = :ID", false);
    dataSet->addParameter("ID", Aid).open();
    return !dataSet->DataSet().IsEmpty();
}

// Should several laws share number and year, the lowest ID wins, so repeated calls give the same
// law.
int TLeiDAO::IdOf(int ANumero, int AAno) {
    auto dataSet = FConnection.GetDataSet(
        "SELECT FIRST 1 ID FROM LEI WHERE LEI_NUMERO = :NUMERO AND LEI_ANO = :ANO ORDER BY ID",
        false);
    dataSet->addParameter("NUMERO", ANumero).addParameter("ANO", AAno).open();
    TClientDataSet& row = dataSet->DataSet();
    if (row.IsEmpty())
        return kNullInt;
    row.First();
    return static_cast<int>(row.ValueByName("ID").AsInteger());
}
