/*
 * Reads and writes the accountability records of benefits and lists the commitments that still
 * lack one. Two SQL texts, each wrapped in a TTable, feed the inherited List: one for the stored
 * records, one for the search. A save first settles which code the record has and then runs one
 * prepared write under it, as an update or as an insert with a new number. The delete check reads
 * the stored date and compares it with the month and exercise of the request.
 */
#include "domain/payments/ConBeneficiosDAO.hpp"

#include <string>

#include "domain/document_flow/PaymentSide.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/document_flow/Rules.hpp"
#include "framework/DateTime.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConBeneficiosDAODetail {

// The columns the write gives back, which TakeReturned puts into the model; this is how a new
// record learns its code.
constexpr const char* kReturning = "CODIGO, EMP_N_EMPENHO";
// Benefits are paid through commitments of this expense element.
const std::string kElemento =
    " AND (D.DES_C1 || '.' || D.DES_C2 || '.' || D.DES_C3 || '.' || D.DES_C4) = '3.3.90.48'";

// Built from kElemento, and kRows keeps a pointer into this string, so the three must stay in this
// order and the string must not change afterwards. The joins are inner ones: a record whose
// commitment, creditor or expense row is missing does not appear.
const std::string kList =
    "SELECT B.CODIGO, B.EXE_ANO, B.ENT_CODIGO, B.EMP_N_EMPENHO, B.CDPESSOA,"
    " B.DATA_PRESTACAO_CONTAS, B.VALOR_PRESTACAO_CONTAS, B.APROVACAO_PRESTACAO_CONTAS,"
    " B.MOT_NAPROV_PRESTACAO_CONTAS, B.PROVIDENCIAS_PRESTACAO_CONTAS, B.ID_EMPENHO,"
    " E.EMP_DATA, E.EMP_VALOR, C.CRE_NOME"
    " FROM CON_BENEFICIOS B"
    " JOIN CON_EMPENHO E ON (E.ID = B.ID_EMPENHO)"
    " JOIN CON_CREDOR C ON (E.CRE_CODIGO = C.CRE_CODIGO)"
    " JOIN TBO_DESPESA D ON (E.ID_DESPESA = D.ID)"
    " WHERE B.EXE_ANO = :BEN_EXE" +
    kElemento + " AND B.ENT_CODIGO = :BEN_ENT";

// The LEFT JOIN leaves B.CODIGO null where a commitment has no record, and the last condition
// keeps just those rows. If commitment 7 has a record and 8 has none, only 8 is listed. The
// aliases ID_EMPENHO and CDPESSOA give the columns the names the model knows.
const std::string kPesquisa =
    "SELECT E.EMP_N_EMPENHO, E.EMP_DATA, E.EMP_VALOR, E.ID AS ID_EMPENHO,"
    " C.CRE_CODIGO CDPESSOA, C.CRE_NOME"
    " FROM CON_EMPENHO E"
    " JOIN CON_CREDOR C ON (E.CRE_CODIGO = C.CRE_CODIGO)"
    " JOIN TBO_DESPESA D ON (E.ID_DESPESA = D.ID)"
    " LEFT JOIN CON_BENEFICIOS B ON (E.ID = B.ID_EMPENHO)"
    " WHERE E.EXE_ANO = :BEN_EXE AND E.ENT_CODIGO = :BEN_ENT" +
    kElemento + " AND B.CODIGO IS NULL";

// The records, and the commitments still without one, of the request's entity and exercise.
const TChildRows::TTable kRows{.Name = "CON_BENEFICIOS",
                               .Member = kConBeneficiossMember,
                               .List = kList.c_str(),
                               .Entity = "BEN_ENT",
                               .Exercise = "BEN_EXE",
                               .Order = " ORDER BY TMP.CODIGO",
                               .ById = "CODIGO"};
const TChildRows::TTable kPesquisaRows{.Member = kConBeneficiossMember,
                                       .List = kPesquisa.c_str(),
                                       .Entity = "BEN_ENT",
                                       .Exercise = "BEN_EXE",
                                       .Order = " ORDER BY TMP.EMP_N_EMPENHO"};

// The code of the stored record that the condition finds; 0 when none.
int StoredCode(IConnection& AConnection, const std::string& ACondition,
               std::initializer_list<std::pair<const char*, TFieldValue>> AValues) {
    // ACondition goes into the SQL as it is, so callers pass fixed text and bind the values. FIRST
    // 1 has no ORDER BY: if several records matched, which one is returned would be open.
    const auto rows = TDocumentFlow::FirstRow(
        AConnection, "SELECT FIRST 1 CODIGO FROM CON_BENEFICIOS WHERE " + ACondition, AValues);
    const int code = rows ? TEmpRecords::IntOf(rows->DataSet().ValueByName("CODIGO")) : 0;
    // A null code also becomes 0, so callers need only test whether the code is positive.
    return code == kNullInt ? 0 : code;
}

}  // namespace ConBeneficiosDAODetail

TConBeneficiosDAO::TConBeneficiosDAO(IConnection& Aconnection)
    : TDAO(Aconnection, ConBeneficiosDAODetail::kRows) {}

std::shared_ptr<TConBeneficiossList> TConBeneficiosDAO::getConBeneficiosPesquisa(TRequestRef Req) {
    auto list = TDAO(FConnection, ConBeneficiosDAODetail::kPesquisaRows).List(Req);
    // The search selects no CODIGO, so the code is set by hand. With 0, a later save cannot take
    // the item for an existing record by its code.
    if (list)
        for (const auto& item : list->Items) item->Fcodigo = 0;
    return list;
}

// Looks for the record by its keys first, then, for a change, by the code sent, and otherwise
// inserts. IS NOT DISTINCT FROM treats two nulls as equal; with a plain "=" a null key would never
// match, and saving again would insert a second record.
TConBeneficios& TConBeneficiosDAO::AppendEditRecord(TConBeneficios& AConBeneficios,
                                                    TTipoAcaoGravar ATipoAcaoGravar,
                                                    TRequestRef Req) {
    using namespace ConBeneficiosDAODetail;
    TConBeneficios& m = AConBeneficios;
    const TKvDadosCompetencia dados = ContextOf(Req);
    TEmpRecords::TWrite write = TEmpRecords::Prepare(
        m, TConBeneficios::Columns(), ATipoAcaoGravar == TTipoAcaoGravar::tpPost, dados.idusuario);
    // The record under ACode, through AMatching (a plain INSERT without one).
    const auto put = [&](int ACode, const char* AMatching) {
        // Replaces the code that came with the model. If the body says 99 but the stored record of
        // that commitment and beneficiary is 12, the write goes to 12.
        write.Set("CODIGO", TFieldValue(ACode));
        TPaymentSide::TakeReturned(m, Run(write, AMatching, kReturning));
    };
    // One record per commitment and beneficiary: the stored one is updated under its own code.
    int code = StoredCode(
        FConnection,
        "EXE_ANO IS NOT DISTINCT FROM :EXE AND ENT_CODIGO IS NOT DISTINCT FROM :ENT"
        " AND EMP_N_EMPENHO IS NOT DISTINCT FROM :EMP AND CDPESSOA IS NOT DISTINCT FROM :PES",
        {{"EXE", TFieldValue(m.Fexe_ano)},
         {"ENT", TFieldValue(m.Fent_codigo)},
         {"EMP", TFieldValue(m.Femp_n_empenho)},
         {"PES", TFieldValue(m.Fcdpessoa)}});
    // A change of commitment or beneficiary: the record of the code, when it is one of the
    // same entity and exercise.
    if (code < 1 && ATipoAcaoGravar == TTipoAcaoGravar::tpPut && m.Fcodigo > 0)
        code = StoredCode(FConnection,
                          "CODIGO = :COD AND EXE_ANO IS NOT DISTINCT FROM :EXE"
                          " AND ENT_CODIGO IS NOT DISTINCT FROM :ENT",
                          {{"COD", TFieldValue(m.Fcodigo)},
                           {"EXE", TFieldValue(m.Fexe_ano)},
                           {"ENT", TFieldValue(m.Fent_codigo)}});
    // Matching on CODIGO turns the write into an update of that record. The insert passes an empty
    // match, so an existing code is not overwritten, and put can run again with another number
    // because it just sets CODIGO anew.
    if (code > 0)
        put(code, "CODIGO");
    else
        TNumbering::InsertWithNextNumber(FConnection, FTable.Name, "CODIGO",
                                         [&](int ANumber) { put(ANumber, ""); });
    return m;
}

TReturnError TConBeneficiosDAO::VerificaExclusao(TRequestRef Req, int Aid) {
    return TDocumentFlow::Rules(
        [&](TReturnError& result) {
            const TKvDadosCompetencia dados = ContextOf(Req);
            const auto rows = TDocumentFlow::FirstRow(
                FConnection,
                "SELECT DATA_PRESTACAO_CONTAS FROM CON_BENEFICIOS WHERE CODIGO = :COD"
                " AND ENT_CODIGO = :ENT",
                {{"COD", TFieldValue(Aid)}, {"ENT", TFieldValue(dados.entidade)}});
            const TFieldValue data =
                rows ? rows->DataSet().ValueByName("DATA_PRESTACAO_CONTAS") : TFieldValue();
            // A record not found, or without a date, reads as month 0 of year 0.
            const TDateTime::TParts parts =
                data.IsNull() ? TDateTime::TParts{0, 0, 0} : data.AsDateTime().Decode();
            // Month and year are tested apart, so both entries can come back. With April 2024
            // selected, a record of 15/03/2024 gives one entry, and a record of another entity,
            // which the query does not find, gives two.
            if (parts.Month != dados.competencia)
                result.add(nullptr, "dataPrestacaoContas",
                           "Você está tentando excluir um lançamento com a data no mês de " +
                               std::string(MonthName(parts.Month)) +
                               ". Não é permitido excluir o lançamento fora do mês selecionado no "
                               "momento");
            if (parts.Year != dados.exercicio)
                result.add(nullptr, "dataPrestacaoContas",
                           "Você está tentando  excluir um lançamento com a data fora do exercício "
                           "selecionado. Não é permitido excluir um lançamento  fora do exercício "
                           "selecionado no momento");
        },
        "undefined", true);
}
