#include "server/core/StatusProtocolDAO.hpp"

#include <openssl/rand.h>

#include <cstdio>
#include <mutex>
#include <set>
#include <stdexcept>
#include <vector>

#include "framework/FirebirdLiterals.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/LibRtti.hpp"
#include "framework/Logs.hpp"
#include "framework/ModelList.hpp"
#include "server/core/ProtocolTokenCipher.hpp"
#include "server/http/HorseRequest.hpp"

namespace StatusProtocolDAO {

// Older customer databases lack TOKEN; the procedure adds it with the domain named.
constexpr const char* kCreateTokenColumn =
    "EXECUTE PROCEDURE CRIA_CAMPOS_TABELA('TBL_PROTOCOLO_REQUISICOES','TOKEN','DM_VC00500')";
constexpr const char* kCreateTokenColumnBlob =
    "EXECUTE PROCEDURE CRIA_CAMPOS_TABELA('TBL_PROTOCOLO_REQUISICOES','TOKEN','DM_BLOB_TXT04096')";

constexpr const char* kInsertProtocol =
    "UPDATE OR INSERT INTO TBL_PROTOCOLO_REQUISICOES (ID, DATA_INICIO, DATA_FIM, STATUS,"
    " TIPO_REQUISICAO, USER_ID, USER_NAME, TOKEN, CHECKED) VALUES (:ID,"
    " COALESCE(CAST(:DATA_INICIO AS TIMESTAMP), CURRENT_TIMESTAMP), :DATA_FIM, :STATUS,"
    " :TIPO_REQUISICAO, :USER_ID, :USER_NAME, :TOKEN, :CHECKED) MATCHING (ID)"
    " RETURNING ID, DATA_INICIO, DATA_FIM";
constexpr const char* kUpdateProtocol =
    "UPDATE OR INSERT INTO TBL_PROTOCOLO_REQUISICOES (ID, DATA_FIM, STATUS, CHECKED)"
    " VALUES (:ID, :DATA_FIM, :STATUS, :CHECKED) MATCHING (ID) RETURNING ID, DATA_INICIO, DATA_FIM";
constexpr const char* kStoreContents =
    "UPDATE TBL_PROTOCOLO_REQUISICOES SET REQUEST_CONTENT = :REQUEST_CONTENT,"
    " RESPONSE_CONTENT = :RESPONSE_CONTENT WHERE ID = :ID";
constexpr const char* kStoreResponse =
    "UPDATE TBL_PROTOCOLO_REQUISICOES SET RESPONSE_CONTENT = :RESPONSE_CONTENT WHERE ID = :ID";

constexpr const char* kSelectProtocol =
    "SELECT ID, DATA_INICIO, DATA_FIM, STATUS, TIPO_REQUISICAO, USER_ID, USER_NAME,"
    " REQUEST_CONTENT, RESPONSE_CONTENT, CHECKED, TOKEN FROM TBL_PROTOCOLO_REQUISICOES"
    " WHERE ID = :ID";
// The list the request filters and orders: without the stored request and the token.
constexpr const char* kSelectList =
    "SELECT ID, DATA_INICIO, DATA_FIM, STATUS, TIPO_REQUISICAO, USER_ID, USER_NAME,"
    " RESPONSE_CONTENT, CHECKED FROM TBL_PROTOCOLO_REQUISICOES";

// Longer ids than the column name no row (and would not bind).
constexpr size_t kMaxId = 32;

std::string WithoutBracesAndHyphens(const std::string& AId) {
    std::string result;
    for (char c : AId)
        if (c != '{' && c != '}' && c != '-')
            result += c;
    return result;
}

// Blank as the platform's Trim sees it: nothing above the blank.
bool IsBlank(const std::string& AText) {
    for (unsigned char c : AText)
        if (c > ' ')
            return false;
    return true;
}

int ZeroWhenEmpty(int AValue) {
    return AValue == kNullInt ? 0 : AValue;
}

// A date-time text by the literal rules of the program (pt-BR text or Unix time); null for a
// blank text. An unreadable text raises "Data inválida '<text>'".
TFieldValue DateTimeValue(const std::string& AText) {
    const std::string literal = TLibFunctions::DateToFBDate(AText, true, true);
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(literal.c_str(), "'%d/%d/%d %d:%d:%d'", &month, &day, &year, &hour, &minute,
                    &second) != 6)
        return TFieldValue();
    return TFieldValue(TDateTime::Encode(year, month, day, hour, minute, second));
}

void LogTokenColumnFailure(const std::string& AMessage) {
    TLibFunctions::PrintLogs(Tlogs{"[TStatusProtocolDAO.Create]", AMessage}, true);
}

// The TOKEN column is made sure of once per database and process: every protocol update of a
// job would otherwise open an administrator connection and run the procedure again.
bool FirstUseOf(const std::string& ADatabase) {
    static std::mutex lock;
    static std::set<std::string> checked;
    std::lock_guard guard(lock);
    return checked.insert(ADatabase).second;
}

// Commits a protocol's write. A commit that met a full disk or a database out of reach raises
// that failure itself; another failure says the write was not confirmed.
void Commit(IConnection& AConnection) {
    if (AConnection.CommitTransaction())
        return;
    throw std::runtime_error("Falha ao confirmar a gravação do protocolo.");
}

}  // namespace StatusProtocolDAO

TStatusProtocolDAO::TStatusProtocolDAO(IConnection& AConnection) : Fconnection(AConnection) {
    const TConnectionParams& params = AConnection.Params();
    if (!StatusProtocolDAO::FirstUseOf(params.Host + "|" + params.Database))
        return;
    try {
        auto connection = TLibFunctionsDatabase::newConnection();
        connection->ExecuteSql(StatusProtocolDAO::kCreateTokenColumn);
    } catch (const std::exception& e) {
        StatusProtocolDAO::LogTokenColumnFailure(e.what());
    }
}

std::string TStatusProtocolDAO::NewId() {
    unsigned char bytes[16] = {};
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw std::runtime_error("Falha ao gerar o identificador do protocolo.");
    static const char* const kHex = "0123456789ABCDEF";
    std::string id;
    for (unsigned char b : bytes) {
        id += kHex[b >> 4];
        id += kHex[b & 0x0F];
    }
    return id;
}

TTblProtocoloRequisicoes& TStatusProtocolDAO::AppendEditRecord(
    TTblProtocoloRequisicoes& AStatusProtocol) {
    using namespace StatusProtocolDAO;
    TTblProtocoloRequisicoes& row = AStatusProtocol;
    const bool isNew = IsBlank(row.Fid);
    if (isNew) {
        row.Fstatus = kProtocolRegistered;
        row.Fid = NewId();
    }
    row.Fid = WithoutBracesAndHyphens(row.Fid);
    if (row.Fid.size() > kMaxId)
        throw std::invalid_argument("Identificador do protocolo inválido.");
    row.Fstatus = ZeroWhenEmpty(row.Fstatus);
    row.Fchecked = ZeroWhenEmpty(row.Fchecked);

    if (FirstUseOf("blob|" + Fconnection.Params().Host + "|" + Fconnection.Params().Database)) {
        try {
            Fconnection.ExecuteSql(kCreateTokenColumnBlob);
        } catch (const std::exception& e) {
            // The column exists on every database this program created; older ones may refuse.
            LogTokenColumnFailure(e.what());
        }
    }

    // The row and its texts change together, committed at once: a reader never sees a new
    // status beside the old response, and the job child's progress is seen while it runs.
    // (Inside a caller's isolation transaction the caller commits.)
    const bool commits = Fconnection.Starttransaction();
    auto save = Fconnection.GetDataSet(isNew ? kInsertProtocol : kUpdateProtocol, false);
    save->addParameter("ID", row.Fid);
    save->addParameter("DATA_FIM", DateTimeValue(row.Fdata_fim));
    save->addParameter("STATUS", row.Fstatus);
    save->addParameter("CHECKED", row.Fchecked);
    if (isNew) {
        row.Ftipo_requisicao = ZeroWhenEmpty(row.Ftipo_requisicao);
        row.Fuser_id = ZeroWhenEmpty(row.Fuser_id);
        save->addParameter("DATA_INICIO", DateTimeValue(row.Fdata_inicio));
        save->addParameter("TIPO_REQUISICAO", row.Ftipo_requisicao);
        save->addParameter("USER_ID", row.Fuser_id);
        save->addParameter("USER_NAME", TFieldValue::TextOrNull(row.Fuser_name));
        save->addParameter("TOKEN", TFieldValue::TextOrNull(TProtocolTokenCipher::Encrypt(row.FToken)));
    }
    TClientDataSet& stored = save->open().DataSet();
    if (stored.IsEmpty()) {
        if (commits)
            Commit(Fconnection);
        return row;
    }
    stored.First();
    row.Fid = stored.ValueByName("ID").AsString();
    row.Fdata_inicio = stored.ValueByName("DATA_INICIO").AsString();
    row.Fdata_fim = stored.ValueByName("DATA_FIM").AsString();

    if (isNew)
        Fconnection.ExecuteSql(
            kStoreContents,
            {row.Frequest_content ? TFieldValue(row.Frequest_content->ToJson().dump())
                                  : TFieldValue(),
             TFieldValue::TextOrNull(row.Fresponse_content), row.Fid});
    else
        Fconnection.ExecuteSql(kStoreResponse, {TFieldValue::TextOrNull(row.Fresponse_content), row.Fid});
    if (commits)
        Commit(Fconnection);
    return row;
}

std::shared_ptr<TTblProtocoloRequisicoes> TStatusProtocolDAO::GetProtocol(const std::string& Aid) {
    using namespace StatusProtocolDAO;
    if (Aid.size() > kMaxId)
        return nullptr;
    auto query = Fconnection.GetDataSet(kSelectProtocol, false);
    query->addParameter("ID", Aid);
    TClientDataSet& rows = query->open().DataSet();
    if (rows.IsEmpty())
        return nullptr;
    rows.First();
    auto row = std::make_shared<TTblProtocoloRequisicoes>();
    TDAOFunctions::FillRecord(*row, rows);
    const std::string content = rows.ValueByName("REQUEST_CONTENT").AsString();
    if (!IsBlank(content))
        row->Frequest_content = TContent::FromJsonText(content);
    row->FToken = TProtocolTokenCipher::Decrypt(rows.ValueByName("TOKEN").AsString());
    return row;
}

std::shared_ptr<TTblProtocoloRequisicoessList> TStatusProtocolDAO::getStatusProtcol(
    THorseRequest& Req, int AOwner) {
    const std::string id = Req.Param("protocolo");
    if (!StatusProtocolDAO::IsBlank(id)) {
        auto row = GetProtocol(id);
        if (!row || (row->Fuser_id == kNullInt ? 0 : row->Fuser_id) != AOwner)
            return nullptr;
        auto list = std::make_shared<TTblProtocoloRequisicoessList>(kProtocoloRequisicoesMember);
        list->Items.push_back(std::move(row));
        return list;
    }
    // The owner is a whole number of the program, not a text from outside.
    const std::string owned = std::string(StatusProtocolDAO::kSelectList) +
                              " WHERE COALESCE(USER_ID, 0) = " + std::to_string(AOwner);
    return TLibFunctionsDatabase::OpenModelList<TTblProtocoloRequisicoes>(
        Req, Fconnection, owned, kProtocoloRequisicoesMember, &Req.Query);
}
