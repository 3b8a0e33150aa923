#pragma once
#include <memory>

#include "domain/accounting/NcspDemonstraLivros.hpp"
#include "framework/Connection.hpp"

class THorseRequest;

// The book lines of a posting (NCSP_DEMONSTRA_LIVROS) on the caller's connection.
class TNcspDemonstraLivrosDAO {
public:
    explicit TNcspDemonstraLivrosDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The lines of the journal entry ":nclvr_lcto" of the request's entity and exercise and,
    // when ":nclvr_lcto2" and ":ent_codigo2" name one (an empty one counts as 0), of the second
    // entry, filtered and paged by the request, in the procedure's order unless "orderBy" says
    // otherwise. A path value that is no integer fails before the procedure runs. nullptr when
    // no line passes.
    std::shared_ptr<TNcspDemonstraLivrossList> getNcspDemonstraLivros(THorseRequest& Req);

private:
    IConnection& FConnection;
};
