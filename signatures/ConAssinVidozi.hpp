#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/ModelBase.hpp"
#include "signatures/ConAssinVidoziSigners.hpp"

// One document handed to the e-signature service (CON_ASSIN_VIDOZI) and the "document" of the
// bodies sent to it. The body carries, in this order, "path", "filename", "number", "year",
// "date", "description", "type", "empresa", "content_base64", "deadline_at", "auto_close",
// "signers" and "id_externo"; the other members ("idInterno", "usuario", "datamod", "id" (the
// service's id, member id_documnet), "status", "ent_codigo", "idOrigem") are read from the
// service's answers and stored, never sent.
struct TConAssinVidozi : TModel<TConAssinVidozi> {
    std::string Fpath;
    std::string Ffilename;
    int Fnumber = 0;
    int Fyear_document = 0;
    std::string Fdate_document;
    std::string Fdescription;
    std::string Ftype_document;
    std::string Fempresa;
    std::string Fcontent_base64;
    std::string Fdeadline_at;
    bool Fauto_close = false;
    int Fid = 0;
    int Fusuario = 0;
    std::string Fdatamod;
    std::vector<std::shared_ptr<TConAssinVidoziSigners>> Fsigners;
    int Fid_documnet = 0;
    std::string Fstatus;
    std::string Fid_externo;
    int Fent_codigo = 0;
    int Fid_origem = 0;

    static const TModelTable& ModelTable();
    // The members the service is sent, in their order.
    TJson Marshal() const override;

    // A new empty signer (its idVidozi the document's id) and its index; clearSigners empties
    // the list and gives 0.
    int addSigners();
    int clearSigners();
};

// The document of a run, with its paging block (never written to JSON).
struct TConAssinVidoziDetalhe : TConAssinVidozi {
    TPaginacao Fpaginacao;
    TPaginacao& getPaginacao() { return Fpaginacao; }
};

// The envelope of every body sent to the service and of every answer read: {"document": ...}.
struct TDocument : IJsonMarshal {
    std::shared_ptr<TConAssinVidoziDetalhe> Fdocument = std::make_shared<TConAssinVidoziDetalhe>();

    // Every member of the answer's "document" whose name the document knows, the unsent ones
    // too. Raises std::invalid_argument when the text is no JSON object with a "document"
    // object.
    static std::shared_ptr<TDocument> FromJsonText(const std::string& AText);
    TJson Marshal() const override { return TJson{{"document", Fdocument->Marshal()}}; }
};
