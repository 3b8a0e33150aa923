/*
 * Reads, writes and deletes the situation history of public works in CON_OBRA_HISTORICO. A read
 * passes one select to ConObraListRead, which filters it by the query keys and fills one model for
 * each row. A save runs one parameterised statement, built by a local lambda, for both insert and
 * update, then copies the keys the database returned into the caller's model. The methods share
 * the connection given to the constructor, and nothing here commits.
 */
#include "domain/contracts/ConObraHistoricoDAO.hpp"

#include <string>

#include "domain/contracts/ConObraChildren.hpp"
#include "domain/contracts/ConObraListRead.hpp"
#include "domain/creditors/CreditorValues.hpp"
#include "framework/Numbering.hpp"

std::shared_ptr<TConObraHistoricosList> TConObraHistoricoDAO::getConObraHistoricoDAO(
    TRequestRef Req) {
    return getConObraHistoricoDAO(Req, RequestQuery(Req));
}

std::shared_ptr<TConObraHistoricosList> TConObraHistoricoDAO::getConObraHistoricoDAO(
    TRequestRef Req, const TQueryDict& AFilter) {
    // The aliases and column names must keep matching the model's JSON names, since the filter and
    // order keys are resolved against them on the derived table. The CASE trims the stored code
    // before comparing, so '2 ' still reads as '2 -  Paralisada'; a code outside 1 to 7 has no
    // branch and gives a null description.
    return ConObraListRead::Read<TConObraHistorico>(
        FConnection, Req, AFilter,
        " SELECT H.EXE_ANO, H.OBRA_NUMERO, H.OBR_HIST_COD, H.OBR_HIST_SITUACAO,"
        " H.OBR_HIST_DATA_SITUACAO, H.SEQ_ARQUIVO, H.ID_OBRA, H.OBR_DATAREINICIO,"
        " H.OBR_MOTIVOPARALIZACAO, H.OBR_RESPPARALIZACAO, H.ID,"
        " CAST(CASE TRIM(H.OBR_HIST_SITUACAO) WHEN '1' THEN '1 -  Iniciada'"
        " WHEN '2' THEN '2 -  Paralisada' WHEN '3' THEN '3 -  Reiniciada'"
        " WHEN '4' THEN '4 -  Recebida Provisoriamente'"
        " WHEN '5' THEN '5 -  Recebida Definitivamente' WHEN '6' THEN '6 -  Não Iniciada'"
        " WHEN '7' THEN '7 -  Cancelada' END AS VARCHAR(40)) OBR_HIST_COD_DESCRICAO"
        " FROM CON_OBRA_HISTORICO H",
        kConObraHistoricosMember);
}

TConObraHistorico& TConObraHistoricoDAO::AppendEditRecord(TConObraHistorico& AObraHistorico,
                                                          TTipoAcaoGravar ATipoAcaoGravar) {
    using TCreditorValues::Integer;
    using TCreditorValues::Text;
    TConObraHistorico& m = AObraHistorico;
    // The number comes in as ACode and not from the model, because an insert learns it only from
    // TNumbering, while an update passes the code it received.
    const auto write = [&](const char* AStatement, const char* AMatching, int ACode) {
        auto stored = FConnection.GetDataSet(
            std::string(AStatement) +
                " CON_OBRA_HISTORICO (EXE_ANO, OBRA_NUMERO, OBR_HIST_COD, OBR_HIST_SITUACAO,"
                " OBR_HIST_DATA_SITUACAO, ID_OBRA, OBR_DATAREINICIO, OBR_MOTIVOPARALIZACAO,"
                " OBR_RESPPARALIZACAO) VALUES (:EXE_ANO, :OBRA_NUMERO, :OBR_HIST_COD,"
                " :SITUACAO, :DATA_SITUACAO, :ID_OBRA, :DATAREINICIO, :MOTIVO, :RESPONSAVEL)" +
                AMatching +
                " RETURNING EXE_ANO, OBRA_NUMERO, OBR_HIST_COD, SEQ_ARQUIVO, ID, ID_OBRA",
            false);
        stored->addParameter("EXE_ANO", Integer(m.Fexe_ano))
            .addParameter("OBRA_NUMERO", Integer(m.Fobra_numero))
            .addParameter("OBR_HIST_COD", Integer(ACode))
            .addParameter("SITUACAO", Text(m.Fobr_hist_situacao))
            .addParameter("DATA_SITUACAO", TCreditorValues::PtBrDate(m.Fobr_hist_data_situacao))
            .addParameter("ID_OBRA", Integer(m.Fid_obra))
            .addParameter("DATAREINICIO", TCreditorValues::PtBrDate(m.Fobr_datareinicio))
            .addParameter("MOTIVO", Text(m.Fobr_motivoparalizacao))
            .addParameter("RESPONSAVEL", Text(m.Fobr_respparalizacao))
            .open();
        // The model changes only after open() has returned, so a statement that throws leaves its
        // keys as they were and a further attempt binds the same year and work number.
        m.Fexe_ano = ConObraChildren::IntegerOf(*stored, "EXE_ANO");
        m.Fobra_numero = ConObraChildren::IntegerOf(*stored, "OBRA_NUMERO");
        m.Fobr_hist_cod = ConObraChildren::IntegerOf(*stored, "OBR_HIST_COD");
        m.Fseq_arquivo = ConObraChildren::IntegerOf(*stored, "SEQ_ARQUIVO");
        m.Fid = ConObraChildren::IntegerOf(*stored, "ID");
        m.Fid_obra = ConObraChildren::IntegerOf(*stored, "ID_OBRA");
    };
    // The insert is plain, without MATCHING, so it can't turn into an update of an existing row.
    // WorkScope limits the numbering to one work: if its rows hold codes 1 to 3, the new one is
    // tried with 4, whatever the other works hold.
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost)
        TNumbering::InsertWithNextNumber(
            FConnection, "CON_OBRA_HISTORICO", "OBR_HIST_COD",
            [&](int ACode) { write("INSERT INTO", "", ACode); },
            ConObraChildren::WorkScope(m.Fexe_ano, m.Fobra_numero));
    else
        write("UPDATE OR INSERT INTO", " MATCHING (EXE_ANO, OBRA_NUMERO, OBR_HIST_COD)",
              m.Fobr_hist_cod);
    return m;
}

bool TConObraHistoricoDAO::DeleteRecordById(int Aid) {
    // By the row's own ID, whereas the method below goes by ID_OBRA and can remove several rows in
    // one call.
    return ConObraChildren::DeleteWhere(FConnection, "CON_OBRA_HISTORICO", "ID", Aid);
}

bool TConObraHistoricoDAO::DeleteRecordByIdObra(int Aid) {
    return ConObraChildren::DeleteWhere(FConnection, "CON_OBRA_HISTORICO", "ID_OBRA", Aid);
}
