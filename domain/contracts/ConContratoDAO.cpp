/*
 * Reads and writes CON_CONTRATO over the connection the DAO holds. Lists come from the
 * CON_CONTRATO_S procedure, filtered by the request's query and either paged or returned whole,
 * depending on the path. Saves are driven by the Columns table, from which the column names, the
 * parameter markers and the values are built in step. A duplicate contract is caught twice, by a
 * lookup before the write and by the unique key during it, and both end in the same exception. No
 * method here opens a transaction, so a caller that writes children as well has to provide one.
 */
#include "domain/contracts/ConContratoDAO.hpp"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/Ascii.hpp"
#include "framework/Filters.hpp"
#include "framework/ModelList.hpp"
#include "framework/Paginate.hpp"
#include "framework/TextHelpers.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterDocument.hpp"

namespace ConContratoDAODetail {

namespace db = TLibFunctionsDatabase;

// The contract list: the columns of CON_CONTRATO_S the record reads, and whether the contract's
// PCASP account has note lines of the contract in the exercise and whether one of its
// commitments (or restos commitments) is not fully annulled.
constexpr const char* kBase =
    " SELECT SP.ID, SP.CONT_ADVOGADO, SP.CONT_CODIGO AS NR_CONTRATO, SP.CONT_NUMERO,"
    " SP.CONT_ANO AS EXE_ANO, SP.CONT_TIPO, SP.NUM_ADITIVO, SP.EXE_ADITIVO, SP.CONT_OBJ_CONTRATO,"
    " SP.CRED_CODIGO, SP.CRED_NOME AS DESCRICAO_CONTRATO, SP.CONT_VALOR, SP.CONT_DATA,"
    " SP.CONT_DATA_VENC, SP.CONT_DATA_INSCRICAO, SP.CONT_DATA_HOMOLOGACAO, SP.CONV_DATAASSINATURA,"
    " SP.CONT_DOE_DATA_PUBLICACAO, SP.CONT_CERT_INSS_DATA_EMISSAO,"
    " SP.CONT_CERT_INSS_DATA_VENCIMENTO, SP.CONT_CERT_FAZ_DATA_EMISSAO,"
    " SP.CONT_CERT_FAZ_DATA_VENCIMENTO, SP.CONT_CERT_FGTS_DATA_EMISSAO,"
    " SP.CONT_CERT_FGTS_DATA_VENCIMENTO, SP.CONT_CERT_SEA_DATA_VENCIMENTO, SP.DATA_ENCERRAMENTO,"
    " SP.CONT_LICITACAO, SP.CONT_LICIT_NUMERO, SP.CONT_CERT_INSS_NUM, SP.CONT_CERT_FAZ_NUM,"
    " SP.CONT_CERT_FGTS_NUM, SP.CONT_CERT_SEA_NUM, SP.CONT_NPARCELAS, SP.BAN_CODIGO,"
    " SP.TIT_NUMINICIAL, SP.CONT_COD_MOEDA, SP.CONT_LICIT_ANO, SP.CONT_LICIT_MODALIDADE,"
    " SP.SALDO_INICIAL, SP.DVPB_VALORAUTORIZADOLEI, SP.DVPB_VALORPARCELA, SP.CONT_TIPO_APLIC,"
    " SP.LEI_NUMERO, SP.LEI_ANO, SP.CONV_NUMERO, SP.CONT_DOE_NUMERO, SP.CONV_ANO,"
    " SP.DVPB_DATAPRIMEIRAPARCELA, SP.COD_ASSUNTO, SP.ENT_CODIGO, SP.TERMO_ENCERRAMENTO,"
    " SP.PCASP_CODIGO, SP.CDLICITACAO, SP.ANO_PROCESSO_TCE, SP.CONT_DIVIDA, SP.TDVPB_CODIGO,"
    " SP.CDCONTRATO_LICIT, SP.TDVPB_OUTRO, SP.DVPB_NUMDOCUMENTO, SP.CONT_CAUSA_EXIGIBILIDADE,"
    " SP.CON_LICIT_FUNDAMENTOLEGAL, SP.CON_LICIT_RAZAO_ESCOLHA, SP.CPF_REPRESENTANTE_LEGAL,"
    " SP.CPF_CNPJ, SP.CRE_PESSOA, SP.CRE_NOME, SP.MLIC_DESCRICAO, SP.DVPB_CONTRATOTITULO,"
    " SP.CONT_DIVIDA_TIPO, SP.CHAMADA_PUBLICA, SP.NUM_PROCESSO_TCE, SP.NROPROCADMCORRESPONDENTE,"
    " SP.FUNDAMENTACAO_LEGAL, SP.ID_CONVENIO, SP.ID_LEI, SP.LVR_RAZAO_PATRIMONIAL,"
    " SP.DES_CODREDUZIDO, SP.USUARIO, SP.DATAMOD, SP.DVPB_SEQINSCRICAO, SP.NMARQUIVO,"
    " SP.DVPB_NUMSEQUENCIAL, SP.EXE_ANO_LIVROS, SP.CDEVENTOCONTABIL, SP.NCLVR_LCTO, SP.PROTOCOLO,"
    " CASE WHEN EXISTS(SELECT 1 FROM CON_NOTAS_LANCAMENTOS_PCASP_DET ND"
    " WHERE ND.EXE_ANO = :CT_EXE AND ND.ETCE_CODIGO = SP.PCASP_CODIGO"
    " AND ND.ID_CONTRATO = SP.ID) THEN TRUE ELSE FALSE END AS CFG_ATIVA_CONTA_PCASP,"
    " CASE WHEN EXISTS(SELECT 1 FROM CON_EMPENHO E WHERE E.ID_CONTRATO = SP.ID"
    " AND COALESCE(E.EMP_VALOR, 0) <> COALESCE((SELECT SUM(A.ANU_VALOR) FROM"
    " CON_EMPENHO_ANULACAO A WHERE A.ID_EMPENHO = E.ID), 0))"
    " OR EXISTS(SELECT 1 FROM CON_EMPENHO_RESTOS R WHERE R.ID_CONTRATO = SP.ID"
    " AND COALESCE(R.EMP_VALOR, 0) <> COALESCE((SELECT SUM(RA.ANU_VALOR) FROM"
    " CON_EMPENHO_RESTOS_ANULACAO RA WHERE RA.EMP_N_EMPENHO = R.EMP_N_EMPENHO"
    " AND RA.ENT_CODIGO = R.ENT_CODIGO AND RA.EXE_ANO = R.EXE_ANO"
    " AND RA.EMP_ANO = R.EMP_ANO), 0)) THEN TRUE ELSE FALSE END AS CFG_VALIDA_ALTERACAO,"
    " SP.CFG_CONTRATO_ADITIVADO, SP.ID_REMESSA, SP.ARQ_REPOSITORIO, SP.CONT_NR_ESFINGE,"
    " SP.LICIT_NR_ESFINGE, SP.ID_INSTITUICAO, SP.DESCRICAO_TIPO_INSTITUICAO, SP.TIPO_INSTITUICAO"
    " FROM CON_CONTRATO_S(:CT_EXE, CURRENT_DATE, :CT_ENTIDADES) SP";

// A reference without a request behind it gives an empty path, which makes the list below paged.
std::string PathOf(TRequestRef Req) {
    return Req.View() != nullptr ? Req.View()->Path() : "";
}
using TCreditorValues::Integer;
using TCreditorValues::Positive;
using TCreditorValues::PtBrDate;
using TCreditorValues::Text;

// The written columns in order, each with its value rule: texts trimmed (null when empty),
// amounts, dates (null when blank; an unreadable one fails), integers unchanged and optional
// integers null at 0 or below.
using TColumn = std::pair<const char*, std::function<TFieldValue(const TConContrato&)>>;
// This table is the one place that decides which fields a save writes: a column added here enters
// the statement with its marker and value. To be read back it must also be in kBase. ID, USUARIO
// and DATAMOD are left out because AppendEditRecord adds them itself, and a second mention would
// repeat the column in the SQL. The choice of rule matters for 0: CONT_NPARCELAS goes through
// Positive and is stored as null, while CONT_DIVIDA goes through Integer and stays 0.
const std::vector<TColumn>& Columns() {
    using C = TConContrato;
    // Built on the first call and shared afterwards. The functions capture nothing and get the
    // record as an argument, so one table serves every save.
    static const std::vector<TColumn> columns = {
        {"CONT_NUMERO", [](const C& m) { return Text(m.Fcont_numero); }},
        {"EXE_ANO", [](const C& m) { return Integer(m.Fexe_ano); }},
        {"CONT_TIPO", [](const C& m) { return Integer(m.Fcont_tipo); }},
        {"ENT_CODIGO", [](const C& m) { return Integer(m.Fent_codigo); }},
        {"CONT_OBJ_CONTRATO", [](const C& m) { return Text(m.Fcont_obj_contrato); }},
        {"CRED_CODIGO", [](const C& m) { return Integer(m.Fcred_codigo); }},
        {"CONT_ADVOGADO", [](const C& m) { return Text(m.Fcont_advogado); }},
        {"CONT_VALOR", [](const C& m) { return TFieldValue(m.Fcont_valor); }},
        {"CONT_COD_MOEDA", [](const C& m) { return Integer(m.Fcont_cod_moeda); }},
        {"CONT_DATA", [](const C& m) { return PtBrDate(m.Fcont_data); }},
        {"CONT_DATA_VENC", [](const C& m) { return PtBrDate(m.Fcont_data_venc); }},
        {"CONT_DIVIDA", [](const C& m) { return Integer(m.Fcont_divida); }},
        {"CONT_DIVIDA_TIPO", [](const C& m) { return Text(m.Fcont_divida_tipo); }},
        {"CONT_NPARCELAS", [](const C& m) { return Positive(m.Fcont_nparcelas); }},
        {"CONT_TIPO_APLIC", [](const C& m) { return Integer(m.Fcont_tipo_aplic); }},
        {"CONT_LICIT_NUMERO", [](const C& m) { return Positive(m.Fcont_licit_numero); }},
        {"CONT_LICIT_ANO", [](const C& m) { return Positive(m.Fcont_licit_ano); }},
        {"CONT_LICIT_MODALIDADE", [](const C& m) { return Positive(m.Fcont_licit_modalidade); }},
        {"DES_CODREDUZIDO", [](const C& m) { return Positive(m.Fdes_codreduzido); }},
        {"CONV_NUMERO", [](const C& m) { return Positive(m.Fconv_numero); }},
        {"CONV_ANO", [](const C& m) { return Positive(m.Fconv_ano); }},
        {"CONT_DOE_NUMERO", [](const C& m) { return Positive(m.Fcont_doe_numero); }},
        {"CONT_DOE_DATA_PUBLICACAO", [](const C& m) { return PtBrDate(m.Fcont_doe_data_publicacao); }},
        {"CONT_CERT_INSS_NUM", [](const C& m) { return Positive(m.Fcont_cert_inss_num); }},
        {"CONT_CERT_INSS_DATA_EMISSAO",
         [](const C& m) { return PtBrDate(m.Fcont_cert_inss_data_emissao); }},
        {"CONT_CERT_INSS_DATA_VENCIMENTO",
         [](const C& m) { return PtBrDate(m.Fcont_cert_inss_data_vencimento); }},
        {"CONT_CERT_FGTS_NUM", [](const C& m) { return Positive(m.Fcont_cert_fgts_num); }},
        {"CONT_CERT_FGTS_DATA_EMISSAO",
         [](const C& m) { return PtBrDate(m.Fcont_cert_fgts_data_emissao); }},
        {"CONT_CERT_FGTS_DATA_VENCIMENTO",
         [](const C& m) { return PtBrDate(m.Fcont_cert_fgts_data_vencimento); }},
        {"CONT_CERT_FAZ_NUM", [](const C& m) { return Positive(m.Fcont_cert_faz_num); }},
        {"CONT_CERT_FAZ_DATA_EMISSAO",
         [](const C& m) { return PtBrDate(m.Fcont_cert_faz_data_emissao); }},
        {"CONT_CERT_FAZ_DATA_VENCIMENTO",
         [](const C& m) { return PtBrDate(m.Fcont_cert_faz_data_vencimento); }},
        {"CONT_CERT_SEA_DATA_VENCIMENTO",
         [](const C& m) { return PtBrDate(m.Fcont_cert_sea_data_vencimento); }},
        {"CONT_CERT_SEA_NUM", [](const C& m) { return Positive(m.Fcont_cert_sea_num); }},
        {"LEI_NUMERO", [](const C& m) { return Positive(m.Flei_numero); }},
        {"LEI_ANO", [](const C& m) { return Positive(m.Flei_ano); }},
        {"TDVPB_OUTRO", [](const C& m) { return Text(m.Ftdvpb_outro); }},
        {"DVPB_NUMDOCUMENTO", [](const C& m) { return Text(m.Fdvpb_numdocumento); }},
        {"DVPB_VALORAUTORIZADOLEI", [](const C& m) { return TFieldValue(m.Fdvpb_valorautorizadolei); }},
        {"DVPB_VALORPARCELA", [](const C& m) { return TFieldValue(m.Fdvpb_valorparcela); }},
        {"DVPB_DATAPRIMEIRAPARCELA", [](const C& m) { return PtBrDate(m.Fdvpb_dataprimeiraparcela); }},
        {"BAN_CODIGO", [](const C& m) { return Positive(m.Fban_codigo); }},
        {"DVPB_CONTRATOTITULO", [](const C& m) { return Text(m.Fdvpb_contratotitulo); }},
        {"TIT_NUMINICIAL", [](const C& m) { return Positive(m.Ftit_numinicial); }},
        {"DVPB_SEQINSCRICAO", [](const C& m) { return Positive(m.Fdvpb_seqinscricao); }},
        {"TDVPB_CODIGO", [](const C& m) { return Positive(m.Ftdvpb_codigo); }},
        {"CONT_DATA_HOMOLOGACAO", [](const C& m) { return PtBrDate(m.Fcont_data_homologacao); }},
        {"CONT_CAUSA_EXIGIBILIDADE", [](const C& m) { return Text(m.Fcont_causa_exigibilidade); }},
        {"NMARQUIVO", [](const C& m) { return Text(m.Fnmarquivo); }},
        {"SALDO_INICIAL", [](const C& m) { return TFieldValue(m.Fsaldo_inicial); }},
        {"DVPB_NUMSEQUENCIAL", [](const C& m) { return Positive(m.Fdvpb_numsequencial); }},
        {"COD_ASSUNTO", [](const C& m) { return Positive(m.Fcod_assunto); }},
        {"NUM_PROCESSO_TCE", [](const C& m) { return Text(m.Fnum_processo_tce); }},
        {"ANO_PROCESSO_TCE", [](const C& m) { return Positive(m.Fano_processo_tce); }},
        {"EXE_ANO_LIVROS", [](const C& m) { return Positive(m.Fexe_ano_livros); }},
        {"CON_LICIT_FUNDAMENTOLEGAL",
         [](const C& m) { return Positive(m.Fcon_licit_fundamentolegal); }},
        {"CON_LICIT_RAZAO_ESCOLHA", [](const C& m) { return Text(m.Fcon_licit_razao_escolha); }},
        {"NROPROCADMCORRESPONDENTE", [](const C& m) { return Text(m.Fnroprocadmcorrespondente); }},
        {"CDEVENTOCONTABIL", [](const C& m) { return Positive(m.Fcdeventocontabil); }},
        {"PCASP_CODIGO", [](const C& m) { return Text(m.Fpcasp_codigo); }},
        {"CPF_REPRESENTANTE_LEGAL",
         [](const C& m) { return Text(TCreditorValues::Digits(m.Fcpf_representante_legal)); }},
        {"DATA_ENCERRAMENTO", [](const C& m) { return PtBrDate(m.Fdata_encerramento); }},
        {"CONT_DATA_INSCRICAO", [](const C& m) { return PtBrDate(m.Fcont_data_inscricao); }},
        {"CHAMADA_PUBLICA", [](const C& m) { return Text(m.Fchamada_publica); }},
        {"CDLICITACAO", [](const C& m) { return Positive(m.Fcdlicitacao); }},
        {"CDCONTRATO_LICIT", [](const C& m) { return Positive(m.Fcdcontrato_licit); }},
        {"ID_LEI", [](const C& m) { return Positive(m.Fid_lei); }},
        {"ARQ_REPOSITORIO", [](const C& m) { return Text(m.Farq_repositorio); }},
        {"CONT_NR_ESFINGE", [](const C& m) { return Text(m.Fcont_nr_esfinge); }},
        {"LICIT_NR_ESFINGE", [](const C& m) { return Text(m.Flicit_nr_esfinge); }},
        {"ID_CONVENIO", [](const C& m) { return Positive(m.Fid_convenio); }},
        {"ID_INSTITUICAO", [](const C& m) { return Positive(m.Fid_instituicao); }},
    };
    return columns;
}

// A failure of a delete or update, carrying the database's message.
template <typename F>
auto Rethrown(F AWork) -> decltype(AWork()) {
    // Runs the work and passes its result on, whatever its type: bool for the delete and the
    // upload, a dataset for the debt query. There is no handler here, so an exception reaches the
    // caller unchanged.
    return AWork();
}

}  // namespace ConContratoDAODetail

// The form the list route binds to; the filter is the request's own query.
std::shared_ptr<TConContratosList> TConContratoDAO::getConContrato(TRequestRef Req) {
    return getConContrato(Req, RequestQuery(Req));
}

// Takes the filter apart from the request, so a caller can filter by keys the query does not hold.
// The request still supplies the exercise, the entity, the path and the page.
std::shared_ptr<TConContratosList> TConContratoDAO::getConContrato(TRequestRef Req,
                                                                   const TQueryDict& AFilter) {
    using namespace ConContratoDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    db::TBoundValues values;
    values.Set("CT_EXE", dados.exercicio);
    // The entity is wrapped in commas, 7 becoming ",7,", so that as a list entry it cannot be
    // mistaken for part of 17 or 70.
    values.Set("CT_ENTIDADES", "," + std::to_string(dados.entidade) + ",");
    const TModelTable& table = TConContrato::ModelTable();
    const TQueryDict* query = &AFilter;
    // Comes before the filter is built, so the values of number columns are checked before a
    // condition is made from them.
    TLibFunctionsDatabase::RequireNumberValues(table, query);
    // The filter receives the same values object that already holds CT_EXE and CT_ENTIDADES, so
    // one binding covers the procedure's parameters and the filter's.
    const std::string condition = db::getFilter(table, query, false, values);
    const std::string order = db::QueryOrder(table, query);
    // The path alone chooses the form: "/detalhe" anywhere in it returns all matching rows without
    // paging.
    const bool detail = PathOf(Req).find("/detalhe") != std::string::npos;
    std::shared_ptr<IDataSet> dataSet;
    if (detail) {
        // Wrapping the base select as T lets the condition and the order use its output names,
        // such as NR_CONTRATO or CFG_VALIDA_ALTERACAO. A WHERE placed directly on the base select
        // could not refer to those aliases.
        dataSet = FConnection.GetDataSet(" SELECT T.* FROM (" + std::string(kBase) + ") T " +
                                             (condition.empty() ? "" : " WHERE " + condition) +
                                             order,
                                         false);
        // Has to happen before open, as the statement cannot run with its parameters unset.
        values.BindTo(*dataSet);
        dataSet->open();
    } else {
        // The pieces are passed separately because the pager puts the statement together itself.
        dataSet = db::getpaginateList(Req, FConnection, kBase, condition, order, values);
    }
    TClientDataSet& rows = dataSet->DataSet();
    // No match gives nullptr, not an empty list, so callers must test the pointer before using it.
    if (rows.IsEmpty())
        return nullptr;
    rows.First();
    auto list = std::make_shared<TConContratosList>(kConContratosMember);
    FillRecordArray(rows, list->Items);
    // The total and page are copied for the paged form; a detail list keeps the defaults in
    // Paginacao.
    if (!detail) {
        const TKvpaginate paginate = GetPaginate(Req);
        list->Paginacao.Ftotal = paginate.Ftotal;
        list->Paginacao.Fpage = paginate.Fpage;
    }
    return list;
}

// Inserts or updates one contract and changes the given record in place: on return it holds the
// number, year, type and ID as stored, and the result is a reference to that same record. Throws
// TContratoExistente when another contract has the same number, year, type and entity. A caller
// saving children must call this first and read the ID afterwards.
TConContrato& TConContratoDAO::AppendEditRecord(TConContrato& AConContrato,
                                                TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req) {
    using namespace ConContratoDAODetail;
    TConContrato& m = AConContrato;
    // Any action other than tpPut is treated as an insert.
    const bool update = ATipoAcaoGravar == TTipoAcaoGravar::tpPut;
    const TKvDadosCompetencia dados = ContextOf(Req);

    // The contract that holds the number, exercise, type and entity, other than this one.
    auto holder = FConnection.GetDataSet(
        "SELECT FIRST 1 ID FROM CON_CONTRATO WHERE CONT_NUMERO IS NOT DISTINCT FROM :NUMERO"
        " AND EXE_ANO IS NOT DISTINCT FROM :EXE AND CONT_TIPO IS NOT DISTINCT FROM :TIPO"
        " AND ENT_CODIGO IS NOT DISTINCT FROM :ENT AND ID <> :ID",
        false);
    // The values pass through the same rules as in the write, so the lookup compares what would be
    // stored: " 12 " is searched as "12". IS NOT DISTINCT FROM treats two nulls as equal, so
    // contracts without a number can clash too, which a plain "=" would miss. The ID keeps an
    // update from finding itself: saving contract 42 ignores row 42, while an insert passes 0.
    holder->addParameter("NUMERO", Text(m.Fcont_numero))
        .addParameter("EXE", Integer(m.Fexe_ano))
        .addParameter("TIPO", Integer(m.Fcont_tipo))
        .addParameter("ENT", Integer(m.Fent_codigo))
        .addParameter("ID", update && m.Fid > 0 ? m.Fid : 0)
        .open();
    // Stops before anything is written. Two saves running at once can both pass this point, which
    // is why the insert below also handles the unique key.
    if (!holder->DataSet().IsEmpty())
        throw TContratoExistente();

    // The three grow together, one entry per column: names "CONT_NUMERO, EXE_ANO" goes with
    // markers ":CONT_NUMERO, :EXE_ANO" and two values. As markers carry the column's name, values
    // are bound by name and not by position.
    std::string names;
    std::string markers;
    std::vector<std::pair<std::string, TFieldValue>> values;
    for (const auto& [column, value] : Columns()) {
        names += std::string(names.empty() ? "" : ", ") + column;
        markers += std::string(markers.empty() ? "" : ", ") + ":" + column;
        values.emplace_back(column, value(m));
    }
    // The user comes from the request's context, not from the record, so a client cannot set it.
    // The date is the database server's own, so DATAMOD has a column but no bound value.
    names += ", USUARIO, DATAMOD";
    markers += ", :USUARIO, CURRENT_DATE";
    values.emplace_back("USUARIO", Integer(dados.idusuario));
    // An insert leaves the ID out and learns it from RETURNING. An update needs it for MATCHING
    // (ID), which picks the row to overwrite; in Firebird, when no row has that ID, the statement
    // inserts one.
    if (update) {
        names += ", ID";
        markers += ", :ID";
        values.emplace_back("ID", Positive(m.Fid));
    }
    // A new contract is a plain insert: the unique key refuses a number another save took
    // meanwhile, and no stored contract is written over.
    const std::string sql =
        (update ? "UPDATE OR INSERT INTO CON_CONTRATO (" : "INSERT INTO CON_CONTRATO (") + names +
        ") VALUES (" + markers + ")" + (update ? " MATCHING (ID)" : "") +
        " RETURNING CONT_NUMERO, EXE_ANO, CONT_TIPO, ID";
    // Run as a dataset and opened, not executed, because RETURNING hands back a row.
    auto stored = FConnection.GetDataSet(sql, false);
    for (const auto& [name, value] : values) stored->addParameter(name, value);
    try {
        stored->open();
    } catch (const TDatabaseError& e) {
        // Another save took the key after the lookup above. It is reported as the same duplicate,
        // so the caller handles one exception for both cases; any other database error goes on
        // unchanged.
        if (e.IsUniqueViolation())
            throw TContratoExistente();
        throw;
    }
    TClientDataSet& rows = stored->DataSet();
    // Copies back what was stored. A number sent as " 12 " is now "12", and the children that copy
    // it from the record get the stored form.
    if (!rows.IsEmpty()) {
        rows.First();
        const TFieldValue numero = rows.ValueByName("CONT_NUMERO");
        m.Fcont_numero = numero.IsNull() ? "" : numero.AsString();
        // A null column becomes kNullInt, the record's own mark for "no value", so it is not
        // mistaken for a real 0.
        const auto integer = [&](const char* AName) {
            const TFieldValue v = rows.ValueByName(AName);
            return v.IsNull() ? kNullInt : static_cast<int>(v.AsInteger());
        };
        m.Fexe_ano = integer("EXE_ANO");
        m.Fcont_tipo = integer("CONT_TIPO");
        m.Fid = integer("ID");
    }
    return m;
}

// True when a row was deleted, false when the ID matched none. It removes the contract's row
// alone; the caller deletes the children beforehand.
bool TConContratoDAO::DeleteRecordById(int Aid) {
    using namespace ConContratoDAODetail;
    return Rethrown([&] {
        return FConnection.ExecuteSql("DELETE FROM CON_CONTRATO WHERE ID = ?", {Aid}) > 0;
    });
}

// Gives the totals of one contract as an open dataset, with no row when the contract does not
// exist. Amendments count by their kind: 'V+' of 100 and 'V-' of 30 give 70, and kinds not listed
// add 0. Appropriations are split by year: for exercise 2024, one of 2023 goes to the _ANT sums,
// one of 2024 to the _EXE sums, and one of 2025 to neither.
std::shared_ptr<IDataSet> TConContratoDAO::getTotaisContrato(int Aid, int AExercicio) {
    // Each child table is summed per contract before the join. Joined directly, two amendments and
    // three appropriations would make six rows and inflate both sums. The left joins with COALESCE
    // keep a contract without children, with zeros.
    auto totals = FConnection.GetDataSet(
        "WITH ADITIVOS AS ("
        " SELECT A.ID_CONTRATO, SUM(CASE WHEN A.NATUREZA IN ('V+', 'OC', 'X+') THEN A.VALOR"
        " WHEN A.NATUREZA IN ('V-', 'X-') THEN -A.VALOR ELSE 0 END) AS VALOR_TOTAL_ADITIVADO"
        " FROM CON_CONTRATO_ADITIVO A GROUP BY A.ID_CONTRATO),"
        " DOTACOES AS ("
        " SELECT D.ID_CONTRATO,"
        " SUM(CASE WHEN D.EXE_ANO_DOTACAO < :EXERCICIO THEN D.VALOR_CONTRATADO ELSE 0 END)"
        " AS VALOR_RESERVADO_ANT,"
        " SUM(CASE WHEN D.EXE_ANO_DOTACAO = :EXERCICIO THEN D.VALOR_CONTRATADO ELSE 0 END)"
        " AS VALOR_RESERVADO_EXE,"
        " SUM(CASE WHEN D.EXE_ANO_DOTACAO < :EXERCICIO THEN D.VALOR_UTILIZADO ELSE 0 END)"
        " AS VALOR_UTILIZADO_ANT,"
        " SUM(CASE WHEN D.EXE_ANO_DOTACAO = :EXERCICIO THEN D.VALOR_UTILIZADO ELSE 0 END)"
        " AS VALOR_UTILIZADO_EXE"
        " FROM CON_CONTRATO_DOTACAO D GROUP BY D.ID_CONTRATO)"
        " SELECT CC.ID,"
        " CAST(COALESCE(A.VALOR_TOTAL_ADITIVADO, 0) AS NUMERIC(18, 2)) AS VALOR_TOTAL_ADITIVADO,"
        " CAST(COALESCE(D.VALOR_RESERVADO_ANT, 0) AS NUMERIC(18, 2)) AS VALOR_RESERVADO_ANT,"
        " CAST(COALESCE(D.VALOR_RESERVADO_EXE, 0) AS NUMERIC(18, 2)) AS VALOR_RESERVADO_EXE,"
        " CAST(COALESCE(D.VALOR_UTILIZADO_ANT, 0) AS NUMERIC(18, 2)) AS VALOR_UTILIZADO_ANT,"
        " CAST(COALESCE(D.VALOR_UTILIZADO_EXE, 0) AS NUMERIC(18, 2)) AS VALOR_UTILIZADO_EXE"
        " FROM CON_CONTRATO CC"
        " LEFT JOIN ADITIVOS A ON A.ID_CONTRATO = CC.ID"
        " LEFT JOIN DOTACOES D ON D.ID_CONTRATO = CC.ID"
        " WHERE CC.ID = :ID",
        false);
    // EXERCICIO occurs four times in the statement but is one named parameter, set once.
    totals->addParameter("EXERCICIO", AExercicio).addParameter("ID", Aid).open();
    return totals;
}

// Looks for records that forbid deleting the contract and reports every reason found, not just the
// first: a contract tied to a commitment, a restos commitment and a work gets three entries. Each
// query stops at one row, so five commitments in the same table still give a single message,
// naming one of them. Status true means the contract may be deleted.
TReturnError TConContratoDAO::VerificaExclusao(int Aid) {
    TReturnError errors = TReturnError::New();
    // The status is later derived from errorCount, so the list has to start empty.
    errors.Clear();
    try {
        // Runs a query that takes the contract as :ID and returns the dataset placed on its first
        // row, or a null pointer when there is none. That lets each check use the result directly
        // as its condition and then read the message's values from it.
        const auto first = [&](const std::string& ASql) {
            auto rows = FConnection.GetDataSet(ASql, false);
            rows->addParameter("ID", Aid).open();
            std::shared_ptr<IDataSet> result;
            if (!rows->DataSet().IsEmpty()) {
                rows->DataSet().First();
                result = rows;
            }
            return result;
        };
        // A null column becomes empty text, so the message can still be put together.
        const auto text = [](const std::shared_ptr<IDataSet>& ARows, const char* AName) {
            const TFieldValue v = ARows->DataSet().ValueByName(AName);
            return v.IsNull() ? std::string() : v.AsString();
        };
        // A commitment of the exercise or a restos commitment carried into a later one.
        for (const char* table : {"CON_EMPENHO", "CON_EMPENHO_RESTOS"})
            if (auto row = first(std::string("SELECT FIRST 1 EMP_N_EMPENHO, ENT_CODIGO FROM ") +
                                 table + " WHERE ID_CONTRATO = :ID"))
                errors.add(nullptr, "DELETE",
                           "Este Contrato não pode ser excluído, pois está vinculado no Empenho " +
                               text(row, "EMP_N_EMPENHO") + " da entidade cód. " +
                               text(row, "ENT_CODIGO") + ".");
        // The number and year are joined in SQL, as in "12/2024". If either is null the whole
        // expression is null, and the message then shows no number.
        if (auto row = first("SELECT FIRST 1 OBRA_NUMERO || '/' || EXE_ANO AS OBRA_NUMERO"
                             " FROM CON_OBRA WHERE ID_CONTRATO = :ID"))
            errors.add(nullptr, "DELETE",
                       "Este Contrato não pode ser excluído, pois está vinculado na Obra " +
                           text(row, "OBRA_NUMERO") + ".");
        // Existence is enough here; no value of the row is shown.
        if (first("SELECT FIRST 1 ID_CONTRATO FROM CON_CONTRATO_ADITIVO WHERE ID_CONTRATO = :ID"))
            errors.add(nullptr, "DELETE",
                       "Este Contrato não pode ser excluído, pois existe manutenção de Aditivos.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        // A check that could not be completed counts as a refusal, so a failed query does not let
        // the delete through. The exception's text is added to the reasons already collected.
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

// Selects the debt contracts that have their document marked 'S', no ID_REMESSA yet, and at least
// one PCASP note line in the request's exercise and entity. The joins to the creditor and the law
// are inner ones, so a contract without a law is left out. Unlike the list, it returns an open
// dataset even when nothing matches.
std::shared_ptr<IDataSet> TConContratoDAO::getContratoDividaDTO(TRequestRef Req) {
    using namespace ConContratoDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    return Rethrown([&] {
        // TDVPB_CODIGO is regrouped: 1, 2, 3 and 5 become 5, 4 becomes 6, 6 becomes 7, 7 to 11
        // become 8, and other codes give null. Numbers are padded on the left to 16 characters, so
        // "123" gets thirteen zeros. A contract value of 0 or null is replaced by the opening
        // balance in both amount columns. The notes are tested with EXISTS because a join would
        // repeat the contract for each of its note lines.
        auto rows = FConnection.GetDataSet(
            "SELECT CT.ID, CT.ENT_CODIGO, CT.CONT_NUMERO, CT.EXE_ANO,"
            " LPAD(COALESCE(CAST(L.LEI_NUMERO AS VARCHAR(16)), ''), 16, '0') AS NUMERO_LEI,"
            " CASE WHEN C.CRE_PESSOA = 'F' THEN C.CRE_CPF ELSE C.CRE_CNPJ END AS CPF_CNPJ,"
            " CASE WHEN CT.TDVPB_CODIGO IN (1, 2, 3, 5) THEN 5 WHEN CT.TDVPB_CODIGO = 4 THEN 6"
            " WHEN CT.TDVPB_CODIGO = 6 THEN 7 WHEN CT.TDVPB_CODIGO BETWEEN 7 AND 11 THEN 8"
            " END AS TIPO_DIVIDA,"
            " LPAD(TRIM(CT.CONT_NUMERO), 16, '0') AS NUMERO_CONTRATO, CT.CONT_DATA,"
            " CASE WHEN COALESCE(CT.CONT_VALOR, 0) = 0 THEN CT.SALDO_INICIAL ELSE CT.CONT_VALOR"
            " END AS VALOR_AUTORIZADO,"
            " CASE WHEN COALESCE(CT.CONT_VALOR, 0) = 0 THEN CT.SALDO_INICIAL ELSE CT.CONT_VALOR"
            " END AS VALOR_CONTRATADO,"
            " L.LEI_DATA, SUBSTRING(L.LEI_DESCRICAO FROM 1 FOR 255) AS LEI_DESCRICAO,"
            " CT.ARQ_REPOSITORIO"
            " FROM CON_CONTRATO CT"
            " JOIN CON_CREDOR C ON CT.CRED_CODIGO = C.CRE_CODIGO"
            " JOIN LEI L ON L.ID = CT.ID_LEI"
            " WHERE CT.CONT_DIVIDA = 1 AND COALESCE(CT.ARQ_REPOSITORIO, 'N') = 'S'"
            " AND CT.ID_REMESSA IS NULL"
            " AND EXISTS(SELECT 1 FROM CON_NOTAS_LANCAMENTOS_PCASP N"
            " JOIN CON_NOTAS_LANCAMENTOS_PCASP_DET ND ON N.ID = ND.ID_NOTALANC"
            " WHERE ND.ID_CONTRATO = CT.ID AND N.EXE_ANO = :EXE AND N.ENT_CODIGO = :ENT)"
            " ORDER BY CT.ID",
            false);
        // Both parameters apply to the notes, so a contract of an earlier year appears as long as
        // it has notes in this exercise.
        rows->addParameter("EXE", dados.exercicio).addParameter("ENT", dados.entidade).open();
        return rows;
    });
}

// Records the document mark of a contract, the one getContratoDividaDTO tests for 'S'. Blank text
// is stored as null, which that query reads as 'N', so the contract then drops out of it. False
// means no contract has the ID.
bool TConContratoDAO::uploadDocumentoDivida(int Aid, const std::string& AArquivoRepositorio) {
    using namespace ConContratoDAODetail;
    return Rethrown([&] {
        // The markers are positional, so the text must come before the ID.
        return FConnection.ExecuteSql("UPDATE CON_CONTRATO SET ARQ_REPOSITORIO = ? WHERE ID = ?",
                                      {Text(AArquivoRepositorio), Aid}) > 0;
    });
}

// Works out where a contract's debt document belongs, from the contract's values alone and without
// a query. The file name depends on the number, year and ID, so storing and finding a document
// need the same values; a changed number leads to a different name.
TRegisterDocument::TDocumentPlace TConContratoDAO::DocumentoDividaPlace(
    int AEntCodigo, int AExeAno, const std::string& AContNumero, int Aid) {
    std::string id = std::to_string(Aid);
    // Pads to at least five digits: 42 becomes "00042" and 123456 stays as it is. The test is
    // needed because the subtraction is unsigned and would wrap to a huge count for a longer ID.
    if (id.size() < 5)
        id.insert(0, 5 - id.size(), '0');
    const std::string year = std::to_string(AExeAno);
    // Number " 12 ", year 2024 and ID 42 give "CONT_12_2024_00042.pdf".
    return TRegisterDocument::EntityPlace(
        AEntCodigo, AExeAno, "CONTRATOS",
        "CONT_" + TAscii::Trim(AContNumero) + "_" + year + "_" + id + ".pdf");
}

// Finds the stored document for a place built by DocumentoDividaPlace. The result may be empty, so
// callers must test it before using the path.
std::optional<std::string> TConContratoDAO::DocumentoDividaStored(
    const TRegisterDocument::TDocumentPlace& APlace) {
    // The callback answers true in every case, so this class adds no condition of its own to the
    // lookup.
    return TRegisterDocument::StoredPath(APlace, [] { return true; });
}
