#include "domain/registers/Plano_contaspcaspDAO.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/Ascii.hpp"

namespace PlanoContaspcaspDAODetail {

// The query value of a selection key as an integer; 0 when it is not a number.
int KeyNumber(const TLookupContext& C, const char* AKey) {
    const std::string text = TAscii::Trim(TAscii::Lower(C.QueryValue(AKey)));
    try {
        size_t used = 0;
        const int value = std::stoi(text, &used);
        return used == text.size() ? value : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// The condition of the selection keys, each looked at in turn.
std::string SelectionCondition(const TLookupContext& C) {
    std::string condition;
    if (C.HasQuery("indextceconta")) {
        switch (KeyNumber(C, "indextceconta")) {
        case 0: condition = "SUBSTRING(P.ETCE_CODIGO FROM 1 FOR 4) = '2188'"; break;
        case 1:
            condition = C.VersaoEstado == "MS" ? "SUBSTRING(P.ETCE_CODIGO FROM 1 FOR 4) = '1138'"
                                               : "SUBSTRING(P.ETCE_CODIGO FROM 1 FOR 3) = '113'";
            break;
        case 2: condition = "SUBSTRING(P.ETCE_CODIGO FROM 1 FOR 1) IN ('3', '4')"; break;
        case 3: condition = "SUBSTRING(P.ETCE_CODIGO FROM 1 FOR 3) IN ('123', '124')"; break;
        case 4: condition = "P.TIPO_CONTA = 'P'"; break;
        case 5: condition = "SUBSTRING(P.ETCE_CODIGO FROM 1 FOR 3) = '115'"; break;
        default: break;
        }
    }
    if (C.HasQuery("investimentorpps"))
        condition = "SUBSTRING(P.ETCE_CODIGO FROM 1 FOR 5) IN ('11411', '11441')";
    if (C.HasQuery("financeirorpps")) {
        const int value = KeyNumber(C, "financeirorpps");
        if (value == 0)
            condition = "SUBSTRING(P.ETCE_CODIGO FROM 1 FOR 5) IN ('11411', '11441', '11111')";
        else if (value == 1)
            condition = "SUBSTRING(P.ETCE_CODIGO FROM 1 FOR 5) IN ('11111')";
    }
    return condition;
}

const TLookupSpec kChart{
    .Member = kPlanoContaspcaspsMember,
    .Shape = TLookupShape::Derived,
    .DetailGuard = false,
    .CountKey = "ID",
    .Build = [](const TLookupContext& C) {
        // Mato Grosso do Sul keeps its own current-account kinds from 2024 on.
        const std::string currentAccount = C.Dados.exercicio > 2023 && C.VersaoEstado == "MS"
                                               ? "P.TIPO_COD_CONTACORRENTEMS"
                                               : "P.TIPO_COD_CONTACORRENTE";
        const std::string selection = SelectionCondition(C);
        return TLookupSql{
            .Source =
                " SELECT P.EQUIVALENCIA, P.VERSAO_ESTADO, P.EXE_ANO, P.ETCE_CODIGO, P.ECTCE_PAI,"
                " P.ESPECIFICACAO, P.TIPO, P.TIPO_SALDO, P.TIPO_CONTA, P.TIPO_REDUTORA,"
                " P.TIPO_ENCERRAMENTO, P.TIPO_CALCULO_FINANC, P.TIPO_INVERSAO_SALDO,"
                " P.TIPO_ESCRITURACAO, " + currentAccount + " AS TIPO_COD_CONTACORRENTE,"
                " P.CLASSE, P.GRUPO, P.SUBGRUPO, P.TITULO, P.SUBTITULO, P.ITEM, P.SUBITEM,"
                " P.NIVEL_8, P.PREFIXO, P.NIVEL, P.ID_IC, P.INFORMACAO_COMPLEMENTAR, P.PCASP_RPPS,"
                " P.TIPO_CALC_FINAN_MISTA, P.ID,"
                " IIF(COALESCE(P.TIPO, 'A') <> 'S', 'S', 'N') AS ANALITICA,"
                " P.TIPO_COD_CONTACORRENTEP, P.TIPO_COD_CONTACORRENTEF"
                " FROM PLANO_CONTASPCASP P"
                " WHERE P.VERSAO_ESTADO = :VERSAO_ESTADO AND P.EXE_ANO = :EXE_ANO" +
                (selection.empty() ? std::string() : " AND " + selection) +
                " ORDER BY P.ETCE_CODIGO",
            // The rows of the other states' installations have an empty state version.
            .Values = {{"VERSAO_ESTADO", TFieldValue(C.VersaoEstado)},
                       {"EXE_ANO", C.Dados.exercicio}}};
    }};

// The columns of a save in statement order, each with how its value is bound.
enum class TKind { Plain, NoneAtZero, Text, Key };
struct TColumn {
    const char* Name;
    TKind Kind;
};
const std::vector<TColumn>& Columns() {
    static const std::vector<TColumn> columns = {
        {"EXE_ANO", TKind::Plain},
        {"ETCE_CODIGO", TKind::Text},
        {"VERSAO_ESTADO", TKind::Key},
        {"ECTCE_PAI", TKind::Text},
        {"ESPECIFICACAO", TKind::Text},
        {"TIPO", TKind::Text},
        {"TIPO_SALDO", TKind::Text},
        {"TIPO_CONTA", TKind::Text},
        {"TIPO_REDUTORA", TKind::Text},
        {"TIPO_ENCERRAMENTO", TKind::NoneAtZero},
        {"TIPO_CALCULO_FINANC", TKind::Text},
        {"TIPO_INVERSAO_SALDO", TKind::Text},
        {"TIPO_ESCRITURACAO", TKind::Text},
        {"TIPO_COD_CONTACORRENTE", TKind::NoneAtZero},
        {"CLASSE", TKind::Text},
        {"GRUPO", TKind::Text},
        {"SUBGRUPO", TKind::Text},
        {"TITULO", TKind::Text},
        {"SUBTITULO", TKind::Text},
        {"ITEM", TKind::Text},
        {"SUBITEM", TKind::Text},
        {"NIVEL_8", TKind::Text},
        {"PREFIXO", TKind::Text},
        {"NIVEL", TKind::Plain},
        {"ID_IC", TKind::NoneAtZero},
        {"INFORMACAO_COMPLEMENTAR", TKind::Text},
        {"PCASP_RPPS", TKind::Text},
        {"TIPO_CALC_FINAN_MISTA", TKind::Text},
        {"EQUIVALENCIA", TKind::Text}};
    return columns;
}

}  // namespace PlanoContaspcaspDAODetail

TLookupResult<TPlanoContaspcasp> TPlanoContasPcaspDAO::getPlanoContasPcasp(TRequestRef Req) {
    return ReadLookup<TPlanoContaspcasp>(PlanoContaspcaspDAODetail::kChart, Connection(), Req);
}

TPlanoContaspcasp& TPlanoContasPcaspDAO::AppendEditRecord(TPlanoContaspcasp& APlanoContasPcasp,
                                                          TTipoAcaoGravar) {
    using namespace PlanoContaspcaspDAODetail;
    std::string columns;
    std::string marks;
    for (const TColumn& column : Columns()) {
        columns += (columns.empty() ? "" : ", ") + std::string(column.Name);
        marks += (marks.empty() ? ":" : ", :") + std::string(column.Name);
    }
    auto stored = Connection().GetDataSet(
        "UPDATE OR INSERT INTO PLANO_CONTASPCASP (" + columns + ") VALUES (" + marks +
            ") MATCHING (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, EQUIVALENCIA)"
            " RETURNING ID, EXE_ANO, ETCE_CODIGO",
        false);
    for (const TColumn& column : Columns()) {
        const TFieldValue value = APlanoContasPcasp.GetFieldValue(TAscii::Lower(column.Name));
        TFieldValue bound;
        switch (column.Kind) {
        case TKind::Plain: bound = TCreditorValues::Integer(static_cast<int>(value.AsInteger())); break;
        case TKind::NoneAtZero:
            bound = TCreditorValues::NoneAtZero(static_cast<int>(value.AsInteger()));
            break;
        case TKind::Text: bound = TCreditorValues::Text(value.AsString()); break;
        // Part of the table's key, which holds no null: the other states' version is empty.
        case TKind::Key: bound = TFieldValue(TAscii::Trim(value.AsString())); break;
        }
        stored->addParameter(column.Name, bound);
    }
    stored->open();
    TClientDataSet& row = stored->DataSet();
    if (!row.IsEmpty()) {
        row.First();
        APlanoContasPcasp.Fid = static_cast<int>(row.ValueByName("ID").AsInteger());
        APlanoContasPcasp.Fexe_ano = static_cast<int>(row.ValueByName("EXE_ANO").AsInteger());
        APlanoContasPcasp.Fetce_codigo = row.ValueByName("ETCE_CODIGO").AsString();
    }
    return APlanoContasPcasp;
}

bool TPlanoContasPcaspDAO::DeleteRecordById(int Aid) {
    try {
        return Connection().ExecuteSql("DELETE FROM PLANO_CONTASPCASP WHERE ID = ?", {Aid}) > 0;
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
}
