/*
 * Stores payment orders through kConOpRows, which gives the base TDAO its list query and the save
 * its table name and matching key. A save prepares the column values once, then either writes
 * under the model's own number or inserts under a generated one. Both ways end in TakeReturned,
 * which receives the stored row's ID and number for the caller's model.
 */
#include "domain/payments/ConOpDAO.hpp"

#include <stdexcept>

#include "domain/document_flow/PaymentSide.hpp"
#include "domain/payments/ConPagamentoAnulDAO.hpp"
#include "framework/Numbering.hpp"

namespace ConOpDAODetail {

using TPaymentAnnulmentRows::Equals;

constexpr const char* kReturning = "ID, OP_NUMERO";

const TChildRows::TTable kConOpRows{
    .Name = "CON_OP",
    .Member = kConOpsMember,
    .List =
        "SELECT L.OP_NUMERO, L.EXE_ANO, L.ENT_CODIGO, L.OP_TIPO, L.EMP_N_NUMERO, L.EMP_ANO,"
        " L.LIQ_NUMERO, L.PAG_NUMERO, L.USUARIO, L.DATAMOD, L.PESS_MATRICULA, L.ID"
        " FROM CON_OP L WHERE L.ENT_CODIGO = :OP_ENT AND L.EXE_ANO = :OP_EXE",
    .Entity = "OP_ENT",
    .Exercise = "OP_EXE",
    .Paging = TChildRows::TPaging::NotOnDetail,
    .Matching = "OP_NUMERO, EXE_ANO, ENT_CODIGO"};

}  // namespace ConOpDAODetail

TConOpDAO::TConOpDAO(IConnection& Aconnection) : TDAO(Aconnection, ConOpDAODetail::kConOpRows) {}

TConOp& TConOpDAO::AppendEditRecord(TConOp& AConOp, TTipoAcaoGravar ATipoAcaoGravar,
                                    TRequestRef Req) {
    using namespace ConOpDAODetail;
    TConOp& m = AConOp;
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpNone)
        throw std::invalid_argument("Informe se a ordem de pagamento é incluída ou alterada.");
    TEmpRecords::TWrite write = TEmpRecords::Prepare(
        m, TConOp::Columns(), ATipoAcaoGravar == TTipoAcaoGravar::tpPost, ContextOf(Req).idusuario);
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut) {
        // The order is matched by number, exercise and entity, so the model must hold all three
        // before a tpPut.
        TPaymentSide::TakeReturned(m, Run(write, FTable.Matching, kReturning));
        return m;
    }
    // Always a new number of the entity and exercise; the unique key refuses a number another
    // save took meanwhile, and the next one is tried.
    const std::string scope = Equals("EXE_ANO", TEmpRecords::IntOf(m.Fexe_ano)) + " AND " +
                              Equals("ENT_CODIGO", TEmpRecords::IntOf(m.Fent_codigo));
    TNumbering::InsertWithNextNumber(
        FConnection, FTable.Name, "OP_NUMERO",
        [&](int ANumber) {
            // This callback may run once per number tried, so it replaces OP_NUMERO in the same
            // prepared write. The empty matching list lets a taken number fail instead of updating
            // the other order.
            write.Set("OP_NUMERO", TFieldValue(ANumber));
            TPaymentSide::TakeReturned(m, Run(write, "", kReturning));
        },
        scope);
    return m;
}
