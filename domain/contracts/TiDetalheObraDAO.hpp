#pragma once
#include <memory>
#include <string>

#include "framework/Connection.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// A work detail (TI_DETALHE_OBRA): a numbered text of the public-work form.
struct TTiDetalheObra : TModel<TTiDetalheObra> {
    std::string Fdet_codigo;
    std::string Fdet_descricao;

    static const TModelTable& ModelTable();
};

using TTiDetalheObrasList = TModelListOf<TTiDetalheObra>;
inline constexpr const char* kTiDetalheObrasMember = "tiDetalheObras";

class TTiDetalheObraDAO {
public:
    explicit TTiDetalheObraDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // Every detail, filtered by the query; always paged. nullptr when none.
    std::shared_ptr<TTiDetalheObrasList> getDetalheObraDAO(TRequestRef Req);
    // Inserts (tpPost: the greatest code plus one, a code taken meanwhile never overwritten) or
    // writes the detail of the received code (tpPut); the description trimmed, an empty text
    // when nothing is left. Sets det_codigo from the stored row.
    TTiDetalheObra& AppendEditRecord(TTiDetalheObra& AObra, TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the detail of code Aid; true when a row went.
    bool DeleteRecordById(int Aid);

private:
    IConnection& FConnection;
};
