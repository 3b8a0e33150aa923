#include "domain/commitments/ConEmpenhoAnulacaoValidacao.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/PostingMonths.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConEmpenhoAnulacaoValidacaoDetail {

double Cut(double AValue) { return TLibFunctions::TotalSemArredondar(AValue, 2); }

std::shared_ptr<IDataSet> Open(IConnection& AConnection, const std::string& ASql,
                               const std::vector<std::pair<const char*, TFieldValue>>& AValues) {
    auto rows = AConnection.GetDataSet(ASql, false);
    for (const auto& [name, value] : AValues) rows->addParameter(name, value);
    rows->open();
    return rows;
}

double Float(TClientDataSet& ARow, const char* AColumn) {
    const TFieldValue value = ARow.ValueByName(AColumn);
    return value.IsNull() ? 0.0 : value.AsFloat();
}

int Int(TClientDataSet& ARow, const char* AColumn) {
    const TFieldValue value = ARow.ValueByName(AColumn);
    return value.IsNull() ? 0 : static_cast<int>(value.AsInteger());
}

std::string MotivoUm(const char* AEnd) {
    return "Quando o Motivo for \"" + AnulacaoMotivoTexto(1) + "\"\r" + AEnd;
}

}  // namespace ConEmpenhoAnulacaoValidacaoDetail

std::string TConEmpenhoAnulacaoValidacao::FormatValor(double AValue) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", std::fabs(AValue));
    std::string text(buffer);
    const size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += '.';
        grouped += whole[i];
    }
    return (AValue < 0 ? "-" : "") + grouped + "," + text.substr(point + 1);
}

TReturnError TConEmpenhoAnulacaoValidacao::validaAnulacaoEmpenho(
    const TConEmpenhoAnulacaoDetalhe& AAnulacao, TRequestRef Req, TTipoAcaoGravar ATipoAcaoGravar,
    IConnection& AConnection) {
    using namespace ConEmpenhoAnulacaoValidacaoDetail;
    const TConEmpenhoAnulacaoDetalhe& a = AAnulacao;
    TReturnError result = TReturnError::New();
    try {
        TKvDadosCompetencia dados = ContextOf(Req);
        const std::string data = TAscii::Trim(a.Fanu_data);
        TPostingMonths(AConnection)
            .Posted(dados.entidade, data)
            .Stored(TPostedDocuments::CommitmentAnnulment, {a.Fid})
            .AddTo(result, "anuData");
        if (data.empty())
            result.add(&a, "anu_data", "O campo Data está em branco.");
        if (a.Fid_empenho == kNullInt)
            result.add(&a, "id_empenho", "O campo Empenho está em branco.");
        if (TAscii::Trim(a.Fanu_historico).empty())
            result.add(&a, "anu_historico", "O campo Histórico está em branco.");
        if (!(a.Fanu_valor > 0))
            result.add(&a, "anu_valor", "O campo Valor da Anulação está em branco.");
        if (a.Fanul_codigomotivo < 1)
            result.add(&a, "anul_codigomotivo", "O campo Motivo está em branco.");
        if (a.Fanul_codigomotivo == 1 && a.Fanul_numprocessotce < 1)
            result.add(&a, "anul_numprocessotce",
                       MotivoUm("O Número do Protocolo deve ser informado."));
        if (a.Fanul_codigomotivo == 1 && a.Fanul_anoprocessotce < 1)
            result.add(&a, "anul_anoprocessotce", MotivoUm("O Ano do Protocolo deve ser informado."));
        if (a.Fanul_anoprocessotce > 0 && std::to_string(a.Fanul_anoprocessotce).size() < 4)
            result.add(&a, "anul_anoprocessotce", "O Ano do Protocolo deve possuir 4 digitos.");

        std::optional<TDateTime> date;
        if (!data.empty()) {
            date = TryStrToDate(data);
            if (!date)
                throw std::invalid_argument("Data inválida '" + a.Fanu_data + "'");
            Period(date->Decode(), dados,
                   [&](const char* AMessage) { result.add(&a, "anu_data", AMessage); });
        }
        if (a.FconEmpenhoAnulacaoFonteArray.empty())
            result.add(nullptr, "conEmpenhoAnulacaoFonteArray.fonte",
                       "O campo Fonte do Empenho está em branco.");
        else if (!a.FconEmpenhoAnulacaoFonteArray.front() ||
                 a.FconEmpenhoAnulacaoFonteArray.front()->Fdesdobramento < 0)
            result.add(nullptr, "conEmpenhoAnulacaoFonteArray.desdobramento",
                       "O campo Desdobramento da Fonte está em branco.");

        // The commitment must be one of the request's entity and exercise.
        bool commitmentFound = false;
        if (a.Fid_empenho != kNullInt) {
            auto commitment = Open(AConnection,
                                   "SELECT COALESCE(EMP_DISPONIVEL, 0) AS EMP_DISPONIVEL,"
                                   " COALESCE(EMP_DISP_LIQUIDADO, 0) AS EMP_ALIQUIDAR,"
                                   " IIF(EMP_DATA > :DATA, 1, 0) AS ANTES"
                                   " FROM CON_EMPENHO WHERE ID = :ID AND ENT_CODIGO = :ENT"
                                   " AND EXE_ANO = :EXE",
                                   {{"DATA", date ? TFieldValue(*date) : TFieldValue()},
                                    {"ID", TFieldValue(a.Fid_empenho)},
                                    {"ENT", TFieldValue(dados.entidade)},
                                    {"EXE", TFieldValue(dados.exercicio)}});
            TClientDataSet& row = commitment->DataSet();
            commitmentFound = !row.IsEmpty();
            if (!commitmentFound)
                result.add(&a, "id_empenho", "Empenho não localizado.");
            else if (a.Fid < 1) {
                row.First();
                if (Int(row, "ANTES") == 1)
                    result.add(&a, "anu_data",
                               "A data da Anulação não poder ser inferior a data do Empenho.");
                if (!(Float(row, "EMP_DISPONIVEL") > 0))
                    result.add(&a, "id_Empenho", "Esse empenho já foi anulado totalmente.");
                const double aLiquidar = Float(row, "EMP_ALIQUIDAR");
                if (!(aLiquidar > 0))
                    result.add(&a, "id_Empenho",
                               "Esse empenho já foi processado totalmente e não pode ser anulado.");
                if (Cut(a.Fanu_valor) > Cut(aLiquidar))
                    result.add(&a, "anu_valor",
                               "O valor da anulação somado com o que já foi anulado não poderá "
                               "ultrapassar o valor disponível.");
            }
        }

        if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut) {
            auto stored = Open(AConnection,
                               "SELECT E.ID_DESPESA, C.ANU_VALOR, C.ANU_CODIGO, C.ID_EMPENHO"
                               " FROM CON_EMPENHO_ANULACAO C"
                               " INNER JOIN CON_EMPENHO E ON E.ID = C.ID_EMPENHO"
                               " WHERE C.ID = :ID AND C.ENT_CODIGO = :ENT AND C.EXE_ANO = :EXE",
                               {{"ID", TFieldValue(a.Fid)},
                                {"ENT", TFieldValue(dados.entidade)},
                                {"EXE", TFieldValue(dados.exercicio)}});
            TClientDataSet& row = stored->DataSet();
            if (row.IsEmpty())
                result.add(&a, "id", "Anulação do empenho não localizado.");
            else {
                row.First();
                if (commitmentFound && Int(row, "ID_EMPENHO") != a.Fid_empenho)
                    result.add(&a, "id_empenho",
                               "A anulação pertence a outro empenho e não pode ser alterada.");
                const double storedValue = Float(row, "ANU_VALOR");
                if (Cut(a.Fanu_valor) != Cut(storedValue)) {
                    const int despesa = Int(row, "ID_DESPESA");
                    const int codigo = Int(row, "ANU_CODIGO");
                    auto balance = Open(
                        AConnection,
                        "SELECT COALESCE((SELECT M.A_EMP FROM TBO_DESPESA D"
                        " JOIN TORVANE_DOTACAO_LIVRE(D.EXE_ANO, D.ENT_CODIGO,"
                        " D.DES_CODREDUZIDO, NULL) M ON (1 = 1)"
                        " WHERE D.ID = :DESPESA), 0)"
                        " - COALESCE((SELECT SUM(A.ANU_VALOR) FROM CON_EMPENHO_ANULACAO A"
                        " INNER JOIN CON_EMPENHO E ON E.ID = A.ID_EMPENHO"
                        " WHERE E.ID_DESPESA = :DESPESA AND A.ANU_CODIGO <> :CODIGO), 0)"
                        " - COALESCE((SELECT SUM(A.ANU_VALOR) FROM CON_EMPENHO_ANULACAO A"
                        " WHERE A.ANU_CODIGO = :CODIGO), 0) AS SALDO"
                        " FROM RDB$DATABASE",
                        {{"DESPESA", TFieldValue(despesa)}, {"CODIGO", TFieldValue(codigo)}});
                    balance->DataSet().First();
                    const double saldo = Cut(Float(balance->DataSet(), "SALDO"));
                    if (saldo == 0)
                        result.add(&a, "anu_valor",
                                   "Não há saldo disponível na dotação para realizar a operação.");
                    else if (saldo < 0 && Cut(a.Fanu_valor) != -saldo)
                        result.add(&a, "anu_valor",
                                   "O valor da anulação parcial deve ser R$ " + FormatValor(-saldo) +
                                       " para não comprometer o saldo da dotação.");
                }
            }
        }

        if (date && a.Fid_empenho != kNullInt) {
            auto later = Open(AConnection,
                              "SELECT COUNT(*) N FROM RDB$DATABASE WHERE (SELECT MAX(LANU_DATA)"
                              " FROM CON_LIQUIDACAO_ANULACAO WHERE ID_EMPENHO = :ID) > :DATA",
                              {{"ID", TFieldValue(a.Fid_empenho)}, {"DATA", TFieldValue(*date)}});
            later->DataSet().First();
            if (Int(later->DataSet(), "N") > 0)
                result.add(&a, "anu_data",
                           "A data da Anulação não poder ser inferior a data de anulação da "
                           "Liquidação.");
        }
        result.status = result.errorCount() == 0;
    } catch (const std::exception& e) {
        result.status = false;
        result.add(nullptr, "undefined", e.what());
    }
    return result;
}
