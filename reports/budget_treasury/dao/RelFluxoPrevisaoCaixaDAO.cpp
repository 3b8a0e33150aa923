#include "reports/budget_treasury/dao/RelFluxoPrevisaoCaixaDAO.hpp"

#include <string>

using namespace TExecFrame;

namespace TRelFluxoPrevisaoCaixaDAO {

namespace {

// The weekdays, Sunday to Saturday, as the columns of both procedures name them.
constexpr const char* kDias[] = {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SAB"};

// ", DIA_x, SUM(VLR_x) AS VLR_x" for each weekday.
std::string Somas(const std::string& ADia, const std::string& AValor) {
    std::string out;
    for (const char* dia : kDias)
        out += ", " + ADia + dia + ", SUM(" + AValor + dia + ") AS " + AValor + dia;
    return out;
}

// ", DIA_x" for each weekday.
std::string Dias(const std::string& ADia) {
    std::string out;
    for (const char* dia : kDias) out += ", " + ADia + dia;
    return out;
}

}  // namespace

int Mes(TReportParams& AParams) {
    TFilterReport& f = Filter(AParams);
    if (f.mes2 <= 0) {
        // The request pipeline keeps a month it was not sent as 0.
        const int competencia = Competencia(AParams);
        if (competencia < 1)
            throw TReportError(kMesNaoInformada);
        f.mes2 = competencia;
    }
    return f.mes2;
}

std::pair<int, int> MesAnterior(int AMes, int AExercicio) {
    return AMes == 1 ? std::pair{12, AExercicio - 1} : std::pair{AMes - 1, AExercicio};
}

// The procedure's rows that agree on every grouping column, the days included, are one row
// with the sums of their weekday values; in week order for the grid.
TStatement Despesa(const TFilterReport& f, const TPrologue& p) {
    TStatement s(
        "SELECT ENT_CODIGO, TIPO_EMPENHO, EMP_N_EMPENHO, EXE_ANO, CRE_CODIGO, CRE_NOME,"
        " SEMANA, MES_SEMANA, VALOR_EMPENHO");
    s.Add(Somas("DIA_PREV_", "VLR_PREV_"))
        .Add(" FROM REL_PREVISAO_DESPESA(")
        .Values({p.Entidade, f.mes2, p.Exercicio, f.consolidado, p.EntreVirgulas()})
        .Add(
            ") GROUP BY SEMANA, MES_SEMANA, TIPO_EMPENHO, EXE_ANO, EMP_N_EMPENHO, ENT_CODIGO,"
            " CRE_CODIGO, CRE_NOME, VALOR_EMPENHO")
        .Add(Dias("DIA_PREV_"))
        .Add(" ORDER BY SEMANA, ENT_CODIGO, EMP_N_EMPENHO");
    return s;
}

TStatement Receita(const TFilterReport& f, const TPrologue& p) {
    const auto [mes, ano] = MesAnterior(f.mes2, p.Exercicio);
    TStatement s(
        "SELECT ENT_CODIGO, REO_CODREDUZIDO, RUBRICA, DESCRICAO, SEMANA, MES_SEMANA,"
        " VALOR_PREV_RECEITA");
    s.Add(Somas("DIA_LANC_", "VLR_LANC_"))
        .Add(" FROM REL_PREVISAO_RECEITA(")
        .Values({p.Entidade, mes, ano, f.consolidado, p.EntreVirgulas()})
        .Add(
            ") GROUP BY SEMANA, MES_SEMANA, RUBRICA, REO_CODREDUZIDO, ENT_CODIGO, DESCRICAO,"
            " VALOR_PREV_RECEITA")
        .Add(Dias("DIA_LANC_"))
        .Add(" ORDER BY SEMANA, ENT_CODIGO, RUBRICA");
    return s;
}

}  // namespace TRelFluxoPrevisaoCaixaDAO
