#include "reports/budget_treasury/dao/ReceitaMesDAO.hpp"

#include "framework/Ascii.hpp"

namespace TReceitaMesDAO {

using TExecFrame::Data;
using TExecFrame::Numero;

namespace {

// "FROM <procedure>(...) WHERE <conditions>": the selection of the kind with its conditions.
TStatement Selecao(const TFilterReport& f, const TPrologue& p, TTipo ATipo) {
    const bool fonte = TAscii::Trim(f.separarfonterecursos) == "S";
    TStatement s(fonte ? " FROM CON_SEL_RECEITA_MES_FONTE(" : " FROM CON_SEL_RECEITA_MES(");
    s.Typed(std::to_string(p.Entidade), "VARCHAR(10)").Add(", ");
    s.Typed(std::to_string(p.Exercicio), "VARCHAR(10)").Add(", ").Value(f.rec1).Add(", ");
    s.Values({f.rec2, Data(f.data_inicial), Data(f.data_final)});
    s.Add(", ").Value(f.consolidado).Add(", ");
    s.Typed(ATipo == TTipo::Anulacoes ? "A" : "M", "VARCHAR(1)").Add(", ");
    s.Typed(p.EntreVirgulas(), "VARCHAR(2000)").Add(") WHERE 1 = 1");
    s.Between("COALESCE(COC_CODIGO, 0)", Numero(f.coc1, "coc1"), Numero(f.coc2, "coc2"));
    s.Between("COALESCE(CDLOTE, 0)", f.LoteEmpenho1, f.LoteEmpenho2);
    if (fonte) {
        Numero(f.fonte1, "fonte1");
        Numero(f.fonte2, "fonte2");
        s.Between("SUBSTRING(FONTE_RECURSOS FROM 1 FOR 4)", TAscii::Trim(f.fonte1),
                  TAscii::Trim(f.fonte2));
        s.Between("CAST(COALESCE(NULLIF(SUBSTRING(FONTE_RECURSOS FROM 6), ''), '0') AS INTEGER)",
                  Numero(f.desdobramento1, "desdobramento1"),
                  Numero(f.desdobramento2, "desdobramento2"));
    }
    return s;
}

}  // namespace

TStatement Lancamentos(const TFilterReport& AFilter, const TPrologue& APrologue, TTipo ATipo) {
    TStatement s("SELECT *");
    s.Append(Selecao(AFilter, APrologue, ATipo)).Add(" ORDER BY CDLOTE, REC_DATA");
    return s;
}

TStatement Soma(const TFilterReport& AFilter, const TPrologue& APrologue, TTipo ATipo) {
    TStatement s("SELECT SUM(VALOR) AS VALOR");
    s.Append(Selecao(AFilter, APrologue, ATipo));
    return s;
}

}  // namespace TReceitaMesDAO
