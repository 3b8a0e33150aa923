#include "reports/budget_treasury/dao/DemonstrativoQuebraDiariaDAO.hpp"

#include "framework/DateTime.hpp"

using namespace TExecFrame;

namespace TDemonstrativoQuebraDiariaDAO {

std::string Template(const std::string& ASepararFonte) {
    return ASepararFonte == "S" ? "demonstrativo_quebra_diaria_fonte.fr3"
                                : "demonstrativo_quebra_diaria.fr3";
}

std::string Procedimento(const std::string& ASepararFonte, const std::string& AAgrupaCheque) {
    if (ASepararFonte == "S")
        return "MOV_BANCARIO_FONTE";
    return AAgrupaCheque == "S" ? "MOV_BANCARIO_AGRUPADO" : "MOV_BANCARIO";
}

std::string NomeMes(int AMes) {
    return AMes >= 1 && AMes <= 12 ? MonthName(AMes) : "";
}

namespace {

// The columns, joins and ranges both parts share, with the day column AData and the join AJuncao.
TStatement Parte(const TFilterReport& f, const TPrologue& p, const TStatement& AData,
                 const TStatement& AJuncao) {
    TStatement s(
        "SELECT B.BAN_CODIGO, B.FEBRABAN, B.BAN_NOME, C.ENT_CODIGO, C.COC_CODIGO,"
        " COALESCE(AG.AGE_AGENCIA, C.COC_AGENCIA) AS COC_AGENCIA, C.COC_CONTA,"
        " C.COC_DESCRICAO, ");
    s.Append(AData)
        .Add(
            " AS CCL_DATA, C.COC_DTENCERRAMENTO FROM CON_BANCO B"
            " JOIN CON_CONTA_CORRENTE C ON C.BAN_CODIGO = B.BAN_CODIGO"
            " LEFT JOIN CON_AGENCIA AG ON AG.AGE_CODIGO = C.AGE_CODIGO")
        .Append(AJuncao)
        .Add(" WHERE 1 = 1")
        .Between("B.BAN_CODIGO", Numero(f.ban1, "ban1"), Numero(f.ban2, "ban2"))
        .Between("C.COC_CODIGO", Numero(f.coc1, "coc1"), Numero(f.coc2, "coc2"))
        .Add(" AND POSITION(',' || C.ENT_CODIGO || ',' IN ")
        .Typed(p.EntreVirgulas(), "VARCHAR(2000)")
        .Add(") > 0");
    return s;
}

// "EXISTS (a posting of the account in the exercise, dated between AInicio and AFim, or on or
// before AInicio without AFim)".
TStatement Lancamento(const TPrologue& p, const TDateTime& AInicio, const TDateTime* AFim) {
    TStatement s(
        "EXISTS (SELECT 1 FROM CON_CC_LANCAMENTOS X WHERE X.COC_CODIGO = C.COC_CODIGO"
        " AND X.ENT_CODIGO = C.ENT_CODIGO AND COALESCE(X.COC_CODIGO, 0) <> 0"
        " AND X.EXE_ANO = ");
    s.Value(p.Exercicio);
    if (AFim)
        s.Between("X.CCL_DATA", AInicio, *AFim);
    else
        s.Add(" AND X.CCL_DATA <= ").Value(AInicio);
    s.Add(")");
    return s;
}

}  // namespace

TStatement Contas(const TFilterReport& f, const TPrologue& p) {
    const TDateTime inicio = Data(f.data_inicial), fim = Data(f.data_final);
    // Accounts quiet in the period that moved on or before its first day, on that day.
    TStatement quietas = Parte(f, p, TStatement().Typed(inicio, "DATE"), TStatement());
    quietas.Add(" AND NOT ")
        .Append(Lancamento(p, inicio, &fim))
        .Add(" AND ")
        .Append(Lancamento(p, inicio, nullptr));
    // Each day of the period with a posting of the account.
    TStatement juncao(
        " LEFT JOIN CON_CC_LANCAMENTOS L ON L.COC_CODIGO = C.COC_CODIGO"
        " AND L.ENT_CODIGO = C.ENT_CODIGO AND L.EXE_ANO = ");
    juncao.Value(p.Exercicio);
    TStatement dias = Parte(f, p, TStatement("L.CCL_DATA"), juncao);
    dias.Between("L.CCL_DATA", inicio, fim)
        .Add(" AND (")
        .Append(Lancamento(p, inicio, &fim))
        .Add(
            " OR EXISTS (SELECT 1 FROM CON_CONTA_CORRENTE_FONTE F WHERE F.COC_CODIGO = C.COC_CODIGO"
            " AND F.ENT_CODIGO = C.ENT_CODIGO AND F.EXE_ANO = ")
        .Value(p.Exercicio)
        .Add(" AND COALESCE(F.SALDO_INICIAL, 0) <> 0))");
    TStatement s(
        "SELECT DISTINCT BAN_CODIGO, FEBRABAN, BAN_NOME, ENT_CODIGO, COC_CODIGO,"
        " COC_AGENCIA, COC_CONTA, COC_DESCRICAO, CCL_DATA FROM (");
    s.Append(quietas).Add(" UNION ALL ").Append(dias).Add(") Q WHERE 1 = 1");
    if (f.contaencerradas == "0")
        s.Add(" AND (Q.COC_DTENCERRAMENTO IS NULL OR Q.COC_DTENCERRAMENTO >= ").Value(fim).Add(")");
    s.Add(" ORDER BY CCL_DATA, BAN_CODIGO, COC_CODIGO");
    return s;
}

TStatement Movimentos(const TFilterReport& f, const TPrologue& p, const IDataSetCursor& AConta) {
    const bool fonte = f.separarfonterecursos == "S";
    const TFieldValue data = AConta.ValueByName("CCL_DATA");
    TStatement s("SELECT * FROM ");
    s.Add(Procedimento(f.separarfonterecursos, f.agrupacheque))
        .Add("(")
        .Values({Inteiro(AConta, "COC_CODIGO"), Inteiro(AConta, "ENT_CODIGO"), p.Exercicio})
        .Add(", ")
        .Typed(data, "DATE")
        .Add(", ")
        .Typed(data, "DATE")
        .Add(", 0");
    const int64_t d1 = Numero(f.desdobramento1, "desdobramento1");
    const int64_t d2 = Numero(f.desdobramento2, "desdobramento2");
    if (fonte)
        s.Add(", ").Values({f.fonte1, f.fonte2, d1, d2}).Add(", NULL, ").Value(f.tipo_fontestn);
    s.Add(") WHERE HISTORICO IS NOT NULL");
    if (fonte && f.tipo_fontestn == "P")
        s.Between("IDUSO || LPAD(FONTE, 3, '0')", f.fonte1, f.fonte2)
            .Between("COALESCE(DESDOBRAMENTO, 0)", d1, d2);
    else if (fonte)
        s.Between("FONTE_STN", f.fonte1, f.fonte2)
            .Between("DESTREC_CODIGO", std::to_string(d1), std::to_string(d2));
    return s;
}

}  // namespace TDemonstrativoQuebraDiariaDAO
