#include "domain/accounting/ImportLock.hpp"

#include <stdexcept>

#include "framework/DateTime.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"

namespace ImportLockDetail {

// The choice of entities as a condition on CON_ENTIDADE aliased ENT; its value (the entity)
// is bound as :ENT_CODIGO when it names one.
std::string Choice(const std::string& Aconsolidado) {
    return Aconsolidado == "S" ? " ENT.TIPO_UNIDADEG NOT IN (2, 3, 7) "
                               : " ENT.ENT_CODIGO = :ENT_CODIGO ";
}

std::vector<TFieldValue> ChoiceValues(const std::string& Aconsolidado, int Aentcodigo) {
    if (Aconsolidado == "S")
        return {};
    return {TFieldValue(Aentcodigo)};
}

// A write whose failure reaches the caller as a plain error with the database's message.
int Write(IConnection& AConnection, const std::string& ASql,
          const std::vector<TFieldValue>& AValues) {
    return AConnection.ExecuteSql(ASql, AValues);
}

// The rows of the exercise with the lock's description whose entity is one of the import's.
std::string HistoryRows(const std::string& Aconsolidado) {
    return " WHERE H.EXE_ANO = :EXE_ANO AND H.DESCRICAO = :DESCRICAO AND H.ENT_CODIGO IN "
           "(SELECT ENT.ENT_CODIGO FROM CON_ENTIDADE ENT WHERE " +
           Choice(Aconsolidado) + ")";
}

std::vector<TFieldValue> HistoryValues(int AexeAno, const std::string& Aconsolidado,
                                       int Aentcodigo) {
    std::vector<TFieldValue> values{TFieldValue(AexeAno),
                                    TFieldValue(std::string(TImportLockDAO::kDescricao))};
    for (auto& value : ChoiceValues(Aconsolidado, Aentcodigo)) values.push_back(value);
    return values;
}

}  // namespace ImportLockDetail

std::vector<int> TImportLockDAO::Entidades(const std::string& Aconsolidado, int Aentcodigo) {
    using namespace ImportLockDetail;
    auto dataSet = FConnection.GetDataSet(
        "SELECT ENT.ENT_CODIGO FROM CON_ENTIDADE ENT WHERE " + Choice(Aconsolidado) +
            " ORDER BY ENT.ENT_CODIGO",
        false);
    if (Aconsolidado != "S")
        dataSet->addParameter("ENT_CODIGO", Aentcodigo);
    dataSet->open();
    std::vector<int> codes;
    auto& rows = dataSet->DataSet();
    for (rows.First(); !rows.Eof(); rows.Next())
        codes.push_back(static_cast<int>(rows.ValueByName("ENT_CODIGO").AsInteger()));
    return codes;
}

bool TImportLockDAO::dosetEntidade(const std::string& Aconsolidado, int Aentcodigo,
                                   const std::string& AtransportaSaldo) {
    using namespace ImportLockDetail;
    std::vector<TFieldValue> values{TFieldValue(AtransportaSaldo)};
    for (auto& value : ChoiceValues(Aconsolidado, Aentcodigo)) values.push_back(value);
    return Write(FConnection,
                 " UPDATE CON_ENTIDADE ENT  SET ENT.TRANSPORTA_SALDO = :FLAG WHERE " +
                     Choice(Aconsolidado),
                 values) > 0;
}

int TImportLockDAO::Take(const std::string& Aconsolidado, int Aentcodigo) {
    std::vector<int> taken;
    auto release = [&] {
        for (int code : taken)
            FConnection.ExecuteSql(
                "UPDATE CON_ENTIDADE SET TRANSPORTA_SALDO = 'N' WHERE ENT_CODIGO = ?", {code});
    };
    for (int code : Entidades(Aconsolidado, Aentcodigo)) {
        int changed = 0;
        try {
            changed = FConnection.ExecuteSql(
                "UPDATE CON_ENTIDADE SET TRANSPORTA_SALDO = 'S' WHERE ENT_CODIGO = ? AND "
                "COALESCE(TRANSPORTA_SALDO, 'N') <> 'S'",
                {code});
        } catch (const std::exception&) {
            // A concurrent import updated the row first: it holds the entity.
            changed = 0;
        }
        if (changed == 0) {
            release();
            return code;
        }
        taken.push_back(code);
    }
    return 0;
}

bool TImportLockDAO::doInsereHistorico(int AexeAno, const std::string& Aconsolidado,
                                       int Ausuario, int Aentcodigo) {
    using namespace ImportLockDetail;
    std::vector<TFieldValue> values{TFieldValue(AexeAno),
                                    TFieldValue(std::string(kDescricao)), TFieldValue(Ausuario)};
    for (auto& value : ChoiceValues(Aconsolidado, Aentcodigo)) values.push_back(value);
    return Write(FConnection,
                 "INSERT INTO CON_HISTORICOSALDO_INICIAL (EXE_ANO, ENT_CODIGO, DESCRICAO, "
                 "USUARIO, DATAMOD) SELECT CAST(:EXE_ANO AS DM_INTEGER), ENT.ENT_CODIGO, "
                 "CAST(:DESCRICAO AS VARCHAR(100)), CAST(:USUARIO AS DM_INTEGER), "
                 "CURRENT_TIMESTAMP FROM CON_ENTIDADE ENT WHERE " +
                     Choice(Aconsolidado),
                 values) > 0;
}

bool TImportLockDAO::doSetHistorico(int AexeAno, const std::string& Aconsolidado, int,
                                    int Aentcodigo) {
    using namespace ImportLockDetail;
    return Write(FConnection,
                 "UPDATE CON_HISTORICOSALDO_INICIAL H SET H.DATAMOD = CURRENT_TIMESTAMP " +
                     HistoryRows(Aconsolidado),
                 HistoryValues(AexeAno, Aconsolidado, Aentcodigo)) > 0;
}

bool TImportLockDAO::dodeleteHistorico(int AexeAno, const std::string& Aconsolidado, int,
                                       int Aentcodigo) {
    using namespace ImportLockDetail;
    return Write(FConnection,
                 "DELETE FROM CON_HISTORICOSALDO_INICIAL H " + HistoryRows(Aconsolidado),
                 HistoryValues(AexeAno, Aconsolidado, Aentcodigo)) > 0;
}

std::string TImportLockDAO::HeldBy(TRequestContent& Req, int Aentcodigo) {
    const auto flag = FConnection.GetDataSet(
        "SELECT COALESCE(TRANSPORTA_SALDO, 'N') AS TRANSPORTA_SALDO FROM CON_ENTIDADE"
        " WHERE ENT_CODIGO = :ENT_CODIGO",
        false);
    flag->addParameter("ENT_CODIGO", Aentcodigo).open();
    auto& rows = flag->DataSet();
    if (rows.IsEmpty() || rows.ValueByName("TRANSPORTA_SALDO").AsString() != "S")
        return "";
    const std::string text = verificaImportacao(Req, Aentcodigo);
    return TAscii::Trim(text).empty() ? std::string() : text;
}

std::string TImportLockDAO::verificaImportacao(TRequestContent& Req, int intEntcodigo) {
    TKvDadosCompetencia context = ContextOf(Req);
    auto dataSet = FConnection.GetDataSet(
        "SELECT FIRST 1 H.EXE_ANO, U.USER_NAME, CURRENT_TIMESTAMP AS DATA_SERVIDOR, "
        "H.DATAMOD AS DATA, CAST(H.DATAMOD AS DM_TIME) AS HORA, "
        "DATEDIFF(SECOND FROM H.DATAMOD TO CURRENT_TIMESTAMP) AS IDADE "
        "FROM CON_HISTORICOSALDO_INICIAL H "
        "LEFT JOIN CON_SYS_USERS U ON U.USER_ID = H.USUARIO "
        "WHERE H.EXE_ANO = :EXE_ANO AND H.ENT_CODIGO = :ENT_CODIGO ORDER BY H.ID DESC",
        false);
    dataSet->addParameter("EXE_ANO", context.exercicio).addParameter("ENT_CODIGO", intEntcodigo);
    dataSet->open();
    auto& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return "";
    rows.First();
    if (rows.ValueByName("EXE_ANO").AsInteger() <= 0)
        return "";
    const TFieldValue data = rows.ValueByName("DATA");
    if (!data.IsNull() && rows.ValueByName("IDADE").AsInteger() / 60 > kStaleMinutes) {
        FConnection.ExecuteSql(
            "UPDATE CON_ENTIDADE S SET  S.TRANSPORTA_SALDO = 'N'  WHERE S.ENT_CODIGO = ?",
            {intEntcodigo});
        return "";
    }
    const TDateTime when = data.AsDateTime();
    return "O sistema verificou que o usuário " + rows.ValueByName("USER_NAME").AsString() +
           " está realizando a importação, Se o processo tiver travado, o sistema irá liberar "
           "a importação novamente dentro de 10 minutos.\r\n Última atualização da importacao " +
           FormatDateTime("dd/mm/yyyy", when) + " às " + FormatDateTime("hh:nn:ss", when);
}
