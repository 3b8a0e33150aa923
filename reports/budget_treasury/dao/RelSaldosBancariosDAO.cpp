#include "reports/budget_treasury/dao/RelSaldosBancariosDAO.hpp"

using namespace TExecFrame;

namespace TRelSaldosBancariosDAO {

std::string Template(const std::string& ASepararFonte) {
    return ASepararFonte == "S" ? "SaldosBancarios_Fonte.fr3" : "SaldosBancarios.fr3";
}

std::string Ordem(const std::string& AQuebrarTipo, const std::string& ASepararFonte) {
    std::string ordem = AQuebrarTipo == "S" ? "COC_TIPO_DESCRICAO, COC_CODIGO" : "COC_CODIGO";
    if (ASepararFonte == "S")
        ordem += ", FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE";
    return ordem;
}

// The date of the balances: the one the heading names, so an end left open is the exercise's
// last day.
TDateTime DataSaldos(const TFilterReport& f, const TPrologue& p) {
    return Data(HeadingEndDate(f, p.Exercicio));
}

TStatement Bancos(const TFilterReport& f, const TPrologue& p) {
    const int64_t ban1 = Numero(f.ban1, "ban1"), ban2 = Numero(f.ban2, "ban2");
    const TDateTime data = DataSaldos(f, p);
    TStatement s("SELECT * FROM CON_BANCO WHERE 1 = 1");
    s.Between("BAN_CODIGO", ban1, ban2)
        .Add(" AND BAN_CODIGO IN (SELECT BAN_CODIGO FROM CON_BANCO_COC_LANCAMENTO(")
        .Values({ban1, ban2, Numero(f.coc1, "coc1"), Numero(f.coc2, "coc2")})
        .Add(", 0, ")
        .Value(data)
        .Add(", 3, ")
        .Values({p.Entidade, f.consolidado, p.EntreVirgulas()})
        .Add(")");
    if (f.contaencerradas == "0")
        s.Add(" WHERE COC_DTENCERRAMENTO IS NULL OR COC_DTENCERRAMENTO >= ").Value(data);
    s.Add(") ORDER BY BAN_CODIGO");
    return s;
}

TStatement Contas(const TFilterReport& f, const TPrologue& p, int64_t ABanco) {
    const bool fonte = f.separarfonterecursos == "S";
    const TDateTime data = DataSaldos(f, p);
    TStatement s(fonte ? "SELECT * FROM SEL_SALDO_CC_FONTE(" : "SELECT * FROM SEL_SALDO_CC(");
    s.Values({p.Entidade, p.Exercicio, ABanco, Numero(f.coc1, "coc1"), Numero(f.coc2, "coc2"), data,
              f.consolidado, Numero(f.comvalor, "comvalor"), p.EntreVirgulas()})
        .Add(") WHERE 1 = 1");
    if (f.contaencerradas == "0") {
        s.Add(" AND (COC_DTENCERRAMENTO IS NULL OR COC_DTENCERRAMENTO >= ").Value(data).Add(")");
        if (fonte)
            s.Between("FONTE_IDUSO || LPAD(FONTE_RECURSOS, 3, '0')", f.fonte1, f.fonte2);
    }
    s.Add(" ORDER BY ").Add(Ordem(f.quebrar_TipoContaCorrente, f.separarfonterecursos));
    return s;
}

}  // namespace TRelSaldosBancariosDAO
