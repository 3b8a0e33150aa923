#include "reports/execution/frame/ExecutionFrame.hpp"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/StrictNumber.hpp"
#include "reports/engine/ReportValue.hpp"
#include "server/core/RequestContent.hpp"

namespace TExecFrame {

namespace {

[[noreturn]] void Invalido(const char* ACampo, const std::string& AText) {
    throw TReportError(std::string("Valor inválido para ") + ACampo + ": '" + AText + "'");
}

// A header as a number: AMessage when it is missing, refused when it is not digits.
int Header(const TReportParams& AParams, const char* AName, const char* AMessage) {
    if (!AParams.request)
        throw TReportError(AMessage);
    const std::string text = AParams.request->header.Value(AName);
    if (TAscii::Trim(text).empty())
        throw TReportError(AMessage);
    return static_cast<int>(Numero(text, AName));
}

bool Digits(const std::string& AText) {
    return !AText.empty() &&
           std::all_of(AText.begin(), AText.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

TFilterReport& Filter(TReportParams& AParams) {
    if (!AParams.filter)
        throw TReportError("Não foi encontrado os parâmetros para a requisição.");
    return *AParams.filter;
}

int Exercicio(const TReportParams& AParams) {
    return Header(AParams, "exercicio", "exercicio não informado.");
}

int Entidade(const TReportParams& AParams) {
    return Header(AParams, "entidade", "entidade não informada.");
}

TPrologue Prologue(TReportParams& AParams, TForm AForm, const char* AMesMensagem) {
    TPrologue prologue;
    TFilterReport& f = Filter(AParams);
    prologue.Exercicio = Exercicio(AParams);
    if (AForm == TForm::ComCompetencia || AForm == TForm::ComCompetenciaMes2)
        prologue.Competencia = Header(AParams, "competencia", AMesMensagem);
    prologue.Entidade = Entidade(AParams);
    if (AForm == TForm::CompetenciaPorUltimo) {
        // The request pipeline keeps a month it was not sent as 0.
        prologue.Competencia = Header(AParams, "competencia", AMesMensagem);
        if (prologue.Competencia < 1)
            throw TReportError(AMesMensagem);
        if (prologue.Competencia > 12)
            Invalido("competencia", std::to_string(prologue.Competencia));
    }
    if (AForm == TForm::ComCompetenciaMes2 && f.mes2 <= 0)
        f.mes2 = prologue.Competencia;
    if (TAscii::Trim(f.strentidadesselecionadas).empty() || f.consolidado == 0)
        f.strentidadesselecionadas = std::to_string(prologue.Entidade);
    prologue.Entidades = ListaEntidades(f.strentidadesselecionadas);
    prologue.Lista = JuntaLista(prologue.Entidades);
    f.strentidadesselecionadas = prologue.Lista;
    return prologue;
}

std::string PeriodoDasDatas(const TFilterReport& f, int AExercicio) {
    const std::string ano = std::to_string(AExercicio);
    if (HeadingStartDate(f, AExercicio) == "01/01/" + ano && HeadingEndDate(f, AExercicio) == "31/12/" + ano)
        return "exercício de " + ano;
    return "de " + HeadingPeriod(f, AExercicio);
}

int64_t Numero(const std::string& AText, const char* ACampo) {
    const std::string text = TAscii::Trim(AText);
    if (!Digits(text))
        Invalido(ACampo, AText);
    const auto value = TStrictNumber::ToInt64(text);
    if (!value)
        Invalido(ACampo, AText);
    return std::min<int64_t>(*value, std::numeric_limits<int32_t>::max());
}

std::vector<int> ListaEntidades(const std::string& AText) {
    std::vector<int> out;
    size_t start = 0;
    while (true) {
        const size_t comma = AText.find(',', start);
        const std::string item = TAscii::Trim(AText.substr(
            start, comma == std::string::npos ? std::string::npos : comma - start));
        const auto value = Digits(item) ? TStrictNumber::ToInt64(item) : std::nullopt;
        if (!value || *value > std::numeric_limits<int32_t>::max())
            throw TReportError("Lista de entidades inválida: " + AText);
        out.push_back(static_cast<int>(*value));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return out;
}

std::string JuntaLista(const std::vector<int>& AEntidades) {
    std::string out;
    for (const int entidade : AEntidades) out += (out.empty() ? "" : ",") + std::to_string(entidade);
    return out;
}

TDateTime Data(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    const auto date = TryStrToDate(text);
    if (!date)
        throw TReportError("Data inválida '" + text + "'");
    return *date;
}

std::string Zeros(const std::string& AText, size_t AWidth) {
    const std::string text = TAscii::Trim(AText);
    return text.size() >= AWidth ? text : std::string(AWidth - text.size(), '0') + text;
}

std::string Colunas(const std::string& AText, const std::vector<std::string>& APermitidas,
                    const char* ACampo, bool AUma) {
    std::string out;
    size_t start = 0;
    int count = 0;
    while (true) {
        const size_t comma = AText.find(',', start);
        std::string item = TAscii::Upper(TAscii::Trim(AText.substr(
            start, comma == std::string::npos ? std::string::npos : comma - start)));
        std::string direction;
        const size_t blank = item.find(' ');
        if (blank != std::string::npos) {
            direction = TAscii::Trim(item.substr(blank + 1));
            item = item.substr(0, blank);
            if (direction != "ASC" && direction != "DESC")
                Invalido(ACampo, AText);
        }
        if (std::find(APermitidas.begin(), APermitidas.end(), item) == APermitidas.end())
            Invalido(ACampo, AText);
        if (AUma && !direction.empty())
            Invalido(ACampo, AText);
        out += (out.empty() ? "" : ", ") + item + (direction.empty() ? "" : " " + direction);
        ++count;
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (AUma && count != 1)
        Invalido(ACampo, AText);
    return out;
}

TStatement& TStatement::Add(std::string_view AFixed) {
    FText += AFixed;
    return *this;
}

TStatement& TStatement::Value(const TFieldValue& AValue) {
    FValues.push_back(AValue);
    FText += ":P" + std::to_string(FValues.size());
    return *this;
}

TStatement& TStatement::Values(const std::vector<TFieldValue>& AValues) {
    for (size_t i = 0; i < AValues.size(); ++i) {
        if (i > 0)
            FText += ", ";
        Value(AValues[i]);
    }
    return *this;
}

TStatement& TStatement::Typed(const TFieldValue& AValue, std::string_view AType) {
    FText += "CAST(";
    Value(AValue);
    FText += " AS ";
    FText += AType;
    FText += ")";
    return *this;
}

TStatement& TStatement::Between(std::string_view AExpr, const TFieldValue& ALow,
                                const TFieldValue& AHigh) {
    Add(" AND ").Add(AExpr).Add(" BETWEEN ").Value(ALow).Add(" AND ").Value(AHigh);
    return *this;
}

TStatement& TStatement::Append(const TStatement& AOther) {
    // The other's ":Pn" become ":P(n + the values already here)", in one pass.
    const std::string& text = AOther.FText;
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, ":P") == 0 && i + 2 < text.size() && text[i + 2] >= '0' &&
            text[i + 2] <= '9') {
            size_t end = i + 2;
            while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
            FText += ":P" + std::to_string(std::stoul(text.substr(i + 2, end - i - 2)) +
                                           FValues.size());
            i = end;
        } else {
            FText += text[i++];
        }
    }
    FValues.insert(FValues.end(), AOther.FValues.begin(), AOther.FValues.end());
    return *this;
}

std::shared_ptr<IDataSet> TStatement::Query(IConnection& AConnection) const {
    auto query = AConnection.GetDataSet(FText, false);
    Into(*query);
    return query;
}

void TStatement::Into(IDataSet& ADataSet) const {
    ADataSet.clearParameters();
    ADataSet.setSQL(FText, false);
    for (size_t i = 0; i < FValues.size(); ++i)
        ADataSet.addParameter("P" + std::to_string(i + 1), FValues[i]);
}

TStatement TStatement::SemLinhas() const {
    TStatement none("SELECT * FROM (");
    none.Append(*this).Add(") SEM_LINHAS WHERE 1 = 0");
    return none;
}

std::string ListaConsolidada(const TFilterReport& AFilter) {
    return AFilter.consolidado == 0 ? "0" : AFilter.strentidadesselecionadas;
}

void AddListaEntidades(TReportPrint::TContext& AContext, const std::string& AList) {
    const std::string list = TAscii::Trim(AList).empty() ? "0" : AList;
    ListaEntidades(list);
    AContext.Report.AddDataSet("frxDBDListaEntidadesConsol",
                               AContext.Shared.getListaEntidadesConsol(list), false);
}

int64_t Inteiro(const IDataSetCursor& ARow, std::string_view AColumn) {
    const TFieldValue value = ARow.ValueByName(AColumn);
    return value.IsNull() ? 0 : value.AsInteger();
}

void AddDetail(TReportPrint::TContext& AContext, const std::string& AName,
               const std::string& AMaster, const std::string& AKey, TDetailBuilder ABuild) {
    auto refresh = [Key = AKey, Build = std::move(ABuild)](IDataSet& ADetail,
                                                           const IDataSetCursor& ARow) {
        const TStatement statement = Build(ARow);
        if (!Key.empty()) {
            const TFieldValue key = ARow.ValueByName(Key);
            if (key.IsNull() || key.AsFloat() == 0) {
                statement.SemLinhas().Into(ADetail);
                return;
            }
        }
        statement.Into(ADetail);
    };
    AContext.Report.AddDetailDataSet(AName, AContext.Connection.GetDataSet({}, false), AMaster,
                                     std::move(refresh));
}

TFieldValue DataOuNula(const std::string& AText) {
    if (TAscii::Trim(AText).empty())
        return TFieldValue();
    return TFieldValue(Data(AText));
}

void Print(TLibFastReport& objReport, TReportParams& AReportParams,
           const TReportPrint::TPart& APart) {
    try {
        TReportPrint::Run(objReport, AReportParams, APart);
    } catch (const TReportError&) {
        throw;
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

int Competencia(const TReportParams& AParams, const char* AMessage) {
    return Header(AParams, "competencia", AMessage);
}

std::string Opcao(const std::string& AText, const std::vector<std::string>& AOpcoes,
                  const char* ACampo) {
    const std::string text = TAscii::Trim(AText);
    if (std::find(AOpcoes.begin(), AOpcoes.end(), text) == AOpcoes.end())
        Invalido(ACampo, AText);
    return text;
}

}  // namespace TExecFrame
