#pragma once
#include <memory>

#include "framework/Connection.hpp"
#include "server/core/AccessTypes.hpp"
#include "signatures/ConRelatAssin.hpp"

class THorseRequest;

// The reports the signatories sign for the entity as a whole (CON_RELAT_ASSIN) on the caller's
// connection; the caller owns the transaction.
class TConRelatAssinDAO {
public:
    explicit TConRelatAssinDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // For the report of the query's "codRelatorio" (required: "O query params codRelatorio é
    // obrigatório"), every signatory assigned to it (tem_assinatura 1) or that could be (0,
    // order 99999). "orgao" "00" (when blank) lists at entity level in the query's "sistema"
    // ("C" when blank), signatories of the request's entity; another organ lists those of the
    // organ and "unidade" ("000" when blank). Filtered by the JSON names, one page.
    std::shared_ptr<TConRelatAssinsList> getConRelatAssinaturas(THorseRequest& Req);
    // The assignments with their report's description, filtered by the JSON names, one page.
    std::shared_ptr<TConRelatAssinsList> getConRelatAssin(THorseRequest& Req);
    // The same filtered by AFilter instead of the request's query.
    std::shared_ptr<TConRelatAssinsList> getConRelatAssin(THorseRequest& Req,
                                                          const TQueryDict& AFilter);
    // Writes the assignment of report, signatory and system ("C" when blank, written back); an
    // order of 0 or less takes the report's greatest order in system "C" plus one. Sets the id.
    TConRelatAssin& AppendEditRecord(TConRelatAssin& ARelat, TTipoAcaoGravar ATipoAcaoGravar,
                                     THorseRequest& Req);
    bool DeleteRecordById(int Aid);
    bool DeleteRecordByAssinatura(int Aid);
    bool DeleteRecordByRelatorios(int Aid);

private:
    IConnection& FConnection;
};

// The per-report list of one organ and unit, shared by both levels: its rows name the
// signatory ASignatoryColumn ("COD_ASSIN" or "ASS_CODIGO") and bind :REL_CODIGO,
// :REL_SISTEMA, :REL_ORGAO and :REL_UNIDADE.
namespace TRelatAssinQuery {
std::string OrganLevel(const char* ASignatoryColumn);
// The required integer query parameter "codRelatorio".
int CodRelatorio(const THorseRequest& Req);
}  // namespace TRelatAssinQuery
