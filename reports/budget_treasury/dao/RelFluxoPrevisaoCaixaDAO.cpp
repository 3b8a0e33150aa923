#include "reports/budget_treasury/dao/RelFluxoPrevisaoCaixaDAO.hpp"

using namespace TExecFrame;

namespace TRelFluxoPrevisaoCaixaDAO {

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
        " SEMANA, MES_SEMANA, VALOR_EMPENHO, DIA_PREV_DOM, SUM(VLR_PREV_DOM) AS VLR_PREV_DOM, "
        "DIA_PREV_SEG, SUM(VLR_PREV_SEG) AS VLR_PREV_SEG, DIA_PREV_TER, SUM(VLR_PREV_TER) AS "
        "VLR_PREV_TER, DIA_PREV_QUA, SUM(VLR_PREV_QUA) AS VLR_PREV_QUA, DIA_PREV_QUI, "
        "SUM(VLR_PREV_QUI) AS VLR_PREV_QUI, DIA_PREV_SEX, SUM(VLR_PREV_SEX) AS VLR_PREV_SEX, "
        "DIA_PREV_SAB, SUM(VLR_PREV_SAB) AS VLR_PREV_SAB"
        " FROM REL_PREVISAO_DESPESA(");
    s.Value(p.Entidade)
        .Add(", ")
        .Value(f.mes2)
        .Add(", ")
        .Value(p.Exercicio)
        .Add(", ")
        .Value(f.consolidado)
        .Add(", ")
        .Value(p.EntreVirgulas())
        .Add(
            ") GROUP BY SEMANA, MES_SEMANA, TIPO_EMPENHO, EXE_ANO, EMP_N_EMPENHO, ENT_CODIGO,"
            " CRE_CODIGO, CRE_NOME, VALOR_EMPENHO, DIA_PREV_DOM, DIA_PREV_SEG, DIA_PREV_TER, "
            "DIA_PREV_QUA, DIA_PREV_QUI, DIA_PREV_SEX, DIA_PREV_SAB"
            " ORDER BY SEMANA, ENT_CODIGO, EMP_N_EMPENHO");
    return s;
}

TStatement Receita(const TFilterReport& f, const TPrologue& p) {
    const auto [mes, ano] = MesAnterior(f.mes2, p.Exercicio);
    TStatement s(
        "SELECT ENT_CODIGO, REO_CODREDUZIDO, RUBRICA, DESCRICAO, SEMANA, MES_SEMANA,"
        " VALOR_PREV_RECEITA, DIA_LANC_DOM, SUM(VLR_LANC_DOM) AS VLR_LANC_DOM, DIA_LANC_SEG, "
        "SUM(VLR_LANC_SEG) AS VLR_LANC_SEG, DIA_LANC_TER, SUM(VLR_LANC_TER) AS VLR_LANC_TER, "
        "DIA_LANC_QUA, SUM(VLR_LANC_QUA) AS VLR_LANC_QUA, DIA_LANC_QUI, SUM(VLR_LANC_QUI) AS "
        "VLR_LANC_QUI, DIA_LANC_SEX, SUM(VLR_LANC_SEX) AS VLR_LANC_SEX, DIA_LANC_SAB, "
        "SUM(VLR_LANC_SAB) AS VLR_LANC_SAB"
        " FROM REL_PREVISAO_RECEITA(");
    s.Value(p.Entidade)
        .Add(", ")
        .Value(mes)
        .Add(", ")
        .Value(ano)
        .Add(", ")
        .Value(f.consolidado)
        .Add(", ")
        .Value(p.EntreVirgulas())
        .Add(
            ") GROUP BY SEMANA, MES_SEMANA, RUBRICA, REO_CODREDUZIDO, ENT_CODIGO, DESCRICAO,"
            " VALOR_PREV_RECEITA, DIA_LANC_DOM, DIA_LANC_SEG, DIA_LANC_TER, DIA_LANC_QUA, "
            "DIA_LANC_QUI, DIA_LANC_SEX, DIA_LANC_SAB"
            " ORDER BY SEMANA, ENT_CODIGO, RUBRICA");
    return s;
}

}  // namespace TRelFluxoPrevisaoCaixaDAO
