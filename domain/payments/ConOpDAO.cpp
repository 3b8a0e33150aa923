#include "domain/payments/ConOpDAO.hpp"

#include <stdexcept>

#include "framework/ClientData.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConOpDAODetail {

constexpr const char* kTable = "CON_OP";
constexpr const char* kMatching = "OP_NUMERO, EXE_ANO, ENT_CODIGO";
constexpr const char* kReturning = "ID, OP_NUMERO";

constexpr const char* kBaseQuery =
    "SELECT L.OP_NUMERO, L.EXE_ANO, L.ENT_CODIGO, L.OP_TIPO, L.EMP_N_NUMERO, L.EMP_ANO,"
    " L.LIQ_NUMERO, L.PAG_NUMERO, L.USUARIO, L.DATAMOD, L.PESS_MATRICULA, L.ID"
    " FROM CON_OP L WHERE L.ENT_CODIGO = :OP_ENT AND L.EXE_ANO = :OP_EXE";

// A condition on an integer column of the caller's own model: "= n", or IS NULL for none.
std::string Equals(const char* AColumn, int AValue) {
    return std::string(AColumn) +
           (AValue == kNullInt ? std::string(" IS NULL") : " = " + std::to_string(AValue));
}

}  // namespace ConOpDAODetail

std::shared_ptr<TConOpsList> TConOpDAO::getConOp(TRequestRef Req) {
    using namespace ConOpDAODetail;
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("OP_ENT", dados.entidade);
    scope.Set("OP_EXE", dados.exercicio);
    const bool paged =
        Req.View() == nullptr || Req.View()->Path().find("/detalhe") == std::string::npos;
    return TEmpRecords::List<TConOp>(Req, FConnection, kBaseQuery, kConOpsMember, std::move(scope),
                                     {}, paged);
}

TConOp& TConOpDAO::AppendEditRecord(TConOp& AConOp, TTipoAcaoGravar ATipoAcaoGravar,
                                    TRequestRef Req) {
    using namespace ConOpDAODetail;
    TConOp& m = AConOp;
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpNone)
        throw std::invalid_argument("Informe se a ordem de pagamento é incluída ou alterada.");
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    TEmpRecords::TWrite write = TEmpRecords::Prepare(
        m, TConOp::Columns(), ATipoAcaoGravar == TTipoAcaoGravar::tpPost, dados.idusuario);
    const auto take = [&](const std::shared_ptr<IDataSet>& AStored) {
        TClientDataSet& rows = AStored->DataSet();
        if (rows.IsEmpty())
            return;
        rows.First();
        m.Fid = TEmpRecords::IntOf(rows.ValueByName("ID"));
        m.Fop_numero = TEmpRecords::IntOf(rows.ValueByName("OP_NUMERO"));
    };
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut) {
        take(TEmpRecords::Run(FConnection, kTable, write, kMatching, kReturning));
        return m;
    }
    // Always a new number of the entity and exercise; the unique key refuses a number another
    // save took meanwhile, and the next one is tried.
    const std::string scope = Equals("EXE_ANO", TEmpRecords::IntOf(m.Fexe_ano)) + " AND " +
                              Equals("ENT_CODIGO", TEmpRecords::IntOf(m.Fent_codigo));
    TNumbering::InsertWithNextNumber(
        FConnection, kTable, "OP_NUMERO",
        [&](int ANumber) {
            write.Set("OP_NUMERO", TFieldValue(ANumber));
            take(TEmpRecords::Run(FConnection, kTable, write, "", kReturning));
        },
        scope);
    return m;
}

TConOp& TConOpDAO::AppendEditRecordLote(TConOp& AConOp, TTipoAcaoGravar ATipoAcaoGravar,
                                        TRequestRef Req) {
    return AppendEditRecord(AConOp, ATipoAcaoGravar, Req);
}

bool TConOpDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, ConOpDAODetail::kTable, "ID", Aid);
}
