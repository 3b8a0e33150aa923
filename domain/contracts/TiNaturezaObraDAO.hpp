#pragma once
#include <memory>
#include <string>

#include "framework/Connection.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"
#include "framework/RequestRef.hpp"

// A nature of public works (TI_NATUREZA_OBRA), one list per state version of the audit court's
// rules; a work stores its codigo.
struct TTiNaturezaObra : TModel<TTiNaturezaObra> {
    std::string Fcodigo;
    std::string Fdescricao;
    std::string Fversao_estado;

    static const TModelTable& ModelTable();
};

using TTiNaturezaObrasList = TModelListOf<TTiNaturezaObra>;
inline constexpr const char* kTiNaturezaObrasMember = "tiNaturezaObras";

class TTiNaturezaObraDAO {
public:
    explicit TTiNaturezaObraDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The natures of the installation's state version ("MS", "MT", or empty for the other
    // states), filtered by the query; always paged. nullptr when none.
    std::shared_ptr<TTiNaturezaObrasList> getTiNaturezaObra(TRequestRef Req);

private:
    IConnection& FConnection;
};
