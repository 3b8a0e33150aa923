#include "signatures/ConAssinVidoziSigners.hpp"

const TModelTable& TConAssinVidoziSigners::ModelTable() {
    using T = TConAssinVidoziSigners;
    static const TModelTable table = MakeModelTable<T>(
        "TConAssinVidoziSigners", std::nullopt, std::nullopt,
        {JsonField(&T::Fdocument, "document", "document"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_vidozi, "id_vidozi", "idVidozi"), JsonField(&T::Fnome, "nome", "name"),
         JsonField(&T::Femail, "email", "email")});
    return table;
}

TJson TConAssinVidoziSigners::Marshal() const {
    return TJson{{"document", Fdocument}, {"name", Fnome}, {"email", Femail}};
}
