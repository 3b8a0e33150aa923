#include "reports/budget_treasury/dao/ExtratoDotacaoDAO.hpp"

#include "framework/Ascii.hpp"

namespace TExtratoDotacaoDAO {

using TExecFrame::Data;
using TExecFrame::Numero;
using TExecFrame::Zeros;

namespace {

// A classification code held as text: digits, left-padded with zeros to AWidth.
std::string Codigo(const std::string& AText, size_t AWidth, const char* ACampo) {
    Numero(AText, ACampo);
    return Zeros(TAscii::Trim(AText), AWidth);
}

TStatement& Texto(TStatement& AStatement, const std::string& AText) {
    return AStatement.Typed(AText, "VARCHAR(10)");
}

}  // namespace

// One row per nature; the _TOTAL columns and SALDO_DOT (what the group's appropriations, all
// of its natures, still have: their current value less what they committed net of annulments)
// are the nature's group's, within its organ and unit when the statement breaks by them.
TStatement Sintetico(const TFilterReport& f, const TPrologue& p, const TNaturezas& ANaturezas) {
    const bool quebra = f.quebra != 0;
    TStatement s(
        "SELECT X.DES_ORGAO || '.' || X.DES_UNIDADE ORGAO_UNIDADE, X.ORG_DESCRICAO, X.GRUPO,"
        " X.NATUREZA, X.DES_CARACTERIZACAO, X.VALOR_INICIAL, X.VALOR_ATUALIZADO, X.EMPENHADO,"
        " X.ANULADO, X.LIQUIDADO, X.PAGO, X.APAGAR,"
        " COALESCE(SUM(X.EMPENHADO) OVER (PARTITION BY X.DES_ORGAO || X.DES_UNIDADE || X.GRUPO), 0)"
        " EMPENHADO_TOTAL,"
        " COALESCE(SUM(X.ANULADO) OVER (PARTITION BY X.DES_ORGAO || X.DES_UNIDADE || X.GRUPO), 0)"
        " ANULADO_TOTAL,"
        " COALESCE(SUM(X.LIQUIDADO) OVER (PARTITION BY X.DES_ORGAO || X.DES_UNIDADE || X.GRUPO), 0)"
        " LIQUIDADO_TOTAL,"
        " COALESCE(SUM(X.PAGO) OVER (PARTITION BY X.DES_ORGAO || X.DES_UNIDADE || X.GRUPO), 0)"
        " PAGO_TOTAL,"
        " COALESCE(SUM(X.APAGAR) OVER (PARTITION BY X.DES_ORGAO || X.DES_UNIDADE || X.GRUPO), 0)"
        " APAGAR_TOTAL,"
        " SUM(X.VALOR_ATUALIZADO) OVER (PARTITION BY X.DES_ORGAO || X.DES_UNIDADE || X.GRUPO)"
        " - SUM(X.EMPENHADO) OVER (PARTITION BY X.DES_ORGAO || X.DES_UNIDADE || X.GRUPO)"
        " + SUM(X.ANULADO) OVER (PARTITION BY X.DES_ORGAO || X.DES_UNIDADE || X.GRUPO) SALDO_DOT"
        " FROM (SELECT ");
    s.Add(quebra ? "N.DES_ORGAO, N.DES_UNIDADE, N.ORG_DESCRICAO,"
                 : "'00' DES_ORGAO, '000' DES_UNIDADE, CAST(NULL AS VARCHAR(250)) ORG_DESCRICAO,");
    s.Add(" N.GRUPO, N.NATUREZA, MAX(N.DES_CARACTERIZACAO) DES_CARACTERIZACAO,"
          " COALESCE(SUM(N.VALOR_INICIAL), 0) VALOR_INICIAL,"
          " COALESCE(SUM(N.VALOR_ATUALIZADO), 0) VALOR_ATUALIZADO,"
          " COALESCE(SUM(N.EMPENHADO), 0) EMPENHADO, COALESCE(SUM(N.ANULADO), 0) ANULADO,"
          " COALESCE(SUM(N.LIQUIDADO), 0) LIQUIDADO, COALESCE(SUM(N.PAGO), 0) PAGO,"
          " COALESCE(SUM(N.APAGAR), 0) APAGAR FROM SP_EXTRATO_NATUREZA(");
    s.Value(p.Exercicio).Add(", ").Value(Data(f.data_inicial)).Add(", ");
    s.Values({Data(f.data_final), f.desp1, f.desp2}).Add(", ");
    Texto(s, Codigo(f.orgao1, 2, "orgao1")).Add(", ");
    Texto(s, Codigo(f.orgao2, 2, "orgao2")).Add(", ");
    Texto(s, Codigo(f.unidade1, 3, "unidade1")).Add(", ");
    Texto(s, Codigo(f.unidade2, 3, "unidade2")).Add(", ");
    Texto(s, Codigo(f.funcao1, 2, "funcao1")).Add(", ");
    Texto(s, Codigo(f.funcao2, 2, "funcao2")).Add(", ");
    Texto(s, Codigo(f.subfuncao1, 3, "subfuncao1")).Add(", ");
    Texto(s, Codigo(f.subfuncao2, 3, "subfuncao2")).Add(", ");
    Texto(s, Codigo(f.projat1, 4, "projat1")).Add(", ");
    Texto(s, Codigo(f.projat2, 4, "projat2")).Add(", ");
    Texto(s, Codigo(f.prog1, 4, "prog1")).Add(", ");
    Texto(s, Codigo(f.prog2, 4, "prog2")).Add(", ");
    s.Typed(p.EntreVirgulas(), "VARCHAR(2000)").Add(", ").Value(f.movGeralPeriodo).Add(", ");
    Texto(s, Codigo(f.fonte1, 4, "fonte1")).Add(", ");
    Texto(s, Codigo(f.fonte2, 4, "fonte2")).Add(", ");
    s.Value(Numero(f.desdobramento1, "desdobramento1")).Add(", ");
    s.Value(Numero(f.desdobramento2, "desdobramento2")).Add(") N WHERE 1 = 1");
    s.Between("N.NATUREZA", ANaturezas.Primeira, ANaturezas.Ultima);
    s.Add(" GROUP BY 1, 2, 3, 4, 5) X ORDER BY X.DES_ORGAO, X.DES_UNIDADE, X.GRUPO, X.NATUREZA");
    return s;
}

TStatement Analitico(const TFilterReport& f, const TPrologue& p, const TNaturezas& ANaturezas) {
    const bool consolidado = f.consolidado == 1;
    TStatement s("SELECT * FROM CON_EXTRATO_DOTACAO_RELATORIO(");
    s.Value(p.Exercicio).Add(", ").Value(consolidado ? 1 : p.Entidade).Add(", ");
    s.Value(consolidado ? 99 : p.Entidade).Add(", ").Value(Data(f.data_inicial)).Add(", ");
    s.Values({Data(f.data_final), f.desp1, f.desp2}).Add(", ");
    Texto(s, Codigo(f.orgao1, 2, "orgao1")).Add(", ");
    Texto(s, Codigo(f.orgao2, 2, "orgao2")).Add(", ");
    Texto(s, Codigo(f.unidade1, 3, "unidade1")).Add(", ");
    Texto(s, Codigo(f.unidade2, 3, "unidade2")).Add(", ");
    s.Value(Numero(f.cat1, "cat1")).Add(", ").Value(Numero(f.cat2, "cat2")).Add(", ");
    s.Value(Numero(f.grupo1, "grupo1")).Add(", ").Value(Numero(f.grupo2, "grupo2")).Add(", ");
    s.Value(Numero(f.modal1, "modal1")).Add(", ").Value(Numero(f.modal2, "modal2")).Add(", ");
    Numero(f.elem1, "elem1");
    Numero(f.elem2, "elem2");
    Texto(s, TAscii::Trim(f.elem1)).Add(", ");
    Texto(s, TAscii::Trim(f.elem2)).Add(", ");
    Texto(s, Codigo(f.funcao1, 2, "funcao1")).Add(", ");
    Texto(s, Codigo(f.funcao2, 2, "funcao2")).Add(", ");
    Texto(s, Codigo(f.subfuncao1, 3, "subfuncao1")).Add(", ");
    Texto(s, Codigo(f.subfuncao2, 3, "subfuncao2")).Add(", ");
    Texto(s, Codigo(f.prog1, 4, "prog1")).Add(", ");
    Texto(s, Codigo(f.prog2, 4, "prog2")).Add(", ");
    Texto(s, Codigo(f.projat1, 4, "projat1")).Add(", ");
    Texto(s, Codigo(f.projat2, 4, "projat2")).Add(", ");
    s.Value(f.movGeralPeriodo).Add(", ").Value(f.quebra).Add(", ");
    s.Typed(p.EntreVirgulas(), "VARCHAR(2000)").Add(", ");
    Texto(s, Codigo(f.fonte1, 4, "fonte1")).Add(", ");
    Texto(s, Codigo(f.fonte2, 4, "fonte2")).Add(", ");
    s.Value(Numero(f.desdobramento1, "desdobramento1")).Add(", ");
    s.Value(Numero(f.desdobramento2, "desdobramento2")).Add(") WHERE 1 = 1");
    s.Between("NATUREZA_DESPESA", ANaturezas.Primeira, ANaturezas.Ultima);
    s.Add(f.quebra != 0 ? " ORDER BY ORGAO_UNIDADE, " : " ORDER BY ");
    s.Add("NATUREZA_DESPESA, EMP_DATA, ENTIDADE, EMP_N_EMPENHO, PREV DESC");
    return s;
}

TStatement Entidades(const TFilterReport& f, const TPrologue& p) {
    TStatement s("SELECT * FROM CON_ENTIDADE WHERE ");
    if (f.consolidado != 1)
        return TStatement(s).Add("1 = 0");
    s.Add("ENT_CODIGO IN (");
    for (size_t i = 0; i < p.Entidades.size(); ++i) {
        if (i > 0)
            s.Add(", ");
        s.Value(p.Entidades[i]);
    }
    s.Add(") ORDER BY ENT_CODIGO");
    return s;
}

}  // namespace TExtratoDotacaoDAO
