#include "signatures/ConAssinVidozi.hpp"

#include <stdexcept>

#include "framework/Charset.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelChildren.hpp"

const TModelTable& TConAssinVidozi::ModelTable() {
    using T = TConAssinVidozi;
    static const TModelTable table = MakeModelTable<T>(
        "TConAssinVidozi", std::nullopt, std::nullopt,
        {JsonField(&T::Fpath, "path", "path"), JsonField(&T::Ffilename, "filename", "filename"),
         JsonField(&T::Fnumber, "number", "number"),
         JsonField(&T::Fyear_document, "year_document", "year"),
         JsonField(&T::Fdate_document, "date_document", "date"),
         JsonField(&T::Fdescription, "description", "description"),
         JsonField(&T::Ftype_document, "type_document", "type"),
         JsonField(&T::Fempresa, "empresa", "empresa"),
         JsonField(&T::Fcontent_base64, "content_base64", "content_base64"),
         JsonField(&T::Fdeadline_at, "deadline_at", "deadline_at"),
         JsonField(&T::Fauto_close, "auto_close", "auto_close"),
         JsonField(&T::Fid, "id", "idInterno"), JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fid_documnet, "id_documnet", "id"),
         JsonField(&T::Fstatus, "status", "status"),
         JsonField(&T::Fid_externo, "id_externo", "id_externo"),
         JsonField(&T::Fent_codigo, "ent_codigo", "ent_codigo"),
         JsonField(&T::Fid_origem, "id_origem", "idOrigem")});
    return table;
}

TJson TConAssinVidozi::Marshal() const {
    return TJson{{"path", Fpath},
                 {"filename", Ffilename},
                 {"number", Fnumber},
                 {"year", Fyear_document},
                 {"date", Fdate_document},
                 {"description", Fdescription},
                 {"type", Ftype_document},
                 {"empresa", Fempresa},
                 {"content_base64", Fcontent_base64},
                 {"deadline_at", Fdeadline_at},
                 {"auto_close", Fauto_close},
                 {"signers", TModelChildren::Marshal(Fsigners)},
                 {"id_externo", Fid_externo}};
}

int TConAssinVidozi::addSigners() {
    const int index = TModelChildren::Add(Fsigners);
    Fsigners.back()->Fid_vidozi = Fid;
    return index;
}

int TConAssinVidozi::clearSigners() {
    Fsigners.clear();
    return 0;
}

std::shared_ptr<TDocument> TDocument::FromJsonText(const std::string& AText) {
    const TJson json = TJsonText::Parse(AText);
    if (!json.is_object() || !json.contains("document") || !json["document"].is_object())
        throw std::invalid_argument("A resposta da assinatura eletrônica não traz o documento: " +
                                    TCharset::Utf8Left(AText, 200));
    auto envelope = std::make_shared<TDocument>();
    const TJson& document = json["document"];
    envelope->Fdocument = JsonToModel<TConAssinVidoziDetalhe>(document);
    envelope->Fdocument->Fsigners = TModelChildren::Bind<TConAssinVidoziSigners>(document, "signers");
    return envelope;
}
