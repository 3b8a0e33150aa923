#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/Json.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelBase.hpp"

class TRequestContent;

// The publication data of decrees of additional credit: one decree at a time through
// "condecretos/publicacao/:id", many at once through the batch "condecretos/decretolote", which
// runs as the "-decretolotes" job so that the request answers with its protocol at once.

// One decree of a batch: the members of the decree that the batch writes.
struct TConDecretoLoteItem : TModel<TConDecretoLoteItem> {
    int Fid = kNullInt;
    std::string Fdata_publicacao;
    std::string Fveic_comunicacao;
    int Fid_tipo_comunicacao = kNullInt;
    std::string Furl;
    int Fusuario = kNullInt;
    int Fseq_arquivo = kNullInt;
    int Fdec_ndecreto = kNullInt;

    static const TModelTable& ModelTable();
};

// The body of a batch: {"condecretosLote": [decree, ...]}.
struct TCondecretossDetalhesLote : TModel<TCondecretossDetalhesLote> {
    std::vector<std::shared_ptr<TConDecretoLoteItem>> FCondecretosLote;

    static const TModelTable& ModelTable();
};

// The batch binds its array of decrees too. Raises std::invalid_argument for a
// "condecretosLote" that is no array or a decree that is no object.
template <>
std::shared_ptr<TCondecretossDetalhesLote> JsonToModel<TCondecretossDetalhesLote>(const TJson& AJson);

// The writes of the publication data, on the caller's connection and transaction.
class TConDecretosPublicacaoDAO {
public:
    explicit TConDecretosPublicacaoDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The publication data of the decree of AConDecretos' id, stamped with AUser and today:
    // publication date (null when blank), vehicle, kind of vehicle, link and, when above 0, the
    // file sequence. The stored number, sequence and id are copied back; a decree that no row
    // has is left unchanged (false).
    bool AppendEditLote(TConDecretoLoteItem& AConDecretos, int AUser);

    // Publication date (null when blank) and vehicle of decree AId, stamped with AUser and
    // today; true when a row changed. A database error is raised with its own text.
    bool setPublicacao(int AId, int AUser, const std::string& AData, const std::string& AVeiculo);

private:
    IConnection& FConnection;
};

namespace TConDecretosLote {

// The checks of a batch, all at once: no decree, then per decree a missing id, publication
// date or vehicle. Reads nothing from the database.
TReturnError validaDecretoLote(const TCondecretossDetalhesLote& AModel);

// POST "condecretos/decretolote" and POST "condecretos/publicacao/:id".
void Registry();

}  // namespace TConDecretosLote
