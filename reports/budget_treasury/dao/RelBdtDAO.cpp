#include "reports/budget_treasury/dao/RelBdtDAO.hpp"

using namespace TExecFrame;

namespace TRelBdtDAO {

std::string Template(int AUnificado, const std::string& AVersaoEstado) {
    const std::string base = AVersaoEstado == "MS" ? "BDT" : "BDTMT";
    return base + (AUnificado == 1 ? "" : "2") + ".fr3";
}

TPrologue Prologue(TReportParams& AParams) {
    return TExecFrame::Prologue(AParams, TForm::CompetenciaPorUltimo);
}

namespace {

// entidade, exercicio, competencia, the first and last day.
TStatement& Inicio(TStatement& AStatement, const TPrologue& p, int ADia1, int ADia2) {
    return AStatement.Values({p.Entidade, p.Exercicio, p.Competencia, ADia1, ADia2});
}

}  // namespace

TStatement Dias(const TFilterReport& f, const TPrologue& p) {
    TStatement s("SELECT * FROM CON_BDT_DIAS(");
    Inicio(s, p, f.dia1, f.dia2).Add(", ").Value(f.consolidado).Add(")");
    return s;
}

TStatement Junta(const TFilterReport& f, const TPrologue& p, int ADia) {
    TStatement s("SELECT * FROM CON_BDT_JUNTA(");
    Inicio(s, p, ADia > 0 ? ADia : f.dia1, ADia > 0 ? ADia : f.dia2)
        .Add(", ")
        .Value(f.consolidado)
        .Add(", ")
        .Value(p.EntreVirgulas())
        .Add(")");
    return s;
}

TStatement Bancos(const TFilterReport& f, const TPrologue& p, const TFieldValue& ASaldo,
                  bool AZerada, int ADia) {
    TStatement s(AZerada ? "SELECT * FROM CON_BDT_BANCOS1(" : "SELECT * FROM CON_BDT_BANCOS(");
    Inicio(s, p, ADia > 0 ? ADia : f.dia1, ADia > 0 ? ADia : f.dia2)
        .Add(", ")
        .Typed(ASaldo.IsNull() ? TFieldValue(0) : ASaldo, "NUMERIC(18,2)")
        .Add(", ")
        .Value(f.consolidado)
        .Add(", ")
        .Value(p.EntreVirgulas())
        .Add(")");
    return s;
}

}  // namespace TRelBdtDAO
