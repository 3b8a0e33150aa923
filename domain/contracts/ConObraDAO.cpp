/*
 * Reads, numbers, writes and deletes the rows of CON_OBRA through SQL with bound values. The list
 * read and the description lookup share one select text and bind the installation's state version
 * into its join. A save turns the record into a vector of values that runs parallel to the column
 * table, builds the statement text from that table, and copies id and number from the returned row
 * into the record. An update goes on to write year and number to three child tables, so its four
 * statements belong in one transaction of the caller.
 */
#include "domain/contracts/ConObraDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/contracts/ConObraListRead.hpp"
#include "domain/creditors/CreditorValues.hpp"
#include "domain/registries/LookupPattern.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConObraDAODetail {

// The state version is tested in the join and not in a WHERE, so a work whose nature has no row
// for this state is still listed, with a null DESCRICAO_NATUREZA. The COALESCE lets a nature
// stored without a version match an empty version. The type text knows two outcomes: 1 gives
// 'Incorporáveis', and everything else, null included, gives 'Não incorporáveis'.
const char* const kSelect =
    " SELECT O.CONT_ANO, O.CONT_NUMERO, O.CONT_TIPO, O.DATAMOD, O.EMPOP_CODIGO, O.ENT_CODIGO,"
    " O.EXE_ANO, O.ID, O.OBRA_ANOINICIO, O.OBRA_BAIRRO, O.OBRA_COMPLEMENTO, O.OBRA_DESCRICAO,"
    " O.OBRA_DETNATUREZA, O.OBRA_ENDERECO, O.OBRA_LATITUDE_FINAL, O.OBRA_LATITUDE_INICIAL,"
    " O.OBRA_LAT_GRAUS_FINAL, O.OBRA_LAT_MIN_FINAL, O.OBRA_LAT_SEG_FINAL, O.OBRA_LAT_HOR_FINAL,"
    " O.OBRA_LAT_GRAUS_INICIAL, O.OBRA_LAT_MIN_INICIAL, O.OBRA_LAT_SEG_INICIAL,"
    " O.OBRA_LAT_HOR_INICIAL, O.OBRA_LHORIZONTE_FINAL, O.OBRA_LHORIZONTE_INICIAL,"
    " O.OBRA_LOHORIZONTE_FINAL, O.OBRA_LOHORIZONTE_INICIAL, O.OBRA_LONGITUDE_FINAL,"
    " O.OBRA_LONGITUDE_INICIAL, O.OBRA_LONG_GRAUS_FINAL, O.OBRA_LONG_MIN_FINAL,"
    " O.OBRA_LONG_SEG_FINAL, O.OBRA_LONG_HOR_FINAL, O.OBRA_LONG_GRAUS_INICIAL,"
    " O.OBRA_LONG_MIN_INICIAL, O.OBRA_LONG_SEG_INICIAL, O.OBRA_LONG_HOR_INICIAL,"
    " O.OBRA_MESINICIO, O.OBRA_NATUREZA, O.OBRA_NUMERO, O.OBRA_PRAZOCONCLUSAO, O.OBRA_TIPO,"
    " O.OBRA_TIPO_EXECUCAO, O.OBRA_UNID_MEDIDA, O.ORG_CODIGO, O.QTD_UNID_MEDIDA, O.TCE_CODIGO,"
    " O.TIPO_SERVICO_ENGENHARIA, O.USUARIO, O.ID_CONTRATO, O.OBRA_ETAPA, O.OBRA_DATACONCLUSAO,"
    " O.OBRA_PERCCONCLUSAO,"
    " TRIM(IIF(O.OBRA_TIPO = 1, 'Incorporáveis', 'Não incorporáveis'))"
    " OBRA_TIPO_DESCRICAO,"
    " TNO.DESCRICAO DESCRICAO_NATUREZA"
    " FROM CON_OBRA O"
    " LEFT JOIN TI_NATUREZA_OBRA TNO ON O.OBRA_NATUREZA = TNO.CODIGO"
    " AND COALESCE(TNO.VERSAO_ESTADO, '') = CAST(:OBRA_VERSAO AS VARCHAR(2))";

// The written columns but OBRA_NUMERO, in the order of their parameters.
const char* const kColumns[] = {
    "EXE_ANO", "OBRA_TIPO", "OBRA_ANOINICIO", "OBRA_MESINICIO", "OBRA_PRAZOCONCLUSAO",
    "CONT_ANO", "CONT_TIPO", "ORG_CODIGO", "ENT_CODIGO", "TCE_CODIGO", "ID_CONTRATO",
    "OBRA_PERCCONCLUSAO", "OBRA_UNID_MEDIDA", "QTD_UNID_MEDIDA", "OBRA_DESCRICAO", "CONT_NUMERO",
    "USUARIO", "OBRA_NATUREZA", "OBRA_DETNATUREZA", "OBRA_TIPO_EXECUCAO", "OBRA_ENDERECO",
    "OBRA_BAIRRO", "OBRA_COMPLEMENTO", "OBRA_LAT_GRAUS_FINAL", "OBRA_LAT_MIN_FINAL",
    "OBRA_LAT_SEG_FINAL", "OBRA_LAT_HOR_FINAL", "OBRA_LAT_GRAUS_INICIAL", "OBRA_LAT_MIN_INICIAL",
    "OBRA_LAT_SEG_INICIAL", "OBRA_LAT_HOR_INICIAL", "OBRA_LONG_GRAUS_FINAL", "OBRA_LONG_MIN_FINAL",
    "OBRA_LONG_SEG_FINAL", "OBRA_LONG_HOR_FINAL", "OBRA_LONG_GRAUS_INICIAL",
    "OBRA_LONG_MIN_INICIAL", "OBRA_LONG_SEG_INICIAL", "OBRA_LONG_HOR_INICIAL",
    "OBRA_LHORIZONTE_FINAL", "OBRA_LHORIZONTE_INICIAL", "OBRA_LOHORIZONTE_FINAL",
    "OBRA_LOHORIZONTE_INICIAL", "TIPO_SERVICO_ENGENHARIA", "EMPOP_CODIGO", "OBRA_ETAPA",
    "OBRA_LATITUDE_INICIAL", "OBRA_LATITUDE_FINAL", "OBRA_LONGITUDE_INICIAL",
    "OBRA_LONGITUDE_FINAL", "OBRA_DATACONCLUSAO"};

// Null below 0, else the value (0 is stored as 0).
TFieldValue NotNegative(int AValue) {
    return AValue < 0 ? TFieldValue() : TFieldValue(AValue);
}

// The parameter values of kColumns for AObra.
std::vector<TFieldValue> ValuesOf(const TConObra& m, int AUser) {
    using TCreditorValues::Integer;
    using TCreditorValues::Positive;
    using TCreditorValues::Text;
    // A contract number made only of blanks becomes empty here and is stored as null below, while
    // one with content keeps its outer blanks: " 12 " is written as " 12 ". The text "-987654321"
    // is also stored as null.
    const std::string contrato = TAscii::Trim(m.Fcont_numero).empty() ? "" : m.Fcont_numero;
    // The order must match kColumns entry by entry, because value i is bound to the marker ":P" +
    // i that stands for column i: Fexe_ano is value 0, so it goes to P0 and EXE_ANO. The compiler
    // does not check this. An entry moved in one list alone puts data into the wrong column, and a
    // missing one leaves a marker without its value.
    return {Integer(m.Fexe_ano),
            Integer(m.Fobra_tipo),
            Positive(m.Fobra_anoinicio),
            Positive(m.Fobra_mesinicio),
            Positive(m.Fobra_prazoconclusao),
            Positive(m.Fcont_ano),
            Positive(m.Fcont_tipo),
            Positive(m.Forg_codigo),
            Positive(m.Fent_codigo),
            Positive(m.Ftce_codigo),
            Positive(m.Fid_contrato),
            Positive(m.Fobra_percconclusao),
            NotNegative(m.Fobra_unid_medida),
            NotNegative(m.Fqtd_unid_medida),
            Text(m.Fobra_descricao),
            contrato.empty() || contrato == "-987654321" ? TFieldValue() : TFieldValue(contrato),
            Positive(AUser),
            Text(m.Fobra_natureza),
            Text(m.Fobra_detnatureza),
            Text(m.Fobra_tipo_execucao),
            Text(m.Fobra_endereco),
            Text(m.Fobra_bairro),
            Text(m.Fobra_complemento),
            Text(m.Fobra_lat_graus_final),
            Text(m.Fobra_lat_min_final),
            Text(m.Fobra_lat_seg_final),
            Text(m.Fobra_lat_hor_final),
            Text(m.Fobra_lat_graus_inicial),
            Text(m.Fobra_lat_min_inicial),
            Text(m.Fobra_lat_seg_inicial),
            Text(m.Fobra_lat_hor_inicial),
            Text(m.Fobra_long_graus_final),
            Text(m.Fobra_long_min_final),
            Text(m.Fobra_long_seg_final),
            Text(m.Fobra_long_hor_final),
            Text(m.Fobra_long_graus_inicial),
            Text(m.Fobra_long_min_inicial),
            Text(m.Fobra_long_seg_inicial),
            Text(m.Fobra_long_hor_inicial),
            Text(m.Fobra_lhorizonte_final),
            Text(m.Fobra_lhorizonte_inicial),
            Text(m.Fobra_lohorizonte_final),
            Text(m.Fobra_lohorizonte_inicial),
            Text(m.Ftipo_servico_engenharia),
            Text(m.Fempop_codigo),
            Text(m.Fobra_etapa),
            m.Fobra_latitude_inicial,
            m.Fobra_latitude_final,
            m.Fobra_longitude_inicial,
            m.Fobra_longitude_final,
            TCreditorValues::PtBrDate(m.Fobra_dataconclusao)};
}

// Copies ID and OBRA_NUMERO of a RETURNING row; false when the statement wrote no row.
bool CopyKeys(IDataSet& AStored, TConObra& AObra) {
    TClientDataSet& rows = AStored.DataSet();
    // An UPDATE whose WHERE matches nothing ends here with an empty set, which is how the save
    // learns that the id does not exist.
    if (rows.IsEmpty())
        return false;
    rows.First();
    const TFieldValue id = rows.ValueByName("ID");
    if (id.IsNull())
        return false;
    // The record is changed only after both checks, so a false answer leaves its id and number as
    // they were.
    AObra.Fid = static_cast<int>(id.AsInteger());
    const TFieldValue number = rows.ValueByName("OBRA_NUMERO");
    AObra.Fobra_numero = number.IsNull() ? kNullInt : static_cast<int>(number.AsInteger());
    return true;
}

}  // namespace ConObraDAODetail

std::shared_ptr<TConObrasList> TConObraDAO::getConObraDAO(TRequestRef Req) {
    return getConObraDAO(Req, RequestQuery(Req));
}

std::shared_ptr<TConObrasList> TConObraDAO::getConObraDAO(TRequestRef Req,
                                                          const TQueryDict& AFilter) {
    using namespace ConObraDAODetail;
    TLibFunctionsDatabase::TBoundValues scope;
    // The join in kSelect names :OBRA_VERSAO whatever the filter holds, so the value has to be
    // bound on every read.
    scope.Set("OBRA_VERSAO", TLibFunctions::getVersaoEstado());
    return ConObraListRead::Read<TConObra>(FConnection, Req, AFilter, kSelect, kConObrasMember,
                                           std::move(scope));
}

TConObra& TConObraDAO::AppendEditRecord(TConObra& AObra, TTipoAcaoGravar ATipoAcaoGravar,
                                        TRequestRef Req) {
    using namespace ConObraDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    // The values are computed once, for insert and update alike. OBRA_NUMERO is not among them
    // because each branch finds its number in its own way and binds it separately.
    const std::vector<TFieldValue> values = ValuesOf(AObra, dados.idusuario);
    // Every value bound by name: ":OBRA_NUMERO", then ":P0", ":P1", ... in kColumns' order.
    std::string columns;
    std::string markers;
    std::string assignments;
    size_t index = 0;
    // Every list starts with ", " because OBRA_NUMERO stands in front of it in both statements.
    // After two columns they hold ", EXE_ANO, OBRA_TIPO", ", :P0, :P1" and ", EXE_ANO = :P0,
    // OBRA_TIPO = :P1".
    for (const char* column : kColumns) {
        const std::string c = column;
        const std::string marker = ":P" + std::to_string(index++);
        columns += ", " + c;
        markers += ", " + marker;
        assignments += ", " + c + " = " + marker;
    }
    const auto bind = [&](IDataSet& AStatement) {
        for (size_t i = 0; i < values.size(); ++i)
            AStatement.addParameter("P" + std::to_string(i), values[i]);
    };

    // Only tpPost inserts; any other action goes on to the update below.
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // Works are numbered within their year across every entity; the unique key of year and
        // number refuses one taken meanwhile, and the next is tried.
        const std::string scope = AObra.Fexe_ano == kNullInt
                                      ? "EXE_ANO IS NULL"
                                      : "EXE_ANO = " + std::to_string(AObra.Fexe_ano);
        // The scope is the SQL condition within which the next number is sought: the year 2024
        // gives "EXE_ANO = 2024". A missing year needs IS NULL, since a comparison with "= NULL"
        // matches no row.
        TNumbering::InsertWithNextNumber(
            FConnection, "CON_OBRA", "OBRA_NUMERO",
            [&](int ANumber) {
                // The statement is made inside the callback so that each number tried gets a fresh
                // statement with its own bound values.
                auto stored = FConnection.GetDataSet(
                    "INSERT INTO CON_OBRA (OBRA_NUMERO" + columns +
                        ", DATAMOD) VALUES (:OBRA_NUMERO" + markers +
                        ", CURRENT_DATE) RETURNING ID, OBRA_NUMERO",
                    false);
                bind(*stored);
                stored->addParameter("OBRA_NUMERO", ANumber);
                stored->open();
                // Reached only once the insert has gone through, so a number that was refused
                // never gets into the record.
                CopyKeys(*stored, AObra);
            },
            scope);
        return AObra;
    }

    // A null number makes the COALESCE fall back to the stored one, and the CAST gives the bare
    // parameter a type. With row 7 stored, a received 0 is bound as null and the work stays 7,
    // while a received 12 renumbers it to 12.
    auto stored = FConnection.GetDataSet(
        "UPDATE CON_OBRA SET OBRA_NUMERO = COALESCE(CAST(:OBRA_NUMERO AS INTEGER), OBRA_NUMERO)" +
            assignments +
            ", DATAMOD = CURRENT_DATE WHERE ID = :OBRA_ID RETURNING ID, OBRA_NUMERO",
        false);
    bind(*stored);
    stored->addParameter("OBRA_NUMERO", AObra.Fobra_numero < 1 ? TFieldValue()
                                                               : TFieldValue(AObra.Fobra_numero))
        .addParameter("OBRA_ID", AObra.Fid)
        .open();
    // This must come before the child updates: it replaces the received number with the stored
    // one, so a work sent with number 0 does not pass that 0 on to its children. An unknown id
    // raises before any child row is touched.
    if (!CopyKeys(*stored, AObra))
        throw std::runtime_error("Obra não encontrada.");
    // The children carry the work's year and number: they follow the work.
    const TFieldValue year = TCreditorValues::Integer(AObra.Fexe_ano);
    // The children are found by ID_OBRA, which the save leaves alone, so they are reached even
    // when year and number have both changed. The values follow the order of the question marks.
    // This table calls the number OBRA_NUM, the other two OBRA_NUMERO.
    FConnection.ExecuteSql(
        "UPDATE CON_OBRA_UNIDADE SET EXE_ANO = ?, OBRA_NUM = ? WHERE ID_OBRA = ?",
        {year, AObra.Fobra_numero, AObra.Fid});
    FConnection.ExecuteSql(
        "UPDATE CON_OBRA_ENGENHEIRO SET EXE_ANO = ?, OBRA_NUMERO = ? WHERE ID_OBRA = ?",
        {year, AObra.Fobra_numero, AObra.Fid});
    FConnection.ExecuteSql(
        "UPDATE CON_OBRA_HISTORICO SET EXE_ANO = ?, OBRA_NUMERO = ? WHERE ID_OBRA = ?",
        {year, AObra.Fobra_numero, AObra.Fid});
    return AObra;
}

bool TConObraDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM CON_OBRA WHERE ID = ?", {Aid}) > 0;
}

int TConObraDAO::OutraObraComNumero(const TConObra& AObra) {
    // A work not yet stored has no id and searches with 0, so the subselect finds no stored number
    // to fall back on unless a row has id 0. If its number is below 1 as well, the comparison is
    // with null, nothing matches and the answer is 0. For a stored work 5 with number 7, a
    // received 0 looks for another work numbered 7 in the given year.
    const int id = AObra.Fid > 0 ? AObra.Fid : 0;
    auto found = FConnection.GetDataSet(
        "SELECT FIRST 1 O.ID FROM CON_OBRA O WHERE O.EXE_ANO = :ANO AND O.OBRA_NUMERO ="
        " COALESCE(CAST(:NUMERO AS INTEGER),"
        " (SELECT S.OBRA_NUMERO FROM CON_OBRA S WHERE S.ID = :ID)) AND O.ID <> :ID",
        false);
    found->addParameter("ANO", TCreditorValues::Integer(AObra.Fexe_ano))
        .addParameter("NUMERO",
                      AObra.Fobra_numero < 1 ? TFieldValue() : TFieldValue(AObra.Fobra_numero))
        .addParameter("ID", id)
        .open();
    TClientDataSet& rows = found->DataSet();
    if (rows.IsEmpty())
        return 0;
    rows.First();
    const TFieldValue value = rows.ValueByName("ID");
    return value.IsNull() ? 0 : static_cast<int>(value.AsInteger());
}

std::optional<std::string> TConObraDAO::DescricaoDaObra(TRequestRef Req, const TQueryDict& AKeys) {
    // A key the caller did not give is passed on as an empty string, not left out of the filter.
    const auto value = [&](const char* AName) {
        const auto it = AKeys.find(AName);
        return it == AKeys.end() ? std::string() : it->second;
    };
    using namespace ConObraDAODetail;
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("OBRA_VERSAO", TLibFunctions::getVersaoEstado());
    // The caller's "obraAno" is handed over as "exeAno", the name the work's list is filtered by.
    const auto list = TRegisterListRead::Read<TConObra>(
        Req, {{"obraNumero", value("obraNumero")}, {"exeAno", value("obraAno")}}, FConnection,
        kSelect, kConObrasMember, TRegisterListRead::TListPaging::UnpagedOnDetail,
        std::move(scope));
    // The list may be null as well as empty, so both are tested. A work found with an empty
    // description answers with an empty string, which differs from the nullopt for no work.
    if (list && !list->Items.empty())
        return list->Items.front()->Fobra_descricao;
    return std::nullopt;
}
