/*
 * Lists a creditor's payment orders under one nature of income, with two statements on the same
 * connection. getConOpReinf first checks the two required parameters, then lets EntidadesReinf
 * find the group of entities that report together, and passes that list to the procedure through a
 * spec made for this one call. ReadLookup then runs the spec and fills the model by way of
 * ModelTable.
 */
#include "domain/registries/ConOpReinfDAO.hpp"

#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"

const TModelTable& TConOpReinf::ModelTable() {
    using T = TConOpReinf;
    // Built on the first call and kept. It names the same columns as kColumns below, so the two
    // must change together.
    static const TModelTable table =
        MakeModelTable<T>("TConOpReinf", std::nullopt, std::nullopt,
                          {JsonField(&T::Fcpf_cnpj, "cpf_cnpj", "cpfCnpj"),
                           JsonField(&T::Fcre_codigo, "cre_codigo", "creCodigo"),
                           JsonField(&T::Fcre_nome, "cre_nome", "creNome"),
                           JsonField(&T::Fcre_pessoa, "cre_pessoa", "crePessoa"),
                           JsonField(&T::Fdescricao, "descricao", "descricao"),
                           JsonField(&T::Femp_ano, "emp_ano", "empAno"),
                           JsonField(&T::Femp_historico, "emp_historico", "empHistorico"),
                           JsonField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho"),
                           JsonField(&T::Femp_valor, "emp_valor", "empValor"),
                           JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
                           JsonField(&T::Fid_op, "id_op", "idOp"),
                           JsonField(&T::Fjudicial, "judicial", "judicial"),
                           JsonField(&T::Fliq_numero, "liq_numero", "liqNumero"),
                           JsonField(&T::Fnatureza, "natureza", "natureza"),
                           JsonField(&T::Fop_numero, "op_numero", "opNumero"),
                           JsonField(&T::Fop_tipo, "op_tipo", "opTipo"),
                           JsonField(&T::Fpag_data, "pag_data", "pagData"),
                           JsonField(&T::Fpag_numero, "pag_numero", "pagNumero"),
                           JsonField(&T::Fpaisresidext, "paisresidext", "paisresidext"),
                           JsonField(&T::Ftipo, "tipo", "tipo"),
                           JsonField(&T::Fvalor_bruto, "valor_bruto", "valorBruto"),
                           JsonField(&T::Fvlrbaseir, "vlrbaseir", "vlrbaseir"),
                           JsonField(&T::Fvlrir, "vlrir", "vlrir")});
    return table;
}

namespace ConOpReinfDAODetail {

// The groups of EFD-Reinf: each entity reports through the entity its ES_NAT_JURIDICA_RESP
// names, or by itself when that names none.
constexpr const char* kGroupOf =
    "SELECT G.ENTIDADES FROM ("
    " SELECT COALESCE(ENT1.ENT_CODIGO, ENT.ENT_CODIGO) AS ENT_CODIGO,"
    " COALESCE(ENT1.ENT_NOME, ENT.ENT_NOME) AS ENT_NOME,"
    " COALESCE(ENT1.ENT_CNPJ, ENT.ENT_CNPJ) AS ENT_CNPJ,"
    " ',' || LIST(DISTINCT ENT.ENT_CODIGO, ',') || ',' AS ENTIDADES"
    " FROM CON_ENTIDADE ENT"
    " LEFT JOIN CON_ENTIDADE ENT1 ON ENT1.ENT_CODIGO = ENT.ES_NAT_JURIDICA_RESP"
    " GROUP BY 1, 2, 3) G"
    " WHERE G.ENTIDADES CONTAINING :MARCA";

// The whole statement, not just a column list. Exercise, competência, creditor and entities are
// inputs of the procedure, by position; the nature isn't one of them and is applied to the rows it
// returns.
constexpr const char* kColumns =
    "SELECT O.ENT_CODIGO, O.CRE_CODIGO, O.CRE_NOME, O.CRE_PESSOA, O.CPF_CNPJ, O.NATUREZA,"
    " O.DESCRICAO, O.PAISRESIDEXT, O.EMP_ANO, O.EMP_N_EMPENHO, O.LIQ_NUMERO, O.PAG_NUMERO,"
    " O.ID_OP, O.OP_NUMERO, O.OP_TIPO, O.TIPO, O.JUDICIAL, O.PAG_DATA, O.EMP_VALOR,"
    " O.VALOR_BRUTO, O.VLRBASEIR, O.VLRIR, O.EMP_HISTORICO"
    " FROM CON_OP_REINF(:EXERCICIO, :COMPETENCIA, :CREDOR, :ENTIDADES) O"
    " WHERE O.NATUREZA = :NATUREZA";

// The creditor is checked before the nature; both before any statement runs.
int Creditor(const TLookupContext& AContext) {
    return AContext.RequiredInteger("creCodigo", "O QueryParams creCodigo é obtigatório");
}

// Blank text counts as missing. The trimmed text is what the SQL compares with NATUREZA by
// equality, so it must be the complete code; part of a code finds nothing.
std::string Nature(const TLookupContext& AContext) {
    const std::string text = TAscii::Trim(AContext.QueryValue("natureza"));
    if (text.empty())
        throw std::invalid_argument("O QueryParams natureza é obtigatório");
    return text;
}

}  // namespace ConOpReinfDAODetail

// If entities 2 and 3 name entity 1 as responsible and 1 names none, all three fall into one
// group, and asking for any of them gives a list with 1, 2 and 3. The order of codes within the
// list isn't fixed by the query, so callers shouldn't depend on it.
std::string TConOpReinfDAO::EntidadesReinf(int AEntity) {
    // The commas on both sides make the search match whole codes: ",3," is found in ",1,3,12," but
    // not in ",13,30,". LIST leaves out the outer commas, which is why the query adds them to each
    // group.
    const std::string own = "," + std::to_string(AEntity) + ",";
    auto group = Connection().GetDataSet(ConOpReinfDAODetail::kGroupOf, false);
    group->addParameter("MARCA", own).open();
    // A reference into the data set that group owns, so group has to stay alive until the text has
    // been read.
    TClientDataSet& rows = group->DataSet();
    // An entity without partners still forms a group of its own, so no row means that the code
    // wasn't found in CON_ENTIDADE. The result then has the same shape as a real list.
    if (rows.IsEmpty())
        return own;
    rows.First();
    return rows.ValueByName("ENTIDADES").AsString();
}

TLookupResult<TConOpReinf> TConOpReinfDAO::getConOpReinf(TRequestRef Req) {
    using namespace ConOpReinfDAODetail;
    // Made here, ahead of ReadLookup, because the parameters and the entity are needed before the
    // spec can be put together.
    const TLookupContext context = TLookup::MakeContext(Req);
    const int creditor = Creditor(context);
    const std::string nature = Nature(context);
    // Runs a statement, so it comes after both checks: a request without creditor or nature fails
    // without touching the database.
    const std::string entities = EntidadesReinf(context.Dados.entidade);
    // The lambda captures creditor, nature and entities by reference. They are locals of this
    // call, so the spec must not be stored or used after the method returns. The exercise and
    // competência come from the context passed to the lambda.
    const TLookupSpec spec{.Member = "conOpReinfArray",
                           .DetailGuard = false,
                           .CountFallback = false,
                           .Build = [&](const TLookupContext& C) {
                               return TLookupSql{.Source = kColumns,
                                                 .Values = {{"EXERCICIO", C.Dados.exercicio},
                                                            {"COMPETENCIA", C.Dados.competencia},
                                                            {"CREDOR", creditor},
                                                            {"ENTIDADES", entities},
                                                            {"NATUREZA", nature}}};
                           }};
    return ReadLookup<TConOpReinf>(spec, Connection(), Req);
}
