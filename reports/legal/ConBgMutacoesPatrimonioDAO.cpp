/*
 * Reads, numbers, writes and deletes the stored equity rows, with every method taking exercise and
 * entity from the request's scope. Reading joins the annex layout for the line's description,
 * which is never written back. Both kinds of save run through one lambda and one column list, and
 * differ only in the statement and in where the row number comes from.
 */
#include "reports/legal/ConBgMutacoesPatrimonioDAO.hpp"

#include <string>

#include "framework/Numbering.hpp"
#include "reports/legal/AnnexInputs.hpp"

namespace ConBgMutacoesPatrimonioDAODetail {

constexpr const char* kTable = "CON_BG_MUTACOES_PATRIMONIO";

// The save binds by position: this order must match the value list in AppendEditRecord and the
// thirteen marks there. A new column has to be added in all three places.
constexpr const char* kColumns =
    "ID, EXE_ANO, ENT_CODIGO, LINHA, PATRIMONIO_SOCIAL, ADIANTAMENTO, RESERVA_CAPITAL, AJUSTES,"
    " RESERVA_LUCROS, DEMAIS_RESERVAS, RESULTADOS_ACUMULADOS, ACOES_COTAS, TOTAL";

// The stored rows of the scope whose line the exercise's layout of annex 18 holds.
std::string getSQLBase() {
    // The inner join drops a stored row whose line the layout of that exercise lacks; the row
    // stays in the table but is not listed.
    return "SELECT M.ID, M.EXE_ANO, M.ENT_CODIGO, M.LINHA, I.DESCRICAO, M.PATRIMONIO_SOCIAL,"
           " M.ADIANTAMENTO, M.RESERVA_CAPITAL, M.AJUSTES, M.RESERVA_LUCROS, M.DEMAIS_RESERVAS,"
           " M.RESULTADOS_ACUMULADOS, M.ACOES_COTAS, M.TOTAL"
           " FROM CON_BG_MUTACOES_PATRIMONIO M"
           " JOIN LRF_BG_ANEXO_ITENS I ON (I.EXE_ANO = M.EXE_ANO AND I.LINHA = M.LINHA"
           " AND I.ANEXO = 18 AND I.TIPO_ANEXO = 3)"
           " WHERE M.EXE_ANO = :EXERCICIO AND M.ENT_CODIGO = :ENTIDADE";
}

}  // namespace ConBgMutacoesPatrimonioDAODetail

std::shared_ptr<TConBgMutacoesPatrimonioArrayList>
TConBgMutacoesPatrimonioDAO::getConBgMutacoesPatrimonio(THorseRequest& Req) {
    using namespace ConBgMutacoesPatrimonioDAODetail;
    return TAnnexInputs::OpenRows<TConBgMutacoesPatrimonio>(
        Req, FConnection, getSQLBase(), kConBgMutacoesPatrimonioMember, TAnnexInputs::ScopeOf(Req),
        " ORDER BY ID");
}

TConBgMutacoesPatrimonio& TConBgMutacoesPatrimonioDAO::AppendEditRecord(
    TConBgMutacoesPatrimonio& AMutacoesPatrimonio, TTipoAcaoGravar ATipoAcaoGravar,
    THorseRequest& Req) {
    using namespace ConBgMutacoesPatrimonioDAODetail;
    const TAnnexInputs::TScope scope = TAnnexInputs::ScopeOf(Req);
    TConBgMutacoesPatrimonio& m = AMutacoesPatrimonio;
    // Replaces whatever exercise and entity the body carried before anything is bound, so a row
    // cannot be saved into another scope, and the returned model shows the real one.
    m.Fexe_ano = scope.Exercicio;
    m.Fent_codigo = scope.Entidade;
    // The number is a parameter because on an insert it is not yet in m.Fid; the other values are
    // read from m at the moment of the call.
    const auto write = [&](const std::string& AStatement, int ANumber) {
        FConnection.ExecuteSql(
            AStatement,
            {TFieldValue(ANumber), TFieldValue(m.Fexe_ano), TFieldValue(m.Fent_codigo),
             TAnnexInputs::IntegerOrNull(m.Flinha), TFieldValue(m.Fpatrimonio_social),
             TFieldValue(m.Fadiantamento), TFieldValue(m.Freserva_capital),
             TFieldValue(m.Fajustes), TFieldValue(m.Freserva_lucros),
             TFieldValue(m.Fdemais_reservas), TFieldValue(m.Fresultados_acumulados),
             TFieldValue(m.Facoes_cotas), TFieldValue(m.Ftotal)});
    };
    const std::string values = " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // Numbering runs per exercise and entity. For 2024 and entity 3 the condition reads
        // "EXE_ANO = 2024 AND ENT_CODIGO = 3", so the same ID can recur in other scopes and does
        // not identify a row by itself.
        const std::string within = "EXE_ANO = " + std::to_string(scope.Exercicio) +
                                   " AND ENT_CODIGO = " + std::to_string(scope.Entidade);
        // The callback can run more than once with different numbers, so it must use only ANumber;
        // Fid takes the number after the insert has succeeded.
        m.Fid = TNumbering::InsertWithNextNumber(
            FConnection, kTable, "ID",
            [&](int ANumber) {
                write(std::string("INSERT INTO ") + kTable + " (" + kColumns + ")" + values,
                      ANumber);
            },
            within);
    } else {
        // Matching on all three key columns keeps a row with the same ID in another exercise or
        // entity untouched.
        write(std::string("UPDATE OR INSERT INTO ") + kTable + " (" + kColumns + ")" + values +
                  " MATCHING (ID, EXE_ANO, ENT_CODIGO)",
              m.Fid);
    }
    return m;
}

bool TConBgMutacoesPatrimonioDAO::DeleteRecordById(int Aid, THorseRequest& Req) {
    const TAnnexInputs::TScope scope = TAnnexInputs::ScopeOf(Req);
    // An id that exists only in another exercise or entity matches no row, and the answer is
    // false.
    return FConnection.ExecuteSql(
               "DELETE FROM CON_BG_MUTACOES_PATRIMONIO WHERE ID = ? AND EXE_ANO = ?"
               " AND ENT_CODIGO = ?",
               {Aid, scope.Exercicio, scope.Entidade}) > 0;
}
