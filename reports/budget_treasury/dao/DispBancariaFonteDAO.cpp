#include "reports/budget_treasury/dao/DispBancariaFonteDAO.hpp"

namespace TDispBancariaFonteDAO {

namespace {

constexpr const char* kPessoa = "COALESCE(ENT_ID_PESSOA_TCE, CAST(ENT_CODIGO AS VARCHAR(20)))";
constexpr const char* kFonte = "SUBSTRING(FONTE_RECURSOS FROM 2 FOR 2)";
constexpr const char* kSomas =
    "SUM(VALOR_BANCO) VALOR_BANCO, SUM(INVESTIMENTO) INVESTIMENTO, SUM(CONCILIADO) CONCILIADO";

// " FROM SP_REL_DISP_BANCARIA_FONTE(...)", of the exercise, the month and the entities.
TStatement Origem(const TFilterReport& AFilter, const TPrologue& APrologue) {
    TStatement s(" FROM SP_REL_DISP_BANCARIA_FONTE(");
    s.Value(APrologue.Exercicio).Add(", ").Value(AFilter.mes2).Add(", ");
    s.Typed(APrologue.EntreVirgulas(), "VARCHAR(2000)").Add(")");
    return s;
}

TStatement DaEntidade(const TFilterReport& AFilter, const TPrologue& APrologue,
                      const std::string& AColunas, int64_t AEntidade, const char* AGrupo) {
    TStatement s("SELECT " + AColunas + ", " + kSomas);
    s.Append(Origem(AFilter, APrologue)).Add(" WHERE ENT_CODIGO = ").Value(AEntidade);
    s.Add(" GROUP BY ").Add(AGrupo);
    return s;
}

}  // namespace

TStatement Entidades(const TFilterReport& AFilter, const TPrologue& APrologue) {
    TStatement s(std::string("SELECT DISTINCT ENT_CODIGO, ") + kPessoa +
                 " ENT_ID_PESSOA_TCE, ENTIDADE");
    s.Append(Origem(AFilter, APrologue)).Add(" ORDER BY 1, 2, 3");
    return s;
}

TStatement Grupo1(const TFilterReport& AFilter, const TPrologue& APrologue, int64_t AEntidade) {
    return DaEntidade(AFilter, APrologue,
                      std::string("ENT_CODIGO, ") + kPessoa + " ENT_ID_PESSOA_TCE, ENTIDADE, " +
                          kFonte + " FONTE_RECURSOS, FEBRABAN, AGENCIA, COC_CONTA," +
                          " MAX(COC_DESCRICAO) COC_DESCRICAO",
                      AEntidade, "1, 2, 3, 4, 5, 6, 7");
}

TStatement Grupo2(const TFilterReport& AFilter, const TPrologue& APrologue, int64_t AEntidade) {
    return DaEntidade(AFilter, APrologue,
                      std::string("ENT_CODIGO, ") + kPessoa + " ENT_ID_PESSOA_TCE, COC_CONTA",
                      AEntidade, "1, 2, 3");
}

TStatement Grupo3(const TFilterReport& AFilter, const TPrologue& APrologue, int64_t AEntidade) {
    return DaEntidade(AFilter, APrologue,
                      std::string("ENT_CODIGO, ") + kPessoa + " ENT_ID_PESSOA_TCE, " + kFonte +
                          " FONTE_RECURSOS",
                      AEntidade, "1, 2, 3");
}

}  // namespace TDispBancariaFonteDAO
