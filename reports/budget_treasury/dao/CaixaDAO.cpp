#include "reports/budget_treasury/dao/CaixaDAO.hpp"

using namespace TExecFrame;

namespace TRelExtratoCaixaDAO {

TStatement Datas(const TFilterReport& f, const TPrologue& p) {
    TStatement s(
        "SELECT DATA, MIN(QTDREGISTRO) AS QTDREGISTRO FROM CON_EXTRATO_CAIXA_DIARIO_UNIF(");
    s.Values({p.Entidade, p.Exercicio, Data(f.data_inicial), Data(f.data_final), f.consolidado,
              p.EntreVirgulas(), f.separarfonterecursos, f.fonte1, f.fonte2})
        .Add(") GROUP BY DATA ORDER BY 2");
    return s;
}

TStatement Historico(const TFilterReport& f, const TPrologue& p, const TFieldValue& AData) {
    TStatement s("SELECT * FROM CON_EXTRATO_CAIXA_DIARIO(");
    s.Value(p.Entidade)
        .Add(", ")
        .Value(p.Exercicio)
        .Add(", ")
        .Typed(AData, "DATE")
        .Add(", ")
        .Value(f.consolidado)
        .Add(", ")
        .Value(p.EntreVirgulas())
        .Add(")");
    return s;
}

}  // namespace TRelExtratoCaixaDAO

namespace TConferenciaCaixaDAO {

std::string Template(const std::string& AVersaoEstado) {
    return AVersaoEstado == "MS" ? "Conferencia_Caixa.fr3" : "Conferencia_Caixa_MT.fr3";
}

TStatement Conferencia(const TFilterReport& f, const TPrologue& p) {
    TStatement s("SELECT * FROM conferencia_caixa(");
    s.Values({p.Entidade, p.Exercicio, Data(f.data_final)}).Add(")");
    return s;
}

}  // namespace TConferenciaCaixaDAO
