/*
 * Reads and writes the headers of bank remittances, produces the payment file and supplies the
 * rows of the printed report. Queries are limited to the entity and exercise of the request or of
 * the report's parameters, except in getFileRemessa, whose caller must call Exists first.
 * AppendEditRecord and DeleteRecordById run several statements that belong together and rely on
 * the caller's transaction for that.
 */
#include "domain/treasury/ConRemessaBancoDAO.hpp"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/treasury/TreasuryRequest.hpp"
#include "framework/Ascii.hpp"
#include "framework/Charset.hpp"
#include "framework/Filters.hpp"
#include "framework/Numbering.hpp"
#include "framework/ProgramFolder.hpp"
#include "reports/engine/filterReportClass.hpp"

namespace ConRemessaBancoDAODetail {

namespace db = TLibFunctionsDatabase;

constexpr const char* kNotFound = "Remessa não encontrada.";

// The two markers must match the names getRemessaBanco binds, and the order is passed separately
// there. The cast delivers the amount as a floating-point number, the type of Fvalor_remessa.
constexpr const char* kSource =
    " SELECT CRB.ID, CRB.COC_CODIGO, CRB.CONVENIO, CRB.ENVIO_SEQ_DIARIO, CRB.ENVIO_NUM_SEQ,"
    " CRB.SEGUIMENTO_NUM, CRB.ENVIO_DATA, CRB.SEGMENTO_J,"
    " CAST(CRB.VALOR_REMESSA AS DOUBLE PRECISION) AS VALOR_REMESSA, CRB.DATAMOD, CRB.USUARIO,"
    " CRB.EXE_ANO, CRB.ENT_CODIGO"
    " FROM CON_REMESSA_BANCO CRB WHERE CRB.ENT_CODIGO = :CRB_ENT AND CRB.EXE_ANO = :CRB_EXE";

// The name of the file as the print shows it (the database's LPAD cuts longer values).
constexpr const char* kNomeArquivo =
    "'remessa_' || LPAD(RB.ENVIO_NUM_SEQ, 6, '0') || '_' || LPAD(RB.ID, 10, '0') || '_'"
    " || LPAD(EXTRACT(DAY FROM RB.ENVIO_DATA), 2, '0')"
    " || LPAD(EXTRACT(MONTH FROM RB.ENVIO_DATA), 2, '0')"
    " || LPAD(EXTRACT(YEAR FROM RB.ENVIO_DATA), 4, '0') || '.rem'";

// The last segment of a name the procedure gives (either separator); empty, "." and ".." are
// no file name.
std::string PlainFileName(const std::string& AName) {
    std::string name = TAscii::Trim(AName);
    // Both "/saida/r1.rem" and "C:\saida\r1.rem" give "r1.rem", so a folder in the name does not
    // change where getFileRemessa writes. "saida/" leaves nothing after the separator and raises.
    const size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name = TAscii::Trim(name.substr(slash + 1));
    if (name.empty() || name == "." || name == "..")
        throw std::runtime_error("Nome de arquivo da remessa inválido: '" + AName + "'");
    return name;
}

}  // namespace ConRemessaBancoDAODetail

std::shared_ptr<TConRemessaBancoArrayList> TConRemessaBancoDAO::getRemessaBanco(TRequestRef Req) {
    using namespace ConRemessaBancoDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    db::TBoundValues values;
    values.Set("CRB_ENT", dados.entidade);
    values.Set("CRB_EXE", dados.exercicio);
    return TTreasuryRequest::OpenList<TConRemessaBanco>(
        FConnection, Req, kSource, values, false, kConRemessaBancoArrayMember, " ORDER BY ID");
}

// An ID that belongs to another entity or exercise counts as not found.
bool TConRemessaBancoDAO::Exists(int Aid, TRequestRef Req) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    auto data = FConnection.GetDataSet(
        "SELECT 1 AS ACHOU FROM CON_REMESSA_BANCO WHERE ID = :ID AND ENT_CODIGO = :ENT"
        " AND EXE_ANO = :EXE",
        false);
    data->addParameter("ID", Aid)
        .addParameter("ENT", dados.entidade)
        .addParameter("EXE", dados.exercicio);
    data->open();
    return !data->DataSet().IsEmpty();
}

// Writes the header and brings the given object up to date, returning that same object. For an
// update R.Fid must already hold the ID; for an insert it receives the new number.
TConRemessaBanco& TConRemessaBancoDAO::AppendEditRecord(TConRemessaBanco& AConRemessaBanco,
                                                        TTipoAcaoGravar ATipoAcaoGravar,
                                                        TRequestRef Req) {
    using namespace ConRemessaBancoDAODetail;
    using namespace TCreditorValues;
    const TKvDadosCompetencia dados = ContextOf(Req);
    TConRemessaBanco& R = AConRemessaBanco;
    // These four converted values are kept in variables because the settings at the end must
    // receive exactly what the remittance stores.
    const TFieldValue seqDiario = Positive(R.Fenvio_seq_diario);
    const TFieldValue numSeq = Positive(R.Fenvio_num_seq);
    const TFieldValue seguimento = Positive(R.Fseguimento_num);
    const TFieldValue envio = PtBrDate(R.Fenvio_data);
    // The order is that of the columns in both statements, from COC_CODIGO to USUARIO. The UPDATE
    // appends its three keys; the INSERT puts the ID in front and exercise and entity behind.
    // Either way 9 values become 12, one for each marker, so a new column has to be added in all
    // three places.
    const std::vector<TFieldValue> values = {
        Positive(R.Fcoc_codigo), Text(R.Fconvenio), seqDiario,      numSeq, seguimento, envio,
        Integer(R.Fsegmento_j),  R.Fvalor_remessa,  dados.idusuario};
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut) {
        std::vector<TFieldValue> row = values;
        row.insert(row.end(), {R.Fid, dados.entidade, dados.exercicio});
        // No row changed means that the ID is not of this entity and exercise. Raising here keeps
        // the caller from writing items for it.
        if (FConnection.ExecuteSql(
                "UPDATE CON_REMESSA_BANCO SET COC_CODIGO = ?, CONVENIO = ?, ENVIO_SEQ_DIARIO = ?,"
                " ENVIO_NUM_SEQ = ?, SEGUIMENTO_NUM = ?, ENVIO_DATA = ?, SEGMENTO_J = ?,"
                " VALOR_REMESSA = ?, USUARIO = ?, DATAMOD = CURRENT_TIMESTAMP"
                " WHERE ID = ? AND ENT_CODIGO = ? AND EXE_ANO = ?",
                row) == 0)
            throw std::runtime_error(kNotFound);
    } else {
        R.Fid =
            TNumbering::InsertWithNextNumber(FConnection, "CON_REMESSA_BANCO", "ID", [&](int AId) {
                // Each call builds its own row from values, which stays unchanged, with the number
                // it was given.
                std::vector<TFieldValue> row = values;
                row.insert(row.begin(), AId);
                row.insert(row.end(), {dados.exercicio, dados.entidade});
                FConnection.ExecuteSql(
                    "INSERT INTO CON_REMESSA_BANCO (ID, COC_CODIGO, CONVENIO, ENVIO_SEQ_DIARIO,"
                    " ENVIO_NUM_SEQ, SEGUIMENTO_NUM, ENVIO_DATA, SEGMENTO_J, VALOR_REMESSA, "
                    "USUARIO,"
                    " EXE_ANO, ENT_CODIGO, DATAMOD) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                    " CURRENT_TIMESTAMP)",
                    row);
            });
    }
    // The save answers with this object, so it takes over the values that came from the request's
    // context instead of the body.
    R.Fconvenio = TAscii::Trim(R.Fconvenio);
    R.Fusuario = dados.idusuario;
    R.Fent_codigo = dados.entidade;
    R.Fexe_ano = dados.exercicio;
    // Runs after inserts and updates alike. The settings are kept per entity, without an exercise,
    // and the number of rows changed is not looked at, so an entity without settings still saves.
    FConnection.ExecuteSql(
        "UPDATE CON_CONFIGURACOES CC SET CC.ENVIO_SEQ_DIARIO = ?, CC.ENVIO_NUM_SEQ = ?,"
        " CC.SEGUIMENTO_NUM = ?, CC.ENVIO_DATA = ? WHERE CC.ENT_CODIGO = ?",
        {seqDiario, numSeq, seguimento, envio, dados.entidade});
    return R;
}

bool TConRemessaBancoDAO::DeleteRecordById(int Aid, TRequestRef Req) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    // The items go first because EXISTS finds the entity and exercise through the header. Once the
    // header was gone it would match nothing and the items would stay behind.
    FConnection.ExecuteSql(
        "DELETE FROM CON_REMESSA_BANCO_ITENS I WHERE I.ID_REMESSA = ? AND EXISTS (SELECT 1 FROM"
        " CON_REMESSA_BANCO RB WHERE RB.ID = I.ID_REMESSA AND RB.ENT_CODIGO = ?"
        " AND RB.EXE_ANO = ?)",
        {Aid, dados.entidade, dados.exercicio});
    // Only the header decides the result: a remittance without items still counts as deleted.
    return FConnection.ExecuteSql(
               "DELETE FROM CON_REMESSA_BANCO WHERE ID = ? AND ENT_CODIGO = ? AND EXE_ANO = ?",
               {Aid, dados.entidade, dados.exercicio}) > 0;
}

// Writes one line of the file for each row of the procedure and returns the full path, or empty
// text, with no file created, when there are no rows.
std::string TConRemessaBancoDAO::getFileRemessa(int Aid) {
    using namespace ConRemessaBancoDAODetail;
    auto data =
        FConnection.GetDataSet("SELECT LINHA, ARQUIVO FROM SP_REMESSA_BANCO(:ID_REMESSA)", false);
    data->addParameter("ID_REMESSA", Aid);
    data->open();
    TClientDataSet& rows = data->DataSet();
    if (rows.IsEmpty())
        return "";
    rows.First();
    // The file takes its name from the first row alone. A NULL name becomes empty text, which
    // PlainFileName refuses.
    const TFieldValue first = rows.ValueByName("ARQUIVO");
    const std::string name = PlainFileName(first.IsNull() ? std::string() : first.AsString());
    const std::filesystem::path folder = TProgramFolder::File("Files/remessas");
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / name;
    // A file of the same name from an earlier call is replaced. Without binary mode, Windows would
    // turn each "\r\n" written below into "\r\r\n".
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("Falha ao criar o arquivo da remessa " + path.string());
    for (; !rows.Eof(); rows.Next()) {
        const TFieldValue line = rows.ValueByName("LINHA");
        // A NULL line is written as an empty one, so the file keeps one line per row. The last
        // line ends with "\r\n" as well.
        out << TCharset::Utf8ToCp1252(line.IsNull() ? std::string() : line.AsString()) << "\r\n";
    }
    // Closing flushes what is still buffered, so a full disk may show only now; that is why the
    // stream is tested after close and not before.
    out.close();
    if (!out)
        throw std::runtime_error("Falha ao gravar o arquivo da remessa " + path.string());
    return path.string();
}

// Gives one row per item, with the header's columns repeated in each. Entity and exercise come
// from the report's parameters, as there is no request here.
std::shared_ptr<IDataSet> TConRemessaBancoDAO::getDatasetMaster(TReportParams& Aparams) {
    using namespace ConRemessaBancoDAODetail;
    const int exercicio = Exercicio(Aparams);
    const int entidade = Entidade(Aparams);
    // The remittance's ID is read from the filter, so without one there is nothing to look up.
    if (!Aparams.filter)
        throw std::runtime_error("Não foi encontrado os parâmetros para a requisição.");
    // The inner joins leave out items whose creditor is not registered, and a remittance without
    // items gives no row. The agency is a left join: when it is missing, COALESCE falls back to
    // the one typed in the account. For sequence 12, ID 345 and a send date of day 5, month 3,
    // year 2024, ARQUIVO is "remessa_000012_0000000345_05032024.rem"; if any part is NULL, the
    // whole name is NULL.
    auto data = FConnection.GetDataSet(
        std::string(
            "SELECT RB.ID, RB.COC_CODIGO, CC.COC_DESCRICAO, CC.COC_CONTA,"
            " COALESCE(CA.AGE_AGENCIA, CC.COC_AGENCIA) AS COC_AGENCIA, RB.CONVENIO,"
            " RB.ENVIO_SEQ_DIARIO, RB.ENVIO_NUM_SEQ, RB.SEGUIMENTO_NUM, RB.ENVIO_DATA,"
            " RB.SEGMENTO_J, RB.VALOR_REMESSA, RBI.EMP_N_EMPENHO, RBI.EXE_ANO, RBI.ENT_CODIGO,"
            " RBI.LIQ_NUMERO, RBI.EMP_ANO, RBI.LIQ_DATA_VENCIMENTO, RBI.CRE_CODIGO, C.CRE_NOME,"
            " RBI.ID_CONTA_CREDOR, RBI.BAN_CODIGO, RBI.CRE_AGENCIA, RBI.CRE_CONTA, RBI.OPERACAO,"
            " RBI.TIPO_BOLETO, RBI.CODIGO_BARRAS, RBI.DATA_PAGAMENTO, RBI.LIQ_VALOR,"
            " RBI.LIQ_DISPONIVEL, RBI.DESCONTOS, RBI.ACRESCIMOS, RBI.VALOR_PAGO, RBI.LIQ_DATA, ") +
            kNomeArquivo +
            " AS ARQUIVO"
            " FROM CON_REMESSA_BANCO RB"
            " INNER JOIN CON_REMESSA_BANCO_ITENS RBI ON RB.ID = RBI.ID_REMESSA"
            " INNER JOIN CON_CREDOR C ON C.CRE_CODIGO = RBI.CRE_CODIGO"
            " INNER JOIN CON_CONTA_CORRENTE CC ON CC.COC_CODIGO = RB.COC_CODIGO"
            " LEFT JOIN CON_AGENCIA CA ON CA.AGE_CODIGO = CC.AGE_CODIGO"
            " WHERE RB.ID = :ID AND RB.ENT_CODIGO = :ENT AND RB.EXE_ANO = :EXE"
            " ORDER BY RBI.EMP_N_EMPENHO, RBI.LIQ_NUMERO",
        false);
    data->addParameter("ID", Aparams.filter->id_remessa)
        .addParameter("ENT", entidade)
        .addParameter("EXE", exercicio);
    data->open();
    return data;
}
