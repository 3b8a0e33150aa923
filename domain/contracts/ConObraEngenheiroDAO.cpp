/*
 * Lists, saves and deletes the engineers' roles in the works. Insert and update share one
 * statement builder, which also reads the keys of the returned row back into the record. An insert
 * takes its sequence from a numbering within the work's year and number, so both must be set in
 * the record beforehand. The two deletes use one helper and differ only in the column they match.
 */
#include "domain/contracts/ConObraEngenheiroDAO.hpp"

#include <string>

#include "domain/contracts/ConObraChildren.hpp"
#include "domain/contracts/ConObraListRead.hpp"
#include "domain/creditors/CreditorValues.hpp"
#include "framework/Numbering.hpp"

std::shared_ptr<TConObraEngenheirosList> TConObraEngenheiroDAO::getConObraEngenheiroDAO(
    TRequestRef Req) {
    return getConObraEngenheiroDAO(Req, RequestQuery(Req));
}

std::shared_ptr<TConObraEngenheirosList> TConObraEngenheiroDAO::getConObraEngenheiroDAO(
    TRequestRef Req, const TQueryDict& AFilter) {
    // The left join keeps a role whose engineer code is null or not in the register; its ENG_
    // columns are then null. A role type other than 1, 2 or 3 gets an empty text.
    return ConObraListRead::Read<TConObraEngenheiro>(
        FConnection, Req, AFilter,
        " SELECT COE.EXE_ANO, COE.OBRA_NUMERO, COE.SEQUENCIA, COE.OBR_ENG_DATA_INICIO,"
        " COE.OBR_ENG_DATA_FIM, COE.OBR_ENG_TIPO, COE.OBR_ENG_CODIGO, COE.OBR_NUM_ART,"
        " COE.ID_OBRA, COE.ID, E.ENG_CODIGO, E.ENG_CPF, E.ENG_NOME, E.ENG_REGCREA,"
        " CAST(CASE COE.OBR_ENG_TIPO WHEN 1 THEN 'Fiscal' WHEN 2 THEN 'Responsável Técnico'"
        " WHEN 3 THEN 'Projetista' ELSE '' END AS VARCHAR(20)) OBR_ENG_TIPO_DESCRICAO"
        " FROM CON_OBRA_ENGENHEIRO COE"
        " LEFT JOIN CON_ENGENHEIRO E ON COE.OBR_ENG_CODIGO = E.ENG_CODIGO",
        kConObraEngenheirosMember);
}

TConObraEngenheiro& TConObraEngenheiroDAO::AppendEditRecord(TConObraEngenheiro& AObraEngenheiro,
                                                            TTipoAcaoGravar ATipoAcaoGravar) {
    using TCreditorValues::Integer;
    TConObraEngenheiro& m = AObraEngenheiro;
    // The caller supplies the verb, the matching clause and the sequence, and everything between
    // them is the same for both actions. An insert passes an empty matching clause.
    const auto write = [&](const char* AStatement, const char* AMatching, int ASequence) {
        auto stored = FConnection.GetDataSet(
            std::string(AStatement) +
                " CON_OBRA_ENGENHEIRO (EXE_ANO, OBRA_NUMERO, SEQUENCIA, OBR_ENG_DATA_INICIO,"
                " OBR_ENG_DATA_FIM, OBR_ENG_TIPO, OBR_ENG_CODIGO, OBR_NUM_ART, ID_OBRA) VALUES"
                " (:EXE_ANO, :OBRA_NUMERO, :SEQUENCIA, :DATA_INICIO, :DATA_FIM, :OBR_ENG_TIPO,"
                " :OBR_ENG_CODIGO, :OBR_NUM_ART, :ID_OBRA)" +
                AMatching + " RETURNING EXE_ANO, OBRA_NUMERO, SEQUENCIA, ID_OBRA, ID",
            false);
        stored->addParameter("EXE_ANO", Integer(m.Fexe_ano))
            .addParameter("OBRA_NUMERO", Integer(m.Fobra_numero))
            .addParameter("SEQUENCIA", Integer(ASequence))
            .addParameter("DATA_INICIO", TCreditorValues::PtBrDate(m.Fobr_eng_data_inicio))
            .addParameter("DATA_FIM", TCreditorValues::PtBrDate(m.Fobr_eng_data_fim))
            .addParameter("OBR_ENG_TIPO", Integer(m.Fobr_eng_tipo))
            .addParameter("OBR_ENG_CODIGO", TCreditorValues::NoneAtZero(m.Fobr_eng_codigo))
            .addParameter("OBR_NUM_ART", TCreditorValues::Text(m.Fobr_num_art))
            .addParameter("ID_OBRA", Integer(m.Fid_obra))
            .open();
        m.Fexe_ano = ConObraChildren::IntegerOf(*stored, "EXE_ANO");
        m.Fobra_numero = ConObraChildren::IntegerOf(*stored, "OBRA_NUMERO");
        m.Fsequencia = ConObraChildren::IntegerOf(*stored, "SEQUENCIA");
        m.Fid_obra = ConObraChildren::IntegerOf(*stored, "ID_OBRA");
        // The id comes from the stored row because an update finds its row by year, number and
        // sequence; the id received in the record plays no part in that.
        m.Fid = ConObraChildren::IntegerOf(*stored, "ID");
    };
    // A post uses a plain INSERT, so it cannot change an existing row. Any other action uses
    // UPDATE OR INSERT, which changes the row with the same year, number and sequence and creates
    // it when there is none: saving sequence 4 of a work that has only 1 to 3 adds a row and
    // raises no error.
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost)
        TNumbering::InsertWithNextNumber(
            FConnection, "CON_OBRA_ENGENHEIRO", "SEQUENCIA",
            [&](int ASequence) { write("INSERT INTO", "", ASequence); },
            ConObraChildren::WorkScope(m.Fexe_ano, m.Fobra_numero));
    else
        write("UPDATE OR INSERT INTO", " MATCHING (EXE_ANO, OBRA_NUMERO, SEQUENCIA)",
              m.Fsequencia);
    return m;
}

bool TConObraEngenheiroDAO::DeleteRecordById(int Aid) {
    return ConObraChildren::DeleteWhere(FConnection, "CON_OBRA_ENGENHEIRO", "ID", Aid);
}

// Here Aid is the id of the work, not of a role, so one call can remove several rows.
bool TConObraEngenheiroDAO::DeleteRecordByIdObra(int Aid) {
    return ConObraChildren::DeleteWhere(FConnection, "CON_OBRA_ENGENHEIRO", "ID_OBRA", Aid);
}
