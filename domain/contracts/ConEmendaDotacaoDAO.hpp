#pragma once
#include <memory>

#include "domain/contracts/ConEmendaDotacao.hpp"
#include "framework/Connection.hpp"
#include "framework/Json.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The appropriations of the parliamentary amendments (CON_EMENDA_DOTACAO) on the caller's
// connection; the caller owns the transaction.
class TConEmendaDotacaoDAO {
public:
    explicit TConEmendaDotacaoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The appropriations the query selects by the record's JSON names ("idEmenda"), with the
    // classification and area name, paged; one whose reduced code, exercise and entity match
    // no appropriation of TBO_DESPESA_VIEW is not listed. nullptr when none.
    std::shared_ptr<TConEmendaDotacaoArrayList> getConEmendaDotacao(TRequestRef Req);
    std::shared_ptr<TConEmendaDotacaoArrayList> getConEmendaDotacao(TRequestRef Req,
                                                                    const TQueryDict& AFilter);
    // Writes the appropriation of the record's id; a new one (tpPost without id) takes its ID
    // from the database, so two concurrent inserts never share one. Copies the ID back.
    TConEmendaDotacao& AppendEditRecord(TConEmendaDotacao& AConEmendaDotacao,
                                        TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    // The areas of application, codes 0 to 9: {"areaAplicacao", "areaAplicacaoDesc"}.
    static TJson getTipoAplicacao();
    // The first commitment that uses the appropriation of reduced code Adescodreduzido of the
    // amendment AidEmenda; 0 when none.
    int VerificaExclusao(TRequestRef Req, int Adescodreduzido, int AidEmenda);

private:
    IConnection& FConnection;
};
