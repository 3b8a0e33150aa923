#include "domain/treasury/ConCcLancamentosDAO.hpp"

#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Numbering.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConCcLancamentosDAODetail {

constexpr const char* kColumns =
    "EXE_ANO = ?, ENT_CODIGO = ?, CCL_DATA = ?, CCL_DIA = ?, MES_MES = ?, CCL_HISTORICO = ?,"
    " CCL_OPERACAO = ?, CCL_VALOR = ?, COC_CODIGO = ?, FONTE_IDUSO = ?, FONTE_RECURSOS = ?,"
    " DESDOBRAMENTO_FONTE = ?, LVR_LANC_RAZAO = ?, ID_LVRDIARIO = ?, USUARIO = ?,"
    " DATAMOD = CURRENT_DATE";

// Null below 0 where 0 is a value (bank account, breakdown, source), below 1 elsewhere.
TFieldValue NullBelow(int AValue, int AFloor) {
    return AValue < AFloor ? TFieldValue() : TFieldValue(AValue);
}

std::vector<TFieldValue> Values(const TConCcLancamentos& P, int AUser) {
    const std::string data = TAscii::Trim(P.Fccl_data);
    TFieldValue date;
    if (!data.empty()) {
        const auto parsed = TryStrToDate(data);
        if (!parsed)
            throw std::invalid_argument("Data inválida '" + data + "'");
        date = TFieldValue(*parsed);
    }
    return {NullBelow(P.Fexe_ano, 1),
            NullBelow(P.Fent_codigo, 1),
            date,
            NullBelow(P.Fccl_dia, 1),
            NullBelow(P.Fmes_mes, 0),
            TFieldValue::TextOrNull(TAscii::Trim(P.Fccl_historico)),
            TFieldValue::TextOrNull(TAscii::Trim(P.Fccl_operacao)),
            P.Fccl_valor,
            NullBelow(P.Fcoc_codigo, 0),
            NullBelow(P.Ffonte_iduso, 0),
            NullBelow(P.Ffonte_recursos, 0),
            NullBelow(P.Fdesdobramento_fonte, 0),
            NullBelow(P.Flvr_lanc_razao, 1),
            NullBelow(P.Fid_lvrdiario, 1),
            NullBelow(AUser, 1)};
}

}  // namespace ConCcLancamentosDAODetail

void TConCcLancamentosDAO::AppendEditRecord(TConCcLancamentos& APosting, TTipoAcaoGravar AAction,
                                            TRequestContent& Req) {
    using namespace ConCcLancamentosDAODetail;
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    std::vector<TFieldValue> values = Values(APosting, dados.idusuario);
    if (AAction == TTipoAcaoGravar::tpPut) {
        values.emplace_back(APosting.Fid);
        FConnection.ExecuteSql(std::string("UPDATE CON_CC_LANCAMENTOS SET ") + kColumns +
                                   " WHERE ID = ?",
                               values);
        return;
    }
    if (AAction != TTipoAcaoGravar::tpPost)
        throw std::invalid_argument("Ação de gravação inválida para o lançamento bancário.");
    APosting.Fid = TNumbering::InsertWithNextNumber(
        FConnection, "CON_CC_LANCAMENTOS", "ID", [&](int ANumber) {
            std::vector<TFieldValue> row = values;
            row.insert(row.begin(), TFieldValue(ANumber));
            FConnection.ExecuteSql(
                "INSERT INTO CON_CC_LANCAMENTOS (ID, EXE_ANO, ENT_CODIGO, CCL_DATA, CCL_DIA,"
                " MES_MES, CCL_HISTORICO, CCL_OPERACAO, CCL_VALOR, COC_CODIGO, FONTE_IDUSO,"
                " FONTE_RECURSOS, DESDOBRAMENTO_FONTE, LVR_LANC_RAZAO, ID_LVRDIARIO, USUARIO,"
                " DATAMOD) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, CURRENT_DATE)",
                row);
        });
}

bool TConCcLancamentosDAO::DeleteRecordBylvr(int ALvr, TRequestContent& Req) {
    try {
        TKvDadosCompetencia dados;
        GetDadosCompetencia(Req, dados);
        return FConnection.ExecuteSql(
                   "DELETE FROM CON_CC_LANCAMENTOS WHERE LVR_LANC_RAZAO = ? AND ENT_CODIGO = ?"
                   " AND EXE_ANO = ?",
                   {TFieldValue(ALvr), TFieldValue(dados.entidade),
                    TFieldValue(dados.exercicio)}) > 0;
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
}

std::optional<std::string> DescricaoContaBancaria(THorseRequest& Req, IConnection& Aconnection) {
    const auto code = TStrictNumber::ToInt64(TAscii::Trim(Req.QueryValue("cocCodigo")));
    if (!code)
        return std::nullopt;
    auto data = Aconnection.GetDataSet(
        "SELECT FIRST 1 COC_DESCRICAO FROM CON_CONTA_CORRENTE WHERE COC_CODIGO = :COC", false);
    data->addParameter("COC", TFieldValue(*code));
    data->open();
    if (data->DataSet().IsEmpty())
        return std::nullopt;
    return data->DataSet().ValueByName("COC_DESCRICAO").AsString();
}
