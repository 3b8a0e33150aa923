#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// Bidding modalities of the installation's state (TI_MODALIDADE_LICITACAO); the details of
// commitments and contracts look their modality up here.
struct TTiModalidadeLicitacao : TModel<TTiModalidadeLicitacao> {
    int Fmlicr_codigo = kNullInt;
    int Fmlic_codigo = kNullInt;
    std::string Fmlic_descricao;
    std::string Fversao_estado;

    static const TModelTable& ModelTable();
};

class TTiModalidadeLicitacaoDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTiModalidadeLicitacao> getTModalidadeLicitacao(TRequestRef Req);
    TLookupResult<TTiModalidadeLicitacao> getTModalidadeLicitacao(TRequestRef Req,
                                                                  const TQueryDict& AFilter);
};
